// The editor object: its side menu, the item bar and its menus, the slides
// and their timers, the panel's scrolling on the small screen, the change of
// a tile's kind, and the keys that reach them.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/input.h"
#include "core/object_arrays.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "enemies/skwib.h"
#include "level/level_exit.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"
#include "support/events.h"
#include "support/fixture.h"
#include "support/named_case.h"
#include "support/png.h"

namespace {

// Runs the global editor on the linked game data. Tests set its timers, positions and flags
// directly, then call Frames to let Draw advance the slides by a known number of steps.
class EditorTest : public GameTest {
protected:
	void SetUp() override
	{
		LinkGameData();
		GameTest::SetUp();
		Framerate.SpeedFactor = 1.0;
		// Borrowed from the global, so the fixture does not delete it.
		editor = pLevelEditor;
	}

	// The speed factor is set again before each Draw, so one call is exactly one step: timers fall
	// by 1 and the slides and the scrolling arrows move by 8. Without it the expected positions
	// below would depend on real time.
	void Frames(int n)
	{
		for (int i = 0; i < n; ++i) {
			Framerate.SpeedFactor = 1.0;
			editor->Draw(Screen);
		}
	}

	std::vector<std::string> Labels() const
	{
		std::vector<std::string> out;
		for (const cEditorItem* item : editor->items) {
			out.push_back(item->label);
		}
		return out;
	}

