/*
 * Runs the main menu and its sub-screens, each as a nested loop that builds a list, lays it out
 * and then handles events, draws and acts on the chosen entry until leave is set. HandleEvents
 * only records a choice in item_activated, and the screen's own ItemActivated method uses it up,
 * opening another screen or setting leave. The text and picture sprites live as long as the
 * cMenuScreens object, while lists and entries last for one visit and borrow their surfaces. List
 * indices tie the parts together: the order of Add calls, the rows and the switch cases must
 * match.
 */
#include "menu/menu_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "editor/mouse_cursor.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/hooks.h"
#include "platform/joystick.h"
#include "platform/pad_standin.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"
#include "platform/video.h"

cMenuScreens* pMenuScreens = nullptr;

// Returns a new surface that the caller has to free, or null without a font or text. The shaded
// rendering fills the text's rectangle with bg, so bg should match what lies behind it.
SDL_Surface* RenderMenuText(TTF_Font* font, const std::string& text, SDL_Color fg, SDL_Color bg)
{
	if (!font || text.empty()) {
		return nullptr;
	}
	return TTF_RenderText_Shaded(font, text.c_str(), fg, bg);
}

namespace {

const char* const kMainMenuMusic = "data/music/game/mainmenu.ogg";

// Sets a text sprite's picture, freeing the one it showed.
void SetText(cSprite* sprite, TTF_Font* font, const std::string& text, SDL_Color fg, SDL_Color bg = ColorWhite,
             bool start_image = true)
{
	// Only for sprites that own their surface: a picture from GetImage must not be passed through
	// here, as it would be freed.
	if (sprite->image) {
		SDL_FreeSurface(sprite->image);
	}
	sprite->image = nullptr;
	sprite->start_image = nullptr;
	sprite->SetImage(RenderMenuText(font, text, fg, bg), start_image);
}

std::string KeyName(int key)
{
	// Codes outside SDL's key range, as a preferences value might hold, never reach
	// SDL_GetKeyName. Keys without a name get the same fallback text.
	if (key <= SDLK_UNKNOWN || key >= SDLK_LAST) {
		return "unknown key";
	}
	const char* name = SDL_GetKeyName(static_cast<SDLKey>(key));
	return name && name[0] ? name : "unknown key";
}

std::string TitlePath(const char* name)
{
	const int width = LayoutScreenWidth();
	char path[64];
	// The layout width is part of the file name: width 800 and "load" give "menu/800load.png".
	snprintf(path, sizeof(path), "menu/%d%s.png", width, name);
	return path;
}

void FillScreen(Uint32 color)
{
	if (Screen) {
		SDL_FillRect(Screen, nullptr, color);
	}
}

void Flip()
{
	if (Screen) {
		SDL_Flip(Screen);
	}
}

cMenuRow PictureRow(cMenuList* list, size_t index, MenuSide side)
{
	cMenuRow row;
	// An index past the end gives a null entry, which LayOutMenuRows leaves out.
	row.item = index < list->items.size() ? list->items[index] : nullptr;
	row.picture = true;
	row.side = side;
	return row;
}

cMenuRow TextRow(cMenuList* list, size_t index, std::vector<cSprite*> values = {}, cSprite* icon = nullptr)
{
	cMenuRow row;
	row.item = index < list->items.size() ? list->items[index] : nullptr;
	row.values = std::move(values);
	row.icon = icon;
	return row;
}

}  // namespace

cMenuScreens::cMenuScreens() : leave(MENU_LEAVE_NONE), item_activated(false), current_list(nullptr)
{
	// Creates a sprite for each listed field through its address. This has to come before
	// LoadImagesAndTexts, which uses the sprites without null checks, so a new sprite field
	// belongs in this list too.
	for (cSprite** field :
	     {&title_options, &title_load, &title_save, &title_quit, &title_controls, &title_audio, &title_video,
	      &icon_gamepad, &text_jump, &text_jump_grey, &key_jump, &text_duck, &text_duck_grey, &key_duck,
	      &text_left, &text_left_grey, &key_left, &text_right, &text_right_grey, &key_right, &text_shoot,
	      &text_shoot_grey, &key_shoot, &text_joystick, &text_joystick_grey, &text_enabled, &text_disabled,
	      &icon_fullscreen, &text_resolution, &text_resolution_grey, &text_bpp, &text_bpp_grey, &text_fullscreen,
	      &text_fullscreen_grey, &value_resolution, &value_bpp, &value_fullscreen, &text_apply, &text_apply_grey,
	      &icon_music, &icon_sounds, &text_music, &text_music_grey, &text_sounds, &text_sounds_grey, &music_on,
	      &music_off, &sounds_on, &sounds_off, &text_back, &text_back_grey, &logo_sdl, &version_text}) {
		*field = new cSprite();
	}
	for (int i = 0; i < 9; ++i) {
		slot_text_grey[i] = new cSprite();
		slot_text[i] = new cSprite();
		slot_detail[i] = new cSprite();
	}
	// Set before the texts are loaded, because LoadImagesAndTexts ends in UpdateVideoTexts, which
	// reads them. ShowVideo replaces them with the preferences' values at each opening.
	video_w = LayoutScreenWidth();
	video_h = LayoutScreenHeight();
	video_bpp = pPreferences->Bpp;
	video_fullscreen = pPreferences->Fullscreen;
	LoadImagesAndTexts();
}

