// The editor's pointer: what it picks and in which order, the names it
// shows, placing and dragging item copies, deleting, copying and pasting,
// the camera drag and the double-click timer.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/input.h"
#include "core/object_arrays.h"
#include "editor/dialog.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "editor/pointer.h"
#include "hud/debug_display.h"
#include "level/copy_sprite.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

// Fixture for driving the editor's pointer against the global object arrays. Tests either queue
// SDL events and let PollEvents hand them to the cursor, or set its flags and call its methods
// directly, then read back the pick, the selection and the arrays. Its members are public because
// the lambdas in PickOrder reach them through a CursorTest pointer, which C++ does not allow for
// protected members, even from a derived test body.
class CursorTest : public GameTest {
public:
	void SetUp() override
	{
		LinkGameData();
		GameTest::SetUp();
		Framerate.SpeedFactor = 1.0;
		GameMode = MODE_LEVEL;
		EditorEnabled = 1;
		// With the camera at 0, screen points and level points have the same numbers until a test
		// moves the camera.
		CameraX = CameraY = 0.0;
		cursor = pMouseCursor;
		editor = pLevelEditor;
		editor->CreateMenu();
		// The hero far away, unless a test puts him under the pointer.
		PlaceSprite(pPlayer, -5000.0, -5000.0, 20, 30);
	}

	void TearDown() override
	{
		// The array belongs to SDL and outlives the test. A Ctrl left at 1 here would still count
		// as held in the next test.
		SDL_GetKeyState(nullptr)[SDLK_LCTRL] = 0;
		SDL_SetModState(KMOD_NONE);
		// Events still queued would otherwise be taken by the next test's first PollEvents.
		DrainEvents();
		GameTest::TearDown();
	}

	// The pointer at a screen point (the level point adds the camera).
	void PointAt(int x, int y) { PointerAt(x, y); }

	// A plain object of a kind in a level array, w x h at (x, y).
	cSprite* Add(ObjectList& list, int type, double x, double y, int w = 32, int h = 32, bool massive = false)
	{
		// The sprite gets no image, so its size comes only from PlaceSprite. The massive flag is
		// separate from the array: a tile in MassiveObjects whose flag is false is not picked, so
		// tests that want such a tile picked pass true.
		cSprite* s = new cSprite(nullptr, x, y);
		s->type = type;
		s->massive = massive;
		PlaceSprite(s, x, y, w, h);
		list.push_back(s);
		return s;
	}

	// Slides the bar fully out so that its items can be picked.
	void BarOut(int menu)
	{
		// The bar slides as it is drawn, so it is drawn 30 times, enough to bring it fully out.
		editor->LoadDefaultMenu(menu);
		for (int i = 0; i < 30; ++i) {
			Framerate.SpeedFactor = 1.0;
			editor->Draw(Screen);
		}
		// The bar is out when its lower edge meets the bottom of the 240 pixel high screen. A
		// failed ASSERT in a helper returns only from the helper, so the calling test carries on
		// after it.
		ASSERT_EQ(editor->bar_rect.y, 240 - editor->bar_rect.h);
	}

	// A copy of a bar template at (x, y), in its array.
	cSprite* AddCopy(const cSprite* source, double x, double y)
	{
		// CopySprite can give null, which is passed on for the caller to assert on before anything
		// is stored.
		cSprite* copy = CopySprite(source, x, y);
		if (!copy) {
			return nullptr;
		}
		copy->MoveRectTo(x, y);
		// The copy itself says which array it belongs to. A value other than the three named ones
		// lands among the enemies.
		switch (copy->array) {
		case ARRAY_MASSIVE: MassiveObjects.push_back(copy); break;
		case ARRAY_PASSIVE: PassiveObjects.push_back(copy); break;
		case ARRAY_ACTIVE: ActiveObjects.push_back(copy); break;
		default: EnemyObjects.push_back(copy); break;
		}
		return copy;
	}

	// Counts the filled slots only. Deleting an object sets its slot to null and leaves the
	// array's size alone, so size() would still include it.
	int Count(const ObjectList& list) const
	{
		int n = 0;
		for (const cSprite* s : list) {
			n += s != nullptr;
		}
		return n;
	}

	// Constructed with the fixture object, so it exists before SetUp runs and lasts until TearDown
	// is over.
	GameFonts fonts;
	cMouseCursor* cursor = nullptr;
	cLevelEditor* editor = nullptr;
};

