/*
 * Creates the game's long-lived objects and frees them again; the overworld and menus are deleted
 * after ExitGame, and their pointers cleared for the next set-up.
 */
#include "support/singletons.h"

#include "app/game.h"
#include "menu/menu_screens.h"
#include "overworld/overworld.h"
#include "platform/audio.h"
#include "platform/image_manager.h"
#include "platform/joystick.h"

void CreateGameSingletons()
{
	pImageManager = new cImageManager();
	pOverworld = new cOverworld();
	pAudio = new cAudio();
	pJoystick = new cJoystick();
	CreatePlayObjects();
}

void FreeGameSingletons()
{
	ExitGame();
	delete pOverworld;
	pOverworld = nullptr;
	delete pMenuScreens;
	pMenuScreens = nullptr;
}
