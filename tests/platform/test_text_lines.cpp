// The shared line rule of every text-file reader.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/text_lines.h"
#include "support/named_case.h"

namespace {

using Lines = std::vector<std::pair<int, std::string>>;

struct ReadCase : NamedCase {
	std::string file;
	cTextLineRules rules;
	Lines expected;
	bool complete; // no over-long line ended the reading
};

class TextLinesRead : public testing::TestWithParam<ReadCase> {};

TEST_P(TextLinesRead, SkipsCleansAndNumbers)
{
	const ReadCase& c = GetParam();
	std::istringstream in(c.file);
	Lines got;
	const bool complete = ReadTextLines(in, c.rules, [&](const std::string& line, int number) {
		got.emplace_back(number, line);
	});
	EXPECT_EQ(got, c.expected);
	EXPECT_EQ(complete, c.complete);
}

const std::string k499(499, 'x');
const std::string k500(500, 'x');
const std::string k999(999, 'y');

INSTANTIATE_TEST_SUITE_P(
	Cases, TextLinesRead,
	testing::Values(
		// Skipped lines still count: "Bpp" is line 1, the comment line 2.
		ReadCase{"numbers_count_skipped_lines", "Music 1\nBpp\n# Audio\nSounds 0\n", LevelLineRules,
		         {{0, "Music 1"}, {3, "Sounds 0"}}, true},
		// Five characters: skipped by the level rule, read by the world-file rule.
		ReadCase{"five_chars_level", "abcde\nabcdef\n", LevelLineRules, {{1, "abcdef"}}, true},
		ReadCase{"five_chars_world", "abcd\nabcde\n", WorldLineRules, {{1, "abcde"}}, true},
		// The carriage return counts toward the length as read.
		ReadCase{"cr_counts_for_length", "abcd\r\nabc\r\n", WorldLineRules, {{0, "abcd"}}, true},
		// Only a "#" in the very first column is a comment.
		ReadCase{"hash_only_first_column", "#Sprite a b\n  #Sprite a\n", LevelLineRules, {{1, "#Sprite a"}},
		         true},
		// Tabs become blanks; a tab plus a blank gives an empty token later.
		ReadCase{"tabs_and_cr", "Key_up\t5\r\nKey_up \t7  \t\r\n", LevelLineRules,
		         {{0, "Key_up 5"}, {1, "Key_up  7"}}, true},
		// The preferences keep their leading blanks.
		ReadCase{"preferences_trim_end_only", "  Music 1 \t\n", PreferencesLineRules, {{0, "  Music 1"}}, true},
		ReadCase{"level_trims_both_ends", "  Music 1 \t\n", LevelLineRules, {{0, "Music 1"}}, true},
		// Blank-only lines longer than the minimum come out empty, not skipped.
		ReadCase{"blank_line_is_empty", " \t \t \r\n", LevelLineRules, {{0, ""}}, true},
		// 499 characters are taken, 500 end the reading; earlier lines stand.
		ReadCase{"limit_499", "first line\n" + k499 + "\n" + k500 + "\nlater line\n", LevelLineRules,
		         {{0, "first line"}, {1, k499}}, false},
		ReadCase{"limit_999", k999 + "\n" + k999 + "y\nlater line\n", SavegameLineRules, {{0, k999}}, false},
		ReadCase{"last_line_without_feed", "Music 1\nSounds 1", PreferencesLineRules,
		         {{0, "Music 1"}, {1, "Sounds 1"}}, true},
		ReadCase{"over_long_last_line", "Music 1\n" + k500, PreferencesLineRules, {{0, "Music 1"}}, false}));

TEST(TextLines, RawReaderHandsLinesOverUncleaned)
{
	std::istringstream in("# c\n\tab\r\n");
	Lines got;
	EXPECT_TRUE(ReadRawTextLines(in, LevelLineRules, [&](const std::string& line, int n) { got.emplace_back(n, line); }));
	EXPECT_EQ(got, (Lines{{0, "# c"}, {1, "\tab\r"}}));
}

TEST(TextLines, SplitAtEverySingleBlank)
{
	using Tokens = std::vector<std::string>;
	EXPECT_EQ(SplitTokens("Sprite a.png 10 20"), (Tokens{"Sprite", "a.png", "10", "20"}));
	EXPECT_EQ(SplitTokens("Key_up  7"), (Tokens{"Key_up", "", "7"}));
	EXPECT_EQ(SplitTokens(""), (Tokens{""}));
	EXPECT_EQ(SplitTokens("  Music"), (Tokens{"", "", "Music"}));
	// The repeated last token: a one-word line sees its word as its value.
	EXPECT_EQ(SplitTokens("Music", true), (Tokens{"Music", "Music"}));
	EXPECT_EQ(SplitTokens("Music 1", true), (Tokens{"Music", "1", "1"}));
}

} // namespace
