// Small helpers shared by the hero's source files.
#ifndef QB_OBJECTS_PLAYER_HELPERS_H
#define QB_OBJECTS_PLAYER_HELPERS_H

#include <SDL.h>

#include "core/audio.h"
#include "core/framerate.h"
#include "core/globals.h"
#include "core/joystick.h"
#include "core/preferences.h"

namespace player_detail {

inline double SF()
{
	return Framerate.SpeedFactor;
}

inline int ScreenW()
{
	return pPreferences ? pPreferences->Screen_W : 320;
}

inline int ScreenH()
{
	return pPreferences ? pPreferences->Screen_H : 240;
}

// Preference keys run up to 1000, the key-state array only to SDLK_LAST.
inline bool KeyHeld(int key)
{
	return KeyState && key >= 0 && key < SDLK_LAST && KeyState[key];
}

inline bool LeftKeyHeld() { return pPreferences && KeyHeld(pPreferences->Key_left); }
inline bool RightKeyHeld() { return pPreferences && KeyHeld(pPreferences->Key_right); }
inline bool UpKeyHeld() { return pPreferences && KeyHeld(pPreferences->Key_up); }
inline bool DownKeyHeld() { return pPreferences && KeyHeld(pPreferences->Key_down); }

// Left or right on the keyboard or the pad.
inline bool DirectionHeld()
{
	return LeftKeyHeld() || RightKeyHeld() || (pJoystick && (pJoystick->held_left || pJoystick->held_right));
}

// The jump key on the keyboard, the pad's up or its jump button.
inline bool JumpKeyHeld()
{
	if (UpKeyHeld()) {
		return true;
	}
	return pJoystick && (pJoystick->held_up ||
	                     (pPreferences && pJoystick->GetButton(static_cast<unsigned int>(pPreferences->Joy_jump))));
}

inline void PlayerSound(const char* file, int channel)
{
	if (pAudio) {
		pAudio->PlaySound(file, channel, -1);
	}
}

}  // namespace player_detail

#endif
