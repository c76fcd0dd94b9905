// Level exits: when the beam and the warp exit start, the warp's sinking,
// loading the destination, the editor's marker.
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/object_arrays.h"
#include "level/level.h"
#include "level/level_exit.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "platform/video.h"
#include "support/events.h"
#include "support/named_case.h"
#include "support/play_fixture.h"

namespace {

// Used() searches the captured output for this sound, so its playing is what counts as "the exit
// started" in these tests.
const char* const kVictory = "data/music/game/victory_3.ogg";

// Each test starts in the running level data/levels/first.txt with the small hero and a loadable
// data/levels/next.txt beside it. Comparing pLevel->levelfile with these two names therefore tells
// whether an exit led away.
class LevelExitTest : public LevelInPlay {
protected:
	LevelExitTest() : LevelInPlay(SMALL_HERO) {}
	void SetUp() override
	{
		LevelInPlay::SetUp();
		// 40 frames a second: a 25 ms step is a speed factor of exactly 1.
		Framerate.TargetFps = 40.0;
		UseSteppingClock(1000, 25);
		// Taken from the clock only after it has been switched to stepping, so that the first
		// frame is measured against the test's time and not the real one.
		Framerate.TicksLast = ClockNow;
		// The moon makes the destination recognisable, since the first level holds only a gold
		// piece.
		WriteFile("data/levels/next.txt", "Moon 5 5\n");
		ASSERT_TRUE(LoadLevel("Goldpiece 1 1\n", "first"));
	}
	void TearDown() override
	{
		// KeyState is global. A key left down here would still be held in the next test.
		KeyState[SDLK_UP] = 0;
		KeyState[SDLK_DOWN] = 0;
		LevelInPlay::TearDown();
	}
	cLevelExit* Exit(double x, double y, int type, const std::string& destination = "data/levels/next.txt")
	{
		// The array gets the exit and the test keeps only a pointer to it; nothing here deletes
		// it.
		cLevelExit* exit = new cLevelExit(x, y, type, destination);
		AddActiveObject(exit);
		return exit;
	}
	// Updates the exit; true when it started (the victory sound played).
	bool Used(cLevelExit* exit)
	{
		// The capture has to start before Update(), which plays the sound and prints any loading
		// error. The text is kept in the member so that a test can search it for more than the
		// sound.
		StdoutCapture out;
		exit->Update();
		output = out.Text();
		return Played(output, kVictory);
	}
	std::string output;
};

struct BeamCase : NamedCase {
	double hero_x;
	int onground;
	bool up_key;
	bool pad_button;
	bool used;
};

class BeamExit : public LevelExitTest, public testing::WithParamInterface<BeamCase> {};

TEST_P(BeamExit, NeedsUpWhileStandingInIt)
{
	const BeamCase& c = GetParam();
	// The hero is 20 x 30, so at y 160 his feet are at 190, well below the exit's top at 170, and
	// only hero_x decides. At x 80 his right edge is at 100 and merely touches, which is not
	// enough; at 81 he overlaps by one pixel and it starts. At 120 his left edge touches the
	// exit's right one, again without effect.
	cLevelExit* exit = Exit(100.0, 170.0, LEVELEXIT_BEAM);
	PlaceHero(c.hero_x, 160.0);
	hero->onground = c.onground;
	KeyState[SDLK_UP] = c.up_key;
	// The button is looked up in the preferences, so the exit has to follow the player's own jump
	// button and not a fixed number.
	pJoystick->SetButton(static_cast<unsigned int>(pPreferences->Joy_jump), c.pad_button);
	EXPECT_EQ(Used(exit), c.used) << output;
	EXPECT_EQ(pLevel->levelfile, c.used ? "data/levels/next.txt" : "data/levels/first.txt");
}

INSTANTIATE_TEST_SUITE_P(
	LevelExit, BeamExit,
	testing::Values(BeamCase{"standing in it", 90.0, GROUND_MASSIVE, true, false, true},
	                BeamCase{"on a halfmassive platform", 90.0, GROUND_HALFMASSIVE, true, false, true},
	                BeamCase{"jumping through it", 90.0, GROUND_NONE, true, false, false},
	                BeamCase{"without the key", 90.0, GROUND_MASSIVE, false, false, false},
	                BeamCase{"the pad's jump button", 90.0, GROUND_MASSIVE, false, true, true},
	                BeamCase{"edges touching", 80.0, GROUND_MASSIVE, true, false, false},
	                BeamCase{"one pixel inside", 81.0, GROUND_MASSIVE, true, false, true},
	                BeamCase{"edges touching on the right", 120.0, GROUND_MASSIVE, true, false, false}));

struct WarpCase : NamedCase {
	double hero_x;
	double hero_y;
	bool down_key;
	bool pad_down;
	bool used;
};

class WarpExit : public LevelExitTest, public testing::WithParamInterface<WarpCase> {};

// The exit's top is at y 200; the hero is 20 x 30.
TEST_P(WarpExit, NeedsDownWithTheFeetExactlyOnItsTop)
{
	const WarpCase& c = GetParam();
	cLevelExit* exit = Exit(100.0, 200.0, LEVELEXIT_WARP);
	// At y 170 the feet are at 170 + 30 = 200, the exit's top. Fractions are dropped before
	// comparing, so 170.9 still fits while 171.0 and 169.0 do not. Sideways the whole pixels 80 to
	// 120 are accepted: 120.9 counts as 120, and 79.9 as 79, which is too far. Unlike with the
	// beam, touching edges are enough here.
	PlaceHero(c.hero_x, c.hero_y);
	KeyState[SDLK_DOWN] = c.down_key;
	pJoystick->held_down = c.pad_down;
	EXPECT_EQ(Used(exit), c.used) << output;
	EXPECT_EQ(pLevel->levelfile, c.used ? "data/levels/next.txt" : "data/levels/first.txt");
}

INSTANTIATE_TEST_SUITE_P(LevelExit, WarpExit,
                         testing::Values(WarpCase{"feet on the top", 100.0, 170.0, true, false, true},
                                         WarpCase{"feet on the top, fraction", 100.0, 170.9, true, false, true},
                                         WarpCase{"one pixel low", 100.0, 171.0, true, false, false},
                                         WarpCase{"one pixel high", 100.0, 169.0, true, false, false},
                                         WarpCase{"his width to the left", 80.0, 170.0, true, false, true},
                                         WarpCase{"just beyond on the left", 79.9, 170.0, true, false, false},
                                         WarpCase{"20 to the right", 120.9, 170.0, true, false, true},
                                         WarpCase{"21 to the right", 121.0, 170.0, true, false, false},
                                         WarpCase{"the pad held down", 100.0, 170.0, false, true, true},
                                         WarpCase{"without the key", 100.0, 170.0, false, false, false}));

// The hero sinks 2 pixels a frame at speed factor 1, so 64 pixels take 32 frames. Factor 3 gives 6
// pixels a frame: ten frames reach 60, and the eleventh has to be cut to 4 or he would end at 66.
// Factor 6.4 gives 12.8 a frame and comes out at 5.
struct SinkCase {
	double speed_factor;
	int frames;
};

void PrintTo(const SinkCase& c, std::ostream* os)
{
	*os << "speed factor " << c.speed_factor;
}

class WarpSink : public LevelExitTest, public testing::WithParamInterface<SinkCase> {};

TEST_P(WarpSink, EndsExactly64PixelsLowerAtAnySpeed)
{
	const SinkCase& c = GetParam();
	// The clock step and the speed factor have to agree, because the sinking loop measures its own
	// frames: factor 3 needs steps of 75 ms.
	ClockStep = static_cast<Uint32>(25 * c.speed_factor);
	Framerate.SpeedFactor = c.speed_factor;
	// A destination that cannot be loaded keeps the first level running, so the hero's y after
	// sinking can still be read.
	cLevelExit* exit = Exit(100.0, 200.0, LEVELEXIT_WARP, "data/levels/missing.txt");
	PlaceHero(100.0, 170.0);
	KeyState[SDLK_DOWN] = 1;
	// Reset right before the update, so that only the reads made while sinking are counted, one
	// for each frame.
	ClockReads = 0;
	ASSERT_TRUE(Used(exit));
	EXPECT_EQ(ClockReads, c.frames);
	EXPECT_NEAR(hero->posy, 170.0 + 64.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(LevelExit, WarpSink,
                         testing::Values(SinkCase{1.0, 32}, SinkCase{2.0, 16}, SinkCase{3.0, 11}, SinkCase{6.4, 5}));

TEST_F(LevelExitTest, DuckedHeroStandsUpBeforeHeSinks)
{
	cLevelExit* exit = Exit(100.0, 200.0, LEVELEXIT_WARP, "data/levels/missing.txt");
	PlaceHero(100.0, 170.0);
	hero->ducked = true;
	KeyState[SDLK_DOWN] = 1;
	ASSERT_TRUE(Used(exit));
	EXPECT_FALSE(hero->ducked);
}

TEST_F(LevelExitTest, ExitWithoutDestinationFinishesTheLevel)
{
	cLevelExit* exit = Exit(100.0, 170.0, LEVELEXIT_BEAM, "");
	PlaceHero(90.0, 160.0);
	hero->onground = GROUND_MASSIVE;
	KeyState[SDLK_UP] = 1;
	// Both presses are queued beforehand because the overworld and the menu run inside the single
	// Update() call below, where the test cannot step in.
	PushPadButton(PAD_BACK, true);   // off the map again at once,
	PushPadButton(PAD_START, true);  // and Start in the main menu
	ASSERT_TRUE(Used(exit));
	EXPECT_EQ(GameMode, MODE_LEVEL);  // the overworld's loop ran and was left
	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_TRUE(ActiveObjects.empty());
	// Back at his start, ready for the overworld.
	EXPECT_DOUBLE_EQ(hero->posx, hero->start_posx);
	EXPECT_EQ(hero->onground, GROUND_NONE);
}

TEST_F(LevelExitTest, MissingDestinationSaysSoAndPlayGoesOn)
{
	cLevelExit* exit = Exit(100.0, 170.0, LEVELEXIT_BEAM, "data/levels/missing.txt");
	PlaceHero(90.0, 160.0);
	hero->onground = GROUND_MASSIVE;
	KeyState[SDLK_UP] = 1;
	ASSERT_TRUE(Used(exit));
	EXPECT_NE(output.find("Could not load Level : data/levels/missing.txt\n"), std::string::npos) << output;
	EXPECT_EQ(pLevel->levelfile, "data/levels/first.txt");
	// The level's own gold piece and the exit: the failed load has removed nothing.
	ASSERT_EQ(ActiveObjects.size(), 2u);
	EXPECT_EQ(ActiveObjects[1], exit);
	// It can be used again.
	EXPECT_TRUE(Used(exit));
}

TEST_F(LevelExitTest, DestinationOutsideTheLevelDirectoryIsRefused)
{
	// The file exists and is a valid level, so a refusal can only come from its place. The second
	// destination starts with the level directory and then climbs out of it, which a plain
	// comparison of the beginning would let through.
	WriteFile("secret.txt", "Moon 5 5\n");
	for (const char* destination : {"secret.txt", "data/levels/../../secret.txt"}) {
		cLevelExit* exit = Exit(100.0, 170.0, LEVELEXIT_BEAM, destination);
		PlaceHero(90.0, 160.0);
		hero->onground = GROUND_MASSIVE;
		KeyState[SDLK_UP] = 1;
		ASSERT_TRUE(Used(exit));
		EXPECT_NE(output.find(std::string("Error : Level ") + destination + " is not inside the level directory"),
		          std::string::npos)
			<< output;
		EXPECT_EQ(pLevel->levelfile, "data/levels/first.txt");
	}
}

TEST_F(LevelExitTest, ExitFromTheLevelFileLeadsToTheNextLevelInThePass)
{
	// The file counts y upwards from the bottom of the screen: with a screen height of 240, the 70
	// becomes 240 - 70 = 170, the height used in the other beam tests.
	ASSERT_TRUE(LoadLevel("Levelexit 100 70 0 data/levels/next.txt\nGoldpiece 1 1\n", "first"));
	PlaceHero(90.0, 160.0);
	hero->onground = GROUND_MASSIVE;
	KeyState[SDLK_UP] = 1;
	const int retired = RetiredObjectCount();
	// Here the exit is updated by the level's own pass over its objects, and it replaces the level
	// in the middle of that pass. Its object must outlive the change, which is why the old objects
	// are expected to be retired.
	pLevel->Draw(LEVELDRAW_UPDATE);
	EXPECT_EQ(pLevel->levelfile, "data/levels/next.txt");
	// The exit and the gold piece are retired, the next level's moon is there.
	EXPECT_EQ(RetiredObjectCount(), retired + 2);
	ASSERT_EQ(ActiveObjects.size(), 1u);
	EXPECT_EQ(ActiveObjects[0]->type, TYPE_MOON);
}

TEST_F(LevelExitTest, OtherExitTypesNeverStart)
{
	cLevelExit* exit = Exit(100.0, 200.0, 2);
	// A warp exit would start from this position with Down held, so only the type keeps this one
	// from starting.
	PlaceHero(100.0, 170.0);
	hero->onground = GROUND_MASSIVE;
	KeyState[SDLK_UP] = 1;
	KeyState[SDLK_DOWN] = 1;
	EXPECT_FALSE(Used(exit));
}

TEST_F(LevelExitTest, ShowsOnlyInTheEditorRedWithoutDestinationPurpleWithOne)
{
	const struct {
		int editor;
		const char* destination;
		bool shown;
		bool blue;
	} cases[] = {
		{0, "data/levels/next.txt", false, false},
		{1, "data/levels/next.txt", true, true},
		{1, "", true, false},
	};
	for (const auto& c : cases) {
		// The surface is cleared to black, so any colour read below comes from Draw().
		SDL_FillRect(Screen, nullptr, 0);
		EditorEnabled = c.editor;
		// Type 7 is neither beam nor warp: the marker depends on the destination and not on the
		// type.
		cLevelExit exit(10.0, 10.0, 7, c.destination);
		exit.Draw(Screen);
		Uint8 r = 0, g = 0, b = 0;
		// The point (15, 15) lies 5 pixels inside the exit's corner.
		SDL_GetRGB(GetPixel(Screen, 15, 15), Screen->format, &r, &g, &b);
		EXPECT_EQ(r > 0, c.shown) << c.editor << c.destination;
		EXPECT_EQ(b > 0, c.blue) << c.editor << c.destination;
		EXPECT_EQ(g, 0) << c.editor << c.destination;
	}
	EditorEnabled = 0;
}

}  // namespace
