// A sprite that shows a rendered text with a black shadow.
#ifndef QB_HUD_STATUS_TEXT_H
#define QB_HUD_STATUS_TEXT_H

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>

#include "core/sprite.h"

// TTF_RenderText_Blended that also copes with no font and an empty text
// (both give no surface instead of a crash or a NULL surprise).
SDL_Surface* RenderHudText(TTF_Font* font, const std::string& text, SDL_Color color);

// Frees what surface holds and takes the new one.
void ReplaceSurface(SDL_Surface*& surface, SDL_Surface* new_surface);

// Screen width and height from the preferences, as the HUD lays itself out by them.
Uint16 HudScreenW();
Uint16 HudScreenH();

// A HUD sprite: its image is a text it rendered itself, so it owns the image.
class cStatusText : public cSprite {
public:
	cStatusText(double x = 0.0, double y = 0.0);
	~cStatusText() override;

	void Draw(SDL_Surface* target) override;
	void Update() override;

	// Renders text into image (colour) and shadow (black), freeing the old ones.
	void RenderText(TTF_Font* font, const std::string& text, SDL_Color color);

	SDL_Surface* shadow;
};

#endif
