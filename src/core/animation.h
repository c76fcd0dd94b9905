// Particle animations and their manager.
#ifndef QB_CORE_ANIMATION_H
#define QB_CORE_ANIMATION_H

// Kinds of the animations Add makes.
enum AnimationType { ANIMATION_LIGHT = 0, ANIMATION_FIRE = 1 };

class cAnimationManager {
public:
	cAnimationManager();
	~cAnimationManager();

	// Starts a particle animation of that kind at the level position.
	void Add(double x, double y, double speed, int type);

	void Update();
	void DeleteAll();
};

#endif
