// Everything the HUD shows at once, with the game's own font and pictures,
// lies on the 320 x 240 screen and covers nothing else that shows with it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/object_arrays.h"
#include "hud/debug_display.h"
#include "hud/gold_display.h"
#include "hud/hud_layout.h"
#include "hud/hud_manager.h"
#include "hud/item_box.h"
#include "hud/live_display.h"
#include "hud/menu_background.h"
#include "hud/player_points.h"
#include "hud/time_display.h"
#include "level/level.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// A named rectangle in screen pixels; the name serves only the failure messages.
struct Shown {
	std::string what;
	SDL_Rect rect;
};

// Shared edges count as inside: a 20 wide picture at x 300 ends at 320 and still fits a 320 wide
// screen. An empty rectangle can pass too, so size needs a check of its own.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer)
{
	return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
	       inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so rectangles that only touch do not overlap: one at x 0, 50 wide,
// is clear of one at x 50, because 50 < 50 fails. The order of the arguments makes no difference.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b)
{
	return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Shown& s)
{
	return s.what + " (" + std::to_string(s.rect.x) + ", " + std::to_string(s.rect.y) + ", " +
	       std::to_string(s.rect.w) + " x " + std::to_string(s.rect.h) + ")";
}

// Every element has a size, lies on the screen and covers no other.
void ExpectLaidOut(const std::vector<Shown>& shown)
{
	const SDL_Rect screen = {0, 0, 320, 240};
	for (size_t i = 0; i < shown.size(); ++i) {
		// An element without a picture has width and height 0 and could slip through the two
		// checks below.
		EXPECT_GT(shown[i].rect.w * shown[i].rect.h, 0) << Describe(shown[i]);
		EXPECT_TRUE(Inside(shown[i].rect, screen)) << Describe(shown[i]);
		// Starting at i + 1 compares each pair once and never an element with itself.
		for (size_t j = i + 1; j < shown.size(); ++j) {
			EXPECT_FALSE(Overlap(shown[i].rect, shown[j].rect)) << Describe(shown[i]) << " covers " << Describe(shown[j]);
		}
	}
}

// A sprite without an image gets a 0 x 0 rectangle instead of a null dereference; in ExpectLaidOut
// that shows up as a failed size check.
SDL_Rect ImageRect(const cSprite* s)
{
	return {RectCoord(s->posx), RectCoord(s->posy), static_cast<Uint16>(s->image ? s->image->w : 0),
	        static_cast<Uint16>(s->image ? s->image->h : 0)};
}

// The game's data: its font, its pictures and its world.
class HudLayoutTest : public GameTest {
protected:
	void SetUp() override
	{
		LinkGameData();
		// A failed assertion returns from here at once; GoogleTest then skips the test body but
		// still runs TearDown.
		ASSERT_TRUE(OpenGameFonts());
		GameTest::SetUp();
		GameMode = MODE_LEVEL;
		EditorEnabled = 0;
		// With the camera at the origin, level and screen coordinates are the same.
		CameraX = CameraY = 0.0;
		Framerate.SpeedFactor = 1.0;
	}
	void TearDown() override
	{
		// GameDebug is a global that the panel cases switch on; left on, it would carry over into
		// the next test of the process.
		GameDebug = false;
		GameTest::TearDown();
	}

	// The cast is unchecked and relies on the icons being the first object of the HUD. A change of
	// the drawing order has to be followed here.
	const cMenuBackground* Icons() const { return static_cast<cMenuBackground*>(pHudManager->objects[0]); }
};

// The figures one case puts on the HUD. time_frames counts frames, 32 to a second; item 0 leaves
// the box empty; debug adds the panel and its FPS line to what is checked.
struct LevelHudCase : NamedCase {
	int points, gold, lives;
	double time_frames;
	int item;
	const char* message;
	bool debug;
};

class LevelHud : public HudLayoutTest, public testing::WithParamInterface<LevelHudCase> {};

TEST_P(LevelHud, EveryElementOnTheScreenAndClearOfTheOthers)
{
	const LevelHudCase& c = GetParam();
	pPointsDisplay->SetPoints(c.points);
	// Gold goes in before the lives: 250 gives an extra life and leaves 150, and SetLives then
	// replaces the lives with the case's own number.
	pGoldDisplay->SetGold(c.gold);
	pLiveDisplay->SetLives(c.lives);
	// The counter is written directly, so the text follows only in the Update below, which first
	// adds a frame: 191968 + 1 is still within second 5999, shown as 99:59.
	pTimeDisplay->counter = c.time_frames;
	pItemBox->SetItem(c.item);
	ShowMessage(c.message, 64.0);
	GameDebug = c.debug;
	if (c.debug) {
		// Every line of the panel: each array holds something, the kinds count.
		AddPassiveObject(new cSprite(nullptr, 0, 0));
		AddMassiveObject(new cSprite(nullptr, 0, 0));
		AddEnemyObject(new cSprite(nullptr, 0, 0));
		cSprite* cloud = new cSprite(nullptr, 0, 0);
		cloud->type = TYPE_CLOUD;
		AddActiveObject(cloud);
		pPlayer->posx = -12345.0;
		pPlayer->posy = -1234.0;
		Framerate.Fps = 999.0;
		pLevel->levelfile = "data/levels/pelm_8.txt";
	}

	// A black screen first, so that the lit pixels counted at the end come from this drawing
	// alone.
	SDL_FillRect(Screen, nullptr, 0);
	pHudManager->Update();
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);

	std::vector<Shown> shown = {
		{"points", HudTextRect(pPointsDisplay->posx, pPointsDisplay->posy, pPointsDisplay->image)},
		{"time", HudTextRect(pTimeDisplay->posx, pTimeDisplay->posy, pTimeDisplay->image)},
		{"gold icon", Icons()->gold_rect},
		{"gold", HudTextRect(pGoldDisplay->posx, pGoldDisplay->posy, pGoldDisplay->image)},
		{"lives", HudTextRect(pLiveDisplay->posx, pLiveDisplay->posy, pLiveDisplay->image)},
		{"head icon", Icons()->head_rect},
		{"item box", ImageRect(pItemBox)},
		{"message", HudTextRect(pDebugDisplay->posx, pDebugDisplay->posy, pDebugDisplay->image)},
	};
	// The item lies on top of the box on purpose. It is checked here and kept out of the list,
	// where it would count as covering the box.
	if (c.item) {
		EXPECT_TRUE(Inside(ImageRect(pItemBox->item_sprite), ImageRect(pItemBox)));
	}
	if (c.debug) {
		const std::vector<SDL_Rect>& lines = pDebugDisplay->panel_lines;
		// Player, level, four arrays, four kinds, "Other" and "FPS".
		ASSERT_EQ(lines.size(), 12u);
		// The last line, "FPS", is left out because it stands outside the panel: of the 12 lines,
		// 0 to 5 are the general ones and 6 to 10 the kinds.
		for (size_t i = 0; i + 1 < lines.size(); ++i) {
			EXPECT_TRUE(Inside(lines[i], pDebugDisplay->panel_box)) << i;
			// The first six lines stay left of the kind frame, the kinds inside it.
			if (i < 6) {
				EXPECT_FALSE(Overlap(lines[i], pDebugDisplay->panel_frame)) << i;
			} else {
				EXPECT_TRUE(Inside(lines[i], pDebugDisplay->panel_frame)) << i;
			}
			for (size_t j = i + 1; j + 1 < lines.size(); ++j) {
				EXPECT_FALSE(Overlap(lines[i], lines[j])) << i << " covers " << j;
			}
		}
		// The panel joins the list as one box, since its lines lie inside it and would be reported
		// as overlaps.
		shown.push_back({"debug panel", pDebugDisplay->panel_box});
		shown.push_back({"FPS line", lines.back()});
	}
	ExpectLaidOut(shown);

	// The head icon shows whole, and so does the box.
	const SDL_Rect head = Icons()->head_rect;
	EXPECT_EQ(head.w, 20);
	EXPECT_GT(LitPixels(head.x, head.y, head.w, head.h), 0);
}

