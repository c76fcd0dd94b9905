// The on-screen message and the debug panel.
#ifndef QB_HUD_DEBUG_DISPLAY_H
#define QB_HUD_DEBUG_DISPLAY_H

#include <string>

#include "hud/status_text.h"

class cDebugDisplay : public cStatusText {
public:
	cDebugDisplay(double x = 0.0, double y = 0.0);
	~cDebugDisplay() override;

	void DrawDebugInfo();

	std::string text;
	double counter;
};

#endif
