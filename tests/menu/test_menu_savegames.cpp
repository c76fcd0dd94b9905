// The load and save screens over their own loops: slots, the description
// box, what a save costs, and the game coming back from a slot.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "hud/item_box.h"
#include "level/level.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "savegame/savegame.h"
#include "support/events.h"

namespace {

class SlotScreens : public MenuTest {
protected:
	void SetUp() override
	{
		MenuTest::SetUp();
		mkdir("savegames", 0755);
	}
	static void InLevel()
	{
		ASSERT_TRUE(pLevel->Load("data/levels/pelm_1.txt"));
		GameMode = MODE_LEVEL;
		// The load's timing restart read the script's clock, which found no
		// batch and backed out: that press is not the player's.
		DrainEvents();
	}
	// Moves the active entry from the first slot down to slot n and chooses it.
	static void Choose(int slot)
	{
		for (int i = 1; i < slot; ++i) {
			PushPadButton(PAD_DOWN, true);
		}
		PushPadButton(PAD_START, true);
	}
};

TEST_F(SlotScreens, ASaveInALevelCostsItsPointsAndTheLoadBringsTheGameBack)
{
	InLevel();
	pPlayer->points = 3000;
	pPlayer->lives = 5;
	pPlayer->gold = 42;
	pPlayer->pobbin_type = POBBIN_BIG;
	pItemBox->SetItem(TYPE_FIREPLANT);
	Choose(3);
	Then([] {
		TypeText("by the flag");
		PushPadButton(PAD_START, true);  // ends the description box
	});
	pMenuScreens->ShowSave();
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_ALL);
	EXPECT_EQ(pPlayer->points, 0);  // exactly enough
	const std::string text = ReadFile("savegames/3.sav");
	EXPECT_NE(text.find("Save_Description by_the_flag\n"), std::string::npos) << text;
	EXPECT_NE(text.find("Points 3000\n"), std::string::npos) << text;  // from before the cost
	DrainEvents();

	// Elsewhere, then back from the load screen.
	pPlayer->points = 7;
	pPlayer->lives = 1;
	pPlayer->pobbin_type = POBBIN_SMALL;
	pMenuScreens->leave = MENU_LEAVE_NONE;
	Choose(3);
	pMenuScreens->ShowLoad();
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_ALL);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_1.txt");
	EXPECT_EQ(pPlayer->points, 3000);
	EXPECT_EQ(pPlayer->lives, 5);
	EXPECT_EQ(pPlayer->gold, 42);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);

	// The slot's texts show what it holds.
	pMenuScreens->UpdateSlotTexts();
	EXPECT_TRUE(ShowsText(pMenuScreens->slot_text_grey[2], FontSmall, "3. by the flag", ColorBlack, ColorWhite));
	EXPECT_TRUE(ShowsText(pMenuScreens->slot_text_grey[3], FontSmall, "4. Free Save", ColorBlack, ColorWhite));
	EXPECT_NE(pMenuScreens->slot_detail[2]->image, nullptr);
	EXPECT_EQ(pMenuScreens->slot_detail[3]->image, nullptr);
}

TEST_F(SlotScreens, TooFewPointsShowTheBoxAndSaveNothing)
{
	InLevel();
	pPlayer->points = 2999;
	Choose(1);
	// The box waits for any key, mouse button or pad button.
	Framerate.Delay = [](Uint32) { PushKey(SDLK_x, true); };
	pMenuScreens->ShowSave();
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE);  // back to the main menu, which stays
	EXPECT_EQ(pPlayer->points, 2999);
	EXPECT_FALSE(pSavegame->IsValid(1));
}

TEST_F(SlotScreens, ASaveOnTheMapIsFree)
{
	ASSERT_TRUE(pOverworld->Load(0));
	ASSERT_TRUE(pOverworld->SetCurrentWaypoint(0));
	pPlayer->points = 100;
	Choose(2);
	Then([] {
		TypeText("map");
		PushPadButton(PAD_START, true);
	});
	pMenuScreens->ShowSave();
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_ALL);
	EXPECT_EQ(pPlayer->points, 100);
	EXPECT_NE(ReadFile("savegames/2.sav").find("OWsave 1\n"), std::string::npos);

	// Between waypoints there is nothing to save.
	DrainEvents();
	pMenuScreens->leave = MENU_LEAVE_NONE;
	pOverworld->current_waypoint = -1;
	Choose(5);
	pMenuScreens->ShowSave();
	EXPECT_FALSE(pSavegame->IsValid(5));
}

