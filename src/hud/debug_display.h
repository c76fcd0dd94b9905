// The on-screen message and the debug panel.
#ifndef QB_HUD_DEBUG_DISPLAY_H
#define QB_HUD_DEBUG_DISPLAY_H

#include <SDL.h>
#include <string>
#include <vector>

#include "hud/status_text.h"

// The message as drawn: without the line feeds that end it (the font has no
// glyph for them); one inside it shows as a blank.
std::string MessageShownText(const std::string& text);

// The message in lines no wider than width in that font: one line when it
// fits, else broken between words.
std::vector<std::string> MessageLines(TTF_Font* font, const std::string& text, int width);

// The level name the debug panel shows: the level file without the level
// directory in front and ".txt" behind, each cut only when it is there.
std::string DebugLevelName(const std::string& levelfile, const std::string& level_dir);

class cDebugDisplay : public cStatusText {
public:
	// The longest message shown; longer ones are cut.
	static const size_t MAX_TEXT = 499;
	// The panel lines kept between frames: the level line, the four array
	// counts, the four kind counts and "Other".
	enum { PANEL_LEVEL = 0, PANEL_PASSIVE, PANEL_MASSIVE, PANEL_ENEMY, PANEL_ACTIVE, PANEL_HALFMASSIVE,
	       PANEL_CLOUD, PANEL_GOLDBOX, PANEL_BONUSBOX, PANEL_OTHER, PANEL_LINES };

	cDebugDisplay(double x = 0.0, double y = 0.0);
	~cDebugDisplay() override;

	// Counts down and draws the message; in the editor it is drawn by
	// DrawInFront, over the panel and the bar.
	void Update() override;
	void DrawInFront();
	// The debug panel, once a frame while GameDebug is on; levelfile is the
	// loaded level's file.
	void DrawDebugInfo(const std::string& levelfile);

	// The message: written by the caller together with counter.
	std::string text;
	// The message in image and shadow.
	std::string last_text;
	// The level file whose line the panel holds.
	std::string last_levelfile;
	// Image and shadow of each kept panel line.
	SDL_Surface* panel_images[PANEL_LINES][2];
	// Frames the message stays on screen.
	double counter;
	// Where the last panel was drawn: its box, its kind frame and every line
	// (the "FPS" one last), each as far as it shows. Empty when none was.
	// Update counted the message down in the editor: DrawInFront draws it.
	bool draw_in_front = false;
	SDL_Rect panel_box;
	SDL_Rect panel_frame;
	std::vector<SDL_Rect> panel_lines;

private:
	// Draws one panel line at the cursor, cut to clip when there is one, and
	// moves the cursor below it.
	void DrawPanelLine(SDL_Surface* white, SDL_Surface* black, int x, int& y, const SDL_Rect* clip);
	// Renders a kept line again, then draws it.
	void DrawKeptLine(int line, const char* line_text, int x, int& y, const SDL_Rect* clip);
	// Renders a line that changes every frame, draws it and frees it.
	void DrawPassingLine(const char* line_text, int x, int& y, const SDL_Rect* clip);
	// The left column from (x, y): the hero's position, the level and the
	// arrays' sizes.
	void DrawPanelColumn(const std::string& levelfile, int x, int y, const SDL_Rect& column);
	// The kind frame from its corner at (x, y) and the active objects' kinds in it.
	void DrawKindFrame(int x, int y);
};

extern cDebugDisplay* pDebugDisplay;

// The debug panel's top row on a screen that high: the panel lies across the
// screen's bottom, below the HUD and the message.
int DebugPanelTop(int screen_h);

// The on-screen message for that many frames, cut to MAX_TEXT characters;
// nothing while there is no display.
void ShowMessage(const std::string& text, double frames);
// Takes the on-screen message away now.
void ClearMessage();

#endif
