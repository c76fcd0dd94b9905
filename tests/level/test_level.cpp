// The level object: load and unload, names, the draw passes, save, rename, new.
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/game.h"
#include "core/object_arrays.h"
#include "editor/mouse_cursor.h"
#include "hud/debug_display.h"
#include "hud/hud_manager.h"
#include "hud/time_display.h"
#include "level/background.h"
#include "level/level.h"
#include "level/level_fixture.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "support/png.h"

namespace {

// Takes the level object through loading, drawing, saving, renaming, creating and unloading, and
// checks what it leaves in memory, on disk, on stdout and on the debug display. For the draw
// passes, spies in the object arrays append "U name" or "D name" to one shared log, which is
// compared with the expected order. As the log outlives a single test, it has to be cleared right
// before the Draw that is measured. The file tests use relative paths below data/levels, and the
// last test runs the game binary as a process of its own.
std::vector<std::string> Log;

// Records its Update and Draw calls; on_update lets it change the level from
// inside a pass, as boxes, exits and deadly touches do.
class cSpy : public cSprite {
public:
	// The given type decides which pass reaches the spy, so one class can take the place of any
	// kind of object in the order tests. It has no image; Draw only writes to the log.
	cSpy(const std::string& spy_name, int spy_type, double x = 0.0, double y = 0.0)
		: cSprite(nullptr, x, y), name(spy_name)
	{
		type = spy_type;
	}
	void Update() override
	{
		// Logged before the callback runs, because the callback may unload the level this spy
		// belongs to.
		Log.push_back("U " + name);
		if (on_update) {
			on_update();
		}
	}
	void Draw(SDL_Surface*) override { Log.push_back("D " + name); }

	std::string name;
	std::function<void()> on_update;
};

// Pushes straight into the given list and leaves the spy there; tests don't delete it. The
// returned pointer is for setting visibility or a callback afterwards.
cSpy* Spy(ObjectList& list, const std::string& name, int type, double x = 0.0, double y = 0.0)
{
	cSpy* spy = new cSpy(name, type, x, y);
	list.push_back(spy);
	return spy;
}

struct GetLevelnameCase {
	const char* levelfile;
	bool with_dir;
	bool with_end;
	const char* name;
};

TEST_F(LevelTest, GetLevelname)
{
	// The directory and the ending are cut independently. Only the level directory itself is cut,
	// so "other/forest.txt" becomes "other/forest" and keeps its directory, and an empty name
	// stays empty.
	const GetLevelnameCase cases[] = {
		{"data/levels/forest.txt", false, false, "forest"},
		{"data/levels/forest.txt", true, false, "data/levels/forest"},
		{"data/levels/forest.txt", false, true, "forest.txt"},
		{"data/levels/forest.txt", true, true, "data/levels/forest.txt"},
		{"other/forest.txt", false, false, "other/forest"},
		{"", false, false, ""},
	};
	for (const GetLevelnameCase& c : cases) {
		pLevel->levelfile = c.levelfile;
		EXPECT_EQ(pLevel->GetLevelname(c.with_dir, c.with_end), c.name) << c.levelfile << c.with_dir << c.with_end;
	}
}

TEST_F(LevelTest, FailedLoadKeepsTheRunningLevel)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\nMod_Camera 5 6 7\n"));
	EXPECT_FALSE(pLevel->Load("ab"));
	// Capturing starts after the "ab" load, so the text compared below holds only the message for
	// the missing file.
	StdoutCapture out;
	EXPECT_FALSE(pLevel->Load("data/levels/missing.txt"));
	EXPECT_EQ(out.Text(), "Could not load Level : data/levels/missing.txt\n");
	// All of this comes from the first load. A Load that unloaded before it had opened the new
	// file would leave no objects, an empty name and a camera value of 0.
	EXPECT_EQ(ActiveObjects.size(), 1u);
	EXPECT_EQ(pLevel->levelfile, "data/levels/forest.txt");
	EXPECT_EQ(pLevel->mod_camera_up, 5);
	EXPECT_TRUE(pLevel->IsLoaded());
}

