#include "savegame/savegame.h"

cSavegame::cSavegame() {}
cSavegame::~cSavegame() {}