// Each case piles objects up around the level point (205, 55) and names the one that must win.
// Adding the expected winner first, as several cases do, shows that its kind decides and not the
// order of adding.
TEST_F(CursorTest, PickOrder)
{
	struct Case {
		const char* name;
		std::function<void(CursorTest*)> build;
		int kind;
		int index;
	};
	const Case cases[] = {
		{"an exit over a box added after it",
		 [](CursorTest* t) {
			 // The exit takes index 0 and the box index 1, so a plain "last added wins" would give
			 // 1.
			 t->Add(ActiveObjects, TYPE_LEVELEXIT, 200, 50);
			 t->Add(ActiveObjects, TYPE_GOLDBOX, 200, 50);
		 },
		 COLLIDE_ACTIVE, 0},
		{"a stopper over a massive tile",
		 [](CursorTest* t) {
			 t->Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
			 t->Add(ActiveObjects, TYPE_ENEMYSTOPPER, 200, 50);
		 },
		 COLLIDE_ACTIVE, 0},
		{"a piranha over a Skwib added after it",
		 [](CursorTest* t) {
			 t->Add(EnemyObjects, TYPE_JPIRANHA, 200, 50);
			 t->Add(EnemyObjects, TYPE_SKWIB, 200, 50);
		 },
		 COLLIDE_ENEMY, 0},
		{"the last added of one array",
		 [](CursorTest* t) {
			 t->Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
			 // This tile spans 190 to 222 across and 40 to 72 down, so it covers (205, 55)
			 // together with the first one, and the later index wins.
			 t->Add(MassiveObjects, TYPE_SPRITE, 190, 40, 32, 32, true);
		 },
		 COLLIDE_MASSIVE, 1},
		{"a massive tile over a box",
		 [](CursorTest* t) {
			 t->Add(ActiveObjects, TYPE_GOLDBOX, 200, 50);
			 t->Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
		 },
		 COLLIDE_MASSIVE, 0},
		{"a box over an enemy",
		 [](CursorTest* t) {
			 t->Add(EnemyObjects, TYPE_SKWIB, 200, 50);
			 t->Add(ActiveObjects, TYPE_GOLDBOX, 200, 50);
		 },
		 COLLIDE_ACTIVE, 0},
		{"a massive sprite whose flag is cleared is not picked",
		 [](CursorTest* t) { t->Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, false); }, COLLIDE_NONE, -1},
		{"the hero over a passive tile",
		 [](CursorTest* t) {
			 t->Add(PassiveObjects, TYPE_SPRITE, 200, 50);
			 PlaceSprite(pPlayer, 200, 50, 20, 30);
		 },
		 COLLIDE_PLAYER, 0},
		{"an invincible hero is not picked",
		 [](CursorTest* t) {
			 t->Add(PassiveObjects, TYPE_SPRITE, 200, 50);
			 PlaceSprite(pPlayer, 200, 50, 20, 30);
			 pPlayer->invincible = 40.0;
		 },
		 COLLIDE_PASSIVE, 0},
		{"null slots are passed over",
		 [](CursorTest* t) {
			 t->Add(PassiveObjects, TYPE_SPRITE, 200, 50);
			 // The null lies at index 1, after the tile, where a search that prefers the last
			 // added object has to step across it.
			 PassiveObjects.push_back(nullptr);
		 },
		 COLLIDE_PASSIVE, 0},
		{"a value box over level objects",
		 [](CursorTest* t) {
			 t->Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
			 pDialogList->Add(200, 50, "box", "1", DIALOG_NUMBER, 9, 40);
		 },
		 COLLIDE_DIALOG, 0},
		{"nothing", [](CursorTest*) {}, COLLIDE_NONE, -1},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// Emptying the arrays makes each case's indexes start at 0 again. The value boxes and the
		// hero are reset separately, since earlier cases may have added a box, moved him or made
		// him invincible.
		pLevel->Unload();
		pDialogList->DeleteAll();
		pPlayer->invincible = 0.0;
		PlaceSprite(pPlayer, -5000.0, -5000.0, 20, 30);
		c.build(this);
		const int result = cursor->CollisionCheck(205, 55);
		// The return value runs against intuition: 0 means something was picked, 1 means nothing
		// was.
		EXPECT_EQ(result, c.kind == COLLIDE_NONE ? 1 : 0);
		EXPECT_EQ(cursor->collision_kind, c.kind);
		if (c.index >= 0) {
			EXPECT_EQ(cursor->collision_index, c.index);
		}
	}
}

