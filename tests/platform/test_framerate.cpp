#include <gtest/gtest.h>
#include <vector>

#include "platform/framerate.h"
#include "support/named_case.h"

namespace {

std::vector<Uint32> ticks;
size_t tick_pos = 0;
int delays = 0;

Uint32 FakeTicks()
{
	// Past the end the last value repeats, so the list must hold at least one.
	const Uint32 t = ticks[tick_pos < ticks.size() ? tick_pos : ticks.size() - 1];
	++tick_pos;
	return t;
}

void FakeDelay(Uint32) { ++delays; }

struct FrameCase : NamedCase {
	Uint32 last;
	std::vector<Uint32> now;  // what the clock answers, in order
	double speed_factor;
	int delays;
};

class FramerateTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FramerateTest, SpeedFactorFromElapsedTicks)
{
	const FrameCase& c = GetParam();
	cFramerate rate;
	// The factor from the ticks alone; the pacing has tests of its own.
	rate.MinPassMs = 0;
	rate.GetTicks = FakeTicks;
	rate.Delay = FakeDelay;
	ticks = c.now;
	tick_pos = 0;
	delays = 0;
	rate.TicksLast = c.last;

	rate.Update();

	EXPECT_NEAR(rate.SpeedFactor, c.speed_factor, 1e-9);
	EXPECT_EQ(delays, c.delays);
	EXPECT_EQ(rate.TicksLast, c.now.back());
	EXPECT_EQ(rate.TicksNow, c.now.back());
}

// At 32 frames a second a frame lasts 1000 / 32 = 31.25 ms, and the factor is the elapsed time
// divided by that, at most 6.4 (200 ms). The wrapped counter needs unsigned subtraction: 16 ticks
// to the wrap and 14 after it make 30.
INSTANTIATE_TEST_SUITE_P(
	Frames, FramerateTest,
	testing::Values(
		// A frame shorter than a tick waits until the clock moves on.
		FrameCase{"zero_ms_waits", 500, {500, 500, 501}, 1.0 / 31.25, 2},
		FrameCase{"one_ms", 500, {501}, 1.0 / 31.25, 0},
		FrameCase{"thirty_one_ms", 1000, {1031}, 0.992, 0},
		FrameCase{"one_frame", 1000, {1000 + 31}, 31.0 / 31.25, 0},
		FrameCase{"slow_frame_clamped", 1000, {2000}, 6.4, 0},
		FrameCase{"exactly_max", 0, {200}, 6.4, 0},
		FrameCase{"wrapped_counter", 0xFFFFFFF0u, {0x0000000Eu}, 30.0 / 31.25, 0}),
	[](const testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

TEST(Framerate, StartValuesAndFps)
{
	cFramerate rate;
	EXPECT_DOUBLE_EQ(rate.TargetFps, 32.0);
	EXPECT_DOUBLE_EQ(rate.SpeedFactor, 1.0);
	EXPECT_DOUBLE_EQ(rate.MaxSpeedFactor, 6.4);

	// Fps is reported unclamped.
	rate.GetTicks = FakeTicks;
	rate.Delay = FakeDelay;
	ticks = {3000};
	tick_pos = 0;
	rate.TicksLast = 1000;
	rate.Update();
	EXPECT_DOUBLE_EQ(rate.SpeedFactor, 6.4);
	// 2000 ms are 64 frame lengths.
	EXPECT_NEAR(rate.Fps, 32.0 / 64.0, 1e-9);
}

TEST(Framerate, ResetStopsMovementForTheFrame)
{
	cFramerate rate;
	rate.GetTicks = FakeTicks;
	rate.Delay = FakeDelay;
	ticks = {4242, 4242 + 31};
	tick_pos = 0;
	// Reset takes the first reading, so Update measures only the 31 ms after it.
	rate.Reset();
	EXPECT_EQ(rate.TicksLast, 4242u);
	EXPECT_DOUBLE_EQ(rate.SpeedFactor, 0.0);
	rate.Update();
	EXPECT_NEAR(rate.SpeedFactor, 0.992, 1e-9);
}

// A machine on which a pass takes a millisecond and a wait takes what it asks.
Uint32 machine_ms = 0;
int waits = 0;
Uint32 FastMachineTicks() { return machine_ms; }
void MachineDelay(Uint32 ms)
{
	++waits;
	machine_ms += ms;
}

// Where the flip does not wait for the display, every loop is held to at
// most 60 passes a second: the timing loops through Update, the others
// through Pace. Slower passes wait for nothing.
TEST(Framerate, PacingHoldsAFastMachineToSixtyPassesASecond)
{
	for (const bool timed : {true, false}) {
		SCOPED_TRACE(timed ? "Update" : "Pace");
		cFramerate rate;
		EXPECT_EQ(rate.MinPassMs, 17u);
		rate.GetTicks = FastMachineTicks;
		rate.Delay = MachineDelay;
		machine_ms = 1000;
		waits = 0;
		rate.TicksLast = rate.PaceLast = 1000;
		int passes = 0;
		while (machine_ms < 2000) {
			++machine_ms;  // the pass itself
			timed ? rate.Update() : rate.Pace();
			++passes;
			if (timed) {
				// Each pass is one 17 ms step of the game, whatever it cost.
				EXPECT_NEAR(rate.SpeedFactor, 17.0 / 31.25, 1e-9);
			}
		}
		EXPECT_LE(passes, 60);
		EXPECT_GE(passes, 55);
		EXPECT_EQ(waits, passes);
	}

	cFramerate slow;
	slow.GetTicks = FakeTicks;
	slow.Delay = FakeDelay;
	ticks = {1031};
	tick_pos = 0;
	delays = 0;
	slow.TicksLast = 1000;
	slow.Update();
	EXPECT_EQ(delays, 0);
	EXPECT_NEAR(slow.SpeedFactor, 0.992, 1e-9);
}

}  // namespace