cMenuScreens::~cMenuScreens()
{
	// The surfaces go first, while the sprites that point to them still exist.
	FreeTextSurfaces();
	for (cSprite* sprite : AllSprites()) {
		delete sprite;
	}
}

// Lists the sprites whose surfaces are rendered here and so must be freed here. A new text sprite
// has to be added or its last surface leaks; sprites with pictures from GetImage stay out.
std::vector<cSprite*> cMenuScreens::TextSprites()
{
	std::vector<cSprite*> sprites = {
		text_jump,  text_jump_grey,  key_jump,  text_duck,  text_duck_grey,  key_duck,  text_left,
		text_left_grey, key_left, text_right, text_right_grey, key_right, text_shoot, text_shoot_grey,
		key_shoot, text_joystick, text_joystick_grey, text_enabled, text_disabled, text_resolution,
		text_resolution_grey, text_bpp, text_bpp_grey, text_fullscreen, text_fullscreen_grey,
		value_resolution, value_bpp, value_fullscreen, text_apply, text_apply_grey, text_music,
		text_music_grey, text_sounds, text_sounds_grey, music_on, music_off, sounds_on, sounds_off,
		text_back, text_back_grey, version_text};
	for (int i = 0; i < 9; ++i) {
		sprites.push_back(slot_text_grey[i]);
		sprites.push_back(slot_text[i]);
		sprites.push_back(slot_detail[i]);
	}
	return sprites;
}

// The destructor deletes every pointer in this list, so each sprite may appear only once, either
// among the text sprites or in the picture list below.
std::vector<cSprite*> cMenuScreens::AllSprites()
{
	std::vector<cSprite*> sprites = TextSprites();
	for (cSprite* s : {title_options, title_load, title_save, title_quit, title_controls, title_audio, title_video,
	                   icon_gamepad, icon_fullscreen, icon_music, icon_sounds, logo_sdl}) {
		sprites.push_back(s);
	}
	return sprites;
}

void cMenuScreens::FreeTextSurfaces()
{
	for (cSprite* sprite : TextSprites()) {
		if (sprite->image) {
			SDL_FreeSurface(sprite->image);
		}
		// Cleared pointers let SetText fill the sprites again without freeing a surface twice.
		sprite->image = nullptr;
		sprite->start_image = nullptr;
		sprite->rect.w = sprite->rect.h = 0;
	}
}

