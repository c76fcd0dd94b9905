// The overworld map and its loop.
#ifndef QB_OVERWORLD_OVERWORLD_H
#define QB_OVERWORLD_OVERWORLD_H

class cOverworld {
public:
	cOverworld();
	~cOverworld();

	// Runs the overworld loop until a level is entered or the menu is left.
	void Enter();
};

#endif
