#include "editor/mouse_cursor.h"

cMouseCursor* pMouseCursor = nullptr;

cMouseCursor::cMouseCursor(double x, double y)
	: cSprite(nullptr, x, y), camera_drag(false), selected_object(nullptr), copy_object(nullptr),
	  grab_x(0), grab_y(0), left_pressed(false), right_pressed(false), middle_pressed(false),
	  doubleclick_time(0.0)
{
}

cMouseCursor::~cMouseCursor() {}

void cMouseCursor::UpdatePosition() {}
