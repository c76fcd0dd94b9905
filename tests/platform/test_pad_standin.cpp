#include <gtest/gtest.h>

#include "app/input.h"
#include "objects/player.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/pad_standin.h"
#include "platform/preferences.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

// No pad is attached here, so the keyboard stands in for it.
class StandinTest : public GameTest {
protected:
	void SetUp() override
	{
		GameTest::SetUp();
		GameMode = MODE_LEVEL;
	}

	// Polls one event and says which pad button it became (-1: still a key).
	int PolledButton(PadStandinKeys keys, bool* pressed = nullptr)
	{
		SDL_Event event;
		EXPECT_TRUE(PollEvent(&event, keys));
		if (event.type != SDL_JOYBUTTONDOWN && event.type != SDL_JOYBUTTONUP) {
			return -1;
		}
		EXPECT_EQ(event.jbutton.which, PAD_STANDIN_DEVICE);
		if (pressed) {
			*pressed = event.type == SDL_JOYBUTTONDOWN;
		}
		return event.jbutton.button;
	}
};

TEST_F(StandinTest, KeysOfTheModalLoops)
{
	struct Case {
		SDLKey key;
		PadStandinKeys keys;
		int button;
	} cases[] = {
		{SDLK_RETURN, STANDIN_MENU, PAD_START}, {SDLK_ESCAPE, STANDIN_MENU, PAD_BACK},
		{SDLK_UP, STANDIN_MENU, PAD_UP},         {SDLK_LEFT, STANDIN_MENU, PAD_LEFT},
		{SDLK_DOWN, STANDIN_MENU, PAD_DOWN},     {SDLK_RIGHT, STANDIN_MENU, PAD_RIGHT},
		{SDLK_a, STANDIN_MENU, -1},              {SDLK_SPACE, STANDIN_MENU, -1},
		// The level reads these keys itself.
		{SDLK_RETURN, STANDIN_LEVEL, -1},        {SDLK_ESCAPE, STANDIN_LEVEL, -1},
		{SDLK_LEFT, STANDIN_LEVEL, -1},          {SDLK_SPACE, STANDIN_LEVEL, PAD_SHOOT},
		{STANDIN_KEY_ITEM, STANDIN_LEVEL, PAD_ITEM},
		// The key capture takes every key as it is.
		{SDLK_RETURN, STANDIN_NONE, -1},         {SDLK_UP, STANDIN_NONE, -1},
	};
	for (const Case& c : cases) {
		PushKey(c.key, true);
		PushKey(c.key, false);
		bool pressed = false;
		EXPECT_EQ(PolledButton(c.keys, &pressed), c.button) << SDL_GetKeyName(c.key) << " " << c.keys;
		if (c.button >= 0) {
			EXPECT_TRUE(pressed);
		}
		EXPECT_EQ(PolledButton(c.keys, &pressed), c.button) << SDL_GetKeyName(c.key) << " " << c.keys;
		if (c.button >= 0) {
			EXPECT_FALSE(pressed);
		}
	}
}

TEST_F(StandinTest, AReleaseFollowsItsPressIntoAnotherLoop)
{
	// Escape pressed in a menu, released back in the level: still the button's release.
	PushKey(SDLK_ESCAPE, true);
	PushKey(SDLK_ESCAPE, false);
	EXPECT_EQ(PolledButton(STANDIN_MENU), PAD_BACK);
	bool pressed = true;
	EXPECT_EQ(PolledButton(STANDIN_LEVEL, &pressed), PAD_BACK);
	EXPECT_FALSE(pressed);

	// Pressed as a key, released in a menu: stays a key.
	PushKey(SDLK_RETURN, true);
	PushKey(SDLK_RETURN, false);
	EXPECT_EQ(PolledButton(STANDIN_LEVEL), -1);
	EXPECT_EQ(PolledButton(STANDIN_MENU), -1);
}

TEST_F(StandinTest, AltKeysAndAnOpenPadLeaveKeysAlone)
{
	PushKey(SDLK_RETURN, true, KMOD_LALT);
	PushKey(SDLK_RETURN, false, KMOD_LALT);
	EXPECT_EQ(PolledButton(STANDIN_MENU), -1);
	EXPECT_EQ(PolledButton(STANDIN_MENU), -1);

	pJoystick->opened = true;
	PushKey(SDLK_RETURN, true);
	EXPECT_EQ(PolledButton(STANDIN_MENU), -1);
	pJoystick->opened = false;
}

TEST_F(StandinTest, ShootKeyHeldMakesTheJumpThrow)
{
	// Space held: the jump press throws instead of jumping.
	PushKey(SDLK_SPACE, true);
	PushKey(SDLK_UP, true);
	PollEvents();
	EXPECT_TRUE(pJoystick->held_shoot);
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);

	// Released: the jump jumps.
	PushKey(SDLK_UP, false);
	PushKey(SDLK_SPACE, false);
	PushKey(SDLK_UP, true);
	PollEvents();
	EXPECT_FALSE(pJoystick->held_shoot);
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 8.0);
}

TEST_F(StandinTest, ItemKeyHeldTakesTheNextPress)
{
	PushKey(STANDIN_KEY_ITEM, true);
	PushKey(SDLK_UP, true);
	PollEvents();
	EXPECT_TRUE(pJoystick->held_item);
	EXPECT_DOUBLE_EQ(pPlayer->jump_request, 0.0);  // released the item instead
	PushKey(STANDIN_KEY_ITEM, false);
	PollEvents();
	EXPECT_FALSE(pJoystick->held_item);
}

TEST_F(StandinTest, ShootKeyThatWalksStaysAWalkingKey)
{
	pPreferences->Key_shoot = SDLK_LEFT;
	PushKey(SDLK_LEFT, true);
	EXPECT_EQ(PolledButton(STANDIN_LEVEL), -1);
	pPreferences->Key_shoot = SDLK_x;
	PushKey(SDLK_x, true);
	EXPECT_EQ(PolledButton(STANDIN_LEVEL), PAD_SHOOT);
}

TEST_F(StandinTest, ModalLoopsReadTheStandinAsThePad)
{
	PushKey(SDLK_RETURN, true);
	ASSERT_TRUE(PollEvent(&InputEvent));
	EXPECT_TRUE(JoyButtonPressed(JOYBUTTON_START));
}

}  // namespace
