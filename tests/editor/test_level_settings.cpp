// The level settings screen: its layout on the small screen, leaving it,
// and what its boxes write back to the level.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "core/collision.h"
#include "editor/dialog.h"
#include "editor/editor_commands.h"
#include "editor/level_settings.h"
#include "editor/mouse_cursor.h"
#include "editor/pointer.h"
#include "hud/debug_display.h"
#include "level/background.h"
#include "level/level.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

// Checks the settings screen at three levels. The layout is tested on rectangles computed from the
// static tables in cSettingsLayout, without opening the screen. The write-back tests load a small
// level, queue input events and then call EditorShowSettings, which reads that queue and returns
// once something in it ends the screen. The level, camera, dialog list and message globals are
// compared afterwards. The preview maker is called directly on picture files written by the test.
typedef cSettingsLayout L;

// Serves as both the input file and the text the file must still hold after a visit without edits.
// The reds 10 and 250 also feed the colour test: one has room to grow, the other lies within one
// step of 255.
const char* const kLevel =
	"Music land/land_1.ogg\n"
	"Background_color_1 10 20 30\n"
	"Background_color_2 250 240 230\n"
	"Background_image_type 1\n"
	"Background_image_1 game/background/wood_1.png\n";

SDL_Rect Rect(int x, int y, int w, int h)
{
	SDL_Rect r;
	r.x = static_cast<Sint16>(x);
	r.y = static_cast<Sint16>(y);
	r.w = static_cast<Uint16>(w);
	r.h = static_cast<Uint16>(h);
	return r;
}

// The right and bottom edges are exclusive: at x 300 a width of 20 passes and 21 fails. The sums
// are done in int, so 16-bit rectangle fields cannot wrap.
bool OnScreen(const SDL_Rect& r)
{
	return r.x >= 0 && r.y >= 0 && r.x + r.w <= 320 && r.y + r.h <= 240;
}

// The size comes from the loaded Font, so the layout check follows the real text width. If
// measuring fails, the zeros remain and the rectangle is empty.
SDL_Rect TextRect(const char* text, int x, int y)
{
	int w = 0;
	int h = 0;
	TTF_SizeText(Font, text, &w, &h);
	return Rect(x, y, w, h);
}

class SettingsTest : public GameTest {
protected:
	void SetUp() override
	{
		GameTest::SetUp();
		mkdir("data/levels", 0755);
		WriteFile("data/levels/meadow.txt", kLevel);
		ASSERT_TRUE(pLevel->Load("data/levels/meadow.txt"));
		GameMode = MODE_LEVEL;
		EditorEnabled = 1;
		// The camera starts away from zero so that a test can tell whether the screen put it back.
		CameraX = 300.0;
		CameraY = -20.0;
		cursor = pMouseCursor;
	}

	void TearDown() override
	{
		// Closing a box through SDL_QUIT raises this global, and events left in the queue would
		// reach the next test.
		Quit = false;
		DrainEvents();
		GameTest::TearDown();
	}

	// The pointer on a screen point (the screen keeps the camera at 0), one
	// pixel in size.
	void PointAt(int x, int y)
	{
		PointerAt(x, y);
		cursor->rect = Rect(x, y, 1, 1);
	}

	// Opens the box with that identifier, runs keys in it, and closes the
	// window right after (which ends the edit and the screen).
	void EditBox(int box, const std::vector<SDLKey>& keys, const std::string& typed = std::string())
	{
		PointAt(L::boxes[box].x + 2, L::boxes[box].y + 2);
		// The press is set as a flag instead of an event, so it already holds when the screen
		// opens and the queue contains only what the edit is meant to read.
		cursor->left_pressed = true;
		for (SDLKey key : keys) {
			PushKey(key, true);
		}
		// Typed text follows the keys, so backspaces first empty the box and the new text then
		// replaces the old.
		TypeText(typed);
		PushKey(SDLK_RETURN, true);
		// The quit must come last: Return has to confirm the edit before the window closes, and
		// without a closing event nothing queued here would end the screen.
		SDL_Event quit = {};
		quit.type = SDL_QUIT;
		SDL_PushEvent(&quit);
		EditorShowSettings();
		Quit = false;
	}

