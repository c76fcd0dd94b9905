// The frame-cost benchmark: runs the game's real loop passes headless and
// prints what a pass costs. A row is a level (loaded through cLevel::Load, one
// pass of the main loop a frame, the hero driven by a fixed script), the
// overworld (cOverworld::Frame, the hero walking from waypoint to waypoint of
// the first world), the main menu (the passes of its own loop, the cursor
// moving over the entries) or the start-up (GameMain from its first line to
// the end of the first frame, on its own in a process). Wall time is the
// median of several runs; under valgrind --tool=callgrind
// (tools/bench/callgrind.sh) only the measured frames are counted: the level
// and overworld frames inside QbBenchFrame, the menu passes and the start-up
// between callgrind's client requests. Each measured frame ends in a dump.
//
//   frame_cost [--frames N] [--warmup N] [--runs N] [--die-at N] [--root DIR] [--list-restarts] [--count-audio] [ROW...]
//   frame_cost [--root DIR] startup
//   frame_cost [--root DIR] level-loads
//   frame_cost [--root DIR] --quit-after MS ROW...
//   frame_cost --write-stress DIR
//
// A ROW is a level file path relative to the repository root, "stress-wide",
// "stress-packed" or "stress-packed-6000" for the generated stress levels,
// "stacked-1000" or "stacked-10000" for that many Skwibs stacked at one spot,
// "overworld", "main-menu", or the editor's "editor-open", "editor-shut" and
// "editor-tile"; without any, all of those but stacked-10000 run. "startup"
// and "level-loads" (the level loads from a start to the main menu) run
// alone.
//
// Every pass after a row's start is a measured frame under callgrind: the
// warm-up passes are reported on their own. In a level row the hero dies in
// the measured frame --die-at (750; 0 never), and each pass of his death is
// a frame of its own.
//
// --quit-after MS measures nothing: the game's main loop plays each level row
// until an SDL_QUIT (then a SIGTERM) sent MS after the start ends it, which
// must happen within a second.
//
// --count-audio keeps the mixer's thread in step with the game's clock and
// counts the audio it mixes during the measured frames, with callgrind
// collecting on that thread for exactly those buffers (see callgrind.sh).
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <string>
#include <csignal>
#include <thread>
#include <unistd.h>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__has_include)
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QB_BENCH_CALLGRIND 1
#endif
#endif
#ifndef QB_BENCH_CALLGRIND
// Without valgrind's headers the client requests do nothing, as they do
// outside valgrind.
#define CALLGRIND_DUMP_STATS
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "core/collision.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "app/game.h"
#include "platform/globals.h"
#include "app/input.h"
#include "core/object_arrays.h"
#include "platform/preferences.h"
#include "core/sprite.h"
#include "hud/item_box.h"
#include "hud/time_display.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "overworld/world_pobbin.h"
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
	std::vector<std::string> rows;
	std::string write_stress;
	// Print the measured frames that follow a new start of the level (the
	// per-frame figures leave them out of the every-frame target).
	bool list_restarts = false;
	bool count_audio = false;
	// The measured frame in which the hero dies in a level row (0: never).
	int die_at = 750;
	// Instead of measuring: the main loop runs each level row and a quit
	// request comes this many ms after the level started.
	int quit_after = -1;
};

enum class RowKind { Level, Overworld, Menu, StartUp, Editor, Loads };

// The editor rows: its panel and bar held open, both shut, or shut with the
// pointer on a tile of the level.
enum class EditorView { Open, Shut, OnATile };

bool EditorRow(const std::string& name, EditorView* view)
{
	const struct {
		const char* name;
		EditorView view;
	} rows[] = {{"editor-open", EditorView::Open}, {"editor-shut", EditorView::Shut}, {"editor-tile", EditorView::OnATile}};
	for (const auto& row : rows) {
		if (name == row.name) {
			if (view) {
				*view = row.view;
			}
			return true;
		}
	}
	return false;
}

RowKind KindOf(const std::string& name)
{
	if (EditorRow(name, nullptr)) {
		return RowKind::Editor;
	}
	if (name == "level-loads") {
		return RowKind::Loads;
	}
	if (name == "overworld") {
		return RowKind::Overworld;
	}
	if (name == "main-menu") {
		return RowKind::Menu;
	}
	if (name == "startup") {
		return RowKind::StartUp;
	}
	return RowKind::Level;
}

// The game's clock, advanced by the script a frame at a time (1/32 s at the
// game's target rate), so the timing code sees real frames however slow the
// run is.
double FakeMs = 1000.0;

Uint32 FakeTicks() { return static_cast<Uint32>(FakeMs); }
void FakeDelay(Uint32 ms) { FakeMs += ms; }
void NoLauncher() {}

double FrameMs()
{
	return 1000.0 / Framerate.TargetFps;
}

double NowMs()
{
	timespec ts;
	clock_gettime(CLOCK_MONOTONIC, &ts);
	return ts.tv_sec * 1000.0 + ts.tv_nsec / 1.0e6;
}