TEST_F(LevelTest, LoadSetsDefaultsAndUnloadEmptiesTheLevel)
{
	// An empty file is enough for the default track to count as valid music.
	WriteFile("data/music/land/land_1.ogg", "");
	pLevel->background->color_1 = cColor(9, 9, 9, 255);
	// Set to 1 so that the 0 expected after loading proves that Load resets it, while the colour
	// set above has to survive.
	pLevel->background->image_type = 1;
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\nMod_Camera 5 6 7\n"));
	EXPECT_EQ(pLevel->music, "data/music/land/land_1.ogg");
	EXPECT_TRUE(pLevel->music_valid);
	EXPECT_EQ(pLevel->engine_version, 0);
	EXPECT_EQ(pLevel->background->image_type, 0);
	EXPECT_EQ(pLevel->background->image_1_name, "game/background/wood_1.png");
	// Colours are left as the level before set them.
	EXPECT_TRUE(pLevel->background->color_1 == cColor(9, 9, 9, 255));
	EXPECT_DOUBLE_EQ(Framerate.SpeedFactor, 0.0);

	cTimeDisplay time(0.0, 0.0);
	time.counter = 50.0;
	// Points the global at a local object, so it has to be set back to null before this test
	// returns.
	pTimeDisplay = &time;
	cSprite* object = ActiveObjects[0];
	// The editor's cursor keeps plain pointers to level objects. Unload has to clear them, or they
	// would point to an object that is no longer in the level.
	pMouseCursor->selected_object = object;
	pMouseCursor->copy_object = object;
	pMouseCursor->collision_kind = COLLIDE_ACTIVE;

	pLevel->Unload();
	pTimeDisplay = nullptr;
	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_TRUE(ActiveObjects.empty());
	// -1 stands for no level; a loaded file that names no version gives 0, as checked above.
	EXPECT_EQ(pLevel->engine_version, -1);
	EXPECT_EQ(pLevel->mod_camera_up, 0);
	EXPECT_EQ(pLevel->mod_camera_left, 0);
	EXPECT_EQ(pLevel->mod_camera_right, 0);
	EXPECT_EQ(pLevel->music, "");
	EXPECT_EQ(pLevel->levelfile, "");
	EXPECT_TRUE(pLevel->music_valid);
	EXPECT_DOUBLE_EQ(time.counter, -1.0);
	EXPECT_EQ(pMouseCursor->selected_object, nullptr);
	EXPECT_EQ(pMouseCursor->copy_object, nullptr);
	EXPECT_EQ(pMouseCursor->collision_kind, COLLIDE_NONE);

	// An empty slot left by the editor's delete still counts as loaded.
	ActiveObjects.push_back(nullptr);
	EXPECT_TRUE(pLevel->IsLoaded());
	// No expectation follows these two calls: the passes only have to step over the null slot
	// without crashing.
	pLevel->Draw(LEVELDRAW_UPDATE);
	pLevel->Draw(LEVELDRAW_NORMAL);
}

