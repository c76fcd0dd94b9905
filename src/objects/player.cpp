// The hero's movement: walking, jumping, ducking, climbing and what his move
// runs into.
#include "objects/player.h"

#include "core/animation.h"
#include "core/object_arrays.h"
#include "hud/item_box.h"
#include "objects/fireball.h"
#include "objects/player_helpers.h"

cPlayer* pPlayer = nullptr;
cPlayerHooks PlayerHooks = {};

void SetPlayer(cPlayer* player)
{
	pPlayer = player;
}

cHeroSprite* HeroInPlay()
{
	return pPlayer;
}

using namespace player_detail;

namespace {

// Moves velx toward 0 by amount (scaled), never past it.
void SlowDown(double& velx, double amount)
{
	if (velx > 0.0) {
		velx -= amount * SF();
		if (velx < 0.0) {
			velx = 0.0;
		}
	} else if (velx < 0.0) {
		velx += amount * SF();
		if (velx > 0.0) {
			velx = 0.0;
		}
	}
}

// A position truncated toward zero, kept far inside the int range.
int Trunc(double v)
{
	const double limit = 1073741824.0;
	if (!(v > -limit)) {
		return -1073741824;  // also NaN
	}
	return v >= limit ? 1073741824 : static_cast<int>(v);
}

// The active object at that index is a climbable one.
bool IsClimbableActive(int kind, int index)
{
	if (kind != COLLIDE_ACTIVE) {
		return false;
	}
	const cSprite* obj = ObjectAt(ActiveObjects, index);
	return obj && obj->climbable;
}

}  // namespace

cPlayer::cPlayer(double x, double y)
	: cHeroSprite(x, y), pobbin_type(POBBIN_SMALL), invincible(0.0), blink_counter(0.0),
	  walk_counter(0.0), lives(3), jump_request(0.0), bounce(false), jump_accel(4.5), jump_factor(0.06),
	  jump_hold(0.0), ducked(false), gold(0), points(0)
{
	type = TYPE_PLAYER;
	state = PLAYER_FALL;
	direction = DIR_RIGHT;
	LoadImages(true);
	SetImageNum(PLAYER_IMG_STAND + DIR_RIGHT);
	SetPos(x, y);
}

cPlayer::~cPlayer()
{
	ClearFireballs();
}

void cPlayer::Update()
{
	// The editor shows the hero where he stands.
	if (EditorEnabled) {
		Draw(Screen);
		return;
	}

	// A pending jump starts on the ground the last frame left him on.
	if (jump_request != 0.0 && onground != GROUND_NONE) {
		Jump(17.0, 4.0, 0.06);
	} else if (bounce) {
		Jump(23.0, 3.2, 0.06);
	}

	// What he stands on, from a clean collision record.
	ResetCollision();
	CheckOnGround();
	if (onground != GROUND_NONE) {
		state = PLAYER_STAND;
	}
	// Out of a massive tile he was moved into; ducked he slides under it.
	if (!ducked) {
		PushOutOfMassive();
	}
	// The jump's boost and the climb.
	UpdateJump();
	UpdateClimbing();
	// Gravity, the walk and the friction of ground, slide or air.
	ApplyGravity();
	UpdateWalking();
	if (onground != GROUND_NONE) {
		if (ducked) {
			ApplySlideFriction();
		} else {
			ApplyGroundFriction();
		}
	} else {
		ApplyAirFriction();
	}

	// The move and what it ran into.
	const int moved = UpdatePosition();
	if (moved != MOVE_NO_COLLISION && !RespondToCollision(moved)) {
		// The death reset the hero; this frame's level is gone.
		return;
	}

	// The rectangle follows the position.
	rect.x = RectCoord(posx);
	rect.y = RectCoord(posy);

	AdvanceWalkAnimation();

	// The picture and the camera.
	UpdateImage();
	UpdateCamera(false);

	UpdateFireballs();

	// More than 100 pixels below the view.
	if (posy - (CameraY + 100.0) > LayoutScreenHeight() - static_cast<int>(rect.h)) {
		invincible = 0.0;
		DownGrade();
	}

	// The invincibility runs out.
	if (invincible > 0.0) {
		invincible -= SF();
		if (invincible < 0.0) {
			invincible = 0.0;
		}
	}
}

