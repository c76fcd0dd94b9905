// The savegame file: its exact bytes, the reader's keys and messages, the slot texts.
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "savegame/savegame.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// Works in the current directory with real files. The mkdir results are ignored, so folders left
// by an earlier test are accepted, slot files included.
class SavegameFile : public testing::Test {
protected:
	void SetUp() override
	{
		mkdir("savegames", 0755);
		mkdir("data", 0755);
		mkdir("data/levels", 0755);
		// Load looks the level name up under data/levels, so this file has to exist for the sample
		// to be read back without an error.
		WriteFile("data/levels/pelm_3.txt", "# a level\n");
	}
	cSavegame savegame;
};

// The values reappear in kSampleFile, so the two change together. The time stamp has the form
// ctime gives: a newline at the end and a day below 10 padded with a second space.
cSave Sample()
{
	cSave save;
	save.Description = "before the castle";
	save.Version = 5;
	save.Level_name = "pelm_3.txt";
	save.Time_Stamp = "Sat Dec  5 15:58:27 2026\n";
	save.Lives = 4;
	save.Points = 1234;
	save.Goldpieces = 56;
	save.State = 2;
	save.Itembox_Item = 23;
	save.PosX = 100;
	save.PosY = 535;
	save.OWsave = 0;
	save.OWNlevel = 2;
	save.OWSlevel = 0;
	save.OWCurr_WP = 2;
	save.OverWorld = 0;
	return save;
}

// The header names the slot, so this text matches a save to slot 3 only.
const char* const kSampleFile =
	"## Savegame File at Slot 3 with Savegame V.2.1 ,Game V.0.97 ##\n"
	"\n"
	"Save_Time_Stamp Sat Dec  5 15:58:27 2026\n"
	"Save_Description before_the_castle\n"
	"Save_Version 5\n"
	"Level_name pelm_3.txt\n"
	"Lives 4\n"
	"Points 1234\n"
	"Goldpieces 56\n"
	"Position 100 535\n"
	"State 2\n"
	"Itembox_Item 23\n"
	"\n"
	"## OverWorld Data ##\n"
	"\n"
	"OWsave 0\n"
	"OWNlevel 2\n"
	"OWSlevel 0\n"
	"OWCurr_WP 2\n"
	"OverWorld 0\n";

TEST_F(SavegameFile, WritesItsExactBytesAndReadsThemBack)
{
	cSave save = Sample();
	ASSERT_TRUE(savegame.Save(3, &save));
	EXPECT_EQ(save.Description, "before_the_castle");
	EXPECT_EQ(ReadFile("savegames/3.sav"), kSampleFile);

	StdoutCapture out;
	// The reader reorders the stamp: the weekday is dropped, and the double space before the 5
	// does not count as an empty word. Underscores stay in the loaded description; GetDescription
	// turns them back into spaces.
	const cSave read = savegame.Load(3);
	EXPECT_EQ(out.Text(), "");  // a day below 10 reads without an error
	EXPECT_EQ(read.Description, "before_the_castle");
	EXPECT_EQ(read.Time_Stamp, "15:58:27 5.Dec 2026");
	EXPECT_EQ(read.Version, 5);
	EXPECT_EQ(read.Level_name, "pelm_3.txt");
	EXPECT_EQ(read.Lives, 4);
	EXPECT_EQ(read.Points, 1234);
	EXPECT_EQ(read.Goldpieces, 56);
	EXPECT_EQ(read.State, 2);
	EXPECT_EQ(read.Itembox_Item, 23);
	EXPECT_EQ(read.PosX, 100);
	EXPECT_EQ(read.PosY, 535);
	EXPECT_EQ(read.OWNlevel, 2);
	EXPECT_EQ(read.OWCurr_WP, 2);

	EXPECT_TRUE(savegame.IsValid(3));
	EXPECT_FALSE(savegame.IsValid(4));
	EXPECT_EQ(savegame.GetDescription(3, true), "before the castle");
	EXPECT_EQ(savegame.GetDescription(3, false),
	          "3. before the castle      Level : pelm_3.txt  Date : 15:58:27 5.Dec 2026");
	EXPECT_EQ(savegame.GetDescription(4, false), "4. Free Save");
	EXPECT_EQ(savegame.GetDescription(4, true), "4. Free Save");
}

