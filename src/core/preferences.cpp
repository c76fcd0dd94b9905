/*
 * Fills the settings with defaults on construction and hands the audio switches to the audio
 * object when asked.
 */
#include "core/preferences.h"

#include "core/audio.h"
#include "core/globals.h"

cPreferences::cPreferences()
{
	Default();
}

cPreferences::~cPreferences() = default;

void cPreferences::Default()
{
	Music = true;
	Sounds = true;
	Fullscreen = true;
	Joy_enabled = true;
	Hide_Mousecursor_automatically = false;
	Background_images_disabled = false;
	Screen_W = 320;
	Screen_H = 240;
	Bpp = 16;
	Key_up = SDLK_UP;
	Key_down = SDLK_DOWN;
	Key_left = SDLK_LEFT;
	Key_right = SDLK_RIGHT;
	Key_shoot = SDLK_SPACE;
	Joy_shoot = 1;
	Joy_jump = 0;
	Joy_exit = 2;
	Joy_item = 3;
	level_dir = "data/levels";
}

// Without pAudio nothing happens, so settings applied before it exists must be applied again
// afterwards.
void cPreferences::ApplyAudio()
{
	if (pAudio) {
		pAudio->music_enabled = Music;
		pAudio->sound_enabled = Sounds;
	}
}
