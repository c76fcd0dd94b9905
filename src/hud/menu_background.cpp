#include "hud/menu_background.h"

#include <cstdio>

#include "hud/hud_layout.h"
#include "hud/status_text.h"
#include "platform/globals.h"
#include "platform/video.h"

cMenuBackground::cMenuBackground(double x, double y) : cActiveSprite(x, y)
{
	type = TYPE_MENUBACKGROUND;
	array = ARRAY_HUD;
	massive = false;
	head_rect = {0, 0, 0, 0};
	gold_rect = {0, 0, 0, 0};

	head_image = GetImage("game/ludro_l.png");
	gold_image = GetImage("game/gold_m.png");
	if (!head_image || !gold_image) {
		puts("Menubackground image loading error");
		return;
	}
	// On HUD row 2: the head where the lives end, the gold piece where the
	// gold count begins.
	head_rect.x = RectCoord(HudHeadX());
	head_rect.y = RectCoord(HudRow2Top(head_image->h));
	head_rect.w = head_image->w;
	head_rect.h = head_image->h;
	gold_rect.x = RectCoord(HudGoldIconX());
	gold_rect.y = RectCoord(HudRow2Top(gold_image->h));
	gold_rect.w = gold_image->w;
	gold_rect.h = gold_image->h;
}

cMenuBackground::~cMenuBackground()
{
	head_image = nullptr;
	gold_image = nullptr;
}

void cMenuBackground::Draw(SDL_Surface*)
{
	// The rectangles are only known when both icons loaded; with one missing
	// neither is drawn.
	if (!Screen || !head_image || !gold_image) {
		return;
	}
	SDL_Rect dest = head_rect;
	SDL_BlitSurface(head_image, nullptr, Screen, &dest);
	dest = gold_rect;
	SDL_BlitSurface(gold_image, nullptr, Screen, &dest);
}

void cMenuBackground::Update()
{
	if (!EditorEnabled) {
		Draw(Screen);
	}
}
