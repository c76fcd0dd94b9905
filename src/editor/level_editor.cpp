/*
 * Runs the editor's side panel and item bar: builds their contents, slides and scrolls them, and
 * draws them over the level. CreateMenu fills the panel, and LoadDefaultMenu swaps the bar's items
 * for the templates of one menu. Each call of Draw moves both boxes by their timers, lays out the
 * rects and only then draws, directly or by copying a prepared picture. PanelState decides which,
 * from a key that includes panel_version_, a counter raised when either list changes.
 * CycleMassiveType stands apart: it moves the selected level object between the object arrays.
 */
#include "editor/level_editor.h"

#include <SDL_gfxPrimitives.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>

#include "core/object_arrays.h"
#include "editor/editor_commands.h"
#include "editor/item_menus.h"
#include "editor/mouse_cursor.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/image_manager.h"
#include "platform/screen_size.h"
#include "platform/video.h"

cLevelEditor* pLevelEditor = nullptr;

namespace {

const int kMenuWidthOpen = 150;
const int kMenuWidthClosed = 10;
const int kBarHeight = 120;
// The pointer within this many pixels of the screen's top or bottom edge
// scrolls the open panel, by this much a frame.
const int kMenuScrollEdge = 12;
const double kMenuScrollStep = 8.0;
// The arrows may be held for ever: the offset stays far inside int.
const double kItemScrollLimit = 1.0e6;

Uint8 Lighter(Uint8 v)
{
	// The sum is an int and is capped before the cast: 250 gives 255 instead of wrapping round to
	// 34.
	return static_cast<Uint8>(std::min(255, v + 40));
}

SDL_Surface* RenderSmall(const std::string& text, const SDL_Color& color)
{
	// Null stands for "nothing to draw"; Blit, FreeSurface and the layout code all accept it.
	if (!FontSmall || text.empty()) {
		return nullptr;
	}
	return TTF_RenderText_Blended(FontSmall, text.c_str(), color);
}

// Takes the pointer by reference and clears it, so a second call on the same field does nothing.
void FreeSurface(SDL_Surface*& surface)
{
	if (surface) {
		SDL_FreeSurface(surface);
		surface = nullptr;
	}
}

void Blit(SDL_Surface* surface, SDL_Surface* target, int x, int y)
{
	if (!surface || !target) {
		return;
	}
	// SDL writes the clipped rectangle back into dest, so a local one is passed and no caller's
	// rect changes.
	SDL_Rect dest;
	dest.x = RectCoord(x);
	dest.y = RectCoord(y);
	dest.w = 0;
	dest.h = 0;
	SDL_BlitSurface(surface, nullptr, target, &dest);
}

// A filled box over exactly the rectangle.
void FillRect(SDL_Surface* target, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
	if (!target || w <= 0 || h <= 0) {
		return;
	}
	// FillBox takes the last pixel, not the size: x 10 and w 5 fill columns 10 to 14.
	FillBox(target, RectCoord(x), RectCoord(y), RectCoord(x + w - 1), RectCoord(y + h - 1), r, g, b);
}

// The array position of the last object with that uid, or -1.
int FindByUid(const ObjectList& list, int uid)
{
	// Counting down from size() and reading i - 1 keeps the unsigned index from going below 0; an
	// empty list skips the loop. Slots may be null, as CycleMassiveType empties them without
	// closing the gap.
	for (size_t i = list.size(); i > 0; --i) {
		if (list[i - 1] && list[i - 1]->uid == uid) {
			return static_cast<int>(i - 1);
		}
	}
	return -1;
}

bool ValidLink(int link)
{
	return (link >= 1 && link <= 20) || link == MENULINK_FUNCTION || link == MENULINK_SEPARATOR;
}

}  // namespace

cEditorItem::cEditorItem()
	: preview(nullptr), label_image(nullptr), label_shadow(nullptr), size_image(nullptr), size_shadow(nullptr),
	  template_object(nullptr), id(0), visible(false)
{
	rect.x = rect.y = 0;
	rect.w = rect.h = 60;
}

cEditorItem::~cEditorItem()
{
	FreeSurface(preview);
	FreeSurface(label_image);
	FreeSurface(label_shadow);
	FreeSurface(size_image);
	FreeSurface(size_shadow);
	// The item owns its template, so clearing the bar deletes the templates with it.
	delete template_object;
	template_object = nullptr;
}

