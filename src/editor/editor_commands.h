// The commands of the side menu's function entries.
#ifndef QB_EDITOR_EDITOR_COMMANDS_H
#define QB_EDITOR_EDITOR_COMMANDS_H

void EditorShowSettings();
void EditorNewLevel();
void EditorLoadLevel();
void EditorSaveLevel();
void EditorClearLevel();
void EditorExit();
void EditorEnterOverworld();

#endif
