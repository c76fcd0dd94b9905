/*
 * Turns level-file lines into sprites, and sprites back into lines, through a table of function
 * pointers. The rows of kGameKinds are copied once into a vector, and the lookups, additions and
 * removals all work on that vector. A row is found by keyword (plus the second token for an enemy)
 * when reading, or by sprite type when writing, copying or naming. Several row functions cast to
 * the row's own class, so the sprite passed in must be of that row's type. Token indexes start at
 * the keyword, which the counts include: "Enemy SKWIB 10 20 1" has a count of 5, with the colour
 * at token 4.
 */
#include "level/object_kinds.h"

#include <cstdarg>
#include <cstdio>

#include "core/object_arrays.h"
#include "core/sprite.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/rex.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/copy_sprite.h"
#include "level/level_exit.h"
#include "objects/box.h"
#include "objects/cloud.h"
#include "objects/goldpiece.h"
#include "objects/powerup.h"
#include "platform/files.h"
#include "platform/helpers.h"
#include "platform/image_manager.h"
#include "platform/video.h"

// Formats twice: the first pass only measures, the second writes into a string of the right
// length, so a long file name is not cut off. A format that yields nothing, or that vsnprintf
// refuses with a negative size, gives an empty string.
std::string FormatLine(const char* format, ...)
{
	va_list args;
	va_start(args, format);
	// A va_list is used up by the call that reads it, so the measuring pass gets a copy and args
	// stays fresh for the writing pass.
	va_list copy;
	va_copy(copy, args);
	const int size = vsnprintf(nullptr, 0, format, copy);
	va_end(copy);
	std::string text;
	if (size > 0) {
		// The measured size leaves out the terminating null, which vsnprintf still writes. "Moon
		// 40 80" with its line feed measures 11, so the string grows to 12 for the call and is
		// then cut back to 11.
		text.resize(static_cast<size_t>(size) + 1);
		vsnprintf(&text[0], text.size(), format, args);
		text.resize(static_cast<size_t>(size));
	}
	va_end(args);
	return text;
}

std::string TileImageName(const cSprite* sprite)
{
	std::string name = pImageManager->GetPath(sprite->start_image);
	if (name.compare(0, 12, "data/pixmaps") == 0) {
		// The prefix is 12 characters and the separator after it is the 13th, so
		// "data/pixmaps/a.png" becomes "a.png". The size test keeps substr from throwing when the
		// path is the bare 12-character prefix; a path with another start is returned whole.
		name = name.size() > 13 ? name.substr(13) : std::string();
	}
	return name;
}

