#include "platform/helpers.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/pad_standin.h"
#include "platform/screen_size.h"
#include "platform/video.h"

// Limits typing only: a longer initial text is kept whole, but nothing can be added to it.
static const size_t kEnterTextMaxLength = 30;

// TTF cannot render an empty text: an empty one shows as a blank.
static SDL_Surface* RenderBoxText(const std::string& text)
{
	if (!Font) {
		return nullptr;
	}
	// The caller frees the surface. It can be null, also when there is no font, so each use is
	// guarded.
	return TTF_RenderText_Shaded(Font, text.empty() ? " " : text.c_str(), ColorBlack, ColorWhite);
}

static SDL_Rect MakeRect(int x, int y, int w, int h)
{
	SDL_Rect rect;
	rect.x = RectCoord(x);
	rect.y = RectCoord(y);
	// A negative size would wrap in the unsigned field, -2 becoming 65534, so it is cut to 0.
	rect.w = static_cast<Uint16>(w < 0 ? 0 : w);
	rect.h = static_cast<Uint16>(h < 0 ? 0 : h);
	return rect;
}

// The room kept between the text box and the screen's edges.
static const int kTextBoxMargin = 4;
static const int kTextBoxWidest = 350;

int TextBoxWidth()
{
	return std::max(2, std::min(kTextBoxWidest, RealScreenWidth() - 2 * kTextBoxMargin));
}

TextBoxLayout LayOutTextBox(int x, int y, int text_h, int title_w, int title_h)
{
	// 350 wide where that fits; moved only as far as it takes to keep the
	// frame and the title box above it inside the margins.
	const int width = TextBoxWidth();
	x = std::max(kTextBoxMargin, std::min(x, RealScreenWidth() - kTextBoxMargin - width));
	y = std::min(y, RealScreenHeight() - kTextBoxMargin - (text_h + 2));
	y = std::max(y, kTextBoxMargin + text_h + 3);
	const int middle = x + width / 2;
	TextBoxLayout layout;
	layout.frame = MakeRect(x, y, width, text_h + 2);
	layout.field = MakeRect(x + 1, y + 1, width - 2, text_h);
	layout.title_box = MakeRect(middle - 6 - title_w / 2, y - text_h - 3, title_w + 4, title_h + 4);
	layout.title_pos = MakeRect(middle - 4 - title_w / 2, y - text_h - 1, 0, 0);
	return layout;
}

// The box with its title and the text as typed so far.
static void DrawTextBox(const TextBoxLayout& layout, SDL_Surface* title_surface, SDL_Surface* text_surface)
{
	SDL_Rect r = layout.frame;
	SDL_FillRect(Screen, &r, ColorGreenMapped);
	r = layout.field;
	SDL_FillRect(Screen, &r, ColorWhiteMapped);
	r = layout.title_box;
	SDL_FillRect(Screen, &r, ColorDarkBlueMapped);
	r = layout.title_pos;
	if (title_surface) {
		SDL_BlitSurface(title_surface, nullptr, Screen, &r);
	}
	r = layout.field;
	if (text_surface) {
		// A text wider than the field shows its end, where the typing goes on.
		SDL_Rect part = {0, 0, layout.field.w, static_cast<Uint16>(text_surface->h)};
		if (text_surface->w > layout.field.w) {
			part.x = static_cast<Sint16>(text_surface->w - layout.field.w);
		}
		SDL_BlitSurface(text_surface, &part, Screen, &r);
	}
	SDL_Flip(Screen);
}

// A key typed into the box; true when the text changed.
static bool TypeKey(const SDL_keysym& key, std::string& text, const std::string& initial_text, bool auto_clear)
{
	if (key.sym == SDLK_BACKSPACE) {
		if (text.size() > 1 && (text != initial_text || !auto_clear)) {
			text.erase(text.size() - 1);
		} else {
			text.clear();
		}
		return true;
	}
	if (key.sym == SDLK_ESCAPE) {
		// Escape does not leave the box.
		return false;
	}
	if (key.unicode == 0 || text.size() >= kEnterTextMaxLength) {
		return false;
	}
	const unsigned char c = static_cast<unsigned char>(key.unicode & 0xFF);
	// Control characters (Return among them) are not text.
	if (c < 32) {
		return false;
	}
	if (auto_clear && text == initial_text) {
		text.clear();
	}
	text += static_cast<char>(c);
	return true;
}

