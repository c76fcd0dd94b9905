// The player's journey through the shipped world: a new game from the main
// menu, each level entered with START from its own waypoint on the map and
// played to its exit, the walk along the path to the next waypoint, to the
// end of the last level. Beside it, the other ways into a level while the
// map's camera lies far above a level's view (a map savegame on each
// waypoint, L on the map, a level restore from the map), and a map restore
// made while the hero walks. The real loops run throughout: a pilot plays
// the levels, a director watching the game clock plays the menus and the map.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "app/game.h"
#include "e2e/director.h"
#include "e2e/play_through.h"
#include "hud/debug_display.h"
#include "level/level.h"
#include "menu/menu_item.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "overworld/world_pobbin.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

const char* const kLevels[] = {"pelm_1", "pelm_2", "pelm_3", "pelm_4", "pelm_5", "pelm_6", "pelm_7", "pelm_8"};

bool In(const std::string& name)
{
	return pLevel->IsLoaded() && pLevel->levelfile == "data/levels/" + name + ".txt";
}

// The hero stands inside the screen: not above its top, not below its bottom.
bool HeroInView()
{
	return pPlayer->posy + pPlayer->rect.h > CameraY && pPlayer->posy < CameraY + 240.0 &&
	       pPlayer->posx + pPlayer->rect.w > CameraX && pPlayer->posx < CameraX + 320.0;
}

// A savegame of the game's own form; on the map (level empty) standing on
// the waypoint, else in the level at (x, y) as the file keeps it.
std::string Savegame(int waypoint, int progress, const std::string& level, int x = 120, int y = 235)
{
	const bool on_map = level.empty();
	return "## Savegame File at Slot 1 with Savegame V.2.1 ,Game V.0.97 ##\n\n"
	       "Save_Time_Stamp Fri Jan  1 00:00:00 2027\n"
	       "Save_Description journey\n"
	       "Save_Version 5\n"
	       "Level_name " + (on_map ? std::string(kLevels[waypoint]) : level) + ".txt\n"
	       "Lives 3\nPoints 0\nGoldpieces 0\n"
	       "Position " + std::to_string(x) + " " + std::to_string(y) + "\n"
	       "State 0\nItembox_Item 0\n\n## OverWorld Data ##\n\n"
	       "OWsave " + (on_map ? "1" : "0") + "\n"
	       "OWNlevel " + std::to_string(progress) + "\nOWSlevel 0\n"
	       "OWCurr_WP " + std::to_string(waypoint) + "\nOverWorld 0\n";
}

