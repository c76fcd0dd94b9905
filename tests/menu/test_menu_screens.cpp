// The main menu, options, controls, audio and video screens, run as the
// game runs them: their own loops over pushed events.
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "level/level.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/events.h"

namespace {

using ScreensTest = MenuTest;

void LoadALevel()
{
	ASSERT_TRUE(pLevel->Load("data/levels/pelm_1.txt"));
	GameMode = MODE_LEVEL;
}

// --- Main menu ---------------------------------------------------------------

TEST_F(ScreensTest, BackInTheMainMenuQuitsWithoutPointsAndResumesWithThem)
{
	// At start-up: no level, no points.
	PushPadButton(PAD_BACK, true);
	pMenuScreens->ShowMain();
	EXPECT_TRUE(Quit);
	EXPECT_EQ(GameMode, MODE_MENU);
	EXPECT_EQ(pMenuScreens->current_list, nullptr);

	// In a level with points: back into the level, the camera on the hero.
	Quit = false;
	LoadALevel();
	pPlayer->points = 100;
	pPlayer->posx = 2000.0;
	pPlayer->posy = 300.0;
	PushKey(SDLK_ESCAPE, true);  // the keyboard's button 10
	pMenuScreens->ShowMain();
	EXPECT_FALSE(Quit);
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_GT(CameraX, 1000.0);

	// No points but the editor on: no quitting either.
	pPlayer->points = 0;
	EditorEnabled = 1;
	PushPadButton(PAD_BACK, true);
	pMenuScreens->ShowMain();
	EXPECT_FALSE(Quit);
	EditorEnabled = 0;
}

TEST_F(ScreensTest, StartLeavesForTheOverworldAndQuitEndsTheGame)
{
	PushPadButton(PAD_START, true);
	pMenuScreens->ShowMain();
	EXPECT_FALSE(Quit);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_BACK);
	EXPECT_EQ(GameMode, MODE_MENU);  // the main loop then runs the overworld

	PushPadButton(PAD_UP, true);  // from Start round to Quit
	PushPadButton(PAD_START, true);
	pMenuScreens->ShowMain();
	EXPECT_TRUE(Quit);

	// With the game ending the menu does not open at all.
	GameMode = MODE_LEVEL;
	pMenuScreens->ShowMain();
	EXPECT_EQ(GameMode, MODE_LEVEL);
	EXPECT_EQ(PassesRun(), 2);
}

TEST_F(ScreensTest, AWindowClosedInASubScreenEndsEveryMenu)
{
	PushPadButton(PAD_DOWN, true);
	PushPadButton(PAD_START, true);  // Options
	Then([] {
		SDL_Event quit;
		quit.type = SDL_QUIT;
		SDL_PushEvent(&quit);
	});
	pMenuScreens->ShowMain();
	EXPECT_TRUE(Quit);
	// Two passes of the options screen, the one of the main menu that opened it.
	EXPECT_EQ(PassesRun(), 3);
}

// --- Options -------------------------------------------------------------------

TEST_F(ScreensTest, OptionsBackWritesThePreferencesButtonTenDoesNot)
{
	pPreferences->Key_up = SDLK_w;
	PushPadButton(PAD_BACK, true);
	pMenuScreens->ShowOptions();
	EXPECT_NE(access("preferences.ini", F_OK), 0);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE);

	// Opened from the main menu, left with Back, then the main menu with Start.
	PushPadButton(PAD_DOWN, true);
	PushPadButton(PAD_START, true);
	Then([] {
		PushPadButton(PAD_UP, true);  // round to Back
		PushPadButton(PAD_START, true);
	});
	Then([] {
		EXPECT_NE(access("preferences.ini", F_OK), -1);
		PushPadButton(PAD_UP, true);  // back on Start
		PushPadButton(PAD_START, true);
	});
	pMenuScreens->ShowMain();
	EXPECT_FALSE(Quit);
	EXPECT_NE(ReadFile("preferences.ini").find("Key_up " + std::to_string(SDLK_w) + "\n"), std::string::npos);
}

// --- Controls ------------------------------------------------------------------

