#include "objects/player.h"

#include "core/globals.h"

cPlayer::cPlayer(double x, double y)
	: cObjectSprite(x, y), pobbin_type(POBBIN_SMALL), god_mode(false), lives(3), gold(0), points(0),
	  jump_request(0.0), bounce(false), jump_accel(4.5), jump_factor(0.06), ducked(false),
	  invincible(0.0)
{
	type = TYPE_PLAYER;
	state = PLAYER_FALL;
	direction = DIR_RIGHT;
}

cPlayer::~cPlayer()
{
	ClearFireballs();
}

void cPlayer::RequestJump()
{
	if (EditorEnabled || ducked || state >= PLAYER_JUMP) {
		return;
	}
	jump_request = 8.0;
}

void cPlayer::Jump(double power, double accel, double factor)
{
	jump_accel = accel;
	jump_factor = factor;
	vely = -power;
	bounce = false;
	state = PLAYER_JUMP;
	jump_request = 0.0;
}

void cPlayer::StopWalking()
{
	if (state != PLAYER_STAND && state != PLAYER_FALL && state != PLAYER_JUMP &&
	    state != PLAYER_CLIMB) {
		state = PLAYER_STAND;
	}
}

void cPlayer::StartDucking()
{
	if ((state != PLAYER_STAND && state != PLAYER_WALK) || onground != GROUND_MASSIVE || ducked) {
		return;
	}
	vely = 0.0;
	ducked = true;
	state = PLAYER_STAND;
}

void cPlayer::StopDucking()
{
	if (!ducked) {
		return;
	}
	ducked = false;
	state = PLAYER_STAND;
}

void cPlayer::FinishLevel() {}

void cPlayer::DrawImage(int slot)
{
	SetImageNum(slot);
	Draw(Screen);
}

void cPlayer::StartClimbing() {}
void cPlayer::GetItem(int, bool) {}