namespace {

typedef cLineRule R;

// The rule of an item or box: x and y, both numbers.
const cLineRule kTwoNumbers = {3, 3, R::FROM_TO, R::COUNT_ERROR, "needs 3 parameters", {1, 2}, R::AFTER_COUNT, {}, 0};

// The enemies.

cSprite* ReadSkwib(const cKindLine& line)
{
	int color = SKWIB_BROWN;
	// The colour is optional: with 3 or 4 tokens the skwib stays brown. A given colour is checked
	// before anything is allocated, so a refused line leaves no object behind.
	if (line.count == 5) {
		color = StringToInt(line.Tok(4));
		if (color != SKWIB_BROWN && color != SKWIB_BLUE) {
			printf("Error : Skwib Color %d\n", color);
			return nullptr;
		}
	}
	return new cSkwib(line.X(2), line.Y(3), color);
}

std::string WriteSkwib(const cSprite* obj, int x, int y)
{
	const cSkwib* skwib = dynamic_cast<const cSkwib*>(obj);
	// A sprite that is not a cSkwib gives an empty string, which the writer takes as an object not
	// kept in the file.
	return skwib ? FormatLine("Enemy %s %d %d %d\n", "SKWIB", x, y, skwib->color) : std::string();
}

cSprite* ReadJPiranha(const cKindLine& line)
{
	int dir = DIR_UP;
	int distance = 200;
	// The rule for this kind accepts 4 or 6 tokens but not 5, so direction and distance come
	// together or both keep their defaults.
	if (line.count == 6) {
		dir = StringToInt(line.Tok(4));
		distance = StringToInt(line.Tok(5));
	}
	// Refused here rather than kept as a plant that vanishes from the saved
	// file (a bad direction) or never turns back (the distance is unsigned in
	// the plant).
	if (dir != DIR_LEFT && dir != DIR_RIGHT && dir != DIR_UP && dir != DIR_DOWN) {
		line.PrintLinePrefix(false);
		printf("Enemy JPIRANHA parameter 4 is not 0, 1, 2 or 3\n");
		return nullptr;
	}
	if (distance < 0) {
		line.PrintLinePrefix(false);
		printf("Enemy JPIRANHA parameter 5 is negative\n");
		return nullptr;
	}
	return new cjPiranha(line.X(2), line.Y(3), dir, distance);
}

std::string WriteJPiranha(const cSprite* obj, int x, int y)
{
	const cjPiranha* plant = dynamic_cast<const cjPiranha*>(obj);
	// max_distance is cast because %d expects an int in the variable arguments.
	return plant ? FormatLine("Enemy %s %d %d %d %d\n", "JPIRANHA", x, y, plant->direction,
	                          static_cast<int>(plant->max_distance))
	             : std::string();
}

cSprite* CopyJPiranha(const cSprite* source, double x, double y)
{
	// The cast is unchecked: the source must be a sprite whose type led to this row.
	const cjPiranha* plant = static_cast<const cjPiranha*>(source);
	return new cjPiranha(x, y, plant->direction, static_cast<int>(plant->max_distance));
}

cSprite* ReadDartle(const cKindLine& line)
{
	// The row's rule demands exactly 5 tokens, so token 4 is the line's own direction and not a
	// repeat of an earlier token.
	const int dir = StringToInt(line.Tok(4));
	if (dir != 0 && dir != 1) {
		line.PrintLinePrefix(false);
		printf("Enemy DARTLE parameter 4 is not 1 or 0\n");
		return nullptr;
	}
	return new cdartle(line.X(2), line.Y(3), dir);
}

// The level exit.

cSprite* ReadLevelExit(const cKindLine& line)
{
	const double x = line.X(1);
	const double y = line.Y(2);
	if (line.count >= 4) {
		const std::string destination = line.count == 5 ? line.Tok(4) : std::string();
		// An empty destination is accepted and skips the path check; a 4-token line always has
		// one.
		if (!destination.empty() && !IsRelativeInside(destination)) {
			line.PrintLinePrefix(false);
			printf("%s is not a file inside the game's data\n", destination.c_str());
			return nullptr;
		}
		return new cLevelExit(x, y, StringToInt(line.Tok(3)), destination);
	}
	// The old form: a door tile with a beam exit inside it.
	cSprite* door = new cSprite(GetImage("game/level/door_yellow_1.png"), x, y);
	door->massive = false;
	door->array = ARRAY_PASSIVE;
	AddPassiveObject(door);
	// The exit sits inside the door tile, offset from its position: a door at (100, 200) gets its
	// exit at (113, 260).
	return new cLevelExit(x + 13.0, y + 60.0, LEVELEXIT_BEAM, "");
}

std::string WriteLevelExit(const cSprite* obj, int x, int y)
{
	const cLevelExit* exit = dynamic_cast<const cLevelExit*>(obj);
	// The type is always written, even for a beam exit. An exit read from the old form therefore
	// comes back with at least 4 tokens, and reading it again does not add a second door.
	return exit ? FormatLine("Levelexit %d %d %d %s\n", x, y, exit->exit_type, exit->destination.c_str())
	            : std::string();
}

cSprite* CopyLevelExit(const cSprite* source, double x, double y)
{
	const cLevelExit* exit = static_cast<const cLevelExit*>(source);
	return new cLevelExit(x, y, exit->exit_type, exit->destination);
}

const char* LevelExitName(const cSprite* obj)
{
	// Any type other than LEVELEXIT_WARP is shown as a beam.
	return static_cast<const cLevelExit*>(obj)->exit_type == LEVELEXIT_WARP ? "Levelexit (Warp)" : "Levelexit (Beam)";
}

// The boxes and items.

cSprite* ReadBonusBox(const cKindLine& line)
{
	// A 3-token line, without a type word, makes the AUTO box. The box type comes from the token
	// and not from the row, because both bonus box rows use this reader and a lookup by keyword
	// stops at the AUTO row even for a LIFE line.
	int box_type = TYPE_BONUSBOX_AUTO;
	if (line.count == 4) {
		if (line.Tok(3) == "AUTO") {
			box_type = TYPE_BONUSBOX_AUTO;
		} else if (line.Tok(3) == "LIFE") {
			box_type = TYPE_BONUSBOX_LIFE;
		} else {
			line.PrintLinePrefix(false);
			printf("Bonusbox type Error %s\n", line.Tok(3).c_str());
			return nullptr;
		}
	}
	return new cBonusBox(line.X(1), line.Y(2), box_type);
}

// An item or box of two coordinates.
template <class T>
cSprite* ReadItem(const cKindLine& line)
{
	return new T(line.X(1), line.Y(2));
}

// The source is ignored because the lines of these kinds store a position and nothing else. T
// needs a constructor taking x and y.
template <class T>
cSprite* CopyItem(const cSprite*, double x, double y)
{
	return new T(x, y);
}

// A gold piece or moon out of a box is no part of the level.
std::string WritePlaced(const char* keyword, const cSprite* obj, int x, int y)
{
	return obj->spawned ? std::string() : FormatLine("%s %d %d\n", keyword, x, y);
}

// An active halfmassive or climbable tile; the level's own tile lines read it.
std::string WriteHalfmassiveTile(const cSprite* obj, int x, int y)
{
	return FormatLine("%s %s %d %d HALFMASSIVE\n", obj->climbable ? "ClimbSprite" : "Sprite",
	                  TileImageName(obj).c_str(), x, y);
}

// Fields are filled by position, in the order cObjectKind declares them. Row order matters where
// rows share a keyword, since the first match wins. A null reader keeps the halfmassive row out of
// line lookups, so its empty rule is not consulted there. The length of this table also marks how
// many leading rows RemoveObjectKind must leave alone.
const cObjectKind kGameKinds[] = {
	{TYPE_SKWIB, ARRAY_ENEMY, "Enemy", "SKWIB", nullptr,
	 // The x alone (it stands in for y) up to x, y and the colour.
	 {3, 5, R::FROM_TO, R::COUNT_ERROR, "needs 5 parameters", {}, R::AFTER_COUNT, {}, 0},
	 ReadSkwib, WriteSkwib,
	 [](const cSprite* s, double x, double y) -> cSprite* {
		 return new cSkwib(x, y, static_cast<const cSkwib*>(s)->color);
	 },
	 [](const cSprite* obj) { return static_cast<const cSkwib*>(obj)->color == 1 ? "Blue Skwib" : "Brown Skwib"; }},
	// Every turtle is the red one.
	{TYPE_TURTLE, ARRAY_ENEMY, "Enemy", "TURTLE", "RTURTLE",
	 {4, 4, R::FROM_TO, R::COUNT_ERROR, "needs 4 parameters", {}, R::AFTER_COUNT, {}, 0},
	 [](const cKindLine& l) -> cSprite* { return new cTurtle(l.X(2), l.Y(3), 1); },
	 [](const cSprite*, int x, int y) { return FormatLine("Enemy %s %d %d\n", "TURTLE", x, y); },
	 [](const cSprite*, double x, double y) -> cSprite* { return new cTurtle(x, y, 1); },
	 [](const cSprite*) { return "Red Rurtle"; }},
	{TYPE_JPIRANHA, ARRAY_ENEMY, "Enemy", "JPIRANHA", nullptr,
	 {4, 6, R::EITHER, R::COUNT_SHORT_ERROR, "needs 6 parameters", {}, R::AFTER_COUNT, {4, 5}, 6},
	 ReadJPiranha, WriteJPiranha, CopyJPiranha, [](const cSprite*) { return "Jumping Piranha"; }},
	// A dartle's direction has no number check: a word reads as 0.
	{TYPE_DARTLE, ARRAY_ENEMY, "Enemy", "DARTLE", nullptr,
	 {5, 5, R::FROM_TO, R::COUNT_LINE_ERROR, "needs 5 parameters", {}, R::AFTER_COUNT, {}, 0},
	 ReadDartle,
	 [](const cSprite* obj, int x, int y) { return FormatLine("Enemy %s %d %d %d\n", "DARTLE", x, y, obj->direction); },
	 [](const cSprite* s, double x, double y) -> cSprite* { return new cdartle(x, y, s->direction); },
	 [](const cSprite*) { return "Dartle"; }},
	{TYPE_REX, ARRAY_ENEMY, "Enemy", "REX", nullptr,
	 {4, 4, R::FROM_TO, R::COUNT_LINE_ERROR, "needs 4 parameters", {}, R::AFTER_COUNT, {}, 0},
	 [](const cKindLine& l) -> cSprite* { return new cRex(l.X(2), l.Y(3)); },
	 [](const cSprite*, int x, int y) { return FormatLine("Enemy %s %d %d\n", "REX", x, y); },
	 [](const cSprite*, double x, double y) -> cSprite* { return new cRex(x, y); },
	 [](const cSprite*) { return "Rex"; }},

	{TYPE_HALFMASSIVE, ARRAY_ACTIVE, "Sprite", nullptr, nullptr, {}, nullptr, WriteHalfmassiveTile, CopyTile,
	 [](const cSprite* obj) { return obj->climbable ? "Climbable" : "Halfmassive"; }},
	{TYPE_CLOUD, ARRAY_ACTIVE, "Cloud", nullptr, nullptr, kTwoNumbers, ReadItem<cCloud>,
	 [](const cSprite*, int x, int y) { return FormatLine("Cloud %d %d\n", x, y); }, CopyItem<cCloud>,
	 [](const cSprite*) { return "Moving Cloud"; }},
	{TYPE_GOLDPIECE, ARRAY_ACTIVE, "Goldpiece", nullptr, nullptr, kTwoNumbers, ReadItem<cGoldPiece>,
	 [](const cSprite* obj, int x, int y) { return WritePlaced("Goldpiece", obj, x, y); }, CopyItem<cGoldPiece>,
	 [](const cSprite*) { return "Goldpiece"; }},
	{TYPE_LEVELEXIT, ARRAY_ACTIVE, "Levelexit", nullptr, nullptr,
	 {3, 5, R::FROM_TO, R::COUNT_ERROR, "needs 3-5 parameters", {1, 2}, R::AFTER_COUNT, {3}, 4},
	 ReadLevelExit, WriteLevelExit, CopyLevelExit, LevelExitName},
	{TYPE_ENEMYSTOPPER, ARRAY_ACTIVE, "EnemyStopper", nullptr, nullptr, kTwoNumbers, ReadItem<cEnemyStopper>,
	 [](const cSprite*, int x, int y) { return FormatLine("EnemyStopper %d %d\n", x, y); },
	 CopyItem<cEnemyStopper>, [](const cSprite*) { return "Enemystopper"; }},
	{TYPE_GOLDBOX, ARRAY_ACTIVE, "GoldBox", nullptr, nullptr, kTwoNumbers, ReadItem<cGoldBox>,
	 [](const cSprite*, int x, int y) { return FormatLine("GoldBox %d %d\n", x, y); }, CopyItem<cGoldBox>,
	 [](const cSprite*) { return "Gold box"; }},
	// The two bonus boxes share their line: its last token says which.
	{TYPE_BONUSBOX_AUTO, ARRAY_ACTIVE, "BonusBox", nullptr, nullptr,
	 {3, 4, R::FROM_TO, R::COUNT_ERROR, "needs 3-4 parameters", {1, 2}, R::AFTER_COUNT, {}, 0}, ReadBonusBox,
	 [](const cSprite*, int x, int y) { return FormatLine("BonusBox %d %d AUTO\n", x, y); },
	 [](const cSprite*, double x, double y) -> cSprite* { return new cBonusBox(x, y, TYPE_BONUSBOX_AUTO); },
	 [](const cSprite*) { return "Bonus box Mushroom - Fire"; }},
	{TYPE_BONUSBOX_LIFE, ARRAY_ACTIVE, "BonusBox", nullptr, nullptr,
	 {3, 4, R::FROM_TO, R::COUNT_ERROR, "needs 3-4 parameters", {1, 2}, R::AFTER_COUNT, {}, 0}, ReadBonusBox,
	 [](const cSprite*, int x, int y) { return FormatLine("BonusBox %d %d LIFE\n", x, y); },
	 [](const cSprite*, double x, double y) -> cSprite* { return new cBonusBox(x, y, TYPE_BONUSBOX_LIFE); },
	 [](const cSprite*) { return "Bonus box Level-UP"; }},
	{TYPE_SPINBOX, ARRAY_ACTIVE, "SpinBox", nullptr, nullptr, kTwoNumbers, ReadItem<cSpinBox>,
	 [](const cSprite*, int x, int y) { return FormatLine("SpinBox %d %d\n", x, y); }, CopyItem<cSpinBox>,
	 [](const cSprite*) { return "Spin box"; }},
	{TYPE_MOON, ARRAY_ACTIVE, "Moon", nullptr, nullptr, kTwoNumbers, ReadItem<cMoon>,
	 [](const cSprite* obj, int x, int y) { return WritePlaced("Moon", obj, x, y); }, CopyItem<cMoon>,
	 [](const cSprite*) { return "Moon (3-UP)"; }},
};

std::vector<cObjectKind>& Kinds()
{
	// Built on the first call and shared by all later ones. The game's rows stay at the front
	// because additions go to the end.
	static std::vector<cObjectKind> kinds(std::begin(kGameKinds), std::end(kGameKinds));
	return kinds;
}

bool Named(const char* name, const std::string& text)
{
	// The null test comes first because most rows have no old name, and comparing a string with a
	// null pointer is undefined.
	return name && text == name;
}

}  // namespace