TEST_F(CursorTest, EditorElementsComeBeforeTheLevelAndShiftWithTheCamera)
{
	// This tile gets index 0 and lies at the level's origin, outside the moved view. The second
	// one, index 1, fills the view, so a later pick with index 1 shows that the camera was taken
	// into account.
	Add(MassiveObjects, TYPE_SPRITE, 0, 0, 320, 240, true);
	CameraX = 1000.0;
	CameraY = -50.0;
	Add(MassiveObjects, TYPE_SPRITE, 1000, -50, 320, 240, true);
	BarOut(2);

	// An item of the bar, at its screen place.
	const SDL_Rect item = editor->items[0]->rect;
	// CollisionCheck takes level points while the bar keeps screen places, so the camera is added
	// to reach the item.
	EXPECT_EQ(cursor->CollisionCheck(CameraX + item.x + 5, CameraY + item.y + 5), 0);
	EXPECT_EQ(cursor->collision_kind, COLLIDE_EDITOR_ITEM);
	EXPECT_EQ(cursor->collision_index, 0);
	// The frame of an editor item stays in screen coordinates: it equals item.x, without the
	// camera's 1000.
	EXPECT_EQ(cursor->select_rect.x, item.x);
	EXPECT_EQ(editor->bar_timer, 96.0);

	// A menu entry turns hover; the next pick elsewhere turns it back.
	cEditorMenuEntry* entry = editor->menu_entries[1];
	// The width fixes what the next points hit: x = 30 lies inside the menu panel and x = 200
	// beyond it, over the level.
	ASSERT_EQ(editor->menu_width, 150.0);
	EXPECT_EQ(cursor->CollisionCheck(CameraX + 30, CameraY + entry->rect.y + 2), 0);
	EXPECT_EQ(cursor->collision_kind, COLLIDE_EDITOR_MENU);
	EXPECT_EQ(cursor->collision_index, 1);
	EXPECT_EQ(entry->state, MENUSTATE_HOVER);
	EXPECT_EQ(cursor->CollisionCheck(CameraX + 200, CameraY + 20), 0);
	EXPECT_EQ(entry->state, MENUSTATE_NORMAL);
	EXPECT_EQ(cursor->collision_kind, COLLIDE_MASSIVE);
	EXPECT_EQ(cursor->collision_index, 1);

	// The panel's background and the bar's are nothing to pick.
	EXPECT_EQ(cursor->CollisionCheck(CameraX + 3, CameraY + 100), 1);
	EXPECT_EQ(cursor->collision_kind, COLLIDE_NONE);
	// The view-filling tile lies behind this point and the previous one, yet neither gives a
	// massive pick: the panel and the bar shield the level beneath them.
	EXPECT_EQ(cursor->CollisionCheck(CameraX + 250, CameraY + 235), 1);
	EXPECT_EQ(cursor->collision_kind, COLLIDE_NONE);

	// The arrows.
	const SDL_Rect right = editor->scroller_right->rect;
	EXPECT_EQ(cursor->CollisionCheck(CameraX + right.x + 2, CameraY + right.y + 2), 0);
	EXPECT_EQ(cursor->collision_kind, COLLIDE_SCROLLER);
	EXPECT_EQ(cursor->collision_direction, 1);

	// Camera-drag mode picks nothing.
	cursor->camera_drag = true;
	// The same point gave the massive tile above, so only the drag mode can account for the empty
	// result.
	EXPECT_EQ(cursor->CollisionCheck(CameraX + 200, CameraY + 20), 1);
	EXPECT_EQ(cursor->collision_kind, COLLIDE_NONE);
}