struct PassCase {
	int mode;
	bool editor;
	std::vector<std::string> log;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter;
// without it a failure would show raw bytes.
void PrintTo(const PassCase& c, std::ostream* os)
{
	*os << "mode " << c.mode << (c.editor ? " editor" : "");
}

class DrawPasses : public LevelTest, public testing::WithParamInterface<PassCase> {};

TEST_P(DrawPasses, RunInTheirOrder)
{
	const PassCase& c = GetParam();
	// The order in which the spies are added differs from the order expected in the log, so the
	// log shows the order of the passes and not that of the arrays.
	Spy(ActiveObjects, "cloud", TYPE_CLOUD);
	Spy(ActiveObjects, "gold", TYPE_GOLDPIECE);
	Spy(ActiveObjects, "half", TYPE_HALFMASSIVE);
	Spy(ActiveObjects, "gbox", TYPE_GOLDBOX);
	Spy(ActiveObjects, "plant", TYPE_FIREPLANT);
	Spy(ActiveObjects, "exit", TYPE_LEVELEXIT);
	Spy(ActiveObjects, "stop", TYPE_ENEMYSTOPPER);
	// Invisible objects are still updated, are left out of a normal draw and show in the editor,
	// so this name appears in two of the three filled logs.
	Spy(ActiveObjects, "hidden", TYPE_BONUSBOX_AUTO)->visible = false;
	Spy(PassiveObjects, "pas", TYPE_SPRITE);
	Spy(EnemyObjects, "bullet", TYPE_DARTLE);
	Spy(EnemyObjects, "piranha", TYPE_JPIRANHA);
	Spy(EnemyObjects, "skwib", TYPE_SKWIB);
	Spy(MassiveObjects, "mas", TYPE_SPRITE);

	EditorEnabled = c.editor ? 1 : 0;
	Log.clear();
	pLevel->Draw(c.mode);
	// A global flag, put back before the comparison so that it can't reach the next test.
	EditorEnabled = 0;
	EXPECT_EQ(Log, c.log);
}

// "bullet" is listed twice because a dartle is drawn in two passes: once right after the passive
// tiles, behind the halfmassive ones, and again just before the piranha. "hidden" is missing
// because it is not visible.
const std::vector<std::string> kDrawn = {"D cloud", "D pas",   "D bullet", "D half",  "D gold",
                                         "D gbox",  "D plant", "D bullet", "D piranha", "D skwib",
                                         "D mas",   "D exit",  "D stop"};

// In the update mode the passive and massive tiles are drawn in between the updates, so their "D"
// entries fall among the "U" ones. LEVELDRAW_BACKGROUND reaches no object in play, which is why
// the editor row uses it: every entry there comes from the mode the editor puts in its place.
INSTANTIATE_TEST_SUITE_P(
	Level, DrawPasses,
	testing::Values(PassCase{LEVELDRAW_UPDATE, false,
	                         {"U cloud", "U gold", "U exit", "U stop", "D pas", "U bullet", "U half", "U gbox",
	                          "U plant", "U hidden", "U piranha", "D mas", "U skwib"}},
	                PassCase{LEVELDRAW_NORMAL, false, kDrawn}, PassCase{LEVELDRAW_OBJECTS, false, kDrawn},
	                PassCase{LEVELDRAW_BACKGROUND, false, {}},
	                // The editor forces its own mode: hidden objects show, items do not.
	                PassCase{LEVELDRAW_BACKGROUND, true,
	                         {"D cloud", "D pas", "D bullet", "D half", "D gold", "D gbox", "D hidden", "D skwib",
	                          "D mas", "D bullet", "D piranha", "D exit", "D stop"}}));

struct NearCase {
	double dx;
	double dy;
	int type;
	bool editor;
	const char* entry;  // expected in the log, or "" for nothing
};

void PrintTo(const NearCase& c, std::ostream* os)
{
	*os << "dx " << c.dx << " dy " << c.dy << " type " << c.type << (c.editor ? " editor" : "");
}

class NearTest : public LevelTest, public testing::WithParamInterface<NearCase> {};

TEST_P(NearTest, ActiveObjectsFarFromTheHeroAreLeftOut)
{
	const NearCase& c = GetParam();
	// Away from the origin, so that the distance has to be measured from the hero. An offset of
	// 2000 puts the spy at x 2300, which a limit of 2000 from the origin would drop.
	pPlayer->posx = 300.0;
	pPlayer->posy = 400.0;
	Spy(ActiveObjects, "far", c.type, 300.0 + c.dx, 400.0 + c.dy);
	EditorEnabled = c.editor ? 1 : 0;
	Log.clear();
	pLevel->Draw(LEVELDRAW_UPDATE);
	EditorEnabled = 0;
	// An empty entry means that the log must stay empty.
	if (c.entry[0]) {
		EXPECT_EQ(Log, std::vector<std::string>{c.entry});
	} else {
		EXPECT_TRUE(Log.empty());
	}
}

// The limit is 2000 on each axis, with 2000 itself still inside and 2000.5 outside. The axes are
// judged separately: -2000, -2000 is about 2828 away in a straight line and is still updated.
// Halfmassive objects, and objects drawn in the editor, are reached at 5000 too.
INSTANTIATE_TEST_SUITE_P(Level, NearTest,
                         testing::Values(NearCase{2000.0, 0.0, TYPE_GOLDPIECE, false, "U far"},
                                         NearCase{2000.5, 0.0, TYPE_GOLDPIECE, false, ""},
                                         NearCase{-2000.0, -2000.0, TYPE_CLOUD, false, "U far"},
                                         NearCase{0.0, 2000.5, TYPE_LEVELEXIT, false, ""},
                                         NearCase{0.0, -2000.5, TYPE_GOLDBOX, false, ""},
                                         NearCase{-2000.0, 0.0, TYPE_SPINBOX, false, "U far"},
                                         NearCase{5000.0, 5000.0, TYPE_HALFMASSIVE, false, "U far"},
                                         NearCase{5000.0, 0.0, TYPE_CLOUD, true, "D far"}));

TEST_F(LevelTest, ObjectAppendedDuringAPassIsReachedByThatPass)
{
	cSpy* box = Spy(ActiveObjects, "gbox", TYPE_GOLDBOX);
	box->on_update = [box] {
		// The list grows while the pass is walking over it. A pass that fixed its end before it
		// started would miss the new item.
		AddActiveObject(new cSpy("item", TYPE_MUSHROOM_RED));
		// Cleared so that the box gives one item, however often it is updated.
		box->on_update = nullptr;
	};
	Log.clear();
	pLevel->Draw(LEVELDRAW_UPDATE);
	EXPECT_EQ(Log, (std::vector<std::string>{"U gbox", "U item"}));
}

// A deadly touch or an exit unloads or replaces the level from inside a pass:
// the rest of the frame must run over what the arrays hold then.
TEST_F(LevelTest, LevelUnloadedOrReplacedInsideAPass)
{
	// The tile is no spy, so drawing it adds nothing to the log; it is the one massive object
	// expected after the second action.
	WriteFile("data/levels/next.txt", "Sprite tiles/a.png 0 0 MASSIVE\n");
	const std::vector<std::function<void()>> actions = {
		[] { pLevel->Unload(); },
		[] { pLevel->Load("data/levels/next.txt"); },
		[] {
			// The death sequence draws the level itself, then unloads it.
			pLevel->Draw(LEVELDRAW_NORMAL);
			pLevel->Unload();
		},
	};
	for (size_t n = 0; n < actions.size(); ++n) {
		// Each round starts with empty arrays and nothing left waiting to be freed from the round
		// before.
		pLevel->Unload();
		FreeRetiredObjects();
		// The cloud is the first object an update reaches, so the action strikes before the other
		// spies have had their turn. Any later "U" entry would mean that the pass went on over
		// objects of the level that is gone.
		Spy(ActiveObjects, "cloud", TYPE_CLOUD)->on_update = actions[n];
		Spy(ActiveObjects, "gold", TYPE_GOLDPIECE);
		Spy(PassiveObjects, "pas", TYPE_SPRITE);
		Spy(EnemyObjects, "skwib", TYPE_SKWIB);
		Spy(MassiveObjects, "mas", TYPE_SPRITE);
		Log.clear();
		pLevel->Draw(LEVELDRAW_UPDATE);
		// What the main loop does at the start of the next frame.
		FreeRetiredObjects();
		ASSERT_FALSE(Log.empty());
		EXPECT_EQ(Log.front(), "U cloud") << n;
		for (size_t i = 1; i < Log.size(); ++i) {
			EXPECT_EQ(Log[i][0], 'D') << n << " " << Log[i];  // only the inner draw
		}
		// Index 1 is the action that loads the next level; the other two end without a level.
		if (n == 1) {
			EXPECT_EQ(MassiveObjects.size(), 1u);
			EXPECT_EQ(pLevel->levelfile, "data/levels/next.txt");
		} else {
			EXPECT_FALSE(pLevel->IsLoaded());
		}
	}
}

TEST_F(LevelTest, EveryFrameDrawsTheBackgroundAndTheTiles)
{
	// A y of 240 in the file comes out at the top of the screen, so pixel 0, 0 belongs to the tile
	// and pixel 100, 100 to the blue background.
	ASSERT_TRUE(LoadText("frame", "Background_Color 0 0 255\nSprite tiles/a.png 0 240 MASSIVE\n"));
	UpdateGame();
	Uint8 r, g, b;
	SDL_GetRGB(*static_cast<Uint16*>(Screen->pixels), Screen->format, &r, &g, &b);
	EXPECT_EQ(r, 255);
	EXPECT_EQ(b, 0);
	// The pitch counts bytes, so the row offset is added to a byte pointer before the result is
	// read as 16-bit pixels.
	const Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + 100 * Screen->pitch);
	SDL_GetRGB(row[100], Screen->format, &r, &g, &b);
	EXPECT_EQ(r, 0);
	EXPECT_EQ(b, 255);
}

