// The level file: the reader's commands and the writer's layout.
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>

#include "core/object_arrays.h"
#include "core/sprite.h"
#include "level/background.h"
#include "level/level.h"
#include "level/object_kinds.h"
#include "objects/player.h"
#include "platform/files.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/image_manager.h"
#include "platform/screen_size.h"
#include "platform/text_lines.h"
#include "platform/video.h"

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

// One line of the level file on its way to its command, or to the row of
// the object kind that reads it (level/object_kinds.h).
struct cLevel::LineReader : public cKindLine {
	typedef cLineRule R;

	// A command of the level's own: its settings and tiles, and "Enemy",
	// which hands the line on to the row of the enemy kind token 1 names.
	struct Command {
		const char* keyword;
		cLineRule rule;
		int (LineReader::*handler)();
	};
	static const Command kCommands[];

	LineReader(cLevel& reading, const std::vector<std::string>& line_tokens, unsigned int token_count, int number)
		: cKindLine(token_count), level(reading), tokens(line_tokens), line_number(number), rule(nullptr)
	{
	}

	cLevel& level;
	const std::vector<std::string>& tokens;
	int line_number;
	const cLineRule* rule;

	// A command may read one token past its count and sees its last token
	// again; anything beyond that stays within the list the same way.
	const std::string& Tok(unsigned int i) const override { return i < tokens.size() ? tokens[i] : tokens.back(); }
	double X(unsigned int i) const override { return StringToInt(Tok(i)); }
	double Y(unsigned int i) const override { return FileToGameY(StringToInt(Tok(i))); }
	void PrintLinePrefix(bool long_form) const override { level.PrintLinePrefix(line_number, long_form); }

	// The level's own command of a keyword.
	static const Command* Find(const std::string& keyword);

