// The pointer as the editor's hand: what lies under it, placing item copies,
// dragging, deleting, copying and the camera drag.
#include <SDL_ttf.h>
#include <algorithm>
#include <cassert>
#include <cstdio>

#include "core/collision.h"
#include "core/object_arrays.h"
#include "editor/dialog.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "hud/debug_display.h"
#include "level/copy_sprite.h"
#include "level/level.h"
#include "level/object_kinds.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/hooks.h"
#include "platform/pad_standin.h"
#include "platform/screen_size.h"

namespace {

// Adding the camera turns a panel's screen rectangle into level coordinates, so CollisionCheck can
// test panels and level objects against one and the same point.
SDL_Rect Shifted(const SDL_Rect& r, int dx, int dy)
{
	SDL_Rect out = r;
	out.x = RectCoord(r.x + dx);
	out.y = RectCoord(r.y + dy);
	return out;
}

bool Holds(const SDL_Rect& r, const SDL_Rect* point)
{
	return RectIntersect(&r, point);
}

bool Contains(const ObjectList& list, const cSprite* object)
{
	for (const cSprite* o : list) {
		if (o == object) {
			return true;
		}
	}
	return false;
}

// Appends to the level array that the object's array field names; false for
// any other array.
bool AddToItsArray(cSprite* object)
{
	switch (object->array) {
	case ARRAY_MASSIVE: AddMassiveObject(object); return true;
	case ARRAY_PASSIVE: AddPassiveObject(object); return true;
	case ARRAY_ACTIVE: AddActiveObject(object); return true;
	case ARRAY_ENEMY: AddEnemyObject(object); return true;
	default: return false;
	}
}

// The hero has no list, so his kind gives null: EditorUpdate must handle him before it calls this,
// and DeleteObject leaves him alone because of it.
ObjectList* ListOfKind(int kind)
{
	switch (kind) {
	case COLLIDE_MASSIVE: return &MassiveObjects;
	case COLLIDE_ACTIVE: return &ActiveObjects;
	case COLLIDE_ENEMY: return &EnemyObjects;
	case COLLIDE_PASSIVE: return &PassiveObjects;
	default: return nullptr;
	}
}

void FillLine(int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
	// Sizes are tested as int, before the casts: a negative width would wrap to a huge Uint16.
	if (!Screen || w <= 0 || h <= 0) {
		return;
	}
	SDL_Rect line;
	line.x = RectCoord(x);
	line.y = RectCoord(y);
	line.w = static_cast<Uint16>(w);
	line.h = static_cast<Uint16>(h);
	SDL_FillRect(Screen, &line, SDL_MapRGB(Screen->format, r, g, b));
}

}  // namespace

bool cMouseCursor::IsLevelObject(const cSprite* object)
{
	if (!object) {
		return false;
	}
	if (object == pPlayer) {
		return true;
	}
	return Contains(MassiveObjects, object) || Contains(PassiveObjects, object) || Contains(ActiveObjects, object) ||
	       Contains(EnemyObjects, object);
}

void cMouseCursor::ForgetStaleObjects()
{
	// Only pointer values are compared: a stale object is never read.
	if (!selected_object && !copy_object) {
		held_generation = LevelGeneration();
		return;
	}
	// Objects of an unloaded level: a new one may even lie at the same address.
	if (LevelChangedSince(held_generation)) {
		selected_object = nullptr;
		copy_object = nullptr;
		held_generation = LevelGeneration();
		return;
	}
	if (selected_object && !IsLevelObject(selected_object)) {
		selected_object = nullptr;
	}
	if (copy_object && !IsLevelObject(copy_object)) {
		copy_object = nullptr;
	}
}

int cMouseCursor::CollisionCheck(double x, double y)
{
	// The camera drag owns the pointer: nothing is picked.
	if (camera_drag) {
		ResetCollision();
		return 1;
	}
	SDL_Rect point;
	point.x = RectCoord(static_cast<int>(x));
	point.y = RectCoord(static_cast<int>(y));
	point.w = point.h = 1;
	select_rect.x = select_rect.y = 0;
	select_rect.w = select_rect.h = 0;

	// The editor's own elements lie on top of everything, then the value
	// boxes, then the level's objects.
	if (EditorEnabled) {
		const int editor_pick = PickEditorElement(point);
		if (editor_pick >= 0) {
			return editor_pick;
		}
	}
	if (PickValueBox(x, y) || PickLevelObject(point)) {
		return 0;
	}
	ResetCollision();
	return 1;
}