cEditorMenuEntry::cEditorMenuEntry()
	: id(0), link(0), state(MENUSTATE_NORMAL), callback(nullptr), image(nullptr), image_hover(nullptr),
	  image_shadow(nullptr), color(MakeColor(0, 0, 0)), y_offset(0), height(0)
{
	rect.x = rect.y = 0;
	rect.w = rect.h = 0;
}

cEditorMenuEntry::~cEditorMenuEntry()
{
	FreeSurface(image);
	FreeSurface(image_hover);
	FreeSurface(image_shadow);
}

cObjectScroller::cObjectScroller(double x, double y, SDL_Surface* normal, SDL_Surface* hover)
	: cSprite(normal, x, y), pressed(false), image_normal(normal), image_pressed(hover)
{
}

// The two images belong to the image cache.
cObjectScroller::~cObjectScroller() {}

cLevelEditor::cLevelEditor()
	: scroller_left(nullptr), scroller_right(nullptr), item_scroll(0.0), item_count(0), menu_count(0),
	  menu_timer(64.0), bar_timer(0.0), menu_width(kMenuWidthOpen), bar_y(RealScreenHeight() - 5), menu_y(0),
	  menu_scroll(0.0)
{
	menu_rect.x = 0;
	menu_rect.y = 0;
	menu_rect.w = static_cast<Uint16>(menu_width);
	menu_rect.h = 480;
	bar_rect.x = 0;
	// Starts at the fully-out position because the arrows below take their fixed places from it:
	// on a screen 600 high the bar is at 480 and the arrows at 510. Draw later overwrites y with
	// the sliding bar_y.
	bar_rect.y = static_cast<Sint16>(RealScreenHeight() - kBarHeight);
	bar_rect.w = static_cast<Uint16>(RealScreenWidth());
	bar_rect.h = kBarHeight;

	scroller_left = new cObjectScroller(bar_rect.x + 5, bar_rect.y + 30, GetImage("game/leveleditor/arrow_left.png"),
	                                    GetImage("game/leveleditor/arrow_left_hover.png"));
	scroller_right = new cObjectScroller(bar_rect.x + bar_rect.w - 20, bar_rect.y + 30,
	                                     GetImage("game/leveleditor/arrow_right.png"),
	                                     GetImage("game/leveleditor/arrow_right_hover.png"));
}

cLevelEditor::~cLevelEditor()
{
	ClearItems();
	ClearMenu();
	delete scroller_left;
	delete scroller_right;
	scroller_left = scroller_right = nullptr;
	FreeSurface(prepared_);
}

void cLevelEditor::CreateMenu()
{
	ClearMenu();
	struct cRow {
		const char* name;
		int link;
		EditorCallback callback;
		Uint8 r, g, b;
	};
	const int F = MENULINK_FUNCTION;
	const int S = MENULINK_SEPARATOR;
	// A separator's name is its height in pixels, read by AddMenuEntry. The order here is the
	// order on the panel and also sets the ids, counted from 1 with separators included.
	static const cRow kRows[] = {
		{"Ground Basic", 2, nullptr, 50, 220, 90},
		{"Plastic", 15, nullptr, 140, 150, 250},
		{"Jungle Basic", 13, nullptr, 0, 150, 50},
		{"Green Hedge", 3, nullptr, 120, 180, 10},
		{"Ghost", 14, nullptr, 190, 160, 100},
		{"Box", 1, nullptr, 125, 30, 180},
		{"Pipe", 4, nullptr, 20, 80, 240},
		{"Hill", 5, nullptr, 130, 130, 220},
		{"Sign", 6, nullptr, 100, 100, 180},
		{"Block", 7, nullptr, 145, 95, 12},
		{"Cloud", 8, nullptr, 170, 130, 220},
		{"Extra", 12, nullptr, 20, 200, 120},
		{"5", S, nullptr, 0, 0, 0},
		{"Enemy", 10, nullptr, 250, 80, 40},
		{"Special", 11, nullptr, 220, 200, 10},
		{"8", S, nullptr, 0, 0, 0},
		{"Level settings", F, EditorShowSettings, 150, 150, 150},
		{"New Level", F, EditorNewLevel, 50, 50, 230},
		{"Load Level", F, EditorLoadLevel, 200, 200, 200},
		{"Save Level", F, EditorSaveLevel, 0, 220, 0},
		{"Clear Level", F, EditorClearLevel, 180, 40, 40},
		{"9", S, nullptr, 0, 0, 0},
		{"Exit Leveleditor", F, EditorExit, 230, 180, 90},
		{"Enter Overworld", F, EditorEnterOverworld, 245, 230, 190},
	};
	for (const cRow& row : kRows) {
		AddMenuEntry(row.name, row.link, row.callback, row.r, row.g, row.b);
	}
}

