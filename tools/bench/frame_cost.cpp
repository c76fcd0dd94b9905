// The frame-cost benchmark: loads levels through cLevel::Load and runs the
// game's real frame on them headless, the hero driven by a fixed script, and
// prints what a frame costs. Wall time is the median of several runs; under
// `valgrind --tool=callgrind --collect-atstart=no --toggle-collect=QbBenchFrame`
// (tools/bench/callgrind.sh) only the measured frames are counted, which gives
// repeatable instructions per frame.
//
//   frame_cost [--frames N] [--warmup N] [--runs N] [--root DIR] [--list-restarts] [LEVEL...]
//   frame_cost --write-stress DIR
//
// A LEVEL is a level file path relative to the repository root, or
// "stress-wide" / "stress-packed" for the generated stress levels; without
// any, every data/levels/*.txt and both stress levels run.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <SDL.h>

#include "core/collision.h"
#include "platform/framerate.h"
#include "app/game.h"
#include "platform/globals.h"
#include "app/input.h"
#include "core/object_arrays.h"
#include "platform/preferences.h"
#include "core/sprite.h"
#include "hud/item_box.h"
#include "hud/time_display.h"
#include "level/level.h"
#include "objects/player.h"
#include "stress_level.h"

#ifndef QB_SOURCE_DIR
#define QB_SOURCE_DIR "."
#endif

namespace {

struct Options {
	int frames = 640;
	int warmup = 32;
	int runs = 5;
	std::string root = QB_SOURCE_DIR;
	std::vector<std::string> levels;
	std::string write_stress;
	// Print the measured frames that follow a new start of the level (the
	// per-frame figures leave them out of the every-frame target).
	bool list_restarts = false;
};

// The game's clock, advanced by the script: 31.25 ms a frame (32 frames a
// second), so the timing code sees real frames however slow the run is.
double FakeMs = 1000.0;

Uint32 FakeTicks() { return static_cast<Uint32>(FakeMs); }
void FakeDelay(Uint32 ms) { FakeMs += ms; }
void NoLauncher() {}

// One pass of the main loop, as MainLoop runs it, at a speed factor of 1.0.
void RunFrame()
{
	Framerate.SpeedFactor = 1.0;
	FreeRetiredObjects();
	PollEvents();
	UpdateHeldKeys();
	UpdateGame();
	Framerate.Update();
}

}  // namespace

// The measured frame: callgrind collects only inside this function.
extern "C" __attribute__((noinline)) void QbBenchFrame()
{
	RunFrame();
	// Keeps the call from being folded into its caller.
	__asm__ volatile("" ::: "memory");
}

namespace {

void PushKey(Uint8 type, int key)
{
	SDL_Event event;
	memset(&event, 0, sizeof(event));
	event.type = type;
	event.key.type = type;
	event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
	event.key.keysym.sym = static_cast<SDLKey>(key);
	SDL_PushEvent(&event);
}

Uint8* Keys()
{
	return SDL_GetKeyState(nullptr);
}

bool ValidKey(int key)
{
	return key > 0 && key < SDLK_LAST;
}

// The hero is in a level exit or a step away from one (he may enter it
// during the next frame).
bool HeroNearExit()
{
	SDL_Rect near = pPlayer->rect;
	near.x = RectCoord(near.x - 32.0);
	near.w = static_cast<Uint16>(near.w + 64);
	for (size_t i = 0; i < ActiveObjects.size(); ++i) {
		const cSprite* obj = ActiveObjects[i];
		if (obj && obj->type == TYPE_LEVELEXIT && RectIntersect(&near, &obj->rect)) {
			return true;
		}
	}
	return false;
}

// A tile the hero could stand on or run into covers the level point (x, y).
bool TileAt(int x, int y)
{
	SDL_Rect point = {RectCoord(x), RectCoord(y), 1, 1};
	for (const ObjectList* list : {&MassiveObjects, &ActiveObjects}) {
		for (const cSprite* obj : *list) {
			if (obj && (obj->massive || obj->halfmassive) && RectIntersect(&point, &obj->rect)) {
				return true;
			}
		}
	}
	return false;
}

const int SCRIPT_EVERY = 96;
const int SCRIPT_HOLD = 20;
const double SCRIPT_PIT_FRAMES = 2.0;

// The hero's script: he runs right all the time. Standing on the ground he
// jumps when the ground ends two frames' run ahead, when something stops
// him, and at least every 96 frames; each jump holds the key for 20 frames.
// He never holds it in or next to a level exit, which would end the level.
struct Script {
	int last_jump = -1000;

