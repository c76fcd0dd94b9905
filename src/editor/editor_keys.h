// The editor's own keys.
#ifndef QB_EDITOR_EDITOR_KEYS_H
#define QB_EDITOR_EDITOR_KEYS_H

#include <SDL.h>

// A key pressed in a level while the editor is on, after the keys of play
// (F8, S, the jump key) had their turn: the camera keys (Home, End, N, P),
// the keypad steps, M for the tile's kind, left Ctrl+C and Ctrl+V.
void EditorKeyDown(SDLKey key);

#endif
