// The boxes the hero bumps from below: gold box, bonus box, spin box.
#ifndef QB_OBJECTS_BOX_H
#define QB_OBJECTS_BOX_H

#include "core/sprite.h"

class cBouncingGoldPiece;
class cPowerUp;

// bump_direction while a box moves back to its place or rests there.
enum { BUMP_RETURN = 5 };

class cGoldBox : public cActiveSprite {
public:
	cGoldBox(double x, double y);
	~cGoldBox() override;

	void Update() override;

	int bump_direction;
	bool used;
	SDL_Surface* used_image;
	cBouncingGoldPiece* gold_piece;
};

class cBonusBox : public cActiveSprite {
public:
	// type is TYPE_BONUSBOX_AUTO or TYPE_BONUSBOX_LIFE.
	cBonusBox(double x, double y, int type);
	~cBonusBox() override;

	void Update() override;

	int bump_direction;
	bool used;
	SDL_Surface* used_image;
	double blink_counter;
	SDL_Surface* frames[4];
	cPowerUp* item;
};

class cSpinBox : public cActiveSprite {
public:
	cSpinBox(double x, double y);
	~cSpinBox() override;

	void Update() override;

	bool bumping;
	SDL_Surface* frames[4];
	double anim_counter;
	double spin_counter;
	bool spinning;
};

#endif
