// A HUD text is prepared for the screen once, when it changes; drawn over
// any background it looks as the blended text drawn directly did, to within
// one step of each 16-bit colour channel.
#include <SDL_ttf.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "hud/gold_display.h"
#include "hud/hud_test.h"
#include "hud/live_display.h"
#include "hud/player_points.h"
#include "hud/status_text.h"
#include "hud/time_display.h"
#include "platform/framerate.h"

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

// A text composed from prepared glyphs is drawn, shadow and all, as the
// rendered text is, and so within one colour step of the two blits of the
// renderer's text and its black rendering; also when it only changes its
// last digits (what stays is kept from the text before).
TEST_F(StatusTextTest, ComposedTextDrawnAsTheRenderedText)
{
	std::vector<std::string> texts;
	char text[64];
	for (int v = 0; v < 300; ++v) {
		snprintf(text, sizeof(text), "Points %08d", v * 10);
		texts.push_back(text);
	}
	for (int v = 0; v < 10000; v += 37) {
		snprintf(text, sizeof(text), "Points %08d", v * 1001);
		texts.push_back(text);
	}
	for (int v = 0; v < 100; ++v) {
		snprintf(text, sizeof(text), "x%d", v);
		texts.push_back(text);
		snprintf(text, sizeof(text), "%dx", v);
		texts.push_back(text);
		snprintf(text, sizeof(text), "Time %02d:%02d", v, v * 7 % 60);
		texts.push_back(text);
	}
	texts.push_back("Lives : 3");
	const Sint16 at_x = 30, at_y = 40;
	Paint(Screen);
	SDL_Surface* background = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
	SDL_Surface* rendered_screen = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
	SDL_Surface* blits = SDL_ConvertSurface(Screen, Screen->format, SDL_SWSURFACE);
	ASSERT_TRUE(background && rendered_screen && blits);
	for (SDL_Color colour : {ColorWhite, ColorGreen, MakeColor(255, 220, 0)}) {
		cStatusText composed(at_x, at_y);
		for (const std::string& t : texts) {
			cStatusText rendered(at_x, at_y);
			rendered.RenderText(Font, t, colour);
			const unsigned long renders = HudTextsRendered;
			composed.ComposeText(Font, t, colour);
			ASSERT_EQ(HudTextsRendered, renders) << t;
			ASSERT_TRUE(composed.image && composed.shadow);
			ASSERT_EQ(composed.rect.w, rendered.rect.w) << t;
			ASSERT_EQ(composed.rect.h, rendered.rect.h) << t;

			SDL_BlitSurface(background, nullptr, rendered_screen, nullptr);
			rendered.Draw(rendered_screen);
			SDL_BlitSurface(background, nullptr, blits, nullptr);
			SDL_Rect shadow_at = {static_cast<Sint16>(at_x + 2), static_cast<Sint16>(at_y + 2), 0, 0};
			SDL_Rect text_at = {at_x, at_y, 0, 0};
			SDL_BlitSurface(rendered.shadow, nullptr, blits, &shadow_at);
			SDL_BlitSurface(rendered.image, nullptr, blits, &text_at);
			SDL_BlitSurface(background, nullptr, Screen, nullptr);
			composed.Draw(Screen);
			for (int y = at_y; y < at_y + composed.rect.h + 2; ++y) {
				const Uint16* got = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
				const Uint16* same =
				    reinterpret_cast<Uint16*>(static_cast<Uint8*>(rendered_screen->pixels) + y * Screen->pitch);
				const Uint16* blit = reinterpret_cast<Uint16*>(static_cast<Uint8*>(blits->pixels) + y * Screen->pitch);
				for (int x = at_x; x < at_x + composed.rect.w + 2; ++x) {
					ASSERT_EQ(got[x], same[x]) << t << " at " << x << "," << y;
					ASSERT_LE(std::abs(Channel(got[x], 11, 31) - Channel(blit[x], 11, 31)), 1) << t;
					ASSERT_LE(std::abs(Channel(got[x], 5, 63) - Channel(blit[x], 5, 63)), 1) << t;
					ASSERT_LE(std::abs(Channel(got[x], 0, 31) - Channel(blit[x], 0, 31)), 1) << t;
				}
			}
		}
	}
	SDL_FreeSurface(background);
	SDL_FreeSurface(rendered_screen);
	SDL_FreeSurface(blits);
}

// Once the HUD is set up, a change of the points, the gold, the time or the
// lives renders no text: each is composed from the glyphs prepared then.
TEST_F(StatusTextTest, HudValuesChangeWithoutRenderingText)
{
	ASSERT_TRUE(pPointsDisplay && pGoldDisplay && pTimeDisplay && pLiveDisplay);
	Framerate.SpeedFactor = 1.0;
	pPointsDisplay->SetPoints(0);
	pGoldDisplay->SetGold(0);
	pLiveDisplay->SetLives(3);
	pTimeDisplay->Update();
	const unsigned long renders = HudTextsRendered;
	for (int i = 1; i <= 120; ++i) {
		pPointsDisplay->SetPoints(i * 250);
		pGoldDisplay->SetGold(i % 100);
		pTimeDisplay->counter += 32.0;
		pTimeDisplay->Update();
	}
	pLiveDisplay->SetLives(12);
	EXPECT_STREQ(pPointsDisplay->text, "Points 00030000");
	EXPECT_STREQ(pLiveDisplay->text, "12x");
	EXPECT_EQ(HudTextsRendered, renders);
	// What is shown is what the renderer makes of the text.
	SDL_Surface* expected = TTF_RenderText_Blended(Font, pPointsDisplay->text, ColorWhite);
	ASSERT_TRUE(expected && pPointsDisplay->image);
	ASSERT_EQ(pPointsDisplay->image->w, expected->w);
	ASSERT_EQ(pPointsDisplay->image->h, expected->h);
	EXPECT_EQ(memcmp(pPointsDisplay->image->pixels, expected->pixels, static_cast<size_t>(expected->pitch) * expected->h),
	          0);
	SDL_FreeSurface(expected);
}

}  // namespace
