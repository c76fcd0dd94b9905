// Colours, pixel access and the surface helpers.
#include <SDL_gfxPrimitives.h>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "platform/globals.h"
#include "platform/video.h"
#include "support/fixture.h"

namespace {

// The caller owns the result and frees it. The masks fix where each channel lies: at 24 and 32
// bits red is the low byte, at 16 it is the top five bits. Any depth but 8, 16 or 24 gives the
// 32-bit surface, the one kind here with alpha.
SDL_Surface* MakeSurface(int w, int h, int bpp)
{
	switch (bpp) {
	case 8:
		return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
	case 16:
		return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
	case 24:
		return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0x0000FF, 0x00FF00, 0xFF0000, 0);
	default:
		return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	}
}

// The parameter is the depth in bits.
class PixelAccess : public testing::TestWithParam<int> {};

TEST_P(PixelAccess, ReadsWhatWasWrittenAndIgnoresPointsOutside)
{
	const int bpp = GetParam();
	SDL_Surface* s = MakeSurface(5, 4, bpp);
	ASSERT_NE(s, nullptr);
	// Each value fits its depth exactly and is neither 0 nor 7, so it can't be mistaken for an
	// untouched pixel or for the replacement colour below.
	const Uint32 value = bpp == 8 ? 0xAB : bpp == 16 ? 0xBEEF : bpp == 24 ? 0x123456 : 0x89ABCDEF;
	PutPixel(s, 4, 3, value);
	EXPECT_EQ(GetPixel(s, 4, 3), value);
	EXPECT_EQ(GetPixel(s, 3, 3), 0u); // its neighbour is untouched
	// Reading back alone would pass if both functions swapped the bytes alike, so the memory is
	// checked too. Red's shift is 0, so 0x56, the low byte of 0x123456, comes first.
	if (bpp == 24) {
		// Each channel sits in the byte its shift names.
		const Uint8* p = static_cast<Uint8*>(s->pixels) + 3 * s->pitch + 4 * 3;
		EXPECT_EQ(p[0], 0x56);
		EXPECT_EQ(p[1], 0x34);
		EXPECT_EQ(p[2], 0x12);
	}
	// One step past each edge of the 5 x 4 surface: the write must do nothing and the read give 0.
	for (const auto& point : {std::pair<int, int>{-1, 0}, {5, 0}, {0, -1}, {0, 4}}) {
		PutPixel(s, point.first, point.second, value);
		EXPECT_EQ(GetPixel(s, point.first, point.second), 0u);
	}
	EXPECT_EQ(GetPixel(nullptr, 0, 0), 0u);

	// Only pixels equal to the old value change; the zero at the corner stays.
	ReplaceColor(s, value, 7);
	EXPECT_EQ(GetPixel(s, 4, 3), 7u);
	EXPECT_EQ(GetPixel(s, 0, 0), 0u);
	SDL_FreeSurface(s);
}

INSTANTIATE_TEST_SUITE_P(BytesPerPixel, PixelAccess, testing::Values(8, 16, 24, 32));

TEST(Color, ValuesAndComparisons)
{
	const cColor black;
	// A default colour is opaque black. Equality includes alpha, CompareRGB leaves it out.
	EXPECT_TRUE(black == cColor(0, 0, 0, 255));
	EXPECT_FALSE(black == cColor(0, 0, 0, 254));
	EXPECT_TRUE(black.CompareRGB(cColor(0, 0, 0, 0)));
	SDL_Surface* s = MakeSurface(1, 1, 32);
	const cColor green(0, 255, 0, 128);
	const Uint32 pixel = green.MapToFormat(s->format);
	// The round trip is exact, alpha 128 included, because this format has eight bits for every
	// channel.
	EXPECT_TRUE(cColor(pixel, s->format) == green);
	EXPECT_TRUE(green.CompareWithPixel(pixel, s->format));
	EXPECT_FALSE(green.CompareWithPixel(pixel, nullptr));
	EXPECT_EQ(green.MapToFormat(nullptr), 0u);
	SDL_FreeSurface(s);
}

