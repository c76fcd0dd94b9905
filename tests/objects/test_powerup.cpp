// Power-ups: what a touch gives, the walking mushroom and the animations.
#include <gtest/gtest.h>
#include <ostream>

#include "core/object_arrays.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "objects/powerup.h"
#include "support/named_case.h"
#include "support/play_fixture.h"

namespace {

class PowerUpTest : public LevelInPlay {};

struct TouchCase : NamedCase {
	int type;
	int points;
	int points_dy;
};

class PowerUpTouchTest : public PowerUpTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(PowerUpTouchTest, TouchGivesItsPointsOnce)
{
	const TouchCase& c = GetParam();
	cPowerUp* item = nullptr;
	if (c.type == TYPE_MOON) {
		ASSERT_TRUE(LoadLevel("Moon " + At(100, 100) + "\n"));
		item = dynamic_cast<cPowerUp*>(ObjectAt(ActiveObjects, 0));
	} else {
		item = c.type == TYPE_FIREPLANT ? static_cast<cPowerUp*>(new cFirePlant(100.0, 100.0))
		                                : new cMushroom(100.0, 100.0, c.type);
		AddActiveObject(item);
	}
	ASSERT_NE(item, nullptr);
	EXPECT_EQ(item->type, c.type);
	// The rectangle is where the item was drawn last.
	Frames(1);
	const double x = item->posx;
	const double y = item->posy;
	PlaceHero(x - 10.0, y - 10.0);

	pPointsDisplay->Update();
	item->Update();
	EXPECT_FALSE(item->visible);
	EXPECT_EQ(hero->points, c.points);
	const cPointsText& shown = pPointsDisplay->points_texts[0];
	EXPECT_TRUE(shown.active);
	EXPECT_DOUBLE_EQ(shown.posx, static_cast<int>(x) + ITEM_SIZE / 2);
	EXPECT_DOUBLE_EQ(shown.posy, static_cast<int>(y) + c.points_dy);

	Frames(3);
	EXPECT_EQ(hero->points, c.points);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PowerUpTouchTest,
                         testing::Values(TouchCase{"red_mushroom", TYPE_MUSHROOM_RED, 500, 3},
                                         TouchCase{"green_mushroom", TYPE_MUSHROOM_GREEN, 1000, 3},
                                         TouchCase{"fire_plant", TYPE_FIREPLANT, 700, 0},
                                         TouchCase{"moon", TYPE_MOON, 4000, 0}));

TEST_F(PowerUpTest, MushroomWalksTurnsAtWallAndEdgeAndFallsFaster)
{
	// Ground from x 0 to 128 with a wall on it at x 128; the mushroom stands at y 184.
	std::string level;
	for (int x = 0; x < 128; x += TILE_SIZE) {
		level += "Sprite tiles/ground.png " + At(x, 200) + " MASSIVE\n";
	}
	level += "Sprite tiles/ground.png " + At(128, 168) + " MASSIVE\n";
	ASSERT_TRUE(LoadLevel(level));
	cMushroom* mushroom = new cMushroom(40.0, 184.0, TYPE_MUSHROOM_RED);
	AddActiveObject(mushroom);

	Frames(1);
	EXPECT_DOUBLE_EQ(mushroom->posx, 43.0);
	EXPECT_DOUBLE_EQ(mushroom->posy, 184.0);
	// The wall is reached at x 112: turned, and back 3 pixels in the same frame.
	Frames(23);
	EXPECT_DOUBLE_EQ(mushroom->posx, 112.0);
	EXPECT_DOUBLE_EQ(mushroom->velx, 3.0);
	Frames(1);
	EXPECT_DOUBLE_EQ(mushroom->velx, -3.0);
	EXPECT_DOUBLE_EQ(mushroom->posx, 109.0);
	// The level's left edge turns it too: from 1 it goes to 0 and back to 3.
	Frames(37);
	EXPECT_DOUBLE_EQ(mushroom->velx, 3.0);
	EXPECT_DOUBLE_EQ(mushroom->posx, 3.0);
	EXPECT_DOUBLE_EQ(mushroom->posy, 184.0);

	// Off the end of the ground (the wall taken away) it falls ever faster.
	MassiveObjects.back()->massive = false;
	mushroom->posx = 126.0;
	Frames(1);
	ASSERT_GT(mushroom->posx, 128.0);
	double last_vely = mushroom->vely;
	double last_y = mushroom->posy;
	for (int frame = 0; frame < 5; ++frame) {
		Frames(1);
		EXPECT_GT(mushroom->vely, last_vely) << "frame " << frame;
		EXPECT_GT(mushroom->posy, last_y) << "frame " << frame;
		last_vely = mushroom->vely;
		last_y = mushroom->posy;
	}
	EXPECT_GT(mushroom->posy, 190.0);
}

TEST_F(PowerUpTest, UnknownMushroomIsNeverSeenNorCollected)
{
	StdoutCapture out;
	cMushroom* mushroom = new cMushroom(100.0, 100.0, 99);
	const std::string printed = out.Text();
	AddActiveObject(mushroom);
	EXPECT_EQ(printed, "Warning Unknown Mushroom type : 99\n");
	EXPECT_FALSE(mushroom->visible);
	EXPECT_EQ(mushroom->type, 99);
	PlaceHero(100.0, 100.0);
	Frames(2);
	EXPECT_EQ(hero->points, 0);
	EXPECT_DOUBLE_EQ(mushroom->posx, 100.0);
}

TEST_F(PowerUpTest, FirePlantAndMoonCycleTheirPictures)
{
	cFirePlant* plant = new cFirePlant(100.0, 100.0);
	cMoon* moon = new cMoon(200.0, 100.0);
	EXPECT_EQ(plant->image, plant->image_1);
	EXPECT_EQ(moon->image, moon->image_1);
	AddActiveObject(plant);
	AddActiveObject(moon);

	for (int frame = 1; frame <= 214; ++frame) {
		Frames(1);
		// A 32-frame cycle starting with the second picture; its last frame only
		// resets the counter and keeps the first.
		const int p = (frame - 1) % 32 + 1;
		EXPECT_EQ(plant->image, p <= 15 ? plant->image_2 : plant->image_1) << "frame " << frame;
		// A 106-frame cycle: the second picture after 80 frames, the third after 96.
		const int m = (frame - 1) % 106 + 1;
		SDL_Surface* expected = m > 96 ? moon->image_3 : m > 80 ? moon->image_2 : moon->image_1;
		EXPECT_EQ(moon->image, expected) << "frame " << frame;
	}
	EXPECT_DOUBLE_EQ(plant->posx, 100.0);
	EXPECT_DOUBLE_EQ(moon->posy, 100.0);
}

}  // namespace
