/*
 * Queues pad button and axis events in SDL, lets PollEvents hand them on, and checks what they
 * leave behind: the held flags in the global pJoystick, the keys passed to KeyHooks, and the
 * player's jump request or state. Events count only while the preference is on and the pad is
 * marked open, which the fixture arranges without a device. Nothing happens at the push itself, so
 * a check has to follow a poll. The remaining tests call the joystick object directly or read a
 * polled event through InputEvent.
 */
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "app/input.h"
#include "objects/player.h"
#include "platform/globals.h"
#include "platform/hooks.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

// A level with a pad that counts as open (none is attached here).
class PadTest : public GameTest {
protected:
	// The base class goes first, because the lines after it write through the global pointers.
	// Joy_enabled and opened are both needed; with either one off, button events are ignored.
	void SetUp() override
	{
		GameTest::SetUp();
		GameMode = MODE_LEVEL;
		pPreferences->Joy_enabled = true;
		pJoystick->opened = true;
	}
	// The flag was set by hand with no device behind it, so it is taken back before the base class
	// tears down.
	void TearDown() override
	{
		pJoystick->opened = false;
		GameTest::TearDown();
	}
	// This reads the state, which is where a god mode jump shows; an ordinary jump press shows in
	// jump_request instead.
	bool Jumped() const { return pPlayer->state == PLAYER_JUMP; }
};

// The constructor writes to the preferences and prints, so the global pointer and the capture must
// both be in place before the pad is built. The preferences are local, hence the pointer is
// cleared at the end.
TEST(JoystickStart, NoPadSwitchesThePadOff)
{
	cPreferences prefs;
	pPreferences = &prefs;
	StdoutCapture out;
	cJoystick pad;
	EXPECT_EQ(out.Text(), "No joysticks available\n");
	EXPECT_FALSE(prefs.Joy_enabled);
	EXPECT_FALSE(pad.opened);
	pPreferences = nullptr;
}

TEST_F(PadTest, ShootOnlyHoldsAFlag)
{
	// Pressed and released: the next jump jumps.
	PushPadButton(PAD_SHOOT, true);
	PushPadButton(PAD_SHOOT, false);
	PollEvents();
	EXPECT_FALSE(pJoystick->held_shoot);
	PushPadButton(PAD_JUMP, true);
	PollEvents();
	EXPECT_TRUE(pJoystick->held_up);
	// A jump press leaves a request of 8.0; 0.0 means that no jump was asked for.
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 8.0);

	// Releasing jump clears the held flag (no climbing afterwards).
	PushPadButton(PAD_JUMP, false);
	PollEvents();
	EXPECT_FALSE(pJoystick->held_up);

	// Held while jump is pressed: the press throws instead of jumping.
	pPlayer->jump_request = 0.0;
	// Events are handled in the order they were queued, so shoot has to come before jump to count
	// as held. The throw does not use the flag up: held_shoot is still true afterwards.
	PushPadButton(PAD_SHOOT, true);
	PushPadButton(PAD_JUMP, true);
	PollEvents();
	EXPECT_TRUE(pJoystick->held_shoot);
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);
}

// These stand outside the test so that the hook lambdas, which capture nothing, can reach them.
std::vector<SDLKey> keys_down, keys_up;

// The pad hands its keys to whatever the key hook holds; left unset they
// reach no key binding and the pad still keeps its own flags.
TEST_F(PadTest, KeysGoThroughTheKeyHook)
{
	KeyHooks.key_down = [](SDLKey key) { keys_down.push_back(key); };
	KeyHooks.key_up = [](SDLKey key) { keys_up.push_back(key); };
	PushPadButton(PAD_JUMP, true);
	PushPadButton(PAD_ITEM, true);
	PushPadButton(PAD_JUMP, false);
	PollEvents();
	const SDLKey up = static_cast<SDLKey>(pPreferences->Key_up);
	// Jump arrives as the player's configured up key, item as the fixed Return key. The recording
	// hooks replace the usual key handling, so the player gets no jump request.
	EXPECT_EQ(keys_down, (std::vector<SDLKey>{up, SDLK_RETURN}));
	EXPECT_EQ(keys_up, std::vector<SDLKey>{up});
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);

	KeyHooks = cKeyHooks();
	PushPadButton(PAD_JUMP, true);
	PollEvents();
	EXPECT_TRUE(pJoystick->held_up);
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);
	EXPECT_EQ(keys_down.size(), 2u);
}

