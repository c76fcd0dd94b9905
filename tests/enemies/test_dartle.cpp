// The bullet: when it fires, its flight through everything, its stomp rule.
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/object_arrays.h"
#include "enemies/dartle.h"
#include "enemies/skwib.h"
#include "platform/globals.h"
#include "support/play_fixture.h"
#include "support/png.h"

namespace {

// Bullets join the enemy list, but these tests move them only by calling Update themselves, so
// positions can be worked out step by step.
class DartleTest : public LevelInPlay {
protected:
	DartleTest() : LevelInPlay(SMALL_HERO) {}
	cdartle* Bullet(double x, int direction, double y = 100.0)
	{
		cdartle* bullet = new cdartle(x, y, direction);
		AddEnemyObject(bullet);
		return bullet;
	}
	// A bullet already flying left.
	cdartle* Flying(double x, double y = 100.0)
	{
		// Firing needs the hero in range, so he stands at the bullet's x for one update, 300 below
		// its default height, then goes far off. That update already moves the bullet:
		// Flying(500.0) returns it at 493.5.
		cdartle* bullet = Bullet(x, DIR_LEFT, y);
		PlaceHero(x, 400.0);
		bullet->Update();
		PlaceHero(5000.0, 400.0);
		return bullet;
	}
};

struct FireCase {
	int direction;
	double hero_x;
	bool fires;
};

// googletest finds this overload through the type's namespace and uses it to show the parameter in
// failure messages.
void PrintTo(const FireCase& c, std::ostream* os)
{
	*os << (c.direction == DIR_LEFT ? "left" : "right") << " hero at " << c.hero_x;
}

class DartleFires : public DartleTest, public testing::WithParamInterface<FireCase> {};

TEST_P(DartleFires, WhenTheHeroIsWithin1000PixelsAheadOrBehind)
{
	const FireCase& c = GetParam();
	cdartle* bullet = Bullet(2000.0, c.direction);
	PlaceHero(c.hero_x, 100.0);
	// Sounds are checked through printed text, so the capture has to start before the update that
	// fires.
	StdoutCapture out;
	bullet->Update();
	EXPECT_EQ(bullet->massive, c.fires);
	EXPECT_EQ(Played(out.Text(), "data/sounds/cannon_1.ogg"), c.fires);
	const double step = c.direction == DIR_LEFT ? -6.5 : 6.5;
	EXPECT_DOUBLE_EQ(bullet->posx, c.fires ? 2000.0 + step : 2000.0);
}

// From x 2000, a left bullet ignores a hero 1001 ahead (999) and fires at 999 ahead (1001); the
// right-facing cases mirror this. The last case of each direction puts him 500 behind.
INSTANTIATE_TEST_SUITE_P(Dartle, DartleFires,
                         testing::Values(FireCase{DIR_LEFT, 999.0, false}, FireCase{DIR_LEFT, 1001.0, true},
                                         FireCase{DIR_LEFT, 2500.0, true}, FireCase{DIR_RIGHT, 3001.0, false},
                                         FireCase{DIR_RIGHT, 2999.0, true}, FireCase{DIR_RIGHT, 1500.0, true}));

TEST_F(DartleTest, WaitingBulletIsNotSolidAndNotDrawn)
{
	cdartle* bullet = Bullet(2000.0, DIR_LEFT);
	PlaceHero(0.0, 100.0);
	bullet->rect.x = 0;
	bullet->Update();
	// Never drawn: its rectangle stays where the test put it.
	EXPECT_EQ(bullet->rect.x, 0);
	EXPECT_FALSE(bullet->massive);
	// The hero walks through it.
	bullet->rect.x = 2000;
	// The rectangle is back at the bullet's place by now; left at 0, it would not overlap the hero
	// and the check would prove nothing.
	PlaceHero(1990.0, 95.0);
	EXPECT_EQ(hero->CollideCheck(1990, 95, 0, 0, true), 1);
}

TEST_F(DartleTest, FliesThroughTilesAndASkwib)
{
	cdartle* bullet = Flying(500.0);
	Block(400.0, 90.0, 32, 32);
	// A Skwib as big as the bullet and level with it.
	for (const char* side : {"l", "r"}) {
		WriteSolidPng(std::string("data/pixmaps/enemy/skwib/brown/") + side + ".png", 16, 16, 150, 80, 0, 255, true);
	}
	cSkwib* skwib = new cSkwib(300.0, 100.0, SKWIB_BROWN);
	AddEnemyObject(skwib);
	const double x = bullet->posx;
	// From 493.5 this takes 26 steps to 324.5, past the tile at 400 and just short of the Skwib at
	// 300.
	for (int i = 1; bullet->posx > 330.0; ++i) {
		bullet->Update();
		ASSERT_DOUBLE_EQ(bullet->posx, x - 6.5 * i) << i;
	}
	// Twenty more steps cross the Skwib and end at 194.5.
	for (int i = 0; i < 20; ++i) {
		bullet->Update();
	}
	EXPECT_LT(bullet->posx, 250.0);
	EXPECT_FALSE(bullet->dead);
	EXPECT_FALSE(skwib->dead);
	// The Skwib was told something ran into it, and turned.
	EXPECT_LT(skwib->velx, 0.0);
}

TEST_F(DartleTest, StompByAMovingHeroKillsItByAStandingOneHurtsHim)
{
	cdartle* standing = Flying(500.0);
	PlaceHero(500.0, 70.0);
	standing->PlayerCollision(DIR_DOWN);
	EXPECT_EQ(hero->hurts, 1);
	EXPECT_FALSE(standing->dead);

	cdartle* bullet = Flying(800.0);
	PlaceHero(800.0, 70.0);
	hero->vely = 6.0;
	StdoutCapture out;
	bullet->PlayerCollision(DIR_DOWN);
	const std::string text = out.Text();
	EXPECT_NE(text.find("never happens o.0\n"), std::string::npos);
	EXPECT_TRUE(Played(text, "data/sounds/stomp_1.ogg"));
	EXPECT_EQ(hero->points, 250);
	EXPECT_TRUE(hero->bounce);
	EXPECT_EQ(hero->hurts, 1);
	EXPECT_TRUE(bullet->dead);
	EXPECT_FALSE(bullet->massive);

	// It drops 17 a frame through everything and vanishes below y 600.
	const double y = bullet->posy;
	// The stomp itself already makes the first drop.
	EXPECT_DOUBLE_EQ(y, 100.0 + 17.0);
	int frames = 0;
	while (bullet->visible && frames < 100) {
		bullet->Update();
		++frames;
	}
	// 117 + 28 * 17 = 593 is still above the limit; the 29th drop reaches 610.
	EXPECT_EQ(frames, 29);
	EXPECT_GT(bullet->posy, 600.0);
}

TEST_F(DartleTest, FlyingIntoTheHeroHurtsHimAndFliesOn)
{
	cdartle* bullet = Flying(500.0);
	PlaceHero(420.0, 95.0);
	for (int i = 0; i < 20; ++i) {
		bullet->Update();
	}
	// The overlap can last several frames, so more than one hurt is accepted.
	EXPECT_GE(hero->hurts, 1);
	EXPECT_LT(bullet->posx, 400.0);
	EXPECT_TRUE(bullet->massive);
}

TEST_F(DartleTest, BulletFarBeyondTheLevelIsRetired)
{
	cdartle* bullet = Bullet(31990.0, DIR_RIGHT);
	PlaceHero(31990.0, 400.0);
	bullet->Update();
	ASSERT_TRUE(bullet->massive);
	// The first update ended at 31996.5, still in flight; this one retires it.
	bullet->Update();
	EXPECT_FALSE(bullet->massive);
	EXPECT_FALSE(bullet->visible);
	// For good: it does not fire again.
	const double x = bullet->posx;
	// The hero still stands at 31990, well within firing range, so distance is not what keeps it
	// still.
	bullet->Update();
	EXPECT_DOUBLE_EQ(bullet->posx, x);
	EXPECT_FALSE(bullet->massive);
}

}  // namespace
