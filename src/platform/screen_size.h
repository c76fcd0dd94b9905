// The two screen sizes the game asks for, each under its own name. They
// differ whenever the preferences name another size than the screen that is
// open (that is always opened at 320 x 240), so a caller picks by what it
// measures:
// - the real screen: the open video surface, for what is drawn or clicked
//   on it (the editor, the menus, the text box, the dialogs);
// - the layout screen: the preferences' Screen_W x Screen_H, which only place
//   things (a level file's y, the map's path picture, the HUD, culling, the
//   savegame's position).
// Inline: culling asks for the layout size once per sprite every frame.
#ifndef QB_PLATFORM_SCREEN_SIZE_H
#define QB_PLATFORM_SCREEN_SIZE_H

#include "platform/globals.h"
#include "platform/preferences.h"

// Both stand at 320 x 240 while there is no screen or no preferences.
const int DEFAULT_SCREEN_W = 320;
const int DEFAULT_SCREEN_H = 240;

// The open screen's size.
inline int RealScreenWidth()
{
	return Screen ? Screen->w : DEFAULT_SCREEN_W;
}

inline int RealScreenHeight()
{
	return Screen ? Screen->h : DEFAULT_SCREEN_H;
}

// The preferences' size, which the game lays things out in.
inline int LayoutScreenWidth()
{
	return pPreferences ? pPreferences->Screen_W : DEFAULT_SCREEN_W;
}

inline int LayoutScreenHeight()
{
	return pPreferences ? pPreferences->Screen_H : DEFAULT_SCREEN_H;
}

#endif