INSTANTIATE_TEST_SUITE_P(
	Cases, LevelHud,
	testing::Values(LevelHudCase{"start_of_a_game", 0, 0, 3, -1.0, 0, "Loaded pelm_1", false},
	                LevelHudCase{"largest_figures_with_the_panel", 99999999, 99, 99, 99 * 60 * 32 + 59 * 32,
	                             TYPE_MUSHROOM_RED, "Game debugmode Enabled", true},
	                // A savegame's impossible gold count: 150 after its extra life.
	                LevelHudCase{"gold_of_a_savegame", 123456, 250, 998, 100.0, TYPE_FIREPLANT,
	                             "Funky Godmode disabled", true},
	                LevelHudCase{"screenshot_message", 4200, 42, 0, 5000.0, 0, "Screenshot 999 saved\n", true},
	                // A message as wide as the screen starts at its margin.
	                LevelHudCase{"widest_message", 10, 1, 1, 0.0, 0, "Error Loading a_level_name_xxxxxxxx", false}));

TEST_F(HudLayoutTest, TheOverworldBarHoldsThePointsTheLevelNameAndTheLives)
{
	ASSERT_TRUE(pOverworld->Load(0));
	GameMode = MODE_OVERWORLD;
	pPointsDisplay->SetPoints(99999999);
	pLiveDisplay->SetLives(99);
	// The rectangle below reads the size from this image, so a missing one has to end the test
	// here.
	ASSERT_NE(pOverworld->level_name_sprite->image, nullptr);

	CameraX = 37.0;  // the map scrolls; the bar does not
	CameraY = 11.0;
	SDL_FillRect(Screen, nullptr, 0);
	pOverworld->DrawHud();
	const cSprite* name = pOverworld->level_name_sprite;
	// The name's sprite is placed in map coordinates, unlike the points and lives, so the camera
	// is taken off: with CameraY 11, a screen y of 5 means a posy of about 16.
	const SDL_Rect name_rect = {RectCoord(name->posx - CameraX), RectCoord(name->posy - CameraY),
	                            static_cast<Uint16>(name->image->w), static_cast<Uint16>(name->image->h)};
	const SDL_Rect bar = {0, 0, 320, 30};
	const std::vector<Shown> shown = {
		{"points", HudTextRect(pPointsDisplay->posx, pPointsDisplay->posy, pPointsDisplay->image)},
		{"level name", name_rect},
		{"lives", HudTextRect(pLiveDisplay->posx, pLiveDisplay->posy, pLiveDisplay->image)},
	};
	ExpectLaidOut(shown);
	for (const Shown& s : shown) {
		EXPECT_TRUE(Inside(s.rect, bar)) << Describe(s);
	}
	EXPECT_EQ(name_rect.y, 5);
}

