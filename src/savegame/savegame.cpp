#include "savegame/savegame.h"

#include <cstdio>
#include <sstream>

#include "platform/files.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/preferences.h"
#include "platform/text_lines.h"

cSavegame* pSavegame = nullptr;

namespace {

const char* const SAVEGAME_DIR = "savegames";

const char* const UNSUPPORTED_MARK = "Unsupported : ";
const int MAX_UNSUPPORTED_MARKS = 3;

std::string LevelDir()
{
	return pPreferences ? pPreferences->level_dir : std::string("data/levels");
}

// Takes the text by value, so the caller's string is untouched until the result is assigned.
std::string Replace(std::string text, char from, char to)
{
	for (char& c : text) {
		if (c == from) {
			c = to;
		}
	}
	return text;
}

// How a key words its message for a wrong token count (after "%s : " with
// the description).
enum CountForm {
	COUNT_COMMA,        // "Savegame Error : line %d, %s needs N parameters"
	COUNT_COLON,        // "Savegame Error : line %d : %s needs N parameters"
	COUNT_LINE,         // "Line %d, error : %s needs N parameters"
	COUNT_COMMA_ERROR,  // "Savegame Error : line %d, error : %s needs N parameters"
};

}  // namespace

// These are the values a field keeps when its key is absent from the file or its line is refused.
cSave::cSave()
	: Version(0), Level_name("pelm_1.txt"), Lives(0), Points(0), Goldpieces(0), State(0), Itembox_Item(0), PosX(0),
	  PosY(0), OWsave(0), OWNlevel(0), OWSlevel(0), OWCurr_WP(0), OverWorld(0)
{
}

cSavegame::cSavegame()
{
	// The level name is empty only until the first Load, which puts a fresh cSave with its default
	// name in place.
	record.Level_name.clear();
}

cSavegame::~cSavegame() = default;

std::string cSavegame::SlotPath(int slot)
{
	// Slot 3 becomes "savegames/3.sav", relative to the working directory.
	return std::string(SAVEGAME_DIR) + "/" + std::to_string(slot) + ".sav";
}

bool cSavegame::Save(int slot, cSave* save)
{
	save->Description = Replace(save->Description, ' ', '_');
	const std::string path = SlotPath(slot);
	std::ostringstream out;
	out << "## Savegame File at Slot " << slot << " with Savegame V.2.1 ,Game V." << GAME_VERSION << " ##\n\n";
	out << "Save_Time_Stamp " << save->Time_Stamp;
	out << "Save_Description " << save->Description << "\n";
	out << "Save_Version " << save->Version << "\n";
	out << "Level_name " << save->Level_name << "\n";
	out << "Lives " << save->Lives << "\n";
	out << "Points " << save->Points << "\n";
	out << "Goldpieces " << save->Goldpieces << "\n";
	out << "Position " << save->PosX << " " << save->PosY << "\n";
	out << "State " << save->State << "\n";
	out << "Itembox_Item " << save->Itembox_Item << "\n";
	out << "\n## OverWorld Data ##\n\n";
	out << "OWsave " << save->OWsave << "\n";
	out << "OWNlevel " << save->OWNlevel << "\n";
	out << "OWSlevel " << save->OWSlevel << "\n";
	out << "OWCurr_WP " << save->OWCurr_WP << "\n";
	out << "OverWorld " << save->OverWorld << "\n";

	std::string error;
	// Saves stay in the game's own folder: never written through a link to another.
	if (IsSymlink(SAVEGAME_DIR)) {
		printf("Error : Savegame %s could not be saved\nReason : the %s folder is a link\n", path.c_str(),
		       SAVEGAME_DIR);
		return false;
	}
	if (!WriteFileReplacing(path, out.str(), &error)) {
		printf("Error : Savegame %s could not be saved\nReason : %s\n", path.c_str(), error.c_str());
		return false;
	}
	if (GameDebug) {
		printf("Saved to : %s\n", path.c_str());
	}
	return true;
}

cSave cSavegame::Load(int slot)
{
	record = cSave();
	const std::string path = SlotPath(slot);
	// Each bad line marks the description, up to a few marks: the mark is
	// how the menus show a damaged savegame, and one written in front for
	// every line of a long bad file would make the slot's text, and each
	// message quoting it, grow without end.
	int marks = 0;
	const int reason = ReadTextFileLines(path, SavegameLineRules, [&](const std::string& line, int line_number) {
		if (!ParseLine(line, line_number)) {
			printf("Savegame Error at Slot : %d\n", slot);
			if (marks < MAX_UNSUPPORTED_MARKS) {
				record.Description.insert(0, UNSUPPORTED_MARK);
				++marks;
			}
		}
	});
	if (reason != 0) {
		printf("Savegame_Load : No Savegame found at Slot : %s\n", path.c_str());
		record = cSave();
		return record;
	}
	if (record.Description.empty()) {
		record.Description = "No Description";
	}
	return record;
}