// Set for the frame in which the hero dies.
bool KillHero = false;

// One pass of the main loop, as MainLoop runs it, at a speed factor of 1.0.
// In the frame of his death the hero is hit at the end of the update, as an
// enemy's touch hits him there, and his death runs its passes.
void RunLevelFrame()
{
	Framerate.SpeedFactor = 1.0;
	FreeRetiredObjects(RETIRED_FREED_PER_FRAME);
	PollEvents();
	UpdateHeldKeys();
	UpdateGame();
	if (KillHero) {
		// Small and not blinking, one hit kills him.
		KillHero = false;
		pPlayer->god_mode = false;
		pPlayer->invincible = 0.0;
		if (pPlayer->pobbin_type != POBBIN_SMALL) {
			pPlayer->pobbin_type = POBBIN_SMALL;
			pPlayer->LoadImages(false);
		}
		pPlayer->DownGrade();
	}
	Framerate.Update();
}

int OverworldLeave = OVERWORLD_STAY;

// One pass of the overworld's loop, at a speed factor of 1.0.
void RunOverworldFrame()
{
	Framerate.SpeedFactor = 1.0;
	OverworldLeave = pOverworld->Frame();
}

void (*MeasuredFrame)() = RunLevelFrame;

}  // namespace

// The measured frame: callgrind collects only inside this function.
extern "C" __attribute__((noinline)) void QbBenchFrame()
{
	MeasuredFrame();
	// Keeps the call from being folded into its caller.
	__asm__ volatile("" ::: "memory");
}

namespace {

// --- Keys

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

// A press and its release, polled in the next pass.
void PressKey(int key)
{
	PushKey(SDL_KEYDOWN, key);
	PushKey(SDL_KEYUP, key);
}

Uint8* Keys()
{
	return SDL_GetKeyState(nullptr);
}

bool ValidKey(int key)
{
	return key > 0 && key < SDLK_LAST;
}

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

// --- The mixer's thread
//
// SDL_mixer mixes the music and the sound channels on SDL's audio thread,
// outside every measured frame. With --count-audio the post-mix callback,
// which runs on that thread after each buffer, switches the thread's own
// collection on while a row's frames are measured and off after, and counts
// the bytes of exactly the buffers mixed while it collected; callgrind.sh
// turns the thread's instructions over that audio into instructions per
// 1/32 s. For the mix to be what the game plays during those frames (its
// music, and the sounds at the rate the frames play them), the mixed audio
// is kept in step with the game's clock: while the audio is ahead, the game
// holds the audio lock between frames, which stops the thread before its
// next buffer (SDL's lock counts, so the game's own calls into the mixer
// still pass); while the game is ahead by more than a buffer, it waits.

struct AudioCounter {
	bool enabled = false;
	bool in_step = false;
	bool holding = false;
	double bytes_per_ms = 0.0;
	double game_origin_ms = 0.0;
	std::atomic<double> mixed_ms{0.0};
	std::atomic<double> buffer_ms{0.0};
	std::atomic<long long> counted_bytes{0};
	std::atomic<bool> window_open{false};
	std::atomic<bool> window_closed{false};
	std::atomic<bool> closed_seen{false};
	// The audio thread's collection state; only that thread touches it.
	bool collecting = false;
};

AudioCounter Audio;

void CountMixed(void*, Uint8*, int len)
{
	const double ms = len / Audio.bytes_per_ms;
	Audio.buffer_ms = ms;
	Audio.mixed_ms = Audio.mixed_ms + ms;
	if (Audio.collecting) {
		Audio.counted_bytes += len;
	}
	const bool collect = Audio.window_open && !Audio.window_closed;
	if (collect != Audio.collecting) {
		CALLGRIND_TOGGLE_COLLECT;
		Audio.collecting = collect;
	}
	if (Audio.window_closed) {
		Audio.closed_seen = true;
	}
}

void StartAudioCount()
{
	int frequency = 0;
	Uint16 format = 0;
	int channels = 0;
	if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) {
		printf("frame_cost: the mixer is not open: no audio is counted\n");
		return;
	}
	Audio.bytes_per_ms = frequency * channels * ((format & 0xFF) / 8) / 1000.0;
	Audio.game_origin_ms = FakeMs;
	Audio.enabled = true;
	Audio.in_step = true;
	Mix_SetPostMix(CountMixed, nullptr);
}

void ReleaseAudio()
{
	if (Audio.holding) {
		SDL_UnlockAudio();
		Audio.holding = false;
	}
}

void StopAudioCount()
{
	if (!Audio.enabled) {
		return;
	}
	ReleaseAudio();
	Mix_SetPostMix(nullptr, nullptr);
	Audio.enabled = false;
}