TEST_F(ScreenTest, ResizeToFit)
{
	SDL_Surface* small = MakeSurface(40, 30, 32);
	SDL_Surface* wide = MakeSurface(200, 100, 32);
	PutPixel(small, 1, 1, 0xFF00FF00);

	// 40 x 30 already fits, so the size stays, but the result is still a new surface.
	SDL_Surface* copy = ResizeImageToFit(small, 50, 50, true);
	ASSERT_NE(copy, nullptr);
	EXPECT_NE(copy, small);
	EXPECT_EQ(copy->w, 40);
	EXPECT_EQ(copy->h, 30);
	EXPECT_EQ(GetPixel(copy, 1, 1), 0xFF00FF00u);

	// The width decides: 50 / 200 is a quarter, and a quarter of 100 is 25.
	SDL_Surface* shrunk = ResizeImageToFit(wide, 50, 50, true);
	ASSERT_NE(shrunk, nullptr);
	EXPECT_EQ(shrunk->w, 50);
	EXPECT_EQ(shrunk->h, 25);

	// Without only_shrink a small image grows by the same rule.
	SDL_Surface* grown = ResizeImageToFit(small, 60, 100, false);
	ASSERT_NE(grown, nullptr);
	// Both sides double, so the 4:3 shape is kept; the expected width lies above the 60 passed in.
	EXPECT_EQ(grown->w, 80);
	EXPECT_EQ(grown->h, 60);

	GameDebug = true;
	StdoutCapture out;
	EXPECT_EQ(ResizeImageToFit(nullptr, 50, 50, true), nullptr);
	EXPECT_EQ(out.Text(), "Warning : image for resizing is empty\n");
	GameDebug = false;

	// The sources are freed here as well, since resizing leaves them to the caller.
	for (SDL_Surface* s : {small, wide, copy, shrunk, grown}) {
		SDL_FreeSurface(s);
	}
}

TEST_F(ScreenTest, CreateAndCopySurfaces)
{
	SDL_Surface* created = CreateSurface(20, 15, false);
	ASSERT_NE(created, nullptr);
	EXPECT_EQ(created->w, 20);
	EXPECT_EQ(created->h, 15);
	EXPECT_NE(created->format->Amask, 0u);

	SDL_Surface* copy = CopySurface(created);
	ASSERT_NE(copy, nullptr);
	EXPECT_NE(copy, created);
	EXPECT_EQ(copy->format->BitsPerPixel, created->format->BitsPerPixel);
	EXPECT_EQ(CopySurface(nullptr), nullptr);
	SDL_FreeSurface(copy);
	SDL_FreeSurface(created);
}

// The editor's opaque boxes: filled directly, the same pixels as boxRGBA.
TEST_F(ScreenTest, FillBoxDrawsWhatBoxRGBADraws)
{
	// The corners are Sint16, as boxRGBA takes them. In the last case the ends lie 65535 apart,
	// more than a Sint16 holds.
	struct Case {
		Sint16 x1, y1, x2, y2;
		SDL_Rect clip;
	} cases[] = {
		{10, 20, 60, 40, {0, 0, 320, 240}},      // a plain box
		{60, 40, 10, 20, {0, 0, 320, 240}},      // its ends swapped
		{5, 7, 5, 90, {0, 0, 320, 240}},         // one column
		{0, 100, 319, 100, {0, 0, 320, 240}},    // one row, the screen's width
		{-40, -30, 30, 20, {0, 0, 320, 240}},    // over the top left corner
		{300, 230, 400, 300, {0, 0, 320, 240}},  // over the bottom right one
		{20, 20, 200, 200, {50, 60, 40, 30}},    // inside a clip rectangle
		{400, 10, 500, 20, {0, 0, 320, 240}},    // wholly outside
		{-32768, -32768, 32767, 32767, {0, 0, 320, 240}},
	};
	// The screen's own masks make a colour map to the same 16-bit value on both surfaces, which
	// the byte comparison relies on.
	SDL_Surface* expected = SDL_CreateRGBSurface(SDL_SWSURFACE, Screen->w, Screen->h, 16, Screen->format->Rmask,
	                                             Screen->format->Gmask, Screen->format->Bmask, 0);
	ASSERT_NE(expected, nullptr);
	for (const Case& c : cases) {
		for (SDL_Surface* s : {Screen, expected}) {
			// SDL_FillRect obeys the clip rectangle, so the last case's clip must go first or old
			// pixels would survive outside it.
			SDL_SetClipRect(s, nullptr);
			SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 30, 60, 90));
			SDL_Rect clip = c.clip;
			SDL_SetClipRect(s, &clip);
		}
		// Alpha 255 makes boxRGBA overwrite instead of blend, as FillBox does.
		boxRGBA(expected, c.x1, c.y1, c.x2, c.y2, 200, 130, 7, 255);
		FillBox(Screen, c.x1, c.y1, c.x2, c.y2, 200, 130, 7);
		bool same = true;
		for (int y = 0; y < Screen->h && same; ++y) {
			// Rows are compared one at a time because the two pitches may differ; w * 2 bytes
			// covers the 16-bit pixels and leaves out any padding.
			same = memcmp(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch,
			              static_cast<Uint8*>(expected->pixels) + y * expected->pitch, Screen->w * 2) == 0;
		}
		EXPECT_TRUE(same) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
	}
	SDL_SetClipRect(Screen, nullptr);
	SDL_FreeSurface(expected);
}

} // namespace
