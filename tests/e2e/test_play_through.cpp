// Each shipped level played from its start to its exit with the keyboard, as
// a person would, in the real main-loop frame at a speed factor of 1.0; and
// the fall into a pit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/globals.h"
#include "core/object_arrays.h"
#include "e2e/play_through.h"
#include "enemies/enemy.h"
#include "enemies/rex.h"
#include "hud/debug_display.h"
#include "level/level.h"
#include "objects/box.h"
#include "objects/player.h"

namespace {

// What a player would see of the level he is in, counted each frame.
struct Seen {
	int dead_enemies = 0;
	int gold_taken = 0;       // gold pieces picked up
	int gold_boxes_used = 0;  // each gave one piece
	int bonus_boxes_used = 0;
	bool climbed = false;
	int small_rex = 0;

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
		StdoutCapture out;
		const bool left = Play(script, max_frames, [&] {
			if (pLevel->levelfile != path) {
				return true;
			}
			seen.Look();
			return false;
		});
		printed = out.Text();
		return left;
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
// pits and the bridge, and the exit by the flag loads pelm_2, where he
// arrives with what he gathered.
TEST_F(PlayLevel, MeadowFromStartToTheExitIntoTheHills)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_1",
	                          {Right(), Jump(372, 3), Stop(), Wait(60), Right(), Stomp(90, 1, 780), Jump(780, 6),
	                           Jump(920, 3), Stomp(90, 1, 1990), Jump(2000, 3), Landed(), Jump(2260, 2), Landed(),
	                           Stomp(90, 1, 3000), StopAt(3080), Wait(5), Up(3)},
	                          1200, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_2.txt");
	EXPECT_EQ(seen.bonus_boxes_used, 1);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);
	EXPECT_GE(seen.dead_enemies, 2);
	EXPECT_GE(seen.gold_taken, 15);
	EXPECT_EQ(pPlayer->gold, seen.gold_taken + seen.gold_boxes_used);
	EXPECT_EQ(pPlayer->lives, 3);
	const int points = pPlayer->points;
	EXPECT_GE(points, 500 + 5 * seen.gold_taken);

	// In the hills he lands at their start (the up press that used the exit
	// also asked for a jump, which he makes there), big, with his gold and points.
	EXPECT_DOUBLE_EQ(pPlayer->start_posx, 68.0);
	Play({}, 32, [] { return false; });
	EXPECT_TRUE(pLevel->IsLoaded());
	EXPECT_LT(pPlayer->posx, 320.0) << Trail();
	EXPECT_NE(pPlayer->onground, GROUND_NONE) << Trail();
	EXPECT_NEAR(pPlayer->posy + pPlayer->rect.h, 176.0, 1.0) << Trail();
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);
	EXPECT_EQ(pPlayer->gold, seen.gold_taken + seen.gold_boxes_used);
	EXPECT_EQ(pPlayer->points, points);
}

// The hills: pipes, a walkway over a pit, the climbing plant up to the moon
// (three lives), piranha pipes, and the warp pipe at the end, which the hero
// sinks into with down held and which loads pelm_3.
TEST_F(PlayLevel, HillsUpThePlantToTheMoonAndDownTheWarpPipe)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_2",
	                          {Right(), Jump(175, 3), StopAt(290), Wait(70), Right(), Jump(320, 5),
	                           Stomp(120, 4, 860), Jump(880, 4), Jump(1060, 3), Stomp(90, 3, 1600), StopAt(1668),
	                           Wait(10), Up(40), Wait(40), Right(), Jump(2280, 5), Stomp(60, 3, 2440),
	                           Jump(2420, 12), Stomp(100, 3, 2900), Jump(2960, 3), Jump(3030, 3), Jump(3100, 3),
	                           StopAt(3150), Wait(10), Right(), Jump(3160, 3), At(3205), Stop(), Landed(), Wait(5),
	                           Down(40)},
	                          1500, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_3.txt");
	EXPECT_TRUE(seen.climbed);
	EXPECT_EQ(pPlayer->lives, 6);
	EXPECT_GE(seen.dead_enemies, 1);
	EXPECT_EQ(pPlayer->gold, seen.gold_taken + seen.gold_boxes_used);
}

// The isles at dusk: island hopping, a rex stomped once, walkways over the
// long pit, the roof, blue blocks and grey pillars, while bullets fly; the
// exit loads pelm_4.
TEST_F(PlayLevel, IslesAcrossThePitsToTheExit)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_3",
	                          {Right(), Jump(280, 3), Jump(462, 2), Landed(), StopAt(600), Wait(50), Right(),
	                           Jump(640, 6), Jump(1130, 4), Jump(1215, 1), Jump(1362, 2), Jump(1554, 2),
	                           Jump(1746, 2), Jump(2185, 3), Jump(2345, 3), Stomp(90, 3, 2700), Stomp(90, 3, 2700),
	                           Jump(2740, 3), Jump(2830, 3), Jump(2925, 3), Jump(2985, 3), StopAt(3370), Wait(5),
	                           Up(3)},
	                          1200, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_EQ(pLevel->levelfile, "data/levels/pelm_4.txt");
	EXPECT_GE(seen.small_rex + seen.dead_enemies, 1);
	EXPECT_EQ(pPlayer->lives, 3);
}

// The night: past the bullet that follows from the start, the piranha pipe,
// the turtle's walkway, the Skwibs, up the climbing plant, over the rex and
// the piranha pipes in the pit, across the bridge and past the last bullet to
// the door (the bullet stomped on the way). Its exit has no destination: the level is finished, not lost.
TEST_F(PlayLevel, NightToTheDoorFinishesTheLevel)
{
	Seen seen;
	ASSERT_TRUE(PlayUntilLeft("pelm_4",
	                          {Right(), Jump(205, 2), Landed(), StopAt(300), Wait(75), Right(), Jump(345, 4),
	                           Jump(515, 10), Stomp(100, 3, 940), Jump(920, 2), Stomp(110, 4, 1400),
	                           Stomp(110, 4, 1400), StopAt(1405), Wait(5), Up(45), Wait(45), Right(),
	                           Stomp(90, 3, 1690), Stomp(90, 3, 1690), Jump(1755, 3), Jump(1862, 3), Jump(1990, 3),
	                           Jump(2118, 3), Stomp(100, 3, 2560), Stomp(100, 3, 2900), Stomp(130, 4, 3400),
	                           Stomp(90, 3, 3400), Stomp(90, 3, 3400), StopAt(3526), Wait(5), Up(3)},
	                          1200, seen))
	    << Trail();
	EXPECT_TRUE(NothingMissing(printed));

	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_TRUE(seen.climbed);
	EXPECT_GE(seen.dead_enemies, 1);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_DOUBLE_EQ(pPlayer->posx, pPlayer->start_posx);
	EXPECT_EQ(pDebugDisplay->text.find("You Died!"), std::string::npos);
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
	EXPECT_GT(lowest, 240.0) << "he left the level below the bottom of the view";
	EXPECT_EQ(pPlayer->lives, 2);
	EXPECT_EQ(pDebugDisplay->text, "You Died!");
	EXPECT_DOUBLE_EQ(pPlayer->posx, start_x);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
}

}  // namespace
