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
	// For the loops that keep no timing: waits out the rest of the shortest
	// pass since the last call.
	void Pace();

	double TargetFps;
	double Fps;
	Uint32 TicksNow;
	Uint32 TicksLast;
	double SpeedFactor;
	double MaxSpeedFactor;
	// The shortest pass of any loop, in milliseconds (0: no pacing). Where the
	// flip does not wait for the display a loop would otherwise run a
	// thousand passes a second, burn a core and show a blinking hero for a
	// millisecond at a time.
	Uint32 MinPassMs;
	Uint32 PaceLast;

	// The clock and the wait, replaceable so tests can drive the timing.
	Uint32 (*GetTicks)();
	void (*Delay)(Uint32 ms);

private:
	// The clock, read once the shortest pass since `since` is over.
	Uint32 WaitSince(Uint32 since);
};

// At most 60 passes a second: 17 ms, the display's refresh rounded up.
const Uint32 kMinPassMs = 17;

extern cFramerate Framerate;

#endif