	std::vector<SDLKey> Backspaces(size_t n) { return std::vector<SDLKey>(n, SDLK_BACKSPACE); }

	GameFonts fonts;
	cMouseCursor* cursor = nullptr;
};

TEST_F(SettingsTest, EverythingShowsOnTheScreenAndNothingCoversAnother)
{
	std::vector<SDL_Rect> parts;
	for (const L::Box& b : L::boxes) {
		SCOPED_TRACE(b.identifier);
		// The widest first text each box takes in normal use.
		cDialog box(b.x, b.y, b.identifier, b.min_width < 100 ? "255" : "castle.txt", DIALOG_TEXT, 80, b.min_width);
		SDL_Rect r;
		box.GetOuterRect(&r);
		// Boxes of neighbouring rows share their frame's edge line.
		r.w = static_cast<Uint16>(r.w + 1);
		EXPECT_TRUE(OnScreen(r)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
		// Trimming one pixel from each side lets neighbours share an edge line. An outer width of
		// 50 was widened to 51 for the screen check and becomes 49 here.
		parts.push_back(Rect(r.x + 1, r.y + 1, r.w - 2, r.h - 2));
	}
	for (const L::Label& l : L::labels) {
		SCOPED_TRACE(l.text);
		const SDL_Rect r = TextRect(l.text, l.x, l.y);
		EXPECT_TRUE(OnScreen(r));
		parts.push_back(r);
	}
	parts.push_back(Rect(L::title_x, L::title_y, 112, 23));
	parts.push_back(Rect(L::image_preview_x, L::image_preview_y, L::image_preview_w, L::image_preview_h));
	parts.push_back(TextRect("Left and Right", L::type_preview_x, L::type_preview_y));
	for (int row = 0; row < 2; ++row) {
		const int dy = row * L::swatch_row2_dy;
		// The swatch corners are inclusive, hence the added 1: corners at 10 and 19 cover ten
		// pixels.
		parts.push_back(Rect(L::swatch_x1, L::swatch_y1 + dy, L::swatch_x2 - L::swatch_x1 + 1,
		                     L::swatch_y2 - L::swatch_y1 + 1));
		parts.push_back(Rect(L::letters_x, L::letters_y + dy, 2 * L::letters_dx + 16, 8));
	}
	// Starting k after i compares each pair once and no part with itself. The printed indexes
	// follow the order of insertion: boxes, labels, then the title and the rest.
	for (size_t i = 0; i < parts.size(); ++i) {
		EXPECT_TRUE(OnScreen(parts[i])) << i;
		for (size_t k = i + 1; k < parts.size(); ++k) {
			EXPECT_FALSE(RectIntersect(&parts[i], &parts[k])) << i << " and " << k;
		}
	}
}

TEST_F(SettingsTest, LeavingWithoutEditsChangesNothing)
{
	// Held by value, since the screen works on the level's own background and a pointer would only
	// compare it with itself.
	const cBackground before = *pLevel->background;
	const std::string music = pLevel->music;
	struct Way {
		const char* name;
		void (*push)();
	};
	const Way ways[] = {
		{"the pad's back button", [] { PushPadButton(10, true); }},
		{"Escape standing in for it", [] { PushKey(SDLK_ESCAPE, true); }},
		{"a left click on Back", [] { PushMouseButton(SDL_BUTTON_LEFT, true); }},
	};
	for (const Way& way : ways) {
		SCOPED_TRACE(way.name);
		// Only the click needs the pointer on this label. The index ties the test to the order of
		// the label table.
		PointAt(L::labels[6].x + 5, L::labels[6].y + 5);
		// Starts at zero so that a message raised while leaving would show up in the check below.
		pDebugDisplay->counter = 0.0;
		way.push();
		EditorShowSettings();
		EXPECT_EQ(pLevel->levelfile, "data/levels/meadow.txt");
		EXPECT_EQ(pLevel->music, music);
		EXPECT_TRUE(pLevel->background->color_1 == before.color_1);
		EXPECT_TRUE(pLevel->background->color_2 == before.color_2);
		EXPECT_EQ(pLevel->background->image_1_name, before.image_1_name);
		EXPECT_EQ(pLevel->background->image_type, before.image_type);
		EXPECT_EQ(pDialogList->Count(), 0u);
		EXPECT_EQ(CameraX, 300.0);
		EXPECT_EQ(CameraY, -20.0);
		EXPECT_EQ(EditorEnabled, 1);
		EXPECT_EQ(pDebugDisplay->counter, 0.0);
		EXPECT_FALSE(Quit);
	}
	// Nothing was renamed or written.
	EXPECT_EQ(ReadFile("data/levels/meadow.txt"), kLevel);
}

// The screen's steps one by one: what Build sets up, a frame and its events
// in between, and what Apply puts back.
TEST_F(SettingsTest, TheScreenRunsStepByStep)
{
	cLevelSettingsScreen screen(pLevel, cursor, pDialogList);
	screen.Build();
	ASSERT_EQ(pDialogList->Count(), static_cast<unsigned int>(cLevelSettingsScreen::kBoxCount));
	EXPECT_EQ(pDialogList->Get(pDialogList->FindIndex("Level Music"))->GetText(false), "land/land_1.ogg");
	EXPECT_EQ(pDialogList->Get(pDialogList->FindIndex("background 1 Green"))->GetText(false), "20");
	EXPECT_EQ(CameraX, 0.0);
	EXPECT_EQ(CameraY, 0.0);
	EXPECT_EQ(EditorEnabled, 0);

	screen.Frame();
	screen.Events();
	EXPECT_FALSE(screen.leave);
	PointAt(L::labels[6].x + 5, L::labels[6].y + 5);
	PushMouseButton(SDL_BUTTON_LEFT, true);
	screen.Frame();
	screen.Events();
	EXPECT_TRUE(screen.leave);

	screen.Apply();
	EXPECT_EQ(pLevel->music, "data/music/land/land_1.ogg");
	EXPECT_EQ(pLevel->background->color_1.green, 20);
	EXPECT_EQ(pDialogList->Count(), 0u);
	EXPECT_EQ(CameraX, 300.0);
	EXPECT_EQ(CameraY, -20.0);
	EXPECT_EQ(EditorEnabled, 1);
	EXPECT_FALSE(cursor->left_pressed);
}

TEST_F(SettingsTest, AColourBoxStopsAt255)
{
	// Page up adds 10 and plus adds 1: 10 + 10 + 10 + 1 = 31.
	EditBox(2, {SDLK_PAGEUP, SDLK_PAGEUP, SDLK_PLUS});
	EXPECT_EQ(pLevel->background->color_1.red, 31);
	// 250 + 10 + 10 would be 270, so the value has to stop at 255 and not wrap round in its byte.
	EditBox(5, {SDLK_PAGEUP, SDLK_PAGEUP});
	EXPECT_EQ(pLevel->background->color_2.red, 255);
	EXPECT_EQ(pLevel->background->color_2.alpha, 255);
	// The type starts at 1, which is also the box's upper end, so plus leaves it. Two steps down
	// then stop at 0 and not at -1.
	EditBox(9, {SDLK_PLUS});
	EXPECT_EQ(pLevel->background->image_type, 1);
	EditBox(9, {SDLK_MINUS, SDLK_MINUS});
	EXPECT_EQ(pLevel->background->image_type, 0);
}

TEST_F(SettingsTest, TheNameRenamesOnlyWhenItChanged)
{
	// The box shows the file name without its directory, so ten backspaces empty it.
	const size_t shown = std::string("meadow.txt").size();
	// Edited back to what it showed: nothing renamed.
	EditBox(0, Backspaces(shown), "meadow.txt");
	EXPECT_EQ(pLevel->levelfile, "data/levels/meadow.txt");
	EXPECT_TRUE(FileExists("data/levels/meadow.txt"));

	// A name that would leave the level directory is refused on the screen.
	EditBox(0, Backspaces(shown), "../away.txt");
	EXPECT_EQ(pLevel->levelfile, "data/levels/meadow.txt");
	EXPECT_FALSE(FileExists("data/away.txt"));
	EXPECT_EQ(pDebugDisplay->text, "Level name ../away.txt refused : it holds a path separator");
	EXPECT_GT(pDebugDisplay->counter, 0.0);

	// The refused name was not kept, so the box shows meadow.txt again and the same number of
	// backspaces fits.
	EditBox(0, Backspaces(shown), "hills.txt");
	EXPECT_EQ(pLevel->levelfile, "data/levels/hills.txt");
	EXPECT_TRUE(FileExists("data/levels/hills.txt"));
	EXPECT_FALSE(FileExists("data/levels/meadow.txt"));
	EXPECT_EQ(pDebugDisplay->counter, 0.0);
}

TEST_F(SettingsTest, ATakenNameIsRefusedAndNothingIsLost)
{
	WriteFile("data/levels/taken.txt", "Moon 5 5\n");
	const size_t shown = std::string("meadow.txt").size();
	for (const char* typed : {"taken.txt", "taken", "data/levels/taken.txt"}) {
		SCOPED_TRACE(typed);
		pDebugDisplay->counter = 0.0;
		EditBox(0, Backspaces(shown), typed);
		EXPECT_EQ(pLevel->levelfile, "data/levels/meadow.txt");
		EXPECT_EQ(pDebugDisplay->text, "Level name taken.txt refused : that level exists");
		EXPECT_GT(pDebugDisplay->counter, 0.0);
		EXPECT_EQ(ReadFile("data/levels/taken.txt"), "Moon 5 5\n");
		EXPECT_EQ(ReadFile("data/levels/meadow.txt"), kLevel);
	}
	// The level's own name without ".txt" is no rename at all.
	EditBox(0, Backspaces(shown), "meadow");
	EXPECT_EQ(pLevel->levelfile, "data/levels/meadow.txt");
	EXPECT_EQ(ReadFile("data/levels/meadow.txt"), kLevel);
	EXPECT_FALSE(FileExists("data/levels/meadow"));
}

// Two boxes edited in one visit of the screen: the clock that the value box
// reads at each of its passes moves the pointer to the second box and
// clicks it once the first edit is over, then types into it.
namespace two_boxes {
int stage = 0;
int second_x = 0, second_y = 0;
std::vector<SDLKey> second_keys;
Uint32 ticks = 0;

Uint32 Clock()
{
	if (stage == 0) {
		// The first edit's events are taken: off to the second box.
		stage = 1;
		SDL_WarpMouse(static_cast<Uint16>(second_x), static_cast<Uint16>(second_y));
		PushMouseButton(SDL_BUTTON_LEFT, true);
	} else if (stage == 1 && pMouseCursor->left_pressed && SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_ALLEVENTS) == 0) {
		// The second box is open.
		stage = 2;
		for (SDLKey key : second_keys) {
			PushKey(key, true);
		}
		PushKey(SDLK_RETURN, true);
		SDL_Event quit = {};
		quit.type = SDL_QUIT;
		SDL_PushEvent(&quit);
	}
	return ticks += 31;
}
}  // namespace two_boxes

