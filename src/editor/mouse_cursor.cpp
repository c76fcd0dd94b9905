#include "editor/mouse_cursor.h"

cMouseCursor::cMouseCursor(double x, double y) : cSprite(nullptr, x, y) {}
cMouseCursor::~cMouseCursor() {}

void cMouseCursor::UpdateDoubleClick() {}
void cMouseCursor::UpdatePosition() {}
void cMouseCursor::UpdateSelected() {}
