#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include "core/effects.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

class EffectTest : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		// A clock that moves on by a fixed step at each reading, so every
		// effect step sees the same speed factor; the readings count the steps.
		UseSteppingClock(0, 1);
		white_ = SDL_MapRGB(Screen->format, 255, 255, 255);
		SDL_FillRect(Screen, nullptr, white_);
		SetSpeedFactor(1.0);
	}

	// 1.0 with a 1000-frame target and 1 ms a reading, 6.4 at 32 frames and 200 ms.
	void SetSpeedFactor(double sf)
	{
		Framerate.TargetFps = sf == 1.0 ? 1000.0 : 32.0;
		ClockStep = sf == 1.0 ? 1 : 200;
		Framerate.TicksLast = ClockNow;
		Framerate.SpeedFactor = sf;
		ClockReads = 0;
	}

	// Steps of the last effect: one timing refresh each, and one at the end.
	int Steps() const { return ClockReads - 1; }

	Uint16 Pixel(int x, int y) const
	{
		return reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch)[x];
	}

	int CountPixels(Uint32 value, int x0, int y0, int x1, int y1) const
	{
		int n = 0;
		for (int y = y0; y < y1; ++y) {
			for (int x = x0; x < x1; ++x) {
				n += Pixel(x, y) == value;
			}
		}
		return n;
	}

	Uint32 white_ = 0;
};

struct StepCase : NamedCase {
	int effect;
	double speed;
	double speed_factor;
	int steps;
};

class EffectSteps : public EffectTest, public testing::WithParamInterface<StepCase> {};

