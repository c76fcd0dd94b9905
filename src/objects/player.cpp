#include "objects/player.h"

cPlayer::cPlayer(double x, double y)
	: cObjectSprite(x, y), pobbin_type(POBBIN_SMALL), god_mode(false), lives(3), gold(0), points(0)
{
	type = TYPE_PLAYER;
}

cPlayer::~cPlayer() {}

void cPlayer::StartClimbing() {}

void cPlayer::GetItem(int, bool) {}