// Copies each bar item into the level under the pointer and checks the name that one EditorUpdate
// shows. The names stand in the order of the bar's items, so reordering a menu means reordering
// its list here.
TEST_F(CursorTest, HoverNames)
{
	struct Menu {
		int menu;
		std::vector<std::string> names;
	};
	const Menu menus[] = {
		{1, {"Spin box", "Gold box", "Bonus box Mushroom - Fire", "Bonus box Level-UP"}},
		{10,
		 {"Brown Skwib", "Blue Skwib", "Red Rurtle", "Jumping Piranha", "Jumping Piranha", "Jumping Piranha",
		  "Jumping Piranha", "Dartle", "Dartle", "Rex"}},
		{11, {"Levelexit (Beam)", "Levelexit (Warp)", "Moving Cloud", "Goldpiece", "Moon (3-UP)", "Enemystopper"}},
		// Ground: halfmassive, massive, passive and the climbable plant.
		{2,
		 {"Halfmassive", "Massive", "Massive", "Massive", "Passive", "Halfmassive", "Halfmassive", "Passive",
		  "Passive", "Massive", "Massive", "Halfmassive", "Halfmassive", "Climbable", "Passive", "Passive",
		  "Passive", "Passive"}},
	};
	// Five pixels inside copies placed at (200, 40). A copy therefore has to be at least 6 pixels
	// wide and high to lie under the pointer, which is asserted below.
	PointAt(205, 45);
	for (const Menu& m : menus) {
		editor->LoadDefaultMenu(m.menu);
		// Stops the test on a mismatch, because the loop indexes the items by the length of the
		// name list.
		ASSERT_EQ(editor->items.size(), m.names.size());
		for (size_t i = 0; i < m.names.size(); ++i) {
			SCOPED_TRACE(m.names[i]);
			pLevel->Unload();
			cSprite* copy = AddCopy(editor->items[i]->template_object, 200, 40);
			ASSERT_NE(copy, nullptr);
			ASSERT_GE(copy->rect.w, 6);
			ASSERT_GE(copy->rect.h, 6);
			// A running message keeps hover names from being shown, so the counter is cleared
			// first. A name then sets it to 1.0.
			pDebugDisplay->counter = 0.0;
			cursor->EditorUpdate();
			EXPECT_EQ(pDebugDisplay->text, m.names[i]);
			EXPECT_EQ(pDebugDisplay->counter, 1.0);
		}
	}

	pLevel->Unload();
	PlaceSprite(pPlayer, 200, 40, 20, 30);
	// The counter is not cleared before this update: it was 1.0 after the last name, and a hover
	// name may replace another one. The message with 10.0 below may not be replaced.
	cursor->EditorUpdate();
	EXPECT_EQ(pDebugDisplay->text, "Pobbin");
	EXPECT_EQ(cursor->selected_object, pPlayer);

	// A real message is never overwritten.
	ShowMessage("Level saved", 10.0);
	cursor->EditorUpdate();
	EXPECT_EQ(pDebugDisplay->text, "Level saved");

	// Editor elements.
	pDebugDisplay->counter = 0.0;
	PointAt(30, editor->menu_entries[0]->rect.y + 2);
	cursor->selected_object = nullptr;
	cursor->EditorUpdate();
	EXPECT_EQ(pDebugDisplay->text, "Ground Basic");
	pDialogList->Add(200, 100, "background 1 Red", "5", DIALOG_NUMBER, 255, 50);
	PointAt(205, 105);
	pDebugDisplay->counter = 0.0;
	cursor->EditorUpdate();
	EXPECT_EQ(pDebugDisplay->text, "background 1 Red");
}

// Follows one press from the event queue to the placed copy: PollEvents sets left_pressed,
// EditorUpdate places and selects the copy, and UpdateSelected then carries it along.
TEST_F(CursorTest, HoldingTheLeftButtonOnAnItemPlacesOneCopyAndDragsIt)
{
	BarOut(2);
	// Item 2 is a massive 32 x 32 ground tile.
	const SDL_Rect item = editor->items[1]->rect;
	PointAt(item.x + 10, item.y + 10);
	PushMouseButton(SDL_BUTTON_LEFT, true);
	PollEvents();
	ASSERT_TRUE(cursor->left_pressed);
	cursor->EditorUpdate();
	ASSERT_EQ(MassiveObjects.size(), 1u);
	cSprite* copy = MassiveObjects[0];
	EXPECT_EQ(cursor->selected_object, copy);
	// The grab point is the copy's middle, not the spot where the bar item was pressed. For a 32 x
	// 32 tile that is 16, 16.
	EXPECT_EQ(cursor->grab_x, copy->rect.w / 2);
	EXPECT_EQ(cursor->grab_y, copy->rect.h / 2);

	// Dragged by its centre; holding on places nothing more.
	for (int i = 0; i < 3; ++i) {
		// The last pass points at (220, 60). With a grab of 16, 16 the tile ends at 204 across and
		// 44 down.
		PointAt(200 + i * 10, 60);
		cursor->UpdateSelected();
		pLevel->Draw(LEVELDRAW_UPDATE);
	}
	EXPECT_EQ(MassiveObjects.size(), 1u);
	EXPECT_EQ(copy->start_posx, 220.0 - cursor->grab_x);
	EXPECT_EQ(copy->posy, 60.0 - cursor->grab_y);

	// Released; back over the item, a new press places the next copy.
	PushMouseButton(SDL_BUTTON_LEFT, false);
	PollEvents();
	// The pointer still rests on the dropped copy, so the update selects it again, now without
	// dragging.
	cursor->EditorUpdate();
	EXPECT_EQ(cursor->selected_object, copy);
	PointAt(item.x + 10, item.y + 10);
	// With the button up, hovering over the bar item only drops the old selection. Placing a copy
	// takes left_pressed.
	cursor->EditorUpdate();
	EXPECT_EQ(cursor->selected_object, nullptr);
	EXPECT_EQ(MassiveObjects.size(), 1u);
	cursor->left_pressed = true;
	cursor->EditorUpdate();
	EXPECT_EQ(MassiveObjects.size(), 2u);
}