// --- The collision response

bool cPlayer::RespondToCollision(int moved)
{
	const cSprite* active = collision_kind == COLLIDE_ACTIVE ? ObjectAt(ActiveObjects, collision_index) : nullptr;
	// Landing on a cloud or a halfmassive tile is noticed by the next
	// frame's ground test alone.
	if (active && active->halfmassive) {
		return true;
	}
	if (collision_kind != COLLIDE_ENEMY) {
		ReboundFromBlock(moved);
	}
	if (!TellTouchedObject()) {
		return false;
	}
	if (state == PLAYER_JUMP && hit_top) {
		state = PLAYER_FALL;
	}
	StopAtContacts();
	return true;
}

void cPlayer::ReboundFromBlock(int moved)
{
	if (moved == MOVE_BLOCKED_BOTH && !ducked) {
		// Stuck in a corner: a weak rebound. The ground test clears the
		// record, so nothing after it finds a contact.
		CheckOnGround();
		vely = vely / -6.0;
		velx = velx / -10.0;
		jump_hold = 0.0;
		jump_request = 0.0;
	} else if (moved == MOVE_BLOCKED_Y && vely < 1.0 && state != PLAYER_CLIMB) {
		// The head bump: a box hit from below answers for itself.
		if (collision_kind == COLLIDE_MASSIVE) {
			PlayerSound("data/sounds/tock.ogg", 2);
		}
		vely = vely / -6.0;
		jump_request = 0.0;
	}
}

bool cPlayer::TellTouchedObject()
{
	cSprite* touched = nullptr;
	if (collision_kind == COLLIDE_ACTIVE) {
		touched = ObjectAt(ActiveObjects, collision_index);
	} else if (collision_kind == COLLIDE_ENEMY) {
		touched = ObjectAt(EnemyObjects, collision_index);
	}
	if (!touched) {
		return true;
	}
	const unsigned int generation = LevelGeneration();
	touched->PlayerCollision(collision_direction);
	return !LevelChangedSince(generation);
}

void cPlayer::StopAtContacts()
{
	const int x = Trunc(posx);
	const int y = Trunc(posy);
	const int w = rect.w;
	const int h = rect.h;
	// A side or the head or feet against a block stops that way, unless a
	// slimmer probe 10 pixels on finds the way free.
	if (collision_kind != COLLIDE_ENEMY) {
		const int side_w = static_cast<int>(w * 0.9);
		const int side_h = static_cast<int>(h * 0.6);
		if (hit_right && velx > 0.0) {
			if (!CollideCheck(x + 10, y, side_w, side_h, true)) {
				velx = 0.0;
			}
		} else if (hit_left && velx < 0.0) {
			if (!CollideCheck(x - 10, y, side_w, side_h, true)) {
				velx = 0.0;
			}
		}
		const int top_w = static_cast<int>(w * 0.6);
		const int top_h = static_cast<int>(h * 0.9);
		if (hit_bottom && vely > 0.0) {
			if (!CollideCheck(x, y + 10, top_w, top_h, true)) {
				vely = 0.0;
			}
		} else if (hit_top && vely < 0.0) {
			if (!CollideCheck(x, y - 10, top_w, top_h, true)) {
				vely = 0.0;
			}
		}
	}
	// The landing.
	if ((state == PLAYER_JUMP || state == PLAYER_FALL || state == PLAYER_CLIMB) && hit_bottom) {
		if (!CollideCheck(x, y + 2, static_cast<int>(w / 0.95), h, true)) {
			state = PLAYER_STAND;
		}
	}
}

// --- The steps of Update

void cPlayer::AdvanceWalkAnimation()
{
	if (state == PLAYER_CLIMB) {
		if (velx != 0.0 || vely != 0.0) {
			walk_counter += 0.7 * SF();
		}
	} else {
		walk_counter += 1.0 * SF();
	}
	if (velx != 0.0) {
		walk_counter += (velx < 0.0 ? -velx : velx) * 0.05 * SF();
	}
	if (walk_counter > 8.0) {
		walk_counter = 1.0;
	}
}