bool cSavegame::IsValid(int slot) const
{
	return FileExists(SlotPath(slot));
}

// Returns false only for lines that count as errors. Comments, short lines and blank lines give
// true, so Load does not mark the savegame for them.
bool cSavegame::ParseLine(const std::string& line, int line_number)
{
	std::string cleaned;
	bool bad = false;
	if (!CleanTextLine(line, SavegameLineRules, cleaned, &bad)) {
		if (bad) {
			printf("Savegame Error : line %d : %s\n", line_number, NUL_LINE_MESSAGE);
		}
		// CleanTextLine returns false both for a skipped line and for one with a NUL; only the
		// latter sets bad and is an error.
		return !bad;
	}
	if (cleaned.empty()) {
		return true;
	}
	const std::vector<std::string> tokens = SplitTokens(cleaned);
	return ParseCommand(tokens, static_cast<int>(tokens.size()), line_number);
}

// The count message of a key, after the description.
static void PrintCountMessage(const std::string& description, CountForm form, int line_number, const std::string& key,
                              int needs)
{
	printf("%s : ", MessageExcerpt(description).c_str());
	switch (form) {
	case COUNT_COMMA: printf("Savegame Error : line %d, %s needs %d parameters\n", line_number, key.c_str(), needs); break;
	case COUNT_COLON: printf("Savegame Error : line %d : %s needs %d parameters\n", line_number, key.c_str(), needs); break;
	case COUNT_LINE: printf("Line %d, error : %s needs %d parameters\n", line_number, key.c_str(), needs); break;
	case COUNT_COMMA_ERROR:
		printf("Savegame Error : line %d, error : %s needs %d parameters\n", line_number, key.c_str(), needs);
		break;
	}
}

// One line of the savegame file on its way to its key.
struct cSavegame::LineReader {
	// A key the file may hold.
	struct Key {
		const char* key;
		// The tokens it needs, key included; 0 when the handler counts them.
		int count;
		CountForm form;
		bool (LineReader::*handler)();
		// A number key's field and its name in "... : NAME is not a number".
		int cSave::*field;
		const char* name;
		// Lives must not be negative, and say so in their own words.
		bool not_negative;
	};
	static const Key kKeys[];

	cSave& record;
	const std::vector<std::string>& tokens;
	int line_number;
	const Key& row;

	bool Number()
	{
		const bool valid = IsValidNumber(tokens[1]) && (!row.not_negative || StringToInt(tokens[1]) >= 0);
		if (!valid) {
			printf("Savegame Error : line %d : %s is %s\n", line_number, row.name,
			       row.not_negative ? "not a valid number" : "not a number");
			return false;
		}
		record.*row.field = StringToInt(tokens[1]);
		return true;
	}

	bool LevelName()
	{
		// A name that would leave the level directory is as missing as one not there.
		const std::string path = LevelDir() + "/" + tokens[1];
		if (!IsRelativeInside(tokens[1]) || !FileExists(path)) {
			printf("Savegame Error : line %d, Level not found : %s\n", line_number, path.c_str());
			return false;
		}
		record.Level_name = tokens[1];
		return true;
	}

	bool Position()
	{
		if (!IsValidNumber(tokens[1])) {
			printf("Savegame Error : line %d : X Position is not a number\n", line_number);
			return false;
		}
		if (!IsValidNumber(tokens[2])) {
			printf("Savegame Error : line %d : Y Position is not a number\n", line_number);
			return false;
		}
		record.PosX = StringToInt(tokens[1]);
		record.PosY = StringToInt(tokens[2]);
		return true;
	}

	// The first description of the file holds.
	bool Description()
	{
		if (record.Description.empty()) {
			record.Description = tokens[1];
		}
		return true;
	}

	// Written by asctime, kept as "time day.month year".
	bool TimeStamp()
	{
		// asctime pads a day below 10 with a blank: two blanks give an empty token.
		std::vector<std::string> t = tokens;
		if (t.size() == 7 && t[3].empty()) {
			t.erase(t.begin() + 3);
		}
		if (t.size() != 6) {
			PrintCountMessage(record.Description, COUNT_COMMA, line_number, t[0], 6);
			return false;
		}
		record.Time_Stamp = t[4] + " " + t[3] + "." + t[2] + " " + t[5];
		return true;
	}
};

