/*
 * Animates gold pieces and pays them out. A placed piece waits inside the view until the hero's
 * rectangle overlaps it, then hides itself and adds points and gold. The bouncing kind shares the
 * pictures and the counter but replaces Update, so it only flies and does not test for the hero.
 */
#include "objects/goldpiece.h"

#include <cstdlib>

#include "core/animation.h"
#include "core/collision.h"
#include "hud/gold_display.h"
#include "hud/player_points.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/screen_size.h"
#include "platform/video.h"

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
	if (!visible) {
		return;
	}
	// Outside the view in x a piece is neither collected nor drawn.
	const double screen_w = LayoutScreenWidth();
	if (posx + rect.w < CameraX || posx > CameraX + screen_w) {
		return;
	}

	if (RectIntersect(&rect, &pPlayer->rect)) {
		// Once hidden, the piece returns at the top of its next Update, so it pays only once.
		visible = false;
		pPointsDisplay->AddPoints(5, static_cast<int>(posx) + rect.w / 2, static_cast<int>(posy) + 2);
		pAnimationManager->Add(posx + rect.w / 3, posy + 5.0, 1.0, ANIMATION_LIGHT);
		pGoldDisplay->AddGold(1);
		pAudio->PlaySound("data/sounds/goldpiece.ogg", 1, -1);
		return;
	}

	counter += Framerate.SpeedFactor;
	// The reset keeps the picture index at 3 or below, off the empty fifth slot: 15.9 gives 3,
	// while 16 would give 4.
	if (static_cast<int>(counter) > 15) {
		counter = 0.0;
	}
	// Each of the four frames shows for 4 frames.
	SetImage(images[static_cast<int>(counter * 0.25)]);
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

void cBouncingGoldPiece::Update()
{
	if (!visible) {
		return;
	}
	Move(velx, vely, false, true);
	counter += Framerate.SpeedFactor;
	// This counter is not reset here; the modulo wraps it instead, so 5 shows images[2] and 9
	// shows images[0].
	SetImage(images[(static_cast<int>(counter) % 8) / 2]);
	Draw(Screen);
}
