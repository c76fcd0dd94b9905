// The kinds of object a level file holds, one row each: the line that reads
// it, the line that writes it, the copy the editor places and the name the
// editor shows. The level reader and writer (level_file.cpp), the copy
// factory (copy_sprite.cpp) and the editor's pointer all go through the rows,
// so a new kind is its class and one row in object_kinds.cpp.
#ifndef QB_LEVEL_OBJECT_KINDS_H
#define QB_LEVEL_OBJECT_KINDS_H

#include <string>
#include <vector>

class cSprite;

// How a line's tokens are checked before its object is made.
struct cLineRule {
	// How the message for a wrong token count is worded.
	enum CountForm {
		COUNT_ERROR,        // long prefix, "Error : NAME NEEDS"
		COUNT_LINE_ERROR,   // long prefix, "Line N, error : NAME NEEDS"
		COUNT_SHORT_ERROR,  // short prefix, "Error : NAME NEEDS"
	};
	// The accepted counts: low to high, or low and high only.
	enum CountRange { FROM_TO, EITHER };
	// When the number positions are checked: right after the count, or by the
	// handler (a tile reports its missing file first).
	enum NumbersAt { AFTER_COUNT, IN_HANDLER };

	// Tokens after the keyword.
	unsigned int low;
	unsigned int high;
	CountRange range;
	CountForm form;
	const char* needs;
	// Positions that must be integers, in the order they are checked; 0 ends.
	unsigned char numbers[4];
	NumbersAt numbers_at;
	// Positions of a longer form, checked once the count reaches more_from.
	unsigned char more[3];
	unsigned int more_from;
};

// A level-file line that passed its rule, as a kind's reader sees it.
class cKindLine {
public:
	explicit cKindLine(unsigned int token_count) : count(token_count) {}
	virtual ~cKindLine() = default;

	// Token i; past the end of the line, its last token again.
	virtual const std::string& Tok(unsigned int i) const = 0;
	// Token i as a level position (y counts upward in the file).
	virtual double X(unsigned int i) const = 0;
	virtual double Y(unsigned int i) const = 0;
	// The "LEVEL : line N Error : " a refusal starts with.
	virtual void PrintLinePrefix(bool long_form) const = 0;

	// The tokens after the keyword.
	const unsigned int count;
};

struct cObjectKind {
	// The SpriteType its objects carry.
	int type;
	// The array its objects live in (ARRAY_ENEMY or ARRAY_ACTIVE); the writer
	// puts them out in that array's part of the file.
	int array;
	// Its line: the keyword, and for an enemy the second token; older files
	// may name the enemy old_enemy_kind.
	const char* keyword;
	const char* enemy_kind;
	const char* old_enemy_kind;
	cLineRule rule;
	// The object a line makes, or null (with a message) when the line is
	// refused. Null for a kind the level's own tile lines read.
	cSprite* (*read)(const cKindLine& line);
	// The object's line (and its line feed) at file position (x, y); empty for
	// an object the file does not keep.
	std::string (*write)(const cSprite* obj, int x, int y);
	// A new object of the kind at (x, y), carrying what its line stores.
	cSprite* (*copy)(const cSprite* source, double x, double y);
	// What the editor calls it under the pointer.
	const char* (*name)(const cSprite* obj);
};

// The row of a type, or null.
const cObjectKind* FindObjectKind(int type);
// The row that reads a line starting with keyword; with enemy_kind, the enemy
// kind of that name. Null when none does.
const cObjectKind* FindObjectKindReading(const std::string& keyword, const std::string* enemy_kind);
// Every row, the game's own first.
const std::vector<cObjectKind>& ObjectKinds();
// A kind of one's own (the tests add one); false when its type or its line is
// already taken, or it lacks its array, writer, copy or name. Adding moves
// the rows: a row found before is looked up again afterwards.
// RemoveObjectKind takes such a row out again; the game's own rows stay.
bool AddObjectKind(const cObjectKind& kind);
void RemoveObjectKind(int type);

// printf into a string, for the writers; the formats are their own constants.
std::string FormatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The file name of a tile's image, relative to "data/pixmaps".
std::string TileImageName(const cSprite* sprite);

#endif
