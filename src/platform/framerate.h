// Frame timing: every loop scales its per-frame amounts by SpeedFactor.
#ifndef QB_PLATFORM_FRAMERATE_H
#define QB_PLATFORM_FRAMERATE_H

#include <SDL.h>

class cFramerate {
public:
	cFramerate();

	// One timing step per pass of any event loop.
	void Update();
	// Restarts the timing after a long pause: nothing moves for the rest of the frame.
	void Reset();

	double TargetFps;
	double Fps;
	Uint32 TicksNow;
	Uint32 TicksLast;
	double SpeedFactor;
	double MaxSpeedFactor;

	// The clock and the wait, replaceable so tests can drive the timing.
	Uint32 (*GetTicks)();
	void (*Delay)(Uint32 ms);
};

extern cFramerate Framerate;

#endif
