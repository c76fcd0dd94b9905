// The singletons the game makes at start-up and keeps for the whole run,
// built the way start-up builds them, so that the code under test may count
// on each of them as the running game does. Without gtest: the fuzz harnesses
// use it too.
#ifndef QB_TESTS_SUPPORT_SINGLETONS_H
#define QB_TESTS_SUPPORT_SINGLETONS_H

// After the screen and the preferences (pPreferences), in start-up's order:
// the image cache, the overworld (it reads data/world/worlds.txt, and ends
// the program without it), the audio, the pad, then CreatePlayObjects (the
// hero, the level, the HUD with its displays, the particle animations, the
// dialogs, the menus, the pointer, the editor, the savegames).
void CreateGameSingletons();

// The exit handler frees what it owns (the preferences too, unsaved when
// already gone); then the overworld and the menus, which it keeps.
void FreeGameSingletons();

#endif
