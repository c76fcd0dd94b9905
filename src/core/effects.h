// Full-screen transitions between scenes.
#ifndef QB_CORE_EFFECTS_H
#define QB_CORE_EFFECTS_H

#include <SDL.h>

enum ScreenEffect {
	EFFECT_RANDOM = 0,
	EFFECT_FADE_BLACK = 1,
	EFFECT_CURTAIN_SIDES = 2,
	EFFECT_CURTAIN_TOP_BOTTOM = 3,
	EFFECT_PIXEL_SMEAR = 4,
	EFFECT_GROWING_SQUARES = 5,
	EFFECT_BLACK_GRID = 6,
	EFFECT_SLIDER = 7,
	EFFECT_PIXELATION = 8
};

// Plays one transition over what the screen shows now and returns when it is
// done (blocking, no input read). 0 picks one at random; an unknown number
// only refreshes the frame timing. The speed scales the fade and the smear.
void PlayScreenEffect(int effect = EFFECT_RANDOM, double speed = 1.0);

// Waits until 1000 / fps milliseconds have passed since FrameLimiterTicks.
void LimitFramerate(int fps);

// The screen becomes the picture (a copy of the screen, in its format) under
// a black layer of that alpha: the pixels SDL's two blits give (the picture,
// then a black surface at that alpha), in one pass over the screen.
void DrawDarkened(SDL_Surface* picture, Uint8 alpha);
extern Uint32 FrameLimiterTicks;

#endif
