// The console's pad, SDL joystick 0. In a level its buttons and axes become
// presses and releases of the preference keys; the modal loops read raw
// button presses with JoyButtonPressed.
#ifndef QB_PLATFORM_JOYSTICK_H
#define QB_PLATFORM_JOYSTICK_H

#include <SDL.h>

// Arguments of JoyButtonPressed, each naming one button of the pad.
enum JoyButtonName {
	JOYBUTTON_START = 1,  // button 8
	JOYBUTTON_LEFT = 2,   // button 2
	JOYBUTTON_RIGHT = 3,  // button 6
	JOYBUTTON_UP = 4,     // button 0
	JOYBUTTON_DOWN = 5,   // button 4
	JOYBUTTON_L = 6       // button 10, back
};

// Button numbers of the pad.
enum PadButton {
	PAD_UP = 0,
	PAD_LEFT = 2,
	PAD_DOWN = 4,
	PAD_RIGHT = 6,
	PAD_START = 8,
	PAD_BACK = 10,
	PAD_JUMP = 12,
	PAD_SHOOT = 13,
	PAD_ITEM = 15
};

const unsigned int JOY_STORED_BUTTONS = 15;

class cJoystick {
public:
	cJoystick();
	~cJoystick();

	// Opens pad 0; false (and the pad switched off) when there is none.
	bool Init();
	bool OpenStick(int index);

	// InputEvent is a button or an axis event of the pad: turned into key
	// presses and releases for the level's key handlers (KeyHooks, hooks.h).
	void HandleButton();
	void HandleAxis();

	// The level was unloaded: nothing is held any more (but shoot and item).
	void Reset();

	bool GetButton(unsigned int index) const;
	void SetButton(unsigned int index, bool pressed);

	bool IsLeft(int zone) const;
	bool IsRight(int zone) const;
	bool IsUp(int zone) const;
	bool IsDown(int zone) const;

	// Drops every pending event.
	void ClearEvents();

	SDL_Joystick* joystick;
	int buttons[JOY_STORED_BUTTONS];
	bool held_left, held_right, held_up, held_down, held_shoot, held_item;
	int dead_zone;
	int stick_index;
	bool opened;
	int num_buttons, num_axes, num_balls;
	bool debug;
};

// Whether InputEvent is a press of the button that `which` names.
bool JoyButtonPressed(int which);

extern cJoystick* pJoystick;

#endif
