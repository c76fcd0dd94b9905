/*
 * Turns SDL events and held keys into actions of the player, the editor and the menus. PollEvents
 * drains the queue into InputEvent and sends presses through KeyDown, which serves the global keys
 * first and hands the rest to LevelKeyDown in level mode. UpdateHeldKeys covers what must continue
 * between events, such as scrolling and ducking. Both paths share KeyState, the camera position
 * and the button flags in pMouseCursor, so a flag set by a mouse event decides what a later key or
 * held direction does.
 */
#include "core/input.h"

#include <SDL_gfxPrimitives.h>
#include <string>

#include "core/audio.h"
#include "core/effects.h"
#include "core/framerate.h"
#include "core/game.h"
#include "core/game_core.h"
#include "core/globals.h"
#include "core/joystick.h"
#include "core/object_arrays.h"
#include "core/preferences.h"
#include "core/video.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "hud/debug_display.h"
#include "hud/item_box.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"

// The event goes through PadStandinTranslate before the caller sees it, with keys passed on to it.
// When the queue is empty, the translation is skipped.
bool PollEvent(SDL_Event* event, PadStandinKeys keys)
{
	if (!SDL_PollEvent(event)) {
		return false;
	}
	PadStandinTranslate(event, keys);
	return true;
}

// Without a debug display the message is dropped, so callers need no check of their own.
static void ShowMessage(const std::string& text, double frames)
{
	if (pDebugDisplay) {
		pDebugDisplay->text = text;
		pDebugDisplay->counter = frames;
	}
}

static void RefreshKeyState()
{
	KeyState = SDL_GetKeyState(nullptr);
}

// Preference keys run up to 1000, the key-state array only to SDLK_LAST.
static bool KeyHeld(int key)
{
	// A null KeyState or a key outside the array reads as not held, which makes it usable with any
	// number from the preferences.
	return KeyState && key >= 0 && key < SDLK_LAST && KeyState[key];
}

static bool LeftCtrlHeld()
{
	// A key sent by the pad arrives with a pad event, which has no modifiers.
	if (InputEvent.type == SDL_KEYDOWN || InputEvent.type == SDL_KEYUP) {
		// The modifiers stored in a key event belong to the moment of the press, so a Ctrl
		// released before the queue was read still counts.
		return (InputEvent.key.keysym.mod & KMOD_LCTRL) != 0;
	}
	return (SDL_GetModState() & KMOD_LCTRL) != 0 || KeyHeld(SDLK_LCTRL);
}

// Builds a file path and a display name from the same input. With level_dir "data/levels", typing
// "cave" gives the path "data/levels/cave.txt" and the name "cave". Typing "data/levels/cave.txt"
// leaves the path unchanged and is cut down to the same name.
static void LoadLevelPrompt()
{
	if (Screen) {
		boxRGBA(Screen, 0, 0, Screen->w, Screen->h, 0, 0, 0, 64);
	}
	const int w = Screen ? Screen->w : 320;
	const int h = Screen ? Screen->h : 240;
	const std::string typed = EnterText("Load a new Level", "Levelname", static_cast<Sint16>(w / 2 - 200),
	                                    static_cast<Sint16>(h / 2 - 10), true);
	// Covers the empty text of a cancelled prompt, and also one-letter names.
	if (typed.size() < 2) {
		return;
	}
	const std::string level_dir = pPreferences->level_dir;

	std::string path = typed;
	if (path.find(".txt") == std::string::npos) {
		path += ".txt";
	}
	if (path.find(level_dir) == std::string::npos) {
		path = level_dir + "/" + path;
	}

	std::string name = typed;
	if (name.size() >= 6 && name.find(".txt") == name.size() - 4) {
		name.erase(name.size() - 4);
	}
	if (name.compare(0, level_dir.size(), level_dir) == 0) {
		// The extra character is the slash after the directory: for "data/levels" 11 + 1 = 12
		// characters go.
		name.erase(0, level_dir.size() + 1);
	}

	if (pLevel->Load(path)) {
		ShowMessage("Loaded " + name, 64.0);
		// The mode changes only after a successful load, so a mistyped name leaves the player in
		// the current mode.
		GameMode = MODE_LEVEL;
	} else {
		ShowMessage("Error Loading " + name, 64.0);
		pAudio->PlaySound("data/sounds/error.ogg", -1, -1);
	}
}