void cMenuScreens::LoadImagesAndTexts()
{
	title_options->SetImage(GetImage(TitlePath("options")), true);
	title_load->SetImage(GetImage(TitlePath("load")), true);
	title_save->SetImage(GetImage(TitlePath("save")), true);
	title_quit->SetImage(GetImage(TitlePath("quit")), true);
	title_controls->SetImage(GetImage(TitlePath("controls")), true);
	title_audio->SetImage(GetImage(TitlePath("audio")), true);
	title_video->SetImage(GetImage(TitlePath("video")), true);
	icon_gamepad->SetImage(GetImage("menu/items/gamepad.png"), true);
	icon_fullscreen->SetImage(GetImage("menu/items/fullscreen.png"), true);
	icon_music->SetImage(GetImage("menu/items/music.png"), true);
	icon_sounds->SetImage(GetImage("menu/items/sounds.png"), true);
	logo_sdl->SetImage(GetImage("menu/logo_sdl.png"), true);

	const SDL_Color active = ColorMenuActiveText;
	struct Pair {
		cSprite* color;
		cSprite* grey;
		const char* text;
		SDL_Color grey_color;
	};
	// Each label is rendered twice, for the active and the inactive entry. Apply and Back have
	// inactive colours of their own.
	const Pair pairs[] = {
		{text_jump, text_jump_grey, "Jump", ColorBlack},
		{text_duck, text_duck_grey, "Duck", ColorBlack},
		{text_left, text_left_grey, "Left", ColorBlack},
		{text_right, text_right_grey, "Right", ColorBlack},
		{text_shoot, text_shoot_grey, "Shoot", ColorBlack},
		{text_joystick, text_joystick_grey, "Use Joystick", ColorBlack},
		{text_resolution, text_resolution_grey, "Resolution", ColorBlack},
		{text_bpp, text_bpp_grey, "Bpp", ColorBlack},
		{text_fullscreen, text_fullscreen_grey, "Fullscreen", ColorBlack},
		{text_apply, text_apply_grey, "Apply", ColorDarkBlue},
		{text_music, text_music_grey, "Music", ColorBlack},
		{text_sounds, text_sounds_grey, "Sounds", ColorBlack},
		{text_back, text_back_grey, "Back", ColorDarkGreen},
	};
	for (const Pair& p : pairs) {
		SetText(p.color, Font, p.text, active);
		SetText(p.grey, Font, p.text, p.grey_color);
	}
	// Keys and name sprites are matched by position. CaptureKey and ControlsRows use the same
	// order, so a change here has to be made there as well.
	const int keys[] = {pPreferences->Key_up,
	                    pPreferences->Key_down,
	                    pPreferences->Key_left,
	                    pPreferences->Key_right,
	                    pPreferences->Key_shoot};
	cSprite* names[] = {key_jump, key_duck, key_left, key_right, key_shoot};
	for (int i = 0; i < 5; ++i) {
		SetText(names[i], Font, KeyName(keys[i]), ColorBlack);
	}
	SetText(text_enabled, Font, "Enabled", ColorGreen);
	SetText(text_disabled, Font, "Disabled", ColorBlack);
	SetText(music_on, Font, "On", ColorGreen);
	SetText(music_off, Font, "Off", ColorBlack);
	SetText(sounds_on, Font, "On", ColorGreen);
	SetText(sounds_off, Font, "Off", ColorBlack);
	SetText(version_text, FontSmall, std::string("Version ") + GAME_VERSION, ColorGreen);
	// Placeholders until UpdateSlotTexts renders the real descriptions when a slot screen opens.
	for (int i = 0; i < 9; ++i) {
		SetText(slot_text_grey[i], Font, "Free Save", ColorBlack);
		SetText(slot_text[i], Font, "Free Save", active);
	}
	// The video screen renders its values from the preferences when it opens.
	UpdateVideoTexts();
}

// Builds an entry from files. On a 320 wide screen "start.png" loads
// "data/pixmaps/menu/320start.png" and the grey "data/pixmaps/menu/320start_bw.png". An empty name
// skips that picture, as the quit entry does for its side picture.
cMenu_Item* cMenuScreens::CreateImageItem(const std::string& image, const std::string& side_image, int y, bool quit)
{
	cMenu_Item* item = new cMenu_Item();
	std::string dir = std::string("data/pixmaps") + "/menu/";
	// Loaded before the screen width is added to dir, since side pictures have no width in their
	// path.
	if (!side_image.empty()) {
		item->image_side->SetImage(GetImage(dir + "items/" + side_image), true);
	}
	dir += IntToString(RealScreenWidth());
	if (!image.empty()) {
		const std::string path = dir + image;
		item->image_color->SetImage(GetImage(path), true);
		std::string grey = path;
		// The mark goes before the last four characters, the extension with its dot.
		grey.insert(grey.size() >= 4 ? grey.size() - 4 : 0, "_bw");
		item->image_grey->SetImage(GetImage(grey), true);
	}
	const int grey_w = item->image_grey->image ? item->image_grey->image->w : 0;
	PlaceMenuSprite(item, RealScreenWidth() / 2 - grey_w / 2, y);
	item->is_quit = quit;
	return item;
}

// The entry borrows both surfaces. Deleting it leaves them alone, but rendering the source sprites
// again frees them, so that must not happen to label sprites while a list shows them.
cMenu_Item* cMenuScreens::CreateTextItem(const cSprite* color, const cSprite* grey, int x, int y)
{
	cMenu_Item* item = new cMenu_Item();
	item->image_color->SetImage(color->image, false);
	item->image_grey->SetImage(grey->image, false);
	PlaceMenuSprite(item, x, y);
	return item;
}

// --- The event pass ----------------------------------------------------------

