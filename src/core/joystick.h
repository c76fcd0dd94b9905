// The console's pad, an SDL joystick.
#ifndef QB_CORE_JOYSTICK_H
#define QB_CORE_JOYSTICK_H

class cJoystick {
public:
	cJoystick();
	~cJoystick();

	void Reset();

	bool held_left, held_right, held_up, held_down, held_shoot, held_item;
};

#endif
