// A level exit: an invisible trigger that loads another level or ends this one.
#ifndef QB_LEVEL_LEVEL_EXIT_H
#define QB_LEVEL_LEVEL_EXIT_H

#include <string>

#include "core/sprite.h"

enum LevelExitType { LEVELEXIT_BEAM = 0, LEVELEXIT_WARP = 1 };

class cLevelExit : public cActiveSprite {
public:
	cLevelExit(double x, double y, int exit_type, const std::string& destination);
	~cLevelExit() override;

	// The editor's marker; outside the editor an exit shows nothing.
	void Draw(SDL_Surface* target) override;
	void Update() override;

	int exit_type;
	// A level path as cLevel::Load takes it; empty: the exit finishes the level.
	std::string destination;

private:
	bool BeamActivated() const;
	bool WarpActivated() const;
};

#endif
