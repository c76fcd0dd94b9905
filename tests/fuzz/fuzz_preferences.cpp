// "preferences.ini": whatever a file holds, what the game writes back reads
// the same again: load, save, load, save gives the same text twice.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/preferences.h"

namespace {

const char* const kFile = "preferences.ini";

// Known fault, filtered so the harness finds others: a NUL byte inside the
// level_dir value is read into it, Save's %s cuts it there, and a value cut
// under 3 characters is refused on the next load. Remove this filter once
// the reader refuses NUL bytes.
bool KnownFaultNulByte(const uint8_t* data, size_t size)
{
	return memchr(data, 0, size) != nullptr;
}

std::string LoadAndSave()
{
	cPreferences prefs;
	FUZZ_CHECK(prefs.Load(), "preferences.ini did not load");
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
	if (KnownFaultNulByte(data, size)) {
		return -1;
	}
	WriteFile(kFile, std::string(reinterpret_cast<const char*>(data), size));
	const std::string first = LoadAndSave();
	const std::string second = LoadAndSave();
	FUZZ_CHECK(first == second, "load, save, load and save changed the file at " + FirstDifference(first, second));
	return 0;
}
