// The editor's default item menus as data: for each menu number the
// templates of its item bar, in order.
#ifndef QB_EDITOR_ITEM_MENUS_H
#define QB_EDITOR_ITEM_MENUS_H

#include <string>
#include <vector>

class cSprite;

// What a template is: a tile with one of four flag sets, or an object of a
// level class.
enum ItemKind {
	ITEM_TILE_MASSIVE,
	ITEM_TILE_PASSIVE,
	ITEM_TILE_HALFMASSIVE,
	ITEM_TILE_CLIMBABLE,
	ITEM_SPINBOX,
	ITEM_GOLDBOX,
	ITEM_BONUSBOX_AUTO,
	ITEM_BONUSBOX_LIFE,
	ITEM_SKWIB,         // arg: the colour
	ITEM_TURTLE,        // arg: the colour
	ITEM_JPIRANHA,      // arg: the direction; the distance is 200
	ITEM_DARTLE,        // arg: the direction
	ITEM_REX,
	ITEM_LEVELEXIT_BEAM,
	ITEM_LEVELEXIT_WARP,
	ITEM_CLOUD,
	ITEM_GOLDPIECE,
	ITEM_MOON,
	ITEM_ENEMYSTOPPER
};

// One template of a menu.
struct cItemRow {
	std::string label;
	// A tile's picture, relative to data/pixmaps; empty for an object.
	std::string picture;
	ItemKind kind;
	int arg;
	// The picture the bar shows for an object, or empty for its own.
	std::string preview;
};

// The templates of a default item menu in bar order; false for a number that
// is no item menu (the list is then empty).
bool DefaultMenuItems(int menu, std::vector<cItemRow>* out);

// A new template object of that description at (0, 0); the caller owns it.
cSprite* MakeItemTemplate(const cItemRow& row);

#endif
