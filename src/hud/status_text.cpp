#include "hud/status_text.h"

cStatusText::cStatusText(double x, double y) : cSprite(nullptr, x, y), shadow(nullptr)
{
	type = TYPE_STATUSTEXT;
	array = ARRAY_HUD;
	massive = false;
}

cStatusText::~cStatusText() {}
