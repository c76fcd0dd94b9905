// A game with a small world of our own: pictures for the hero and the
// waypoints, and a path layer drawn from rectangles.
#ifndef QB_TESTS_OVERWORLD_OVERWORLD_FIXTURE_H
#define QB_TESTS_OVERWORLD_OVERWORLD_FIXTURE_H

#include <SDL.h>
#include <string>
#include <vector>

#include "support/events.h"
#include "support/fixture.h"

// The world file of the test world.
extern const char* const kWorldFile;

class OverworldTest : public GameTest {
protected:
	void SetUp() override;

	// Writes the world list naming "test" and the world file with these
	// lines, makes a new overworld that reads the list, and loads world 0.
	// The layer picture "test/layer.png" is 240 x 200, black but for the
	// path rectangles (game positions: the layer lies at 0, 0).
	void MakeWorld(const std::string& lines, const std::vector<SDL_Rect>& paths = {});
	// A "Waypoint" line for a waypoint whose rectangle lies at game (x, y).
	static std::string WaypointLine(int x, int y, const std::string& level, const char* back, const char* forward,
	                                int access = 0);
	// One pass of the overworld's loop at this speed factor.
	int Step(double speed_factor = 1.0);
	// Steps until the hero stands (at most max passes); false when he never did.
	bool WalkUntilStanding(double speed_factor, int max = 400);

private:
	GameFonts fonts_;
};

#endif
