/*
 * Carries the hero's fireballs from the throw to their end. ThrowFireball creates them and puts
 * them in the hero's fireballs list; Update then animates a ball, adds gravity, moves it and
 * decides from what it ran into whether it bounces, passes through or is marked dead. A marked
 * ball is still drawn once more and is deleted by UpdateFireballs on the hero's next pass.
 */
#include "objects/fireball.h"

#include <cmath>

#include "core/animation.h"
#include "core/object_arrays.h"
#include "hud/player_points.h"
#include "objects/goldpiece.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

cFireball::cFireball(double x, double y, double new_velx, double new_vely)
	: cSprite(nullptr, x, y), dead(false), counter(0.0)
{
	array = ARRAY_ACTIVE;
	type = TYPE_FIREBALL;
	velx = new_velx;
	vely = new_vely;
	for (const char* name : {"1.png", "2.png", "3.png", "4.png"}) {
		images.push_back(GetImage(std::string("animation/fireball_1/") + name));
	}
	SetImage(images[0]);
}

cFireball::~cFireball()
{
	images.clear();
}

// An enemy hit by a fireball vanishes at once and leaves a gold piece.
static void BurnEnemy(cFireball* fireball, cSprite* enemy)
{
	pPointsDisplay->AddPoints(30, static_cast<int>(fireball->posx), static_cast<int>(fireball->posy));
	// CollideCheck is true when the enemy's own rectangle is free. The gold then takes the enemy's
	// corner, otherwise its centre: a blocked 40 by 40 enemy at 100, 200 gives 120, 220.
	const bool free = enemy->CollideCheck(static_cast<int>(enemy->posx), static_cast<int>(enemy->posy), enemy->rect.w,
	                                      enemy->rect.h, false) != 0;
	cGoldPiece* gold = free ? new cGoldPiece(enemy->posx, enemy->posy)
	                        : new cGoldPiece(enemy->posx + enemy->rect.w / 2, enemy->posy + enemy->rect.h / 2);
	// Made during play: the level save leaves it out.
	gold->spawned = true;
	AddActiveObject(gold);
	enemy->visible = false;
	enemy->DownGrade();
}

void cFireball::Update()
{
	const double sf = Framerate.SpeedFactor;

	counter += sf;
	if (counter < 3.0) {
		SetImage(images[0]);
	} else if (counter < 5.0) {
		SetImage(images[1]);
	} else if (counter < 7.0) {
		SetImage(images[2]);
	} else {
		SetImage(images[3]);
		// The last picture shows for a single update: at a speed factor of 1 the counter runs from
		// 1 to 7, which gives the pictures 2, 2, 2 and 1 updates.
		counter = 0.0;
	}

	if (posx <= 10.0) {
		dead = true;
	}
	if (vely < 30.0) {
		vely += 1.0 * sf;
	}

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		SDL_Rect other = GetCollisionObjectRect(this);
		SetCollisionDirection(&rect, &other);

		switch (collision_kind) {
		case COLLIDE_NONE:
		// The hero does not stop a ball; it moves on with collisions ignored.
		case COLLIDE_PLAYER: Move(velx, vely, false, true); break;
		case COLLIDE_ENEMY: {
			cSprite* enemy = ObjectAt(EnemyObjects, collision_index);
			if (!enemy) {
				break;
			}
			if (enemy->type == TYPE_DARTLE) {
				// Fireballs do not harm the bullet.
				pAudio->PlaySound("data/sounds/tock.ogg", -1, -1);
			} else {
				BurnEnemy(this, enemy);
			}
			dead = true;
			break;
		}
		default: {
			const cSprite* object =
				collision_kind == COLLIDE_ACTIVE ? ObjectAt(ActiveObjects, collision_index) : nullptr;
			if (vely < 1.0 && object && object->type == TYPE_HALFMASSIVE) {
				// Rising through a halfmassive platform.
				Move(velx, vely, false, true);
			} else if (!hit_bottom) {
				dead = true;  // a wall or a ceiling
			} else if (collision_direction == DIR_DOWN) {
				// Without sideways speed a ball would keep bouncing on one spot, so it dies on
				// landing. The fan's fifth ball, thrown at -90 degrees, ends this way.
				if (velx > -0.1 && velx < 0.1) {
					dead = true;
				}
				vely = -10.0;
			} else {
				dead = true;
			}
			break;
		}
		}
	}

	if (posx > pPlayer->posx + 2000.0 || posx < pPlayer->posx - 2000.0 ||
	    posy > pPlayer->posy + 2000.0 || posy < pPlayer->posy - 2000.0) {
		dead = true;
	}

	Draw(Screen);
}

void cPlayer::ThrowFireball(int mode)
{
	if (pobbin_type != POBBIN_FIRE || ducked) {
		return;
	}
	if (mode == 0) {
		// At most two single fireballs fly at once.
		if (fireballs.size() > 1) {
			return;
		}
		if (direction == DIR_RIGHT) {
			fireballs.push_back(new cFireball(posx + 20.0, posy + 45.0, 17.0, 0.0));
		} else {
			fireballs.push_back(new cFireball(posx + 8.0, posy + 45.0, -17.0, 0.0));
		}
		pAudio->PlaySound("data/sounds/fireball_1.ogg", 2, -1);
	} else if (mode == 1) {
		// Up to nine balls may still be in the list, so a fan can raise it to 19; mode 0 is then
		// refused until fewer than two are left.
		if (fireballs.size() > 9) {
			return;
		}
		// A fan over the upper half, from left-up to straight right.
		double angle = -180.0;
		for (int i = 0; i < 10; ++i) {
			// Stepping before use gives -162 to 0 degrees. y grows downward, so a negative sine
			// sends the ball up.
			angle += 18.0;
			cFireball* fireball = new cFireball(posx + rect.w / 2, posy + rect.h / 2, 0.0, 0.0);
			fireball->velx = std::cos(angle * M_PI / 180.0) * 15.0;
			fireball->vely = std::sin(angle * M_PI / 180.0) * 15.0;
			fireball->Move(fireball->velx * 6.0, fireball->vely + 6.0, true, false);
			fireballs.push_back(fireball);
		}
		pAnimationManager->Add(new cAnimation_2(posx + rect.w / 2, posy + rect.h / 3, 0.3, 10));
		pAudio->PlaySound("data/sounds/fireball_2.ogg", 2, -1);
	}
}

void cPlayer::ClearFireballs()
{
	for (cFireball* fireball : fireballs) {
		delete fireball;
	}
	// The deletes leave dangling pointers, so the list must be emptied before UpdateFireballs
	// walks it again.
	fireballs.clear();
}
