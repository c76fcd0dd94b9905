/*
 * Turns SDL events and held keys into actions of the hero, the menus and the level editor. Each
 * pass of the main loop drains the event queue first and then applies what held keys do, both
 * before the frame is updated and drawn. A key press goes to the global keys, then in level mode
 * to the level's keys, and last to the editor's. Mouse presses mostly leave flags in the shared
 * cursor object, which the motion events and the held-key step read later. KeyState is refreshed
 * on entry to KeyDown, KeyUp and UpdateHeldKeys, so LevelKeyDown relies on its caller for it.
 */
#include "app/input.h"

#include <SDL_gfxPrimitives.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <string>

#include "app/game.h"
#include "core/effects.h"
#include "core/object_arrays.h"
#include "editor/editor_keys.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "hud/debug_display.h"
#include "hud/hud_layout.h"
#include "hud/item_box.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"
#include "platform/video.h"

static void RefreshKeyState()
{
	KeyState = SDL_GetKeyState(nullptr);
}

static void LoadLevelPrompt()
{
	if (Screen) {
		boxRGBA(Screen, 0, 0, Screen->w, Screen->h, 0, 0, 0, 64);
	}
	const int w = RealScreenWidth();
	const int h = RealScreenHeight();
	// Centred across the screen, at the middle's height but clear of the debug
	// panel (which may be on) below it.
	const int box_h = (Font ? TTF_FontHeight(Font) : 19) + 2;
	// The smaller y wins: with a height of 240 the box sits at 110 unless the debug panel forces
	// it higher.
	const int y = std::min(h / 2 - 10, DebugPanelTop(h) - HUD_GAP - box_h);
	const std::string typed = EnterText("Load a new Level", "Levelname", static_cast<Sint16>((w - TextBoxWidth()) / 2),
	                                    static_cast<Sint16>(y), true);
	// An empty or one-character entry counts as no choice: nothing is loaded and no error is
	// shown.
	if (typed.size() < 2) {
		return;
	}
	const std::string level_dir = pPreferences->level_dir;

	std::string path = typed;
	if (path.find(".txt") == std::string::npos) {
		path += ".txt";
	}
	// Typing "foo" gives level_dir/foo.txt; an entry that already contains the directory's name
	// gets no second prefix.
	if (path.find(level_dir) == std::string::npos) {
		path = level_dir + "/" + path;
	}

	std::string name = typed;
	// The extension is cut only when at least two characters stay: "ab.txt" is shown as "ab",
	// while "a.txt" keeps its ending.
	if (name.size() >= 6 && name.find(".txt") == name.size() - 4) {
		name.erase(name.size() - 4);
	}
	if (name.compare(0, level_dir.size(), level_dir) == 0) {
		name.erase(0, level_dir.size() + 1);
	}

	// A typed name stays inside the level directory.
	if (pLevel->LoadDestination(path)) {
		ShowMessage("Loaded " + name, 64.0);
		GameMode = MODE_LEVEL;
	} else {
		ShowMessage("Error Loading " + name, 64.0);
		pAudio->PlaySound("data/sounds/error.ogg", -1, -1);
	}
}

// The first match takes the key, so 'l', F10 and F11 work in every mode and never reach
// LevelKeyDown. Escape inside the menu falls through and does nothing here.
void KeyDown(SDLKey key)
{
	RefreshKeyState();
	if (key == SDLK_l) {
		LoadLevelPrompt();
		pMouseCursor->ReleaseButtons();
	} else if (key == SDLK_F10) {
		pAudio->ToggleSounds();
		ShowMessage(pAudio->sound_enabled ? "Sound Enabled" : "Sound Disabled", 64.0);
	} else if (key == SDLK_F11) {
		pAudio->ToggleMusic(pLevel->music_valid ? pLevel->music : std::string());
		ShowMessage(pAudio->music_enabled ? "Music Enabled" : "Music Disabled", 64.0);
	} else if (key == SDLK_ESCAPE && GameMode != MODE_MENU) {
		pMenuScreens->ShowMain();
		// A button held into the menu was let go of there.
		pMouseCursor->ReleaseButtons();
	} else if (GameMode == MODE_LEVEL) {
		LevelKeyDown(key);
	}
}