void cLevelEditor::AddMenuEntry(const std::string& name, int link, EditorCallback callback, Uint8 r, Uint8 g,
                                Uint8 b)
{
	// Raised before the checks; a refused entry costs no more than one needless redraw.
	++panel_version_;
	if (!ValidLink(link)) {
		printf("Warning : Unknown Menu Link used : %d\n", link);
		return;
	}
	cEditorMenuEntry* entry = new cEditorMenuEntry();
	entry->name = name;
	if (link == MENULINK_SEPARATOR) {
		const int height = StringToInt(name);
		// Compared unsigned: a negative height is too tall as well.
		if (static_cast<unsigned int>(height) > 20) {
			// Nothing but the version has changed yet, so a refused separator leaves no gap and
			// uses up no id.
			delete entry;
			return;
		}
		entry->height = height;
		entry->y_offset = menu_y;
		menu_y += height;
	} else {
		const SDL_Color color = MakeColor(r, g, b);
		entry->image = RenderSmall(name, color);
		entry->image_hover = RenderSmall(name, MakeColor(Lighter(r), Lighter(g), Lighter(b)));
		entry->image_shadow = RenderSmall(name, MakeColor(0, 0, 0));
		entry->y_offset = menu_y;
		// The next entry starts 5 pixels below this picture: a text 14 high moves menu_y on by 19.
		// Without a picture only the 5 remain.
		menu_y += (entry->image ? entry->image->h : 0) + 5;
	}
	entry->id = static_cast<int>(++menu_count);
	entry->link = link;
	entry->state = MENUSTATE_NORMAL;
	entry->callback = callback;
	entry->color = MakeColor(r, g, b);
	menu_entries.push_back(entry);
	LayoutMenu();
}

void cLevelEditor::AddItem(cSprite* template_object, const std::string& label, SDL_Surface* image)
{
	++panel_version_;
	if (!template_object) {
		return;
	}
	// The path, the size text and a label made from the file name all come from this picture. With
	// a preview given they describe the preview, not the object's own image.
	SDL_Surface* picture = image ? image : template_object->image;
	if (!picture) {
		// The bar takes the template or deletes it.
		delete template_object;
		return;
	}
	const std::string path = pImageManager->GetPath(picture);
	if (path.empty()) {
		printf("Invalid Menu Item path : %s\n", path.c_str());
		delete template_object;
		return;
	}

	cEditorItem* item = new cEditorItem();
	item->template_object = template_object;
	// The item frees this surface in its destructor, unlike picture, which stays with its owner.
	item->preview = ResizeImageToFit(picture, 50, 50, true);
	item->image_path = path;
	// A label of fewer than two characters counts as none.
	if (label.size() >= 2) {
		item->label = label;
	} else {
		// The file name without its extension.
		const size_t slash = path.rfind('/');
		std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
		// Cuts four characters, which fits a dot and a three-letter extension: "top.png" becomes
		// "top". A name of four characters or fewer becomes empty, and the item then has no label
		// pictures.
		name = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
		item->label = name;
	}
	item->label_image = RenderSmall(item->label, MakeColor(255, 255, 255));
	item->label_shadow = RenderSmall(item->label, MakeColor(0, 0, 0));
	char size_text[32];
	snprintf(size_text, sizeof(size_text), "%dx%d", picture->w, picture->h);
	item->size_image = RenderSmall(size_text, MakeColor(255, 255, 255));
	item->size_shadow = RenderSmall(size_text, MakeColor(0, 0, 0));
	item->id = static_cast<int>(++item_count);
	item->visible = false;
	items.push_back(item);
	LayoutItems();
}

void cLevelEditor::LoadDefaultMenu(int menu)
{
	// Returns before ClearItems, so choosing a function entry or a separator leaves the bar's
	// items in place.
	if (menu == MENULINK_FUNCTION || menu == MENULINK_SEPARATOR) {
		return;
	}
	// The old items go before the number is looked up: an unknown menu leaves an empty bar.
	ClearItems();
	std::vector<cItemRow> rows;
	if (DefaultMenuItems(menu, &rows)) {
		for (const cItemRow& row : rows) {
			SDL_Surface* preview = row.preview.empty() ? nullptr : GetImage(row.preview);
			AddItem(MakeItemTemplate(row), row.label, preview);
		}
	} else {
		printf("Unknown defualt Menu : %d\n", menu);
	}
	LayoutItems();
	// Holds the bar out for 160 units of SpeedFactor, that is 160 draws at factor 1, and then Draw
	// lets it slide down.
	bar_timer = 160.0;
}

