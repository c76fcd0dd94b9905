// The base of every enemy kind.
#ifndef QB_ENEMIES_ENEMY_H
#define QB_ENEMIES_ENEMY_H

#include "core/sprite.h"

class cEnemy : public cObjectSprite {
public:
	cEnemy(double x = 0.0, double y = 0.0);
	~cEnemy() override;

	// One frame of the dying animation.
	virtual void DieStep();

	bool dead;
	double anim_counter;
	double state_counter;
};

#endif
