/*
 * Turns joystick events into presses and releases of keyboard keys, so that the level's key
 * handlers need not know about the pad. The handlers read the global InputEvent, which must
 * already hold the event, and pass key codes on through KeyHooks. The held flags remember which
 * directions are down, so that axis motion sends a key only when the direction changes. Button
 * events made from the keyboard take the same path, even while no pad is open.
 */
#include "platform/joystick.h"

#include <cstdio>

#include "platform/globals.h"
#include "platform/hooks.h"
#include "platform/pad_standin.h"
#include "platform/preferences.h"

cJoystick* pJoystick = nullptr;

static bool JoyEnabled()
{
	return pPreferences && pPreferences->Joy_enabled;
}

static SDLKey PrefKey(int key)
{
	return static_cast<SDLKey>(key);
}

static void KeyDown(SDLKey key)
{
	KeyHooks.key_down(key);
}

static void KeyUp(SDLKey key)
{
	KeyHooks.key_up(key);
}

// The members get their values before Init runs, because Init may open the pad and overwrite the
// index, the counts and the opened flag.
cJoystick::cJoystick()
	: joystick(nullptr), held_left(false), held_right(false), held_up(false), held_down(false),
	  held_shoot(false), held_item(false), dead_zone(3000), stick_index(0), opened(false),
	  num_buttons(0), num_axes(0), num_balls(0), debug(true)
{
	for (int& b : buttons) {
		b = 0;
	}
	Init();
}

cJoystick::~cJoystick()
{
	if (!joystick) {
		return;
	}
	SDL_JoystickClose(joystick);
	joystick = nullptr;
	for (int& b : buttons) {
		b = 0;
	}
	held_left = held_right = held_up = held_down = false;
	num_buttons = num_axes = num_balls = 0;
	opened = false;
	printf("Joystick %d closed\n", stick_index);
	stick_index = 0;
}

// True means only that a pad was found; whether it could be opened is told by `opened`.
bool cJoystick::Init()
{
	const int count = SDL_NumJoysticks();
	if (count <= 0) {
		puts("No joysticks available");
		if (pPreferences) {
			// Off for this run only: the player's choice is what gets saved.
			pPreferences->SwitchOffJoystickForRun();
		}
		return false;
	}
	printf("Joysticks found : %d\n\n", count);
	// SDL queues joystick events only while this state is enabled; without it the pad would have
	// to be polled.
	SDL_JoystickEventState(SDL_ENABLE);
	OpenStick(0);
	puts("Joypad System Initialised");
	return true;
}

bool cJoystick::OpenStick(int index)
{
	SDL_Joystick* stick = SDL_JoystickOpen(index);
	if (!stick) {
		printf("Couldn't open joystick %d\n", index);
		opened = false;
		return false;
	}
	joystick = stick;
	stick_index = index;
	num_buttons = SDL_JoystickNumButtons(stick);
	num_axes = SDL_JoystickNumAxes(stick);
	num_balls = SDL_JoystickNumBalls(stick);
	// SDL may have no name for the device and return null, which must not reach printf's %s.
	const char* name = SDL_JoystickName(index);
	printf("Opened Joystick %d\n", index);
	printf("Name: %s\n", name ? name : "");
	printf("Number of Axes: %d\n", num_axes);
	printf("Number of Buttons: %d\n", num_buttons);
	printf("Number of Balls: %d\n\n", num_balls);
	opened = true;
	return true;
}

void cJoystick::HandleButton()
{
	// Button events the keyboard makes while no pad is open count as the pad's.
	if (!pPreferences || (!IsPadStandinEvent(InputEvent) && (!JoyEnabled() || !opened))) {
		return;
	}
	const bool pressed = InputEvent.type == SDL_JOYBUTTONDOWN;
	if (!pressed && InputEvent.type != SDL_JOYBUTTONUP) {
		return;
	}
	const cPreferences* prefs = pPreferences;
	switch (InputEvent.jbutton.button) {
	case PAD_LEFT:
		pressed ? KeyDown(PrefKey(prefs->Key_left)) : KeyUp(PrefKey(prefs->Key_left));
		held_left = pressed;
		break;
	case PAD_DOWN:
		pressed ? KeyDown(PrefKey(prefs->Key_down)) : KeyUp(PrefKey(prefs->Key_down));
		held_down = pressed;
		break;
	case PAD_RIGHT:
		pressed ? KeyDown(PrefKey(prefs->Key_right)) : KeyUp(PrefKey(prefs->Key_right));
		held_right = pressed;
		break;
	case PAD_BACK:
		pressed ? KeyDown(SDLK_ESCAPE) : KeyUp(SDLK_ESCAPE);
		break;
	// Jump sends the same key as the up direction, so both share held_up.
	case PAD_JUMP:
		pressed ? KeyDown(PrefKey(prefs->Key_up)) : KeyUp(PrefKey(prefs->Key_up));
		held_up = pressed;
		break;
	case PAD_SHOOT:
		// Only the flag: the next key press in the level throws.
		held_shoot = pressed;
		break;
	case PAD_ITEM:
		pressed ? KeyDown(SDLK_RETURN) : KeyUp(SDLK_RETURN);
		held_item = pressed;
		break;
	// PAD_UP and PAD_START end here and send no key; JoyButtonPressed can still see them in
	// InputEvent.
	default:
		break;
	}
}