std::string EnterText(const std::string& initial_text, const std::string& title, Sint16 x, Sint16 y,
                      bool auto_clear)
{
	std::string text = initial_text;
	text.reserve(kEnterTextMaxLength);

	SDL_Surface* title_surface = RenderBoxText(title);
	SDL_Surface* text_surface = RenderBoxText(text);

	const int th = text_surface ? text_surface->h : 0;
	const int tw = title_surface ? title_surface->w : 0;
	const int tht = title_surface ? title_surface->h : 0;
	const TextBoxLayout layout = LayOutTextBox(x, y, th, tw, tht);

	SDL_EnableUNICODE(1);

	bool done = false;
	bool window_closed = false;
	while (!done) {
		DrawTextBox(layout, title_surface, text_surface);

		// Every queued event is handled, also those behind the one that ends the box.
		while (PollEvent(&InputEvent)) {
			KeyState = SDL_GetKeyState(nullptr);
			if (InputEvent.type == SDL_QUIT) {
				Quit = true;
				window_closed = true;
				done = true;
			} else if (JoyButtonPressed(JOYBUTTON_L)) {
				text.clear();
				done = true;
			} else if (JoyButtonPressed(JOYBUTTON_START)) {
				done = true;
			} else if (InputEvent.type == SDL_KEYDOWN &&
			           TypeKey(InputEvent.key.keysym, text, initial_text, auto_clear)) {
				if (text_surface) {
					SDL_FreeSurface(text_surface);
				}
				text_surface = RenderBoxText(text);
			}
		}

		Framerate.Update();
	}

	SDL_EnableUNICODE(0);
	if (title_surface) {
		SDL_FreeSurface(title_surface);
	}
	if (text_surface) {
		SDL_FreeSurface(text_surface);
	}
	if (window_closed) {
		text.clear();
	}
	return text;
}

bool IsValidNumber(const std::string& text)
{
	size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
	for (; i < text.size(); ++i) {
		if (text[i] < '0' || text[i] > '9') {
			return false;
		}
	}
	return true;
}

int SaturatingAdd(int a, int b)
{
	const long long sum = static_cast<long long>(a) + b;
	if (sum > INT_MAX) {
		return INT_MAX;
	}
	return sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

int ClampToInt(double value)
{
	if (!(value == value)) {
		return 0;
	}
	if (value >= static_cast<double>(INT_MAX)) {
		return INT_MAX;
	}
	return value <= static_cast<double>(INT_MIN) ? INT_MIN : static_cast<int>(value);
}

int StringToInt(const std::string& text)
{
	size_t i = 0;
	while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) {
		++i;
	}
	bool negative = false;
	if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
		negative = text[i] == '-';
		++i;
	}
	// Wider than int, so the growth check below leaves room: "99999999999" stops growing at
	// 9999999999, already beyond the range, and is clamped. The magnitude 2147483648 also fits,
	// which INT_MIN needs.
	long long value = 0;
	for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
		// Past the int range the value only clamps; stop growing it.
		if (value <= static_cast<long long>(INT_MAX) + 1) {
			value = value * 10 + (text[i] - '0');
		}
	}
	if (negative) {
		value = -value;
	}
	if (value > INT_MAX) {
		return INT_MAX;
	}
	if (value < INT_MIN) {
		return INT_MIN;
	}
	return static_cast<int>(value);
}

std::string IntToString(int number)
{
	return std::to_string(number);
}

bool FileExists(const std::string& filename)
{
	// Never opened to test it: opening a fifo or a device can block for ever.
	struct stat st;
	return stat(filename.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteFile(const std::string& filename)
{
	// remove also deletes an empty directory, and for a link the link itself.
	return remove(filename.c_str()) == 0;
}

std::string GetTimeString()
{
	const time_t now = time(nullptr);
	// Both calls return static storage that later calls overwrite; the result is copied into the
	// string at once. If either gives null, the text is empty.
	const struct tm* local = localtime(&now);
	const char* text = local ? asctime(local) : nullptr;
	return text ? text : "";
}

void PreloadImages()
{
	static const char* const paths[] = {
		"game/items/mushroom_red.png", "game/items/mushroom_green.png", "game/box/brown1_1.png",
		"game/items/flower_red_1.png", "game/items/flower_red_2.png",   "animation/light_1/1.png",
		"animation/light_1/2.png",     "animation/light_1/3.png",       "animation/fire_1/1.png",
		"animation/fire_1/2.png",      "animation/fire_1/3.png",        "animation/fire_1/4.png",
	};
	for (const char* path : paths) {
		GetImage(path, 0);
	}
}
