// A level in play: the game's singletons with the fonts open, pictures of
// known sizes for the level's objects, sound on (a missing sound file names
// itself, which shows what was played), a steady frame rate and a stand-in
// hero whose hurts are counted.
#ifndef QB_TESTS_SUPPORT_PLAY_FIXTURE_H
#define QB_TESTS_SUPPORT_PLAY_FIXTURE_H

#include <string>

#include "core/sprite.h"
#include "platform/globals.h"
#include "support/fixture.h"
#include "support/spy_player.h"

// The stand-in hero's rectangle.
struct HeroSize {
	int w, h;
};
// The hero of the object tests, and the smaller one the enemy, fireball and
// exit tests measure by (as tall as a rex).
const HeroSize PLAY_HERO = {24, 32};
const HeroSize SMALL_HERO = {20, 30};

// Sizes of the stand-in pictures (width x height).
const int HERO_W = PLAY_HERO.w, HERO_H = PLAY_HERO.h;
const int SKWIB_W = 32, SKWIB_H = 32, SKWIB_DEAD_H = 16;
const int BOX_SIZE = 32;
const int GOLD_SIZE = 16;
const int ITEM_SIZE = 16;
const int CLOUD_W = 64, CLOUD_H = 16;
const int TILE_SIZE = 32;
const int SPARK_SIZE = 2;
// Turtle walking 16 x 24, shells and the dead turtle 16 x 14; rex big 20 x 30,
// small 16 x 20, dead 20 x 10; piranha 16 x 32; bullet 16 x 16; fireball 8 x 8.
// Every other object picture of a level is 8 x 8.

class LevelInPlay : public GameTest {
protected:
	explicit LevelInPlay(HeroSize hero_size = PLAY_HERO) : hero_size_(hero_size) {}
	void SetUp() override;
	void TearDown() override;

	// Writes data/levels/<name>.txt and loads it; the first frame after it
	// runs at a speed factor of 1 (a load resets it).
	bool LoadLevel(const std::string& text, const std::string& name = "play");
	// n frames of the level's update pass at a speed factor of 1.
	void Frames(int n = 1);
	// Puts the hero at a level position with the given size (the fixture's
	// hero size by default), standing still.
	void PlaceHero(double x, double y, int w = -1, int h = -1);
	// A massive 32 x 32 ground tile.
	cSprite* AddTile(double x, double y);
	// A massive tile without picture at (x, y), w x h.
	cSprite* Block(double x, double y, int w, int h);

	// Counts the hurts instead of running the death sequence.
	cSpyPlayer* hero = nullptr;

private:
	HeroSize hero_size_;
};

// Level file coordinates of a game position (the file counts y upward).
std::string At(double x, double y);

// "Couldn't find sound file : name" was printed: the sound was played.
bool Played(const std::string& output, const std::string& name);

// Writes the stand-in pictures of the objects tests under data/pixmaps.
void WritePlayPictures();

#endif
