// The game with its real menu pictures and fonts, and a script of events
// that the menu loops find one batch a pass.
#ifndef QB_TESTS_MENU_MENU_FIXTURE_H
#define QB_TESTS_MENU_MENU_FIXTURE_H

#include <SDL.h>
#include <SDL_ttf.h>
#include <functional>
#include <string>

#include "support/fixture.h"

class cSprite;

class MenuTest : public GameTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// Each pass of a menu loop reads the clock once, at its end: the next
	// batch runs then, and its events are what the following pass sees.
	// A loop that runs out of batches is left with pad button 10.
	static void Then(std::function<void()> batch);
	// Puts the mouse at a screen point (SDL_WarpMouse queues a motion event).
	static void MouseTo(int x, int y);
	// Whether the sprite shows exactly that text as the menus render it.
	static bool ShowsText(const cSprite* sprite, TTF_Font* font, const std::string& text, SDL_Color fg,
	                      SDL_Color bg);
	static int PassesRun();
};

#endif
