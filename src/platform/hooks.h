// How a lower layer calls up: each layer below the program that needs code
// above it keeps one struct of function pointers, which the program points
// at that code at start-up (ConnectLayers in app/game.cpp). Every slot starts
// as a do-nothing, so a call through a slot the program never set is safe
// and needs no check.
#ifndef QB_PLATFORM_HOOKS_H
#define QB_PLATFORM_HOOKS_H

#include <SDL.h>

// The do-nothings the slots start as.
inline void NoAction() {}
inline void IgnoreKey(SDLKey) {}

// A key went down or up and the program's key bindings decide what it does:
// the pad's buttons send the keys they stand for, the menus and the map their
// 'l', the editor its "Load Level" and "Exit Leveleditor" and the keys taken
// during its camera drag.
struct cKeyHooks {
	// Set by ConnectLayers (app/game.cpp): KeyDown (app/input.cpp).
	void (*key_down)(SDLKey key) = IgnoreKey;
	// Set by ConnectLayers: KeyUp (app/input.cpp).
	void (*key_up)(SDLKey key) = IgnoreKey;
};
extern cKeyHooks KeyHooks;

#endif