// The pointer leads into the vector, so removing a row can make it stale just as adding one can.
const cObjectKind* FindObjectKind(int type)
{
	for (const cObjectKind& kind : Kinds()) {
		if (kind.type == type) {
			return &kind;
		}
	}
	return nullptr;
}

const cObjectKind* FindObjectKindReading(const std::string& keyword, const std::string* enemy_kind)
{
	for (const cObjectKind& kind : Kinds()) {
		if (!kind.read || keyword != kind.keyword) {
			continue;
		}
		// With an enemy kind, either the current or the old name matches: "Enemy" with "RTURTLE"
		// finds the turtle row, which writes the line back as TURTLE. Without one, only rows that
		// have no enemy kind match, so "Enemy" alone finds nothing.
		if (enemy_kind ? Named(kind.enemy_kind, *enemy_kind) || Named(kind.old_enemy_kind, *enemy_kind)
		               : !kind.enemy_kind) {
			return &kind;
		}
	}
	return nullptr;
}

const std::vector<cObjectKind>& ObjectKinds()
{
	return Kinds();
}

bool AddObjectKind(const cObjectKind& kind)
{
	// The reader is left out of this test because a kind may do without one. The keyword must be
	// present, since lookups compare it without a null test of their own.
	const bool whole = kind.keyword && kind.write && kind.copy && kind.name;
	if (!whole || (kind.array != ARRAY_ENEMY && kind.array != ARRAY_ACTIVE) || FindObjectKind(kind.type)) {
		return false;
	}
	const std::string enemy_kind = kind.enemy_kind ? kind.enemy_kind : "";
	// Only a kind with a reader competes for a line, so one without may share a keyword. Old names
	// count as taken too: a new enemy called "RTURTLE" is refused.
	if (kind.read && FindObjectKindReading(kind.keyword, kind.enemy_kind ? &enemy_kind : nullptr)) {
		return false;
	}
	Kinds().push_back(kind);
	return true;
}

void RemoveObjectKind(int type)
{
	std::vector<cObjectKind>& kinds = Kinds();
	// Walks from the back so that erasing does not skip a row, and stops before the game's rows.
	// With 15 of those and one added, i starts at 16, tests index 15 and ends. A type belonging to
	// the game, or an unknown one, changes nothing.
	for (size_t i = kinds.size(); i > sizeof(kGameKinds) / sizeof(kGameKinds[0]); --i) {
		if (kinds[i - 1].type == type) {
			kinds.erase(kinds.begin() + static_cast<long>(i - 1));
		}
	}
}
