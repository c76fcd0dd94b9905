// A sprite that shows a rendered text with a black shadow.
#ifndef QB_HUD_STATUS_TEXT_H
#define QB_HUD_STATUS_TEXT_H

#include "core/sprite.h"

class cStatusText : public cSprite {
public:
	cStatusText(double x = 0.0, double y = 0.0);
	~cStatusText() override;

	SDL_Surface* shadow;
};

#endif
