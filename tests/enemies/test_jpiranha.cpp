// The jumping piranha: its jump cycle, the mouth test, touches, images.
#include <algorithm>
#include <gtest/gtest.h>

#include "core/object_arrays.h"
#include "enemies/jpiranha.h"
#include "support/play_fixture.h"

namespace {

class PiranhaTest : public LevelInPlay {
protected:
	PiranhaTest() : LevelInPlay(SMALL_HERO) {}
	// A plant facing up in a pipe at (100, 200), ready to start its cycle.
	cjPiranha* Plant(unsigned int distance = 200)
	{
		cjPiranha* plant = new cjPiranha(100.0, 200.0, DIR_UP, static_cast<int>(distance));
		plant->wait_counter = 0.0;
		plant->anim_counter = 0.0;
		AddEnemyObject(plant);
		return plant;
	}
	// How far the plant is out of its pipe.
	static double Out(const cjPiranha* plant) { return plant->start_posy - plant->posy; }

	// Runs the plant until it has come back in and stopped.
	static void UntilItWaits(cjPiranha* plant)
	{
		for (int frames = 0; plant->wait_counter == 0.0 && frames < 1000; ++frames) {
			plant->Update();
		}
		ASSERT_DOUBLE_EQ(plant->wait_counter, 96.0);
	}
};

TEST_F(PiranhaTest, CycleWithDistance200)
{
	cjPiranha* plant = Plant();
	// The first jump starts with the constructor's speed.
	plant->Update();
	EXPECT_NEAR(Out(plant), 5.8, 1e-9);
	UntilItWaits(plant);
	for (int i = 0; i < 96; ++i) {
		plant->Update();
		ASSERT_DOUBLE_EQ(plant->vely, 0.0) << i;
	}
	EXPECT_DOUBLE_EQ(plant->wait_counter, 0.0);

	// Then it jumps out at 7.0, slows down by 4 % a frame beyond 66 pixels...
	plant->Update();
	EXPECT_DOUBLE_EQ(plant->vely, -7.0);
	while (Out(plant) <= 66.0) {
		plant->Update();
		ASSERT_DOUBLE_EQ(plant->vely, -7.0);
	}
	plant->Update();
	EXPECT_NEAR(plant->vely, -7.0 * 0.96, 1e-9);

	// ...passes 200, turns back at 0.5 while beyond 190...
	double highest = 0.0;
	for (int frames = 0; plant->vely <= 0.0 && frames < 200; ++frames) {
		plant->Update();
		highest = std::max(highest, Out(plant));
	}
	EXPECT_GT(highest, 200.0);
	EXPECT_LT(highest, 250.0);
	EXPECT_DOUBLE_EQ(plant->vely, 0.5);
	while (Out(plant) > 190.0) {
		plant->Update();
		ASSERT_DOUBLE_EQ(plant->vely, 0.5);
	}
	// ...is pulled in ever faster while beyond 100, then coasts in.
	double speed = plant->vely;
	while (Out(plant) > 100.0) {
		plant->Update();
		ASSERT_NEAR(plant->vely, speed + 0.025, 1e-9);
		speed = plant->vely;
	}
	plant->Update();
	EXPECT_DOUBLE_EQ(plant->vely, speed);

	// Just past its start it stops and waits again.
	UntilItWaits(plant);
	EXPECT_LT(Out(plant), 0.0);
	EXPECT_GT(Out(plant), -speed - 1.0);
	EXPECT_DOUBLE_EQ(plant->vely, 0.0);
}

TEST_F(PiranhaTest, HeroAtTheMouthHoldsItBack)
{
	cjPiranha* plant = Plant();
	UntilItWaits(plant);
	for (int i = 0; i < 96; ++i) {
		plant->Update();
	}
	ASSERT_DOUBLE_EQ(plant->wait_counter, 0.0);
	const int top = plant->rect.y;

	// Standing within 40 pixels above the pipe: it tests again every 64 frames.
	PlaceHero(100.0, top - 40 - 29);
	plant->Update();
	EXPECT_DOUBLE_EQ(plant->vely, 0.0);
	EXPECT_DOUBLE_EQ(plant->wait_counter, 64.0);
	for (int i = 0; i < 64; ++i) {
		plant->Update();
	}
	EXPECT_DOUBLE_EQ(plant->wait_counter, 0.0);
	plant->Update();
	EXPECT_DOUBLE_EQ(plant->wait_counter, 64.0);

	// One pixel higher the hero is out of reach and it jumps.
	for (int i = 0; i < 64; ++i) {
		plant->Update();
	}
	PlaceHero(100.0, top - 40 - 30);
	plant->Update();
	EXPECT_DOUBLE_EQ(plant->vely, -7.0);
	EXPECT_EQ(hero->hurts, 0);
}

TEST_F(PiranhaTest, EveryTouchHurtsTheStompToo)
{
	cjPiranha* plant = Plant();
	for (int direction : {DIR_DOWN, DIR_UP, DIR_LEFT, DIR_RIGHT, DIR_UNDEFINED}) {
		plant->PlayerCollision(direction);
	}
	EXPECT_EQ(hero->hurts, 4);
	EXPECT_FALSE(plant->dead);
	EXPECT_EQ(hero->points, 0);
}

TEST_F(PiranhaTest, KilledItVanishesAtOnce)
{
	cjPiranha* plant = Plant();
	plant->DownGrade();
	EXPECT_TRUE(plant->dead);
	EXPECT_FALSE(plant->massive);
	EXPECT_EQ(plant->image_num, 0);
	plant->Update();
	EXPECT_FALSE(plant->visible);
}

TEST_F(PiranhaTest, ImagesAreTurnedToItsDirection)
{
	const struct {
		int direction;
		bool upright;
		double velx, vely;
	} cases[] = {
		{DIR_UP, true, 0.0, -5.8},
		{DIR_DOWN, true, 0.0, 5.8},
		{DIR_LEFT, false, -5.8, 0.0},
		{DIR_RIGHT, false, 5.8, 0.0},
	};
	for (const auto& c : cases) {
		cjPiranha plant(0.0, 0.0, c.direction, 200);
		ASSERT_NE(plant.image, nullptr) << c.direction;
		// The 16 x 32 pictures, turned (the rotation adds a border).
		EXPECT_EQ(plant.image->h > plant.image->w, c.upright) << c.direction;
		EXPECT_DOUBLE_EQ(plant.velx, c.velx) << c.direction;
		EXPECT_DOUBLE_EQ(plant.vely, c.vely) << c.direction;
		EXPECT_EQ(plant.type, TYPE_JPIRANHA);
	}
	StdoutCapture out;
	cjPiranha bad(0.0, 0.0, 4, 200);
	EXPECT_EQ(out.Text(), "jPiranha direction Error : 4\n");
	EXPECT_EQ(bad.type, TYPE_ENEMY);
	EXPECT_TRUE(bad.dead);
	EXPECT_FALSE(bad.visible);
}

TEST_F(PiranhaTest, PlantFacingLeftJumpsAlongX)
{
	cjPiranha* plant = new cjPiranha(500.0, 100.0, DIR_LEFT, 100);
	plant->wait_counter = 0.0;
	AddEnemyObject(plant);
	double farthest = 0.0;
	for (int i = 0; i < 60; ++i) {
		plant->Update();
		farthest = std::max(farthest, plant->start_posx - plant->posx);
		ASSERT_DOUBLE_EQ(plant->posy, 100.0);
	}
	EXPECT_GT(farthest, 90.0);
	EXPECT_LT(farthest, 150.0);
}

}  // namespace
