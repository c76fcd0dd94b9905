/*
 * Recognises pad button presses in the shared InputEvent and stores which pad inputs are held.
 */
#include "core/joystick.h"

#include "core/globals.h"

bool JoyButtonPressed(int which)
{
	// Indexed by JoyButtons, which starts at 1, so slot 0 is filler: JOYBUTTON_L, 6, gives button
	// 10.
	static const int buttons[] = {-1, 8, 2, 6, 0, 4, 10};
	if (which < JOYBUTTON_START || which > JOYBUTTON_L || InputEvent.type != SDL_JOYBUTTONDOWN) {
		return false;
	}
	return InputEvent.jbutton.button == buttons[which];
}

cJoystick::cJoystick()
	: held_left(false), held_right(false), held_up(false), held_down(false), held_shoot(false),
	  held_item(false)
{
}

cJoystick::~cJoystick() {}

// Clears the directions only; held_shoot and held_item keep their values.
void cJoystick::Reset()
{
	held_left = false;
	held_right = false;
	held_up = false;
	held_down = false;
}
