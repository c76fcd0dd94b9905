// A cloud: a halfmassive platform that rests and drifts sideways.
#ifndef QB_OBJECTS_CLOUD_H
#define QB_OBJECTS_CLOUD_H

#include "core/sprite.h"

class cCloud : public cActiveSprite {
public:
	cCloud(double x, double y);
	~cCloud() override;

	void Update() override;

	double counter;
	SDL_Surface* image_left;
	SDL_Surface* image_right;
	SDL_Surface* image_middle;
	bool moving;
};

#endif
