// The console's pad, an SDL joystick.
#ifndef QB_CORE_JOYSTICK_H
#define QB_CORE_JOYSTICK_H

// What JoyButtonPressed can ask for, and the pad buttons they stand for.
enum JoyButtons {
	JOYBUTTON_START = 1, // button 8
	JOYBUTTON_LEFT = 2,  // button 2
	JOYBUTTON_RIGHT = 3, // button 6
	JOYBUTTON_UP = 4,    // button 0
	JOYBUTTON_DOWN = 5,  // button 4
	JOYBUTTON_L = 6      // button 10
};

// True when InputEvent is a press of the pad button that `which` names.
bool JoyButtonPressed(int which);

class cJoystick {
public:
	cJoystick();
	~cJoystick();

	void Reset();

	bool held_left, held_right, held_up, held_down, held_shoot, held_item;
};

#endif
