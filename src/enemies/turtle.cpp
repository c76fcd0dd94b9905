#include "enemies/turtle.h"

#include <cassert>
#include <cstdio>

#include "core/object_arrays.h"
#include "hud/player_points.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/screen_size.h"
#include "platform/video.h"

// The twelve images, in the order they are loaded.
enum {
	TURTLE_IMAGE_SHELL = 0,
	TURTLE_IMAGE_SHELL_BLINK = 1,
	TURTLE_IMAGE_LEFT_1 = 2,
	TURTLE_IMAGE_LEFT_2 = 3,
	TURTLE_IMAGE_RIGHT_1 = 4,
	TURTLE_IMAGE_RIGHT_2 = 5,
	TURTLE_IMAGE_SPIN_FRONT = 6,
	TURTLE_IMAGE_TURN_LEFT = 7,
	TURTLE_IMAGE_TURN_RIGHT = 8,
	TURTLE_IMAGE_SPIN_LEFT = 9,
	TURTLE_IMAGE_SPIN_RIGHT = 10,
	TURTLE_IMAGE_DEAD = 11
};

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
	SetImageNum(TURTLE_IMAGE_RIGHT_1);
	SetPos(x, y);
}

cTurtle::~cTurtle() = default;

static bool SideDirection(int direction)
{
	return direction == DIR_LEFT || direction == DIR_RIGHT;
}

void cTurtle::Update()
{
	if (UpdateDying()) {
		return;
	}
	// Far from the hero it is left alone; a sliding shell keeps going farther.
	if (FarFromPlayer(turtle_state == TURTLE_SLIDING ? 10000.0 : 4000.0)) {
		return;
	}

	switch (turtle_state) {
	case TURTLE_WALKING: UpdateWalking(); break;
	case TURTLE_SHELL: UpdateShell(); break;
	case TURTLE_SLIDING: UpdateSliding(); break;
	default: break;
	}
}

void cTurtle::UpdateWalking()
{
	const double sf = Framerate.SpeedFactor;

	velx = velx >= 0.0 ? 4.0 : -4.0;
	// The turning timer: the turning image shows while it runs.
	if (state_counter != 0.0) {
		state_counter -= sf;
	}
	anim_counter += sf;
	if (anim_counter > 16.0) {
		anim_counter = 1.0;
	}
	if (state_counter < 1.0) {
		const bool left = velx < 0.0;
		if (anim_counter > 8.0) {
			SetImageNum(left ? TURTLE_IMAGE_LEFT_1 : TURTLE_IMAGE_RIGHT_1);
		} else {
			SetImageNum(left ? TURTLE_IMAGE_LEFT_2 : TURTLE_IMAGE_RIGHT_2);
		}
	}

	Fall(2.0, 0.1);

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		bool turn;
		if (collision_kind == COLLIDE_NONE || collision_kind == COLLIDE_PLAYER || hit_bottom) {
			// Only the level's left edge turns it here; landing never does.
			turn = posx < 1.0;
		} else {
			turn = SideDirection(collision_direction);
		}
		if (turn) {
			SetImageNum(velx > 0.0 ? TURTLE_IMAGE_TURN_RIGHT : TURTLE_IMAGE_TURN_LEFT);
			state_counter = 6.0;
			Turn();
		}

		if (collision_kind == COLLIDE_PLAYER) {
			if (!ReportPlayerContact(collision_direction) || dead || !image) {
				return;
			}
			velx = -velx;
			Draw(Screen);
			return;
		}
	}
	Draw(Screen);
}

void cTurtle::UpdateShell()
{
	const double sf = Framerate.SpeedFactor;

	state_counter += sf;
	const int n = static_cast<int>(state_counter);
	if (n < 160) {
		SetImageNum(TURTLE_IMAGE_SHELL);
	} else if (n < 192) {
		// It blinks before it wakes.
		SetImageNum(n % 5 == 1 ? TURTLE_IMAGE_SHELL_BLINK : TURTLE_IMAGE_SHELL);
	} else {
		state_counter = 0.0;
		turtle_state = TURTLE_WALKING;
		state = 1;
		if (image_num != TURTLE_IMAGE_LEFT_1) {
			// The taller walker stands where the shell lay.
			Move(0.0, ImageHeight(TURTLE_IMAGE_SHELL) - ImageHeight(TURTLE_IMAGE_LEFT_1) - 1, true, true);
		}
		SetImageNum(TURTLE_IMAGE_LEFT_1);
	}

	if (velx != 0.0) {
		AddVelocity(-0.2 * velx, 0.0);
		if (velx > -0.3 && velx < 0.3) {
			velx = 0.0;
		}
	}

	Fall(1.2, 0.1);

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		if (SideDirection(collision_direction) && collision_kind != COLLIDE_PLAYER) {
			Turn();
		} else if (collision_kind == COLLIDE_PLAYER) {
			if (!ReportPlayerContact(collision_direction) || dead || !image) {
				return;
			}
			Turn();
		}
	}
	Draw(Screen);
}

