#include "hud/debug_display.h"

#include <SDL_gfxPrimitives.h>
#include <algorithm>
#include <cassert>
#include <cstdio>

#include "core/object_arrays.h"
#include "hud/hud_layout.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"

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
	: cStatusText(x, y), text("empty"), last_text("empty"), last_levelfile("empty"), counter(0.0),
	  panel_box{0, 0, 0, 0}, panel_frame{0, 0, 0, 0}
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

std::string MessageShownText(const std::string& text)
{
	// A line feed has no glyph in the font: trailing ones are not drawn, one
	// inside the text shows as a blank.
	std::string shown = text;
	while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) {
		shown.pop_back();
	}
	for (char& c : shown) {
		if (c == '\n' || c == '\r') {
			c = ' ';
		}
	}
	return shown;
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
			const int room = LayoutScreenWidth() - 2 * HUD_MARGIN - HUD_SHADOW;
			RenderLines(Font, MessageLines(Font, MessageShownText(text), room), ColorWhite);
		}
		// Centred 10 pixels left of the middle, but never over an edge while
		// the message fits between the margins.
		const int sw = LayoutScreenWidth();
		const int w = (image ? image->w : 0) + HUD_SHADOW;
		int x = sw / 2 - (image ? image->w : 0) / 2 - 10;
		if (x + w > sw - HUD_MARGIN) {
			x = sw - HUD_MARGIN - w;
		}
		if (x < HUD_MARGIN) {
			x = HUD_MARGIN;
		}
		posx = x;
		// In the editor it is drawn in front of the panel and the bar, once
		// they are drawn.
		if (EditorEnabled) {
			draw_in_front = true;
		} else {
			Draw(Screen);
		}
	} else if (text != last_text) {
		// A text written without a counter is dropped.
		text = "empty";
		last_text = "empty";
		ReplaceSurface(image, nullptr);
		ReplaceSurface(shadow, nullptr);
	}
}

void cDebugDisplay::DrawInFront()
{
	if (draw_in_front) {
		draw_in_front = false;
		Draw(Screen);
	}
}

std::vector<std::string> MessageLines(TTF_Font* font, const std::string& text, int width)
{
	int w = 0;
	if (!font || TTF_SizeText(font, text.c_str(), &w, nullptr) != 0 || w <= width) {
		return {text};
	}
	// Word by word: a line takes the words that fit; a word wider than a
	// whole line stands alone.
	std::vector<std::string> lines;
	std::string line;
	size_t start = 0;
	while (start <= text.size()) {
		size_t end = text.find(' ', start);
		if (end == std::string::npos) {
			end = text.size();
		}
		const std::string word = text.substr(start, end - start);
		start = end + 1;
		if (word.empty()) {
			continue;
		}
		const std::string longer = line.empty() ? word : line + " " + word;
		if (!line.empty() && (TTF_SizeText(font, longer.c_str(), &w, nullptr) != 0 || w > width)) {
			lines.push_back(line);
			line = word;
		} else {
			line = longer;
		}
	}
	if (!line.empty() || lines.empty()) {
		lines.push_back(line);
	}
	return lines;
}

void cDebugDisplay::DrawPanelLine(SDL_Surface* white, SDL_Surface* black, int x, int& y, const SDL_Rect* clip)
{
	SDL_Rect old_clip;
	SDL_GetClipRect(Screen, &old_clip);
	if (clip) {
		SDL_Rect c = *clip;
		SDL_SetClipRect(Screen, &c);
	}
	if (black) {
		SDL_Rect dest = {RectCoord(x), RectCoord(y), 0, 0};
		SDL_BlitSurface(black, nullptr, Screen, &dest);
	}
	if (white) {
		SDL_Rect dest = {RectCoord(x - 1), RectCoord(y - 1), 0, 0};
		SDL_BlitSurface(white, nullptr, Screen, &dest);
	}
	SDL_SetClipRect(Screen, &old_clip);
	// What the line covers: the white text and the black one a pixel lower right.
	const int w = white ? white->w + 1 : 0;
	const int h = white ? white->h + 1 : 0;
	int x1 = x - 1, y1 = y - 1, x2 = x1 + w, y2 = y1 + h;
	if (clip) {
		x1 = std::max(x1, static_cast<int>(clip->x));
		y1 = std::max(y1, static_cast<int>(clip->y));
		x2 = std::min(x2, clip->x + clip->w);
		y2 = std::min(y2, clip->y + clip->h);
	}
	if (white && x2 > x1 && y2 > y1) {
		panel_lines.push_back({RectCoord(x1), RectCoord(y1), static_cast<Uint16>(x2 - x1), static_cast<Uint16>(y2 - y1)});
	}
	y += (white ? white->h : 0) + 2;
}

void cDebugDisplay::DrawKeptLine(int line, const char* line_text, int x, int& y, const SDL_Rect* clip)
{
	ReplaceSurface(panel_images[line][0], RenderHudText(FontSmall, line_text, ColorWhite));
	ReplaceSurface(panel_images[line][1], RenderHudText(FontSmall, line_text, ColorBlack));
	DrawPanelLine(panel_images[line][0], panel_images[line][1], x, y, clip);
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
	assert(pDebugDisplay);
	pDebugDisplay->text = text.substr(0, cDebugDisplay::MAX_TEXT);
	pDebugDisplay->counter = frames;
}

void ClearMessage()
{
	pDebugDisplay->counter = 0.0;
}

// The panel's kind frame, from its corner: lines over 140 x 98 pixels.
static const int kFrameW = 140;
static const int kFrameH = 98;
// The room kept between the panel box's edge and what it holds.
static const int kPanelPad = 5;

