/*
 * Keeps the score line in step with the player's total and runs a fixed pool of score texts that
 * rise from a level position. AddPoints adds to the total, refreshes the line through SetPoints
 * and, given a position, claims a free record. Update then moves, draws and retires the claimed
 * records, and does nothing while the editor is on.
 */
#include "hud/player_points.h"

#include <cstdio>

#include "hud/hud_layout.h"
#include "hud/status_text.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/screen_size.h"

cPlayerPoints* pPointsDisplay = nullptr;

cPointsText::cPointsText()
	: active(0), image(nullptr), shadow(nullptr), posx(0.0), posy(0.0), vely(0.0)
{
}

cPointsText::~cPointsText()
{
	ReplaceSurface(image, nullptr);
	ReplaceSurface(shadow, nullptr);
}

cPlayerPoints::cPlayerPoints(double x, double y) : cStatusText(x, y)
{
	type = TYPE_PLAYERPOINTS;
	text[0] = '\0';
}

cPlayerPoints::~cPlayerPoints() {}

void cPlayerPoints::SetPoints(int points)
{
	if (pPlayer) {
		pPlayer->points = points;
	}
	snprintf(text, sizeof(text), "Points %08d", points);
	// The overworld's top bar shows the points at its own height, from its
	// left margin, so that the waypoint's level name finds room beside them.
	if (GameMode == MODE_OVERWORLD) {
		SetPos(HUD_MARGIN, HudBarY());
	} else {
		SetPos(HudLeftX(), HudRow1Y());
	}
	ComposeText(Font, text, ColorWhite);
}

void cPlayerPoints::AddPoints(int points, int x, int y)
{
	if (!pPlayer) {
		return;
	}
	SetPoints(SaturatingAdd(pPlayer->points, points));
	// Position 0, 0 is the default and means no place was given, so just the total changes.
	if (x == 0 && y == 0) {
		return;
	}

	char number[16];
	snprintf(number, sizeof(number), "%d", points);
	const double sw = LayoutScreenWidth();
	const double sh = LayoutScreenHeight();
	SDL_Color color = ColorGreen;
	// Scores earned outside the camera's view stay green.
	if (x >= CameraX && x <= CameraX + sw && y >= CameraY && y <= CameraY + sh) {
		// Larger scores look yellower: less blue the more points.
		const int blue = 255 - points / 6;
		// 600 points give a blue of 155; from 1530 points on it is 0, full yellow.
		color = ColorWhite;
		color.b = blue < 1 ? 0 : static_cast<Uint8>(blue & 0xFF);
	}
	StartFloatingText(number, FontSmall, color, x, y);
}

bool cPlayerPoints::StartFloatingText(const char* new_text, TTF_Font* font, SDL_Color color, double x,
                                      double y)
{
	for (cPointsText& record : points_texts) {
		if (record.active) {
			continue;
		}
		// This frees the surfaces left from the record's previous text. The image comes first
		// because the shadow is made from it.
		ReplaceSurface(record.image, RenderHudText(font, new_text, color));
		ReplaceSurface(record.shadow, HudTextShadow(record.image, font, new_text));
		record.active = 1;
		record.posx = x;
		record.posy = y;
		record.vely = -1.4;
		return true;
	}
	return false;
}

void cPlayerPoints::Update()
{
	if (EditorEnabled) {
		return;
	}
	Draw(Screen);

	const double sf = Framerate.SpeedFactor;
	const int sw = LayoutScreenWidth();
	const int sh = LayoutScreenHeight();
	for (cPointsText& record : points_texts) {
		if (!record.active) {
			continue;
		}
		// Nothing was rendered for this text, so its record is freed for the next one.
		if (!record.image) {
			record.active = 0;
			continue;
		}
		// The upward speed loses 1 % a frame.
		record.vely += record.vely * -0.01 * sf;
		record.posy += record.vely * sf;

		int x = static_cast<int>(RectCoord(record.posx - CameraX));
		int y = static_cast<int>(RectCoord(record.posy - CameraY));
		// A score earned off to the right or below is pulled into view.
		if (record.posx > CameraX + sw) {
			x = sw - record.image->w - 2;
		}
		if (y > sh) {
			y = sh - 20;
		}
		if (Screen) {
			if (record.shadow) {
				SDL_Rect dest = {RectCoord(x), RectCoord(y), 0, 0};
				SDL_BlitSurface(record.shadow, nullptr, Screen, &dest);
			}
			SDL_Rect dest = {RectCoord(x - 1.0), RectCoord(y - 1.0), 0, 0};
			SDL_BlitSurface(record.image, nullptr, Screen, &dest);
		}
		// Starting at -1.4, the speed passes -1.0 after 34 frames at speed factor 1, about 40
		// pixels further up.
		if (record.vely > -1.0) {
			record.active = 0;
		}
	}
}
