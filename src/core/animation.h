// Particle animations (the light sparkle and the fire burst) and the manager
// that updates them once a frame and deletes each when it has played.
#ifndef QB_CORE_ANIMATION_H
#define QB_CORE_ANIMATION_H

#include <SDL.h>
#include <vector>

#include "core/sprite.h"

enum AnimationType { ANIMATION_LIGHT = 0, ANIMATION_FIRE = 1 };

// Plays once at a level position; its Update clears visible when it is over.
class cAnimation : public cSprite {
public:
	cAnimation(double x, double y, double speed);
	~cAnimation() override;

	void Update() override;

	// From the image cache.
	std::vector<SDL_Surface*> images;
	// Counter units per frame at speed factor 1.
	double speed;
	double counter;

protected:
	// Blits the current image at an offset from the animation's position.
	void BlitAt(int x, int y);
};

// The light sparkle of gold: four points around the position.
class cAnimation_1 : public cAnimation {
public:
	cAnimation_1(double x, double y, double speed, int range_y, int range_x);
	~cAnimation_1() override;

	void Update() override;

	// Only x and y are used, relative to the animation's position.
	std::vector<SDL_Rect> points;
};

struct cFireParticle {
	double x, y;
	double vy, vx;
	double life;
};

// The fire burst: particles flying apart from the position.
class cAnimation_2 : public cAnimation {
public:
	cAnimation_2(double x, double y, double speed, int count);
	~cAnimation_2() override;

	void Update() override;

	// Positions relative to the animation's position.
	std::vector<cFireParticle> particles;
};

class cAnimationManager {
public:
	cAnimationManager();
	~cAnimationManager();

	// Takes ownership; a null pointer is ignored.
	void Add(cAnimation* animation);
	// Creates an animation of the given AnimationType.
	void Add(double x, double y, double speed, int type);
	// Once a frame: updates each animation and deletes those that ended.
	void Update();
	void Delete(unsigned int index);
	void DeleteAll();

	std::vector<cAnimation*> animations;
};

extern cAnimationManager* pAnimationManager;

#endif