int DebugPanelTop(int screen_h)
{
	return screen_h - HUD_MARGIN - (kPanelPad + kFrameH + kPanelPad);
}

void cDebugDisplay::DrawDebugInfo(const std::string& levelfile)
{
	panel_lines.clear();
	panel_box = {0, 0, 0, 0};
	panel_frame = {0, 0, 0, 0};
	if (!GameDebug || !Screen || pPlayer->pobbin_type == POBBIN_DEAD) {
		return;
	}
	const int w = Screen->w;
	const int h = Screen->h;
	// Two columns in a box across the screen's bottom, between the margins:
	// the lines on the left, the kind frame on the right; as high as the
	// frame, so that it fits below the HUD and the message.
	const int box_x1 = HUD_MARGIN;
	const int box_x2 = w - 1 - HUD_MARGIN;
	const int box_y1 = DebugPanelTop(h);
	const int box_y2 = h - 1 - HUD_MARGIN;
	boxRGBA(Screen, RectCoord(box_x1), RectCoord(box_y1), RectCoord(box_x2), RectCoord(box_y2), 0, 0, 0, 255);
	panel_box = {RectCoord(box_x1), RectCoord(box_y1), static_cast<Uint16>(box_x2 - box_x1 + 1),
	             static_cast<Uint16>(box_y2 - box_y1 + 1)};

	const int frame_x = box_x2 - kPanelPad - kFrameW + 1;
	// The lines' column ends a gap before the frame's left edge; a line too
	// long for it is cut there.
	const SDL_Rect column = {RectCoord(box_x1), RectCoord(box_y1),
	                         static_cast<Uint16>(std::max(0, frame_x + 3 - HUD_GAP - box_x1)), panel_box.h};
	DrawPanelColumn(levelfile, box_x1 + kPanelPad, box_y1 + kPanelPad, column);
	DrawKindFrame(frame_x, box_y1 + kPanelPad);

	// Above the HUD's first row, in the top left corner.
	char line[128];
	snprintf(line, sizeof(line), "FPS : %d", ToInt(Framerate.Fps));
	int fps_y = 5;
	DrawPassingLine(line, 15, fps_y, nullptr);
}

void cDebugDisplay::DrawPassingLine(const char* line_text, int x, int& y, const SDL_Rect* clip)
{
	SDL_Surface* white = RenderHudText(FontSmall, line_text, ColorWhite);
	SDL_Surface* black = RenderHudText(FontSmall, line_text, ColorBlack);
	DrawPanelLine(white, black, x, y, clip);
	ReplaceSurface(white, nullptr);
	ReplaceSurface(black, nullptr);
}

void cDebugDisplay::DrawPanelColumn(const std::string& levelfile, int x, int y, const SDL_Rect& column)
{
	char line[128];
	snprintf(line, sizeof(line), "Player Pos X %d ,Y %d", ToInt(pPlayer->posx), ToInt(pPlayer->posy));
	DrawPassingLine(line, x, y, &column);

	if (levelfile != last_levelfile) {
		last_levelfile = levelfile;
		const std::string level_dir = pPreferences->level_dir;
		const std::string level_line = "Level : " + DebugLevelName(levelfile, level_dir);
		ReplaceSurface(panel_images[PANEL_LEVEL][0], RenderHudText(FontSmall, level_line, ColorWhite));
		ReplaceSurface(panel_images[PANEL_LEVEL][1], RenderHudText(FontSmall, level_line, ColorBlack));
	}
	DrawPanelLine(panel_images[PANEL_LEVEL][0], panel_images[PANEL_LEVEL][1], x, y, &column);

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
		DrawKeptLine(a.line, line, x, y, &column);
	}
}

void cDebugDisplay::DrawKindFrame(int x, int y)
{
	FillLine(x + 3, y, 135, 1, ColorWhiteMapped);
	FillLine(x + 3, y + 95, 135, 1, ColorWhiteMapped);
	FillLine(x + 3, y, 1, 96, ColorWhiteMapped);
	FillLine(x + 138, y, 1, 96, ColorWhiteMapped);
	FillLine(x + 3, y + 96, 135, 1, ColorGreyMapped);
	FillLine(x + 139, y, 1, 97, ColorGreyMapped);
	panel_frame = {RectCoord(x + 3), RectCoord(y), 137, 97};
	const SDL_Rect inside = {RectCoord(x + 4), RectCoord(y + 1), 134, 94};
	x += 10;
	y += 5;

	if (ActiveObjects.empty()) {
		return;
	}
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
	char line[128];
	snprintf(line, sizeof(line), "HalfMassive : %d", halfmassive);
	DrawKeptLine(PANEL_HALFMASSIVE, line, x, y, &inside);
	snprintf(line, sizeof(line), "Cloud : %d", cloud);
	DrawKeptLine(PANEL_CLOUD, line, x, y, &inside);
	snprintf(line, sizeof(line), "Goldbox : %d", goldbox);
	DrawKeptLine(PANEL_GOLDBOX, line, x, y, &inside);
	snprintf(line, sizeof(line), "Bonusbox : %d", bonusbox);
	DrawKeptLine(PANEL_BONUSBOX, line, x, y, &inside);

	const int counted = halfmassive + cloud + goldbox + bonusbox;
	if (counted > 0) {
		snprintf(line, sizeof(line), "Other : %d", static_cast<int>(ActiveObjects.size()) - counted);
		DrawKeptLine(PANEL_OTHER, line, x, y, &inside);
	}
}
