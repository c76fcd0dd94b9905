// The keyboard standing in for the pad. Several actions are given to the pad
// alone (START and back in the menus, the pad's directions on the overworld,
// shoot and the stored item in a level); while no pad is open, keys of the
// keyboard are turned into those pad button events before a loop sees them.
// Keys a loop already reads are left alone:
//   menus, overworld, text box, value boxes, settings screen:
//     Return = START (8), Escape = back (10),
//     arrow keys = up (0), left (2), down (4), right (6)
//   level: the preference Key_shoot (Space) = shoot (13), held;
//     I = release the stored item (15), held
// A key held with Alt is never turned (Alt+Return toggles full screen).
#ifndef QB_PLATFORM_PAD_STANDIN_H
#define QB_PLATFORM_PAD_STANDIN_H

#include <SDL.h>

// Which keys stand for buttons in the polling loop.
enum PadStandinKeys {
	STANDIN_MENU,   // every loop but level play
	STANDIN_LEVEL,  // the main loop of level play
	STANDIN_NONE    // keys stay keys (the controls screen's key capture)
};

// The device index of the button events the keyboard makes; the pad is 0.
const Uint8 PAD_STANDIN_DEVICE = 0xFF;
// The key that stands for the item button in a level.
const SDLKey STANDIN_KEY_ITEM = SDLK_i;

// The keyboard stands in while no pad is open.
bool PadStandinActive();

// When event is a key that stands for a pad button, it becomes that button's
// press or release (a release follows its press whatever the loop, so a
// button never stays down). Returns whether the event was turned.
bool PadStandinTranslate(SDL_Event* event, PadStandinKeys keys);

// Whether event is a button event made from the keyboard.
bool IsPadStandinEvent(const SDL_Event& event);

// Forgets which keys hold a button down.
void PadStandinReset();

// The one way every event loop of the game takes its events: SDL_PollEvent,
// with the keyboard standing in for the pad while none is open (see
// above). `keys` says which keys stand for buttons in the calling
// loop: STANDIN_MENU for the menus, the overworld, the text box, the value
// boxes and the settings screen; STANDIN_LEVEL for level play; STANDIN_NONE
// where every key must stay a key (the controls screen's key capture).
bool PollEvent(SDL_Event* event, PadStandinKeys keys = STANDIN_MENU);

// SDL reports the pointer's place once when the window appears, with no hand
// on the mouse: a menu that hovered on it would light whatever entry lies in
// the middle. The pointer counts as moved once a motion has left the place
// first reported (every motion PollEvent takes is watched).
struct cPointerWatch {
	bool seen = false;
	bool moved = false;
	int first_x = 0;
	int first_y = 0;
	void See(int x, int y);
};
extern cPointerWatch PointerWatch;

#endif