int cMouseCursor::PickEditorElement(const SDL_Rect& point)
{
	cLevelEditor* editor = pLevelEditor;
	const int cam_x = static_cast<int>(CameraX);
	const int cam_y = static_cast<int>(CameraY);
	// While the bar is out or sliding, its whole place is the bar's: the
	// panel and its entries beneath it are out of reach there.
	const bool on_bar = !editor->items.empty() && editor->bar_rect.y < RealScreenHeight() - 10 &&
	                    Holds(Shifted(editor->bar_rect, cam_x, cam_y), &point);
	// While an object is selected, the bar's items and the panel's entries
	// are not picked.
	if (!selected_object && PickEditorEntry(point, on_bar)) {
		return 0;
	}
	// The rest of the panel keeps the pointer from the level beneath it.
	if (!on_bar && Holds(Shifted(editor->menu_rect, cam_x, cam_y), &point)) {
		collision_kind = COLLIDE_NONE;
		collision_index = 0;
		editor->menu_timer = 96.0;
		return 1;
	}
	if (editor->items.empty()) {
		return -1;
	}
	// The bar's arrows while it is all the way out, then its empty place.
	if (editor->bar_rect.y == RealScreenHeight() - editor->bar_rect.h) {
		cObjectScroller* arrows[2] = {editor->scroller_left, editor->scroller_right};
		for (int i = 0; i < 2; ++i) {
			if (!arrows[i] || !Holds(Shifted(arrows[i]->rect, cam_x, cam_y), &point)) {
				continue;
			}
			collision_kind = COLLIDE_SCROLLER;
			collision_direction = i;
			collision_index = 0;
			select_rect = arrows[i]->rect;
			editor->bar_timer = 96.0;
			return 0;
		}
	}
	if (Holds(Shifted(editor->bar_rect, cam_x, cam_y), &point)) {
		collision_kind = COLLIDE_NONE;
		collision_index = 0;
		editor->bar_timer = 96.0;
		return 1;
	}
	return -1;
}

bool cMouseCursor::PickEditorEntry(const SDL_Rect& point, bool on_bar)
{
	cLevelEditor* editor = pLevelEditor;
	const int cam_x = static_cast<int>(CameraX);
	const int cam_y = static_cast<int>(CameraY);
	// The bar's items, while the bar is all the way out.
	if (editor->bar_rect.y == RealScreenHeight() - editor->bar_rect.h) {
		for (size_t i = 0; i < editor->items.size(); ++i) {
			cEditorItem* item = editor->items[i];
			if (!item->visible || !Holds(Shifted(item->rect, cam_x, cam_y), &point)) {
				continue;
			}
			collision_kind = COLLIDE_EDITOR_ITEM;
			collision_index = static_cast<int>(i);
			select_rect = item->rect;
			editor->bar_timer = 96.0;
			return true;
		}
	}
	if (editor->menu_width != 150.0) {
		return false;
	}
	// The panel's entries, while it is all the way open; an entry the
	// pointer left loses its hover.
	for (size_t i = 0; i < editor->menu_entries.size(); ++i) {
		cEditorMenuEntry* entry = editor->menu_entries[i];
		SDL_Rect test;
		test.x = RectCoord(editor->menu_rect.x + 15);
		test.y = entry->rect.y;
		test.w = static_cast<Uint16>(editor->menu_rect.w > 22 ? editor->menu_rect.w - 22 : 0);
		test.h = entry->rect.h;
		if (!on_bar && Holds(Shifted(test, cam_x, cam_y), &point)) {
			collision_kind = COLLIDE_EDITOR_MENU;
			collision_index = static_cast<int>(i);
			select_rect = test;
			if (entry->state == MENUSTATE_NORMAL) {
				entry->state = MENUSTATE_HOVER;
			}
			editor->menu_timer = 96.0;
			return true;
		}
		if (entry->state == MENUSTATE_HOVER) {
			entry->state = MENUSTATE_NORMAL;
		}
	}
	return false;
}

bool cMouseCursor::PickValueBox(double x, double y)
{
	assert(pDialogList);
	const int box = pDialogList->IndexAtPoint(static_cast<int>(x), static_cast<int>(y));
	if (box < 0) {
		return false;
	}
	collision_kind = COLLIDE_DIALOG;
	collision_index = box;
	return true;
}

