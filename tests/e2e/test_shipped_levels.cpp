// The shipped levels load as they are, hold what each was made for, each end
// in an exit that finishes it (the overworld leads from one to the next),
// marked where the player sees it, and together use every kind of object the
// level file knows.
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/object_arrays.h"
#include "e2e/play_through.h"
#include "enemies/enemy.h"
#include "enemies/skwib.h"
#include "level/background.h"
#include "level/level.h"
#include "level/level_exit.h"
#include "objects/player.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// The kinds of things a loaded level holds, by name.
std::set<std::string> Census()
{
	// A set, so a level with forty gold pieces still yields one "gold piece", and count() on the
	// result is 0 or 1. The names are matched as plain text by LEVELS and by the lists in the
	// tests below, so a name changed here has to change there too.
	std::set<std::string> kinds;
	// The object arrays can hold null entries, so every loop here checks the pointer before using
	// it.
	for (cSprite* obj : MassiveObjects) {
		if (obj) {
			kinds.insert("massive tile");
		}
	}
	for (cSprite* obj : PassiveObjects) {
		if (obj) {
			kinds.insert("passive tile");
		}
	}
	for (cSprite* obj : EnemyObjects) {
		if (!obj) {
			continue;
		}
		switch (obj->type) {
		case TYPE_SKWIB:
			// Both colours share one type, so the cast is needed to reach the colour. Any colour
			// other than SKWIB_BLUE counts as brown.
			kinds.insert(static_cast<cSkwib*>(obj)->color == SKWIB_BLUE ? "blue skwib" : "brown skwib");
			break;
		case TYPE_TURTLE: kinds.insert("turtle"); break;
		case TYPE_REX: kinds.insert("rex"); break;
		case TYPE_JPIRANHA: kinds.insert("jumping piranha"); break;
		case TYPE_DARTLE: kinds.insert("bullet"); break;
		// The load test expects this name never to appear: an enemy type without a case above
		// makes that test fail for any shipped level that holds one.
		default: kinds.insert("unknown enemy"); break;
		}
	}
	for (cSprite* obj : ActiveObjects) {
		if (!obj) {
			continue;
		}
		switch (obj->type) {
		// Climbable tiles have no type of their own; the flag alone tells them from halfmassive
		// ones.
		case TYPE_HALFMASSIVE: kinds.insert(obj->climbable ? "climbable tile" : "halfmassive tile"); break;
		case TYPE_GOLDPIECE: kinds.insert("gold piece"); break;
		case TYPE_GOLDBOX: kinds.insert("gold box"); break;
		case TYPE_BONUSBOX_AUTO: kinds.insert("power-up box"); break;
		case TYPE_BONUSBOX_LIFE: kinds.insert("life box"); break;
		case TYPE_SPINBOX: kinds.insert("spin box"); break;
		case TYPE_MOON: kinds.insert("moon"); break;
		case TYPE_CLOUD: kinds.insert("cloud"); break;
		case TYPE_ENEMYSTOPPER: kinds.insert("enemy stopper"); break;
		// One exit adds two names, how it is taken and where it leads: a beam exit without a
		// destination gives "beam exit" and "finishing exit". The braces keep the local variable
		// out of the default case, which could not be jumped to otherwise.
		case TYPE_LEVELEXIT: {
			const cLevelExit* exit = static_cast<cLevelExit*>(obj);
			kinds.insert(exit->exit_type == LEVELEXIT_WARP ? "warp exit" : "beam exit");
			kinds.insert(exit->destination.empty() ? "finishing exit" : "exit to " + exit->destination);
			break;
		}
		default: kinds.insert("unknown active object"); break;
		}
	}
	// Music counts as the level's own when its path is anything but this one.
	if (pLevel->music != "data/music/land/land_1.ogg") {
		kinds.insert("own music");
	}
	// The image type alone is not enough: the picture must also be there.
	if (pLevel->background->image_type == 1 && pLevel->background->image_1) {
		kinds.insert("background picture");
	}
	return kinds;
}

// The name comes from the base, so it stands first in each entry of LEVELS.
struct ShippedLevel : NamedCase {
	// A minimum, not the full list: kinds found beyond these do not fail the load test. No entry
	// lists "finishing exit", for example, because that test asks for it of every level.
	std::set<std::string> holds;
};

