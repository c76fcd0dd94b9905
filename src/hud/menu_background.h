// The HUD's icons: the hero's head beside the lives and the gold piece
// beside the gold count, both on the HUD's second row (hud_layout.h); the
// sprite's own position places neither.
#ifndef QB_HUD_MENU_BACKGROUND_H
#define QB_HUD_MENU_BACKGROUND_H

#include <SDL.h>

#include "core/sprite.h"

class cMenuBackground : public cActiveSprite {
public:
	cMenuBackground(double x = 0.0, double y = 0.0);
	~cMenuBackground() override;

	void Draw(SDL_Surface* target) override;
	void Update() override;

	// Both belong to the image cache.
	SDL_Surface* head_image;
	SDL_Surface* gold_image;
	SDL_Rect head_rect;
	SDL_Rect gold_rect;
};

#endif
