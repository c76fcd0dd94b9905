// The menu screens and their loops.
#ifndef QB_MENU_MENU_SCREENS_H
#define QB_MENU_MENU_SCREENS_H

class cMenuScreens {
public:
	cMenuScreens();
	~cMenuScreens();

	// The main menu; returns when it is left.
	void ShowMain();
};

extern cMenuScreens* pMenuScreens;

#endif
