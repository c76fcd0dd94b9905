// Process-wide globals: the screen, fonts, colours, input state, camera,
// mode flags and the pointers to the game's singletons.
#ifndef QB_CORE_GLOBALS_H
#define QB_CORE_GLOBALS_H

#include <SDL.h>
#include <SDL_ttf.h>

#define PRODUCT_NAME "Quillbrook"
#define GAME_VERSION "0.97"

enum GameModes { MODE_LEVEL = 1, MODE_OVERWORLD = 2, MODE_MENU = 3 };

class cPreferences;
class cImageManager;
class cOverworld;
class cAudio;
class cJoystick;
class cPlayer;
class cLevel;
class cHudManager;
class cAnimationManager;
class cDialogList;
class cMenuScreens;
class cMouseCursor;
class cLevelEditor;
class cSavegame;
class cPlayerPoints;
class cTimeDisplay;
class cLiveDisplay;
class cGoldDisplay;
class cItemBox;
class cDebugDisplay;

extern SDL_Surface* Screen;
extern TTF_Font* Font;
extern TTF_Font* FontSmall;
extern Uint8* KeyState;
extern SDL_Event InputEvent;
extern int MouseX;
extern int MouseY;
extern double CameraX;
extern double CameraY;
extern bool Quit;
extern int GameMode;
extern int EditorEnabled;
extern bool GameDebug;
extern bool OverworldDebug;

// Singletons, in the order start-up creates them.
extern cPreferences* pPreferences;
extern cImageManager* pImageManager;
extern cOverworld* pOverworld;
extern cAudio* pAudio;
extern cJoystick* pJoystick;
extern cPlayer* pPlayer;
extern cLevel* pLevel;
extern cHudManager* pHudManager;
extern cAnimationManager* pAnimationManager;
extern cDialogList* pDialogList;
extern cMenuScreens* pMenuScreens;
extern cMouseCursor* pMouseCursor;
extern cLevelEditor* pLevelEditor;
extern cSavegame* pSavegame;

// HUD displays, set while the HUD manager's displays exist.
extern cPlayerPoints* pPointsDisplay;
extern cTimeDisplay* pTimeDisplay;
extern cLiveDisplay* pLiveDisplay;
extern cGoldDisplay* pGoldDisplay;
extern cItemBox* pItemBox;
extern cDebugDisplay* pDebugDisplay;

// Colours for text rendering.
extern SDL_Color ColorMenuActiveText;
extern SDL_Color ColorRed;
extern SDL_Color ColorGrey;
extern SDL_Color ColorMagenta;
extern SDL_Color ColorDarkGreen;
extern SDL_Color ColorGreen;
extern SDL_Color ColorDarkBlue;
extern SDL_Color ColorLightBlue;
extern SDL_Color ColorWhite;
extern SDL_Color ColorBlack;

// Colours mapped to the screen's pixel format, for filling.
extern Uint32 ColorGreenMapped;
extern Uint32 ColorGreyMapped;
extern Uint32 ColorWhiteMapped;
extern Uint32 ColorBlackMapped;
extern Uint32 ColorBlueMapped;
extern Uint32 ColorDarkBlueMapped;
extern Uint32 ColorMagentaMapped;
extern Uint32 ColorLightBlueMapped;

// Maps the eight fill colours from Screen's format and sets the text colours.
void InitColors();

#endif