void cTurtle::UpdateSliding()
{
	const double sf = Framerate.SpeedFactor;

	// Launch: the shell always slides away from the hero.
	if (velx != shell_speed && velx != -shell_speed) {
		const double player_centre = pPlayer->posx + pPlayer->rect.w / 2;
		velx = player_centre < posx + rect.w / 2.0 ? shell_speed : -shell_speed;
	}

	state_counter += sf;
	if (kick_immunity > 0.0) {
		kick_immunity -= sf;
		if (kick_immunity < 0.0) {
			kick_immunity = 0.0;
		}
	}

	// A spin of nine frames.
	if (static_cast<unsigned int>(state_counter) > 8) {
		state_counter = 0.0;
	}
	const int n = static_cast<int>(state_counter);
	const bool right = velx > 0.0;
	if (n < 2) {
		SetImageNum(right ? TURTLE_IMAGE_SPIN_RIGHT : TURTLE_IMAGE_SPIN_LEFT);
	} else if (n < 4) {
		SetImageNum(TURTLE_IMAGE_SHELL);
	} else if (n < 6) {
		SetImageNum(right ? TURTLE_IMAGE_SPIN_LEFT : TURTLE_IMAGE_SPIN_RIGHT);
	} else {
		SetImageNum(TURTLE_IMAGE_SPIN_FRONT);
	}

	Fall(1.5, 0.1);

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		// Bounce off walls and boxes, and off the level's left edge, which
		// records no object.
		if (SideDirection(collision_direction) &&
		    (collision_kind == COLLIDE_MASSIVE || collision_kind == COLLIDE_ACTIVE)) {
			Turn();
		} else if (posx < 1.0) {
			Turn();
		}

		if (collision_kind == COLLIDE_ACTIVE && SideDirection(collision_direction)) {
			// A box is pushed away and gives its content.
			if (cSprite* object = ObjectAt(ActiveObjects, collision_index)) {
				object->EnemyCollision(collision_direction);
			}
		} else if (collision_kind == COLLIDE_ENEMY) {
			if (cSprite* enemy = ObjectAt(EnemyObjects, collision_index)) {
				pAudio->PlaySound("data/sounds/stomp_3.ogg", -1, -1);
				assert(pPointsDisplay);
				const int width = image ? image->w : rect.w;
				pPointsDisplay->AddPoints(35, static_cast<int>(posx) + width / 3, static_cast<int>(posy) - 5);
				enemy->DownGrade();
				// The shell runs on through it.
				Move(velx, vely, false, false);
			}
		} else if (collision_kind == COLLIDE_PLAYER) {
			if (kick_immunity == 0.0 && pPlayer->invincible == 0.0) {
				if (!ReportPlayerContact(collision_direction) || dead || !image) {
					return;
				}
				if (hit_left) {
					velx = shell_speed;
				} else if (hit_right) {
					velx = -shell_speed;
				}
				Move(velx, vely, false, false);
			} else {
				// Through the hero: for this one move the collision test
				// takes the shell for the hero and leaves him out.
				type = TYPE_PLAYER;
				Move(velx, vely, false, false);
				type = TYPE_TURTLE;
			}
		}
	}

	DrawAlive();
}

void cTurtle::PlayerCollision(int new_direction)
{
	if ((turtle_state == TURTLE_SLIDING && kick_immunity != 0.0) || dead) {
		return;
	}

	if (new_direction == DIR_DOWN) {
		int points = 0;
		switch (turtle_state) {
		case TURTLE_WALKING: points = 25; break;
		case TURTLE_SHELL: points = 10; break;
		case TURTLE_SLIDING: points = 5; break;
		default: printf("Turtle state error : %d\n", state); break;
		}
		if (points) {
			pPointsDisplay->AddPoints(points, static_cast<int>(pPlayer->posx), static_cast<int>(pPlayer->posy));
		}

		if (turtle_state == TURTLE_WALKING) {
			state = 0;
			turtle_state = TURTLE_SHELL;
			state_counter = 0.0;
			// The shell drops by the height difference less 5 and lands by gravity.
			Move(0.0, ImageHeight(TURTLE_IMAGE_LEFT_1) - ImageHeight(TURTLE_IMAGE_SHELL) - 5, true, true);
		} else if (turtle_state == TURTLE_SHELL) {
			// The next update launches it away from the hero.
			turtle_state = TURTLE_SLIDING;
			state = 2;
			state_counter = 0.0;
		} else if (turtle_state == TURTLE_SLIDING) {
			// It keeps its speed, which the resting shell's friction takes away.
			state_counter = 0.0;
			state = 0;
			turtle_state = TURTLE_SHELL;
		}

		pAudio->PlaySound("data/sounds/stomp_1.ogg", -1, -1);
		massive = true;
		pPlayer->bounce = true;
		return;
	}

	if (turtle_state == TURTLE_SHELL) {
		// The kick.
		if (new_direction == DIR_LEFT) {
			Move(-5.0, 0.0, true, false);
		} else if (new_direction == DIR_RIGHT || new_direction == DIR_UP) {
			Move(5.0, 0.0, true, false);
		} else {
			return;
		}
		turtle_state = TURTLE_SLIDING;
		state = 2;
		kick_immunity = 4.16;
		return;
	}

	if ((turtle_state == TURTLE_WALKING || turtle_state == TURTLE_SLIDING) && SideDirection(new_direction) &&
	    pPlayer) {
		pPlayer->DownGrade();
	}
}

void cTurtle::EnemyCollision(int new_direction)
{
	// A sliding shell is not turned by what runs into it.
	if (state == 2) {
		return;
	}
	TurnAwayFrom(new_direction);
}

void cTurtle::DownGrade()
{
	dead = true;
	massive = false;
	SetImageNum(TURTLE_IMAGE_DEAD);
	state_counter = 0.0;
}

void cTurtle::DieStep()
{
	state_counter += Framerate.SpeedFactor;
	const int screen_h = LayoutScreenHeight();
	if (state_counter < 5.0) {
		// The dead shell jumps up, then falls out through everything.
		Move(0.0, -5.0, false, true);
	} else if (posy < screen_h + rect.h) {
		Move(0.0, 20.0, false, true);
	} else {
		turtle_state = 0;
		visible = false;
		state = 0;
	}
	Draw(Screen);
}