// Each name is used both to load the level and as the test's name suffix, so it must be unique and
// made of letters, digits and underscores.
const ShippedLevel LEVELS[] = {
	{"pelm_1",
	 {"massive tile", "passive tile", "halfmassive tile", "brown skwib", "gold piece", "gold box", "power-up box",
	  "cloud", "enemy stopper", "beam exit", "background picture"}},
	{"pelm_2",
	 {"massive tile", "passive tile", "halfmassive tile", "climbable tile", "blue skwib", "turtle",
	  "jumping piranha", "gold piece", "gold box", "power-up box", "life box", "spin box", "moon",
	  "enemy stopper", "warp exit", "background picture"}},
	{"pelm_3",
	 {"massive tile", "passive tile", "halfmassive tile", "rex", "bullet", "gold piece", "gold box", "power-up box",
	  "life box", "spin box", "cloud", "enemy stopper", "beam exit", "own music"}},
	{"pelm_4",
	 {"massive tile", "passive tile", "halfmassive tile", "climbable tile", "blue skwib", "turtle", "rex",
	  "jumping piranha", "bullet", "gold piece", "gold box", "power-up box", "life box", "enemy stopper",
	  "beam exit", "background picture", "own music"}},
	{"pelm_5",
	 {"massive tile", "passive tile", "brown skwib", "turtle", "jumping piranha", "bullet", "gold piece",
	  "gold box", "power-up box", "spin box", "enemy stopper", "warp exit", "own music"}},
	{"pelm_6",
	 {"massive tile", "passive tile", "halfmassive tile", "climbable tile", "blue skwib", "turtle", "rex", "bullet",
	  "gold piece", "power-up box", "life box", "moon", "enemy stopper", "beam exit", "background picture"}},
	{"pelm_7",
	 {"massive tile", "passive tile", "halfmassive tile", "blue skwib", "rex", "bullet", "gold piece", "gold box",
	  "power-up box", "life box", "cloud", "enemy stopper", "beam exit"}},
	{"pelm_8",
	 {"massive tile", "passive tile", "brown skwib", "blue skwib", "turtle", "rex", "jumping piranha", "bullet",
	  "gold piece", "gold box", "power-up box", "life box", "spin box", "enemy stopper", "beam exit", "own music"}},
};

// The parameter is mixed in here, which leaves PlayThrough usable by the plain TEST_F tests below.
class ShippedLevelLoad : public PlayThrough, public testing::WithParamInterface<ShippedLevel> {};

TEST_P(ShippedLevelLoad, LoadsSilentlyWithItsObjectsAndItsHeroStandsOnTheGround)
{
	const ShippedLevel& level = GetParam();
	ASSERT_TRUE(LoadShipped(level.name));
	EXPECT_TRUE(pLevel->music_valid) << pLevel->music;

	// Taken before any frame is played, so it shows the level as loaded.
	const std::set<std::string> kinds = Census();
	for (const std::string& kind : level.holds) {
		EXPECT_EQ(kinds.count(kind), 1u) << level.name << " has no " << kind;
	}
	EXPECT_EQ(kinds.count("unknown enemy") + kinds.count("unknown active object"), 0u);
	// The overworld leads into the levels in turn: each ends where it is finished.
	EXPECT_EQ(kinds.count("finishing exit"), 1u) << level.name << " should have a finishing exit";
	// The 8 is the length of "exit to ", the prefix Census puts before a destination. Shorter
	// names such as "rex" are compared whole and differ.
	for (const std::string& kind : kinds) {
		EXPECT_NE(kind.compare(0, 8, "exit to "), 0) << "an exit of " << level.name << " leads elsewhere: " << kind;
	}

	// The sky is no plain black screen: the level sets its own colours.
	const cColor& c1 = pLevel->background->color_1;
	const cColor& c2 = pLevel->background->color_2;
	// One differing channel is enough: 0, 0, 0 against 0, 0, 40 passes.
	EXPECT_FALSE(c1.red == c2.red && c1.green == c2.green && c1.blue == c2.blue);

	// Left alone at the start, the hero lands on the ground and stays there:
	// nothing in the first second and a half reaches him.
	const double start_x = pPlayer->posx;
	// No steps and a condition that never holds, so the 48 frames run out; that is 32 frames to a
	// second.
	Play({}, 48, [] { return false; });
	EXPECT_TRUE(pLevel->IsLoaded());
	EXPECT_NE(pPlayer->onground, GROUND_NONE) << Trail();
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
	// Only the sideways place is compared, since landing may change his height.
	EXPECT_DOUBLE_EQ(pPlayer->posx, start_x);
}

