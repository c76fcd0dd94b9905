// The side menu's commands: a new level from a typed name, load, save,
// clear, leaving the editor.
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

#include "app/input.h"
#include "core/object_arrays.h"
#include "editor/editor_commands.h"
#include "hud/debug_display.h"
#include "level/level.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

// The text counts only while the counter runs; once it is at 0 the result is empty, whatever text
// is still stored.
std::string ShownMessage()
{
	return pDebugDisplay->counter > 0.0 ? pDebugDisplay->text : std::string();
}

const char* const kLevelWithTile = "Moon 100 100\n";

// Adds up slots, so a slot that was emptied to null but not erased would still count.
size_t ObjectCount()
{
	return MassiveObjects.size() + PassiveObjects.size() + ActiveObjects.size() + EnemyObjects.size();
}

class CommandsTest : public GameTest {
protected:
	void SetUp() override
	{
		GameTest::SetUp();
		// The result is not looked at, since the directory may exist already.
		mkdir("data/levels", 0755);
		GameMode = MODE_LEVEL;
		EditorEnabled = 1;
	}

	void TearDown() override
	{
		// Takes out input that a command left unread, before the base fixture shuts down.
		DrainEvents();
		GameTest::TearDown();
	}

	// Types a name into the text box the command opens and ends it with the
	// pad's START (Return stands in for it).
	void Answer(const std::string& typed)
	{
		// The keys wait in the queue until the command's text box reads them, so Answer has to
		// come before the command.
		TypeText(typed);
		PushKey(SDLK_RETURN, true);
		PushKey(SDLK_RETURN, false);
	}

	// A level with one object, loaded.
	void LoadEdited(const std::string& path)
	{
		WriteFile(path, kLevelWithTile);
		// A failed ASSERT leaves only this helper; the calling test carries on.
		ASSERT_TRUE(pLevel->Load(path));
		ASSERT_EQ(ObjectCount(), 1u);
	}

	GameFonts fonts;
};

TEST(LevelNames, NewLevelPathAndTheNamesRefused)
{
	struct Case {
		const char* typed;
		const char* path;
		bool plain;
	};
	// A missing folder or ending is added and a present one is not doubled. "a.txt.bak" gets no
	// second ".txt", as the name already holds one. The "data/levels/" prefix is allowed once, and
	// what follows it is judged like any name, so "data/levels/../x" and the bare folder fail.
	const Case cases[] = {
		{"castle", "data/levels/castle.txt", true},
		{"castle.txt", "data/levels/castle.txt", true},
		{"data/levels/castle.txt", "data/levels/castle.txt", true},
		{"a.txt.bak", "data/levels/a.txt.bak", true},
		{"../castle", "", false},
		{"..", "", false},
		{"sub/castle", "", false},
		{"data/levels/../x", "", false},
		{"data/levels/", "", false},
		{"a\\b", "", false},
		{"", "", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.typed);
		std::string why;
		EXPECT_EQ(IsPlainLevelName(c.typed, &why), c.plain);
		// A reason is given exactly when the name is refused.
		EXPECT_EQ(why.empty(), c.plain);
		if (c.plain) {
			EXPECT_EQ(NewLevelPath(c.typed), c.path);
		}
	}
}

TEST_F(CommandsTest, NewLevelCreatesItsFileAndTheLevel)
{
	// An old level with one object is loaded first, so the count of 0 below shows that it was
	// replaced.
	LoadEdited("data/levels/old.txt");
	Answer("castle");
	EditorNewLevel();
	EXPECT_EQ(pLevel->levelfile, "data/levels/castle.txt");
	EXPECT_TRUE(FileExists("data/levels/castle.txt"));
	EXPECT_EQ(ObjectCount(), 0u);
	EXPECT_EQ(ShownMessage(), "Created data/levels/castle.txt");
	EXPECT_EQ(pDebugDisplay->counter, 64.0);
}

TEST_F(CommandsTest, NewLevelRefusedKeepsTheEditedLevel)
{
	struct Case {
		const char* typed;
		const char* message;
	};
	const Case cases[] = {
		{"castle", "Level already exist data/levels/castle.txt"},
		{"../castle", "Level name ../castle refused : it holds a path separator"},
		{"..x", "Level name ..x refused : it holds .."},
		{"x", ""},  // too short: nothing, not even a message
	};
	// An empty file takes the name "castle"; its content is compared after each row to show that
	// it was not written over.
	WriteFile("data/levels/castle.txt", "");
	for (const Case& c : cases) {
		SCOPED_TRACE(c.typed);
		LoadEdited("data/levels/edited.txt");
		// Stops the message of the row before, which would otherwise be read as this row's; the
		// "x" row expects none.
		pDebugDisplay->counter = 0.0;
		Answer(c.typed);
		EditorNewLevel();
		EXPECT_EQ(ShownMessage(), c.message);
		EXPECT_EQ(pLevel->levelfile, "data/levels/edited.txt");
		EXPECT_EQ(ObjectCount(), 1u);
		EXPECT_EQ(ReadFile("data/levels/castle.txt"), "");
	}
	// Where "../castle" would have landed, seen from data/levels.
	EXPECT_FALSE(FileExists("data/castle.txt"));

	// Cancelled with the pad's back button (Escape stands in for it).
	PushKey(SDLK_ESCAPE, true);
	EditorNewLevel();
	EXPECT_EQ(pLevel->levelfile, "data/levels/edited.txt");
}

