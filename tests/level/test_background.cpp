// The level background: the banded gradient and the tiled parallax picture.
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "level/background.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "platform/preferences.h"
#include "support/fixture.h"
#include "support/png.h"

namespace {

class BackgroundTest : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		pImageManager = new cImageManager();
		target = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
		ASSERT_NE(target, nullptr);
		SDL_FillRect(target, nullptr, 0);
		CameraX = 0.0;
		CameraY = 0.0;

		// 320 x 10: the first 20 columns red, the rest green, so a tile's
		// left edge can be found on the target.
		std::vector<uint8_t> rgba;
		for (int y = 0; y < 10; ++y) {
			for (int x = 0; x < 320; ++x) {
				const bool edge = x < 20;
				rgba.insert(rgba.end(), {static_cast<uint8_t>(edge ? 255 : 0), static_cast<uint8_t>(edge ? 0 : 255),
				                         0, 255});
			}
		}
		WritePng("data/pixmaps/bg/stripe.png", 320, 10, rgba, true);
	}
	void TearDown() override
	{
		SDL_FreeSurface(target);
		delete pImageManager;
		pImageManager = nullptr;
		ScreenTest::TearDown();
	}

	// Red, green and blue of a target pixel as one 0xRRGGBB value.
	Uint32 At(int x, int y) const
	{
		const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) + y * target->pitch);
		return row[x] & 0xFFFFFF;
	}

	// The picture alone, without a gradient.
	void UseStripe(cBackground& bg)
	{
		bg.gradient_direction = 0;
		bg.SetImage("bg/stripe.png", "");
		bg.SetType(1);
	}

	SDL_Surface* target = nullptr;
};

TEST_F(BackgroundTest, GradientBandsInBothDirections)
{
	cBackground bg;
	bg.SetColor1(cColor(0, 0, 0, 255));
	bg.SetColor2(cColor(255, 255, 255, 255));
	bg.Draw(target);
	EXPECT_EQ(At(5, 0), 0x000000u);
	EXPECT_EQ(At(5, 1), 0x000000u);
	EXPECT_EQ(At(5, 120), 0x7F7F7Fu);  // 127.5
	EXPECT_EQ(At(5, 121), 0x7F7F7Fu);
	EXPECT_EQ(At(5, 239), 0xFCFCFCu);  // 252.875: the last band falls short

	bg.SetGradientDirection(2);
	bg.SetColor1(cColor(200, 0, 10, 255));
	bg.SetColor2(cColor(0, 100, 10, 255));
	bg.DrawColor(target);
	EXPECT_EQ(At(0, 100), 0xC8000Au);
	EXPECT_EQ(At(3, 100), 0xC8000Au);
	// t = 160 of 320: 100 red and 50 green exactly.
	EXPECT_EQ(At(160, 7), 0x64320Au);
	EXPECT_EQ(At(319, 7), 0x02620Au);  // t = 316: 2.5 and 98.75
}

TEST_F(BackgroundTest, EqualColoursFillWhateverTheDirectionUnlessItIsZero)
{
	cBackground bg;
	bg.SetColor1(cColor(10, 20, 30, 255));
	bg.SetColor2(cColor(10, 20, 30, 255));
	bg.SetGradientDirection(7);
	bg.Draw(target);
	EXPECT_EQ(At(319, 239), 0x0A141Eu);

	SDL_FillRect(target, nullptr, 0);
	bg.SetGradientDirection(0);
	bg.Draw(target);
	EXPECT_EQ(At(319, 239), 0u);

	// Another direction with two colours draws no gradient at all.
	bg.SetGradientDirection(7);
	bg.SetColor2(cColor(99, 20, 30, 255));
	bg.Draw(target);
	EXPECT_EQ(At(319, 239), 0u);
}

