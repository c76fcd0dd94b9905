// The jumping piranha: a plant that jumps out of a pipe along its direction.
#ifndef QB_ENEMIES_JPIRANHA_H
#define QB_ENEMIES_JPIRANHA_H

#include "enemies/enemy.h"

class cjPiranha : public cEnemy {
public:
	cjPiranha(double x, double y, int direction, int max_distance);
	~cjPiranha() override;

	void Update() override;
	void PlayerCollision(int direction) override;
	void DownGrade() override;
	void DieStep() override;

	// Working copies along the plant's axis, signed so that out of the pipe
	// is negative; filled and written back by every Update.
	double axis_start;
	double axis_pos;
	double axis_vel;
	unsigned int max_distance;
	double wait_counter;

private:
	// The new speed along the axis, by the jump's rules.
	double AxisSpeed(double d, double v);
	// The hero stands at the pipe's mouth.
	bool PlayerAtMouth() const;
};

#endif