TEST_F(LevelTest, SaveShowsItsMessage)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\n"));
	ASSERT_TRUE(pLevel->Save());
	EXPECT_EQ(pDebugDisplay->text, "Level forest saved");
	EXPECT_DOUBLE_EQ(pDebugDisplay->counter, 80.0);
}

TEST_F(LevelTest, FailedSaveSaysSo)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\n"));
	pLevel->levelfile = "data/levels/nodir/forest.txt";
	StdoutCapture out;
	EXPECT_FALSE(pLevel->Save());
	EXPECT_EQ(out.Text().rfind("Error : ", 0), 0u);
	EXPECT_EQ(pDebugDisplay->text, "Level nodir/forest not saved : it is not inside the level directory");
}

TEST_F(LevelTest, RenameNeverWritesOverAnotherLevel)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\n"));
	WriteFile("data/levels/castle.txt", "Moon 9 9\n");
	StdoutCapture out;
	EXPECT_FALSE(pLevel->Rename("castle.txt"));
	const std::string text = out.Text();
	EXPECT_NE(text.find("Reason : the level data/levels/castle.txt exists\n"), std::string::npos) << text;
	EXPECT_EQ(pLevel->levelfile, "data/levels/forest.txt");
	EXPECT_EQ(ReadFile("data/levels/castle.txt"), "Moon 9 9\n");
	EXPECT_NE(ReadFile("data/levels/forest.txt").find("Moon 1 2\n"), std::string::npos);
}

