// The level file reader: every command's checks, messages and effects.
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/object_arrays.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/background.h"
#include "level/level.h"
#include "level/level_exit.h"
#include "level/level_fixture.h"
#include "objects/player.h"
#include "platform/globals.h"
#include "platform/preferences.h"

namespace {

// The reader's messages come in two layouts: this one breaks the line after "Error :", while
// kShort goes on in the same line. The cases compare the whole output, so a message moved from one
// layout to the other fails.
const std::string kLong = "t : line 0 Error : \n";
const std::string kShort = "t : line 0 Error : ";

// One line of a level file, all that reading it prints, and the objects it leaves. A refused line
// has to show both its message and four zero counts, or an object could slip in despite the error.
struct LineCase {
	const char* line;
	std::string output;
	// Objects made: massive, passive, enemy, active.
	int counts[4];
};

void PrintTo(const LineCase& c, std::ostream* os)
{
	*os << '"' << c.line << '"';
}

class ReaderLines : public LevelTest, public testing::WithParamInterface<LineCase> {};

// Each case is the only line of the level "t", so it is line 0.
TEST_P(ReaderLines, PrintsItsExactMessage)
{
	const LineCase& c = GetParam();
	StdoutCapture out;
	// Loading succeeds even when the line is refused: a bad line costs only itself, not the level.
	// The text has no line break at its end, so a last line without one has to be read as well.
	ASSERT_TRUE(LoadText("t", c.line));
	EXPECT_EQ(out.Text(), c.output);
	// The sizes are unsigned and the expected counts are int, hence the casts.
	EXPECT_EQ(static_cast<int>(MassiveObjects.size()), c.counts[0]);
	EXPECT_EQ(static_cast<int>(PassiveObjects.size()), c.counts[1]);
	EXPECT_EQ(static_cast<int>(EnemyObjects.size()), c.counts[2]);
	EXPECT_EQ(static_cast<int>(ActiveObjects.size()), c.counts[3]);
}

// The parameter counts in the messages include the command, so "Moon 10" has two of its three.
// Each space separates, so "Moon  10 20" has an empty parameter too many. The tile tiles/a.png is
// 8 pixels wide: at x 32759 its right edge is 32767 and fits, at 32760 it does not. A file y is
// subtracted from the screen height, and 240 - (-2147483648) overflows a 32-bit int, so the range
// check must not rely on such a result.
INSTANTIATE_TEST_SUITE_P(
	Level, ReaderLines,
	testing::Values(
		// The line rule.
		LineCase{"Moon 10 20", "", {0, 0, 0, 1}},
		// Objects whose rectangle would leave the 16-bit positions are refused,
		// the smallest and largest numbers a file can hold too.
		LineCase{"Moon 10 -2147483648", "t : line 0 Error : Moon lies outside the positions a level can hold ( -32768 to 32767 )\n", {0, 0, 0, 0}},
		LineCase{"Moon -2147483648 2147483647", "t : line 0 Error : Moon lies outside the positions a level can hold ( -32768 to 32767 )\n", {0, 0, 0, 0}},
		LineCase{"Sprite tiles/a.png 32760 40 MASSIVE", "t : line 0 Error : Sprite lies outside the positions a level can hold ( -32768 to 32767 )\n", {0, 0, 0, 0}},
		LineCase{"Sprite tiles/a.png 32759 40 MASSIVE", "", {1, 0, 0, 0}},
		LineCase{"Levelexit 32767 240", "t : line 0 Error : Levelexit lies outside the positions a level can hold ( -32768 to 32767 )\n", {0, 0, 0, 0}},
		LineCase{"Moon\t10\t20\r", "", {0, 0, 0, 1}},
		LineCase{"  Moon 10 20  ", "", {0, 0, 0, 1}},
		LineCase{"#Moon 10 20", "", {0, 0, 0, 0}},
		LineCase{" #Moon 10 20", kShort + "Unknown Command : #Moon\n", {0, 0, 0, 0}},
		LineCase{"Moon 10", kLong + "Error : Moon needs 3 parameters\n", {0, 0, 0, 0}},
		LineCase{"Moon ", "", {0, 0, 0, 0}},
		LineCase{"Moon  10 20", kLong + "Error : Moon needs 3 parameters\n", {0, 0, 0, 0}},
		LineCase{"      \t\r", "", {0, 0, 0, 0}},
		LineCase{"Moon x 20", kShort + "x is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Moon 1 2.5", kShort + "2.5 is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Moon -10 -20", "", {0, 0, 0, 1}},
		LineCase{"Foo 1 2", kShort + "Unknown Command : Foo\n", {0, 0, 0, 0}},
		// Tiles.
		LineCase{"Sprite tiles/a.png 0 0 MASSIVE", "", {1, 0, 0, 0}},
		LineCase{"Sprite /tiles/a.png 0 0 PASSIVE", "", {0, 1, 0, 0}},
		LineCase{"Sprite data/pixmaps/tiles/a.png 0 0 HALFMASSIVE", "", {0, 0, 0, 1}},
		LineCase{"Sprite tiles/old.png 0 0 PASSIVE", "", {0, 1, 0, 0}},
		LineCase{"Sprite tiles/a.png 0 0", kLong + "Error : Sprite needs 5 parameters\n", {0, 0, 0, 0}},
		LineCase{"ClimbSprite tiles/a.png 0 0 MASSIVE x", kLong + "Error : ClimbSprite needs 5 parameters\n",
		         {0, 0, 0, 0}},
		LineCase{"Sprite tiles/none.png x 0 MASSIVE", kShort + "file not found : data/pixmaps/tiles/none.png\n",
		         {0, 0, 0, 0}},
		LineCase{"Sprite tiles/a.png 0 y MASSIVE", kShort + "y is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Sprite tiles/a.png 0 0 SOLID",
		         kShort + "parameter five has to be MASSIVE, PASSIVE, or HALFMASSIVE\n", {0, 0, 0, 0}},
		// Enemies.
		LineCase{"Enemy SKWIB 100", "", {0, 0, 1, 0}},
		LineCase{"Enemy SKWIB 1 2 1", "", {0, 0, 1, 0}},
		LineCase{"Enemy SKWIB", kLong + "Error : Enemy needs more than 2 parameters\n", {0, 0, 0, 0}},
		LineCase{"Enemy SKWIB a 2", kShort + "a is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Enemy SKWIB 1 2 2", "Error : Skwib Color 2\n", {0, 0, 0, 0}},
		LineCase{"Enemy SKWIB 1 2 0 9", kLong + "Error : SKWIB needs 5 parameters\n", {0, 0, 0, 0}},
		LineCase{"Enemy TURTLE 1 2", "", {0, 0, 1, 0}},
		LineCase{"Enemy RTURTLE 1 2", "", {0, 0, 1, 0}},
		LineCase{"Enemy TURTLE 1 2 3", kLong + "Error : TURTLE needs 4 parameters\n", {0, 0, 0, 0}},
		LineCase{"Enemy JPIRANHA 1 2 0 150", "", {0, 0, 1, 0}},
		LineCase{"Enemy JPIRANHA 1 2 3", kShort + "Error : JPIRANHA needs 6 parameters\n", {0, 0, 0, 0}},
		LineCase{"Enemy JPIRANHA 1 2 x 5", kShort + "x is not a valid integer value\n", {0, 0, 0, 0}},
		// A plant that would vanish from the saved file, or never turn back.
		LineCase{"Enemy JPIRANHA 1 2 7 5", kShort + "Enemy JPIRANHA parameter 4 is not 0, 1, 2 or 3\n", {0, 0, 0, 0}},
		LineCase{"Enemy JPIRANHA 1 2 -1 5", kShort + "Enemy JPIRANHA parameter 4 is not 0, 1, 2 or 3\n", {0, 0, 0, 0}},
		LineCase{"Enemy JPIRANHA 1 2 3 -5", kShort + "Enemy JPIRANHA parameter 5 is negative\n", {0, 0, 0, 0}},
		LineCase{"Enemy JPIRANHA 1 2 3 0", "", {0, 0, 1, 0}},
		LineCase{"Enemy DARTLE 1 2 a", "", {0, 0, 1, 0}},
		LineCase{"Enemy DARTLE 1 2", kLong + "Line 0, error : DARTLE needs 5 parameters\n", {0, 0, 0, 0}},
		LineCase{"Enemy DARTLE 1 2 2", kShort + "Enemy DARTLE parameter 4 is not 1 or 0\n", {0, 0, 0, 0}},
		LineCase{"Enemy REX 1 2", "", {0, 0, 1, 0}},
		LineCase{"Enemy REX 1 2 3", kLong + "Line 0, error : REX needs 4 parameters\n", {0, 0, 0, 0}},
		LineCase{"Enemy BOO 1 2", kLong + "Line 0, error : BOO Unknown Enemy type\n", {0, 0, 0, 0}},
		// The position is checked before the kind is looked up.
		LineCase{"Enemy BOO x 2", kShort + "x is not a valid integer value\n", {0, 0, 0, 0}},
		// Items, boxes, exits, the player.
		LineCase{"Goldpiece 1 2 3", kLong + "Error : Goldpiece needs 3 parameters\n", {0, 0, 0, 0}},
		LineCase{"GoldBox 1 2", "", {0, 0, 0, 1}},
		LineCase{"SpinBox 1 x", kShort + "x is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Cloud 1 2", "", {0, 0, 0, 1}},
		LineCase{"EnemyStopper 1 2", "", {0, 0, 0, 1}},
		LineCase{"BonusBox 1 2", "", {0, 0, 0, 1}},
		LineCase{"BonusBox 1 2 LIFE", "", {0, 0, 0, 1}},
		LineCase{"BonusBox 1 2 GOLD", kShort + "Bonusbox type Error GOLD\n", {0, 0, 0, 0}},
		LineCase{"BonusBox 1 2 3 4", kLong + "Error : BonusBox needs 3-4 parameters\n", {0, 0, 0, 0}},
		LineCase{"Levelexit 1 2", "", {0, 1, 0, 1}},
		LineCase{"Levelexit 1 2 1 data/levels/b.txt", "", {0, 0, 0, 1}},
		LineCase{"Levelexit 1 2 beam", kShort + "beam is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Levelexit 1 2 0 data/levels/my level.txt", kLong + "Error : Levelexit needs 3-5 parameters\n",
		         {0, 0, 0, 0}},
		LineCase{"Player 1 2 3", kLong + "Error : Player needs 3 parameters\n", {0, 0, 0, 0}},
		// Settings.
		LineCase{"Music a", kLong + "No valid Music file\n", {0, 0, 0, 0}},
		LineCase{"Music ", kLong + "Error : Music needs 2 parameters\n", {0, 0, 0, 0}},
		LineCase{"Music land/none.ogg", kLong + "Music file not found : data/music/land/none.ogg\n", {0, 0, 0, 0}},
		LineCase{"Mod_Camera 400 0 0", "Warning : Mod_Camera_up not in a range between 0 - 400\n", {0, 0, 0, 0}},
		LineCase{"Mod_Camera 0 -200 300",
		         "Warning : Mod_Camera_left not in a range between -200 - 400\n"
		         "Warning : Mod_Camera_right not in a range between -200 - 400\n",
		         {0, 0, 0, 0}},
		LineCase{"Mod_Camera 0 0", kLong + "Error : Mod_Camera needs 4 parameters\n", {0, 0, 0, 0}},
		LineCase{"Mod_Camera 0 0 0 0", kLong + "Error : Mod_Camera needs 4 parameters\n", {0, 0, 0, 0}},
		// The first value that is no number is the one reported.
		LineCase{"Mod_Camera 0 x y", kShort + "x is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Background_color_1 300 -5 20",
		         "Warning : Background color red is not between 0 - 255\n"
		         "Warning : Background color green is not between 0 - 255\n",
		         {0, 0, 0, 0}},
		LineCase{"Background_color_2 1 2", kLong + "Error : Background_color_2 needs 4 parameters\n", {0, 0, 0, 0}},
		LineCase{"Background_Color 1 b 3", kShort + "b is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Background_image_type 6", kLong + "Not a valid Background_image_type number ( 6 )\n",
		         {0, 0, 0, 0}},
		LineCase{"Background_image_type 7", kLong + "Not a valid Background_image_type number ( 7 )\n",
		         {0, 0, 0, 0}},
		LineCase{"Background_image_type x", kLong + "Not a valid Background_image_type number ( 0 )\n",
		         {0, 0, 0, 0}},
		LineCase{"Background_image_type", kLong + "Error : Background_image_type needs 2 parameters\n",
		         {0, 0, 0, 0}},
		LineCase{"Background_image_1 a b", kLong + "Line 0, error : Background_image_1 needs 2 parameters\n",
		         {0, 0, 0, 0}},
		LineCase{"Background_image_1 ab", kLong + "Not a valid Background_image_1 file\n", {0, 0, 0, 0}},
		LineCase{"Background_image_1 none.png",
		         kLong + "Background_image_1 file not found : data/pixmaps/none.png\n", {0, 0, 0, 0}},
		LineCase{"Levelengine_version v", kShort + "v is not a valid integer value\n", {0, 0, 0, 0}},
		LineCase{"Levelengine_version 1 2", kLong + "Error : Levelengine_version needs 2 parameters\n",
		         {0, 0, 0, 0}}));

TEST_F(LevelTest, ReaderCreatesObjectsWithTheirValues)
{
	// Objects are appended to their arrays in the order of these lines, and the indexes used below
	// depend on it. A line added in the middle shifts those behind it.
	const std::string text =
		"Enemy SKWIB 100\n"
		"Enemy SKWIB 10 20 1\n"
		"Enemy JPIRANHA 30 40\n"
		"Enemy JPIRANHA 30 40 1 120\n"
		"Enemy DARTLE 50 60 a\n"
		"Enemy DARTLE 50 60 1\n"
		"Enemy RTURTLE 5 6\n"
		"Levelexit 100 40\n"
		"Levelexit 7 8 3 data/levels/next.txt\n"
		"BonusBox 1 2\n"
		"BonusBox 1 2 LIFE\n"
		"ClimbSprite tiles/a.png 1 2 HALFMASSIVE\n"
		"ClimbSprite tiles/a.png 1 2 PASSIVE\n"
		"Player 11 12\n"
		"Player 70 -100\n";
	ASSERT_TRUE(LoadText("t", text));
	// Checked with ASSERT because the indexes up to 6 below would otherwise read past the end.
	ASSERT_EQ(EnemyObjects.size(), 7u);

	// Three tokens: the x stands in for y.
	cSkwib* brown = dynamic_cast<cSkwib*>(EnemyObjects[0]);
	ASSERT_NE(brown, nullptr);
	// Brown is the colour when the line gives none; the next line's 1 makes it blue.
	EXPECT_EQ(brown->color, SKWIB_BROWN);
	EXPECT_DOUBLE_EQ(brown->posx, 100.0);
	// The screen is 240 high here, so the file's 100 becomes 240 - 100 = 140.
	EXPECT_DOUBLE_EQ(brown->posy, 140.0);
	EXPECT_EQ(dynamic_cast<cSkwib*>(EnemyObjects[1])->color, SKWIB_BLUE);
	EXPECT_DOUBLE_EQ(EnemyObjects[1]->posy, 220.0);

	cjPiranha* plant = dynamic_cast<cjPiranha*>(EnemyObjects[2]);
	ASSERT_NE(plant, nullptr);
	// Without its two optional values the plant faces up and has a distance of 200. The fourth
	// line gives 1 and 120 instead.
	EXPECT_EQ(plant->direction, DIR_UP);
	EXPECT_EQ(plant->max_distance, 200u);
	EXPECT_EQ(dynamic_cast<cjPiranha*>(EnemyObjects[3])->direction, DIR_RIGHT);
	EXPECT_EQ(dynamic_cast<cjPiranha*>(EnemyObjects[3])->max_distance, 120u);

	// A direction that is no number reads as 0: flying left.
	EXPECT_EQ(EnemyObjects[4]->direction, DIR_LEFT);
	EXPECT_EQ(EnemyObjects[5]->direction, DIR_RIGHT);
	// RTURTLE is another spelling for the same kind of enemy; the object is an ordinary turtle.
	EXPECT_EQ(EnemyObjects[6]->type, TYPE_TURTLE);

	// The old exit: a passive door at (100, 200), a beam exit 13 right and 60 lower.
	ASSERT_EQ(PassiveObjects.size(), 2u);
	EXPECT_DOUBLE_EQ(PassiveObjects[0]->posx, 100.0);
	// The door's y is 240 - 40 = 200. The beam exit is placed from the door after the flip, at 100
	// + 13 = 113 and 200 + 60 = 260.
	EXPECT_DOUBLE_EQ(PassiveObjects[0]->posy, 200.0);
	EXPECT_FALSE(PassiveObjects[0]->massive);
	EXPECT_EQ(PassiveObjects[0]->array, ARRAY_PASSIVE);
	// The beam exit of the old door, the exit with a destination, two bonus boxes and the
	// halfmassive tile. The door itself is passive and not counted here.
	ASSERT_EQ(ActiveObjects.size(), 5u);
	cLevelExit* door_exit = dynamic_cast<cLevelExit*>(ActiveObjects[0]);
	ASSERT_NE(door_exit, nullptr);
	EXPECT_DOUBLE_EQ(door_exit->posx, 113.0);
	EXPECT_DOUBLE_EQ(door_exit->posy, 260.0);
	EXPECT_EQ(door_exit->exit_type, LEVELEXIT_BEAM);
	// An old exit line names no destination, and using such an exit finishes the level.
	EXPECT_EQ(door_exit->destination, "");
	cLevelExit* exit = dynamic_cast<cLevelExit*>(ActiveObjects[1]);
	ASSERT_NE(exit, nullptr);
	// The reader keeps an exit type that is neither beam nor warp as it stands; it does not refuse
	// the line.
	EXPECT_EQ(exit->exit_type, 3);
	EXPECT_EQ(exit->destination, "data/levels/next.txt");

	// A box without a third value gets the automatic type, the same object type the reader uses
	// when the file leaves the choice open.
	EXPECT_EQ(ActiveObjects[2]->type, TYPE_BONUSBOX_AUTO);
	EXPECT_EQ(ActiveObjects[3]->type, TYPE_BONUSBOX_LIFE);
	cSprite* climb = ActiveObjects[4];
	EXPECT_EQ(climb->type, TYPE_HALFMASSIVE);
	// Halfmassive tiles go to the active array, not to the massive one, and are marked by their
	// own flag with massive left false.
	EXPECT_EQ(climb->array, ARRAY_ACTIVE);
	EXPECT_TRUE(climb->halfmassive);
	EXPECT_TRUE(climb->climbable);
	EXPECT_FALSE(climb->massive);
	// ClimbSprite makes a tile climbable only if it is halfmassive; with PASSIVE the command gives
	// a plain passive tile.
	EXPECT_FALSE(PassiveObjects[1]->climbable);

	// The second Player line wins; a file y above Screen_H is above the screen.
	EXPECT_DOUBLE_EQ(pPlayer->posx, 70.0);
	// The file's -100 becomes 240 - (-100) = 340. The start position is set along with the current
	// one, so the hero returns to the same place when he is put back to his start.
	EXPECT_DOUBLE_EQ(pPlayer->posy, 340.0);
	EXPECT_DOUBLE_EQ(pPlayer->start_posx, 70.0);
	EXPECT_DOUBLE_EQ(pPlayer->start_posy, 340.0);
}

TEST_F(LevelTest, ReaderFlipsYWithTheScreenHeightOfTheMoment)
{
	// Set before loading, because the flip happens while the line is read: 600 - 100 = 500. A
	// height fixed at 240 would give 140.
	pPreferences->Screen_H = 600;
	ASSERT_TRUE(LoadText("t", "Goldpiece 5 100\n"));
	ASSERT_EQ(ActiveObjects.size(), 1u);
	EXPECT_DOUBLE_EQ(ActiveObjects[0]->posy, 500.0);
}

TEST_F(LevelTest, ReaderSettings)
{
	// Empty files are enough: the reader tests only whether the music exists and does not decode
	// it.
	WriteFile("data/music/land/a.ogg", "");
	WriteFile("data/music/land/b.ogg", "");
	StdoutCapture out;
	// Later lines override earlier ones, so the order matters. Both music files exist and the
	// second one stays. Background_Color sets the same colour as Background_color_1. The last
	// line's type 9 is refused and must leave the 5 set before it. The two music lines also cover
	// both spellings, relative to data/music and with the full path.
	ASSERT_TRUE(LoadText("t", "Music land/a.ogg\n"
	                          "Music data/music/land/b.ogg\n"
	                          "Mod_Camera 400 -199 299\n"
	                          "Background_color_1 300 -5 20\n"
	                          "Background_Color 1 2 3\n"
	                          "Background_color_2 4 5 6\n"
	                          "Background_image_type 5\n"
	                          "Background_image_1 tiles/a.png\n"
	                          "Background_image_type 9\n"));
	// The warnings are read and dropped here; their wording is checked by the ReaderLines cases.
	out.Text();
	EXPECT_EQ(pLevel->music, "data/music/land/b.ogg");
	EXPECT_TRUE(pLevel->music_valid);
	// Only the value out of range is lost: 400 is refused and the upper limit stays 0, while the
	// other two values of the same line are taken.
	EXPECT_EQ(pLevel->mod_camera_up, 0);
	EXPECT_EQ(pLevel->mod_camera_left, -199);
	EXPECT_EQ(pLevel->mod_camera_right, 299);
	EXPECT_TRUE(pLevel->background->color_1 == cColor(1, 2, 3, 255));
	EXPECT_TRUE(pLevel->background->color_2 == cColor(4, 5, 6, 255));
	EXPECT_EQ(pLevel->background->image_type, 5);
	// The name is kept as the file gives it, relative to data/pixmaps, while the image itself is
	// loaded from there.
	EXPECT_EQ(pLevel->background->image_1_name, "tiles/a.png");
	EXPECT_NE(pLevel->background->image_1, nullptr);
	// The text holds no Levelengine_version line, so the version is 0.
	EXPECT_EQ(pLevel->engine_version, 0);

	// Warnings leave the rest of the line standing.
	ASSERT_TRUE(LoadText("t", "Background_color_1 300 -5 20\nLevelengine_version 3\n"));
	// A colour value out of range becomes 0 and is not clamped: 300 does not turn into 255. The 1
	// and 2 of the level loaded before do not show through either.
	EXPECT_TRUE(pLevel->background->color_1 == cColor(0, 0, 20, 255));
	EXPECT_EQ(pLevel->engine_version, 3);

	// A missing music in the last Music line silences the level.
	ASSERT_TRUE(LoadText("t", "Music land/a.ogg\nMusic land/none.ogg\n"));
	// The missing name is stored all the same, in place of the playable one from the line before.
	// Only music_valid tells that there is nothing to play, so it has to be checked before the
	// name is used.
	EXPECT_EQ(pLevel->music, "data/music/land/none.ogg");
	EXPECT_FALSE(pLevel->music_valid);
}

TEST_F(LevelTest, LineNumbersCountEveryLineAndALongLineEndsTheReading)
{
	// "Moon 1 2" has 8 characters, so 491 spaces make 499 and 492 make 500. The two lines lie on
	// either side of the longest length the reader takes.
	const std::string line_499 = "Moon 1 2" + std::string(491, ' ');
	const std::string line_500 = "Moon 3 4" + std::string(492, ' ');
	StdoutCapture out;
	ASSERT_TRUE(LoadText("t", "# comment\n"
	                          "x\n"
	                          "Foo 1 2\r\n" +
	                              line_499 + "\n" + line_500 + "\nMoon 5 6\n"));
	EXPECT_EQ(out.Text(), "t : line 2 Error : Unknown Command : Foo\n"
	                      "Warning : data/levels/t.txt : line 4 is too long, the level is read only up to it\n");
	// The 499-character line is taken, the 500-character one ends the file.
	ASSERT_EQ(ActiveObjects.size(), 1u);
	EXPECT_DOUBLE_EQ(ActiveObjects[0]->posx, 1.0);
}

TEST_F(LevelTest, UndecodableTileIsRefusedLikeAMissingOne)
{
	StdoutCapture out;
	ASSERT_TRUE(LoadText("t", "Sprite tiles/broken.png 0 0 MASSIVE\n"));
	const std::string text = out.Text();
	// Searched for and not compared as a whole, so other output about the image may stand beside
	// it. The message is the one for a missing file, although the name is found on the disk.
	EXPECT_NE(text.find("t : line 0 Error : file not found : data/pixmaps/tiles/broken.png\n"), std::string::npos)
		<< text;
	// A tile without a usable image must not become an object, or the level would hold a massive
	// tile that cannot be drawn.
	EXPECT_TRUE(MassiveObjects.empty());
}

// Names shorter than the prefix the reader cuts off must not crash it.
TEST_F(LevelTest, NamesShorterThanTheirPrefixAreRefused)
{
	StdoutCapture out;
	// "data/pixmaps" has 12 characters, one fewer than the prefix "data/pixmaps/". Cutting 13
	// characters off without looking at the length would reach past its end, where std::string
	// throws std::out_of_range. Both commands that take an image name are tried.
	ASSERT_TRUE(LoadText("t", "Sprite data/pixmaps 0 0 MASSIVE\nBackground_image_1 data/pixmaps\n"));
	// The wording does not matter here. Getting this far shows that neither line crashed the
	// reader, and the check below that the tile was refused.
	out.Text();
	EXPECT_TRUE(MassiveObjects.empty());
}

}  // namespace
