/*
 * Feeds synthetic SDL events and held-key flags to the input code and checks what reaches the
 * player, the camera, the mouse cursor, the level and the on-screen message. Key, pad and mouse
 * events are queued first and take effect when PollEvents runs, while held keys are written
 * straight into KeyState and read by UpdateHeldKeys. Much of the state is global, so several tests
 * put back what they changed, above all cursor pointers to sprites on the stack. The last test
 * works without the fixture and takes the real path through InitGame, MainLoop and ExitGame.
 */
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <utility>

#include "app/game.h"
#include "app/input.h"
#include "core/object_arrays.h"
#include "editor/mouse_cursor.h"
#include "hud/debug_display.h"
#include "hud/hud_layout.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/events.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// The on-screen message, or nothing while none shows.
std::string ShownMessage()
{
	// The counter decides, not the text: a text left over with a counter of 0 reads as no message.
	return pDebugDisplay->counter > 0.0 ? pDebugDisplay->text : std::string();
}

class InputTest : public GameTest {
protected:
	void SetUp() override
	{
		// Runs first, so that the mode and speed set below override whatever the base set-up
		// chose.
		GameTest::SetUp();
		GameMode = MODE_LEVEL;
		Framerate.SpeedFactor = 1.0;
	}

	// Queues the key-down and handles it at once. No release follows, and tests that need a key
	// held set KeyState themselves.
	void Press(SDLKey key, int mod = KMOD_NONE)
	{
		PushKey(key, true, mod);
		PollEvents();
	}

	// A jump leaves both values behind, so a check that no jump happened has to come before the
	// first key that causes one.
	bool Jumped() const { return pPlayer->state == PLAYER_JUMP && pPlayer->vely == -17.0; }
};

// --- The load-level prompt -------------------------------------------------

struct PromptCase {
	std::string typed;
	std::string loaded;   // levelfile afterwards, empty when nothing loaded
	std::string message;  // the on-screen message, empty for none
};

// GoogleTest finds this by argument-dependent lookup and prints the typed text for a failing case
// instead of raw bytes, so it must stay in the namespace of PromptCase.
void PrintTo(const PromptCase& c, std::ostream* os)
{
	*os << '"' << c.typed << '"';
}

class LoadPromptTest : public InputTest, public testing::WithParamInterface<PromptCase> {};

TEST_P(LoadPromptTest, PathAndMessage)
{
	const PromptCase& c = GetParam();
	GameFonts fonts;
	// A level directory of the test's own, so nothing reaches the repository.
	pPreferences->level_dir = "levels";
	// mkdir fails on an existing directory, so this also asserts that the case starts in a fresh
	// working directory.
	ASSERT_EQ(mkdir("levels", 0755), 0);
	WriteFile("levels/forest.txt", "# a level without objects\n");
	// The file really exists where "levels/../outside.txt" points, so the "../outside" case fails
	// because of its path and not because the file is absent.
	WriteFile("outside.txt", "# a level outside the level directory\n");
	GameMode = MODE_OVERWORLD;  // 'l' works whatever loop passed it

	// The whole dialogue is queued beforehand, because the single PollEvents below handles the
	// opening key, the typed name and the confirming button.
	PushKey(SDLK_l, true);
	TypeText(c.typed);
	PushPadButton(PAD_START, true);
	PollEvents();

	EXPECT_EQ(pLevel->levelfile, c.loaded);
	EXPECT_EQ(ShownMessage(), c.message);
	if (!c.message.empty()) {
		EXPECT_DOUBLE_EQ(pDebugDisplay->counter, 64.0);
	}
	// Starting from the overworld makes the switch visible: a successful load changes the mode, a
	// failed or ignored name leaves it.
	EXPECT_EQ(GameMode, c.loaded.empty() ? MODE_OVERWORLD : MODE_LEVEL);
}

// The first four spellings must end at the same path, so the directory and the ending are added
// just where they are absent. A longer name that cannot be loaded gives an error message, but the
// one-letter "f" is dropped silently.
INSTANTIATE_TEST_SUITE_P(Names, LoadPromptTest,
                         testing::Values(PromptCase{"forest", "levels/forest.txt", "Loaded forest"},
                                         PromptCase{"forest.txt", "levels/forest.txt", "Loaded forest"},
                                         PromptCase{"levels/forest", "levels/forest.txt", "Loaded forest"},
                                         PromptCase{"levels/forest.txt", "levels/forest.txt",
                                                    "Loaded forest"},
                                         PromptCase{"castle", "", "Error Loading castle"},
                                         PromptCase{"../outside", "", "Error Loading ../outside"},
                                         PromptCase{"f", "", ""}));