TEST_F(CursorTest, RightClickDeletesOnlyLevelObjects)
{
	cSprite* tile = Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
	PointAt(205, 55);
	cursor->EditorUpdate();
	ASSERT_EQ(cursor->selected_object, tile);
	// The tile is made the copy source as well, so that the deletion has both pointers to clear.
	cursor->copy_object = tile;
	PushMouseButton(SDL_BUTTON_RIGHT, true);
	PollEvents();
	EXPECT_EQ(MassiveObjects.size(), 1u);
	// The slot is emptied and not erased, which keeps the indexes of the other objects in the
	// array valid. The object itself goes to the retired ones.
	EXPECT_EQ(MassiveObjects[0], nullptr);
	EXPECT_EQ(cursor->selected_object, nullptr);
	EXPECT_EQ(cursor->copy_object, nullptr);
	EXPECT_EQ(RetiredObjectCount(), 1);
	PushMouseButton(SDL_BUTTON_RIGHT, false);
	PollEvents();

	// The hero.
	PlaceSprite(pPlayer, 200, 50, 20, 30);
	cursor->EditorUpdate();
	ASSERT_EQ(cursor->selected_object, pPlayer);
	PushMouseButton(SDL_BUTTON_RIGHT, true);
	PushMouseButton(SDL_BUTTON_RIGHT, false);
	PollEvents();
	// The hero can be selected like a level object, but the right click leaves him selected and
	// retires nothing.
	EXPECT_EQ(cursor->selected_object, pPlayer);
	EXPECT_EQ(RetiredObjectCount(), 1);

	// An editor element picked while an object is still selected.
	cSprite* other = Add(PassiveObjects, TYPE_SPRITE, 20, 20);
	cursor->selected_object = other;
	PointAt(30, editor->menu_entries[0]->rect.y + 2);
	cursor->CollisionCheck(cursor->posx, cursor->posy);
	// Setting the kind by hand makes sure the click is judged by an editor pick while
	// selected_object still points to a level object. That object has to survive.
	cursor->collision_kind = COLLIDE_EDITOR_MENU;
	PushMouseButton(SDL_BUTTON_RIGHT, true);
	PushMouseButton(SDL_BUTTON_RIGHT, false);
	PollEvents();
	EXPECT_EQ(Count(PassiveObjects), 1);

	// A stale pick past the array's end, or on an emptied slot.
	cursor->collision_kind = COLLIDE_ENEMY;
	// Nothing was ever added to EnemyObjects in this test, so index 7 lies past its end. The
	// massive slot 0 tried next is the one emptied by the first deletion.
	cursor->collision_index = 7;
	cursor->DeleteObject();
	cursor->collision_kind = COLLIDE_MASSIVE;
	cursor->collision_index = 0;
	cursor->DeleteObject();
	cursor->collision_index = -1;
	cursor->DeleteObject();
	EXPECT_EQ(RetiredObjectCount(), 1);
}

