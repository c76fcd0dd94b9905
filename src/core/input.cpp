#include "core/input.h"

#include "core/globals.h"

void PollEvents()
{
	while (SDL_PollEvent(&InputEvent)) {
		if (InputEvent.type == SDL_QUIT) {
			Quit = true;
		}
	}
	KeyState = SDL_GetKeyState(nullptr);
}

void UpdateHeldKeys() {}