cEditorItem* cLevelEditor::GetItem(int id) const
{
	for (cEditorItem* item : items) {
		if (item->id == id) {
			return item;
		}
	}
	return nullptr;
}

cEditorMenuEntry* cLevelEditor::GetMenuEntry(int id) const
{
	for (cEditorMenuEntry* entry : menu_entries) {
		if (entry->id == id) {
			return entry;
		}
	}
	return nullptr;
}

// The index counts from 0 and ids from 1, with separators counted: "Enemy" is the 14th row of
// CreateMenu, so index 13 marks it. An index that fits no entry, such as -1, clears the mark.
// Hovered entries are reset too. The version is not raised, since PanelState records each shown
// entry's state.
void cLevelEditor::SetActiveMenu(int index)
{
	for (cEditorMenuEntry* entry : menu_entries) {
		if (entry->link == MENULINK_SEPARATOR) {
			continue;
		}
		entry->state = entry->id == index + 1 ? MENUSTATE_ACTIVE : MENUSTATE_NORMAL;
	}
}

void cLevelEditor::LayoutItems()
{
	const int scroll = static_cast<int>(item_scroll);
	for (size_t i = 0; i < items.size(); ++i) {
		SDL_Rect& r = items[i]->rect;
		r.w = r.h = 60;
		r.y = RectCoord(bar_rect.y + 30);
		// Items stand 80 apart: unscrolled, with the bar at 0, the third is at 2 * 80 + 30 = 190.
		// The sum is made in double, so a long list or a far scroll cannot overflow an int.
		r.x = RectCoord(static_cast<double>(bar_rect.x) + scroll + static_cast<double>(i) * 80 + 30);
	}
}

void cLevelEditor::LayoutMenu()
{
	for (cEditorMenuEntry* entry : menu_entries) {
		entry->rect.w = entry->image ? static_cast<Uint16>(entry->image->w) : 0;
		entry->rect.h = entry->image ? static_cast<Uint16>(entry->image->h) : 0;
		// The open panel, 150 wide, puts entries at 20; a narrower one gives a negative x, so they
		// slide out to the left with it. At a width of 20 or less x is 0, which PanelState and
		// DrawPanelAndBar read as hidden.
		entry->rect.x = static_cast<Sint16>(menu_rect.w > 20 ? menu_rect.w - 130 : 0);
		entry->rect.y = RectCoord(menu_rect.y + entry->y_offset + 8);
	}
}

int cLevelEditor::MenuScrollLimit() const
{
	// The last entry ends a little above the bottom edge's scroll band.
	const int menu_bottom = 8 + menu_y - 5;
	// With a screen 480 high and menu_y 500 the menu ends at 503, so the limit is 480 - 12 - 4 -
	// 503 = -39.
	const int limit = RealScreenHeight() - kMenuScrollEdge - 4 - menu_bottom;
	// A menu that fits gives 0, and then the panel cannot scroll at all.
	return std::min(0, limit);
}

void cLevelEditor::ScrollMenu()
{
	const int limit = MenuScrollLimit();
	// Scrolls only while the panel is fully open and the pointer is over it, so the screen's edges
	// stay free for other uses of the pointer.
	if (static_cast<int>(menu_width) >= kMenuWidthOpen && MouseX >= 0 && MouseX < menu_rect.w) {
		if (MouseY < kMenuScrollEdge) {
			menu_scroll += kMenuScrollStep * Framerate.SpeedFactor;
		} else if (MouseY >= RealScreenHeight() - kMenuScrollEdge) {
			menu_scroll -= kMenuScrollStep * Framerate.SpeedFactor;
		}
	}
	// Clamped on each call, not just after a scroll: a menu that became shorter pulls the offset
	// back, which ClearMenu does not reset.
	menu_scroll = std::max<double>(limit, std::min(0.0, menu_scroll));
	const Sint16 y = static_cast<Sint16>(menu_scroll);
	// Whole pixels are compared, while menu_scroll keeps the fraction, so small steps at a low
	// SpeedFactor still add up.
	if (y != menu_rect.y) {
		menu_rect.y = y;
		LayoutMenu();
	}
}

