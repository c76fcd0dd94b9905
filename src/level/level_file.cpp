// The level file: the reader's commands and the writer's layout.
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/files.h"
#include "platform/helpers.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "core/object_arrays.h"
#include "core/sprite.h"
#include "platform/screen_size.h"
#include "platform/text_lines.h"
#include "platform/video.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/rex.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/background.h"
#include "level/level.h"
#include "level/level_exit.h"
#include "objects/box.h"
#include "objects/cloud.h"
#include "objects/goldpiece.h"
#include "objects/player.h"
#include "objects/powerup.h"

// The reader refuses a line this long, so the writer never puts one out.
static const size_t LEVEL_LINE_LIMIT = 500;

// y in the file counts upward from the bottom of a Screen_H high screen.
// Worked in double precision: a file may hold any int, and the flip of the
// smallest one does not fit into an int.
static double FileToGameY(int file_y)
{
	return static_cast<double>(LayoutScreenHeight()) - file_y;
}

static int GameToFileY(double game_y)
{
	const double file_y = LayoutScreenHeight() - std::trunc(game_y);
	if (!(file_y > INT_MIN)) {
		return INT_MIN;
	}
	return file_y >= INT_MAX ? INT_MAX : static_cast<int>(file_y);
}

static bool Contains(const std::string& text, const char* part)
{
	return text.find(part) != std::string::npos;
}

// Cuts a fixed prefix length off a text, or as much of it as there is.
static std::string CutFront(const std::string& text, size_t n)
{
	return n < text.size() ? text.substr(n) : std::string();
}

void cLevel::PrintLinePrefix(int line_number, bool long_form) const
{
	printf(long_form ? "%s : line %d Error : \n" : "%s : line %d Error : ", GetLevelname(false, false).c_str(),
	       line_number);
}

void cLevel::PrintCountError(const std::string& token, const char* needs, int line_number) const
{
	PrintLinePrefix(line_number, true);
	printf("Error : %s %s\n", token.c_str(), needs);
}

void cLevel::PrintNumberError(const std::string& token, int line_number) const
{
	PrintLinePrefix(line_number, false);
	printf("%s is not a valid integer value\n", token.c_str());
}

int cLevel::ParseLine(std::string line, int line_number)
{
	std::string cleaned;
	bool bad = false;
	if (!CleanTextLine(line, LevelLineRules, cleaned, &bad)) {
		if (bad) {
			PrintLinePrefix(line_number, false);
			printf("%s\n", NUL_LINE_MESSAGE);
		}
		return 0;
	}
	// A line of nothing but blanks is empty once cleaned: skipped like a short one.
	if (cleaned.empty()) {
		return 0;
	}
	const std::vector<std::string> tokens = SplitTokens(cleaned, true);
	return ParseCommand(tokens, static_cast<unsigned int>(tokens.size() - 1), line_number);
}

// One line of the level file on its way to its command.
struct cLevel::LineReader {
	// How a command words its message for a wrong token count.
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

	// A command the file may hold. An enemy kind has a row of its own, found
	// by token 1 once the "Enemy" row has passed.
	struct Command {
		const char* keyword;
		const char* kind;  // token 1 of an enemy kind, or nullptr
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
		int (LineReader::*handler)();
	};
	static const Command kCommands[];

	cLevel& level;
	const std::vector<std::string>& tokens;
	unsigned int count;
	int line_number;
	const Command* command;

	// A command may read one token past its count and sees its last token
	// again; anything beyond that stays within the list the same way.
	const std::string& Tok(unsigned int i) const { return i < tokens.size() ? tokens[i] : tokens.back(); }
	double X(unsigned int i) const { return StringToInt(Tok(i)); }
	double Y(unsigned int i) const { return FileToGameY(StringToInt(Tok(i))); }

	// The row of a keyword, or with a kind the row of that enemy kind.
	static const Command* Find(const std::string& keyword, const std::string* kind);

	void PrintCountMessage(CountForm form, const std::string& name, const char* needs) const
	{
		switch (form) {
		case COUNT_ERROR: level.PrintCountError(name, needs, line_number); break;
		case COUNT_LINE_ERROR:
			level.PrintLinePrefix(line_number, true);
			printf("Line %d, error : %s %s\n", line_number, name.c_str(), needs);
			break;
		case COUNT_SHORT_ERROR:
			level.PrintLinePrefix(line_number, false);
			printf("Error : %s %s\n", name.c_str(), needs);
			break;
		}
	}

