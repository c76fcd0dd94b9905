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

	std::string levelfile;
};

#endif