TEST_F(SettingsTest, ARenameWritesEveryEditOfTheScreenAndEndsInTxt)
{
	Uint32 (*saved_ticks)() = Framerate.GetTicks;
	two_boxes::stage = 0;
	two_boxes::second_x = L::boxes[2].x + 2;
	two_boxes::second_y = L::boxes[2].y + 2;
	two_boxes::second_keys = {SDLK_PAGEUP};
	Framerate.GetTicks = two_boxes::Clock;
	PointAt(L::boxes[0].x + 2, L::boxes[0].y + 2);
	cursor->left_pressed = true;
	for (SDLKey key : Backspaces(std::string("meadow.txt").size())) {
		PushKey(key, true);
	}
	TypeText("hills");
	PushKey(SDLK_RETURN, true);
	EditorShowSettings();
	Quit = false;
	Framerate.GetTicks = saved_ticks;
	EXPECT_EQ(two_boxes::stage, 2);

	EXPECT_EQ(pLevel->levelfile, "data/levels/hills.txt");
	EXPECT_EQ(pLevel->background->color_1.red, 20);
	const std::string saved = ReadFile("data/levels/hills.txt");
	EXPECT_NE(saved.find("Background_color_1 20 20 30\n"), std::string::npos) << saved;
	EXPECT_FALSE(FileExists("data/levels/hills"));
	EXPECT_FALSE(FileExists("data/levels/meadow.txt"));
	// The load prompt, which always adds ".txt", finds it.
	ASSERT_TRUE(pLevel->Load("data/levels/hills.txt"));
	EXPECT_EQ(pLevel->background->color_1.red, 20);
}

