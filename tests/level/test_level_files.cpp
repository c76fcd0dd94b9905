// Saving a level never destroys it and never writes outside the real level
// directory.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/input.h"
#include "core/object_arrays.h"
#include "hud/debug_display.h"
#include "level/level.h"
#include "level/level_fixture.h"
#include "platform/globals.h"
#include "support/named_case.h"

namespace {

// A level text longer than the file size limit the test sets.
std::string BigLevel()
{
	std::string text;
	for (int i = 0; i < 300; ++i) {
		text += "Sprite tiles/a.png " + std::to_string(i * 32) + " 40 MASSIVE\n";
	}
	return text + "Levelexit 9600 40 0 1\n";
}

// The names in a directory that are neither "." nor "..".
int EntriesIn(const std::string& dir)
{
	int n = 0;
	DIR* d = opendir(dir.c_str());
	while (dirent* e = d ? readdir(d) : nullptr) {
		n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
	}
	if (d) {
		closedir(d);
	}
	return n;
}

bool IsLink(const std::string& path)
{
	struct stat st;
	return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// F8 then S, as the level designer saves.
void SaveFromTheEditor()
{
	GameMode = MODE_LEVEL;
	KeyDown(SDLK_F8);
	KeyDown(SDLK_s);
}

}  // namespace

TEST_F(LevelTest, SaveThatFailsHalfWayKeepsTheOldFile)
{
	const std::string old_text = BigLevel();
	ASSERT_TRUE(LoadText("forest", old_text));
	ASSERT_GT(old_text.size(), 8192u);

	// A disk that takes 4096 bytes and no more.
	signal(SIGXFSZ, SIG_IGN);
	rlimit saved;
	getrlimit(RLIMIT_FSIZE, &saved);
	rlimit small = saved;
	small.rlim_cur = 4096;
	ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
	StdoutCapture out;
	const bool saved_ok = pLevel->Save();
	const std::string text = out.Text();
	setrlimit(RLIMIT_FSIZE, &saved);

	EXPECT_FALSE(saved_ok);
	EXPECT_EQ(text.rfind("Error : Level data/levels/forest.txt could not be saved\nReason : ", 0), 0u) << text;
	EXPECT_EQ(pDebugDisplay->text, "Level forest not saved : File too large");
	EXPECT_EQ(ReadFile("data/levels/forest.txt"), old_text);
	EXPECT_EQ(EntriesIn("data/levels"), 1);  // no temporary file left behind
}

TEST_F(LevelTest, SaveKeepsTheFilesPermissions)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\n"));
	ASSERT_EQ(chmod("data/levels/forest.txt", 0600), 0);
	ASSERT_TRUE(pLevel->Save());
	struct stat st;
	ASSERT_EQ(stat("data/levels/forest.txt", &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0600u);
	EXPECT_NE(ReadFile("data/levels/forest.txt").find("Moon 1 2\n"), std::string::npos);
}

TEST_F(LevelTest, SaveNeverWritesThroughALinkOutOfTheLevelDirectory)
{
	// A file link in the level directory.
	WriteFile("outside.txt", "Moon 1 2\n");
	ASSERT_EQ(symlink("../../outside.txt", "data/levels/link.txt"), 0) << strerror(errno);
	ASSERT_TRUE(pLevel->Load("data/levels/link.txt"));
	{
		StdoutCapture out;
		SaveFromTheEditor();
		const std::string text = out.Text();
		EXPECT_NE(text.find("Error : Level data/levels/link.txt is not inside the level directory data/levels\n"),
		          std::string::npos)
			<< text;
	}
	EXPECT_EQ(pDebugDisplay->text, "Level link not saved : it is not inside the level directory");
	EXPECT_EQ(ReadFile("outside.txt"), "Moon 1 2\n");
	EXPECT_TRUE(IsLink("data/levels/link.txt"));

	// A directory link reached through an exit's destination.
	EditorEnabled = 0;
	ASSERT_EQ(mkdir("faraway", 0755), 0);
	WriteFile("faraway/far.txt", "Moon 3 4\n");
	ASSERT_EQ(symlink("../../faraway", "data/levels/far"), 0);
	ASSERT_TRUE(pLevel->LoadDestination("data/levels/far/far.txt"));
	{
		StdoutCapture out;
		SaveFromTheEditor();
		EXPECT_NE(out.Text().find("Error : "), std::string::npos);
	}
	EXPECT_EQ(ReadFile("faraway/far.txt"), "Moon 3 4\n");

	// New and Rename there are refused too, and New keeps the running level.
	StdoutCapture out;
	EXPECT_FALSE(pLevel->New("data/levels/far/new.txt"));
	EXPECT_TRUE(pLevel->IsLoaded());
	EXPECT_FALSE(pLevel->Rename("far/renamed.txt"));
	EXPECT_EQ(EntriesIn("faraway"), 1);
	EXPECT_EQ(ReadFile("faraway/far.txt"), "Moon 3 4\n");
}

TEST_F(LevelTest, LevelReadOnlyInPartIsNeverSavedOverItsFile)
{
	const std::string text = "Moon 1 2\nMoon 3 4\n" + std::string(500, 'x') + "\nMoon 5 6\n";
	WriteFile("data/levels/forest.txt", text);
	{
		StdoutCapture out;
		ASSERT_TRUE(pLevel->Load("data/levels/forest.txt"));
		EXPECT_EQ(out.Text(),
		          "Warning : data/levels/forest.txt : line 2 is too long, the level is read only up to it\n");
	}
	ASSERT_EQ(ActiveObjects.size(), 2u);
	{
		StdoutCapture out;
		SaveFromTheEditor();
		EXPECT_NE(out.Text().find("Reason : it was read only up to line 2"), std::string::npos);
	}
	EXPECT_EQ(pDebugDisplay->text, "Level forest not saved : it was read only in part");
	EXPECT_EQ(ReadFile("data/levels/forest.txt"), text);

	// Under a new name it is saved, and the whole old file stays.
	ASSERT_TRUE(pLevel->Rename("copy.txt"));
	EXPECT_NE(ReadFile("data/levels/copy.txt").find("Moon 3 4\n"), std::string::npos);
	EXPECT_EQ(ReadFile("data/levels/forest.txt"), text);
	ASSERT_TRUE(pLevel->Save());

	// A level read whole is saved as before.
	ASSERT_TRUE(pLevel->Load("data/levels/copy.txt"));
	EXPECT_TRUE(pLevel->Save());
}

struct NameCase : NamedCase {
	const char* line;
	const char* printed;
};

class NamesFromTheFile : public LevelTest, public testing::WithParamInterface<NameCase> {};

// Names a level file gives stay inside the game's data; none is opened to
// test it, so a fifo never blocks the loading.
TEST_P(NamesFromTheFile, StayInsideTheGamesData)
{
	const NameCase& c = GetParam();
	ASSERT_EQ(mkfifo("fifo", 0644), 0);
	ASSERT_EQ(mkfifo("data/pixmaps/tiles/pipe.png", 0644), 0);
	StdoutCapture out;
	ASSERT_TRUE(LoadText("t", std::string(c.line) + "\n"));
	EXPECT_EQ(out.Text(), c.printed);
	EXPECT_TRUE(MassiveObjects.empty());
	EXPECT_TRUE(ActiveObjects.empty());
	EXPECT_EQ(pLevel->music, "data/music/land/land_1.ogg");
}

INSTANTIATE_TEST_SUITE_P(
	Level, NamesFromTheFile,
	testing::Values(
		NameCase{{"a tile up and out"}, "Sprite ../../../../fifo 0 0 MASSIVE",
	             "t : line 0 Error : ../../../../fifo is not a file inside the game's data\n"},
		NameCase{{"a tile that is a fifo"}, "Sprite tiles/pipe.png 0 0 MASSIVE",
	             "t : line 0 Error : file not found : data/pixmaps/tiles/pipe.png\n"},
		NameCase{{"music up and out"}, "Music ../../fifo",
	             "t : line 0 Error : \n../../fifo is not a file inside the game's data\n"},
		NameCase{{"absolute music"}, "Music /tmp/x.ogg",
	             "t : line 0 Error : \n/tmp/x.ogg is not a file inside the game's data\n"},
		NameCase{{"background up and out"}, "Background_image_1 data/pixmaps/../../fifo",
	             "t : line 0 Error : \ndata/pixmaps/../../fifo is not a file inside the game's data\n"},
		NameCase{{"an exit's destination"}, "Levelexit 10 10 0 ../../fifo",
	             "t : line 0 Error : ../../fifo is not a file inside the game's data\n"}));

// A NUL byte would cut the text short when it is written back.
TEST_F(LevelTest, ALineHoldingANulByteIsRefused)
{
	StdoutCapture out;
	ASSERT_TRUE(LoadText("t", std::string("Music la\0\nMoon 1 2\n", 19)));
	EXPECT_EQ(out.Text(), "t : line 0 Error : the line holds a NUL character\n");
	EXPECT_EQ(pLevel->music, "data/music/land/land_1.ogg");
	EXPECT_EQ(ActiveObjects.size(), 1u);
}

// Saved, loaded and saved again, a level gives the same text.
TEST_F(LevelTest, MusicNamesSurviveTheRoundTrip)
{
	for (const char* music :
	     {"data/music/", "data/music/%", "abcdata/music/x.ogg", "land/land_2.ogg", "data/music/land/land_2.ogg"}) {
		ASSERT_TRUE(LoadText("t", std::string("Music ") + music + "\n"));
		const std::string music_read = pLevel->music;
		ASSERT_TRUE(pLevel->Save());
		const std::string first = ReadFile("data/levels/t.txt");
		ASSERT_TRUE(pLevel->Load("data/levels/t.txt"));
		EXPECT_EQ(pLevel->music, music_read) << music;
		ASSERT_TRUE(pLevel->Save());
		EXPECT_EQ(WithoutDateLine(ReadFile("data/levels/t.txt")), WithoutDateLine(first)) << music;
	}
}
