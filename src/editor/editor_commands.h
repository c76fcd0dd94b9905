// The commands of the side menu's function entries.
#ifndef QB_EDITOR_EDITOR_COMMANDS_H
#define QB_EDITOR_EDITOR_COMMANDS_H

#include <SDL.h>
#include <string>

// The level settings screen (level_settings.cpp).
void EditorShowSettings();
void EditorNewLevel();
void EditorLoadLevel();
void EditorSaveLevel();
void EditorClearLevel();
void EditorExit();
void EditorEnterOverworld();

// A level name typed by the user, checked before it becomes a path: a name
// with a path separator or "..", or an empty one, is refused (a name that
// starts with the level directory and a slash is taken without it). Returns
// false with the reason in *why.
bool IsPlainLevelName(const std::string& name, std::string* why);

// The path "New Level" makes of a typed name: ".txt" appended when the name
// holds none, the level directory and "/" put in front when it holds none.
std::string NewLevelPath(const std::string& name);

// Another file than `own` lies at path (a dangling link counts too): a new
// name for the level that would take its place.
bool LevelFileTaken(const std::string& path, const std::string& own);

#endif