// The suffix is the level's name, so a failure shows pelm_3 rather than an index.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelLoad, testing::ValuesIn(LEVELS),
                         [](const testing::TestParamInfo<ShippedLevel>& info) { return std::string(info.param.name); });

// Together the levels use every kind of object and setting a level file can hold.
TEST_F(PlayThrough, TheShippedLevelsTogetherUseEveryKindOfObject)
{
	std::set<std::string> all;
	for (const ShippedLevel& level : LEVELS) {
		ASSERT_TRUE(LoadShipped(level.name));
		// Census reads the global arrays and pLevel, so it has to run before the next level is
		// loaded.
		const std::set<std::string> kinds = Census();
		all.insert(kinds.begin(), kinds.end());
	}
	// Kept by hand: a kind newly named in Census is not required here until it is added.
	for (const char* kind :
	     {"massive tile", "passive tile", "halfmassive tile", "climbable tile", "brown skwib", "blue skwib", "turtle",
	      "rex", "jumping piranha", "bullet", "gold piece", "gold box", "power-up box", "life box", "spin box", "moon",
	      "cloud", "enemy stopper", "beam exit", "warp exit", "finishing exit", "background picture", "own music"}) {
		EXPECT_EQ(all.count(kind), 1u) << "no shipped level has a " << kind;
	}
}

// The four levels after the first four bring back every kind of enemy.
TEST_F(PlayThrough, TheLaterLevelsTogetherHoldEveryEnemy)
{
	std::set<std::string> all;
	// By the table above, pelm_5 brings the brown skwib, turtle, jumping piranha and bullet, and
	// pelm_6 adds the blue skwib and rex.
	for (const char* name : {"pelm_5", "pelm_6", "pelm_7", "pelm_8"}) {
		ASSERT_TRUE(LoadShipped(name));
		const std::set<std::string> kinds = Census();
		all.insert(kinds.begin(), kinds.end());
	}
	for (const char* kind : {"brown skwib", "blue skwib", "turtle", "rex", "jumping piranha", "bullet"}) {
		EXPECT_EQ(all.count(kind), 1u) << "no level from pelm_5 on has a " << kind;
	}
}

// An exit is an invisible trigger: each shipped one has a picture at it that
// says where to press. A beam exit's stands behind the hero and is touched by
// nothing; a warp exit's is the mouth of the pipe it sits on, massive as the
// plain mouth it stands for.
struct MarkedExit : NamedCase {
	int exit_type;
	const char* marker;  // under data/pixmaps
	int array;           // where the marker lives
};

const char* const kSign = "signs/exit/up.png";
const char* const kDoor = "game/level/door_yellow_1.png";
const char* const kWarpMouth = "pipes/up/green_medium_warp.png";

const MarkedExit MARKED_EXITS[] = {
	{"pelm_1", LEVELEXIT_BEAM, kSign, ARRAY_PASSIVE}, {"pelm_2", LEVELEXIT_WARP, kWarpMouth, ARRAY_MASSIVE},
	{"pelm_3", LEVELEXIT_BEAM, kSign, ARRAY_PASSIVE}, {"pelm_4", LEVELEXIT_BEAM, kDoor, ARRAY_PASSIVE},
	{"pelm_5", LEVELEXIT_WARP, kWarpMouth, ARRAY_MASSIVE}, {"pelm_6", LEVELEXIT_BEAM, kSign, ARRAY_PASSIVE},
	{"pelm_7", LEVELEXIT_BEAM, kSign, ARRAY_PASSIVE}, {"pelm_8", LEVELEXIT_BEAM, kDoor, ARRAY_PASSIVE},
};

// How many of the picture's opaque pixels the screen shows in their own
// colour with the picture's top-left corner at (sx, sy); and how many there are.
std::pair<int, int> PixelsShown(SDL_Surface* picture, int sx, int sy)
{
	std::vector<std::pair<SDL_Rect, Uint32>> wanted;  // screen pixel, its colour mapped to the screen
	SDL_LockSurface(picture);
	for (int y = 0; y < picture->h; ++y) {
		for (int x = 0; x < picture->w; ++x) {
			const Uint8* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
			Uint32 pixel = 0;
			memcpy(&pixel, row + x * picture->format->BytesPerPixel, picture->format->BytesPerPixel);
			Uint8 r, g, b, a;
			SDL_GetRGBA(pixel, picture->format, &r, &g, &b, &a);
			if (a == 255) {
				const SDL_Rect at = {static_cast<Sint16>(sx + x), static_cast<Sint16>(sy + y), 1, 1};
				wanted.push_back({at, SDL_MapRGB(Screen->format, r, g, b)});
			}
		}
	}
	SDL_UnlockSurface(picture);
	int shown = 0;
	for (const auto& p : wanted) {
		const SDL_Rect& at = p.first;
		shown += at.x >= 0 && at.y >= 0 && at.x < Screen->w && at.y < Screen->h && ScreenPixel(at.x, at.y) == p.second;
	}
	return {shown, static_cast<int>(wanted.size())};
}

