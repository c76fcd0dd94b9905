// The hero's movement, frame by frame at speed factor 1.0, driven by the
// key-state array and the real main-loop frame on levels of test tiles.
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "core/object_arrays.h"
#include "level/level.h"
#include "objects/fireball.h"
#include "objects/player.h"
#include "objects/player_fixture.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/named_case.h"

namespace {

const char* const FLOOR = "Sprite tiles/floor.png 0 32 MASSIVE\n";

class MovementTest : public PlayerTest {};

TEST_F(MovementTest, WalkingAcceleratesToThirteenAndFrictionStopsAtExactlyZero)
{
	LoadLevel(std::string(FLOOR) + "Sprite tiles/floor.png 320 32 MASSIVE\n");
	Settle();
	EXPECT_EQ(pPlayer->state, PLAYER_STAND);
	EXPECT_DOUBLE_EQ(pPlayer->posy, FLOOR_TOP - SMALL_H);

	Hold(SDLK_RIGHT);
	std::vector<double> speeds;
	for (int i = 0; i < 14; ++i) {
		Frame();
		speeds.push_back(pPlayer->velx);
		EXPECT_EQ(pPlayer->state, PLAYER_WALK) << i;
		EXPECT_DOUBLE_EQ(pPlayer->vely, 0.0) << i;
	}
	// The turn value is the first push, then 1.0 a frame up to the limit.
	const double expected[] = {1.8, 2.8, 3.8, 4.8, 5.8, 6.8, 7.8, 8.8, 9.8, 10.8, 11.8, 12.8, 13.0, 13.0};
	for (int i = 0; i < 14; ++i) {
		EXPECT_NEAR(speeds[i], expected[i], 1e-9) << i;
	}

	Hold(SDLK_RIGHT, false);
	int frames = 0;
	double last = pPlayer->velx;
	while (pPlayer->velx != 0.0 && frames < 20) {
		Frame();
		++frames;
		if (pPlayer->velx != 0.0) {
			EXPECT_NEAR(last - pPlayer->velx, 1.1, 1e-9) << frames;
		}
		last = pPlayer->velx;
	}
	EXPECT_EQ(frames, 12);  // 13.0 in steps of 1.1, the last one cut at 0
	EXPECT_EQ(pPlayer->velx, 0.0);
}

struct TurnCase : NamedCase {
	bool on_ground;
	double second_step;  // per frame once velx is below 0
};

class TurnTest : public PlayerTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TurningTakesTheTurnValueUntilMovingTheOtherWay)
{
	const TurnCase& c = GetParam();
	// On the ground, or high in the air above an empty level.
	LoadLevel(c.on_ground ? FLOOR : "", 40, c.on_ground ? FLOOR_TOP - SMALL_H : -2000);
	if (c.on_ground) {
		Settle();
	}
	pPlayer->velx = 13.0;
	Hold(SDLK_LEFT);
	double last = pPlayer->velx;
	for (int i = 0; i < 12; ++i) {
		Frame();
		const double step = last - pPlayer->velx;
		EXPECT_NEAR(step, last >= 0.0 ? 1.8 : c.second_step, 1e-9) << i << " from " << last;
		last = pPlayer->velx;
	}
	EXPECT_LT(pPlayer->velx, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Hero, TurnTest,
                         testing::Values(TurnCase{"OnTheGround", true, 1.0}, TurnCase{"InTheAir", false, 0.5}));

// Jumping with the key held or let go right after the start.
struct JumpCase : NamedCase {
	int held_frames;  // frames the up key stays held from the press on
	int boost_frames; // frames in PLAYER_JUMP
};

class JumpHoldTest : public PlayerTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(JumpHoldTest, TheBoostLastsWhileTheKeyIsHeld)
{
	const JumpCase& c = GetParam();
	LoadLevel(FLOOR);
	Settle();
	Press(SDLK_UP);
	int left_boost = -1;  // the frame that ends the boost phase
	for (int i = 0; i < 40; ++i) {
		if (i == c.held_frames) {
			Release(SDLK_UP);
		}
		Frame();
		if (i == 0) {
			// Pressed and started in the same frame.
			EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);
			EXPECT_LT(pPlayer->vely, -13.0);
		}
		if (left_boost < 0 && pPlayer->state != PLAYER_JUMP) {
			left_boost = i;
		}
	}
	EXPECT_EQ(left_boost + 1, c.boost_frames);
	EXPECT_EQ(pPlayer->state, PLAYER_STAND);  // landed again
}