// After each step of the game's clock, outside the measured frames.
void KeepAudioInStep()
{
	if (!Audio.enabled || !Audio.in_step) {
		return;
	}
	const double game = FakeMs - Audio.game_origin_ms;
	if (Audio.mixed_ms > game) {
		if (!Audio.holding) {
			SDL_LockAudio();
			Audio.holding = true;
		}
		return;
	}
	ReleaseAudio();
	const double give_up = NowMs() + 5000.0;
	while (game > Audio.mixed_ms + std::max(Audio.buffer_ms.load(), FrameMs())) {
		if (NowMs() > give_up) {
			printf("frame_cost: the mixer does not keep up: its audio is no longer kept in step\n");
			Audio.in_step = false;
			return;
		}
		SDL_Delay(1);
	}
}

void OpenAudioWindow()
{
	if (!Audio.enabled) {
		return;
	}
	Audio.counted_bytes = 0;
	Audio.closed_seen = false;
	Audio.window_closed = false;
	Audio.window_open = true;
}

// The seconds of audio counted since the window opened; -1 when the thread
// did not answer (it may still be collecting).
double CloseAudioWindow()
{
	if (!Audio.enabled || !Audio.window_open) {
		return 0.0;
	}
	ReleaseAudio();
	Audio.window_closed = true;
	const double give_up = NowMs() + 5000.0;
	while (!Audio.closed_seen && NowMs() < give_up) {
		SDL_Delay(1);
	}
	Audio.window_open = false;
	Audio.window_closed = false;
	if (!Audio.closed_seen) {
		printf("frame_cost: the mixer's thread did not answer: no audio counted\n");
		return -1.0;
	}
	return Audio.counted_bytes / Audio.bytes_per_ms / 1000.0;
}

// --- Level play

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

// Every run starts from the same state: a fresh small hero with his lives,
// the same random numbers, the level loaded anew.
bool StartLevel(const std::string& path)
{
	ReleaseKeys();
	EditorEnabled = 0;
	KillHero = false;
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
	// Seconds of audio mixed during the measured frames (--count-audio).
	double audio_seconds = 0.0;
};

void PrintRestart(const Options& options, int measured_frame)
{
	if (options.list_restarts) {
		printf("restart before measured frame %d\n", measured_frame);
	}
}

// The first passes after the row's start (the warm-up), then the measured
// ones, while ok holds: each pass the player's step, the clock's frame, the
// mixer kept in step, the pass, then keep (which may start the row again,
// counting it in result.restarts). Every pass is a measured frame under
// callgrind, the first ones reported on their own; the wall time and the
// audio are those of the passes after the warm-up.
const bool kAlways = true;
template <class Step, class Keep>
void RunFrames(const Options& options, RunResult& result, Step step, Keep keep, const bool& ok)
{
	for (int i = 0; ok && i < options.warmup; ++i) {
		step();
		FakeMs += FrameMs();
		KeepAudioInStep();
		QbBenchFrame();
		keep();
	}
	double measured = 0.0;
	OpenAudioWindow();
	for (int i = 0; ok && i < options.frames; ++i) {
		step();
		FakeMs += FrameMs();
		KeepAudioInStep();
		const double start = NowMs();
		QbBenchFrame();
		measured += NowMs() - start;
		const int restarts = result.restarts;
		keep();
		if (result.restarts != restarts) {
			PrintRestart(options, i + 1);
		}
	}
	result.audio_seconds = CloseAudioWindow();
	result.ms_per_frame = options.frames > 0 ? measured / options.frames : 0.0;
}

// The clock of the level rows: the script moves it on a frame before each
// pass. Inside the hero's death, whose passes run in the frame that killed
// him, each reading ends one of its passes: that pass is dumped as a frame
// of its own and the clock moves on a frame.
bool InBenchFrame = false;
int ExtraFrames = 0;

Uint32 LevelTicks()
{
	if (InBenchFrame && pPlayer && pPlayer->pobbin_type == POBBIN_DEAD) {
		CALLGRIND_DUMP_STATS;
		++ExtraFrames;
		CALLGRIND_TOGGLE_COLLECT;
		FakeMs += FrameMs();
		KeepAudioInStep();
		CALLGRIND_TOGGLE_COLLECT;
	}
	return FakeTicks();
}

void RunLevelFrameCounted()
{
	InBenchFrame = true;
	RunLevelFrame();
	InBenchFrame = false;
}

bool RunLevelOnce(const std::string& path, const Options& options, RunResult& result)
{
	if (!StartLevel(path)) {
		return false;
	}
	MeasuredFrame = RunLevelFrameCounted;
	Framerate.GetTicks = LevelTicks;
	unsigned int generation = LevelGeneration();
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
			generation = LevelGeneration();
			level_right = LevelRight();
			best_x = pPlayer->posx;
			best_frame = frame;
		}
	};
	Script script;
	// He dies once, in the measured frame die_at.
	const int death_frame = options.die_at > 0 ? options.warmup + options.die_at - 1 : -1;
	RunFrames(
	    options, result,
	    [&] {
		    script.Step(frame);
		    KillHero = frame == death_frame;
	    },
	    [&] {
		    keep_level();
		    ++frame;
	    },
	    kAlways);
	Framerate.GetTicks = FakeTicks;
	MeasuredFrame = RunLevelFrame;
	result.hero_x = pPlayer->posx;
	result.hero_y = pPlayer->posy;
	result.points = pPlayer->points;
	return true;
}

