// Start-up, the main loop, the screenshot key and the exit handler.
#ifndef QB_APP_GAME_H
#define QB_APP_GAME_H

#include <string>

// The whole program: command line, start-up, main loop, exit handler.
int GameMain(int argc, char** argv);

// Opens SDL and creates the singletons; then starts in the level or runs the main menu.
void InitGame(const std::string& level_file);
// Start-up's clean-up: removes the temporary files that writes cut short
// (the game killed in the middle of a save) left beside the preferences, in
// "savegames", "screenshots" and the level directory, and nothing else.
void RemoveStaleSaves();
// Creates the singletons of play, from the player to the savegame, in start-up
// order, after connecting the layers' hooks.
void CreatePlayObjects();
// Points the hooks of the lower layers (the keys handed up to the key
// bindings, the hero's ways out of a level, the editor's part in the level's
// passes, the map's way to the main menu) at the code above them.
void ConnectLayers();
// One frame of level mode.
void UpdateGame();
// Passes of the main loop until Quit is set.
void MainLoop();
// The exit handler: saves the preferences, frees the singletons, hands over to
// the launcher. Once for each start-up: a second call does nothing.
void ExitGame();
// F5: the screen into the first free "screenshots/%03d.bmp".
void SaveScreenshot();

// The last step of ExitGame: change to the launcher's directory and replace
// the process with it. Replaceable so tests never leave the test process:
// ExecConsoleLauncher unless the tests or the benchmark set their own.
extern void (*StartLauncher)();
void ExecConsoleLauncher();

#endif
