#include "editor/mouse_cursor.h"

cMouseCursor::cMouseCursor(double x, double y)
	: cSprite(nullptr, x, y), selected_object(nullptr), copy_object(nullptr)
{
}
cMouseCursor::~cMouseCursor() {}

void cMouseCursor::UpdateDoubleClick() {}
void cMouseCursor::UpdatePosition() {}
void cMouseCursor::UpdateSelected() {}
void cMouseCursor::EditorUpdate() {}
