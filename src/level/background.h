// The level's backdrop: a colour gradient and an optional parallax picture.
#ifndef QB_LEVEL_BACKGROUND_H
#define QB_LEVEL_BACKGROUND_H

#include <SDL.h>
#include <memory>
#include <string>

#include "platform/video.h"

class cBackground {
public:
	cBackground();
	~cBackground();

	void SetType(int type);
	void SetGradientDirection(int direction);
	void SetColor1(const cColor& color);
	void SetColor2(const cColor& color);
	// Names are relative to "data/pixmaps"; a name of 3 characters or fewer
	// is stored but keeps the picture loaded before.
	void SetImage(const std::string& image_1, const std::string& image_2);

	void DrawColor(SDL_Surface* target);
	void Draw(SDL_Surface* target);

	// 0: no picture; 1: the picture tiled along x (2 to 5 are kept, not drawn).
	int image_type;
	// 1: vertical bands of 2 rows; 2: horizontal bands of 4 columns.
	int gradient_direction;
	std::string image_1_name;
	std::string image_2_name;
	// From the image cache, never freed here.
	SDL_Surface* image_1;
	SDL_Surface* image_2;
	SDL_Rect rect;
	cColor color_1;
	cColor color_2;

private:
	// The gradient as last drawn, for the colours, direction and target
	// format it was made for: copied in one blit instead of filled band by
	// band every frame.
	std::shared_ptr<SDL_Surface> gradient_;
	cColor gradient_color_1_;
	cColor gradient_color_2_;
	int gradient_direction_drawn_;
	// Fills target band by band.
	void FillGradient(SDL_Surface* target) const;
	bool GradientMatches(const SDL_Surface* target) const;
};

#endif
