// A game saved from the menu in a level, the game ended through the exit
// handler, started again, and the slot loaded from the main menu: the same
// level with the same lives, points, gold, power and item. Start-up, the
// main loop and the menus run for real; a player watching the clock presses
// the keys each screen needs.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "app/game.h"
#include "e2e/director.h"
#include "hud/item_box.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

TEST(SavegamePlay, ASaveInALevelComesBackAfterTheGameStartsAgain)
{
	LinkGameData();
	ASSERT_EQ(mkdir("savegames", 0755), 0);

	// The first run: a level, Escape, Save, slot 3, a description, then quit.
	Direct({
		{[] { return GameMode == MODE_LEVEL && MenuEntries() == 0; }, [] { PushKey(SDLK_ESCAPE, true); }},
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 3), Press(PAD_START); }},
		{[] { return MenuEntries() == 10; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
		// The next reading of the clock is the description box's.
		{[] { return true; }, [] { TypeText("before the hills"), Press(PAD_START); }},
		{[] { return GameMode == MODE_LEVEL && MenuEntries() == 0; },
		 [] {
			 SDL_Event quit;
			 quit.type = SDL_QUIT;
			 SDL_PushEvent(&quit);
		 }},
	});
	InitGame("data/levels/pelm_2.txt");
	ASSERT_EQ(GameMode, MODE_LEVEL);
	pPlayer->lives = 4;
	pPlayer->points = 4200;
	pPlayer->gold = 33;
	pPlayer->pobbin_type = POBBIN_BIG;
	pPlayer->LoadImages(false);
	pItemBox->SetItem(TYPE_FIREPLANT);
	MainLoop();
	ASSERT_EQ(StepsDone(), StepCount()) << "the first run stopped at step " << StepsDone();
	EXPECT_EQ(pPlayer->points, 1200);  // the save cost 3000
	const std::string saved = ReadFile("savegames/3.sav");
	EXPECT_NE(saved.find("Save_Description before_the_hills\n"), std::string::npos) << saved;
	EXPECT_NE(saved.find("Level_name pelm_2.txt\n"), std::string::npos) << saved;
	EndRun();
	EXPECT_EQ(access("preferences.ini", F_OK), 0);  // the exit handler wrote them

	// The second run starts in the main menu: Load, slot 3.
	Direct({
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
		{[] { return MenuEntries() == 10; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
	});
	InitGame("");
	ASSERT_EQ(StepsDone(), StepCount()) << "the second run stopped at step " << StepsDone();
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_2.txt");
	EXPECT_EQ(pPlayer->lives, 4);
	EXPECT_EQ(pPlayer->points, 4200);  // as the savegame recorded them
	EXPECT_EQ(pPlayer->gold, 33);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
	EndRun();
	StopDirecting();
}

}  // namespace
