/*
 * Checks the box that holds one spare item, through its whole cycle: an item is stored, released,
 * falls while blinking, and is then caught, lost below the screen or put back. The item kind and
 * the counter together describe the state: a counter of 0 means the item rests or the box is
 * empty, any other value that it is falling. A resting item is placed in screen coordinates and a
 * falling one in level coordinates, so the camera matters from the release on.
 */
#include <gtest/gtest.h>

#include "platform/framerate.h"
#include "platform/globals.h"
#include "hud/item_box.h"
#include "hud_test.h"
#include "objects/player.h"

namespace {

class ItemBoxTest : public HudTest {
protected:
	// The speed factor is set after the base setup; at 1.0 one update is one frame, which the
	// frame counts below rely on.
	void SetUp() override
	{
		HudTest::SetUp();
		Framerate.SpeedFactor = 1.0;
	}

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
	// The box is at (140, 39).
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, 151.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, 50.0);

	// The place in the box depends on the item: the mushroom sits at offset (11, 11), this one at
	// (12, 17).
	pItemBox->SetItem(TYPE_FIREPLANT);
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, 152.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, 56.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->start_posy, 56.0);
	EXPECT_EQ(DrawnItemPixels(), ITEM_W * ITEM_H);

	// Storing 0 empties the box and drops the item's image, unlike Clear, which keeps it.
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
	// The release turns the screen place (151, 50) into a level place by adding the camera: 151 +
	// 500 = 651 and 50 - 50 = 0. The second call finds the item falling and changes nothing.
	pItemBox->Release();
	pItemBox->Release();
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/itembox_get.ogg"), 1);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 255.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, 651.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, 0.0);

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
	int frame = 0;
	// The frame count is shared between calls, so each call continues the same fall; the result is
	// what the last update drew.
	auto run_to = [&](int last) {
		int pixels = 0;
		while (frame < last) {
			pixels = DrawnItemPixels();
			++frame;
		}
		return pixels;
	};
	EXPECT_EQ(run_to(10), ITEM_W * ITEM_H);  // counter 155: shown
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, 50.0 + 40.0);
	EXPECT_EQ(run_to(24), 0);                // counter 15: hidden
	// The counter loses 10 a frame: 5 at frame 25, then -5, which is set to 1. From there it
	// climbs through 11 to 21.
	EXPECT_EQ(run_to(26), 0);                // ran down past 0: turns at 1
	EXPECT_TRUE(pItemBox->blink_up);
	EXPECT_EQ(run_to(28), ITEM_W * ITEM_H);  // 21 again: shown
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);

	// 4 pixels a frame from y 50: beyond 240 after 48 frames.
	run_to(47);
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);
	// The item is at y 238 after 47 frames and at 242 after this one.
	run_to(48);
	EXPECT_EQ(pItemBox->item, 0);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_FALSE(pItemBox->blink_up);
}

TEST_F(ItemBoxTest, TheHeroCatchesTheFallingItem)
{
	CameraX = 1000.0;
	pPlayer->rect = {RectCoord(1140.0), 89, 40, 60};  // where the hero was last drawn
	pPlayer->pobbin_type = POBBIN_BIG;
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	pItemBox->Release();  // falls from level (1151, 50)
	int frames = 0;
	// The limit of 100 ends the loop if the item is never caught. At frame 5 it is at y 70 and its
	// rows end at 86, still above the hero.
	while (pItemBox->counter != 0.0 && frames < 100) {
		pItemBox->Update();
		++frames;
	}
	// Caught on the first frame its 16 rows reach y 89: at y 74, after 6 frames.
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
	// The item was falling at level x 452; the reset has to return it to screen x 152, without the
	// camera's 300.
	pItemBox->ResetItem();
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posx, 152.0);
	EXPECT_DOUBLE_EQ(pItemBox->item_sprite->posy, 56.0);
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
