// Plays the shipped levels as a person would: the real level files and
// pictures, the real main-loop frame at a speed factor of 1.0, and a pilot
// that holds and releases keys by where the hero is.
#ifndef QB_TESTS_E2E_PLAY_THROUGH_H
#define QB_TESTS_E2E_PLAY_THROUGH_H

#include <SDL.h>
#include <string>
#include <vector>

#include "support/fixture.h"

// One step of a pilot's script. Steps run in order; a step that waits holds
// up the ones after it.
struct PilotStep {
	enum Kind {
		RIGHT,    // hold right (and let go of left) from now on
		LEFT,     // hold left (and let go of right)
		STOP,     // let go of left and right
		STOP_AT,  // let go of left and right in time to slide to a stop at about x
		AT,       // wait until the hero has passed x in the way he walks
		JUMP,     // at x (as AT) and on the ground: press up and hold it for `frames` frames; dropped
		          // once the hero is `until` (64 when 0) pixels past x without having jumped
		STOMP,    // as JUMP, once a living enemy is less than x pixels ahead (a stomp or a leap over it);
		          // skipped once the hero has passed `until` (when it is not 0)
		UP,       // press up now and hold it for `frames` frames (a beam exit)
		DOWN,     // press down now and hold it for `frames` frames (a warp exit, a walkway)
		WAIT,     // let `frames` frames pass
		LANDED,   // wait until the hero has left the ground and stands on something again
		PIRANHAS, // wait until every jumping piranha less than x pixels ahead (or beside the hero)
		          // rests in its pipe for at least `frames` more frames
	};
	Kind kind;
	double x;
	int frames;
	double until;
};

// The steps, for writing scripts.
inline PilotStep Right() { return {PilotStep::RIGHT, 0.0, 0, 0.0}; }
inline PilotStep Left() { return {PilotStep::LEFT, 0.0, 0, 0.0}; }
inline PilotStep Stop() { return {PilotStep::STOP, 0.0, 0, 0.0}; }
inline PilotStep StopAt(double x) { return {PilotStep::STOP_AT, x, 0, 0.0}; }
inline PilotStep At(double x) { return {PilotStep::AT, x, 0, 0.0}; }
inline PilotStep Jump(double x, int frames, double until = 0.0) { return {PilotStep::JUMP, x, frames, until}; }
inline PilotStep Stomp(double distance, int frames, double until) { return {PilotStep::STOMP, distance, frames, until}; }
inline PilotStep Up(int frames) { return {PilotStep::UP, 0.0, frames, 0.0}; }
inline PilotStep Down(int frames) { return {PilotStep::DOWN, 0.0, frames, 0.0}; }
inline PilotStep Wait(int frames) { return {PilotStep::WAIT, 0.0, frames, 0.0}; }
inline PilotStep Landed() { return {PilotStep::LANDED, 0.0, 0, 0.0}; }
inline PilotStep Piranhas(double distance, int frames) { return {PilotStep::PIRANHAS, distance, frames, 0.0}; }

// The first level, the meadow, from its start to the exit by the flag.
inline std::vector<PilotStep> MeadowScript()
{
	return {Right(),      Jump(372, 3), Stop(),       Wait(60),          Right(),  Stomp(90, 1, 780),
	        Jump(780, 6), Jump(920, 3), Stomp(90, 1, 1990), Jump(2000, 3), Landed(), Jump(2260, 2),
	        Landed(),     Stomp(90, 1, 3000), StopAt(3080), Wait(5),     Up(3)};
}

// The second level, the hills, from its start up the climbing plant and down
// the warp pipe at the end.
inline std::vector<PilotStep> HillsScript()
{
	// The jumping piranhas leap at times of their own (a random wait at the
	// level's load): on the walkway the hero waits until the one in the pipe
	// below its end rests. The turtle gets a second stomp when the first one
	// left it walking.
	return {Right(),       Jump(175, 3),  StopAt(290),        Wait(70),           Right(),
	        Jump(320, 5),  Stomp(120, 4, 860), Jump(880, 4),  Jump(1060, 3),      Stomp(90, 3, 1600),
	        StopAt(1668),  Wait(10),      Up(40),             Wait(40),           Right(),
	        StopAt(1880),  Piranhas(200, 30), Right(),        Jump(2280, 5),      Stomp(60, 3, 2440),
	        Jump(2420, 12), Stomp(100, 3, 2900), Stomp(100, 3, 2900), Jump(2960, 3), Jump(3030, 3),
	        Jump(3100, 3), StopAt(3150),  Wait(10),           Right(),            Jump(3160, 3),
	        At(3205),      Stop(),        Landed(),           Wait(5),            Down(40)};
}

// The third level, the isles, from its start over the pits to the exit by the flag.
inline std::vector<PilotStep> IslesScript()
{
	return {Right(), Jump(280, 3), Jump(462, 2), Landed(), StopAt(600), Wait(50), Right(),
	        Jump(810, 4), Stomp(90, 3, 1280), Jump(1290, 4), Jump(1375, 2), Jump(1600, 3),
	        Jump(1880, 2), Jump(2345, 3), Jump(2505, 3), Stomp(90, 3, 2860), Stomp(90, 3, 2860),
	        Jump(2900, 3), Jump(2990, 3), Jump(3085, 3), Jump(3145, 3), StopAt(3530), Wait(5),
	        Up(3)};
}