TEST_F(ScreensTest, KeyCaptureStoresAnyKeyAndShowsItsName)
{
	// Return is a key here, not START.
	PushKey(SDLK_RETURN, true);
	pMenuScreens->CaptureKey(0);
	EXPECT_EQ(pPreferences->Key_up, SDLK_RETURN);
	EXPECT_TRUE(ShowsText(pMenuScreens->key_jump, Font, "return", ColorBlack, ColorWhite));

	// Escape and Backspace keep the key.
	for (SDLKey cancel : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
		PushKey(cancel, true);
		pMenuScreens->CaptureKey(0);
		EXPECT_EQ(pPreferences->Key_up, SDLK_RETURN);
		EXPECT_TRUE(ShowsText(pMenuScreens->key_jump, Font, "return", ColorBlack, ColorWhite));
	}

	// What is queued behind the first key: the last key wins, Escape stops,
	// other events are dropped.
	PushMouseButton(SDL_BUTTON_LEFT, true);
	PushKey(SDLK_UP, true);
	PushKey(SDLK_SPACE, true);
	PushKey(SDLK_ESCAPE, true);
	PushKey(SDLK_x, true);
	pMenuScreens->CaptureKey(4);
	EXPECT_EQ(pPreferences->Key_shoot, SDLK_SPACE);
	EXPECT_TRUE(ShowsText(pMenuScreens->key_shoot, Font, "space", ColorBlack, ColorWhite));
	SDL_Event left;
	ASSERT_EQ(SDL_PollEvent(&left), 1);
	EXPECT_EQ(left.key.keysym.sym, SDLK_x);
}

TEST_F(ScreensTest, UseJoystickSwitchesThePreferenceAtOnce)
{
	const bool before = pPreferences->Joy_enabled;
	PushPadButton(PAD_UP, true);
	PushPadButton(PAD_UP, true);  // round past Back to "Use Joystick"
	PushPadButton(PAD_START, true);
	Then([before] {
		EXPECT_NE(pPreferences->Joy_enabled, before);
		PushPadButton(PAD_START, true);
	});
	Then([before] {
		EXPECT_EQ(pPreferences->Joy_enabled, before);
		PushPadButton(PAD_BACK, true);
	});
	pMenuScreens->ShowControls();
	EXPECT_EQ(PassesRun(), 3);
	EXPECT_NE(access("preferences.ini", F_OK), 0);
}

// Without a pad the switch is off for the run only; switched on and off
// again there, it is saved as the player left it.
TEST_F(ScreensTest, UseJoystickChosenWithoutAPadIsSaved)
{
	pPreferences->ChooseJoystick(true);
	pPreferences->SwitchOffJoystickForRun();
	PushPadButton(PAD_UP, true);
	PushPadButton(PAD_UP, true);
	PushPadButton(PAD_START, true);
	Then([] {
		EXPECT_TRUE(pPreferences->Joy_enabled);
		PushPadButton(PAD_START, true);
	});
	Then([] {
		EXPECT_FALSE(pPreferences->Joy_enabled);
		PushPadButton(PAD_BACK, true);
	});
	pMenuScreens->ShowControls();
	pPreferences->Save();
	EXPECT_NE(ReadFile("preferences.ini").find("Joy_enabled 0\n"), std::string::npos) << ReadFile("preferences.ini");
}

// --- Audio ---------------------------------------------------------------------

TEST_F(ScreensTest, TheAudioSwitchesActAtOnce)
{
	const bool music = pAudio->music_enabled;
	const bool sounds = pAudio->sound_enabled;
	PushPadButton(PAD_START, true);
	Then([=] {
		EXPECT_NE(pAudio->music_enabled, music);
		EXPECT_EQ(pAudio->sound_enabled, sounds);
		PushPadButton(PAD_DOWN, true);
		PushPadButton(PAD_START, true);
	});
	Then([=] {
		EXPECT_NE(pAudio->sound_enabled, sounds);
		PushPadButton(PAD_DOWN, true);  // Back
		PushPadButton(PAD_START, true);
	});
	pMenuScreens->ShowAudio();
	EXPECT_EQ(PassesRun(), 3);
	EXPECT_NE(pAudio->music_enabled, music);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE);
}

// --- Video ---------------------------------------------------------------------