TEST_F(SettingsTest, TheEndOfALongTextShowsInsideTheScreen)
{
	// The image box reaches near the right edge: a long name grows it past
	// the edge while it is typed. (The screen keeps the camera at 0.)
	CameraX = CameraY = 0.0;
	const L::Box& b = L::boxes[8];
	cDialog box(b.x, b.y, b.identifier, "game/background/a_very_long_picture_name_1.png", DIALOG_TEXT, 80,
	            b.min_width);
	ASSERT_NE(box.text_image, nullptr);
	ASSERT_GT(b.x + box.text_image->w, 320);
	SDL_Rect source;
	SDL_Rect dest;
	box.TextView(&source, &dest);
	EXPECT_EQ(source.x + source.w, box.text_image->w);
	EXPECT_GE(dest.x, b.x);
	EXPECT_LE(dest.x + dest.w, 320 - 4);
	SDL_Rect frame;
	box.GetShownOuterRect(&frame);
	EXPECT_LE(frame.x + frame.w, 320);
	// A short text shows whole, from its start.
	cDialog small(b.x, b.y, b.identifier, "a.png", DIALOG_TEXT, 80, b.min_width);
	small.TextView(&source, &dest);
	EXPECT_EQ(source.x, 0);
	EXPECT_EQ(source.w, small.text_image->w);
	EXPECT_EQ(dest.x, b.x);
}