	void Step(int frame)
	{
		Uint8* keys = Keys();
		const int right = pPreferences->Key_right;
		const int up = pPreferences->Key_up;
		if (ValidKey(right) && !keys[right]) {
			keys[right] = 1;
			PushKey(SDL_KEYDOWN, right);
		}
		if (!ValidKey(up)) {
			return;
		}
		const bool in_exit = HeroNearExit();
		if (keys[up] && (frame - last_jump >= SCRIPT_HOLD || in_exit)) {
			keys[up] = 0;
			PushKey(SDL_KEYUP, up);
		}
		if (keys[up] || in_exit || pPlayer->onground == GROUND_NONE) {
			return;
		}
		const int x = static_cast<int>(pPlayer->posx) + pPlayer->rect.w;
		const int feet = static_cast<int>(pPlayer->posy) + pPlayer->rect.h;
		const int ahead = 8 + static_cast<int>(pPlayer->velx * SCRIPT_PIT_FRAMES);
		const bool pit = !TileAt(x + ahead, feet + 4);
		const bool wall = pPlayer->velx < 1.0 && frame - last_jump > 8;
		if (pit || wall || frame - last_jump >= SCRIPT_EVERY) {
			keys[up] = 1;
			PushKey(SDL_KEYDOWN, up);
			last_jump = frame;
		}
	}
};

void ReleaseKeys()
{
	Uint8* keys = Keys();
	for (int key = 0; key < SDLK_LAST; ++key) {
		keys[key] = 0;
	}
	SDL_Event event;
	while (SDL_PollEvent(&event)) {
	}
}

// Every run starts from the same state: a fresh small hero with his lives,
// the same random numbers, the level loaded anew.
bool StartLevel(const std::string& path)
{
	ReleaseKeys();
	srand(1);
	pPlayer->ClearFireballs();
	pPlayer->pobbin_type = POBBIN_SMALL;
	pPlayer->LoadImages(false);
	pPlayer->lives = 3;
	pPlayer->gold = 0;
	pPlayer->points = 0;
	if (pItemBox) {
		pItemBox->Clear();
	}
	if (pTimeDisplay) {
		pTimeDisplay->counter = 0.0;
	}
	if (!pLevel->Load(path)) {
		return false;
	}
	pPlayer->ResetToStart();
	pPlayer->god_mode = true;
	return true;
}

// The right edge of the level's rightmost tile or object.
double LevelRight()
{
	double right = 0.0;
	for (const ObjectList* list : {&MassiveObjects, &PassiveObjects, &ActiveObjects}) {
		for (const cSprite* obj : *list) {
			if (obj) {
				right = std::max(right, obj->posx + obj->rect.w);
			}
		}
	}
	return right;
}

struct RunResult {
	double ms_per_frame = 0.0;
	int restarts = 0;
	// Where the run ended: the same play gives the same figures.
	double hero_x = 0.0;
	double hero_y = 0.0;
	int points = 0;
};

double NowMs()
{
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}

bool RunOnce(const std::string& path, const Options& options, RunResult& result)
{
	if (!StartLevel(path)) {
		return false;
	}
	unsigned int generation = LevelGeneration;
	double level_right = LevelRight();
	int frame = 0;
	double best_x = pPlayer->posx;
	int best_frame = 0;
	// When the level ends anyway (an exit), or the hero fell below the level
	// (where he would have lost a life), ran past its last object or got no
	// further for three seconds, it is loaded again, outside the measured
	// frames.
	auto keep_level = [&]() {
		if (pPlayer->posx > best_x) {
			best_x = pPlayer->posx;
			best_frame = frame;
		}
		if (LevelChangedSince(generation) || !pLevel->IsLoaded() || pPlayer->posx > level_right ||
		    pPlayer->posy > pPreferences->Screen_H || frame - best_frame > 96) {
			++result.restarts;
			StartLevel(path);
			generation = LevelGeneration;
			level_right = LevelRight();
			best_x = pPlayer->posx;
			best_frame = frame;
		}
	};
	Script script;
	for (; frame < options.warmup; ++frame) {
		script.Step(frame);
		FakeMs += 31.25;
		RunFrame();
		keep_level();
	}
	double measured = 0.0;
	for (int i = 0; i < options.frames; ++i, ++frame) {
		script.Step(frame);
		FakeMs += 31.25;
		const double start = NowMs();
		QbBenchFrame();
		measured += NowMs() - start;
		const int restarts = result.restarts;
		keep_level();
		if (options.list_restarts && result.restarts != restarts) {
			printf("restart before measured frame %d\n", i + 1);
		}
	}
	result.ms_per_frame = options.frames > 0 ? measured / options.frames : 0.0;
	result.hero_x = pPlayer->posx;
	result.hero_y = pPlayer->posy;
	result.points = pPlayer->points;
	return true;
}

std::vector<std::string> ShippedLevels()
{
	std::vector<std::string> levels;
	DIR* dir = opendir("data/levels");
	if (!dir) {
		return levels;
	}
	while (dirent* entry = readdir(dir)) {
		const std::string name = entry->d_name;
		if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) {
			levels.push_back("data/levels/" + name);
		}
	}
	closedir(dir);
	std::sort(levels.begin(), levels.end());
	return levels;
}

