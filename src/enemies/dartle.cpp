#include "enemies/dartle.h"

#include <cassert>
#include <cstdio>

#include "core/object_arrays.h"
#include "hud/player_points.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

// Beyond this a level position no longer fits the 16-bit rectangle.
static const double DARTLE_FAR_LIMIT = 32000.0;

cdartle::cdartle(double x, double y, int new_direction) : cEnemy(x, y)
{
	// Not solid while it waits.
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
	if (UpdateDying()) {
		return;
	}

	if (!massive) {
		// It fires when the hero is less than 1000 pixels ahead of it, or
		// anywhere behind it.
		assert(pPlayer);
		const bool start = direction == DIR_LEFT ? posx < pPlayer->posx + 1000.0 : posx > pPlayer->posx - 1000.0;
		if (!start) {
			return;
		}
		AddVelocity(direction == DIR_LEFT ? -6.5 : 6.5, 0.0, true);
		pAudio->PlaySound("data/sounds/cannon_1.ogg", -1, -1);
		massive = true;
	}

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		if (collision_kind == COLLIDE_PLAYER) {
			if (!ReportPlayerContact(collision_direction)) {
				return;
			}
		}
		// It flies on through whatever blocked it.
		if (!EnemyObjects.empty() && visible && massive && !dead) {
			Move(velx, vely, false, true);
		}
	}

	// Flown out of every level: it stays behind, gone for good.
	if (posx > DARTLE_FAR_LIMIT || posx < -DARTLE_FAR_LIMIT) {
		dead = true;
		massive = false;
		visible = false;
		return;
	}

	DrawAlive();
}

void cdartle::PlayerCollision(int new_direction)
{
	assert(pPlayer);
	if (new_direction == DIR_DOWN && (pPlayer->velx != 0.0 || pPlayer->vely != 0.0)) {
		printf("never happens o.0\n");
		assert(pPointsDisplay);
		const int width = pPlayer->image ? pPlayer->image->w : pPlayer->rect.w;
		pPointsDisplay->AddPoints(250, static_cast<int>(pPlayer->posx) + width / 3,
		                          static_cast<int>(pPlayer->posy) - 5);
		pAudio->PlaySound("data/sounds/stomp_1.ogg", -1, -1);
		DownGrade();
		pPlayer->bounce = true;
	} else if (!dead && new_direction != DIR_UNDEFINED) {
		pPlayer->DownGrade();
	}
}

void cdartle::DownGrade()
{
	dead = true;
	massive = false;
	DieStep();
}

void cdartle::DieStep()
{
	// The dead bullet drops through everything.
	Move(0.0, 17.0, false, true);
	Draw(Screen);
	if (posy > 600.0) {
		massive = false;
		visible = false;
	}
}
