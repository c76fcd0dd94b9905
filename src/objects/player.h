// The hero.
#ifndef QB_OBJECTS_PLAYER_H
#define QB_OBJECTS_PLAYER_H

#include <vector>

#include "core/sprite.h"

class cFireball;

enum PobbinType { POBBIN_DEAD = 0, POBBIN_SMALL = 1, POBBIN_BIG = 2, POBBIN_FIRE = 3 };

// Movement states, kept in cSprite::state.
enum PlayerState {
	PLAYER_STAND = 0,
	PLAYER_WALK = 1,
	PLAYER_FALL = 3,
	PLAYER_JUMP = 5,
	PLAYER_CLIMB = 6
};

class cPlayer : public cObjectSprite {
public:
	cPlayer(double x = 0.0, double y = 0.0);
	~cPlayer() override;

	// The jump key was pressed: the jump starts on the ground within 8 frames.
	void RequestJump();
	void Jump(double power, double accel, double factor);
	void StopWalking();
	void StartDucking();
	void StopDucking();
	// Mode 0 one fireball, mode 1 the ring of ten.
	void ThrowFireball(int mode);
	void ClearFireballs();
	void DrawImage(int slot);
	void FinishLevel();
	// The collision test calls it when the hero overlaps the middle of a
	// climbable object while up or down is held.
	void StartClimbing();
	// The hero collected an item (a power-up, or the item box's falling item).
	void GetItem(int item_type, bool force = false);

	int pobbin_type;
	bool god_mode;
	int lives;
	int gold;
	int points;
	double jump_request;
	bool bounce;
	double jump_accel;
	double jump_factor;
	bool ducked;
	double invincible;
	// Owned by the player, not by an object array.
	std::vector<cFireball*> fireballs;
};

#endif