// --- The editor
//
// The first shipped level with the editor switched on by F8 in the first
// frame (whose cost is reported as F8's), the first item menu's items in the
// bar, and the pointer still: in the sky with the panel and the bar held open
// (their timers kept up, as the pointer over them keeps them), in the sky with
// both shut, or on a tile of the level with both shut.

const char* const EDITOR_LEVEL = "data/levels/pelm_1.txt";

// The screen position of a tile wholly in view, or false.
bool TileInView(int& x, int& y)
{
	for (const cSprite* obj : MassiveObjects) {
		if (!obj) {
			continue;
		}
		const int sx = obj->rect.x - static_cast<int>(CameraX);
		const int sy = obj->rect.y - static_cast<int>(CameraY);
		if (sx >= 40 && sy >= 0 && sx + obj->rect.w <= 280 && sy + obj->rect.h <= 240) {
			x = sx + obj->rect.w / 2;
			y = sy + obj->rect.h / 2;
			return true;
		}
	}
	return false;
}

bool RunEditorOnce(EditorView view, const Options& options, RunResult& result)
{
	if (!StartLevel(EDITOR_LEVEL) || !pLevelEditor) {
		return false;
	}
	MeasuredFrame = RunLevelFrame;
	int frame = 0;
	bool ok = true;
	auto step = [&] {
		if (frame == 0) {
			PressKey(SDLK_F8);
			SDL_WarpMouse(200, 40);
			return;
		}
		if (frame == 1) {
			pLevelEditor->LoadDefaultMenu(1);
			int x = 200;
			int y = 40;
			if (view == EditorView::OnATile && !TileInView(x, y)) {
				fprintf(stderr, "frame_cost: no tile in view for the pointer (camera %.0f, %.0f)\n", CameraX, CameraY);
				ok = false;
			}
			SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
		}
		const double timer = view == EditorView::Open ? 96.0 : 0.0;
		pLevelEditor->menu_timer = timer;
		pLevelEditor->bar_timer = timer;
	};
	RunFrames(options, result, step, [&] { ++frame; }, ok);
	result.hero_x = pMouseCursor ? pMouseCursor->posx : 0.0;
	result.hero_y = pMouseCursor ? pMouseCursor->posy : 0.0;
	result.points = static_cast<int>(pLevelEditor->items.size());
	const bool was_on = EditorEnabled != 0;
	EditorEnabled = 0;
	return ok && was_on;
}

// --- Level loads
//
// The game started as a player starts it, to the main menu, then: the first
// level's load (the first after the menu, which decodes the game's sounds),
// the first load of each other shipped level, and each shipped level loaded
// again right after its own load. Each load is one measured frame.

std::string LoadPath;

void LoadLevelFrame()
{
	StartLevel(LoadPath);
}

// Loads of each kind, in the order measured.
struct LoadCounts {
	int first_after_menu = 0;
	int first_of_another = 0;
	int again = 0;
};
LoadCounts Loads;

std::vector<std::string> ShippedLevels();

bool RunLoadsOnce(RunResult& result)
{
	const std::vector<std::string> levels = ShippedLevels();
	if (levels.size() < 2) {
		return false;
	}
	MeasuredFrame = LoadLevelFrame;
	Loads = LoadCounts();
	auto load = [&](const std::string& path) {
		LoadPath = path;
		const double start = NowMs();
		QbBenchFrame();
		result.ms_per_frame = std::max(result.ms_per_frame, NowMs() - start);
		return pLevel->IsLoaded();
	};
	bool ok = load(levels[0]);
	Loads.first_after_menu = 1;
	for (size_t i = 1; ok && i < levels.size(); ++i) {
		ok = load(levels[i]);
		++Loads.first_of_another;
	}
	for (size_t i = 0; ok && i < levels.size(); ++i) {
		// Its own load right before, unmeasured, then the same level again.
		LoadLevelFrame();
		ok = load(levels[i]);
		++Loads.again;
	}
	MeasuredFrame = RunLevelFrame;
	return ok;
}

// --- A quit request during play

// The game's main loop plays the level until Quit; from another thread, after
// the delay, first an SDL_QUIT is pushed (a closed window) and in a second
// run a SIGTERM is sent (which SDL turns into one). Each must end the loop
// within a second, whatever the level holds.
bool CheckQuit(const std::string& name, const std::string& path, int after_ms)
{
	bool ok = true;
	for (const bool signal : {false, true}) {
		if (!StartLevel(path)) {
			return false;
		}
		Quit = false;
		std::atomic<double> sent{0.0};
		std::thread sender([&sent, signal, after_ms] {
			const timespec pause = {after_ms / 1000, (after_ms % 1000) * 1000000L};
			nanosleep(&pause, nullptr);
			sent = NowMs();
			if (signal) {
				kill(getpid(), SIGTERM);
			} else {
				SDL_Event quit;
				quit.type = SDL_QUIT;
				SDL_PushEvent(&quit);
			}
		});
		MainLoop();
		const double ended = NowMs();
		sender.join();
		const double ms = ended - sent;
		const char* what = signal ? "SIGTERM" : "SDL_QUIT";
		printf("frame_cost: %s: %s acted on after %.1f ms\n", name.c_str(), what, ms);
		if (ms > 1000.0) {
			printf("Error : %s : %s was acted on after %.1f ms, more than a second\n", name.c_str(), what, ms);
			ok = false;
		}
	}
	Quit = false;
	fflush(stdout);
	return ok;
}

