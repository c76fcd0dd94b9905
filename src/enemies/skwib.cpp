#include "enemies/skwib.h"

#include <cassert>
#include <cstdio>

#include "core/object_arrays.h"
#include "hud/player_points.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

// Images: the two walking frames, then the flattened Skwib.
enum { SKWIB_IMAGE_R = 0, SKWIB_IMAGE_L = 1, SKWIB_IMAGE_DEAD = 2 };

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
	SetImageNum(SKWIB_IMAGE_R);
	SetPos(x, y);
}

cSkwib::~cSkwib() = default;

void cSkwib::Update()
{
	if (UpdateDying()) {
		return;
	}
	const unsigned int generation = LevelGeneration();

	anim_counter += Framerate.SpeedFactor;
	if (anim_counter > walk_period) {
		anim_counter = 1.0;
	}
	SetImageNum(anim_counter <= walk_period / 2 ? SKWIB_IMAGE_L : SKWIB_IMAGE_R);

	// The fall speeds itself up, up to 25 a frame.
	CheckOnGround();
	if (onground == GROUND_NONE) {
		if (vely < 25.0) {
			AddVelocity(0.0, 2.0 + 0.05 * vely);
		}
	} else if (vely > 0.0) {
		vely = 0.0;
	}

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		// Nothing recorded (the level's left edge) or the hero: only the
		// edge turns it. Landing on the ground never does.
		if (collision_kind == COLLIDE_NONE || collision_kind == COLLIDE_PLAYER) {
			if (posx < 1.0) {
				Turn();
			}
		} else if (collision_direction == DIR_LEFT || collision_direction == DIR_RIGHT) {
			Turn();
		}

		// Walking into the hero hurts him, and the Skwib walks away.
		if (collision_kind == COLLIDE_PLAYER && massive) {
			if (!ReportPlayerContact(collision_direction)) {
				return;
			}
			if (collision_direction != DIR_UNDEFINED) {
				velx = -velx;
			}
			Move(velx, vely, false, false);
		}
	}

	if (LevelKept(generation) && !dead && image) {
		Draw(Screen);
	}
}

void cSkwib::PlayerCollision(int new_direction)
{
	if (new_direction == DIR_DOWN) {
		// Stomped.
		pAudio->PlaySound("data/sounds/stomp_2.ogg");
		DownGrade();
		assert(pPlayer);
		pPlayer->bounce = true;
		int points = 0;
		if (color == SKWIB_BROWN) {
			points = 10;
		} else if (color == SKWIB_BLUE) {
			points = 50;
		} else {
			printf("Error : Skwib type : %d\n", type);
			return;
		}
		pPointsDisplay->AddPoints(points, static_cast<int>(pPlayer->posx), static_cast<int>(pPlayer->posy));
	} else if (new_direction == DIR_LEFT || new_direction == DIR_RIGHT || new_direction == DIR_UP) {
		if (!dead) {
			pPlayer->DownGrade();
		}
	}
}

void cSkwib::EnemyCollision(int new_direction)
{
	TurnAwayFrom(new_direction);
}

void cSkwib::DownGrade()
{
	dead = true;
	massive = false;
	SetImageNum(SKWIB_IMAGE_DEAD);
	// The flat image rests on the ground where the walking one stood; without
	// both pictures there is no height difference to make up.
	if (images.size() > SKWIB_IMAGE_DEAD && images[SKWIB_IMAGE_L] && images[SKWIB_IMAGE_DEAD]) {
		Move(0.0, images[SKWIB_IMAGE_L]->h - images[SKWIB_IMAGE_DEAD]->h, true, false);
	}
}

void cSkwib::DieStep()
{
	ShowDeadFor(32.0);
}
