// Owner of the heads-up display objects.
#ifndef QB_HUD_HUD_MANAGER_H
#define QB_HUD_HUD_MANAGER_H

#include "hud/status_text.h"

class cHudManager {
public:
	cHudManager();
	~cHudManager();

	void Load();
	void Update();
};

// The level time.
class cTimeDisplay : public cStatusText {
public:
	cTimeDisplay(double x = 0.0, double y = 0.0);
	~cTimeDisplay() override;

	// Frames at 32 per second; -1.0 after the level was unloaded.
	double counter;
};

#endif
