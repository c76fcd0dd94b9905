/*
 * Draws framed text and number boxes and runs the modal loop in which one of them is edited.
 * Render turns a box's value into a surface, passes it to SetImage for the size and recomputes the
 * nested frame rectangles, so a new value or colour shows only after Render. Edit feeds each event
 * to HandleEditEvent, renders when that asks for it, and finally sets the changed flag, which
 * GetNumber and GetText can clear. The list owns its boxes and deletes the invisible ones while
 * drawing.
 */
#include "editor/dialog.h"

#include <SDL_gfxPrimitives.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>

#include "core/collision.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/joystick.h"
#include "platform/pad_standin.h"
#include "platform/screen_size.h"
#include "platform/video.h"

cDialogList* pDialogList = nullptr;

namespace {

// The field's limit is a byte: larger values stop at 255 rather than wrap.
Uint8 ClampToByte(long value)
{
	if (value < 0) {
		return 0;
	}
	return value > 255 ? 255 : static_cast<Uint8>(value);
}

SDL_Rect MakeRect(int x, int y, int w, int h)
{
	SDL_Rect r;
	r.x = RectCoord(x);
	r.y = RectCoord(y);
	// The sizes are unsigned 16-bit values: unclamped, a width of -1 would become 65535.
	r.w = static_cast<Uint16>(std::max(0, std::min(w, 65535)));
	r.h = static_cast<Uint16>(std::max(0, std::min(h, 65535)));
	return r;
}

SDL_Rect Grow(const SDL_Rect& r, int by)
{
	return MakeRect(r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by);
}

void FillOnScreen(const SDL_Rect& r, const SDL_Color& c)
{
	// The box rectangles are in level coordinates; taking the camera off gives the place on the
	// screen.
	const int x = r.x - static_cast<int>(CameraX);
	const int y = r.y - static_cast<int>(CameraY);
	FillBox(Screen, RectCoord(x), RectCoord(y), RectCoord(x + r.w), RectCoord(y + r.h), c.r, c.g, c.b);
}

}  // namespace

cDialog::cDialog(double x, double y, const std::string& new_identifier, const std::string& new_text, int kind,
                 Uint8 new_max, int new_min_width)
	: cSprite(nullptr, x, y), text_image(nullptr), text(new_text), number(0), min_width(new_min_width),
	  identifier(new_identifier), max(new_max), border_outer(2), border_middle(2), inner_margin(1),
	  changed(false)
{
	if (IsValidNumber(text)) {
		number = StringToInt(text);
	}
	type = kind;
	if (kind == DIALOG_NUMBER) {
		// A starting number above the given limit raises the limit: 120 with a new_max of 99 makes
		// it 120. It ends at 255 at the latest.
		max = ClampToByte(std::max<long>(new_max, number));
	} else {
		max = ClampToByte(std::max<long>(new_max, static_cast<long>(std::min<size_t>(text.size(), 65536))));
	}
	color_outer = MakeColor(0, 0, 128);
	color_middle = MakeColor(150, 200, 225);
	color_background = MakeColor(255, 255, 255);
	color_text = MakeColor(0, 0, 0);
	rect_outer = rect_middle = rect_inner = MakeRect(0, 0, 0, 0);
	// Has to come last, as it reads the type, the colours and the border sizes set above.
	Render();
}

cDialog::~cDialog()
{
	// The box owns its rendered surface, unlike the cached images of other sprites, and the base
	// destructor does not free it.
	if (text_image) {
		SDL_FreeSurface(text_image);
		text_image = nullptr;
	}
}

void cDialog::Render()
{
	// From here until SetImage below, image and start_image still point to the freed surface, so
	// nothing may draw the box in between.
	if (text_image) {
		SDL_FreeSurface(text_image);
		text_image = nullptr;
	}
	if (type == DIALOG_NUMBER) {
		char buffer[16];
		snprintf(buffer, sizeof(buffer), "%d", number);
		text = buffer;
	}
	// TTF renders nothing for an empty text: the box then has only its frames.
	if (Font && !text.empty()) {
		text_image = TTF_RenderText_Shaded(Font, text.c_str(), color_text, color_background);
	}
	// Passed as the start image too, because cSprite::Draw shows start_image in the level editor
	// and the old one has just been freed.
	SetImage(text_image, true);
	UpdateRects();
}

int cDialog::AreaWidth() const
{
	return std::max<int>(rect.w, min_width);
}

