#include "enemies/enemy.h"

#include "core/object_arrays.h"

cEnemy::cEnemy(double x, double y) : cObjectSprite(x, y), dead(false), anim_counter(0.0), state_counter(0.0)
{
	type = TYPE_ENEMY;
	array = ARRAY_ENEMY;
	state = 3;
}

cEnemy::~cEnemy() = default;

void cEnemy::DieStep() {}

bool cEnemy::LevelKept(unsigned int generation)
{
	// An emptied array alone is not enough: after a game over the menu may
	// have loaded another level, whose enemies fill the array again.
	return !LevelChangedSince(generation) && !EnemyObjects.empty();
}

bool cEnemy::ReportPlayerContact(int direction)
{
	const unsigned int generation = LevelGeneration;
	PlayerCollision(direction);
	return LevelKept(generation);
}