// key, tokens, count message, handler, and a number key's field, name and sign
const cSavegame::LineReader::Key cSavegame::LineReader::kKeys[] = {
	{"Lifes", 2, COUNT_COLON, &LineReader::Number, &cSave::Lives, "Lives", true},
	{"Lives", 2, COUNT_COLON, &LineReader::Number, &cSave::Lives, "Lives", true},
	{"Points", 2, COUNT_LINE, &LineReader::Number, &cSave::Points, "Points", false},
	{"Goldpieces", 2, COUNT_COMMA, &LineReader::Number, &cSave::Goldpieces, "Goldpieces", false},
	{"State", 2, COUNT_COMMA, &LineReader::Number, &cSave::State, "State", false},
	{"Itembox_Item", 2, COUNT_LINE, &LineReader::Number, &cSave::Itembox_Item, "Itembox_item", false},
	{"Save_Version", 2, COUNT_COMMA, &LineReader::Number, &cSave::Version, "Save_Version", false},
	{"OWsave", 2, COUNT_COMMA, &LineReader::Number, &cSave::OWsave, "OWsave", false},
	{"OWNlevel", 2, COUNT_COMMA_ERROR, &LineReader::Number, &cSave::OWNlevel, "OWNlevel", false},
	{"OWSlevel", 2, COUNT_COMMA_ERROR, &LineReader::Number, &cSave::OWSlevel, "OWSlevel", false},
	{"OWCurr_WP", 2, COUNT_COMMA_ERROR, &LineReader::Number, &cSave::OWCurr_WP, "OWCurr_WP", false},
	{"OverWorld", 2, COUNT_COMMA_ERROR, &LineReader::Number, &cSave::OverWorld, "OverWorld", false},
	{"Level_name", 2, COUNT_COMMA, &LineReader::LevelName, nullptr, nullptr, false},
	{"Position", 3, COUNT_COLON, &LineReader::Position, nullptr, nullptr, false},
	{"Save_Description", 2, COUNT_COMMA, &LineReader::Description, nullptr, nullptr, false},
	// The day's padding blank changes the count: the handler checks it.
	{"Save_Time_Stamp", 0, COUNT_COMMA, &LineReader::TimeStamp, nullptr, nullptr, false},
};

bool cSavegame::ParseCommand(const std::vector<std::string>& tokens, int count, int line_number)
{
	if (tokens.empty()) {
		return false;
	}
	const std::string& key = tokens[0];

	for (const LineReader::Key& k : LineReader::kKeys) {
		if (key != k.key) {
			continue;
		}
		if (k.count != 0 && count != k.count) {
			PrintCountMessage(record.Description, k.form, line_number, key, k.count);
			return false;
		}
		LineReader reader{record, tokens, line_number, k};
		return (reader.*k.handler)();
	}

	printf("Savegame Error : %s : line %d, ", MessageExcerpt(record.Description).c_str(), line_number);
	printf("Unknown Command : %s\n", key.c_str());
	return false;
}

std::string cSavegame::GetDescription(int slot, bool only_description)
{
	// A free slot is answered here, before Load would print its own message about the missing
	// file. This text is returned even when only_description is set.
	if (!IsValid(slot)) {
		return std::to_string(slot) + ". Free Save";
	}
	const cSave save = Load(slot);
	const std::string description = Replace(save.Description, '_', ' ');
	if (only_description) {
		return description;
	}
	return std::to_string(slot) + ". " + description + "      Level : " + save.Level_name + "  Date : " +
	       save.Time_Stamp;
}

// Prints the record it is given, not the member one; description, version, time stamp, item and
// current waypoint are left out.
void cSavegame::DebugPrint(const cSave& save) const
{
	puts("Savegame Debug Print");
	printf("Level_name : %s\n", save.Level_name.c_str());
	printf("Lives : %d\n", save.Lives);
	printf("PosX : %d\n", save.PosX);
	printf("PosY : %d\n", save.PosY);
	printf("Points : %d\n", save.Points);
	printf("Goldpieces : %d\n", save.Goldpieces);
	printf("State : %d\n", save.State);
	printf("OWsave : %d\n", save.OWsave);
	printf("OWNlevel : %d\n", save.OWNlevel);
	printf("OWSlevel : %d\n", save.OWSlevel);
	printf("OverWorld : %d\n", save.OverWorld);
}
