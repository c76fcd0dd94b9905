/*
 * Builds, draws and deletes the HUD displays. One list owns them, while the display globals only
 * point at its objects. Load fills both from the player's values, Update walks the list, and Clear
 * empties both. pPlayer must exist before Load or Refresh, since both read its values.
 */
#include "hud/hud_manager.h"

#include "hud/debug_display.h"
#include "hud/gold_display.h"
#include "hud/hud_layout.h"
#include "hud/item_box.h"
#include "hud/live_display.h"
#include "hud/menu_background.h"
#include "hud/player_points.h"
#include "hud/status_text.h"
#include "hud/time_display.h"
#include "objects/player.h"
#include "platform/globals.h"
#include "platform/screen_size.h"

cHudManager* pHudManager = nullptr;

cHudManager::cHudManager() : loaded(false)
{
	Load();
}

cHudManager::~cHudManager()
{
	Clear();
}

void cHudManager::Load()
{
	// The constructor already loads, so a later call only refreshes, until Clear resets the flag.
	if (loaded) {
		Refresh();
		return;
	}
	Clear();
	const int w = LayoutScreenWidth();

	Add(new cMenuBackground(25, 15));

	pPointsDisplay = new cPlayerPoints(HudLeftX(), HudRow1Y());
	Add(pPointsDisplay);
	pPointsDisplay->SetPoints(pPlayer->points);

	pTimeDisplay = new cTimeDisplay(HudTimeX(), HudRow1Y());
	Add(pTimeDisplay);

	pDebugDisplay = new cDebugDisplay(w / 2 - 100, HudMessageY());
	Add(pDebugDisplay);

	pLiveDisplay = new cLiveDisplay(w - w / 10, HudRow1Y());
	Add(pLiveDisplay);
	pLiveDisplay->SetLives(pPlayer->lives);

	pGoldDisplay = new cGoldDisplay(HudGoldTextX(), HudRow2Top(HudTextHeight()));
	Add(pGoldDisplay);
	// At 100 gold or more SetGold also uses the lives and points displays, so both have to be
	// created before this call.
	pGoldDisplay->SetGold(pPlayer->gold);

	pItemBox = new cItemBox(HudItemBoxX(), HudRow2Y());
	Add(pItemBox);

	loaded = true;
}

void cHudManager::Refresh()
{
	pLiveDisplay->SetLives(pPlayer->lives);
	pGoldDisplay->SetGold(pPlayer->gold);
	pPointsDisplay->AddPoints(0, 0, 0);
	pTimeDisplay->Update();
	pDebugDisplay->Update();
	pItemBox->Update();
}

void cHudManager::Update()
{
	// By index: a display may show a message that draws the HUD again.
	for (size_t i = 0; i < objects.size(); ++i) {
		if (objects[i]) {
			objects[i]->Update();
		}
	}
}

void cHudManager::Clear()
{
	if (objects.empty()) {
		return;
	}
	for (cSprite* object : objects) {
		delete object;
	}
	objects.clear();
	// These pointed at the objects just deleted; a null tells other code that the display is gone.
	pPointsDisplay = nullptr;
	pTimeDisplay = nullptr;
	pLiveDisplay = nullptr;
	pGoldDisplay = nullptr;
	pItemBox = nullptr;
	pDebugDisplay = nullptr;
	loaded = false;
}

void cHudManager::Add(cSprite* object)
{
	objects.push_back(object);
}

unsigned int cHudManager::Count() const
{
	return static_cast<unsigned int>(objects.size());
}
