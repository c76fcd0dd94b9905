// What the fuzz harnesses share: a scratch working directory of their own,
// the game set up headless as start-up does, file helpers and the trap that
// turns a broken promise into a crash libFuzzer keeps.
#ifndef QB_TESTS_FUZZ_FUZZ_SUPPORT_H
#define QB_TESTS_FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

// Makes every path on the command line absolute, then moves into a fresh
// directory under $TMPDIR (or /tmp): the game reads and writes relative to
// the working directory, and libFuzzer reads its corpora and writes its
// findings after this. Call it first in LLVMFuzzerInitialize.
void EnterScratchDir(int* argc, char*** argv);

// The dummy video driver with the game's 320 x 240 x 16 mode, the
// preferences and, with play, every singleton of start-up, the font and a
// data/ directory: the repository's pictures, sounds and music linked in,
// the fixture tiles of the level tests ("tiles/a.png", "tiles/old.png" in
// old_pixmaps, "tiles/broken.png" that does not decode) and a level
// directory of our own holding copies of the shipped levels.
void SetUpGame(bool play);
// Puts fresh copies of the shipped levels into data/levels (play may save
// over one after taking an exit into it).
void CopyShippedLevels();

void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);

// The level writer stamps its second line with the date and time.
std::string WithoutDateLine(const std::string& text);

// Prints the finding and aborts, so libFuzzer saves the input.
[[noreturn]] void FuzzTrap(const char* what, const std::string& detail);
#define FUZZ_CHECK(cond, detail)                 \
	do {                                         \
		if (!(cond)) {                           \
			FuzzTrap(#cond, (detail));           \
		}                                        \
	} while (0)

// The first line where two texts differ, for a trap's message.
std::string FirstDifference(const std::string& a, const std::string& b);

#endif
