// Each shipped level played from its start to its finishing exit with the
// keyboard, as a person would, in the real main-loop frame at a speed factor
// of 1.0 and without god mode; and the fall into a pit.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "core/object_arrays.h"
#include "e2e/play_through.h"
#include "enemies/enemy.h"
#include "enemies/rex.h"
#include "hud/debug_display.h"
#include "level/level.h"
#include "objects/box.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/globals.h"

namespace {

// What a player would see of the level he is in, counted each frame.
struct Seen {
	int dead_enemies = 0;
	int gold_taken = 0;       // gold pieces picked up
	int gold_boxes_used = 0;  // each gave one piece
	int bonus_boxes_used = 0;
	bool climbed = false;
	int small_rex = 0;
	int pobbin_type = POBBIN_SMALL;
	// The view's highest point (CameraY only rises above 0).
	double highest_camera = 0.0;
	// The hero was at some frame wholly above the view.
	bool above_view = false;

	void Look()
	{
		dead_enemies = 0;
		small_rex = 0;
		for (cSprite* obj : EnemyObjects) {
			const cEnemy* enemy = dynamic_cast<const cEnemy*>(obj);
			dead_enemies += enemy && enemy->dead;
			if (obj && obj->type == TYPE_REX && static_cast<cRex*>(obj)->rex_state == REX_SMALL) {
				++small_rex;
			}
		}
		gold_taken = gold_boxes_used = bonus_boxes_used = 0;
		for (cSprite* obj : ActiveObjects) {
			if (!obj) {
				continue;
			}
			gold_taken += obj->type == TYPE_GOLDPIECE && !obj->visible;
			gold_boxes_used += obj->type == TYPE_GOLDBOX && static_cast<cGoldBox*>(obj)->used;
			bonus_boxes_used += (obj->type == TYPE_BONUSBOX_AUTO || obj->type == TYPE_BONUSBOX_LIFE) &&
			                    static_cast<cBonusBox*>(obj)->used;
		}
		climbed = climbed || pPlayer->state == PLAYER_CLIMB;
		pobbin_type = pPlayer->pobbin_type;
		highest_camera = std::min(highest_camera, CameraY);
		above_view = above_view || pPlayer->posy + pPlayer->rect.h < CameraY;
	}
};

class PlayLevel : public PlayThrough {
protected:
	// Plays the script in the shipped level until the level is left (another
	// one loaded, or none); `seen` holds the last look at the level played.
	bool PlayUntilLeft(const std::string& name, const std::vector<PilotStep>& script, int max_frames, Seen& seen)
	{
		const std::string path = "data/levels/" + name + ".txt";
		if (!LoadShipped(name)) {
			return false;
		}
		const int decoded = pAudio->sounds_decoded;
		StdoutCapture out;
		const bool left = Play(script, max_frames, [&] {
			if (pLevel->levelfile != path) {
				return true;
			}
			seen.Look();
			return false;
		});
		printed = out.Text();
		// The load decoded every sound: a play never waits for its file.
		EXPECT_EQ(pAudio->sounds_decoded, decoded) << "a sound was decoded while " << name << " played";
		return left;
	}

	// The level ended through its finishing exit: the overworld was asked
	// for once and no level is loaded (a death unloads it without that).
	static testing::AssertionResult Finished()
	{
		if (overworld_entered == 1 && !pLevel->IsLoaded()) {
			return testing::AssertionSuccess();
		}
		return testing::AssertionFailure() << "overworld entered " << overworld_entered << " times, level "
		                                   << (pLevel->IsLoaded() ? "still loaded" : "unloaded");
	}

	// Every picture, sound and tune the play asked for was there.
	static testing::AssertionResult NothingMissing(const std::string& printed)
	{
		for (const char* missing : {"Couldn't", "Loading file failed", "rror"}) {
			if (printed.find(missing) != std::string::npos) {
				return testing::AssertionFailure() << "printed:\n" << printed;
			}
		}
		return testing::AssertionSuccess();
	}

	std::string printed;
};

// The meadow: the hero bumps the bonus box and grows from its mushroom,
// stomps the Skwibs in his way, collects the gold on his path, crosses the
// pits and the bridge, and the exit by the flag finishes the level, which
// leaves him at the level's start with what he gathered.
TEST_F(PlayLevel, MeadowFromStartToTheExitByTheFlag)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_1", MeadowScript(), 1200, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_EQ(seen.bonus_boxes_used, 1);
	EXPECT_EQ(seen.pobbin_type, POBBIN_BIG);
	EXPECT_GE(seen.dead_enemies, 2);
	EXPECT_GE(seen.gold_taken, 15);
	EXPECT_EQ(pPlayer->gold, seen.gold_taken + seen.gold_boxes_used);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_GE(pPlayer->points, 500 + 5 * seen.gold_taken);
	EXPECT_FALSE(seen.above_view) << "the hero left the view upwards";
	EXPECT_DOUBLE_EQ(pPlayer->posx, pPlayer->start_posx);
}

