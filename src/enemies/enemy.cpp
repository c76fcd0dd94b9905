/*
 * Gives enemies their shared steps for contact, dying, falling, turning and drawing. A derived
 * Update can call UpdateDying first and stop on true. Contact with the player may unload the
 * level, so after ReportPlayerContact returns false the enemy must not be touched again.
 */
#include "enemies/enemy.h"

#include "core/object_arrays.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"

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
	// Read before the call; taken afterwards, it would match whatever level the contact had
	// loaded.
	const unsigned int generation = LevelGeneration();
	PlayerCollision(direction);
	return LevelKept(generation);
}

bool cEnemy::UpdateDying()
{
	if (!dead) {
		return false;
	}
	if (visible) {
		DieStep();
	}
	return true;
}

bool cEnemy::FarFromPlayer(double range) const
{
	return posx < pPlayer->posx - range || posy < pPlayer->posy - range ||
	       posx > pPlayer->posx + range || posy > pPlayer->posy + range;
}

void cEnemy::Fall(double pull, double vely_factor)
{
	CheckOnGround();
	if (onground == GROUND_NONE) {
		// Tested before the pull is added, so vely can end above 25.
		if (vely < 25.0) {
			AddVelocity(0.0, pull + vely_factor * vely);
		}
	} else {
		vely = 0.0;
	}
}

void cEnemy::Turn()
{
	velx = -velx;
	Move(velx, vely, false, false);
}

void cEnemy::TurnAwayFrom(int new_direction)
{
	// DIR_LEFT turns 3 into -3 but leaves -3 alone, so a repeated contact does not flip it back.
	if ((new_direction == DIR_LEFT && velx > 0.0) || (new_direction == DIR_RIGHT && velx < 0.0)) {
		velx = -velx;
	}
}

void cEnemy::DrawAlive()
{
	if (!EnemyObjects.empty() && !dead && image) {
		Draw(Screen);
	}
}

void cEnemy::ShowDeadFor(double frames)
{
	state_counter += Framerate.SpeedFactor;
	if (state_counter > frames) {
		visible = false;
	}
	// Still drawn in the call that clears visible; after that UpdateDying skips DieStep.
	Draw(Screen);
}

int cEnemy::ImageHeight(unsigned int index) const
{
	return index < images.size() && images[index] ? images[index]->h : 0;
}
