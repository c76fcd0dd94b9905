// The walking Skwib and the rules every enemy shares: the walk, the fall,
// turning, hurting the hero, the stomp and the flattened Skwib.
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/object_arrays.h"
#include "enemies/skwib.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "platform/video.h"
#include "support/named_case.h"
#include "support/play_fixture.h"

namespace {

// Ground from x 0 to 320 with its top at y 200; Skwibs on it stand at y 168.
const double GROUND_Y = 200.0;
const double STAND_Y = GROUND_Y - SKWIB_H;

std::string Ground()
{
	std::string lines;
	for (int x = 0; x < 320; x += TILE_SIZE) {
		lines += "Sprite tiles/ground.png " + At(x, GROUND_Y) + " MASSIVE\n";
	}
	return lines;
}

std::string SkwibLine(double x, double y, int color)
{
	return "Enemy SKWIB " + At(x, y) + " " + std::to_string(color) + "\n";
}

class SkwibTest : public LevelInPlay {
protected:
	// Loads the ground, the Skwib and the extra lines; the Skwib is the first enemy.
	cSkwib* Load(double x, double y, int color, const std::string& extra = "")
	{
		EXPECT_TRUE(LoadLevel(Ground() + SkwibLine(x, y, color) + extra));
		EXPECT_FALSE(EnemyObjects.empty());
		return EnemyObjects.empty() ? nullptr : dynamic_cast<cSkwib*>(EnemyObjects[0]);
	}
};

struct ColorCase {
	int color;
	double speed;
	unsigned int walk_period;
	int stomp_points;
	uint8_t dead_blue;  // the flattened picture's colour
};

void PrintTo(const ColorCase& c, std::ostream* os)
{
	*os << (c.color == SKWIB_BROWN ? "brown" : "blue");
}

class SkwibColorTest : public SkwibTest, public testing::WithParamInterface<ColorCase> {};

TEST_P(SkwibColorTest, WalksRightShowingLForTheFirstHalfOfEachCycle)
{
	const ColorCase& c = GetParam();
	cSkwib* skwib = Load(100.0, STAND_Y, c.color);
	ASSERT_NE(skwib, nullptr);
	EXPECT_EQ(skwib->walk_period, c.walk_period);

	for (unsigned int frame = 1; frame <= 2 * c.walk_period + 1; ++frame) {
		Frames(1);
		// The counter restarts at 1, not 0: each cycle is walk_period frames.
		const unsigned int in_cycle = (frame - 1) % c.walk_period + 1;
		EXPECT_EQ(skwib->image, skwib->images[in_cycle <= c.walk_period / 2 ? 1 : 0]) << "frame " << frame;
		EXPECT_NEAR(skwib->posx, 100.0 + c.speed * frame, 1e-9) << "frame " << frame;
	}
	EXPECT_DOUBLE_EQ(skwib->posy, STAND_Y);
	EXPECT_DOUBLE_EQ(skwib->vely, 0.0);
}

TEST_P(SkwibColorTest, StompGivesPointsAtTheHeroAndLeavesItFlatFor32Frames)
{
	const ColorCase& c = GetParam();
	cSkwib* skwib = Load(100.0, STAND_Y, c.color);
	ASSERT_NE(skwib, nullptr);
	Frames(1);
	const double x = skwib->posx;
	PlaceHero(x + 3.0, STAND_Y - HERO_H);

	StdoutCapture out;
	// The hero's update reports a landing on the Skwib as DIR_DOWN.
	skwib->PlayerCollision(DIR_DOWN);
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/stomp_2.ogg"), 1);
	EXPECT_TRUE(hero->bounce);
	EXPECT_EQ(hero->hurts, 0);
	EXPECT_EQ(hero->points, c.stomp_points);
	const cPointsText& shown = pPointsDisplay->points_texts[0];
	EXPECT_TRUE(shown.active);
	EXPECT_DOUBLE_EQ(shown.posx, static_cast<int>(x + 3.0));
	EXPECT_DOUBLE_EQ(shown.posy, STAND_Y - HERO_H);

	// Flat on the ground where it stood, no longer solid.
	EXPECT_TRUE(skwib->dead);
	EXPECT_FALSE(skwib->massive);
	EXPECT_EQ(skwib->image, skwib->images[2]);
	EXPECT_DOUBLE_EQ(skwib->posy, GROUND_Y - SKWIB_DEAD_H);

	// A touch from the side of a dead Skwib hurts nobody.
	skwib->PlayerCollision(DIR_LEFT);
	skwib->PlayerCollision(DIR_UNDEFINED);
	EXPECT_EQ(hero->hurts, 0);

	const Uint16 flat = SDL_MapRGB(Screen->format, c.color == SKWIB_BROWN ? 100 : 0,
	                               c.color == SKWIB_BROWN ? 50 : 0, c.dead_blue);
	for (int frame = 1; frame <= 32; ++frame) {
		Frames(1);
		ASSERT_TRUE(skwib->visible) << "frame " << frame;
		EXPECT_EQ(ScreenPixel(static_cast<int>(x) + 16, static_cast<int>(GROUND_Y) - 4), flat) << "frame " << frame;
	}
	Frames(1);
	EXPECT_FALSE(skwib->visible);
	EXPECT_NE(ScreenPixel(static_cast<int>(x) + 16, static_cast<int>(GROUND_Y) - 4), flat);
	EXPECT_DOUBLE_EQ(skwib->posx, x);  // it never moved again
	// Still in the level until it is unloaded.
	EXPECT_EQ(EnemyObjects.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Colors, SkwibColorTest,
                         testing::Values(ColorCase{SKWIB_BROWN, 2.7, 16, 10, 0},
                                         ColorCase{SKWIB_BLUE, 4.5, 12, 50, 100}));

TEST_F(SkwibTest, TurnsAtTheLeftEdgeWithinTheSameFrame)
{
	cSkwib* skwib = Load(1.0, STAND_Y, SKWIB_BROWN);
	ASSERT_NE(skwib, nullptr);
	skwib->velx = -2.7;
	Frames(1);
	// Put back at 0, turned, and moved on to the right in the same frame.
	EXPECT_DOUBLE_EQ(skwib->velx, 2.7);
	EXPECT_DOUBLE_EQ(skwib->posx, 2.7);
}

struct TurnCase : NamedCase {
	double start_y;
	std::string extra;  // level lines
	bool turns;
};

class SkwibTurnTest : public SkwibTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(SkwibTurnTest, TurnsOnlyWhenBlockedSideways)
{
	const TurnCase& c = GetParam();
	cSkwib* skwib = Load(100.0, c.start_y, SKWIB_BROWN, c.extra);
	ASSERT_NE(skwib, nullptr);
	Frames(12);
	// Positions are tested truncated, so a landing may stop below a whole pixel.
	EXPECT_EQ(static_cast<int>(skwib->posy), static_cast<int>(STAND_Y));
	if (c.turns) {
		EXPECT_DOUBLE_EQ(skwib->velx, -2.7);
		EXPECT_LT(skwib->posx, 108.1);  // it touched the obstacle at 140 and walked back
	} else {
		EXPECT_DOUBLE_EQ(skwib->velx, 2.7);
		EXPECT_NEAR(skwib->posx, 100.0 + 12 * 2.7, 1e-9);
	}
}

INSTANTIATE_TEST_SUITE_P(
	Obstacles, SkwibTurnTest,
	testing::Values(TurnCase{"landing", 100.0, "", false},
	                TurnCase{"tile", STAND_Y, "Sprite tiles/ground.png " + At(140, STAND_Y) + " MASSIVE\n",
	                         true},
	                TurnCase{"stopper", STAND_Y, "EnemyStopper " + At(140, GROUND_Y - 15) + "\n", true}));

TEST_F(SkwibTest, WalksIntoTheHeroHurtsHimOnceAndWalksAway)
{
	cSkwib* skwib = Load(100.0, STAND_Y, SKWIB_BROWN);
	ASSERT_NE(skwib, nullptr);
	PlaceHero(140.0, STAND_Y);
	int frames = 0;
	while (hero->hurts == 0 && frames < 20) {
		Frames(1);
		++frames;
	}
	ASSERT_EQ(hero->hurts, 1);
	EXPECT_DOUBLE_EQ(skwib->velx, -2.7);
	const double x = skwib->posx;
	Frames(10);
	EXPECT_EQ(hero->hurts, 1);
	EXPECT_NEAR(skwib->posx, x - 27.0, 1e-9);
}

TEST_F(SkwibTest, FallingOntoTheHeroIsAStomp)
{
	cSkwib* skwib = Load(100.0, 60.0, SKWIB_BLUE);
	ASSERT_NE(skwib, nullptr);
	skwib->velx = 0.0;
	PlaceHero(100.0, STAND_Y);
	Frames(10);
	EXPECT_TRUE(skwib->dead);
	EXPECT_EQ(hero->hurts, 0);
	EXPECT_TRUE(hero->bounce);
	EXPECT_EQ(hero->points, 50);
}

// The hero's hurt may end the level: a death unloads it, and after a game
// over the menu may even load another one. The Skwib, retired but not yet
// freed, must then leave itself alone.
struct EndCase : NamedCase {
	bool load_another;
};

class SkwibLevelEndTest : public SkwibTest, public testing::WithParamInterface<EndCase> {};

TEST_P(SkwibLevelEndTest, HurtThatEndsTheLevelLeavesTheSkwibAlone)
{
	cSkwib* skwib = Load(100.0, STAND_Y, SKWIB_BROWN);
	ASSERT_NE(skwib, nullptr);
	PlaceHero(140.0, STAND_Y);
	double x_at_hurt = 0.0;
	hero->on_hurt = [&]() {
		x_at_hurt = skwib->posx;
		pLevel->Unload();
		if (GetParam().load_another) {
			LoadLevel(Ground() + SkwibLine(10.0, STAND_Y, SKWIB_BLUE), "other");
		}
	};
	for (int i = 0; i < 20 && hero->hurts == 0; ++i) {
		Frames(1);
	}
	ASSERT_EQ(hero->hurts, 1);
	EXPECT_DOUBLE_EQ(skwib->velx, 2.7);
	EXPECT_DOUBLE_EQ(skwib->posx, x_at_hurt);
	EXPECT_EQ(EnemyObjects.size(), GetParam().load_another ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ends, SkwibLevelEndTest,
                         testing::Values(EndCase{"unloaded", false}, EndCase{"another_loaded", true}));

TEST_F(SkwibTest, RunIntoFromTheSideItWalksTowardItTurns)
{
	struct Case {
		int direction;
		double velx;
		double after;
	};
	const Case cases[] = {
		{DIR_LEFT, 2.7, -2.7}, {DIR_RIGHT, -2.7, 2.7}, {DIR_LEFT, -2.7, -2.7},
		{DIR_RIGHT, 2.7, 2.7}, {DIR_UP, 2.7, 2.7},     {DIR_DOWN, -2.7, -2.7},
	};
	cSkwib skwib(100.0, STAND_Y, SKWIB_BROWN);
	for (const Case& c : cases) {
		skwib.velx = c.velx;
		skwib.EnemyCollision(c.direction);
		EXPECT_DOUBLE_EQ(skwib.velx, c.after) << "direction " << c.direction << " velx " << c.velx;
	}
}

TEST_F(SkwibTest, OtherColourMakesAnInertSkwib)
{
	StdoutCapture out;
	cSkwib* skwib = new cSkwib(100.0, STAND_Y, 7);
	AddEnemyObject(skwib);
	EXPECT_NE(out.Text().find("Skwib Color Error : 7\n"), std::string::npos);
	EXPECT_TRUE(skwib->dead);
	EXPECT_FALSE(skwib->visible);
	EXPECT_TRUE(skwib->images.empty());
	EXPECT_DOUBLE_EQ(skwib->velx, 0.0);
	EXPECT_EQ(skwib->walk_period, 0u);

	Frames(3);
	EXPECT_DOUBLE_EQ(skwib->posx, 100.0);

	StdoutCapture stomp;
	skwib->PlayerCollision(DIR_DOWN);
	EXPECT_NE(stomp.Text().find("Error : Skwib type : 10\n"), std::string::npos);
	EXPECT_EQ(hero->points, 0);
}

}  // namespace

namespace {

TEST_F(SkwibTest, StompWithoutPicturesStillCounts)
{
	// Nothing to measure the flattened picture by: it stays where it was.
	ASSERT_EQ(system("rm -rf data/pixmaps/enemy"), 0);
	cSkwib* skwib = new cSkwib(100.0, STAND_Y, SKWIB_BLUE);
	AddEnemyObject(skwib);
	ASSERT_EQ(skwib->images.size(), 3u);
	EXPECT_EQ(skwib->images[1], nullptr);
	skwib->PlayerCollision(DIR_DOWN);
	EXPECT_TRUE(skwib->dead);
	EXPECT_DOUBLE_EQ(skwib->posy, STAND_Y);
	EXPECT_EQ(hero->points, 50);
	Frames(40);
	EXPECT_FALSE(skwib->visible);
}

}  // namespace
