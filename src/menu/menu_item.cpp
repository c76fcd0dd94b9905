/*
 * Places and draws menu sprites in screen coordinates and keeps the entries of one menu with its
 * logo. An entry shows one of two pictures, and the list switches them as its active index moves
 * by pad, key or mouse. The index and the entries' own active flags change together in SetActive,
 * while Draw and GetActiveItem only read them.
 */
#include "menu/menu_item.h"

#include <cstdio>

#include "editor/mouse_cursor.h"
#include "platform/globals.h"

void PlaceMenuSprite(cSprite* sprite, int x, int y)
{
	if (!sprite) {
		return;
	}
	sprite->SetPos(x, y);
	// The laid-out place is also the start position, which views that draw
	// start positions (the editor's) use.
	sprite->start_posx = x;
	sprite->start_posy = y;
	sprite->MoveRectTo(x, y);
}

void DrawMenuSprite(cSprite* sprite)
{
	if (!sprite || !sprite->image || !Screen) {
		return;
	}
	// The rectangle is rebuilt from the position on each draw, so the mouse's hit area follows the
	// sprite.
	sprite->MoveRectTo(sprite->posx, sprite->posy);
	const SDL_Rect& r = sprite->rect;
	if (r.x + r.w < 0 || r.x > Screen->w || r.y + r.h < 0 || r.y > Screen->h) {
		return;
	}
	// SDL_BlitSurface writes the clipped rectangle back, so it gets a copy and the hit area keeps
	// its full size.
	SDL_Rect dest = r;
	SDL_BlitSurface(sprite->image, nullptr, Screen, &dest);
}

cMenu_Item::cMenu_Item()
	: cSprite(nullptr, 0.0, 0.0), image_color(new cSprite()), image_grey(new cSprite()),
	  image_side(new cSprite()), is_quit(false), active(false)
{
}

cMenu_Item::~cMenu_Item()
{
	delete image_color;
	delete image_grey;
	delete image_side;
}

void cMenu_Item::SetActive(bool new_active)
{
	if (new_active == active) {
		return;
	}
	SetImage(new_active ? image_color->image : image_grey->image, false);
	active = new_active;
}

void cMenu_Item::DrawWithSide()
{
	DrawMenuSprite(this);
	if (active && image_side->image) {
		DrawMenuSprite(image_side);
	}
}

cMenuList::cMenuList(const std::string& logo_path, const std::string& quit_logo_path, int x, int y)
	: logo(logo_path.empty() ? nullptr : GetImage(logo_path)),
	  logo_quit(quit_logo_path.empty() ? nullptr : GetImage(quit_logo_path)), logo_sprite(nullptr), active(-1)
{
	logo_sprite = new cSprite(logo, x, y);
}

cMenuList::~cMenuList()
{
	Clear();
	delete logo_sprite;
}

// A null entry is reported and dropped. After Clear the index is -1 again, so the next entry added
// becomes active.
void cMenuList::Add(cMenu_Item* item)
{
	if (!item) {
		printf("Menu item is NULL ( current Menu size : %d )\n", static_cast<int>(items.size()));
		return;
	}
	if (!item->image && item->image_grey->image) {
		item->SetImage(item->image_grey->image, false);
	}
	items.push_back(item);
	if (active == -1 && items.size() == 1) {
		SetActive(0);
	}
}

// Turns the old entry grey before the new one gets its colour picture. The logo changes only on a
// move between a quit and a non-quit entry, and a null logo_quit keeps the normal logo.
void cMenuList::SetActive(int index)
{
	const int count = static_cast<int>(items.size());
	if (index == active || index >= count || index < -1) {
		return;
	}
	if (index >= 0 && !items[index]) {
		return;
	}
	cMenu_Item* old = (active >= 0 && active < count) ? items[active] : nullptr;
	if (old && old->active) {
		old->SetImage(old->image_grey->image, false);
	}
	if (old) {
		old->active = false;
	}
	if (index >= 0 && old) {
		cMenu_Item* next = items[index];
		if (old->is_quit && !next->is_quit) {
			logo_sprite->SetImage(logo, false);
		} else if (!old->is_quit && next->is_quit && logo_quit) {
			logo_sprite->SetImage(logo_quit, false);
		}
	}
	active = index;
	if (index >= 0) {
		cMenu_Item* next = items[index];
		if (!next->active) {
			next->SetImage(next->image_color->image, false);
		}
		next->active = true;
	}
}

// With the mouse over no entry, the active one stays as it is.
void cMenuList::UpdateMouseHover()
{
	for (size_t i = 0; i < items.size(); ++i) {
		if (items[i] && pMouseCursor->IsMouseInRect(&items[i]->rect)) {
			SetActive(static_cast<int>(i));
		}
	}
}

void cMenuList::Draw()
{
	for (cMenu_Item* item : items) {
		if (!item) {
			continue;
		}
		DrawMenuSprite(item);
		if (item->active && item->image_side->image) {
			DrawMenuSprite(item->image_side);
		}
	}
	DrawMenuSprite(logo_sprite);
}

void cMenuList::Clear()
{
	for (cMenu_Item* item : items) {
		delete item;
	}
	items.clear();
	active = -1;
}

unsigned int cMenuList::Count() const
{
	return static_cast<unsigned int>(items.size());
}

cMenu_Item* cMenuList::GetActiveItem() const
{
	if (active < 0 || active >= static_cast<int>(items.size())) {
		return nullptr;
	}
	return items[active];
}