// The gradient is filled once and copied while nothing changes: after every
// change of colour or direction the screen shows what a fresh fill shows.
TEST_F(BackgroundTest, KeptGradientFollowsEveryChange)
{
	struct Look {
		cColor c1, c2;
		int direction;
	};
	const Look looks[] = {
		{cColor(104, 164, 236, 255), cColor(236, 220, 196, 255), 1},
		{cColor(104, 164, 236, 255), cColor(236, 220, 196, 255), 1},  // unchanged
		{cColor(104, 164, 236, 255), cColor(20, 220, 196, 255), 1},
		{cColor(0, 164, 236, 255), cColor(20, 220, 196, 255), 1},
		{cColor(0, 164, 236, 255), cColor(20, 220, 196, 255), 2},
		{cColor(50, 50, 50, 255), cColor(50, 50, 50, 255), 2},
		{cColor(50, 50, 50, 255), cColor(50, 50, 51, 255), 1},
	};
	SDL_Surface* fresh_target = SDL_CreateRGBSurface(SDL_SWSURFACE, Screen->w, Screen->h, 16, Screen->format->Rmask,
	                                                 Screen->format->Gmask, Screen->format->Bmask, 0);
	ASSERT_NE(fresh_target, nullptr);
	cBackground kept;
	for (const Look& look : looks) {
		kept.SetColor1(look.c1);
		kept.SetColor2(look.c2);
		kept.SetGradientDirection(look.direction);
		SDL_FillRect(Screen, nullptr, 0xFFFF);
		kept.DrawColor(Screen);

		cBackground fresh;
		fresh.SetColor1(look.c1);
		fresh.SetColor2(look.c2);
		fresh.SetGradientDirection(look.direction);
		fresh.DrawColor(fresh_target);
		for (int y = 0; y < Screen->h; ++y) {
			ASSERT_EQ(memcmp(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch,
			                 static_cast<Uint8*>(fresh_target->pixels) + y * fresh_target->pitch, Screen->w * 2),
			          0)
			    << "row " << y << " of colours " << int(look.c1.red) << "/" << int(look.c2.red) << " direction "
			    << look.direction;
		}
	}

	// A clipped target gets the gradient inside its clip rectangle only.
	SDL_Rect clip = {10, 20, 100, 50};
	SDL_FillRect(Screen, nullptr, 0xFFFF);
	kept.SetColor2(cColor(200, 0, 0, 255));
	SDL_SetClipRect(Screen, &clip);
	kept.DrawColor(Screen);
	SDL_SetClipRect(Screen, nullptr);
	cBackground fresh;
	fresh.SetColor1(kept.color_1);
	fresh.SetColor2(kept.color_2);
	fresh.DrawColor(fresh_target);
	const Uint16* shown = static_cast<Uint16*>(Screen->pixels);
	const Uint16* filled = static_cast<Uint16*>(fresh_target->pixels);
	const int row = Screen->pitch / 2;
	EXPECT_EQ(shown[30 * row + 50], filled[30 * row + 50]);
	EXPECT_EQ(shown[5 * row + 50], 0xFFFF);
	EXPECT_EQ(shown[30 * row + 200], 0xFFFF);
	SDL_FreeSurface(fresh_target);
}

TEST_F(BackgroundTest, PictureTilesAlongXAndScrollsSlowerThanTheCamera)
{
	cBackground bg;
	UseStripe(bg);
	ASSERT_NE(bg.image_1, nullptr);

	// x starts at -340 and moves to -20: tiles at -20 and 300.
	CameraX = 1700.0;
	bg.Draw(target);
	EXPECT_EQ(At(0, 235), 0x00FF00u);
	EXPECT_EQ(At(299, 235), 0x00FF00u);
	EXPECT_EQ(At(300, 235), 0xFF0000u);
	EXPECT_EQ(At(319, 239), 0xFF0000u);
	EXPECT_EQ(At(0, 229), 0u);  // on the bottom of the screen, 10 high

	// Left of the level start the gradient shows on the left.
	SDL_FillRect(target, nullptr, 0);
	CameraX = -100.0;
	CameraY = 30.0;
	bg.Draw(target);
	EXPECT_EQ(At(19, 225), 0u);
	EXPECT_EQ(At(20, 225), 0xFF0000u);
	EXPECT_EQ(At(20, 219), 0u);
	EXPECT_EQ(At(20, 220), 0xFF0000u);  // 10 pixels up for 30 of the camera
	EXPECT_EQ(At(20, 230), 0u);
}

TEST_F(BackgroundTest, PictureIsLeftOutWhenDisabledOrNotOfTypeOne)
{
	cBackground bg;
	UseStripe(bg);
	for (int type = 0; type <= 5; ++type) {
		if (type == 1) {
			continue;
		}
		bg.SetType(type);
		bg.Draw(target);
		EXPECT_EQ(At(100, 235), 0u) << type;
	}
	bg.SetType(1);
	pPreferences->Background_images_disabled = true;
	bg.Draw(target);
	EXPECT_EQ(At(100, 235), 0u);
	pPreferences->Background_images_disabled = false;
	bg.Draw(target);
	EXPECT_EQ(At(100, 235), 0x00FF00u);
}

TEST_F(BackgroundTest, PictureWithoutWidthIsNotTiled)
{
	cBackground bg;
	UseStripe(bg);
	SDL_Surface* empty = SDL_CreateRGBSurface(SDL_SWSURFACE, 0, 10, 32, 0xFF0000, 0xFF00, 0xFF, 0);
	ASSERT_NE(empty, nullptr);
	bg.image_1 = empty;
	bg.Draw(target);  // must return
	SDL_FreeSurface(empty);
	bg.image_1 = nullptr;
}

TEST_F(BackgroundTest, SetImageStoresNamesAndKeepsThePictureForAShortName)
{
	cBackground bg;
	bg.SetImage("data/pixmaps/bg/stripe.png", "");
	EXPECT_EQ(bg.image_1_name, "bg/stripe.png");
	SDL_Surface* picture = bg.image_1;
	ASSERT_NE(picture, nullptr);

	bg.SetImage("", "");
	EXPECT_EQ(bg.image_1_name, "");
	EXPECT_EQ(bg.image_1, picture);

	bg.SetImage("bg/none.png", "");
	EXPECT_EQ(bg.image_1, nullptr);
}

}  // namespace
