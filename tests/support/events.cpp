/*
 * Feeds made-up input into SDL's event queue and opens the game's fonts for tests. Each Push
 * function fills a local event and SDL_PushEvent copies it, so nothing has to outlive the call.
 * The events wait until the code under test polls them or DrainEvents throws them away.
 */
#include "support/events.h"

#include <SDL_ttf.h>

#include "platform/globals.h"

void PushKey(SDLKey key, bool pressed, int mod, Uint16 unicode)
{
	SDL_Event event;
	event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
	event.key.which = 0;
	event.key.state = pressed ? SDL_PRESSED : SDL_RELEASED;
	event.key.keysym.scancode = 0;
	event.key.keysym.sym = key;
	event.key.keysym.mod = static_cast<SDLMod>(mod);
	event.key.keysym.unicode = unicode;
	SDL_PushEvent(&event);
}

void TypeText(const std::string& text)
{
	for (char c : text) {
		// The cast through unsigned char keeps codes above 127 positive: where char is signed,
		// 0xE9 would otherwise become 65513 as a Uint16. No releases are sent.
		PushKey(static_cast<SDLKey>(static_cast<unsigned char>(c)), true, KMOD_NONE,
		        static_cast<unsigned char>(c));
	}
}

void PushPadButton(Uint8 button, bool pressed, Uint8 which)
{
	SDL_Event event;
	event.type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
	event.jbutton.which = which;
	event.jbutton.button = button;
	event.jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
	SDL_PushEvent(&event);
}

void PushPadAxis(Uint8 axis, Sint16 value)
{
	SDL_Event event;
	event.type = SDL_JOYAXISMOTION;
	event.jaxis.which = 0;
	event.jaxis.axis = axis;
	event.jaxis.value = value;
	SDL_PushEvent(&event);
}

void PushMouseButton(Uint8 button, bool pressed)
{
	SDL_Event event;
	event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
	event.button.which = 0;
	event.button.button = button;
	event.button.state = pressed ? SDL_PRESSED : SDL_RELEASED;
	event.button.x = 0;
	event.button.y = 0;
	SDL_PushEvent(&event);
}

void DrainEvents()
{
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
	}
}

GameFonts::GameFonts()
{
	if (!TTF_WasInit()) {
		TTF_Init();
	}
	Font = TTF_OpenFont(QB_SOURCE_DIR "/data/font/bluebold.ttf", 26);
	FontSmall = TTF_OpenFont(QB_SOURCE_DIR "/data/font/bluebold.ttf", 16);
}

GameFonts::~GameFonts()
{
	if (Font) {
		TTF_CloseFont(Font);
	}
	if (FontSmall) {
		TTF_CloseFont(FontSmall);
	}
	// The fonts close before TTF_Quit, and the cleared globals let OpenGameFonts open them afresh
	// later.
	Font = nullptr;
	FontSmall = nullptr;
	TTF_Quit();
}
