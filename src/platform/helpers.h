// Small helpers shared by the whole game.
#ifndef QB_PLATFORM_HELPERS_H
#define QB_PLATFORM_HELPERS_H

#include <SDL.h>
#include <string>

// The modal one-line text box. The pad's START ends it keeping the text, its
// button 10 and closing the window end it with an empty text; keyboard keys
// never end it. At most 30 characters.
std::string EnterText(const std::string& initial_text, const std::string& title, Sint16 x, Sint16 y,
                      bool auto_clear);

// Where the text box's parts go for a box asked at (x, y): the frame, the
// field inside it, the title box above it and the title's place. The box is
// 350 pixels wide where the screen has room for that between its 4-pixel
// margins, else as wide as that room; x and y move only as far as it takes
// to keep the frame and the title box inside the margins.
struct TextBoxLayout {
	SDL_Rect frame;
	SDL_Rect field;
	SDL_Rect title_box;
	SDL_Rect title_pos;
};
TextBoxLayout LayOutTextBox(int x, int y, int text_h, int title_w, int title_h);
// The text box's width on this screen.
int TextBoxWidth();

// An optional leading minus, then only digits (an empty text and a lone
// minus pass).
bool IsValidNumber(const std::string& text);
// The number at the start of the text (blanks skipped, an optional sign);
// 0 when there is none; out-of-range values are clamped to the int range.
int StringToInt(const std::string& text);
std::string IntToString(int number);
// a + b, held at the ends of the int range instead of overflowing: the
// counters a savegame restores may already stand at either end.
int SaturatingAdd(int a, int b);
// A whole number of pixels held within the int range (NaN gives 0).
int ClampToInt(double value);

// The path names a regular file (links followed); it is not opened.
bool FileExists(const std::string& filename);
bool DeleteFile(const std::string& filename);
// The local time as asctime gives it, trailing line feed included.
std::string GetTimeString();

// Loads the common images into the cache at start-up.
void PreloadImages();

#endif