void cMenuScreens::HandleEvents(cMenuList* list)
{
	KeyState = SDL_GetKeyState(nullptr);
	pMouseCursor->UpdatePosition();
	// A null list counts as empty, and the branches below check for it before they touch an entry.
	const int count = list ? static_cast<int>(list->items.size()) : 0;
	while (PollEvent(&InputEvent, STANDIN_MENU)) {
		if (InputEvent.type == SDL_QUIT) {
			// Quit outlives the sub-screens, whose leave value is reset when they close. That is
			// how a window closed deep inside reaches the outer loops.
			Quit = true;
			leave = MENU_LEAVE_ESCAPE;
		} else if (JoyButtonPressed(JOYBUTTON_L)) {
			leave = MENU_LEAVE_ESCAPE;
		} else if (JoyButtonPressed(JOYBUTTON_DOWN)) {
			// An empty list has no entry to move to.
			if (count > 0) {
				// With five entries, 4 moves on to 5, which wraps to 0. From -1, no active entry,
				// the step also lands on 0.
				const unsigned int next = static_cast<unsigned int>(list->active + 1);
				list->SetActive(next >= static_cast<unsigned int>(count) ? 0 : static_cast<int>(next));
			}
		} else if (JoyButtonPressed(JOYBUTTON_UP)) {
			if (count > 0) {
				// Both 0 and -1 go to the last entry.
				list->SetActive(list->active <= 0 ? count - 1 : list->active - 1);
			}
		} else if (InputEvent.type == SDL_MOUSEMOTION) {
			// The position read before polling lags behind the motion polled
			// now: hover where the mouse went.
			MouseX = InputEvent.motion.x;
			MouseY = InputEvent.motion.y;
			// Until the player moves the pointer the pad's and keys' entry stays lit.
			if (list && PointerWatch.moved) {
				list->UpdateMouseHover();
			}
		} else if (JoyButtonPressed(JOYBUTTON_START)) {
			// Only noted here; the screen acts after all waiting events are read. Several
			// activations in one pass therefore count as one, for the entry active at the end.
			item_activated = true;
		} else if (InputEvent.type == SDL_MOUSEBUTTONUP && list && list->GetActiveItem() &&
		           pMouseCursor->IsMouseInRect(&list->GetActiveItem()->rect)) {
			// A release counts only over the active entry, so a click beside the entries chooses
			// nothing.
			item_activated = true;
		} else if ((InputEvent.type == SDL_KEYDOWN || InputEvent.type == SDL_KEYUP) &&
		           InputEvent.key.keysym.sym == SDLK_l) {
			KeyHooks.key_down(SDLK_l);
			if (pLevel->IsLoaded() && count > 0) {
				// The entry is made active first because the ItemActivated methods decide by the
				// list's index. In the main menu entry 0 returns to the game.
				list->SetActive(0);
				item_activated = true;
			}
		}
	}
	pAudio->StartPendingMusic();
}

// --- Common drawing and the sub-screen frame -----------------------------------

void cMenuScreens::DrawScreen(cMenuList* list, const std::vector<cSprite*>& extras)
{
	// The whole screen is painted anew, which also removes message boxes drawn straight onto it.
	// The cursor comes last so that it lies on top.
	FillScreen(ColorWhiteMapped);
	if (list) {
		list->Draw();
	}
	for (cSprite* sprite : extras) {
		DrawMenuSprite(sprite);
	}
	pMouseCursor->Update();
	Flip();
}

cMenuList* cMenuScreens::NewSubScreenList()
{
	// Without this reset the new screen's loop would not start if a value were left from before.
	// The empty quit logo keeps the normal logo when Back becomes active.
	leave = MENU_LEAVE_NONE;
	// Placed on the screen there is, whatever size the preferences ask for.
	return new cMenuList("menu/logo.png", "", RealScreenWidth() / 2 - 220, 10);
}

void cMenuScreens::AddBack(cMenuList* list)
{
	// Call this after the other entries: LayOutSubScreen takes the last entry as Back, and the
	// ItemActivated methods expect its index right after theirs. The position is provisional, as
	// the header layout sets the final one.
	cMenu_Item* back = CreateTextItem(text_back, text_back_grey, RealScreenWidth() / 20 + 25, 0);
	back->is_quit = true;
	list->Add(back);
}

void cMenuScreens::LayOutSubScreen(cMenuList* list, cSprite* title, const std::vector<cMenuRow>& rows)
{
	// Back goes into the header, so the rows passed in must not contain it. Sub-screens have no
	// footer and use the band down to the bottom margin.
	cMenu_Item* back = list->items.empty() ? nullptr : list->items.back();
	const int header = LayOutMenuHeader(list->logo_sprite, title, back);
	LayOutMenuRows(rows, MenuBand(header, RealScreenHeight()));
}

void cMenuScreens::EndSubScreenPass()
{
	// A window closed in a screen this one opened ends the game: close this one too.
	if (Quit && leave == MENU_LEAVE_NONE) {
		leave = MENU_LEAVE_ESCAPE;
	}
}

void cMenuScreens::EndSubScreen(cMenuList* list, cMenuList* outer)
{
	current_list = outer;
	delete list;
	// MENU_LEAVE_ALL is kept so that the outer loops end too. The other values close just this
	// screen and are reset, or the outer menu would close with it.
	if (leave != MENU_LEAVE_ALL) {
		leave = MENU_LEAVE_NONE;
	}
}

// --- Main menu ---------------------------------------------------------------

std::vector<cMenuRow> cMenuScreens::MainRows(cMenuList* list)
{
	// The indices follow the Add calls in ShowMain and the cases in MainItemActivated. Side
	// pictures alternate right and left, and Quit has none.
	return {PictureRow(list, 0, MENU_SIDE_RIGHT), PictureRow(list, 1, MENU_SIDE_LEFT),
	        PictureRow(list, 2, MENU_SIDE_RIGHT), PictureRow(list, 3, MENU_SIDE_LEFT),
	        PictureRow(list, 4, MENU_SIDE_NONE)};
}

