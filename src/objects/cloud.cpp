#include "objects/cloud.h"

#include <cassert>
#include <cstdlib>

#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

cCloud::cCloud(double x, double y) : cActiveSprite(x, y), counter(0.0), moving(false)
{
	image_left = GetImage("clouds/default_1/1_left.png");
	image_right = GetImage("clouds/default_1/1_right.png");
	image_middle = GetImage("clouds/default_1/1_middle.png");
	SetImage(image_right);
	// Each cloud starts at its own point of the cycle.
	counter = rand() % 128;
	halfmassive = true;
	visible = true;
	type = TYPE_CLOUD;
	massive = false;
	// 4, 6 and 8 drift right, 5 and 7 left.
	const int speed = rand() % 5 + 4;
	velx = (speed % 2) ? -speed : speed;
	vely = 0.0;
	SetPos(x, y);
}

cCloud::~cCloud()
{
	image_left = nullptr;
	image_right = nullptr;
	image_middle = nullptr;
}

void cCloud::Update()
{
	if (!visible) {
		return;
	}
	counter += Framerate.SpeedFactor;
	const int c = static_cast<int>(counter);

	if (c <= 64) {
		// At rest.
		Draw(Screen);
		return;
	}
	if (c > 127) {
		// The cycle ends; about every second one the cloud turns around.
		if (rand() % 2 == 0) {
			velx = -velx;
		}
		SetImage(image_middle);
		counter = 0.0;
		moving = false;
		Draw(Screen);
		return;
	}

	if (!moving) {
		SetImage(velx > 0.0 ? image_right : image_left);
		moving = true;
	}
	// Clouds drift through everything.
	Move(velx, vely, false, true);

	// A hero standing exactly on top rides along, unless something blocks him.
	assert(pPlayer);
	cPlayer* p = pPlayer;
	const int top = static_cast<int>(posy);
	const int left = static_cast<int>(posx);
	if (p->posx >= left - p->rect.w && static_cast<int>(p->posx) <= left + rect.w &&
	    static_cast<int>(p->posy) + p->rect.h == top) {
		const double sf = Framerate.SpeedFactor;
		const double x = p->posx + velx * sf;
		const double y = p->posy + vely * sf;
		if (p->CollideCheck(static_cast<int>(x), static_cast<int>(y), 0, 0, false)) {
			p->SetPos(x, y);
		}
	}
	Draw(Screen);
}
