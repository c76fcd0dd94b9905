// The pointer's position, its rectangle test and where it is drawn.
#include <gtest/gtest.h>

#include "editor/mouse_cursor.h"
#include "platform/globals.h"
#include "support/fixture.h"

namespace {

// Checks the global pointer object against MouseX, MouseY and the camera. The first test warps the
// SDL mouse and lets UpdatePosition read it; the other two write MouseX and MouseY directly, then
// test a rectangle or look for lit pixels on Screen.
class PointerTest : public GameTest {
protected:
	void SetUp() override
	{
		LinkGameData();
		GameTest::SetUp();
	}
};

TEST_F(PointerTest, FollowsTheMouseInLevelCoordinatesOnlyInLevelMode)
{
	SDL_WarpMouse(30, 40);
	CameraX = 100.0;
	CameraY = 50.0;
	GameMode = MODE_LEVEL;
	pMouseCursor->UpdatePosition();
	EXPECT_EQ(MouseX, 30);
	EXPECT_EQ(MouseY, 40);
	// Mouse plus camera: 30 + 100 = 130 and 40 + 50 = 90.
	EXPECT_DOUBLE_EQ(pMouseCursor->posx, 130.0);
	EXPECT_DOUBLE_EQ(pMouseCursor->posy, 90.0);
	EXPECT_EQ(pMouseCursor->rect.x, 130);

	// In camera-drag mode and in the menus only the mouse is read.
	pMouseCursor->camera_drag = true;
	SDL_WarpMouse(10, 10);
	pMouseCursor->UpdatePosition();
	EXPECT_EQ(MouseX, 10);
	// Following the mouse here would have given 10 + 100 = 110.
	EXPECT_DOUBLE_EQ(pMouseCursor->posx, 130.0);
	pMouseCursor->camera_drag = false;
	GameMode = MODE_MENU;
	pMouseCursor->UpdatePosition();
	EXPECT_DOUBLE_EQ(pMouseCursor->posx, 130.0);
}

TEST_F(PointerTest, RectangleTestIncludesTheEdges)
{
	// The right edge is 10 + 30 = 40 and the bottom 20 + 40 = 60. Both still count as inside, so
	// 41 and 61 are the first values outside.
	const SDL_Rect r = {10, 20, 30, 40};
	struct Case {
		int x, y;
		bool in;
	};
	for (const Case& c : {Case{10, 20, true}, Case{40, 60, true}, Case{25, 30, true}, Case{9, 30, false},
	                      Case{41, 30, false}, Case{25, 19, false}, Case{25, 61, false}}) {
		MouseX = c.x;
		MouseY = c.y;
		EXPECT_EQ(pMouseCursor->IsMouseInRect(&r), c.in) << c.x << "," << c.y;
	}
	EXPECT_FALSE(pMouseCursor->IsMouseInRect(nullptr));
}

TEST_F(PointerTest, ThePointerIsDrawnAtTheMouseInTheMenus)
{
	ASSERT_NE(pMouseCursor->image, nullptr);
	MouseX = 100;
	MouseY = 100;
	for (int mode : {MODE_OVERWORLD, MODE_MENU}) {
		// Cleared for each mode, or pixels left by one pass could count in the next.
		SDL_FillRect(Screen, nullptr, 0);
		GameMode = mode;
		pMouseCursor->Update();
		const int lit = LitPixels(100, 100, pMouseCursor->image->w, pMouseCursor->image->h);
		EXPECT_EQ(lit > 0, mode == MODE_MENU) << mode;
		EXPECT_EQ(LitPixels(0, 0, 320, 100), 0);
	}
}

}  // namespace
