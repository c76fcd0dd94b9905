// The shared line reader keeps what its header promises, under each rule
// set: a line longer than the limit ends the reading (false) and no such
// line comes out; every physical line counts, from 0; short lines and lines
// with "#" first are skipped, and lines holding a NUL byte refused; a cleaned line has no carriage return, tab or
// trailing blank (nor a leading one when the rules trim the start); tokens
// split at every single blank.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/text_lines.h"

namespace {

// Pairs a rule set with the label that opens every failure message CheckRules gives for it. The
// pointer is dereferenced without a check, so an entry must point to real rules.
struct NamedRules {
	const char* name;
	const cTextLineRules* rules;
};

const NamedRules kRuleSets[] = {
	{"preferences", &PreferencesLineRules}, {"level", &LevelLineRules}, {"world list", &WorldListLineRules},
	{"world", &WorldLineRules},             {"savegame", &SavegameLineRules},
};

// The physical lines as the header describes them, up to the first one
// over the limit; *ended_early tells whether there was one.
std::vector<std::string> ExpectedLines(const std::string& text, int max_length, bool* ended_early)
{
	std::vector<std::string> lines;
	*ended_early = false;
	size_t start = 0;
	// Stopping at the text's size means a closing line feed starts no further line: "a\n" gives
	// one line, "\n" gives one empty line and an empty text gives none.
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		if (end == std::string::npos) {
			end = text.size();
		}
		const std::string line = text.substr(start, end - start);
		// The limit itself is still allowed: a line of exactly max_length characters is kept, one
		// more character ends the reading. The long line is not added, nor is anything after it.
		if (line.size() > static_cast<size_t>(max_length)) {
			*ended_early = true;
			break;
		}
		lines.push_back(line);
		// For a last line without a line feed, end is the text's size, so start moves one past it
		// and the loop ends.
		start = end + 1;
	}
	return lines;
}

// What cleaning promises, written out from the header.
std::string ExpectedClean(const std::string& raw, bool trim_start)
{
	// Carriage returns go and tabs turn into blanks before any trimming, so "a\t\r" first becomes
	// "a " and then "a". Trimming first would leave the blank made from the tab.
	std::string out;
	for (char c : raw) {
		if (c != '\r') {
			out += c == '\t' ? ' ' : c;
		}
	}
	while (!out.empty() && out.back() == ' ') {
		out.pop_back();
	}
	if (trim_start) {
		// The trailing blanks are already gone here, so finding no other character means out is
		// empty and the erase removes nothing.
		out.erase(0, out.find_first_not_of(' ') == std::string::npos ? out.size() : out.find_first_not_of(' '));
	}
	return out;
}

void CheckTokens(const std::string& line, const std::string& where)
{
	// Two blanks in a row enclose an empty token: "a  b" has two blanks and must give "a", "" and
	// "b". An empty line must give a single empty token.
	const std::vector<std::string> tokens = SplitTokens(line);
	std::string joined;
	size_t blanks = 0;
	for (char c : line) {
		blanks += c == ' ' ? 1 : 0;
	}
	FUZZ_CHECK(tokens.size() == blanks + 1, where + ": not one token more than blanks");
	for (size_t i = 0; i < tokens.size(); ++i) {
		FUZZ_CHECK(tokens[i].find(' ') == std::string::npos, where + ": a token holds a blank");
		joined += (i ? " " : "") + tokens[i];
	}
	FUZZ_CHECK(joined == line, where + ": the tokens do not join to the line");
	// With repeat_last, "a b" must come back as "a", "b", "b". The size is compared first, so the
	// last element is there when the range leaves it out.
	const std::vector<std::string> repeated = SplitTokens(line, true);
	FUZZ_CHECK(repeated.size() == tokens.size() + 1 && repeated.back() == tokens.back() &&
	               std::vector<std::string>(repeated.begin(), repeated.end() - 1) == tokens,
	           where + ": repeat_last does not append the last token once more");
}