TEST_F(SlotScreens, AUsedSlotStartsWithItsDescriptionAndACancelKeepsTheScreen)
{
	InLevel();
	pPlayer->points = 9000;
	WriteFile("savegames/1.sav", "Save_Description old_words\nSave_Version 5\nLevel_name pelm_1.txt\n");
	Choose(1);
	// The box's passes and the timing's restart after it each read the clock.
	Then([] { PushPadButton(PAD_BACK, true); });  // cancels the box: the screen stays
	Then([] {});
	Then([] {});
	Then([] { PushPadButton(PAD_START, true); });  // slot 1 again
	Then([] {
		TypeText("!");
		PushPadButton(PAD_START, true);
	});
	Then([] {});
	Then([] {});
	pMenuScreens->ShowSave();
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_ALL);
	EXPECT_NE(ReadFile("savegames/1.sav").find("Save_Description old_words!\n"), std::string::npos);
	EXPECT_EQ(pPlayer->points, 6000);
}

TEST_F(SlotScreens, AFailedWriteTakesNoPoints)
{
	InLevel();
	pPlayer->points = 3000;
	ASSERT_EQ(mkdir("savegames/4.sav", 0755), 0);
	Choose(4);
	Then([] {
		TypeText("blocked");
		PushPadButton(PAD_START, true);
	});
	pMenuScreens->ShowSave();
	EXPECT_EQ(pPlayer->points, 3000);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_ALL);
}

TEST_F(SlotScreens, AnEmptySlotLoadsNothingAndBackReturns)
{
	InLevel();
	Choose(6);
	pMenuScreens->ShowLoad();  // then nothing more: backed out
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_1.txt");
	EXPECT_EQ(pMenuScreens->GetSaveDescription(0), "Wrong Savefile");
	EXPECT_EQ(pMenuScreens->GetSaveDescription(10), "Wrong Savefile");
}

// The Back entry under the nine slots leaves that screen alone: the main
// menu that opened it stays, in a level and on the map.
TEST_F(SlotScreens, BackReturnsToTheMainMenu)
{
	WriteFile(cSavegame::SlotPath(2), "Save_Description kept\nSave_Version 5\nLevel_name pelm_2.txt\n");
	for (const bool save : {false, true}) {
		for (const bool in_level : {true, false}) {
			pLevel->Unload();
			if (in_level) {
				InLevel();
				pPlayer->points = 5000;
			} else {
				ASSERT_TRUE(pOverworld->Load(0));
				ASSERT_TRUE(pOverworld->SetCurrentWaypoint(0));
			}
			pMenuScreens->leave = MENU_LEAVE_NONE;
			Choose(10);
			save ? pMenuScreens->ShowSave() : pMenuScreens->ShowLoad();
			EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE) << save << in_level;
			EXPECT_EQ(pLevel->IsLoaded(), in_level);
			EXPECT_EQ(ReadFile(cSavegame::SlotPath(2)).find("kept"), 17u);
			EXPECT_FALSE(pSavegame->IsValid(1));
		}
	}
}

TEST_F(SlotScreens, EverySlotAndItsDetailLieOnTheScreen)
{
	for (int n = 1; n <= 9; n += 4) {
		WriteFile(cSavegame::SlotPath(n), "Save_Description a_description_of_thirty_letters\nSave_Version 5\n"
		                                  "Level_name pelm_1.txt\nSave_Time_Stamp Sat Dec 19 15:58:27 2026\n");
	}
	Then([] {
		const cMenuList* list = pMenuScreens->current_list;
		ASSERT_NE(list, nullptr);
		ASSERT_EQ(list->items.size(), 10u);
		for (size_t i = 0; i < list->items.size(); ++i) {
			const SDL_Rect& r = list->items[i]->rect;
			EXPECT_GE(r.x, 0) << i;
			EXPECT_GE(r.y, 0) << i;
			EXPECT_LE(r.x + r.w, 320) << i;
			EXPECT_LE(r.y + r.h, 240) << i;
			for (size_t k = 0; k < i; ++k) {
				const SDL_Rect& o = list->items[k]->rect;
				const bool apart = r.x + r.w <= o.x || o.x + o.w <= r.x || r.y + r.h <= o.y || o.y + o.h <= r.y;
				EXPECT_TRUE(apart) << i << " overlaps " << k;
			}
		}
		const cSprite* detail = pMenuScreens->slot_detail[0];
		ASSERT_NE(detail->image, nullptr);
		EXPECT_LE(detail->rect.x + detail->rect.w, 320);
		EXPECT_LE(detail->rect.y + detail->rect.h, 240);
		for (int i = 0; i < 9; ++i) {
			EXPECT_LE(list->items[i]->rect.y + list->items[i]->rect.h, detail->rect.y) << i;
		}
	});
	pMenuScreens->ShowLoad();
}

}  // namespace
