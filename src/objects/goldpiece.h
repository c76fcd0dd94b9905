// Gold pieces: the one placed in the level and the one a gold box throws up.
#ifndef QB_OBJECTS_GOLDPIECE_H
#define QB_OBJECTS_GOLDPIECE_H

#include "core/sprite.h"

class cGoldPiece : public cActiveSprite {
public:
	cGoldPiece(double x, double y);
	~cGoldPiece() override;

	void Update() override;

	double counter;
	// Four animation frames; the fifth slot stays empty.
	SDL_Surface* images[5];
};

// Owned by the gold box that made it, not by an object array.
class cBouncingGoldPiece : public cGoldPiece {
public:
	cBouncingGoldPiece(double x, double y);
	~cBouncingGoldPiece() override;

	// Flies by its velocity and animates; the gold box pulls it back and ends it.
	void Update() override;
};

#endif
