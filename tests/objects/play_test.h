// A level to play in: the game's singletons with the fonts open, pictures of
// known sizes for the level's objects, sound on (a missing sound file names
// itself, which shows what was played) and a hero whose hurts are counted.
#ifndef QB_TESTS_OBJECTS_PLAY_TEST_H
#define QB_TESTS_OBJECTS_PLAY_TEST_H

#include <string>

#include "platform/globals.h"
#include "support/fixture.h"
#include "support/spy_player.h"

// Sizes of the stand-in pictures.
const int HERO_W = 24, HERO_H = 32;
const int SKWIB_W = 32, SKWIB_H = 32, SKWIB_DEAD_H = 16;
const int BOX_SIZE = 32;
const int GOLD_SIZE = 16;
const int ITEM_SIZE = 16;
const int CLOUD_W = 64, CLOUD_H = 16;
const int TILE_SIZE = 32;
const int SPARK_SIZE = 2;

class PlayTest : public GameTest {
protected:
	void SetUp() override;

	// Writes data/levels/<name>.txt and loads it.
	bool LoadLevel(const std::string& text, const std::string& name = "play");
	// n frames of the level's update pass at a speed factor of 1.
	void Frames(int n = 1);
	// Puts the hero at a level position with the given size.
	void PlaceHero(double x, double y, int w = HERO_W, int h = HERO_H);
	// A massive 32 x 32 tile.
	cSprite* AddTile(double x, double y);

	// Counts the hurts instead of running the death sequence.
	cSpyPlayer* hero = nullptr;
};

// Level file coordinates of a game position (the file counts y upward).
std::string At(double x, double y);

// Writes the stand-in pictures under data/pixmaps.
void WritePlayPictures();

#endif
