// The menu screens: their pictures and texts, and the loop of each screen.
#ifndef QB_MENU_MENU_SCREENS_H
#define QB_MENU_MENU_SCREENS_H

#include <SDL.h>
#include <SDL_ttf.h>
#include <string>
#include <vector>

#include "menu/menu_item.h"
#include "menu/menu_layout.h"

// How a menu loop ends.
enum MenuLeave {
	MENU_LEAVE_NONE = 0,    // the loop goes on
	MENU_LEAVE_BACK = 1,    // Back, Start or Quit
	MENU_LEAVE_ESCAPE = 2,  // pad button 10 or a window close
	MENU_LEAVE_ALL = 3      // a slot was loaded or saved: every open menu closes
};

class cMenuScreens {
public:
	cMenuScreens();
	~cMenuScreens();

	// Every picture and text of the screens.
	void LoadImagesAndTexts();
	void FreeTextSurfaces();

	// A picture entry of data/pixmaps/menu (the screen's width before the
	// name, a "_bw" twin for the grey picture), centred at y.
	cMenu_Item* CreateImageItem(const std::string& image, const std::string& side_image, int y, bool quit);
	// A text entry showing the two text sprites' pictures.
	cMenu_Item* CreateTextItem(const cSprite* color, const cSprite* grey, int x, int y);

	// One event pass of a menu loop; sets leave and item_activated.
	void HandleEvents(cMenuList* list);

	// The screens; each returns when it is left.
	void ShowMain();
	void ShowOptions();
	void ShowControls();
	void ShowAudio();
	void ShowVideo();
	void ShowLoad();
	void ShowSave();

	void DrawMain(cMenuList* list);
	void DrawOptions(cMenuList* list);
	void DrawControls(cMenuList* list);
	void DrawAudio(cMenuList* list);
	void DrawVideo(cMenuList* list);
	void DrawLoad(cMenuList* list);
	void DrawSave(cMenuList* list);

	// Each acts when item_activated is set, clearing it first.
	void MainItemActivated(cMenuList* list);
	void OptionsItemActivated(cMenuList* list);
	void ControlsItemActivated(cMenuList* list);
	void AudioItemActivated(cMenuList* list);
	void VideoItemActivated(cMenuList* list);
	void LoadItemActivated(cMenuList* list);
	void SaveItemActivated(cMenuList* list);

	// Load and save: the nine slots' texts rendered anew from their files.
	void UpdateSlotTexts();
	// The description of a save into that slot: the text box's text, empty
	// when it was cancelled, "Not enough Points" (after its box) in a level
	// with fewer points than a save costs, "Wrong Savefile" outside 1 to 9.
	std::string GetSaveDescription(int slot);

	// Controls: the "Press a key" box for entry index (0 to 4).
	void CaptureKey(int index);
	// Video: the three value texts from the edited copy.
	void UpdateVideoTexts();

	// The rows of each screen's entries, for placing them (the sub-screens'
	// Back entry is placed with the title).
	std::vector<cMenuRow> MainRows(cMenuList* list);
	std::vector<cMenuRow> OptionsRows(cMenuList* list);
	std::vector<cMenuRow> ControlsRows(cMenuList* list);
	std::vector<cMenuRow> AudioRows(cMenuList* list);
	std::vector<cMenuRow> VideoRows(cMenuList* list);
	// The main menu's footer top: the library logo and the version.
	int MainFooterTop() const;
	// Places a sub-screen: its title and Back (the list's last entry), then rows.
	void LayOutSubScreen(cMenuList* list, cSprite* title, const std::vector<cMenuRow>& rows);

	int leave;
	bool item_activated;
	// The list of the innermost open screen; null while none is open.
	cMenuList* current_list;

	cSprite* title_options;
	cSprite* title_load;
	cSprite* title_save;
	cSprite* title_quit;
	cSprite* title_controls;
	cSprite* title_audio;
	cSprite* title_video;
	cSprite* icon_gamepad;
	cSprite *text_jump, *text_jump_grey, *key_jump;
	cSprite *text_duck, *text_duck_grey, *key_duck;
	cSprite *text_left, *text_left_grey, *key_left;
	cSprite *text_right, *text_right_grey, *key_right;
	cSprite *text_shoot, *text_shoot_grey, *key_shoot;
	cSprite *text_joystick, *text_joystick_grey;
	cSprite *text_enabled, *text_disabled;
	cSprite* icon_fullscreen;
	cSprite *text_resolution, *text_resolution_grey;
	cSprite *text_bpp, *text_bpp_grey;
	cSprite *text_fullscreen, *text_fullscreen_grey;
	cSprite *value_resolution, *value_bpp, *value_fullscreen;
	cSprite *text_apply, *text_apply_grey;
	cSprite *icon_music, *icon_sounds;
	cSprite *text_music, *text_music_grey;
	cSprite *text_sounds, *text_sounds_grey;
	cSprite *music_on, *music_off;
	cSprite *sounds_on, *sounds_off;
	cSprite *text_back, *text_back_grey;
	cSprite* logo_sdl;
	cSprite* version_text;
	int video_w, video_h;
	int video_bpp;
	bool video_fullscreen;
	// Slot n's entry pictures ("n. description", grey and active) and its
	// level and date, shown under the list while the slot is the active one.
	cSprite* slot_text_grey[9];
	cSprite* slot_text[9];
	cSprite* slot_detail[9];

private:
	// Every sprite whose picture is a text this object rendered.
	std::vector<cSprite*> TextSprites();
	std::vector<cSprite*> AllSprites();
	// The list of a sub-screen, with no entries yet.
	cMenuList* NewSubScreenList();
	// Appends the Back entry.
	void AddBack(cMenuList* list);
	// The end of a pass of a sub-screen: a game that is ending closes it.
	void EndSubScreenPass();
	// The end of a sub-screen: back to the screen that opened it, unless
	// every menu closes.
	void EndSubScreen(cMenuList* list, cMenuList* outer);
	// The common drawing of a pass: background, list, extras, pointer, flip.
	void DrawScreen(cMenuList* list, const std::vector<cSprite*>& extras);
	// The loop of the load or the save screen.
	void ShowSlots(cSprite* title, bool save);
	// The slot an activation chose (1 to 9), or 0: none, or Back (which
	// leaves the screen).
	int ChosenSlot(cMenuList* list);
	// The active slot's level and date, for the drawing.
	std::vector<cSprite*> SlotExtras(cMenuList* list, cSprite* title);
};

// Renders a text for a menu sprite (the caller frees the old one); null for
// an empty text or without a font.
SDL_Surface* RenderMenuText(TTF_Font* font, const std::string& text, SDL_Color fg, SDL_Color bg);

extern cMenuScreens* pMenuScreens;

#endif
