/*
 * Keeps the pointer's position and button state and draws its picture. UpdatePosition refreshes
 * MouseX and MouseY, which the rectangle test and the drawing read as screen coordinates, while
 * posx and posy add the camera offset in level mode. Update draws according to the pick, selection
 * and buttons that stand at that moment.
 */
#include "editor/mouse_cursor.h"

#include "platform/globals.h"
#include "platform/preferences.h"

cMouseCursor* pMouseCursor = nullptr;

cMouseCursor::cMouseCursor(double x, double y)
	: cSprite(GetImage("game/mouse.png"), x, y), axis_image(GetImage("game/axis_m.png")), camera_drag(false), selected_object(nullptr), copy_object(nullptr),
	  grab_x(0), grab_y(0), left_pressed(false), right_pressed(false), middle_pressed(false),
	  doubleclick_time(0.0)
{
}

cMouseCursor::~cMouseCursor()
{
	// DrawReadout renders these two surfaces for this object alone; the pictures from GetImage are
	// not freed here.
	if (readout_image) {
		SDL_FreeSurface(readout_image);
	}
	if (readout_shadow) {
		SDL_FreeSurface(readout_shadow);
	}
}

void cMouseCursor::ForgetLevel()
{
	collision_kind = COLLIDE_NONE;
	selected_object = nullptr;
	copy_object = nullptr;
}

void cMouseCursor::ReleaseButtons()
{
	left_pressed = false;
	right_pressed = false;
	middle_pressed = false;
}

void cMouseCursor::UpdatePosition()
{
	SDL_GetMouseState(&MouseX, &MouseY);
	// The level position stays put during a camera drag; otherwise MouseX 100 with CameraX 500
	// gives posx 600.
	if (GameMode == MODE_LEVEL && !camera_drag) {
		SetPos(MouseX + CameraX, MouseY + CameraY);
	}
	rect.x = RectCoord(posx);
	rect.y = RectCoord(posy);
}

bool cMouseCursor::IsMouseInRect(const SDL_Rect* r) const
{
	if (!r) {
		return false;
	}
	return MouseX >= r->x && MouseX <= r->x + r->w && MouseY >= r->y && MouseY <= r->y + r->h;
}

static void BlitAtMouse(SDL_Surface* picture)
{
	if (!picture || !Screen) {
		return;
	}
	SDL_Rect dest = {RectCoord(MouseX), RectCoord(MouseY), 0, 0};
	SDL_BlitSurface(picture, nullptr, Screen, &dest);
}

void cMouseCursor::Update()
{
	if (GameMode == MODE_MENU) {
		BlitAtMouse(image);
	} else if (GameMode == MODE_LEVEL) {
		if (camera_drag) {
			BlitAtMouse(axis_image);
		} else if (!left_pressed) {
			if (selected_object || collision_kind == COLLIDE_EDITOR_ITEM || collision_kind == COLLIDE_EDITOR_MENU ||
			    collision_kind == COLLIDE_SCROLLER) {
				DrawRect();
			}
			DrawReadout();
			BlitAtMouse(image);
		} else {
			DrawReadout();
			// The readout still shows when the preference hides the pointer during a drag.
			if (!selected_object || !pPreferences->Hide_Mousecursor_automatically) {
				BlitAtMouse(image);
			}
		}
	}
}
