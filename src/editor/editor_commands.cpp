#include "editor/editor_commands.h"

// Not built yet: the entries exist so that the side menu is whole, and run
// these when clicked.
void EditorShowSettings() {}
void EditorNewLevel() {}
void EditorLoadLevel() {}
void EditorSaveLevel() {}
void EditorClearLevel() {}
void EditorExit() {}
void EditorEnterOverworld() {}
