/*
 * Holds the state shared across the program and the few functions that read or fill it. The
 * colours are not usable until InitColors has run, and the mapped ones also need Screen to be set
 * by then, as their values depend on its pixel format.
 */
#include "platform/globals.h"

SDL_Surface* Screen = nullptr;
TTF_Font* Font = nullptr;
TTF_Font* FontSmall = nullptr;
Uint8* KeyState = nullptr;
SDL_Event InputEvent;
int MouseX = 0;
int MouseY = 0;
double CameraX = 0.0;
double CameraY = 0.0;
bool Quit = false;
int GameMode = 0;
int EditorEnabled = 0;
bool GameDebug = false;
bool OverworldDebug = false;

SDL_Color ColorMenuActiveText;
SDL_Color ColorRed;
SDL_Color ColorGrey;
SDL_Color ColorMagenta;
SDL_Color ColorDarkGreen;
SDL_Color ColorGreen;
SDL_Color ColorDarkBlue;
SDL_Color ColorLightBlue;
SDL_Color ColorWhite;
SDL_Color ColorBlack;

Uint32 ColorGreenMapped = 0;
Uint32 ColorGreyMapped = 0;
Uint32 ColorWhiteMapped = 0;
Uint32 ColorBlackMapped = 0;
Uint32 ColorBlueMapped = 0;
Uint32 ColorDarkBlueMapped = 0;
Uint32 ColorMagentaMapped = 0;
Uint32 ColorLightBlueMapped = 0;

bool KeyHeld(int key)
{
	// The order matters: a null array and an index outside it are ruled out before the read.
	return KeyState && key >= 0 && key < SDLK_LAST && KeyState[key];
}

bool LeftCtrlHeld()
{
	// A key event carries the modifiers as they were when it was made, which may differ from the
	// state by the time it is handled.
	if (InputEvent.type == SDL_KEYDOWN || InputEvent.type == SDL_KEYUP) {
		return (InputEvent.key.keysym.mod & KMOD_LCTRL) != 0;
	}
	return (SDL_GetModState() & KMOD_LCTRL) != 0 || KeyHeld(SDLK_LCTRL);
}

SDL_Color MakeColor(Uint8 r, Uint8 g, Uint8 b)
{
	SDL_Color c;
	c.r = r;
	c.g = g;
	c.b = b;
	c.unused = 0;
	return c;
}

void InitColors()
{
	// Without a Screen the mapped colours keep their old values. Call again once there is one, or
	// when its pixel format changes.
	if (Screen) {
		const SDL_PixelFormat* f = Screen->format;
		ColorGreenMapped = SDL_MapRGB(f, 0, 230, 0);
		ColorGreyMapped = SDL_MapRGB(f, 128, 128, 128);
		ColorWhiteMapped = SDL_MapRGB(f, 255, 255, 255);
		ColorBlackMapped = SDL_MapRGB(f, 0, 0, 0);
		ColorBlueMapped = SDL_MapRGB(f, 41, 167, 255);
		ColorDarkBlueMapped = SDL_MapRGB(f, 0, 0, 128);
		ColorMagentaMapped = SDL_MapRGB(f, 255, 0, 255);
		ColorLightBlueMapped = SDL_MapRGB(f, 150, 200, 225);
	}
	ColorMenuActiveText = MakeColor(248, 191, 38);
	ColorRed = MakeColor(253, 22, 12);
	ColorGrey = MakeColor(128, 128, 128);
	ColorMagenta = MakeColor(255, 0, 255);
	ColorDarkGreen = MakeColor(1, 119, 34);
	ColorGreen = MakeColor(0, 230, 0);
	ColorDarkBlue = MakeColor(0, 0, 128);
	ColorLightBlue = MakeColor(150, 200, 225);
	ColorWhite = MakeColor(255, 255, 255);
	ColorBlack = MakeColor(0, 0, 0);
}