TEST_F(SettingsTest, MusicAndImageAreWrittenBack)
{
	// The box shows the path below data/music/, while the level stores it with that prefix, which
	// has to be put back on writing.
	const std::string shown = "land/land_1.ogg";
	// Four characters are too few: the music stays.
	EditBox(1, Backspaces(shown.size()), "abcd");
	EXPECT_EQ(pLevel->music, "data/music/land/land_1.ogg");
	EditBox(1, Backspaces(shown.size()), "land/land_2.ogg");
	EXPECT_EQ(pLevel->music, "data/music/land/land_2.ogg");

	const std::string image = "game/background/wood_1.png";
	EditBox(8, Backspaces(image.size()), "none.png");
	// The test creates no such picture: the name is stored without the file having to exist.
	EXPECT_EQ(pLevel->background->image_1_name, "none.png");
}

TEST_F(SettingsTest, TheImagePreviewFitsItsPlace)
{
	mkdir("data/pixmaps", 0755);
	SDL_Surface* big = SDL_CreateRGBSurface(SDL_SWSURFACE, 200, 100, 32, 0xFF0000, 0xFF00, 0xFF, 0);
	// Checked at once, because a failed save would otherwise look like a fault in the preview.
	ASSERT_EQ(SDL_SaveBMP(big, "data/pixmaps/big.bmp"), 0);
	SDL_FreeSurface(big);
	WriteFile("data/pixmaps/broken.png", "not a picture");

	// The capture has to be in place before the calls that print.
	StdoutCapture out;
	SDL_Surface* preview = MakeBackgroundPreview("big.bmp");
	ASSERT_NE(preview, nullptr);
	EXPECT_LE(preview->w, L::image_preview_w);
	EXPECT_LE(preview->h, L::image_preview_h);
	EXPECT_GT(preview->w, 0);
	// The caller owns the returned surface.
	SDL_FreeSurface(preview);
	EXPECT_EQ(MakeBackgroundPreview("missing.png"), nullptr);
	EXPECT_EQ(MakeBackgroundPreview("broken.png"), nullptr);
	EXPECT_NE(out.Text().find("Warning : Couldn't open Background preview : data/pixmaps/broken.png\n"),
	          std::string::npos);
}

TEST_F(SettingsTest, ALevelWithoutMusicKeepsNone)
{
	ASSERT_TRUE(pLevel->New("data/levels/fresh.txt"));
	// Cleared by hand so the test does not depend on what a new level starts with. Leaving must
	// not turn the empty name into a bare directory prefix.
	pLevel->music.clear();
	PushPadButton(10, true);
	EditorShowSettings();
	EXPECT_EQ(pLevel->music, "");
}

}  // namespace
