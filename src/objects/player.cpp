#include "objects/player.h"

cPlayer::cPlayer(double x, double y) : cObjectSprite(x, y)
{
	type = TYPE_PLAYER;
}

cPlayer::~cPlayer() {}
