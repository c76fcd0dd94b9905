// The editor's value boxes and their list. A box is a one-line field drawn
// in level coordinates: a text, a text without digits, or a number from 0 to
// a maximum. The settings screen builds its fields from them; a left click of
// the pointer on a box edits it.
#ifndef QB_EDITOR_DIALOG_H
#define QB_EDITOR_DIALOG_H

#include <SDL.h>
#include <string>
#include <vector>

#include "core/sprite.h"

// The box's kind, kept in cSprite::type.
enum DialogKind { DIALOG_TEXT = 0, DIALOG_TEXT_NODIGITS = 1, DIALOG_NUMBER = 2 };

class cDialog : public cSprite {
public:
	// max: the largest number of a number box, the longest text of the others;
	// it grows to the starting number or text length (at most 255).
	cDialog(double x, double y, const std::string& identifier, const std::string& text, int kind, Uint8 max,
	        int min_width);
	~cDialog() override;

	// Renders the text again (a number box prints its number first).
	void Render();
	void UpdateRects();
	// Draws the frames and the text, in level coordinates minus the camera.
	void Update() override;
	// The modal editing loop: the pad's START (Return) ends it keeping the
	// text, its button 10 (Escape) restores the text, closing the window ends
	// it keeping the text and quits the game.
	void Edit();

	bool IsChanged() const;
	int GetNumber(bool clear_changed);
	std::string GetText(bool clear_changed);

	void GetOuterRect(SDL_Rect* out) const;
	// The box as drawn on the screen: it ends at the screen's right edge, and
	// a text too long for it shows its end. source: the part of text_image
	// shown; dest: where (screen coordinates).
	void TextView(SDL_Rect* source, SDL_Rect* dest) const;
	void GetShownOuterRect(SDL_Rect* out) const;
	void SetOuterBorder(Uint8 size);
	void SetMiddleBorder(Uint8 size);
	void SetInnerMargin(Uint8 size);
	void SetColors(SDL_Color outer, SDL_Color middle, SDL_Color background, SDL_Color text_color);

	SDL_Surface* text_image;
	std::string text;
	int number;
	int min_width;
	std::string identifier;
	Uint8 max;
	SDL_Color color_outer, color_middle, color_background, color_text;
	SDL_Rect rect_outer, rect_middle, rect_inner;
	Uint8 border_outer, border_middle, inner_margin;
	// The last edit left a text other than the one it started with.
	bool changed;

private:
	// Width and height of the text area: the text, at least min_width x 26.
	int AreaWidth() const;
	int AreaHeight() const;
	// The text area's width as drawn: cut at the screen's right edge.
	int ShownAreaWidth() const;
	// One key press or pad button of the editing loop; true when it changed the box.
	bool HandleEditEvent(bool* done, const std::string& kept_text, int kept_number);
	void ClampNumber();
};

class cDialogList {
public:
	cDialogList();
	~cDialogList();

	void Add(double x, double y, const std::string& identifier, const std::string& text, int kind, Uint8 max,
	         int min_width);
	unsigned int Count() const;
	// The index of the first box with exactly that identifier, or -1.
	int FindIndex(const std::string& identifier) const;
	// The box at index, or null.
	cDialog* Get(int index) const;
	// Deletes the box at index; later boxes move down. Past the end: nothing.
	void Delete(unsigned int index);
	// 1 when a box had the identifier and was deleted, else 0.
	int DeleteByIdentifier(const std::string& identifier);
	// Draws every box; a box whose visible flag is off afterwards is deleted.
	void DrawAll();
	void DeleteAll();
	// The first visible box whose outer frame holds the level point, or -1.
	int IndexAtPoint(int x, int y) const;

	std::vector<cDialog*> dialogs;
};

extern cDialogList* pDialogList;

#endif
