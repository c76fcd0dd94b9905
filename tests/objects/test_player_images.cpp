// The hero's image sets, the choice of the picture, blinking and the camera.
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string>

#include "level/level.h"
#include "objects/player.h"
#include "objects/player_fixture.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "support/named_case.h"

namespace {

// Gives the tests below a way to compare loaded pictures by file path instead of by surface
// pointer.
class PlayerImageTest : public PlayerTest {
protected:
	// Looks the path up backwards from the surface. An empty slot gives "(none)", while a slot
	// beyond the loaded set makes at() throw, so the set must be loaded first.
	std::string SlotPath(int slot) const
	{
		const SDL_Surface* img = pPlayer->images.at(static_cast<size_t>(slot));
		return img ? pImageManager->GetPath(const_cast<SDL_Surface*>(img)) : std::string("(none)");
	}
};

TEST_F(PlayerImageTest, EachPowerStateBuildsItsSixteenSlots)
{
	// The constructor preloaded all three sets.
	for (const char* key : {"data/pixmaps/pobbin/small_right.png", "data/pixmaps/pobbin/big_run_left_2.png",
	                        "data/pixmaps/pobbin/fire_climb_right.png"}) {
		EXPECT_NE(pImageManager->GetImage(key), nullptr) << key;
	}
	EXPECT_EQ(pPlayer->image_num, 1);
	EXPECT_EQ(pPlayer->rect.w, SMALL_W);
	EXPECT_EQ(pPlayer->rect.h, SMALL_H);

	const std::string dir = "data/pixmaps/pobbin/";
	// Slots come in pairs, even for left and odd for right: 0 stand, 2 run, 4 fall, 6 jump, 8
	// dead, 10 duck, 12 second run, 14 climb. All three sets share the small dead pictures, and
	// only the small set leaves 12 and 13 empty.
	struct Case {
		int pobbin_type;
		const char* slots[16];
	} cases[] = {
		{POBBIN_SMALL,
		 {"small_left", "small_right", "small_run_left", "small_run_right", "small_fall_left", "small_fall_right",
		  "small_jump_left", "small_jump_right", "small_dead_left", "small_dead_right", "small_duck_left",
		  "small_duck_right", nullptr, nullptr, "small_climb_left", "small_climb_right"}},
		{POBBIN_BIG,
		 {"big_left", "big_right", "big_run_left_1", "big_run_right_1", "big_fall_left", "big_fall_right",
		  "big_jump_left", "big_jump_right", "small_dead_left", "small_dead_right", "big_duck_left",
		  "big_duck_right", "big_run_left_2", "big_run_right_2", "big_climb_left", "big_climb_right"}},
		// No jump picture facing right: a fire hero's jump to the right shows the fall.
		{POBBIN_FIRE,
		 {"fire_left", "fire_right", "fire_run_left_1", "fire_run_right_1", "fire_fall_left", "fire_fall_right",
		  "fire_jump_left", "fire_fall_right", "small_dead_left", "small_dead_right", "fire_duck_left",
		  "fire_duck_right", "fire_run_left_2", "fire_run_right_2", "fire_climb_left", "fire_climb_right"}},
	};
	for (const Case& c : cases) {
		pPlayer->pobbin_type = c.pobbin_type;
		pPlayer->LoadImages(false);
		// Loading leaves no picture chosen; image_num stays -1 until UpdateImage picks a slot.
		EXPECT_EQ(pPlayer->image_num, -1);
		ASSERT_EQ(pPlayer->images.size(), 16u);
		for (int slot = 0; slot < 16; ++slot) {
			EXPECT_EQ(SlotPath(slot), c.slots[slot] ? dir + c.slots[slot] + ".png" : "(none)")
				<< c.pobbin_type << " slot " << slot;
		}
	}
	// The dead state has no set of its own: the list ends up empty rather than holding 16 null
	// slots, so indexing it in this state is invalid.
	pPlayer->pobbin_type = POBBIN_DEAD;
	pPlayer->LoadImages(false);
	EXPECT_TRUE(pPlayer->images.empty());
}

// One movement state and the slot it must select. The values are filled by position after the case
// name, so a new field has to be added to every case as well.
struct ChoiceCase : NamedCase {
	int pobbin_type;
	int state;
	bool ducked;
	double velx;
	double walk_counter;
	int direction;
	int slot;
};

class ImageChoiceTest : public PlayerImageTest, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ImageChoiceTest, SlotFromTheMovementState)
{
	const ChoiceCase& c = GetParam();
	pPlayer->pobbin_type = c.pobbin_type;
	// The set must match pobbin_type before the choice is made. Loading also resets image_num to
	// -1, so the slot checked below can only come from UpdateImage.
	pPlayer->LoadImages(false);
	pPlayer->state = c.state;
	pPlayer->ducked = c.ducked;
	pPlayer->velx = c.velx;
	pPlayer->walk_counter = c.walk_counter;
	pPlayer->direction = c.direction;
	pPlayer->UpdateImage();
	EXPECT_EQ(pPlayer->image_num, c.slot);
	// The number and the surface pointer are separate fields and have to change together.
	EXPECT_EQ(pPlayer->image, pPlayer->images[static_cast<size_t>(c.slot)]);
}

