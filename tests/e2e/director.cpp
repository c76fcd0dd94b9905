#include "e2e/director.h"

#include <SDL_ttf.h>

#include "app/game.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "overworld/overworld.h"
#include "overworld/world_pobbin.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/events.h"
#include "support/fixture.h"

namespace {

std::vector<DirectorStep> Steps;
size_t Next = 0;
// Readings of the clock outside level play since a step last acted: a
// player who waits that long for a screen that never comes gives up and
// closes the window, so a run that went wrong ends instead of hanging.
int Waited = 0;
const int kPatience = 5000;

void NoLauncher() {}

Uint32 DirectorTicks()
{
	ClockNow += ClockStep;
	++ClockReads;
	if (Next < Steps.size() && Steps[Next].ready()) {
		Steps[Next++].act();
		Waited = 0;
	} else if (GameMode != MODE_LEVEL && ++Waited == kPatience) {
		SDL_Event quit;
		quit.type = SDL_QUIT;
		SDL_PushEvent(&quit);
	}
	return ClockNow;
}

}  // namespace

void Direct(std::vector<DirectorStep> steps)
{
	Steps = std::move(steps);
	Next = 0;
	Waited = 0;
	StartLauncher = NoLauncher;
	UseGameClock();
	Framerate.GetTicks = DirectorTicks;
}

size_t StepsDone()
{
	return Next;
}

size_t StepCount()
{
	return Steps.size();
}

void StopDirecting()
{
	Framerate.GetTicks = SDL_GetTicks;
	Framerate.Delay = SDL_Delay;
}

size_t MenuEntries()
{
	return pMenuScreens && pMenuScreens->current_list ? pMenuScreens->current_list->items.size() : 0;
}

void Press(Uint8 button, int times)
{
	for (int i = 0; i < times; ++i) {
		PushPadButton(button, true);
	}
}

bool StandsOnWaypoint(int n)
{
	if (GameMode != MODE_OVERWORLD || !pOverworld || !pOverworld->hero || (pLevel && pLevel->IsLoaded())) {
		return false;
	}
	const cWorld_Pobbin* hero = pOverworld->hero;
	return hero->direction == DIR_UNDEFINED && !hero->arriving && pOverworld->current_waypoint == n;
}

void EndRun()
{
	ExitGame();
	delete pOverworld;
	pOverworld = nullptr;
	delete pMenuScreens;
	pMenuScreens = nullptr;
	for (TTF_Font** font : {&Font, &FontSmall}) {
		if (*font) {
			TTF_CloseFont(*font);
			*font = nullptr;
		}
	}
	TTF_Quit();
	Quit = false;
}
