// The hero.
#ifndef QB_OBJECTS_PLAYER_H
#define QB_OBJECTS_PLAYER_H

#include "core/sprite.h"

class cPlayer : public cObjectSprite {
public:
	cPlayer(double x = 0.0, double y = 0.0);
	~cPlayer() override;
};

#endif
