// Boxes, gold and a mushroom with the real hero, frame by frame as the main
// loop runs them.
#include <gtest/gtest.h>
#include <string>

#include "core/object_arrays.h"
#include "level/level.h"
#include "objects/box.h"
#include "objects/player.h"
#include "objects/player_fixture.h"
#include "objects/powerup.h"
#include "support/play_fixture.h"

namespace {

const char* const FLOOR = "Sprite tiles/floor.png 0 32 MASSIVE\n";

class BoxHeroTest : public PlayerTest {
protected:
	void SetUp() override
	{
		WritePlayPictures();
		PlayerTest::SetUp();
		UseFastClock();
	}
};

TEST_F(BoxHeroTest, JumpAgainstABonusBoxGivesAMushroomThatMakesHimBig)
{
	// The box hangs 40 pixels above the hero's head.
	const int box_y = FLOOR_TOP - SMALL_H - 40 - BOX_SIZE;
	LoadLevel(std::string(FLOOR) + "BonusBox " + At(40, box_y) + " AUTO\n", 44, FLOOR_TOP - SMALL_H);
	cBonusBox* box = dynamic_cast<cBonusBox*>(ObjectAt(ActiveObjects, 0));
	ASSERT_NE(box, nullptr);
	Settle();
	Press(SDLK_UP);
	for (int i = 0; i < 30 && !box->used; ++i) {
		Frame();
	}
	Hold(SDLK_UP, false);
	ASSERT_TRUE(box->used);
	ASSERT_NE(box->item, nullptr);
	EXPECT_EQ(box->item->type, TYPE_MUSHROOM_RED);

	// It rises onto the box, walks off to the right and falls to the hero's
	// floor; the hero walks into it.
	for (int i = 0; i < 200 && pPlayer->pobbin_type == POBBIN_SMALL; ++i) {
		Hold(SDLK_RIGHT, ActiveObjects.size() > 1 && ActiveObjects[1]->posy > box_y);
		Frame();
	}
	Hold(SDLK_RIGHT, false);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);
	EXPECT_EQ(pPlayer->points, 500);
}

TEST_F(BoxHeroTest, WalkingThroughGoldCollectsEachPieceOnce)
{
	std::string level = FLOOR;
	for (int x = 80; x <= 160; x += 40) {
		level += "Goldpiece " + At(x, FLOOR_TOP - GOLD_SIZE - 4) + "\n";
	}
	LoadLevel(level, 40, FLOOR_TOP - SMALL_H);
	Settle();
	Hold(SDLK_RIGHT);
	for (int i = 0; i < 40 && pPlayer->posx < 200.0; ++i) {
		Frame();
	}
	Hold(SDLK_RIGHT, false);
	EXPECT_EQ(pPlayer->gold, 3);
	EXPECT_EQ(pPlayer->points, 15);
}

}  // namespace
