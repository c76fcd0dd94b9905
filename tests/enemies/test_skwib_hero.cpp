// The Skwib against the real hero, frame by frame as the main loop runs them.
#include <gtest/gtest.h>
#include <string>

#include "core/object_arrays.h"
#include "enemies/skwib.h"
#include "level/level.h"
#include "objects/player.h"
#include "objects/player_fixture.h"
#include "support/play_fixture.h"

namespace {

const char* const FLOOR = "Sprite tiles/floor.png 0 32 MASSIVE\n";

class SkwibHeroTest : public PlayerTest {
protected:
	void SetUp() override
	{
		WritePlayPictures();
		PlayerTest::SetUp();
		UseFastClock();
	}

	// The floor, the Skwib standing on it at x and the hero's start.
	cSkwib* Load(double x, int hero_x, int hero_y)
	{
		LoadLevel(std::string(FLOOR) + "Enemy SKWIB " + At(x, FLOOR_TOP - SKWIB_H) + "\n", hero_x, hero_y);
		return dynamic_cast<cSkwib*>(ObjectAt(EnemyObjects, 0));
	}
};

TEST_F(SkwibHeroTest, HeroLandingOnItStompsItAndBouncesOff)
{
	cSkwib* skwib = Load(100.0, 104, 40);
	ASSERT_NE(skwib, nullptr);
	skwib->velx = 0.0;
	for (int i = 0; i < 40 && !skwib->dead; ++i) {
		Frame();
	}
	ASSERT_TRUE(skwib->dead);
	EXPECT_EQ(pPlayer->points, 10);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
	Frame();
	EXPECT_LT(pPlayer->vely, 0.0);  // the stomp's jump
}

TEST_F(SkwibHeroTest, WalkingIntoAHeroOnHisLastLifeEndsTheLevelAndLeavesItselfAlone)
{
	cSkwib* skwib = Load(60.0, 160, FLOOR_TOP - SMALL_H);
	ASSERT_NE(skwib, nullptr);
	Settle();
	pPlayer->lives = 1;
	int frames = 0;
	while (pLevel->IsLoaded() && frames < 60) {
		Frame();
		++frames;
	}
	ASSERT_FALSE(pLevel->IsLoaded());
	EXPECT_EQ(pPlayer->lives, 0);
	// Retired with its level and not yet freed: it did not walk away.
	EXPECT_DOUBLE_EQ(skwib->velx, 2.7);
}

}  // namespace
