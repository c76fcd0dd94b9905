#include "enemies/jpiranha.h"

#include <cstdio>
#include <cstdlib>

#include "core/video.h"

cjPiranha::cjPiranha(double x, double y, int new_direction, int new_max_distance)
	: cEnemy(x, y), axis_start(0.0), axis_pos(0.0), axis_vel(0.0),
	  max_distance(static_cast<unsigned int>(new_max_distance)), wait_counter(0.0)
{
	// The pictures face up; each direction is its own rotated copy.
	double angle = 0.0;
	switch (new_direction) {
	case DIR_LEFT: angle = 90.0; velx = -5.8; break;
	case DIR_RIGHT: angle = 270.0; velx = 5.8; break;
	case DIR_UP: angle = 0.0; vely = -5.8; break;
	case DIR_DOWN: angle = 180.0; vely = 5.8; break;
	default:
		// An inert enemy: its type stays the base one.
		printf("jPiranha direction Error : %d\n", new_direction);
		direction = new_direction;
		dead = true;
		visible = false;
		return;
	}
	direction = new_direction;

	for (const char* name : {"c1.png", "c2.png", "o1.png", "o2.png"}) {
		images.push_back(GetImage(std::string("enemy/jpiranha/") + name, angle));
	}
	anim_counter = rand() % 8;
	wait_counter = rand() % 90;
	type = TYPE_JPIRANHA;
	SetImageNum(0);
	SetPos(x, y);
}

cjPiranha::~cjPiranha() = default;
