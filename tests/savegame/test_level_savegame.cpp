// Saving the running game into a slot and restoring it, in a level and on the
// map, with the shipped world and levels.
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "hud/debug_display.h"
#include "hud/gold_display.h"
#include "hud/item_box.h"
#include "hud/live_display.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "savegame/savegame.h"
#include "support/fixture.h"

namespace {

class SaveGameTest : public GameTest {
protected:
	void SetUp() override
	{
		LinkGameData();
		GameTest::SetUp();
		mkdir("savegames", 0755);
		ASSERT_TRUE(pOverworld->Load(0));
	}
	void InLevel(const char* name)
	{
		ASSERT_TRUE(pLevel->Load(std::string("data/levels/") + name + ".txt"));
	}
	// A slot file of our own, with the version and the lines given.
	static void WriteSlot(int slot, int version, const std::string& more)
	{
		WriteFile(cSavegame::SlotPath(slot), "Save_Description mine\nSave_Version " + std::to_string(version) +
		                                         "\nLevel_name pelm_2.txt\nLives 5\nPoints 700\nGoldpieces 9\n"
		                                         "Position 200 335\nState 2\nItembox_Item 23\n" + more);
	}
};

TEST_F(SaveGameTest, ALevelGameComesBackFivePixelsHigher)
{
	InLevel("pelm_3");
	// A hero in the air; the save keeps him 5 pixels higher (y counted from
	// the screen's bottom as in the files).
	pPlayer->SetPos(120.2, 300.7);
	ASSERT_TRUE(pLevel->SaveGame(3, "low"));
	EXPECT_NE(ReadFile("savegames/3.sav").find("Position 120 535\n"), std::string::npos);
	pPlayer->SetPos(120.2, 100.7);
	pPlayer->lives = 4;
	pPlayer->points = 3100;
	pPlayer->gold = 12;
	pPlayer->pobbin_type = POBBIN_FIRE;
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	ASSERT_TRUE(pLevel->SaveGame(3, "in the isles"));
	EXPECT_EQ(pDebugDisplay->text, "Saved to Slot 3");
	const std::string text = ReadFile("savegames/3.sav");
	EXPECT_NE(text.find("Level_name pelm_3.txt\n"), std::string::npos) << text;
	EXPECT_NE(text.find("Position 120 335\n"), std::string::npos) << text;
	EXPECT_NE(text.find("OWsave 0\n"), std::string::npos) << text;

	// Elsewhere with other values, then back.
	InLevel("pelm_1");
	pPlayer->lives = 1;
	pPlayer->points = 0;
	pPlayer->pobbin_type = POBBIN_SMALL;
	EXPECT_EQ(pLevel->LoadGame(3), 1);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_3.txt");
	EXPECT_DOUBLE_EQ(pPlayer->posx, 120.0);
	EXPECT_DOUBLE_EQ(pPlayer->posy, 95.0);
	EXPECT_EQ(pPlayer->lives, 4);
	EXPECT_EQ(pPlayer->points, 3100);
	EXPECT_EQ(pPlayer->gold, 12);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_FIRE);
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);
	EXPECT_DOUBLE_EQ(pPlayer->invincible, 32.0);
	EXPECT_EQ(pDebugDisplay->text, "Savegame 3 loaded");
	EXPECT_DOUBLE_EQ(pDebugDisplay->counter, 48.0);
}

TEST_F(SaveGameTest, AnOverworldGameComesBackOnItsWaypoint)
{
	pOverworld->SetProgress(2, 0);
	ASSERT_TRUE(pOverworld->SetCurrentWaypoint(2));
	ASSERT_TRUE(pLevel->SaveGame(1, "on the map"));
	EXPECT_NE(ReadFile("savegames/1.sav").find("Level_name pelm_3.txt\n"), std::string::npos);

	pOverworld->SetCurrentWaypoint(0);
	pOverworld->SetProgress(0, 0);
	EXPECT_EQ(pLevel->LoadGame(1), 2);
	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_EQ(pOverworld->current_waypoint, 2);
	EXPECT_EQ(pOverworld->normal_progress, 2);
	EXPECT_TRUE(pOverworld->waypoints[2]->access);
	EXPECT_FALSE(pOverworld->waypoints[3]->access);
	EXPECT_DOUBLE_EQ(pPlayer->invincible, 0.0);
	EXPECT_EQ(pDebugDisplay->text, "Savegame 1 loaded");
}

TEST_F(SaveGameTest, Version4RestoresAllButTheItemBox)
{
	WriteSlot(4, 4, "OWsave 0\n");
	InLevel("pelm_1");
	pItemBox->SetItem(TYPE_FIREPLANT);
	EXPECT_EQ(pLevel->LoadGame(4), 1);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_2.txt");
	EXPECT_EQ(pPlayer->lives, 5);
	EXPECT_EQ(pPlayer->points, 700);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);
	// Version 4 records carry no item box: it is left as it was.
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
}

