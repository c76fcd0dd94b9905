#include "overworld/overworld.h"

cOverworld::cOverworld() {}
cOverworld::~cOverworld() {}

void cOverworld::Enter() {}
