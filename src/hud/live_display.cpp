#include "hud/live_display.h"

#include <cstdio>

#include "hud/hud_layout.h"
#include "objects/player.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/screen_size.h"

cLiveDisplay* pLiveDisplay = nullptr;

cLiveDisplay::cLiveDisplay(double x, double y) : cStatusText(x, y)
{
	type = TYPE_LIVEDISPLAY;
	text[0] = '\0';
}

cLiveDisplay::~cLiveDisplay() {}

void cLiveDisplay::SetLives(int lives)
{
	if (pPlayer) {
		pPlayer->lives = lives;
	}
	// A negative count (game over) keeps showing the last one.
	const bool overworld = GameMode == MODE_OVERWORLD;
	if (lives >= 0) {
		snprintf(text, sizeof(text), overworld ? "Lives : %d" : "%dx", lives);
	}
	ComposeText(Font, text, ColorGreen);
	// The count ends at the right margin of the overworld's bar, or a gap
	// left of the head icon on HUD row 2, whatever its width.
	const int w = (image ? image->w : 0) + HUD_SHADOW;
	if (overworld) {
		SetPos(LayoutScreenWidth() - HUD_MARGIN - w, HudBarY());
	} else {
		SetPos(HudHeadX() - HUD_GAP - w, HudRow2Top(HudTextHeight()));
	}
}

void cLiveDisplay::AddLives(int lives)
{
	if (!pPlayer) {
		return;
	}
	SetLives(SaturatingAdd(pPlayer->lives, lives));
}

void cLiveDisplay::Update()
{
	if (!EditorEnabled) {
		Draw(Screen);
	}
}