void cJoystick::HandleAxis()
{
	if (!JoyEnabled()) {
		return;
	}
	// Switching the pad off makes JoyEnabled false, so later calls return above and the message is
	// not repeated.
	if (!opened) {
		if (debug) {
			puts("No Joysticks opened : Joypad is now Disabled");
		}
		pPreferences->SwitchOffJoystickForRun();
		return;
	}
	if (InputEvent.type != SDL_JOYAXISMOTION) {
		return;
	}
	const cPreferences* prefs = pPreferences;
	const int value = InputEvent.jaxis.value;
	if (InputEvent.jaxis.axis == 0) {
		// With the dead zone at 3000, -3001 counts as left, while -3000 to 3000 counts as centred.
		if (value < -dead_zone) {
			if (debug) {
				puts("Joystick : Left Button pressed");
			}
			// The opposite key is released before the new one is pressed, since a fast flick can
			// jump from one side to the other without an event in the centre.
			if (held_right) {
				KeyUp(PrefKey(prefs->Key_right));
			}
			// An axis sends many events while it is being pushed; the flag lets only the first of
			// them press the key.
			if (!held_left) {
				KeyDown(PrefKey(prefs->Key_left));
			}
			held_right = false;
			held_left = true;
		} else if (value > dead_zone) {
			if (debug) {
				puts("Joystick : Right Button pressed");
			}
			if (held_left) {
				KeyUp(PrefKey(prefs->Key_left));
			}
			if (!held_right) {
				KeyDown(PrefKey(prefs->Key_right));
			}
			held_right = true;
			held_left = false;
		} else {
			if (held_left) {
				KeyUp(PrefKey(prefs->Key_left));
			}
			if (held_right) {
				KeyUp(PrefKey(prefs->Key_right));
			}
			held_left = held_right = false;
		}
	} else if (InputEvent.jaxis.axis == 1) {
		// Up sends no key of its own: it releases down and sets held_up.
		if (value < -dead_zone) {
			if (debug) {
				puts("Joystick : Up Button pressed");
			}
			if (held_down) {
				KeyUp(PrefKey(prefs->Key_down));
			}
			held_down = false;
			// Down needs twice the dead zone: at 3000 a value of 4000 is still centred and 6001 is
			// down, so a slightly slanted push sideways does not press it.
			held_up = true;
		} else if (value > 2 * dead_zone) {
			if (debug) {
				puts("Joystick : Down Button pressed");
			}
			if (!held_down) {
				KeyDown(PrefKey(prefs->Key_down));
			}
			held_down = true;
			held_up = false;
		} else {
			if (held_down) {
				KeyUp(PrefKey(prefs->Key_down));
			}
			held_down = held_up = false;
		}
	}
}

// Clears the flags without sending key releases, so a handler that still counts a key as down is
// not told.
void cJoystick::Reset()
{
	for (int& b : buttons) {
		b = 0;
	}
	held_left = held_right = held_up = held_down = false;
}

bool cJoystick::GetButton(unsigned int index) const
{
	// The index is unsigned, so this one comparison covers every bad value, and the array is read
	// only after it.
	return index < JOY_STORED_BUTTONS && buttons[index] != 0;
}

// Fills the table that GetButton reads; HandleButton keeps its own held flags and does not write
// here.
void cJoystick::SetButton(unsigned int index, bool pressed)
{
	if (index >= JOY_STORED_BUTTONS) {
		return;
	}
	buttons[index] = pressed ? 1 : 0;
	printf(pressed ? "Joystick %d : Joy Button %u pressed\n" : "Joystick %d : Joy Button %u released\n",
	       stick_index, index);
}

// Looks at the current InputEvent alone, not at the held flags: a stick that is held still without
// a new event gives false. The zone is exclusive on both sides.
static bool AxisBeyond(int axis, int zone, bool negative)
{
	if (!JoyEnabled() || InputEvent.type != SDL_JOYAXISMOTION || InputEvent.jaxis.axis != axis) {
		return false;
	}
	return negative ? InputEvent.jaxis.value < -zone : InputEvent.jaxis.value > zone;
}

bool cJoystick::IsLeft(int zone) const
{
	return AxisBeyond(0, zone, true);
}

bool cJoystick::IsRight(int zone) const
{
	return AxisBeyond(0, zone, false);
}

bool cJoystick::IsUp(int zone) const
{
	return AxisBeyond(1, zone, true);
}

bool cJoystick::IsDown(int zone) const
{
	return AxisBeyond(1, zone, false);
}

void cJoystick::ClearEvents()
{
	SDL_Event event;
	while (PollEvent(&event)) {
	}
}

// Checks neither the preference nor whether a pad is open, so presses made from the keyboard count
// too. An unknown name gives false.
bool JoyButtonPressed(int which)
{
	int button;
	switch (which) {
	case JOYBUTTON_START:
		button = PAD_START;
		break;
	case JOYBUTTON_LEFT:
		button = PAD_LEFT;
		break;
	case JOYBUTTON_RIGHT:
		button = PAD_RIGHT;
		break;
	case JOYBUTTON_UP:
		button = PAD_UP;
		break;
	case JOYBUTTON_DOWN:
		button = PAD_DOWN;
		break;
	case JOYBUTTON_L:
		button = PAD_BACK;
		break;
	default:
		return false;
	}
	return InputEvent.type == SDL_JOYBUTTONDOWN && InputEvent.jbutton.button == button;
}
