// The hero.
#ifndef QB_OBJECTS_PLAYER_H
#define QB_OBJECTS_PLAYER_H

#include "core/sprite.h"

class cPlayer : public cObjectSprite {
public:
	cPlayer(double x = 0.0, double y = 0.0);
	~cPlayer() override;

	// The collision test calls it when the hero overlaps the middle of a
	// climbable object while up or down is held.
	void StartClimbing();

	bool god_mode;
};

#endif
