// The whole game as a player gets it: start-up without a level, the main
// menu's Start, the map, the first two levels played through their exits,
// the next waypoint opened, a save on the map and one in a level, a quit
// from the main menu through the exit handler; then the game started again
// as the binary starts it, each slot loaded from the main menu. The real
// loops run throughout: a pilot plays the levels frame by frame, a director
// watching the game clock plays the menus and the map.
#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <sys/stat.h>

#include "app/game.h"
#include "e2e/director.h"
#include "e2e/play_through.h"
#include "hud/debug_display.h"
#include "hud/item_box.h"
#include "level/level.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

// What a savegame keeps of the running game.
struct Game {
	std::string level;  // the level's file, empty on the map
	int world = -1;
	int waypoint = -1;
	int progress = -1;
	int lives = 0;
	int points = 0;
	int gold = 0;
	int power = 0;
	int item = 0;
	double x = 0.0;
	double y = 0.0;
};

Game Look()
{
	Game g;
	if (pLevel->IsLoaded()) {
		g.level = pLevel->levelfile;
	}
	g.world = pOverworld->world;
	g.waypoint = pOverworld->current_waypoint;
	g.progress = pOverworld->normal_progress;
	g.lives = pPlayer->lives;
	g.points = pPlayer->points;
	g.gold = pPlayer->gold;
	g.power = pPlayer->pobbin_type;
	g.item = pItemBox->item;
	g.x = pPlayer->posx;
	g.y = pPlayer->posy;
	return g;
}

bool In(const char* name)
{
	return pLevel->IsLoaded() && pLevel->levelfile == std::string("data/levels/") + name + ".txt";
}

// The slot's file as the game writes it for that game; the time stamp, the
// only line that changes from run to run, by its form.
testing::AssertionResult SlotHolds(int slot, const Game& g, const std::string& level_name,
                                   const std::string& description)
{
	std::string text = ReadFile("savegames/" + std::to_string(slot) + ".sav");
	static const std::regex stamp(
		"\nSave_Time_Stamp (Mon|Tue|Wed|Thu|Fri|Sat|Sun) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
		"[ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}\n");
	std::smatch found;
	if (!std::regex_search(text, found, stamp)) {
		return testing::AssertionFailure() << "no time stamp in:\n" << text;
	}
	text.replace(found.position(0), found.length(0), "\nSave_Time_Stamp *\n");
	auto n = [](double v) { return std::to_string(static_cast<int>(std::trunc(v))); };
	const std::string expected = "## Savegame File at Slot " + n(slot) + " with Savegame V.2.1 ,Game V.0.97 ##\n"
	                             "\n"
	                             "Save_Time_Stamp *\n"
	                             "Save_Description " + description + "\n"
	                             "Save_Version 5\n"
	                             "Level_name " + level_name + "\n"
	                             "Lives " + n(g.lives) + "\n"
	                             "Points " + n(g.points) + "\n"
	                             "Goldpieces " + n(g.gold) + "\n"
	                             "Position " + n(g.x) + " " + n(std::trunc(g.y) + 240 - 5) + "\n"
	                             "State " + n(g.power) + "\n"
	                             "Itembox_Item " + n(g.item) + "\n"
	                             "\n"
	                             "## OverWorld Data ##\n"
	                             "\n"
	                             "OWsave " + (g.level.empty() ? "1" : "0") + "\n"
	                             "OWNlevel " + n(g.progress) + "\n"
	                             "OWSlevel 0\n"
	                             "OWCurr_WP " + n(g.waypoint) + "\n"
	                             "OverWorld " + n(g.world) + "\n";
	if (text != expected) {
		return testing::AssertionFailure() << "slot " << slot << " holds:\n" << text << "expected:\n" << expected;
	}
	return testing::AssertionSuccess();
}

