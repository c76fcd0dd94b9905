/*
 * Computes positions for the header, the free band and the rows of a menu screen, and writes them
 * into the sprites through PlaceMenuSprite. A caller lays out the header first, turns its bottom
 * edge into a band and then fills that band with rows. For the rows, a column plan gives the value
 * position, SecondLine decides on wrapping from it, and RowHeight and PlaceRow both rely on that
 * decision, so measured and placed rows agree.
 */
#include "menu/menu_layout.h"

#include <algorithm>

#include "platform/globals.h"
#include "platform/screen_size.h"

static int W(const cSprite* s)
{
	return (s && s->image) ? s->image->w : 0;
}

static int H(const cSprite* s)
{
	return (s && s->image) ? s->image->h : 0;
}

// The entry's size is that of its grey picture, which it shows while inactive.
static int ItemW(const cMenu_Item* item)
{
	return item->image_grey->image ? item->image_grey->image->w : W(item);
}

static int ItemH(const cMenu_Item* item)
{
	// The picture shown now counts too, so a colour picture taller than the grey one still fits
	// its row.
	return std::max(item->image_grey->image ? item->image_grey->image->h : 0, H(item));
}

// With a logo ending at 50, a title 20 high and Back 16 high, the line is 20: the title goes to y
// 50, Back to 52, and 70 is returned.
int LayOutMenuHeader(const cSprite* logo, cSprite* title, cMenu_Item* back)
{
	const int top = logo ? RectCoord(logo->posy) + H(logo) : MENU_MARGIN;
	const int x = RealScreenWidth() / 20;
	const int line = std::max(H(title), back ? ItemH(back) : 0);
	PlaceMenuSprite(title, x, top + (line - H(title)) / 2);
	if (back) {
		PlaceMenuSprite(back, x + W(title) + MENU_SIDE_GAP, top + (line - ItemH(back)) / 2);
	}
	return top + line;
}

SDL_Rect MenuBand(int header_bottom, int footer_top)
{
	SDL_Rect band;
	band.x = static_cast<Sint16>(MENU_MARGIN);
	band.y = static_cast<Sint16>(header_bottom + MENU_MARGIN);
	// Sizes stop at 0 before the cast, because a negative number would wrap to a huge Uint16. A
	// header ending at 70 and a footer at 240 give y 74 and height 162.
	band.w = static_cast<Uint16>(std::max(0, RealScreenWidth() - 2 * MENU_MARGIN));
	band.h = static_cast<Uint16>(std::max(0, footer_top - MENU_MARGIN - band.y));
	return band;
}

namespace {

int WidestValue(const cMenuRow& row)
{
	int w = 0;
	for (const cSprite* v : row.values) {
		w = std::max(w, W(v));
	}
	return w;
}

int TallestValue(const cMenuRow& row)
{
	int h = 0;
	for (const cSprite* v : row.values) {
		h = std::max(h, H(v));
	}
	return h;
}

// The horizontal plan of one column: where its text rows' values go and
// which rows need a second line.
struct ColumnPlan {
	int left = 0;
	int width = 0;
	int value_x = 0;
};

// Example: a column from 4 with width 312 ends at 316. A value at 108, 180 wide, with a 24 pixel
// icon and its gap of 8 reaches 320, so the row wraps.
bool SecondLine(const cMenuRow& row, const ColumnPlan& plan)
{
	if (row.picture || row.values.empty()) {
		return false;
	}
	const int icon = row.icon ? MENU_ICON_GAP + W(row.icon) : 0;
	return plan.value_x + WidestValue(row) + icon > plan.left + plan.width;
}

int RowHeight(const cMenuRow& row, const ColumnPlan& plan)
{
	const int item = ItemH(row.item);
	const int side = row.side != MENU_SIDE_NONE ? H(row.item->image_side) : 0;
	const int icon = H(row.icon);
	if (SecondLine(row, plan)) {
		return item + MENU_GAP_MIN + std::max(TallestValue(row), icon);
	}
	return std::max({item, side, TallestValue(row), icon});
}

void PlaceRow(const cMenuRow& row, const ColumnPlan& plan, int y, int h)
{
	cMenu_Item* item = row.item;
	const int iw = ItemW(item);
	const int ih = ItemH(item);
	if (row.picture) {
		const int x = plan.left + plan.width / 2 - iw / 2;
		PlaceMenuSprite(item, x, y + (h - ih) / 2);
		cSprite* side = item->image_side;
		if (row.side == MENU_SIDE_RIGHT) {
			PlaceMenuSprite(side, x + iw + MENU_SIDE_GAP, y + (h - H(side)) / 2);
		} else if (row.side == MENU_SIDE_LEFT) {
			PlaceMenuSprite(side, x - W(side) - MENU_SIDE_GAP, y + (h - H(side)) / 2);
		}
		return;
	}
	const bool second = SecondLine(row, plan);
	PlaceMenuSprite(item, plan.left + MENU_TEXT_INDENT, second ? y : y + (h - ih) / 2);
	// In a wrapped row the entry keeps the top and the rest of the height belongs to the values:
	// 46 high with an entry of 20 leaves 24 after the gap of 2.
	const int line_y = second ? y + ih + MENU_GAP_MIN : y;
	const int line_h = second ? h - ih - MENU_GAP_MIN : h;
	const int value_x = second ? plan.left + MENU_TEXT_INDENT + MENU_VALUE_INDENT : plan.value_x;
	for (cSprite* v : row.values) {
		PlaceMenuSprite(v, value_x, line_y + (line_h - H(v)) / 2);
	}
	if (row.icon) {
		PlaceMenuSprite(row.icon, value_x + WidestValue(row) + MENU_ICON_GAP, line_y + (line_h - H(row.icon)) / 2);
	}
}

ColumnPlan PlanColumn(const std::vector<cMenuRow>& rows, size_t first, size_t end, int left, int width)
{
	ColumnPlan plan;
	plan.left = left;
	plan.width = width;
	int widest = 0;
	for (size_t i = first; i < end; ++i) {
		if (!rows[i].picture && rows[i].item) {
			widest = std::max(widest, ItemW(rows[i].item));
		}
	}
	plan.value_x = left + MENU_TEXT_INDENT + widest + MENU_VALUE_GAP;
	return plan;
}

}  // namespace

