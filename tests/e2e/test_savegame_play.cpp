// A game saved from the menu in a level, the game ended through the exit
// handler, started again, and the slot loaded from the main menu: the same
// level with the same lives, points, gold, power and item. Start-up, the
// main loop and the menus run for real; a player watching the clock presses
// the keys each screen needs.
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/game.h"
#include "hud/item_box.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

// What the player does once its condition holds, in order.
struct Step {
	std::function<bool()> ready;
	std::function<void()> act;
};
std::vector<Step> Steps;
size_t Next = 0;
Uint32 Clock = 0;

Uint32 PlayerClock()
{
	Clock += 31;
	if (Next < Steps.size() && Steps[Next].ready()) {
		Steps[Next++].act();
	}
	return Clock;
}

void NoWait(Uint32) {}
void NoLauncher() {}

// The screen that is open: the main menu has five entries, the load and
// save screens nine slots and Back.
size_t Entries()
{
	return pMenuScreens && pMenuScreens->current_list ? pMenuScreens->current_list->items.size() : 0;
}

void Press(Uint8 button, int times = 1)
{
	for (int i = 0; i < times; ++i) {
		PushPadButton(button, true);
	}
}

// Ends a run the way the game ends: what the exit handler keeps is freed
// here, so the next start begins afresh.
void EndRun()
{
	ExitGame();
	delete pOverworld;
	pOverworld = nullptr;
	delete pMenuScreens;
	pMenuScreens = nullptr;
	for (TTF_Font** font : {&Font, &FontSmall}) {
		if (*font) {
			TTF_CloseFont(*font);
			*font = nullptr;
		}
	}
	TTF_Quit();
	Quit = false;
}

TEST(SavegamePlay, ASaveInALevelComesBackAfterTheGameStartsAgain)
{
	LinkGameData();
	ASSERT_EQ(mkdir("savegames", 0755), 0);
	StartLauncher = NoLauncher;
	Framerate.GetTicks = PlayerClock;
	Framerate.Delay = NoWait;

	// The first run: a level, Escape, Save, slot 3, a description, then quit.
	Steps = {
		{[] { return GameMode == MODE_LEVEL && Entries() == 0; }, [] { PushKey(SDLK_ESCAPE, true); }},
		{[] { return Entries() == 5; }, [] { Press(PAD_DOWN, 3), Press(PAD_START); }},
		{[] { return Entries() == 10; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
		// The next reading of the clock is the description box's.
		{[] { return true; }, [] { TypeText("before the hills"), Press(PAD_START); }},
		{[] { return GameMode == MODE_LEVEL && Entries() == 0; },
		 [] {
			 SDL_Event quit;
			 quit.type = SDL_QUIT;
			 SDL_PushEvent(&quit);
		 }},
	};
	Next = 0;
	InitGame("data/levels/pelm_2.txt");
	ASSERT_EQ(GameMode, MODE_LEVEL);
	pPlayer->lives = 4;
	pPlayer->points = 4200;
	pPlayer->gold = 33;
	pPlayer->pobbin_type = POBBIN_BIG;
	pPlayer->LoadImages(false);
	pItemBox->SetItem(TYPE_FIREPLANT);
	MainLoop();
	ASSERT_EQ(Next, Steps.size()) << "the first run stopped at step " << Next;
	EXPECT_EQ(pPlayer->points, 1200);  // the save cost 3000
	const std::string saved = ReadFile("savegames/3.sav");
	EXPECT_NE(saved.find("Save_Description before_the_hills\n"), std::string::npos) << saved;
	EXPECT_NE(saved.find("Level_name pelm_2.txt\n"), std::string::npos) << saved;
	EndRun();
	EXPECT_EQ(access("preferences.ini", F_OK), 0);  // the exit handler wrote them

	// The second run starts in the main menu: Load, slot 3.
	Steps = {
		{[] { return Entries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
		{[] { return Entries() == 10; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
	};
	Next = 0;
	InitGame("");
	ASSERT_EQ(Next, Steps.size()) << "the second run stopped at step " << Next;
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_2.txt");
	EXPECT_EQ(pPlayer->lives, 4);
	EXPECT_EQ(pPlayer->points, 4200);  // as the savegame recorded them
	EXPECT_EQ(pPlayer->gold, 33);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
	EndRun();
	Framerate.GetTicks = SDL_GetTicks;
	Framerate.Delay = SDL_Delay;
}

}  // namespace
