// The red turtle: walker, resting shell and sliding shell.
#ifndef QB_ENEMIES_TURTLE_H
#define QB_ENEMIES_TURTLE_H

#include "enemies/enemy.h"

enum TurtleState { TURTLE_WALKING = 1, TURTLE_SHELL = 2, TURTLE_SLIDING = 3 };

class cTurtle : public cEnemy {
public:
	cTurtle(double x, double y, int color);
	~cTurtle() override;

	void Update() override;
	void PlayerCollision(int direction) override;
	void EnemyCollision(int direction) override;
	void DownGrade() override;
	void DieStep() override;

	int turtle_state;
	double shell_speed;
	// Frames after a kick in which the sliding shell ignores the hero.
	double kick_immunity;

private:
	void UpdateWalking();
	void UpdateShell();
	void UpdateSliding();
};

#endif