INSTANTIATE_TEST_SUITE_P(Hero, JumpHoldTest,
                         testing::Values(JumpCase{"HeldThroughout", 40, 10},
                                         // jump_hold 10, 9, then 6 a frame: 3, -3
                                         JumpCase{"LetGoAfterTheFirstFrame", 1, 3},
                                         // a press already let go: jump_hold 2, 2 - 6
                                         JumpCase{"LetGoAtOnce", 0, 1}));

TEST_F(MovementTest, JumpVelocitiesFrameByFrame)
{
	LoadLevel(FLOOR);
	Settle();
	Press(SDLK_UP);
	Frame();
	// -17, the boost 4.0 + (-17 x 0.06), then gravity 2.8.
	EXPECT_NEAR(pPlayer->vely, -17.0 - (4.0 - 17.0 * 0.06) + 2.8, 1e-9);
	EXPECT_DOUBLE_EQ(pPlayer->jump_hold, 9.0);
	const double v1 = pPlayer->vely;
	Release(SDLK_UP);
	Frame();
	// Let go: +1.0 and gravity, the boost phase 6 frames shorter.
	EXPECT_NEAR(pPlayer->vely, v1 + 1.0 + 2.8, 1e-9);
	EXPECT_DOUBLE_EQ(pPlayer->jump_hold, 3.0);
}

// A press while falling is kept for a few frames and makes the hero jump
// right after landing.
struct BufferCase {
	int frames_before_landing;
	bool jumps;
};

void PrintTo(const BufferCase& c, std::ostream* os) { *os << c.frames_before_landing << "FramesBefore"; }

class JumpBufferTest : public PlayerTest, public testing::WithParamInterface<BufferCase> {};

TEST_P(JumpBufferTest, PressBeforeLanding)
{
	const BufferCase& c = GetParam();
	// A long fall: find the landing frame first.
	const int start_y = FLOOR_TOP - SMALL_H - 400;
	LoadLevel(FLOOR, 40, start_y);
	int landing = 0;
	while (pPlayer->onground == GROUND_NONE && landing < 100) {
		Frame();
		++landing;
	}
	ASSERT_LT(landing, 100);
	ASSERT_GT(landing, c.frames_before_landing);

	// The same fall again, the press that many frames before the landing frame.
	pPlayer->ResetToStart();
	for (int i = 0; i < landing - c.frames_before_landing - 1; ++i) {
		Frame();
	}
	Press(SDLK_UP);
	Frame();
	Release(SDLK_UP);
	bool jumped = false;
	for (int i = 0; i < c.frames_before_landing + 3; ++i) {
		Frame();
		if (pPlayer->state == PLAYER_JUMP || pPlayer->vely < 0.0) {
			jumped = true;
			// Started after the key was let go: the short boost.
			EXPECT_LE(pPlayer->jump_hold, 2.0);
			break;
		}
	}
	EXPECT_EQ(jumped, c.jumps);
}

INSTANTIATE_TEST_SUITE_P(Hero, JumpBufferTest,
                         // The request counts down from 8 in the frame of the press and is
                         // used by the first frame that begins on the ground.
                         testing::Values(BufferCase{1, true}, BufferCase{5, true}, BufferCase{6, true},
                                         BufferCase{7, false}, BufferCase{9, false}));

