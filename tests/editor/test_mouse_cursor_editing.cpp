// A level made with the editor alone, through the real main-loop frame with
// pushed mouse and key events: a new level, ground, a Skwib, gold and a beam
// exit from the item bar, the background colours, saved, loaded again and
// played to the exit.
#include <SDL_ttf.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "app/game.h"
#include "app/input.h"
#include "core/object_arrays.h"
#include "editor/dialog.h"
#include "editor/editor_commands.h"
#include "editor/level_editor.h"
#include "editor/level_settings.h"
#include "editor/mouse_cursor.h"
#include "editor/pointer.h"
#include "hud/debug_display.h"
#include "level/background.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/preferences.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

int finished_levels = 0;

void RecordFinish()
{
	++finished_levels;
}

class MakeALevel : public GameTest {
protected:
	void SetUp() override
	{
		LinkGameData();
		GameTest::SetUp();
		// Nothing of the test reaches the repository's levels.
		pPreferences->level_dir = "mylevels";
		mkdir("mylevels", 0755);
		finished_levels = 0;
		PlayerHooks.enter_overworld = RecordFinish;
		saved_ticks_ = Framerate.GetTicks;
		saved_delay_ = Framerate.Delay;
		UseGameClock();
		cursor = pMouseCursor;
		editor = pLevelEditor;
	}

	void TearDown() override
	{
		for (SDLKey key : {SDLK_RIGHT, SDLK_UP}) {
			SDL_GetKeyState(nullptr)[key] = 0;
		}
		DrainEvents();
		GameTest::TearDown();
		Framerate.GetTicks = saved_ticks_;
		Framerate.Delay = saved_delay_;
	}

	// One pass of the main loop. Without polling, the events queued stay for
	// a modal box that the frame opens.
	void Frame(bool poll = true)
	{
		FreeRetiredObjects();
		if (poll) {
			PollEvents();
		}
		UpdateHeldKeys();
		UpdateGame();
		Framerate.Update();
		Framerate.SpeedFactor = 1.0;
	}

	void Frames(int n)
	{
		for (int i = 0; i < n; ++i) {
			Frame();
		}
	}

	void PointAt(int x, int y) { PointerAt(x, y); }

	void Key(SDLKey key)
	{
		PushKey(key, true);
		PushKey(key, false);
		Frame();
	}

	cEditorMenuEntry* Entry(const std::string& name)
	{
		for (cEditorMenuEntry* e : editor->menu_entries) {
			if (e->name == name) {
				return e;
			}
		}
		return nullptr;
	}

	// Rests the pointer on the panel's edge until the entry shows, then
	// points at it.
	void PointAtEntry(const std::string& name)
	{
		cEditorMenuEntry* e = Entry(name);
		ASSERT_NE(e, nullptr);
		// The entries beneath the bar are the bar's while it is out.
		WaitForTheBarToGo();
		for (int i = 0; i < 80 && (e->rect.y < 14 || e->rect.y + e->rect.h > 226); ++i) {
			PointAt(60, e->rect.y < 14 ? 2 : 237);
			Frame();
		}
		PointAt(40, e->rect.y + e->rect.h / 2);
		Frame();
		ASSERT_EQ(cursor->collision_kind, COLLIDE_EDITOR_MENU) << name;
	}

	// Rests the pointer on the panel's blue strip at the top, away from the
	// bar, until the bar has slid back in; the panel stays open meanwhile.
	void WaitForTheBarToGo()
	{
		for (int i = 0; i < 400 && !editor->items.empty() && editor->bar_rect.y < 230; ++i) {
			PointAt(5, 20);
			Frame();
		}
	}

	void Click()
	{
		PushMouseButton(SDL_BUTTON_LEFT, true);
		Frame();
		PushMouseButton(SDL_BUTTON_LEFT, false);
		Frame();
	}

	// Fills the bar with an item menu and waits until it is fully out.
	void ChooseMenu(const std::string& name)
	{
		PointAtEntry(name);
		Click();
		PointAt(160, 200);
		Frames(20);
		ASSERT_EQ(editor->bar_rect.y, 240 - editor->bar_rect.h);
	}

