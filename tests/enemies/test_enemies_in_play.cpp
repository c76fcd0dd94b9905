// Every enemy kind read from a level file and played by the level's passes,
// in the test process and in the game named on the command line.
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/object_arrays.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/rex.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/level.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/named_case.h"
#include "support/play_fixture.h"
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

class EnemiesInPlay : public LevelInPlay {
protected:
	EnemiesInPlay() : LevelInPlay(SMALL_HERO) {}
};

TEST_F(EnemiesInPlay, EveryKindPlaysFromTheLevelFileAndTheExitLeadsOn)
{
	WriteSolidPng("data/pixmaps/tiles/floor.png", 64, 32, 90, 60, 30, 255, true);
	WriteFile("data/levels/next.txt", "Moon 5 5\n");
	ASSERT_TRUE(LoadLevel(EveryEnemyLevel("tiles/floor.png", 12, 64) +
	                      "Levelexit 700 52 0 data/levels/next.txt\n",
	                      "every"));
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
	EXPECT_EQ(hero->hurts, 0);

	// The exit: up while standing in it.
	PlaceHero(695.0, 180.0);
	hero->onground = GROUND_MASSIVE;
	KeyState[SDLK_UP] = 1;
	pLevel->Draw(LEVELDRAW_UPDATE);
	KeyState[SDLK_UP] = 0;
	EXPECT_EQ(pLevel->levelfile, "data/levels/next.txt");
	EXPECT_TRUE(EnemyObjects.empty());
}

// Each kind runs into a small hero, whose death sequence unloads the level
// from inside the enemy's update; the enemy must leave itself alone.
struct DeathCase : NamedCase {
	const char* line;
	double hero_x;
	double hero_y;
};

class EnemyKillsTheHero : public EnemiesInPlay, public testing::WithParamInterface<DeathCase> {};

TEST_P(EnemyKillsTheHero, LevelGoesWithHimAndTheEnemyLeavesItselfAlone)
{
	const DeathCase& c = GetParam();
	WriteSolidPng("data/pixmaps/tiles/floor.png", 640, 32, 90, 60, 30, 255, true);
	ASSERT_TRUE(LoadLevel(std::string("Sprite tiles/floor.png 0 32 MASSIVE\n") + c.line + "\n", "death"));
	ASSERT_EQ(EnemyObjects.size(), 1u);
	cSprite* enemy = EnemyObjects[0];
	if (cjPiranha* plant = dynamic_cast<cjPiranha*>(enemy)) {
		plant->wait_counter = 0.0;
	}
	hero->real_hurts = true;
	// The retired objects are freed at once: any touch of the enemy after
	// the hurt is a use after free, which the address sanitizer reports.
	hero->on_hurt = [] { FreeRetiredObjects(); };
	hero->pobbin_type = POBBIN_SMALL;
	const int lives = hero->lives;
	PlaceHero(c.hero_x, c.hero_y);
	for (int frame = 0; frame < 100 && hero->hurts == 0; ++frame) {
		pLevel->Draw(LEVELDRAW_UPDATE);
	}
	ASSERT_EQ(hero->hurts, 1);
	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_EQ(hero->lives, lives - 1);
	EXPECT_TRUE(EnemyObjects.empty());
}

INSTANTIATE_TEST_SUITE_P(
	Enemies, EnemyKillsTheHero,
	testing::Values(DeathCase{"turtle", "Enemy TURTLE 100 56", 130.0, 178.0},
	                DeathCase{"rex", "Enemy REX 100 62", 130.0, 178.0},
	                DeathCase{"jumping piranha", "Enemy JPIRANHA 100 0 2 100", 98.0, 150.0},
	                DeathCase{"bullet", "Enemy DARTLE 300 62 0", 130.0, 178.0}));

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
