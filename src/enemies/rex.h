// The rex: two stomps, the first makes it small and fast.
#ifndef QB_ENEMIES_REX_H
#define QB_ENEMIES_REX_H

#include "enemies/enemy.h"

enum RexState { REX_BIG = 1, REX_SMALL = 2 };

class cRex : public cEnemy {
public:
	cRex(double x, double y);
	~cRex() override;

	void Update() override;
	void PlayerCollision(int direction) override;
	void EnemyCollision(int direction) override;
	void DownGrade() override;
	void DieStep() override;

	int rex_state;
	double small_speed;
};

#endif
