// Entries, lists and the one event pass of every menu loop.
#include <gtest/gtest.h>

#include "level/level.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screens.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "platform/joystick.h"
#include "support/events.h"

namespace {

class ListTest : public MenuTest {
protected:
	void SetUp() override
	{
		MenuTest::SetUp();
		// One pass at a time, by hand: no script behind the clock.
		UseSteppingClock(0, 31);
		list = new cMenuList("menu/logo.png", "menu/logo_quit.png", -60, 10);
		const char* names[] = {"start.png", "options.png", "load.png", "save.png", "quit.png"};
		for (int i = 0; i < 5; ++i) {
			list->Add(pMenuScreens->CreateImageItem(names[i], "", 60 + 30 * i, i == 4));
		}
	}
	void TearDown() override
	{
		delete list;
		MenuTest::TearDown();
	}
	// One pass over what was pushed.
	void Pass() { pMenuScreens->HandleEvents(list); }
	cMenu_Item* Item(int i) { return list->items[i]; }

	cMenuList* list = nullptr;
};

TEST_F(ListTest, TheFirstEntryIsActiveInColourTheOthersGrey)
{
	EXPECT_EQ(list->active, 0);
	EXPECT_EQ(Item(0)->image, Item(0)->image_color->image);
	ASSERT_NE(Item(0)->image, nullptr);
	for (int i = 1; i < 5; ++i) {
		EXPECT_EQ(Item(i)->image, Item(i)->image_grey->image) << i;
		EXPECT_FALSE(Item(i)->active) << i;
	}
	EXPECT_EQ(list->logo_sprite->image, list->logo);
	// The same index again, or one past the end, changes nothing.
	list->SetActive(0);
	list->SetActive(5);
	EXPECT_EQ(list->active, 0);
	EXPECT_EQ(Item(0)->image, Item(0)->image_color->image);
}

TEST_F(ListTest, PadMovesWrapAroundBothWays)
{
	PushPadButton(PAD_UP, true);
	Pass();
	EXPECT_EQ(list->active, 4);
	PushPadButton(PAD_DOWN, true);
	Pass();
	EXPECT_EQ(list->active, 0);
	// Several moves of one pass all count, in order; the arrow keys stand in.
	PushKey(SDLK_DOWN, true);
	PushKey(SDLK_DOWN, false);
	PushKey(SDLK_DOWN, true);
	PushKey(SDLK_DOWN, false);
	PushPadButton(PAD_UP, true);
	Pass();
	EXPECT_EQ(list->active, 1);
	EXPECT_EQ(Item(1)->image, Item(1)->image_color->image);
	EXPECT_EQ(Item(0)->image, Item(0)->image_grey->image);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE);
	EXPECT_FALSE(pMenuScreens->item_activated);
}

TEST_F(ListTest, TheQuitLogoShowsOnlyOnTheQuitEntry)
{
	ASSERT_NE(list->logo_quit, nullptr);
	PushPadButton(PAD_UP, true);
	Pass();
	EXPECT_EQ(list->logo_sprite->image, list->logo_quit);
	PushPadButton(PAD_UP, true);
	Pass();
	EXPECT_EQ(list->logo_sprite->image, list->logo);

	// Without a quit logo the logo never changes.
	cMenuList plain("menu/logo.png", "", -60, 10);
	plain.Add(pMenuScreens->CreateImageItem("start.png", "", 60, false));
	plain.Add(pMenuScreens->CreateImageItem("quit.png", "", 90, true));
	plain.SetActive(1);
	EXPECT_EQ(plain.logo_sprite->image, plain.logo);
}