	// The first value that is no integer refuses the line.
	bool NumbersValid(const unsigned char* positions) const
	{
		for (; *positions; ++positions) {
			if (!IsValidNumber(Tok(*positions))) {
				level.PrintNumberError(Tok(*positions), line_number);
				return false;
			}
		}
		return true;
	}

	int Run(const Command& c)
	{
		const bool count_ok = c.range == EITHER ? count == c.low || count == c.high : count >= c.low && count <= c.high;
		if (!count_ok) {
			PrintCountMessage(c.form, c.kind ? Tok(1) : Tok(0), c.needs);
			return 0;
		}
		if (c.numbers_at == AFTER_COUNT && !NumbersValid(c.numbers)) {
			return 0;
		}
		if (count >= c.more_from && !NumbersValid(c.more)) {
			return 0;
		}
		command = &c;
		return (this->*c.handler)();
	}

	// Names from the file stay inside the game's data; others refuse the line.
	bool InsideData(const std::string& name, bool long_form) const
	{
		if (IsRelativeInside(name)) {
			return true;
		}
		level.PrintLinePrefix(line_number, long_form);
		printf("%s is not a file inside the game's data\n", Tok(1).c_str());
		return false;
	}

	int Sprite()
	{
		std::string path = Tok(1);
		const size_t first = path.find_first_not_of('/');
		path.erase(0, first == std::string::npos ? path.size() : first);
		if (!InsideData(path, false)) {
			return 0;
		}
		if (!Contains(path, "data/pixmaps")) {
			path.insert(0, "data/pixmaps/");
		}
		if (!FileExists(path)) {
			// Older levels name tiles that now live in "data/pixmaps/old_pixmaps".
			path.insert(path.size() < 12 ? path.size() : 12, "/old_pixmaps");
			if (!FileExists(path)) {
				level.PrintLinePrefix(line_number, false);
				printf("file not found : %s/%s\n", "data/pixmaps", Tok(1).c_str());
				return 0;
			}
		}
		if (!NumbersValid(command->numbers)) {
			return 0;
		}
		const std::string& kind = Tok(4);
		if (kind != "MASSIVE" && kind != "PASSIVE" && kind != "HALFMASSIVE") {
			level.PrintLinePrefix(line_number, false);
			printf("parameter five has to be MASSIVE, PASSIVE, or HALFMASSIVE\n");
			return 0;
		}
		SDL_Surface* image = GetImage(CutFront(path, 13));
		if (!image) {
			// A file that does not decode is as useless as a missing one, and a
			// tile without image could not be saved under its name.
			level.PrintLinePrefix(line_number, false);
			printf("file not found : %s/%s\n", "data/pixmaps", Tok(1).c_str());
			return 0;
		}
		cSprite* sprite = new cSprite(image, X(2), Y(3));
		if (kind == "MASSIVE") {
			AddMassiveObject(sprite);
		} else if (kind == "PASSIVE") {
			sprite->massive = false;
			sprite->array = ARRAY_PASSIVE;
			AddPassiveObject(sprite);
		} else {
			sprite->massive = false;
			sprite->type = TYPE_HALFMASSIVE;
			sprite->array = ARRAY_ACTIVE;
			sprite->halfmassive = true;
			if (Tok(0) == "ClimbSprite") {
				sprite->climbable = true;
			}
			AddActiveObject(sprite);
		}
		return 1;
	}

	int Enemy()
	{
		const Command* kind = Find(Tok(0), &Tok(1));
		if (!kind) {
			PrintCountMessage(COUNT_LINE_ERROR, Tok(1), "Unknown Enemy type");
			return 0;
		}
		return Run(*kind);
	}

	int Skwib()
	{
		int color = SKWIB_BROWN;
		if (count == 5) {
			color = StringToInt(Tok(4));
			if (color != SKWIB_BROWN && color != SKWIB_BLUE) {
				printf("Error : Skwib Color %d\n", color);
				return 0;
			}
		}
		AddEnemyObject(new cSkwib(X(2), Y(3), color));
		return 1;
	}

	int Turtle()
	{
		// Every turtle is the red one.
		AddEnemyObject(new cTurtle(X(2), Y(3), 1));
		return 1;
	}