// Takes the selected object one step round the cycle passive, massive, halfmassive, climbable,
// passive. Each step looks the object up by uid in the array it should be in before changing
// anything; if it is not there, the object and the selection stay as they were. After a step the
// selection is dropped, because the cursor's collision_kind describes the object as it was before.
void cLevelEditor::CycleMassiveType()
{
	cMouseCursor* cursor = pMouseCursor;
	if (!cursor || !cursor->selected_object) {
		return;
	}
	cSprite* obj = cursor->selected_object;
	const int kind = cursor->collision_kind;

	if (kind == COLLIDE_PASSIVE) {
		const int at = FindByUid(PassiveObjects, obj->uid);
		if (at < 0) {
			return;
		}
		// The slot is emptied and not erased, so the other objects keep their positions; code that
		// walks these arrays has to test for null.
		PassiveObjects[static_cast<size_t>(at)] = nullptr;
		obj->massive = true;
		AddMassiveObject(obj);
	} else if (kind == COLLIDE_MASSIVE && !obj->halfmassive) {
		const int at = FindByUid(MassiveObjects, obj->uid);
		if (at < 0) {
			return;
		}
		MassiveObjects[static_cast<size_t>(at)] = nullptr;
		obj->type = TYPE_HALFMASSIVE;
		obj->halfmassive = true;
		obj->massive = false;
		// Halfmassive objects live in ActiveObjects, so the object changes arrays here, with its
		// flags already set.
		AddActiveObject(obj);
	} else if (obj->type == TYPE_HALFMASSIVE && !obj->climbable) {
		if (FindByUid(ActiveObjects, obj->uid) < 0) {
			return;
		}
		// Halfmassive and climbable share ActiveObjects: only the flag changes, and the lookup
		// above merely confirms that the object is there.
		obj->climbable = true;
	} else if (obj->climbable) {
		const int at = FindByUid(ActiveObjects, obj->uid);
		if (at < 0) {
			return;
		}
		ActiveObjects[static_cast<size_t>(at)] = nullptr;
		// All the flags set on the way round are cleared, so that the next cycle starts from a
		// plain passive sprite.
		obj->type = TYPE_SPRITE;
		obj->massive = false;
		obj->halfmassive = false;
		obj->climbable = false;
		AddPassiveObject(obj);
	}
	// After a change, and when there was nothing to change.
	cursor->selected_object = nullptr;
}

void cLevelEditor::ClearItems()
{
	++panel_version_;
	for (cEditorItem* item : items) {
		delete item;
	}
	items.clear();
	// The next menu starts unscrolled and its ids start from 1 again, so an id is good only until
	// the items are cleared.
	item_scroll = 0.0;
	item_count = 0;
}

void cLevelEditor::ClearMenu()
{
	++panel_version_;
	for (cEditorMenuEntry* entry : menu_entries) {
		delete entry;
	}
	menu_entries.clear();
	menu_count = 0;
	menu_y = 0;
}