bool ParseInt(const char* text, int& out)
{
	char* end = nullptr;
	errno = 0;
	const long value = strtol(text, &end, 10);
	if (errno != 0 || end == text || *end != '\0' || value < 0 || value > 1000000) {
		return false;
	}
	out = static_cast<int>(value);
	return true;
}

int Usage()
{
	fprintf(stderr,
	        "Usage: frame_cost [--frames N] [--warmup N] [--runs N] [--root DIR] [--list-restarts] [LEVEL...]\n"
	        "       frame_cost --write-stress DIR\n"
	        "LEVEL is a level file relative to the repository root, stress-wide or stress-packed.\n");
	return 2;
}

bool ParseOptions(int argc, char** argv, Options& options)
{
	for (int i = 1; i < argc; ++i) {
		const std::string arg = argv[i];
		const bool has_value = i + 1 < argc;
		if (arg == "--frames" && has_value) {
			if (!ParseInt(argv[++i], options.frames)) {
				return false;
			}
		} else if (arg == "--warmup" && has_value) {
			if (!ParseInt(argv[++i], options.warmup)) {
				return false;
			}
		} else if (arg == "--runs" && has_value) {
			if (!ParseInt(argv[++i], options.runs) || options.runs < 1) {
				return false;
			}
		} else if (arg == "--root" && has_value) {
			options.root = argv[++i];
		} else if (arg == "--write-stress" && has_value) {
			options.write_stress = argv[++i];
		} else if (arg == "--list-restarts") {
			options.list_restarts = true;
		} else if (!arg.empty() && arg[0] == '-') {
			return false;
		} else {
			options.levels.push_back(arg);
		}
	}
	return true;
}

// The benchmark plays in a scratch directory that links the game's data, so
// no preferences.ini of the user is read and nothing is written beside the
// repository.
// The repository's data/ entries, linked one by one into the scratch
// directory's own data/.
std::vector<std::string> LinkedData;

bool EnterScratchDir(const std::string& root, std::string& scratch)
{
	char dir_template[] = "/tmp/qb_frame_cost_XXXXXX";
	if (!mkdtemp(dir_template)) {
		perror("frame_cost: mkdtemp");
		return false;
	}
	scratch = dir_template;
	char resolved[PATH_MAX];
	if (!realpath(root.c_str(), resolved)) {
		fprintf(stderr, "frame_cost: no repository at %s\n", root.c_str());
		return false;
	}
	const std::string data = std::string(resolved) + "/data";
	DIR* dir = opendir(data.c_str());
	if (!dir || mkdir((scratch + "/data").c_str(), 0755) != 0) {
		perror("frame_cost: scratch directory");
		if (dir) {
			closedir(dir);
		}
		return false;
	}
	bool linked = true;
	while (const dirent* entry = readdir(dir)) {
		const std::string name = entry->d_name;
		if (name == "." || name == "..") {
			continue;
		}
		if (symlink((data + "/" + name).c_str(), (scratch + "/data/" + name).c_str()) != 0) {
			perror("frame_cost: scratch directory");
			linked = false;
			break;
		}
		LinkedData.push_back(name);
	}
	closedir(dir);
	if (!linked || chdir(scratch.c_str()) != 0) {
		perror("frame_cost: scratch directory");
		return false;
	}
	return true;
}

void LeaveScratchDir(const std::string& scratch)
{
	if (scratch.empty()) {
		return;
	}
	for (const std::string& name : LinkedData) {
		unlink((scratch + "/data/" + name).c_str());
	}
	rmdir((scratch + "/data").c_str());
	for (const char* name : {"preferences.ini", "stress_wide.txt", "stress_packed.txt"}) {
		unlink((scratch + "/" + name).c_str());
	}
	rmdir(scratch.c_str());
}

// Level files under data/ are loaded by the path the game itself would use
// (the scratch directory links data/); other files by their full path.
std::vector<std::pair<std::string, std::string>> LevelPaths;

