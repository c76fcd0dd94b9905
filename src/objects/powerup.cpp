#include "objects/powerup.h"

#include <cstdio>

#include "core/globals.h"
#include "core/video.h"

cPowerUp::cPowerUp(double x, double y) : cActiveSprite(x, y), counter(0.0)
{
	type = TYPE_POWERUP;
	massive = false;
	visible = true;
	SetPos(x, y);
}

cPowerUp::~cPowerUp() = default;

void cPowerUp::Update()
{
	Draw(Screen);
}

void cPowerUp::PlayerCollision(int) {}
void cPowerUp::BoxCollision(int, SDL_Rect*) {}

cMushroom::cMushroom(double x, double y, int new_type) : cPowerUp(x, y)
{
	visible = true;
	massive = false;
	if (new_type == TYPE_MUSHROOM_RED) {
		SetImage(GetImage("game/items/mushroom_red.png"));
	} else if (new_type == TYPE_MUSHROOM_GREEN) {
		SetImage(GetImage("game/items/mushroom_green.png"));
	} else {
		// Never drawn and never collected.
		printf("Warning Unknown Mushroom type : %d\n", new_type);
		visible = false;
	}
	type = new_type;
	SetPos(x, y);
	velx = 3.0;
}

cMushroom::~cMushroom() = default;

cFirePlant::cFirePlant(double x, double y) : cPowerUp(x, y)
{
	type = TYPE_FIREPLANT;
	visible = true;
	massive = false;
	image_1 = GetImage("game/items/flower_red_1.png");
	image_2 = GetImage("game/items/flower_red_2.png");
	SetImage(image_1);
	SetPos(x, y);
}

cFirePlant::~cFirePlant()
{
	image_1 = nullptr;
	image_2 = nullptr;
}

cMoon::cMoon(double x, double y) : cPowerUp(x, y)
{
	type = TYPE_MOON;
	visible = true;
	massive = false;
	image_1 = GetImage("game/items/moon_1.png");
	image_2 = GetImage("game/items/moon_2.png");
	image_3 = GetImage("game/items/moon_3.png");
	SetImage(image_1);
	SetPos(x, y);
}

cMoon::~cMoon()
{
	image_1 = nullptr;
	image_2 = nullptr;
	image_3 = nullptr;
}
