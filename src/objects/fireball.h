// A fireball the hero throws. The hero owns it in his list and his update
// removes it once it is dead.
#ifndef QB_OBJECTS_FIREBALL_H
#define QB_OBJECTS_FIREBALL_H

#include "core/sprite.h"

class cFireball : public cSprite {
public:
	cFireball(double x = 0.0, double y = 0.0, double vx = 0.0, double vy = 0.0)
		: cSprite(nullptr, x, y), dead(false), counter(0.0)
	{
		type = TYPE_FIREBALL;
		array = ARRAY_ACTIVE;
		velx = vx;
		vely = vy;
	}

	// Finished: the hero deletes it in his next update.
	bool dead;
	double counter;
};

#endif