	int JPiranha()
	{
		int dir = DIR_UP;
		int distance = 200;
		if (count == 6) {
			dir = StringToInt(Tok(4));
			distance = StringToInt(Tok(5));
		}
		// Refused here rather than kept as a plant that vanishes from the
		// saved file (a bad direction) or never turns back (the distance
		// is unsigned in the plant).
		if (dir != DIR_LEFT && dir != DIR_RIGHT && dir != DIR_UP && dir != DIR_DOWN) {
			level.PrintLinePrefix(line_number, false);
			printf("Enemy JPIRANHA parameter 4 is not 0, 1, 2 or 3\n");
			return 0;
		}
		if (distance < 0) {
			level.PrintLinePrefix(line_number, false);
			printf("Enemy JPIRANHA parameter 5 is negative\n");
			return 0;
		}
		AddEnemyObject(new cjPiranha(X(2), Y(3), dir, distance));
		return 1;
	}

	int Dartle()
	{
		const int dir = StringToInt(Tok(4));
		if (dir != 0 && dir != 1) {
			level.PrintLinePrefix(line_number, false);
			printf("Enemy DARTLE parameter 4 is not 1 or 0\n");
			return 0;
		}
		AddEnemyObject(new cdartle(X(2), Y(3), dir));
		return 1;
	}

	int Rex()
	{
		AddEnemyObject(new cRex(X(2), Y(3)));
		return 1;
	}

	// The items and boxes of two coordinates.
	template <class T>
	int Item()
	{
		AddActiveObject(new T(X(1), Y(2)));
		return 1;
	}

	int Levelexit()
	{
		const double x = X(1);
		const double y = Y(2);
		if (count >= 4) {
			const std::string destination = count == 5 ? Tok(4) : std::string();
			if (!destination.empty() && !IsRelativeInside(destination)) {
				level.PrintLinePrefix(line_number, false);
				printf("%s is not a file inside the game's data\n", destination.c_str());
				return 0;
			}
			AddActiveObject(new cLevelExit(x, y, StringToInt(Tok(3)), destination));
			return 1;
		}
		// The old form: a door tile with a beam exit inside it.
		cSprite* door = new cSprite(GetImage("game/level/door_yellow_1.png"), x, y);
		door->massive = false;
		door->array = ARRAY_PASSIVE;
		AddPassiveObject(door);
		AddActiveObject(new cLevelExit(x + 13.0, y + 60.0, LEVELEXIT_BEAM, ""));
		return 1;
	}

	int BonusBox()
	{
		int box_type = TYPE_BONUSBOX_AUTO;
		if (count == 4) {
			if (Tok(3) == "AUTO") {
				box_type = TYPE_BONUSBOX_AUTO;
			} else if (Tok(3) == "LIFE") {
				box_type = TYPE_BONUSBOX_LIFE;
			} else {
				level.PrintLinePrefix(line_number, false);
				printf("Bonusbox type Error %s\n", Tok(3).c_str());
				return 0;
			}
		}
		AddActiveObject(new cBonusBox(X(1), Y(2), box_type));
		return 1;
	}

	int Player()
	{
		const double x = X(1);
		const double y = Y(2);
		if (pPlayer) {
			pPlayer->SetPos(x, y);
			pPlayer->start_posx = x;
			pPlayer->start_posy = y;
		}
		return 1;
	}

	int Music()
	{
		if (Tok(1).size() < 3) {
			level.PrintLinePrefix(line_number, true);
			printf("No valid Music file\n");
			return 0;
		}
		if (!InsideData(Tok(1), true)) {
			return 0;
		}
		std::string path = Tok(1);
		if (!Contains(path, "data/music")) {
			path.insert(0, "data/music/");
		}
		level.SetMusic(path);
		level.music_valid = FileExists(path);
		if (!level.music_valid) {
			// The music stays set, but the level plays none.
			level.PrintLinePrefix(line_number, true);
			printf("Music file not found : %s\n", path.c_str());
		}
		return 1;
	}

