// The one file writer: all or nothing.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/helpers.h"
#include "support/fixture.h"

TEST(FileWriter, ReplacesTheFileWhole)
{
	std::string error;
	ASSERT_TRUE(WriteFileReplacing("a.txt", "first\n", &error)) << error;
	struct stat st;
	ASSERT_EQ(stat("a.txt", &st), 0);
	// The mask drops the file type and keeps the permission bits. A file made with mkstemp starts
	// as 0600, so a writer that goes through one has to widen the mode itself.
	EXPECT_EQ(st.st_mode & 07777, 0644u);
	ASSERT_TRUE(WriteFileReplacing("a.txt", "second\n", &error)) << error;
	EXPECT_EQ(ReadFile("a.txt"), "second\n");
}

TEST(FileWriter, FailureLeavesTheOldFileAndNoTemporaryFile)
{
	// The target a directory: the rename fails and the directory stays.
	ASSERT_EQ(mkdir("slot", 0755), 0);
	std::string error;
	EXPECT_FALSE(WriteFileReplacing("slot", "text\n", &error));
	EXPECT_FALSE(error.empty());
	struct stat st;
	ASSERT_EQ(stat("slot", &st), 0);
	EXPECT_TRUE(S_ISDIR(st.st_mode));

	// No folder to write in.
	error.clear();
	EXPECT_FALSE(WriteFileReplacing("missing/a.txt", "text\n", &error));
	EXPECT_EQ(error, "No such file or directory");

	// A read-only folder (root may still write, so only the result is compared).
	ASSERT_EQ(mkdir("locked", 0755), 0);
	WriteFile("locked/a.txt", "old\n");
	chmod("locked", 0555);
	const bool written = WriteFileReplacing("locked/a.txt", "new\n", nullptr);
	chmod("locked", 0755);
	EXPECT_EQ(ReadFile("locked/a.txt"), written ? "new\n" : "old\n");

	EXPECT_EQ(system("test -z \"$(ls -A . locked | grep -e .saving-)\""), 0);
}

TEST(FileWriter, ALinkIsReplacedNotFollowed)
{
	WriteFile("target.txt", "kept\n");
	ASSERT_EQ(symlink("target.txt", "link.txt"), 0);
	EXPECT_TRUE(IsSymlink("link.txt"));
	// A rename replaces the link itself, so the text must not arrive in target.txt.
	ASSERT_TRUE(WriteFileReplacing("link.txt", "new\n", nullptr));
	EXPECT_FALSE(IsSymlink("link.txt"));
	EXPECT_EQ(ReadFile("target.txt"), "kept\n");
}

// The new file takes the old one's rights but never its set-ID bits, and a
// link's target lends it none: the link is replaced, not looked through.
TEST(FileWriter, TakesNoSetIdBitsAndNoRightsThroughALink)
{
	WriteFile("tool.sh", "old\n");
	ASSERT_EQ(chmod("tool.sh", 06750), 0);
	ASSERT_TRUE(WriteFileReplacing("tool.sh", "new\n", nullptr));
	struct stat st;
	ASSERT_EQ(stat("tool.sh", &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0750u);

	WriteFile("secret.txt", "kept\n");
	ASSERT_EQ(chmod("secret.txt", 0606), 0);
	ASSERT_EQ(symlink("secret.txt", "link.txt"), 0);
	ASSERT_TRUE(WriteFileReplacing("link.txt", "new\n", nullptr));
	ASSERT_EQ(lstat("link.txt", &st), 0);
	EXPECT_TRUE(S_ISREG(st.st_mode));
	EXPECT_EQ(st.st_mode & 07777, 0644u);
	EXPECT_EQ(ReadFile("secret.txt"), "kept\n");
}

TEST(FileTest, OnlyARegularFileExistsAndNoneIsOpened)
{
	WriteFile("plain.txt", "x");
	ASSERT_EQ(mkfifo("pipe", 0644), 0);  // opening it for reading would wait for a writer
	ASSERT_EQ(mkdir("folder", 0755), 0);
	ASSERT_EQ(symlink("plain.txt", "link.txt"), 0);
	EXPECT_TRUE(FileExists("plain.txt"));
	// The link counts because what it points to is a regular file.
	EXPECT_TRUE(FileExists("link.txt"));
	EXPECT_FALSE(FileExists("pipe"));
	EXPECT_FALSE(FileExists("folder"));
	EXPECT_FALSE(FileExists("missing.txt"));
}

TEST(FileWriter, ParentResolvesInside)
{
	// The link's target is relative to game/levels, so out leads to the outside folder next to
	// game.
	ASSERT_EQ(system("mkdir -p game/levels/sub outside && ln -s ../../outside game/levels/out"), 0);
	EXPECT_TRUE(ParentResolvesInside("game/levels/a.txt", "game/levels"));
	EXPECT_TRUE(ParentResolvesInside("game/levels/sub/a.txt", "game/levels"));
	EXPECT_FALSE(ParentResolvesInside("game/levels/out/a.txt", "game/levels"));
	// A parent that does not exist cannot be resolved, which counts as not inside.
	EXPECT_FALSE(ParentResolvesInside("game/levels/nodir/a.txt", "game/levels"));
	EXPECT_FALSE(ParentResolvesInside("game/a.txt", "game/levels"));
}

TEST(FileWriter, AFileWithoutWriteBitsIsNotReplaced)
{
	struct Case {
		mode_t mode;
		bool replaced;
	};
	// Nobody may write the first two; root may write what any user may.
	const Case cases[] = {{0444, false}, {0400, false}, {0644, true}, {0600, true}, {0664, true}};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.mode);
		WriteFile("marked.txt", "old\n");
		ASSERT_EQ(chmod("marked.txt", c.mode), 0);
		std::string error;
		EXPECT_EQ(WriteFileReplacing("marked.txt", "new\n", &error), c.replaced);
		EXPECT_EQ(ReadFile("marked.txt"), c.replaced ? "new\n" : "old\n");
		EXPECT_EQ(error, c.replaced ? "" : "the file is read-only");
		struct stat st;
		ASSERT_EQ(stat("marked.txt", &st), 0);
		EXPECT_EQ(st.st_mode & 07777, c.mode);
		chmod("marked.txt", 0644);
		unlink("marked.txt");
	}
	// A new file needs no write bits of its own, and nothing was left behind.
	EXPECT_TRUE(WriteFileReplacing("fresh.txt", "text\n", nullptr));
	EXPECT_EQ(system("test \"$(ls -A)\" = fresh.txt"), 0);
}
