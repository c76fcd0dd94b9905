/*
 * Walks a two-stage enemy along the ground and turns it at obstacles. Each update animates,
 * applies gravity, moves, and passes a contact with the hero through ReportPlayerContact to
 * PlayerCollision. There rex_state decides what a stomp does: the first shrinks and speeds up the
 * rex, the second ends in DownGrade, after which updates run only the dying animation.
 */
#include "enemies/rex.h"

#include <cstdio>

#include "core/object_arrays.h"
#include "hud/player_points.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

// The ten images: facing left, then the same facing right.
enum {
	REX_IMAGE_BIG_1 = 0,
	REX_IMAGE_BIG_2 = 1,
	REX_IMAGE_SMALL_1 = 2,
	REX_IMAGE_SMALL_2 = 3,
	REX_IMAGE_DEAD = 4,
	REX_IMAGE_RIGHT = 5
};

cRex::cRex(double x, double y) : cEnemy(x, y), rex_state(REX_BIG), small_speed(6.0)
{
	type = TYPE_REX;
	direction = DIR_RIGHT;
	state = 1;
	velx = 2.5;

	// The order must match the enum: adding REX_IMAGE_RIGHT to a left index gives its mirror, so 5
	// + 4 = 9 is rd.png.
	static const char* const names[] = {"l1.png", "l2.png", "l3.png", "l4.png", "ld.png",
	                                    "r1.png", "r2.png", "r3.png", "r4.png", "rd.png"};
	for (const char* name : names) {
		images.push_back(GetImage(std::string("enemy/rex/") + name));
	}
	SetImageNum(REX_IMAGE_RIGHT + REX_IMAGE_BIG_1);
	SetPos(x, y);
}

cRex::~cRex() = default;

void cRex::Update()
{
	if (UpdateDying()) {
		return;
	}
	if (FarFromPlayer(4000.0)) {
		return;
	}

	const bool big = rex_state == REX_BIG;
	state_counter += Framerate.SpeedFactor;
	// At a speed factor of 1 a big rex shows its first image for counts 0 to 3 and its second for
	// 4 to 8; 9 wraps to 0.
	if (state_counter > (big ? 8.0 : 6.0)) {
		state_counter = 0.0;
	}
	const unsigned int side = velx < 0.0 ? 0 : REX_IMAGE_RIGHT;
	if (big) {
		SetImageNum(side + (state_counter < 4.0 ? REX_IMAGE_BIG_1 : REX_IMAGE_BIG_2));
	} else {
		SetImageNum(side + (state_counter < 3.0 ? REX_IMAGE_SMALL_1 : REX_IMAGE_SMALL_2));
	}

	Fall(1.5, 0.1);

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		// Whatever blocks it from the side turns it, the hero too.
		if (collision_direction == DIR_LEFT || collision_direction == DIR_RIGHT || posx < 1.0) {
			Turn();
		}
		if (collision_kind == COLLIDE_PLAYER) {
			if (!ReportPlayerContact(collision_direction)) {
				return;
			}
			// The contact may have killed the rex, so only a living one moves on.
			if (!dead && visible) {
				Move(velx, vely, false, false);
			}
		}
	}

	DrawAlive();
}

void cRex::PlayerCollision(int new_direction)
{
	if (dead) {
		return;
	}
	// DIR_UP matches neither branch and does nothing.
	if (new_direction == DIR_DOWN) {
		int points = 0;
		if (rex_state == REX_BIG) {
			points = 20;
		} else if (rex_state == REX_SMALL) {
			points = 40;
		} else {
			printf("Rex state error : %d\n", state);
		}
		if (points) {
			pPointsDisplay->AddPoints(points, static_cast<int>(pPlayer->posx), static_cast<int>(pPlayer->posy));
		}

		if (rex_state == REX_BIG) {
			state = 2;
			state_counter = 0.0;
			rex_state = REX_SMALL;
			velx = velx < 0.0 ? -small_speed : small_speed;
			// Its feet stay on the ground.
			const unsigned int side = velx < 0.0 ? 0 : REX_IMAGE_RIGHT;
			// With images 60 and 40 high it moves down 19, one pixel short of the full difference.
			Move(0.0, ImageHeight(side + REX_IMAGE_BIG_2) - ImageHeight(side + REX_IMAGE_SMALL_1) - 1, true, true);
		} else if (rex_state == REX_SMALL) {
			DownGrade();
		}

		pAudio->PlaySound("data/sounds/stomp_1.ogg", -1, -1);
		pPlayer->bounce = true;
	} else if (new_direction == DIR_LEFT || new_direction == DIR_RIGHT) {
		pPlayer->DownGrade();
	}
}

void cRex::EnemyCollision(int new_direction)
{
	TurnAwayFrom(new_direction);
}

// Kills at either size: a sliding turtle shell calls this directly, so a big rex dies without
// shrinking first.
void cRex::DownGrade()
{
	massive = false;
	// The height must be read before rex_state is cleared below, or a big rex would be measured as
	// a small one.
	const int height = ImageHeight(rex_state == REX_BIG ? REX_IMAGE_BIG_2 : REX_IMAGE_SMALL_2);
	Move(0.0, height - ImageHeight(REX_IMAGE_DEAD), true, true);
	dead = true;
	state = 0;
	rex_state = 0;
	SetImageNum(velx < 0.0 ? REX_IMAGE_DEAD : REX_IMAGE_RIGHT + REX_IMAGE_DEAD);
	state_counter = 0.0;
}

void cRex::DieStep()
{
	// The dead rex shows for two seconds.
	ShowDeadFor(64.0);
}
