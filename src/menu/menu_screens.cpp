#include "menu/menu_screens.h"

cMenuScreens* pMenuScreens = nullptr;

cMenuScreens::cMenuScreens() {}
cMenuScreens::~cMenuScreens() {}

void cMenuScreens::ShowMain() {}