TEST_F(InputTest, PromptCancelledWithBackLoadsNothing)
{
	GameFonts fonts;
	PushKey(SDLK_l, true);
	TypeText("forest");
	PushPadButton(PAD_BACK, true);
	PollEvents();
	// Accepting the name would leave a message whether the load worked or failed, so the empty
	// message below shows that the name was dropped.
	EXPECT_EQ(pLevel->levelfile, "");
	EXPECT_EQ(ShownMessage(), "");
}

// The rows of the screen's column x that hold that colour: first and last, or -1.
std::pair<int, int> RowsOf(int x, Uint32 color)
{
	// Only the outermost rows are kept and gaps go unnoticed: matches in rows 5 and 9 alone give
	// {5, 9}.
	int first = -1, last = -1;
	for (int y = 0; y < Screen->h; ++y) {
		if (ScreenPixel(x, y) == color) {
			if (first < 0) {
				first = y;
			}
			last = y;
		}
	}
	return {first, last};
}

TEST_F(InputTest, PromptBoxLiesOnTheScreenBetweenTheHudAndTheDebugPanel)
{
	GameFonts fonts;
	// Starts from a black screen, so that the colours searched for below can only come from what
	// is drawn during PollEvents.
	SDL_FillRect(Screen, nullptr, 0);
	PushKey(SDLK_l, true);
	PushPadButton(PAD_BACK, true);
	PollEvents();
	// The frame runs from the left margin to the right one.
	const std::pair<int, int> frame = RowsOf(4, ColorGreenMapped);
	// Has to stop the test: without a frame, the comparison of column 315 would hold as {-1, -1}
	// on both sides, and so would the height check at the end.
	ASSERT_NE(frame.first, -1);
	EXPECT_EQ(RowsOf(3, ColorGreenMapped).first, -1);
	EXPECT_EQ(RowsOf(315, ColorGreenMapped), frame);
	EXPECT_EQ(RowsOf(316, ColorGreenMapped).first, -1);
	// Below the HUD's second row, above the debug panel's box.
	const std::pair<int, int> title = RowsOf(160, ColorDarkBlueMapped);
	ASSERT_NE(title.first, -1);
	// The sum is the first row below the HUD, so equality is allowed. The frame's last row is
	// itself part of the box and must therefore be strictly above the panel's top.
	EXPECT_GE(title.first, HudRow2Y() + HudRow2Height());
	EXPECT_LT(frame.second, DebugPanelTop(240));
	EXPECT_LE(frame.first, 110);  // the middle's height, where that is clear
}

// --- LevelKeyDown: the rows and their fall-through ------------------------

struct RowCase : NamedCase {
	// In the rows below, the leading name fills the NamedCase base and the other values follow in
	// field order, so inserting or moving a field changes the meaning of every row.
	SDLKey key;
	bool debug;
	bool editor;
	bool jumps;        // god mode is on: a key that no earlier row takes jumps
	double camera_x;   // CameraX afterwards (it starts at 50)
};

class RowTest : public InputTest, public testing::WithParamInterface<RowCase> {};

TEST_P(RowTest, FallThroughWithGodMode)
{
	const RowCase& c = GetParam();
	GameDebug = c.debug;
	EditorEnabled = c.editor;
	// God mode's jump comes before the editor's camera keys: HOME leaves CameraX at 50 here, while
	// EditorCameraKeys, which does not switch god mode on, sees it go to 0. SDLK_UP does not jump
	// at once because its own row takes it earlier.
	pPlayer->god_mode = true;
	CameraX = 50.0;

	Press(c.key);

	EXPECT_EQ(Jumped(), c.jumps);
	EXPECT_DOUBLE_EQ(CameraX, c.camera_x);
}

