// The walking Skwib, brown or blue.
#ifndef QB_ENEMIES_SKWIB_H
#define QB_ENEMIES_SKWIB_H

#include "enemies/enemy.h"

// The color sets speed, walking period, pictures and stomp points; a value other than these two
// leaves the Skwib dead and hidden.
enum SkwibColor { SKWIB_BROWN = 0, SKWIB_BLUE = 1 };

class cSkwib : public cEnemy {
public:
	cSkwib(double x, double y, int color);
	~cSkwib() override;

	void Update() override;
	void PlayerCollision(int direction) override;
	void EnemyCollision(int direction) override;
	void DownGrade() override;
	void DieStep() override;

	int color;
	unsigned int walk_period;
};

#endif