bool cMouseCursor::PickLevelObject(const SDL_Rect& point)
{
	// Enemy stoppers, level exits and jumping piranhas first, then the
	// massive objects, then the other active objects and enemies; in each
	// array the one added last lies on top.
	struct Pass {
		ObjectList* list;
		int kind;
		int which;  // 0 all, 1 the special ones, 2 the others
	};
	const Pass passes[] = {
		{&ActiveObjects, COLLIDE_ACTIVE, 1}, {&EnemyObjects, COLLIDE_ENEMY, 1},  {&MassiveObjects, COLLIDE_MASSIVE, 0},
		{&ActiveObjects, COLLIDE_ACTIVE, 2}, {&EnemyObjects, COLLIDE_ENEMY, 2},
	};
	for (const Pass& pass : passes) {
		const ObjectList& list = *pass.list;
		for (size_t i = list.size(); i > 0; --i) {
			const cSprite* obj = list[i - 1];
			if (!obj) {
				continue;
			}
			bool special;
			if (pass.kind == COLLIDE_ACTIVE) {
				special = obj->type == TYPE_ENEMYSTOPPER || obj->type == TYPE_LEVELEXIT;
			} else if (pass.kind == COLLIDE_ENEMY) {
				special = obj->type == TYPE_JPIRANHA;
			} else {
				special = obj->massive;
				if (!special) {
					continue;
				}
			}
			if ((pass.which == 1 && !special) || (pass.which == 2 && special)) {
				continue;
			}
			if (Holds(obj->rect, &point)) {
				collision_kind = pass.kind;
				collision_index = static_cast<int>(i - 1);
				return true;
			}
		}
	}
	// Then the hero (not while invincible), then the passive objects.
	if (pPlayer->invincible <= 0.0 && Holds(pPlayer->rect, &point)) {
		collision_kind = COLLIDE_PLAYER;
		collision_index = 0;
		return true;
	}
	for (size_t i = PassiveObjects.size(); i > 0; --i) {
		const cSprite* obj = PassiveObjects[i - 1];
		if (obj && Holds(obj->rect, &point)) {
			collision_kind = COLLIDE_PASSIVE;
			collision_index = static_cast<int>(i - 1);
			return true;
		}
	}
	return false;
}

std::string cMouseCursor::HoverName() const
{
	const cSprite* obj = selected_object;
	if (!obj) {
		return std::string();
	}
	switch (collision_kind) {
	case COLLIDE_MASSIVE: return obj->halfmassive ? "Halfmassive" : "Massive";
	case COLLIDE_ACTIVE:
	case COLLIDE_ENEMY: {
		// An object of no kind of its own in that array goes by the array's name.
		const int array = collision_kind == COLLIDE_ACTIVE ? ARRAY_ACTIVE : ARRAY_ENEMY;
		const cObjectKind* kind = FindObjectKind(obj->type);
		if (kind && kind->array == array) {
			return kind->name(obj);
		}
		return array == ARRAY_ACTIVE ? "Active" : "Enemy";
	}
	case COLLIDE_PLAYER: return "Pobbin";
	case COLLIDE_PASSIVE: return "Passive";
	default: return std::string();
	}
}

void cMouseCursor::EditorUpdate()
{
	readout.clear();
	ForgetStaleObjects();
	// Nothing under the pointer: a selection that is not being dragged is let
	// go of, and over nothing at all the grab point too.
	if (CollisionCheck(posx, posy) == 1) {
		if (!left_pressed) {
			selected_object = nullptr;
			if (collision_kind == COLLIDE_NONE) {
				grab_x = grab_y = 0;
			}
		}
		return;
	}

	// What lies under the pointer takes the buttons and gives its name; a
	// command run, or a copy that failed, ends the frame's work there.
	const int kind = collision_kind;
	std::string name;
	if (!UsePick(&name)) {
		return;
	}
	if (kind >= COLLIDE_MASSIVE && kind <= COLLIDE_PASSIVE && selected_object) {
		TrackSelected(kind);
	}

	// The name of what lies under the pointer, unless a message is showing.
	if (pDebugDisplay->counter <= 0.0) {
		pDebugDisplay->text = name;
		pDebugDisplay->counter = 1.0;
	}
}

