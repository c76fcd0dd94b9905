// The lives count.
#ifndef QB_HUD_LIVE_DISPLAY_H
#define QB_HUD_LIVE_DISPLAY_H

#include "hud/status_text.h"

// The count is held by its right end, so SetLives moves it left as the text gets wider.
class cLiveDisplay : public cStatusText {
public:
	cLiveDisplay(double x = 0.0, double y = 0.0);
	~cLiveDisplay() override;

	void Update() override;

	void SetLives(int lives);
	void AddLives(int lives);

	char text[50];
};

extern cLiveDisplay* pLiveDisplay;

#endif