static void ToggleEditor()
{
	EditorEnabled = EditorEnabled == 0 ? 1 : 0;
	if (EditorEnabled) {
		if (pLevelEditor->menu_count == 0) {
			pLevelEditor->CreateMenu();
		}
		ShowMessage("Editor Mode enabled", 64.0);
	} else {
		ShowMessage("Editor Mode disabled", 64.0);
		const int w = RealScreenWidth();
		const int h = RealScreenHeight();
		// Centres the view on the hero, since the editor may have scrolled away: at posx 500 and a
		// width of 320, CameraX becomes 340.
		CameraY = pPlayer->posy - h / 2;
		CameraX = pPlayer->posx - w / 2;
		// The drag toggle would otherwise outlive the editor and scroll the camera as soon as it
		// is switched on again.
		pMouseCursor->middle_pressed = false;
		pMouseCursor->camera_drag = false;
	}
	pAudio->PlaySound("data/sounds/leveleditor.ogg", -1, -1);
}

// The order of the tests is the priority of the keys, since each branch returns. A new key placed
// below the pad or god mode tests can be swallowed by them.
void LevelKeyDown(SDLKey key)
{
	const cPreferences* prefs = pPreferences;

	if (key == SDLK_d && LeftCtrlHeld()) {
		GameDebug = !GameDebug;
		ShowMessage(GameDebug ? "Game debugmode Enabled" : "Game debugmode Disabled", 64.0);
		return;
	}
	if (key == SDLK_F3 && GameDebug) {
		pPlayer->FinishLevel();
		return;
	}
	if (key == SDLK_F4 && GameDebug) {
		PlayScreenEffect(8, 1.0);
		return;
	}
	if (key == SDLK_F5) {
		SaveScreenshot();
		return;
	}
	// Tests the pad's held state and not the key, so whichever key arrives meanwhile throws a
	// fireball.
	if (pJoystick->held_shoot && !EditorEnabled) {
		pPlayer->ThrowFireball(0);
		return;
	}
	if (pJoystick->held_item && !EditorEnabled) {
		pItemBox->Release();
		return;
	}
	if (key == SDLK_s && EditorEnabled) {
		pLevel->Save();
		return;
	}
	if (key == SDLK_F8) {
		ToggleEditor();
		return;
	}
	// Held keys are tested, so the three may be pressed in any order and the last one down toggles
	// the mode.
	if (!EditorEnabled && KeyHeld(GODMODE_KEY_1) && KeyHeld(GODMODE_KEY_2) && KeyHeld(GODMODE_KEY_3)) {
		pPlayer->god_mode = !pPlayer->god_mode;
		ShowMessage(pPlayer->god_mode ? "Funky Godmode enabled" : "Funky Godmode disabled", 64.0);
		return;
	}
	if (key == prefs->Key_up) {
		pPlayer->RequestJump();
		return;
	}
	// The jump key was taken above and stays an ordinary jump request; any other key that gets
	// this far makes this jump.
	if (pPlayer->god_mode) {
		pPlayer->Jump(17.0, 4.0, 0.06);
		return;
	}
	if (key == prefs->Key_down && !EditorEnabled) {
		pPlayer->StartDucking();
		return;
	}
	if (EditorEnabled) {
		EditorKeyDown(key);
	}
}

void KeyUp(SDLKey key)
{
	RefreshKeyState();
	const cPreferences* prefs = pPreferences;
	if (key == prefs->Key_right || key == prefs->Key_left) {
		pPlayer->StopWalking();
	} else if (key == prefs->Key_down && pPlayer->ducked) {
		pPlayer->StopDucking();
	}
}

static void MouseButtonDown(Uint8 button)
{
	cMouseCursor* cursor = pMouseCursor;
	if (button == SDL_BUTTON_LEFT) {
		if (EditorEnabled) {
			cursor->left_pressed = true;
			// Zero means no click is pending: the first press starts the time, and a press while
			// it is not yet back at zero is the double click.
			if (cursor->doubleclick_time == 0.0) {
				cursor->doubleclick_time = 28.8;
			} else {
				cursor->DoubleClick();
			}
		}
	} else if (button == SDL_BUTTON_MIDDLE) {
		if (EditorEnabled) {
			// Without a selected object each press flips camera dragging, so it goes on after the
			// button is released; with one, the flag lasts only until release.
			if (!cursor->selected_object) {
				cursor->camera_drag = !cursor->camera_drag;
			} else {
				cursor->middle_pressed = true;
			}
		}
	} else if (button == SDL_BUTTON_RIGHT) {
		if (EditorEnabled && cursor->selected_object && !cursor->left_pressed) {
			cursor->DeleteObject();
		}
		cursor->right_pressed = true;
	}
}

// Does not ask for the editor, so a button released after leaving it cannot stay marked as
// pressed.
static void MouseButtonUp(Uint8 button)
{
	cMouseCursor* cursor = pMouseCursor;
	if (button == SDL_BUTTON_LEFT) {
		cursor->left_pressed = false;
	} else if (button == SDL_BUTTON_MIDDLE) {
		cursor->middle_pressed = false;
	} else if (button == SDL_BUTTON_RIGHT) {
		cursor->right_pressed = false;
	}
}