int cMenuScreens::MainFooterTop() const
{
	// The higher of the two footer parts limits the band. Both must have been placed before, as
	// ShowMain does.
	return std::min(RectCoord(logo_sdl->posy), RectCoord(version_text->posy));
}

void cMenuScreens::ShowMain()
{
	CameraX = 0.0;
	CameraY = 0.0;
	if (Quit) {
		return;
	}
	GameMode = MODE_MENU;
	// A level with valid music keeps it playing in the menu; otherwise the menu's own music fades
	// in.
	if (!pLevel->music_valid) {
		pAudio->FadeOutMusic(1500, false);
		pAudio->PlayMusic(kMainMenuMusic, -1, false, 1500);
	}

	leave = MENU_LEAVE_NONE;
	const int w = RealScreenWidth();
	const int h = RealScreenHeight();
	cMenuList* list = new cMenuList("menu/logo.png", "menu/logo_quit.png", w / 2 - 220, 10);
	// These heights are only starting values. On a 240 high screen the last entry would be at 80 +
	// 320 = 400, below the edge, until LayOutMenuRows moves it.
	const int h3 = h / 3;
	list->Add(CreateImageItem("start.png", "start.png", h3 + 80, false));
	list->Add(CreateImageItem("options.png", "options.png", h3 + 140, false));
	list->Add(CreateImageItem("load.png", "load.png", h3 + 200, false));
	list->Add(CreateImageItem("save.png", "save.png", h3 + 260, false));
	list->Add(CreateImageItem("quit.png", "", h3 + 320, true));

	// The footer is placed before the rows because MainFooterTop reads its positions.
	PlaceMenuSprite(logo_sdl, 10, h - (logo_sdl->image ? logo_sdl->image->h : 0) - 10);
	PlaceMenuSprite(version_text, w - (version_text->image ? version_text->image->w : 0) - 10,
	                h - (version_text->image ? version_text->image->h : 0) - 10);
	const int logo_bottom = RectCoord(list->logo_sprite->posy) + (list->logo ? list->logo->h : 0);
	LayOutMenuRows(MainRows(list), MenuBand(logo_bottom, MainFooterTop()));
	cMenuList* outer = current_list;
	current_list = list;
	PrepareCachedImages();

	while (leave == MENU_LEAVE_NONE) {
		HandleEvents(list);
		// A sub-screen runs to its end inside this call, so the drawing below already repaints the
		// main menu after it.
		MainItemActivated(list);
		// A window closed inside a screen opened from here ends the game now.
		if (Quit && leave == MENU_LEAVE_NONE) {
			leave = MENU_LEAVE_ESCAPE;
		}
		DrawMain(list);
		Framerate.Update();
	}

	// Escape ends the whole game only when the player has no points and the editor is off.
	// Otherwise it just closes the menu.
	if (leave == MENU_LEAVE_ESCAPE && pPlayer->points == 0 && !EditorEnabled) {
		Quit = true;
	}
	// The camera was set to 0, 0 for the menu, so a loaded level needs it moved back to the
	// player.
	if (pLevel->IsLoaded()) {
		pPlayer->UpdateCamera(true);
		GameMode = MODE_LEVEL;
	}
	current_list = outer;
	delete list;
}

void cMenuScreens::DrawMain(cMenuList* list)
{
	DrawScreen(list, {logo_sdl, version_text});
}

void cMenuScreens::MainItemActivated(cMenuList* list)
{
	if (!item_activated) {
		return;
	}
	// Cleared before a sub-screen opens, because its loop reads the same flag and would at once
	// activate its own first entry.
	item_activated = false;
	switch (list->active) {
	case 0:
		leave = MENU_LEAVE_BACK;
		break;
	case 1:
		ShowOptions();
		break;
	case 2:
		ShowLoad();
		break;
	case 3:
		ShowSave();
		break;
	case 4:
		// Leaving with BACK skips the points check in ShowMain; Quit alone ends the game.
		leave = MENU_LEAVE_BACK;
		Quit = true;
		break;
	default:
		break;
	}
}

// --- Options -------------------------------------------------------------------

std::vector<cMenuRow> cMenuScreens::OptionsRows(cMenuList* list)
{
	return {PictureRow(list, 0, MENU_SIDE_LEFT), PictureRow(list, 1, MENU_SIDE_RIGHT),
	        PictureRow(list, 2, MENU_SIDE_LEFT)};
}