	// Takes item `index` of the bar and drops it with its top left corner at
	// the level point (x, y).
	cSprite* Place(size_t index, double x, double y)
	{
		// The arrows scroll items into view.
		for (int i = 0; i < 100 && !editor->items[index]->visible; ++i) {
			const cSprite* arrow = editor->items[index]->rect.x < 20 ? editor->scroller_left : editor->scroller_right;
			PointAt(arrow->rect.x + 3, arrow->rect.y + 3);
			PushMouseButton(SDL_BUTTON_LEFT, true);
			Frame();
		}
		PushMouseButton(SDL_BUTTON_LEFT, false);
		Frame();
		EXPECT_TRUE(editor->items[index]->visible);
		const SDL_Rect r = editor->items[index]->rect;
		// The first frame there lets go of the object dropped before.
		PointAt(r.x + 20, r.y + 20);
		Frames(2);
		EXPECT_EQ(cursor->collision_kind, COLLIDE_EDITOR_ITEM)
			<< r.x << "," << r.y << " cursor " << cursor->posx << "," << cursor->posy << " cam " << CameraX << ","
			<< CameraY << " sel " << cursor->selected_object << " bar " << editor->bar_rect.y;
		PushMouseButton(SDL_BUTTON_LEFT, true);
		Frame();
		cSprite* placed = cursor->selected_object;
		EXPECT_NE(placed, nullptr);
		if (!placed) {
			return nullptr;
		}
		// The pointer cannot leave the screen: the camera goes where the object is dropped.
		const double sx = x - CameraX + cursor->grab_x;
		const double sy = y - CameraY + cursor->grab_y;
		if (sx < 0.0 || sx > 300.0) {
			CameraX = x - 100.0;
		}
		if (sy < 0.0 || sy > 220.0) {
			CameraY = y - 100.0;
		}
		PointAt(static_cast<int>(x - CameraX) + cursor->grab_x, static_cast<int>(y - CameraY) + cursor->grab_y);
		Frame();
		PushMouseButton(SDL_BUTTON_LEFT, false);
		Frame();
		EXPECT_EQ(placed->start_posx, x);
		EXPECT_EQ(placed->start_posy, y);
		return placed;
	}

	size_t Count(const ObjectList& list, int type = 0) const
	{
		size_t n = 0;
		for (const cSprite* s : list) {
			n += s && (type == 0 || s->type == type);
		}
		return n;
	}

	GameFonts fonts;
	cMouseCursor* cursor = nullptr;
	cLevelEditor* editor = nullptr;
	Uint32 (*saved_ticks_)() = nullptr;
	void (*saved_delay_)(Uint32) = nullptr;
};