// What cannot be restored is refused before anything is unloaded.
TEST_F(SaveGameTest, ARefusedRestoreLeavesTheRunningGame)
{
	struct {
		const char* what;
		int version;
		const char* more;
		const char* printed;
	} const cases[] = {
		{"version 3", 3, "", "Error loading Savegame 4 : Versions below 4 are unsupported\n"},
		{"a world not in the list", 5, "OverWorld 3\n", "Error loading Savegame 4 : Couldn't load Overworld\n"},
		{"a negative world", 5, "OverWorld -1\n", "Error loading Savegame 4 : Couldn't load Overworld\n"},
	};
	for (const auto& c : cases) {
		InLevel("pelm_1");
		pPlayer->lives = 3;
		WriteSlot(4, c.version, c.more);
		StdoutCapture out;
		EXPECT_EQ(pLevel->LoadGame(4), 0) << c.what;
		EXPECT_NE(out.Text().find(c.printed), std::string::npos) << c.what << ": " << out.Text();
		EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_1.txt") << c.what;
		EXPECT_EQ(pPlayer->lives, 3) << c.what;
	}
	// A foreign file and a missing slot too.
	WriteFile("savegames/6.sav", "this is not a savegame of ours\n");
	EXPECT_EQ(pLevel->LoadGame(6), 0);
	EXPECT_EQ(pLevel->LoadGame(8), 0);
	EXPECT_EQ(pDebugDisplay->text, "Savegame 8 not found");
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_1.txt");
}

TEST_F(SaveGameTest, ValuesFromTheFileAreCheckedBeforeUse)
{
	WriteSlot(5, 5, "State 0\nItembox_Item 99\nOWCurr_WP 250\nOWsave 0\n");
	InLevel("pelm_1");
	EXPECT_EQ(pLevel->LoadGame(5), 1);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);  // never restored dead
	EXPECT_EQ(pItemBox->item, 0);

	// A level named past the level folder is refused like a missing one.
	WriteFile("savegames/5.sav", "Save_Version 5\nLevel_name ../levels/pelm_2.txt\nLives 2\n");
	EXPECT_EQ(pLevel->LoadGame(5), 1);
	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_1.txt");
	EXPECT_EQ(pSavegame->GetDescription(5, true), "Unsupported : ");
}

// A level directory of "///" would make every absolute path a level inside
// it: a savegame naming any file would load it as a level, and S would write
// a level over it.
TEST_F(SaveGameTest, NoLevelDirectoryLetsASavegameReachAFileOutside)
{
	char here[PATH_MAX];
	ASSERT_NE(getcwd(here, sizeof(here)), nullptr);
	const std::string victim = std::string(here) + "/victim.conf";
	WriteFile(victim, "setting 1\n");
	WriteFile("preferences.ini", "level_dir ///\n");
	pPreferences->Load();
	EXPECT_EQ(pPreferences->level_dir, "data/levels");
	WriteFile("savegames/7.sav", "Save_Version 5\nLevel_name " + victim.substr(1) + "\nLives 3\nOWsave 0\n");
	InLevel("pelm_1");
	pLevel->LoadGame(7);
	EXPECT_EQ(pLevel->levelfile.rfind("data/levels/", 0), 0u) << pLevel->levelfile;
	// S, only where it would not write over a shipped level.
	if (pLevel->levelfile.rfind("data/levels/", 0) != 0) {
		pLevel->Save();
	}
	EXPECT_EQ(ReadFile(victim), "setting 1\n");
}

// Links resolved, a level is written only inside a level directory that
// lies among the game's folders, even one made a link after start-up.
TEST_F(SaveGameTest, ALevelDirectoryLinkedOutIsNotWrittenThrough)
{
	ASSERT_EQ(system("mkdir -p game/mylevels outside && ln -s ../outside game/out"), 0);
	ASSERT_EQ(chdir("game"), 0);
	pPreferences->level_dir = "out";
	pLevel->levelfile = "out/new.txt";
	StdoutCapture out;
	EXPECT_FALSE(pLevel->Save());
	EXPECT_EQ(out.Text(), "Error : Level out/new.txt is not inside the level directory out\n");
	EXPECT_NE(access("../outside/new.txt", F_OK), 0);
	pPreferences->level_dir = "mylevels";
	pLevel->levelfile = "mylevels/new.txt";
	EXPECT_TRUE(pLevel->Save());
	ASSERT_EQ(chdir(".."), 0);
}

