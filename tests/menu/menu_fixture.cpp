/*
 * Drives the menu loops without a player or real waiting. SetUp puts a scripted clock and an empty
 * delay into Framerate, and each clock reading runs one queued batch, which can push the events
 * for the loop's next pass. The queue, pass count and time are shared by the whole file, so SetUp
 * resets them for each test.
 */
#include "menu/menu_fixture.h"

#include <cstring>
#include <deque>

#include "core/sprite.h"
#include "menu/menu_screens.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/pad_standin.h"
#include "support/events.h"

namespace {

std::deque<std::function<void()>> batches;
int passes = 0;
Uint32 now = 0;

Uint32 ScriptTicks()
{
	now += 31;
	++passes;
	if (!batches.empty()) {
		// The batch is copied and taken off the queue before it runs, so it may itself queue
		// another with Then.
		std::function<void()> batch = batches.front();
		batches.pop_front();
		batch();
	} else {
		// Nothing more to do here: back out, so no loop waits for ever.
		PushPadButton(PAD_BACK, true);
	}
	return now;
}

void NoWait(Uint32) {}

}  // namespace

void MenuTest::SetUp()
{
	LinkGameData();
	ASSERT_TRUE(OpenGameFonts());
	GameTest::SetUp();
	batches.clear();
	passes = 0;
	Framerate.GetTicks = ScriptTicks;
	Framerate.Delay = NoWait;
	Framerate.TicksLast = 0;
	now = 0;
	GameMode = 0;
	CameraX = CameraY = 0.0;
	Quit = false;
	// The motions these tests push are the player's own.
	PointerWatch.moved = true;
}

void MenuTest::TearDown()
{
	// Events left unread would otherwise reach the next test's loop.
	DrainEvents();
	Framerate.GetTicks = SDL_GetTicks;
	Framerate.Delay = SDL_Delay;
	// Batches that never ran may hold references to the finished test's locals.
	batches.clear();
	GameTest::TearDown();
	Quit = false;
}

void MenuTest::Then(std::function<void()> batch)
{
	batches.push_back(std::move(batch));
}

int MenuTest::PassesRun()
{
	return passes;
}

void MenuTest::MouseTo(int x, int y)
{
	SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
}

bool MenuTest::ShowsText(const cSprite* sprite, TTF_Font* font, const std::string& text, SDL_Color fg, SDL_Color bg)
{
	SDL_Surface* expected = TTF_RenderText_Shaded(font, text.c_str(), fg, bg);
	const SDL_Surface* shown = sprite ? sprite->image : nullptr;
	bool same = expected && shown && expected->w == shown->w && expected->h == shown->h &&
	            expected->format->BytesPerPixel == shown->format->BytesPerPixel;
	// Rows are compared one by one over their visible width, because the pitch may add padding
	// bytes and differ between the surfaces.
	for (int y = 0; same && y < expected->h; ++y) {
		same = memcmp(static_cast<Uint8*>(expected->pixels) + y * expected->pitch,
		              static_cast<Uint8*>(shown->pixels) + y * shown->pitch,
		              static_cast<size_t>(expected->w) * expected->format->BytesPerPixel) == 0;
	}
	// 8-bit shaded texts carry their colours in the palette.
	if (same && expected->format->palette && shown->format->palette) {
		const SDL_Palette* a = expected->format->palette;
		const SDL_Palette* b = shown->format->palette;
		same = a->ncolors == b->ncolors;
		for (int i = 0; same && i < a->ncolors; ++i) {
			same = a->colors[i].r == b->colors[i].r && a->colors[i].g == b->colors[i].g &&
			       a->colors[i].b == b->colors[i].b;
		}
	}
	SDL_FreeSurface(expected);
	return same;
}