void cMenuScreens::ShowOptions()
{
	cMenuList* list = NewSubScreenList();
	const int y0 = LayoutScreenHeight() / 3;
	list->Add(CreateImageItem("controls.png", "controls.png", y0 + 80, false));
	list->Add(CreateImageItem("audio.png", "audio.png", y0 + 150, false));
	list->Add(CreateImageItem("video.png", "video.png", y0 + 220, false));
	AddBack(list);
	LayOutSubScreen(list, title_options, OptionsRows(list));
	cMenuList* outer = current_list;
	current_list = list;

	while (leave == MENU_LEAVE_NONE) {
		HandleEvents(list);
		DrawOptions(list);
		// Controls, audio and video run nested in this call. If the window was closed there,
		// EndSubScreenPass then ends this screen as well.
		OptionsItemActivated(list);
		EndSubScreenPass();
		Framerate.Update();
	}
	EndSubScreen(list, outer);
}

void cMenuScreens::DrawOptions(cMenuList* list)
{
	DrawScreen(list, {title_options});
}

void cMenuScreens::OptionsItemActivated(cMenuList* list)
{
	if (!item_activated) {
		return;
	}
	item_activated = false;
	switch (list->active) {
	case 0:
		ShowControls();
		break;
	case 1:
		ShowAudio();
		break;
	case 2:
		ShowVideo();
		break;
	case 3:
		// The preferences are saved on the way out through Back; leaving by escape skips this
		// call.
		pPreferences->Save();
		leave = MENU_LEAVE_BACK;
		break;
	default:
		break;
	}
}

// --- Controls --------------------------------------------------------------------

std::vector<cMenuRow> cMenuScreens::ControlsRows(cMenuList* list)
{
	// Both joystick texts are passed so that the layout reserves the wider one, and switching does
	// not move the icon. DrawControls then shows one of them.
	return {TextRow(list, 0, {key_jump}),  TextRow(list, 1, {key_duck}),  TextRow(list, 2, {key_left}),
	        TextRow(list, 3, {key_right}), TextRow(list, 4, {key_shoot}),
	        TextRow(list, 5, {text_enabled, text_disabled}, icon_gamepad)};
}

void cMenuScreens::ShowControls()
{
	cMenuList* list = NewSubScreenList();
	const int w = LayoutScreenWidth();
	const int y0 = LayoutScreenHeight() / 3;
	const cSprite* texts[][2] = {{text_jump, text_jump_grey},   {text_duck, text_duck_grey},
	                             {text_left, text_left_grey},   {text_right, text_right_grey},
	                             {text_shoot, text_shoot_grey}, {text_joystick, text_joystick_grey}};
	// Provisional offsets, replaced by LayOutSubScreen. The order of the texts sets the indices: 0
	// to 4 are the keys, 5 the joystick and 6 Back.
	const int ys[] = {40, 70, 100, 130, 160, 210};
	for (int i = 0; i < 6; ++i) {
		list->Add(CreateTextItem(texts[i][0], texts[i][1], w / 3, y0 + ys[i]));
	}
	AddBack(list);
	LayOutSubScreen(list, title_controls, ControlsRows(list));
	cMenuList* outer = current_list;
	current_list = list;

	while (leave == MENU_LEAVE_NONE) {
		HandleEvents(list);
		DrawControls(list);
		ControlsItemActivated(list);
		EndSubScreenPass();
		Framerate.Update();
	}
	EndSubScreen(list, outer);
}

void cMenuScreens::DrawControls(cMenuList* list)
{
	std::vector<cSprite*> extras = {title_controls, key_jump, key_duck, key_left, key_right, key_shoot};
	// The state is read from the preferences on each draw, so a switch shows without rendering any
	// text again.
	if (pPreferences->Joy_enabled) {
		extras.push_back(icon_gamepad);
		extras.push_back(text_enabled);
	} else {
		extras.push_back(text_disabled);
	}
	DrawScreen(list, extras);
}

void cMenuScreens::ControlsItemActivated(cMenuList* list)
{
	if (!item_activated) {
		return;
	}
	item_activated = false;
	if (list->active >= 0 && list->active <= 4) {
		CaptureKey(list->active);
		// A longer key name may need its row placed again.
		LayOutSubScreen(list, title_controls, ControlsRows(list));
	} else if (list->active == 5) {
		pPreferences->ChooseJoystick(!pPreferences->Joy_enabled);
	} else if (list->active == 6) {
		leave = MENU_LEAVE_BACK;
	}
}

