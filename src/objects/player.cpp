#include "objects/player.h"

cPlayer::cPlayer(double x, double y) : cObjectSprite(x, y), god_mode(false)
{
	type = TYPE_PLAYER;
}

cPlayer::~cPlayer() {}

void cPlayer::StartClimbing() {}
