// The game with small stand-in pictures of the hero's three sets, a few test
// tiles, a clock the blocking loops can run on at once, and helpers that run
// frames the way the main loop does.
#ifndef QB_TESTS_OBJECTS_PLAYER_FIXTURE_H
#define QB_TESTS_OBJECTS_PLAYER_FIXTURE_H

#include <SDL.h>
#include <string>
#include <vector>

#include "core/sprite.h"
#include "support/fixture.h"

// Sizes of the stand-in pictures: the big and fire sets are 20 pixels taller.
const int SMALL_W = 24, SMALL_H = 34, SMALL_DUCK_H = 24;
const int BIG_W = 26, BIG_H = 54, BIG_DUCK_H = 38;
// The floor of the test levels: its top is at y 208 in the game.
const int FLOOR_TOP = 208;

// Writes the 16 pictures of every set (small red, big green, fire blue).
void WritePlayerImages();

// The blocking loops see 200 ms pass at every clock reading (the speed factor
// at its maximum, 6.4); waits only add up.
void UseFastClock();
extern Uint32 DelayedMs;

// Records what the hero tells it.
class SpyActive : public cActiveSprite {
public:
	SpyActive(SDL_Surface* img, double x, double y, bool halfmassive_platform = false);
	void PlayerCollision(int direction) override;
	std::vector<int> touches;
};

class PlayerTest : public GameTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// Writes data/levels/<name>.txt with the hero's start line and loads it.
	// Tiles: "tiles/floor.png" 320 x 32, "tiles/block.png" 32 x 32,
	// "tiles/plank.png" 64 x 8, "tiles/ladder.png" 16 x 96.
	void LoadLevel(const std::string& text, int start_x = 40, int start_y = FLOOR_TOP - SMALL_H);
	// One pass of the main loop at speed factor 1.0.
	void Frame();
	void Frames(int n);
	// The key as held (or not) in the key-state array.
	void Hold(SDLKey key, bool held = true);
	// A press event and the key held, for the next frame.
	void Press(SDLKey key);
	void Release(SDLKey key);
	// Frames until the hero stands on the floor.
	void Settle();
	SDL_Surface* Image(int w, int h);

	std::vector<SDL_Surface*> surfaces_;
};

#endif
