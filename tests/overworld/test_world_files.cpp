// The world list, the world files and the waypoints' progress.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "overworld/overworld.h"
#include "overworld/overworld_fixture.h"
#include "overworld/world_pobbin.h"
#include "support/named_case.h"

namespace {

// Writes small world lists and world files, has the game read them, and compares what it prints
// and what it holds afterwards. The two table-driven suites feed one bad or good text per case and
// check the exact messages. The other tests build a world with MakeWorld and then drive the global
// pOverworld through Load, SetProgress, SetCurrentWaypoint and GotoNextWaypoint. Output is printed
// during the reading itself, so a StdoutCapture has to exist before the call it is meant to
// observe.
const char* const kLayer = "Layer test/layer.png 0 360\n";

// One worlds.txt text, the number of worlds that should survive it, and the complete output
// expected. An empty printed means the text must be read in silence.
struct ListCase : NamedCase {
	const char* text;
	size_t entries;
	const char* printed;
};

class WorldList : public OverworldTest, public testing::WithParamInterface<ListCase> {};

TEST_P(WorldList, ReadsWorldsAndReportsBadLines)
{
	const ListCase& c = GetParam();
	mkdir("data/world/test", 0755);
	// An empty world file is enough for the list to take the world; the case naming "nowhere" is
	// refused because no such file is there.
	WriteFile("data/world/test/world.txt", "");
	WriteFile("data/world/worlds.txt", c.text);
	StdoutCapture out;
	cWorldList list;
	EXPECT_EQ(out.Text(), c.printed);
	ASSERT_EQ(list.entries.size(), c.entries);
	for (size_t i = 0; i < list.entries.size(); ++i) {
		EXPECT_EQ(list.entries[i]->number, static_cast<int>(i));
		EXPECT_EQ(list.entries[i]->path, "data/world/test/world.txt");
	}
}

// Line numbers in the messages start at 0 and count comments and blank lines too. The parameter
// count includes the command word, so "World test x" has three and fails. A tab separates words as
// a space does, and a hash starts a comment only as the first character. "World" and "Worl " have
// five characters and are skipped unread, while the blank line has six and is ignored for being
// blank.
INSTANTIATE_TEST_SUITE_P(
	Overworld, WorldList,
	testing::Values(
		ListCase{{"one world"}, "World test\n", 1, ""},
		ListCase{{"numbered in order"}, "# first\nWorld test\nWorld test\n", 2, ""},
		ListCase{{"too many tokens"}, "World test x\n", 0,
	             "worlds.txt : line 0 Error : \nLine 0, error : World needs 2 parameters\n"},
		ListCase{{"no world file"}, "World nowhere\n", 0,
	             "worlds.txt : line 0 Error : \nLine 0, error : data/world/nowhere/world.txt is not a valid Overworld\n"},
		ListCase{{"a name leaving the folder"}, "World ../test\n", 0,
	             "worlds.txt : line 0 Error : \nLine 0, error : data/world/../test/world.txt is not a valid Overworld\n"},
		ListCase{{"unknown command"}, "\nPlanet test\n", 0, "worlds.txt : line 1 Error : Unknown Command : Planet\n"},
		ListCase{{"lower case"}, "world test\n", 0, "worlds.txt : line 0 Error : Unknown Command : world\n"},
		ListCase{{"a hash after a blank"}, " # World test\n", 0, "worlds.txt : line 0 Error : Unknown Command : #\n"},
		ListCase{{"five characters are skipped"}, "World\nWorl \n", 0, ""},
		ListCase{{"only blanks"}, " \t  \r \n", 0, ""},
		ListCase{{"a bad line between good ones"}, "World test\nWorld\tx y\nWorld test\n", 2,
	             "worlds.txt : line 1 Error : \nLine 1, error : World needs 2 parameters\n"}));

// A fifo in place of the world list or a world file is no file to read: it
// would wait for a writer for ever, and start-up with it.
TEST_F(OverworldTest, AFifoInPlaceOfAWorldFileIsNeverOpened)
{
	// The world file made a fifo after the list took it.
	mkdir("data/world/test", 0755);
	WriteFile("data/world/worlds.txt", "World test\n");
	WriteFile(kWorldFile, "");
	// The list is read when cOverworld is constructed, so the object has to be built anew once
	// worlds.txt is written.
	delete pOverworld;
	pOverworld = new cOverworld();
	ASSERT_EQ(pOverworld->world_list->entries.size(), 1u);
	// mkfifo fails on a path that exists, so the regular file has to go first.
	ASSERT_EQ(unlink(kWorldFile), 0);
	ASSERT_EQ(mkfifo(kWorldFile, 0644), 0);
	StdoutCapture out;
	// If Load did open the fifo, this test would hang here instead of failing an expectation.
	EXPECT_FALSE(pOverworld->Load(0));
	EXPECT_EQ(out.Text(), "Couldn't load Overworld : data/world/test/world.txt\n");
}

struct WorldCase : NamedCase {
	const char* lines;
	const char* printed;  // each line after the file prefix unless it starts with '!'
};

class WorldFile : public OverworldTest, public testing::WithParamInterface<WorldCase> {};

// The expected text with the world file's prefix before each line.
std::string Prefixed(const std::string& lines)
{
	std::string text;
	size_t start = 0;
	while (start < lines.size()) {
		size_t end = lines.find('\n', start);
		// The last line may come without a newline. It then ends at the size of the text, and
		// start moves one past that, which ends the loop.
		if (end == std::string::npos) {
			end = lines.size();
		}
		const std::string line = lines.substr(start, end - start);
		text += line[0] == '!' ? line.substr(1) : std::string(kWorldFile) + " : " + line;
		text += "\n";
		start = end + 1;
	}
	return text;
}

TEST_P(WorldFile, ReportsBadLinesAndReadsOn)
{
	const WorldCase& c = GetParam();
	StdoutCapture out;
	MakeWorld(c.lines);
	EXPECT_EQ(out.Text(), Prefixed(c.printed));
}

// Several cases fix the order of the checks. "Waypoint 1 2 1 a up RIGHT z" has a bad direction and
// a bad access, and only the access is reported. "Player 0 y" names a waypoint in a world without
// any, yet the state is reported, so both numbers are parsed before the range is tested. Unlike in
// the world list, a five-character line such as "Tree " is not skipped here.
INSTANTIATE_TEST_SUITE_P(
	Overworld, WorldFile,
	testing::Values(
		WorldCase{{"good lines"}, "Sprite test/map.png 0 240\nLayer test/layer.png 0 360\nWaypoint 1 2 1 a FIRST RIGHT 1\nPlayer 0 1\n", ""},
		WorldCase{{"sprite count"}, "Sprite test/map.png 0\n", "Line 0, error : Sprite needs 4 parameters"},
		WorldCase{{"sprite file"}, "Sprite test/none.png 0 0\n", "Line 0, error : test/none.png file not found"},
		WorldCase{{"sprite outside the data"}, "Sprite ../../../pixmaps/world/overworlds/test/map.png 0 0\n",
	              "Line 0, error : ../../../pixmaps/world/overworlds/test/map.png file not found"},
		WorldCase{{"sprite x"}, "Sprite test/map.png x 0\n", "Line 0, error : x is not a valid integer value"},
		WorldCase{{"layer y"}, "Layer test/layer.png 0 y\n", "Line 0, error : y is not a valid integer value"},
		WorldCase{{"second layer"}, "Layer test/layer.png 0 360\nLayer test/map.png 0 360\n",
	              "Line 1, error : world/overworlds/test/map.png Layer already loaded"},
		WorldCase{{"waypoint count"}, "Waypoint 1 2 1 a FIRST RIGHT\n", "Line 0, error : Waypoint needs 8 parameters"},
		WorldCase{{"waypoint x"}, "Waypoint x 2 1 a FIRST RIGHT 1\n", "Line 0, error : x is not a valid integer value"},
		WorldCase{{"access before directions"}, "Waypoint 1 2 1 a up RIGHT z\n",
	              "Line 0, error : z is not a valid integer value"},
		WorldCase{{"lower-case direction"}, "Waypoint 1 2 1 a FIRST right 1\n",
	              "Line 0, error : right is not a valid direction value"},
		WorldCase{{"level outside the level folder"}, "Waypoint 1 2 1 ../x FIRST RIGHT 1\n",
	              "Line 0, error : ../x is not a level inside the level directory"},
		WorldCase{{"player count"}, "Player 0\n", "Line 0, error : Player needs 3 parameters"},
		WorldCase{{"player waypoint not a number"}, "Player x 1\n", "!Line 0, error : x is not a valid integer value"},
		WorldCase{{"player state not a number"}, "Player 0 y\n", "Line 0, error : y is not a valid integer value"},
		WorldCase{{"player beyond the waypoints"}, "Waypoint 1 2 1 a FIRST RIGHT 1\nPlayer 2 1\n",
	              "Line 1, error : 2 is bigger as the available Waypoints"},
		WorldCase{{"player on the waypoint after the last"}, "Waypoint 1 2 1 a FIRST RIGHT 1\nPlayer 1 1\n",
	              "Line 1, error : 1 is bigger as the available Waypoints"},
		WorldCase{{"player state"}, "Waypoint 1 2 1 a FIRST RIGHT 1\nPlayer 0 6\n", "Line 1, error : 6 is not a valid state value"},
		WorldCase{{"a hash after a blank"}, "\n # Sprite\n", "!data/world/test/world.txt : line 1 Error : Unknown Command : #"},
		WorldCase{{"unknown command"}, "Tree 1 2\n", "!data/world/test/world.txt : line 0 Error : Unknown Command : Tree"},
		WorldCase{{"only blanks and five characters"}, " \t   \r\nTree \n",
	              "!data/world/test/world.txt : line 1 Error : Unknown Command : Tree"}));

TEST_F(OverworldTest, TheFirstWaypointOpensWhateverItsAccess)
{
	// Only the middle waypoint asks for access; the first has 0 and must open all the same, while
	// the third has 0 and stays closed.
	MakeWorld(std::string(kLayer) + WaypointLine(40, 99, "a", "FIRST", "RIGHT", 0) +
	          WaypointLine(160, 99, "b", "LEFT", "RIGHT", 1) + WaypointLine(160, 20, "c", "LEFT", "LAST", 0));
	ASSERT_EQ(pOverworld->waypoint_count, 3);
	EXPECT_TRUE(pOverworld->waypoints[0]->access);
	EXPECT_TRUE(pOverworld->waypoints[1]->access);
	EXPECT_FALSE(pOverworld->waypoints[2]->access);
	EXPECT_EQ(pOverworld->normal_progress, 1);  // from -1, once for each open one
	const cWaypoint* w = pOverworld->waypoints[1];
	EXPECT_EQ(w->rect.x, 160);
	EXPECT_EQ(w->rect.y, 99);
	EXPECT_EQ(w->level_name, "b.txt");
	EXPECT_EQ(w->backward_direction, DIR_LEFT);
	EXPECT_EQ(w->forward_direction, DIR_RIGHT);
	EXPECT_EQ(pOverworld->waypoints[2]->forward_direction, DIR_LAST);
	// The two flags add the folder and the extension. The stored level_name already carries
	// ".txt", so the bare form has to strip it.
	EXPECT_EQ(w->GetLevelName(true, true), "data/levels/b.txt");
	EXPECT_EQ(w->GetLevelName(false, false), "b");
}

TEST_F(OverworldTest, AWaypointPastTheTwoHundredthIsRefused)
{
	std::string lines;
	for (int i = 0; i < 201; ++i) {
		lines += WaypointLine(i, 0, "a", "LEFT", "RIGHT", 0);
	}
	StdoutCapture out;
	MakeWorld(lines);
	EXPECT_EQ(out.Text(),
	          std::string(kWorldFile) + " : Line 200, error : Waypoint is one more than the 200 Waypoints a world holds\n");
	EXPECT_EQ(pOverworld->waypoint_count, 200);
}

// Waypoints are numbered from 0: a Player line naming the count names the
// unloaded slot after them, whose level name is empty.
TEST_F(OverworldTest, PlayerLineOnlyOnALoadedWaypoint)
{
	const std::string three = WaypointLine(10, 20, "a", "FIRST", "RIGHT") + WaypointLine(30, 40, "b", "LEFT", "RIGHT") +
	                          WaypointLine(50, 60, "c", "LEFT", "LAST");
	MakeWorld(three);
	// No waypoint has the number -2, so it shows whether the Player line set the current waypoint.
	// It must still be there after the refused line.
	pOverworld->current_waypoint = -2;
	WriteFile(kWorldFile, three + "Player 3 1\n");
	StdoutCapture out;
	// A bad line is reported, but the load as a whole still succeeds.
	ASSERT_TRUE(pOverworld->Load(0));
	EXPECT_EQ(out.Text(), std::string(kWorldFile) + " : Line 3, error : 3 is bigger as the available Waypoints\n");
	EXPECT_EQ(pOverworld->current_waypoint, -2);
	pOverworld->current_waypoint = -2;
	WriteFile(kWorldFile, three + "Player 2 1\n");
	ASSERT_TRUE(pOverworld->Load(0));
	EXPECT_EQ(pOverworld->current_waypoint, 2);
	// The hero stands 15 left of and 35 above the waypoint's position: 50, 60 gives 35, 25.
	EXPECT_DOUBLE_EQ(pOverworld->hero->posx, 50 - 15);
	EXPECT_DOUBLE_EQ(pOverworld->hero->posy, 60 - 35);
}

// Loading a world counts its open waypoints into the progress from the start,
// however often it is loaded (a savegame restore loads it each time).
TEST_F(OverworldTest, LoadingAgainCountsTheOpenWaypointsOnce)
{
	MakeWorld(WaypointLine(10, 20, "a", "FIRST", "RIGHT", 1) + WaypointLine(30, 40, "b", "LEFT", "LAST", 1));
	EXPECT_EQ(pOverworld->normal_progress, 1);
	// The largest int stands for progress left from earlier. Loading must start again from -1 and
	// count two open waypoints, -1 + 2 = 1; counting on from the old value would overflow.
	pOverworld->normal_progress = 2147483647;
	ASSERT_TRUE(pOverworld->Load(0));
	EXPECT_EQ(pOverworld->normal_progress, 1);
}

TEST_F(OverworldTest, ProgressOpensTheWaypointsOfItsKind)
{
	std::string lines;
	const int types[] = {1, 1, 1, 2, 3, 3};
	for (int i = 0; i < 6; ++i) {
		lines += "Waypoint " + std::to_string(i * 30) + " 0 " + std::to_string(types[i]) + " a LEFT RIGHT 1\n";
	}
	MakeWorld(lines);
	// Progress is compared with the waypoint's index in the whole world, not within its type. Type
	// 1 opens up to the normal progress and type 3 up to the hidden one, so hidden 4 opens index 4
	// but not 5. Index 3, of type 2, opens in no row. The first row also shows that SetProgress
	// closes waypoints: they were loaded with access 1.
	struct {
		int normal, hidden;
		const char* open;
	} const cases[] = {
		{-1, 0, "......"},  // a savegame from before any world: nothing of type 1 opens
		{1, 0, "xx...."},
		{5, 4, "xxx.x."},
		{5, 5, "xxx.xx"},
	};
	for (const auto& c : cases) {
		pOverworld->SetProgress(c.normal, c.hidden);
		std::string open;
		for (int i = 0; i < 6; ++i) {
			open += pOverworld->waypoints[i]->access ? 'x' : '.';
		}
		EXPECT_EQ(open, c.open) << c.normal << " " << c.hidden;
		EXPECT_EQ(pOverworld->normal_progress, c.normal);
		EXPECT_EQ(pOverworld->hidden_progress, c.hidden);
	}
}

TEST_F(OverworldTest, CurrentWaypointOnlyWithinTheLoadedOnes)
{
	MakeWorld(WaypointLine(10, 20, "a", "FIRST", "RIGHT") + WaypointLine(30, 40, "b", "LEFT", "LAST") +
	          WaypointLine(50, 60, "c", "LEFT", "LAST") + "Player 0 1\n");
	ASSERT_EQ(pOverworld->current_waypoint, 0);
	EXPECT_FALSE(pOverworld->SetCurrentWaypoint(-1));
	EXPECT_FALSE(pOverworld->SetCurrentWaypoint(3));  // the count: the first unloaded slot
	EXPECT_FALSE(pOverworld->SetCurrentWaypoint(200));
	EXPECT_EQ(pOverworld->current_waypoint, 0);
	EXPECT_TRUE(pOverworld->SetCurrentWaypoint(2));
	EXPECT_EQ(pOverworld->current_waypoint, 2);
	// Moving to a waypoint raises the normal progress to its index.
	EXPECT_EQ(pOverworld->normal_progress, 2);
	ASSERT_TRUE(pOverworld->SetCurrentWaypoint(1));
	EXPECT_DOUBLE_EQ(pOverworld->hero->posx, 30 - 15);
	EXPECT_DOUBLE_EQ(pOverworld->hero->posy, 40 - 35);
	EXPECT_EQ(pOverworld->normal_progress, 2);  // never lowered
	ASSERT_NE(pOverworld->level_name_sprite->image, nullptr);  // "b" in the top bar
}

TEST_F(OverworldTest, TheNextWaypointAfterTheLastWithLastOpensButTheHeroStays)
{
	MakeWorld(std::string(kLayer) + WaypointLine(10, 20, "a", "FIRST", "RIGHT") +
	          WaypointLine(30, 40, "b", "LEFT", "LAST") + "Player 1 1\n");
	// Two waypoints are loaded, so index 2 is the slot after them. It is closed here because
	// GotoNextWaypoint returns true only when it opens something.
	pOverworld->waypoints[2]->access = false;
	StdoutCapture out;
	EXPECT_TRUE(pOverworld->GotoNextWaypoint());
	// 101 is the value of the LAST direction of waypoint b. It is no direction to walk in, so the
	// hero's direction stays undefined although the slot has been opened.
	EXPECT_EQ(out.Text(), "SetPobbinDirection : direction is invalid : 101\n");
	EXPECT_TRUE(pOverworld->waypoints[2]->access);
	EXPECT_EQ(pOverworld->normal_progress, 2);
	EXPECT_EQ(pOverworld->hero->direction, DIR_UNDEFINED);
	// Open already: nothing more.
	EXPECT_FALSE(pOverworld->GotoNextWaypoint());
	// With no current waypoint there is no next one to open.
	pOverworld->current_waypoint = -1;
	EXPECT_FALSE(pOverworld->GotoNextWaypoint());
}

TEST_F(OverworldTest, WorldNumbersOutsideTheListAreRefused)
{
	MakeWorld("");
	// The list holds one world, number 0, so 1 is the first number past its end. A number outside
	// the list is printed itself, while a listed world whose file is gone is reported by its path,
	// as below.
	for (int n : {-1, 1, 7}) {
		StdoutCapture out;
		EXPECT_FALSE(pOverworld->Load(n));
		EXPECT_EQ(out.Text(), "Couldn't load Overworld : " + std::to_string(n) + "\n");
	}
	WriteFile(kWorldFile, "");
	chmod(kWorldFile, 0);
	unlink(kWorldFile);
	StdoutCapture out;
	// The list still has the world from when it was read, so Load gets past the number and fails
	// on the file.
	EXPECT_FALSE(pOverworld->Load(0));
	EXPECT_EQ(out.Text(), std::string("Couldn't load Overworld : ") + kWorldFile + "\n");
	EXPECT_EQ(pOverworld->waypoint_count, 0);
}

}  // namespace