// The cases sit on the limits. Climbing shows 14 above a walk_counter of 4 and 15 at 4.0, whatever
// the direction. A slow walk stands at 4.5 and runs at 4.0. From a speed of 12 either way, a big
// or fire hero goes through stand at 6.5, first run at 5.0, second run at 3.0 and first run again
// at 2.0; a small one has no second run picture.
INSTANTIATE_TEST_SUITE_P(
	Hero, ImageChoiceTest,
	testing::Values(
		ChoiceCase{"ClimbLate", POBBIN_SMALL, PLAYER_CLIMB, false, 0.0, 4.5, DIR_RIGHT, 14},
		ChoiceCase{"ClimbEarlyWhicheverWay", POBBIN_SMALL, PLAYER_CLIMB, false, 0.0, 4.0, DIR_LEFT, 15},
		ChoiceCase{"Fall", POBBIN_SMALL, PLAYER_FALL, false, 3.0, 1.0, DIR_LEFT, 4},
		ChoiceCase{"FallDucked", POBBIN_BIG, PLAYER_FALL, true, 0.0, 1.0, DIR_RIGHT, 11},
		ChoiceCase{"Stand", POBBIN_SMALL, PLAYER_STAND, false, 0.0, 7.0, DIR_RIGHT, 1},
		ChoiceCase{"StandDucked", POBBIN_SMALL, PLAYER_STAND, true, 0.0, 7.0, DIR_LEFT, 10},
		ChoiceCase{"JumpFireRight", POBBIN_FIRE, PLAYER_JUMP, false, 5.0, 1.0, DIR_RIGHT, 7},
		ChoiceCase{"SlidingDucked", POBBIN_SMALL, PLAYER_STAND, true, 4.0, 1.0, DIR_RIGHT, 11},
		ChoiceCase{"WalkSlowFirstHalf", POBBIN_BIG, PLAYER_WALK, false, 11.9, 4.5, DIR_LEFT, 0},
		ChoiceCase{"WalkSlowSecondHalf", POBBIN_BIG, PLAYER_WALK, false, -11.9, 4.0, DIR_LEFT, 2},
		ChoiceCase{"SmallRunsWithTwoPictures", POBBIN_SMALL, PLAYER_WALK, false, 13.0, 2.5, DIR_RIGHT, 3},
		ChoiceCase{"BigFastStand", POBBIN_BIG, PLAYER_WALK, false, 12.0, 6.5, DIR_RIGHT, 1},
		ChoiceCase{"BigFastRun", POBBIN_BIG, PLAYER_WALK, false, -12.0, 5.0, DIR_LEFT, 2},
		ChoiceCase{"BigFastSecondRun", POBBIN_BIG, PLAYER_WALK, false, 13.0, 3.0, DIR_RIGHT, 13},
		ChoiceCase{"BigFastRunAgain", POBBIN_FIRE, PLAYER_WALK, false, 13.0, 2.0, DIR_LEFT, 2}));

TEST_F(PlayerImageTest, WhileInvincibleTheHeroShowsEverySixthFrame)
{
	// Level files count y upwards from the bottom of the 240 pixel view: 66 becomes 174, which
	// puts the 34 pixel high hero on the floor at 208.
	WriteFile("data/levels/blink.txt", "Sprite tiles/floor.png 0 32 MASSIVE\nPlayer 100 66\n");
	ASSERT_TRUE(pLevel->Load("data/levels/blink.txt"));
	pPlayer->ResetToStart();
	Settle();
	pPlayer->invincible = 80.0;
	pPlayer->blink_counter = 0.0;  // as a power-down leaves it
	std::set<int> shown;
	for (int i = 0; i < 21; ++i) {
		Frame();
		// The hero stands at x 100, where the camera rests at 0, so level and screen coordinates
		// agree.
		if (LitPixels(100, FLOOR_TOP - SMALL_H, SMALL_W, SMALL_H) > 0) {
			shown.insert(i);
		}
	}
	// Counting from 0, the third frame is the first to show him, then every sixth. The 21 frames
	// also take 21 off invincible, 80 to 59.
	EXPECT_EQ(shown, (std::set<int>{2, 8, 14, 20}));
	EXPECT_DOUBLE_EQ(pPlayer->invincible, 59.0);

	// Without invincibility every frame shows him.
	pPlayer->invincible = 0.0;
	Frame();
	EXPECT_EQ(LitPixels(100, FLOOR_TOP - SMALL_H, SMALL_W, SMALL_H), SMALL_W * SMALL_H);
}

