#include "hud/hud_layout.h"

#include <SDL_ttf.h>

#include "hud/status_text.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "platform/screen_size.h"
#include "platform/video.h"

// Without the font (tests that draw no text) the game font's sizes stand in.
static const int kFallbackTextHeight = 19;
static const int kFallbackTimeWidth = 92;

int HudTextHeight()
{
	return Font ? TTF_FontHeight(Font) : kFallbackTextHeight;
}

int HudRow1Y()
{
	return 18;
}

int HudRow2Y()
{
	return HudRow1Y() + HudTextHeight() + HUD_SHADOW;
}

int HudRow2Height()
{
	return HUD_ITEMBOX_SIZE;
}

int HudRow2Top(int h)
{
	return HudRow2Y() + (HudRow2Height() - h) / 2;
}

int HudLeftX()
{
	return 50;
}

int HudRightX()
{
	// The time's text is as wide at every value below 100 minutes.
	int w = kFallbackTimeWidth;
	int h = 0;
	if (Font) {
		TTF_SizeText(Font, "Time 00:00", &w, &h);
	}
	return HudTimeX() + w + HUD_SHADOW;
}

int HudTimeX()
{
	const int sw = LayoutScreenWidth();
	return sw - sw / 3;
}

int HudItemBoxX()
{
	const int sw = LayoutScreenWidth();
	return sw / 2 - HUD_ITEMBOX_SIZE / 2;
}

// A HUD picture's width, as the image cache holds it (the icons load it when
// the HUD is built); a picture that is missing takes no room and is not
// looked for again.
static int PictureWidth(const char* path)
{
	const SDL_Surface* image = pImageManager->GetImage(std::string("data/pixmaps/") + path);
	return image ? image->w : 0;
}

int HudGoldIconX()
{
	return HudLeftX();
}

int HudGoldTextX()
{
	return HudGoldIconX() + PictureWidth("game/gold_m.png") + HUD_GAP;
}

int HudHeadX()
{
	return HudRightX() - PictureWidth("game/ludro_l.png");
}

int HudMessageY()
{
	return 80;
}

int HudBarY()
{
	return 4;
}

SDL_Rect HudTextRect(double x, double y, const SDL_Surface* image)
{
	SDL_Rect r = {RectCoord(x), RectCoord(y), 0, 0};
	if (image) {
		r.w = static_cast<Uint16>(image->w + HUD_SHADOW);
		r.h = static_cast<Uint16>(image->h + HUD_SHADOW);
	}
	return r;
}