TEST_F(MakeALevel, FromNewLevelToTheExit)
{
	WriteFile("mylevels/start.txt", "Player 40 100\n");
	ASSERT_TRUE(pLevel->Load("mylevels/start.txt"));
	GameMode = MODE_LEVEL;
	CameraX = CameraY = 0.0;
	Frame();
	Key(SDLK_F8);
	ASSERT_EQ(EditorEnabled, 1);

	// New Level: the name is typed into the box the command opens.
	PointAtEntry("New Level");
	const int entry_y = MouseY;
	PointAt(200, 60);
	PushMouseButton(SDL_BUTTON_LEFT, true);
	Frame();
	PointAt(40, entry_y);
	TypeText("made");
	PushKey(SDLK_RETURN, true);
	Frame(false);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	Frame();
	ASSERT_EQ(pLevel->levelfile, "mylevels/made.txt");
	ASSERT_TRUE(FileExists("mylevels/made.txt"));
	EXPECT_EQ(Count(MassiveObjects) + Count(ActiveObjects), 0u);

	// Ground under the hero, from the left edge on.
	CameraX = CameraY = 0.0;
	const int ground_y = static_cast<int>(pPlayer->start_posy) + pPlayer->rect.h;
	ChooseMenu("Ground Basic");
	// Item 2 is a massive tile.
	const int tile_w = editor->items[1]->template_object->rect.w;
	ASSERT_GT(tile_w, 8);
	const int tiles = 480 / tile_w + 1;
	for (int i = 0; i < tiles; ++i) {
		Place(1, i * tile_w, ground_y);
	}
	EXPECT_EQ(Count(MassiveObjects), static_cast<size_t>(tiles));

	// A Skwib far away, gold on the way, a beam exit further on.
	ChooseMenu("Enemy");
	Place(0, 900, ground_y - 200);
	ChooseMenu("Special");
	const cSprite* exit = Place(0, 300, ground_y - 30);
	Place(3, 150, ground_y - 40);
	ASSERT_NE(exit, nullptr);
	ASSERT_EQ(exit->type, TYPE_LEVELEXIT);
	const double exit_x = exit->start_posx;
	const int exit_w = exit->rect.w;
	EXPECT_EQ(Count(EnemyObjects, TYPE_SKWIB), 1u);
	EXPECT_EQ(Count(ActiveObjects, TYPE_GOLDPIECE), 1u);

	// The background's first colour, in the settings screen.
	PointAt(cSettingsLayout::boxes[2].x + 2, cSettingsLayout::boxes[2].y + 2);
	cursor->rect.x = static_cast<Sint16>(MouseX);
	cursor->rect.y = static_cast<Sint16>(MouseY);
	cursor->left_pressed = true;
	PushKey(SDLK_PAGEUP, true);
	PushKey(SDLK_RETURN, true);
	SDL_Event quit = {};
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	const Uint8 red = pLevel->background->color_1.red;
	EditorShowSettings();
	Quit = false;
	EXPECT_EQ(pLevel->background->color_1.red, red > 245 ? 255 : red + 10);

	// Saved, then loaded again by name.
	Key(SDLK_s);
	EXPECT_EQ(pDebugDisplay->text, "Level made saved");
	pLevel->Unload();
	WriteFile("mylevels/start.txt", "Player 40 100\n");
	ASSERT_TRUE(pLevel->Load("mylevels/start.txt"));
	PushKey(SDLK_l, true);
	TypeText("made");
	PushKey(SDLK_RETURN, true);
	Frame();
	ASSERT_EQ(pLevel->levelfile, "mylevels/made.txt");
	EXPECT_EQ(Count(MassiveObjects), static_cast<size_t>(tiles));
	EXPECT_EQ(Count(EnemyObjects, TYPE_SKWIB), 1u);
	EXPECT_EQ(Count(ActiveObjects, TYPE_GOLDPIECE), 1u);
	EXPECT_EQ(Count(ActiveObjects, TYPE_LEVELEXIT), 1u);
	EXPECT_EQ(pLevel->background->color_1.red, red > 245 ? 255 : red + 10);

	// Out of the editor and along the ground into the exit.
	Key(SDLK_F8);
	ASSERT_EQ(EditorEnabled, 0);
	Uint8* keys = SDL_GetKeyState(nullptr);
	keys[SDLK_RIGHT] = 1;
	PushKey(SDLK_RIGHT, true);
	// Let go in time to slide to a stop inside the exit.
	for (int i = 0; i < 400 && pPlayer->posx < exit_x - 70; ++i) {
		Frame();
	}
	keys[SDLK_RIGHT] = 0;
	PushKey(SDLK_RIGHT, false);
	Frames(40);
	ASSERT_GE(pPlayer->posx + pPlayer->rect.w, exit_x) << pPlayer->posx;
	ASSERT_LE(pPlayer->posx, exit_x + exit_w) << pPlayer->posx;
	const cSprite* loaded_exit = nullptr;
	for (const cSprite* s : ActiveObjects) {
		if (s && s->type == TYPE_LEVELEXIT) {
			loaded_exit = s;
		}
	}
	ASSERT_NE(loaded_exit, nullptr);
	keys[SDLK_UP] = 1;
	PushKey(SDLK_UP, true);
	for (int i = 0; i < 100 && finished_levels == 0; ++i) {
		Frame();
	}
	EXPECT_EQ(finished_levels, 1) << "hero " << pPlayer->posx << "," << pPlayer->posy << " exit " << exit_x
	                              << " ground " << ground_y << " loaded " << pLevel->IsLoaded();
}

// A floor row along the screen's bottom with the camera at rest, the editor on.
class EditAFloor : public MakeALevel {
protected:
	void SetUp() override
	{
		MakeALevel::SetUp();
		std::string text = "Player 40 100\n";
		for (int x = 0; x < 320; x += 32) {
			text += "Sprite ground/green_1/ground/down.png " + std::to_string(x) + " 32 MASSIVE\n";
		}
		WriteFile("mylevels/floor.txt", text);
		ASSERT_TRUE(pLevel->Load("mylevels/floor.txt"));
		GameMode = MODE_LEVEL;
		Frame();
		Key(SDLK_F8);
		ASSERT_EQ(EditorEnabled, 1);
		CameraX = CameraY = 0.0;
		Frame();
	}

	void TearDown() override
	{
		EditorEnabled = 0;
		MakeALevel::TearDown();
	}

	// Where every tile starts.
	std::vector<std::pair<double, double>> TilePlaces() const
	{
		std::vector<std::pair<double, double>> out;
		for (const cSprite* s : MassiveObjects) {
			if (s) {
				out.push_back({s->start_posx, s->start_posy});
			}
		}
		return out;
	}
};

