#include "savegame/savegame.h"

cSavegame* pSavegame = nullptr;

cSavegame::cSavegame() {}
cSavegame::~cSavegame() {}
