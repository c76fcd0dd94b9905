/*
 * Writes test pictures and a level file, then drives the game one frame at a time under a clock
 * that moves only when it is read. PlayerTest's SetUp puts the pictures on disk before the base
 * fixture starts; a test then loads a level, sets keys and calls Frame, which passes them through
 * the game's own event polling into UpdateGame. The clock value and DelayedMs live at file level,
 * so they outlast a single test, and UseFastClock lines both up again before a blocking loop runs.
 */
#include "objects/player_fixture.h"

#include <sys/stat.h>

#include "app/game.h"
#include "app/input.h"
#include "core/object_arrays.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"
#include "support/png.h"

Uint32 DelayedMs = 0;

namespace {

Uint32 fake_now = 0;

// Time passes only by being read, so a loop that waits for it ends after a few readings. At 32
// frames a second, 200 ms are 0.2 x 32 = 6.4 frames.
Uint32 FastTicks()
{
	fake_now += 200;
	return fake_now;
}

void CountDelay(Uint32 ms)
{
	DelayedMs += ms;
}

void WriteSet(const char* prefix, const std::vector<std::string>& poses, int w, int h, int duck_h, uint8_t r,
              uint8_t g, uint8_t b)
{
	for (const std::string& pose : poses) {
		for (const char* side : {"left", "right"}) {
			std::string name = pose;
			// Every pose needs a '#': without one, find gives npos and replace throws. "run_#_1"
			// becomes "run_left_1".
			const size_t at = name.find('#');
			name.replace(at, 1, side);
			const int height = name.find("duck") != std::string::npos ? duck_h : h;
			WriteSolidPng(std::string("data/pixmaps/pobbin/") + prefix + name + ".png", w, height, r, g, b, 255,
			              true);
		}
	}
}

}  // namespace

void WritePlayerImages()
{
	WriteSet("small_", {"#", "run_#", "fall_#", "jump_#", "dead_#", "duck_#", "climb_#"}, SMALL_W, SMALL_H,
	         SMALL_DUCK_H, 255, 0, 0);
	WriteSet("big_", {"#", "run_#_1", "run_#_2", "fall_#", "jump_#", "duck_#", "climb_#"}, BIG_W, BIG_H,
	         BIG_DUCK_H, 0, 255, 0);
	WriteSet("fire_", {"#", "run_#_1", "run_#_2", "fall_#", "jump_#", "duck_#", "climb_#"}, BIG_W, BIG_H,
	         BIG_DUCK_H, 0, 0, 255);
}

void UseFastClock()
{
	Framerate.GetTicks = FastTicks;
	Framerate.Delay = CountDelay;
	Framerate.TargetFps = 32.0;
	// The clock is not set back between tests, so the last tick has to follow it; the next reading
	// is then exactly 200 ms later.
	Framerate.TicksLast = fake_now;
	DelayedMs = 0;
}

SpyActive::SpyActive(SDL_Surface* img, double x, double y, bool halfmassive_platform) : cActiveSprite(x, y)
{
	SetImage(img, true);
	rect.x = RectCoord(x);
	rect.y = RectCoord(y);
	if (halfmassive_platform) {
		massive = false;
		halfmassive = true;
	}
}

void SpyActive::PlayerCollision(int direction)
{
	touches.push_back(direction);
}

void PlayerTest::SetUp()
{
	WritePlayerImages();
	WriteSolidPng("data/pixmaps/tiles/floor.png", 320, 32, 90, 60, 30, 255, true);
	WriteSolidPng("data/pixmaps/tiles/block.png", 32, 32, 90, 60, 30, 255, true);
	WriteSolidPng("data/pixmaps/tiles/plank.png", 64, 8, 90, 60, 30, 255, true);
	WriteSolidPng("data/pixmaps/tiles/ladder.png", 16, 96, 90, 60, 30, 255, true);
	mkdir("data/levels", 0755);
	GameTest::SetUp();
	// Set after the base set-up, so these values hold whatever it left there.
	GameMode = MODE_LEVEL;
	EditorEnabled = 0;
	CameraX = CameraY = 0.0;
	Framerate.SpeedFactor = 1.0;
}

void PlayerTest::TearDown()
{
	// The key array belongs to SDL and not to the test, so a key left held could reach the next
	// one.
	for (int key : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) {
		SDL_GetKeyState(nullptr)[key] = 0;
	}
	GameTest::TearDown();
	for (SDL_Surface* s : surfaces_) {
		SDL_FreeSurface(s);
	}
}

void PlayerTest::LoadLevel(const std::string& text, int start_x, int start_y)
{
	const std::string path = "data/levels/test.txt";
	// The file counts y upwards from 240: the default start_y of 208 - 34 = 174 is written as 66.
	WriteFile(path, text + "Player " + std::to_string(start_x) + " " + std::to_string(240 - start_y) + "\n");
	ASSERT_TRUE(pLevel->Load(path));
	pPlayer->ResetToStart();
}

void PlayerTest::Frame()
{
	FreeRetiredObjects();
	PollEvents();
	UpdateHeldKeys();
	Framerate.SpeedFactor = 1.0;
	// Without a level the frame runs the overworld's loop: the player backs
	// out of the map at once into the main menu and chooses Start there.
	if (!pLevel->IsLoaded()) {
		PushPadButton(PAD_BACK, true);
		PushPadButton(PAD_START, true);
	}
	UpdateGame();
}

void PlayerTest::Frames(int n)
{
	for (int i = 0; i < n; ++i) {
		Frame();
	}
}

void PlayerTest::Hold(SDLKey key, bool held)
{
	SDL_GetKeyState(nullptr)[key] = held ? 1 : 0;
}

void PlayerTest::Press(SDLKey key)
{
	Hold(key, true);
	PushKey(key, true);
}

void PlayerTest::Release(SDLKey key)
{
	Hold(key, false);
	PushKey(key, false);
}

void PlayerTest::Settle()
{
	// The limit of 40 frames turns a hero who never lands into a failed test instead of an endless
	// loop.
	for (int i = 0; i < 40 && !(pPlayer->onground != GROUND_NONE && pPlayer->state == PLAYER_STAND); ++i) {
		Frame();
	}
	ASSERT_NE(pPlayer->onground, GROUND_NONE);
}

SDL_Surface* PlayerTest::Image(int w, int h)
{
	SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
	SDL_FillRect(s, nullptr, 0xFFFF);
	// TearDown frees the surface, so the caller must not.
	surfaces_.push_back(s);
	return s;
}
