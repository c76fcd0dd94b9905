// A world file: whatever it holds, the overworld loads it within its limits
// (at most 200 waypoints, their levels inside the level directory, a current
// waypoint it can name) and walks, draws and enters waypoints without a fault.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>

#include "fuzz/fuzz_support.h"
#include "level/level.h"
#include "overworld/overworld.h"
#include "overworld/world_pobbin.h"
#include "platform/files.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"

namespace {

Uint32 Clock = 0;
Uint32 SteppingTicks()
{
	Clock += 31;
	return Clock;
}
void NoDelay(Uint32) {}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
	EnterScratchDir(argc, argv);
	SetUpGame(true);
	mkdir("data/world/w", 0755);
	// The list takes only a world whose file is there.
	WriteFile("data/world/w/world.txt", "");
	WriteFile("data/world/worlds.txt", "World w\n");
	delete pOverworld;
	pOverworld = new cOverworld();
	Framerate.GetTicks = SteppingTicks;
	Framerate.Delay = NoDelay;
	Framerate.TicksLast = Framerate.GetTicks();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	WriteFile("data/world/w/world.txt", std::string(reinterpret_cast<const char*>(data), size));
	pLevel->Unload();
	pOverworld->current_waypoint = -2;
	pOverworld->normal_progress = -1;
	pOverworld->hero->direction = DIR_UNDEFINED;
	pOverworld->hero->arriving = false;
	FUZZ_CHECK(pOverworld->Load(0), "the world file did not load");
	cOverworld& world = *pOverworld;
	FUZZ_CHECK(world.waypoint_count >= 0 && world.waypoint_count <= cOverworld::MAX_WAYPOINTS,
	           "waypoint count " + std::to_string(world.waypoint_count));
	FUZZ_CHECK(world.current_waypoint >= -2 && world.current_waypoint < world.waypoint_count,
	           "current waypoint " + std::to_string(world.current_waypoint));
	for (int i = 0; i < world.waypoint_count; ++i) {
		FUZZ_CHECK(IsRelativeInside(world.waypoints[i]->level_name), "a waypoint level outside the level directory");
		// And the path START loads lies inside it by its path.
		const std::string path = world.waypoints[i]->GetLevelName(true, true);
		FUZZ_CHECK(cLevel::IsInsideLevelDir(path), "a waypoint level loaded from outside the level directory: " + path);
	}

	// The pad tries every way, now and then START, for a few passes of the loop.
	const Uint8 buttons[] = {PAD_LEFT, PAD_RIGHT, PAD_UP, PAD_DOWN, PAD_START};
	for (int pass = 0; pass < 24; ++pass) {
		const Uint8 button = buttons[(size + pass) % 5];
		if (button != PAD_START || pass % 7 == 6) {
			PushPadButton(button, true);
		}
		Framerate.SpeedFactor = 1.0 + (data && size ? data[pass % size] % 6 : 0);
		if (world.Frame() != OVERWORLD_STAY || pLevel->IsLoaded()) {
			break;
		}
	}
	DrainEvents();
	pLevel->Unload();
	return 0;
}
