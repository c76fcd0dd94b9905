#include "enemies/enemy.h"

cEnemy::cEnemy(double x, double y) : cObjectSprite(x, y), dead(false), anim_counter(0.0), state_counter(0.0)
{
	type = TYPE_ENEMY;
	array = ARRAY_ENEMY;
	state = 3;
}

cEnemy::~cEnemy() = default;

void cEnemy::DieStep() {}
