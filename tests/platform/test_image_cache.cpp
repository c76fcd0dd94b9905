// Image loading and the image cache.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "platform/globals.h"
#include "platform/image_manager.h"
#include "platform/video.h"
#include "support/fixture.h"
#include "support/png.h"

namespace {

// Exercises image loading through GetImage and LoadImage, and the cache that GetImage fills. The
// fixture puts a new cImageManager into the global pImageManager and writes one green test image;
// GetImage then works on that global, so it has to be set before the first call. The tests request
// images by path and angle and read the outcome back from the cache's size, id counter and stored
// paths, or from the surface's flags and pixels. The last test uses a local cache and fills it by
// hand.
class ImageCache : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		pImageManager = new cImageManager();
		// 20 x 10: wide, so a rotation by 90 degrees shows in the size.
		WriteSolidPng("data/pixmaps/game/itembox.png", 20, 10, 0, 255, 0, 255, true);
	}
	void TearDown() override
	{
		// The cache goes first, in the reverse order of SetUp, while the screen fixture still
		// stands.
		delete pImageManager;
		pImageManager = nullptr;
		ScreenTest::TearDown();
	}
};

TEST_F(ImageCache, PathWithAndWithoutPrefixIsOneSurfaceLoadedOnce)
{
	SDL_Surface* short_path = GetImage("game/itembox.png");
	ASSERT_NE(short_path, nullptr);
	// Both spellings of the path end up as the same key, and an angle of 0 adds nothing to it, so
	// three calls leave one entry.
	EXPECT_EQ(GetImage("data/pixmaps/game/itembox.png"), short_path);
	EXPECT_EQ(GetImage("game/itembox.png", 0), short_path);
	EXPECT_EQ(pImageManager->Size(), 1u);
	EXPECT_EQ(pImageManager->id_counter, 1);
	EXPECT_EQ(pImageManager->GetPath(short_path), "data/pixmaps/game/itembox.png");
}

TEST_F(ImageCache, AnglesShareTheirWholeDegreeKey)
{
	SDL_Surface* plain = GetImage("game/itembox.png");
	SDL_Surface* rotated = GetImage("game/itembox.png", 90.0);
	ASSERT_NE(rotated, nullptr);
	EXPECT_NE(rotated, plain);
	// The angle is cut, not rounded: 90.7 becomes 90 and finds the entry stored as itembox_90.png,
	// where rounding would ask for 91.
	EXPECT_EQ(GetImage("game/itembox.png", 90.7), rotated);
	EXPECT_EQ(pImageManager->GetPath(rotated), "data/pixmaps/game/itembox_90.png");
	// Turned upright: about 10 wide and 20 high.
	EXPECT_LT(rotated->w, rotated->h);
	EXPECT_NEAR(rotated->h, 20, 1);
	// Zero and negative angles are the unrotated image.
	EXPECT_EQ(GetImage("game/itembox.png", -45.0), plain);
	EXPECT_EQ(pImageManager->Size(), 2u);
}

TEST_F(ImageCache, MissingFileIsTriedAgainEachTime)
{
	StdoutCapture out;
	EXPECT_EQ(GetImage("game/nothing.png"), nullptr);
	EXPECT_EQ(GetImage("game/nothing.png"), nullptr);
	const std::string text = out.Text();
	const std::string message = "Loading file failed : data/pixmaps/game/nothing.png\n"
	                            "Also not found in : data/pixmaps/data/pixmaps/game/nothing.png\n";
	// The message appears twice because a failure is not answered from the cache. Each try still
	// adds an entry, so the size and the id counter both reach 2.
	EXPECT_EQ(text, message + message);
	EXPECT_EQ(pImageManager->id_counter, 2);
	EXPECT_EQ(pImageManager->Size(), 2u);
	// A failed load names no file.
	EXPECT_EQ(pImageManager->GetPath(nullptr), "");
}

TEST_F(ImageCache, BrokenFileReportsTheLoader)
{
	WriteFile("data/pixmaps/broken.png", "not an image");
	StdoutCapture out;
	EXPECT_EQ(LoadImage("broken.png", 0), nullptr);
	EXPECT_EQ(out.Text().rfind("Error loading file : data/pixmaps/broken.png\nReason : ", 0), 0u);
}