// Each row pairs a button with a pointer to its flag in cJoystick. Press and release are polled
// separately, since a single poll would handle both and the flag would never be seen set.
TEST_F(PadTest, ButtonsHoldDirectionsAndItem)
{
	struct Case {
		Uint8 button;
		bool cJoystick::*flag;
	} cases[] = {
		{PAD_LEFT, &cJoystick::held_left},
		{PAD_RIGHT, &cJoystick::held_right},
		{PAD_DOWN, &cJoystick::held_down},
		{PAD_ITEM, &cJoystick::held_item},
	};
	for (const Case& c : cases) {
		PushPadButton(c.button, true);
		PollEvents();
		EXPECT_TRUE(pJoystick->*c.flag) << int(c.button);
		PushPadButton(c.button, false);
		PollEvents();
		EXPECT_FALSE(pJoystick->*c.flag) << int(c.button);
	}
}

TEST_F(PadTest, NothingWithThePadOffOrClosed)
{
	pPreferences->Joy_enabled = false;
	PushPadButton(PAD_JUMP, true);
	PollEvents();
	// The preference goes back on so that the second press is stopped by the closed pad alone.
	// Both presses are then checked together.
	pPreferences->Joy_enabled = true;
	pJoystick->opened = false;
	PushPadButton(PAD_JUMP, true);
	PollEvents();
	EXPECT_FALSE(pJoystick->held_up);
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);

	// The first axis event without an open pad switches the pad off.
	StdoutCapture out;
	// This is far beyond the dead zone, so held_left staying false shows that the event was
	// dropped and not merely too weak.
	PushPadAxis(0, -20000);
	PollEvents();
	EXPECT_EQ(out.Text(), "No Joysticks opened : Joypad is now Disabled\n");
	EXPECT_FALSE(pPreferences->Joy_enabled);
	EXPECT_FALSE(pJoystick->held_left);
}

struct AxisCase {
	Uint8 axis;
	Sint16 value;
	bool left, right, up, down;
};

// The axis is a Uint8, which a stream would print as a character, hence the cast.
void PrintTo(const AxisCase& c, std::ostream* os)
{
	*os << "axis " << int(c.axis) << " value " << c.value;
}

class AxisTest : public PadTest, public testing::WithParamInterface<AxisCase> {};

TEST_P(AxisTest, DeadZone)
{
	const AxisCase& c = GetParam();
	PushPadAxis(c.axis, c.value);
	PollEvents();
	EXPECT_EQ(pJoystick->held_left, c.left);
	EXPECT_EQ(pJoystick->held_right, c.right);
	EXPECT_EQ(pJoystick->held_up, c.up);
	EXPECT_EQ(pJoystick->held_down, c.down);
}

// The limits themselves still count as rest: 3000 holds nothing, 3001 holds right. Down needs more
// than the other directions, so 6000 is still rest and 6001 holds it. Axis 2 sets no flag.
INSTANTIATE_TEST_SUITE_P(Values, AxisTest,
                         testing::Values(AxisCase{0, -3001, true, false, false, false},
                                         AxisCase{0, -3000, false, false, false, false},
                                         AxisCase{0, 3000, false, false, false, false},
                                         AxisCase{0, 3001, false, true, false, false},
                                         AxisCase{1, -3001, false, false, true, false},
                                         AxisCase{1, -3000, false, false, false, false},
                                         AxisCase{1, 6000, false, false, false, false},
                                         AxisCase{1, 6001, false, false, false, true},
                                         AxisCase{2, -30000, false, false, false, false}));

