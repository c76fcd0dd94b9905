// The load and save screens: nine savegame slots and Back.
#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <string>

#include "hud/player_points.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/joystick.h"
#include "platform/pad_standin.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"
#include "savegame/savegame.h"

namespace {

// Also the list index of Back, since the slots take 0 to 8.
const int SLOTS = 9;
// What a save in a level costs, and needs.
const int SAVE_COST = 3000;

// A slot's line splits into the entry ("n. description") and its level and
// date: the whole line in the menu font is wider than the screen.
const char* const DETAIL_MARK = "      Level : ";

// The sprite owns its rendered surface, so the old one is freed first and both pointers to it are
// cleared. Empty text renders to null, which later measures as height 0.
void SetSlotText(cSprite* sprite, TTF_Font* font, const std::string& text, SDL_Color fg)
{
	if (sprite->image) {
		SDL_FreeSurface(sprite->image);
	}
	sprite->image = nullptr;
	sprite->start_image = nullptr;
	sprite->SetImage(RenderMenuText(font, text, fg, ColorWhite), false);
}

int ImageH(const cSprite* s)
{
	return s && s->image ? s->image->h : 0;
}

void FillRect(int x, int y, int w, int h, Uint32 color)
{
	if (!Screen) {
		return;
	}
	SDL_Rect r = {RectCoord(x), RectCoord(y), static_cast<Uint16>(std::max(0, w)), static_cast<Uint16>(std::max(0, h))};
	SDL_FillRect(Screen, &r, color);
}

}  // namespace

void cMenuScreens::UpdateSlotTexts()
{
	for (int n = 1; n <= SLOTS; ++n) {
		std::string line = pSavegame->GetDescription(n, false);
		std::string detail;
		const size_t mark = line.find(DETAIL_MARK);
		if (mark != std::string::npos) {
			// The detail is copied before the line is cut at the mark, as the erase removes that
			// text. A description without the mark stays whole and leaves the detail empty.
			detail = "Level : " + line.substr(mark + std::string(DETAIL_MARK).size());
			line.erase(mark);
		}
		SetSlotText(slot_text_grey[n - 1], FontSmall, line, ColorBlack);
		SetSlotText(slot_text[n - 1], FontSmall, line, ColorMenuActiveText);
		SetSlotText(slot_detail[n - 1], FontSmall, detail, ColorDarkBlue);
	}
}

// Collects what is drawn besides the list: the title and, while a slot is active, that slot's
// detail. With Back or nothing active there is only the title.
std::vector<cSprite*> cMenuScreens::SlotExtras(cMenuList* list, cSprite* title)
{
	std::vector<cSprite*> extras = {title};
	if (list && list->active >= 0 && list->active < SLOTS) {
		cSprite* detail = slot_detail[list->active];
		// Under the list, at the screen's bottom margin.
		PlaceMenuSprite(detail, RealScreenWidth() / 20, RealScreenHeight() - MENU_MARGIN - ImageH(detail));
		extras.push_back(detail);
	}
	return extras;
}

void cMenuScreens::ShowSlots(cSprite* title, bool save)
{
	cMenuList* list = NewSubScreenList();
	// The texts must be rendered before the entries are made: entries take over the surface
	// pointers, and a later rendering would free the pictures they show.
	UpdateSlotTexts();
	const int w = LayoutScreenWidth();
	int y = LayoutScreenHeight() / 3 + 90;
	std::vector<cMenuRow> rows;
	for (int i = 0; i < SLOTS; ++i) {
		cMenu_Item* item = CreateTextItem(slot_text[i], slot_text_grey[i], w / 5, y);
		y += ImageH(slot_text[i]) + 6;
		list->Add(item);
	}
	AddBack(list);
	// Back is left out of the rows because the header places it beside the title.
	for (int i = 0; i < SLOTS; ++i) {
		cMenuRow row;
		row.item = list->items[i];
		rows.push_back(row);
	}
	// The slots fill the band above the active slot's level and date.
	cMenu_Item* back = list->items.back();
	const int header = LayOutMenuHeader(list->logo_sprite, title, back);
	// Room is kept for the tallest detail, so the list does not move when another slot becomes
	// active. With a detail 12 high on a 240 screen the footer starts at 224 and the band ends at
	// 220.
	int detail_h = 0;
	for (const cSprite* detail : slot_detail) {
		detail_h = std::max(detail_h, ImageH(detail));
	}
	LayOutMenuRows(rows, MenuBand(header, RealScreenHeight() - MENU_MARGIN - detail_h));

	cMenuList* outer = current_list;
	current_list = list;
	while (leave == MENU_LEAVE_NONE) {
		HandleEvents(list);
		if (save) {
			DrawSave(list);
			SaveItemActivated(list);
		} else {
			DrawLoad(list);
			LoadItemActivated(list);
		}
		EndSubScreenPass();
		Framerate.Update();
	}
	EndSubScreen(list, outer);
}

void cMenuScreens::ShowLoad()
{
	ShowSlots(title_load, false);
}

void cMenuScreens::ShowSave()
{
	ShowSlots(title_save, true);
}

void cMenuScreens::DrawLoad(cMenuList* list)
{
	DrawScreen(list, SlotExtras(list, title_load));
}

void cMenuScreens::DrawSave(cMenuList* list)
{
	DrawScreen(list, SlotExtras(list, title_save));
}