INSTANTIATE_TEST_SUITE_P(
	Rows, RowTest,
	testing::Values(RowCase{"F3WithoutDebugJumps", SDLK_F3, false, false, true, 50.0},
	                RowCase{"F4WithoutDebugJumps", SDLK_F4, false, false, true, 50.0},
	                RowCase{"F4InDebugPlaysTheEffect", SDLK_F4, true, false, false, 50.0},
	                RowCase{"HomeInEditorJumps", SDLK_HOME, false, true, true, 50.0},
	                RowCase{"AnyKeyJumps", SDLK_x, false, false, true, 50.0},
	                RowCase{"JumpKeyRequestsTheJump", SDLK_UP, false, false, false, 50.0}));

TEST_F(InputTest, EditorCameraKeys)
{
	EditorEnabled = 1;
	cSprite* exit_near = new cActiveSprite(400.0, 300.0);
	cSprite* exit_far = new cActiveSprite(900.0, 500.0);
	cSprite* not_exit = new cActiveSprite(5000.0, 0.0);
	// not_exit keeps its own type although it lies furthest right. If END went by position alone,
	// the camera would land at 5000 - 160 instead of 900 - 160 = 740.
	exit_near->type = TYPE_LEVELEXIT;
	exit_far->type = TYPE_LEVELEXIT;
	AddActiveObject(exit_near);
	AddActiveObject(exit_far);
	AddActiveObject(not_exit);
	cSprite tile(nullptr, 0.0, 0.0);

	// The steps build on each other, since the camera is not reset between them: "n" goes from 0
	// to 320 and "p" back to 0, then the keypad walks one pixel down, right, up and left.
	// Reordering rows changes the expected values.
	struct Step {
		SDLKey key;
		bool selected;
		double x, y;  // the camera afterwards
	} steps[] = {
		{SDLK_END, false, 900.0 - 160, 500.0 - 120},
		{SDLK_HOME, false, 0.0, 0.0},
		{SDLK_n, false, 320.0, 0.0},
		{SDLK_p, false, 0.0, 0.0},
		{SDLK_KP2, false, 0.0, 0.0},  // needs a selected object
		{SDLK_KP2, true, 0.0, 1.0},
		{SDLK_KP6, true, 1.0, 1.0},
		{SDLK_KP8, true, 1.0, 0.0},
		{SDLK_KP4, true, 0.0, 0.0},
	};
	for (const Step& s : steps) {
		pMouseCursor->selected_object = s.selected ? &tile : nullptr;
		Press(s.key);
		EXPECT_DOUBLE_EQ(CameraX, s.x) << SDL_GetKeyName(s.key);
		EXPECT_DOUBLE_EQ(CameraY, s.y) << SDL_GetKeyName(s.key);
	}
	// The sprite is on the stack and is gone before TearDown runs, so the cursor must not keep
	// pointing at it.
	pMouseCursor->selected_object = nullptr;
}

TEST_F(InputTest, EditorKeysNeedTheEditorAndEndAnExit)
{
	CameraX = 7.0;
	for (SDLKey key : {SDLK_HOME, SDLK_n, SDLK_p}) {
		Press(key);
	}
	EXPECT_DOUBLE_EQ(CameraX, 7.0);
	EditorEnabled = 1;
	// No level exit has been added, so END has no target and leaves the camera alone even in the
	// editor.
	Press(SDLK_END);
	EXPECT_DOUBLE_EQ(CameraX, 7.0);
}

TEST_F(InputTest, CopyAndPasteNeedLeftCtrl)
{
	EditorEnabled = 1;
	cSprite tile(nullptr, 0.0, 0.0);
	tile.rect.w = 32;
	tile.rect.h = 20;
	pMouseCursor->selected_object = &tile;

	Press(SDLK_c);
	EXPECT_EQ(pMouseCursor->copy_object, nullptr);
	Press(SDLK_c, KMOD_LCTRL);
	// The cursor remembers the original object's address, not a duplicate made at copy time.
	EXPECT_EQ(pMouseCursor->copy_object, &tile);
	Press(SDLK_v, KMOD_LCTRL);
	// Pasting grabs the object by its middle: 32 / 2 = 16 and 20 / 2 = 10.
	EXPECT_EQ(pMouseCursor->grab_x, 16);
	EXPECT_EQ(pMouseCursor->grab_y, 10);
	pMouseCursor->selected_object = pMouseCursor->copy_object = nullptr;
}