int cDialog::AreaHeight() const
{
	// An empty text has no height of its own; the floor of 26 keeps the box usable.
	return std::max<int>(rect.h, 26);
}

void cDialog::UpdateRects()
{
	// Built from the inside out. With a margin of 1 and borders of 2, an area of 100 by 26 at 50,
	// 50 gives an inner box of 102 by 28 at 49, a middle one of 106 by 32 at 47 and an outer one
	// of 110 by 36 at 45.
	rect_inner = MakeRect(static_cast<int>(posx) - inner_margin, static_cast<int>(posy) - inner_margin,
	                      AreaWidth() + 2 * inner_margin, AreaHeight() + 2 * inner_margin);
	rect_middle = Grow(rect_inner, border_middle);
	rect_outer = Grow(rect_middle, border_outer);
}

int cDialog::ShownAreaWidth() const
{
	// The room left of the screen's right edge for the text area, the frames
	// around it included; never less than a few characters.
	const int screen_w = RealScreenWidth();
	const int frame = border_outer + border_middle + inner_margin;
	// On a 640 pixel screen with a frame of 5, a box at screen x 500 has room for 135 pixels; at x
	// 600 the room is 35 and the minimum of 40 applies.
	const int room = screen_w - frame - (static_cast<int>(posx) - static_cast<int>(CameraX));
	return std::min(AreaWidth(), std::max(room, 40));
}

void cDialog::TextView(SDL_Rect* source, SDL_Rect* dest) const
{
	const int text_w = text_image ? text_image->w : 0;
	const int text_h = text_image ? text_image->h : 0;
	// A text 300 wide in a shown area of 135 is copied from source x 165 on.
	const int shown = std::min(text_w, ShownAreaWidth());
	// A text longer than the box shows its end, where the typing goes on.
	if (source) {
		*source = MakeRect(text_w - shown, 0, shown, text_h);
	}
	if (dest) {
		*dest = MakeRect(static_cast<int>(posx) - static_cast<int>(CameraX),
		                 static_cast<int>(posy) - static_cast<int>(CameraY), shown, text_h);
	}
}

void cDialog::GetShownOuterRect(SDL_Rect* out) const
{
	if (!out) {
		return;
	}
	GetOuterRect(out);
	// Only the part beyond the screen's right edge comes off; the left side stays where it is.
	out->w = static_cast<Uint16>(std::max(0, out->w - (AreaWidth() - ShownAreaWidth())));
}

void cDialog::Update()
{
	if (!Screen || (!visible && text_image)) {
		return;
	}
	const int cut = AreaWidth() - ShownAreaWidth();
	if (cut <= 0) {
		// Painted from the outside in: each smaller fill leaves a border of the one before it.
		FillOnScreen(rect_outer, color_outer);
		FillOnScreen(rect_middle, color_middle);
		FillOnScreen(rect_inner, color_background);
		Draw(Screen);
		return;
	}
	// Wider than the room to the screen's edge: the box ends there.
	SDL_Rect outer = rect_outer;
	SDL_Rect middle = rect_middle;
	SDL_Rect inner = rect_inner;
	// The same amount comes off all three, so the frames keep their thickness at the new right
	// edge.
	outer.w = static_cast<Uint16>(outer.w - cut);
	middle.w = static_cast<Uint16>(middle.w - cut);
	inner.w = static_cast<Uint16>(inner.w - cut);
	FillOnScreen(outer, color_outer);
	FillOnScreen(middle, color_middle);
	FillOnScreen(inner, color_background);
	if (text_image) {
		SDL_Rect source;
		SDL_Rect dest;
		TextView(&source, &dest);
		SDL_BlitSurface(text_image, &source, Screen, &dest);
	}
}

void cDialog::GetOuterRect(SDL_Rect* out) const
{
	if (!out) {
		return;
	}
	// Worked out from posx and posy on each call, so it is right even when the box was moved and
	// rect_outer has not been refreshed by UpdateRects.
	const int frame = border_outer + border_middle + inner_margin;
	*out = MakeRect(static_cast<int>(posx) - frame, static_cast<int>(posy) - frame, AreaWidth() + 2 * frame,
	                AreaHeight() + 2 * frame);
}

bool cDialog::IsChanged() const
{
	return changed;
}

int cDialog::GetNumber(bool clear_changed)
{
	if (clear_changed) {
		changed = false;
	}
	return number;
}

