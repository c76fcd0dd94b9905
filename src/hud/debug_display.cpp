#include "hud/debug_display.h"

#include <SDL_gfxPrimitives.h>
#include <cstdio>

#include "platform/framerate.h"
#include "platform/globals.h"
#include "core/object_arrays.h"
#include "platform/preferences.h"
#include "objects/player.h"

cDebugDisplay* pDebugDisplay = nullptr;

std::string DebugLevelName(const std::string& levelfile, const std::string& level_dir)
{
	std::string name = levelfile;
	const std::string dir = level_dir + "/";
	if (name.compare(0, dir.size(), dir) == 0) {
		name.erase(0, dir.size());
	}
	const std::string ext = ".txt";
	if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
		name.erase(name.size() - ext.size());
	}
	return name;
}

cDebugDisplay::cDebugDisplay(double x, double y)
	: cStatusText(x, y), text("empty"), last_text("empty"), last_levelfile("empty"), counter(0.0)
{
	type = TYPE_DEBUGDISPLAY;
	for (auto& pair : panel_images) {
		pair[0] = nullptr;
		pair[1] = nullptr;
	}
}

cDebugDisplay::~cDebugDisplay()
{
	for (auto& pair : panel_images) {
		ReplaceSurface(pair[0], nullptr);
		ReplaceSurface(pair[1], nullptr);
	}
}

void cDebugDisplay::Update()
{
	if (text.size() > MAX_TEXT) {
		text.resize(MAX_TEXT);
	}
	if (counter > 0.0) {
		counter -= Framerate.SpeedFactor;
		// The same text again is shown from the images it already has.
		if (text != last_text) {
			last_text = text;
			RenderText(Font, text, ColorWhite);
		}
		const int image_w = image ? image->w : 0;
		posx = HudScreenW() / 2 - image_w / 2 - 10;
		Draw(Screen);
	} else if (text != last_text) {
		// A text written without a counter is dropped.
		text = "empty";
		last_text = "empty";
		ReplaceSurface(image, nullptr);
		ReplaceSurface(shadow, nullptr);
	}
}

void cDebugDisplay::DrawPanelLine(SDL_Surface* white, SDL_Surface* black, int x, int& y)
{
	if (black) {
		SDL_Rect dest = {RectCoord(x), RectCoord(y), 0, 0};
		SDL_BlitSurface(black, nullptr, Screen, &dest);
	}
	if (white) {
		SDL_Rect dest = {RectCoord(x - 1), RectCoord(y - 1), 0, 0};
		SDL_BlitSurface(white, nullptr, Screen, &dest);
	}
	y += (white ? white->h : 0) + 2;
}

void cDebugDisplay::DrawKeptLine(int line, const char* line_text, int x, int& y)
{
	ReplaceSurface(panel_images[line][0], RenderHudText(FontSmall, line_text, ColorWhite));
	ReplaceSurface(panel_images[line][1], RenderHudText(FontSmall, line_text, ColorBlack));
	DrawPanelLine(panel_images[line][0], panel_images[line][1], x, y);
}

// Truncation toward zero that stays defined for any double.
static int ToInt(double value)
{
	if (!(value > -2147483648.0)) {
		return value < 0.0 ? -2147483647 - 1 : 0;  // also NaN
	}
	if (value >= 2147483647.0) {
		return 2147483647;
	}
	return static_cast<int>(value);
}

static void FillLine(int x, int y, int w, int h, Uint32 color)
{
	SDL_Rect r = {RectCoord(x), RectCoord(y), static_cast<Uint16>(w), static_cast<Uint16>(h)};
	SDL_FillRect(Screen, &r, color);
}

void ShowMessage(const std::string& text, double frames)
{
	if (!pDebugDisplay) {
		return;
	}
	pDebugDisplay->text = text.substr(0, cDebugDisplay::MAX_TEXT);
	pDebugDisplay->counter = frames;
}

