// The rex: two stomps, walking into the hero, walls, its range.
#include <gtest/gtest.h>
#include <ostream>

#include "core/object_arrays.h"
#include "enemies/rex.h"
#include "platform/globals.h"
#include "support/play_fixture.h"

namespace {

// Steps a rex by hand on flat ground and checks what stomps, side contacts, obstacles and the
// hero's distance do to it. The fixture lays the ground before each test, and its helper enters a
// rex in the enemy list and returns a pointer, which the test drives through PlayerCollision and
// Update. The hero's counters and hurt hook record the effects.
const double kGround = 200.0;

class RexTest : public LevelInPlay {
protected:
	RexTest() : LevelInPlay(SMALL_HERO) {}
	void SetUp() override
	{
		LevelInPlay::SetUp();
		Block(0.0, kGround, 2000, 40);
	}
	cRex* Rex(double x)
	{
		cRex* rex = new cRex(x, kGround - 30);
		AddEnemyObject(rex);
		return rex;
	}
};

struct StompCase {
	double velx;
	// The picture left by the second stomp depends on the walking direction: 9 to the right, 4 to
	// the left.
	int dead_image;
};

void PrintTo(const StompCase& c, std::ostream* os)
{
	*os << (c.velx < 0 ? "walking left" : "walking right");
}

class RexStomps : public RexTest, public testing::WithParamInterface<StompCase> {};

TEST_P(RexStomps, FirstShrinksSecondKills)
{
	const StompCase& c = GetParam();
	cRex* rex = Rex(100.0);
	rex->velx = c.velx;
	StdoutCapture out;

	rex->PlayerCollision(DIR_DOWN);
	EXPECT_EQ(hero->points, 20);
	EXPECT_TRUE(hero->bounce);
	EXPECT_EQ(rex->rex_state, REX_SMALL);
	EXPECT_EQ(rex->state, 2);
	EXPECT_DOUBLE_EQ(rex->velx, c.velx < 0 ? -6.0 : 6.0);
	// The smaller rex is moved down so that its feet stay on the ground.
	EXPECT_DOUBLE_EQ(rex->posy, kGround - 30 + (30 - 20 - 1));
	// The stomp took the top from 170 to 179, so the 20 pixel high rex ends at 199; this update
	// drops it the last pixel.
	rex->Update();
	EXPECT_EQ(static_cast<int>(rex->posy) + rex->rect.h, static_cast<int>(kGround));

	hero->bounce = false;
	rex->PlayerCollision(DIR_DOWN);
	EXPECT_EQ(hero->points, 60);
	EXPECT_TRUE(hero->bounce);
	EXPECT_TRUE(rex->dead);
	EXPECT_FALSE(rex->massive);
	EXPECT_EQ(rex->image_num, c.dead_image);
	EXPECT_TRUE(Played(out.Text(), "data/sounds/stomp_1.ogg"));

	// Dead, it ignores contacts and shows for 64 frames.
	rex->PlayerCollision(DIR_LEFT);
	EXPECT_EQ(hero->hurts, 0);
	for (int i = 0; i < 64; ++i) {
		rex->Update();
		ASSERT_TRUE(rex->visible) << i;
	}
	rex->Update();
	EXPECT_FALSE(rex->visible);
}

INSTANTIATE_TEST_SUITE_P(Rex, RexStomps, testing::Values(StompCase{2.5, 9}, StompCase{-2.5, 4}));

TEST_F(RexTest, SideTouchesHurtTheHero)
{
	cRex* rex = Rex(100.0);
	for (int direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_UNDEFINED}) {
		rex->PlayerCollision(direction);
	}
	EXPECT_EQ(hero->hurts, 2);
	EXPECT_EQ(rex->rex_state, REX_BIG);
}

TEST_F(RexTest, WalkingIntoTheHeroTurnsFirstThenHurts)
{
	cRex* rex = Rex(100.0);
	PlaceHero(126.0, kGround - 30);
	double velx_at_hurt = 0.0;
	// The hook runs during the hurt itself, so a captured -2.5 shows that the rex had already
	// turned.
	hero->on_hurt = [&] { velx_at_hurt = rex->velx; };
	for (int i = 0; i < 10 && hero->hurts == 0; ++i) {
		rex->Update();
	}
	ASSERT_EQ(hero->hurts, 1);
	EXPECT_DOUBLE_EQ(velx_at_hurt, -2.5);
}

TEST_F(RexTest, TurnsAtAWallAndAtTheLeftEdge)
{
	Block(140.0, kGround - 40, 20, 40);
	cRex* right = Rex(100.0);
	// Walking left from 3.0, the second step would reach -2.0, so it must turn there.
	cRex* left = Rex(3.0);
	left->velx = -2.5;
	for (int i = 0; i < 20; ++i) {
		right->Update();
		left->Update();
	}
	EXPECT_LT(right->velx, 0.0);
	EXPECT_GT(left->velx, 0.0);
	EXPECT_GE(left->posx, 0.0);
}

TEST_F(RexTest, FarRexIsFrozen)
{
	cRex* rex = Rex(100.0);
	// At 4001 pixels from the hero the rex stands still; at 3999 it takes its 2.5 pixel step.
	PlaceHero(4101.0, kGround - 30);
	rex->Update();
	EXPECT_DOUBLE_EQ(rex->posx, 100.0);
	PlaceHero(4099.0, kGround - 30);
	rex->Update();
	EXPECT_DOUBLE_EQ(rex->posx, 102.5);
}

}  // namespace