TEST_F(MovementTest, StompBounceIsSilentAndJumpSoundsFollowThePowerState)
{
	EnableSound();
	LoadLevel(FLOOR);
	Settle();

	struct Case {
		int pobbin_type;
		bool bounce;
		bool key_held;
		const char* sound;  // null: silent
		double vely;        // after the frame
	} cases[] = {
		{POBBIN_SMALL, true, false, nullptr, -23.0 + 1.0 + 2.8},
		{POBBIN_SMALL, true, true, nullptr, -23.0 - (3.2 - 23.0 * 0.06) + 2.8},
		{POBBIN_SMALL, false, true, "data/sounds/jump_small.ogg", -17.0 - (4.0 - 17.0 * 0.06) + 2.8},
		{POBBIN_BIG, false, true, "data/sounds/jump.ogg", -17.0 - (4.0 - 17.0 * 0.06) + 2.8},
		{POBBIN_FIRE, false, true, "data/sounds/jump.ogg", -17.0 - (4.0 - 17.0 * 0.06) + 2.8},
	};
	for (const Case& c : cases) {
		pPlayer->pobbin_type = c.pobbin_type;
		Hold(SDLK_UP, c.key_held);
		pPlayer->bounce = c.bounce;
		if (!c.bounce) {
			pPlayer->RequestJump();
		}
		StdoutCapture out;
		Frame();
		const std::string printed = out.Text();
		EXPECT_FALSE(pPlayer->bounce);
		EXPECT_NEAR(pPlayer->vely, c.vely, 1e-9) << c.pobbin_type << c.bounce;
		EXPECT_EQ(SoundsAsked(printed, "data/sounds/jump_small.ogg") + SoundsAsked(printed, "data/sounds/jump.ogg"),
		          c.sound ? 1 : 0)
			<< printed;
		if (c.sound) {
			EXPECT_EQ(SoundsAsked(printed, c.sound), 1) << printed;
		}
		Hold(SDLK_UP, false);
		pPlayer->pobbin_type = POBBIN_SMALL;
		pPlayer->ResetToStart();
		Settle();
	}
}

TEST_F(MovementTest, CeilingTockVersusBoxHitFromBelow)
{
	EnableSound();
	// A massive block 40 pixels above the hero's head at x 40.
	LoadLevel(std::string(FLOOR) + "Sprite tiles/block.png 40 " + std::to_string(240 - (FLOOR_TOP - SMALL_H - 72)) +
	          " MASSIVE\n");
	Settle();
	{
		StdoutCapture out;
		Press(SDLK_UP);
		Frame();
		double before = 0.0;
		for (int i = 0; i < 6 && pPlayer->vely < 0.0; ++i) {
			before = pPlayer->vely;
			Frame();
		}
		const std::string printed = out.Text();
		EXPECT_EQ(SoundsAsked(printed, "data/sounds/tock.ogg"), 1) << printed;
		// Sent down with a sixth of the speed it had in that frame's move
		// (boosted, the key still held, and pulled by gravity).
		const double hit_speed = before - (4.0 + before * 0.06) + 2.8;
		EXPECT_NEAR(pPlayer->vely, hit_speed / -6.0, 1e-9);
		EXPECT_EQ(pPlayer->state, PLAYER_FALL);
		Release(SDLK_UP);
	}

	// The same jump under a box: no tock, the box is told it was hit from below.
	SpyActive* box = new SpyActive(Image(32, 32), 40, FLOOR_TOP - SMALL_H - 72);
	pLevel->Load("data/levels/test.txt");
	AddActiveObject(box);
	pPlayer->ResetToStart();
	Settle();
	StdoutCapture out;
	Press(SDLK_UP);
	for (int i = 0; i < 6 && box->touches.empty(); ++i) {
		Frame();
	}
	Release(SDLK_UP);
	const std::string printed = out.Text();
	EXPECT_EQ(SoundsAsked(printed, "data/sounds/tock.ogg"), 0) << printed;
	ASSERT_EQ(box->touches.size(), 1u);
	EXPECT_EQ(box->touches[0], DIR_UP);
}

