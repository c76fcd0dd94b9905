#include "overworld/overworld.h"

cOverworld* pOverworld = nullptr;

cWaypoint::cWaypoint() : access(false) {}

cOverworld::cOverworld() : normal_progress(-1), hidden_progress(0), current_waypoint(-2), world(0)
{
	for (cWaypoint*& waypoint : waypoints) {
		waypoint = new cWaypoint();
	}
}

cOverworld::~cOverworld()
{
	for (cWaypoint*& waypoint : waypoints) {
		delete waypoint;
		waypoint = nullptr;
	}
}

void cOverworld::Enter() {}
bool cOverworld::Load(int) { return false; }
bool cOverworld::SetCurrentWaypoint(int) { return false; }
bool cOverworld::GotoNextWaypoint() { return false; }