void PollEvents()
{
	SDL_GetMouseState(&MouseX, &MouseY);
	while (PollEvent(&InputEvent, STANDIN_LEVEL)) {
		switch (InputEvent.type) {
		case SDL_KEYDOWN:
			KeyDown(InputEvent.key.keysym.sym);
			break;
		case SDL_KEYUP:
			// Alt+Return acts on release, and that release is kept from KeyUp.
			if (InputEvent.key.keysym.sym == SDLK_RETURN &&
			    (InputEvent.key.keysym.mod & (KMOD_LALT | KMOD_RALT))) {
				ToggleFullscreen();
			} else {
				KeyUp(InputEvent.key.keysym.sym);
			}
			break;
		case SDL_MOUSEMOTION:
			if (!pMouseCursor->left_pressed) {
				if (EditorEnabled && pMouseCursor->camera_drag) {
					pMouseCursor->ScrollCamera(InputEvent.motion.xrel, InputEvent.motion.yrel);
				}
			} else if (EditorEnabled && pMouseCursor->selected_object) {
				pMouseCursor->UpdateSelected();
			}
			break;
		case SDL_MOUSEBUTTONDOWN:
			MouseButtonDown(InputEvent.button.button);
			break;
		case SDL_MOUSEBUTTONUP:
			MouseButtonUp(InputEvent.button.button);
			break;
		case SDL_JOYAXISMOTION:
			pJoystick->HandleAxis();
			break;
		case SDL_JOYBUTTONDOWN:
		case SDL_JOYBUTTONUP:
			pJoystick->HandleButton();
			break;
		case SDL_QUIT:
			// Only marks the end: the remaining events and the rest of this pass still run before
			// MainLoop tests the flag.
			Quit = true;
			break;
		default:
			break;
		}
	}
}

void UpdateHeldKeys()
{
	RefreshKeyState();
	const cPreferences* prefs = pPreferences;
	const cJoystick* pad = pJoystick;
	cMouseCursor* cursor = pMouseCursor;
	// Camera scroll for this frame: 35 pixels at speed factor 1, 17.5 at 0.5.
	const double step = 35.0 * Framerate.SpeedFactor;

	if ((KeyHeld(SDLK_LCTRL) || KeyHeld(SDLK_RCTRL)) && cursor->right_pressed) {
		if (cursor->CollisionCheck(cursor->posx, cursor->posy) == 0) {
			cursor->DeleteObject();
		}
	}

	const bool right = KeyHeld(prefs->Key_right) || (pad && pad->held_right);
	const bool left = KeyHeld(prefs->Key_left) || (pad && pad->held_left);
	const bool up = KeyHeld(prefs->Key_up) || (pad && (pad->held_up || pad->GetButton(prefs->Joy_jump)));
	const bool down = KeyHeld(prefs->Key_down) || (pad && pad->held_down);

	// Right wins when both directions are held.
	if (right) {
		if (!EditorEnabled) {
			pPlayer->direction = DIR_RIGHT;
		} else {
			CameraX += step;
		}
	} else if (left) {
		if (!EditorEnabled) {
			pPlayer->direction = DIR_LEFT;
		} else {
			CameraX -= step;
		}
	}
	if (up && EditorEnabled) {
		CameraY -= step;
	}
	if (down) {
		if (!EditorEnabled) {
			if (pPlayer->onground == GROUND_MASSIVE) {
				pPlayer->StartDucking();
			} else if (pPlayer->onground == GROUND_HALFMASSIVE) {
				// Drops through the platform.
				pPlayer->state = PLAYER_FALL;
				// One pixel is enough: a halfmassive object holds a mover only while its bottom is
				// not below the object's top. With both at 100 it holds; at 101 it no longer does.
				pPlayer->posy += 1.0;
			}
		} else {
			CameraY += step;
		}
	}

	// Dragging while the camera scrolls: the object stays under the pointer.
	cSprite* obj = cursor->selected_object;
	if (EditorEnabled && (right || left || up || down) && cursor->left_pressed && obj) {
		// The pointer is cut to whole pixels before the grab offset is taken off: at 100.9 with an
		// offset of 12 the object lands on 88.
		const double x = static_cast<int>(cursor->posx) - cursor->grab_x;
		const double y = static_cast<int>(cursor->posy) - cursor->grab_y;
		obj->start_posx = x;
		obj->start_posy = y;
		// Dragging the hero here moves his start position only; other objects take the new place
		// at once.
		if (obj != pPlayer) {
			obj->posx = x;
			obj->posy = y;
		}
		cMouseCursor::KeepInsideLevel(obj);
	}
}