TEST_F(MovementTest, LandingTellsABoxButNotAHalfmassivePlatform)
{
	// Falling onto a box, then onto a halfmassive platform.
	LoadLevel(FLOOR, 40, 20);
	SpyActive* box = new SpyActive(Image(32, 32), 40, 120);
	AddActiveObject(box);
	for (int i = 0; i < 30 && box->touches.empty(); ++i) {
		Frame();
	}
	ASSERT_FALSE(box->touches.empty());
	EXPECT_EQ(box->touches[0], DIR_DOWN);
	Frame();
	EXPECT_EQ(pPlayer->onground, GROUND_MASSIVE);
	EXPECT_EQ(pPlayer->state, PLAYER_STAND);

	LoadLevel(FLOOR, 150, 20);
	SpyActive* platform = new SpyActive(Image(64, 8), 140, 120, true);
	AddActiveObject(platform);
	Frames(30);
	EXPECT_TRUE(platform->touches.empty());
	EXPECT_EQ(pPlayer->onground, GROUND_HALFMASSIVE);
	EXPECT_EQ(pPlayer->rect.y + SMALL_H, 120);
}

TEST_F(MovementTest, DuckingKeepsTheFeetDownSlidesAndBlocksJumps)
{
	LoadLevel(FLOOR);
	Settle();
	pPlayer->velx = 6.5;
	Hold(SDLK_DOWN);
	Frame();
	EXPECT_TRUE(pPlayer->ducked);
	EXPECT_EQ(pPlayer->rect.h, SMALL_DUCK_H);
	EXPECT_DOUBLE_EQ(pPlayer->posy + pPlayer->rect.h, FLOOR_TOP);

	// The duck slide: 1.3 a frame, whatever is held.
	Hold(SDLK_RIGHT);
	double last = pPlayer->velx;
	for (int i = 0; i < 4; ++i) {
		Frame();
		EXPECT_NEAR(last - pPlayer->velx, 1.3, 1e-9) << i;
		last = pPlayer->velx;
	}
	Frames(2);
	EXPECT_EQ(pPlayer->velx, 0.0);
	Hold(SDLK_RIGHT, false);

	pPlayer->RequestJump();
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);

	Release(SDLK_DOWN);
	Frame();
	EXPECT_FALSE(pPlayer->ducked);
	EXPECT_EQ(pPlayer->rect.h, SMALL_H);
	EXPECT_DOUBLE_EQ(pPlayer->posy + pPlayer->rect.h, FLOOR_TOP);
	EXPECT_EQ(pPlayer->state, PLAYER_STAND);
}

TEST_F(MovementTest, OnAHalfmassivePlatformDownDropsThroughInsteadOfDucking)
{
	LoadLevel(std::string(FLOOR) + "Sprite tiles/plank.png 20 140 HALFMASSIVE\n", 40, 100 - SMALL_H);
	Frames(3);
	ASSERT_EQ(pPlayer->onground, GROUND_HALFMASSIVE);
	ASSERT_DOUBLE_EQ(pPlayer->posy + SMALL_H, 100.0);
	Hold(SDLK_DOWN);
	Frame();
	EXPECT_FALSE(pPlayer->ducked);
	Hold(SDLK_DOWN, false);
	Frames(20);
	EXPECT_EQ(pPlayer->rect.y + SMALL_H, FLOOR_TOP);
	EXPECT_EQ(pPlayer->onground, GROUND_MASSIVE);
}

TEST_F(MovementTest, ClimbingUpToTheTopAndFallingOffTheSide)
{
	// A ladder from the floor up 96 pixels, right where the hero stands.
	LoadLevel(std::string(FLOOR) + "ClimbSprite tiles/ladder.png 44 128 HALFMASSIVE\n");
	Settle();
	Hold(SDLK_UP);
	Frame();
	EXPECT_EQ(pPlayer->state, PLAYER_CLIMB);
	const double start_y = pPlayer->posy;
	Frame();
	EXPECT_DOUBLE_EQ(pPlayer->posy, start_y - 6.0);
	Frames(30);
	// Stopped below the ladder's top (y 112): the climbing test rectangle
	// must stay on it.
	EXPECT_EQ(pPlayer->state, PLAYER_CLIMB);
	EXPECT_DOUBLE_EQ(pPlayer->vely, 0.0);
	EXPECT_GT(pPlayer->posy, 112.0 - SMALL_H);
	EXPECT_LT(pPlayer->posy, start_y - 30.0);
	Hold(SDLK_UP, false);

	// Sideways off the ladder: he falls and lands.
	Hold(SDLK_RIGHT);
	for (int i = 0; i < 20 && pPlayer->state == PLAYER_CLIMB; ++i) {
		Frame();
	}
	EXPECT_NE(pPlayer->state, PLAYER_CLIMB);
	Hold(SDLK_RIGHT, false);
	Settle();
	EXPECT_EQ(pPlayer->rect.y + SMALL_H, FLOOR_TOP);
}