TEST_F(SavegameFile, AFailedWriteKeepsTheOldSlot)
{
	cSave save = Sample();
	ASSERT_TRUE(savegame.Save(3, &save));
	// The changed value would show up in the file if the failing write got through after all.
	save.Points = 1;
	{
		// A full disk: it takes 16 bytes and no more.
		signal(SIGXFSZ, SIG_IGN);
		// With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
		// process, so Save gets to report it.
		rlimit saved;
		getrlimit(RLIMIT_FSIZE, &saved);
		rlimit small = saved;
		small.rlim_cur = 16;
		ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
		const bool written = savegame.Save(3, &save);
		// The limit holds for every file the process writes, possibly the test's own output too,
		// so it is lifted before the result is checked.
		setrlimit(RLIMIT_FSIZE, &saved);
		EXPECT_FALSE(written);
	}
	EXPECT_EQ(ReadFile("savegames/3.sav"), kSampleFile);

	// A folder in the slot's place.
	ASSERT_EQ(mkdir("savegames/5.sav", 0755), 0);
	StdoutCapture out;
	EXPECT_FALSE(savegame.Save(5, &save));
	EXPECT_EQ(out.Text().rfind("Error : Savegame savegames/5.sav could not be saved\nReason : ", 0), 0u);
}

// Saves stay in the game's own folder: a "savegames" that is a link is
// refused as the screenshots folder is.
TEST_F(SavegameFile, ASavegamesFolderThatIsALinkIsNotWrittenThrough)
{
	// The folder from SetUp moves aside and a link of the same name leads to it, so a write
	// through the link would land in elsewhere.
	ASSERT_EQ(rename("savegames", "elsewhere"), 0);
	ASSERT_EQ(symlink("elsewhere", "savegames"), 0);
	cSave save = Sample();
	StdoutCapture out;
	EXPECT_FALSE(savegame.Save(1, &save));
	EXPECT_EQ(out.Text(), "Error : Savegame savegames/1.sav could not be saved\nReason : the savegames folder is a link\n");
	// ls -A also lists names that begin with a dot, so a leftover temporary file would fail this
	// too.
	EXPECT_EQ(system("test -z \"$(ls -A elsewhere)\""), 0);
}

// A long file of bad lines: every line is reported, each message quotes at
// most the start of the description, and the description is marked a few
// times, not once for every line, so that the output grows with the file.
TEST_F(SavegameFile, ALongBadFileGivesOutputInProportionToIt)
{
	std::string file = "Save_Description " + std::string(900, 'd') + "\n";
	for (int i = 0; i < 3000; ++i) {
		file += i % 2 ? "Bogus 1\n" : "Points 1 2\n";
	}
	WriteFile("savegames/2.sav", file);
	StdoutCapture out;
	const cSave read = savegame.Load(2);
	const std::string text = out.Text();
	// The bound is 40 * 29418 = 1176720 bytes. Quoting all 900 letters in each of 3000 messages
	// would take 2700000 and break it.
	EXPECT_LT(text.size(), 40 * file.size());
	// A quote is cut at 60 characters. By the second message the description begins with the 14
	// characters of the mark, which leaves room for 46 letters, and substr(14) shortens start to
	// exactly that.
	const std::string start = std::string(60, 'd') + "...";
	EXPECT_EQ(text.rfind(start + " : Line 1, error : Points needs 2 parameters\n"
	                     "Savegame Error at Slot : 2\n"
	                     "Savegame Error : Unsupported : " + start.substr(14) + " : line 2, Unknown Command : Bogus\n"
	                     "Savegame Error at Slot : 2\n",
	                     0),
	          0u)
		<< text.substr(0, 400);
	// The cut applies to messages only: the description keeps its 900 letters behind three marks.
	EXPECT_EQ(read.Description, "Unsupported : Unsupported : Unsupported : " + std::string(900, 'd'));
}