TEST_F(EditAFloor, BackInTheSettingsScreenLeavesTheFloorAlone)
{
	const auto before = TilePlaces();
	ASSERT_EQ(before.size(), 10u);
	// "Back" lies over the floor row: pressed there, the screen ends and the
	// button is still held when the level goes on.
	const cSettingsLayout::Label& back = cSettingsLayout::labels[6];
	PointAt(back.x + 8, back.y + 10);
	ASSERT_GE(MouseY, 208);
	PushMouseButton(SDL_BUTTON_LEFT, true);
	EditorShowSettings();
	Frames(3);
	PointAt(back.x - 30, back.y + 14);
	Frames(3);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	Frames(2);
	EXPECT_EQ(TilePlaces(), before);

	// A box's edit ended with its press still held elsewhere in the level
	// likewise: the press that opened the box belongs to it.
	PointAt(cSettingsLayout::boxes[2].x + 2, cSettingsLayout::boxes[2].y + 2);
	cursor->rect.x = static_cast<Sint16>(MouseX);
	cursor->rect.y = static_cast<Sint16>(MouseY);
	cursor->left_pressed = true;
	PushKey(SDLK_RETURN, true);
	SDL_Event quit = {};
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	EditorShowSettings();
	Quit = false;
	PointAt(back.x, back.y + 14);
	Frames(3);
	EXPECT_EQ(TilePlaces(), before);
	EXPECT_FALSE(cursor->left_pressed);
}

TEST_F(EditAFloor, AClickOnTheSlidingBarNeverReachesThePanelBeneath)
{
	const size_t objects = MassiveObjects.size();
	// The panel scrolled down to its end; Special fills the bar.
	PointAtEntry("Enter Overworld");
	PointAtEntry("Special");
	Click();
	cEditorMenuEntry* clear = Entry("Clear Level");
	ASSERT_NE(clear, nullptr);
	// While the bar slides out over the entries below it, a click where
	// "Clear Level" shows through the bar's place.
	for (int i = 0; i < 20 && editor->bar_rect.y > clear->rect.y - 4; ++i) {
		Frame();
	}
	ASSERT_LT(editor->bar_rect.y, clear->rect.y);
	ASSERT_GT(editor->bar_rect.y, 240 - editor->bar_rect.h);
	ASSERT_EQ(editor->menu_width, 150.0);
	PointAt(40, clear->rect.y + clear->rect.h / 2);
	Click();
	EXPECT_EQ(MassiveObjects.size(), objects);
	EXPECT_EQ(TilePlaces().size(), 10u);
	EXPECT_NE(cursor->collision_kind, COLLIDE_EDITOR_MENU);

	// Fully out, the bar's items take the clicks there too.
	Frames(20);
	ASSERT_EQ(editor->bar_rect.y, 240 - editor->bar_rect.h);
	PointAt(40, clear->rect.y + clear->rect.h / 2);
	Frame();
	EXPECT_NE(cursor->collision_kind, COLLIDE_EDITOR_MENU);
	Click();
	EXPECT_EQ(TilePlaces().size(), 10u);
}

TEST_F(EditAFloor, EveryObjectStaysWhereALevelCanHoldIt)
{
	// Placed from the bar and dragged with the camera far right.
	ChooseMenu("Ground Basic");
	const SDL_Rect item = editor->items[1]->rect;
	CameraX = 32500.0;
	PointAt(item.x + 20, item.y + 20);
	Frame();
	PushMouseButton(SDL_BUTTON_LEFT, true);
	Frame();
	cSprite* placed = cursor->selected_object;
	ASSERT_NE(placed, nullptr);
	PointAt(300, 20);
	Frame();
	PushMouseButton(SDL_BUTTON_LEFT, false);
	Frame();
	EXPECT_LE(placed->start_posx + placed->rect.w, 32767.0);
	EXPECT_LE(placed->start_posy + placed->rect.h, 32767.0);

	// Copied and pasted after the camera went a hundred screens right.
	WaitForTheBarToGo();
	CameraX = CameraY = 0.0;
	cSprite* tile = MassiveObjects[5];
	PointAt(static_cast<int>(tile->posx) + 5, static_cast<int>(tile->posy) + 5);
	Frame();
	ASSERT_EQ(cursor->selected_object, tile);
	PushKey(SDLK_c, true, KMOD_LCTRL);
	Frame();
	for (int i = 0; i < 110; ++i) {
		Key(SDLK_n);
	}
	PointAt(300, 120);
	PushKey(SDLK_v, true, KMOD_LCTRL);
	Frame();
	// And the keypad copies, one cell on from the pasted tile at the edge.
	cSprite* pasted = MassiveObjects.back();
	ASSERT_NE(pasted, tile);
	EXPECT_LE(pasted->start_posx + pasted->rect.w, 32767.0);
	CameraX = pasted->posx - 200.0;
	CameraY = 0.0;
	PointAt(static_cast<int>(pasted->posx - CameraX) + 5, static_cast<int>(pasted->posy - CameraY) + 5);
	Frame();
	ASSERT_EQ(cursor->selected_object, pasted);
	cursor->middle_pressed = true;
	Key(SDLK_KP6);
	cursor->middle_pressed = false;
	cSprite* stepped = MassiveObjects.back();
	ASSERT_NE(stepped, pasted);
	EXPECT_LE(stepped->start_posx + stepped->rect.w, 32767.0);

	// Dragged off the top: the camera far up.
	CameraX = 0.0;
	cSprite* tile2 = MassiveObjects[6];
	CameraY = 0.0;
	PointAt(static_cast<int>(tile2->posx) + 5, static_cast<int>(tile2->posy) + 5);
	Frame();
	ASSERT_EQ(cursor->selected_object, tile2);
	PushMouseButton(SDL_BUTTON_LEFT, true);
	Frame();
	CameraY = -33500.0;
	PointAt(200, 100);
	Frame();
	PushMouseButton(SDL_BUTTON_LEFT, false);
	Frame();
	EXPECT_GE(tile2->start_posy, -32768.0);

	// What the editor saved, the reader reads back whole.
	const size_t count = Count(MassiveObjects);
	Key(SDLK_s);
	ASSERT_EQ(pDebugDisplay->text, "Level floor saved");
	std::string printed;
	{
		StdoutCapture out;
		EXPECT_TRUE(pLevel->Load("mylevels/floor.txt"));
		printed = out.Text();
	}
	EXPECT_EQ(Count(MassiveObjects), count);
	EXPECT_EQ(printed.find("lies outside the positions"), std::string::npos) << printed;
}

