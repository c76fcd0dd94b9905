// The gold count; every 100 gold pieces become a life.
#ifndef QB_HUD_GOLD_DISPLAY_H
#define QB_HUD_GOLD_DISPLAY_H

#include "hud/status_text.h"

class cGoldDisplay : public cStatusText {
public:
	cGoldDisplay(double x = 0.0, double y = 0.0);
	~cGoldDisplay() override;

	void Update() override;

	void SetGold(int gold);
	void AddGold(int gold);

	char text[50];
};

extern cGoldDisplay* pGoldDisplay;

#endif