// Here deleting works as a held state: UpdateHeldKeys is called directly, with no click events and
// no EditorUpdate before it, and takes what lies under the pointer at that moment. Sweeping the
// pointer thus deletes object after object.
TEST_F(CursorTest, CtrlAndTheRightButtonDeleteWhateverLiesUnderThePointer)
{
	Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
	Add(PassiveObjects, TYPE_SPRITE, 200, 150);
	SDL_GetKeyState(nullptr)[SDLK_LCTRL] = 1;
	cursor->right_pressed = true;
	PointAt(210, 60);
	UpdateHeldKeys();
	EXPECT_EQ(Count(MassiveObjects), 0);
	PointAt(210, 160);
	UpdateHeldKeys();
	EXPECT_EQ(Count(PassiveObjects), 0);
	PlaceSprite(pPlayer, 200, 100, 20, 30);
	PointAt(205, 105);
	UpdateHeldKeys();
	// The two tiles only: the hero under the pointer was passed over.
	EXPECT_EQ(RetiredObjectCount(), 2);

	// Without Ctrl nothing goes.
	Add(PassiveObjects, TYPE_SPRITE, 200, 150);
	SDL_GetKeyState(nullptr)[SDLK_LCTRL] = 0;
	PointAt(210, 160);
	UpdateHeldKeys();
	EXPECT_EQ(Count(PassiveObjects), 1);
}

TEST_F(CursorTest, CopyAndPaste)
{
	editor->LoadDefaultMenu(2);
	cSprite* tile = AddCopy(editor->items[1]->template_object, 200, 50);
	ASSERT_EQ(tile->array, ARRAY_MASSIVE);
	// The copy has to stand on its own, so the bar it was made from is emptied before it becomes a
	// copy source.
	editor->ClearItems();
	PointAt(205, 55);
	cursor->EditorUpdate();
	// Ctrl travels with the key event as its modifier here, unlike the held-key test, which writes
	// SDL's key state.
	PushKey(SDLK_c, true, KMOD_LCTRL);
	PollEvents();
	EXPECT_EQ(cursor->copy_object, tile);
	PointAt(100, 150);
	PushKey(SDLK_v, true, KMOD_LCTRL);
	PollEvents();
	ASSERT_EQ(MassiveObjects.size(), 2u);
	// A pasted copy has its top left corner at the pointer, although the grab point is set to its
	// middle.
	EXPECT_EQ(MassiveObjects[1]->posx, 100.0);
	EXPECT_EQ(MassiveObjects[1]->posy, 150.0);
	EXPECT_EQ(cursor->grab_x, tile->rect.w / 2);

	// Nothing to copy: the hero cannot be copied, nor a null source.
	StdoutCapture out;
	cursor->copy_object = pPlayer;
	PushKey(SDLK_v, true, KMOD_LCTRL);
	PollEvents();
	// The paste of the hero and this null source are each refused with one line of output, hence
	// the same line twice below.
	cursor->CopyObject(nullptr, 10, 10);
	EXPECT_EQ(out.Text(), "MouseCursor CopyObject invald source Object\n"
	                      "MouseCursor CopyObject invald source Object\n");
	EXPECT_EQ(MassiveObjects.size(), 2u);
}

TEST_F(CursorTest, NothingOutlivesItsObject)
{
	cSprite* tile = Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
	PointAt(205, 55);
	cursor->EditorUpdate();
	cursor->copy_object = tile;
	// Unloading has to clear both pointers, or they would go on naming objects that have left the
	// level.
	pLevel->Unload();
	EXPECT_EQ(cursor->selected_object, nullptr);
	EXPECT_EQ(cursor->copy_object, nullptr);

	// Gone from its array some other way: never dragged, named or pasted.
	tile = Add(MassiveObjects, TYPE_SPRITE, 200, 50, 32, 32, true);
	cursor->EditorUpdate();
	ASSERT_EQ(cursor->selected_object, tile);
	cursor->copy_object = tile;
	cursor->left_pressed = true;
	// Takes the object out without DeleteObject, so nothing has told the cursor. UpdateSelected
	// has to notice by itself that the object is no longer in the level, even with the button
	// held.
	MassiveObjects[0] = nullptr;
	RetireObject(tile);
	cursor->UpdateSelected();
	EXPECT_EQ(cursor->selected_object, nullptr);
	EXPECT_EQ(cursor->copy_object, nullptr);

	// The stale pointer is put back, since UpdateSelected has just cleared it. The refusal is then
	// the work of CopyObject alone, which also clears the pointer.
	cursor->copy_object = tile;
	StdoutCapture out;
	cursor->CopyObject(tile, 10, 10);
	EXPECT_EQ(out.Text(), "MouseCursor CopyObject invald source Object\n");
	EXPECT_EQ(cursor->copy_object, nullptr);
	EXPECT_EQ(Count(MassiveObjects), 0);
}

