// Where the entries of every menu screen go on the 320 x 240 screen.
//
// One rule for all screens:
// - The logo hangs at the top; a sub-screen's title sits right under it at
//   the left margin with its Back entry on the same line, just right of it
//   (LayOutMenuHeader). What lies below that header, down to the screen's
//   bottom margin or the main menu's footer (the library logo and the
//   version), is the band the entries fill.
// - Each entry is a row with what belongs to it: its side picture, its value
//   texts (alternatives share one place) and its icon. A row is as high as
//   its tallest part; its parts are centred on the row's middle.
// - Rows keep their order top to bottom, spread evenly in the band with gaps
//   of 2 to 16 pixels, the block centred in the band. When they do not fit
//   in one column they fill two or more columns of equal width, top to bottom
//   and then left to right.
// - Picture entries are centred in their column, the side picture 16 pixels
//   left or right of the entry. Text entries start 12 pixels into the column
//   (level with the titles); their values form a column of their own 12
//   pixels right of the widest text entry, the icon 8 pixels right of the
//   row's widest value. A value that would run past the column's right edge
//   goes on a second line under its entry, indented by 16.
// - Positions come from the screen there is (always 320 x 240), not from the
//   preferences' screen size.
#ifndef QB_MENU_MENU_LAYOUT_H
#define QB_MENU_MENU_LAYOUT_H

#include <SDL.h>
#include <vector>

#include "menu/menu_item.h"

enum MenuSide { MENU_SIDE_NONE = 0, MENU_SIDE_LEFT = 1, MENU_SIDE_RIGHT = 2 };

struct cMenuRow {
	cMenu_Item* item = nullptr;
	// Picture entries are centred; text entries line up at the left.
	bool picture = false;
	MenuSide side = MENU_SIDE_NONE;
	// Drawn at the same place; the widest one counts.
	std::vector<cSprite*> values;
	cSprite* icon = nullptr;
};

const int MENU_MARGIN = 4;
const int MENU_GAP_MIN = 2;
const int MENU_GAP_MAX = 16;
const int MENU_SIDE_GAP = 16;
const int MENU_VALUE_GAP = 12;
const int MENU_ICON_GAP = 8;
const int MENU_VALUE_INDENT = 16;
const int MENU_TEXT_INDENT = 12;

// The title under the logo at the left margin and Back beside it; returns
// the header's bottom edge.
int LayOutMenuHeader(const cSprite* logo, cSprite* title, cMenu_Item* back);

// The band between the header's bottom and footer_top (the screen's height
// when there is no footer), inside the margins.
SDL_Rect MenuBand(int header_bottom, int footer_top);

// Places every row's parts inside the band (see above).
void LayOutMenuRows(const std::vector<cMenuRow>& rows, const SDL_Rect& band);

#endif
