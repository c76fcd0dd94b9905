// A game with a level directory and every picture the level's objects use,
// for tests that load, draw and save real level files.
#ifndef QB_TESTS_LEVEL_LEVEL_FIXTURE_H
#define QB_TESTS_LEVEL_LEVEL_FIXTURE_H

#include <string>

#include "support/fixture.h"

// Tiles of the fixture: "tiles/a.png" (8 x 8, red), "tiles/old.png" (only in
// "old_pixmaps"), "tiles/broken.png" (exists, does not decode).
class LevelTest : public GameTest {
protected:
	void SetUp() override;
	// Writes data/levels/<name>.txt and loads it.
	bool LoadText(const std::string& name, const std::string& text);
};

// A level holding one object of every kind the file holds (every row of
// level/object_kinds.h), in the order the writer puts them out.
extern const char* const kEveryKind;

// Small pictures under every path the level objects ask for.
void WriteObjectImages();

// The text with its second line (the save date) taken out.
std::string WithoutDateLine(const std::string& text);

#endif
