/*
 * Checks how screenshots get their number, what the exit handler tears down and how the program
 * answers its command line. The screenshot tests call SaveScreenshot in the test process and judge
 * it by the files on disk and by the text and counter of pDebugDisplay. The command line tests
 * start the built binary through RunGameBinary and compare its exit code, its output and the
 * preferences file it leaves. Paths are relative and each mkdir must succeed, so a test needs a
 * working directory without leftovers from another.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/game.h"
#include "platform/globals.h"
#include "core/object_arrays.h"
#include "hud/debug_display.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "overworld/overworld.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/fixture.h"

namespace {

class ScreenshotTest : public GameTest {};

TEST_F(ScreenshotTest, TakesTheFirstFreeNumber)
{
	ASSERT_EQ(mkdir("screenshots", 0755), 0);
	WriteFile("screenshots/001.bmp", "x");
	WriteFile("screenshots/003.bmp", "x");

	SaveScreenshot();

	// With 001 and 003 present the picture goes to 002, not 004: the first gap counts, not the
	// highest number.
	SDL_Surface* saved = SDL_LoadBMP("screenshots/002.bmp");
	ASSERT_NE(saved, nullptr);
	EXPECT_EQ(saved->w, 320);
	EXPECT_EQ(saved->h, 240);
	SDL_FreeSurface(saved);
	EXPECT_EQ(pDebugDisplay->text, "Screenshot 2 saved\n");
	EXPECT_DOUBLE_EQ(pDebugDisplay->counter, 80.0);
}

TEST_F(ScreenshotTest, AllNumbersTakenSavesNothing)
{
	ASSERT_EQ(mkdir("screenshots", 0755), 0);
	char name[64];
	for (int n = 1; n <= 999; ++n) {
		snprintf(name, sizeof(name), "screenshots/%03d.bmp", n);
		// An empty file is enough to occupy a number, and 999 is the last one tried.
		WriteFile(name, "");
	}
	SaveScreenshot();
	EXPECT_EQ(pDebugDisplay->text, "empty");
	EXPECT_DOUBLE_EQ(pDebugDisplay->counter, 0.0);
}

TEST_F(ScreenshotTest, MissingDirectoryWarnsAndShowsNoMessage)
{
	// The screenshots folder is not created here, so the write itself fails. The capture has to
	// exist before the call to catch its warning.
	StdoutCapture out;
	SaveScreenshot();
	const std::string text = out.Text();
	EXPECT_EQ(text.rfind("Warning : ", 0), 0u) << text;
	EXPECT_EQ(pDebugDisplay->text, "empty");
}

// A link never takes a screenshot out of the folder: a linked folder is
// refused, and a link in place of a picture is replaced by the picture.
TEST_F(ScreenshotTest, NeverWritesThroughALink)
{
	ASSERT_EQ(mkdir("elsewhere", 0755), 0);
	ASSERT_EQ(symlink("elsewhere", "screenshots"), 0);
	StdoutCapture out;
	SaveScreenshot();
	EXPECT_EQ(out.Text(),
	          "Warning : Screenshot screenshots/001.bmp could not be saved\nReason : the screenshots folder is a link\n");
	EXPECT_NE(access("elsewhere/001.bmp", F_OK), 0);
	EXPECT_EQ(pDebugDisplay->text, "empty");

	// unlink removes the link, not the folder behind it, so a real folder can take its name.
	ASSERT_EQ(unlink("screenshots"), 0);
	ASSERT_EQ(mkdir("screenshots", 0755), 0);
	// A link's target is resolved from the link's own folder, hence the "../". The target does not
	// exist, and number 1 still counts as free.
	ASSERT_EQ(symlink("../elsewhere/001.bmp", "screenshots/001.bmp"), 0);
	SaveScreenshot();
	EXPECT_NE(access("elsewhere/001.bmp", F_OK), 0);
	EXPECT_FALSE(IsSymlink("screenshots/001.bmp"));
	SDL_Surface* saved = SDL_LoadBMP("screenshots/001.bmp");
	ASSERT_NE(saved, nullptr);
	EXPECT_EQ(saved->w, 320);
	SDL_FreeSurface(saved);
	EXPECT_EQ(pDebugDisplay->text, "Screenshot 1 saved\n");
}

int launches = 0;
void CountLaunch() { ++launches; }

TEST_F(GameTest, ExitGameTwiceRunsOnce)
{
	// Gives the exit handler an object to clear away, so that the empty array and the retired
	// count of 0 below mean something.
	AddMassiveObject(new cSprite(nullptr, 1.0, 1.0));
	launches = 0;
	StartLauncher = CountLaunch;
	ExitGame();
	EXPECT_EQ(launches, 1);
	EXPECT_EQ(pPreferences, nullptr);
	EXPECT_EQ(pAudio, nullptr);
	EXPECT_EQ(pLevel, nullptr);
	EXPECT_EQ(pJoystick, nullptr);
	EXPECT_EQ(pDebugDisplay, nullptr);
	EXPECT_TRUE(MassiveObjects.empty());
	EXPECT_EQ(RetiredObjectCount(), 0);
	// The run at process exit does nothing: the launcher is tried once.
	ExitGame();
	EXPECT_EQ(launches, 1);
	EXPECT_NE(pOverworld, nullptr);  // never deleted by the exit handler
	EXPECT_NE(pMenuScreens, nullptr);
}

TEST(CommandLine, HelpAndVersion)
{
	const std::string binary = QB_GAME_BINARY;
	const std::string usage = "Quillbrook V.0.97\n\nUsage: " + binary +
	                          " [OPTIONS] [LEVELFILE]\n"
	                          "Where LEVELFILE is the name of the level to play or OPTIONS is one of "
	                          "the following.\n"
	                          "-h, --help\tDisplay this message\n"
	                          "-v, --version\tShow the version of this binary\n";
	// The "more" after --help shows that further arguments do not change the answer.
	struct Case {
		std::vector<std::string> args;
		std::string output;
	} cases[] = {
		{{"-h"}, usage},
		{{"--help", "more"}, usage},
		{{"-v"}, "Quillbrook 0.97\n"},
		{{"--version"}, "Quillbrook 0.97\n"},
	};
	for (const Case& c : cases) {
		std::string output;
		EXPECT_EQ(RunGameBinary(c.args, &output), 0) << c.args[0];
		EXPECT_EQ(output, c.output) << c.args[0];
	}
	// Neither opened SDL nor reached the exit handler: no preferences written.
	EXPECT_NE(access("preferences.ini", F_OK), 0);
}

TEST(CommandLine, MissingWorldListEndsTheGameWithCode2)
{
	// No game data is linked in this test, so start-up already ends at the world list.
	std::string output;
	EXPECT_EQ(RunGameBinary({}, &output), 2);
	EXPECT_NE(output.find("Error : Couldn't open Overworlds description file : data/world/worlds.txt\n"),
	          std::string::npos)
		<< output;
	// The exit handler ran: the preferences were written.
	EXPECT_EQ(access("preferences.ini", F_OK), 0);
}

TEST(CommandLine, MissingFontIsFatalWithFailureCode)
{
	// Only the world folder is linked: start-up gets past the world list and stops at the fonts,
	// with code 1 instead of 2.
	ASSERT_EQ(mkdir("data", 0755), 0);
	ASSERT_EQ(symlink(QB_SOURCE_DIR "/data/world", "data/world"), 0);
	std::string output;
	EXPECT_EQ(RunGameBinary({}, &output), 1);
	EXPECT_NE(output.find("Error : Font loading failed\n"), std::string::npos) << output;
}

TEST(CommandLine, UnknownArgumentIsReportedAndTheGameRunsUntilQuit)
{
	LinkGameData();
	std::string output;
	EXPECT_EQ(RunGameBinary({"--bogus", "second"}, &output, 1500), 0);
	// Searching backwards from position 0 can match only at the start, so this is a prefix test
	// and later output is ignored.
	EXPECT_EQ(output.rfind("Unknown argument --bogus\n", 0), 0u) << output;
}

}  // namespace