// Numbers at the ends of the int range restore, and what is added to them
// later holds at the end instead of overflowing.
TEST_F(SaveGameTest, CountersAtTheEndsOfTheRangeHoldThere)
{
	InLevel("pelm_1");
	WriteFile("savegames/5.sav", "Save_Version 5\nLevel_name pelm_2.txt\nLives 2147483647\nPoints 2147483640\n"
	                             "Goldpieces 2147483647\nPosition 0 -2147483648\nOWsave 0\nOWNlevel 2147483647\n");
	// Twice: the world's own open waypoints are counted at each restore.
	EXPECT_EQ(pLevel->LoadGame(5), 1);
	EXPECT_EQ(pLevel->LoadGame(5), 1);
	EXPECT_EQ(pOverworld->normal_progress, 2147483647);
	EXPECT_DOUBLE_EQ(pPlayer->posy, -2147483648.0 - 240);
	EXPECT_EQ(pPlayer->lives, 2147483647);
	InLevel("pelm_3");  // the HUD takes the gold again: a life for each hundred
	EXPECT_EQ(pPlayer->lives, 2147483647);
	pPointsDisplay->AddPoints(1000, 0, 0);
	pGoldDisplay->AddGold(1);
	pLiveDisplay->AddLives(3);
	EXPECT_EQ(pPlayer->points, 2147483647);
	EXPECT_EQ(pPlayer->lives, 2147483647);
	// And saved back in range.
	pPlayer->SetPos(1e12, -1e12);
	ASSERT_TRUE(pLevel->SaveGame(5, "far"));
	EXPECT_NE(ReadFile("savegames/5.sav").find("Position 2147483647 -2147483648\n"), std::string::npos);
}

// The waypoints are 0 to the count - 1; a number naming the count is none.
TEST_F(SaveGameTest, ACurrentWaypointPastTheLastIsRefused)
{
	const int count = pOverworld->waypoint_count;
	ASSERT_EQ(count, 8);
	ASSERT_TRUE(pOverworld->SetCurrentWaypoint(3));
	WriteFile("savegames/5.sav", "Save_Version 5\nLevel_name pelm_1.txt\nOWsave 1\nOWCurr_WP " +
	                                 std::to_string(count) + "\n");
	EXPECT_EQ(pLevel->LoadGame(5), 2);
	EXPECT_EQ(pOverworld->current_waypoint, 3);  // the hero stays where he was
	EXPECT_EQ(pOverworld->waypoints[3]->level_name, "pelm_4.txt");
	ASSERT_TRUE(pLevel->SaveGame(6, "still there"));
	EXPECT_NE(ReadFile("savegames/6.sav").find("Level_name pelm_4.txt\n"), std::string::npos);
	// However he came to stand past the last one, no save names its empty level.
	pOverworld->current_waypoint = count;
	EXPECT_FALSE(pLevel->SaveGame(7, "nowhere"));
	EXPECT_FALSE(pSavegame->IsValid(7));
}

// The progress first, then the waypoint, which may raise it: a hero restored
// past his progress keeps the way he stands on.
TEST_F(SaveGameTest, TheProgressIsSetBeforeTheCurrentWaypoint)
{
	WriteFile("savegames/5.sav", "Save_Version 5\nLevel_name pelm_1.txt\nOWsave 1\nOWNlevel 2\nOWCurr_WP 5\n");
	EXPECT_EQ(pLevel->LoadGame(5), 2);
	EXPECT_EQ(pOverworld->current_waypoint, 5);
	EXPECT_EQ(pOverworld->normal_progress, 5);
}

TEST_F(SaveGameTest, SavesThatCannotBeMadeAreRefused)
{
	// A level from outside the level folder cannot be named by a savegame.
	mkdir("elsewhere", 0755);
	WriteFile("elsewhere/own.txt", "# mine\n");
	ASSERT_TRUE(pLevel->Load("elsewhere/own.txt"));
	{
		StdoutCapture out;
		EXPECT_FALSE(pLevel->SaveGame(2, "outside"));
		EXPECT_NE(out.Text().find("Couldn't save Savegame outside : Level elsewhere/own.txt is not inside"),
		          std::string::npos);
	}
	EXPECT_FALSE(pSavegame->IsValid(2));

	pLevel->Unload();
	pOverworld->current_waypoint = -1;
	{
		StdoutCapture out;
		EXPECT_FALSE(pLevel->SaveGame(2, "nowhere"));
		EXPECT_EQ(out.Text(), "Couldn't save Savegame nowhere : No Overworld Waypoint and no level loaded\n");
	}
	InLevel("pelm_1");
	pPlayer->lives = -1;
	EXPECT_FALSE(pLevel->SaveGame(2, "no lives"));
	EXPECT_FALSE(pSavegame->IsValid(2));

	// A slot that cannot be written says so and keeps what it held.
	pPlayer->lives = 3;
	ASSERT_EQ(mkdir("savegames/2.sav", 0755), 0);
	EXPECT_FALSE(pLevel->SaveGame(2, "blocked"));
	EXPECT_EQ(pDebugDisplay->text, "Savegame 2 not saved");
}

}  // namespace
