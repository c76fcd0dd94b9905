// Fireballs: throwing them, their flight and bounce, what they kill.
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

#include "app/input.h"
#include "core/animation.h"
#include "core/object_arrays.h"
#include "enemies/dartle.h"
#include "enemies/skwib.h"
#include "level/level.h"
#include "objects/fireball.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/play_fixture.h"
#include "support/png.h"

namespace {

class FireballTest : public LevelInPlay {
protected:
	FireballTest() : LevelInPlay(SMALL_HERO) {}
	void SetUp() override
	{
		LevelInPlay::SetUp();
		hero->pobbin_type = POBBIN_FIRE;
		// The throwing tests count on this place and size: his centre is at (110, 120).
		PlaceHero(100.0, 100.0, 20, 40);
	}
	// Puts a ball straight into the hero's list, past the rules of ThrowFireball. Tests that
	// update only the ball can still read it after it dies, because it stays in that list.
	cFireball* Ball(double x, double y, double velx, double vely = 0.0)
	{
		hero->fireballs.push_back(new cFireball(x, y, velx, vely));
		return hero->fireballs.back();
	}
};

struct ThrowCase {
	int pobbin_type;
	bool ducked;
	// 0 throws a single ball, 1 the ring.
	int mode;
	int flying;
	int after;
};

void PrintTo(const ThrowCase& c, std::ostream* os)
{
	*os << "type " << c.pobbin_type << (c.ducked ? " ducked" : "") << " mode " << c.mode << " with " << c.flying;
}

class Throws : public FireballTest, public testing::WithParamInterface<ThrowCase> {};

TEST_P(Throws, OnlyAFireHeroStandingUpThrows)
{
	const ThrowCase& c = GetParam();
	hero->pobbin_type = c.pobbin_type;
	hero->ducked = c.ducked;
	for (int i = 0; i < c.flying; ++i) {
		Ball(500.0, 100.0, 17.0);
	}
	hero->ThrowFireball(c.mode);
	EXPECT_EQ(static_cast<int>(hero->fireballs.size()), c.after);
}

// A single throw needs fewer than two balls in flight, the ring fewer than ten. The limit is
// tested before throwing, so 9 balls grow to 19 while 10 stay 10. Mode 2 throws nothing.
INSTANTIATE_TEST_SUITE_P(Fireball, Throws,
                         testing::Values(ThrowCase{POBBIN_SMALL, false, 0, 0, 0}, ThrowCase{POBBIN_BIG, false, 0, 0, 0},
                                         ThrowCase{POBBIN_FIRE, true, 0, 0, 0}, ThrowCase{POBBIN_FIRE, false, 0, 0, 1},
                                         ThrowCase{POBBIN_FIRE, false, 0, 1, 2}, ThrowCase{POBBIN_FIRE, false, 0, 2, 2},
                                         ThrowCase{POBBIN_FIRE, false, 1, 9, 19}, ThrowCase{POBBIN_FIRE, false, 1, 10, 10},
                                         ThrowCase{POBBIN_BIG, false, 1, 0, 0}, ThrowCase{POBBIN_FIRE, false, 2, 0, 0}));

TEST_F(FireballTest, SingleThrowStartsAtTheHandInHisDirection)
{
	StdoutCapture out;
	hero->direction = DIR_RIGHT;
	hero->ThrowFireball(0);
	hero->direction = DIR_LEFT;
	// Still allowed, since only one ball is in flight.
	hero->ThrowFireball(0);
	EXPECT_TRUE(Played(out.Text(), "data/sounds/fireball_1.ogg"));
	ASSERT_EQ(hero->fireballs.size(), 2u);
	const cFireball* right = hero->fireballs[0];
	const cFireball* left = hero->fireballs[1];
	EXPECT_DOUBLE_EQ(right->posx, 120.0);
	EXPECT_DOUBLE_EQ(right->posy, 145.0);
	EXPECT_DOUBLE_EQ(right->velx, 17.0);
	EXPECT_DOUBLE_EQ(left->posx, 108.0);
	EXPECT_DOUBLE_EQ(left->velx, -17.0);
	EXPECT_EQ(right->type, TYPE_FIREBALL);
	EXPECT_EQ(right->array, ARRAY_ACTIVE);
	EXPECT_TRUE(right->massive);
}

TEST_F(FireballTest, RingFansTenFireballsOverTheUpperHalf)
{
	StdoutCapture out;
	const size_t animations = pAnimationManager->animations.size();
	hero->ThrowFireball(1);
	EXPECT_TRUE(Played(out.Text(), "data/sounds/fireball_2.ogg"));
	EXPECT_EQ(pAnimationManager->animations.size(), animations + 1);
	ASSERT_EQ(hero->fireballs.size(), 10u);
	for (int i = 0; i < 10; ++i) {
		// Steps of 18 degrees from -162, up on the far left, to 0, straight right; negative angles
		// point up on the screen. The last ball has velx 15 and vely 0 and starts at x 110 + 90 =
		// 200, y 126.
		const double angle = (-162.0 + 18.0 * i) * M_PI / 180.0;
		const cFireball* ball = hero->fireballs[i];
		const double vx = std::cos(angle) * 15.0;
		const double vy = std::sin(angle) * 15.0;
		EXPECT_NEAR(ball->velx, vx, 1e-9) << i;
		EXPECT_NEAR(ball->vely, vy, 1e-9) << i;
		// From the hero's centre, already moved away from him.
		EXPECT_NEAR(ball->posx, 110.0 + vx * 6.0, 1e-9) << i;
		EXPECT_NEAR(ball->posy, 120.0 + vy + 6.0, 1e-9) << i;
	}
}

TEST_F(FireballTest, FallsFasterEachFrameAndBouncesOnTheGround)
{
	Block(0.0, 200.0, 2000, 40);
	cFireball* ball = Ball(300.0, 150.0, 17.0);
	ball->Update();
	// Gravity is added before the move, so even the first update already falls by one pixel.
	EXPECT_DOUBLE_EQ(ball->vely, 1.0);
	EXPECT_DOUBLE_EQ(ball->posy, 151.0);
	EXPECT_DOUBLE_EQ(ball->posx, 317.0);
	ball->Update();
	EXPECT_DOUBLE_EQ(ball->vely, 2.0);
	int frames = 0;
	// The speed turns negative at the bounce, which ends the loop; the count keeps a ball that
	// never lands from hanging the test.
	while (ball->vely > 0.0 && frames++ < 30) {
		ball->Update();
	}
	EXPECT_DOUBLE_EQ(ball->vely, -10.0);
	EXPECT_FALSE(ball->dead);
	// The ball is 8 pixels high, so its bottom rests on the ground's top at y 200.
	EXPECT_EQ(static_cast<int>(ball->posy) + 8, 200);

	// Moving slower than 0.1 sideways it still bounces, but is finished.
	cFireball* slow = Ball(600.0, 150.0, 0.05);
	// The ball starts with vely 0, so the first pass has to be forced by the frame count.
	for (frames = 0; slow->vely > 0.0 || frames == 0; ++frames) {
		slow->Update();
	}
	EXPECT_DOUBLE_EQ(slow->vely, -10.0);
	EXPECT_TRUE(slow->dead);
}

TEST_F(FireballTest, GravityStopsAddingAt30)
{
	// The limit is checked before adding: 29.5 is below 30 and still gets its 1.0, while 30.5 gets
	// no more.
	cFireball* ball = Ball(300.0, 0.0, 17.0, 29.5);
	ball->Update();
	EXPECT_DOUBLE_EQ(ball->vely, 30.5);
	ball->Update();
	EXPECT_DOUBLE_EQ(ball->vely, 30.5);
}

TEST_F(FireballTest, EndsAtAWallTheLeftEdgeAndFarFromTheHero)
{
	Block(340.0, 0.0, 32, 300);
	cFireball* wall = Ball(300.0, 100.0, 17.0);
	// Four steps of 17 would carry it 68 pixels, well past the wall 40 pixels away.
	for (int i = 0; i < 4; ++i) {
		wall->Update();
	}
	EXPECT_TRUE(wall->dead);
	EXPECT_LT(wall->posx, 340.0);

	cFireball* edge = Ball(10.0, 100.0, -17.0);
	// One step takes it from x 10 to -7, beyond the left edge.
	edge->Update();
	EXPECT_TRUE(edge->dead);

	const struct {
		double x, y;
		bool dead;
	} ranges[] = {{100.0 + 2000.0, 100.0, false}, {100.0 + 2001.0, 100.0, true}, {100.0, 100.0 - 2001.0, true}};
	for (const auto& r : ranges) {
		// Starts one pixel short on both axes: speed 1 sideways and one step of gravity bring it
		// exactly to the listed point. A distance of 2000 from the hero is still allowed, 2001 on
		// either axis is not.
		cFireball* ball = Ball(r.x - 1.0, r.y - 1.0, 1.0, 0.0);
		ball->vely = 0.0;
		ball->Update();
		EXPECT_EQ(ball->dead, r.dead) << r.x << " " << r.y;
	}
}

TEST_F(FireballTest, KillsASkwibAndLeavesAGoldPieceTheSaveLeavesOut)
{
	ASSERT_TRUE(LoadLevel("Enemy SKWIB 300 100\n", "fire"));
	ASSERT_EQ(EnemyObjects.size(), 1u);
	cSprite* skwib = EnemyObjects[0];
	// Noted before the hit, because the gold piece must appear where the skwib was.
	const double x = skwib->posx;
	const double y = skwib->posy;
	// The upward speed of 1 cancels the first step of gravity, so the ball starts out level. Only
	// the ball is updated, and the skwib stays where it was loaded.
	cFireball* ball = Ball(270.0, skwib->posy + 2.0, 17.0, -1.0);
	for (int i = 0; i < 4 && !ball->dead; ++i) {
		ball->Update();
	}
	EXPECT_TRUE(ball->dead);
	EXPECT_TRUE(static_cast<cSkwib*>(skwib)->dead);
	EXPECT_FALSE(skwib->visible);
	EXPECT_EQ(hero->points, 30);
	ASSERT_EQ(ActiveObjects.size(), 1u);
	const cSprite* gold = ActiveObjects[0];
	EXPECT_EQ(gold->type, TYPE_GOLDPIECE);
	EXPECT_TRUE(gold->spawned);
	EXPECT_DOUBLE_EQ(gold->posx, x);
	EXPECT_DOUBLE_EQ(gold->posy, y);

	ASSERT_TRUE(pLevel->Save());
	EXPECT_EQ(ReadFile("data/levels/fire.txt").find("Goldpiece"), std::string::npos);
}

TEST_F(FireballTest, DoesNotHarmTheBullet)
{
	cdartle* bullet = new cdartle(330.0, 100.0, DIR_LEFT);
	// Set by hand, so that the ball meets a solid bullet and the result does not hang on the state
	// it starts in.
	bullet->massive = true;
	AddEnemyObject(bullet);
	cFireball* ball = Ball(300.0, 102.0, 17.0, -1.0);
	for (int i = 0; i < 4; ++i) {
		ball->Update();
	}
	EXPECT_FALSE(bullet->dead);
	EXPECT_TRUE(bullet->visible);
	EXPECT_TRUE(ActiveObjects.empty());
	EXPECT_EQ(hero->points, 0);
}

TEST_F(FireballTest, ThrownWithThePadInPlayItKillsASkwibAndIsRemoved)
{
	// The hero with his real pictures, standing on a floor.
	ASSERT_EQ(symlink(QB_SOURCE_DIR "/data/pixmaps/pobbin", "data/pixmaps/pobbin"), 0);
	WriteSolidPng("data/pixmaps/tiles/floor.png", 640, 32, 90, 60, 30, 255, true);
	ASSERT_TRUE(LoadLevel("Sprite tiles/floor.png 0 32 MASSIVE\nEnemy SKWIB 150 48\n", "throw"));
	// The pictures come first, because the hero's size, and with it his height above the floor at
	// y 208, is read from the one chosen here.
	hero->LoadImages(false);
	hero->SetImageNum(1);
	PlaceHero(100.0, 208.0 - hero->rect.h, hero->rect.w, hero->rect.h);
	for (int i = 0; i < 5; ++i) {
		hero->Update();
	}
	ASSERT_NE(hero->onground, GROUND_NONE);
	cSkwib* skwib = dynamic_cast<cSkwib*>(EnemyObjects.at(0));
	ASSERT_NE(skwib, nullptr);
	// Keeps the skwib in the ball's path.
	skwib->velx = 0.0;

	// The button counts as held only while this one key press is handled, so the updates below do
	// not see it.
	pJoystick->held_shoot = true;
	LevelKeyDown(SDLK_a);
	pJoystick->held_shoot = false;
	ASSERT_EQ(hero->fireballs.size(), 1u);

	for (int frame = 0; frame < 30 && !skwib->dead; ++frame) {
		// The level's own update moves the enemies, the hero's update moves his fireballs; a frame
		// needs both.
		pLevel->Draw(LEVELDRAW_UPDATE);
		hero->Update();
	}
	EXPECT_TRUE(skwib->dead);
	EXPECT_EQ(hero->points, 30);
	// The ball that hit is only marked dead; the hero's next update takes it out of his list.
	hero->Update();
	EXPECT_TRUE(hero->fireballs.empty());
}

TEST_F(FireballTest, ClearFireballsEmptiesTheList)
{
	hero->ThrowFireball(1);
	hero->ClearFireballs();
	EXPECT_TRUE(hero->fireballs.empty());
}

}  // namespace
