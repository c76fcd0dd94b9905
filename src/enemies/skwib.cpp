#include "enemies/skwib.h"

#include <cstdio>

#include "core/video.h"

cSkwib::cSkwib(double x, double y, int new_color) : cEnemy(x, y), color(new_color), walk_period(0)
{
	type = TYPE_SKWIB;

	const char* dir = nullptr;
	if (color == SKWIB_BROWN) {
		velx = 2.7;
		walk_period = 16;
		dir = "enemy/skwib/brown/";
	} else if (color == SKWIB_BLUE) {
		velx = 4.5;
		walk_period = 12;
		dir = "enemy/skwib/blue/";
	} else {
		// An inert enemy that never acts and shows only in the editor.
		printf("Skwib Color Error : %d\n", color);
		dead = true;
		visible = false;
		velx = 0.0;
		return;
	}

	for (const char* name : {"r.png", "l.png", "dead.png"}) {
		images.push_back(GetImage(std::string(dir) + name));
	}
	SetImageNum(0);
	SetPos(x, y);
}

cSkwib::~cSkwib() = default;
