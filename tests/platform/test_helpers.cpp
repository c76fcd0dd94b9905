// The text box, number parsing, file helpers and the image preload.
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/image_manager.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// The value is checked for invalid texts too, since StringToInt still returns the number it finds
// at the start: "5-" is invalid yet gives 5.
struct NumberCase {
	const char* text;
	bool valid;
	int value;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it in failure messages; the
// quotes make an empty text or a leading blank visible.
void PrintTo(const NumberCase& c, std::ostream* os)
{
	*os << '"' << c.text << '"';
}

class Numbers : public testing::TestWithParam<NumberCase> {};

// The two functions are judged apart. IsValidNumber looks at the whole text and allows only digits
// with an optional leading minus, so "+7" and " 42abc" fail, while "" and "-" pass and convert to
// 0.
TEST_P(Numbers, ValidityAndValue)
{
	const NumberCase& c = GetParam();
	EXPECT_EQ(IsValidNumber(c.text), c.valid);
	EXPECT_EQ(StringToInt(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
	Cases, Numbers,
	testing::Values(NumberCase{"", true, 0}, NumberCase{"-", true, 0}, NumberCase{"-42", true, -42},
	                NumberCase{"0815", true, 815}, NumberCase{"--5", false, 0}, NumberCase{"5-", false, 5},
	                NumberCase{"1.5", false, 1}, NumberCase{"+7", false, 7}, NumberCase{" 42abc", false, 42},
	                NumberCase{"\t-3", false, -3}, NumberCase{"abc", false, 0}, NumberCase{"- 5", false, 0},
	                NumberCase{"2147483647", true, INT_MAX}, NumberCase{"-2147483648", true, INT_MIN},
	                // Over-long digit strings clamp to the int range.
	                NumberCase{"2147483648", true, INT_MAX}, NumberCase{"-99999999999999999999999", true, INT_MIN}));

// The steps build on each other: deleting a file that is not there reports false, and the second
// delete succeeds only because WriteFile made the file in between.
TEST(GameCore, IntToStringAndFiles)
{
	EXPECT_EQ(IntToString(-120), "-120");
	EXPECT_EQ(IntToString(0), "0");
	EXPECT_FALSE(FileExists("level.txt"));
	EXPECT_FALSE(DeleteFile("level.txt"));
	WriteFile("level.txt", "x");
	EXPECT_TRUE(FileExists("level.txt"));
	EXPECT_TRUE(DeleteFile("level.txt"));
	EXPECT_FALSE(FileExists("level.txt"));
}

TEST(GameCore, TimeStringIsAsctimeWithItsLineFeed)
{
	const std::string text = GetTimeString();
	// "Wed Jun 30 21:49:08 1993\n"
	ASSERT_EQ(text.size(), 25u) << text;
	// The size check above has to stop the test first, because these lines index into the text. In
	// the sample, index 3 is the blank after the weekday and index 13 the colon after the hour.
	EXPECT_EQ(text.back(), '\n');
	EXPECT_EQ(text[3], ' ');
	EXPECT_EQ(text[13], ':');
}

TEST_F(ScreenTest, PreloadPutsTheTwelveCommonImagesInTheCache)
{
	pImageManager = new cImageManager();
	StdoutCapture out;
	PreloadImages();
	out.Text();
	// Size counts an entry even when its load failed, so this checks which paths were asked for
	// and in what order, not that the pictures could be read.
	ASSERT_EQ(pImageManager->Size(), 12u);
	EXPECT_EQ(pImageManager->images.front().path, "data/pixmaps/game/items/mushroom_red.png");
	EXPECT_EQ(pImageManager->images[5].path, "data/pixmaps/animation/light_1/1.png");
	EXPECT_EQ(pImageManager->images.back().path, "data/pixmaps/animation/fire_1/4.png");
	delete pImageManager;
	pImageManager = nullptr;
}

// The text box, driven by events queued before it runs.
class EnterTextTest : public ScreenTest {
protected:
	// The game data is linked before the font is opened, because the font path is relative to the
	// working folder. Quit is a global that the window-closing test leaves true, so it is cleared
	// for each test.
	void SetUp() override
	{
		ScreenTest::SetUp();
		LinkGameData();
		ASSERT_EQ(TTF_Init(), 0);
		Font = TTF_OpenFont("data/font/bluebold.ttf", 26);
		ASSERT_NE(Font, nullptr);
		Quit = false;
	}
	// The font has to be closed while SDL_ttf is still running, so TTF_Quit comes after it.
	void TearDown() override
	{
		TTF_CloseFont(Font);
		Font = nullptr;
		TTF_Quit();
		ScreenTest::TearDown();
	}

	// A pushed event bypasses SDL's own keyboard translation, so the character has to be filled in
	// by hand next to the key symbol. SDL_PushEvent returns 0 only when the event was queued.
	static void PushKey(SDLKey sym, Uint16 unicode)
	{
		SDL_Event event;
		memset(&event, 0, sizeof(event));
		event.type = SDL_KEYDOWN;
		event.key.state = SDL_PRESSED;
		event.key.keysym.sym = sym;
		event.key.keysym.unicode = unicode;
		ASSERT_EQ(SDL_PushEvent(&event), 0);
	}
	// This works for plain ASCII such as lower-case letters, whose SDLKey values equal their
	// character codes: 'a' is 97 in both fields.
	static void Type(const std::string& text)
	{
		for (char c : text) {
			PushKey(static_cast<SDLKey>(c), static_cast<Uint16>(c));
		}
	}
	static void PushButton(Uint8 button, Uint8 type = SDL_JOYBUTTONDOWN)
	{
		SDL_Event event;
		memset(&event, 0, sizeof(event));
		event.type = type;
		event.jbutton.button = button;
		event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
		ASSERT_EQ(SDL_PushEvent(&event), 0);
	}
	static void PushQuit()
	{
		SDL_Event event;
		memset(&event, 0, sizeof(event));
		event.type = SDL_QUIT;
		ASSERT_EQ(SDL_PushEvent(&event), 0);
	}
};

// Only the first key clears the old text: "a" replaces "Level" and "b" is appended, giving "ab"
// and not "b". Button 8 ends the box and keeps the text.
TEST_F(EnterTextTest, AutoClearReplacesTheInitialText)
{
	Type("ab");
	PushButton(8);
	EXPECT_EQ(EnterText("Level", "Name", 10, 100, true), "ab");
	EXPECT_FALSE(Quit);
	// Unicode translation is on only while the box runs.
	EXPECT_EQ(SDL_EnableUNICODE(-1), 0);
}

TEST_F(EnterTextTest, WithoutAutoClearTypingAppends)
{
	Type("ab");
	PushButton(8);
	EXPECT_EQ(EnterText("Level", "Name", 10, 100, false), "Levelab");
}

TEST_F(EnterTextTest, BackspaceRules)
{
	// On the untouched initial text with auto-clear: everything goes.
	PushKey(SDLK_BACKSPACE, 8);
	PushButton(8);
	EXPECT_EQ(EnterText("Level", "Name", 10, 100, true), "");
	// Without auto-clear one character goes; a single character leaves nothing.
	PushKey(SDLK_BACKSPACE, 8);
	PushButton(8);
	EXPECT_EQ(EnterText("Level", "Name", 10, 100, false), "Leve");
	// The first backspace empties "L", the second meets an empty text and changes nothing, and
	// then "x" is typed.
	PushKey(SDLK_BACKSPACE, 8);
	PushKey(SDLK_BACKSPACE, 8);
	Type("x");
	PushButton(8);
	EXPECT_EQ(EnterText("L", "Name", 10, 100, false), "x");
}

// The first q replaces "a", 30 of the 35 are kept and the other five are dropped. The backspace
// leaves 29 and the z makes 30 again, so the dropped keys were not counted anywhere.
TEST_F(EnterTextTest, ThirtyCharactersAtMost)
{
	Type(std::string(35, 'q'));
	PushKey(SDLK_BACKSPACE, 8);
	Type("z");
	PushButton(8);
	EXPECT_EQ(EnterText("a", "Name", 10, 100, true), std::string(29, 'q') + "z");
}

TEST_F(EnterTextTest, KeyboardNeverEndsTheBoxAndControlCharactersAreNotTyped)
{
	PushKey(SDLK_RETURN, 13);
	PushKey(SDLK_ESCAPE, 27);
	PushKey(SDLK_TAB, 9);
	Type("ok");
	PushButton(8, SDL_JOYBUTTONUP); // a release does not count
	PushButton(8);
	EXPECT_EQ(EnterText("x", "Name", 10, 100, true), "ok");
}

TEST_F(EnterTextTest, ButtonTenCancelsButQueuedKeysStillCount)
{
	Type("abc");
	PushButton(10);
	EXPECT_EQ(EnterText("Level", "Name", 10, 100, true), "");
	// Button 10 empties the text, but events queued behind it are still handled before the box
	// returns, so the "d" lands in the emptied text.
	PushButton(10);
	Type("d");
	EXPECT_EQ(EnterText("Level", "Name", 10, 100, true), "d");
}

// Unlike after button 10, the "d" queued behind the quit event is not typed.
TEST_F(EnterTextTest, ClosingTheWindowQuitsWithAnEmptyText)
{
	Type("abc");
	PushQuit();
	Type("d");
	EXPECT_EQ(EnterText("Level", "Name", 10, 100, true), "");
	EXPECT_TRUE(Quit);
}

TEST_F(EnterTextTest, DrawsTheBoxOnTheScreen)
{
	PushButton(8);
	// Asked at x 10: 350 pixels would run off the 320-pixel screen, so the
	// box is 312 wide, from the left margin at 4 to 316.
	EnterText("Level", "Name", 10, 100, true);
	// The pitch is in bytes and can exceed two bytes per pixel times the width, so the row is
	// found on a byte pointer before indexing in 16-bit pixels. This holds only for a 16-bit
	// screen.
	auto pixel = [](int x, int y) {
		return reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch)[x];
	};
	// A green frame around the white field, the dark blue title box above it
	// (centred on the field), the screen beside it untouched.
	EXPECT_EQ(pixel(30, 100), ColorGreenMapped);
	// Row 99 is just above the frame. The field's centre is 4 + 312 / 2 = 160, so x 155 falls in
	// the title box and x 30 does not.
	EXPECT_EQ(pixel(155, 99), ColorDarkBlueMapped);
	EXPECT_EQ(pixel(30, 99), 0u);
	EXPECT_EQ(pixel(4, 101), ColorGreenMapped);
	EXPECT_EQ(pixel(315, 101), ColorGreenMapped);
	EXPECT_EQ(pixel(300, 101), ColorWhiteMapped);
	EXPECT_EQ(pixel(3, 101), 0u);
	EXPECT_EQ(pixel(316, 101), 0u);
}

// The position is what the caller asks for; the frame is what the layout should make of it.
struct TextBoxCase : NamedCase {
	int x, y;
	SDL_Rect frame;
};

class TextBoxPlaces : public ScreenTest, public testing::WithParamInterface<TextBoxCase> {};

// With the font's line height 19 and a title 88 x 19 ("Levelname").
TEST_P(TextBoxPlaces, TheBoxAndItsTitleStayInsideTheMargins)
{
	const TextBoxCase& c = GetParam();
	const TextBoxLayout layout = LayOutTextBox(c.x, c.y, 19, 88, 19);
	EXPECT_EQ(layout.frame.x, c.frame.x);
	EXPECT_EQ(layout.frame.y, c.frame.y);
	EXPECT_EQ(layout.frame.w, c.frame.w);
	EXPECT_EQ(layout.frame.h, c.frame.h);
	// A margin of 4 on each side of a 320 x 240 screen leaves 312 x 232.
	const SDL_Rect inside = {4, 4, 312, 232};
	for (const SDL_Rect& r : {layout.frame, layout.title_box}) {
		EXPECT_GE(r.x, inside.x);
		EXPECT_GE(r.y, inside.y);
		EXPECT_LE(r.x + r.w, inside.x + inside.w);
		EXPECT_LE(r.y + r.h, inside.y + inside.h);
	}
	// The field inside the frame, the title centred over it.
	EXPECT_EQ(layout.field.x, layout.frame.x + 1);
	EXPECT_EQ(layout.field.w, layout.frame.w - 2);
	// Here 6 is the space left of the title and 44 half its width of 88. With the frame at x 4 and
	// 312 wide, the centre is 160 and the title box starts at 110.
	EXPECT_EQ(layout.title_box.x + 6 + 44, layout.frame.x + layout.frame.w / 2);
	EXPECT_EQ(layout.title_pos.x, layout.title_box.x + 2);
	EXPECT_EQ(layout.title_pos.y, layout.frame.y - 20);
}

// The frame is 21 high: the line height of 19 plus a border row above and below. At the bottom it
// stops at 236 - 21 = 215. At the top it is pushed down to 26, which puts the title at 26 - 20 =
// 6, inside the margin.
INSTANTIATE_TEST_SUITE_P(
	Cases, TextBoxPlaces,
	testing::Values(TextBoxCase{"the_prompts_old_place", -40, 110, {4, 110, 312, 21}},
	                TextBoxCase{"at_x_10", 10, 100, {4, 100, 312, 21}},
	                TextBoxCase{"below_the_bottom", 4, 500, {4, 215, 312, 21}},
	                TextBoxCase{"title_above_the_top", 4, 0, {4, 26, 312, 21}}));

} // namespace
