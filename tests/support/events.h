// Pushing keyboard and pad events the way SDL delivers them.
#ifndef QB_TESTS_SUPPORT_EVENTS_H
#define QB_TESTS_SUPPORT_EVENTS_H

#include <SDL.h>
#include <string>

void PushKey(SDLKey key, bool pressed, int mod = KMOD_NONE, Uint16 unicode = 0);
// One press per character, with its Unicode value, as the text box reads them.
void TypeText(const std::string& text);
void PushPadButton(Uint8 button, bool pressed, Uint8 which = 0);
void PushPadAxis(Uint8 axis, Sint16 value);
void PushMouseButton(Uint8 button, bool pressed);
// Drops everything still queued.
void DrainEvents();

// Opens the game's two fonts from the repository (without linking data/, so
// nothing a test writes can reach the repository), closes them at the end.
class GameFonts {
public:
	GameFonts();
	~GameFonts();
};

#endif
