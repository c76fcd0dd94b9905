#include <gtest/gtest.h>

#include "core/sprite.h"
#include "hud/hud_layout.h"
#include "menu/menu_layout.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"
#include "support/fixture.h"

namespace {

TEST(ScreenSize, WithoutScreenOrPreferencesBothAre320By240)
{
	ASSERT_EQ(Screen, nullptr);
	ASSERT_EQ(pPreferences, nullptr);
	EXPECT_EQ(RealScreenWidth(), 320);
	EXPECT_EQ(RealScreenHeight(), 240);
	EXPECT_EQ(LayoutScreenWidth(), 320);
	EXPECT_EQ(LayoutScreenHeight(), 240);

	// Each falls back alone: preferences without a screen.
	cPreferences prefs;
	prefs.Screen_W = 640;
	prefs.Screen_H = 480;
	pPreferences = &prefs;
	EXPECT_EQ(RealScreenWidth(), 320);
	EXPECT_EQ(RealScreenHeight(), 240);
	EXPECT_EQ(LayoutScreenWidth(), 640);
	EXPECT_EQ(LayoutScreenHeight(), 480);
	pPreferences = nullptr;
}

// The preferences name 640 x 480 while the open screen is 320 x 240: each
// size answers its own, and so does each caller.
class ScreenSizeTest : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		pPreferences->Screen_W = 640;
		pPreferences->Screen_H = 480;
	}
};

TEST_F(ScreenSizeTest, TheRealScreenAndTheLayoutDiffer)
{
	EXPECT_EQ(RealScreenWidth(), 320);
	EXPECT_EQ(RealScreenHeight(), 240);
	EXPECT_EQ(LayoutScreenWidth(), 640);
	EXPECT_EQ(LayoutScreenHeight(), 480);

	// Without the screen only the real size falls back.
	SDL_Surface* screen = Screen;
	Screen = nullptr;
	EXPECT_EQ(RealScreenWidth(), 320);
	EXPECT_EQ(LayoutScreenWidth(), 640);
	Screen = screen;
}

TEST_F(ScreenSizeTest, WhatIsDrawnOnTheScreenFitsTheRealOne)
{
	// The text box fits between the real screen's margins (350 would fit 640).
	EXPECT_EQ(TextBoxWidth(), 320 - 2 * 4);
	// The menus' band is the real screen's width inside the margins.
	EXPECT_EQ(MenuBand(0, 240).w, 320 - 2 * MENU_MARGIN);
}

TEST_F(ScreenSizeTest, TheLevelAndTheHudAreLaidOutInThePreferencesSize)
{
	// The item box sits in the middle of the layout's width.
	EXPECT_EQ(HudItemBoxX(), 640 / 2 - HUD_ITEMBOX_SIZE / 2);
	// The view reaches as far as the layout's size.
	CameraX = 0.0;
	CameraY = 0.0;
	cSprite sprite(nullptr, 0.0, 0.0);
	PlaceSprite(&sprite, 600.0, 400.0, 10, 10);
	EXPECT_TRUE(sprite.IsOnScreen());
	PlaceSprite(&sprite, 641.0, 400.0, 10, 10);
	EXPECT_FALSE(sprite.IsOnScreen());
}

}  // namespace