bool cMouseCursor::UsePick(std::string* name)
{
	cLevelEditor* editor = pLevelEditor;
	const int kind = collision_kind;
	const int index = collision_index;
	if (kind >= COLLIDE_MASSIVE && kind <= COLLIDE_PASSIVE) {
		// A level object is selected, unless another one is being dragged.
		if (!(left_pressed && selected_object)) {
			cSprite* picked = kind == COLLIDE_PLAYER ? static_cast<cSprite*>(pPlayer) : ObjectAt(*ListOfKind(kind), index);
			if (picked) {
				selected_object = picked;
				held_generation = LevelGeneration();
			}
		}
		*name = HoverName();
	} else if (kind == COLLIDE_EDITOR_ITEM && editor && index >= 0 &&
	           static_cast<size_t>(index) < editor->items.size()) {
		return UseBarItem(editor->items[static_cast<size_t>(index)], name);
	} else if (kind == COLLIDE_EDITOR_MENU && editor && index >= 0 &&
	           static_cast<size_t>(index) < editor->menu_entries.size()) {
		return UseMenuEntry(index, name);
	} else if (kind == COLLIDE_SCROLLER && editor) {
		// An arrow of the bar, pressed while the button is.
		*name = "Object Scroller";
		if (!selected_object && left_pressed) {
			cObjectScroller* arrow = collision_direction == 0 ? editor->scroller_left : editor->scroller_right;
			if (arrow) {
				arrow->pressed = true;
			}
		} else if (!left_pressed) {
			selected_object = nullptr;
		}
	} else if (kind == COLLIDE_DIALOG) {
		// A value box, edited on a press.
		cDialog* box = pDialogList->Get(index);
		if (box) {
			*name = box->identifier;
			if (left_pressed) {
				box->Edit();
				ReleaseButtons();
			}
		}
	}
	return true;
}

bool cMouseCursor::UseBarItem(cEditorItem* item, std::string* name)
{
	if (!left_pressed) {
		*name = item->label;
	}
	if (selected_object && !left_pressed) {
		selected_object = nullptr;
	}
	if (selected_object || !left_pressed) {
		return true;
	}
	// A press places a copy of the item at the pointer, held by its middle.
	cSprite* copy = CopySprite(item->template_object, posx, posy);
	if (!copy) {
		printf("Sprite copying Error\n");
		return false;
	}
	if (!AddToItsArray(copy)) {
		printf("MouseCursor CopyObject unknown Array : %d\n", copy->array);
		delete copy;
		return false;
	}
	grab_x = copy->rect.w / 2;
	grab_y = copy->rect.h / 2;
	copy->SetPos(posx, posy);
	KeepInsideLevel(copy);
	selected_object = copy;
	held_generation = LevelGeneration();
	return true;
}

bool cMouseCursor::UseMenuEntry(int index, std::string* name)
{
	cLevelEditor* editor = pLevelEditor;
	cEditorMenuEntry* entry = editor->menu_entries[static_cast<size_t>(index)];
	if (!left_pressed) {
		*name = entry->name;
	}
	if (selected_object) {
		selected_object = nullptr;
		return true;
	}
	if (!left_pressed) {
		return true;
	}
	// A press runs the entry's command, or opens the menu it links to.
	if (entry->link == MENULINK_FUNCTION) {
		EditorCallback callback = entry->callback;
		left_pressed = false;
		if (callback) {
			// The command may rebuild the panel or unload the level:
			// nothing of the entry is read after it.
			callback();
			// What it opened (a screen, a text box, the map) took the
			// presses made in it, the one that left it too.
			ReleaseButtons();
		}
		return false;
	}
	editor->LoadDefaultMenu(entry->link);
	editor->SetActiveMenu(index);
	return true;
}

void cMouseCursor::TrackSelected(int kind)
{
	cSprite* obj = selected_object;
	// Before a drag the grab point follows the pointer: from the start
	// position for the hero and enemies, from the current one otherwise.
	if (!left_pressed) {
		if (kind == COLLIDE_ENEMY || kind == COLLIDE_PLAYER) {
			grab_x = static_cast<int>(posx - obj->start_posx);
			grab_y = static_cast<int>(posy - obj->start_posy);
		} else {
			grab_x = static_cast<int>(posx - obj->posx);
			grab_y = static_cast<int>(posy - obj->posy);
		}
	}
	// Drawn with the pointer, in front of the panel and the bar.
	char text[64];
	snprintf(text, sizeof(text), "X : %d  Y : %d", static_cast<int>(obj->posx), static_cast<int>(obj->posy));
	readout = text;
}

