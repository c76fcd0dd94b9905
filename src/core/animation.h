// Particle animations and their manager.
#ifndef QB_CORE_ANIMATION_H
#define QB_CORE_ANIMATION_H

class cAnimationManager {
public:
	cAnimationManager();
	~cAnimationManager();

	void Update();
	void DeleteAll();
};

#endif