// Game values the same after a restore. In a level the hero stands where
// the save put him: truncated, and 5 pixels higher; on the map his place in
// a level means nothing (the next level starts him at its start).
void ExpectRestored(const Game& saved, const Game& restored)
{
	EXPECT_EQ(restored.level, saved.level);
	EXPECT_EQ(restored.world, saved.world);
	EXPECT_EQ(restored.waypoint, saved.waypoint);
	EXPECT_EQ(restored.progress, saved.progress);
	EXPECT_EQ(restored.lives, saved.lives);
	EXPECT_EQ(restored.points, saved.points);
	EXPECT_EQ(restored.gold, saved.gold);
	EXPECT_EQ(restored.power, saved.power);
	EXPECT_EQ(restored.item, saved.item);
	if (!saved.level.empty()) {
		EXPECT_DOUBLE_EQ(restored.x, std::trunc(saved.x));
		EXPECT_DOUBLE_EQ(restored.y, std::trunc(saved.y) - 5.0);
	}
}

// A restore has ended when its message is up.
bool Restored(int slot)
{
	return pDebugDisplay && pDebugDisplay->text == "Savegame " + std::to_string(slot) + " loaded";
}

// The game when it was saved on the map (slot 1) and in the third level
// (slot 2, before the cost), and right after each slot was loaded.
Game OnMap;
Game InIsles;
Game OnMapLoaded;
Game InIslesLoaded;