TEST_F(InputTest, SaveKeySavesOnlyInTheEditor)
{
	pPreferences->level_dir = "levels";
	ASSERT_EQ(mkdir("levels", 0755), 0);
	pLevel->levelfile = "levels/forest.txt";
	Press(SDLK_s);
	EXPECT_EQ(ShownMessage(), "");
	EditorEnabled = 1;
	Press(SDLK_s);
	// The message names the level without directory and ending: "levels/forest.txt" becomes
	// "forest".
	EXPECT_EQ(pDebugDisplay->text, "Level forest saved");
}

TEST_F(InputTest, DebugModeNeedsLeftCtrlAlsoFromThePad)
{
	Press(SDLK_d);
	EXPECT_FALSE(GameDebug);
	Press(SDLK_d, KMOD_RCTRL);
	EXPECT_FALSE(GameDebug);
	Press(SDLK_d, KMOD_LCTRL);
	EXPECT_TRUE(GameDebug);
	EXPECT_EQ(pDebugDisplay->text, "Game debugmode Enabled");

	// The pad sends its keys with a pad event: the modifiers are the keyboard's.
	pPreferences->Joy_enabled = true;
	pJoystick->opened = true;
	// The pad's left button sends whatever key is set for walking left, so binding it to "d" lets
	// the pad reach the debug switch.
	pPreferences->Key_left = SDLK_d;
	SDL_SetModState(KMOD_LCTRL);
	PushPadButton(PAD_LEFT, true);
	PollEvents();
	EXPECT_FALSE(GameDebug);
	EXPECT_EQ(pDebugDisplay->text, "Game debugmode Disabled");
	SDL_SetModState(KMOD_NONE);
	// Second press, now without Ctrl. Debug mode is off at this point, so a toggle that ignored
	// the modifier would show up as true.
	PushPadButton(PAD_LEFT, false);
	PushPadButton(PAD_LEFT, true);
	PollEvents();
	EXPECT_FALSE(GameDebug);
	pJoystick->opened = false;
}

TEST_F(InputTest, GodModeLettersHeldTogether)
{
	KeyState[GODMODE_KEY_1] = 1;
	KeyState[GODMODE_KEY_2] = 1;
	Press(GODMODE_KEY_2);
	EXPECT_FALSE(pPlayer->god_mode);  // two of three

	KeyState[GODMODE_KEY_3] = 1;
	Press(GODMODE_KEY_3);
	EXPECT_TRUE(pPlayer->god_mode);
	EXPECT_EQ(pDebugDisplay->text, "Funky Godmode enabled");
	EXPECT_DOUBLE_EQ(pDebugDisplay->counter, 64.0);
	// The letter that completes the combination is used up by the switch, so it does not also jump
	// although god mode is now on.
	EXPECT_FALSE(Jumped());

	EditorEnabled = 1;
	Press(GODMODE_KEY_3);
	EXPECT_TRUE(pPlayer->god_mode);  // no toggle in the editor: the key jumps instead
	EXPECT_TRUE(Jumped());

	EditorEnabled = 0;
	// Any of the letters may come last: the first one completes the combination here, the third
	// one did above.
	Press(GODMODE_KEY_1);
	EXPECT_FALSE(pPlayer->god_mode);
	EXPECT_EQ(pDebugDisplay->text, "Funky Godmode disabled");
	KeyState[GODMODE_KEY_1] = KeyState[GODMODE_KEY_2] = KeyState[GODMODE_KEY_3] = 0;
}

TEST_F(InputTest, EditorSwitch)
{
	pPlayer->posx = 500.0;
	pPlayer->posy = 400.0;
	Press(SDLK_F8);
	EXPECT_EQ(EditorEnabled, 1);
	EXPECT_EQ(pDebugDisplay->text, "Editor Mode enabled");

	pMouseCursor->middle_pressed = true;
	pMouseCursor->camera_drag = true;
	Press(SDLK_F8);
	EXPECT_EQ(EditorEnabled, 0);
	EXPECT_EQ(pDebugDisplay->text, "Editor Mode disabled");
	EXPECT_DOUBLE_EQ(pDebugDisplay->counter, 64.0);
	// Leaving the editor centres the camera on the player again: 500 - 160 = 340 and 400 - 120 =
	// 280. A middle-button drag in progress ends as well.
	EXPECT_DOUBLE_EQ(CameraX, 500.0 - 160);
	EXPECT_DOUBLE_EQ(CameraY, 400.0 - 120);
	EXPECT_FALSE(pMouseCursor->middle_pressed);
	EXPECT_FALSE(pMouseCursor->camera_drag);
}

