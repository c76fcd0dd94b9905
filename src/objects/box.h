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
	// DIR_UP: the hero's head hit it from below.
	void PlayerCollision(int direction) override;
	// DIR_LEFT or DIR_RIGHT: a sliding shell pushes it that way.
	void EnemyCollision(int direction) override;

	int bump_direction;
	bool used;
	SDL_Surface* used_image;
	// Owned by the box while it flies.
	cBouncingGoldPiece* gold_piece;

private:
	// Gives the gold piece; a bump from below also hits what is on top.
	void Release(bool hit_top);
};

class cBonusBox : public cActiveSprite {
public:
	// type is TYPE_BONUSBOX_AUTO or TYPE_BONUSBOX_LIFE.
	cBonusBox(double x, double y, int type);
	~cBonusBox() override;

	void Update() override;
	void PlayerCollision(int direction) override;
	void EnemyCollision(int direction) override;

	int bump_direction;
	bool used;
	SDL_Surface* used_image;
	double blink_counter;
	SDL_Surface* frames[4];
	// Owned by the box until it has risen out of it.
	cPowerUp* item;

private:
	// The item grows out of the box; false when the box is used already.
	bool Release();
};

class cSpinBox : public cActiveSprite {
public:
	cSpinBox(double x, double y);
	~cSpinBox() override;

	void Update() override;
	void PlayerCollision(int direction) override;

	bool bumping;
	SDL_Surface* frames[4];
	double anim_counter;
	double spin_counter;
	bool spinning;
};

#endif
