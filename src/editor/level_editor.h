// The level editor.
#ifndef QB_EDITOR_LEVEL_EDITOR_H
#define QB_EDITOR_LEVEL_EDITOR_H

#include <SDL.h>

class cLevelEditor {
public:
	cLevelEditor();
	~cLevelEditor();

	void Draw(SDL_Surface* target);
};

#endif