	int ModCamera()
	{
		const int up = StringToInt(Tok(1));
		const int left = StringToInt(Tok(2));
		const int right = StringToInt(Tok(3));
		if (up >= 0 && up < 400) {
			level.mod_camera_up = up;
		} else {
			printf("Warning : Mod_Camera_up not in a range between 0 - 400\n");
		}
		// The sideways modifiers take -199 to 299.
		if (left > -200 && left < 300) {
			level.mod_camera_left = left;
		} else {
			printf("Warning : Mod_Camera_left not in a range between -200 - 400\n");
		}
		if (right > -200 && right < 300) {
			level.mod_camera_right = right;
		} else {
			printf("Warning : Mod_Camera_right not in a range between -200 - 400\n");
		}
		return 1;
	}

	int Color(bool first, bool second)
	{
		cColor color(0, 0, 0, 255);
		if (!level.ParseColor(tokens, count, line_number, color)) {
			return 0;
		}
		if (first) {
			level.background->color_1 = color;
		}
		if (second) {
			level.background->color_2 = color;
		}
		return 1;
	}
	int BothColors() { return Color(true, true); }
	int Color1() { return Color(true, false); }
	int Color2() { return Color(false, true); }

	int BackgroundImage()
	{
		const std::string& name = Tok(1);
		if (name.size() < 3) {
			level.PrintLinePrefix(line_number, true);
			printf("Not a valid Background_image_1 file\n");
			return 0;
		}
		if (!InsideData(name, true)) {
			return 0;
		}
		std::string test_path = name;
		if (!Contains(test_path, "data/pixmaps")) {
			test_path.insert(0, "data/pixmaps/");
		}
		if (!FileExists(test_path)) {
			level.PrintLinePrefix(line_number, true);
			printf("Background_image_1 file not found : %s\n", test_path.c_str());
			return 0;
		}
		// The type stays: the picture shows only with Background_image_type 1.
		level.background->SetImage(name, "");
		return 1;
	}

	int BackgroundImageType()
	{
		const int image_type = StringToInt(Tok(1));
		if (image_type < 1 || image_type > 5) {
			level.PrintLinePrefix(line_number, true);
			printf("Not a valid Background_image_type number ( %d )\n", image_type);
			return 0;
		}
		level.background->SetType(image_type);
		return 1;
	}

	int EngineVersion()
	{
		level.engine_version = StringToInt(Tok(1));
		return 1;
	}
};

static const unsigned int ANY = UINT_MAX;