TEST(WholeGame, PlayedSavedQuitAndLoadedAgain)
{
	LinkGameData();
	ASSERT_EQ(mkdir("savegames", 0755), 0);
	Pilot pilot;

	// The first run. The main menu: Start. On the map START on the first
	// waypoint, then (after the meadow) on the second. After the hills the
	// hero stands on the third, opened by then: back (button 10), Save,
	// slot 1, a description; then START into its level. There, later,
	// Escape, Save, slot 2, a description; and at last Escape and Quit.
	Direct({
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_START); }},
		{[] { return StandsOnWaypoint(0); }, [] { Press(PAD_START); }},
		{[] { return StandsOnWaypoint(1); }, [] { Press(PAD_START); }},
		{[] { return StandsOnWaypoint(2); },
		 [] {
			 // The levels on the way hold nothing a big hero could store:
			 // the item box is given its mushroom here.
			 pItemBox->SetItem(TYPE_MUSHROOM_RED);
			 OnMap = Look();
			 Press(PAD_BACK);
		 }},
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 3), Press(PAD_START); }},
		{[] { return MenuEntries() == 10; }, [] { Press(PAD_START); }},
		// The next reading of the clock is the description box's.
		{[] { return true; }, [] { TypeText("on the map"), Press(PAD_START); }},
		{[] { return StandsOnWaypoint(2) && MenuEntries() == 0; }, [] { Press(PAD_START); }},
		{[] { return MenuEntries() == 5 && pLevel->IsLoaded(); }, [] { Press(PAD_DOWN, 3), Press(PAD_START); }},
		{[] { return MenuEntries() == 10; }, [] { Press(PAD_DOWN), Press(PAD_START); }},
		{[] { return true; }, [] { TypeText("in the isles"), Press(PAD_START); }},
		{[] { return GameMode == MODE_LEVEL && MenuEntries() == 0; }, [] { PushKey(SDLK_ESCAPE, true); }},
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 4), Press(PAD_START); }},
	});
	InitGame("");
	ASSERT_EQ(StepsDone(), 1u) << "the main menu did not run";
	ASSERT_FALSE(pLevel->IsLoaded());

	// The main loop finds no level: the map, and into the first waypoint's.
	for (int i = 0; i < 3 && !pLevel->IsLoaded(); ++i) {
		pilot.Frame();
	}
	ASSERT_TRUE(In("pelm_1"));
	ASSERT_TRUE(pilot.Play(MeadowScript(), 1500, [] { return In("pelm_2"); })) << pilot.Trail();
	EXPECT_TRUE(pOverworld->waypoints[1]->access);
	ASSERT_TRUE(pilot.Play(HillsScript(), 1500, [] { return In("pelm_3"); })) << pilot.Trail();
	ASSERT_EQ(StepsDone(), 8u) << "the first run's map stopped at step " << StepsDone();

	// The hills finished opened the third waypoint, and no further.
	EXPECT_EQ(OnMap.waypoint, 2);
	EXPECT_EQ(OnMap.progress, 2);
	EXPECT_TRUE(pOverworld->waypoints[2]->access);
	EXPECT_FALSE(pOverworld->waypoints[3]->access);
	// The moon of the hills gave far more than a save costs.
	EXPECT_GE(OnMap.points, 3000);
	EXPECT_EQ(OnMap.power, POBBIN_BIG);
	EXPECT_TRUE(SlotHolds(1, OnMap, "pelm_3.txt", "on_the_map"));

	// The isles: over the first pit, a bump of the box, which gives the big
	// hero a fire plant on its top; back over the box, which collects it,
	// and a stop on the ground.
	ASSERT_TRUE(pilot.Play({Right(), Jump(280, 3), Jump(462, 2), Landed(), StopAt(600), Wait(20), Left(),
	                        Jump(598, 6), At(500), Right(), Landed(), StopAt(700)},
	                       400,
	                       [] {
		                       return pPlayer->pobbin_type == POBBIN_FIRE && pPlayer->onground &&
		                              pPlayer->velx == 0.0;
	                       }))
	    << pilot.Trail();
	InIsles = Look();
	PushKey(SDLK_ESCAPE, true);
	pilot.Frame();
	ASSERT_EQ(StepsDone(), 12u) << "the save in the level stopped at step " << StepsDone();
	EXPECT_EQ(pPlayer->points, InIsles.points - 3000);
	EXPECT_TRUE(SlotHolds(2, InIsles, "pelm_3.txt", "in_the_isles"));
	pilot.Frame();
	ASSERT_EQ(StepsDone(), StepCount()) << "the quit stopped at step " << StepsDone();
	EXPECT_TRUE(Quit);
	EndRun();
	EXPECT_EQ(ReadFile("preferences.ini"), kDefaultPreferencesFile);

	// The second run, as the binary starts it. The main menu: Load, slot 2;
	// in its level Escape, Load, slot 1; on the map, once the hero stands on
	// his waypoint, back and Quit.
	Direct({
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
		{[] { return MenuEntries() == 10; }, [] { Press(PAD_DOWN), Press(PAD_START); }},
		{[] { return Restored(2); }, [] { InIslesLoaded = Look(); }},
		{[] { return GameMode == MODE_LEVEL && MenuEntries() == 0; }, [] { PushKey(SDLK_ESCAPE, true); }},
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
		{[] { return MenuEntries() == 10; }, [] { Press(PAD_START); }},
		{[] { return Restored(1); }, [] { OnMapLoaded = Look(); }},
		{[] { return StandsOnWaypoint(2); }, [] { Press(PAD_BACK); }},
		{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 4), Press(PAD_START); }},
	});
	const std::string saved_map = ReadFile("savegames/1.sav");
	const std::string saved_isles = ReadFile("savegames/2.sav");
	char name[] = "quillbrook";
	char* argv[] = {name, nullptr};
	StdoutCapture out;
	EXPECT_EQ(GameMain(1, argv), 0);
	EXPECT_EQ(out.Text(), "No joysticks available\n");
	ASSERT_EQ(StepsDone(), StepCount()) << "the second run stopped at step " << StepsDone();
	{
		SCOPED_TRACE("slot 2, in the isles");
		ExpectRestored(InIsles, InIslesLoaded);
	}
	{
		SCOPED_TRACE("slot 1, on the map");
		ExpectRestored(OnMap, OnMapLoaded);
	}
	// Loading changed no file; the preferences were read and written again.
	EXPECT_EQ(ReadFile("savegames/1.sav"), saved_map);
	EXPECT_EQ(ReadFile("savegames/2.sav"), saved_isles);
	EXPECT_EQ(ReadFile("preferences.ini"), kDefaultPreferencesFile);
	EndRun();
	StopDirecting();
}

}  // namespace
