// Every enemy kind read from a level file and played by the level's passes,
// in the test process and in the game named on the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/framerate.h"
#include "core/globals.h"
#include "core/object_arrays.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/rex.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/level.h"
#include "support/arena_fixture.h"
#include "support/png.h"

namespace {

// A floor with its top at game y 208 (file y 32), one of each enemy above it,
// a plant in a pipe, a bullet facing left, and a beam exit to the next level.
std::string EveryEnemyLevel(const std::string& floor_tile, int tiles, int tile_w)
{
	std::string text;
	for (int i = 0; i < tiles; ++i) {
		text += "Sprite " + floor_tile + " " + std::to_string(i * tile_w) + " 32 MASSIVE\n";
	}
	text += "Enemy SKWIB 300 90\n"
	        "Enemy SKWIB 340 90 1\n"
	        "Enemy TURTLE 200 90\n"
	        "Enemy REX 420 90\n"
	        "Enemy JPIRANHA 520 0 2 100\n"
	        "Enemy DARTLE 600 150 0\n"
	        "EnemyStopper 150 50\n";
	return text;
}

using EnemiesInPlay = ArenaTest;

TEST_F(EnemiesInPlay, EveryKindPlaysFromTheLevelFileAndTheExitLeadsOn)
{
	WriteSolidPng("data/pixmaps/tiles/floor.png", 64, 32, 90, 60, 30, 255, true);
	WriteFile("data/levels/next.txt", "Moon 5 5\n");
	ASSERT_TRUE(LoadArena("every", EveryEnemyLevel("tiles/floor.png", 12, 64) +
	                                   "Levelexit 700 52 0 data/levels/next.txt\n"));
	ASSERT_EQ(EnemyObjects.size(), 6u);
	cSkwib* skwib = dynamic_cast<cSkwib*>(EnemyObjects[0]);
	cTurtle* turtle = dynamic_cast<cTurtle*>(EnemyObjects[2]);
	cRex* rex = dynamic_cast<cRex*>(EnemyObjects[3]);
	cjPiranha* plant = dynamic_cast<cjPiranha*>(EnemyObjects[4]);
	cdartle* bullet = dynamic_cast<cdartle*>(EnemyObjects[5]);
	ASSERT_TRUE(skwib && turtle && rex && plant && bullet);
	plant->wait_counter = 0.0;

	PlaceHero(900.0, 0.0);
	double plant_highest = plant->posy;
	for (int frame = 0; frame < 60; ++frame) {
		pLevel->Draw(LEVELDRAW_UPDATE);
		plant_highest = std::min(plant_highest, plant->posy);
	}
	// The walkers have landed and walk; the plant jumped; the bullet flies.
	for (cSprite* walker : {static_cast<cSprite*>(skwib), static_cast<cSprite*>(turtle),
	                        static_cast<cSprite*>(rex)}) {
		EXPECT_EQ(static_cast<int>(walker->posy) + walker->rect.h, 208) << walker->type;
		EXPECT_NE(walker->posx, walker->start_posx) << walker->type;
	}
	EXPECT_LT(plant_highest, plant->start_posy - 50.0);
	EXPECT_TRUE(bullet->massive);
	EXPECT_DOUBLE_EQ(bullet->posx, 600.0 - 6.5 * 60);
	EXPECT_EQ(Hero()->hurts, 0);

	// The exit: up while standing in it.
	PlaceHero(695.0, 180.0);
	Hero()->onground = GROUND_MASSIVE;
	KeyState[SDLK_UP] = 1;
	pLevel->Draw(LEVELDRAW_UPDATE);
	KeyState[SDLK_UP] = 0;
	EXPECT_EQ(pLevel->levelfile, "data/levels/next.txt");
	EXPECT_TRUE(EnemyObjects.empty());
}

TEST(EnemiesCommandLine, LevelWithEveryEnemyPlaysUntilQuit)
{
	LinkGameData();
	WriteFile("every.txt", EveryEnemyLevel("blocks/stone/1.png", 25, 32));
	std::string output;
	EXPECT_EQ(RunGameBinary({"every.txt"}, &output, 2000), 0) << output;
	EXPECT_EQ(output.find("Could not load Level"), std::string::npos) << output;
	EXPECT_EQ(output.find("every : line"), std::string::npos) << output;
	EXPECT_EQ(output.find("Error"), std::string::npos) << output;
	EXPECT_EQ(output.find("AddressSanitizer"), std::string::npos) << output;
}

}  // namespace
