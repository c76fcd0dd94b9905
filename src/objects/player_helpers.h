// Small helpers shared by the hero's source files.
#ifndef QB_OBJECTS_PLAYER_HELPERS_H
#define QB_OBJECTS_PLAYER_HELPERS_H

#include <SDL.h>

#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"

namespace player_detail {

inline double SF()
{
	return Framerate.SpeedFactor;
}

inline bool LeftKeyHeld() { return KeyHeld(pPreferences->Key_left); }
inline bool RightKeyHeld() { return KeyHeld(pPreferences->Key_right); }
inline bool UpKeyHeld() { return KeyHeld(pPreferences->Key_up); }
inline bool DownKeyHeld() { return KeyHeld(pPreferences->Key_down); }

// Left or right on the keyboard or the pad.
inline bool DirectionHeld()
{
	return LeftKeyHeld() || RightKeyHeld() || pJoystick->held_left || pJoystick->held_right;
}

// The jump key on the keyboard, the pad's up or its jump button.
inline bool JumpKeyHeld()
{
	if (UpKeyHeld()) {
		return true;
	}
	return pJoystick->held_up || pJoystick->GetButton(static_cast<unsigned int>(pPreferences->Joy_jump));
}

inline void PlayerSound(const char* file, int channel)
{
	pAudio->PlaySound(file, channel, -1);
}

}  // namespace player_detail

#endif