std::string cDialog::GetText(bool clear_changed)
{
	if (clear_changed) {
		changed = false;
	}
	return text;
}

void cDialog::SetOuterBorder(Uint8 size)
{
	border_outer = size;
	UpdateRects();
}

void cDialog::SetMiddleBorder(Uint8 size)
{
	border_middle = size;
	UpdateRects();
}

void cDialog::SetInnerMargin(Uint8 size)
{
	inner_margin = size;
	UpdateRects();
}

void cDialog::SetColors(SDL_Color outer, SDL_Color middle, SDL_Color background, SDL_Color text_color)
{
	color_outer = outer;
	color_middle = middle;
	color_background = background;
	color_text = text_color;
	Render();
}

void cDialog::ClampNumber()
{
	// With a limit of 255, 250 plus a step of 10 stops at 255, and 3 minus 10 stops at 0.
	number = std::max(0, std::min<int>(number, max));
}

// Applies the current InputEvent to the value. True means the value changed or was put back and
// needs a Render; *done ends the loop in Edit and is otherwise left untouched.
bool cDialog::HandleEditEvent(bool* done, const std::string& kept_text, int kept_number)
{
	const bool is_number = type == DIALOG_NUMBER;
	if (InputEvent.type == SDL_QUIT) {
		// Closing the window ends the edit as the text box does: the text stays.
		Quit = true;
		*done = true;
		return false;
	}
	if (JoyButtonPressed(JOYBUTTON_L)) {
		// Back: the box is as it was, its number too.
		text = kept_text;
		number = kept_number;
		*done = true;
		return true;
	}
	if (JoyButtonPressed(JOYBUTTON_START)) {
		*done = true;
		return false;
	}
	if (is_number) {
		int step = 0;
		if (JoyButtonPressed(JOYBUTTON_UP)) {
			step = 1;
		} else if (JoyButtonPressed(JOYBUTTON_DOWN)) {
			step = -1;
		} else if (JoyButtonPressed(JOYBUTTON_LEFT)) {
			step = -10;
		} else if (JoyButtonPressed(JOYBUTTON_RIGHT)) {
			step = 10;
		}
		if (step != 0) {
			number += step;
			ClampNumber();
			return true;
		}
	}
	if (InputEvent.type != SDL_KEYDOWN) {
		return false;
	}
	const SDL_keysym& key = InputEvent.key.keysym;
	// Escape carries a character code as well, which would otherwise be appended to the text
	// below.
	if (key.sym == SDLK_ESCAPE) {
		return false;
	}
	if (is_number) {
		int step = 0;
		// The typed character is tested beside the key, since on many keyboard layouts plus is
		// reached with Shift or sits on another key.
		if (key.sym == SDLK_PLUS || key.sym == SDLK_KP_PLUS || key.unicode == '+') {
			step = 1;
		} else if (key.sym == SDLK_MINUS || key.sym == SDLK_KP_MINUS || key.unicode == '-') {
			step = -1;
		} else if (key.sym == SDLK_PAGEUP) {
			step = 10;
		} else if (key.sym == SDLK_PAGEDOWN) {
			step = -10;
		}
		if (step == 0) {
			return false;
		}
		number += step;
		ClampNumber();
		return true;
	}
	if (key.sym == SDLK_BACKSPACE) {
		// On an empty text size() - 1 would wrap to a huge position and erase would throw.
		if (text.empty()) {
			return false;
		}
		text.erase(text.size() - 1);
		return true;
	}
	// Keys such as Shift and the arrows have no character. A full text refuses typing but can
	// still be shortened, because backspace is handled above.
	if (key.unicode == 0 || text.size() >= max) {
		return false;
	}
	// One byte per character is what TTF_RenderText_Shaded reads, and what lets backspace remove
	// exactly one.
	const char c = static_cast<char>(key.unicode & 0xFF);
	if (type == DIALOG_TEXT_NODIGITS && IsValidNumber(std::string(1, c))) {
		return false;
	}
	text += c;
	return true;
}

