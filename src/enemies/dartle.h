// The Dartle: a bullet that waits unseen until the hero comes near.
#ifndef QB_ENEMIES_DARTLE_H
#define QB_ENEMIES_DARTLE_H

#include "enemies/enemy.h"

class cdartle : public cEnemy {
public:
	cdartle(double x, double y, int direction);
	~cdartle() override;

	void Update() override;
	void PlayerCollision(int direction) override;
	void DownGrade() override;
	void DieStep() override;
};

#endif
