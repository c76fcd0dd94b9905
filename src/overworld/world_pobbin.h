// The hero as he walks on the overworld map.
#ifndef QB_OVERWORLD_WORLD_POBBIN_H
#define QB_OVERWORLD_WORLD_POBBIN_H

#include <SDL.h>
#include <vector>

#include "core/sprite.h"

class cLayer;

// Image sets of the map hero.
enum WorldPobbinState { WORLD_POBBIN_SMALL = 1, WORLD_POBBIN_DOG = 21 };

class cWorld_Pobbin : public cSprite {
public:
	cWorld_Pobbin();
	~cWorld_Pobbin() override;

	// The frames for pobbin_state and direction.
	void LoadImages();
	// Reads every picture of every direction into the image cache, so that
	// turning never waits for a file.
	static void PreloadImages();
	// The animation step, then drawn on the screen (target is not used).
	void Draw(SDL_Surface* target) override;
	// Counts the path-coloured pixels from the foot point up, down, left and
	// right, each walk stopping at the first other pixel or after n + 1.
	void UpdatePathDistances(unsigned int n, const cLayer* layer);
	void Clear();
	// The point of his feet, where every path test looks.
	void GetFootPoint(double* x, double* y) const;
	// One re-centring step toward the middle of the path (skipped while he
	// touches a waypoint, which the caller says).
	void CenterOnPath(double speed, int threshold, const cLayer* layer, bool on_waypoint);

	std::vector<SDL_Surface*> images;
	int pobbin_state;
	double anim_counter;
	double frame_time;
	unsigned int frame_count;
	bool arriving;
	unsigned int path_up, path_down, path_left, path_right;
};

// The layer's colour at a world point; (0, 0, 0, 0) without a picture and
// outside it.
cColor LayerColorAt(const cLayer* layer, double x, double y);

#endif