TEST_F(CursorTest, CameraDragMovesTheCameraUntilAKeyOrAMiddleClick)
{
	PointAt(160, 120);
	PushMouseButton(SDL_BUTTON_MIDDLE, true);
	// The release is queued too, and the drag is still on afterwards: a middle click switches the
	// mode and the button need not be held.
	PushMouseButton(SDL_BUTTON_MIDDLE, false);
	PollEvents();
	ASSERT_TRUE(cursor->camera_drag);

	SDL_Event motion = {};
	motion.type = SDL_MOUSEMOTION;
	// Relative motion moves the camera pixel for pixel, so 12 and -5 become its new position from
	// 0, 0.
	motion.motion.xrel = 12;
	motion.motion.yrel = -5;
	SDL_PushEvent(&motion);
	PollEvents();
	EXPECT_EQ(CameraX, 12.0);
	EXPECT_EQ(CameraY, -5.0);
	EXPECT_TRUE(cursor->camera_drag);

	// A key taken inside the drag ends it and still reaches the key handler.
	CameraX = CameraY = 40.0;
	PushKey(SDLK_HOME, true);
	// ScrollCamera takes events from the queue itself. It finds the Home key, ends the drag and
	// passes the key on, which puts the camera at 0. The movement of 3, 4 is not added on top.
	cursor->ScrollCamera(3, 4);
	EXPECT_FALSE(cursor->camera_drag);
	EXPECT_EQ(CameraX, 0.0);
	EXPECT_EQ(CameraY, 0.0);
	// With the drag over, a further call leaves the camera alone.
	cursor->ScrollCamera(3, 4);
	EXPECT_EQ(CameraX, 0.0);

	// A middle click ends it; a release taken inside clears its flag.
	cursor->camera_drag = true;
	// A release that arrives during the drag is taken by ScrollCamera. If it did not clear the
	// flag there, the button would count as held once the drag is over.
	cursor->right_pressed = cursor->left_pressed = cursor->middle_pressed = true;
	PushMouseButton(SDL_BUTTON_RIGHT, false);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	PushMouseButton(SDL_BUTTON_MIDDLE, false);
	cursor->ScrollCamera(1, 1);
	EXPECT_TRUE(cursor->camera_drag);
	EXPECT_FALSE(cursor->right_pressed);
	EXPECT_FALSE(cursor->left_pressed);
	EXPECT_FALSE(cursor->middle_pressed);
	PushMouseButton(SDL_BUTTON_MIDDLE, true);
	cursor->ScrollCamera(1, 1);
	EXPECT_FALSE(cursor->camera_drag);

	// A pad button ends it as its key; a quit quits.
	cursor->camera_drag = true;
	// Button 15 stands for the space key, as the table in PadButtonsAsKeys shows. The quit behind
	// it is taken in the same call, so the queue is read on after the event that ends the drag.
	PushPadButton(15, true);
	SDL_Event quit = {};
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	cursor->ScrollCamera(0, 0);
	EXPECT_FALSE(cursor->camera_drag);
	EXPECT_TRUE(Quit);
	// Quit is a global, so it is put back before the test goes on.
	Quit = false;

	// F8 leaves the editor and the drag with it.
	cursor->camera_drag = true;
	PushKey(SDLK_F8, true);
	PollEvents();
	EXPECT_EQ(EditorEnabled, 0);
	EXPECT_FALSE(cursor->camera_drag);
}

TEST_F(CursorTest, PadButtonsAsKeys)
{
	// Each button pairs with the key at the same index below. The last four have no key and must
	// give 0, including 99.
	const int buttons[] = {0, 2, 4, 6, 10, 11, 12, 15, 1, 3, 13, 99};
	const SDLKey keys[] = {SDLK_UP,    SDLK_LEFT,  SDLK_DOWN,  SDLK_RIGHT,         SDLK_ESCAPE,        SDLK_TAB,
	                       SDLK_LCTRL, SDLK_SPACE, SDLKey(0), SDLKey(0), SDLKey(0), SDLKey(0)};
	for (size_t i = 0; i < sizeof(buttons) / sizeof(buttons[0]); ++i) {
		EXPECT_EQ(cMouseCursor::GP2XButtonToKey(buttons[i]), keys[i]) << buttons[i];
	}
}