std::string ResolveLevel(const std::string& name)
{
	if (name == "stress-wide") {
		return "stress_wide.txt";
	}
	if (name == "stress-packed") {
		return "stress_packed.txt";
	}
	for (const auto& named : LevelPaths) {
		if (named.first == name) {
			return named.second;
		}
	}
	return name;
}

void ResolveOutsideData(const std::vector<std::string>& names)
{
	for (const std::string& name : names) {
		if (name.compare(0, 5, "data/") == 0 || name == "stress-wide" || name == "stress-packed") {
			continue;
		}
		char resolved[PATH_MAX];
		if (realpath(name.c_str(), resolved)) {
			LevelPaths.emplace_back(name, resolved);
		}
	}
}

struct Row {
	std::string name;
	size_t massive = 0, passive = 0, active = 0, enemies = 0;
	std::vector<double> ms;
	int restarts = 0;
	RunResult last;
};

}  // namespace

int main(int argc, char** argv)
{
	Options options;
	if (!ParseOptions(argc, argv, options)) {
		return Usage();
	}
	if (!options.write_stress.empty()) {
		return WriteStressLevels(options.write_stress) ? 0 : 1;
	}

	setenv("SDL_VIDEODRIVER", "dummy", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
	ResolveOutsideData(options.levels);
	std::string scratch;
	if (!EnterScratchDir(options.root, scratch)) {
		LeaveScratchDir(scratch);
		return 1;
	}
	if (!WriteStressLevels(".")) {
		LeaveScratchDir(scratch);
		return 1;
	}
	if (options.levels.empty()) {
		options.levels = ShippedLevels();
		options.levels.push_back("stress-wide");
		options.levels.push_back("stress-packed");
	}
	for (const std::string& name : options.levels) {
		if (access(ResolveLevel(name).c_str(), R_OK) != 0) {
			fprintf(stderr, "frame_cost: cannot read level %s\n", name.c_str());
			LeaveScratchDir(scratch);
			return 1;
		}
	}

	StartLauncher = NoLauncher;
	Framerate.GetTicks = FakeTicks;
	Framerate.Delay = FakeDelay;
	Framerate.TicksLast = FakeTicks();
	// As the game's start-up reserves them.
	MassiveObjects.reserve(1000);
	PassiveObjects.reserve(1000);
	ActiveObjects.reserve(500);
	EnemyObjects.reserve(500);
	InitGame(ResolveLevel(options.levels.front()));
	GameMode = MODE_LEVEL;
	// A finished level would run the overworld's loop, which waits for keys:
	// here it simply ends, and the level is loaded again as after any ending.
	PlayerHooks.enter_overworld = nullptr;

	std::vector<Row> rows;
	for (const std::string& name : options.levels) {
		Row row;
		row.name = name;
		for (int run = 0; run < options.runs; ++run) {
			RunResult result;
			if (!RunOnce(ResolveLevel(name), options, result)) {
				fprintf(stderr, "frame_cost: level %s did not load\n", name.c_str());
				LeaveScratchDir(scratch);
				return 1;
			}
			row.ms.push_back(result.ms_per_frame);
			row.restarts += result.restarts;
			row.last = result;
			if (run == 0) {
				// The counts right after loading.
				StartLevel(ResolveLevel(name));
				row.massive = MassiveObjects.size();
				row.passive = PassiveObjects.size();
				row.active = ActiveObjects.size();
				row.enemies = EnemyObjects.size();
			}
		}
		rows.push_back(row);
	}

	fflush(stdout);
	printf("\nframe_cost: %d frames a run after %d warm-up frames, %d run(s), speed factor 1.0\n", options.frames,
	       options.warmup, options.runs);
	printf("frame_cost: %-28s %7s %7s %6s %7s %10s %8s %8s %8s %15s %6s\n", "level", "massive", "passive",
	       "active", "enemies", "median ms", "min ms", "max ms", "restarts", "hero ends at", "points");
	for (Row& row : rows) {
		std::sort(row.ms.begin(), row.ms.end());
		const double median = row.ms[row.ms.size() / 2];
		char end[32];
		snprintf(end, sizeof(end), "%.0f,%.0f", row.last.hero_x, row.last.hero_y);
		printf("frame_cost: %-28s %7zu %7zu %6zu %7zu %10.4f %8.4f %8.4f %8d %15s %6d\n", row.name.c_str(),
		       row.massive, row.passive, row.active, row.enemies, median, row.ms.front(), row.ms.back(),
		       row.restarts, end, row.last.points);
	}
	fflush(stdout);

	// No preferences are saved from the scratch directory.
	delete pPreferences;
	pPreferences = nullptr;
	ExitGame();
	LeaveScratchDir(scratch);
	return 0;
}