void cMouseCursor::UpdateSelected()
{
	ForgetStaleObjects();
	if ((camera_drag && GameMode == MODE_LEVEL) || !selected_object) {
		return;
	}
	cSprite* obj = selected_object;
	if (left_pressed) {
		const double x = posx - grab_x;
		const double y = posy - grab_y;
		obj->posx = obj->start_posx = x;
		obj->posy = obj->start_posy = y;
		KeepInsideLevel(obj);
		return;
	}
	select_rect.x = RectCoord(obj->start_posx - CameraX);
	select_rect.y = RectCoord(obj->start_posy - CameraY);
	if (obj->start_image) {
		select_rect.w = static_cast<Uint16>(obj->start_image->w);
		select_rect.h = static_cast<Uint16>(obj->start_image->h);
	} else {
		select_rect.w = obj->rect.w;
		select_rect.h = obj->rect.h;
	}
}

void cMouseCursor::UpdateDoubleClick()
{
	if (doubleclick_time == 0.0) {
		return;
	}
	doubleclick_time -= Framerate.SpeedFactor;
	// Clamped to exactly 0, the value the test above takes as "not running": 0.5 less a factor of
	// 1 would otherwise stay at -0.5 and go on falling.
	if (doubleclick_time <= 0.0) {
		doubleclick_time = 0.0;
	}
}

// Picks afresh at the pointer's level position, so the stored kind and index do not depend on an
// earlier pick of the frame.
void cMouseCursor::DoubleClick()
{
	doubleclick_time = 0.0;
	CollisionCheck(posx, posy);
	doubleclick_kind = collision_kind;
	doubleclick_index = collision_index;
}

void cMouseCursor::SetDoubleClicked(int kind, int index)
{
	doubleclick_kind = kind;
	doubleclick_index = index;
}

void cMouseCursor::ClearDoubleClicked()
{
	SetDoubleClicked(-1, -1);
}

// Works on the kind and index left by the last CollisionCheck, so that must still describe the
// thing meant. The slot is set to null rather than erased: the other objects keep their indices,
// and a loop running over the list is not disturbed.
void cMouseCursor::DeleteObject()
{
	ObjectList* list = ListOfKind(collision_kind);
	if (!list) {
		// The hero and the editor's own elements are never deleted.
		return;
	}
	cSprite* obj = ObjectAt(*list, collision_index);
	if (!obj) {
		return;
	}
	(*list)[static_cast<size_t>(collision_index)] = nullptr;
	// Both held pointers are dropped before the object is retired, so neither outlives it.
	if (selected_object == obj) {
		selected_object = nullptr;
	}
	if (copy_object == obj) {
		copy_object = nullptr;
	}
	// Freed at the start of the next frame: a pass may still hold it.
	RetireObject(obj);
}

void cMouseCursor::CopyObject(cSprite* source, double x, double y)
{
	// A buffer or selection that no longer belongs to the level is let go of,
	// never read.
	if (source && (source == copy_object || source == selected_object) && !IsLevelObject(source)) {
		ForgetStaleObjects();
		source = nullptr;
	}
	cSprite* copy = CopySprite(source, x, y);
	if (!copy) {
		printf("MouseCursor CopyObject invald source Object\n");
		return;
	}
	if (!AddToItsArray(copy)) {
		printf("MouseCursor CopyObject unknown Array : %d\n", copy->array);
		delete copy;
		return;
	}
	KeepInsideLevel(copy);
}

void cMouseCursor::ScrollCamera(Sint16 dx, Sint16 dy)
{
	if (!camera_drag) {
		return;
	}
	CameraX += dx;
	CameraY += dy;
	SDL_WarpMouse(static_cast<Uint16>(MouseX), static_cast<Uint16>(MouseY));
	SDL_Event motion;
	SDL_PeepEvents(&motion, 1, SDL_GETEVENT, SDL_MOUSEMOTIONMASK);

	SDL_Event event;
	while (PollEvent(&event, STANDIN_LEVEL)) {
		switch (event.type) {
		case SDL_KEYDOWN:
			camera_drag = false;
			KeyHooks.key_down(event.key.keysym.sym);
			break;
		case SDL_MOUSEBUTTONDOWN:
			if (event.button.button == SDL_BUTTON_MIDDLE) {
				camera_drag = false;
			}
			break;
		case SDL_MOUSEBUTTONUP:
			// A release must not be lost: a right button left set would
			// have Ctrl delete under the pointer every frame.
			if (event.button.button == SDL_BUTTON_LEFT) {
				left_pressed = false;
			} else if (event.button.button == SDL_BUTTON_MIDDLE) {
				middle_pressed = false;
			} else if (event.button.button == SDL_BUTTON_RIGHT) {
				right_pressed = false;
			}
			break;
		case SDL_JOYBUTTONDOWN:
			camera_drag = false;
			KeyHooks.key_down(GP2XButtonToKey(event.jbutton.button));
			break;
		case SDL_QUIT: Quit = true; break;
		default: break;
		}
	}
}

