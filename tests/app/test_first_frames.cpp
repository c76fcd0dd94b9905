// A screen's pictures are prepared for the screen (their run-length form
// made) when it loads, so that its first frame does not encode them.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "level/level.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screens.h"
#include "overworld/overworld.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "platform/video.h"

namespace {

using FirstFrames = MenuTest;

// The map's path layer is read pixel by pixel: it is left as it is.
std::vector<std::string> CachedButNotPrepared()
{
	const SDL_Surface* layer = pOverworld && pOverworld->layer ? pOverworld->layer->image : nullptr;
	std::vector<std::string> names;
	for (const cImageItem& item : pImageManager->images) {
		if (item.image && item.image != layer && (item.image->flags & SDL_RLEACCELOK) && !(item.image->flags & SDL_RLEACCEL)) {
			names.push_back(item.path);
		}
	}
	return names;
}

std::vector<Uint8> ScreenBytes()
{
	SDL_LockSurface(Screen);
	std::vector<Uint8> bytes(static_cast<size_t>(Screen->pitch) * Screen->h);
	memcpy(bytes.data(), Screen->pixels, bytes.size());
	SDL_UnlockSurface(Screen);
	return bytes;
}

TEST_F(FirstFrames, PreparingLeavesTheScreenAsItWas)
{
	SDL_Surface* tile = GetImage("ground/green_1/ground/up.png");
	ASSERT_NE(tile, nullptr);
	ASSERT_FALSE(tile->flags & SDL_RLEACCEL);
	SDL_FillRect(Screen, nullptr, SDL_MapRGB(Screen->format, 12, 200, 40));
	SDL_Rect clip = {7, 5, 100, 100};
	SDL_SetClipRect(Screen, &clip);
	const std::vector<Uint8> before = ScreenBytes();
	PrepareCachedImages();
	EXPECT_TRUE(tile->flags & SDL_RLEACCEL);
	EXPECT_EQ(ScreenBytes(), before);
	SDL_SetClipRect(Screen, nullptr);
}

TEST_F(FirstFrames, ALevelTheMapAndTheMenuPrepareTheirPictures)
{
	ASSERT_TRUE(pLevel->Load("data/levels/pelm_2.txt"));
	EXPECT_EQ(CachedButNotPrepared(), std::vector<std::string>()) << "after the level's load";

	ASSERT_TRUE(pOverworld->Load(0));
	EXPECT_EQ(CachedButNotPrepared(), std::vector<std::string>()) << "after the map's load";

	pLevel->Unload();
	pMenuScreens->ShowMain();  // left at its first pass's end
	EXPECT_EQ(CachedButNotPrepared(), std::vector<std::string>()) << "after the main menu";
	ASSERT_NE(pOverworld->layer, nullptr);
	ASSERT_NE(pOverworld->layer->image, nullptr);
	EXPECT_FALSE(pOverworld->layer->image->flags & SDL_RLEACCEL);
	EXPECT_NE(pOverworld->layer->image->pixels, nullptr);
}

}  // namespace
