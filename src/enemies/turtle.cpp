#include "enemies/turtle.h"

#include <cstdio>

#include "core/video.h"

cTurtle::cTurtle(double x, double y, int color)
	: cEnemy(x, y), turtle_state(TURTLE_WALKING), shell_speed(15.0), kick_immunity(0.0)
{
	type = TYPE_TURTLE;
	velx = 4.0;
	direction = DIR_RIGHT;
	state = 1;

	if (color != 1) {
		printf("Error : Invalid Turtle color : %d\n", color);
		dead = true;
		visible = false;
		return;
	}

	static const char* const names[] = {"shell_m1r.png", "shell_m2r.png", "turtle_l1r.png", "turtle_l2r.png",
	                                    "turtle_r1r.png", "turtle_r2r.png", "shell_m3r.png", "turtle_m1r.png",
	                                    "turtle_m2r.png", "shell_lr.png",   "shell_rr.png",   "shell_d.png"};
	for (const char* name : names) {
		images.push_back(GetImage(std::string("enemy/turtle/red/") + name));
	}
	SetImageNum(4);
	SetPos(x, y);
}

cTurtle::~cTurtle() = default;