void cPlayer::UpdateFireballs()
{
	// A dead one goes up in flames. Each one in the list now is updated once.
	for (size_t i = 0; i < fireballs.size();) {
		cFireball* ball = fireballs[i];
		if (ball->dead) {
			pAnimationManager->Add(ball->posx + ball->rect.w / 2, ball->posy + ball->rect.h / 2, 1.0,
			                       ANIMATION_FIRE);
			delete ball;
			fireballs.erase(fireballs.begin() + static_cast<long>(i));
			continue;
		}
		ball->Update();
		++i;
	}
}

void cPlayer::ApplyGravity()
{
	if (onground != GROUND_NONE || state == PLAYER_CLIMB) {
		return;
	}
	if (vely < 25.0) {
		vely += 2.8 * SF();
	}
	if (state != PLAYER_JUMP && state != PLAYER_FALL) {
		state = PLAYER_FALL;
	}
}

void cPlayer::UpdateWalking()
{
	if (ducked || state == PLAYER_CLIMB || !DirectionHeld()) {
		return;
	}
	if (onground != GROUND_NONE) {
		Accelerate(1.0, 13.0, 1.8);
	} else {
		Accelerate(0.5, 13.0, 1.8);
	}
}

void cPlayer::ApplyGroundFriction()
{
	if (!DirectionHeld()) {
		SlowDown(velx, 1.1);
	}
	vely = 0.0;
}

void cPlayer::ApplySlideFriction()
{
	SlowDown(velx, 1.3);
}

void cPlayer::ApplyAirFriction()
{
	if (state != PLAYER_CLIMB && !DirectionHeld()) {
		SlowDown(velx, 0.05);
	}
}

void cPlayer::Accelerate(double accel, double max, double turn)
{
	if (state != PLAYER_JUMP && state != PLAYER_FALL && state != PLAYER_CLIMB) {
		state = PLAYER_WALK;
	}
	// The turn value is also the first push from a standstill; the limit
	// holds only on the side he faces.
	if (direction == DIR_RIGHT) {
		if (velx > 0.0) {
			velx += accel * SF();
			if (velx > max) {
				velx = max;
			}
		} else {
			velx += turn * SF();
		}
	} else if (direction == DIR_LEFT) {
		if (velx < 0.0) {
			velx -= accel * SF();
			if (velx < -max) {
				velx = -max;
			}
		} else {
			velx -= turn * SF();
		}
	}
}

// --- Jumping

void cPlayer::RequestJump()
{
	if (EditorEnabled || ducked || state == PLAYER_JUMP || state == PLAYER_CLIMB) {
		return;
	}
	jump_request = 8.0;
}

void cPlayer::Jump(double power, double accel, double factor)
{
	jump_accel = accel;
	jump_factor = factor;
	jump_hold = JumpKeyHeld() ? 10.0 : 2.0;
	// A stomp bounce is silent.
	if (!bounce) {
		PlayerSound(pobbin_type == POBBIN_SMALL ? "data/sounds/jump_small.ogg" : "data/sounds/jump.ogg", 1);
	}
	vely = -power;
	bounce = false;
	state = PLAYER_JUMP;
	jump_request = 0.0;
}

void cPlayer::UpdateJump()
{
	if (jump_request != 0.0) {
		jump_request -= SF();
		if (jump_request < 0.0) {
			jump_request = 0.0;
		}
	}
	if (state != PLAYER_JUMP) {
		return;
	}
	// Holding the key boosts the rise, the less the faster he already rises;
	// letting go brakes it and ends the boost six times faster.
	if (JumpKeyHeld()) {
		jump_hold -= SF();
		vely -= (jump_accel + vely * jump_factor) * SF();
	} else {
		vely += 1.0 * SF();
		jump_hold -= 6.0 * SF();
	}
	if (jump_hold <= 0.0) {
		state = PLAYER_FALL;
	}
}

// --- Walking and ducking

void cPlayer::StopWalking()
{
	if (state != PLAYER_STAND && state != PLAYER_FALL && state != PLAYER_JUMP && state != PLAYER_CLIMB) {
		state = PLAYER_STAND;
	}
}