TEST_F(SavegameFile, AMissingSlotGivesTheDefaults)
{
	StdoutCapture out;
	const cSave read = savegame.Load(7);
	EXPECT_EQ(out.Text(), "Savegame_Load : No Savegame found at Slot : savegames/7.sav\n");
	EXPECT_EQ(read.Level_name, "pelm_1.txt");
	EXPECT_EQ(read.Description, "");
	EXPECT_EQ(read.Lives, 0);
}

// The inner braces of a row fill the NamedCase base, which comes first in aggregate
// initialisation. An empty printed means that Load must say nothing at all.
struct LineCase : NamedCase {
	const char* lines;
	const char* printed;
	const char* description;
};

class SavegameLines : public SavegameFile, public testing::WithParamInterface<LineCase> {};

TEST_P(SavegameLines, ReportAndMarkTheDescription)
{
	const LineCase& c = GetParam();
	WriteFile("savegames/2.sav", c.lines);
	StdoutCapture out;
	const cSave read = savegame.Load(2);
	EXPECT_EQ(out.Text(), c.printed);
	EXPECT_EQ(read.Description, c.description);
}

// Line numbers count from 0, and a parameter count includes the key: Points 1 2 has three where
// two are needed, and the time stamp without its year has five of six. Each bad line here puts one
// mark before the description. When the error comes first, the mark alone becomes the description
// and a later description line is not taken. The level outside the folder names the very file
// SetUp wrote, so it is refused for its path, not for being absent.
INSTANTIATE_TEST_SUITE_P(
	Savegame, SavegameLines,
	testing::Values(
		LineCase{{"no description"}, "Lives 3\n", "", "No Description"},
		LineCase{{"Lifes is Lives"}, "Lifes 7\nSave_Description a\n", "", "a"},
		LineCase{{"no lives left is a count"}, "Save_Description a\nLives 0\n", "", "a"},
		LineCase{{"negative lives"}, "Save_Description a\nLives -1\n",
	             "Savegame Error : line 1 : Lives is not a valid number\nSavegame Error at Slot : 2\n", "Unsupported : a"},
		LineCase{{"a bad line before the description"}, "Points x\nSave_Description a\n",
	             "Savegame Error : line 0 : Points is not a number\nSavegame Error at Slot : 2\n", "Unsupported : "},
		LineCase{{"two bad lines"}, "Save_Description a\nState x\nOWsave y\n",
	             "Savegame Error : line 1 : State is not a number\nSavegame Error at Slot : 2\n"
	             "Savegame Error : line 2 : OWsave is not a number\nSavegame Error at Slot : 2\n",
	             "Unsupported : Unsupported : a"},
		LineCase{{"a key in lower case"}, "Save_Description a\nlives 3\n",
	             "Savegame Error : a : line 1, Unknown Command : lives\nSavegame Error at Slot : 2\n", "Unsupported : a"},
		LineCase{{"count with the description in front"}, "Save_Description a\nPoints 1 2\n",
	             "a : Line 1, error : Points needs 2 parameters\nSavegame Error at Slot : 2\n", "Unsupported : a"},
		LineCase{{"position count"}, "Position 1\n",
	             " : Savegame Error : line 0 : Position needs 3 parameters\nSavegame Error at Slot : 2\n",
	             "Unsupported : "},
		LineCase{{"y position"}, "Position 1 y\n",
	             "Savegame Error : line 0 : Y Position is not a number\nSavegame Error at Slot : 2\n", "Unsupported : "},
		LineCase{{"the world"}, "OverWorld 1 2\n",
	             " : Savegame Error : line 0, error : OverWorld needs 2 parameters\nSavegame Error at Slot : 2\n",
	             "Unsupported : "},
		LineCase{{"item box"}, "Itembox_Item z\n",
	             "Savegame Error : line 0 : Itembox_item is not a number\nSavegame Error at Slot : 2\n", "Unsupported : "},
		LineCase{{"a level not there"}, "Level_name gone.txt\n",
	             "Savegame Error : line 0, Level not found : data/levels/gone.txt\nSavegame Error at Slot : 2\n",
	             "Unsupported : "},
		LineCase{{"a level outside the level folder"}, "Level_name ../levels/pelm_3.txt\n",
	             "Savegame Error : line 0, Level not found : data/levels/../levels/pelm_3.txt\n"
	             "Savegame Error at Slot : 2\n",
	             "Unsupported : "},
		LineCase{{"time stamp count"}, "Save_Time_Stamp Sat Dec 19 15:58:27\n",
	             " : Savegame Error : line 0, Save_Time_Stamp needs 6 parameters\nSavegame Error at Slot : 2\n",
	             "Unsupported : "},
		LineCase{{"the second description is ignored"}, "Save_Description a\nSave_Description b\n", "", "a"}));

