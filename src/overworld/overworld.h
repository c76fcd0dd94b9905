// The overworld map and its loop.
#ifndef QB_OVERWORLD_OVERWORLD_H
#define QB_OVERWORLD_OVERWORLD_H

// A level entrance on the map.
class cWaypoint {
public:
	cWaypoint();

	// Unlocked: drawn and enterable.
	bool access;
};

class cOverworld {
public:
	static const int MAX_WAYPOINTS = 200;

	cOverworld();
	~cOverworld();

	// Runs the overworld loop until a level is entered or the menu is left.
	void Enter();
	// Loads the world with that number of the world list.
	bool Load(int world);
	// Puts the hero on waypoint n.
	bool SetCurrentWaypoint(int n);
	// A level was finished: opens the next waypoint and walks the hero there.
	bool GotoNextWaypoint();

	int normal_progress;
	int hidden_progress;
	cWaypoint* waypoints[MAX_WAYPOINTS];
	int current_waypoint;
	int world;
};

extern cOverworld* pOverworld;

#endif