// KeyState is refreshed first because LevelKeyDown tests key combinations against it. The chain
// stops at the first match, so L, F10 and F11 work in every mode and don't reach LevelKeyDown.
void KeyDown(SDLKey key)
{
	RefreshKeyState();
	if (key == SDLK_l) {
		LoadLevelPrompt();
	} else if (key == SDLK_F10) {
		pAudio->ToggleSounds();
		ShowMessage(pAudio->sound_enabled ? "Sound Enabled" : "Sound Disabled", 64.0);
	} else if (key == SDLK_F11) {
		pAudio->ToggleMusic();
		ShowMessage(pAudio->music_enabled ? "Music Enabled" : "Music Disabled", 64.0);
	} else if (key == SDLK_ESCAPE && GameMode != MODE_MENU) {
		pMenuScreens->ShowMain();
	} else if (GameMode == MODE_LEVEL) {
		LevelKeyDown(key);
	}
}

static void ToggleEditor()
{
	EditorEnabled = EditorEnabled == 0 ? 1 : 0;
	if (EditorEnabled) {
		// The menu is built on the first switch to the editor and kept for later ones.
		if (pLevelEditor->menu_count == 0) {
			pLevelEditor->CreateMenu();
		}
		ShowMessage("Editor Mode enabled", 64.0);
	} else {
		ShowMessage("Editor Mode disabled", 64.0);
		const int w = Screen ? Screen->w : 320;
		const int h = Screen ? Screen->h : 240;
		// Puts the player in the middle of the view again, since the editor may have scrolled far
		// away. At posy 500 on a screen 240 high, CameraY becomes 380.
		CameraY = pPlayer->posy - h / 2;
		CameraX = pPlayer->posx - w / 2;
		// Ends a camera drag or middle-button hold here, so neither is still active when the
		// editor is next opened.
		pMouseCursor->middle_pressed = false;
		pMouseCursor->camera_drag = false;
	}
	pAudio->PlaySound("data/sounds/leveleditor.ogg", -1, -1);
}

// End in the editor: the level exit furthest right, or null.
static cSprite* RightmostLevelExit()
{
	cSprite* found = nullptr;
	for (size_t i = 0; i < ActiveObjects.size(); ++i) {
		cSprite* obj = ActiveObjects[i];
		// Exits at or left of zero are passed over, and of two at the same posx the earlier entry
		// wins.
		if (obj && obj->type == TYPE_LEVELEXIT && obj->posx > 0.0 && (!found || obj->posx > found->posx)) {
			found = obj;
		}
	}
	return found;
}

// Keypad 2, 4, 6, 8 in the editor with a selected object.
static void KeypadStep(SDLKey key)
{
	cMouseCursor* cursor = pMouseCursor;
	cSprite* obj = cursor->selected_object;
	int dx = 0;
	int dy = 0;
	if (key == SDLK_KP2) {
		dy = 1;
	} else if (key == SDLK_KP4) {
		dx = -1;
	} else if (key == SDLK_KP6) {
		dx = 1;
	} else {
		dy = -1;
	}
	if (!cursor->middle_pressed) {
		CameraX += dx;
		CameraY += dy;
		return;
	}
	// The step is the size of the start image, so without one there is no distance to copy over.
	if (!obj->start_image) {
		return;
	}
	// A copy one cell further, and the camera follows it.
	const double step_x = dx * obj->start_image->w;
	const double step_y = dy * obj->start_image->h;
	cursor->CopyObject(obj, obj->posx + step_x, obj->posy + step_y);
	CameraX += step_x;
	CameraY += step_y;
}