TEST_F(LevelTest, RenameWritesTheNewFileBeforeDeletingTheOld)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\n"));
	// A bare name is taken as relative to the level directory.
	ASSERT_TRUE(pLevel->Rename("castle.txt"));
	EXPECT_EQ(pLevel->levelfile, "data/levels/castle.txt");
	EXPECT_NE(ReadFile("data/levels/castle.txt").find("Moon 1 2\n"), std::string::npos);
	EXPECT_NE(access("data/levels/forest.txt", F_OK), 0);

	// The same file under the same or another spelling is kept.
	ASSERT_TRUE(pLevel->Rename("castle.txt"));
	// The doubled slash makes a different string for the same file. If Rename compared only the
	// strings, it would write the level and then delete it as the old file. The new spelling is
	// kept as the level's name, as the check after the failed renames shows.
	ASSERT_TRUE(pLevel->Rename("data/levels//castle.txt"));
	EXPECT_EQ(access("data/levels/castle.txt", F_OK), 0);

	// A write that fails keeps the old file and the old name.
	StdoutCapture out;
	// Two kinds of failure: a folder that does not exist, and a path that climbs out of the level
	// directory.
	EXPECT_FALSE(pLevel->Rename("nodir/castle.txt"));
	EXPECT_FALSE(pLevel->Rename("../escape.txt"));
	EXPECT_EQ(out.Text().rfind("Error : ", 0), 0u);
	EXPECT_EQ(pLevel->levelfile, "data/levels//castle.txt");
	EXPECT_EQ(access("data/levels/castle.txt", F_OK), 0);
	EXPECT_NE(access("data/escape.txt", F_OK), 0);
}

TEST_F(LevelTest, NewWritesAnEmptyLevel)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\nPlayer 10 20\n"));
	StdoutCapture out;
	ASSERT_TRUE(pLevel->New("data/levels/fresh.txt"));
	EXPECT_EQ(out.Text(), "Succesfully created a New Level ( data/levels/fresh.txt )\n");
	EXPECT_TRUE(pLevel->IsLoaded());
	EXPECT_TRUE(ActiveObjects.empty());
	const std::string text = ReadFile("data/levels/fresh.txt");
	// The player's position is carried over from the level before, while its objects are not.
	EXPECT_NE(text.find("Player 10 20\n"), std::string::npos);
	EXPECT_NE(text.find("### Active Objects ###\n"), std::string::npos);
	EXPECT_EQ(text.find("Moon"), std::string::npos);
}

TEST_F(LevelTest, NewRefusesWhatExistsAndReportsAFailedWrite)
{
	ASSERT_TRUE(LoadText("forest", "Moon 1 2\n"));
	{
		StdoutCapture out;
		EXPECT_FALSE(pLevel->New("data/levels/forest.txt"));
		EXPECT_EQ(out.Text(), "New Level Error : Level already exists ( data/levels/forest.txt )\n");
		// Refused before anything is unloaded: the edited level stays.
		EXPECT_TRUE(pLevel->IsLoaded());
		EXPECT_EQ(ActiveObjects.size(), 1u);
		EXPECT_EQ(ReadFile("data/levels/forest.txt"), "Moon 1 2\n");
	}
	// A link to nowhere exists too: writing through it would create its target.
	ASSERT_EQ(symlink("../../outside.txt", "data/levels/link.txt"), 0);
	EXPECT_FALSE(pLevel->New("data/levels/link.txt"));
	EXPECT_NE(access("outside.txt", F_OK), 0);
	{
		StdoutCapture out;
		EXPECT_FALSE(pLevel->New("data/levels/nodir/new.txt"));
		const std::string text = out.Text();
		EXPECT_EQ(text.rfind("Error : ", 0), 0u) << text;
		EXPECT_EQ(text.find("Succesfully"), std::string::npos) << text;
		EXPECT_TRUE(pLevel->IsLoaded());
		EXPECT_EQ(ActiveObjects.size(), 1u);
	}
}