SDLKey cMouseCursor::GP2XButtonToKey(int button)
{
	switch (button) {
	case 0: return SDLK_UP;
	case 2: return SDLK_LEFT;
	case 4: return SDLK_DOWN;
	case 6: return SDLK_RIGHT;
	case 10: return SDLK_ESCAPE;
	case 11: return SDLK_TAB;
	case 12: return SDLK_LCTRL;
	case 15: return SDLK_SPACE;
	default: return static_cast<SDLKey>(0);
	}
}

void cMouseCursor::DrawRect()
{
	if (select_rect.w == 0 || select_rect.h == 0) {
		return;
	}
	const int x = select_rect.x;
	const int y = select_rect.y;
	const int w = select_rect.w;
	const int h = select_rect.h;
	// The frame is green while the middle button is held and white otherwise.
	const Uint8 r = middle_pressed ? 0 : 255;
	const Uint8 g = middle_pressed ? 230 : 255;
	const Uint8 b = middle_pressed ? 0 : 255;
	FillLine(x, y, w, 1, r, g, b);
	// The bottom and right lines lie just outside the rectangle, with a grey shadow one pixel
	// further. For x 10, y 20, w 30, h 16 they run at y 36 and x 40, the shadows at y 37 and x 41.
	FillLine(x, y + h, w, 1, r, g, b);
	FillLine(x, y + h + 1, w, 1, 128, 128, 128);
	FillLine(x, y, 1, h, r, g, b);
	// One pixel longer than the left line, to close the lower right corner, which the bottom line
	// stops short of.
	FillLine(x + w, y, 1, h + 1, r, g, b);
	FillLine(x + w + 1, y, 1, h + 1, 128, 128, 128);
}

// Below right of the pointer, where the pointer's picture leaves it room; on
// the other side of the pointer where that would cross the screen's right or
// bottom edge; and always inside the screen.
void cMouseCursor::DrawReadout()
{
	if (!EditorEnabled || readout.empty() || !Screen || !FontSmall) {
		readout_rect.w = readout_rect.h = 0;
		return;
	}
	if (readout != readout_shown || !readout_image) {
		if (readout_image) {
			SDL_FreeSurface(readout_image);
		}
		if (readout_shadow) {
			SDL_FreeSurface(readout_shadow);
		}
		readout_image = TTF_RenderText_Blended(FontSmall, readout.c_str(), ColorWhite);
		readout_shadow = TTF_RenderText_Blended(FontSmall, readout.c_str(), ColorBlack);
		readout_shown = readout;
	}
	if (!readout_image) {
		return;
	}
	const int shadow = 2;
	const int w = readout_image->w + shadow;
	const int h = readout_image->h + shadow;
	int x = MouseX + 18;
	int y = MouseY + 33;
	if (x + w > Screen->w) {
		x = MouseX - 4 - w;
	}
	if (y + h > Screen->h) {
		y = MouseY - 4 - h;
	}
	x = std::max(0, std::min(x, Screen->w - w));
	y = std::max(0, std::min(y, Screen->h - h));
	SDL_Rect dest = {RectCoord(x + shadow), RectCoord(y + shadow), 0, 0};
	if (readout_shadow) {
		SDL_BlitSurface(readout_shadow, nullptr, Screen, &dest);
	}
	dest = {RectCoord(x), RectCoord(y), 0, 0};
	SDL_BlitSurface(readout_image, nullptr, Screen, &dest);
	readout_rect = {RectCoord(x), RectCoord(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
}

void cMouseCursor::KeepInsideLevel(cSprite* object)
{
	if (!object) {
		return;
	}
	const double w = object->rect.w;
	const double h = object->rect.h;
	auto keep = [](double v, double size) {
		// NaN too goes to the low edge.
		if (!(v >= kLevelPositionMin)) {
			return kLevelPositionMin;
		}
		return std::min(v, kLevelPositionMax - size);
	};
	const double x = keep(object->posx, w);
	const double y = keep(object->posy, h);
	object->start_posx = keep(object->start_posx, w);
	object->start_posy = keep(object->start_posy, h);
	if (x != object->posx || y != object->posy) {
		object->posx = x;
		object->posy = y;
		// Picked where it is now shown.
		object->MoveRectTo(x, y);
	}
}
