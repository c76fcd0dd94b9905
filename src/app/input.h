// Event polling and the global key handling of level play.
#ifndef QB_APP_INPUT_H
#define QB_APP_INPUT_H

#include <SDL.h>

#include "platform/pad_standin.h"

// The three letters held down together that toggle god mode in a level.
const SDLKey GODMODE_KEY_1 = SDLK_g;
const SDLKey GODMODE_KEY_2 = SDLK_h;
const SDLKey GODMODE_KEY_3 = SDLK_j;

// Once a pass of the main loop: the mouse position, then every pending event.
void PollEvents();
// A pressed key: load prompt ('l'), sound (F10) and music (F11) switches, the
// main menu (Escape); in a level the rest goes to LevelKeyDown. Also called by
// the pad handlers, the menus, the overworld and the editor through KeyHooks.
void KeyDown(SDLKey key);
// The keys of level play, the debug keys and the editor's keys.
void LevelKeyDown(SDLKey key);
// A released key: stops walking and ducking.
void KeyUp(SDLKey key);
// Once a pass of the main loop: what held keys do every frame.
void UpdateHeldKeys();

#endif
