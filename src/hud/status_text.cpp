#include "hud/status_text.h"

#include "platform/globals.h"
#include "platform/preferences.h"

SDL_Surface* RenderHudText(TTF_Font* font, const std::string& text, SDL_Color color)
{
	if (!font || text.empty()) {
		return nullptr;
	}
	return TTF_RenderText_Blended(font, text.c_str(), color);
}

void ReplaceSurface(SDL_Surface*& surface, SDL_Surface* new_surface)
{
	if (surface && surface != new_surface) {
		SDL_FreeSurface(surface);
	}
	surface = new_surface;
}

Uint16 HudScreenW()
{
	return pPreferences ? pPreferences->Screen_W : 320;
}

Uint16 HudScreenH()
{
	return pPreferences ? pPreferences->Screen_H : 240;
}

cStatusText::cStatusText(double x, double y) : cSprite(nullptr, x, y), shadow(nullptr)
{
	type = TYPE_STATUSTEXT;
	array = ARRAY_HUD;
	massive = false;
}

cStatusText::~cStatusText()
{
	ReplaceSurface(image, nullptr);
	ReplaceSurface(shadow, nullptr);
}

void cStatusText::Draw(SDL_Surface* target)
{
	if (!target) {
		return;
	}
	const Sint16 x = RectCoord(posx);
	const Sint16 y = RectCoord(posy);
	if (shadow) {
		SDL_Rect dest = {RectCoord(x + 2.0), RectCoord(y + 2.0), 0, 0};
		SDL_BlitSurface(shadow, nullptr, target, &dest);
	}
	if (image) {
		SDL_Rect dest = {x, y, 0, 0};
		SDL_BlitSurface(image, nullptr, target, &dest);
	}
}

void cStatusText::Update()
{
	Draw(Screen);
}

void cStatusText::RenderText(TTF_Font* font, const std::string& text, SDL_Color color)
{
	ReplaceSurface(image, RenderHudText(font, text, color));
	ReplaceSurface(shadow, RenderHudText(font, text, ColorBlack));
	rect.w = image ? image->w : 0;
	rect.h = image ? image->h : 0;
}
