// The game as a stranger plays it from the map: the first waypoint's level,
// its exit back onto the map, the walk to the next waypoint and into its
// level; a death that returns to the waypoint; a game over that starts over.
// The real main-loop frame and the real overworld loop run throughout; a
// director watching the clock presses START as a player would once the hero
// stands on the waypoint he is meant to enter.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "app/game.h"
#include "e2e/director.h"
#include "e2e/play_through.h"
#include "level/level.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "overworld/world_pobbin.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"

namespace {

// The waypoint the director enters, and how often it pressed START.
int Target = 0;
int StartsPressed = 0;
int OverworldFrames = 0;

// Each reading of the clock is one frame later; in the overworld's loop the
// director looks at the map and presses START on the target waypoint.
Uint32 DirectorTicks()
{
	ClockNow += ClockStep;
	if (GameMode == MODE_OVERWORLD && pOverworld) {
		++OverworldFrames;
		if (StandsOnWaypoint(Target)) {
			DrainEvents();
			PushPadButton(PAD_START, true);
			++StartsPressed;
		}
	}
	return ClockNow;
}

class MapPlay : public PlayThrough {
protected:
	void SetUp() override
	{
		PlayThrough::SetUp();
		// The real way out of a finished level: the overworld's loop.
		ConnectLayers();
		Framerate.GetTicks = DirectorTicks;
		Target = 0;
		StartsPressed = 0;
		OverworldFrames = 0;
	}

	// Main-loop passes until `until` holds (at most max).
	bool FramesUntil(const std::function<bool()>& until, int max = 200)
	{
		for (int i = 0; i < max; ++i) {
			Frame();
			if (until()) {
				return true;
			}
		}
		return false;
	}

	static bool In(const char* name) { return pLevel->levelfile == std::string("data/levels/") + name + ".txt"; }
};

TEST_F(MapPlay, FromTheFirstLevelOverTheMapIntoTheSecond)
{
	// No level: the main loop runs the overworld, which loads the first world.
	ASSERT_FALSE(pLevel->IsLoaded());
	ASSERT_TRUE(FramesUntil([] { return In("pelm_1"); }, 3));
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_EQ(pOverworld->waypoint_count, 8);
	EXPECT_EQ(pOverworld->current_waypoint, 0);
	EXPECT_FALSE(pOverworld->waypoints[1]->access);

	// Through the meadow's exit: the map opens waypoint 1, the hero walks
	// there by himself and the director enters its level.
	Target = 1;
	ASSERT_TRUE(Play(MeadowScript(), 1500, [] { return In("pelm_2"); })) << Trail();
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_TRUE(pOverworld->waypoints[1]->access);
	EXPECT_FALSE(pOverworld->waypoints[2]->access);
	EXPECT_EQ(pOverworld->normal_progress, 1);
	EXPECT_EQ(pOverworld->current_waypoint, 1);
	EXPECT_EQ(StartsPressed, 2);
	EXPECT_GT(OverworldFrames, 10);  // he walked there on the map
	const cWaypoint* second = pOverworld->waypoints[1];
	const cWorld_Pobbin* hero = pOverworld->hero;
	EXPECT_NEAR(hero->posx + hero->rect.w / 2, second->rect.x + 13, 3);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);

	// A death with lives left: back on the map on the waypoint he entered
	// from, and in again.
	for (int i = 0; i < 2 && pPlayer->lives == 3; ++i) {
		pPlayer->invincible = 0.0;
		pPlayer->DownGrade();
	}
	EXPECT_EQ(pPlayer->lives, 2);
	EXPECT_FALSE(pLevel->IsLoaded());
	ASSERT_TRUE(FramesUntil([] { return In("pelm_2"); }, 3));
	EXPECT_EQ(pOverworld->current_waypoint, 1);
	EXPECT_EQ(StartsPressed, 3);

	// Game over: everything starts again from the first waypoint, and the
	// next level entered is the first one, never an empty level.
	Target = 0;
	pPlayer->lives = 0;
	pPlayer->invincible = 0.0;
	pPlayer->pobbin_type = POBBIN_SMALL;
	PushPadButton(PAD_START, true);  // Start in the main menu after the game over
	pPlayer->DownGrade();
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_EQ(pPlayer->points, 0);
	EXPECT_FALSE(pOverworld->waypoints[1]->access);
	ASSERT_TRUE(FramesUntil([] { return pLevel->IsLoaded(); }, 3));
	EXPECT_TRUE(In("pelm_1"));
	EXPECT_EQ(pOverworld->current_waypoint, 0);
	EXPECT_EQ(pOverworld->normal_progress, 0);
}

}  // namespace
