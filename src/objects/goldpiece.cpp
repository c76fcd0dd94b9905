#include "objects/goldpiece.h"

#include <cstdlib>

#include "core/globals.h"
#include "core/video.h"

cGoldPiece::cGoldPiece(double x, double y) : cActiveSprite(x, y), counter(0.0)
{
	images[0] = GetImage("animation/goldpiece_1/1.png");
	images[1] = GetImage("animation/goldpiece_1/2.png");
	images[2] = GetImage("animation/goldpiece_1/3.png");
	images[3] = GetImage("animation/goldpiece_1/4.png");
	images[4] = nullptr;
	type = TYPE_GOLDPIECE;
	SetImage(images[0]);
	counter = rand() % 3;
	SetPos(x, y);
	massive = false;
	visible = true;
}

cGoldPiece::~cGoldPiece()
{
	for (SDL_Surface*& slot : images) {
		slot = nullptr;
	}
}

void cGoldPiece::Update()
{
	Draw(Screen);
}

cBouncingGoldPiece::cBouncingGoldPiece(double x, double y) : cGoldPiece(x + 5.0, y)
{
	type = TYPE_BOUNCINGGOLDPIECE;
	counter = rand() % 4 + 1;
	massive = false;
	visible = true;
	SetPos(x, y);
	vely = -18.0;
}

cBouncingGoldPiece::~cBouncingGoldPiece() = default;
