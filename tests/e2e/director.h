// A player who plays the game's own modal loops (start-up, the menus, the
// map) by watching the game clock: each reading is a frame later, and the
// next step of a list acts once its condition holds.
#ifndef QB_TESTS_E2E_DIRECTOR_H
#define QB_TESTS_E2E_DIRECTOR_H

#include <SDL.h>
#include <functional>
#include <vector>

// What the player does once its condition holds, in order.
struct DirectorStep {
	std::function<bool()> ready;
	std::function<void()> act;
};

// Framerate reads the director's clock from now on (the game clock of
// UseGameClock, whose waits take no time), the steps start from the first,
// and the exit handler starts no launcher. When no step has acted for a long
// while outside level play, the director closes the window (a quit event),
// so a run that went wrong ends rather than waits for ever.
void Direct(std::vector<DirectorStep> steps);
// How many of the steps have acted, and how many there are.
size_t StepsDone();
size_t StepCount();
// Framerate reads SDL's clock again.
void StopDirecting();

// The entries of the menu screen that is open, 0 when none is: the main menu
// has five entries, the load and save screens nine slots and Back.
size_t MenuEntries();
// Presses a pad button (the pad's stand-in in the modal loops) that often.
void Press(Uint8 button, int times = 1);
// On the map, the hero stands still on waypoint n and no level is loaded.
bool StandsOnWaypoint(int n);

// Ends a run of InitGame the way the game ends: the exit handler, then what
// it keeps (the overworld, the menus, the fonts) freed here, so the next
// start begins afresh.
void EndRun();

#endif
