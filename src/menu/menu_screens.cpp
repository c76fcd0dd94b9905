#include "menu/menu_screens.h"

cMenuScreens::cMenuScreens() {}
cMenuScreens::~cMenuScreens() {}

void cMenuScreens::ShowMain() {}