TEST_F(ListTest, HoverActivatesAndOnlyAReleaseOnTheActiveEntryChoosesIt)
{
	const SDL_Rect r = Item(2)->rect;
	MouseTo(r.x + r.w, r.y + r.h);  // the far corner counts
	Pass();
	EXPECT_EQ(list->active, 2);
	EXPECT_FALSE(pMenuScreens->item_activated);

	PushMouseButton(SDL_BUTTON_LEFT, true);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	Pass();
	EXPECT_TRUE(pMenuScreens->item_activated);
	pMenuScreens->item_activated = false;

	// Off every entry: the release chooses nothing.
	MouseTo(5, 235);
	DrainEvents();
	PushMouseButton(SDL_BUTTON_RIGHT, false);
	Pass();
	EXPECT_EQ(list->active, 2);
	EXPECT_FALSE(pMenuScreens->item_activated);
}

TEST_F(ListTest, HoverFollowsTheMotionPolledInThePass)
{
	// The position read before polling is that of before the motion.
	MouseTo(1, 1);
	DrainEvents();
	const SDL_Rect r = Item(3)->rect;
	SDL_Event motion;
	motion.type = SDL_MOUSEMOTION;
	motion.motion.state = 0;
	motion.motion.x = static_cast<Uint16>(r.x + 2);
	motion.motion.y = static_cast<Uint16>(r.y + 2);
	motion.motion.xrel = motion.motion.yrel = 0;
	SDL_PushEvent(&motion);
	Pass();
	EXPECT_EQ(list->active, 3);
}

TEST_F(ListTest, StartAndBackAsPadButtonsAndAsKeys)
{
	PushPadButton(PAD_START, true);
	Pass();
	EXPECT_TRUE(pMenuScreens->item_activated);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE);
	pMenuScreens->item_activated = false;
	PushKey(SDLK_RETURN, true);
	Pass();
	EXPECT_TRUE(pMenuScreens->item_activated);
	PushKey(SDLK_ESCAPE, true);
	Pass();
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_ESCAPE);
	EXPECT_FALSE(Quit);
}

TEST_F(ListTest, AWindowCloseQuitsAndEscapesInTheSamePass)
{
	SDL_Event quit;
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	Pass();
	EXPECT_TRUE(Quit);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_ESCAPE);
}

TEST_F(ListTest, TheLoadKeyActivatesTheFirstEntryWhenALevelIsLoaded)
{
	// No level: the prompt is cancelled and nothing else happens.
	list->SetActive(3);
	PushKey(SDLK_l, true);
	PushPadButton(PAD_BACK, true);  // cancels the prompt
	Pass();
	EXPECT_EQ(list->active, 3);
	EXPECT_FALSE(pMenuScreens->item_activated);
	EXPECT_EQ(pMenuScreens->leave, MENU_LEAVE_NONE);

	// A level loaded from before: cancelling the prompt still chooses Start.
	ASSERT_TRUE(pLevel->Load("data/levels/pelm_1.txt"));
	PushKey(SDLK_l, false);  // a release counts as well
	PushPadButton(PAD_BACK, true);
	Pass();
	EXPECT_EQ(list->active, 0);
	EXPECT_TRUE(pMenuScreens->item_activated);
}

TEST_F(ListTest, AnEmptyListHasNoActiveEntry)
{
	cMenuList empty("", "", 0, 0);
	EXPECT_EQ(empty.active, -1);
	EXPECT_EQ(empty.GetActiveItem(), nullptr);
	MouseTo(1, 1);
	PushPadButton(PAD_UP, true);
	PushPadButton(PAD_DOWN, true);
	PushMouseButton(SDL_BUTTON_LEFT, false);
	pMenuScreens->HandleEvents(&empty);
	EXPECT_EQ(empty.active, -1);
	EXPECT_FALSE(pMenuScreens->item_activated);
	// With an empty logo path there is no logo to draw.
	EXPECT_EQ(empty.logo_sprite->image, nullptr);
	empty.Draw();

	StdoutCapture out;
	empty.Add(nullptr);
	EXPECT_EQ(out.Text(), "Menu item is NULL ( current Menu size : 0 )\n");
	EXPECT_EQ(empty.Count(), 0u);
}

}  // namespace
