#include "enemies/jpiranha.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "core/collision.h"
#include "core/object_arrays.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

// The four images: closed mouth twice, open mouth twice.
enum { JPIRANHA_IMAGE_C1 = 0, JPIRANHA_IMAGE_C2 = 1, JPIRANHA_IMAGE_O1 = 2, JPIRANHA_IMAGE_O2 = 3 };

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
	SetImageNum(JPIRANHA_IMAGE_C1);
	SetPos(x, y);
}

cjPiranha::~cjPiranha() = default;

// The axis coordinate of a value along x or y: out of the pipe is negative.
static double AxisSign(int direction)
{
	return direction == DIR_DOWN || direction == DIR_RIGHT ? -1.0 : 1.0;
}

static bool AlongX(int direction)
{
	return direction == DIR_LEFT || direction == DIR_RIGHT;
}

bool cjPiranha::PlayerAtMouth() const
{
	assert(pPlayer);
	SDL_Rect mouth = rect;
	switch (direction) {
	case DIR_UP:
		mouth.y = RectCoord(static_cast<double>(rect.y) - 40);
		mouth.h = static_cast<Uint16>(rect.h + 40 > 0xFFFF ? 0xFFFF : rect.h + 40);
		break;
	case DIR_DOWN:
		// A plant less than 40 pixels high has no mouth area left.
		mouth.y = RectCoord(static_cast<double>(rect.y) + 40);
		mouth.h = static_cast<Uint16>(rect.h > 40 ? rect.h - 40 : 0);
		break;
	case DIR_LEFT: mouth.x = RectCoord(static_cast<double>(rect.x) - 35); break;
	case DIR_RIGHT: mouth.x = RectCoord(static_cast<double>(rect.x) + 35); break;
	default: return false;
	}
	return RectIntersect(&pPlayer->rect, &mouth);
}

double cjPiranha::AxisSpeed(double d, double v)
{
	const double sf = Framerate.SpeedFactor;
	const unsigned int m = max_distance;

	if (d > m / 3 && d < m && v < -0.5) {
		// Slows down over the outer two thirds of the jump.
		v += -0.04 * v * sf;
	} else if (m >= 10 && d > m - 10 && wait_counter == 0.0) {
		v = 0.5;  // turns back
	} else if (d > m / 2 && wait_counter == 0.0) {
		v += 0.025 * sf;  // pulled back in
	} else if (d < 0.0 && v > 0.3) {
		// Came back in past its start: it stops and waits.
		wait_counter = 96.0;
		v = 0.0;
	} else if (wait_counter > 0.0) {
		wait_counter -= sf;
		if (wait_counter < 0.0) {
			wait_counter = 0.0;
		}
	} else if (d < 0.0) {
		if (PlayerAtMouth()) {
			wait_counter = 64.0;
		} else {
			v = -7.0;  // jumps out
		}
	}
	return v;
}

void cjPiranha::Update()
{
	if (UpdateDying()) {
		return;
	}
	if (FarFromPlayer(7000.0)) {
		return;
	}

	const double sign = AxisSign(direction);
	const bool along_x = AlongX(direction);
	axis_start = sign * (along_x ? start_posx : start_posy);
	axis_pos = sign * (along_x ? posx : posy);
	axis_vel = sign * (along_x ? velx : vely);
	// How far it is out of its start position; negative deeper inside.
	const double d = axis_start - axis_pos;
	axis_vel = AxisSpeed(d, axis_vel);
	if (along_x) {
		velx = sign * axis_vel;
	} else {
		vely = sign * axis_vel;
	}

	// Half closed, half open, in a 16-frame cycle.
	anim_counter += Framerate.SpeedFactor;
	if (anim_counter > 8.0) {
		anim_counter = -8.0;
	}
	if (anim_counter < -4.0) {
		SetImageNum(JPIRANHA_IMAGE_C1);
	} else if (anim_counter < 0.0) {
		SetImageNum(JPIRANHA_IMAGE_C2);
	} else if (anim_counter < 4.0) {
		SetImageNum(JPIRANHA_IMAGE_O1);
	} else {
		SetImageNum(JPIRANHA_IMAGE_O2);
	}

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		// It goes on through what blocked it.
		Move(velx, vely, false, true);
		if (collision_kind == COLLIDE_PLAYER && massive && visible) {
			if (!ReportPlayerContact(collision_direction)) {
				return;
			}
		}
	}

	DrawAlive();
}

void cjPiranha::PlayerCollision(int new_direction)
{
	// It cannot be stomped: every touch hurts.
	if (new_direction != DIR_UNDEFINED) {
		pPlayer->DownGrade();
	}
}

void cjPiranha::DownGrade()
{
	dead = true;
	massive = false;
	SetImageNum(JPIRANHA_IMAGE_C1);
}

void cjPiranha::DieStep()
{
	visible = false;
}