void cDialog::Edit()
{
	const std::string kept_text = text;
	const int kept_number = number;
	const int kept_min_width = min_width;

	// DrawAll deletes invisible boxes, so a box in the list must be visible when its Edit is
	// called.
	pDialogList->DrawAll();
	if (Screen) {
		// Darkens the screen once, before the loop; inside it, every pass would make the picture
		// darker. Update then paints this box at full brightness on top.
		boxRGBA(Screen, 0, 0, static_cast<Sint16>(Screen->w), static_cast<Sint16>(Screen->h), 0, 0, 0, 32);
	}
	// SDL fills in keysym.unicode only while this is on. It and the key repeat are switched off
	// again after the loop.
	SDL_EnableUNICODE(1);
	SDL_EnableKeyRepeat(500, 50);

	bool done = false;
	while (!done) {
		Update();
		// The box grows with the text and does not shrink while it is edited.
		const int text_w = text_image ? text_image->w : 0;
		if (text_w < min_width) {
			rect.w = static_cast<Uint16>(std::max(0, std::min(min_width, 65535)));
		} else if (text_w > min_width) {
			// Raising min_width makes AreaWidth hold this width when the text gets shorter; the
			// old value is put back after the loop.
			min_width = text_w;
		}
		if (Screen) {
			SDL_Flip(Screen);
		}
		// Events must be read into the global InputEvent, since HandleEditEvent takes them from
		// there.
		while (PollEvent(&InputEvent, STANDIN_MENU)) {
			KeyState = SDL_GetKeyState(nullptr);
			if (HandleEditEvent(&done, kept_text, kept_number)) {
				Render();
			}
		}
		Framerate.Update();
	}

	SDL_EnableUNICODE(0);
	SDL_EnableKeyRepeat(0, 0);
	if (type == DIALOG_NUMBER) {
		// A number box's text is its number printed: compare the printed forms.
		Render();
	}
	// Compares results, not key presses: typing a letter and deleting it again leaves the flag
	// false, as does going back.
	changed = text != kept_text;
	min_width = kept_min_width;
	// Needed once more so that the frames are recomputed with the restored min_width.
	Render();
	Framerate.Reset();
}

cDialogList::cDialogList() {}

cDialogList::~cDialogList()
{
	DeleteAll();
}

void cDialogList::Add(double x, double y, const std::string& identifier, const std::string& text, int kind,
                      Uint8 max, int min_width)
{
	dialogs.push_back(new cDialog(x, y, identifier, text, kind, max, min_width));
}

unsigned int cDialogList::Count() const
{
	return static_cast<unsigned int>(dialogs.size());
}

int cDialogList::FindIndex(const std::string& identifier) const
{
	for (size_t i = 0; i < dialogs.size(); ++i) {
		// Identifiers are not checked for duplicates: the box added first is found, and
		// DeleteByIdentifier removes just that one.
		if (dialogs[i]->identifier == identifier) {
			return static_cast<int>(i);
		}
	}
	return -1;
}

cDialog* cDialogList::Get(int index) const
{
	if (index < 0 || static_cast<size_t>(index) >= dialogs.size()) {
		return nullptr;
	}
	return dialogs[static_cast<size_t>(index)];
}

void cDialogList::Delete(unsigned int index)
{
	if (index >= dialogs.size()) {
		return;
	}
	delete dialogs[index];
	// Later boxes move down one place, so indices and pointers obtained before a Delete have to be
	// looked up again.
	dialogs.erase(dialogs.begin() + index);
}

int cDialogList::DeleteByIdentifier(const std::string& identifier)
{
	const int index = FindIndex(identifier);
	if (index < 0) {
		return 0;
	}
	Delete(static_cast<unsigned int>(index));
	return 1;
}

void cDialogList::DrawAll()
{
	for (size_t i = 0; i < dialogs.size();) {
		dialogs[i]->Update();
		if (!dialogs[i]->visible) {
			// The box that moves into this place is drawn in the same pass.
			Delete(static_cast<unsigned int>(i));
		} else {
			++i;
		}
	}
}

void cDialogList::DeleteAll()
{
	for (cDialog* dialog : dialogs) {
		delete dialog;
	}
	dialogs.clear();
}

int cDialogList::IndexAtPoint(int x, int y) const
{
	const SDL_Rect point = MakeRect(x, y, 1, 1);
	for (size_t i = 0; i < dialogs.size(); ++i) {
		const cDialog* dialog = dialogs[i];
		if (!dialog->visible) {
			continue;
		}
		SDL_Rect frame;
		// This is the full frame in level coordinates: x and y must be level coordinates too, and
		// a part cut off at the screen edge still counts. Where boxes overlap, the lowest index is
		// returned.
		dialog->GetOuterRect(&frame);
		if (RectIntersect(&point, &frame)) {
			return static_cast<int>(i);
		}
	}
	return -1;
}
