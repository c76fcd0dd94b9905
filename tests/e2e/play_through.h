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
