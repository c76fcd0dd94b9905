// The one reader for the game's text files (preferences, level files, the
// world list, world files and savegames). They share one line rule and differ
// only in the line limit, the short-line minimum and how blanks are trimmed.
#ifndef QB_PLATFORM_TEXT_LINES_H
#define QB_PLATFORM_TEXT_LINES_H

#include <functional>
#include <istream>
#include <string>
#include <vector>

struct cTextLineRules {
	// Longest line taken; a longer one ends the reading of the file and the
	// lines read before it stand.
	int max_length;
	// Lines of this many characters or fewer (counted as read, carriage
	// returns included) are skipped.
	int skip_up_to;
	// Leading blanks are removed as well as trailing ones.
	bool trim_start;
};

extern const cTextLineRules PreferencesLineRules; // 499, skip <= 4, end only
extern const cTextLineRules LevelLineRules;       // 499, skip <= 5
extern const cTextLineRules WorldListLineRules;   // 499, skip <= 5
extern const cTextLineRules WorldLineRules;       // 999, skip <= 4
extern const cTextLineRules SavegameLineRules;    // 999, skip <= 5

// Called with a line and its number; lines count from 0 and every physical
// line read counts, skipped ones included.
using TextLineHandler = std::function<void(const std::string& line, int line_number)>;

// Reads every line within the limit and hands it over as read (without its
// line feed). Returns false when an over-long line ended the reading; then
// *stopped_at (when given) is that line's number.
bool ReadRawTextLines(std::istream& in, const cTextLineRules& rules, const TextLineHandler& on_line,
                      int* stopped_at = nullptr);

// The same for the file at `path`, which is read in pieces: a regular file
// only (nothing else is ever opened, so a fifo cannot stall the game), and
// never more of it held than one line. Returns 0 when the file was read (up
// to an over-long line, whose number then goes to *stopped_at; -1 when the
// whole file was read), or the errno of what failed: EISDIR or EINVAL for a
// folder or another file that is not a regular one.
int ReadTextFileLines(const std::string& path, const cTextLineRules& rules, const TextLineHandler& on_line,
                      int* stopped_at = nullptr);

// The skip test and the cleaning of one line as read. Returns false for a
// line that is skipped (too short, or a "#" as its very first character);
// otherwise `cleaned` gets the line with carriage returns removed, tabs made
// blanks and blanks trimmed at the end (and at the start, when the rules say).
// A line holding a NUL byte is refused too (false, and *bad set when given):
// the texts taken from it would be cut short on their way back out, so each
// reader reports it as a bad line.
bool CleanTextLine(const std::string& raw, const cTextLineRules& rules, std::string& cleaned,
                   bool* bad = nullptr);

// What the readers print after their line prefix for a line CleanTextLine refused.
extern const char* const NUL_LINE_MESSAGE;

// ReadRawTextLines and CleanTextLine together: only the lines that are not
// skipped reach the handler, cleaned, with their physical line number.
bool ReadTextLines(std::istream& in, const cTextLineRules& rules, const TextLineHandler& on_line);

// Splits a cleaned line at every single blank: two blanks in a row give an
// empty token, and an empty line gives one empty token. With repeat_last the
// last token is appended once more (readers that look one token past the
// count see the last one again); the count is then size() - 1.
std::vector<std::string> SplitTokens(const std::string& line, bool repeat_last = false);

// A text from a file as a message quotes it: the whole of a short one, the
// start of a long one followed by "...", so that what a reader prints stays
// in proportion to what it reads.
std::string MessageExcerpt(const std::string& text, size_t limit = 60);

#endif
