/*
 * Feeds text files to their readers line by line. The raw reader enforces the length limit and
 * numbers the lines; the cleaner decides whether a line is skipped and tidies its blanks. The
 * combined reader chains the two, so its handler sees cleaned lines alone, which can then be cut
 * into tokens. Nothing is kept between calls.
 */
#include "platform/text_lines.h"

const cTextLineRules PreferencesLineRules = {499, 4, false};
const cTextLineRules LevelLineRules = {499, 5, true};
const cTextLineRules WorldListLineRules = {499, 5, true};
const cTextLineRules WorldLineRules = {999, 4, true};
const cTextLineRules SavegameLineRules = {999, 5, true};

bool ReadRawTextLines(std::istream& in, const cTextLineRules& rules, const TextLineHandler& on_line,
                      int* stopped_at)
{
	std::string line;
	int line_number = 0;
	while (std::getline(in, line)) {
		// The limit itself still passes: with 499, a line of 499 characters is handed over and one
		// of 500 ends the reading.
		if (line.size() > static_cast<size_t>(rules.max_length)) {
			if (stopped_at) {
				*stopped_at = line_number;
			}
			return false;
		}
		on_line(line, line_number);
		++line_number;
	}
	return true;
}

const char* const NUL_LINE_MESSAGE = "the line holds a NUL character";

bool CleanTextLine(const std::string& raw, const cTextLineRules& rules, std::string& cleaned, bool* bad)
{
	if (bad) {
		*bad = false;
	}
	// Both tests look at the line as read: a "#" after blanks is no comment.
	if (raw.size() <= static_cast<size_t>(rules.skip_up_to) || raw[0] == '#') {
		return false;
	}
	if (raw.find('\0') != std::string::npos) {
		if (bad) {
			*bad = true;
		}
		return false;
	}
	cleaned.clear();
	cleaned.reserve(raw.size());
	for (char c : raw) {
		if (c == '\r') {
			continue;
		}
		cleaned += (c == '\t') ? ' ' : c;
	}
	const size_t last = cleaned.find_last_not_of(' ');
	// A line of blanks alone becomes empty here and still counts as accepted, so handlers must
	// cope with an empty string.
	cleaned.erase(last == std::string::npos ? 0 : last + 1);
	if (rules.trim_start) {
		cleaned.erase(0, cleaned.find_first_not_of(' '));
	}
	return true;
}

bool ReadTextLines(std::istream& in, const cTextLineRules& rules, const TextLineHandler& on_line)
{
	std::string cleaned;
	return ReadRawTextLines(in, rules, [&](const std::string& raw, int line_number) {
		if (CleanTextLine(raw, rules, cleaned)) {
			on_line(cleaned, line_number);
		}
	});
}

std::vector<std::string> SplitTokens(const std::string& line, bool repeat_last)
{
	std::vector<std::string> tokens;
	size_t start = 0;
	// "a  b" gives "a", "" and "b"; the rest after the last blank is pushed even when empty, so
	// tokens.back() below has an element.
	for (;;) {
		const size_t blank = line.find(' ', start);
		if (blank == std::string::npos) {
			tokens.push_back(line.substr(start));
			break;
		}
		tokens.push_back(line.substr(start, blank - start));
		start = blank + 1;
	}
	if (repeat_last) {
		tokens.push_back(tokens.back());
	}
	return tokens;
}