// The hero's position, the camera before the update, the level's margin modifiers and the camera
// expected after a single update.
struct CameraCase : NamedCase {
	double posx, posy;
	double camera_x, camera_y;
	int mod_up, mod_left, mod_right;
	bool center_y;
	double expect_x, expect_y;
};

class CameraTest : public PlayerTest, public testing::WithParamInterface<CameraCase> {};

TEST_P(CameraTest, MarginsAndModifiers)
{
	const CameraCase& c = GetParam();
	pPlayer->posx = c.posx;
	pPlayer->posy = c.posy;
	CameraX = c.camera_x;
	CameraY = c.camera_y;
	pLevel->mod_camera_up = c.mod_up;
	pLevel->mod_camera_left = c.mod_left;
	pLevel->mod_camera_right = c.mod_right;
	// The expected vertical steps are those of one frame at factor 1.0, so the factor is fixed
	// here instead of being left as an earlier frame set it.
	Framerate.SpeedFactor = 1.0;
	// Sideways the camera jumps straight to the margin: 300 - 159 = 141, or 150 - 106 = 44, and 50
	// - 106 is cut at 0. Modifiers widen the margins, so 40 on the right moves 159 to 199.
	// Vertically it covers only part of the distance to screen y 120: a hero at -100 under camera
	// -250 is at 150, and 30 / 4.8 moves it down by 6.25. With center_y it goes there at once,
	// -300 - 120 = -420.
	pPlayer->UpdateCamera(c.center_y);
	EXPECT_NEAR(CameraX, c.expect_x, 1e-9);
	EXPECT_NEAR(CameraY, c.expect_y, 1e-9);
}

// 320 x 240: w6 53 (the hero kept between screen x 106 and 159), h6 40.
INSTANTIATE_TEST_SUITE_P(
	Hero, CameraTest,
	testing::Values(
		CameraCase{"RightMarginNotYetPassed", 159, 100, 0, 0, 0, 0, 0, false, 0, 0},
		CameraCase{"RightMarginPassedByOne", 160, 100, 0, 0, 0, 0, 0, false, 1, 0},
		CameraCase{"FollowsAtOnce", 300, 100, 100, 0, 0, 0, 0, false, 141, 0},
		CameraCase{"LeftMargin", 150, 100, 100, 0, 0, 0, 0, false, 44, 0},
		CameraCase{"NeverLeftOfTheStart", 50, 100, 100, 0, 0, 0, 0, false, 0, 0},
		CameraCase{"AtTheStartTheLeftMarginRests", 20, 100, 0, 0, 0, 0, 0, false, 0, 0},
		CameraCase{"RightModifier", 199, 100, 0, 0, 0, 0, 40, false, 0, 0},
		CameraCase{"RightModifierPassed", 200, 100, 0, 0, 0, 0, 40, false, 1, 0},
		CameraCase{"LeftModifier", 225, 100, 100, 0, 0, 20, 0, false, 99, 0},
		CameraCase{"RisesSlowlyNearTheTop", 100, 20, 0, 0, 0, 0, 0, false, 0, (20.0 - 120.0) / 27.0},
		CameraCase{"UpModifierWidensTheTopMargin", 100, 60, 0, 0, 30, 0, 0, false, 0, (60.0 - 120.0) / 27.0},
		CameraCase{"RestsInTheMiddle", 100, -200, 0, -250, 0, 0, 0, false, 0, -250},
		CameraCase{"SinksBackQuickly", 100, -100, 0, -250, 0, 0, 0, false, 0, -250 + 30.0 / 4.8},
		CameraCase{"PulledSlightlyUpJustAbove2Point8", 100, -135, 0, -250, 0, 0, 0, false, 0,
		           -250 + (115.0 - 120.0) / 4.8},
		CameraCase{"NeverBelowTheBottomView", 100, 300, 0, -10, 0, 0, 0, false, 0, 0},
		CameraCase{"CentredOnTheHero", 100, -300, 0, 0, 0, 0, 0, true, 0, -420}));

}  // namespace