TEST_F(InputTest, SoundAndMusicSwitchesShowTheNewState)
{
	GameMode = MODE_MENU;  // any mode
	Press(SDLK_F10);
	EXPECT_EQ(pDebugDisplay->text, "Sound Enabled");
	Press(SDLK_F10);
	EXPECT_EQ(pDebugDisplay->text, "Sound Disabled");
	Press(SDLK_F11);
	EXPECT_EQ(pDebugDisplay->text, "Music Enabled");
	EXPECT_TRUE(pAudio->music_enabled);
}

// --- Releases ---------------------------------------------------------------

TEST_F(InputTest, AltReturnReleaseTogglesFullScreenOnly)
{
	// Return as the walking key shows whether the release went on to the key handling.
	pPreferences->Key_right = SDLK_RETURN;
	for (int alt : {KMOD_LALT, KMOD_RALT}) {
		// Set again for each Alt key, so that the second pass does not depend on the outcome of
		// the first.
		pPlayer->state = PLAYER_WALK;
		PushKey(SDLK_RETURN, false, alt);
		PollEvents();
		EXPECT_EQ(pPlayer->state, PLAYER_WALK) << alt;
	}
	// The counter-check: the same release without Alt does stop the walk, which proves that the
	// key binding above works.
	PushKey(SDLK_RETURN, false);
	PollEvents();
	EXPECT_EQ(pPlayer->state, PLAYER_STAND);
}

TEST_F(InputTest, ReleasesStopWalkingAndDucking)
{
	pPlayer->state = PLAYER_WALK;
	PushKey(SDLK_LEFT, false);
	PollEvents();
	EXPECT_EQ(pPlayer->state, PLAYER_STAND);

	pPlayer->ducked = true;
	PushKey(SDLK_DOWN, false);
	PollEvents();
	EXPECT_FALSE(pPlayer->ducked);
}

// --- Mouse and quit --------------------------------------------------------

TEST_F(InputTest, MouseButtons)
{
	PushMouseButton(SDL_BUTTON_LEFT, true);
	PushMouseButton(SDL_BUTTON_MIDDLE, true);
	PushMouseButton(SDL_BUTTON_RIGHT, true);
	PollEvents();
	// Outside the editor only the right button counts.
	EXPECT_FALSE(pMouseCursor->left_pressed);
	EXPECT_FALSE(pMouseCursor->camera_drag);
	EXPECT_TRUE(pMouseCursor->right_pressed);

	EditorEnabled = 1;
	PushMouseButton(SDL_BUTTON_LEFT, true);
	PushMouseButton(SDL_BUTTON_MIDDLE, true);
	PollEvents();
	EXPECT_TRUE(pMouseCursor->left_pressed);
	EXPECT_DOUBLE_EQ(pMouseCursor->doubleclick_time, 28.8);
	EXPECT_TRUE(pMouseCursor->camera_drag);  // no selected object

	PushMouseButton(SDL_BUTTON_LEFT, true);  // within the double-click time
	PushMouseButton(SDL_BUTTON_LEFT, false);
	PushMouseButton(SDL_BUTTON_RIGHT, false);
	PollEvents();
	// No frame runs between the two polls, so the time cannot simply have run down from 28.8.
	EXPECT_DOUBLE_EQ(pMouseCursor->doubleclick_time, 0.0);
	EXPECT_FALSE(pMouseCursor->left_pressed);
	EXPECT_FALSE(pMouseCursor->right_pressed);
}

TEST_F(InputTest, QuitEventSetsQuit)
{
	SDL_Event quit;
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	PollEvents();
	EXPECT_TRUE(Quit);
	// Quit is global; left set, it would carry over into later tests, among them the one that runs
	// MainLoop.
	Quit = false;
}

// --- Held keys ----------------------------------------------------------------

