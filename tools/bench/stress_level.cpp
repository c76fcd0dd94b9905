/*
 * Builds level files as plain text, one object per line, and writes a fixed set of them to a
 * directory. Two generators share the tables and small helpers: one lays out floors of tiles,
 * cycling through the object kinds, the other piles enemies on a single spot. Heights are worked
 * out with y growing downward and are flipped only as a line is printed. The output depends on the
 * arguments alone, so equal calls give equal text.
 */
#include "stress_level.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

const int TOTAL_COLUMNS = 1000;
const int TILE = 32;
// The highest object sits 140 above its ground, so a gap of 160 keeps it below the ground line of
// the next floor.
const int FLOOR_GAP = 160;
const int SCREEN_H = 240;

struct Writer {
	std::string text;

	void Line(const char* format, ...) __attribute__((format(printf, 2, 3)))
	{
		// Longer output is cut to 255 characters; the newline is added afterwards, so even a cut
		// line stays separate from the next.
		char buffer[256];
		va_list args;
		va_start(args, format);
		vsnprintf(buffer, sizeof(buffer), format, args);
		va_end(args);
		text += buffer;
		text += '\n';
	}
};

// Level files count y upward from the bottom of a 240 pixel screen.
int FileY(int game_y)
{
	return SCREEN_H - game_y;
}

const char* const GROUND[] = {
	"ground/green_1/ground/up.png",
	"ground/plastic_1/screw_block_grey/up.png",
	"ground/plastic_1/screw_block_red/middle.png",
};

struct Decoration {
	const char* image;
	// Subtracted from the ground's y to set the image above it: with ground 208 and h 24, the file
	// gets 240 - 184 = 56.
	int h;
};
const Decoration DECORATION[] = {
	{"ground/green_1/hedges/small_1.png", 24},
	{"ground/green_1/plant_m.png", 24},
	{"ground/wexa_1/extra_1_red.png", 24},
	{"ground/ghost_1/lamp_1.png", 32},
};

// One active object in a column, its kind chosen by its number.
void ActiveObject(Writer& w, int n, int x, int ground)
{
	switch (n % 12) {
	case 0: w.Line("Goldpiece %d %d", x + 8, FileY(ground - 84)); break;
	case 1: w.Line("GoldBox %d %d", x, FileY(ground - 112)); break;
	case 2: w.Line("Sprite ground/ghost_1/way_1_middle.png %d %d HALFMASSIVE", x, FileY(ground - 72)); break;
	case 3: w.Line("Goldpiece %d %d", x + 8, FileY(ground - 60)); break;
	case 4: w.Line("BonusBox %d %d AUTO", x, FileY(ground - 112)); break;
	case 5: w.Line("Cloud %d %d", x, FileY(ground - 140)); break;
	case 6: w.Line("EnemyStopper %d %d", x, FileY(ground - 32)); break;
	case 7: w.Line("Moon %d %d", x + 4, FileY(ground - 96)); break;
	case 8: w.Line("ClimbSprite ground/green_1/kplant.png %d %d HALFMASSIVE", x + 8, FileY(ground - 32)); break;
	case 9: w.Line("SpinBox %d %d", x, FileY(ground - 112)); break;
	case 10: w.Line("BonusBox %d %d LIFE", x, FileY(ground - 112)); break;
	default: w.Line("Levelexit %d %d 0", x, FileY(ground - 20)); break;
	}
}

// One enemy in a column, its kind chosen by its number.
void Enemy(Writer& w, int n, int x, int ground)
{
	switch (n % 6) {
	case 0: w.Line("Enemy SKWIB %d %d 0", x, FileY(ground - 40)); break;
	case 1: w.Line("Enemy TURTLE %d %d", x, FileY(ground - 56)); break;
	case 2: w.Line("Enemy REX %d %d", x, FileY(ground - 64)); break;
	case 3: w.Line("Enemy SKWIB %d %d 1", x, FileY(ground - 40)); break;
	case 4: w.Line("Enemy JPIRANHA %d %d 2 96", x, FileY(ground - 44)); break;
	// n / 6 counts full rounds of the six kinds, so the last argument alternates: n = 5 gives 0, n
	// = 11 gives 1.
	default: w.Line("Enemy DARTLE %d %d %d", x, FileY(ground - 100), (n / 6) % 2); break;
	}
}

}  // namespace

