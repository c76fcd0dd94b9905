// The hero's fireballs: they bounce along the ground and kill enemies.
#ifndef QB_OBJECTS_FIREBALL_H
#define QB_OBJECTS_FIREBALL_H

#include <vector>

#include "core/sprite.h"

class cFireball : public cSprite {
public:
	cFireball(double x = 0.0, double y = 0.0, double velx = 0.0, double vely = 0.0);
	~cFireball() override;

	void Update() override;

	// The four animation frames; they belong to the image cache.
	std::vector<SDL_Surface*> images;
	// Finished: the player deletes it in his next update.
	bool dead;
	double counter;
};

#endif