// A fifo in a picture's place is no picture: never opened, so never waited on.
TEST_F(ImageCache, AFifoInAPicturesPlaceIsNotFound)
{
	ASSERT_EQ(mkfifo("data/pixmaps/pipe.png", 0644), 0);
	StdoutCapture out;
	EXPECT_EQ(LoadImage("pipe.png", 0), nullptr);
	EXPECT_EQ(out.Text(), "Loading file failed : pipe.png\nAlso not found in : data/pixmaps/pipe.png\n");
}

TEST_F(ImageCache, ImagesAreConvertedOnceKeepingTheirColours)
{
	// An opaque 24-bit image and one whose left pixel is the transparent colour.
	WriteSolidPng("opaque.png", 4, 4, 0, 255, 0, 255, false);
	const uint8_t key[3] = {255, 0, 255};
	// The left pixel has an alpha of 255 here, so only the colour key can make it transparent.
	WritePng("keyed.png", 2, 1, {255, 0, 255, 255, 200, 10, 10, 255}, false, key);
	SDL_Surface* opaque = LoadImage("opaque.png", 0);
	SDL_Surface* keyed = GetImage("data/pixmaps/../../keyed.png");
	SDL_Surface* with_alpha = GetImage("game/itembox.png");
	SDL_Surface* rotated = GetImage("game/itembox.png", 180);
	for (SDL_Surface* image : {opaque, keyed, with_alpha, rotated}) {
		ASSERT_NE(image, nullptr);
		// The screen's format with alpha, RLE encoded on the first blit.
		EXPECT_NE(image->format->Amask, 0u);
		EXPECT_TRUE(image->flags & SDL_SRCALPHA);
		EXPECT_TRUE(image->flags & SDL_RLEACCELOK);
	}
	// Colours read back exactly before anything draws them (the overworld's path layer).
	for (SDL_Surface* image : {opaque, with_alpha}) {
		LockSurface(image);
		const cColor c(GetPixel(image, 1, 1), image->format);
		EXPECT_TRUE(c == cColor(0, 255, 0, 255)) << int(c.red) << " " << int(c.green) << " " << int(c.blue);
		UnlockSurface(image);
	}

	// The colour key became transparency.
	const Uint32 blue = SDL_MapRGB(Screen->format, 0, 0, 255);
	SDL_FillRect(Screen, nullptr, blue);
	SDL_BlitSurface(keyed, nullptr, Screen, nullptr);
	EXPECT_TRUE(keyed->flags & SDL_RLEACCEL);
	// Reading the row as Uint16 requires a 16-bit Screen. Pixel 0 keeps the blue fill because the
	// keyed pixel was not drawn; pixel 1 was.
	const Uint16* row = static_cast<Uint16*>(Screen->pixels);
	EXPECT_EQ(row[0], blue);
	EXPECT_EQ(row[1], SDL_MapRGB(Screen->format, 200, 10, 10));
	// This surface came from LoadImage and is in no cache, so the test frees it itself.
	SDL_FreeSurface(opaque);
}

TEST_F(ImageCache, CacheEntriesAndTheirLookups)
{
	SDL_Surface* a = CreateSurface(2, 2, false);
	ASSERT_NE(a, nullptr);
	cImageManager cache;
	cache.Add(nullptr, "data/pixmaps/failed.png");
	cache.Add(a, "data/pixmaps/a.png");
	cache.Add(nullptr, "data/pixmaps/a.png"); // a duplicate key: the first entry wins
	EXPECT_EQ(cache.GetImage("data/pixmaps/a.png"), a);
	EXPECT_EQ(cache.GetImage("data/pixmaps/a.pn"), nullptr);
	EXPECT_EQ(cache.GetPath(a), "data/pixmaps/a.png");
	EXPECT_EQ(cache.GetPath(nullptr), "");
	// Ids count from 1 in the order of Add and indexes from 0, so the second entry is id 2 and
	// index 1.
	EXPECT_EQ(cache.GetImageById(2), a);
	EXPECT_EQ(cache.GetImageById(4), nullptr);
	EXPECT_EQ(cache.GetPathById(1), "data/pixmaps/failed.png");
	EXPECT_EQ(cache.GetImageByIndex(1), a);
	EXPECT_EQ(cache.GetImageByIndex(3), nullptr);
	// Drops the surfaces but keeps the entries: lookups find nothing afterwards, yet the size
	// stays 3.
	cache.FreeSurfaces();
	EXPECT_EQ(cache.GetImage("data/pixmaps/a.png"), nullptr);
	EXPECT_EQ(cache.GetPath(a), "");
	EXPECT_EQ(cache.Size(), 3u);
}

} // namespace