// The tests run in order of priority and nearly all return on a match, so moving one changes which
// action wins when keys overlap. Debug keys come first, then pad actions, the editor switch and
// the player's keys; the editor's own keys come last.
void LevelKeyDown(SDLKey key)
{
	const cPreferences* prefs = pPreferences;
	cMouseCursor* cursor = pMouseCursor;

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
	if (pJoystick && pJoystick->held_shoot && !EditorEnabled) {
		pPlayer->ThrowFireball(0);
		return;
	}
	if (pJoystick && pJoystick->held_item && !EditorEnabled) {
		if (pItemBox) {
			pItemBox->Release();
		}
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
	// The arriving key isn't compared. What counts is that all three are down in the snapshot
	// KeyDown has just taken.
	if (!EditorEnabled && KeyHeld(GODMODE_KEY_1) && KeyHeld(GODMODE_KEY_2) && KeyHeld(GODMODE_KEY_3)) {
		pPlayer->god_mode = !pPlayer->god_mode;
		ShowMessage(pPlayer->god_mode ? "Funky Godmode enabled" : "Funky Godmode disabled", 64.0);
		return;
	}
	if (key == prefs->Key_up) {
		pPlayer->RequestJump();
		return;
	}
	// In god mode each key that gets this far is a jump, so the tests below are reached only with
	// the mode off.
	if (pPlayer->god_mode) {
		pPlayer->Jump(17.0, 4.0, 0.06);
		return;
	}
	if (key == prefs->Key_down && !EditorEnabled) {
		pPlayer->StartDucking();
		return;
	}
	if (!EditorEnabled) {
		return;
	}

	// The editor's keys.
	switch (key) {
	case SDLK_F1:
		return;
	case SDLK_HOME:
		CameraX = 0.0;
		CameraY = 0.0;
		return;
	case SDLK_END:
		// Centres the view on the exit: at posx 2000 with a width of 320, CameraX becomes 1840.
		// Without an exit the camera stays where it is.
		if (cSprite* exit = RightmostLevelExit()) {
			CameraX = exit->posx - prefs->Screen_W / 2;
			CameraY = exit->posy - prefs->Screen_H / 2;
		}
		return;
	case SDLK_n:
		CameraX += prefs->Screen_W;
		return;
	case SDLK_p:
		CameraX -= prefs->Screen_W;
		return;
	default:
		break;
	}
	if ((key == SDLK_KP2 || key == SDLK_KP4 || key == SDLK_KP6 || key == SDLK_KP8) &&
	    cursor->selected_object) {
		KeypadStep(key);
		return;
	}
	if (key == SDLK_m && cursor->selected_object) {
		pLevelEditor->CycleMassiveType();
		return;
	}
	if (key == SDLK_c && LeftCtrlHeld() && cursor->selected_object) {
		// Only the pointer is remembered here; the duplicate is made when pasting.
		cursor->copy_object = cursor->selected_object;
		return;
	}
	if (key == SDLK_v && LeftCtrlHeld() && cursor->copy_object) {
		cSprite* source = cursor->copy_object;
		cursor->CopyObject(source, cursor->posx, cursor->posy);
		// Half the source's size becomes the grab offset, which UpdateHeldKeys subtracts from the
		// pointer position while dragging. For a source 32 wide that is 16.
		cursor->grab_x = source->rect.w / 2;
		cursor->grab_y = source->rect.h / 2;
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
			// Zero means no click is pending. The first press starts the time at 28.8, and a press
			// while it is still above zero counts as the second click.
			if (cursor->doubleclick_time == 0.0) {
				cursor->doubleclick_time = 28.8;
			} else {
				cursor->DoubleClick();
			}
		}
	} else if (button == SDL_BUTTON_MIDDLE) {
		if (EditorEnabled) {
			// With nothing selected, each click switches camera dragging on or off. With a
			// selection the button is a modifier for KeypadStep.
			if (!cursor->selected_object) {
				cursor->camera_drag = !cursor->camera_drag;
			} else {
				cursor->middle_pressed = true;
			}
		}
	} else if (button == SDL_BUTTON_RIGHT) {
		// An object being dragged with the left button can't be deleted.
		if (EditorEnabled && cursor->selected_object && !cursor->left_pressed) {
			cursor->DeleteObject();
		}
		cursor->right_pressed = true;
	}
}

// Works outside the editor too, so a button released after leaving it doesn't stay marked as
// pressed. camera_drag is left alone because it is a toggle, not a held state.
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
			// Alt with Return acts on the release, and that release is kept from KeyUp.
			if (InputEvent.key.keysym.sym == SDLK_RETURN &&
			    (InputEvent.key.keysym.mod & (KMOD_LALT | KMOD_RALT))) {
				ToggleFullscreen();
			} else {
				KeyUp(InputEvent.key.keysym.sym);
			}
			break;
		case SDL_MOUSEMOTION:
			// Motion scrolls the camera only while the left button is up; with it down, the same
			// motion moves the selected object.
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
	const double step = 35.0 * Framerate.SpeedFactor;

	// With Ctrl the delete repeats while the right button stays down, unlike a plain right click,
	// which deletes once.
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
	// Up only scrolls here; the keyboard jump is started by the key press in LevelKeyDown.
	if (up && EditorEnabled) {
		CameraY -= step;
	}
	if (down) {
		if (!EditorEnabled) {
			// In the air neither case applies and down has no effect.
			if (pPlayer->onground == GROUND_MASSIVE) {
				pPlayer->StartDucking();
			} else if (pPlayer->onground == GROUND_HALFMASSIVE) {
				// Drops through the platform.
				pPlayer->state = PLAYER_FALL;
				pPlayer->posy += 1.0;
			}
		} else {
			CameraY += step;
		}
	}

	// Dragging while the camera scrolls: the object stays under the pointer.
	cSprite* obj = cursor->selected_object;
	if (EditorEnabled && (right || left || up || down) && cursor->left_pressed && obj) {
		const double x = static_cast<int>(cursor->posx) - cursor->grab_x;
		const double y = static_cast<int>(cursor->posy) - cursor->grab_y;
		obj->start_posx = x;
		obj->start_posy = y;
		// The player only gets a new start position; his current position stays.
		if (obj != pPlayer) {
			obj->posx = x;
			obj->posy = y;
		}
	}
}
