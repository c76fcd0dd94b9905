#include <gtest/gtest.h>

#include "hud/hud_layout.h"
#include "hud/item_box.h"
#include "hud_test.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"

namespace {

// Where each item rests inside the 40 x 40 box picture.
const double MUSHROOM_DX = 11.0, MUSHROOM_DY = 11.0;
const double FLOWER_DX = 12.0, FLOWER_DY = 17.0;

class ItemBoxTest : public HudTest {
protected:
	// The speed factor is set after the base setup; at 1.0 one update is one frame, which the
	// frame counts below rely on.
	void SetUp() override
	{
		HudTest::SetUp();
		Framerate.SpeedFactor = 1.0;
	}

	// The box's place on the screen, as the HUD lays it out.
	static double BoxX() { return HudItemBoxX(); }
	static double BoxY() { return HudRow2Y(); }

	// Item pixels at the item's place on the screen, after one box update.
	int DrawnItemPixels()
	{
		ClearScreen();
		pItemBox->Update();
		const cSprite* s = pItemBox->item_sprite;
		// The position is read after the update, in the coordinates of the current state. With the
		// camera at x 500 a falling item at level x 651 is looked for at screen x 151.
		const double x = pItemBox->counter == 0.0 ? s->posx : s->posx - CameraX;
		const double y = pItemBox->counter == 0.0 ? s->posy : s->posy - CameraY;
		return LitPixels(static_cast<int>(x), static_cast<int>(y), ITEM_W, ITEM_H);
	}
};

TEST_F(ItemBoxTest, StoresEachItemAtItsPlaceInTheBox)
{
	EXPECT_EQ(pItemBox->item, 0);
	ASSERT_NE(pItemBox->image, nullptr);  // the box picture from the cache

	EnableSound();
	StdoutCapture out;
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);
	ASSERT_NE(pItemBox->item_sprite->image, nullptr);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, BoxX() + MUSHROOM_DX);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, BoxY() + MUSHROOM_DY);

	pItemBox->SetItem(TYPE_FIREPLANT);
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, BoxX() + FLOWER_DX);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, BoxY() + FLOWER_DY);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->start_posy, BoxY() + FLOWER_DY);
	EXPECT_EQ(DrawnItemPixels(), ITEM_W * ITEM_H);

	pItemBox->SetItem(0);
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/itembox_set.ogg"), 3);  // every value plays it
	EXPECT_EQ(pItemBox->item, 0);
	EXPECT_EQ(pItemBox->item_sprite->image, nullptr);
	ClearScreen();
	pItemBox->Update();
	EXPECT_EQ(LitPixels(0, 0, 320, 240), 0);
}

TEST_F(ItemBoxTest, TwoReleasesGiveOneFallFromWhereTheItemWasSeen)
{
	CameraX = 500.0;
	CameraY = -50.0;
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	EnableSound();
	StdoutCapture out;
	pItemBox->Release();
	pItemBox->Release();
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/itembox_get.ogg"), 1);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 255.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, 500.0 + BoxX() + MUSHROOM_DX);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, -50.0 + BoxY() + MUSHROOM_DY);

	// An empty box releases nothing.
	pItemBox->Clear();
	StdoutCapture again;
	pItemBox->Release();
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_EQ(SoundsAsked(again.Text(), "data/sounds/itembox_get.ogg"), 0);
}

TEST_F(ItemBoxTest, FallingItemBlinksAndIsLostBelowTheScreen)
{
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	pItemBox->Release();
	const double start_y = pItemBox->item_sprite->posy;
	ASSERT_DOUBLE_EQ(start_y, BoxY() + MUSHROOM_DY);
	int frame = 0;
	auto run_to = [&](int last) {
		int pixels = 0;
		while (frame < last) {
			pixels = DrawnItemPixels();
			++frame;
		}
		return pixels;
	};
	EXPECT_EQ(run_to(10), ITEM_W * ITEM_H);  // counter 155: shown
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, start_y + 40.0);
	EXPECT_EQ(run_to(24), 0);                // counter 15: hidden
	EXPECT_EQ(run_to(26), 0);                // ran down past 0: turns at 1
	EXPECT_TRUE(pItemBox->blink_up);
	EXPECT_EQ(run_to(28), ITEM_W * ITEM_H);  // 21 again: shown
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);

	// 4 pixels a frame: lost in the first frame that takes it below 240.
	const int lost = static_cast<int>((240.0 - start_y) / 4.0) + 1;
	ASSERT_GT(lost, 28);
	run_to(lost - 1);
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);
	run_to(lost);
	EXPECT_EQ(pItemBox->item, 0);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_FALSE(pItemBox->blink_up);
}

TEST_F(ItemBoxTest, TheHeroCatchesTheFallingItem)
{
	CameraX = 1000.0;
	// Where the hero was last drawn: under the box, his top 39 pixels below
	// the item's.
	pPlayer->rect = {RectCoord(CameraX + BoxX()), RectCoord(BoxY() + MUSHROOM_DY + 39.0), 40, 60};
	pPlayer->pobbin_type = POBBIN_BIG;
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	pItemBox->Release();  // falls from the box's place in the level
	int frames = 0;
	while (pItemBox->counter != 0.0 && frames < 100) {
		pItemBox->Update();
		++frames;
	}
	// Caught on the first frame its 16 rows reach the hero's top: 24 pixels
	// lower, after 6 frames.
	EXPECT_EQ(frames, 6);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_FALSE(pItemBox->blink_up);
	EXPECT_EQ(pItemBox->item_sprite->collision_kind, COLLIDE_PLAYER);
	// A big hero already has the mushroom's effect: it goes back into the box.
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);
}

TEST_F(ItemBoxTest, ResetPutsAFallingItemBackAndClearEmptiesTheBox)
{
	CameraX = 300.0;
	pItemBox->SetItem(TYPE_FIREPLANT);
	pItemBox->Release();
	for (int i = 0; i < 5; ++i) {
		pItemBox->Update();
	}
	pItemBox->ResetItem();
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, BoxX() + FLOWER_DX);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, BoxY() + FLOWER_DY);
	EXPECT_EQ(DrawnItemPixels(), ITEM_W * ITEM_H);

	pItemBox->Release();
	pItemBox->Clear();
	EXPECT_EQ(pItemBox->item, 0);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_NE(pItemBox->item_sprite->image, nullptr);  // kept until the next item
}

TEST_F(ItemBoxTest, WhileTheHeroIsDeadOnlyAFallingItemHangs)
{
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	pPlayer->pobbin_type = POBBIN_DEAD;
	pItemBox->Update();
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);  // a resting item stays in its box

	// A falling item hangs while the hero is dead: the counter is held at 50, where the item is
	// visible, and y does not change until he lives again.
	pItemBox->Release();
	const double y = pItemBox->item_sprite->posy;
	for (int i = 0; i < 3; ++i) {
		EXPECT_EQ(DrawnItemPixels(), ITEM_W * ITEM_H);
	}
	EXPECT_DOUBLE_EQ(pItemBox->counter, 50.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, y);

	pPlayer->pobbin_type = POBBIN_SMALL;
	pItemBox->Update();
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, y + 4.0);
}

TEST_F(ItemBoxTest, InTheEditorNothingIsDrawnAndNothingFalls)
{
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	pItemBox->Release();
	EditorEnabled = 1;
	const double y = pItemBox->item_sprite->posy;
	ClearScreen();
	pItemBox->Update();
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, y);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 255.0);
	EXPECT_EQ(LitPixels(0, 0, 320, 240), 0);
}

}  // namespace