// Timers, slides and layout advance even when target is null; only the drawing of the panel and
// the bar is left out. The level's edges go to Screen whatever the target is.
void cLevelEditor::Draw(SDL_Surface* target)
{
	const int sw = RealScreenWidth();
	const int sh = RealScreenHeight();
	const double speed = Framerate.SpeedFactor;
	const int cam_x = static_cast<int>(CameraX);
	const int cam_y = static_cast<int>(CameraY);

	// The level's bottom and left edges.
	if (Screen) {
		if (CameraY > 0.0 && CameraY < sh) {
			// With the camera at y 100 on a screen 480 high, the bottom edge is drawn at 380.
			const int y = sh - cam_y;
			const int x = CameraX < 0.0 ? -cam_x : 0;
			aalineRGBA(Screen, RectCoord(x), RectCoord(y), RectCoord(sw), RectCoord(y), 0, 0, 100, 255);
		}
		if (CameraX > -sw && CameraX < 0.0) {
			const int x = -cam_x;
			// The left edge starts at the bottom edge when that is above the screen's end, and
			// runs up to the top.
			const int y = sh > CameraY ? sh - cam_y : sh;
			aalineRGBA(Screen, RectCoord(x), RectCoord(y), RectCoord(x), 0, 0, 100, 0, 255);
		}
	}

	// The panel slides shut when its time is up and open while it runs.
	if (menu_timer <= 0.0) {
		if (static_cast<int>(menu_width) > kMenuWidthClosed) {
			// At factor 1 the 140 pixels between open and shut take 18 draws. The max stops the
			// last step, which would overshoot, exactly at the closed width.
			menu_width = std::max<double>(kMenuWidthClosed, menu_width - 8.0 * speed);
			menu_rect.w = static_cast<Uint16>(menu_width);
			LayoutMenu();
		}
	} else {
		menu_timer -= speed;
		if (static_cast<int>(menu_width) < kMenuWidthOpen) {
			menu_width = std::min<double>(kMenuWidthOpen, menu_width + 8.0 * speed);
		}
		menu_rect.w = static_cast<Uint16>(menu_width);
		LayoutMenu();
	}

	// The bar likewise, downward and upward.
	if (bar_timer <= 0.0) {
		// The shut bar still shows its top 10 pixels, the height of its red strip.
		bar_y = std::min<double>(sh - 10, bar_y + 8.0 * speed);
	} else {
		bar_timer -= speed;
		if (static_cast<int>(bar_y) > sh - bar_rect.h) {
			// The max lands exactly on sh - bar_rect.h. The arrows depend on that, as they are
			// shown on an equal comparison.
			bar_y = std::max<double>(sh - bar_rect.h, bar_y - 8.0 * speed);
		}
	}
	bar_rect.y = RectCoord(static_cast<int>(bar_y));
	LayoutItems();

	// Has to follow the width step above, because it tests menu_width and menu_rect.w.
	ScrollMenu();

	if (!target) {
		return;
	}

	for (cEditorItem* item : items) {
		const SDL_Rect& r = item->rect;
		// Leaves room for an arrow at each end: on a bar 800 wide an item 60 wide shows from x 20
		// to 713. PanelState and DrawPanelAndBar both read the flag, so it is set before them.
		item->visible = bar_rect.x + 20 <= r.x && r.x <= bar_rect.x + bar_rect.w - r.w - 27;
	}
	// While nothing on the panel and the bar changes they are copied from
	// the picture of their last drawing: the same pixels, as all of it lies
	// on their opaque boxes.
	std::vector<uintptr_t> state;
	if (target == Screen && PanelState(&state)) {
		if (!prepared_ || prepared_->w != Screen->w || prepared_->h != Screen->h) {
			FreeSurface(prepared_);
			const SDL_PixelFormat* f = Screen->format;
			// The screen's own pixel format spares a conversion at each copy, and an alpha mask of
			// 0 makes the surface opaque.
			prepared_ = SDL_CreateRGBSurface(SDL_SWSURFACE, Screen->w, Screen->h, f->BitsPerPixel, f->Rmask,
			                                 f->Gmask, f->Bmask, 0);
			// The new surface has no picture yet; an empty state matches no key, so the drawing
			// below is forced.
			prepared_state_.clear();
		}
		if (prepared_) {
			if (state != prepared_state_) {
				// The prepared picture is cut like the screen itself. The clip rectangle is part
				// of the key, so a change of it brings a new drawing.
				SDL_SetClipRect(prepared_, &Screen->clip_rect);
				DrawPanelAndBar(prepared_);
				prepared_state_ = state;
			}
			CopyPrepared(target);
			return;
		}
	}
	prepared_state_.clear();
	DrawPanelAndBar(target);
}

namespace {

// Touching an edge still counts as inside: x 0 and w 150 fit a box at 0 that is 150 wide.
bool Inside(const SDL_Rect& outer, int x, int y, int w, int h)
{
	return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.w && y + h <= outer.y + outer.h;
}

}  // namespace

