/*
 * Carries out the side menu's function entries and checks the level names typed for them. Loading
 * and leaving have no code of their own here: they send the key of play that does the job through
 * KeyHooks. A new level passes through a fixed chain of prompt, name check, path building and
 * existence test, and pLevel is used only once all of them have passed. The commands that work on
 * the level or the overworld need pLevel and pOverworld to be set.
 */
#include "editor/editor_commands.h"

#include <SDL_gfxPrimitives.h>
#include <cassert>
#include <sys/stat.h>

#include "hud/debug_display.h"
#include "level/level.h"
#include "overworld/overworld.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/hooks.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"

namespace {

std::string LevelDirectory()
{
	return pPreferences ? pPreferences->level_dir : std::string("data/levels");
}

// Any directory entry counts, a dangling link too.
bool PathExists(const std::string& path)
{
	struct stat st;
	return lstat(path.c_str(), &st) == 0;
}

// The key handler of play: 'l' opens its load prompt, F8 leaves the editor.
void PassKey(SDLKey key)
{
	KeyHooks.key_down(key);
}

}  // namespace

bool IsPlainLevelName(const std::string& name, std::string* why)
{
	std::string rest = name;
	const std::string prefix = LevelDirectory() + "/";
	if (rest.compare(0, prefix.size(), prefix) == 0) {
		// Only one leading directory is taken off: "data/levels/a" is checked as "a", while
		// "data/levels/b/a" still holds a slash and is refused.
		rest.erase(0, prefix.size());
	}
	std::string reason;
	if (rest.empty()) {
		reason = "it is empty";
	} else if (rest.find('/') != std::string::npos || rest.find('\\') != std::string::npos) {
		reason = "it holds a path separator";
	} else if (rest.find("..") != std::string::npos) {
		reason = "it holds ..";
	}
	if (why) {
		*why = reason;
	}
	return reason.empty();
}

std::string NewLevelPath(const std::string& name)
{
	std::string path = name;
	// The search finds .txt anywhere in the name, so "a.txt.old" gets no second ending.
	if (path.find(".txt") == std::string::npos) {
		path += ".txt";
	}
	const std::string dir = LevelDirectory();
	if (path.find(dir) == std::string::npos) {
		path = dir + "/" + path;
	}
	return path;
}

bool LevelFileTaken(const std::string& path, const std::string& own)
{
	if (!PathExists(path)) {
		return false;
	}
	struct stat a;
	struct stat b;
	// Device and inode agree when both names lead to one file, so another spelling of the level's
	// own path is not taken. If either stat fails, the path counts as taken.
	const bool same = path == own || (stat(path.c_str(), &a) == 0 && stat(own.c_str(), &b) == 0 &&
	                                  a.st_dev == b.st_dev && a.st_ino == b.st_ino);
	return !same;
}

void EditorNewLevel()
{
	if (Screen) {
		boxRGBA(Screen, 0, 0, RectCoord(Screen->w), RectCoord(Screen->h), 0, 0, 0, 64);
	}
	const int w = RealScreenWidth();
	const int h = RealScreenHeight();
	const std::string name = EnterText("Create a new Level", "Levelname", static_cast<Sint16>(w / 2 - 100),
	                                   static_cast<Sint16>(h / 2 - 10), true);
	// An empty or one-character name ends the command without a message.
	if (name.size() < 2) {
		return;
	}
	std::string why;
	if (!IsPlainLevelName(name, &why)) {
		ShowMessage("Level name " + name + " refused : " + why, 64.0);
		return;
	}
	const std::string path = NewLevelPath(name);
	// Creating over an existing file would unload the edited level first:
	// it is refused before anything is touched.
	if (PathExists(path)) {
		ShowMessage("Level already exist " + path, 64.0);
		return;
	}
	if (pLevel->New(path)) {
		ShowMessage("Created " + path, 64.0);
	} else if (PathExists(path)) {
		ShowMessage("Level already exist " + path, 64.0);
	}
	// Otherwise the level said on the screen why it was not created.
}

void EditorLoadLevel()
{
	PassKey(SDLK_l);
}

void EditorSaveLevel()
{
	pLevel->Save();
}

void EditorClearLevel()
{
	assert(pLevel);
	// Copied before Unload so that the emptied level keeps its file name, whatever Unload does to
	// the field.
	const std::string levelfile = pLevel->levelfile;
	pLevel->Unload();
	pLevel->levelfile = levelfile;
}

void EditorExit()
{
	PassKey(SDLK_F8);
}

void EditorEnterOverworld()
{
	pOverworld->Enter();
}
