// The base of every enemy kind.
#ifndef QB_ENEMIES_ENEMY_H
#define QB_ENEMIES_ENEMY_H

#include "core/sprite.h"

// What every enemy shares:
// - A dead enemy's Update only runs DieStep while it is visible.
// - PlayerCollision (direction) reports a contact with the hero: DIR_DOWN from
//   the hero's update is a stomp; the enemy's own update reports its own
//   collision direction; DIR_UNDEFINED is ignored. A contact that hurts the
//   hero calls pPlayer->DownGrade(), which may kill him and unload the level,
//   or even load another one. ReportPlayerContact tells whether the enemy still
//   belongs to the running level afterwards; if not, it must not touch itself.
// - Turning is velx = -velx and at once a second Move in the new direction.
//   The level's left edge is a wall: UpdatePosition puts the enemy back at x 0.
// - DownGrade kills: dead set, massive cleared, the dead image chosen.
class cEnemy : public cObjectSprite {
public:
	cEnemy(double x = 0.0, double y = 0.0);
	~cEnemy() override;

	// One frame of the dying animation.
	virtual void DieStep();

	bool dead;
	double anim_counter;
	double state_counter;

protected:
	// Calls PlayerCollision (direction). False when the level this enemy
	// belongs to was unloaded meanwhile (the enemy is then retired, not yet
	// freed): the caller returns at once.
	bool ReportPlayerContact(int direction);
	// The enemy still belongs to the level that was running at generation.
	static bool LevelKept(unsigned int generation);

	// A dead enemy runs only its dying animation, while it is visible. True
	// when dead: the caller's update ends there.
	bool UpdateDying();
	// Farther than range from the hero on either axis: left alone this frame.
	bool FarFromPlayer(double range) const;
	// Checks the ground; in the air it falls faster each frame by
	// pull + vely_factor * vely, up to 25 a frame; on the ground vely is cleared.
	void Fall(double pull, double vely_factor);
	// Walks the other way, moving at once in the new direction.
	void Turn();
	// Something ran into it from the side it walks toward: it walks away.
	void TurnAwayFrom(int direction);
	// Drawn while the level it belongs to still runs and it is alive.
	void DrawAlive();
	// The dead image shows for that many frames, then the enemy is hidden.
	void ShowDeadFor(double frames);
	// Height of one of its images, 0 when it is missing.
	int ImageHeight(unsigned int index) const;
};

#endif
