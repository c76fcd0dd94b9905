// Process-wide globals: the screen, fonts, colours, input state, camera and
// mode flags. Each singleton's pointer is declared beside its class.
#ifndef QB_PLATFORM_GLOBALS_H
#define QB_PLATFORM_GLOBALS_H

#include <SDL.h>
#include <SDL_ttf.h>

#define PRODUCT_NAME "Quillbrook"
#define GAME_VERSION "0.97"

enum GameModes { MODE_LEVEL = 1, MODE_OVERWORLD = 2, MODE_MENU = 3 };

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

// Whether the key is held in KeyState. Preference keys run up to 1000, the
// key-state array only to SDLK_LAST: other keys are never held.
bool KeyHeld(int key);
// Left Ctrl is held. A key sent by the pad arrives with a pad event, which
// has no modifiers: then the modifier and key state are read.
bool LeftCtrlHeld();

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

// A text colour of red, green and blue.
SDL_Color MakeColor(Uint8 r, Uint8 g, Uint8 b);

// Maps the eight fill colours from Screen's format and sets the text colours.
void InitColors();

#endif
