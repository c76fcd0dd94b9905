#include "hud/menu_background.h"

#include <cstdio>

#include "platform/globals.h"
#include "platform/video.h"
#include "hud/status_text.h"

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
	const Uint16 w = HudScreenW();
	const int ix = static_cast<int>(x);
	const int iy = static_cast<int>(y);
	head_rect.x = RectCoord(w - w / 11 + ix);
	head_rect.y = RectCoord(iy);
	head_rect.w = head_image->w;
	head_rect.h = head_image->h;
	gold_rect.x = RectCoord(ix + 225);
	gold_rect.y = RectCoord(iy + 5);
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
