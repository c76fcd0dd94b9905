#include "core/joystick.h"

cJoystick::cJoystick()
	: held_left(false), held_right(false), held_up(false), held_down(false), held_shoot(false),
	  held_item(false)
{
}

cJoystick::~cJoystick() {}

void cJoystick::Reset()
{
	held_left = false;
	held_right = false;
	held_up = false;
	held_down = false;
}