// The main menu's Load, then the slot.
std::vector<DirectorStep> LoadSlot(int slot)
{
	return {{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
	        {[] { return MenuEntries() == 10; }, [slot] { Press(PAD_DOWN, slot - 1), Press(PAD_START); }}};
}

void Then(std::vector<DirectorStep>& steps, std::vector<DirectorStep> more)
{
	steps.insert(steps.end(), more.begin(), more.end());
}

class Journey : public testing::Test {
protected:
	void SetUp() override
	{
		LinkGameData();
		ASSERT_EQ(mkdir("savegames", 0755), 0);
	}
	void TearDown() override
	{
		pilot.LetGo();
		DrainEvents();
		EndRun();
		StopDirecting();
	}

	// Two seconds of play without a key, from the level's first frame: the
	// hero is alive in the level he entered, and in view at every frame.
	testing::AssertionResult TwoSecondsAlive(const std::string& name)
	{
		const int lives = pPlayer->lives;
		int frame = 0;
		bool left_view = false;
		pilot.Play({}, 64, [&] {
			++frame;
			left_view = left_view || !HeroInView();
			return !In(name) || left_view;
		});
		if (!In(name) || pPlayer->lives != lives || pDebugDisplay->text.find("You Died!") != std::string::npos) {
			return testing::AssertionFailure() << "the hero died in " << name << " at frame " << frame
			                                   << " (CameraY " << CameraY << ")";
		}
		if (left_view) {
			return testing::AssertionFailure() << "the hero left the view at frame " << frame << ": at "
			                                   << pPlayer->posx << ", " << pPlayer->posy << ", camera " << CameraX
			                                   << ", " << CameraY;
		}
		return testing::AssertionSuccess();
	}

	Pilot pilot;
};

// The scripts of the levels as the journey brings the hero into them: with
// what he gathered on the way (big, often), and with the piranhas and
// bullets at the times of this journey's own random draws.
//
// The night: he ducks under the bullet that follows from the start (a big
// hero is as tall as its flight), looks further ahead before the turtle on
// the bridge and stops a little further on at the door.
std::vector<PilotStep> JourneyNightScript()
{
	std::vector<PilotStep> script = NightScript();
	script[23] = Stomp(130, 4, 2560);
	script[27] = StopAt(3545);
	script.insert(script.begin(), Down(30));
	return script;
}

// The caves: the last jump onto the warp pipe a little later and longer.
std::vector<PilotStep> JourneyCavesScript()
{
	std::vector<PilotStep> script = CavesScript();
	script[11] = Jump(3220, 8);
	return script;
}

// The keep: at each piranha pipe he waits until its piranha rests; the leap
// before the last Skwib is longer, and a second stomp is ready for it.
std::vector<PilotStep> JourneyKeepScript()
{
	std::vector<PilotStep> script = KeepScript();
	script[6] = Piranhas(200, 40);
	script[11] = Piranhas(200, 40);
	script[16] = Jump(2540, 8);
	script.insert(script.begin() + 18, Stomp(100, 3, 3100));
	return script;
}

// The levels the pilot plays one after the other, as the journey brings the
// hero into them (with what he gathered on the way).
const int kLevelsPlayedInTurn = 8;

TEST_F(Journey, FromTheMainMenuOverTheMapThroughTheLevelsInTurn)
{
	// A new game: Start. On the map, START on each waypoint once the hero
	// stands on it (after each level he walks on to the next by himself).
	std::vector<DirectorStep> steps = {{[] { return MenuEntries() == 5; }, [] { Press(PAD_START); }}};
	for (int n = 0; n < kLevelsPlayedInTurn; ++n) {
		steps.push_back({[n] { return StandsOnWaypoint(n); }, [] { Press(PAD_START); }});
	}
	// After the last level he stays on its waypoint: back to the menu, Quit.
	Then(steps, {{[] { return StandsOnWaypoint(kLevelsPlayedInTurn - 1); }, [] { Press(PAD_BACK); }},
	             {[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 4), Press(PAD_START); }}});
	Direct(steps);
	InitGame("");
	ASSERT_EQ(StepsDone(), 1u) << "the main menu did not run";
	for (int i = 0; i < 3 && !pLevel->IsLoaded(); ++i) {
		pilot.Frame();
	}

	const std::vector<std::vector<PilotStep>> scripts = {
		MeadowScript(),       HillsScript(),    IslesScript(),  JourneyNightScript(),
		JourneyCavesScript(), TreetopsScript(), CloudsScript(), JourneyKeepScript()};
	for (int n = 0; n < kLevelsPlayedInTurn; ++n) {
		SCOPED_TRACE(kLevels[n]);
		ASSERT_TRUE(In(kLevels[n])) << "not in " << kLevels[n] << " (director at step " << StepsDone() << ")";
		EXPECT_EQ(pOverworld->current_waypoint, n);
		ASSERT_EQ(StepsDone(), static_cast<size_t>(n) + 2) << "not entered from its waypoint";
		const int lives = pPlayer->lives;
		bool died = false;
		bool left_view = false;
		const bool last = n + 1 == kLevelsPlayedInTurn;
		const std::string next = last ? std::string() : kLevels[n + 1];
		pilot.LetGo();
		ASSERT_TRUE(pilot.Play(scripts[n], 1500, [&] {
			if (In(kLevels[n])) {
				left_view = left_view || !HeroInView();
			}
			died = died || pPlayer->lives < lives;
			return died || (last ? !pLevel->IsLoaded() : In(next));
		})) << pilot.Trail();
		ASSERT_FALSE(died) << "the hero died in " << kLevels[n] << "; " << pilot.Trail();
		EXPECT_FALSE(left_view) << "the hero left the view in " << kLevels[n];
		// The finished level opened the next waypoint, and he walked there.
		EXPECT_EQ(pOverworld->normal_progress, n + 1);
		if (!last) {
			EXPECT_TRUE(pOverworld->waypoints[n + 1]->access);
		}
	}
	EXPECT_EQ(StepsDone(), StepCount());
	EXPECT_TRUE(Quit);
}

void PushMotion(int x, int y)
{
	SDL_Event motion = {};
	motion.type = SDL_MOUSEMOTION;
	motion.motion.x = static_cast<Uint16>(x);
	motion.motion.y = static_cast<Uint16>(y);
	SDL_PushEvent(&motion);
}

