// Every write the game makes is durable: the temporary file is synced before
// it is renamed over the target, and the folder after the rename. The system
// calls are wrapped here, in the test program, and recorded while a test asks.
#include <cstdio>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/files.h"
#include "platform/preferences.h"
#include "savegame/savegame.h"
#include "support/fixture.h"

namespace {

bool recording = false;
// "fsync PATH" and "rename FROM TO", in the order they were made.
std::vector<std::string> calls;

std::string Real(const std::string& path)
{
	char buffer[PATH_MAX];
	return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

}  // namespace

extern "C" int fsync(int fd)
{
	using Fsync = int (*)(int);
	static Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
	if (recording) {
		char buffer[PATH_MAX];
		const std::string link = "/proc/self/fd/" + std::to_string(fd);
		const ssize_t n = readlink(link.c_str(), buffer, sizeof(buffer) - 1);
		calls.push_back("fsync " + std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0));
	}
	return real(fd);
}

extern "C" int rename(const char* from, const char* to)
{
	using Rename = int (*)(const char*, const char*);
	static Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
	if (recording) {
		// Resolved before the rename, while the temporary file is there.
		calls.push_back("rename " + Real(from) + " " + Real(".") + "/" + to);
	}
	return real(from, to);
}

namespace {

TEST(FileWriter, SyncsTheFileBeforeAndTheFolderAfterEveryRename)
{
	ASSERT_EQ(mkdir("savegames", 0755), 0);
	ASSERT_EQ(mkdir("levels", 0755), 0);
	const std::string here = Real(".");
	calls.clear();
	recording = true;
	cPreferences prefs;
	prefs.Save();
	cSavegame savegame;
	cSave save;
	const bool saved = savegame.Save(2, &save);
	const bool written = WriteFileReplacing("levels/a.txt", "a level\n", nullptr);
	recording = false;
	ASSERT_TRUE(saved);
	ASSERT_TRUE(written);

	const std::vector<std::pair<std::string, std::string>> targets = {
		{here + "/preferences.ini", here}, {here + "/savegames/2.sav", here + "/savegames"},
		{here + "/levels/a.txt", here + "/levels"}};
	size_t at = 0;
	for (const auto& target : targets) {
		// fsync TEMP, rename TEMP TARGET, fsync FOLDER, in that order.
		ASSERT_LE(at + 3, calls.size()) << target.first;
		const std::string rename = calls[at + 1];
		ASSERT_EQ(rename.rfind("rename ", 0), 0u) << rename;
		const std::string temp = rename.substr(7, rename.find(' ', 7) - 7);
		EXPECT_EQ(rename, "rename " + temp + " " + target.first);
		EXPECT_EQ(calls[at], "fsync " + temp);
		EXPECT_EQ(calls[at + 2], "fsync " + target.second);
		at += 3;
	}
	EXPECT_EQ(at, calls.size());
}

}  // namespace
