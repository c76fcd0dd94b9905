/*
 * Toggles full screen through SDL, and does nothing while there is no Screen.
 */
#include "core/video.h"

#include "core/globals.h"

void ToggleFullscreen()
{
	if (Screen) {
		SDL_WM_ToggleFullScreen(Screen);
	}
}
