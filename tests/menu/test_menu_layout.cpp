// Every screen's entries, with their side pictures, values and icons, lie
// whole on the 320 x 240 screen and cover nothing else that is drawn.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "menu/menu_fixture.h"
#include "menu/menu_screens.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/events.h"

namespace {

// The name is there for the failure messages; the rectangle is what gets compared.
struct Part {
	std::string name;
	SDL_Rect rect;
};

// Takes the size from the image the sprite shows now, not from its own rect. A sprite without an
// image gives a 0 x 0 rectangle at its position, which Overlap still reports when that point lies
// strictly inside another part.
SDL_Rect RectOf(const cSprite* s)
{
	SDL_Rect r = {RectCoord(s->posx), RectCoord(s->posy), 0, 0};
	if (s->image) {
		r.w = static_cast<Uint16>(s->image->w);
		r.h = static_cast<Uint16>(s->image->h);
	}
	return r;
}

// Alternatives drawn at one place count as one part: the box around them.
SDL_Rect Union(const std::vector<const cSprite*>& sprites)
{
	// The limits start inverted so that the first sprite replaces all four. Boxes at x 200, one 40
	// and one 50 wide, give 200 to 250. The list must hold at least one sprite, or the negative
	// width would wrap in the unsigned cast.
	int x0 = 10000, y0 = 10000, x1 = -10000, y1 = -10000;
	for (const cSprite* s : sprites) {
		const SDL_Rect r = RectOf(s);
		x0 = std::min(x0, static_cast<int>(r.x));
		y0 = std::min(y0, static_cast<int>(r.y));
		x1 = std::max(x1, r.x + r.w);
		y1 = std::max(y1, r.y + r.h);
	}
	SDL_Rect u = {static_cast<Sint16>(x0), static_cast<Sint16>(y0), static_cast<Uint16>(x1 - x0),
	              static_cast<Uint16>(y1 - y0)};
	return u;
}

// Edges that merely touch do not overlap: with a at x 0, 32 wide, and b at x 32, the test 32 < 32
// fails.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b)
{
	return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Checks the parts of the open screen, the entries with what they show.
void CheckScreen(const std::string& screen, const std::vector<Part>& extras)
{
	// This is set while a screen's loop runs, so call the check from a scripted pass, or set the
	// list by hand as the last test does.
	cMenuList* list = pMenuScreens->current_list;
	ASSERT_NE(list, nullptr) << screen;
	std::vector<Part> parts = extras;
	// The logo hangs off both edges: what shows of it is its band at the top.
	SDL_Rect logo = RectOf(list->logo_sprite);
	// A logo placed at x -60, as in the last test, would fail the bounds check below. Its y and
	// height stay as drawn, so entries are still kept clear of the band.
	logo.x = 0;
	logo.w = 320;
	parts.push_back({"logo", logo});
	for (size_t i = 0; i < list->items.size(); ++i) {
		const cMenu_Item* item = list->items[i];
		SDL_Rect r = RectOf(item);
		// The active entry shows its colour image; the grey one must be as wide, so that moving
		// the selection does not shift the layout.
		EXPECT_EQ(r.w, item->image_grey->image ? item->image_grey->image->w : 0);
		EXPECT_GT(r.w, 0) << screen << " entry " << i;
		// The hit area is where the entry is drawn.
		EXPECT_EQ(item->rect.x, r.x);
		EXPECT_EQ(item->rect.y, r.y);
		parts.push_back({"entry " + std::to_string(i), r});
		if (item->image_side->image) {
			parts.push_back({"side picture " + std::to_string(i), RectOf(item->image_side)});
		}
	}
	for (size_t i = 0; i < parts.size(); ++i) {
		const SDL_Rect& r = parts[i].rect;
		EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 320 && r.y + r.h <= 240)
			<< screen << ": " << parts[i].name << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
		// Starting at i + 1 compares each pair once: three parts give 0-1, 0-2 and 1-2.
		for (size_t j = i + 1; j < parts.size(); ++j) {
			EXPECT_FALSE(Overlap(r, parts[j].rect)) << screen << ": " << parts[i].name << " and " << parts[j].name;
		}
	}
}

using LayoutTest = MenuTest;

TEST_F(LayoutTest, MainMenu)
{
	cMenuScreens* m = pMenuScreens;
	// ShowMain returns when its loop ends, so the check is queued beforehand and runs inside a
	// pass. Its last step presses the button that closes the menu.
	Then([m] {
		CheckScreen("main menu", {{"library logo", RectOf(m->logo_sdl)}, {"version", RectOf(m->version_text)}});
		// The entries go down in their order.
		const cMenuList* list = m->current_list;
		for (size_t i = 1; i < list->items.size(); ++i) {
			EXPECT_GT(list->items[i]->posy, list->items[i - 1]->posy);
		}
		PushPadButton(PAD_START, true);
	});
	pMenuScreens->ShowMain();
}

TEST_F(LayoutTest, SubScreens)
{
	cMenuScreens* m = pMenuScreens;
	// The extras are a function, not a ready list, so that the sprites are measured while the
	// screen is open rather than when the table is built.
	struct Screen {
		std::string name;
		std::function<void()> show;
		std::function<std::vector<Part>()> extras;
	};
	const std::vector<Screen> screens = {
		{"options", [m] { m->ShowOptions(); }, [m] { return std::vector<Part>{{"title", RectOf(m->title_options)}}; }},
		{"controls", [m] { m->ShowControls(); },
		 [m] {
			 return std::vector<Part>{{"title", RectOf(m->title_controls)},  {"jump", RectOf(m->key_jump)},
			                          {"duck", RectOf(m->key_duck)},         {"left", RectOf(m->key_left)},
			                          {"right", RectOf(m->key_right)},       {"shoot", RectOf(m->key_shoot)},
			                          {"joystick", Union({m->text_enabled, m->text_disabled})},
			                          {"gamepad", RectOf(m->icon_gamepad)}};
		 }},
		{"audio", [m] { m->ShowAudio(); },
		 [m] {
			 return std::vector<Part>{{"title", RectOf(m->title_audio)},
			                          {"music", Union({m->music_on, m->music_off})},
			                          {"music icon", RectOf(m->icon_music)},
			                          {"sounds", Union({m->sounds_on, m->sounds_off})},
			                          {"sounds icon", RectOf(m->icon_sounds)}};
		 }},
		{"video", [m] { m->ShowVideo(); },
		 [m] {
			 return std::vector<Part>{{"title", RectOf(m->title_video)},
			                          {"resolution", RectOf(m->value_resolution)},
			                          {"bpp", RectOf(m->value_bpp)},
			                          {"fullscreen", RectOf(m->value_fullscreen)},
			                          {"fullscreen icon", RectOf(m->icon_fullscreen)}};
		 }},
	};
	for (const Screen& s : screens) {
		Then([&s] {
			CheckScreen(s.name, s.extras());
			PushPadButton(PAD_BACK, true);
		});
		s.show();
	}

	// The video screen's longest values, and the longest key names.
	for (int size : {800, 1024}) {
		pPreferences->Screen_W = static_cast<Uint16>(size);
		pPreferences->Screen_H = static_cast<Uint16>(size == 800 ? 600 : 768);
		Then([&screens, size] {
			// Index 3 is the video row of the table above, and index 1 further down is controls;
			// reordering the table means changing both.
			CheckScreen("video " + std::to_string(size), screens[3].extras());
			PushPadButton(PAD_BACK, true);
		});
		m->ShowVideo();
	}
	pPreferences->Screen_W = 320;
	pPreferences->Screen_H = 240;
	pPreferences->Key_up = SDLK_RSUPER;
	pPreferences->Key_shoot = SDLK_KP_ENTER;
	// Run after the key changes, so that the key sprites are measured with the new names.
	m->LoadImagesAndTexts();
	Then([&screens] {
		CheckScreen("controls, long key names", screens[1].extras());
		PushPadButton(PAD_BACK, true);
	});
	m->ShowControls();
}

TEST_F(LayoutTest, TenEntriesFitAsTheSavegameScreensNeedThem)
{
	// Nine slot texts and Back, placed by the same rule.
	cMenuScreens* m = pMenuScreens;
	cMenuList list("menu/logo.png", "", 320 / 2 - 220, 10);
	std::vector<cMenuRow> rows;
	for (int i = 0; i < 9; ++i) {
		list.Add(m->CreateTextItem(m->slot_text[i], m->slot_text_grey[i], 64, 0));
	}
	cMenu_Item* back = m->CreateTextItem(m->text_back, m->text_back_grey, 0, 0);
	back->is_quit = true;
	list.Add(back);
	// Rows cover the nine slots; Back, at index 9, is in the list but gets no row.
	for (int i = 0; i < 9; ++i) {
		cMenuRow row;
		row.item = list.items[i];
		rows.push_back(row);
	}
	m->LayOutSubScreen(&list, m->title_load, rows);
	// No menu loop runs here, so the list is handed to CheckScreen directly. It is a local object,
	// so the pointer must be cleared before the test ends.
	m->current_list = &list;
	CheckScreen("load", {{"title", RectOf(m->title_load)}});
	m->current_list = nullptr;
}

// The band ends a margin above what lies under it, and is empty when the
// header reaches that far.
TEST_F(LayoutTest, TheBandKeepsItsBottomMargin)
{
	struct {
		int header, footer, y, h;
	} const cases[] = {{40, 240, 44, 192}, {40, 200, 44, 152}, {230, 240, 234, 2}, {236, 240, 240, 0}, {250, 240, 254, 0}};
	for (const auto& c : cases) {
		const SDL_Rect band = MenuBand(c.header, c.footer);
		EXPECT_EQ(band.x, MENU_MARGIN);
		EXPECT_EQ(band.w, 320 - 2 * MENU_MARGIN);
		EXPECT_EQ(band.y, c.y) << c.header << " " << c.footer;
		EXPECT_EQ(band.h, c.h) << c.header << " " << c.footer;
	}
}

// Pixels of the screen in the rectangle that are not the menus' white.
int DrawnPixels(const SDL_Rect& r)
{
	const Uint16 white = static_cast<Uint16>(SDL_MapRGB(Screen->format, 255, 255, 255));
	int drawn = 0;
	for (int y = r.y; y < r.y + r.h; ++y) {
		for (int x = r.x; x < r.x + r.w; ++x) {
			drawn += x >= 0 && y >= 0 && x < Screen->w && y < Screen->h && ScreenPixel(x, y) != white;
		}
	}
	return drawn;
}

// The menus are drawn where they are laid out on the real screen, whatever
// the preferences' screen size, and in the editor's view of a level too
// (which draws other sprites at their start positions).
TEST_F(LayoutTest, EveryEntryIsDrawnWhereItIsLaidOut)
{
	struct {
		const char* what;
		Uint16 w, h;
		bool editor;
	} const cases[] = {
		{"no screen height", 320, 0, false},
		{"half the width", 160, 240, false},
		{"a small screen", 100, 80, false},
		{"the editor on in a level", 320, 240, true},
	};
	cMenuScreens* m = pMenuScreens;
	for (const auto& c : cases) {
		pPreferences->Screen_W = c.w;
		pPreferences->Screen_H = c.h;
		Then([&c] {
			if (c.editor) {
				EditorEnabled = 1;
				GameMode = MODE_LEVEL;
			}
			PushPadButton(PAD_DOWN, true);  // one more pass, drawn in that view
		});
		Then([&c, m] {
			const cMenuList* list = m->current_list;
			ASSERT_NE(list, nullptr);
			for (size_t i = 0; i < list->items.size(); ++i) {
				const cMenu_Item* item = list->items[i];
				EXPECT_EQ(item->start_posx, item->posx) << c.what << ": entry " << i;
				EXPECT_EQ(item->start_posy, item->posy) << c.what << ": entry " << i;
				EXPECT_GT(DrawnPixels(RectOf(item)), 0) << c.what << ": entry " << i;
			}
			EXPECT_GT(DrawnPixels(RectOf(m->title_options)), 0) << c.what;
			EditorEnabled = 0;
			GameMode = MODE_MENU;
			PushPadButton(PAD_BACK, true);
		});
		m->ShowOptions();
	}
	pPreferences->Screen_W = 320;
	pPreferences->Screen_H = 240;
}

}  // namespace
