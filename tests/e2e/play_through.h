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
	};
	Kind kind;
	double x;
	int frames;
	double until;
};

// The steps, for writing scripts.
inline PilotStep Right() { return {PilotStep::RIGHT, 0.0, 0, 0.0}; }
inline PilotStep Stop() { return {PilotStep::STOP, 0.0, 0, 0.0}; }
inline PilotStep StopAt(double x) { return {PilotStep::STOP_AT, x, 0, 0.0}; }
inline PilotStep At(double x) { return {PilotStep::AT, x, 0, 0.0}; }
inline PilotStep Jump(double x, int frames, double until = 0.0) { return {PilotStep::JUMP, x, frames, until}; }
inline PilotStep Stomp(double distance, int frames, double until) { return {PilotStep::STOMP, distance, frames, until}; }
inline PilotStep Up(int frames) { return {PilotStep::UP, 0.0, frames, 0.0}; }
inline PilotStep Down(int frames) { return {PilotStep::DOWN, 0.0, frames, 0.0}; }
inline PilotStep Wait(int frames) { return {PilotStep::WAIT, 0.0, frames, 0.0}; }
inline PilotStep Landed() { return {PilotStep::LANDED, 0.0, 0, 0.0}; }

// The first level, the meadow, from its start to the exit by the flag.
inline std::vector<PilotStep> MeadowScript()
{
	return {Right(),      Jump(372, 3), Stop(),       Wait(60),          Right(),  Stomp(90, 1, 780),
	        Jump(780, 6), Jump(920, 3), Stomp(90, 1, 1990), Jump(2000, 3), Landed(), Jump(2260, 2),
	        Landed(),     Stomp(90, 1, 3000), StopAt(3080), Wait(5),     Up(3)};
}

class PlayThrough : public GameTest {
protected:
	void SetUp() override;
	void TearDown() override;

	// Loads data/levels/<name>.txt through cLevel::Load; false, with what it
	// printed, when it failed or printed anything.
	testing::AssertionResult LoadShipped(const std::string& name);
	// One pass of the main loop, its speed factor set to 1.0 afterwards.
	void Frame();
	// Runs the script frame by frame, for at most max_frames frames, until
	// `until` (asked after every frame) answers true; false when time ran out.
	template <class Until> bool Play(const std::vector<PilotStep>& script, int max_frames, Until until);

	void Hold(SDLKey key, bool held);
	// Where the hero was lately, for the failure message.
	std::string Trail() const;

	int frames_played = 0;

public:
	// How often a finished level asked for the overworld (the recorder that
	// stands in for its loop, which would wait for keys).
	static int overworld_entered;

protected:

private:
	// A living enemy at the hero's height is less than that far ahead of him.
	bool EnemyAhead(double distance) const;
	// The pilot's keys for the next frame: true while it still has steps or holds a key.
	bool Pilot(const std::vector<PilotStep>& script);
	size_t step_ = 0;
	bool airborne_ = false;
	int step_frames_ = 0;
	int walking_ = 0;
	int key_frames_ = 0;
	SDLKey key_held_ = SDLK_UNKNOWN;
	std::vector<std::string> trail_;
	Uint32 (*saved_ticks_)() = nullptr;
	void (*saved_delay_)(Uint32) = nullptr;
};

template <class Until> bool PlayThrough::Play(const std::vector<PilotStep>& script, int max_frames, Until until)
{
	step_ = 0;
	step_frames_ = 0;
	airborne_ = false;
	for (int i = 0; i < max_frames; ++i) {
		Pilot(script);
		Frame();
		if (until()) {
			return true;
		}
	}
	return false;
}

#endif