TEST_F(PadTest, AxisLeftToRightReleasesLeftAndPressesRight)
{
	PushPadAxis(0, -20000);
	PollEvents();
	ASSERT_TRUE(pJoystick->held_left);

	// God mode turns the key press into a jump; the release stops the walk.
	pPlayer->god_mode = true;
	pPlayer->state = PLAYER_WALK;
	StdoutCapture out;
	// The stick swings across without an event at rest, so this one event has to release left as
	// well as press right.
	PushPadAxis(0, 20000);
	PollEvents();
	EXPECT_EQ(out.Text(), "Joystick : Right Button pressed\n");
	EXPECT_FALSE(pJoystick->held_left);
	EXPECT_TRUE(pJoystick->held_right);
	EXPECT_TRUE(Jumped());  // the press of Key_right (after the release set the state)

	// Held right again: no second press.
	pPlayer->state = PLAYER_WALK;
	// The state was put back to walking so that a repeated key press would show up as another
	// jump.
	PushPadAxis(0, 25000);
	PollEvents();
	EXPECT_EQ(pPlayer->state, PLAYER_WALK);
}

// God mode makes a key press visible as a jump. Pushing the axis up sends none, unlike the jump
// button, which sends the up key. Pulling it down clears held_up and does send a key.
TEST_F(PadTest, AxisUpOnlySetsTheFlag)
{
	pPlayer->god_mode = true;
	PushPadAxis(1, -20000);
	PollEvents();
	EXPECT_TRUE(pJoystick->held_up);
	EXPECT_FALSE(Jumped());  // no key press for up
	PushPadAxis(1, 20000);
	PollEvents();
	EXPECT_TRUE(pJoystick->held_down);
	EXPECT_FALSE(pJoystick->held_up);
	EXPECT_TRUE(Jumped());  // the press of Key_down
}

// Reset lets go of the four directions only; shoot and item stay held until their own release.
TEST_F(PadTest, ResetKeepsShootAndItem)
{
	pJoystick->held_left = pJoystick->held_right = pJoystick->held_up = pJoystick->held_down = true;
	pJoystick->held_shoot = pJoystick->held_item = true;
	pJoystick->Reset();
	EXPECT_FALSE(pJoystick->held_left || pJoystick->held_right || pJoystick->held_up ||
	             pJoystick->held_down);
	EXPECT_TRUE(pJoystick->held_shoot && pJoystick->held_item);
}

// Button 15 is not stored: setting it prints nothing and it still reads as released, while button
// 3 reports each change.
TEST_F(PadTest, StoredButtons)
{
	EXPECT_FALSE(pJoystick->GetButton(15));
	StdoutCapture out;
	pJoystick->SetButton(3, true);
	pJoystick->SetButton(15, true);
	pJoystick->SetButton(3, false);
	EXPECT_EQ(out.Text(), "Joystick 0 : Joy Button 3 pressed\nJoystick 0 : Joy Button 3 released\n");
	EXPECT_FALSE(pJoystick->GetButton(3));
	EXPECT_FALSE(pJoystick->GetButton(15));
}

TEST_F(PadTest, JoyButtonPressedOnlyForPresses)
{
	struct Case {
		int which;
		Uint8 button;
		bool pressed;
		bool expected;
	} cases[] = {
		{JOYBUTTON_START, PAD_START, true, true},   {JOYBUTTON_START, PAD_START, false, false},
		{JOYBUTTON_START, PAD_BACK, true, false},   {JOYBUTTON_L, PAD_BACK, true, true},
		{JOYBUTTON_LEFT, PAD_LEFT, true, true},     {JOYBUTTON_RIGHT, PAD_RIGHT, true, true},
		{JOYBUTTON_UP, PAD_UP, true, true},         {JOYBUTTON_DOWN, PAD_DOWN, true, true},
		{7, PAD_START, true, false},
	};
	for (const Case& c : cases) {
		PushPadButton(c.button, c.pressed, 3);  // the device index is not looked at
		// The event must be polled into the global InputEvent, because JoyButtonPressed gets only
		// the button to compare and reads the event from there. A release never matches, nor does
		// an unknown number such as 7.
		ASSERT_TRUE(PollEvent(&InputEvent));
		EXPECT_EQ(JoyButtonPressed(c.which), c.expected) << c.which << " " << int(c.button);
	}
}

// A key is queued beside the pad button to show that keyboard events are thrown away too. SDL is
// asked directly whether anything is left.
TEST_F(PadTest, ClearEventsDropsEverything)
{
	PushPadButton(PAD_START, true);
	PushKey(SDLK_a, true);
	pJoystick->ClearEvents();
	SDL_Event event;
	EXPECT_FALSE(SDL_PollEvent(&event));
}

}  // namespace
