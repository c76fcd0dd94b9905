// The hero walking on a small layer of our own, and START on a waypoint.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "app/game.h"
#include "level/level.h"
#include "overworld/overworld.h"
#include "overworld/overworld_fixture.h"
#include "overworld/world_pobbin.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/video.h"
#include "support/events.h"
#include "support/named_case.h"

namespace {

// A path 16 pixels high from x 20 to 219; the feet of a hero on a waypoint
// at y 99 are at y 102, on it.
const SDL_Rect kPath = {20, 95, 200, 16};
const char* const kLayer = "Sprite test/map.png 0 240\nLayer test/layer.png 0 360\n";

class Walk : public OverworldTest {
protected:
	// Waypoint 0 at (40, 99), going RIGHT to waypoint 1 at (160, 99).
	void TwoWaypoints(const char* level0 = "w0", std::vector<SDL_Rect> paths = {kPath})
	{
		MakeWorld(std::string(kLayer) + WaypointLine(40, 99, level0, "LEFT", "RIGHT") +
		              WaypointLine(160, 99, "w1", "LEFT", "LAST") + "Player 0 1\n",
		          paths);
		ASSERT_EQ(pOverworld->current_waypoint, 0);
		ASSERT_EQ(pOverworld->hero->direction, DIR_UNDEFINED);
		Step();  // drawn once: his rectangle is where he stands
	}
	cWorld_Pobbin* Hero() { return pOverworld->hero; }
};

TEST_F(Walk, ForwardIsClosedOnTheFurthestOpenWaypointAndBackwardWalks)
{
	TwoWaypoints();
	ASSERT_EQ(pOverworld->normal_progress, 0);
	EXPECT_FALSE(pOverworld->SetPobbinDirection(DIR_RIGHT));
	EXPECT_EQ(Hero()->direction, DIR_UNDEFINED);
	// Up and down lead off the path: the probe 25 pixels away is no path.
	EXPECT_FALSE(pOverworld->SetPobbinDirection(DIR_UP));
	EXPECT_FALSE(pOverworld->SetPobbinDirection(DIR_DOWN));
	EXPECT_EQ(Hero()->direction, DIR_UNDEFINED);
	EXPECT_EQ(pOverworld->current_waypoint, 0);
	// The path goes on to the left.
	EXPECT_TRUE(pOverworld->SetPobbinDirection(DIR_LEFT));
	EXPECT_EQ(Hero()->direction, DIR_LEFT);
	// Walking, only the reverse is taken, and not while on a waypoint.
	EXPECT_FALSE(pOverworld->SetPobbinDirection(DIR_UP));
	EXPECT_FALSE(pOverworld->SetPobbinDirection(DIR_RIGHT));
	EXPECT_EQ(Hero()->direction, DIR_LEFT);
}

TEST_F(Walk, ThePadWalksTheHeroOnceThePathIsOpen)
{
	TwoWaypoints();
	pOverworld->normal_progress = 1;
	PushPadButton(PAD_RIGHT, true);
	EXPECT_EQ(Step(), OVERWORLD_STAY);
	EXPECT_EQ(Hero()->direction, DIR_RIGHT);
	// The keyboard's arrow stands in for the pad: the reverse once off the waypoint.
	for (int i = 0; i < 15; ++i) {
		Step();
	}
	EXPECT_EQ(pOverworld->current_waypoint, 0);  // the one he left
	PushKey(SDLK_LEFT, true);
	PushKey(SDLK_LEFT, false);
	Step();
	EXPECT_EQ(Hero()->direction, DIR_LEFT);
	EXPECT_EQ(pOverworld->current_waypoint, -1);  // turned away from it
	ASSERT_TRUE(WalkUntilStanding(1.0));
	EXPECT_EQ(pOverworld->current_waypoint, 0);
}

struct TurnCase : NamedCase {
	int above;  // path rows above and below the feet at the wall
	int below;
	int turn;
};

class WallTurn : public Walk, public testing::WithParamInterface<TurnCase> {};

TEST_P(WallTurn, AtTheEndOfThePath)
{
	const TurnCase& c = GetParam();
	// A cross bar at the path's right end: the feet stand at y 102.
	const SDL_Rect bar = {204, static_cast<Sint16>(102 - c.above), 16, static_cast<Uint16>(c.above + c.below + 1)};
	MakeWorld(std::string(kLayer) + WaypointLine(40, 99, "w0", "LEFT", "RIGHT") + "Player 0 1\n", {kPath, bar});
	Step();
	pOverworld->normal_progress = 1;
	ASSERT_TRUE(pOverworld->SetPobbinDirection(DIR_RIGHT));
	std::string printed;
	for (int i = 0; i < 80 && Hero()->direction == DIR_RIGHT; ++i) {
		StdoutCapture out;
		Step();
		printed = out.Text();
	}
	EXPECT_EQ(printed, "Collison with direction 1\n");
	EXPECT_EQ(Hero()->direction, c.turn);
	EXPECT_EQ(pOverworld->current_waypoint, -1);
}

INSTANTIATE_TEST_SUITE_P(Overworld, WallTurn,
                         testing::Values(TurnCase{{"21 free up and down reverses"}, 20, 20, DIR_LEFT},
                                         TurnCase{{"more up than down and over 20 turns up"}, 21, 20, DIR_UP},
                                         TurnCase{{"more down than up and over 20 turns down"}, 12, 25, DIR_DOWN},
                                         TurnCase{{"more up but not over 20 reverses"}, 19, 12, DIR_LEFT}));

class Arrival : public Walk, public testing::WithParamInterface<double> {};

TEST_P(Arrival, EndsStandingInTheWaypointsWindowFacingDown)
{
	TwoWaypoints();
	pOverworld->normal_progress = 1;
	ASSERT_TRUE(pOverworld->SetPobbinDirection(DIR_RIGHT));
	ASSERT_TRUE(WalkUntilStanding(GetParam()));
	EXPECT_EQ(pOverworld->current_waypoint, 1);
	EXPECT_FALSE(Hero()->arriving);
	const int cx = static_cast<int>(Hero()->posx + Hero()->rect.w / 2);
	const int fy = static_cast<int>(Hero()->posy + Hero()->rect.h * 0.9);
	EXPECT_GE(cx, 160 + 11);
	EXPECT_LE(cx, 160 + 16);
	EXPECT_GE(fy, 99 + 5);
	EXPECT_LE(fy, 99 + 10);
	EXPECT_EQ(Hero()->image, GetImage("world/pobbin/small/down.png"));
}

INSTANTIATE_TEST_SUITE_P(Overworld, Arrival, testing::Values(1.0, 6.4));

TEST_F(Walk, StartOnAWaypointLoadsItsLevel)
{
	WriteFile("data/levels/w0.txt", "# nothing but the level's name\n");
	TwoWaypoints();
	PushKey(SDLK_RETURN, true);  // the keyboard's START
	EXPECT_EQ(Step(), OVERWORLD_LEAVE);
	EXPECT_TRUE(pLevel->IsLoaded());
	EXPECT_EQ(pLevel->levelfile, "data/levels/w0.txt");
}

TEST_F(Walk, StartOnAWaypointWhoseLevelIsMissingSendsTheHeroOn)
{
	for (const char* level : {"nowhere", "folder"}) {
		mkdir("data/levels/folder.txt", 0755);  // no level file either
		TwoWaypoints(level);
		pOverworld->waypoints[1]->access = false;
		StdoutCapture out;
		PushPadButton(PAD_START, true);
		EXPECT_EQ(Step(), OVERWORLD_STAY);
		EXPECT_NE(out.Text().find(std::string("Could not load Level : data/levels/") + level + ".txt\n"),
		          std::string::npos)
			<< out.Text();
		EXPECT_FALSE(pLevel->IsLoaded());
		EXPECT_TRUE(pOverworld->waypoints[1]->access);
		EXPECT_EQ(pOverworld->normal_progress, 1);
		EXPECT_EQ(Hero()->direction, DIR_RIGHT);
	}
}

// A level name that merely holds the level folder's name is a name inside
// that folder like any other, never a path around it.
TEST_F(Walk, AWaypointLevelIsTakenInsideTheLevelFolderByItsPath)
{
	mkdir("screenshots", 0755);
	mkdir("screenshots/data", 0755);
	WriteFile("screenshots/data/levels_evil.txt", "# a level outside the level folder\n");
	TwoWaypoints("screenshots/data/levels_evil");
	EXPECT_EQ(pOverworld->waypoints[0]->GetLevelName(true, true), "data/levels/screenshots/data/levels_evil.txt");
	StdoutCapture out;
	PushPadButton(PAD_START, true);
	EXPECT_EQ(Step(), OVERWORLD_STAY);
	EXPECT_NE(out.Text().find("Could not load Level : data/levels/screenshots/data/levels_evil.txt\n"),
	          std::string::npos)
		<< out.Text();
	EXPECT_FALSE(pLevel->IsLoaded());

	// A name that starts with the folder is inside it as it stands.
	WriteFile("data/levels/w0.txt", "# level\n");
	TwoWaypoints("data/levels/w0");
	EXPECT_EQ(pOverworld->waypoints[0]->GetLevelName(true, true), "data/levels/w0.txt");
}

TEST_F(Walk, StartWhileWalkingDoesNothing)
{
	TwoWaypoints();
	pOverworld->normal_progress = 1;
	ASSERT_TRUE(pOverworld->SetPobbinDirection(DIR_RIGHT));
	WriteFile("data/levels/w0.txt", "# level\n");
	PushPadButton(PAD_START, true);
	EXPECT_EQ(Step(), OVERWORLD_STAY);
	EXPECT_FALSE(pLevel->IsLoaded());
}

TEST_F(Walk, WithoutAPathPictureTheHeroCannotWalk)
{
	// The layer's file is there but holds no picture.
	WriteFile("data/pixmaps/world/overworlds/test/broken.png", "not a picture");
	MakeWorld("Layer test/broken.png 0 360\n" + WaypointLine(40, 99, "w0", "LEFT", "RIGHT") + "Player 0 1\n");
	ASSERT_NE(pOverworld->layer, nullptr);
	pOverworld->normal_progress = 1;
	for (int d : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
		EXPECT_FALSE(pOverworld->SetPobbinDirection(d));
	}
	EXPECT_FALSE(pOverworld->GotoNextWaypoint() && Hero()->direction != DIR_UNDEFINED);
	Step();
	EXPECT_EQ(Hero()->direction, DIR_UNDEFINED);
}

TEST_F(Walk, BackAndQuitLeaveTheLoop)
{
	TwoWaypoints();
	PushPadButton(PAD_BACK, true);
	EXPECT_EQ(Step(), OVERWORLD_LEAVE_TO_MENU);
	PushKey(SDLK_ESCAPE, true);  // the keyboard's back
	EXPECT_EQ(Step(), OVERWORLD_LEAVE_TO_MENU);
	SDL_Event quit;
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	EXPECT_EQ(Step(), OVERWORLD_LEAVE);
	EXPECT_TRUE(Quit);
}

TEST_F(Walk, EnterRunsUntilLeftAndLeavesInLevelMode)
{
	TwoWaypoints();
	EditorEnabled = 1;
	PushPadButton(PAD_BACK, true);
	PushPadButton(PAD_START, true);  // Start in the main menu it opens
	pOverworld->Enter();
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_EQ(EditorEnabled, 0);
	EXPECT_DOUBLE_EQ(CameraX, 0.0);
	// With the game ending it does not start at all.
	Quit = true;
	GameMode = MODE_MENU;
	pOverworld->Enter();
	EXPECT_EQ(GameMode, MODE_MENU);
}

TEST_F(Walk, DebugKeysAndTheFreeCamera)
{
	TwoWaypoints();
	PushKey(SDLK_d, true, KMOD_LCTRL);
	Step();
	EXPECT_TRUE(OverworldDebug);
	ASSERT_NE(pOverworld->debug_label, nullptr);
	{
		StdoutCapture out;
		PushKey(SDLK_l, true);
		Step();
		EXPECT_EQ(out.Text(), "Overworld : Debug Layer Activated\n");
	}
	EXPECT_TRUE(pOverworld->debug_layer);
	ASSERT_NE(pOverworld->waypoint_text, nullptr);  // drawn with the debug view

	PushKey(SDLK_c, true);
	Step();
	ASSERT_TRUE(pOverworld->free_camera);
	KeyState = SDL_GetKeyState(nullptr);
	KeyState[SDLK_RIGHT] = 1;
	Step(1.0);
	KeyState[SDLK_RIGHT] = 0;
	EXPECT_DOUBLE_EQ(CameraX, 10.0);
	// The pad's directions do not walk the hero meanwhile.
	pOverworld->normal_progress = 1;
	PushPadButton(PAD_RIGHT, true);
	Step();
	EXPECT_EQ(Hero()->direction, DIR_UNDEFINED);
	// Off again only while he has a waypoint.
	pOverworld->current_waypoint = -1;
	PushKey(SDLK_c, true);
	Step();
	EXPECT_TRUE(pOverworld->free_camera);
	pOverworld->current_waypoint = 0;
	PushKey(SDLK_c, true);
	Step();
	EXPECT_FALSE(pOverworld->free_camera);
}

}  // namespace
