// The game's singletons with the fonts open and small stand-in pictures for
// the HUD's icons, the item box and its items.
#ifndef QB_TESTS_HUD_HUD_TEST_H
#define QB_TESTS_HUD_HUD_TEST_H

#include <SDL.h>
#include <string>

#include "platform/audio.h"
#include "platform/globals.h"
#include "support/fixture.h"
#include "support/png.h"

// Sizes of the stand-in pictures.
const int HEAD_W = 12, HEAD_H = 14;
const int GOLD_W = 8, GOLD_H = 9;
const int BOX_W = 40, BOX_H = 40;
const int ITEM_W = 16, ITEM_H = 16;

inline void WriteHudPictures()
{
	WriteSolidPng("data/pixmaps/game/ludro_l.png", HEAD_W, HEAD_H, 0, 0, 255, 255, true);
	WriteSolidPng("data/pixmaps/game/gold_m.png", GOLD_W, GOLD_H, 255, 255, 0, 255, true);
	// See-through, so that a resting item shows through the box.
	WriteSolidPng("data/pixmaps/game/itembox.png", BOX_W, BOX_H, 0, 0, 0, 0, true);
	WriteSolidPng("data/pixmaps/game/items/mushroom_red.png", ITEM_W, ITEM_H, 255, 0, 0, 255, true);
	WriteSolidPng("data/pixmaps/game/items/flower_red_1.png", ITEM_W, ITEM_H, 255, 0, 0, 255, true);
}

class HudTest : public GameTest {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(OpenGameFonts());
		WriteHudPictures();
		GameTest::SetUp();
		GameMode = MODE_LEVEL;
		EditorEnabled = 0;
		CameraX = CameraY = 0.0;
	}

	void ClearScreen() { SDL_FillRect(Screen, nullptr, 0); }
};

// The colour of a blended text: every covered pixel carries the text colour,
// only its alpha changes; the most covered pixel tells it.
inline SDL_Color TextColor(SDL_Surface* text)
{
	SDL_Color c = {0, 0, 0, 0};
	if (!text) {
		return c;
	}
	Uint8 best_alpha = 0;
	SDL_LockSurface(text);
	for (int y = 0; y < text->h; ++y) {
		const Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(text->pixels) + y * text->pitch);
		for (int x = 0; x < text->w; ++x) {
			SDL_Color pixel = {0, 0, 0, 0};
			Uint8 a;
			SDL_GetRGBA(row[x], text->format, &pixel.r, &pixel.g, &pixel.b, &a);
			if (a > best_alpha) {
				best_alpha = a;
				c = pixel;
			}
		}
	}
	SDL_UnlockSurface(text);
	return c;
}

// The width the text takes in that font.
inline int TextWidth(TTF_Font* font, const char* text)
{
	int w = 0, h = 0;
	TTF_SizeText(font, text, &w, &h);
	return w;
}

#endif