class ShippedExitMarker : public PlayThrough, public testing::WithParamInterface<MarkedExit> {};

TEST_P(ShippedExitMarker, EveryExitHasItsPictureAtItInView)
{
	const MarkedExit& row = GetParam();
	ASSERT_TRUE(LoadShipped(row.name));
	const std::string marker = std::string("data/pixmaps/") + row.marker;
	int exits = 0;
	for (cSprite* obj : ActiveObjects) {
		if (!obj || obj->type != TYPE_LEVELEXIT) {
			continue;
		}
		++exits;
		const cLevelExit* exit = static_cast<cLevelExit*>(obj);
		EXPECT_EQ(exit->exit_type, row.exit_type) << row.name;
		const int ex = static_cast<int>(exit->start_posx);
		const int ey = static_cast<int>(exit->start_posy);

		// The picture overlaps the exit, its middle within the exit's width:
		// where to stand shows.
		const cSprite* found = nullptr;
		for (const ObjectList* list : {&PassiveObjects, &MassiveObjects}) {
			for (cSprite* tile : *list) {
				if (!tile || !tile->start_image || pImageManager->GetPath(tile->start_image) != marker) {
					continue;
				}
				const int left = static_cast<int>(tile->start_posx);
				const int top = static_cast<int>(tile->start_posy);
				const int middle = left + tile->start_image->w / 2;
				if (middle >= ex && middle <= ex + exit->rect.w && top < ey + exit->rect.h &&
				    top + tile->start_image->h > ey) {
					found = tile;
				}
			}
		}
		ASSERT_NE(found, nullptr) << "the exit of " << row.name << " at " << ex << ", " << ey << " has no "
		                          << row.marker;
		EXPECT_EQ(found->array, row.array) << row.name;
		EXPECT_EQ(found->massive, row.array == ARRAY_MASSIVE) << row.name;
		if (row.exit_type == LEVELEXIT_WARP) {
			// The hero's feet rest on the mouth where they reach the exit.
			EXPECT_EQ(static_cast<int>(found->start_posy), ey) << row.name;
		}

		// With the exit in the middle of the view at rest, the level's drawing
		// shows the whole picture: nothing in front of it, the HUD included,
		// hides it.
		CameraX = ex + exit->rect.w / 2 - Screen->w / 2;
		CameraY = 0.0;
		pLevel->Draw(LEVELDRAW_NORMAL);
		const std::pair<int, int> pixels = PixelsShown(found->start_image, static_cast<int>(found->start_posx - CameraX),
		                                               static_cast<int>(found->start_posy - CameraY));
		EXPECT_GT(pixels.second, 0) << row.marker;
		EXPECT_EQ(pixels.first, pixels.second) << row.name << ": " << row.marker << " is hidden in part";
	}
	EXPECT_EQ(exits, 1) << row.name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedExitMarker, testing::ValuesIn(MARKED_EXITS),
                         [](const testing::TestParamInfo<MarkedExit>& info) { return std::string(info.param.name); });

// The level files are what tools/make_levels.py makes of tools/levels/.
TEST(ShippedLevelFiles, AreUpToDateWithTheirMaps)
{
	// A shell that cannot find python3 returns a status other than 0, so the test is skipped there
	// instead of failing.
	if (system("python3 --version > /dev/null 2>&1") != 0) {
		GTEST_SKIP() << "no python3 to run tools/make_levels.py";
	}
	// QB_SOURCE_DIR has to be a string literal for the pieces to join at compile time. The single
	// quotes keep a path with spaces in one piece for the shell.
	const std::string command = "python3 '" QB_SOURCE_DIR "/tools/make_levels.py' check";
	EXPECT_EQ(system(command.c_str()), 0) << "run python3 tools/make_levels.py and commit data/levels";
}

}  // namespace
