#include "enemies/dartle.h"

#include "core/globals.h"
#include "core/video.h"

cdartle::cdartle(double x, double y, int new_direction) : cEnemy(x, y)
{
	massive = false;
	circle_collision = true;
	type = TYPE_DARTLE;
	direction = new_direction;
	images.push_back(GetImage(direction == DIR_LEFT ? "enemy/dartle/l.png" : "enemy/dartle/r.png"));
	SetImageNum(0);
	SetPos(x, y);
}

cdartle::~cdartle() = default;

void cdartle::Update()
{
	// A waiting bullet is not solid and shows nothing.
	if (dead || !massive) {
		return;
	}
	Draw(Screen);
}