std::string StressLevelText(int floors, int total_columns)
{
	if (floors < 1) {
		floors = 1;
	}
	// Clamping floors first rules out a division by zero. The remainder is dropped: 1000 columns
	// on 3 floors give 333 each, 999 in all. More floors than columns give 0, leaving only the
	// header lines.
	const int columns = std::max(1, total_columns) / floors;
	Writer w;
	w.Line("### Stress level of the frame-cost benchmark: %d floor(s) of %d columns ###", floors, columns);
	w.Line("Levelengine_version 1");
	w.Line("Background_color_1 120 170 230");
	w.Line("Background_color_2 200 220 250");
	w.Line("Background_image_type 1");
	w.Line("Background_image_1 game/background/wood_1.png");
	w.Line("Player %d %d", TILE, FileY(SCREEN_H - TILE - 60));

	// Column by column, floor by floor: a ground tile, a decoration in
	// front of it, and on every other column an active object or an enemy.
	int actives = 0;
	int enemies = 0;
	for (int floor = 0; floor < floors; ++floor) {
		// Higher floors have smaller y, soon negative: floor 0 is at 208, floor 2 at -112, which
		// FileY turns into 32 and 352.
		const int ground = SCREEN_H - TILE - floor * FLOOR_GAP;
		for (int c = 0; c < columns; ++c) {
			const int x = c * TILE;
			const int n = floor * columns + c;
			w.Line("Sprite %s %d %d MASSIVE", GROUND[n % 3], x, FileY(ground));
			const Decoration& d = DECORATION[n % 4];
			w.Line("Sprite %s %d %d PASSIVE", d.image, x, FileY(ground - d.h));
			if (c % 2 == 0) {
				ActiveObject(w, actives++, x, ground);
			} else {
				Enemy(w, enemies++, x, ground);
			}
		}
	}
	return w.text;
}

std::string StackedSkwibsText(int count)
{
	const int columns = 100;
	const int ground = SCREEN_H - TILE;
	Writer w;
	w.Line("### Stacked level of the frame-cost benchmark: %d Skwibs at one spot ###", count);
	w.Line("Levelengine_version 1");
	w.Line("Background_color_1 120 170 230");
	w.Line("Background_color_2 200 220 250");
	w.Line("Player %d %d", TILE, FileY(ground - 60));
	for (int c = 0; c < columns; ++c) {
		w.Line("Sprite %s %d %d MASSIVE", GROUND[c % 3], c * TILE, FileY(ground));
	}
	for (int i = 0; i < count; ++i) {
		// The position does not depend on i, so each enemy lands on x 320, file y 72. A count of
		// zero or less adds none.
		w.Line("Enemy SKWIB %d %d 0", 10 * TILE, FileY(ground - 40));
	}
	return w.text;
}

bool WriteStressLevels(const std::string& dir)
{
	// A nonzero stacked selects StackedSkwibsText, and floors and columns are then ignored.
	const struct {
		const char* name;
		int floors;
		int columns;
		int stacked;
	} levels[] = {{"stress_wide.txt", 1, TOTAL_COLUMNS, 0},
	              {"stress_packed.txt", 10, TOTAL_COLUMNS, 0},
	              {"stress_packed_6000.txt", 20, 2 * TOTAL_COLUMNS, 0},
	              {"stacked_1000.txt", 0, 0, 1000},
	              {"stacked_10000.txt", 0, 0, 10000}};
	for (const auto& level : levels) {
		const std::string path = dir + "/" + level.name;
		// Replaces an existing file but does not create dir, which must already exist.
		FILE* file = fopen(path.c_str(), "w");
		const std::string text =
			level.stacked ? StackedSkwibsText(level.stacked) : StressLevelText(level.floors, level.columns);
		bool written = file && fwrite(text.data(), 1, text.size(), file) == text.size();
		// Closing flushes buffered data, so a full disk may show up only here. The file is closed
		// even after a short write.
		if (file && fclose(file) != 0) {
			written = false;
		}
		if (!written) {
			fprintf(stderr, "frame_cost: cannot write %s\n", path.c_str());
			// Stops at the first failure; files written earlier in the loop stay in place.
			return false;
		}
	}
	return true;
}