TEST_F(CursorTest, DoubleClickTimer)
{
	Add(PassiveObjects, TYPE_SPRITE, 200, 50);
	PointAt(205, 55);
	PushMouseButton(SDL_BUTTON_LEFT, true);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	PollEvents();
	EXPECT_EQ(cursor->doubleclick_time, 28.8);
	// Each step takes 1.0 off at speed factor 1.0, so 28 steps leave 28.8 - 28 = 0.8. The next
	// would give -0.2 and stops at 0 instead. The comparison allows a tiny error because repeated
	// subtraction of doubles rounds.
	for (int i = 0; i < 28; ++i) {
		cursor->UpdateDoubleClick();
	}
	EXPECT_NEAR(cursor->doubleclick_time, 0.8, 1e-9);
	cursor->UpdateDoubleClick();
	EXPECT_EQ(cursor->doubleclick_time, 0.0);

	// A second press in time records the pick and ends the timer.
	PushMouseButton(SDL_BUTTON_LEFT, true);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	PollEvents();
	// One step leaves 27.8 on the timer, so the second press still comes in time.
	cursor->UpdateDoubleClick();
	PushMouseButton(SDL_BUTTON_LEFT, true);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	PollEvents();
	EXPECT_EQ(cursor->doubleclick_time, 0.0);
	EXPECT_EQ(cursor->doubleclick_kind, COLLIDE_PASSIVE);
	EXPECT_EQ(cursor->doubleclick_index, 0);
	cursor->ClearDoubleClicked();
	EXPECT_EQ(cursor->doubleclick_kind, -1);
}

TEST_F(CursorTest, MenuEntriesRunOrFillTheBar)
{
	// Static, so that the lambda can count without a capture. It is set to 0 separately because a
	// static keeps its value if the test is run again in the same process.
	static int runs = 0;
	runs = 0;
	editor->ClearMenu();
	editor->AddMenuEntry("Count", MENULINK_FUNCTION, [] { ++runs; }, 1, 2, 3);
	// The second argument decides what a click does: MENULINK_FUNCTION calls the function, a menu
	// number loads that menu's items. Menu 1 holds the four boxes listed in HoverNames.
	editor->AddMenuEntry("Box", 1, nullptr, 1, 2, 3);
	PointAt(30, editor->menu_entries[0]->rect.y + 2);
	cursor->left_pressed = true;
	cursor->EditorUpdate();
	EXPECT_EQ(runs, 1);
	// The entry uses up the press. Were the flag still set, the next update would run the function
	// again.
	EXPECT_FALSE(cursor->left_pressed);
	cursor->EditorUpdate();
	EXPECT_EQ(runs, 1);

	// An item menu's entry fills the bar and is marked.
	PointAt(30, editor->menu_entries[1]->rect.y + 2);
	cursor->left_pressed = true;
	cursor->EditorUpdate();
	EXPECT_EQ(editor->items.size(), 4u);
	EXPECT_EQ(editor->menu_entries[1]->state, MENUSTATE_ACTIVE);
}

TEST_F(CursorTest, SelectionFrameFollowsTheStartPosition)
{
	// At level (300, 50) with the camera at (100, 10), the tile shows at (200, 40). The pointer at
	// (205, 45) is level (305, 55), which gives the grab of 5, 5.
	cSprite* tile = Add(PassiveObjects, TYPE_SPRITE, 300, 50, 24, 16);
	CameraX = 100.0;
	CameraY = 10.0;
	PointAt(205, 45);
	cursor->EditorUpdate();
	ASSERT_EQ(cursor->selected_object, tile);
	EXPECT_EQ(cursor->grab_x, 5);
	EXPECT_EQ(cursor->grab_y, 5);
	cursor->UpdateSelected();
	EXPECT_EQ(cursor->select_rect.x, 200);
	EXPECT_EQ(cursor->select_rect.y, 40);
	EXPECT_EQ(cursor->select_rect.w, 24);
	EXPECT_EQ(cursor->select_rect.h, 16);
	// The screen is blackened so that the pixel count below sees nothing but the frame. The
	// counted area is two pixels larger each way than the 24 x 16 tile, to take in the shadow
	// lines.
	SDL_FillRect(Screen, nullptr, 0);
	cursor->DrawRect();
	// Top, bottom and its shadow 24 each; left 16 (one shared with the top);
	// right and its shadow 17 each.
	EXPECT_EQ(LitPixels(200, 40, 26, 18), 3 * 24 + 15 + 2 * 17);
}

}  // namespace
