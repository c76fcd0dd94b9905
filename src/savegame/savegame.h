// Savegame files and the saving and restoring of the game state.
#ifndef QB_SAVEGAME_SAVEGAME_H
#define QB_SAVEGAME_SAVEGAME_H

class cSavegame {
public:
	cSavegame();
	~cSavegame();
};

extern cSavegame* pSavegame;

#endif