TEST_F(InputTest, HeldKeysInALevel)
{
	KeyState[SDLK_LEFT] = 1;
	UpdateHeldKeys();
	EXPECT_EQ(pPlayer->direction, DIR_LEFT);
	KeyState[SDLK_RIGHT] = 1;  // right wins
	UpdateHeldKeys();
	EXPECT_EQ(pPlayer->direction, DIR_RIGHT);
	KeyState[SDLK_LEFT] = KeyState[SDLK_RIGHT] = 0;

	KeyState[SDLK_DOWN] = 1;
	pPlayer->state = PLAYER_STAND;
	pPlayer->onground = GROUND_HALFMASSIVE;
	pPlayer->posy = 100.0;
	UpdateHeldKeys();
	EXPECT_EQ(pPlayer->state, PLAYER_FALL);  // drops through
	// One pixel is enough to fall through, because a halfmassive object holds a mover only while
	// its feet are not below the top. In the collision tests the player is held at y 168 and
	// passes at 169.
	EXPECT_DOUBLE_EQ(pPlayer->posy, 101.0);
	EXPECT_FALSE(pPlayer->ducked);

	// Down is still held. On massive ground the same key ducks instead of dropping.
	pPlayer->state = PLAYER_STAND;
	pPlayer->onground = GROUND_MASSIVE;
	UpdateHeldKeys();
	EXPECT_TRUE(pPlayer->ducked);
	KeyState[SDLK_DOWN] = 0;
}

TEST_F(InputTest, HeldKeysInTheEditorScrollAndDrag)
{
	EditorEnabled = 1;
	Framerate.SpeedFactor = 2.0;
	pJoystick->held_up = true;  // the pad's flags count as keys
	KeyState[SDLK_RIGHT] = 1;
	pPlayer->direction = DIR_LEFT;
	cSprite tile(nullptr, 0.0, 0.0);
	pMouseCursor->selected_object = &tile;
	pMouseCursor->left_pressed = true;
	pMouseCursor->posx = 200.7;
	pMouseCursor->posy = 100.2;
	pMouseCursor->grab_x = 10;
	pMouseCursor->grab_y = 5;

	UpdateHeldKeys();

	EXPECT_DOUBLE_EQ(CameraX, 70.0);
	EXPECT_DOUBLE_EQ(CameraY, -70.0);
	EXPECT_EQ(pPlayer->direction, DIR_LEFT);  // the keys move the camera, not the hero
	// The mouse position loses its fraction before the grab offset is taken off: 200.7 gives 200 -
	// 10 = 190, and 100.2 gives 100 - 5 = 95. The camera's scroll does not enter the result.
	EXPECT_DOUBLE_EQ(tile.start_posx, 190.0);
	EXPECT_DOUBLE_EQ(tile.start_posy, 95.0);
	EXPECT_DOUBLE_EQ(tile.posx, 190.0);

	// The player keeps its position while only its start position follows.
	pMouseCursor->selected_object = pPlayer;
	// A value far from 190, so that a drag which also moved the player would be noticed.
	pPlayer->posx = 1.0;
	UpdateHeldKeys();
	EXPECT_DOUBLE_EQ(pPlayer->start_posx, 190.0);
	EXPECT_DOUBLE_EQ(pPlayer->posx, 1.0);
	pMouseCursor->selected_object = nullptr;
	KeyState[SDLK_RIGHT] = 0;
}

}  // namespace

namespace {

// Stands in for the launcher, and must be assigned before InitGame runs.
void NoLauncher() {}

// The whole start-up with a level, then the main loop driven by the keyboard.
TEST(RunningLevel, KeysReachTheLevelThroughTheMainLoop)
{
	LinkGameData();
	WriteFile("start.txt", "# a level without objects\n");
	StartLauncher = NoLauncher;
	InitGame("start.txt");
	ASSERT_EQ(GameMode, MODE_LEVEL);
	// The audio switches came from the preferences before the mixer opened.
	EXPECT_TRUE(pAudio->music_enabled);
	EXPECT_TRUE(pAudio->initialised);

	// Everything is queued before MainLoop, which returns once it has seen the quit event. SDL
	// delivers events in order, so F8 is handled before the quit.
	PushKey(SDLK_F8, true);
	PushKey(SDLK_F8, false);
	SDL_Event quit;
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	MainLoop();
	EXPECT_EQ(EditorEnabled, 1);
	EXPECT_EQ(pDebugDisplay->text, "Editor Mode enabled");
	// Comes after the checks, which still read the game's global objects.
	ExitGame();
}

}  // namespace
