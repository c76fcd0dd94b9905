/*
 * Keeps the player's gold total, trades 100 pieces for a life and draws the count outside the
 * editor. AddGold goes through SetGold, which stores the total in the player and composes the text
 * that Update later draws.
 */
#include "hud/gold_display.h"

#include <cassert>
#include <cstdio>

#include "hud/live_display.h"
#include "hud/player_points.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/globals.h"
#include "platform/helpers.h"

cGoldDisplay* pGoldDisplay = nullptr;

cGoldDisplay::cGoldDisplay(double x, double y) : cStatusText(x, y)
{
	type = TYPE_GOLDDISPLAY;
	text[0] = '\0';
}

cGoldDisplay::~cGoldDisplay() {}

void cGoldDisplay::SetGold(int gold)
{
	if (!pPlayer) {
		return;
	}
	pPlayer->gold = gold;
	// A total of 130 leaves 30 pieces, adds one life and shows x30.
	if (gold >= 100) {
		// One life, whatever the amount.
		pPlayer->gold = gold - 100;
		pAudio->PlaySound("data/sounds/live_up.ogg");
		pLiveDisplay->SetLives(SaturatingAdd(pPlayer->lives, 1));
		assert(pPointsDisplay);
		const int image_w = pPlayer->image ? pPlayer->image->w : 0;
		pPointsDisplay->StartFloatingText("1UP", Font, ColorRed, pPlayer->posx + image_w / 3,
		                                  pPlayer->posy + 5);
	}
	// Read back from the player, so the text shows what remains after the deduction.
	snprintf(text, sizeof(text), "x%d", pPlayer->gold);
	ComposeText(Font, text, ColorWhite);
}

void cGoldDisplay::AddGold(int gold)
{
	if (!pPlayer) {
		return;
	}
	SetGold(SaturatingAdd(pPlayer->gold, gold));
}

void cGoldDisplay::Update()
{
	if (!EditorEnabled) {
		Draw(Screen);
	}
}