// The hills: pipes, a walkway over a pit, the climbing plant up to the moon
// (three lives), piranha pipes, and the warp pipe at the end, which the hero
// sinks into with down held and which finishes the level.
TEST_F(PlayLevel, HillsUpThePlantToTheMoonAndDownTheWarpPipe)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_2", HillsScript(), 1500, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_TRUE(seen.climbed);
	EXPECT_FALSE(seen.above_view) << "the hero left the view upwards";
	EXPECT_EQ(pPlayer->lives, 6);
	EXPECT_GE(seen.dead_enemies, 1);
	EXPECT_EQ(pPlayer->gold, seen.gold_taken + seen.gold_boxes_used);
}

// The isles at dusk: island hopping, a rex stomped once, the two walkways
// over the long pit, the roof, blue blocks and grey pillars, while bullets
// fly; the exit by the flag finishes the level.
TEST_F(PlayLevel, IslesAcrossThePitsToTheExit)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_3",
	                          IslesScript(),
	                          1200, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_GE(seen.small_rex + seen.dead_enemies, 1);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_FALSE(seen.above_view) << "the hero left the view upwards";
}

// The night: past the bullet that follows from the start, the piranha pipe,
// the turtle's walkway, the Skwibs, up the climbing plant, over the rex and
// the piranha pipes in the pit, across the bridge and past the last bullet to
// the door (the bullet stomped on the way). Its exit has no destination: the level is finished, not lost.
TEST_F(PlayLevel, NightToTheDoorFinishesTheLevel)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_4",
	                          NightScript(),
	                          1200, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_TRUE(seen.climbed);
	EXPECT_GE(seen.dead_enemies, 1);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_DOUBLE_EQ(pPlayer->posx, pPlayer->start_posx);
	EXPECT_EQ(pDebugDisplay->text.find("You Died!"), std::string::npos);
	EXPECT_FALSE(seen.above_view) << "the hero left the view upwards";
}

// The caves: under the stone roof, past the Skwib, over the pits, the pipes
// and the bullet down the corridor, and down the warp pipe at the end. The
// roof stops every jump before the top of the view, so the camera never
// rises.
TEST_F(PlayLevel, CavesUnderTheStoneRoofDownTheWarpPipe)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_5",
	                          CavesScript(),
	                          900, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_GE(seen.gold_taken, 8);
	EXPECT_GE(seen.dead_enemies, 1);
	EXPECT_DOUBLE_EQ(seen.highest_camera, 0.0);
}

// The treetops: up two climbing plants to the walkways over the pit with no
// floor, past a blue Skwib and over the turtle, across the gap to the second
// walkway, down to the plateau and the ground, past the rex and the bullet
// to the exit by the sign. The camera rises with him to the high walkways
// and he never leaves the view.
TEST_F(PlayLevel, TreetopsUpThePlantsAndAlongTheWalkways)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_6",
	                          TreetopsScript(),
	                          900, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_TRUE(seen.climbed);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_GE(seen.dead_enemies, 1);
	EXPECT_LT(seen.highest_camera, -150.0) << "the camera stayed below the high walkways";
	EXPECT_FALSE(seen.above_view) << "the hero left the view upwards";
}

// The clouds: short hops from a standstill onto the small islands, a blue
// Skwib leapt, up the two walkways and down onto the long island, over the
// rex, onto the red blocks and the last island, to the exit by the wall.
TEST_F(PlayLevel, CloudsFromIslandToIslandToTheExit)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_7",
	                          CloudsScript(),
	                          900, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_GE(seen.gold_taken, 10);
	EXPECT_FALSE(seen.above_view) << "the hero left the view upwards";
}

// The keep: through the Skwibs at the gate, over the grey wall and the moat,
// over the turtle, each piranha pipe once its piranha has gone down, under
// the hall's roof over the rex, across the second moat and past the blue
// Skwib to the door, whose exit finishes the last level.
TEST_F(PlayLevel, KeepPastThePiranhasAndTheRexToTheDoor)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_8",
	                          KeepScript(),
	                          900, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_TRUE(Finished());
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_GE(seen.dead_enemies, 1);
	EXPECT_FALSE(seen.above_view) << "the hero left the view upwards";
}

// Running straight into the first pit of the isles: the hero falls out of
// the view, dies and loses a life; the level is unloaded (the overworld
// would take over) and he is back at the level's start.
TEST_F(PlayLevel, AFallIntoAPitCostsALife)
{
	ASSERT_TRUE(LoadShipped("pelm_3"));
	const double start_x = pPlayer->start_posx;
	double lowest = 0.0;
	const bool left = Play({Right()}, 200, [&] {
		if (!pLevel->IsLoaded()) {
			return true;
		}
		lowest = std::max(lowest, pPlayer->posy);
		return false;
	});
	ASSERT_TRUE(left) << Trail();
	EXPECT_EQ(overworld_entered, 0) << "a lost life does not finish the level";
	EXPECT_GT(lowest, 240.0) << "he left the level below the bottom of the view";
	EXPECT_EQ(pPlayer->lives, 2);
	EXPECT_EQ(pDebugDisplay->text, "You Died!");
	EXPECT_DOUBLE_EQ(pPlayer->posx, start_x);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
}

}  // namespace
