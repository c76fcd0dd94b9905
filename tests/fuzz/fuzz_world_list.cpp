// "data/world/worlds.txt": whatever the list holds, every world it accepts is
// an existing world file inside data/world, numbered in order from 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>

#include "fuzz/fuzz_support.h"
#include "overworld/overworld.h"
#include "platform/files.h"
#include "platform/helpers.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
	// All paths below are relative, so the scratch directory has to be entered before anything is
	// created.
	EnterScratchDir(argc, argv);
	mkdir("data", 0755);
	mkdir("data/world", 0755);
	for (const char* name : {"a", "world_1", "w"}) {
		mkdir((std::string("data/world/") + name).c_str(), 0755);
		WriteFile(std::string("data/world/") + name + "/world.txt", "");
	}
	mkdir("data/world/folder", 0755);
	mkdir("data/world/folder/world.txt", 0755);  // not a file
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	WriteFile("data/world/worlds.txt", std::string(reinterpret_cast<const char*>(data), size));
	// Built only after worlds.txt is written, so that it reflects this input.
	const cWorldList list;
	for (size_t i = 0; i < list.entries.size(); ++i) {
		const cWorldEntry* entry = list.entries[i];
		FUZZ_CHECK(entry && entry->number == static_cast<int>(i), "a world is numbered out of order");
		const std::string& path = entry->path;
		// The prefix is 11 characters long. A path that fails the comparison never reaches
		// substr(11), which would throw on one shorter than that.
		FUZZ_CHECK(path.compare(0, 11, "data/world/") == 0 && IsRelativeInside(path.substr(11)),
		           "a world outside data/world: " + path);
		// An entry leading to "folder" would name a path that exists but is a directory, which
		// must not pass for a world file.
		FUZZ_CHECK(FileExists(path), "a world that is no file: " + path);
	}
	return 0;
}