TEST_F(CommandsTest, ClearThenSaveWritesAnEmptyLevelUnderTheSameName)
{
	LoadEdited("data/levels/meadow.txt");
	EditorClearLevel();
	EXPECT_EQ(ObjectCount(), 0u);
	// Clearing drops the objects but keeps the file name and the loaded state, so the save below
	// still has its target.
	EXPECT_EQ(pLevel->levelfile, "data/levels/meadow.txt");
	EXPECT_TRUE(pLevel->IsLoaded());
	EditorSaveLevel();
	EXPECT_EQ(ShownMessage(), "Level meadow saved");
	// Loaded again from disk, so the count comes from the saved file and not from the cleared
	// level in memory.
	ASSERT_TRUE(pLevel->Load("data/levels/meadow.txt"));
	EXPECT_EQ(ObjectCount(), 0u);
	EXPECT_EQ(ReadFile("data/levels/meadow.txt").find("Moon"), std::string::npos);
}

TEST_F(CommandsTest, LoadAndExitGoThroughTheKeysOfPlay)
{
	WriteFile("data/levels/hills.txt", kLevelWithTile);
	LoadEdited("data/levels/meadow.txt");
	// Typed without folder or ending; the load fills in both.
	Answer("hills");
	EditorLoadLevel();
	EXPECT_EQ(pLevel->levelfile, "data/levels/hills.txt");
	EXPECT_EQ(ShownMessage(), "Loaded hills");

	// SetUp switched the editor on, so leaving it turns EditorEnabled from 1 to 0.
	EditorExit();
	EXPECT_EQ(EditorEnabled, 0);
	EXPECT_EQ(ShownMessage(), "Editor Mode disabled");
}

TEST_F(CommandsTest, EnterOverworldRunsTheMapAndSwitchesTheEditorOff)
{
	LoadEdited("data/levels/meadow.txt");
	ASSERT_EQ(EditorEnabled, 1);
	// Off the map into the main menu, and Start there.
	PushPadButton(PAD_BACK, true);
	PushPadButton(PAD_START, true);
	EditorEnterOverworld();
	EXPECT_EQ(EditorEnabled, 0);
	EXPECT_EQ(GameMode, MODE_LEVEL);
	// The way out went through the menu and did not ask the program to end.
	EXPECT_FALSE(Quit);
}

}  // namespace

namespace {

// The disk takes nothing more while it lives: every write of a byte fails.
class FullDisk {
public:
	FullDisk()
	{
		signal(SIGXFSZ, SIG_IGN);
		getrlimit(RLIMIT_FSIZE, &saved_);
		rlimit none = saved_;
		none.rlim_cur = 0;
		setrlimit(RLIMIT_FSIZE, &none);
	}
	~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
	rlimit saved_;
};

TEST_F(CommandsTest, NewLevelThatCannotBeWrittenKeepsTheEditedLevel)
{
	LoadEdited("data/levels/edited.txt");
	{
		// (What is printed cannot be captured into a file now.)
		FullDisk full;
		// The save fails first, and says why on the screen.
		EditorSaveLevel();
		EXPECT_EQ(ShownMessage(), "Level edited not saved : File too large");
		Answer("castle");
		EditorNewLevel();
	}
	EXPECT_EQ(ShownMessage(), "Level castle not created : File too large");
	EXPECT_EQ(pLevel->levelfile, "data/levels/edited.txt");
	EXPECT_EQ(ObjectCount(), 1u);
	EXPECT_FALSE(FileExists("data/levels/castle.txt"));
	EXPECT_EQ(ReadFile("data/levels/edited.txt"), kLevelWithTile);
	EXPECT_EQ(system("test -z \"$(ls -A data/levels | grep -v edited.txt)\""), 0);

	// With room again the same name works, and the level is the new one.
	Answer("castle");
	EditorNewLevel();
	EXPECT_EQ(ShownMessage(), "Created data/levels/castle.txt");
	EXPECT_EQ(ObjectCount(), 0u);
	ASSERT_TRUE(pLevel->Load("data/levels/castle.txt"));
}

TEST_F(CommandsTest, AReadOnlyLevelFileIsNotReplaced)
{
	LoadEdited("data/levels/kept.txt");
	ASSERT_EQ(chmod("data/levels/kept.txt", 0444), 0);
	{
		StdoutCapture out;
		EditorSaveLevel();
		EXPECT_NE(out.Text().find("Error : Level data/levels/kept.txt could not be saved\nReason : the file is "
		                          "read-only\n"),
		          std::string::npos)
			<< out.Text();
	}
	EXPECT_EQ(ShownMessage(), "Level kept not saved : the file is read-only");
	EXPECT_EQ(ReadFile("data/levels/kept.txt"), kLevelWithTile);
	struct stat st;
	ASSERT_EQ(stat("data/levels/kept.txt", &st), 0);
	EXPECT_EQ(st.st_mode & 07777, 0444u);
	EXPECT_EQ(system("test -z \"$(ls -A data/levels | grep -v kept.txt)\""), 0);

	// Writable again, it is saved.
	ASSERT_EQ(chmod("data/levels/kept.txt", 0644), 0);
	EditorSaveLevel();
	EXPECT_EQ(ShownMessage(), "Level kept saved");
}

}  // namespace
