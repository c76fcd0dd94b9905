#include "platform/framerate.h"

cFramerate Framerate;

cFramerate::cFramerate()
	: TargetFps(32.0), Fps(0.0), TicksNow(0), TicksLast(SDL_GetTicks()), SpeedFactor(1.0),
	  MaxSpeedFactor(6.4), MinPassMs(kMinPassMs), PaceLast(0), GetTicks(SDL_GetTicks), Delay(SDL_Delay)
{
}

void cFramerate::Update()
{
	TicksNow = WaitSince(TicksLast);
	// A frame shorter than the tick resolution would count as a whole frame and
	// run a fast machine many times too fast: wait for the counter to move on.
	while (TicksNow == TicksLast) {
		Delay(1);
		TicksNow = GetTicks();
	}

	// Unsigned difference: a wrapped tick counter still gives the true time.
	const double elapsed = static_cast<double>(static_cast<Uint32>(TicksNow - TicksLast));
	SpeedFactor = elapsed / (1000.0 / TargetFps);
	Fps = SpeedFactor > 0.0 ? TargetFps / SpeedFactor : 0.0;

	if (SpeedFactor <= 0.0) {
		SpeedFactor = 1.0;
	} else if (SpeedFactor > MaxSpeedFactor) {
		SpeedFactor = MaxSpeedFactor;
	}
	TicksLast = TicksNow;
}

void cFramerate::Reset()
{
	TicksLast = GetTicks();
	SpeedFactor = 0.0;
}

Uint32 cFramerate::WaitSince(Uint32 since)
{
	Uint32 now = GetTicks();
	const Uint32 passed = now - since;
	if (passed < MinPassMs) {
		Delay(MinPassMs - passed);
		now = GetTicks();
	}
	return now;
}

void cFramerate::Pace()
{
	PaceLast = WaitSince(PaceLast);
}
