/*
 * Puts a small world on disk and drives it frame by frame. SetUp paints the pictures, MakeWorld
 * then writes the layer, the list and the world file and replaces the global pOverworld, and Step
 * and WalkUntilStanding run that object, so MakeWorld has to come before them.
 */
#include "overworld/overworld_fixture.h"

#include <sys/stat.h>

#include "overworld/overworld.h"
#include "overworld/world_pobbin.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/png.h"

const char* const kWorldFile = "data/world/test/world.txt";

void OverworldTest::SetUp()
{
	GameTest::SetUp();
	UseSteppingClock(1000, 31);
	static const char* const frames[] = {"left", "left_1", "left_2", "right", "right_1", "right_2",
	                                     "up",   "up_1",   "up_2",   "down",  "down_1",  "down_2"};
	for (const char* frame : frames) {
		WriteSolidPng(std::string("data/pixmaps/world/pobbin/small/") + frame + ".png", 56, 48, 200, 100, 50, 255,
		              true);
	}
	WriteSolidPng("data/pixmaps/world/Waypoints/default_1.png", 26, 14, 0, 255, 0, 255, true);
	for (const char* arrow : {"left", "right", "up", "down"}) {
		WriteSolidPng(std::string("data/pixmaps/world/arrow_") + arrow + "_small.png", 8, 8, 255, 255, 0, 255, true);
		WriteSolidPng(std::string("data/pixmaps/world/arrowb_") + arrow + "_small.png", 8, 8, 255, 0, 0, 255, true);
	}
	WriteSolidPng("data/pixmaps/world/overworlds/test/map.png", 240, 200, 40, 160, 40, 255, true);
	mkdir("data/levels", 0755);
}

void OverworldTest::MakeWorld(const std::string& lines, const std::vector<SDL_Rect>& paths)
{
	const int w = 240;
	const int h = 200;
	std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
	for (size_t i = 3; i < rgba.size(); i += 4) {
		rgba[i] = 255;
	}
	for (const SDL_Rect& r : paths) {
		for (int y = r.y; y < r.y + r.h && y < h; ++y) {
			for (int x = r.x; x < r.x + r.w && x < w; ++x) {
				// Byte 1 of a pixel is green, so a path is pure green on opaque black: x 20, y 95
				// is byte (95 * 240 + 20) * 4 + 1 = 91281.
				rgba[(static_cast<size_t>(y) * w + x) * 4 + 1] = 255;
			}
		}
	}
	WritePng("data/pixmaps/world/overworlds/test/layer.png", w, h, rgba, true);
	mkdir("data/world/test", 0755);
	WriteFile("data/world/worlds.txt", "World test\n");
	WriteFile(kWorldFile, lines);
	// A test may call this more than once, so the earlier world is freed first. The files are
	// written by now because the constructor reads the list.
	delete pOverworld;
	pOverworld = new cOverworld();
	pOverworld->Load(0);
}

std::string OverworldTest::WaypointLine(int x, int y, const std::string& level, const char* back,
                                        const char* forward, int access)
{
	// The file's y runs the other way, from 240: game y 99 is written as 141.
	return "Waypoint " + std::to_string(x) + " " + std::to_string(240 - y) + " 1 " + level + " " + back + " " +
	       forward + " " + std::to_string(access) + "\n";
}

int OverworldTest::Step(double speed_factor)
{
	Framerate.SpeedFactor = speed_factor;
	return pOverworld->Frame();
}

bool OverworldTest::WalkUntilStanding(double speed_factor, int max)
{
	// The step comes before the look, so even a standing hero gets one frame.
	for (int i = 0; i < max; ++i) {
		Step(speed_factor);
		if (pOverworld->hero->direction == DIR_UNDEFINED) {
			return true;
		}
	}
	return false;
}