namespace {

// The size of an image slot, or the current size while it has no picture.
void SlotSize(const cPlayer* player, int slot, int& w, int& h)
{
	const SDL_Surface* img =
		static_cast<size_t>(slot) < player->images.size() ? player->images[static_cast<size_t>(slot)] : nullptr;
	w = img ? img->w : player->rect.w;
	h = img ? img->h : player->rect.h;
}

}  // namespace

void cPlayer::StartDucking()
{
	if ((state != PLAYER_STAND && state != PLAYER_WALK) || onground != GROUND_MASSIVE || ducked) {
		return;
	}
	int stand_w, stand_h, duck_w, duck_h;
	SlotSize(this, PLAYER_IMG_STAND, stand_w, stand_h);
	SlotSize(this, PLAYER_IMG_DUCK, duck_w, duck_h);
	rect.w = static_cast<Uint16>(duck_w);
	rect.h = static_cast<Uint16>(duck_h);
	// The feet stay on the ground.
	Move(0.0, stand_h - duck_h, true, false);
	vely = 0.0;
	ducked = true;
	state = PLAYER_STAND;
}

void cPlayer::StopDucking()
{
	if (!ducked) {
		return;
	}
	int stand_w, stand_h, duck_w, duck_h;
	SlotSize(this, PLAYER_IMG_STAND, stand_w, stand_h);
	SlotSize(this, PLAYER_IMG_DUCK, duck_w, duck_h);
	rect.w = static_cast<Uint16>(stand_w);
	rect.h = static_cast<Uint16>(stand_h);
	Move(0.0, -(stand_h - duck_h), true, true);
	ducked = false;
	state = PLAYER_STAND;
}

// --- Climbing

void cPlayer::StartClimbing()
{
	if (ducked || state == PLAYER_CLIMB) {
		return;
	}
	velx = 0.0;
	vely = 0.0;
	onground = GROUND_NONE;
	state = PLAYER_CLIMB;
}

void cPlayer::UpdateClimbing()
{
	if (state != PLAYER_CLIMB) {
		return;
	}
	// Only the keyboard steers a climb; Update applies the speeds.
	velx = 0.0;
	vely = 0.0;
	if (LeftKeyHeld()) {
		velx = -2.0;
	} else if (RightKeyHeld()) {
		velx = 2.0;
	}
	if (UpKeyHeld()) {
		vely = -6.0;
	} else if (DownKeyHeld()) {
		vely = 6.0;
	}

	const int w = static_cast<int>(rect.w * 0.85);
	const int h = static_cast<int>(rect.h * 0.7);
	CollideCheck(Trunc(posx), Trunc(posy), w, h, false);
	if (!IsClimbableActive(collision_kind, collision_index)) {
		// He has left the climbable object.
		state = PLAYER_FALL;
	} else if (vely < 0.0) {
		// Not above the climbable object's top.
		ResetCollision();
		CollideCheck(Trunc(posx), Trunc(posy + vely * SF() - 1.0), w, h, false);
		if (!IsClimbableActive(collision_kind, collision_index)) {
			vely = 0.0;
		}
	}
	ResetCollision();
}

// --- Placing

bool cPlayer::TryMove(double dx, double dy, bool only_check)
{
	if (CollideCheck(Trunc(posx + dx), Trunc(posy + dy), 0, 0, false)) {
		if (!only_check) {
			Move(dx, dy, true, true);
		}
		return true;
	}
	if (CollideCheck(Trunc(posx - dx), Trunc(posy - dy), 0, 0, false)) {
		if (!only_check) {
			Move(-dx, -dy, true, false);
		}
		return true;
	}
	return false;
}

void cPlayer::ResetToStart()
{
	SetPos(start_posx, start_posy);
	direction = DIR_RIGHT;
	state = PLAYER_FALL;
	ducked = false;
	jump_hold = 0.0;
	bounce = false;
	jump_accel = 0.0;
	jump_factor = 0.0;
	jump_request = 0.0;
	velx = 0.0;
	vely = 0.0;
	ResetCollision();
	walk_counter = 0.0;
	onground = GROUND_NONE;
	CameraX = 0.0;
	CameraY = 0.0;
	blink_counter = 0.0;
	invincible = 0.0;
	pItemBox->ResetItem();
}
