// The keys of level play that act on the editor while it is on.
#include "editor/editor_keys.h"

#include "core/object_arrays.h"
#include "core/sprite.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"

namespace {

// End in the editor: the level exit furthest right, or null.
cSprite* RightmostLevelExit()
{
	cSprite* found = nullptr;
	for (size_t i = 0; i < ActiveObjects.size(); ++i) {
		cSprite* obj = ActiveObjects[i];
		// Exits at x 0 or further left are passed over. Of two at the same x the first in the
		// array stays, as the comparison is strict.
		if (obj && obj->type == TYPE_LEVELEXIT && obj->posx > 0.0 && (!found || obj->posx > found->posx)) {
			found = obj;
		}
	}
	return found;
}

// Keypad 2, 4, 6, 8 in the editor with a selected object.
void KeypadStep(SDLKey key)
{
	cMouseCursor* cursor = pMouseCursor;
	cSprite* obj = cursor->selected_object;
	int dx = 0;
	int dy = 0;
	if (key == SDLK_KP2) {
		dy = 1;
	} else if (key == SDLK_KP4) {
		dx = -1;
	} else if (key == SDLK_KP6) {
		dx = 1;
	} else {
		dy = -1;
	}
	// Without middle_pressed the keypad only nudges the camera by one unit; the object stays as it
	// is.
	if (!cursor->middle_pressed) {
		CameraX += dx;
		CameraY += dy;
		return;
	}
	if (!obj->start_image) {
		return;
	}
	// A copy one cell further, and the camera follows it.
	const double step_x = dx * obj->start_image->w;
	// One of dx and dy is 0, so a picture 32 wide and keypad 6 give a step of (32, 0).
	const double step_y = dy * obj->start_image->h;
	cursor->CopyObject(obj, obj->posx + step_x, obj->posy + step_y);
	CameraX += step_x;
	CameraY += step_y;
}

}  // namespace

void EditorKeyDown(SDLKey key)
{
	cMouseCursor* cursor = pMouseCursor;

	switch (key) {
	case SDLK_F1:
		return;
	case SDLK_HOME:
		CameraX = 0.0;
		CameraY = 0.0;
		return;
	case SDLK_END:
		if (cSprite* exit = RightmostLevelExit()) {
			// Half a screen is taken off so that the exit's position lands in the middle of the
			// view.
			CameraX = exit->posx - LayoutScreenWidth() / 2;
			CameraY = exit->posy - LayoutScreenHeight() / 2;
		}
		return;
	case SDLK_n:
		CameraX += LayoutScreenWidth();
		return;
	case SDLK_p:
		CameraX -= LayoutScreenWidth();
		return;
	default:
		break;
	}
	if ((key == SDLK_KP2 || key == SDLK_KP4 || key == SDLK_KP6 || key == SDLK_KP8) &&
	    cursor->selected_object) {
		// KeypadStep reads the selected object without a check, so the test above has to come
		// first.
		KeypadStep(key);
		return;
	}
	if (key == SDLK_m && cursor->selected_object) {
		pLevelEditor->CycleMassiveType();
		return;
	}
	if (key == SDLK_c && LeftCtrlHeld() && cursor->selected_object) {
		// Only the pointer is kept; the copy is made at each Ctrl+V, from the object as it is
		// then.
		cursor->copy_object = cursor->selected_object;
		return;
	}
	if (key == SDLK_v && LeftCtrlHeld() && cursor->copy_object) {
		cSprite* source = cursor->copy_object;
		cursor->CopyObject(source, cursor->posx, cursor->posy);
		cursor->grab_x = source->rect.w / 2;
		cursor->grab_y = source->rect.h / 2;
	}
}
