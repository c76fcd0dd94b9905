// Value boxes: their limits, the editing loop's keys and buttons, the frame
// the pointer finds them by, and the list that draws and removes them.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editor/dialog.h"
#include "level/level.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/events.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// The fonts are a member, so they exist from before SetUp runs until after TearDown, for one test
// at a time.
class DialogTest : public GameTest {
protected:
	GameFonts fonts;
};

// What is pushed before an edit runs: a key (with its character) or a pad button.
struct cInput {
	SDLKey key;
	// Zero for a key that stands for no character, as with Page Up or Backspace.
	Uint16 unicode;
	int pad_button;  // -1: a key
};

cInput Key(SDLKey key, Uint16 unicode = 0)
{
	return {key, unicode, -1};
}

// The character doubles as the key, since SDL 1.2 numbers its ASCII keys by their characters. The
// step through unsigned char keeps a character above 127 from being sign-extended: byte 0xE4
// becomes 0x00E4 and not 0xFFE4.
cInput Char(char c)
{
	return {static_cast<SDLKey>(c), static_cast<Uint16>(static_cast<unsigned char>(c)), -1};
}

// The key and the character are fillers here: the test looks at pad_button first and ignores both
// when it is 0 or more.
cInput Pad(int button)
{
	return {SDLK_UNKNOWN, 0, button};
}

// The inner braces around a case's name fill the NamedCase base; the fields below follow in this
// order.
struct EditCase : NamedCase {
	const char* text;
	int kind;
	Uint8 max;
	std::vector<cInput> inputs;  // Return (START) is pushed after them
	// Kept apart from max because the box may raise its limit: "abcdef" with a maximum of 3 ends
	// with 6, so the start text fits whole.
	int expect_max;
	const char* expect_text;
	// Stays 0 in the cases of the two text kinds.
	int expect_number;
	bool expect_changed;
};

class EditBox : public DialogTest, public testing::WithParamInterface<EditCase> {};

// The whole input is queued before Edit is called, because the test cannot push anything while the
// loop runs. Return goes last so that the loop has an end even when no input before it ends the
// edit.
TEST_P(EditBox, EndsWithTheExpectedValue)
{
	const EditCase& c = GetParam();
	pDialogList->Add(10, 20, "box", c.text, c.kind, c.max, 40);
	cDialog* box = pDialogList->Get(0);
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->max, c.expect_max);

	for (const cInput& in : c.inputs) {
		// A button number of 0 is valid, so the mark for a key is -1 and the test is for 0 or
		// more.
		if (in.pad_button >= 0) {
			PushPadButton(static_cast<Uint8>(in.pad_button), true);
			PushPadButton(static_cast<Uint8>(in.pad_button), false);
		} else {
			PushKey(in.key, true, KMOD_NONE, in.unicode);
			PushKey(in.key, false);
		}
	}
	PushKey(SDLK_RETURN, true);
	PushKey(SDLK_RETURN, false);
	box->Edit();

	EXPECT_EQ(box->text, c.expect_text);
	EXPECT_EQ(box->number, c.expect_number);
	// The flag compares values and does not record key presses: typing d after "abc" and deleting
	// it again leaves the box unchanged.
	EXPECT_EQ(box->IsChanged(), c.expect_changed);
	EXPECT_FALSE(Quit);
	// The edit restarts the frame timing.
	EXPECT_EQ(Framerate.SpeedFactor, 0.0);
}

const int T = DIALOG_TEXT;
const int N = DIALOG_NUMBER;
const int ND = DIALOG_TEXT_NODIGITS;