	GameFonts fonts;
	cLevelEditor* editor = nullptr;
};

// Rebuilds the expected layout while walking the rows: y gathers the offsets, so one wrong height
// shows up in the rows after it as well.
TEST_F(EditorTest, MenuHasItsRowsInOrderWithTheirLinksAndColours)
{
	struct Row {
		const char* name;
		// For an ordinary row this is the number LoadDefaultMenu takes; the two named constants
		// mark commands and gaps.
		int link;
		Uint8 r, g, b;
	};
	const int F = MENULINK_FUNCTION;
	const int S = MENULINK_SEPARATOR;
	const Row rows[] = {
		{"Ground Basic", 2, 50, 220, 90},       {"Plastic", 15, 140, 150, 250},
		{"Jungle Basic", 13, 0, 150, 50},       {"Green Hedge", 3, 120, 180, 10},
		{"Ghost", 14, 190, 160, 100},           {"Box", 1, 125, 30, 180},
		{"Pipe", 4, 20, 80, 240},               {"Hill", 5, 130, 130, 220},
		{"Sign", 6, 100, 100, 180},             {"Block", 7, 145, 95, 12},
		{"Cloud", 8, 170, 130, 220},            {"Extra", 12, 20, 200, 120},
		{"5", S, 0, 0, 0},                      {"Enemy", 10, 250, 80, 40},
		{"Special", 11, 220, 200, 10},          {"8", S, 0, 0, 0},
		{"Level settings", F, 150, 150, 150},   {"New Level", F, 50, 50, 230},
		{"Load Level", F, 200, 200, 200},       {"Save Level", F, 0, 220, 0},
		{"Clear Level", F, 180, 40, 40},        {"9", S, 0, 0, 0},
		{"Exit Leveleditor", F, 230, 180, 90},  {"Enter Overworld", F, 245, 230, 190},
	};
	editor->CreateMenu();
	ASSERT_EQ(editor->menu_count, 24u);
	ASSERT_EQ(editor->menu_entries.size(), 24u);
	int y = 0;
	for (int i = 0; i < 24; ++i) {
		SCOPED_TRACE(rows[i].name);
		// Entries are numbered from 1, hence i + 1.
		const cEditorMenuEntry* e = editor->GetMenuEntry(i + 1);
		ASSERT_NE(e, nullptr);
		EXPECT_EQ(e->name, rows[i].name);
		EXPECT_EQ(e->link, rows[i].link);
		EXPECT_EQ(e->y_offset, y);
		if (e->link == S) {
			EXPECT_EQ(e->image, nullptr);
			// A separator carries its height as its name: "5" is a gap of 5 pixels.
			EXPECT_EQ(e->height, std::stoi(rows[i].name));
			y += e->height;
			continue;
		}
		EXPECT_EQ(e->color.r, rows[i].r);
		EXPECT_EQ(e->color.g, rows[i].g);
		EXPECT_EQ(e->color.b, rows[i].b);
		// Command rows have a callback, and the rows that open an item menu have none.
		EXPECT_EQ(e->callback != nullptr, e->link == F);
		ASSERT_NE(e->image, nullptr);
		ASSERT_NE(e->image_hover, nullptr);
		ASSERT_NE(e->image_shadow, nullptr);
		// The open panel puts the captions at x 20, 8 below their offset.
		EXPECT_EQ(e->rect.x, 20);
		EXPECT_EQ(e->rect.y, 8 + y);
		EXPECT_EQ(e->rect.w, e->image->w);
		// The next row starts 5 below the bottom of this caption.
		y += e->image->h + 5;
	}
	// After the last row menu_y holds the offset at which a further entry would go.
	EXPECT_EQ(editor->menu_y, y);
	EXPECT_EQ(editor->GetMenuEntry(25), nullptr);
	EXPECT_EQ(editor->GetMenuEntry(0), nullptr);

	// Building it again starts afresh.
	editor->CreateMenu();
	EXPECT_EQ(editor->menu_count, 24u);
	EXPECT_EQ(editor->menu_y, y);
}

// Of the six calls two add an entry. An unknown link prints a warning, while a separator outside
// its range is dropped without one.
TEST_F(EditorTest, BadLinksAndTallSeparatorsAreNotAdded)
{
	StdoutCapture out;
	editor->AddMenuEntry("Nothing", 0, nullptr, 1, 2, 3);
	editor->AddMenuEntry("Too far", 21, nullptr, 1, 2, 3);
	editor->AddMenuEntry("21", MENULINK_SEPARATOR, nullptr, 0, 0, 0);
	editor->AddMenuEntry("-1", MENULINK_SEPARATOR, nullptr, 0, 0, 0);
	editor->AddMenuEntry("20", MENULINK_SEPARATOR, nullptr, 0, 0, 0);
	editor->AddMenuEntry("Menu 20", 20, nullptr, 1, 2, 3);
	EXPECT_EQ(out.Text(), "Warning : Unknown Menu Link used : 0\nWarning : Unknown Menu Link used : 21\n");
	ASSERT_EQ(editor->menu_count, 2u);
	// The offset is 20, the height of the one accepted separator, so the refused entries took up
	// no room.
	EXPECT_EQ(editor->GetMenuEntry(2)->y_offset, 20);
}

TEST_F(EditorTest, SetActiveMenuMarksOneEntry)
{
	editor->CreateMenu();
	editor->GetMenuEntry(3)->state = MENUSTATE_HOVER;
	// The argument counts from 0 and the ids from 1, so 5 marks the entry with id 6. The hover
	// state given to entry 3 has to go as well.
	editor->SetActiveMenu(5);
	for (const cEditorMenuEntry* e : editor->menu_entries) {
		EXPECT_EQ(e->state, e->id == 6 ? MENUSTATE_ACTIVE : MENUSTATE_NORMAL) << e->name;
	}
}

// Item menus: how many templates, their flags in order (M massive, P passive,
// H halfmassive, C climbable, O an object), first and last label.
struct MenuCase : NamedCase {
	int menu;
	const char* flags;
	const char* first;
	const char* last;
	// Types of the templates marked O, in bar order; empty for menus that hold plain sprites only.
	std::vector<int> object_types;
};

class ItemMenu : public EditorTest, public testing::WithParamInterface<MenuCase> {};

// Turns each template into one letter and compares the whole string, so a failure shows which
// place in the menu differs.
TEST_P(ItemMenu, HoldsItsTemplates)
{
	const MenuCase& c = GetParam();
	StdoutCapture out;
	editor->LoadDefaultMenu(c.menu);
	// Nothing may be printed: a refused item would leave a message here.
	EXPECT_EQ(out.Text(), "");
	const std::string flags = c.flags;
	ASSERT_EQ(editor->item_count, flags.size());
	ASSERT_EQ(editor->items.size(), flags.size());
	// 160 frames are the 5 seconds for which the bar stays out after a menu was chosen.
	EXPECT_EQ(editor->bar_timer, 160.0);
	std::string got;
	std::vector<int> types;
	for (size_t i = 0; i < editor->items.size(); ++i) {
		const cEditorItem* item = editor->items[i];
		EXPECT_EQ(item->id, static_cast<int>(i) + 1);
		ASSERT_NE(item->template_object, nullptr);
		ASSERT_NE(item->preview, nullptr);
		ASSERT_NE(item->label_image, nullptr);
		ASSERT_NE(item->size_image, nullptr);
		EXPECT_LE(item->preview->w, 50);
		EXPECT_LE(item->preview->h, 50);
		const cSprite* t = item->template_object;
		EXPECT_EQ(t->posx, 0.0);
		EXPECT_EQ(t->posy, 0.0);
		// The type is checked before the flags, since an object such as a box is known by its type
		// whatever its flags are.
		if (t->type != TYPE_SPRITE) {
			got += 'O';
			types.push_back(t->type);
		} else if (t->climbable) {
			// A question mark stands for a mix of flags that no tile kind has. It is in none of
			// the expected strings, so it makes the comparison fail.
			got += t->halfmassive && !t->massive ? 'C' : '?';
		} else if (t->halfmassive) {
			got += t->massive ? '?' : 'H';
		} else {
			got += t->massive ? 'M' : 'P';
		}
	}
	EXPECT_EQ(got, flags);
	EXPECT_EQ(types, c.object_types);
	EXPECT_EQ(editor->items.front()->label, c.first);
	EXPECT_EQ(editor->items.back()->label, c.last);
}

INSTANTIATE_TEST_SUITE_P(
	Editor, ItemMenu,
	testing::Values(
		MenuCase{{"Box"}, 1, "OOOO", "SpinBox", "Box 1-UP",
		         {TYPE_SPINBOX, TYPE_GOLDBOX, TYPE_BONUSBOX_AUTO, TYPE_BONUSBOX_LIFE}},
		MenuCase{{"GroundBasic"}, 2, "HMMMPHHPPMMHHCPPPP", "Up", "Plant right", {}},
		MenuCase{{"GreenHedge"}, 3, "PPPPPP", "Hedge Med", "Wild Hedge", {}},
		MenuCase{{"Pipe"}, 4, "MMMMMMMMMMMMMMMMMMMMMMMMMMMM", "Blue Sm", "Yellow Med", {}},
		MenuCase{{"Hill"}, 5, "PPMMMM", "Blue Big", "Green", {}},
		MenuCase{{"Sign"}, 6, "PPP", "Ending", "Wexa Post", {}},
		MenuCase{{"Block"}, 7, "MMHH", "default", "white", {}},
		MenuCase{{"Cloud"}, 8, "PPPP", "Cloud", "Cloud", {}},
		MenuCase{{"Enemy"}, 10, "OOOOOOOOOO", "Skwib Brown", "Rex",
		         {TYPE_SKWIB, TYPE_SKWIB, TYPE_TURTLE, TYPE_JPIRANHA, TYPE_JPIRANHA, TYPE_JPIRANHA, TYPE_JPIRANHA,
		          TYPE_DARTLE, TYPE_DARTLE, TYPE_REX}},
		MenuCase{{"Special"}, 11, "OOOOOO", "Level Beam", "Enemystopper",
		         {TYPE_LEVELEXIT, TYPE_LEVELEXIT, TYPE_CLOUD, TYPE_GOLDPIECE, TYPE_MOON, TYPE_ENEMYSTOPPER}},
		MenuCase{{"Extra"}, 12, "HHHP", "Slider left", "Door", {}},
		MenuCase{{"JungleBasic"}, 13, "HHPPPPPCP", "Wexa Hill up", "Beanstalk", {}},
		MenuCase{{"Ghost"}, 14, "MMMPP", "Way left", "Window", {}},
		MenuCase{{"Plastic"}, 15, "HPPPPHHPPHPPPPHHPPHPPPPHHPPHPPPPHHPP", "Up", "Right down", {}}));

TEST_F(EditorTest, ItemMenusCarryTheirPicturesAndArguments)
{
	// This menu is four blocks of nine, one for each colour. Item 10 opens the second block and
	// item 36 closes the fourth, so a slip in the loop over colours or directions would show.
	editor->LoadDefaultMenu(15);
	EXPECT_EQ(editor->GetItem(10)->image_path, "data/pixmaps/ground/plastic_1/screw_block_green/up.png");
	EXPECT_EQ(editor->GetItem(36)->image_path, "data/pixmaps/ground/plastic_1/screw_block_red/right_down.png");

	editor->LoadDefaultMenu(4);
	EXPECT_EQ(editor->GetItem(9)->image_path, "data/pixmaps/pipes/left/green_small_1.png");
	EXPECT_EQ(editor->GetItem(28)->image_path, "data/pixmaps/pipes/updown/yellow_medium_1.png");

	// Two hedges of one label carry two pictures.
	editor->LoadDefaultMenu(3);
	EXPECT_EQ(editor->GetItem(1)->label, editor->GetItem(2)->label);
	EXPECT_NE(editor->GetItem(1)->image_path, editor->GetItem(2)->image_path);

	editor->LoadDefaultMenu(10);
	// The cast relies on the item being a skwib, which the Enemy row of the ItemMenu cases checks
	// by type.
	EXPECT_EQ(static_cast<cSkwib*>(editor->GetItem(2)->template_object)->color, SKWIB_BLUE);
	const int piranha_dirs[] = {DIR_UP, DIR_DOWN, DIR_LEFT, DIR_RIGHT};
	// Items 4 to 7 are the same enemy in four directions.
	for (int i = 0; i < 4; ++i) {
		EXPECT_EQ(editor->GetItem(4 + i)->template_object->direction, piranha_dirs[i]);
	}
	EXPECT_EQ(editor->GetItem(8)->template_object->direction, DIR_LEFT);
	EXPECT_EQ(editor->GetItem(9)->template_object->direction, DIR_RIGHT);

	editor->LoadDefaultMenu(11);
	const cLevelExit* beam = static_cast<cLevelExit*>(editor->GetItem(1)->template_object);
	const cLevelExit* warp = static_cast<cLevelExit*>(editor->GetItem(2)->template_object);
	EXPECT_EQ(beam->exit_type, LEVELEXIT_BEAM);
	EXPECT_EQ(warp->exit_type, LEVELEXIT_WARP);
	EXPECT_TRUE(warp->massive);
	EXPECT_EQ(beam->destination, "");
	EXPECT_EQ(editor->GetItem(1)->image_path, "data/pixmaps/game/leveleditor/special.png");
	EXPECT_EQ(editor->GetItem(4)->image_path, "data/pixmaps/animation/goldpiece_1/3.png");
	EXPECT_EQ(editor->GetItem(6)->image_path, "data/pixmaps/game/leveleditor/special.png");
}

TEST_F(EditorTest, UnknownMenuEmptiesTheBarAndFunctionLinksLeaveIt)
{
	editor->LoadDefaultMenu(7);
	// Values a fresh bar would not have, so a rebuild by the two calls below would be noticed.
	editor->item_scroll = 40.0;
	editor->bar_timer = 3.0;
	editor->LoadDefaultMenu(MENULINK_FUNCTION);
	editor->LoadDefaultMenu(MENULINK_SEPARATOR);
	EXPECT_EQ(editor->item_count, 4u);
	EXPECT_EQ(editor->bar_timer, 3.0);

	// The same menu again: a new bar, scrolled back.
	editor->LoadDefaultMenu(7);
	EXPECT_EQ(editor->item_count, 4u);
	EXPECT_EQ(editor->item_scroll, 0.0);

	// Link 20 is one that AddMenuEntry accepts, yet it has no items either: a valid link does not
	// mean a filled menu.
	for (int menu : {9, 16, 20, 0, 99}) {
		editor->LoadDefaultMenu(7);
		// Set to 0 to show that the timer starts again even when the bar ends up empty.
		editor->bar_timer = 0.0;
		StdoutCapture out;
		editor->LoadDefaultMenu(menu);
		EXPECT_EQ(out.Text(), "Unknown defualt Menu : " + std::to_string(menu) + "\n");
		EXPECT_EQ(editor->item_count, 0u);
		EXPECT_TRUE(editor->items.empty());
		EXPECT_EQ(editor->bar_timer, 160.0);
	}
}

TEST_F(EditorTest, AddItemLabelsAndRefusals)
{
	SDL_Surface* up = GetImage("ground/green_1/ground/up.png");
	ASSERT_NE(up, nullptr);
	// A label of fewer than two characters is replaced by the picture's file name without its
	// ending, so "" and "x" both give "up", while "ab" is kept.
	editor->AddItem(new cSprite(up), "", nullptr);
	editor->AddItem(new cSprite(up), "x", nullptr);
	editor->AddItem(new cSprite(up), "ab", nullptr);
	// The bar's picture given apart from the template's own.
	editor->AddItem(new cSprite(nullptr), "Stopper", up);
	ASSERT_EQ(editor->item_count, 4u);
	EXPECT_EQ(Labels(), (std::vector<std::string>{"up", "up", "ab", "Stopper"}));

	// Refused templates are deleted (the leak check sees any that is not).
	StdoutCapture out;
	editor->AddItem(nullptr, "none", nullptr);
	editor->AddItem(new cSprite(nullptr), "no picture", nullptr);
	// This surface does not come from GetImage, so no path is known for it. That is why the
	// message ends with an empty path.
	SDL_Surface* loose = CreateSurface(8, 8);
	editor->AddItem(new cSprite(loose), "not cached", nullptr);
	EXPECT_EQ(out.Text(), "Invalid Menu Item path : \n");
	EXPECT_EQ(editor->item_count, 4u);
	// The test made this surface and frees it itself, after the sprite that pointed to it is gone.
	SDL_FreeSurface(loose);

	// Items lie 80 apart in the bar, 30 in and 30 down.
	EXPECT_EQ(editor->items[2]->rect.x, 190);
	EXPECT_EQ(editor->items[2]->rect.y, editor->bar_rect.y + 30);
}

// A menu whose picture is missing loses only that item.
class MissingPicture : public GameTest {
protected:
	GameFonts fonts;
};

// Two of the three pictures of the Sign menu are written and the middle one is left out. This
// fixture does not link the game data, which would supply it.
TEST_F(MissingPicture, SkipsOnlyItsItem)
{
	WriteSolidPng("data/pixmaps/signs/default_1/1_ending.png", 20, 30, 200, 0, 0, 255, true);
	WriteSolidPng("data/pixmaps/signs/wexa/post.png", 10, 40, 0, 200, 0, 255, true);
	pLevelEditor->LoadDefaultMenu(6);
	ASSERT_EQ(pLevelEditor->item_count, 2u);
	EXPECT_EQ(pLevelEditor->GetItem(1)->label, "Ending");
	EXPECT_EQ(pLevelEditor->GetItem(2)->label, "Wexa Post");
	// Ids are given to the items that were added, so the third template becomes item 2 and no gap
	// is left.
	EXPECT_EQ(pLevelEditor->GetItem(2)->id, 2);
}

TEST_F(EditorTest, PanelStaysOpen3SecondsAfterThePointerLeft)
{
	editor->CreateMenu();
	// Counts down by 1 a frame, so 96 frames are the 3 seconds, and the panel starts to close on
	// the 97th.
	editor->menu_timer = 96.0;  // the pointer's last frame over the panel
	Frames(96);
	EXPECT_EQ(editor->menu_width, 150.0);
	Frames(1);
	EXPECT_EQ(editor->menu_width, 142.0);
	EXPECT_EQ(editor->menu_rect.w, 142);
	// The captions move with the panel: 20 - 8 = 12.
	EXPECT_EQ(editor->GetMenuEntry(1)->rect.x, 12);
	Frames(20);
	// 142 - 20 x 8 would be -18; the width stops at the 10 pixel strip that stays on the screen.
	EXPECT_EQ(editor->menu_width, 10.0);
	for (const cEditorMenuEntry* e : editor->menu_entries) {
		// The captions stop at 0 too and do not go on to the left of the screen.
		EXPECT_EQ(e->rect.x, 0);
	}
	// It opens again while the timer runs.
	editor->menu_timer = 1.0;
	Frames(1);
	EXPECT_EQ(editor->menu_width, 18.0);
}

TEST_F(EditorTest, BarStaysOut5SecondsAfterAMenuAnd3AfterThePointer)
{
	Frames(1);
	// Pulled in, the bar still shows its top 10 rows of the 240 pixel screen.
	EXPECT_EQ(editor->bar_rect.y, 230);
	editor->LoadDefaultMenu(1);
	// The way from 230 to 120 is 110 pixels, 14 steps of 8 with the last one cut short. The 15
	// frames already count against the timer, so 145 more use up its 160.
	Frames(15);
	EXPECT_EQ(editor->bar_rect.y, 120);
	Frames(145);
	EXPECT_EQ(editor->bar_rect.y, 120);
	Frames(1);
	EXPECT_EQ(editor->bar_rect.y, 128);

	editor->bar_timer = 96.0;  // the pointer's last frame over the bar
	Frames(96);
	EXPECT_EQ(editor->bar_rect.y, 120);
	Frames(1);
	EXPECT_EQ(editor->bar_rect.y, 128);
	Frames(20);
	// 128 + 20 x 8 would be 288, so this also checks the stop at 230.
	EXPECT_EQ(editor->bar_rect.y, 230);
	// The items ride on the bar, 30 below its top edge.
	EXPECT_EQ(editor->items[0]->rect.y, 260);
}

TEST_F(EditorTest, ItemsShowOnlyInsideTheBarsSpanAndArrowsScrollThem)
{
	editor->LoadDefaultMenu(7);
	// Puts the bar fully out at once; the timer that LoadDefaultMenu started keeps it there.
	editor->bar_y = 120.0;
	struct Case {
		double scroll;
		int item;
		bool visible;
	};
	// Item 0 lies at x 30 + scroll, item 2 at 190 + scroll; the span is 20 .. 233.
	const Case cases[] = {{-11, 0, false}, {-10, 0, true}, {43, 2, true}, {44, 2, false}};
	for (const Case& c : cases) {
		editor->item_scroll = c.scroll;
		Frames(1);
		EXPECT_EQ(editor->items[c.item]->visible, c.visible) << c.scroll;
	}

	editor->item_scroll = 0.0;
	// The left arrow moves the items to the right by raising item_scroll. Draw takes the press and
	// clears it, so a held arrow has to be set again for each frame.
	editor->scroller_left->pressed = true;
	Frames(1);
	EXPECT_EQ(editor->item_scroll, 8.0);
	EXPECT_FALSE(editor->scroller_left->pressed);
	EXPECT_EQ(editor->items[0]->rect.x, 38);
	editor->scroller_right->pressed = true;
	editor->scroller_left->pressed = false;
	Frames(1);
	EXPECT_EQ(editor->item_scroll, 0.0);
	EXPECT_EQ(editor->scroller_right->rect.x, 300);
	EXPECT_EQ(editor->scroller_right->rect.y, 150);

	// Arrows do nothing while the bar is not fully out.
	editor->bar_timer = 0.0;
	editor->scroller_left->pressed = true;
	Frames(1);
	EXPECT_EQ(editor->item_scroll, 0.0);
}

TEST_F(EditorTest, TheRightArrowStopsAtTheLastItem)
{
	for (int menu : {7, 2, 10}) {
		SCOPED_TRACE(menu);
		editor->LoadDefaultMenu(menu);
		editor->bar_y = 120.0;
		// Far more frames than needed: 400 x 8 = 3200 pixels, while the longest of these menus has
		// 1360 between its first and last item. A missing stop would carry the last item out of
		// view.
		for (int i = 0; i < 400; ++i) {
			// Renewed each time, or the bar would slide in during the loop and the arrows would
			// stop working.
			editor->bar_timer = 96.0;
			editor->scroller_right->pressed = true;
			Frames(1);
		}
		// The last item in view at the right end of the bar's span.
		const cEditorItem* last = editor->items.back();
		EXPECT_TRUE(last->visible);
		// The right edge of the last item comes to rest at 320 - 27 = 293, whatever the width of
		// its picture.
		EXPECT_EQ(last->rect.x, 320 - last->rect.w - 27);
		// Back to the first with the other arrow.
		for (int i = 0; i < 400 && !editor->items.front()->visible; ++i) {
			editor->bar_timer = 96.0;
			editor->scroller_left->pressed = true;
			Frames(1);
		}
		EXPECT_TRUE(editor->items.front()->visible);
	}
}

// While the panel and the bar stay as they are the screen gets a copy of
// their last drawing: the same bytes as drawing them again.
TEST_F(EditorTest, PanelAndBarCopiedWhileUnchangedAreDrawnTheSame)
{
	if (editor->menu_count == 0) {
		editor->CreateMenu();
	}
	editor->LoadDefaultMenu(1);
	CameraX = 0.0;
	CameraY = 0.0;
	// Keeps both slides fully open, so that a difference between two drawings cannot come from
	// movement.
	auto hold_open = [&] {
		editor->menu_timer = 96.0;
		editor->bar_timer = 96.0;
	};
	// Opening takes the panel 18 frames (140 pixels by 8) and the bar 14, so both have come to
	// rest after 40.
	for (int i = 0; i < 40; ++i) {
		hold_open();
		Frames(1);
	}
	ASSERT_EQ(editor->bar_rect.y, Screen->h - editor->bar_rect.h);
	// Same size, depth and colour masks as the screen, so that equal pictures have equal bytes.
	SDL_Surface* direct = SDL_CreateRGBSurface(SDL_SWSURFACE, Screen->w, Screen->h, 16, Screen->format->Rmask,
	                                           Screen->format->Gmask, Screen->format->Bmask, 0);
	ASSERT_NE(direct, nullptr);
	// Draws the editor once on Screen and once on the other surface, over the same background, and
	// compares the two. It is called again after each change, so a copy that was not renewed would
	// show the old state.
	auto same_screens = [&](const char* what) {
		// A level below that is not one colour.
		for (int y = 0; y < Screen->h; ++y) {
			SDL_Rect line = {0, static_cast<Sint16>(y), static_cast<Uint16>(Screen->w), 1};
			// A different colour in each row: a copy that had kept some of an older background
			// would differ here.
			SDL_FillRect(Screen, &line, SDL_MapRGB(Screen->format, static_cast<Uint8>(y), 90, static_cast<Uint8>(255 - y)));
		}
		SDL_BlitSurface(Screen, nullptr, direct, nullptr);
		hold_open();
		Framerate.SpeedFactor = 1.0;
		editor->Draw(Screen);  // the copy, or a new drawing on a change
		// The Draw before used up a frame of both timers; they are set back so that the second one
		// starts from the same state.
		hold_open();
		Framerate.SpeedFactor = 1.0;
		editor->Draw(direct);  // drawn directly
		bool same = true;
		for (int y = 0; y < Screen->h && same; ++y) {
			// Compared row by row because the two surfaces may have different pitches, and the
			// bytes past the last pixel do not count. A pixel is 2 bytes wide.
			same = memcmp(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch,
			              static_cast<Uint8*>(direct->pixels) + y * direct->pitch, Screen->w * 2) == 0;
		}
		EXPECT_TRUE(same) << what;
	};
	same_screens("first drawing");
	same_screens("unchanged");
	same_screens("unchanged again");
	cEditorMenuEntry* entry = editor->menu_entries[1];
	entry->state = MENUSTATE_HOVER;
	same_screens("an entry under the pointer");
	same_screens("still under it");
	editor->item_scroll = 12.0;
	// Writing item_scroll does not move the item rectangles by itself, so the layout is done here
	// before the drawing.
	editor->LayoutItems();
	same_screens("the items scrolled");
	SDL_FreeSurface(direct);
}

TEST_F(EditorTest, EveryMenuRowCanBeReachedOnTheSmallScreen)
{
	editor->CreateMenu();
	const cEditorMenuEntry* last = editor->GetMenuEntry(24);
	// Unscrolled, the last rows lie below the screen.
	EXPECT_GT(last->rect.y + last->rect.h, 240);

	// One flag for each row, at its id less 1. A row needs to be fully in view in just one of the
	// frames, as the panel is taller than the screen.
	std::vector<bool> seen(24, false);
	auto note_shown = [&]() {
		for (const cEditorMenuEntry* e : editor->menu_entries) {
			// A caption at x 0 belongs to a closed panel. The lowest 12 pixels are the band where
			// the pointer scrolls, so a row there does not count as reached.
			if (e->rect.x > 0 && e->rect.y >= 0 && e->rect.y + e->rect.h <= 240 - 12) {
				seen[static_cast<size_t>(e->id - 1)] = true;
			}
		}
	};
	// The pointer rests on the open panel's bottom edge, as the pick keeps it open.
	MouseX = 60;
	MouseY = 239;
	for (int i = 0; i < 60; ++i) {
		// The test sets the timer itself, since Draw alone would let the panel close under the
		// resting pointer.
		editor->menu_timer = 96.0;
		Frames(1);
		note_shown();
	}
	for (size_t i = 0; i < seen.size(); ++i) {
		EXPECT_TRUE(seen[i]) << editor->menu_entries[i]->name;
	}
	// It stops with the last row above the edge band, and the panel still
	// covers the screen.
	EXPECT_LE(last->rect.y + last->rect.h, 240 - 12);
	// Lower bound for the stop: the last row must end below 210, so the panel did not scroll
	// further than needed.
	EXPECT_GT(last->rect.y + last->rect.h, 240 - 30);
	EXPECT_GE(editor->menu_rect.y + editor->menu_rect.h, 240);
	// Scrolling moves the panel's rectangle, and the rows follow it by their fixed offsets.
	EXPECT_EQ(last->rect.y, editor->menu_rect.y + last->y_offset + 8);

	// At the top edge it comes back; elsewhere it stays where it is.
	MouseY = 120;
	const int held = editor->menu_rect.y;
	Frames(5);
	EXPECT_EQ(editor->menu_rect.y, held);
	MouseY = 0;
	for (int i = 0; i < 60; ++i) {
		editor->menu_timer = 96.0;
		Frames(1);
	}
	// Back at exactly 0: 60 frames are enough to return, and the panel must not go past its start.
	EXPECT_EQ(editor->menu_rect.y, 0);
	EXPECT_EQ(editor->GetMenuEntry(1)->rect.y, 8);

	// A pointer beside the panel, or a panel not fully open, does not scroll it.
	MouseX = 200;
	MouseY = 239;
	Frames(5);
	EXPECT_EQ(editor->menu_rect.y, 0);
}

TEST_F(EditorTest, DrawsTheLevelsEdgesAndTheClosedPanelStrip)
{
	// Closes the panel by hand, timer, width and rectangle together, so that Draw finds it at
	// rest.
	editor->menu_timer = 0.0;
	editor->menu_width = 10.0;
	editor->menu_rect.w = 10;
	// With this camera level x 0 falls on screen x 50, and level y 240 on screen y 140. The two
	// points checked below lie on those lines.
	CameraX = -50.0;
	CameraY = 100.0;
	SDL_FillRect(Screen, nullptr, 0);
	Frames(1);
	const Uint16 green = static_cast<Uint16>(SDL_MapRGB(Screen->format, 0, 100, 0));
	const Uint16 blue = static_cast<Uint16>(SDL_MapRGB(Screen->format, 0, 0, 100));
	const Uint16 strip = static_cast<Uint16>(SDL_MapRGB(Screen->format, 0, 0, 130));
	EXPECT_EQ(ScreenPixel(50, 70), green);
	EXPECT_EQ(ScreenPixel(200, 140), blue);
	EXPECT_EQ(ScreenPixel(5, 200), strip);
	// Two pixels past the 10 pixel strip the screen is still black.
	EXPECT_EQ(ScreenPixel(12, 200), 0);
	CameraX = CameraY = 0.0;
}

// Takes one tile through passive, massive, halfmassive, climbable and back to passive, checking
// the array and the flags after each step.
TEST_F(EditorTest, FourCyclesBringATileBackToPassive)
{
	cSprite* tile = new cSprite(GetImage("ground/green_1/ground/middle.png"), 64, 96);
	tile->massive = false;
	AddPassiveObject(tile);
	cMouseCursor* cursor = pMouseCursor;

	struct Step {
		// The kind of the array the tile is in before the step, which is where the change looks
		// for it.
		int pick;
		const ObjectList* array;
		int type;
		bool massive, halfmassive, climbable;
	};
	const Step steps[] = {
		{COLLIDE_PASSIVE, &MassiveObjects, TYPE_SPRITE, true, false, false},
		{COLLIDE_MASSIVE, &ActiveObjects, TYPE_HALFMASSIVE, false, true, false},
		{COLLIDE_ACTIVE, &ActiveObjects, TYPE_HALFMASSIVE, false, true, true},
		{COLLIDE_ACTIVE, &PassiveObjects, TYPE_SPRITE, false, false, false},
	};
	for (const Step& s : steps) {
		// Selected again in each round, because a successful change drops the selection.
		cursor->selected_object = tile;
		cursor->collision_kind = s.pick;
		editor->CycleMassiveType();
		EXPECT_EQ(cursor->selected_object, nullptr);
		// A tile that changes arrays is added at the end of the new one. From halfmassive to
		// climbable it stays in ActiveObjects.
		EXPECT_EQ(s.array->back(), tile);
		EXPECT_EQ(tile->type, s.type);
		EXPECT_EQ(tile->massive, s.massive);
		EXPECT_EQ(tile->halfmassive, s.halfmassive);
		EXPECT_EQ(tile->climbable, s.climbable);
	}
	// Every old slot was emptied, not erased.
	EXPECT_EQ(PassiveObjects.size(), 2u);
	// The first slot is empty and the tile came back in a second one. Emptying keeps the indexes
	// of the objects behind it as they were.
	EXPECT_EQ(PassiveObjects[0], nullptr);
	EXPECT_EQ(MassiveObjects.size(), 1u);
	EXPECT_EQ(MassiveObjects[0], nullptr);
	// One slot, not two: becoming climbable changed the flags in place.
	EXPECT_EQ(ActiveObjects.size(), 1u);
	EXPECT_EQ(ActiveObjects[0], nullptr);
}

TEST_F(EditorTest, CycleLeavesWhatItCannotChange)
{
	cMouseCursor* cursor = pMouseCursor;
	// Not in the array its pick names: the selection stays, nothing moves.
	cSprite* loose = new cSprite(nullptr, 0, 0);
	loose->massive = false;
	cursor->selected_object = loose;
	cursor->collision_kind = COLLIDE_PASSIVE;
	editor->CycleMassiveType();
	EXPECT_EQ(cursor->selected_object, loose);
	EXPECT_TRUE(MassiveObjects.empty());
	EXPECT_FALSE(loose->massive);
	// No array holds this sprite, so the test deletes it.
	delete loose;

	// An enemy has no tile kind: only the selection goes.
	cSkwib* skwib = new cSkwib(0, 0, SKWIB_BROWN);
	AddEnemyObject(skwib);
	cursor->selected_object = skwib;
	cursor->collision_kind = COLLIDE_ENEMY;
	editor->CycleMassiveType();
	EXPECT_EQ(cursor->selected_object, nullptr);
	// The enemy keeps its slot and its type, although the selection was dropped.
	EXPECT_EQ(EnemyObjects[0], skwib);
	EXPECT_EQ(skwib->type, TYPE_SKWIB);
}

TEST_F(EditorTest, F8BuildsTheMenuOnceAndMCyclesTheSelectedTile)
{
	GameMode = MODE_LEVEL;
	KeyDown(SDLK_F8);
	ASSERT_EQ(EditorEnabled, 1);
	ASSERT_EQ(editor->menu_count, 24u);
	const cEditorMenuEntry* first = editor->GetMenuEntry(1);
	// The key toggles: this press switches the editor off and the next one on again, with the menu
	// kept in between.
	KeyDown(SDLK_F8);
	KeyDown(SDLK_F8);
	EXPECT_EQ(editor->menu_count, 24u);
	// The same address as before shows that the entries were kept, which the count of 24 alone
	// would not, as a rebuilt menu has 24 too.
	EXPECT_EQ(editor->GetMenuEntry(1), first);

	cSprite* tile = new cSprite(GetImage("ground/green_1/ground/middle.png"), 0, 0);
	tile->massive = false;
	AddPassiveObject(tile);
	pMouseCursor->selected_object = tile;
	pMouseCursor->collision_kind = COLLIDE_PASSIVE;
	// Goes through the key handling and must end as a direct call of CycleMassiveType does for a
	// passive tile: massive, moved, no longer selected.
	KeyDown(SDLK_m);
	EXPECT_EQ(MassiveObjects.back(), tile);
	EXPECT_TRUE(tile->massive);
	EXPECT_EQ(pMouseCursor->selected_object, nullptr);
}

}  // namespace