// Uses up the activation and turns the list index into a slot number, so entry 0 is slot 1. The
// result is 0 when nothing was activated, when Back was chosen (which also closes the screen) or
// when no entry is active.
int cMenuScreens::ChosenSlot(cMenuList* list)
{
	if (!item_activated) {
		return 0;
	}
	item_activated = false;
	if (list->active == SLOTS) {
		leave = MENU_LEAVE_BACK;
		return 0;
	}
	const int slot = list->active + 1;
	return slot >= 1 && slot <= SLOTS ? slot : 0;
}

void cMenuScreens::LoadItemActivated(cMenuList* list)
{
	const int slot = ChosenSlot(list);
	// An empty or invalid slot does nothing and the screen stays open.
	if (slot == 0 || !pSavegame->IsValid(slot)) {
		return;
	}
	pAudio->PauseMusic();
	pAudio->PlaySound("data/sounds/savegame_load.ogg", -1, -1);
	pLevel->LoadGame(slot);
	// Unlike MENU_LEAVE_BACK, this value survives EndSubScreen, so the main menu closes as well.
	leave = MENU_LEAVE_ALL;
}

void cMenuScreens::SaveItemActivated(cMenuList* list)
{
	const int slot = ChosenSlot(list);
	if (slot == 0) {
		return;
	}
	const bool in_level = pLevel->IsLoaded();
	// Outside a level a save needs a current waypoint on the map.
	if (!in_level && pOverworld->current_waypoint < 0) {
		return;
	}
	pAudio->PlaySound("data/sounds/beep_1.ogg", -1, -1);
	const std::string description = GetSaveDescription(slot);
	Framerate.Reset();
	// This text is a signal from GetSaveDescription and must match its return value exactly. An
	// empty description, by contrast, keeps the screen open without saving.
	if (description == "Not enough Points") {
		leave = MENU_LEAVE_BACK;
		return;
	}
	if (description.empty()) {
		return;
	}
	pAudio->PlaySound("data/sounds/savegame_save.ogg", -1, -1);
	// The savegame keeps the points from before the cost; a save on the map
	// is free, and a save that failed costs nothing.
	const int points = pPlayer->points;
	// SaveGame runs in both cases, and only a successful save in a level is paid for: 5000 points
	// become 2000.
	if (pLevel->SaveGame(slot, description) && in_level) {
		pPointsDisplay->SetPoints(points - SAVE_COST);
	}
	leave = MENU_LEAVE_ALL;
}

std::string cMenuScreens::GetSaveDescription(int slot)
{
	if (slot < 1 || slot > SLOTS) {
		return "Wrong Savefile";
	}
	const int w = RealScreenWidth();
	const int h = RealScreenHeight();
	if (pLevel->IsLoaded() && pPlayer->points < SAVE_COST) {
		SDL_Surface* text =
			RenderMenuText(Font, "Not enough Points [ 3000 needed ]", ColorMenuActiveText, ColorBlack);
		const int tw = text ? text->w : 0;
		const int th = text ? text->h : 0;
		// The box as wide as the text and its frame allow on the screen, centred.
		const int box_w = std::min(tw + 80, w - 2 * MENU_MARGIN);
		// x is the text's usual left edge, 40 inside the box. For a text 300 wide on a 320 screen
		// the box is cut from 380 to 312 and starts at 4; x is 44 and the centring below moves the
		// text to 10.
		const int x = (w - box_w) / 2 + 40;
		const int y = h / 2;
		FillRect(x - 40, y - 10, box_w, th + 20, ColorGreyMapped);
		FillRect(x - 35, y - 5, box_w - 10, th + 10, ColorBlackMapped);
		if (text && Screen) {
			SDL_Rect dest = {RectCoord(x + (box_w - 80 - tw) / 2), RectCoord(y), 0, 0};
			SDL_BlitSurface(text, nullptr, Screen, &dest);
		}
		SDL_FreeSurface(text);
		if (Screen) {
			SDL_Flip(Screen);
		}
		pJoystick->ClearEvents();
		// Any key, mouse button or pad button goes on.
		SDL_Event event;
		for (;;) {
			// While no event waits, the screen is flipped again and the loop pauses briefly
			// instead of spinning.
			if (!PollEvent(&event, STANDIN_MENU)) {
				if (Screen) {
					SDL_Flip(Screen);
				}
				Framerate.Pace();
				Framerate.Delay(1);
				continue;
			}
			if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_JOYBUTTONDOWN) {
				break;
			}
			if (event.type == SDL_QUIT) {
				// The caller then leaves with MENU_LEAVE_BACK, and the main menu's loop sees Quit
				// and ends too.
				Quit = true;
				break;
			}
		}
		return "Not enough Points";
	}

	const bool used = pSavegame->IsValid(slot);
	// A used slot offers its present description for editing, a free one the placeholder.
	const std::string initial = used ? pSavegame->GetDescription(slot, true) : " No Description ";
	const int y = ImageH(title_quit) + h / 2;
	FillRect(MENU_MARGIN, y - 20, w - 2 * MENU_MARGIN, 80, ColorBlueMapped);
	return EnterText(initial, "Enter Description", static_cast<Sint16>(w / 2 - 100), static_cast<Sint16>(y + 20),
	                 !used);
}