// Collects everything that decides the pixels of the panel and the bar. False means this frame
// must be drawn directly: something reaches outside the boxes, where CopyPrepared would miss it,
// or an arrow is pressed. Whatever DrawPanelAndBar comes to draw or to depend on must be added
// here too, or an old picture stays on the screen.
bool cLevelEditor::PanelState(std::vector<uintptr_t>* state) const
{
	const bool bar = item_count != 0;
	// On the panel's box or, with items, on the bar's.
	auto on_boxes = [&](int x, int y, int w, int h) {
		return Inside(menu_rect, x, y, w, h) || (bar && Inside(bar_rect, x, y, w, h));
	};
	// A null picture draws nothing, so it cannot stick out.
	auto picture_on_boxes = [&](const SDL_Surface* s, int x, int y) { return !s || on_boxes(x, y, s->w, s->h); };
	auto add = [&](std::initializer_list<uintptr_t> values) { state->insert(state->end(), values); };
	auto rect = [&](const SDL_Rect& r) {
		// Going through Uint16 first turns a coordinate of -1 into 65535 rather than a
		// sign-extended value, so each field has one fixed form.
		add({static_cast<uintptr_t>(static_cast<Uint16>(r.x)), static_cast<uintptr_t>(static_cast<Uint16>(r.y)), r.w,
		     r.h});
	};
	const SDL_Rect& clip = Screen->clip_rect;
	rect(clip);
	rect(menu_rect);
	rect(bar_rect);
	// The pointers added below are not enough: a new item or picture may get the address of a
	// deleted one. The version tells them apart.
	add({panel_version_, item_count});
	for (const cEditorItem* item : items) {
		if (!item->visible) {
			continue;
		}
		const SDL_Rect& r = item->rect;
		// These offsets repeat the ones in DrawPanelAndBar and have to change together with them.
		if (!on_boxes(r.x, r.y, r.w, r.h) || !picture_on_boxes(item->preview, r.x + 5, r.y + 5) ||
		    !picture_on_boxes(item->label_shadow, r.x + 5, r.y - 15) ||
		    !picture_on_boxes(item->label_image, r.x + 3, r.y - 17) ||
		    !picture_on_boxes(item->size_shadow, r.x + 3, r.y + r.h + 4) ||
		    !picture_on_boxes(item->size_image, r.x + 1, r.y + r.h + 2)) {
			return false;
		}
		rect(r);
		add({reinterpret_cast<uintptr_t>(item), reinterpret_cast<uintptr_t>(item->preview),
		     reinterpret_cast<uintptr_t>(item->label_image), reinterpret_cast<uintptr_t>(item->label_shadow),
		     reinterpret_cast<uintptr_t>(item->size_image), reinterpret_cast<uintptr_t>(item->size_shadow)});
	}
	const int sh = RealScreenHeight();
	if (bar_rect.y == sh - bar_rect.h) {
		for (const cObjectScroller* arrow : {scroller_left, scroller_right}) {
			const int x = RectCoord(arrow->posx);
			const int y = RectCoord(arrow->posy);
			// A pressed arrow does more than show another picture: drawing it also scrolls the
			// items and clears the flag, which a copy would skip.
			if (arrow->pressed || !picture_on_boxes(arrow->image_normal, x, y)) {
				return false;
			}
			// The shift makes a 16-bit coordinate non-negative before the cast: -20 is stored as
			// 32748.
			add({static_cast<uintptr_t>(x + 32768), static_cast<uintptr_t>(y + 32768)});
		}
	}
	for (const cEditorMenuEntry* entry : menu_entries) {
		if (entry->rect.x == 0) {
			continue;
		}
		const SDL_Rect& r = entry->rect;
		if (entry->link == MENULINK_SEPARATOR) {
			// The line runs near the middle of the gap: offset 200 and height 5 on an unscrolled
			// panel give 200 + 2 + 5 = 207.
			const int y = menu_rect.y + entry->y_offset + entry->height / 2 + 5;
			const int x1 = std::min(menu_rect.x + 15, menu_rect.x + menu_rect.w - 5);
			const int x2 = std::max(menu_rect.x + 15, menu_rect.x + menu_rect.w - 5);
			if (!on_boxes(x1, y, x2 - x1 + 1, 1)) {
				return false;
			}
			add({static_cast<uintptr_t>(y + 32768)});
			continue;
		}
		// The same choice as in DrawPanelAndBar; with its pointer in the key, a hover that starts
		// or ends brings a new drawing.
		const SDL_Surface* shown = entry->state == MENUSTATE_HOVER ? entry->image_hover : entry->image;
		if (!picture_on_boxes(entry->image_shadow, r.x + 1, r.y + 1) || !picture_on_boxes(shown, r.x, r.y) ||
		    (entry->state == MENUSTATE_ACTIVE && !on_boxes(menu_rect.w - 13, r.y, 6, std::max<int>(r.h, 1)))) {
			return false;
		}
		rect(r);
		add({reinterpret_cast<uintptr_t>(entry), static_cast<uintptr_t>(entry->state),
		     reinterpret_cast<uintptr_t>(entry->image_shadow), reinterpret_cast<uintptr_t>(shown)});
	}
	return true;
}

void cLevelEditor::CopyPrepared(SDL_Surface* target)
{
	const SDL_Rect boxes[2] = {menu_rect, bar_rect};
	// Without items the bar is not drawn, so its area of the prepared picture is not copied
	// either.
	for (int i = 0; i < (item_count != 0 ? 2 : 1); ++i) {
		SDL_Rect from = boxes[i];
		// A separate copy, since the blit writes the clipped result into the destination rect;
		// menu_rect and bar_rect must not change.
		SDL_Rect to = boxes[i];
		SDL_BlitSurface(prepared_, &from, target, &to);
	}
}

