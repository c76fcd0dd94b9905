// The items the hero collects: mushrooms, the fire plant and the moon.
#ifndef QB_OBJECTS_POWERUP_H
#define QB_OBJECTS_POWERUP_H

#include "core/sprite.h"

class cPowerUp : public cActiveSprite {
public:
	cPowerUp(double x, double y);
	~cPowerUp() override;

	void Update() override;
	void PlayerCollision(int direction) override;
	void BoxCollision(int direction, SDL_Rect* box_rect) override;

	// Animation counter in frames.
	double counter;

protected:
	bool TouchesPlayer() const;
	// Taken by the hero: gone at once (never collected twice), then the hero
	// decides what he gains and the item's points float up from above it.
	void Collect(int points, int points_dy);
};

class cMushroom : public cPowerUp {
public:
	// type is TYPE_MUSHROOM_RED or TYPE_MUSHROOM_GREEN.
	cMushroom(double x, double y, int type);
	~cMushroom() override;

	void Update() override;
	// The box under it was bumped: it jumps away from the box's left edge.
	void BoxCollision(int direction, SDL_Rect* box_rect) override;

private:
	void Turn();
};

class cFirePlant : public cPowerUp {
public:
	cFirePlant(double x, double y);
	~cFirePlant() override;

	void Update() override;

	SDL_Surface* image_1;
	SDL_Surface* image_2;
};

class cMoon : public cPowerUp {
public:
	cMoon(double x, double y);
	~cMoon() override;

	void Update() override;

	SDL_Surface* image_1;
	SDL_Surface* image_2;
	SDL_Surface* image_3;
};

#endif