// Each number key reads into its own field, and a line with a value too many
// gets that key's own wording of the count.
TEST_F(SavegameFile, EachNumberKeyFillsItsFieldAndWordsItsCount)
{
	// The pointer to member lets one loop check a different int of cSave for each key; Lifes and
	// Lives share one. The loop adds the description and the slot line around count_message.
	const struct {
		const char* key;
		int cSave::*field;
		const char* count_message;
	} keys[] = {
		{"Lifes", &cSave::Lives, "Savegame Error : line 2 : Lifes needs 2 parameters"},
		{"Lives", &cSave::Lives, "Savegame Error : line 2 : Lives needs 2 parameters"},
		{"Points", &cSave::Points, "Line 2, error : Points needs 2 parameters"},
		{"Goldpieces", &cSave::Goldpieces, "Savegame Error : line 2, Goldpieces needs 2 parameters"},
		{"State", &cSave::State, "Savegame Error : line 2, State needs 2 parameters"},
		{"Itembox_Item", &cSave::Itembox_Item, "Line 2, error : Itembox_Item needs 2 parameters"},
		{"Save_Version", &cSave::Version, "Savegame Error : line 2, Save_Version needs 2 parameters"},
		{"OWsave", &cSave::OWsave, "Savegame Error : line 2, OWsave needs 2 parameters"},
		{"OWNlevel", &cSave::OWNlevel, "Savegame Error : line 2, error : OWNlevel needs 2 parameters"},
		{"OWSlevel", &cSave::OWSlevel, "Savegame Error : line 2, error : OWSlevel needs 2 parameters"},
		{"OWCurr_WP", &cSave::OWCurr_WP, "Savegame Error : line 2, error : OWCurr_WP needs 2 parameters"},
		{"OverWorld", &cSave::OverWorld, "Savegame Error : line 2, error : OverWorld needs 2 parameters"},
	};
	for (const auto& k : keys) {
		SCOPED_TRACE(k.key);
		WriteFile("savegames/2.sav", std::string("Save_Description a\n") + k.key + " 9\n" + k.key + " 1 2\n");
		StdoutCapture out;
		const cSave read = savegame.Load(2);
		EXPECT_EQ(read.*k.field, 9);
		EXPECT_EQ(out.Text(), std::string("a : ") + k.count_message + "\nSavegame Error at Slot : 2\n");
	}
}

TEST_F(SavegameFile, ALevelNotThereLeavesTheFirstLevel)
{
	// The bad level line does not stop the reader: the Lives line after it still counts.
	WriteFile("savegames/2.sav", "Level_name gone.txt\nLives 2\n");
	StdoutCapture out;
	const cSave read = savegame.Load(2);
	EXPECT_EQ(read.Level_name, "pelm_1.txt");
	EXPECT_EQ(read.Lives, 2);
}

}  // namespace