// White pixels of the screen inside the rectangle.
int WhitePixels(int x, int y, int w, int h)
{
	const Uint16 white = static_cast<Uint16>(SDL_MapRGB(Screen->format, 255, 255, 255));
	int n = 0;
	for (int py = std::max(0, y); py < std::min(240, y + h); ++py) {
		for (int px = std::max(0, x); px < std::min(320, x + w); ++px) {
			n += ScreenPixel(px, py) == white;
		}
	}
	return n;
}

TEST_F(EditAFloor, TextsShowInFrontOfThePanelAndBarAndInsideTheScreen)
{
	// The panel open; a message wide enough to reach into it.
	PointAt(60, 100);
	Frames(2);
	ASSERT_EQ(editor->menu_width, 150.0);
	PointAt(200, 100);
	ShowMessage("Mmmmmmmmmmmmmmm", 64.0);
	Frame();
	const cDebugDisplay* message = pDebugDisplay;
	ASSERT_NE(message->image, nullptr);
	ASSERT_LT(message->posx, 140.0);
	EXPECT_GT(WhitePixels(static_cast<int>(message->posx), static_cast<int>(message->posy),
	                      150 - static_cast<int>(message->posx), message->image->h),
	          20);

	// A long refusal is laid out in lines inside the screen's margins.
	ShowMessage("Level name abcdefghijklmnopqrstuvwxyz.txt refused : it holds a path separator", 64.0);
	Frame();
	ASSERT_NE(message->image, nullptr);
	EXPECT_GE(message->posx, 0.0);
	EXPECT_LE(message->posx + message->image->w, 320.0);
	EXPECT_LE(message->posy + message->image->h, 240.0);
	EXPECT_GE(message->image->h, 2 * TTF_FontLineSkip(Font) - 4);

	// The position readout by the screen's right and bottom edges stays on
	// the screen.
	ShowMessage("", 0.0);
	for (const SDL_Rect& at : {SDL_Rect{300, 225, 0, 0}, SDL_Rect{312, 100, 0, 0}, SDL_Rect{200, 236, 0, 0}}) {
		SCOPED_TRACE(at.x);
		cSprite* tile = MassiveObjects[at.x / 32];
		PlaceSprite(tile, at.x - 10, at.y - 10, 32, 32);
		tile->start_posx = tile->posx;
		tile->start_posy = tile->posy;
		PointAt(at.x, at.y);
		Frames(2);
		ASSERT_EQ(cursor->selected_object, tile);
		const SDL_Rect r = cursor->readout_rect;
		EXPECT_GT(r.w, 40);
		EXPECT_GE(r.x, 0);
		EXPECT_GE(r.y, 0);
		EXPECT_LE(r.x + r.w, 320);
		EXPECT_LE(r.y + r.h, 240);
		EXPECT_GT(WhitePixels(r.x, r.y, r.w, r.h), 20);
	}
}

}  // namespace
