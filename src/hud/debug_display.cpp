#include "hud/debug_display.h"

cDebugDisplay::cDebugDisplay(double x, double y) : cStatusText(x, y), counter(0.0)
{
	type = TYPE_DEBUGDISPLAY;
}

cDebugDisplay::~cDebugDisplay() {}

void cDebugDisplay::DrawDebugInfo() {}
