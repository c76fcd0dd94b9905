// The HUD's reserve slot for one power-up.
#ifndef QB_HUD_ITEM_BOX_H
#define QB_HUD_ITEM_BOX_H

#include "hud/status_text.h"

class cItemBox : public cStatusText {
public:
	cItemBox(double x = 0.0, double y = 0.0);
	~cItemBox() override;

	// Lets the stored item fall towards the hero.
	void Release();

	int item;
	double counter;
};

#endif