// Works in two stages: the raw reader is compared with ExpectedLines, then each expected line is
// walked to decide whether the cleaning reader should have passed it on, and in what form.
void CheckRules(const std::string& text, const NamedRules& set)
{
	const cTextLineRules& rules = *set.rules;
	const std::string name = set.name;
	bool ended_early = false;
	const std::vector<std::string> expected = ExpectedLines(text, rules.max_length, &ended_early);

	std::vector<std::string> raw;
	// Each reader uses up its stream, so both get their own over the same text.
	std::istringstream raw_in(text);
	const bool raw_whole = ReadRawTextLines(raw_in, rules, [&](const std::string& line, int number) {
		// The lines collected so far equal the number the next one must carry, which is why the
		// line is stored only after this check.
		FUZZ_CHECK(number == static_cast<int>(raw.size()), name + ": raw line numbers skip or repeat");
		FUZZ_CHECK(line.size() <= static_cast<size_t>(rules.max_length), name + ": a line over the limit came out");
		FUZZ_CHECK(line.find('\n') == std::string::npos, name + ": a line holds its line feed");
		raw.push_back(line);
	});
	FUZZ_CHECK(raw_whole == !ended_early, name + ": the result does not tell whether a long line ended the reading");
	FUZZ_CHECK(raw == expected, name + ": the raw lines are not the file's lines up to the first long one");

	std::vector<std::pair<int, std::string>> cleaned;
	std::istringstream in(text);
	const bool whole = ReadTextLines(in, rules, [&](const std::string& line, int number) {
		cleaned.emplace_back(number, line);
	});
	FUZZ_CHECK(whole == raw_whole, name + ": ReadTextLines and ReadRawTextLines disagree on the long line");

	size_t next = 0;
	for (size_t i = 0; i < expected.size(); ++i) {
		const std::string& line = expected[i];
		const std::string where = name + ", line " + std::to_string(i);
		// The length is tested first, so an empty line already counts as short when skip_up_to is
		// 0 and its first character is not looked at.
		const bool short_or_comment = line.size() <= static_cast<size_t>(rules.skip_up_to) || line[0] == '#';
		// Being short or a comment wins over holding a NUL byte: such a line is skipped without
		// being reported as bad.
		const bool nul = !short_or_comment && line.find('\0') != std::string::npos;
		const bool skipped = short_or_comment || nul;
		std::string clean;
		bool bad = false;
		FUZZ_CHECK(CleanTextLine(line, rules, clean, &bad) == !skipped, where + ": CleanTextLine's skip is wrong");
		FUZZ_CHECK(bad == nul, where + ": a line holding a NUL byte is not refused as bad, or another one is");
		if (skipped) {
			FUZZ_CHECK(next >= cleaned.size() || cleaned[next].first != static_cast<int>(i),
			           where + ": a skipped line reached the handler");
			continue;
		}
		FUZZ_CHECK(next < cleaned.size() && cleaned[next].first == static_cast<int>(i),
		           where + ": a line that is not skipped did not reach the handler under its number");
		const std::string& got = cleaned[next].second;
		++next;
		FUZZ_CHECK(got == clean, where + ": ReadTextLines and CleanTextLine clean differently");
		FUZZ_CHECK(got.find('\r') == std::string::npos && got.find('\t') == std::string::npos,
		           where + ": a carriage return or tab is left");
		FUZZ_CHECK(got.empty() || got.back() != ' ', where + ": a trailing blank is left");
		FUZZ_CHECK(!rules.trim_start || got.empty() || got[0] != ' ', where + ": a leading blank is left");
		FUZZ_CHECK(got == ExpectedClean(line, rules.trim_start), where + ": cleaning changed more than it may");
		CheckTokens(got, where);
	}
	// Anything left over was handed out twice, out of order or under a number that no expected
	// line has.
	FUZZ_CHECK(next == cleaned.size(), name + ": more lines reached the handler than the file has");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	// Built with an explicit size, so NUL bytes in the input stay in the text instead of ending
	// it.
	const std::string text(reinterpret_cast<const char*>(data), size);
	for (const NamedRules& set : kRuleSets) {
		CheckRules(text, set);
	}
	return 0;
}
