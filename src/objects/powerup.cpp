/*
 * Items run on their own Update: a visible item tests its rect against the hero's, and on contact
 * Collect hides it, passes its type to the hero's GetItem and shows the points. Mushrooms also
 * fall, walk and turn at walls, while the plant and the moon stay in place and change pictures by
 * counter. The derived Update methods return at once for a hidden item, so a collected one does
 * nothing in later frames.
 */
#include "objects/powerup.h"

#include <cstdio>

#include "core/collision.h"
#include "hud/player_points.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

cPowerUp::cPowerUp(double x, double y) : cActiveSprite(x, y), counter(0.0)
{
	type = TYPE_POWERUP;
	massive = false;
	visible = true;
	SetPos(x, y);
}

cPowerUp::~cPowerUp() = default;

void cPowerUp::Update()
{
	Draw(Screen);
}

void cPowerUp::PlayerCollision(int) {}
void cPowerUp::BoxCollision(int, SDL_Rect*) {}

bool cPowerUp::TouchesPlayer() const
{
	return RectIntersect(&rect, &pPlayer->rect);
}

void cPowerUp::Collect(int points, int points_dy)
{
	visible = false;
	// This call can take about 900 ms: a red mushroom that makes a small hero grow plays six
	// frames of 150 ms. The points appear after it.
	pPlayer->GetItem(type, false);
	pPointsDisplay->AddPoints(points, static_cast<int>(posx) + rect.w / 2, static_cast<int>(posy) + points_dy);
}

cMushroom::cMushroom(double x, double y, int new_type) : cPowerUp(x, y)
{
	visible = true;
	massive = false;
	if (new_type == TYPE_MUSHROOM_RED) {
		SetImage(GetImage("game/items/mushroom_red.png"));
	} else if (new_type == TYPE_MUSHROOM_GREEN) {
		SetImage(GetImage("game/items/mushroom_green.png"));
	} else {
		// Never drawn and never collected.
		printf("Warning Unknown Mushroom type : %d\n", new_type);
		visible = false;
	}
	type = new_type;
	SetPos(x, y);
	velx = 3.0;
}

cMushroom::~cMushroom() = default;

void cMushroom::Turn()
{
	velx = -velx;
	Move(velx, vely, false, false);
}

void cMushroom::Update()
{
	if (!visible) {
		return;
	}
	if (TouchesPlayer()) {
		// It still moves on in this frame, unseen.
		Collect(type == TYPE_MUSHROOM_GREEN ? 1000 : 500, 3);
	}

	// A true result means the pixel row below is free, so the mushroom is in the air.
	onground = CollideCheck(static_cast<int>(posx), static_cast<int>(posy) + 1, 0, 0, false) ? GROUND_NONE
	                                                                                            : GROUND_MASSIVE;
	if (onground == GROUND_NONE && vely < 50.0) {
		// At rest or rising it gets 2.5; already falling it gets 0.5 plus 5 percent of its speed,
		// so 1.0 at speed 10.
		AddVelocity(0.0, vely > 0.0 ? vely * 0.05 + 0.5 : 2.5);
	} else {
		vely = 0.0;
	}

	if (UpdatePosition() != MOVE_NO_COLLISION) {
		const bool sideways = collision_direction == DIR_LEFT || collision_direction == DIR_RIGHT;
		if ((collision_kind == COLLIDE_MASSIVE || collision_kind == COLLIDE_ACTIVE) && sideways) {
			// Walls and boxes.
			Turn();
		} else if (posx == 0.0 && collision_direction == DIR_LEFT) {
			// The level's left edge.
			Turn();
		}
	}
	Draw(Screen);
}

void cMushroom::BoxCollision(int new_direction, SDL_Rect* box_rect)
{
	if (new_direction != DIR_DOWN || !box_rect) {
		return;
	}
	const double bx = box_rect->x;
	// With the box at x 100, a mushroom at 110 walking left turns right, while one walking right
	// keeps its way.
	if ((posx > bx && velx < 0.0) || (posx < bx && velx > 0.0)) {
		velx = -velx;
	}
	vely = -30.0;
	// Lifts it off the box at once. If it still stood there, the next Update would find ground and
	// zero vely, which ends the jump.
	Move(velx, -30.0, false, true);
	onground = GROUND_NONE;
}

cFirePlant::cFirePlant(double x, double y) : cPowerUp(x, y)
{
	type = TYPE_FIREPLANT;
	visible = true;
	massive = false;
	image_1 = GetImage("game/items/flower_red_1.png");
	image_2 = GetImage("game/items/flower_red_2.png");
	SetImage(image_1);
	SetPos(x, y);
}

cFirePlant::~cFirePlant()
{
	// The image cache owns these pictures, so they are dropped here and not freed.
	image_1 = nullptr;
	image_2 = nullptr;
}

void cFirePlant::Update()
{
	if (!visible) {
		return;
	}
	// The two pictures take turns every 16 frames.
	counter += Framerate.SpeedFactor;
	const int c = static_cast<int>(counter);
	if (c <= 15) {
		SetImage(image_2);
	} else if (c <= 31) {
		SetImage(image_1);
	} else {
		counter = 0.0;
	}

	if (TouchesPlayer()) {
		Collect(700, 0);
	}
	Draw(Screen);
}

cMoon::cMoon(double x, double y) : cPowerUp(x, y)
{
	type = TYPE_MOON;
	visible = true;
	massive = false;
	image_1 = GetImage("game/items/moon_1.png");
	image_2 = GetImage("game/items/moon_2.png");
	image_3 = GetImage("game/items/moon_3.png");
	SetImage(image_1);
	SetPos(x, y);
}

cMoon::~cMoon()
{
	image_1 = nullptr;
	image_2 = nullptr;
	image_3 = nullptr;
}

void cMoon::Update()
{
	if (!visible) {
		return;
	}
	counter += Framerate.SpeedFactor;
	const int c = static_cast<int>(counter);
	// At speed factor 1, counts 1 to 80 show the first picture, 81 to 96 the second and 97 to 106
	// the third; then the counter restarts.
	if (c > 96) {
		SetImage(image_3);
	} else if (c > 80) {
		SetImage(image_2);
	} else if (c > 0) {
		SetImage(image_1);
	}
	if (counter > 105.6) {
		counter = 0.0;
	}

	if (TouchesPlayer()) {
		Collect(4000, 0);
	}
	Draw(Screen);
}
