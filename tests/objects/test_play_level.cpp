// A level with every object of this kind, played by the game itself.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/fixture.h"
#include "support/play_fixture.h"

namespace {

// Runs the game as its own process on a generated level and judges it by exit status and printed
// text.
TEST(PlayLevelCommandLine, SkwibsGoldCloudsBoxesAndPowerUpsPlayUntilQuit)
{
	// Relative path: the test needs a working directory without a data entry, since mkdir fails on
	// an existing one.
	ASSERT_EQ(mkdir("data", 0755), 0);
	ASSERT_EQ(symlink(QB_SOURCE_DIR "/data/font", "data/font"), 0);
	ASSERT_EQ(symlink(QB_SOURCE_DIR "/data/world", "data/world"), 0);
	WritePlayPictures();

	std::string level = "Player " + At(120, 100) + "\n";
	// Tiles laid edge to edge from x 0 up to 640 give the enemies and the hero unbroken ground.
	for (int x = 0; x < 640; x += TILE_SIZE) {
		level += "Sprite tiles/ground.png " + At(x, 200) + " MASSIVE\n";
	}
	level += "Enemy SKWIB " + At(60, 168) + "\n";
	level += "Enemy SKWIB " + At(200, 168) + " 1\n";
	level += "EnemyStopper " + At(300, 185) + "\n";
	level += "Goldpiece " + At(120, 150) + "\nGoldpiece " + At(150, 150) + "\n";
	level += "Cloud " + At(250, 90) + "\n";
	level += "GoldBox " + At(100, 110) + "\nSpinBox " + At(132, 110) + "\n";
	level += "BonusBox " + At(164, 110) + " AUTO\nBonusBox " + At(196, 110) + " LIFE\n";
	level += "Moon " + At(400, 150) + "\n";
	WriteFile("play.txt", level);

	std::string output;
	EXPECT_EQ(RunGameBinary({"play.txt"}, &output, 2000), 0) << output;
	// The output is searched as well, so that a reported problem fails the test even when the exit
	// status is 0.
	EXPECT_EQ(output.find("Could not load Level"), std::string::npos) << output;
	EXPECT_EQ(output.find("Error"), std::string::npos) << output;
	EXPECT_EQ(output.find("Loading file failed : data/pixmaps/enemy"), std::string::npos) << output;
}

}  // namespace
