// From start-up through the main menu onto the map, into a level, out to the
// main menu with Escape and back into the level where the hero was: the real
// main-loop frame, the real overworld and menu loops.
#include <gtest/gtest.h>

#include "app/game.h"
#include "e2e/director.h"
#include "e2e/play_through.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"

namespace {

int MenuPasses = 0;

// Each clock reading is a frame later. On the map the player presses START
// once the hero stands on the first waypoint; menu passes are counted.
Uint32 PlayerTicks()
{
	ClockNow += ClockStep;
	if (GameMode == MODE_MENU) {
		++MenuPasses;
	}
	if (StandsOnWaypoint(0)) {
		DrainEvents();
		PushPadButton(PAD_START, true);
	}
	return ClockNow;
}

class MenuPlay : public PlayThrough {
protected:
	void SetUp() override
	{
		PlayThrough::SetUp();
		ConnectLayers();
		Framerate.GetTicks = PlayerTicks;
		MenuPasses = 0;
		GameMode = 0;
	}
};

TEST_F(MenuPlay, StartTheMapALevelEscapeAndBackIntoTheLevel)
{
	// Start-up without a level runs the main menu; the player picks Start.
	ASSERT_FALSE(pLevel->IsLoaded());
	PushKey(SDLK_RETURN, true);
	pMenuScreens->ShowMain();
	EXPECT_FALSE(Quit);
	EXPECT_EQ(GameMode, MODE_MENU);
	EXPECT_GE(MenuPasses, 1);

	// The main loop finds no level: the map, and START on the first waypoint.
	for (int i = 0; i < 5 && !pLevel->IsLoaded(); ++i) {
		Frame();
	}
	ASSERT_TRUE(pLevel->IsLoaded());
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_1.txt");
	EXPECT_EQ(GameMode, MODE_LEVEL);

	// A few steps to the right.
	Hold(SDLK_RIGHT, true);
	for (int i = 0; i < 40; ++i) {
		Frame();
	}
	Hold(SDLK_RIGHT, false);
	for (int i = 0; i < 20; ++i) {
		Frame();
	}
	const double x = pPlayer->posx;
	const double y = pPlayer->posy;
	EXPECT_GT(x, pPlayer->start_posx + 50.0);

	// Escape opens the main menu; Return there (Start) goes back to the level.
	const int passes = MenuPasses;
	PushKey(SDLK_ESCAPE, true);
	PushKey(SDLK_ESCAPE, false);
	PushKey(SDLK_RETURN, true);
	PushKey(SDLK_RETURN, false);
	Frame();
	EXPECT_GT(MenuPasses, passes);
	EXPECT_FALSE(Quit);
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_1.txt");
	EXPECT_NEAR(pPlayer->posx, x, 8.0);
	EXPECT_NEAR(pPlayer->posy, y, 8.0);
	// The camera is on the hero again.
	EXPECT_GT(pPlayer->posx, CameraX);
	EXPECT_LT(pPlayer->posx, CameraX + 320.0);
	EXPECT_GT(pPlayer->posy, CameraY);
	EXPECT_LT(pPlayer->posy, CameraY + 240.0);
}

}  // namespace
