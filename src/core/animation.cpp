/*
 * Plays short particle effects and frees them when they end. The manager owns the animations it is
 * given; its Update runs each one, which advances a counter, picks a picture for every particle
 * and blits it relative to the camera. An animation ends itself by clearing visible, and the
 * manager then deletes it in the same pass. Sparkles and fire bursts share the base class's
 * counter, speed and drawing.
 */
#include "core/animation.h"

#include <cstdio>
#include <cstdlib>

#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

cAnimationManager* pAnimationManager = nullptr;

// The low 16 bits of rand() as a signed number, taken modulo the range as
// an unsigned number: below the range, whatever the sign.
static int RandomBelow(int range)
{
	// Also keeps the modulo below from dividing by zero.
	if (range <= 0) {
		return 0;
	}
	const Sint16 r = static_cast<Sint16>(rand() & 0xFFFF);
	// With r = -1 and a range of 20, the unsigned value 4294967295 leaves 15.
	return static_cast<int>(static_cast<unsigned int>(static_cast<int>(r)) % static_cast<unsigned int>(range));
}

cAnimation::cAnimation(double x, double y, double new_speed)
	: cSprite(nullptr, x, y), speed(new_speed), counter(0.0)
{
	array = ARRAY_ANIM;
	type = TYPE_ACTIVESPRITE;
	spawned = true;
	massive = false;
}

cAnimation::~cAnimation() = default;

void cAnimation::Update() {}

void cAnimation::BlitAt(int x, int y)
{
	// A null image is normal here: the sparkle selects none for some points, which then stay
	// undrawn.
	if (!image || !Screen) {
		return;
	}
	SDL_Rect dest;
	dest.x = RectCoord(x);
	dest.y = RectCoord(y);
	dest.w = static_cast<Uint16>(image->w);
	dest.h = static_cast<Uint16>(image->h);
	SDL_BlitSurface(image, nullptr, Screen, &dest);
}

cAnimation_1::cAnimation_1(double x, double y, double new_speed, int range_y, int range_x)
	: cAnimation(x, y, new_speed)
{
	images.push_back(GetImage("animation/light_1/1.png"));
	images.push_back(GetImage("animation/light_1/2.png"));
	images.push_back(GetImage("animation/light_1/3.png"));

	for (int i = 0; i < 4; ++i) {
		SDL_Rect point;
		point.x = static_cast<Sint16>(RandomBelow(range_x));
		point.y = static_cast<Sint16>(RandomBelow(range_y));
		point.w = 0;
		point.h = 0;
		points.push_back(point);
	}
}

cAnimation_1::~cAnimation_1() = default;

void cAnimation_1::Update()
{
	if (!visible) {
		return;
	}
	counter += speed * Framerate.SpeedFactor;

	// Images per counter band and point: 0 none, 1 to 3 the three pictures.
	static const int bands[4][4] = {
		{0, 1, 2, 1},
		{1, 2, 3, 2},
		{2, 3, 1, 1},
		{1, 2, 0, 1},
	};
	// The limits belong to the upper band: exactly 3.0 gives band 1. As the animation ends above
	// 11, band -1 comes up only when a single step jumps from 11 or less to 12 or more.
	const int band = counter < 3.0 ? 0 : counter < 6.0 ? 1 : counter < 9.0 ? 2 : counter < 12.0 ? 3 : -1;
	// Camera minus position, so subtracting it turns a point's offset into a screen position:
	// camera 100, animation at 130 and point 5 give 5 - (-30) = 35.
	const int ox = static_cast<int>(CameraX - posx);
	const int oy = static_cast<int>(CameraY - posy);

	for (size_t i = 0; i < points.size(); ++i) {
		// From 12 on each point keeps the picture the one before it left.
		if (band >= 0) {
			const int n = bands[band][i % 4];
			SetImage(n ? images[n - 1] : nullptr);
		}
		BlitAt(points[i].x - ox, points[i].y - oy);
		if (counter > 11.0 || counter < 0.0) {
			visible = false;
		}
	}
}

cAnimation_2::cAnimation_2(double x, double y, double new_speed, int count) : cAnimation(x, y, new_speed)
{
	images.push_back(GetImage("animation/fire_1/4.png"));
	images.push_back(GetImage("animation/fire_1/3.png"));
	images.push_back(GetImage("animation/fire_1/2.png"));
	images.push_back(GetImage("animation/fire_1/1.png"));

	for (int i = 0; i < count; ++i) {
		cFireParticle particle;
		particle.x = 0.0;
		particle.y = 0.0;
		// Speeds run from -2.5 to 2.4 per frame on each axis, and life starts at a whole number
		// from 8 to 12.
		particle.vx = (rand() % 50 - 25) / 10.0;
		particle.vy = (rand() % 50 - 25) / 10.0;
		particle.life = rand() % 5 + 8;
		particles.push_back(particle);
	}
}

cAnimation_2::~cAnimation_2() = default;

void cAnimation_2::Update()
{
	if (!visible) {
		return;
	}
	const double step = speed * Framerate.SpeedFactor;
	counter += step;

	for (cFireParticle& p : particles) {
		// The flight is per frame; only the burning down follows the frame rate.
		p.x += p.vx;
		p.y += p.vy;
		// At a step of 1 a life of 12 shows the first picture for four frames (12 to 9), the
		// second for 8 to 6, the third for 5 and 4, and the last for 3 to 1.
		if (p.life > 8.0) {
			SetImage(images[0]);
		} else if (p.life > 5.0) {
			SetImage(images[1]);
		} else if (p.life > 3.0) {
			SetImage(images[2]);
		} else if (p.life > 0.0) {
			SetImage(images[3]);
		}
		BlitAt(static_cast<int>(p.x - (CameraX - posx)), static_cast<int>(p.y - (CameraY - posy)));
		p.life -= step;
	}
	// The whole burst ends by the counter, not by the particles' lives. The test below 0 also ends
	// one that runs with a negative speed.
	if (counter > 11.0 || counter < 0.0) {
		visible = false;
	}
}

cAnimationManager::cAnimationManager() {}

cAnimationManager::~cAnimationManager()
{
	DeleteAll();
}

void cAnimationManager::Add(cAnimation* animation)
{
	if (animation) {
		animations.push_back(animation);
	}
}

void cAnimationManager::Add(double x, double y, double speed, int type)
{
	switch (type) {
	// The y range comes before the x range: points fall within 0 to 19 across and 0 to 39 down.
	case ANIMATION_LIGHT: Add(new cAnimation_1(x, y, speed, 40, 20)); break;
	case ANIMATION_FIRE: Add(new cAnimation_2(x, y, speed, 5)); break;
	default: printf("Invalid Animation Type : %d\n", type); break;
	}
}

void cAnimationManager::Update()
{
	// The entry that moves into a freed index waits for the next frame.
	for (size_t i = 0; i < animations.size(); ++i) {
		cAnimation* animation = animations[i];
		if (!animation) {
			continue;
		}
		animation->Update();
		// visible is read before Delete, after which the local pointer must not be used.
		if (!animation->visible) {
			Delete(static_cast<unsigned int>(i));
		}
	}
}

void cAnimationManager::Delete(unsigned int index)
{
	if (index >= animations.size()) {
		return;
	}
	delete animations[index];
	animations.erase(animations.begin() + index);
}

void cAnimationManager::DeleteAll()
{
	for (cAnimation* animation : animations) {
		delete animation;
	}
	// Without this the vector would keep pointers to deleted animations; afterwards the manager
	// can be filled again.
	animations.clear();
}