	void PrintCountMessage(R::CountForm form, const std::string& name, const char* needs) const
	{
		switch (form) {
		case R::COUNT_ERROR: level.PrintCountError(name, needs, line_number); break;
		case R::COUNT_LINE_ERROR:
			level.PrintLinePrefix(line_number, true);
			printf("Line %d, error : %s %s\n", line_number, name.c_str(), needs);
			break;
		case R::COUNT_SHORT_ERROR:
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

	// The count and the numbers of a rule; an enemy kind is named by token 1.
	bool Passes(const cLineRule& r, bool named_by_kind)
	{
		const bool count_ok =
			r.range == R::EITHER ? count == r.low || count == r.high : count >= r.low && count <= r.high;
		if (!count_ok) {
			PrintCountMessage(r.form, named_by_kind ? Tok(1) : Tok(0), r.needs);
			return false;
		}
		if (r.numbers_at == R::AFTER_COUNT && !NumbersValid(r.numbers)) {
			return false;
		}
		if (count >= r.more_from && !NumbersValid(r.more)) {
			return false;
		}
		rule = &r;
		return true;
	}

	int Run(const Command& c) { return Passes(c.rule, false) ? (this->*c.handler)() : 0; }

	// An object kind's line: its object goes into the array the kind names.
	int Run(const cObjectKind& kind)
	{
		if (!Passes(kind.rule, kind.enemy_kind != nullptr)) {
			return 0;
		}
		cSprite* obj = kind.read(*this);
		if (!obj) {
			return 0;
		}
		if (kind.array == ARRAY_ENEMY) {
			AddEnemyObject(obj);
		} else {
			AddActiveObject(obj);
		}
		return 1;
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
		if (!NumbersValid(rule->numbers)) {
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
		const cObjectKind* kind = FindObjectKindReading(Tok(0), &Tok(1));
		if (!kind) {
			PrintCountMessage(R::COUNT_LINE_ERROR, Tok(1), "Unknown Enemy type");
			return 0;
		}
		return Run(*kind);
	}

	int Player()
	{
		const double x = X(1);
		const double y = Y(2);
		pPlayer->SetPos(x, y);
		pPlayer->start_posx = x;
		pPlayer->start_posy = y;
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

// keyword, {counts, count message, numbers, longer form}, handler
const cLevel::LineReader::Command cLevel::LineReader::kCommands[] = {
	{"Sprite", {5, 5, R::FROM_TO, R::COUNT_ERROR, "needs 5 parameters", {2, 3}, R::IN_HANDLER, {}, 0},
	 &LineReader::Sprite},
	{"ClimbSprite", {5, 5, R::FROM_TO, R::COUNT_ERROR, "needs 5 parameters", {2, 3}, R::IN_HANDLER, {}, 0},
	 &LineReader::Sprite},
	{"Enemy", {3, ANY, R::FROM_TO, R::COUNT_ERROR, "needs more than 2 parameters", {2, 3}, R::AFTER_COUNT, {}, 0},
	 &LineReader::Enemy},
	{"Player", {3, 3, R::FROM_TO, R::COUNT_ERROR, "needs 3 parameters", {1, 2}, R::AFTER_COUNT, {}, 0},
	 &LineReader::Player},
	{"Music", {2, 2, R::FROM_TO, R::COUNT_ERROR, "needs 2 parameters", {}, R::AFTER_COUNT, {}, 0},
	 &LineReader::Music},
	{"Mod_Camera", {4, 4, R::FROM_TO, R::COUNT_ERROR, "needs 4 parameters", {1, 2, 3}, R::AFTER_COUNT, {}, 0},
	 &LineReader::ModCamera},
	// The colours leave their count and numbers to ParseColor.
	{"Background_Color", {0, ANY, R::FROM_TO, R::COUNT_ERROR, "", {}, R::AFTER_COUNT, {}, 0},
	 &LineReader::BothColors},
	{"Background_color_1", {0, ANY, R::FROM_TO, R::COUNT_ERROR, "", {}, R::AFTER_COUNT, {}, 0},
	 &LineReader::Color1},
	{"Background_color_2", {0, ANY, R::FROM_TO, R::COUNT_ERROR, "", {}, R::AFTER_COUNT, {}, 0},
	 &LineReader::Color2},
	{"Background_image_1", {2, 2, R::FROM_TO, R::COUNT_LINE_ERROR, "needs 2 parameters", {}, R::AFTER_COUNT, {}, 0},
	 &LineReader::BackgroundImage},
	// No number check: a word reads as 0 and is refused by the range.
	{"Background_image_type", {2, 2, R::FROM_TO, R::COUNT_ERROR, "needs 2 parameters", {}, R::AFTER_COUNT, {}, 0},
	 &LineReader::BackgroundImageType},
	{"Levelengine_version", {2, 2, R::FROM_TO, R::COUNT_ERROR, "needs 2 parameters", {1}, R::AFTER_COUNT, {}, 0},
	 &LineReader::EngineVersion},
};

const cLevel::LineReader::Command* cLevel::LineReader::Find(const std::string& keyword)
{
	for (const Command& c : kCommands) {
		if (keyword == c.keyword) {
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
	LineReader reader(*this, tokens, count, line_number);
	const LineReader::Command* command = LineReader::Find(tokens[0]);
	const cObjectKind* kind = command ? nullptr : FindObjectKindReading(tokens[0], nullptr);
	if (!command && !kind) {
		PrintLinePrefix(line_number, false);
		printf("Unknown Command : %s\n", tokens[0].c_str());
		return 0;
	}
	ObjectList* const lists[] = {&MassiveObjects, &PassiveObjects, &EnemyObjects, &ActiveObjects};
	size_t before[4];
	for (int i = 0; i < 4; ++i) {
		before[i] = lists[i]->size();
	}
	const int result = command ? reader.Run(*command) : reader.Run(*kind);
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

// The settings at the head of the file, down to the hero's start.
static void WriteSettings(const cLevel& level, std::string& out)
{
	const std::string& music = level.music;
	const cBackground* background = level.background;
	AddLine(out, FormatLine("### Level Saved with %s V.%s ###\n", PRODUCT_NAME, GAME_VERSION));
	AddLine(out, FormatLine("### Level Saved on the %s\n", GetTimeString().c_str()));
	AddLine(out, FormatLine("Levelengine_version %d\n\n", 1));

	// The music folder is cut only from the front, and only when a name the
	// reader takes (3 characters or more) is left: it takes a name holding the
	// folder anywhere as a whole path.
	const std::string music_name =
		music.compare(0, 11, "data/music/") == 0 && music.size() >= 14 ? music.substr(11) : music;
	if (music_name != "land/land_1.ogg") {
		AddLine(out, FormatLine("Music %s\n", music_name.c_str()));
	}
	AddLine(out, FormatLine("Mod_Camera %d %d %d\n", level.mod_camera_up, level.mod_camera_left,
	                        level.mod_camera_right));
	AddLine(out, FormatLine("Background_color_1 %d %d %d\n", background->color_1.red, background->color_1.green,
	                        background->color_1.blue));
	AddLine(out, FormatLine("Background_color_2 %d %d %d\n\n", background->color_2.red,
	                        background->color_2.green, background->color_2.blue));
	if (background->image_type != 0 && background->image_1_name.size() > 3) {
		AddLine(out, FormatLine("Background_image_type %d\n", background->image_type));
		AddLine(out, FormatLine("Background_image_1 %s\n\n", background->image_1_name.c_str()));
	}
	assert(pPlayer);
	AddLine(out, FormatLine("Player %d %d\n\n", StartX(pPlayer), StartY(pPlayer)));
}

// Every object of a tile array as a tile of that sort.
static void WriteTiles(std::string& out, const ObjectList& list, const char* sort)
{
	for (const cSprite* obj : list) {
		if (obj) {
			AddLine(out,
			        FormatLine("Sprite %s %d %d %s\n", TileImageName(obj).c_str(), StartX(obj), StartY(obj), sort));
		}
	}
}

// The objects of an array through their kinds' writers; an object of no kind
// that lives in this array is not kept.
static void WriteKinds(std::string& out, const ObjectList& list, int array)
{
	for (const cSprite* obj : list) {
		const cObjectKind* kind = obj ? FindObjectKind(obj->type) : nullptr;
		if (kind && kind->array == array) {
			AddLine(out, kind->write(obj, StartX(obj), StartY(obj)));
		}
	}
}

std::string cLevel::WriteText() const
{
	std::string out;
	WriteSettings(*this, out);
	out += "### Massive Objects ###\n";
	WriteTiles(out, MassiveObjects, "MASSIVE");
	out += "\n### Passive Objects ###\n";
	WriteTiles(out, PassiveObjects, "PASSIVE");
	out += "\n### Enemy Objects ###\n";
	WriteKinds(out, EnemyObjects, ARRAY_ENEMY);
	out += "\n### Active Objects ###\n";
	WriteKinds(out, ActiveObjects, ARRAY_ACTIVE);
	return out;
}
