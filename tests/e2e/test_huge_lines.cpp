// A file with no line feed in it, as large as it comes: every reader stops at
// its line limit instead of holding the file, or a line of it, whole.
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "level/level.h"
#include "overworld/overworld.h"
#include "platform/preferences.h"
#include "savegame/savegame.h"
#include "support/fixture.h"

namespace {

// A file of 256 MB that takes no room: all NUL bytes, and no line feed.
void MakeHugeFile(const std::string& path)
{
	const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	ASSERT_GE(fd, 0) << path;
	ASSERT_EQ(ftruncate(fd, 256L << 20), 0);
	close(fd);
}

long PeakMegabytes()
{
	rusage usage;
	getrusage(RUSAGE_SELF, &usage);
	return usage.ru_maxrss / 1024;
}

class HugeLines : public GameTest {};

TEST_F(HugeLines, EveryReaderStopsAtItsLimit)
{
	ASSERT_EQ(system("mkdir -p savegames data/levels data/world/test"), 0);
	const struct {
		const char* what;
		const char* file;
		std::function<void()> read;
	} readers[] = {
		{"preferences", "preferences.ini", [] { cPreferences().Load(); }},
		{"savegame", "savegames/1.sav", [] { cSavegame().Load(1); }},
		{"level", "data/levels/huge.txt", [] { pLevel->Load("data/levels/huge.txt"); }},
		{"world list", "data/world/worlds.txt", [] { cWorldList list; }},
		{"world", "data/world/test/world.txt",
		 [] {
			 WriteFile("data/world/worlds.txt", "World test\n");
			 cOverworld world;
			 world.Load(0);
		 }},
	};
	for (const auto& reader : readers) {
		MakeHugeFile(reader.file);
		const long before = PeakMegabytes();
		{
			StdoutCapture out;
			reader.read();
		}
		EXPECT_LT(PeakMegabytes() - before, 64) << reader.what;
	}
}

}  // namespace