// Draws a box over the current picture and waits in a loop of its own until a key is stored, the
// capture is cancelled or the window is closed. The next DrawScreen wipes the box away.
void cMenuScreens::CaptureKey(int index)
{
	if (index < 0 || index > 4) {
		return;
	}
	int* keys[] = {&pPreferences->Key_up, &pPreferences->Key_down, &pPreferences->Key_left, &pPreferences->Key_right,
	               &pPreferences->Key_shoot};
	cSprite* names[] = {key_jump, key_duck, key_left, key_right, key_shoot};

	const int w = RealScreenWidth();
	const int h = RealScreenHeight();
	// On a 320 x 240 screen the text starts at 128, 120, and the outer box at 88, 110.
	cSprite* box_text = new cSprite(RenderMenuText(Font, "Press a key", ColorMenuActiveText, ColorBlack),
	                                static_cast<int>(w / 2.5), h / 2);
	if (Screen && box_text->image) {
		const int x = RectCoord(box_text->posx);
		const int y = RectCoord(box_text->posy);
		const int tw = box_text->image->w;
		const int th = box_text->image->h;
		SDL_Rect outer = {RectCoord(x - 40), RectCoord(y - 10), static_cast<Uint16>(tw + 80),
		                  static_cast<Uint16>(th + 20)};
		SDL_Rect inner = {RectCoord(x - 35), RectCoord(y - 5), static_cast<Uint16>(tw + 70),
		                  static_cast<Uint16>(th + 10)};
		SDL_FillRect(Screen, &outer, ColorGreyMapped);
		SDL_FillRect(Screen, &inner, ColorBlackMapped);
		DrawMenuSprite(box_text);
	}
	// This surface belongs to no lasting sprite, so it is freed here before its holder is deleted.
	if (box_text->image) {
		SDL_FreeSurface(box_text->image);
	}
	delete box_text;
	Flip();

	// Keys stay keys here, so the arrow keys, Return and Space can be bound.
	SDL_Event event;
	bool stored = false;
	for (;;) {
		if (!PollEvent(&event, STANDIN_NONE)) {
			// The method returns only once the queue is empty, so events waiting behind the
			// pressed key are used up here and do not act on the menu. A further key press among
			// them replaces the first.
			if (stored) {
				return;
			}
			SDL_Delay(1);
			continue;
		}
		if (event.type == SDL_QUIT) {
			// Not lost: the window close ends the capture and then the game.
			Quit = true;
			leave = MENU_LEAVE_ESCAPE;
			return;
		}
		if (event.type != SDL_KEYDOWN) {
			continue;
		}
		const SDLKey key = event.key.keysym.sym;
		// These two cancel and so cannot be bound. A key stored just before stays stored.
		if (key == SDLK_BACKSPACE || key == SDLK_ESCAPE) {
			return;
		}
		*keys[index] = key;
		SetText(names[index], Font, KeyName(key), ColorBlack, ColorWhite, false);
		stored = true;
	}
}

// --- Audio -----------------------------------------------------------------------

std::vector<cMenuRow> cMenuScreens::AudioRows(cMenuList* list)
{
	// Each row gets both its On and Off text for a steady width, while DrawAudio picks the one
	// that applies.
	return {TextRow(list, 0, {music_on, music_off}, icon_music), TextRow(list, 1, {sounds_on, sounds_off}, icon_sounds)};
}

void cMenuScreens::ShowAudio()
{
	cMenuList* list = NewSubScreenList();
	const int w = LayoutScreenWidth();
	const int y0 = LayoutScreenHeight() / 3;
	list->Add(CreateTextItem(text_music, text_music_grey, w / 3, y0 + 60));
	list->Add(CreateTextItem(text_sounds, text_sounds_grey, w / 3, y0 + 110));
	AddBack(list);
	LayOutSubScreen(list, title_audio, AudioRows(list));
	cMenuList* outer = current_list;
	current_list = list;

	while (leave == MENU_LEAVE_NONE) {
		HandleEvents(list);
		DrawAudio(list);
		AudioItemActivated(list);
		EndSubScreenPass();
		Framerate.Update();
	}
	EndSubScreen(list, outer);
}

void cMenuScreens::DrawAudio(cMenuList* list)
{
	std::vector<cSprite*> extras = {title_audio};
	// Read from the audio object on every draw, so a toggle is visible in the next pass.
	const bool music = pAudio->music_enabled;
	const bool sounds = pAudio->sound_enabled;
	if (music) {
		extras.push_back(music_on);
		extras.push_back(icon_music);
	} else {
		extras.push_back(music_off);
	}
	if (sounds) {
		extras.push_back(sounds_on);
		extras.push_back(icon_sounds);
	} else {
		extras.push_back(sounds_off);
	}
	DrawScreen(list, extras);
}

void cMenuScreens::AudioItemActivated(cMenuList* list)
{
	if (!item_activated) {
		return;
	}
	item_activated = false;
	switch (list->active) {
	case 0:
		// Switched on in a level with its own music, that music comes back.
		pAudio->ToggleMusic(pLevel->IsLoaded() && pLevel->music_valid ? pLevel->music : std::string());
		break;
	case 1:
		pAudio->ToggleSounds();
		break;
	case 2:
		leave = MENU_LEAVE_BACK;
		break;
	default:
		break;
	}
}