// What the bar shows in the points' and the lives' places.
std::vector<Uint16> BarPixelsOutside(int left, int right)
{
	std::vector<Uint16> pixels;
	for (int y = 0; y < 30; ++y) {
		for (int x = 0; x < 320; ++x) {
			// The gap runs from left up to but not including right. Pixels are gathered row by
			// row, so two results with the same bounds can be compared element by element.
			if (x < left || x >= right) {
				pixels.push_back(ScreenPixel(x, y));
			}
		}
	}
	return pixels;
}

// Draws the bar twice, without a name and with one too long, and compares the pixels.
TEST_F(HudLayoutTest, ALevelNameTooLongForTheBarIsCutBeforeTheLives)
{
	ASSERT_TRUE(pOverworld->Load(0));
	GameMode = MODE_OVERWORLD;
	// The displays choose their places by the mode, so it is set before they are refreshed and
	// before the gap is measured from them.
	pHudManager->Refresh();
	cSprite* name = pOverworld->level_name_sprite;
	SDL_FreeSurface(name->image);
	// The pointer is cleared before SetImage, so that the call cannot meet the surface just freed.
	name->image = nullptr;
	name->SetImage(nullptr, false);
	SDL_FillRect(Screen, nullptr, 0);
	pOverworld->DrawHud();
	const int left = static_cast<int>(pPointsDisplay->posx) + pPointsDisplay->image->w + HUD_SHADOW + HUD_GAP;
	const int right = static_cast<int>(pLiveDisplay->posx) - HUD_GAP;
	const std::vector<Uint16> without_name = BarPixelsOutside(left, right);
	const int empty_gap = LitPixels(left, 0, right - left, 30);

	name->SetImage(TTF_RenderText_Blended(Font, "a_very_long_level_name_indeed", ColorBlack), false);
	// A name that fitted the gap would pass the comparison below without being cut.
	ASSERT_GT(name->image->w, right - left);
	SDL_FillRect(Screen, nullptr, 0);
	pOverworld->DrawHud();
	// Equal pixels outside the gap mean that no part of the name reached the points or the lives.
	EXPECT_EQ(BarPixelsOutside(left, right), without_name);
	EXPECT_NE(LitPixels(left, 0, right - left, 30), empty_gap);  // the name shows, dark on the bar
}

}  // namespace