// keyword, enemy kind, counts, count message, numbers, longer form, handler
const cLevel::LineReader::Command cLevel::LineReader::kCommands[] = {
	{"Sprite", nullptr, 5, 5, FROM_TO, COUNT_ERROR, "needs 5 parameters",
	 {2, 3}, IN_HANDLER, {}, 0, &LineReader::Sprite},
	{"ClimbSprite", nullptr, 5, 5, FROM_TO, COUNT_ERROR, "needs 5 parameters",
	 {2, 3}, IN_HANDLER, {}, 0, &LineReader::Sprite},
	{"Enemy", nullptr, 3, ANY, FROM_TO, COUNT_ERROR, "needs more than 2 parameters",
	 {2, 3}, AFTER_COUNT, {}, 0, &LineReader::Enemy},
	// SKWIB: the x alone (it stands in for y) up to x, y and the colour.
	{"Enemy", "SKWIB", 3, 5, FROM_TO, COUNT_ERROR, "needs 5 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Skwib},
	{"Enemy", "RTURTLE", 4, 4, FROM_TO, COUNT_ERROR, "needs 4 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Turtle},
	{"Enemy", "TURTLE", 4, 4, FROM_TO, COUNT_ERROR, "needs 4 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Turtle},
	{"Enemy", "JPIRANHA", 4, 6, EITHER, COUNT_SHORT_ERROR, "needs 6 parameters",
	 {}, AFTER_COUNT, {4, 5}, 6, &LineReader::JPiranha},
	// A dartle's direction has no number check: a word reads as 0.
	{"Enemy", "DARTLE", 5, 5, FROM_TO, COUNT_LINE_ERROR, "needs 5 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Dartle},
	{"Enemy", "REX", 4, 4, FROM_TO, COUNT_LINE_ERROR, "needs 4 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Rex},
	{"Goldpiece", nullptr, 3, 3, FROM_TO, COUNT_ERROR, "needs 3 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::Item<cGoldPiece>},
	{"Moon", nullptr, 3, 3, FROM_TO, COUNT_ERROR, "needs 3 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::Item<cMoon>},
	{"GoldBox", nullptr, 3, 3, FROM_TO, COUNT_ERROR, "needs 3 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::Item<cGoldBox>},
	{"SpinBox", nullptr, 3, 3, FROM_TO, COUNT_ERROR, "needs 3 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::Item<cSpinBox>},
	{"Cloud", nullptr, 3, 3, FROM_TO, COUNT_ERROR, "needs 3 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::Item<cCloud>},
	{"EnemyStopper", nullptr, 3, 3, FROM_TO, COUNT_ERROR, "needs 3 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::Item<cEnemyStopper>},
	{"Levelexit", nullptr, 3, 5, FROM_TO, COUNT_ERROR, "needs 3-5 parameters",
	 {1, 2}, AFTER_COUNT, {3}, 4, &LineReader::Levelexit},
	{"BonusBox", nullptr, 3, 4, FROM_TO, COUNT_ERROR, "needs 3-4 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::BonusBox},
	{"Player", nullptr, 3, 3, FROM_TO, COUNT_ERROR, "needs 3 parameters",
	 {1, 2}, AFTER_COUNT, {}, 0, &LineReader::Player},
	{"Music", nullptr, 2, 2, FROM_TO, COUNT_ERROR, "needs 2 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Music},
	{"Mod_Camera", nullptr, 4, 4, FROM_TO, COUNT_ERROR, "needs 4 parameters",
	 {1, 2, 3}, AFTER_COUNT, {}, 0, &LineReader::ModCamera},
	// The colours leave their count and numbers to ParseColor.
	{"Background_Color", nullptr, 0, ANY, FROM_TO, COUNT_ERROR, "",
	 {}, AFTER_COUNT, {}, 0, &LineReader::BothColors},
	{"Background_color_1", nullptr, 0, ANY, FROM_TO, COUNT_ERROR, "",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Color1},
	{"Background_color_2", nullptr, 0, ANY, FROM_TO, COUNT_ERROR, "",
	 {}, AFTER_COUNT, {}, 0, &LineReader::Color2},
	{"Background_image_1", nullptr, 2, 2, FROM_TO, COUNT_LINE_ERROR, "needs 2 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::BackgroundImage},
	// No number check: a word reads as 0 and is refused by the range.
	{"Background_image_type", nullptr, 2, 2, FROM_TO, COUNT_ERROR, "needs 2 parameters",
	 {}, AFTER_COUNT, {}, 0, &LineReader::BackgroundImageType},
	{"Levelengine_version", nullptr, 2, 2, FROM_TO, COUNT_ERROR, "needs 2 parameters",
	 {1}, AFTER_COUNT, {}, 0, &LineReader::EngineVersion},
};

const cLevel::LineReader::Command* cLevel::LineReader::Find(const std::string& keyword, const std::string* kind)
{
	for (const Command& c : kCommands) {
		if (keyword == c.keyword && (kind ? c.kind && *kind == c.kind : !c.kind)) {
			return &c;
		}
	}
	return nullptr;
}

int cLevel::ParseCommand(const std::vector<std::string>& tokens, unsigned int count, int line_number)
{
	if (tokens.empty() || count == 0) {
		return 0;
	}
	LineReader reader{*this, tokens, count, line_number, nullptr};
	const LineReader::Command* command = LineReader::Find(tokens[0], nullptr);
	if (!command) {
		PrintLinePrefix(line_number, false);
		printf("Unknown Command : %s\n", tokens[0].c_str());
		return 0;
	}
	ObjectList* const lists[] = {&MassiveObjects, &PassiveObjects, &EnemyObjects, &ActiveObjects};
	size_t before[4];
	for (int i = 0; i < 4; ++i) {
		before[i] = lists[i]->size();
	}
	const int result = reader.Run(*command);
	// Rectangles hold 16-bit positions: an object past them would be drawn
	// and tested at the edge, piled on every other one there.
	bool refused = false;
	for (int i = 0; i < 4; ++i) {
		ObjectList& list = *lists[i];
		for (size_t k = before[i]; k < list.size();) {
			cSprite* obj = list[k];
			if (obj->posx >= kLevelPositionMin && obj->posx + obj->rect.w <= kLevelPositionMax &&
			    obj->posy >= kLevelPositionMin && obj->posy + obj->rect.h <= kLevelPositionMax) {
				++k;
				continue;
			}
			list.erase(list.begin() + static_cast<long>(k));
			RetireObject(obj);
			refused = true;
		}
	}
	if (refused) {
		PrintLinePrefix(line_number, false);
		printf("%s lies outside the positions a level can hold ( -32768 to 32767 )\n", tokens[0].c_str());
		return 0;
	}
	return result;
}

bool cLevel::ParseColor(const std::vector<std::string>& tokens, unsigned int count, int line_number, cColor& out)
{
	if (tokens.empty()) {
		return false;
	}
	if (count != 4 || tokens.size() < 4) {
		PrintCountError(tokens[0], "needs 4 parameters", line_number);
		return false;
	}
	for (unsigned int i = 1; i <= 3; ++i) {
		if (!IsValidNumber(tokens[i])) {
			PrintNumberError(tokens[i], line_number);
			return false;
		}
	}
	static const char* const names[] = {"red", "green", "blue"};
	Uint8 channels[3];
	for (unsigned int i = 0; i < 3; ++i) {
		const int value = StringToInt(tokens[i + 1]);
		if (value < 0 || value > 255) {
			printf("Warning : Background color %s is not between 0 - 255\n", names[i]);
			channels[i] = 0;
		} else {
			channels[i] = static_cast<Uint8>(value);
		}
	}
	out.red = channels[0];
	out.green = channels[1];
	out.blue = channels[2];
	return true;
}

// printf into a string; the formats are the writer's own constants.
static std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
static std::string Format(const char* format, ...)
{
	va_list args;
	va_start(args, format);
	va_list copy;
	va_copy(copy, args);
	const int size = vsnprintf(nullptr, 0, format, copy);
	va_end(copy);
	std::string text;
	if (size > 0) {
		text.resize(static_cast<size_t>(size) + 1);
		vsnprintf(&text[0], text.size(), format, args);
		text.resize(static_cast<size_t>(size));
	}
	va_end(args);
	return text;
}

// Appends one command line. A line the reader would refuse (and that would
// end the reading of every line after it) is left out with a warning.
static void AddLine(std::string& out, const std::string& line)
{
	const size_t end = line.find_last_not_of('\n');
	const size_t length = end == std::string::npos ? 0 : end + 1;
	if (length >= LEVEL_LINE_LIMIT) {
		printf("Warning : Level line of %d characters not saved, the limit is %d : %.40s...\n",
		       static_cast<int>(length), static_cast<int>(LEVEL_LINE_LIMIT) - 1, line.c_str());
		return;
	}
	out += line;
}

// The file name of a tile's image, relative to "data/pixmaps".
static std::string TileImageName(const cSprite* sprite)
{
	std::string name = pImageManager ? pImageManager->GetPath(sprite->start_image) : std::string();
	if (name.compare(0, 12, "data/pixmaps") == 0) {
		name = CutFront(name, 13);
	}
	return name;
}

static int StartX(const cSprite* sprite)
{
	const double x = std::trunc(sprite->start_posx);
	if (!(x > INT_MIN)) {
		return INT_MIN;
	}
	return x >= INT_MAX ? INT_MAX : static_cast<int>(x);
}

static int StartY(const cSprite* sprite)
{
	return GameToFileY(sprite->start_posy);
}

std::string cLevel::WriteText() const
{
	std::string out;
	AddLine(out, Format("### Level Saved with %s V.%s ###\n", PRODUCT_NAME, GAME_VERSION));
	AddLine(out, Format("### Level Saved on the %s\n", GetTimeString().c_str()));
	AddLine(out, Format("Levelengine_version %d\n\n", 1));

	// The music folder is cut only from the front, and only when a name the
	// reader takes (3 characters or more) is left: it takes a name holding the
	// folder anywhere as a whole path.
	const std::string music_name =
		music.compare(0, 11, "data/music/") == 0 && music.size() >= 14 ? music.substr(11) : music;
	if (music_name != "land/land_1.ogg") {
		AddLine(out, Format("Music %s\n", music_name.c_str()));
	}
	AddLine(out, Format("Mod_Camera %d %d %d\n", mod_camera_up, mod_camera_left, mod_camera_right));
	AddLine(out, Format("Background_color_1 %d %d %d\n", background->color_1.red, background->color_1.green,
	                    background->color_1.blue));
	AddLine(out, Format("Background_color_2 %d %d %d\n\n", background->color_2.red, background->color_2.green,
	                    background->color_2.blue));
	if (background->image_type != 0 && background->image_1_name.size() > 3) {
		AddLine(out, Format("Background_image_type %d\n", background->image_type));
		AddLine(out, Format("Background_image_1 %s\n\n", background->image_1_name.c_str()));
	}
	if (pPlayer) {
		AddLine(out, Format("Player %d %d\n\n", StartX(pPlayer), StartY(pPlayer)));
	}

	out += "### Massive Objects ###\n";
	for (const cSprite* obj : MassiveObjects) {
		if (obj) {
			AddLine(out, Format("Sprite %s %d %d MASSIVE\n", TileImageName(obj).c_str(), StartX(obj), StartY(obj)));
		}
	}
	out += "\n### Passive Objects ###\n";
	for (const cSprite* obj : PassiveObjects) {
		if (obj) {
			AddLine(out, Format("Sprite %s %d %d PASSIVE\n", TileImageName(obj).c_str(), StartX(obj), StartY(obj)));
		}
	}

	out += "\n### Enemy Objects ###\n";
	for (const cSprite* obj : EnemyObjects) {
		if (!obj) {
			continue;
		}
		const int x = StartX(obj);
		const int y = StartY(obj);
		if (obj->type == TYPE_SKWIB) {
			if (const cSkwib* skwib = dynamic_cast<const cSkwib*>(obj)) {
				AddLine(out, Format("Enemy %s %d %d %d\n", "SKWIB", x, y, skwib->color));
			}
		} else if (obj->type == TYPE_TURTLE) {
			AddLine(out, Format("Enemy %s %d %d\n", "TURTLE", x, y));
		} else if (obj->type == TYPE_JPIRANHA) {
			if (const cjPiranha* plant = dynamic_cast<const cjPiranha*>(obj)) {
				AddLine(out, Format("Enemy %s %d %d %d %d\n", "JPIRANHA", x, y, plant->direction,
				                    static_cast<int>(plant->max_distance)));
			}
		} else if (obj->type == TYPE_DARTLE) {
			AddLine(out, Format("Enemy %s %d %d %d\n", "DARTLE", x, y, obj->direction));
		} else if (obj->type == TYPE_REX) {
			AddLine(out, Format("Enemy %s %d %d\n", "REX", x, y));
		}
	}

	out += "\n### Active Objects ###\n";
	for (const cSprite* obj : ActiveObjects) {
		if (!obj) {
			continue;
		}
		const int x = StartX(obj);
		const int y = StartY(obj);
		switch (obj->type) {
		case TYPE_HALFMASSIVE:
			AddLine(out, Format("%s %s %d %d HALFMASSIVE\n", obj->climbable ? "ClimbSprite" : "Sprite",
			                    TileImageName(obj).c_str(), x, y));
			break;
		case TYPE_CLOUD: AddLine(out, Format("Cloud %d %d\n", x, y)); break;
		case TYPE_GOLDPIECE:
			if (!obj->spawned) {
				AddLine(out, Format("Goldpiece %d %d\n", x, y));
			}
			break;
		case TYPE_LEVELEXIT:
			if (const cLevelExit* exit = dynamic_cast<const cLevelExit*>(obj)) {
				AddLine(out, Format("Levelexit %d %d %d %s\n", x, y, exit->exit_type, exit->destination.c_str()));
			}
			break;
		case TYPE_ENEMYSTOPPER: AddLine(out, Format("EnemyStopper %d %d\n", x, y)); break;
		case TYPE_GOLDBOX: AddLine(out, Format("GoldBox %d %d\n", x, y)); break;
		case TYPE_BONUSBOX_AUTO: AddLine(out, Format("BonusBox %d %d AUTO\n", x, y)); break;
		case TYPE_SPINBOX: AddLine(out, Format("SpinBox %d %d\n", x, y)); break;
		case TYPE_BONUSBOX_LIFE: AddLine(out, Format("BonusBox %d %d LIFE\n", x, y)); break;
		case TYPE_MOON:
			if (!obj->spawned) {
				AddLine(out, Format("Moon %d %d\n", x, y));
			}
			break;
		default: break;
		}
	}
	return out;
}