TEST_P(EffectSteps, TakeTheirNumberOfSteps)
{
	const StepCase& c = GetParam();
	SetSpeedFactor(c.speed_factor);
	PlayScreenEffect(c.effect, c.speed);
	EXPECT_EQ(Steps(), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectSteps,
                         testing::Values(StepCase{"fade", 1, 1.0, 1.0, 50}, StepCase{"fade_speed_2", 1, 2.0, 1.0, 25},
                                         StepCase{"fade_speed_0_as_1", 1, 0.0, 1.0, 50},
                                         StepCase{"fade_negative_speed_as_1", 1, -3.0, 1.0, 50},
                                         StepCase{"curtains_sides", 2, 1.0, 1.0, 9},
                                         StepCase{"curtains_sides_slow_machine", 2, 1.0, 6.4, 2},
                                         StepCase{"curtains_top_bottom", 3, 1.0, 1.0, 10},
                                         StepCase{"smear", 4, 1.0, 1.0, 8},
                                         StepCase{"smear_speed_0_as_1", 4, 0.0, 1.0, 8},
                                         StepCase{"squares", 5, 1.0, 1.0, 6}, StepCase{"grid", 6, 1.0, 1.0, 108},
                                         StepCase{"pixelation", 8, 1.0, 1.0, 19},
                                         StepCase{"unknown_effect", 9, 1.0, 1.0, 0}));

TEST_F(EffectTest, UnknownEffectDrawsNothing)
{
	PlayScreenEffect(9, 1.0);
	EXPECT_EQ(CountPixels(white_, 0, 0, 320, 240), 320 * 240);
	EXPECT_EQ(ClockReads, 1);  // the frame timing is still refreshed
}

TEST_F(EffectTest, CurtainsAndFadeEndBlack)
{
	PlayScreenEffect(2, 1.0);
	EXPECT_EQ(CountPixels(0, 0, 0, 320, 240), 320 * 240);

	SDL_FillRect(Screen, nullptr, white_);
	SetSpeedFactor(6.4);
	PlayScreenEffect(3, 1.0);
	EXPECT_EQ(CountPixels(0, 0, 0, 320, 240), 320 * 240);

	// The fade's last step lays black at alpha 249 over the picture.
	SDL_FillRect(Screen, nullptr, white_);
	SetSpeedFactor(1.0);
	PlayScreenEffect(1, 1.0);
	Uint8 r, g, b;
	SDL_GetRGB(Pixel(160, 120), Screen->format, &r, &g, &b);
	EXPECT_LE(r, 8);
	EXPECT_LE(b, 8);
}

TEST_F(EffectTest, GridBlackensExactlyItsCellsWhateverRandReturns)
{
	for (unsigned seed : {1u, 7u, 12345u}) {
		srand(seed);
		SDL_FillRect(Screen, nullptr, white_);
		SetSpeedFactor(1.0);
		PlayScreenEffect(6, 1.0);
		EXPECT_EQ(Steps(), 108) << seed;
		// 12 x 9 cells of 26 x 26; the last 8 columns and 6 rows stay.
		EXPECT_EQ(CountPixels(0, 0, 0, 312, 234), 312 * 234) << seed;
		EXPECT_EQ(CountPixels(white_, 312, 0, 320, 240), 8 * 240) << seed;
		EXPECT_EQ(CountPixels(white_, 0, 234, 312, 240), 312 * 6) << seed;
	}
	// A picture that is black already ends all the same.
	SetSpeedFactor(1.0);
	PlayScreenEffect(6, 1.0);
	EXPECT_EQ(Steps(), 108);
}

TEST_F(EffectTest, SliderPushesThePictureOutLeftOrUp)
{
	bool seen_left = false, seen_up = false;
	for (unsigned seed = 1; seed <= 8; ++seed) {
		// A red corner top left: what stays is the repeated right column or
		// bottom row, both white.
		SDL_FillRect(Screen, nullptr, white_);
		SDL_Rect corner = {0, 0, 10, 10};
		SDL_FillRect(Screen, &corner, SDL_MapRGB(Screen->format, 255, 0, 0));
		srand(seed);
		SetSpeedFactor(1.0);
		PlayScreenEffect(7, 1.0);
		// 20 pixels a step: past -320 after 17 steps to the left, past -240 after 13 upward.
		seen_left |= Steps() == 17;
		seen_up |= Steps() == 13;
		EXPECT_TRUE(Steps() == 17 || Steps() == 13) << Steps();
		EXPECT_EQ(CountPixels(white_, 0, 0, 320, 240), 320 * 240) << seed;
	}
	EXPECT_TRUE(seen_left && seen_up);
}

TEST_F(EffectTest, RandomEffectRunsOneOfTheEight)
{
	srand(3);
	PlayScreenEffect(0, 1.0);
	EXPECT_GT(Steps(), 0);
}

// The fade darkens the picture in one pass: the pixels of SDL's two blits
// (the picture, then a black surface at that alpha) at every alpha.
TEST_F(EffectTest, DarkenedAsTheBlackBlitWouldDarkenIt)
{
	srand(7);
	SDL_LockSurface(Screen);
	for (int y = 0; y < Screen->h; ++y) {
		Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
		for (int x = 0; x < Screen->w; ++x) {
			row[x] = static_cast<Uint16>(rand());
		}
	}
	SDL_UnlockSurface(Screen);
	SDL_Surface* picture = SDL_ConvertSurface(Screen, Screen->format, Screen->flags);
	SDL_Surface* black = SDL_ConvertSurface(Screen, Screen->format, Screen->flags);
	SDL_Surface* want = SDL_ConvertSurface(Screen, Screen->format, Screen->flags);
	ASSERT_TRUE(picture && black && want);
	SDL_FillRect(black, nullptr, 0);
	for (int alpha = 0; alpha <= 255; ++alpha) {
		SDL_BlitSurface(picture, nullptr, want, nullptr);
		SDL_SetAlpha(black, SDL_SRCALPHA, static_cast<Uint8>(alpha));
		SDL_BlitSurface(black, nullptr, want, nullptr);
		DrawDarkened(picture, static_cast<Uint8>(alpha));
		bool same = true;
		for (int y = 0; y < Screen->h && same; ++y) {
			same = memcmp(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch,
			              static_cast<Uint8*>(want->pixels) + y * want->pitch, Screen->w * 2) == 0;
		}
		EXPECT_TRUE(same) << "alpha " << alpha;
	}
	SDL_FreeSurface(want);
	SDL_FreeSurface(black);
	SDL_FreeSurface(picture);
}

}  // namespace