// --- The overworld

const char* const OVERWORLD_MUSIC = "data/music/overworld/land_1.ogg";
// Frames the hero stands on a waypoint before he walks on.
const int MAP_PAUSE = 8;

int ArrowKey(int direction)
{
	switch (direction) {
	case DIR_LEFT: return SDLK_LEFT;
	case DIR_RIGHT: return SDLK_RIGHT;
	case DIR_UP: return SDLK_UP;
	case DIR_DOWN: return SDLK_DOWN;
	default: return 0;
	}
}

// The first world afresh with every waypoint open, the hero on the first,
// and the overworld entered as cOverworld::Enter does before its loop
// (whose passes never end by themselves).
bool StartOverworld()
{
	ReleaseKeys();
	srand(1);
	pLevel->Unload();
	OverworldDebug = false;
	cOverworld& map = *pOverworld;
	map.free_camera = false;
	map.hero->direction = DIR_UNDEFINED;
	map.hero->arriving = false;
	map.current_waypoint = -2;
	map.normal_progress = -1;
	map.hidden_progress = 0;

	GameMode = MODE_OVERWORLD;
	EditorEnabled = 0;
	map.hero->LoadImages();
	if (pAudio) {
		pAudio->FadeOutMusic(1000, false);
		pAudio->PlayMusic(OVERWORLD_MUSIC, -1, false, 1500);
	}
	if (!map.Load(0) || map.waypoint_count < 2 || map.current_waypoint < 0) {
		return false;
	}
	CameraX = 0.0;
	CameraY = 0.0;
	map.SetProgress(map.waypoint_count - 1, 0);
	return true;
}

// The hero walks the map's way forward from waypoint to waypoint, stands a
// moment on each, and turns back at either end. A way that does not take
// him (twice) turns him round too.
struct MapWalk {
	bool forward = true;
	int standing = 0;
	int tries = 0;

	void Step()
	{
		const cOverworld& map = *pOverworld;
		if (map.hero->direction != DIR_UNDEFINED || map.hero->arriving) {
			standing = 0;
			tries = 0;
			return;
		}
		if (++standing < MAP_PAUSE) {
			return;
		}
		standing = 0;
		const int n = map.current_waypoint;
		if (n < 0 || n >= map.waypoint_count || n >= cOverworld::MAX_WAYPOINTS) {
			return;
		}
		const cWaypoint* here = map.waypoints[n];
		int key = ArrowKey(forward ? here->forward_direction : here->backward_direction);
		if (key == 0 || tries >= 2) {
			forward = !forward;
			tries = 0;
			key = ArrowKey(forward ? here->forward_direction : here->backward_direction);
		}
		if (key != 0) {
			++tries;
			PressKey(key);
		}
	}
};

bool RunOverworldOnce(const Options& options, RunResult& result)
{
	if (!StartOverworld()) {
		GameMode = MODE_LEVEL;
		return false;
	}
	MeasuredFrame = RunOverworldFrame;
	MapWalk walk;
	bool ok = true;
	auto keep_map = [&]() {
		// No pass here leaves the map; one that does starts it again.
		if (OverworldLeave != OVERWORLD_STAY) {
			++result.restarts;
			ok = StartOverworld();
			walk = MapWalk();
		}
	};
	RunFrames(options, result, [&] { walk.Step(); }, keep_map, ok);
	result.hero_x = pOverworld->hero->posx;
	result.hero_y = pOverworld->hero->posy;
	result.points = pOverworld->current_waypoint;
	MeasuredFrame = RunLevelFrame;
	GameMode = MODE_LEVEL;
	return ok;
}

// --- The main menu
//
// Its loop runs inside cMenuScreens::ShowMain; every pass ends in
// Framerate.Update, which reads the clock once: the clock's hook marks the
// passes. Under callgrind it dumps the pass that just ended and switches
// collection off while it does the script's work, so a measured pass runs
// from one reading of the clock to the next.

// Passes between two moves of the cursor.
const int MENU_MOVE_EVERY = 8;

struct MenuDrive {
	int warmup = 0;
	int frames = 0;
	int pass = 0;
	bool measuring = false;
	bool done = false;
	double pass_start = 0.0;
	double measured_ms = 0.0;
	double audio_seconds = 0.0;
};

MenuDrive Menu;

bool InMainMenuLoop()
{
	return GameMode == MODE_MENU && pMenuScreens && pMenuScreens->current_list;
}

