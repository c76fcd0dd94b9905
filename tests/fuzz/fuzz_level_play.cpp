// A level file read, a few frames of real play on it (the main loop's own
// frame, keys held as a player would), then the editor's save (F8, S): no
// sanitizer report, no trap of the collision index's checks, and the save
// writes a file that loads again.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game.h"
#include "app/input.h"
#include "core/object_arrays.h"
#include "fuzz/fuzz_support.h"
#include "level/background.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "support/events.h"

namespace {

const char* const kLevelPath = "data/levels/fuzz.txt";
const int kFrames = 16;
cColor StartColor1;
cColor StartColor2;

// Every clock reading is a frame later and waits take no time, so the
// blocking sequences (death, warps) end at once.
Uint32 ClockNow = 1000;
Uint32 SteppingTicks()
{
	ClockNow += 31;
	return ClockNow;
}
void NoDelay(Uint32) {}

void Hold(int key, bool held)
{
	if (key <= 0 || key >= SDLK_LAST) {
		return;
	}
	Uint8* keys = SDL_GetKeyState(nullptr);
	if ((keys[key] != 0) != held) {
		keys[key] = held ? 1 : 0;
		PushKey(static_cast<SDLKey>(key), held);
	}
}

void ReleaseAll()
{
	const cPreferences& p = *pPreferences;
	for (int key : {p.Key_up, p.Key_down, p.Key_left, p.Key_right, p.Key_shoot}) {
		Hold(key, false);
	}
}

void Frame()
{
	Framerate.SpeedFactor = 1.0;
	FreeRetiredObjects();
	PollEvents();
	UpdateHeldKeys();
	// Without a level the frame would run the overworld's loop, which waits for keys.
	if (pLevel->IsLoaded()) {
		UpdateGame();
	}
	Framerate.Update();
}

void ResetGameState()
{
	ReleaseAll();
	Frame();
	EditorEnabled = 0;
	GameMode = MODE_LEVEL;
	Quit = false;
	CameraX = CameraY = 0.0;
	pLevel->Unload();
	FreeRetiredObjects();
	pLevel->background->color_1 = StartColor1;
	pLevel->background->color_2 = StartColor2;
	pPlayer->SetPos(120.0, 0.0);
	pPlayer->start_posx = 120.0;
	pPlayer->start_posy = 0.0;
	pPlayer->ResetToStart();
	// Game over would run the main menu, which waits for a key.
	pPlayer->lives = 3;
	pPlayer->god_mode = false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
	EnterScratchDir(argc, argv);
	SetUpGame(true);
	Framerate.GetTicks = SteppingTicks;
	Framerate.Delay = NoDelay;
	Framerate.TargetFps = 32.0;
	Framerate.TicksLast = Framerate.GetTicks();
	StartColor1 = pLevel->background->color_1;
	StartColor2 = pLevel->background->color_2;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	ResetGameState();
	WriteFile(kLevelPath, std::string(reinterpret_cast<const char*>(data), size));
	FUZZ_CHECK(pLevel->Load(kLevelPath), "the level file did not load");

	// The way the hero walks follows the input, so both directions get played.
	const cPreferences& p = *pPreferences;
	const int walk = (size % 2 == 0) ? p.Key_right : p.Key_left;
	for (int frame = 0; frame < kFrames && pLevel->IsLoaded() && !Quit; ++frame) {
		Hold(walk, frame < 12);
		Hold(p.Key_up, frame >= 2 && frame < 8);
		Hold(p.Key_shoot, frame == 9);
		Hold(p.Key_down, frame >= 12);
		Frame();
	}
	ReleaseAll();

	// Play may have ended the level (a death, an exit): then there is nothing
	// to save. A level read only up to an over-long line is never saved over
	// its file.
	if (pLevel->IsLoaded() && !pLevel->levelfile.empty() && !pLevel->ReadOnlyInPart()) {
		const std::string saved_path = pLevel->levelfile;
		remove(saved_path.c_str());
		PushKey(SDLK_F8, true);
		PushKey(SDLK_F8, false);
		PushKey(SDLK_s, true);
		PushKey(SDLK_s, false);
		Frame();
		FUZZ_CHECK(EditorEnabled != 0, "F8 did not switch the editor on");
		const std::string text = ReadFile(saved_path);
		FUZZ_CHECK(text.compare(0, 4, "### ") == 0, "the editor's save wrote no level file at " + saved_path);
		EditorEnabled = 0;
		FUZZ_CHECK(pLevel->Load(saved_path), "the saved level did not load");
		if (saved_path != kLevelPath) {
			CopyShippedLevels();
		}
	}
	return 0;
}
