// HUD texts composed from glyphs prepared once have the pixels the blended
// renderer gives them, for every value the HUD shows.
#include <SDL_ttf.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "hud/glyph_text.h"
#include "hud/hud_test.h"

namespace {

using GlyphTextTest = HudTest;

// The first difference between the composed text and the rendered one, or
// "" when they are the same.
std::string Difference(cGlyphText& glyphs, TTF_Font* font, const std::string& text)
{
	std::vector<Uint8> alpha;
	int w = 0, h = 0;
	if (!glyphs.Compose(font, text.c_str(), alpha, w, h)) {
		return text + ": not composed";
	}
	SDL_Surface* rendered = TTF_RenderText_Blended(font, text.c_str(), ColorWhite);
	if (!rendered) {
		return text + ": not rendered";
	}
	std::string difference;
	if (rendered->w != w || rendered->h != h) {
		difference = text + ": size " + std::to_string(w) + "x" + std::to_string(h) + " instead of " +
		             std::to_string(rendered->w) + "x" + std::to_string(rendered->h);
	}
	for (int y = 0; y < h && difference.empty(); ++y) {
		const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(rendered->pixels) + y * rendered->pitch);
		for (int x = 0; x < w; ++x) {
			if ((row[x] >> 24) != alpha[static_cast<size_t>(y) * w + x]) {
				difference = text + ": alpha at " + std::to_string(x) + "," + std::to_string(y);
				break;
			}
		}
	}
	SDL_FreeSurface(rendered);
	return difference;
}

// Every text the points, gold, time and lives displays show in the values a
// game reaches, in both of the game's fonts.
TEST_F(GlyphTextTest, ComposedAsTheRendererDrawsEveryHudValue)
{
	struct Case {
		const char* format;
		int from, to;
	} cases[] = {
		{"Points %08d", 0, 9999},   {"Points %08d", 99990000, 99999999}, {"Points %08d", -20, -1},
		{"x%d", 0, 199},            {"%dx", 0, 999},                     {"Lives : %d", 0, 999},
	};
	for (TTF_Font* font : {Font, FontSmall}) {
		cGlyphText glyphs("0123456789");
		for (const Case& c : cases) {
			for (int v = c.from; v <= c.to; ++v) {
				char text[64];
				snprintf(text, sizeof(text), c.format, v);
				ASSERT_EQ(Difference(glyphs, font, text), "");
			}
		}
		for (const char* text : {"Points 2147483647", "Points -2147483648", "x2147483647", "-1x"}) {
			ASSERT_EQ(Difference(glyphs, font, text), "");
		}
		for (int minutes = 0; minutes < 100; ++minutes) {
			for (int seconds = 0; seconds < 60; ++seconds) {
				char text[64];
				snprintf(text, sizeof(text), "Time %02d:%02d", minutes, seconds);
				ASSERT_EQ(Difference(glyphs, font, text), "");
			}
		}
	}
}

// The shipped font kerns some letter pairs, none of digits; kerned texts
// are composed as rendered all the same.
TEST_F(GlyphTextTest, KerningOfThePairsIsThatOfTheRenderer)
{
	for (TTF_Font* font : {Font, FontSmall}) {
		cGlyphText glyphs;
		std::vector<Uint8> alpha;
		int w = 0, h = 0;
		ASSERT_TRUE(glyphs.Compose(font, "0", alpha, w, h));
		for (char a = '0'; a <= '9'; ++a) {
			for (char b = '0'; b <= '9'; ++b) {
				int k = 1;
				ASSERT_TRUE(glyphs.Kerning(a, b, k));
				EXPECT_EQ(k, 0) << a << b;
			}
		}
		int k = 0;
		ASSERT_TRUE(glyphs.Kerning('T', 'o', k));
		EXPECT_LT(k, 0);
		for (const char* text : {"To 10", "Test", "LT-T", "Ts:Te"}) {
			EXPECT_EQ(Difference(glyphs, font, text), "");
		}
	}
}

// What only the renderer knows how to draw is left to it.
TEST_F(GlyphTextTest, UnderlinedOrOutlinedFontsAndEmptyTextsAreNotComposed)
{
	TTF_Font* font = TTF_OpenFont(QB_SOURCE_DIR "/data/font/bluebold.ttf", 20);
	ASSERT_NE(font, nullptr);
	cGlyphText glyphs;
	std::vector<Uint8> alpha;
	int w = 0, h = 0;
	EXPECT_TRUE(glyphs.Compose(font, "12", alpha, w, h));
	EXPECT_FALSE(glyphs.Compose(font, "", alpha, w, h));
	EXPECT_FALSE(glyphs.Compose(nullptr, "12", alpha, w, h));
	TTF_SetFontStyle(font, TTF_STYLE_UNDERLINE);
	EXPECT_FALSE(glyphs.Compose(font, "12", alpha, w, h));
	TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
	TTF_SetFontOutline(font, 1);
	EXPECT_FALSE(glyphs.Compose(font, "12", alpha, w, h));
	TTF_CloseFont(font);
}

}  // namespace