void LayOutMenuRows(const std::vector<cMenuRow>& rows, const SDL_Rect& band)
{
	std::vector<cMenuRow> present;
	for (const cMenuRow& row : rows) {
		if (row.item) {
			present.push_back(row);
		}
	}
	const size_t n = present.size();
	if (n == 0) {
		return;
	}
	// The fewest columns in which every column fits with the smallest gaps.
	size_t columns = 1;
	size_t per_column = n;
	// Rows per column are rounded up, so nine rows in two columns make five and four. If no count
	// fits, the loop ends with one row per column.
	for (; columns < n; ++columns) {
		per_column = (n + columns - 1) / columns;
		const int width = band.w / static_cast<int>(columns);
		bool fits = true;
		for (size_t first = 0; first < n && fits; first += per_column) {
			const size_t end = std::min(n, first + per_column);
			// The band's left edge can stand for any column's here: SecondLine compares two
			// positions that shift together, so the heights come out the same.
			const ColumnPlan plan = PlanColumn(present, first, end, band.x, width);
			int height = MENU_GAP_MIN * static_cast<int>(end - first - 1);
			for (size_t i = first; i < end; ++i) {
				height += RowHeight(present[i], plan);
			}
			fits = height <= band.h;
		}
		if (fits) {
			break;
		}
	}
	// Computed again because the loop may end without a break, or not run at all for a single row,
	// which leaves per_column out of step with columns.
	per_column = (n + columns - 1) / columns;
	const int width = band.w / static_cast<int>(columns);

	for (size_t c = 0, first = 0; first < n; ++c, first += per_column) {
		const size_t end = std::min(n, first + per_column);
		const int count = static_cast<int>(end - first);
		const ColumnPlan plan = PlanColumn(present, first, end, band.x + static_cast<int>(c) * width, width);
		std::vector<int> heights;
		int total = 0;
		for (size_t i = first; i < end; ++i) {
			heights.push_back(RowHeight(present[i], plan));
			total += heights.back();
		}
		// The spare height is shared over the gaps and both ends. Five rows of 100 in all in a
		// band of 162 give 62 / 6 = 10, a block of 140 and a start 11 below the band's top.
		const int gap = std::clamp((band.h - total) / (count + 1), MENU_GAP_MIN, MENU_GAP_MAX);
		const int block = total + gap * (count - 1);
		int y = band.y + std::max(0, (band.h - block) / 2);
		for (size_t i = first; i < end; ++i) {
			const int h = heights[i - first];
			PlaceRow(present[i], plan, y, h);
			y += h + gap;
		}
	}
}
