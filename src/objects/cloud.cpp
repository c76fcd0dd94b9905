#include "objects/cloud.h"

#include <cstdlib>

#include "core/globals.h"
#include "core/video.h"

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
	Draw(Screen);
}
