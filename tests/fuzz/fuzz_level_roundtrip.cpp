// The level file reader and writer agree: a file loaded and saved, loaded
// again and saved again gives the same text twice, but for the date line.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/object_arrays.h"
#include "fuzz/fuzz_support.h"
#include "level/background.h"
#include "level/level.h"
#include "objects/player.h"

namespace {

const char* const kLevelPath = "data/levels/fuzz.txt";
cColor StartColor1;
cColor StartColor2;

// Nothing of the input before may show in this one: the reader keeps the
// colours and the hero's start when a file names none.
void ResetLevel()
{
	pLevel->Unload();
	FreeRetiredObjects();
	pLevel->background->color_1 = StartColor1;
	pLevel->background->color_2 = StartColor2;
	pPlayer->SetPos(120.0, 0.0);
	pPlayer->start_posx = 120.0;
	pPlayer->start_posy = 0.0;
}

std::string LoadAndSave()
{
	FUZZ_CHECK(pLevel->Load(kLevelPath), "the level file did not load");
	FUZZ_CHECK(pLevel->Save(), "the level file was not saved");
	return ReadFile(kLevelPath);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
	EnterScratchDir(argc, argv);
	SetUpGame(true);
	StartColor1 = pLevel->background->color_1;
	StartColor2 = pLevel->background->color_2;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	ResetLevel();
	WriteFile(kLevelPath, std::string(reinterpret_cast<const char*>(data), size));
	FUZZ_CHECK(pLevel->Load(kLevelPath), "the level file did not load");
	if (pLevel->ReadOnlyInPart()) {
		// Read only up to an over-long line: it must not be saved over its file.
		FUZZ_CHECK(!pLevel->Save(), "a level read in part was saved over its file");
		return 0;
	}
	const std::string first = LoadAndSave();
	const std::string second = LoadAndSave();
	FUZZ_CHECK(WithoutDateLine(first) == WithoutDateLine(second),
	           "save, load and save again changed the file at " + FirstDifference(first, second));
	return 0;
}
