// The entries of a menu screen and the list that owns them and the logo.
#ifndef QB_MENU_MENU_ITEM_H
#define QB_MENU_MENU_ITEM_H

#include <string>
#include <vector>

#include "core/sprite.h"

// One entry: its own image is the picture shown now (colour while active,
// grey otherwise); its rect is the mouse's hit area.
class cMenu_Item : public cSprite {
public:
	cMenu_Item();
	~cMenu_Item() override;

	// The same picture switch the list makes on its entries.
	void SetActive(bool new_active);
	// The entry, then its side picture while it is active.
	void DrawWithSide();

	// Holders of the pictures; they never own their surfaces.
	cSprite* image_color;
	cSprite* image_grey;
	cSprite* image_side;
	// The screen's quit or Back entry: the list's logo follows it.
	bool is_quit;
	bool active;
};

class cMenuList {
public:
	// Empty paths leave that logo null.
	cMenuList(const std::string& logo_path, const std::string& quit_logo_path, int x, int y);
	~cMenuList();

	// Appends an entry (the list owns it); the first one becomes active.
	void Add(cMenu_Item* item);
	// -1 deactivates; an index at or beyond the count changes nothing.
	void SetActive(int index);
	// The entry under the mouse becomes active (the last one when they overlap).
	void UpdateMouseHover();
	void Draw();
	void Clear();
	unsigned int Count() const;
	// Null when no entry is active.
	cMenu_Item* GetActiveItem() const;

	SDL_Surface* logo;
	SDL_Surface* logo_quit;
	cSprite* logo_sprite;
	int active;
	std::vector<cMenu_Item*> items;
};

// Puts a menu sprite at a screen position, its hit area with it (menus draw
// with the camera at 0, 0).
void PlaceMenuSprite(cSprite* sprite, int x, int y);
// Draws a menu sprite where it is laid out, culled on the real screen: a
// menu is neither moved by the camera, nor cut to the preferences' screen
// size, nor drawn at start positions in the editor's view.
void DrawMenuSprite(cSprite* sprite);

#endif
