// The hero, counting the hurts; on_hurt stands in for what a hurt may do to
// the level (the death sequence unloads it, or loads another one).
#ifndef QB_TESTS_SUPPORT_SPY_PLAYER_H
#define QB_TESTS_SUPPORT_SPY_PLAYER_H

#include <functional>

#include "objects/player.h"

class cSpyPlayer : public cPlayer {
public:
	cSpyPlayer() : cPlayer(120.0, 0.0), hurts(0), real_hurts(false) {}
	void DownGrade() override
	{
		++hurts;
		if (real_hurts) {
			cPlayer::DownGrade();
		}
		if (on_hurt) {
			on_hurt();
		}
	}

	int hurts;
	// The hero's own hurt: a power-down, or the death sequence.
	bool real_hurts;
	std::function<void()> on_hurt;
};

#endif
