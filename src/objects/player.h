// The hero.
#ifndef QB_OBJECTS_PLAYER_H
#define QB_OBJECTS_PLAYER_H

#include "core/sprite.h"

enum PobbinType {
	POBBIN_DEAD = 0,
	POBBIN_SMALL = 1,
	POBBIN_BIG = 2,
	POBBIN_FIRE = 3
};

class cPlayer : public cObjectSprite {
public:
	cPlayer(double x = 0.0, double y = 0.0);
	~cPlayer() override;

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
};

#endif
