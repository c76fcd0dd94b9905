// The red turtle: walker, resting shell and sliding shell.
#ifndef QB_ENEMIES_TURTLE_H
#define QB_ENEMIES_TURTLE_H

#include "enemies/enemy.h"

enum TurtleState { TURTLE_WALKING = 1, TURTLE_SHELL = 2, TURTLE_SLIDING = 3 };

class cTurtle : public cEnemy {
public:
	cTurtle(double x, double y, int color);
	~cTurtle() override;

	int turtle_state;
	double shell_speed;
	double kick_immunity;
};

#endif
