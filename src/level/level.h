// The level: its file, its objects and their update and draw passes.
#ifndef QB_LEVEL_LEVEL_H
#define QB_LEVEL_LEVEL_H

#include <string>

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

	bool Load(std::string filename);
	void Unload();
	bool IsLoaded() const;
	void Draw(int mode);
	// Writes the level file; shows "Level %s saved".
	void Save();
	// The level file name, with or without the level directory and ".txt".
	std::string GetLevelname(bool with_dir, bool with_end) const;

	std::string music;
	bool music_valid;
	std::string levelfile;
};

#endif
