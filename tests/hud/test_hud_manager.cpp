/*
 * Exercises the HUD displays through the global pointers set up with the HUD manager. The counts
 * live in the player: a display's setter stores the new value there, then renews its text and its
 * place, while Update moves and draws. Mode, camera, editor flag and speed factor are globals too,
 * so a test sets them before the call that should obey them. Results are read from the texts and
 * fields, from the captured output for sounds and errors, or as lit pixels on a screen cleared
 * beforehand.
 */
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "hud/debug_display.h"
#include "hud/gold_display.h"
#include "hud/hud_layout.h"
#include "hud/hud_manager.h"
#include "hud/item_box.h"
#include "hud/live_display.h"
#include "hud/menu_background.h"
#include "hud/player_points.h"
#include "hud/time_display.h"
#include "hud_test.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "support/named_case.h"

namespace {

class HudManagerTest : public HudTest {};

// Counts the flags and not the records, because a finished text keeps its place in points_texts
// with active off.
int ActiveTexts()
{
	int n = 0;
	for (const cPointsText& t : pPointsDisplay->points_texts) {
		n += t.active;
	}
	return n;
}

// Returns a pointer into the display's own array, or null when nothing floats. Callers first
// assert that exactly one text is active, which rules out null and makes the first one the only
// one.
const cPointsText* FirstActiveText()
{
	for (const cPointsText& t : pPointsDisplay->points_texts) {
		if (t.active) {
			return &t;
		}
	}
	return nullptr;
}

TEST_F(HudManagerTest, BuildsTheDisplaysInDrawingOrderAtTheirPlaces)
{
	ASSERT_TRUE(pHudManager->loaded);
	// Asserted, not just expected: the loop below indexes seven objects.
	ASSERT_EQ(pHudManager->Count(), 7u);
	struct {
		int type;
		double x, y;
	} const expected[] = {
		// Row 1 at y 18; row 2 below it (y 39, as high as the box) with the
		// texts centred on it; the lives end a gap before the head icon.
		{TYPE_MENUBACKGROUND, 25, 15}, {TYPE_PLAYERPOINTS, 50, 18}, {TYPE_TIMEDISPLAY, 214, 18},
		{TYPE_DEBUGDISPLAY, 60, 80},   {TYPE_LIVEDISPLAY, 271, 49}, {TYPE_GOLDDISPLAY, 62, 49},
		{TYPE_ITEMBOX, 140, 39},
	};
	for (size_t i = 0; i < 7; ++i) {
		const cSprite* obj = pHudManager->objects[i];
		EXPECT_EQ(obj->type, expected[i].type) << i;
		EXPECT_EQ(obj->array, ARRAY_HUD) << i;
		EXPECT_FALSE(obj->massive) << i;
		EXPECT_DOUBLE_EQ(obj->posx, expected[i].x) << i;
		EXPECT_DOUBLE_EQ(obj->posy, expected[i].y) << i;
	}
	// Each global has to point at the very object in the list, not at a second one. The cast to
	// the base class makes both sides the same pointer type.
	EXPECT_EQ(static_cast<cSprite*>(pPointsDisplay), pHudManager->objects[1]);
	EXPECT_EQ(static_cast<cSprite*>(pTimeDisplay), pHudManager->objects[2]);
	EXPECT_EQ(static_cast<cSprite*>(pDebugDisplay), pHudManager->objects[3]);
	EXPECT_EQ(static_cast<cSprite*>(pLiveDisplay), pHudManager->objects[4]);
	EXPECT_EQ(static_cast<cSprite*>(pGoldDisplay), pHudManager->objects[5]);
	EXPECT_EQ(static_cast<cSprite*>(pItemBox), pHudManager->objects[6]);

	EXPECT_STREQ(pPointsDisplay->text, "Points 00000000");
	EXPECT_STREQ(pLiveDisplay->text, "3x");
	EXPECT_STREQ(pGoldDisplay->text, "x0");
	// The counter starts one frame below zero, so the first update at full speed brings it to 0
	// and shows 00:00.
	EXPECT_DOUBLE_EQ(pTimeDisplay->counter, -1.0);
	EXPECT_EQ(ActiveTexts(), 0);

	const cMenuBackground* icons = static_cast<cMenuBackground*>(pHudManager->objects[0]);
	// The head ends where the time's text does (214 + 92 + its shadow's 2).
	EXPECT_EQ(icons->head_rect.x, 308 - HEAD_W);
	EXPECT_EQ(icons->head_rect.y, 39 + (40 - HEAD_H) / 2);
	EXPECT_EQ(icons->head_rect.w, HEAD_W);
	EXPECT_EQ(icons->gold_rect.x, 50);
	EXPECT_EQ(icons->gold_rect.y, 39 + (40 - GOLD_H) / 2);
	EXPECT_EQ(icons->gold_rect.h, GOLD_H);

	// A later Load only refreshes what exists.
	cSprite* first = pHudManager->objects[0];
	// Written past the display, so "5x" can appear only if Load reads the player again; the
	// unchanged first object shows that nothing was rebuilt.
	pPlayer->lives = 5;
	pHudManager->Load();
	EXPECT_EQ(pHudManager->Count(), 7u);
	EXPECT_EQ(pHudManager->objects[0], first);
	EXPECT_STREQ(pLiveDisplay->text, "5x");

	// The globals have to become null along with the objects, or they would point at deleted
	// displays.
	pHudManager->Clear();
	EXPECT_FALSE(pHudManager->loaded);
	EXPECT_EQ(pHudManager->Count(), 0u);
	EXPECT_EQ(pPointsDisplay, nullptr);
	EXPECT_EQ(pTimeDisplay, nullptr);
	EXPECT_EQ(pDebugDisplay, nullptr);
	EXPECT_EQ(pLiveDisplay, nullptr);
	EXPECT_EQ(pGoldDisplay, nullptr);
	EXPECT_EQ(pItemBox, nullptr);
}

TEST_F(HudManagerTest, MissingIconsAreReportedAndNotDrawn)
{
	// The HUD goes before the image manager whose pictures it uses. Both are then made anew, so
	// that the icons are read from the files again.
	delete pHudManager;
	pHudManager = nullptr;
	delete pImageManager;  // forget the icons already loaded
	pImageManager = new cImageManager();
	// The removal itself is asserted: with the file still there, the icon would load and no error
	// would be printed.
	ASSERT_EQ(remove("data/pixmaps/game/gold_m.png"), 0);
	{
		// The block ends the capture right after the constructor's output has been checked.
		StdoutCapture out;
		pHudManager = new cHudManager();
		EXPECT_NE(out.Text().find("Menubackground image loading error\n"), std::string::npos);
	}
	const cMenuBackground* icons = static_cast<cMenuBackground*>(pHudManager->objects[0]);
	// Only the gold picture is missing. The head has loaded, yet the screen stays black below: one
	// missing icon keeps both from being drawn.
	EXPECT_NE(icons->head_image, nullptr);
	ClearScreen();
	pHudManager->objects[0]->Update();
	EXPECT_EQ(LitPixels(0, 0, 320, 240), 0);
}

TEST_F(HudManagerTest, IconsAndTextsDrawOutsideTheEditorOnly)
{
	ClearScreen();
	// Only the icons are updated here, since texts or the box could add lit pixels to the exact
	// counts.
	pHudManager->objects[0]->Update();
	// Both icons show whole.
	EXPECT_EQ(LitPixels(HudHeadX(), HudRow2Top(HEAD_H), HEAD_W, HEAD_H), HEAD_W * HEAD_H);
	EXPECT_EQ(LitPixels(HudGoldIconX(), HudRow2Top(GOLD_H), GOLD_W, GOLD_H), GOLD_W * GOLD_H);
	ClearScreen();
	pHudManager->Update();
	const int row2_text = HudRow2Top(HudTextHeight());
	EXPECT_GT(LitPixels(HudLeftX(), HudRow1Y(), 100, 21), 0);  // points
	EXPECT_GT(LitPixels(HudTimeX(), HudRow1Y(), 60, 21), 0);   // time
	EXPECT_GT(LitPixels(HudHeadX() - HUD_GAP - 21, row2_text, 21, 21), 0);  // lives
	EXPECT_GT(LitPixels(HudGoldTextX(), row2_text, 21, 21), 0);             // gold

	// The same Update that has just lit all four places now has to leave the whole screen black.
	EditorEnabled = 1;
	ClearScreen();
	pHudManager->Update();
	EXPECT_EQ(LitPixels(0, 0, 320, 240), 0);
}

TEST_F(HudManagerTest, GoldAtNinetyNinePlusOneGivesALifeAndFloatsOneUp)
{
	pPlayer->posx = 100.0;
	pPlayer->posy = 150.0;
	// The floating text takes its x from the hero's picture: 32 / 3 gives 10, added to posx 100.
	SDL_Surface* hero = SDL_CreateRGBSurface(SDL_SWSURFACE, 32, 40, 16, 0, 0, 0, 0);
	pPlayer->image = hero;
	pGoldDisplay->SetGold(99);
	ASSERT_EQ(ActiveTexts(), 0);

	EnableSound();
	// The capture has to exist before AddGold, as the sound request is looked for in the output.
	StdoutCapture out;
	pGoldDisplay->AddGold(1);
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/live_up.ogg"), 1);
	// 99 + 1 makes 100, which is traded for one life: gold falls to 0 and the lives go from 3 to
	// 4.
	EXPECT_EQ(pPlayer->gold, 0);
	EXPECT_EQ(pPlayer->lives, 4);
	EXPECT_STREQ(pGoldDisplay->text, "x0");
	EXPECT_STREQ(pLiveDisplay->text, "4x");

	ASSERT_EQ(ActiveTexts(), 1);
	const cPointsText* up = FirstActiveText();
	EXPECT_DOUBLE_EQ(up->posx, 110.0);  // a third of the hero's width, rounded down
	EXPECT_DOUBLE_EQ(up->posy, 155.0);
	EXPECT_DOUBLE_EQ(up->vely, -1.4);
	ASSERT_NE(up->image, nullptr);
	EXPECT_EQ(up->image->w, TextWidth(Font, "1UP"));
	const SDL_Color red = TextColor(up->image);
	EXPECT_EQ(red.r, 253);
	EXPECT_EQ(red.g, 22);
	EXPECT_EQ(red.b, 12);
	EXPECT_EQ(TextColor(up->shadow).r, 0);
	// The surface belongs to the test, so the player lets go of it before it is freed.
	pPlayer->image = nullptr;
	SDL_FreeSurface(hero);

	// An impossible count from a savegame: one life, whatever the amount.
	pGoldDisplay->SetGold(250);
	// Only one hundred is taken off, 250 - 100 = 150, so the display can show more than 99.
	EXPECT_EQ(pPlayer->gold, 150);
	EXPECT_EQ(pPlayer->lives, 5);
	EXPECT_STREQ(pGoldDisplay->text, "x150");
}

// A score with its place in level coordinates and the colour its floating text should have.
struct ScoreCase : NamedCase {
	int points;
	int x, y;
	Uint8 r, g, b;
};

class FloatingScore : public HudTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(FloatingScore, ColourFollowsPointsAndPlace)
{
	const ScoreCase& c = GetParam();
	// The view then spans x 1000 to 1320 and y -100 to 140, which puts the cases on, inside or
	// just beyond its edges.
	CameraX = 1000.0;
	CameraY = -100.0;
	pPointsDisplay->AddPoints(c.points, c.x, c.y);
	EXPECT_EQ(pPlayer->points, c.points);
	ASSERT_EQ(ActiveTexts(), 1);
	const cPointsText* t = FirstActiveText();
	EXPECT_DOUBLE_EQ(t->posx, c.x);
	EXPECT_DOUBLE_EQ(t->posy, c.y);
	ASSERT_NE(t->image, nullptr);
	// Scores are rendered in the small font, unlike the "1UP" text, which uses the large one.
	EXPECT_EQ(t->image->w, TextWidth(FontSmall, std::to_string(c.points).c_str()));
	const SDL_Color color = TextColor(t->image);
	EXPECT_EQ(color.r, c.r);
	EXPECT_EQ(color.g, c.g);
	EXPECT_EQ(color.b, c.b);
}

// Inside the view red and green stay at 255 while blue falls as the score grows: 254 for 6, 222
// for 200, 0 for 2000. The same 200 turns green one pixel outside, at x 999 or y 141.
INSTANTIATE_TEST_SUITE_P(Cases, FloatingScore,
                         testing::Values(ScoreCase{"small_score_nearly_white", 6, 1100, 0, 255, 255, 254},
                                         ScoreCase{"two_hundred_blue_222", 200, 1100, 0, 255, 255, 222},
                                         ScoreCase{"two_thousand_yellow", 2000, 1100, 0, 255, 255, 0},
                                         ScoreCase{"view_edges_count_as_inside", 200, 1320, 140, 255, 255, 222},
                                         ScoreCase{"left_of_view_green", 200, 999, 0, 0, 230, 0},
                                         ScoreCase{"below_view_green", 200, 1100, 141, 0, 230, 0}));

TEST_F(HudManagerTest, PointsWithoutAPlaceFloatNothingAndFiftyTextsAtMost)
{
	// The place 0, 0 stands for no place: the points count, but no text appears.
	pPointsDisplay->AddPoints(10, 0, 0);
	EXPECT_EQ(pPlayer->points, 10);
	EXPECT_STREQ(pPointsDisplay->text, "Points 00000010");
	EXPECT_EQ(ActiveTexts(), 0);

	for (int i = 0; i < 51; ++i) {
		pPointsDisplay->AddPoints(100, 50, 50);
	}
	// 10 + 51 * 100 = 5110: the 51st score is counted although all 50 records are taken.
	EXPECT_EQ(pPlayer->points, 5110);
	EXPECT_EQ(ActiveTexts(), 50);

	// No free record: the extra life comes, its "1UP" does not float.
	pGoldDisplay->SetGold(100);
	EXPECT_EQ(pPlayer->lives, 4);
	EXPECT_EQ(ActiveTexts(), 50);
}

TEST_F(HudManagerTest, ScoreTextRisesForThirtyFourFramesAtFullSpeed)
{
	// At this factor one Update is one frame. The text lives through 33 of them and ends in the
	// 34th.
	Framerate.SpeedFactor = 1.0;
	pPointsDisplay->AddPoints(50, 100, 100);
	for (int frame = 1; frame <= 33; ++frame) {
		pPointsDisplay->Update();
		ASSERT_EQ(ActiveTexts(), 1) << frame;
	}
	pPointsDisplay->Update();
	EXPECT_EQ(ActiveTexts(), 0);
	const cPointsText& t = pPointsDisplay->points_texts[0];
	EXPECT_NEAR(t.posy, 100.0 - 40.0, 1.5);
	EXPECT_NE(t.image, nullptr);  // kept until the record is used again

	// In the editor the texts stand still and nothing is drawn.
	pPointsDisplay->AddPoints(50, 100, 100);
	EditorEnabled = 1;
	ClearScreen();
	pPointsDisplay->Update();
	EXPECT_DOUBLE_EQ(pPointsDisplay->points_texts[0].posy, 100.0);
	EXPECT_EQ(LitPixels(0, 0, 320, 240), 0);
}

TEST_F(HudManagerTest, OffScreenScoreIsPulledInsideTheRightAndBottomEdges)
{
	Framerate.SpeedFactor = 1.0;
	pPointsDisplay->AddPoints(500, 900, 100);  // right of the view
	pPointsDisplay->AddPoints(500, 100, 600);  // below it
	// Both scores read "500" in the same font, so the size of the first serves for both.
	const int tw = pPointsDisplay->points_texts[0].image->w;
	const int th = pPointsDisplay->points_texts[0].image->h;
	ClearScreen();
	pPointsDisplay->Update();
	// Right edge: the text ends 2 pixels (3 for the text itself) inside it.
	EXPECT_GT(LitPixels(320 - tw - 3, 80, tw + 1, 40), 0);
	// The last two columns, 318 and 319, stay dark beside the text.
	EXPECT_EQ(LitPixels(318, 60, 2, 80), 0);
	// Bottom edge: at y 220.
	EXPECT_GT(LitPixels(95, 219, tw + 10, th + 1), 0);
	EXPECT_EQ(LitPixels(95, 221 + th, tw + 10, 240 - 221 - th), 0);
}

TEST_F(HudManagerTest, TimeShowsMinutesAndSecondsAndStopsInTheEditor)
{
	Framerate.SpeedFactor = 1.0;
	pTimeDisplay->Update();  // from -1.0 after loading
	EXPECT_STREQ(pTimeDisplay->text, "Time 00:00");
	SDL_Surface* rendered = pTimeDisplay->image;
	ASSERT_NE(rendered, nullptr);
	pTimeDisplay->Update();
	EXPECT_EQ(pTimeDisplay->image, rendered);  // same text: not rendered again

	// With 32 frames to a second, the update makes it 1919, still second 59; the next makes it
	// 1920, exactly 60 seconds.
	pTimeDisplay->counter = 1918.0;  // one frame short of 60 seconds after this update
	pTimeDisplay->Update();
	EXPECT_STREQ(pTimeDisplay->text, "Time 00:59");
	pTimeDisplay->Update();
	EXPECT_STREQ(pTimeDisplay->text, "Time 01:00");
	EXPECT_STREQ(pTimeDisplay->last_text, "Time 01:00");

	EditorEnabled = 1;
	pTimeDisplay->Update();
	// The editor stops the clock: the counter stays at the 1920 reached above.
	EXPECT_DOUBLE_EQ(pTimeDisplay->counter, 1920.0);
}

TEST_F(HudManagerTest, LivesAndPointsMoveToTheTopOnTheOverworld)
{
	pLiveDisplay->AddLives(1);
	EXPECT_EQ(pPlayer->lives, 4);
	EXPECT_STREQ(pLiveDisplay->text, "4x");
	const int row2_text = HudRow2Top(HudTextHeight());
	// The place is worked out from the right: the text and its shadow end one gap before the head,
	// so posx depends on the width of the text.
	EXPECT_DOUBLE_EQ(pLiveDisplay->posx, HudHeadX() - HUD_GAP - TextWidth(Font, "4x") - HUD_SHADOW);
	EXPECT_DOUBLE_EQ(pLiveDisplay->posy, row2_text);
	EXPECT_EQ(TextColor(pLiveDisplay->image).g, 230);
	// A wider count still ends before the head.
	pLiveDisplay->SetLives(120);
	EXPECT_DOUBLE_EQ(pLiveDisplay->posx, HudHeadX() - HUD_GAP - TextWidth(Font, "120x") - HUD_SHADOW);

	// On the overworld's bar the lives end at the right margin, the points
	// start at the left one.
	GameMode = MODE_OVERWORLD;
	pLiveDisplay->SetLives(2);
	EXPECT_STREQ(pLiveDisplay->text, "Lives : 2");
	EXPECT_DOUBLE_EQ(pLiveDisplay->posx, 320 - HUD_MARGIN - TextWidth(Font, "Lives : 2") - HUD_SHADOW);
	EXPECT_DOUBLE_EQ(pLiveDisplay->posy, HudBarY());
	pPointsDisplay->SetPoints(1234);
	EXPECT_STREQ(pPointsDisplay->text, "Points 00001234");
	EXPECT_DOUBLE_EQ(pPointsDisplay->posx, HUD_MARGIN);
	EXPECT_DOUBLE_EQ(pPointsDisplay->posy, HudBarY());
	GameMode = MODE_LEVEL;
	pPointsDisplay->SetPoints(1234);
	EXPECT_DOUBLE_EQ(pPointsDisplay->posx, HudLeftX());
	EXPECT_DOUBLE_EQ(pPointsDisplay->posy, HudRow1Y());

	// Game over: the count is stored, the text keeps the last one.
	pLiveDisplay->SetLives(-1);
	EXPECT_EQ(pPlayer->lives, -1);
	// The wording is still the overworld's although the mode is back to the level: a negative
	// count leaves the text as it was.
	EXPECT_STREQ(pLiveDisplay->text, "Lives : 2");
}

TEST_F(HudManagerTest, SettersDoNothingWithoutThePlayer)
{
	// The player is kept aside and put back at the end. The checks in between are EXPECTs, which
	// do not return early, so a failure cannot skip that.
	cPlayer* player = pPlayer;
	SetPlayer(nullptr);
	pPointsDisplay->AddPoints(100, 50, 50);
	// With a player, 150 would be enough for an extra life and its "1UP"; here neither the count
	// nor a floating text may change.
	pGoldDisplay->AddGold(150);
	pLiveDisplay->AddLives(1);
	pItemBox->Update();
	EXPECT_EQ(ActiveTexts(), 0);
	EXPECT_STREQ(pPointsDisplay->text, "Points 00000000");
	EXPECT_STREQ(pGoldDisplay->text, "x0");
	EXPECT_STREQ(pLiveDisplay->text, "3x");
	SetPlayer(player);
}

}  // namespace
