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

	double counter;
};

class cMushroom : public cPowerUp {
public:
	cMushroom(double x, double y, int type);
	~cMushroom() override;
};

class cFirePlant : public cPowerUp {
public:
	cFirePlant(double x, double y);
	~cFirePlant() override;

	SDL_Surface* image_1;
	SDL_Surface* image_2;
};

class cMoon : public cPowerUp {
public:
	cMoon(double x, double y);
	~cMoon() override;

	SDL_Surface* image_1;
	SDL_Surface* image_2;
	SDL_Surface* image_3;
};

#endif