// The first screen: SDL reports the pointer where the window appeared (the
// middle of the screen, over Load); Start stays lit and the first START
// starts. Once the player moves the pointer, the entry under it lights.
TEST_F(Journey, TheFirstStartChoosesStartWhereverThePointerSits)
{
	int lit_before_a_move = -1;
	int lit_after_a_move = -1;
	Direct({{[] { return MenuEntries() == 5; }, [] { PushMotion(160, 120); }},
	        {[] { return true; },
	         [&] {
		         lit_before_a_move = pMenuScreens->current_list->active;
		         const SDL_Rect r = pMenuScreens->current_list->items[1]->rect;
		         PushMotion(r.x + r.w / 2, r.y + r.h / 2);
	         }},
	        {[] { return true; },
	         [&] {
		         lit_after_a_move = pMenuScreens->current_list->active;
		         Press(PAD_UP), Press(PAD_START);
	         }},
	        // Had Load opened, its slots would be listed.
	        {[] { return MenuEntries() == 10; }, [] { Press(PAD_BACK); }}});
	InitGame("");
	EXPECT_EQ(StepsDone(), 3u) << "the load screen opened";
	EXPECT_EQ(lit_before_a_move, 0);
	EXPECT_EQ(lit_after_a_move, 1);
	EXPECT_EQ(GameMode, MODE_MENU);  // left for the map
	EXPECT_FALSE(Quit);
}

// Each waypoint's level entered from a map savegame standing on it: alive
// and in view two seconds later. The last three waypoints lie high on the
// map, where its camera stands far above any level's view.
class JourneyFromWaypoint : public Journey, public testing::WithParamInterface<int> {};

TEST_P(JourneyFromWaypoint, MapSaveLoadedAndTheLevelEnteredAlive)
{
	const int n = GetParam();
	WriteFile("savegames/1.sav", Savegame(n, n, ""));
	std::vector<DirectorStep> steps = LoadSlot(1);
	Then(steps, {{[n] { return StandsOnWaypoint(n); }, [] { Press(PAD_START); }}});
	Direct(steps);
	InitGame("");
	ASSERT_EQ(StepsDone(), 2u);
	for (int i = 0; i < 3 && !pLevel->IsLoaded(); ++i) {
		pilot.Frame();
	}
	ASSERT_TRUE(In(kLevels[n])) << "director at step " << StepsDone();
	EXPECT_TRUE(TwoSecondsAlive(kLevels[n]));
}

INSTANTIATE_TEST_SUITE_P(Waypoints, JourneyFromWaypoint, testing::Range(0, 8),
                         [](const testing::TestParamInfo<int>& info) { return "waypoint_" + std::to_string(info.param); });