// In PlusAndPadDirections the opposite keys cancel out, which leaves '+' and one Right to bring
// 100 to 111. The cases near 0 and 255 check that a step stops at the limit instead of passing it.
INSTANTIATE_TEST_SUITE_P(
	Dialog, EditBox,
	testing::Values(
		// The maximum stops at 255 instead of wrapping to 44, and clamps the start value.
		EditCase{{"Number300Max255"}, "300", N, 255, {Char('-')}, 255, "255", 255, true},
		EditCase{{"LongTextTakesNoMore"}, "abcdef", T, 3, {Char('x')}, 6, "abcdef", 0, false},
		EditCase{{"PageUpAt250StopsAt255"}, "250", N, 255, {Key(SDLK_PAGEUP)}, 255, "255", 255, true},
		EditCase{{"PageDownAt5StopsAt0"}, "5", N, 255, {Key(SDLK_PAGEDOWN)}, 255, "0", 0, true},
		EditCase{{"MinusAt0Stays0"}, "0", N, 255, {Char('-')}, 255, "0", 0, false},
		EditCase{{"PlusAndPadDirections"}, "100", N, 255,
		         {Char('+'), Key(SDLK_UP), Key(SDLK_RIGHT), Key(SDLK_RIGHT), Key(SDLK_LEFT), Key(SDLK_DOWN)}, 255,
		         "111", 111, true},
		EditCase{{"NumberIgnoresLettersAndBackspace"}, "42", N, 99, {Char('a'), Key(SDLK_BACKSPACE)}, 99, "42", 42,
		         false},
		EditCase{{"Button10RestoresText"}, "abc", T, 10, {Char('d'), Char('e'), Pad(10)}, 10, "abc", 0, false},
		EditCase{{"EscapeRestoresANumber"}, "12", N, 255, {Key(SDLK_PAGEUP), Key(SDLK_ESCAPE)}, 255, "12", 12,
		         false},
		EditCase{{"EditedBackIsNotChanged"}, "abc", T, 10, {Char('d'), Key(SDLK_BACKSPACE)}, 10, "abc", 0, false},
		EditCase{{"TypedTextIsChanged"}, "abc", T, 10, {Char('d')}, 10, "abcd", 0, true},
		EditCase{{"BackspaceOnEmptyText"}, "", T, 10, {Key(SDLK_BACKSPACE), Char('z')}, 10, "z", 0, true},
		EditCase{{"NoDigitsRefusesDigitsAndMinus"}, "ab", ND, 10, {Char('1'), Char('-'), Char('c')}, 10, "abc", 0,
		         true},
		EditCase{{"TabIsTypedLikeAnyCharacter"}, "a", T, 10, {Char('\t')}, 10, "a\t", 0, true}));

TEST_F(DialogTest, WindowCloseEndsTheEditKeepingTheText)
{
	pDialogList->Add(0, 0, "name", "ab", DIALOG_TEXT, 10, 0);
	cDialog* box = pDialogList->Get(0);
	// Queued before the quit event, so the character is already in the text when the window
	// closes.
	PushKey(SDLK_c, true, KMOD_NONE, 'c');
	SDL_Event quit;
	quit.type = SDL_QUIT;
	// SDL copies the event into its queue, so a local variable is enough.
	SDL_PushEvent(&quit);
	box->Edit();
	EXPECT_TRUE(Quit);
	EXPECT_EQ(box->text, "abc");
	EXPECT_TRUE(box->IsChanged());
	// Passing true also takes the current text as the new starting point, which is why the box
	// counts as unchanged afterwards.
	EXPECT_EQ(box->GetText(true), "abc");
	EXPECT_FALSE(box->IsChanged());
	// Quit is global and this test had it set, so it is put back before the next test.
	Quit = false;
}

// The expected numbers come from the position (30, 40), the minimum width 50 and the height 26.
// The inner frame adds 1 on each side: x 29, 52 by 28. The outer frame adds 5: x 25, y 35, 60 by
// 36.
TEST_F(DialogTest, EmptyTextBoxIsMinWidthBy26InsideItsFrames)
{
	pDialogList->Add(30, 40, "empty", "", DIALOG_TEXT, 10, 50);
	cDialog* box = pDialogList->Get(0);
	EXPECT_EQ(box->text_image, nullptr);
	EXPECT_EQ(box->rect.w, 0);
	EXPECT_EQ(box->rect_inner.x, 29);
	EXPECT_EQ(box->rect_inner.w, 52);
	EXPECT_EQ(box->rect_inner.h, 28);
	EXPECT_EQ(box->rect_outer.x, 25);
	EXPECT_EQ(box->rect_outer.y, 35);
	EXPECT_EQ(box->rect_outer.w, 60);
	EXPECT_EQ(box->rect_outer.h, 36);
	// A text makes the box as wide as the text when that is wider.
	pDialogList->Add(30, 40, "text", "a much longer text", DIALOG_TEXT, 30, 10);
	cDialog* wide = pDialogList->Get(1);
	ASSERT_NE(wide->text_image, nullptr);
	EXPECT_EQ(wide->rect_inner.w, wide->text_image->w + 2);
}

