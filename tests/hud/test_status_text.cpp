// A HUD text is prepared for the screen once, when it changes; drawn over
// any background it looks as the blended text drawn directly did, to within
// one step of each 16-bit colour channel.
#include <gtest/gtest.h>

#include <SDL_ttf.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hud/hud_test.h"
#include "hud/status_text.h"

namespace {

using StatusTextTest = HudTest;

// A background with every kind of colour under the text.
void Paint(SDL_Surface* s)
{
	for (int y = 0; y < s->h; ++y) {
		for (int x = 0; x < s->w; ++x) {
			SDL_Rect px = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
			SDL_FillRect(s, &px, SDL_MapRGB(s->format, (x * 7) & 255, (y * 11 + x) & 255, (x * y) & 255));
		}
	}
}

int Channel(Uint16 p, int shift, int mask)
{
	return (p >> shift) & mask;
}

TEST_F(StatusTextTest, DrawnWithinOneColourStepOfTheBlendedText)
{
	const char* text = "Points 01234567";
	for (SDL_Color colour : {ColorWhite, MakeColor(255, 220, 0)}) {
		Paint(Screen);
		SDL_Surface* expected = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
		ASSERT_NE(expected, nullptr);
		std::vector<Uint16> background;
		for (int y = 0; y < Screen->h; ++y) {
			const Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
			background.insert(background.end(), row, row + Screen->w);
		}
		SDL_Surface* image = TTF_RenderText_Blended(Font, text, colour);
		SDL_Surface* shadow = TTF_RenderText_Blended(Font, text, ColorBlack);
		ASSERT_TRUE(image && shadow);
		SDL_Rect at_shadow = {22, 12, 0, 0};
		SDL_Rect at_image = {20, 10, 0, 0};
		SDL_BlitSurface(shadow, nullptr, expected, &at_shadow);
		SDL_BlitSurface(image, nullptr, expected, &at_image);

		cStatusText status(20.0, 10.0);
		status.RenderText(Font, text, colour);
		status.Draw(Screen);
		status.Draw(Screen);  // drawn again over itself: the second frame is no different
		Paint(Screen);
		status.Draw(Screen);

		int drawn = 0;
		for (int y = 0; y < Screen->h; ++y) {
			const Uint16* got = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
			const Uint16* want =
			    reinterpret_cast<Uint16*>(static_cast<Uint8*>(expected->pixels) + y * expected->pitch);
			for (int x = 0; x < Screen->w; ++x) {
				drawn += want[x] != background[y * Screen->w + x];
				if (got[x] == want[x]) {
					continue;
				}
				ASSERT_LE(std::abs(Channel(got[x], 11, 31) - Channel(want[x], 11, 31)), 1) << x << "," << y;
				ASSERT_LE(std::abs(Channel(got[x], 5, 63) - Channel(want[x], 5, 63)), 1) << x << "," << y;
				ASSERT_LE(std::abs(Channel(got[x], 0, 31) - Channel(want[x], 0, 31)), 1) << x << "," << y;
			}
		}
		// The text and its shadow cover a good part of their box.
		EXPECT_GT(drawn, image->w * image->h / 4);
		EXPECT_EQ(status.rect.w, image->w);
		SDL_FreeSurface(image);
		SDL_FreeSurface(shadow);
		SDL_FreeSurface(expected);
	}
}

// The shadow made from the text's own pixels is the text rendered in black.
TEST_F(StatusTextTest, ShadowIsTheTextRenderedInBlack)
{
	for (const char* text : {"Points 01234567", "Time 12:59", "x99", "3x", "Lives : 5", "1000"}) {
		for (TTF_Font* font : {Font, FontSmall}) {
			SDL_Surface* image = TTF_RenderText_Blended(font, text, MakeColor(255, 220, 0));
			SDL_Surface* black = TTF_RenderText_Blended(font, text, ColorBlack);
			SDL_Surface* shadow = HudTextShadow(image, font, text);
			ASSERT_TRUE(image && black && shadow);
			EXPECT_EQ(shadow->flags, black->flags) << text;
			ASSERT_EQ(shadow->w, black->w);
			ASSERT_EQ(shadow->h, black->h);
			ASSERT_EQ(shadow->pitch, black->pitch);
			EXPECT_EQ(shadow->format->Amask, black->format->Amask);
			EXPECT_EQ(memcmp(shadow->pixels, black->pixels, static_cast<size_t>(black->pitch) * black->h), 0) << text;
			SDL_FreeSurface(image);
			SDL_FreeSurface(black);
			SDL_FreeSurface(shadow);
		}
	}
	EXPECT_EQ(HudTextShadow(nullptr, Font, ""), nullptr);
}

}  // namespace