TEST_F(ScreensTest, VideoShowsTheDefaultsAndBackDropsTheEdits)
{
	cMenuScreens* m = pMenuScreens;
	Then([m] {
		EXPECT_TRUE(ShowsText(m->value_resolution, Font, "Resolution unknown", ColorBlack, ColorWhite));
		EXPECT_TRUE(ShowsText(m->value_bpp, Font, "16", ColorBlack, ColorWhite));
		EXPECT_TRUE(ShowsText(m->value_fullscreen, Font, "On", ColorGreen, ColorWhite));
		PushPadButton(PAD_START, true);  // Resolution: an unknown size stays
	});
	Then([m] {
		EXPECT_EQ(m->video_w, 320);
		EXPECT_TRUE(ShowsText(m->value_resolution, Font, "Resolution unknown", ColorBlack, ColorWhite));
		PushPadButton(PAD_DOWN, true);
		PushPadButton(PAD_START, true);  // Bpp
	});
	Then([m] {
		EXPECT_TRUE(ShowsText(m->value_bpp, Font, "32", ColorGreen, ColorWhite));
		PushPadButton(PAD_START, true);
	});
	Then([m] {
		EXPECT_TRUE(ShowsText(m->value_bpp, Font, "16", ColorBlack, ColorWhite));
		PushPadButton(PAD_DOWN, true);
		PushPadButton(PAD_START, true);  // Fullscreen
	});
	Then([m] {
		EXPECT_FALSE(m->video_fullscreen);
		EXPECT_TRUE(ShowsText(m->value_fullscreen, Font, "Off", ColorBlack, ColorWhite));
		PushPadButton(PAD_BACK, true);
	});
	pMenuScreens->ShowVideo();
	EXPECT_EQ(PassesRun(), 6);
	EXPECT_TRUE(pPreferences->Fullscreen);

	// Opened again, it shows the preferences again; sizes it knows switch.
	pPreferences->Screen_W = 800;
	pPreferences->Screen_H = 600;
	pPreferences->Bpp = 24;
	Then([m] {
		EXPECT_TRUE(m->video_fullscreen);
		EXPECT_TRUE(ShowsText(m->value_resolution, Font, "800x600 Recommended", ColorGreen, ColorWhite));
		EXPECT_TRUE(ShowsText(m->value_bpp, Font, "Bpp unknown", ColorBlack, ColorWhite));
		PushPadButton(PAD_START, true);
	});
	Then([m] {
		EXPECT_TRUE(ShowsText(m->value_resolution, Font, "1024x768 Not Recommended", ColorRed, ColorWhite));
		PushPadButton(PAD_DOWN, true);
		PushPadButton(PAD_START, true);
	});
	Then([m] {
		EXPECT_EQ(m->video_bpp, 24);
		PushPadButton(PAD_BACK, true);
	});
	pMenuScreens->ShowVideo();
	EXPECT_EQ(pPreferences->Screen_W, 800);
	EXPECT_EQ(pPreferences->Bpp, 24);
}

TEST_F(ScreensTest, ApplyEndsTheProgramWithCodeOneWritingTheEditedValues)
{
	fflush(stdout);
	const pid_t child = fork();
	ASSERT_NE(child, -1);
	if (child == 0) {
		// As the game's start-up registers it.
		atexit(ExitGame);
		PushPadButton(PAD_DOWN, true);
		PushPadButton(PAD_START, true);  // Bpp: 32
		Then([] {
			PushPadButton(PAD_DOWN, true);
			PushPadButton(PAD_START, true);  // Fullscreen: off
		});
		Then([] {
			PushPadButton(PAD_DOWN, true);
			PushPadButton(PAD_START, true);  // Apply
		});
		pMenuScreens->ShowVideo();
		_exit(99);  // Apply returned
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(WEXITSTATUS(status), 1);
	const std::string written = ReadFile("preferences.ini");
	EXPECT_NE(written.find("Fullscreen 0\n"), std::string::npos) << written;
	EXPECT_NE(written.find("Bpp 32\n"), std::string::npos) << written;
	EXPECT_NE(written.find("Screen_W 320\n"), std::string::npos) << written;
	EXPECT_NE(written.find("Screen_H 240\n"), std::string::npos) << written;
}

}  // namespace