// The cursor on the first entry (Start) and its press: the loop ends.
void LeaveMainMenu()
{
	ReleaseKeys();
	if (pMenuScreens && pMenuScreens->current_list) {
		pMenuScreens->current_list->SetActive(0);
	}
	PressKey(SDLK_RETURN);
}

Uint32 MenuTicks()
{
	if (!InMainMenuLoop() || Menu.done) {
		FakeMs += FrameMs();
		return FakeTicks();
	}
	const double now = NowMs();
	if (Menu.measuring) {
		CALLGRIND_DUMP_STATS;
		CALLGRIND_TOGGLE_COLLECT;
		if (Menu.pass >= Menu.warmup) {
			Menu.measured_ms += now - Menu.pass_start;
		}
	}
	++Menu.pass;
	FakeMs += FrameMs();
	if (Menu.pass % MENU_MOVE_EVERY == 0) {
		PressKey(SDLK_DOWN);
	}
	if (Menu.pass >= Menu.warmup + Menu.frames) {
		Menu.measuring = false;
		Menu.done = true;
		Menu.audio_seconds = CloseAudioWindow();
		LeaveMainMenu();
		return FakeTicks();
	}
	KeepAudioInStep();
	if (Menu.pass == Menu.warmup) {
		OpenAudioWindow();
	}
	if (Menu.measuring) {
		Menu.pass_start = NowMs();
		CALLGRIND_TOGGLE_COLLECT;
	}
	return FakeTicks();
}

bool RunMenuOnce(const Options& options, RunResult& result)
{
	ReleaseKeys();
	srand(1);
	// The main menu as the game starts in it: no level behind it, its own
	// music. The start-up's visit, unmeasured, has read its pictures; the
	// measured visit runs from its call, its first pass with its set-up.
	pLevel->Unload();
	pLevel->music_valid = false;
	Framerate.GetTicks = MenuTicks;
	Menu = MenuDrive();
	Menu.done = true;
	LeaveMainMenu();
	pMenuScreens->ShowMain();
	Quit = false;
	ReleaseKeys();
	Menu = MenuDrive();
	Menu.warmup = options.warmup;
	Menu.frames = options.frames;
	if (Menu.frames == 0) {
		Menu.done = true;
		LeaveMainMenu();
	} else {
		Menu.measuring = true;
		if (Menu.warmup == 0) {
			OpenAudioWindow();
		}
		Menu.pass_start = NowMs();
		CALLGRIND_TOGGLE_COLLECT;
	}
	pMenuScreens->ShowMain();
	Framerate.GetTicks = FakeTicks;
	ReleaseAudio();
	GameMode = MODE_LEVEL;
	if (!Menu.done) {
		if (Menu.measuring) {
			CALLGRIND_TOGGLE_COLLECT;
		}
		CloseAudioWindow();
		fprintf(stderr, "frame_cost: the main menu ended after %d of its passes\n", Menu.pass);
		return false;
	}
	result.audio_seconds = Menu.audio_seconds;
	result.ms_per_frame = options.frames > 0 ? Menu.measured_ms / options.frames : 0.0;
	result.points = Menu.pass;
	return true;
}

// --- The start-up
//
// GameMain as the program's main runs it, without a level: the main menu
// comes up. Collected from GameMain's first line to the end of the main
// menu's first pass (its first reading of the clock), where the only dump
// is taken; then Escape leaves the menu and the game ends.

struct StartUpRun {
	double begin_ms = 0.0;
	double ms = 0.0;
	bool done = false;
};

StartUpRun StartUp;

Uint32 StartUpTicks()
{
	if (!StartUp.done && InMainMenuLoop()) {
		const double now = NowMs();
		CALLGRIND_DUMP_STATS;
		CALLGRIND_TOGGLE_COLLECT;
		StartUp.ms = now - StartUp.begin_ms;
		StartUp.done = true;
		PressKey(SDLK_ESCAPE);
	}
	FakeMs += FrameMs();
	return FakeTicks();
}

bool RunStartUp()
{
	StartLauncher = NoLauncher;
	Framerate.GetTicks = StartUpTicks;
	Framerate.Delay = FakeDelay;
	Framerate.TicksLast = FakeTicks();
	char name[] = "quillbrook";
	char* argv[] = {name, nullptr};
	StartUp.begin_ms = NowMs();
	CALLGRIND_TOGGLE_COLLECT;
	GameMain(1, argv);
	if (!StartUp.done) {
		CALLGRIND_TOGGLE_COLLECT;
		fprintf(stderr, "frame_cost: the start-up never reached the main menu's first pass\n");
		return false;
	}
	return true;
}

// Before a level is loaded the game may show its main menu (a level that
// does not load): the clock's hook leaves it at once.
Uint32 LeaveMenuTicks()
{
	if (InMainMenuLoop()) {
		LeaveMainMenu();
	}
	FakeMs += FrameMs();
	return FakeTicks();
}

