// A level in play for tests of enemies, fireballs and exits: pictures of known
// sizes, a hero whose hurts are counted, sound that says what it plays, and a
// steady frame rate.
#ifndef QB_TESTS_SUPPORT_ARENA_FIXTURE_H
#define QB_TESTS_SUPPORT_ARENA_FIXTURE_H

#include <string>

#include "core/sprite.h"
#include "level/level_fixture.h"
#include "support/spy_player.h"

// Sizes of the pictures the fixture writes (width x height):
//   turtle walking 16 x 24, shells and the dead turtle 16 x 14;
//   rex big 20 x 30, small 16 x 20, dead 20 x 10; piranha 16 x 32;
//   bullet 16 x 16; Skwib 16 x 16 (dead 16 x 8); fireball 8 x 8.
// The sounds are missing on purpose: with the mixer open, each one played
// prints "Couldn't find sound file : <name>".
class ArenaTest : public LevelTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// LoadText, then the steady frame rate again (a load resets it).
	bool LoadArena(const std::string& name, const std::string& text);
	cSpyPlayer* Hero() { return hero; }
	// Puts the hero at (x, y) with a w x h rectangle, standing still.
	void PlaceHero(double x, double y, int w = 20, int h = 30);
	// A massive tile without picture at (x, y), w x h.
	cSprite* Block(double x, double y, int w, int h);

	cSpyPlayer* hero;
};

// "Couldn't find sound file : name" was printed: the sound was played.
bool Played(const std::string& output, const std::string& name);

#endif
