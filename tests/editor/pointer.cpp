/*
 * Warps the mouse and drains the event queue first, then sets the mouse globals and the cursor's
 * level position and whole-pixel rect.
 */
#include "editor/pointer.h"

#include <SDL.h>

#include "editor/mouse_cursor.h"
#include "platform/globals.h"
#include "support/events.h"

void PointerAt(int x, int y)
{
	SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
	DrainEvents();
	MouseX = x;
	MouseY = y;
	pMouseCursor->posx = x + CameraX;
	pMouseCursor->posy = y + CameraY;
	pMouseCursor->rect.x = static_cast<Sint16>(pMouseCursor->posx);
	pMouseCursor->rect.y = static_cast<Sint16>(pMouseCursor->posy);
}