// --- Rows, options and the scratch directory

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
	        "Usage: frame_cost [--frames N] [--warmup N] [--runs N] [--die-at N] [--root DIR] [--list-restarts] "
	        "[--count-audio] [ROW...]\n"
	        "       frame_cost [--root DIR] --quit-after MS ROW...\n"
	        "       frame_cost [--root DIR] startup\n"
	        "       frame_cost --write-stress DIR\n"
	        "ROW is a level file relative to the repository root, stress-wide, stress-packed, stress-packed-6000, "
	        "stacked-1000, stacked-10000, overworld, main-menu, editor-open, editor-shut, editor-tile or "
	        "level-loads (alone).\n");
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
		} else if (arg == "--die-at" && has_value) {
			if (!ParseInt(argv[++i], options.die_at)) {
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
		} else if (arg == "--quit-after" && has_value) {
			if (!ParseInt(argv[++i], options.quit_after)) {
				return false;
			}
		} else if (arg == "--list-restarts") {
			options.list_restarts = true;
		} else if (arg == "--count-audio") {
			options.count_audio = true;
		} else if (!arg.empty() && arg[0] == '-') {
			return false;
		} else {
			options.rows.push_back(arg);
		}
	}
	const bool startup = std::find(options.rows.begin(), options.rows.end(), "startup") != options.rows.end();
	// The start-up is the whole program's: it needs a process of its own.
	return !startup || options.rows.size() == 1;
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
	for (const char* name : {"preferences.ini", "stress_wide.txt", "stress_packed.txt", "stress_packed_6000.txt",
	                         "stacked_1000.txt", "stacked_10000.txt"}) {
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
	if (name == "stress-packed-6000") {
		return "stress_packed_6000.txt";
	}
	if (name == "stacked-1000" || name == "stacked-10000") {
		return "stacked_" + name.substr(8) + ".txt";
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
		if (name.compare(0, 5, "data/") == 0 || KindOf(name) != RowKind::Level || name == "stress-wide" ||
		    name == "stress-packed" || name == "stress-packed-6000" || name == "stacked-1000" ||
		    name == "stacked-10000") {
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
	RowKind kind = RowKind::Level;
	size_t massive = 0, passive = 0, active = 0, enemies = 0;
	std::vector<double> ms;
	int restarts = 0;
	double audio_seconds = 0.0;
	bool audio_valid = true;
	RunResult last;
};

bool RunRowOnce(Row& row, const Options& options, RunResult& result)
{
	EditorView view = EditorView::Open;
	switch (row.kind) {
	case RowKind::Overworld: return RunOverworldOnce(options, result);
	case RowKind::Menu: return RunMenuOnce(options, result);
	case RowKind::Editor: EditorRow(row.name, &view); return RunEditorOnce(view, options, result);
	case RowKind::Loads: return RunLoadsOnce(result);
	default: return RunLevelOnce(ResolveLevel(row.name), options, result);
	}
}

std::string Count(const Row& row, size_t n)
{
	return row.kind == RowKind::Level ? std::to_string(n) : std::string("-");
}

void PrintTable(std::vector<Row>& rows, const Options& options)
{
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
		printf("frame_cost: %-28s %7s %7s %6s %7s %10.4f %8.4f %8.4f %8d %15s %6d\n", row.name.c_str(),
		       Count(row, row.massive).c_str(), Count(row, row.passive).c_str(), Count(row, row.active).c_str(),
		       Count(row, row.enemies).c_str(), median, row.ms.front(), row.ms.back(), row.restarts, end,
		       row.last.points);
	}
	if (options.count_audio && Audio.bytes_per_ms > 0.0) {
		// In step, the mix covers the measured frames' time within a few
		// buffers (a buffer or two at each end of the window).
		const double frames_seconds = options.runs * options.frames / Framerate.TargetFps;
		const double slack = std::max(0.25 * frames_seconds, 4.0 * Audio.buffer_ms / 1000.0);
		for (const Row& row : rows) {
			if (!row.audio_valid) {
				continue;
			}
			printf("audio counted for %s: %.6f seconds at %g frames a second\n", row.name.c_str(),
			       row.audio_seconds, Framerate.TargetFps);
			if (row.audio_seconds < frames_seconds - slack || row.audio_seconds > frames_seconds + slack) {
				printf("frame_cost: the audio counted for %s (%.3f s) strays from its frames' %.3f s\n",
				       row.name.c_str(), row.audio_seconds, frames_seconds);
			}
		}
	}
	fflush(stdout);
}

int RunStartUpRow(const std::string& scratch)
{
	if (!RunStartUp()) {
		LeaveScratchDir(scratch);
		return 1;
	}
	fflush(stdout);
	printf("\nframe_cost: start-up to the end of the main menu's first pass\n");
	printf("frame_cost: %-28s %7s %7s %6s %7s %10s\n", "level", "massive", "passive", "active", "enemies",
	       "ms");
	printf("frame_cost: %-28s %7s %7s %6s %7s %10.4f\n", "startup", "-", "-", "-", "-", StartUp.ms);
	fflush(stdout);
	LeaveScratchDir(scratch);
	return 0;
}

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
	ResolveOutsideData(options.rows);
	std::string scratch;
	if (!EnterScratchDir(options.root, scratch)) {
		LeaveScratchDir(scratch);
		return 1;
	}
	if (!options.rows.empty() && KindOf(options.rows.front()) == RowKind::StartUp) {
		return RunStartUpRow(scratch);
	}
	if (!WriteStressLevels(".")) {
		LeaveScratchDir(scratch);
		return 1;
	}
	if (options.rows.empty()) {
		options.rows = ShippedLevels();
		// Not stacked-10000: the test builds' check of every collision answer
		// against the arrays makes each of its frames take minutes.
		for (const char* name : {"stress-wide", "stress-packed", "stress-packed-6000", "stacked-1000", "overworld",
		                         "main-menu", "editor-open", "editor-shut", "editor-tile"}) {
			options.rows.push_back(name);
		}
	}
	// The loads start from the game as a player starts it: the main menu
	// without a level. They need a process of their own.
	const bool loads = std::find(options.rows.begin(), options.rows.end(), "level-loads") != options.rows.end();
	if (loads && options.rows.size() != 1) {
		fprintf(stderr, "frame_cost: level-loads runs alone\n");
		LeaveScratchDir(scratch);
		return 2;
	}
	// The game starts in the first level row (the generated one without any).
	std::string first_level;
	for (const std::string& name : options.rows) {
		if (KindOf(name) != RowKind::Level) {
			continue;
		}
		if (access(ResolveLevel(name).c_str(), R_OK) != 0) {
			fprintf(stderr, "frame_cost: cannot read level %s\n", name.c_str());
			LeaveScratchDir(scratch);
			return 1;
		}
		if (first_level.empty()) {
			first_level = ResolveLevel(name);
		}
	}
	if (first_level.empty() && !loads) {
		first_level = "stress_wide.txt";
	}

	StartLauncher = NoLauncher;
	Framerate.GetTicks = LeaveMenuTicks;
	Framerate.Delay = FakeDelay;
	Framerate.TicksLast = FakeTicks();
	// As the game's start-up reserves them.
	MassiveObjects.reserve(1000);
	PassiveObjects.reserve(1000);
	ActiveObjects.reserve(500);
	EnemyObjects.reserve(500);
	InitGame(first_level);
	Framerate.GetTicks = FakeTicks;
	Framerate.TicksLast = FakeTicks();
	GameMode = MODE_LEVEL;
	// A finished level would run the overworld's loop, which waits for keys:
	// here it simply ends, and the level is loaded again as after any ending.
	PlayerHooks.enter_overworld = NoAction;
	if (options.count_audio) {
		StartAudioCount();
	}

	std::vector<Row> rows;
	int status = 0;
	if (options.quit_after >= 0) {
		for (const std::string& name : options.rows) {
			if (KindOf(name) == RowKind::Level && !CheckQuit(name, ResolveLevel(name), options.quit_after)) {
				status = 1;
			}
		}
		options.rows.clear();
	}
	for (const std::string& name : options.rows) {
		Row row;
		row.name = name;
		row.kind = KindOf(name);
		for (int run = 0; run < options.runs; ++run) {
			RunResult result;
			const int extra = ExtraFrames;
			if (!RunRowOnce(row, options, result)) {
				fprintf(stderr, "frame_cost: %s did not load\n", name.c_str());
				status = 1;
				break;
			}
			// Which of the measured frames (callgrind's dumps) are which.
			if (row.kind == RowKind::Loads) {
				printf("frames of %s: 0 warm-up, %d loads: %d first after the menu, %d first of another level, %d "
				       "again\n",
				       name.c_str(), Loads.first_after_menu + Loads.first_of_another + Loads.again,
				       Loads.first_after_menu, Loads.first_of_another, Loads.again);
				row.audio_valid = false;
			} else {
				printf("frames of %s: %d warm-up, %d measured\n", name.c_str(), options.warmup,
				       options.frames + ExtraFrames - extra);
			}
			row.ms.push_back(result.ms_per_frame);
			row.restarts += result.restarts;
			row.last = result;
			if (result.audio_seconds < 0.0) {
				row.audio_valid = false;
			}
			row.audio_seconds += result.audio_seconds;
			if (run == 0 && row.kind == RowKind::Level) {
				// The counts right after loading.
				StartLevel(ResolveLevel(name));
				row.massive = MassiveObjects.size();
				row.passive = PassiveObjects.size();
				row.active = ActiveObjects.size();
				row.enemies = EnemyObjects.size();
			}
		}
		if (status != 0) {
			break;
		}
		rows.push_back(row);
	}
	StopAudioCount();
	if (status == 0 && !rows.empty()) {
		PrintTable(rows, options);
	}

	// No preferences are saved from the scratch directory.
	delete pPreferences;
	pPreferences = nullptr;
	ExitGame();
	LeaveScratchDir(scratch);
	return status;
}
