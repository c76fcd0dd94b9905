// The level: its file, its settings and the update and draw passes over the
// object arrays that hold its objects.
#ifndef QB_LEVEL_LEVEL_H
#define QB_LEVEL_LEVEL_H

#include <string>
#include <vector>

#include "platform/hooks.h"
#include "platform/video.h"

class cBackground;

// The positions a level file can hold (game coordinates): the reader refuses
// an object whose rectangle reaches past them.
const double kLevelPositionMin = -32768.0;
const double kLevelPositionMax = 32767.0;

enum LevelDrawMode {
	LEVELDRAW_NORMAL = 0,
	LEVELDRAW_UPDATE = 1,
	LEVELDRAW_EDITOR = 2,
	LEVELDRAW_OBJECTS = 3,
	LEVELDRAW_BACKGROUND = 4
};

class cLevel {
public:
	cLevel();
	~cLevel();

	// Reads a level file. A file that cannot be opened leaves the running
	// level as it was.
	bool Load(std::string path);
	// Loads a path that came from outside input (an exit's destination, a
	// savegame's level name): refused when it leaves the level directory.
	bool LoadDestination(const std::string& path);
	void Unload();
	bool IsLoaded() const;
	void SetMusic(std::string path);
	std::string GetLevelname(bool with_dir = false, bool with_end = false) const;
	// Writes the level file; false (with a message) when nothing was saved.
	bool Save();
	// The last Load stopped at an over-long line: the level is never saved
	// over the file it came from.
	bool ReadOnlyInPart() const { return read_only_to_line >= 0; }
	bool Rename(std::string name);
	bool New(std::string path);
	void Draw(int mode);

	// The running game into a savegame slot, and back (savegame/level_savegame.cpp,
	// above the level: they reach the overworld and the savegame files).
	// SaveGame: false (with a message) when nothing was saved. LoadGame: 0
	// when refused (the running game is then left as it was), 1 for a game in
	// a level, 2 for a game on the overworld.
	bool SaveGame(int slot, const std::string& description);
	int LoadGame(int slot);

	// The level file reader, one line at a time.
	int ParseLine(std::string line, int line_number);
	int ParseCommand(const std::vector<std::string>& tokens, unsigned int count, int line_number);
	bool ParseColor(const std::vector<std::string>& tokens, unsigned int count, int line_number, cColor& out);

	// The path lies inside the level directory: relative to it, without a
	// ".." part.
	static bool IsInsideLevelDir(const std::string& path);

	std::string music;
	bool music_valid;
	std::string levelfile;
	int mod_camera_up;
	int mod_camera_left;
	int mod_camera_right;
	int engine_version;
	cBackground* background;

private:
	// The level file's text as the writer lays it out.
	std::string WriteText() const;
	// Save, Rename and New write and delete only inside the real level
	// directory (links in the path resolved, the target itself no link), or
	// the very file named on the command line that the level was loaded from.
	// Prints the refusal.
	bool MayWrite(const std::string& path) const;
	// The reader's table of commands and their handlers (level_file.cpp).
	struct LineReader;
	void PrintLinePrefix(int line_number, bool long_form) const;
	void PrintCountError(const std::string& token, const char* needs, int line_number) const;
	void PrintNumberError(const std::string& token, int line_number) const;

	// The path the last successful Load read (it may lie outside the level
	// directory when the user named it on the command line).
	std::string loaded_path;
	// The over-long line that ended the last Load's reading, or -1 when the
	// whole file was read. Such a level is never saved over that file.
	int read_only_to_line;
	// Writing the level to path would replace the file it was read from in part.
	bool WouldCutItsFile(const std::string& path) const;
};

// Shows a text on the screen for four seconds and ends the program.
void ShowFatalMessage(const std::string& text);

// What the editor, above the level, does in the level's unload and drawing.
struct cLevelEditorHooks {
	// The unload lets go of the value boxes and of what the pointer holds.
	// Set by ConnectLayers (app/game.cpp): cDialogList::DeleteAll,
	// cMouseCursor::ForgetLevel.
	void (*unloaded)() = NoAction;
	// Drawing in the editor: the pointer follows the mouse first ...
	// Set by ConnectLayers: cMouseCursor::UpdatePosition.
	void (*before_draw)() = NoAction;
	// ... and acts on the level last.
	// Set by ConnectLayers: cMouseCursor::EditorUpdate.
	void (*after_draw)() = NoAction;
};
extern cLevelEditorHooks LevelEditorHooks;

extern cLevel* pLevel;

#endif
