// Where the HUD's elements lie on the screen. Every place is worked out from
// the screen size (the preferences Screen_W and Screen_H) and the elements'
// own sizes (the 26-point font's line height, the pictures), so that on a
// 320 x 240 screen nothing covers anything else or runs off an edge:
// - row 1 at y 18: the points at x 50 and the time at W - W/3;
// - row 2 just below row 1's shadows, as high as the item box: the gold icon
//   and count from the points' x, the item box at W/2 - 20, the lives and the
//   head icon ending where the time's text ends; icons and texts are centred
//   on the row's height;
// - the message at y 80, below row 2, centred;
// - on the overworld's top bar (y 4) the points start at the left margin and
//   the lives end at the right margin, leaving the bar's middle to the
//   waypoint's level name.
// Texts take their shadow's 2 pixels right and down as part of their size.
#ifndef QB_HUD_HUD_LAYOUT_H
#define QB_HUD_HUD_LAYOUT_H

#include <SDL.h>

// Distance kept from the screen's edges and between neighbours.
const int HUD_MARGIN = 4;
const int HUD_GAP = 4;
// A text's black shadow lies this far right of and below it.
const int HUD_SHADOW = 2;
// The item box picture is 40 x 40 (the items' places inside it count on it).
const int HUD_ITEMBOX_SIZE = 40;

// The 26-point font's line height (19 for the game's font).
int HudTextHeight();
// Top of row 1 and of row 2, and row 2's height (the item box's).
int HudRow1Y();
int HudRow2Y();
int HudRow2Height();
// The top of something h pixels high, centred on row 2.
int HudRow2Top(int h);
// Row 2's left end (the points' x) and right end (where the time's text ends).
int HudLeftX();
int HudRightX();
// The time's x on row 1.
int HudTimeX();
// The item box's x.
int HudItemBoxX();
// The gold icon's x and the gold count's x right of it; the head icon's x
// (the lives count ends a gap left of it). The pictures' own widths count.
int HudGoldIconX();
int HudGoldTextX();
int HudHeadX();
// The message's top, below row 2.
int HudMessageY();
// The overworld bar's text row.
int HudBarY();

// The screen rectangle a HUD text covers at (x, y): the image and its shadow.
SDL_Rect HudTextRect(double x, double y, const SDL_Surface* image);

#endif
