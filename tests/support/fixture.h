// Shared test fixtures: an SDL screen like the game's, the game's singletons,
// and captured standard output.
#ifndef QB_TESTS_SUPPORT_FIXTURE_H
#define QB_TESTS_SUPPORT_FIXTURE_H

#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class cSprite;

// Opens the dummy video driver with the game's 320 x 240 x 16 mode and the
// preferences (culling reads the screen size from them).
class ScreenTest : public testing::Test {
protected:
	void SetUp() override;
	void TearDown() override;
};

// Everything ScreenTest has, plus every singleton the game creates at start-up
// and keeps for the whole run (CreateGameSingletons in support/singletons.h):
// the code above the platform counts on them, as in the running game.
class GameTest : public ScreenTest {
protected:
	void SetUp() override;
	void TearDown() override;
};

// Captures what the code under test prints on standard output.
class StdoutCapture {
public:
	StdoutCapture();
	~StdoutCapture();
	// Stops capturing (once) and returns everything printed.
	std::string Text();

private:
	int saved_fd_;
	std::string path_;
	std::string text_;
	bool done_;
};

// Links the repository's data directory into the working directory.
void LinkGameData();

// Opens the game's font into Font (26 pt) and FontSmall (16 pt) from the
// repository, as start-up does; false when that fails.
bool OpenGameFonts();

// "preferences.ini" as the game writes it with every setting at its default.
extern const char* const kDefaultPreferencesFile;

// Writes a text file (relative to the working directory).
void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);

// Runs the game binary in the working directory with its standard output in
// *output; with stop_after_ms > 0 it is sent SIGTERM (a quit event) after that
// long. Returns the exit code, -1 when it had to be killed.
// in_child, when given, runs in the child just before the game starts (limits,
// signal dispositions).
int RunGameBinary(const std::vector<std::string>& args, std::string* output, int stop_after_ms = 0,
                  const std::function<void()>& in_child = {});

// The screen's 16-bit pixel at (x, y).
Uint16 ScreenPixel(int x, int y);

// Pixels that are not black inside the rectangle (clipped to the screen).
int LitPixels(int x, int y, int w, int h);

// Sound on with the dummy driver (the game's singletons set up): a sound file
// that is not there is reported by name, which shows what was played.
void EnableSound();

// How often "Couldn't find sound file : <file>" was printed: with the mixer
// open and the sound files missing, how often that sound was played.
int SoundsAsked(const std::string& printed, const std::string& file);

// A clock for Framerate that moves on by ClockStep ms at each reading and
// counts the readings in ClockReads; its delays wait for nothing.
extern Uint32 ClockNow;
extern Uint32 ClockStep;
extern int ClockReads;
// Framerate reads that clock from now on, starting at start with that step.
void UseSteppingClock(Uint32 start, Uint32 step);

// The stepping clock of 31 ms a reading for play at the game's own speed:
// blocking loops run at once, and the main frame starts at a speed factor of 1.0.
void UseGameClock();

// Puts the sprite at a level position with a w x h rectangle.
void PlaceSprite(cSprite* sprite, double x, double y, int w, int h);

#endif