TEST_F(MovementTest, TheLevelsLeftEdgeIsAWall)
{
	LoadLevel(FLOOR, 3);
	Settle();
	Hold(SDLK_LEFT);
	Frames(5);
	EXPECT_DOUBLE_EQ(pPlayer->posx, 0.0);
	Hold(SDLK_LEFT, false);
}

// A fireball that counts its updates.
class CountingFireball : public cFireball {
public:
	explicit CountingFireball(int* updates, int* deleted) : updates_(updates), deleted_(deleted) {}
	~CountingFireball() override { ++*deleted_; }
	void Update() override { ++*updates_; }
	int* updates_;
	int* deleted_;
};

TEST_F(MovementTest, DeadFireballsAreRemovedAndTheOthersUpdatedOnce)
{
	LoadLevel(FLOOR);
	int updates[3] = {0, 0, 0};
	int deleted[3] = {0, 0, 0};
	for (int i = 0; i < 3; ++i) {
		pPlayer->fireballs.push_back(new CountingFireball(&updates[i], &deleted[i]));
	}
	pPlayer->fireballs[1]->dead = true;
	Frame();
	EXPECT_EQ(pPlayer->fireballs.size(), 2u);
	EXPECT_EQ(updates[0], 1);
	EXPECT_EQ(updates[1], 0);
	EXPECT_EQ(deleted[1], 1);
	EXPECT_EQ(updates[2], 1);
	pPlayer->ClearFireballs();  // while the counters still exist
	EXPECT_EQ(deleted[0] + deleted[2], 2);
}

TEST_F(MovementTest, InTheEditorTheHeroOnlyShows)
{
	LoadLevel(FLOOR, 40, 20);
	EditorEnabled = 1;
	Hold(SDLK_RIGHT);
	Frames(3);
	EXPECT_DOUBLE_EQ(pPlayer->posx, 40.0);
	EXPECT_DOUBLE_EQ(pPlayer->posy, 20.0);
	EXPECT_DOUBLE_EQ(pPlayer->velx, 0.0);
	EditorEnabled = 0;
	Hold(SDLK_RIGHT, false);
}

// What the level designers build for: the hero's reach at speed factor 1.0.
TEST_F(MovementTest, MeasuredJumpHeightAndRunSpeed)
{
	LoadLevel(std::string(FLOOR) + "Sprite tiles/floor.png 320 32 MASSIVE\nSprite tiles/floor.png 640 32 MASSIVE\n");
	Settle();
	const double ground = pPlayer->posy;
	Press(SDLK_UP);
	double top = ground;
	int air_frames = 0;
	for (int i = 0; i < 40; ++i) {
		Frame();
		top = std::min(top, pPlayer->posy);
		air_frames += pPlayer->onground == GROUND_NONE;
	}
	Release(SDLK_UP);
	const double full_jump = ground - top;

	Settle();
	Press(SDLK_UP);
	Frame();
	Release(SDLK_UP);
	top = ground;
	for (int i = 0; i < 40; ++i) {
		Frame();
		top = std::min(top, pPlayer->posy);
	}
	const double short_jump = ground - top;

	Hold(SDLK_RIGHT);
	Frames(20);
	const double x0 = pPlayer->posx;
	Frames(10);
	const double run = (pPlayer->posx - x0) / 10.0;
	Hold(SDLK_RIGHT, false);

	printf("Hero reach: full jump %.1f px (%d frames in the air), tapped jump %.1f px, run %.1f px a frame\n",
	       full_jump, air_frames, short_jump, run);
	EXPECT_DOUBLE_EQ(run, 13.0);
	EXPECT_GT(full_jump, short_jump);
}

}  // namespace
