// The level file writer: its layout, and reader and writer agreeing.
#include <gtest/gtest.h>
#include <string>

#include "core/object_arrays.h"
#include "level/level.h"
#include "level/level_exit.h"
#include "level/level_fixture.h"
#include "objects/powerup.h"
#include "platform/globals.h"

namespace {

const std::string kHeader = "### Level Saved with Quillbrook V.0.97 ###\n### Level Saved on the \n";

TEST_F(LevelTest, SaveLoadSaveGivesTheSameFile)
{
	ASSERT_TRUE(LoadText("every", kEveryKind));
	ASSERT_TRUE(pLevel->Save());
	// Save writes over the file the level was loaded from, so the first text is kept as a string
	// before the second save replaces it.
	const std::string first = ReadFile("data/levels/every.txt");
	// Searching backwards from position 0 can match only at the very start, which makes this a
	// prefix test that leaves the date open.
	EXPECT_EQ(first.rfind("### Level Saved with Quillbrook V.0.97 ###\n### Level Saved on the ", 0), 0u);
	// The date line carries its own line feed: a blank line follows it.
	EXPECT_EQ(WithoutDateLine(first), "### Level Saved with Quillbrook V.0.97 ###\n\n" + std::string(kEveryKind));

	ASSERT_TRUE(pLevel->Load("data/levels/every.txt"));
	ASSERT_TRUE(pLevel->Save());
	// The two saves may carry different dates, so that line is cut from both texts.
	EXPECT_EQ(WithoutDateLine(ReadFile("data/levels/every.txt")), WithoutDateLine(first));
}

// A height in the file is flipped on loading, posy = 240 - y. So -32519 becomes 32759, where 8
// more pixels end at 32767, and 33008 becomes -32768: the two ends of a signed 16-bit coordinate.
// The x values reach the same ends without a flip.
TEST_F(LevelTest, ExtremeHeightsSurviveTheFlipBothWays)
{
	// The highest and lowest positions an 8 x 8 moon's rectangle can take.
	ASSERT_TRUE(LoadText("far", "Moon 10 -32519\nMoon 20 33008\nMoon 32759 0\nMoon -32768 0\n"));
	ASSERT_EQ(ActiveObjects.size(), 4u);
	ASSERT_TRUE(pLevel->Save());
	const std::string saved = ReadFile("data/levels/far.txt");
	for (const char* line : {"Moon 10 -32519\n", "Moon 20 33008\n", "Moon 32759 0\n", "Moon -32768 0\n"}) {
		EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
	}
}

TEST_F(LevelTest, OldFormsAreWrittenInTheirPresentForms)
{
	// The old exit becomes two objects: a passive door at 100 40 and an active exit at 113 -20,
	// which is 13 more in x and 60 less in y. The one background colour fills both colour lines,
	// and the enemies given without extra values get them on saving, 0 for SKWIB and 2 200 for
	// JPIRANHA.
	ASSERT_TRUE(LoadText("old", "Levelexit 100 40\n"
	                            "Enemy RTURTLE 5 6\n"
	                            "Enemy SKWIB 7 8\n"
	                            "Enemy JPIRANHA 9 10\n"
	                            "Background_Color 7 8 9\n"
	                            "Background_image_type 1\n"
	                            "Levelengine_version 0\n"
	                            "ClimbSprite tiles/a.png 1 2 MASSIVE\n"));
	ASSERT_TRUE(pLevel->Save());
	const std::string text = WithoutDateLine(ReadFile("data/levels/old.txt"));
	// The default music is left out; the hero stands where he was made.
	EXPECT_EQ(text, "### Level Saved with Quillbrook V.0.97 ###\n\n"
	                "Levelengine_version 1\n\n"
	                "Mod_Camera 0 0 0\n"
	                "Background_color_1 7 8 9\n"
	                "Background_color_2 7 8 9\n\n"
	                "Background_image_type 1\n"
	                "Background_image_1 game/background/wood_1.png\n\n"
	                "Player 120 240\n\n"
	                "### Massive Objects ###\n"
	                "Sprite tiles/a.png 1 2 MASSIVE\n"
	                "\n### Passive Objects ###\n"
	                "Sprite game/level/door_yellow_1.png 100 40 PASSIVE\n"
	                "\n### Enemy Objects ###\n"
	                "Enemy TURTLE 5 6\n"
	                "Enemy SKWIB 7 8 0\n"
	                "Enemy JPIRANHA 9 10 2 200\n"
	                "\n### Active Objects ###\n"
	                "Levelexit 113 -20 0 \n");
}

TEST_F(LevelTest, ItemsMadeDuringPlayAreNotSaved)
{
	ASSERT_TRUE(LoadText("play", "Goldpiece 1 2\nMoon 3 4\nGoldpiece 5 6\n"));
	// One gold piece is flagged and the other is not, so the flag, not the type, must decide what
	// is left out.
	ActiveObjects[0]->spawned = true;
	ActiveObjects[1]->spawned = true;
	AddActiveObject(new cMushroom(0.0, 0.0, TYPE_MUSHROOM_RED));
	// Positions are start positions, not where play moved the objects.
	ActiveObjects[2]->posx = 500.0;
	ASSERT_TRUE(pLevel->Save());
	const std::string text = ReadFile("data/levels/play.txt");
	// Taking the rest of the file makes any extra line fail the comparison. If the heading were
	// missing, substr would throw.
	const std::string active = text.substr(text.find("### Active Objects ###\n"));
	EXPECT_EQ(active, "### Active Objects ###\nGoldpiece 5 6\n");
}

TEST_F(LevelTest, EmptyMusicIsWrittenAsABareKeywordAndReadBackAsTheDefault)
{
	ASSERT_TRUE(pLevel->New("data/levels/fresh.txt"));
	// There is no Save before this read: New has to write the file itself.
	const std::string text = ReadFile("data/levels/fresh.txt");
	EXPECT_NE(text.find("\nMusic \nMod_Camera 0 0 0\n"), std::string::npos) << text;

	StdoutCapture out;
	ASSERT_TRUE(pLevel->Load("data/levels/fresh.txt"));
	// The reader counts lines from 0: two header lines, a blank, the engine version and another
	// blank are 0 to 4, so Music is 5.
	EXPECT_NE(out.Text().find("fresh : line 5 Error : \nError : Music needs 2 parameters\n"), std::string::npos);
	EXPECT_EQ(pLevel->music, "data/music/land/land_1.ogg");
}

// The reader would stop at such a line and lose every line after it.
TEST_F(LevelTest, LineTooLongForTheReaderIsSkippedWithAWarning)
{
	ASSERT_TRUE(LoadText("long", "Moon 1 2\n"));
	// The two exits lie on either side of the length limit: the 500 letter name must be dropped,
	// the 460 letter one kept.
	AddActiveObject(new cLevelExit(3.0, 4.0, 0, "data/levels/" + std::string(500, 'x') + ".txt"));
	AddActiveObject(new cLevelExit(5.0, 6.0, 0, "data/levels/" + std::string(460, 'y') + ".txt"));
	AddActiveObject(new cMoon(7.0, 8.0));

	StdoutCapture out;
	ASSERT_TRUE(pLevel->Save());
	EXPECT_EQ(out.Text().rfind("Warning : ", 0), 0u);

	ASSERT_TRUE(pLevel->Load("data/levels/long.txt"));
	// Three objects are the first moon, the shorter exit and the last moon, which shows that
	// reading went on past the dropped line.
	ASSERT_EQ(ActiveObjects.size(), 3u);
	EXPECT_EQ(ActiveObjects[1]->type, TYPE_LEVELEXIT);
	EXPECT_EQ(ActiveObjects[2]->type, TYPE_MOON);
}

}  // namespace
