/*
 * Answers whether a file exists and runs the blocking text box. EnterText polls into the global
 * InputEvent and paces itself with Framerate.Update until a pad button or SDL_QUIT ends it.
 */
#include "core/game_core.h"

#include <sys/stat.h>

#include "core/framerate.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/joystick.h"

bool FileExists(const std::string& filename)
{
	// Any stat failure counts as absent, and a directory counts as present.
	struct stat st;
	return stat(filename.c_str(), &st) == 0;
}

void PreloadImages() {}

std::string EnterText(std::string initial_text, std::string, Sint16, Sint16, bool auto_clear)
{
	std::string text = initial_text;
	// SDL fills keysym.unicode only while this is on; without it no typed character would pass the
	// test for 32 or more.
	SDL_EnableUNICODE(1);
	bool done = false;
	while (!done) {
		while (PollEvent(&InputEvent)) {
			KeyState = SDL_GetKeyState(nullptr);
			if (InputEvent.type == SDL_QUIT) {
				Quit = true;
				text.clear();
				done = true;
			} else if (JoyButtonPressed(JOYBUTTON_L)) {
				text.clear();
				done = true;
			} else if (JoyButtonPressed(JOYBUTTON_START)) {
				done = true;
			} else if (InputEvent.type == SDL_KEYDOWN) {
				const Uint16 unicode = InputEvent.key.keysym.unicode;
				if (InputEvent.key.keysym.sym == SDLK_BACKSPACE) {
					// An untouched initial text under auto_clear goes in one stroke, as does a
					// last single character.
					if (text.size() > 1 && (text != initial_text || !auto_clear)) {
						text.erase(text.size() - 1);
					} else {
						text.clear();
					}
				} else if (InputEvent.key.keysym.sym != SDLK_ESCAPE && unicode >= 32 &&
				           text.size() < 30) {
					if (auto_clear && text == initial_text) {
						text.clear();
					}
					text += static_cast<char>(unicode & 0xFF);
				}
			}
		}
		Framerate.Update();
	}
	SDL_EnableUNICODE(0);
	return text;
}