// --- Video -----------------------------------------------------------------------

std::vector<cMenuRow> cMenuScreens::VideoRows(cMenuList* list)
{
	return {TextRow(list, 0, {value_resolution}), TextRow(list, 1, {value_bpp}),
	        TextRow(list, 2, {value_fullscreen}, icon_fullscreen), TextRow(list, 3)};
}

void cMenuScreens::ShowVideo()
{
	cMenuList* list = NewSubScreenList();
	const int w = LayoutScreenWidth();
	const int y0 = LayoutScreenHeight() / 3;
	list->Add(CreateTextItem(text_resolution, text_resolution_grey, w / 3, y0 + 60));
	list->Add(CreateTextItem(text_bpp, text_bpp_grey, w / 3, y0 + 110));
	list->Add(CreateTextItem(text_fullscreen, text_fullscreen_grey, w / 3, y0 + 160));
	list->Add(CreateTextItem(text_apply, text_apply_grey, w / 3, y0 + 210));
	AddBack(list);

	// The screen edits these copies, and the preferences stay untouched until Apply. Leaving
	// through Back drops the changes, because the next opening copies the preferences again.
	video_w = pPreferences->Screen_W;
	video_h = pPreferences->Screen_H;
	video_bpp = pPreferences->Bpp;
	video_fullscreen = pPreferences->Fullscreen;
	// Rendered before the layout, which needs the widths of the values to decide on second lines.
	UpdateVideoTexts();
	LayOutSubScreen(list, title_video, VideoRows(list));
	cMenuList* outer = current_list;
	current_list = list;

	while (leave == MENU_LEAVE_NONE) {
		HandleEvents(list);
		DrawVideo(list);
		VideoItemActivated(list);
		EndSubScreenPass();
		Framerate.Update();
	}
	EndSubScreen(list, outer);
}

void cMenuScreens::DrawVideo(cMenuList* list)
{
	std::vector<cSprite*> extras = {title_video, value_resolution, value_bpp, value_fullscreen};
	if (video_fullscreen) {
		extras.push_back(icon_fullscreen);
	}
	DrawScreen(list, extras);
}

void cMenuScreens::VideoItemActivated(cMenuList* list)
{
	if (!item_activated) {
		return;
	}
	item_activated = false;
	switch (list->active) {
	case 0:
		// Switches between the two known sizes. Any other size matches neither branch and stays,
		// shown as "Resolution unknown".
		if (video_w == 800 && video_h == 600) {
			video_w = 1024;
			video_h = 768;
		} else if (video_w == 1024 && video_h == 768) {
			video_w = 800;
			video_h = 600;
		}
		break;
	case 1:
		// Only 16 and 32 are exchanged; another depth is left as it is.
		if (video_bpp == 16) {
			video_bpp = 32;
		} else if (video_bpp == 32) {
			video_bpp = 16;
		}
		break;
	case 2:
		video_fullscreen = !video_fullscreen;
		break;
	case 3:
		// All four values are stored before exit, which does not return, so control never runs on
		// into Back's case.
		pPreferences->Bpp = static_cast<Uint8>(video_bpp);
		pPreferences->Screen_W = static_cast<Uint16>(video_w);
		pPreferences->Screen_H = static_cast<Uint16>(video_h);
		pPreferences->Fullscreen = video_fullscreen;
		// The next start takes the new mode; the exit handler writes the file.
		exit(1);
	case 4:
		leave = MENU_LEAVE_BACK;
		return;
	default:
		// Back and an index without an entry return early, as no value has changed and nothing
		// needs rendering.
		return;
	}
	UpdateVideoTexts();
	// A longer value may need a line of its own.
	LayOutSubScreen(list, title_video, VideoRows(list));
}

// Renders the three values from the video_ fields, not from the preferences, so the screen shows
// choices that are not applied yet. Each call may change a text's width, which is why the callers
// in the video screen lay the rows out afterwards.
void cMenuScreens::UpdateVideoTexts()
{
	if (video_w == 800 && video_h == 600) {
		SetText(value_resolution, Font, "800x600 Recommended", ColorGreen);
	} else if (video_w == 1024 && video_h == 768) {
		SetText(value_resolution, Font, "1024x768 Not Recommended", ColorRed);
	} else {
		SetText(value_resolution, Font, "Resolution unknown", ColorBlack);
	}
	if (video_bpp == 16) {
		SetText(value_bpp, Font, "16", ColorBlack);
	} else if (video_bpp == 32) {
		SetText(value_bpp, Font, "32", ColorGreen);
	} else {
		SetText(value_bpp, Font, "Bpp unknown", ColorBlack);
	}
	SetText(value_fullscreen, Font, video_fullscreen ? "On" : "Off", video_fullscreen ? ColorGreen : ColorBlack);
}
