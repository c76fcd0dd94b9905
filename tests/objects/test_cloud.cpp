// Clouds: their speeds, the rest and drift cycle and the ride on top.
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <set>

#include "core/object_arrays.h"
#include "level/level.h"
#include "objects/cloud.h"
#include "support/named_case.h"
#include "support/play_fixture.h"

namespace {

class CloudTest : public LevelInPlay {
protected:
	// A cloud from a level file, about to start drifting right at 6 a frame.
	cCloud* LoadDriftingCloud(const std::string& extra = "")
	{
		EXPECT_TRUE(LoadLevel("Cloud " + At(100, 150) + "\n" + extra));
		cCloud* cloud = dynamic_cast<cCloud*>(ObjectAt(ActiveObjects, 0));
		if (cloud) {
			// The constructor picks the counter and speed at random, so both are fixed here. At 64
			// the rest is over, and the very next frame moves the cloud.
			cloud->counter = 64.0;
			cloud->velx = 6.0;
		}
		return cloud;
	}
};

TEST_F(CloudTest, StartsAnywhereInItsCycleWithAnEvenSpeedRightOrAnOddOneLeft)
{
	std::set<double> speeds;
	// The speed is random; a hundred clouds are enough for each of the five values to turn up.
	for (int i = 0; i < 100; ++i) {
		cCloud cloud(10.0, 10.0);
		EXPECT_GE(cloud.counter, 0.0);
		EXPECT_LT(cloud.counter, 128.0);
		EXPECT_TRUE(cloud.halfmassive);
		EXPECT_FALSE(cloud.massive);
		EXPECT_EQ(cloud.image, cloud.image_right);
		EXPECT_FALSE(cloud.moving);
		speeds.insert(cloud.velx);
	}
	EXPECT_EQ(speeds, (std::set<double>{-7.0, -5.0, 4.0, 6.0, 8.0}));
}

TEST_F(CloudTest, RestsDriftsAndEndsItsCycleWithTheMiddleImage)
{
	cCloud* cloud = LoadDriftingCloud();
	ASSERT_NE(cloud, nullptr);
	cloud->counter = 0.0;
	cloud->velx = -5.0;
	// The counter goes from 0 to 64 in these frames, and the cloud does not move until it is past
	// 64.
	Frames(64);
	EXPECT_DOUBLE_EQ(cloud->posx, 100.0);
	EXPECT_EQ(cloud->image, cloud->image_right);  // the first rest keeps the starting picture

	Frames(1);
	EXPECT_TRUE(cloud->moving);
	EXPECT_EQ(cloud->image, cloud->image_left);
	EXPECT_DOUBLE_EQ(cloud->posx, 95.0);
	// With the frame before, these are 63 frames of drift: the cloud is at 100 - 315 = -215 and
	// its counter at 127, one frame short of the end.
	Frames(62);
	EXPECT_DOUBLE_EQ(cloud->posx, 100.0 - 63 * 5.0);

	// Counter 128: the cycle ends, maybe turned around, and starts over.
	int turns = 0;
	for (int cycle = 0; cycle < 40; ++cycle) {
		const double before = cloud->velx;
		const double x = cloud->posx;
		// This one frame ends the cycle. It may flip the sign of the speed but keeps its size, and
		// the cloud does not move in it.
		Frames(1);
		EXPECT_EQ(cloud->image, cloud->image_middle);
		EXPECT_DOUBLE_EQ(cloud->counter, 0.0);
		EXPECT_FALSE(cloud->moving);
		EXPECT_DOUBLE_EQ(std::fabs(cloud->velx), 5.0);
		EXPECT_DOUBLE_EQ(cloud->posx, x);
		turns += cloud->velx != before;
		// Skips the rest and drift, so that the next pass ends another cycle at once.
		cloud->counter = 127.0;
	}
	// Turning is random, so only wide limits are checked: out of 40 cycles some turn and some do
	// not.
	EXPECT_GT(turns, 5);
	EXPECT_LT(turns, 35);
}

struct RideCase : NamedCase {
	double hero_y;
	double hero_x;
	// With a wall the cloud moves on and leaves the hero behind.
	bool wall;
	bool carried;
};

class CloudRideTest : public CloudTest, public testing::WithParamInterface<RideCase> {};

TEST_P(CloudRideTest, CarriesOnlyAHeroStandingExactlyOnTop)
{
	const RideCase& c = GetParam();
	// A tile touching the hero's right side.
	cCloud* cloud = LoadDriftingCloud(c.wall ? "Sprite tiles/ground.png " + At(c.hero_x + HERO_W, c.hero_y) + " MASSIVE\n"
	                                         : "");
	ASSERT_NE(cloud, nullptr);
	PlaceHero(c.hero_x, c.hero_y);
	Frames(1);
	EXPECT_DOUBLE_EQ(cloud->posx, 106.0);
	// The hero is compared with the cloud after its move, from 106 to 170, and touching an end
	// counts: at x 170 he is carried to 176, at 171 he stays.
	EXPECT_DOUBLE_EQ(hero->posx, c.carried ? c.hero_x + 6.0 : c.hero_x);
	EXPECT_DOUBLE_EQ(hero->posy, c.hero_y);
}

// The cloud's top is at y 150; it spans x 100 to 164 before it moves.
INSTANTIATE_TEST_SUITE_P(
	Positions, CloudRideTest,
	testing::Values(RideCase{"on_top", 150.0 - HERO_H, 120.0, false, true},
	                RideCase{"one_pixel_higher", 149.0 - HERO_H, 120.0, false, false},
	                RideCase{"one_pixel_lower", 151.0 - HERO_H, 120.0, false, false},
	                RideCase{"at_the_left_end", 150.0 - HERO_H, 106.0 - HERO_W, false, true},
	                RideCase{"past_the_left_end", 150.0 - HERO_H, 105.0 - HERO_W, false, false},
	                RideCase{"at_the_right_end", 150.0 - HERO_H, 170.0, false, true},
	                RideCase{"past_the_right_end", 150.0 - HERO_H, 171.0, false, false},
	                RideCase{"against_a_wall", 150.0 - HERO_H, 120.0, true, false}));

}  // namespace