// Paints back to front: panel, entries, bar, items, arrows. It serves both the prepared picture
// and the direct path, and on the direct path it also carries out the scrolling of a pressed
// arrow.
void cLevelEditor::DrawPanelAndBar(SDL_Surface* target)
{
	const int sh = RealScreenHeight();
	const double speed = Framerate.SpeedFactor;
	// Panel: green with a blue strip, which is all that shows once it is shut.
	FillRect(target, menu_rect.x, menu_rect.y, menu_rect.w, menu_rect.h, 40, 100, 50);
	FillRect(target, menu_rect.x, menu_rect.y, 10, menu_rect.h, 0, 0, 130);

	// The panel's entries, then the bar in front of them: where the bar is
	// out, it takes the clicks too.
	for (cEditorMenuEntry* entry : menu_entries) {
		if (entry->rect.x == 0) {
			continue;
		}
		if (entry->link == MENULINK_SEPARATOR) {
			const int y = menu_rect.y + entry->y_offset + entry->height / 2 + 5;
			FillBox(target, RectCoord(menu_rect.x + 15), RectCoord(y), RectCoord(menu_rect.x + menu_rect.w - 5),
			        RectCoord(y), 200, 200, 200);
			continue;
		}
		// The shadow goes first, one pixel right and down, so that the text covers most of it.
		Blit(entry->image_shadow, target, entry->rect.x + 1, entry->rect.y + 1);
		Blit(entry->state == MENUSTATE_HOVER ? entry->image_hover : entry->image, target, entry->rect.x,
		     entry->rect.y);
		if (entry->state == MENUSTATE_ACTIVE) {
			// Both ends are inclusive, so the mark is 6 pixels wide: columns 137 to 142 on the
			// open panel.
			FillBox(target, RectCoord(menu_rect.w - 13), entry->rect.y, RectCoord(menu_rect.w - 8),
			        RectCoord(entry->rect.y + entry->rect.h - 1), 0, 200, 0);
		}
	}

	if (item_count != 0) {
		FillRect(target, bar_rect.x, bar_rect.y, bar_rect.w, bar_rect.h, 0, 0, 0);
		FillRect(target, bar_rect.x, bar_rect.y, bar_rect.w, 10, 130, 0, 0);
	}

	for (cEditorItem* item : items) {
		const SDL_Rect& r = item->rect;
		if (!item->visible) {
			continue;
		}
		FillRect(target, r.x, r.y, r.w, r.h, 0, 0, 0);
		Blit(item->preview, target, r.x + 5, r.y + 5);
		Blit(item->label_shadow, target, r.x + 5, r.y - 15);
		Blit(item->label_image, target, r.x + 3, r.y - 17);
		Blit(item->size_shadow, target, r.x + 3, r.y + r.h + 4);
		Blit(item->size_image, target, r.x + 1, r.y + r.h + 2);
	}

	// The arrows sit at the fully-out bar and show only then.
	if (bar_rect.y == sh - bar_rect.h) {
		cObjectScroller* arrows[2] = {scroller_left, scroller_right};
		for (int i = 0; i < 2; ++i) {
			cObjectScroller* arrow = arrows[i];
			arrow->rect.x = RectCoord(arrow->posx);
			arrow->rect.y = RectCoord(arrow->posy);
			if (!arrow->pressed) {
				Blit(arrow->image_normal, target, arrow->rect.x, arrow->rect.y);
				continue;
			}
			Blit(arrow->image_pressed, target, arrow->rect.x, arrow->rect.y);
			// The flag is used up by one draw; a held arrow has to be set pressed again before the
			// next one to keep scrolling.
			arrow->pressed = false;
			// The left arrow raises the offset and moves the items right, the right arrow the
			// other way.
			item_scroll += (i == 0 ? 8.0 : -8.0) * speed;
			item_scroll = std::max(-kItemScrollLimit, std::min(kItemScrollLimit, item_scroll));
			if (i == 1 && !items.empty()) {
				// The right arrow stops with the last item at the right end
				// of the span where items show.
				const int last_home = static_cast<int>(items.size() - 1) * 80 + 30;
				// With 12 items 60 wide on a bar 800 wide, last_home is 910 and stop is 800 - 60 -
				// 27 - 910 = -197. The last item then stands at 713, the furthest x at which Draw
				// shows one. When all items fit, stop is 0.
				const double stop = std::min(0, bar_rect.w - items.back()->rect.w - 27 - last_home);
				item_scroll = std::max(item_scroll, stop);
			}
			// The items of this frame are already drawn, so the new places show from the next draw
			// on.
			LayoutItems();
		}
	}
}