// The fourth level, the night, from its start up the climbing plant to the door.
inline std::vector<PilotStep> NightScript()
{
	return {Right(), Jump(205, 2), Landed(), StopAt(300), Wait(75), Right(), Jump(345, 4),
	        Jump(515, 10), Stomp(100, 3, 940), Jump(920, 2), Stomp(110, 4, 1400),
	        Stomp(110, 4, 1400), StopAt(1405), Wait(5), Up(45), Wait(45), Right(),
	        Stomp(90, 3, 1690), Stomp(90, 3, 1690), Jump(1755, 3), Jump(1862, 3), Jump(1990, 3),
	        Jump(2118, 3), Stomp(100, 3, 2560), Stomp(100, 3, 2900), Stomp(130, 4, 3400),
	        Stomp(90, 3, 3400), Stomp(90, 3, 3400), StopAt(3526), Wait(5), Up(3)};
}

// The fifth level, the caves, under the stone roof and down the warp pipe.
inline std::vector<PilotStep> CavesScript()
{
	return {Right(), Stomp(90, 2, 620), Jump(600, 5, 60), Jump(1140, 6), Stomp(110, 3, 1750),
	        Jump(1780, 4), Jump(2040, 6), Stomp(130, 3, 2600), Jump(2560, 8), Stomp(110, 3, 3000),
	        Jump(3020, 4), Jump(3200, 4), Landed(), Stop(), Wait(5), Down(40)};
}

// The sixth level, the treetops, up the plants and along the walkways to the sign.
inline std::vector<PilotStep> TreetopsScript()
{
	return {Right(), Stomp(90, 2, 500), StopAt(580), Wait(10), Up(40), Wait(40), Right(),
	        Stomp(90, 3, 900), StopAt(932), Wait(10), Up(40), Wait(40), Right(), Stomp(60, 6, 1250),
	        Jump(1400, 3), Stomp(120, 4, 3050), Stomp(120, 4, 3050), StopAt(3105), Wait(5), Up(3)};
}

// The seventh level, the clouds, from island to island to the exit by the wall.
inline std::vector<PilotStep> CloudsScript()
{
	return {Right(), StopAt(420), Wait(20), Right(), Jump(426, 3), Landed(), Stop(), Wait(20),
	        Right(), Jump(650, 3), Landed(), Stop(), Wait(20), Right(), Jump(860, 3), Landed(),
	        Stomp(80, 3, 1500), Stop(), Landed(), Wait(10), Right(), StopAt(1640), Wait(20), Right(),
	        Jump(1660, 5), Landed(), Stop(), Wait(20), Right(), Jump(1880, 4), Landed(), Stop(),
	        Wait(20), Right(), Jump(2100, 4), Landed(), Stomp(120, 4, 2800), Landed(), StopAt(2880),
	        Wait(20), Right(), Jump(2890, 3), Landed(), Stop(), Wait(20), Right(), Jump(3140, 3),
	        Landed(), Stomp(100, 2, 3450), StopAt(3595), Wait(15), Up(3)};
}

// The eighth level, the keep, past the piranhas and the rex to the door.
inline std::vector<PilotStep> KeepScript()
{
	return {Right(), Stomp(60, 2, 400), Stomp(60, 2, 520), Jump(620, 6), Stomp(60, 6, 1500),
	        StopAt(1480), Wait(50), Right(), Jump(1520, 8), Landed(), StopAt(1690), Wait(45),
	        Right(), Jump(1720, 10), Landed(), Stomp(80, 4, 2500), Jump(2540, 4),
	        Stomp(100, 3, 3100), StopAt(3240), Wait(15), Up(3)};
}

// Drives the hero through main-loop passes with the keys a script asks for.
// It needs the game's singletons, from a fixture or from the game's start-up.
class Pilot {
public:
	// One pass of the main loop, its speed factor set to 1.0 afterwards.
	void Frame();
	// Runs the script frame by frame, for at most max_frames frames, until
	// `until` (asked after every frame) answers true; false when time ran out.
	template <class Until> bool Play(const std::vector<PilotStep>& script, int max_frames, Until until);

	void Hold(SDLKey key, bool held);
	// Lets go of the arrow keys.
	void LetGo();
	// Where the hero was lately, for the failure message.
	std::string Trail() const;

	int frames_played = 0;

private:
	// A living enemy at the hero's height is less than that far ahead of him.
	bool EnemyAhead(double distance) const;
	// The jumping piranhas less than that far ahead rest for that many more frames.
	bool PiranhasResting(double distance, int frames) const;
	// The pilot's keys for the next frame: true while it still has steps or holds a key.
	bool Steer(const std::vector<PilotStep>& script);
	size_t step_ = 0;
	bool airborne_ = false;
	int step_frames_ = 0;
	int walking_ = 0;
	int key_frames_ = 0;
	SDLKey key_held_ = SDLK_UNKNOWN;
	std::vector<std::string> trail_;
};

class PlayThrough : public GameTest, protected Pilot {
protected:
	void SetUp() override;
	void TearDown() override;

	// Loads data/levels/<name>.txt through cLevel::Load; false, with what it
	// printed, when it failed or printed anything.
	testing::AssertionResult LoadShipped(const std::string& name);

public:
	// How often a finished level asked for the overworld (the recorder that
	// stands in for its loop, which would wait for keys).
	static int overworld_entered;

private:
	Uint32 (*saved_ticks_)() = nullptr;
	void (*saved_delay_)(Uint32) = nullptr;
};

template <class Until> bool Pilot::Play(const std::vector<PilotStep>& script, int max_frames, Until until)
{
	step_ = 0;
	step_frames_ = 0;
	airborne_ = false;
	for (int i = 0; i < max_frames; ++i) {
		Steer(script);
		Frame();
		if (until()) {
			return true;
		}
	}
	return false;
}

#endif
