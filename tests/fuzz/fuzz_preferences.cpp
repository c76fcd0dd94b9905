// "preferences.ini": whatever a file holds, the level directory stays among
// the game's folders, and what the game writes back reads the same again:
// load, save, load, save gives the same text twice.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace {

const char* const kFile = "preferences.ini";

std::string LoadAndSave()
{
	cPreferences prefs;
	FUZZ_CHECK(prefs.Load(), "preferences.ini did not load");
	FUZZ_CHECK(StaysInsideGameFolders(prefs.level_dir), "a level directory out of the game's folders: " + prefs.level_dir);
	prefs.Save();
	return ReadFile(kFile);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
	EnterScratchDir(argc, argv);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	WriteFile(kFile, std::string(reinterpret_cast<const char*>(data), size));
	const std::string first = LoadAndSave();
	const std::string second = LoadAndSave();
	FUZZ_CHECK(first == second, "load, save, load and save changed the file at " + FirstDifference(first, second));
	return 0;
}
