#include "hud/hud_manager.h"

#include "core/globals.h"
#include "core/preferences.h"
#include "hud/debug_display.h"

cHudManager::cHudManager()
{
	const int w = pPreferences ? pPreferences->Screen_W : 320;
	pDebugDisplay = new cDebugDisplay(w / 2 - 100, 80);
}

cHudManager::~cHudManager()
{
	delete pDebugDisplay;
	pDebugDisplay = nullptr;
}

void cHudManager::Load() {}
void cHudManager::Update() {}

cTimeDisplay::cTimeDisplay(double x, double y) : cStatusText(x, y), counter(-1.0)
{
	type = TYPE_TIMEDISPLAY;
}

cTimeDisplay::~cTimeDisplay() {}