TEST_F(LevelTest, PathsOutsideTheLevelDirectoryAreRefused)
{
	// Whole path parts count, not the leading text: "..a.txt" is an ordinary name and
	// "data/levelsx" another directory. Steps upwards are followed, so sub/../../a.txt ends up in
	// data. The directory itself, with or without steps, is no level file.
	const struct {
		const char* path;
		bool inside;
	} cases[] = {
		{"data/levels/a.txt", true},      {"data/levels/sub/a.txt", true},
		{"data/levels/..a.txt", true},    {"data/levels/../a.txt", false},
		{"data/levels/sub/../../a.txt", false}, {"data/levels/..", false},
		{"/data/levels/a.txt", false},    {"data/levelsx/a.txt", false},
		{"data/levels/", false},          {"a.txt", false},
	};
	for (const auto& c : cases) {
		EXPECT_EQ(cLevel::IsInsideLevelDir(c.path), c.inside) << c.path;
	}

	ASSERT_TRUE(LoadText("forest", "Moon 1 2\n"));
	WriteFile("data/escape.txt", "Moon 3 4\n");
	StdoutCapture out;
	EXPECT_FALSE(pLevel->LoadDestination("data/levels/../escape.txt"));
	EXPECT_FALSE(pLevel->New("data/levels/../new.txt"));
	EXPECT_FALSE(pLevel->New("/tmp/qb_new_level.txt"));
	const std::string text = out.Text();
	EXPECT_EQ(text.rfind("Error : ", 0), 0u) << text;
	EXPECT_NE(access("data/new.txt", F_OK), 0);
	EXPECT_EQ(pLevel->levelfile, "data/levels/forest.txt");
	// 1 is the x of the moon in forest.txt; the file outside would have given 3.
	EXPECT_DOUBLE_EQ(ActiveObjects[0]->posx, 1.0);
	EXPECT_FALSE(pLevel->LoadDestination("data/escape.txt"));
	WriteFile("data/levels/next.txt", "Moon 5 6\n");
	// Shows that the refusals above depend on the path, since a file inside loads in the same way.
	EXPECT_TRUE(pLevel->LoadDestination("data/levels/next.txt"));
}

// The user's own choice on the command line may lie anywhere; saving it
// writes back only there.
TEST_F(LevelTest, LevelLoadedFromOutsideIsSavedWhereItCameFrom)
{
	mkdir("elsewhere", 0755);
	WriteFile("elsewhere/own.txt", "Moon 1 2\n");
	ASSERT_TRUE(pLevel->Load("elsewhere/own.txt"));
	ASSERT_TRUE(pLevel->Save());
	EXPECT_NE(ReadFile("elsewhere/own.txt").find("### Level Saved with"), std::string::npos);
	// The same outside directory, but not the file that was loaded: permission to save outside
	// covers that one path only.
	pLevel->levelfile = "elsewhere/other.txt";
	EXPECT_FALSE(pLevel->Save());
	EXPECT_NE(access("elsewhere/other.txt", F_OK), 0);
}

TEST(LevelCommandLine, NamedLevelIsPlayedUntilQuit)
{
	// There is no fixture here, so the test builds its own data directory, and fails at once if
	// one already exists.
	ASSERT_EQ(mkdir("data", 0755), 0);
	ASSERT_EQ(symlink(QB_SOURCE_DIR "/data/font", "data/font"), 0);
	ASSERT_EQ(symlink(QB_SOURCE_DIR "/data/world", "data/world"), 0);
	WriteSolidPng("data/pixmaps/tiles/a.png", 8, 8, 255, 0, 0, 255, true);
	WriteFile("own.txt", "Sprite tiles/a.png 0 240 MASSIVE\nMooon 1\n");

	std::string output;
	EXPECT_EQ(RunGameBinary({"own.txt"}, &output, 1500), 0);
	// The level was read: its one bad line was reported.
	EXPECT_NE(output.find("own : line 1 Error : Unknown Command : Mooon\n"), std::string::npos) << output;
	EXPECT_EQ(output.find("Could not load Level"), std::string::npos) << output;
}

}  // namespace
