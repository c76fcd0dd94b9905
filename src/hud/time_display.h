// The level time.
#ifndef QB_HUD_TIME_DISPLAY_H
#define QB_HUD_TIME_DISPLAY_H

#include "hud/status_text.h"

class cTimeDisplay : public cStatusText {
public:
	cTimeDisplay(double x = 0.0, double y = 0.0);
	~cTimeDisplay() override;

	void Update() override;

	char text[50];
	// The text in image and shadow.
	char last_text[50];
	// The level time in frames at 32 frames per second.
	double counter;
};

extern cTimeDisplay* pTimeDisplay;

#endif
