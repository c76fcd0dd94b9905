// The points display and the score texts that float up where points were earned.
#ifndef QB_HUD_PLAYER_POINTS_H
#define QB_HUD_PLAYER_POINTS_H

#include <SDL.h>
#include <SDL_ttf.h>

#include "hud/status_text.h"

// One floating score text, in level coordinates.
struct cPointsText {
	cPointsText();
	~cPointsText();

	int active;
	// Kept after the text ends until the record is used again.
	SDL_Surface* image;
	SDL_Surface* shadow;
	double posx, posy;
	double vely;
};

class cPlayerPoints : public cStatusText {
public:
	static const int POINTS_TEXT_COUNT = 50;

	cPlayerPoints(double x = 0.0, double y = 0.0);
	~cPlayerPoints() override;

	void Update() override;

	void SetPoints(int points);
	// With a level position (x or y not 0) the added points float up from there.
	void AddPoints(int points, int x = 0, int y = 0);
	// Starts a floating text at the level position in the first free record;
	// false when all are busy.
	bool StartFloatingText(const char* text, TTF_Font* font, SDL_Color color, double x, double y);

	char text[70];
	cPointsText points_texts[POINTS_TEXT_COUNT];
};

extern cPlayerPoints* pPointsDisplay;

#endif
