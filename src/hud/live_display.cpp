#include "hud/live_display.h"

#include <cstdio>

#include "platform/globals.h"
#include "objects/player.h"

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
	if (lives >= 0) {
		const Uint16 w = HudScreenW();
		if (GameMode == MODE_OVERWORLD) {
			SetPos(w - w / 7.5, 4.0);
			snprintf(text, sizeof(text), "Lives : %d", lives);
		} else {
			SetPos(w - w / 10, 18.0);
			snprintf(text, sizeof(text), "%dx", lives);
		}
	}
	RenderText(Font, text, ColorGreen);
}

void cLiveDisplay::AddLives(int lives)
{
	if (!pPlayer) {
		return;
	}
	SetLives(pPlayer->lives + lives);
}

void cLiveDisplay::Update()
{
	if (!EditorEnabled) {
		Draw(Screen);
	}
}