// From the seventh waypoint, high on the map: L with a level's name, and
// later a level savegame restored from the map's menu.
TEST_F(Journey, HighOnTheMapLoadLevelAndALevelRestoreStartInView)
{
	WriteFile("savegames/1.sav", Savegame(6, 6, ""));
	WriteFile("savegames/2.sav", Savegame(6, 6, "pelm_4", 300, 380));
	std::vector<DirectorStep> steps = LoadSlot(1);
	Then(steps, {{[] { return StandsOnWaypoint(6); },
	              [] {
		              PushKey(SDLK_l, true);
		              TypeText("pelm_1");
		              Press(PAD_START);
	              }}});
	Direct(steps);
	InitGame("");
	for (int i = 0; i < 3 && !pLevel->IsLoaded(); ++i) {
		pilot.Frame();
	}
	ASSERT_TRUE(In("pelm_1")) << "director at step " << StepsDone();
	EXPECT_TRUE(TwoSecondsAlive("pelm_1"));

	// Back on the map on the seventh waypoint (slot 1), then slot 2 from there.
	Direct({{[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
	        {[] { return MenuEntries() == 10; }, [] { Press(PAD_START); }},
	        {[] { return StandsOnWaypoint(6); }, [] { Press(PAD_BACK); }},
	        {[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
	        {[] { return MenuEntries() == 10; }, [] { Press(PAD_DOWN), Press(PAD_START); }}});
	PushKey(SDLK_ESCAPE, true);
	for (int i = 0; i < 3 && !In("pelm_4"); ++i) {
		pilot.Frame();
	}
	ASSERT_EQ(StepsDone(), StepCount());
	ASSERT_TRUE(In("pelm_4"));
	EXPECT_TRUE(TwoSecondsAlive("pelm_4"));
}

// A map savegame restored while the hero walks: he stands still on the
// restored waypoint, his picture on it, and does not walk on or arrive at
// the waypoint he was near. A savegame of a game begun with a level file
// (no progress) leaves him on a waypoint that is open.
TEST_F(Journey, MapRestoreWhileWalkingStandsHimStillOnAnOpenWaypoint)
{
	WriteFile("savegames/1.sav", Savegame(1, 2, ""));
	WriteFile("savegames/2.sav", Savegame(0, -1, ""));
	std::vector<DirectorStep> steps = LoadSlot(1);
	double walked_from = 0.0;
	int after = 0;
	struct {
		int waypoint = -1;
		int direction = -2;
		bool arriving = true;
		double x = 0.0, y = 0.0;
		bool open = false;
	} seen;
	Then(steps, {// On the second waypoint, up the path towards the third...
	             {[] { return StandsOnWaypoint(1); }, [] { Press(PAD_UP); }},
	             // ...and, half way, back to the menu and slot 2.
	             {[&walked_from] {
		              walked_from = walked_from == 0.0 ? pOverworld->hero->posy : walked_from;
		              return pOverworld->hero->direction == DIR_UP && pOverworld->hero->posy < walked_from - 40.0;
	              },
	              [] { Press(PAD_BACK); }},
	             {[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 2), Press(PAD_START); }},
	             {[] { return MenuEntries() == 10; }, [] { Press(PAD_DOWN), Press(PAD_START); }},
	             // A second on the map after the restore: where is he?
	             {[&after] { return GameMode == MODE_OVERWORLD && ++after == 32; },
	              [&seen] {
		              const cWorld_Pobbin* hero = pOverworld->hero;
		              seen.waypoint = pOverworld->current_waypoint;
		              seen.direction = hero->direction;
		              seen.arriving = hero->arriving;
		              seen.x = hero->posx;
		              seen.y = hero->posy;
		              seen.open = pOverworld->waypoints[0]->access;
		              Press(PAD_BACK);
	              }},
	             {[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 4), Press(PAD_START); }}});
	Direct(steps);
	InitGame("");
	for (int i = 0; i < 3 && !Quit; ++i) {
		pilot.Frame();
	}
	ASSERT_EQ(StepsDone(), StepCount());
	const cWaypoint* first = pOverworld->waypoints[0];
	EXPECT_EQ(seen.waypoint, 0);
	EXPECT_EQ(seen.direction, DIR_UNDEFINED);
	EXPECT_FALSE(seen.arriving);
	EXPECT_DOUBLE_EQ(seen.x, first->rect.x - 15.0);
	EXPECT_DOUBLE_EQ(seen.y, first->rect.y - 35.0);
	EXPECT_TRUE(seen.open);
}

// A save and a load made on the map say so on the map, for their time, and
// the message is gone when the next level starts.
TEST_F(Journey, TheMapShowsItsSaveAndLoadMessages)
{
	WriteFile("savegames/1.sav", Savegame(0, 0, ""));
	std::vector<DirectorStep> steps = LoadSlot(1);
	double shown_at_first = 0.0;
	double shown_later = 0.0;
	int map_frames = 0;
	Then(steps, {{[] { return StandsOnWaypoint(0); },
	              [&] { shown_at_first = pDebugDisplay->counter; }},
	             {[&] { return ++map_frames == 20; }, [&] { shown_later = pDebugDisplay->counter; }},
	             // Save on the map, slot 2, then into the level at once.
	             {[] { return true; }, [] { Press(PAD_BACK); }},
	             {[] { return MenuEntries() == 5; }, [] { Press(PAD_DOWN, 3), Press(PAD_START); }},
	             {[] { return MenuEntries() == 10; }, [] { Press(PAD_DOWN), Press(PAD_START); }},
	             {[] { return true; }, [] { TypeText("map"), Press(PAD_START); }},
	             {[] { return StandsOnWaypoint(0) && MenuEntries() == 0; },
	              [&] { shown_at_first = pDebugDisplay->counter; }},
	             {[] { return true; }, [] { Press(PAD_START); }}});
	Direct(steps);
	InitGame("");
	EXPECT_EQ(pDebugDisplay->text, "Savegame 1 loaded");
	for (int i = 0; i < 3 && !pLevel->IsLoaded(); ++i) {
		pilot.Frame();
	}
	ASSERT_EQ(StepsDone(), StepCount());
	// The load's message ran its time on the map...
	EXPECT_LT(shown_later, 48.0);
	// ...the save's was up on the map...
	EXPECT_GT(shown_at_first, 0.0);
	EXPECT_TRUE(In("pelm_1"));
	// ...and none is carried into the level.
	EXPECT_LE(pDebugDisplay->counter, 0.0);
	EXPECT_EQ(ReadFile("savegames/2.sav").find("Save_Description map\n") != std::string::npos, true);
}

}  // namespace
