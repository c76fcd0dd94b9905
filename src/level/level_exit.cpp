#include "level/level_exit.h"

#include <SDL_gfxPrimitives.h>

#include "core/globals.h"

cLevelExit::cLevelExit(double x, double y, int new_exit_type, const std::string& new_destination)
	: cActiveSprite(x, y), exit_type(new_exit_type), destination(new_destination)
{
	type = TYPE_LEVELEXIT;
	visible = true;
	massive = false;
	rect.w = 20;
	rect.h = 20;
	SetPos(x, y);
}

cLevelExit::~cLevelExit() = default;

void cLevelExit::Draw(SDL_Surface* target)
{
	rect.x = RectCoord(start_posx);
	rect.y = RectCoord(start_posy);
	if (!EditorEnabled || !IsOnScreen() || !target) {
		return;
	}
	const int cx = static_cast<int>(CameraX);
	const int cy = static_cast<int>(CameraY);
	const Sint16 x1 = RectCoord(static_cast<double>(rect.x) - cx);
	const Sint16 y1 = RectCoord(static_cast<double>(rect.y) - cy);
	const Sint16 x2 = RectCoord(static_cast<double>(x1) + rect.w);
	const Sint16 y2 = RectCoord(static_cast<double>(y1) + rect.h);
	if (destination.empty()) {
		boxRGBA(target, x1, y1, x2, y2, 255, 0, 0, 126);
	} else {
		boxRGBA(target, x1, y1, x2, y2, 200, 0, 255, 126);
	}
}

void cLevelExit::Update()
{
	Draw(Screen);
}