void cDebugDisplay::DrawDebugInfo(const std::string& levelfile)
{
	if (!GameDebug || !Screen || !pPlayer || pPlayer->pobbin_type == POBBIN_DEAD) {
		return;
	}
	const int w = Screen->w;
	const int h = Screen->h;
	boxRGBA(Screen, RectCoord(w - 205), RectCoord(h / 2 - 255), RectCoord(w - 25), RectCoord(h / 2 - 35), 0, 0,
	        0, 255);

	int x = w - 200;
	int y = h / 2 - 250;
	char line[128];

	snprintf(line, sizeof(line), "Player Pos X %d ,Y %d", ToInt(pPlayer->posx), ToInt(pPlayer->posy));
	SDL_Surface* white = RenderHudText(FontSmall, line, ColorWhite);
	SDL_Surface* black = RenderHudText(FontSmall, line, ColorBlack);
	DrawPanelLine(white, black, x, y);
	ReplaceSurface(white, nullptr);
	ReplaceSurface(black, nullptr);

	if (levelfile != last_levelfile) {
		last_levelfile = levelfile;
		const std::string level_dir = pPreferences ? pPreferences->level_dir : std::string();
		const std::string level_line = "Level : " + DebugLevelName(levelfile, level_dir);
		ReplaceSurface(panel_images[PANEL_LEVEL][0], RenderHudText(FontSmall, level_line, ColorWhite));
		ReplaceSurface(panel_images[PANEL_LEVEL][1], RenderHudText(FontSmall, level_line, ColorBlack));
	}
	DrawPanelLine(panel_images[PANEL_LEVEL][0], panel_images[PANEL_LEVEL][1], x, y);

	const struct {
		int line;
		const char* format;
		const ObjectList& list;
	} arrays[] = {
		{PANEL_PASSIVE, "Passive Objects : %d", PassiveObjects},
		{PANEL_MASSIVE, "Massive Objects : %d", MassiveObjects},
		{PANEL_ENEMY, "Enemy Objects : %d", EnemyObjects},
		{PANEL_ACTIVE, "Active Objects : %d", ActiveObjects},
	};
	for (const auto& a : arrays) {
		if (a.list.empty()) {
			continue;
		}
		snprintf(line, sizeof(line), a.format, static_cast<int>(a.list.size()));
		DrawKeptLine(a.line, line, x, y);
	}

	FillLine(x + 3, y, 135, 1, ColorWhiteMapped);
	FillLine(x + 3, y + 95, 135, 1, ColorWhiteMapped);
	FillLine(x + 3, y, 1, 96, ColorWhiteMapped);
	FillLine(x + 138, y, 1, 96, ColorWhiteMapped);
	FillLine(x + 3, y + 96, 135, 1, ColorGreyMapped);
	FillLine(x + 139, y, 1, 97, ColorGreyMapped);
	x += 10;
	y += 5;

	if (!ActiveObjects.empty()) {
		int halfmassive = 0, cloud = 0, goldbox = 0, bonusbox = 0;
		for (const cSprite* obj : ActiveObjects) {
			if (!obj) {
				continue;
			}
			if (obj->halfmassive && obj->type == TYPE_HALFMASSIVE) {
				++halfmassive;
			} else if (obj->type == TYPE_CLOUD) {
				++cloud;
			} else if (obj->type == TYPE_GOLDBOX) {
				++goldbox;
			} else if (obj->type == TYPE_BONUSBOX_AUTO || obj->type == TYPE_BONUSBOX_LIFE) {
				++bonusbox;
			}
		}
		snprintf(line, sizeof(line), "HalfMassive : %d", halfmassive);
		DrawKeptLine(PANEL_HALFMASSIVE, line, x, y);
		snprintf(line, sizeof(line), "Cloud : %d", cloud);
		DrawKeptLine(PANEL_CLOUD, line, x, y);
		snprintf(line, sizeof(line), "Goldbox : %d", goldbox);
		DrawKeptLine(PANEL_GOLDBOX, line, x, y);
		snprintf(line, sizeof(line), "Bonusbox : %d", bonusbox);
		DrawKeptLine(PANEL_BONUSBOX, line, x, y);

		const int counted = halfmassive + cloud + goldbox + bonusbox;
		if (counted > 0) {
			snprintf(line, sizeof(line), "Other : %d", static_cast<int>(ActiveObjects.size()) - counted);
			DrawKeptLine(PANEL_OTHER, line, x, y);
		}
	}

	snprintf(line, sizeof(line), "FPS : %d", ToInt(Framerate.Fps));
	white = RenderHudText(FontSmall, line, ColorWhite);
	black = RenderHudText(FontSmall, line, ColorBlack);
	int fps_y = 5;
	DrawPanelLine(white, black, 15, fps_y);
	ReplaceSurface(white, nullptr);
	ReplaceSurface(black, nullptr);
}