TEST_F(DialogTest, IndexAtPointOnTheFramesEdges)
{
	// Both boxes share one place, so a hit has two candidates and the lower index must win.
	pDialogList->Add(100, 50, "first", "", DIALOG_TEXT, 10, 40);
	pDialogList->Add(100, 50, "second", "", DIALOG_TEXT, 10, 40);
	// Frame: x 95 .. 144 (40 + 2 x 5 wide), y 45 .. 80 (26 + 10 high).
	EXPECT_EQ(pDialogList->IndexAtPoint(95, 45), 0);
	EXPECT_EQ(pDialogList->IndexAtPoint(144, 80), 0);
	EXPECT_EQ(pDialogList->IndexAtPoint(94, 45), -1);
	EXPECT_EQ(pDialogList->IndexAtPoint(95, 44), -1);
	EXPECT_EQ(pDialogList->IndexAtPoint(145, 60), -1);
	// The right and bottom ends are exclusive: 95 + 50 = 145 and 45 + 36 = 81 are already outside.
	EXPECT_EQ(pDialogList->IndexAtPoint(120, 81), -1);
	// An invisible box is passed over for the next one.
	pDialogList->Get(0)->visible = false;
	EXPECT_EQ(pDialogList->IndexAtPoint(95, 45), 1);
}

TEST_F(DialogTest, ListFindsDeletesAndDrawsAwayInvisibleBoxes)
{
	for (const char* id : {"a", "b", "c", "d"}) {
		pDialogList->Add(10, 10, id, id, DIALOG_TEXT, 5, 0);
	}
	EXPECT_EQ(pDialogList->FindIndex("c"), 2);
	// Identifiers are compared with their case.
	EXPECT_EQ(pDialogList->FindIndex("C"), -1);
	// The result is the number of boxes removed, 0 when the identifier is unknown.
	EXPECT_EQ(pDialogList->DeleteByIdentifier("x"), 0);
	EXPECT_EQ(pDialogList->DeleteByIdentifier("d"), 1);
	// An index past the end is ignored; a, b and c are still there.
	pDialogList->Delete(7);
	ASSERT_EQ(pDialogList->Count(), 3u);

	// Two invisible boxes in a row: the second moves into the first's place
	// and is removed in the same pass.
	pDialogList->Get(0)->visible = false;
	pDialogList->Get(1)->visible = false;
	pDialogList->DrawAll();
	ASSERT_EQ(pDialogList->Count(), 1u);
	EXPECT_EQ(pDialogList->Get(0)->identifier, "c");
	// The box that is left, c, is at (10, 10), so something must be drawn in this corner.
	EXPECT_GT(LitPixels(0, 0, 80, 50), 0);
}

TEST_F(DialogTest, LevelUnloadDeletesEveryBox)
{
	pDialogList->Add(0, 0, "a", "1", DIALOG_NUMBER, 9, 0);
	pDialogList->Add(0, 0, "b", "x", DIALOG_TEXT, 9, 0);
	pLevel->Unload();
	EXPECT_EQ(pDialogList->Count(), 0u);
}

TEST_F(DialogTest, BoxIsDrawnAtItsLevelPositionMinusTheCamera)
{
	// Black first, so that the pixel next to the frame can be told from a drawn one.
	SDL_FillRect(Screen, nullptr, 0);
	CameraX = 100;
	CameraY = 50;
	// Level (110, 60) less the camera (100, 50) is screen (10, 10), and the outer frame starts 5
	// before that.
	pDialogList->Add(110, 60, "a", "", DIALOG_TEXT, 5, 20);
	pDialogList->DrawAll();
	// Outer frame from screen (5, 5), dark blue.
	const Uint16 dark_blue = static_cast<Uint16>(SDL_MapRGB(Screen->format, 0, 0, 128));
	EXPECT_EQ(ScreenPixel(5, 5), dark_blue);
	EXPECT_EQ(ScreenPixel(4, 5), 0);
	// The camera is global too and must not stay moved for later tests.
	CameraX = CameraY = 0;
}

}  // namespace
