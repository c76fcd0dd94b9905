// The jumping piranha: a plant that jumps out of a pipe along its direction.
#ifndef QB_ENEMIES_JPIRANHA_H
#define QB_ENEMIES_JPIRANHA_H

#include "enemies/enemy.h"

class cjPiranha : public cEnemy {
public:
	cjPiranha(double x, double y, int direction, int max_distance);
	~cjPiranha() override;

	double axis_start;
	double axis_pos;
	double axis_vel;
	unsigned int max_distance;
	double wait_counter;
};

#endif
