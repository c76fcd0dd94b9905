// The level editor.
#ifndef QB_EDITOR_LEVEL_EDITOR_H
#define QB_EDITOR_LEVEL_EDITOR_H

#include <SDL.h>

class cLevelEditor {
public:
	cLevelEditor();
	~cLevelEditor();

	void Draw(SDL_Surface* target);
	// Builds the side menu's entries.
	void CreateMenu();
	// The selected tile goes passive, massive, halfmassive, climbable in turn.
	void CycleMassiveType();

	unsigned int menu_count;
};

extern cLevelEditor* pLevelEditor;

#endif
