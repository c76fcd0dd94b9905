#include "enemies/rex.h"

#include "core/video.h"

cRex::cRex(double x, double y) : cEnemy(x, y), rex_state(REX_BIG), small_speed(6.0)
{
	type = TYPE_REX;
	direction = DIR_RIGHT;
	state = 1;
	velx = 2.5;

	static const char* const names[] = {"l1.png", "l2.png", "l3.png", "l4.png", "ld.png",
	                                    "r1.png", "r2.png", "r3.png", "r4.png", "rd.png"};
	for (const char* name : names) {
		images.push_back(GetImage(std::string("enemy/rex/") + name));
	}
	SetImageNum(5);
	SetPos(x, y);
}

cRex::~cRex() = default;
