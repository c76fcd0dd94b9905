// The hero's fireballs: they bounce along the ground and kill enemies.
#ifndef QB_OBJECTS_FIREBALL_H
#define QB_OBJECTS_FIREBALL_H

#include <vector>

#include "core/sprite.h"

class cFireball : public cSprite {
public:
	cFireball(double x, double y, double velx, double vely);
	~cFireball() override;

	void Update() override;

	// The four animation frames; they belong to the image cache.
	std::vector<SDL_Surface*> images;
	// Finished: the player deletes it in his next update.
	bool dead;
	double counter;
};

#endif
