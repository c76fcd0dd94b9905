/*
 * Checks the two things pDebugDisplay draws, the timed message and the debug panel, by what
 * reaches the screen and by the fields it keeps. The message tests set a text and a counter and
 * let Update run; FramesShown counts the frames until the message's band of the screen stays
 * black. The panel tests call DrawDebugInfo, then read the frame from the pixels and the lines
 * from panel_lines and panel_images, which hold the state of the last draw. Where a picture should
 * be reused, the tests compare surface pointers.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/object_arrays.h"
#include "hud/debug_display.h"
#include "hud/hud_layout.h"
#include "hud_test.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "support/named_case.h"

namespace {

// At a speed factor of 1.0 each Update takes 1 from the counter, so a counter of 64 means 64
// frames.
class MessageTest : public HudTest {
protected:
	void SetUp() override
	{
		HudTest::SetUp();
		Framerate.SpeedFactor = 1.0;
	}

	// Frames on which the message shows, updating until nothing more is drawn.
	int FramesShown()
	{
		int frames = 0;
		// The limit ends the loop for a message that never goes away. The screen is cleared on
		// every pass, or the pixels of an earlier frame would be counted as a message still
		// showing.
		for (int i = 0; i < 1000; ++i) {
			ClearScreen();
			pDebugDisplay->Update();
			if (LitPixels(0, 70, 320, 50) == 0) {
				break;
			}
			++frames;
		}
		return frames;
	}
};

TEST_F(MessageTest, ShowsForItsCounterCentredAtY80)
{
	// The word "empty" marks that there is no message or level yet; it is not an empty string.
	EXPECT_EQ(pDebugDisplay->text, "empty");
	EXPECT_EQ(pDebugDisplay->last_text, "empty");
	EXPECT_EQ(pDebugDisplay->last_levelfile, "empty");

	pDebugDisplay->text = "Saved to Slot 3";
	pDebugDisplay->counter = 64.0;
	EXPECT_EQ(FramesShown(), 64);
	// FramesShown makes a 65th Update, the one that draws nothing, so the counter has run out by
	// here.
	EXPECT_LE(pDebugDisplay->counter, 0.0);
	ASSERT_NE(pDebugDisplay->image, nullptr);
	const int w = TextWidth(Font, "Saved to Slot 3");
	EXPECT_EQ(pDebugDisplay->image->w, w);
	// posx lies 10 pixels left of where a centred text would start: a width of 101 gives 160 - 50
	// - 10 = 100, with the half rounded down.
	EXPECT_DOUBLE_EQ(pDebugDisplay->posx, 160 - w / 2 - 10);
	EXPECT_DOUBLE_EQ(pDebugDisplay->posy, 80.0);
}

TEST_F(MessageTest, TheSameTextIsNotRenderedAgain)
{
	pDebugDisplay->text = "You Died!";
	pDebugDisplay->counter = 2.0;
	EXPECT_EQ(FramesShown(), 2);
	SDL_Surface* rendered = pDebugDisplay->image;
	ASSERT_NE(rendered, nullptr);  // kept after its time ran out

	pDebugDisplay->text = "You Died!";
	pDebugDisplay->counter = 3.0;
	EXPECT_EQ(FramesShown(), 3);
	// The same surface as before: a repeated text gets a new time but no new rendering.
	EXPECT_EQ(pDebugDisplay->image, rendered);

	pDebugDisplay->text = "Game Over!";
	pDebugDisplay->counter = 1.0;
	EXPECT_EQ(FramesShown(), 1);
	EXPECT_NE(pDebugDisplay->image, rendered);
	EXPECT_EQ(pDebugDisplay->last_text, "Game Over!");
}

TEST_F(MessageTest, ATextWithoutCounterIsDroppedAndTheLastOfTwoWins)
{
	pDebugDisplay->text = "never seen";
	pDebugDisplay->counter = 0.0;
	EXPECT_EQ(FramesShown(), 0);
	// The first Update resets the text without rendering it, so last_text and image are left as
	// they were.
	EXPECT_EQ(pDebugDisplay->text, "empty");
	EXPECT_EQ(pDebugDisplay->last_text, "empty");
	EXPECT_EQ(pDebugDisplay->image, nullptr);

	pDebugDisplay->text = "first";
	pDebugDisplay->counter = 10.0;
	// There is one slot and no queue: the second pair replaces text and counter before any Update,
	// which gives 3 frames and not 13.
	pDebugDisplay->text = "second";
	pDebugDisplay->counter = 3.0;
	EXPECT_EQ(FramesShown(), 3);
	EXPECT_EQ(pDebugDisplay->last_text, "second");
}

// The font has no glyph for a line feed: it would draw a box.
TEST_F(MessageTest, TheScreenshotMessageDrawsNoBoxForItsLineFeed)
{
	ShowMessage("Screenshot 1 saved", 80.0);
	ClearScreen();
	pDebugDisplay->Update();
	std::vector<Uint16> without;
	// The rows are taken over the full width, so a box drawn anywhere beside the text would change
	// the comparison.
	for (int y = HudMessageY(); y < HudMessageY() + 21; ++y) {
		for (int x = 0; x < 320; ++x) {
			without.push_back(ScreenPixel(x, y));
		}
	}
	const int plain_width = pDebugDisplay->image->w;

	ShowMessage("Screenshot 1 saved\n", 80.0);
	ClearScreen();
	pDebugDisplay->Update();
	EXPECT_EQ(pDebugDisplay->text, "Screenshot 1 saved\n");  // the callers' text is kept
	EXPECT_EQ(pDebugDisplay->last_text, "Screenshot 1 saved\n");
	ASSERT_NE(pDebugDisplay->image, nullptr);
	EXPECT_EQ(pDebugDisplay->image->w, plain_width);
	std::vector<Uint16> with;
	for (int y = HudMessageY(); y < HudMessageY() + 21; ++y) {
		for (int x = 0; x < 320; ++x) {
			with.push_back(ScreenPixel(x, y));
		}
	}
	EXPECT_EQ(with, without);

	// One inside the text shows as a blank.
	EXPECT_EQ(MessageShownText("Saved\nto Slot 1\r\n\n"), "Saved to Slot 1");
	EXPECT_EQ(MessageShownText("\n"), "");
}

TEST_F(MessageTest, AnOverlongTextIsCutTo499Characters)
{
	pDebugDisplay->text = std::string(700, 'x');
	pDebugDisplay->counter = 1.0;
	pDebugDisplay->Update();
	EXPECT_EQ(pDebugDisplay->last_text, std::string(499, 'x'));
}

// An aggregate with a base: the first value in each case's braces goes to NamedCase, the other
// three to the fields here.
struct LevelNameCase : NamedCase {
	const char* levelfile;
	const char* level_dir;
	const char* shown;
};

class DebugLevelNameTest : public testing::TestWithParam<LevelNameCase> {};

TEST_P(DebugLevelNameTest, CutsOnlyTheDirectoryAndEndingThatAreThere)
{
	const LevelNameCase& c = GetParam();
	// The directory goes only with the slash after it: data/levels/w1/a.txt becomes w1/a, while
	// data/levels by itself stays whole. A path from elsewhere loses just its ending.
	EXPECT_EQ(DebugLevelName(c.levelfile, c.level_dir), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
	Cases, DebugLevelNameTest,
	testing::Values(LevelNameCase{"in_level_dir", "data/levels/test.txt", "data/levels", "test"},
	                LevelNameCase{"subdirectory", "data/levels/w1/a.txt", "data/levels", "w1/a"},
	                LevelNameCase{"other_level_dir", "my/lv/x.txt", "my/lv", "x"},
	                LevelNameCase{"from_elsewhere", "/home/u/castle.txt", "data/levels", "/home/u/castle"},
	                LevelNameCase{"no_ending", "data/levels/plain", "data/levels", "plain"},
	                LevelNameCase{"only_the_ending", ".txt", "data/levels", ""},
	                LevelNameCase{"short_name", "a", "data/levels", "a"},
	                LevelNameCase{"directory_without_slash", "data/levels", "data/levels", "data/levels"},
	                LevelNameCase{"no_level", "", "data/levels", ""}));

class DebugPanelTest : public HudTest {
protected:
	void SetUp() override
	{
		HudTest::SetUp();
		GameDebug = true;
	}

	// The panel's frame: its grey right edge runs 97 rows down from the
	// frame's top in column 310, 5 pixels inside the panel box's right end
	// (at the right margin); the top row, or -1 when not drawn.
	int FrameTop()
	{
		ClearScreen();
		pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
		const Uint32 grey = ColorGreyMapped;
		int bottom = -1;
		SDL_LockSurface(Screen);
		for (int y = 0; y < Screen->h; ++y) {
			const Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
			// The panel box covers columns 4 to 315, and 5 inside its end is 310. The loop runs on
			// past a match, so the lowest grey row wins: row 229 gives a top of 229 - 96 = 133.
			if (row[310] == grey) {
				bottom = y;
			}
		}
		SDL_UnlockSurface(Screen);
		return bottom < 0 ? -1 : bottom - 96;
	}

	// The top of every line the panel drew, the "FPS" one last.
	std::vector<int> LineTops()
	{
		ClearScreen();
		pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
		std::vector<int> tops;
		for (const SDL_Rect& r : pDebugDisplay->panel_lines) {
			tops.push_back(r.y);
		}
		return tops;
	}
};

TEST_F(DebugPanelTest, DrawsOnlyInDebugModeWhileTheHeroLives)
{
	GameDebug = false;
	ClearScreen();
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
	EXPECT_EQ(LitPixels(0, 0, 320, 240), 0);

	GameDebug = true;
	pPlayer->pobbin_type = POBBIN_DEAD;
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
	EXPECT_EQ(LitPixels(0, 0, 320, 240), 0);

	pPlayer->pobbin_type = POBBIN_SMALL;
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
	EXPECT_GT(LitPixels(14, 4, 60, 13), 0);  // "FPS : %d"
	// The panel lies across the screen's bottom, inside the margins.
	EXPECT_EQ(FrameTop(), 240 - 4 - 108 + 5);
	EXPECT_EQ(pDebugDisplay->panel_box.x, 4);
	// A margin of 4 on both sides leaves 320 - 8 = 312 columns, and one below ends the box at 240
	// - 4 = 236.
	EXPECT_EQ(pDebugDisplay->panel_box.w, 312);
	EXPECT_EQ(pDebugDisplay->panel_box.y + pDebugDisplay->panel_box.h, 236);
	EXPECT_EQ(pDebugDisplay->panel_box.y, DebugPanelTop(240));
}

TEST_F(DebugPanelTest, LinesOfEmptyArraysAreLeftOutAndTheRestMoveUp)
{
	AddMassiveObject(new cSprite(nullptr, 0, 0));
	AddPassiveObject(new cSprite(nullptr, 0, 0));
	const std::vector<int> without_enemies = LineTops();
	ASSERT_EQ(without_enemies.size(), 5u);  // player, level, passive, massive, FPS
	const int frame = FrameTop();
	// Without this, two frames that were not drawn would match as -1 and -1 in the comparison
	// further down.
	ASSERT_NE(frame, -1);
	EXPECT_NE(pDebugDisplay->panel_images[cDebugDisplay::PANEL_MASSIVE][0], nullptr);
	EXPECT_EQ(pDebugDisplay->panel_images[cDebugDisplay::PANEL_ENEMY][0], nullptr);
	EXPECT_EQ(pDebugDisplay->panel_images[cDebugDisplay::PANEL_CLOUD][0], nullptr);

	// The enemy line comes below the massive one; the frame keeps its column.
	AddEnemyObject(new cSprite(nullptr, 0, 0));
	const int line = pDebugDisplay->panel_images[cDebugDisplay::PANEL_MASSIVE][0]->h + 2;
	const std::vector<int> with_enemies = LineTops();
	ASSERT_EQ(with_enemies.size(), 6u);
	// Indexes follow the drawing order: the enemy line takes 4, right below the massive one at 3,
	// and FPS moves on to 5.
	EXPECT_EQ(with_enemies[4], without_enemies[3] + line);
	EXPECT_EQ(FrameTop(), frame);

	// Active objects bring the four kind lines; "Other" only once one of them counts.
	cSprite* plain = new cSprite(nullptr, 0, 0);
	AddActiveObject(plain);
	// A null entry among the active objects must not stop the draw.
	ActiveObjects.push_back(nullptr);
	const std::vector<int> with_active = LineTops();
	// The 6 lines from before, one for the active objects and four for their kinds.
	ASSERT_EQ(with_active.size(), 11u);
	EXPECT_EQ(with_active[5], with_enemies[4] + line);
	EXPECT_EQ(with_active[6], frame + 5 - 1);  // the kinds start inside the frame
	EXPECT_NE(pDebugDisplay->panel_images[cDebugDisplay::PANEL_BONUSBOX][0], nullptr);
	EXPECT_EQ(pDebugDisplay->panel_images[cDebugDisplay::PANEL_OTHER][0], nullptr);
	cSprite* cloud = new cSprite(nullptr, 0, 0);
	cloud->type = TYPE_CLOUD;
	AddActiveObject(cloud);
	EXPECT_EQ(LineTops().size(), 12u);
	ASSERT_NE(pDebugDisplay->panel_images[cDebugDisplay::PANEL_OTHER][0], nullptr);
	EXPECT_EQ(pDebugDisplay->panel_images[cDebugDisplay::PANEL_OTHER][0]->w, TextWidth(FontSmall, "Other : 2"));
}

TEST_F(DebugPanelTest, ALineTooLongForItsColumnIsCutBeforeTheFrame)
{
	pLevel->levelfile = "data/levels/" + std::string(60, 'w') + ".txt";
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
	ASSERT_GE(pDebugDisplay->panel_lines.size(), 2u);
	const SDL_Rect level = pDebugDisplay->panel_lines[1];
	// The picture keeps its full width; only the rectangle drawn from it is cut.
	EXPECT_GT(pDebugDisplay->panel_images[cDebugDisplay::PANEL_LEVEL][0]->w, 320);
	EXPECT_LT(level.x + level.w, pDebugDisplay->panel_frame.x);
	EXPECT_NE(FrameTop(), -1);  // the frame is whole
}

TEST_F(DebugPanelTest, LevelLineIsRenderedOnlyWhenTheLevelChanges)
{
	pLevel->levelfile = "data/levels/test.txt";
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
	SDL_Surface* line = pDebugDisplay->panel_images[cDebugDisplay::PANEL_LEVEL][0];
	ASSERT_NE(line, nullptr);
	EXPECT_EQ(line->w, TextWidth(FontSmall, "Level : test"));
	EXPECT_EQ(pDebugDisplay->last_levelfile, "data/levels/test.txt");
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
	EXPECT_EQ(pDebugDisplay->panel_images[cDebugDisplay::PANEL_LEVEL][0], line);

	// Short names, no level and a level from elsewhere draw without trouble.
	for (const char* name : {"x", "", "/tmp/a.txt", ".txt"}) {
		pLevel->levelfile = name;
		pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
		EXPECT_EQ(pDebugDisplay->last_levelfile, name);
	}
	// The loop's last name, .txt, is cut to nothing, so the line ends after the colon and its
	// blank.
	EXPECT_EQ(pDebugDisplay->panel_images[cDebugDisplay::PANEL_LEVEL][0]->w, TextWidth(FontSmall, "Level : "));
}

}  // namespace
