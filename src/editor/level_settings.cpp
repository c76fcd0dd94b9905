// The level settings screen, laid out for the 320 x 240 screen: a title row
// (title, image preview, type preview), then one row of 36 pixels for each
// field with its label at the left and its boxes at the right; the colour
// rows carry their letters under the label and their swatch at the right
// edge, and "Back" closes the last row.
#include "editor/level_settings.h"

#include <SDL_gfxPrimitives.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>
#include <vector>

#include "core/collision.h"
#include "core/sprite.h"
#include "editor/dialog.h"
#include "editor/editor_commands.h"
#include "editor/mouse_cursor.h"
#include "hud/debug_display.h"
#include "level/background.h"
#include "level/level.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/pad_standin.h"
#include "platform/video.h"

// Rows start at y 23 and are 36 pixels apart; a box's frame reaches 5 above
// its text and 31 below, so the frames of neighbouring rows share one line.
const cSettingsLayout::Box cSettingsLayout::boxes[10] = {
	{"Level name", 105, 28, 205},        {"Level Music", 105, 64, 205},
	{"background 1 Red", 172, 100, 30},  {"background 1 Green", 218, 100, 30},
	{"background 1 Blue", 264, 100, 30}, {"background 2 Red", 172, 136, 30},
	{"background 2 Green", 218, 136, 30}, {"background 2 Blue", 264, 136, 30},
	{"background image 1", 166, 172, 144}, {"background image type", 208, 208, 40},
};

// "Back" must stay last: EditorShowSettings takes the last label as its button and draws the
// others apart from it.
const cSettingsLayout::Label cSettingsLayout::labels[7] = {
	{"Level name", 4, 32},        {"Music", 4, 68},           {"Background Color 1", 4, 97},
	{"Background Color 2", 4, 133}, {"Background Image", 4, 176}, {"Background Image Type", 4, 212},
	{"Back", 266, 212},
};

namespace {

// The order must match cSettingsLayout::boxes and the start texts in EditorShowSettings, which are
// all read with the same index. The six colour boxes must also stay together, red, green, blue for
// each colour.
enum { BOX_NAME = 0, BOX_MUSIC, BOX_R1, BOX_G1, BOX_B1, BOX_R2, BOX_G2, BOX_B2, BOX_IMAGE, BOX_TYPE, BOX_COUNT };

// EditorShowSettings compares and cuts this by its length, written there as 11; change both
// together.
const char* const kMusicPrefix = "data/music/";

cSprite* MakeLabel(const char* text, int x, int y)
{
	SDL_Surface* image = Font ? TTF_RenderText_Shaded(Font, text, ColorBlack, ColorWhite) : nullptr;
	cSprite* label = new cSprite(image, x, y);
	// A sprite's rect is its size where it was made: "Back" must be clickable
	// before it is drawn.
	label->rect.x = RectCoord(x);
	label->rect.y = RectCoord(y);
	return label;
}

// For surfaces made for one sprite, such as rendered labels and previews, not for those from
// GetImage. The sprite's image is set to null after the free so that it does not point at freed
// memory.
void FreeImageOf(cSprite* sprite)
{
	if (sprite && sprite->image) {
		SDL_FreeSurface(sprite->image);
		sprite->SetImage(nullptr, true);
	}
}

void BlitAt(SDL_Surface* image, int x, int y)
{
	if (!image || !Screen) {
		return;
	}
	SDL_Rect dest;
	dest.x = RectCoord(x);
	dest.y = RectCoord(y);
	dest.w = dest.h = 0;
	SDL_BlitSurface(image, nullptr, Screen, &dest);
}

std::string Number(int value)
{
	// Sixteen characters hold the longest 32-bit number, "-2147483648", with its ending zero.
	char text[16];
	snprintf(text, sizeof(text), "%d", value);
	return text;
}

// Limits before the cast, which would otherwise wrap: 300 becomes 255 and not 44.
Uint8 Component(int value)
{
	return static_cast<Uint8>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// Each changed colour box gives its number to its component.
void TakeColors(cDialogList* list, const int* index, Uint8* colors)
{
	for (int i = BOX_R1; i <= BOX_B2; ++i) {
		// The box for green of colour 2 has index 6, so it fills colors[4]. A missing or unchanged
		// box leaves its component as it was.
		cDialog* box = list->Get(index[i]);
		if (box && box->IsChanged()) {
			colors[i - BOX_R1] = Component(box->GetNumber(true));
		}
	}
}

}  // namespace

// Null when the file is missing, without a message, or when it cannot be loaded, with one. The
// full image is freed here; the caller frees the preview.
SDL_Surface* MakeBackgroundPreview(const std::string& name)
{
	const std::string path = "data/pixmaps/" + name;
	if (!FileExists(path)) {
		return nullptr;
	}
	SDL_Surface* loaded = LoadImage(path, 0.0);
	if (!loaded) {
		printf("Warning : Couldn't open Background preview : %s\n", path.c_str());
		return nullptr;
	}
	SDL_Surface* preview =
		ResizeImageToFit(loaded, cSettingsLayout::image_preview_h, cSettingsLayout::image_preview_w, true);
	SDL_FreeSurface(loaded);
	return preview;
}

void EditorShowSettings()
{
	cLevel* level = pLevel;
	cMouseCursor* cursor = pMouseCursor;
	cDialogList* list = pDialogList;
	if (!level || !level->background || !cursor || !list) {
		return;
	}
	cLevelSettingsScreen screen(level, cursor, list);
	screen.Run();
}

static_assert(BOX_COUNT == cLevelSettingsScreen::kBoxCount, "one index for each value box");

cLevelSettingsScreen::cLevelSettingsScreen(cLevel* level_, cMouseCursor* cursor_, cDialogList* list_)
	: level(level_), background(level_->background), cursor(cursor_), list(list_)
{
}

cLevelSettingsScreen::~cLevelSettingsScreen()
{
	FreeSprites();
}

void cLevelSettingsScreen::Run()
{
	Build();
	while (!leave) {
		Frame();
		Events();
	}
	FreeSprites();
	Apply();
}

void cLevelSettingsScreen::Build()
{
	typedef cSettingsLayout L;
	// The title, the labels and the two previews (empty until their boxes
	// are first seen changed).
	list->DeleteAll();
	title = new cSprite(GetImage("game/leveleditor/settings.png"), L::title_x, L::title_y);
	for (const L::Label& l : L::labels) {
		labels.push_back(MakeLabel(l.text, l.x, l.y));
	}
	back = labels.back();
	image_preview = new cSprite(nullptr, L::image_preview_x, L::image_preview_y);
	type_preview = new cSprite(nullptr, L::type_preview_x, L::type_preview_y);

	// The value boxes, filled with the level's values.
	first_name = level->GetLevelname(false, true);
	// A level without music (a new one) has no prefix to cut.
	first_music = level->music;
	if (first_music.compare(0, 11, kMusicPrefix) == 0) {
		first_music.erase(0, 11);
	}
	const Uint8 start[6] = {background->color_1.red, background->color_1.green, background->color_1.blue,
	                        background->color_2.red, background->color_2.green, background->color_2.blue};
	std::copy(start, start + 6, colors);
	const std::string texts[BOX_COUNT] = {
		first_name,        first_music,       Number(colors[0]), Number(colors[1]),
		Number(colors[2]), Number(colors[3]), Number(colors[4]), Number(colors[5]),
		background->image_1_name, Number(background->image_type),
	};
	for (int i = 0; i < BOX_COUNT; ++i) {
		const L::Box& b = L::boxes[i];
		const bool text_box = i == BOX_NAME || i == BOX_MUSIC || i == BOX_IMAGE;
		const Uint8 max = text_box ? 80 : (i == BOX_TYPE ? 1 : 255);
		list->Add(b.x, b.y, b.identifier, texts[i], text_box ? DIALOG_TEXT : DIALOG_NUMBER, max, b.min_width);
	}
	for (int i = 0; i < BOX_COUNT; ++i) {
		index[i] = list->FindIndex(L::boxes[i].identifier);
	}

	// The screen is drawn at the level's origin.
	saved_camera_x = CameraX;
	saved_camera_y = CameraY;
	CameraX = 0.0;
	CameraY = 0.0;
	// The editor's panel and bar are not on this screen: their hidden places
	// must not take the pointer's clicks from the boxes beneath them.
	saved_editor = EditorEnabled;
	EditorEnabled = 0;
}

void cLevelSettingsScreen::Frame()
{
	typedef cSettingsLayout L;
	if (Screen) {
		SDL_FillRect(Screen, nullptr, ColorWhiteMapped);
	}
	cursor->UpdatePosition();
	title->Draw(Screen);
	for (size_t i = 0; i + 1 < labels.size(); ++i) {
		labels[i]->Draw(Screen);
	}
	RefreshPreviews();
	DrawColors();
	BlitAt(image_preview->image, L::image_preview_x, L::image_preview_y);
	BlitAt(type_preview->image, L::type_preview_x, L::type_preview_y);
	PickUnderPointer();

	// "Back", the boxes and the pointer on top.
	back->Draw(Screen);
	list->DrawAll();
	cursor->Update();
	if (Screen) {
		SDL_Flip(Screen);
	}
	// The screen keeps no timing of its own, but is paced like the rest.
	Framerate.Pace();
}

// The colours, the image preview and the type preview follow their boxes'
// edits.
void cLevelSettingsScreen::RefreshPreviews()
{
	TakeColors(list, index, colors);
	cDialog* image_box = list->Get(index[BOX_IMAGE]);
	if (image_box && image_box->IsChanged()) {
		FreeImageOf(image_preview);
		image_preview->SetImage(MakeBackgroundPreview(image_box->GetText(true)), true);
	}
	cDialog* type_box = list->Get(index[BOX_TYPE]);
	if (type_box && type_box->IsChanged()) {
		FreeImageOf(type_preview);
		const bool tiled = type_box->GetNumber(true) == 1;
		SDL_Color color;
		color.r = tiled ? 0 : 150;
		color.g = tiled ? 230 : 200;
		color.b = tiled ? 0 : 225;
		color.unused = 0;
		if (Font) {
			type_preview->SetImage(
				TTF_RenderText_Shaded(Font, tiled ? "Left and Right" : "No Image", color, ColorWhite), true);
		}
	}
}

// Each colour's swatch, and its "R:" "G:" "B:" letters in their components.
void cLevelSettingsScreen::DrawColors()
{
	typedef cSettingsLayout L;
	if (!Screen) {
		return;
	}
	for (int row = 0; row < 2; ++row) {
		const Uint8* c = colors + row * 3;
		const int dy = row * L::swatch_row2_dy;
		boxRGBA(Screen, L::swatch_x1, RectCoord(L::swatch_y1 + dy), L::swatch_x2, RectCoord(L::swatch_y2 + dy), c[0],
		        c[1], c[2], 255);
		const Sint16 y = RectCoord(L::letters_y + dy);
		stringRGBA(Screen, L::letters_x, y, "R:", c[0], 0, 0, 255);
		stringRGBA(Screen, L::letters_x + L::letters_dx, y, "G:", 0, c[1], 0, 255);
		stringRGBA(Screen, L::letters_x + 2 * L::letters_dx, y, "B:", 0, 0, c[2], 255);
	}
}

// A press on a box edits it; "Back" under the pointer is lit; over anything
// else the pointer's pick is cleared.
void cLevelSettingsScreen::PickUnderPointer()
{
	if (cursor->CollisionCheck(cursor->posx, cursor->posy) != 0) {
		return;
	}
	cDialog* box = cursor->collision_kind == COLLIDE_DIALOG ? list->Get(cursor->collision_index) : nullptr;
	if (box) {
		if (cursor->left_pressed) {
			box->Edit();
			cursor->ReleaseButtons();
		}
	} else if (RectIntersect(&cursor->rect, &back->rect)) {
		if (Screen) {
			const SDL_Rect& r = back->rect;
			boxRGBA(Screen, RectCoord(r.x - 2), RectCoord(r.y - 2), RectCoord(r.x + r.w + 2), RectCoord(r.y + r.h + 2),
			        230, 150, 50, 200);
		}
	} else {
		cursor->collision_kind = COLLIDE_NONE;
		cursor->collision_index = 0;
	}
}

void cLevelSettingsScreen::Events()
{
	while (PollEvent(&InputEvent, STANDIN_MENU)) {
		switch (InputEvent.type) {
		case SDL_MOUSEBUTTONDOWN:
			if (InputEvent.button.button == SDL_BUTTON_LEFT) {
				cursor->left_pressed = true;
				if (RectIntersect(&cursor->rect, &back->rect)) {
					leave = true;
				}
			} else if (InputEvent.button.button == SDL_BUTTON_RIGHT) {
				cursor->right_pressed = true;
			}
			break;
		case SDL_MOUSEBUTTONUP:
			if (InputEvent.button.button == SDL_BUTTON_LEFT) {
				cursor->left_pressed = false;
			} else if (InputEvent.button.button == SDL_BUTTON_MIDDLE) {
				cursor->middle_pressed = false;
			} else if (InputEvent.button.button == SDL_BUTTON_RIGHT) {
				cursor->right_pressed = false;
			}
			break;
		case SDL_JOYBUTTONDOWN:
			if (InputEvent.jbutton.button == 10) {
				leave = true;
			}
			break;
		case SDL_QUIT:
			Quit = true;
			leave = true;
			break;
		default: break;
		}
	}
	// Closing the window inside a box's edit ends the screen as well.
	if (Quit) {
		leave = true;
	}
}

void cLevelSettingsScreen::Apply()
{
	// An edit that ended the screen (the window closed inside it) counts too.
	TakeColors(list, index, colors);
	cDialog* music_box = list->Get(index[BOX_MUSIC]);
	level->SetMusic(music_box ? music_box->GetText(false) : first_music);
	background->SetColor1(cColor(colors[0], colors[1], colors[2], 255));
	background->SetColor2(cColor(colors[3], colors[4], colors[5], 255));
	cDialog* image_box = list->Get(index[BOX_IMAGE]);
	background->SetImage(image_box ? image_box->GetText(false) : background->image_1_name, "");
	cDialog* type_box = list->Get(index[BOX_TYPE]);
	background->SetType(type_box ? type_box->GetNumber(false) : background->image_type);
	ApplyName();

	// The press that left the screen is taken with it.
	cursor->ReleaseButtons();
	CameraX = saved_camera_x;
	CameraY = saved_camera_y;
	EditorEnabled = saved_editor;
	list->DeleteAll();
}

// The rename comes last: the file it writes holds every edit of the screen.
// A name without ".txt" gets it, as a new level's does; the name of another
// level's file is refused, and nothing is written or deleted.
void cLevelSettingsScreen::ApplyName()
{
	cDialog* name_box = list->Get(index[BOX_NAME]);
	if (!name_box || !name_box->IsChanged()) {
		return;
	}
	const std::string name = name_box->GetText(true);
	if (name == first_name) {
		return;
	}
	std::string why;
	const std::string path = IsPlainLevelName(name, &why) ? NewLevelPath(name) : std::string();
	if (path.empty()) {
		ShowMessage("Level name " + name + " refused : " + why, 64.0);
	} else if (path == level->levelfile) {
		// The name it has: nothing to rename.
	} else if (LevelFileTaken(path, level->levelfile)) {
		ShowMessage("Level name " + path.substr(path.find_last_of('/') + 1) + " refused : that level exists", 64.0);
	} else if (level->Rename(path)) {
		// A failed rename leaves its reason on the screen.
		pDebugDisplay->counter = 0.0;
	}
}

void cLevelSettingsScreen::FreeSprites()
{
	FreeImageOf(image_preview);
	FreeImageOf(type_preview);
	for (cSprite* label : labels) {
		FreeImageOf(label);
		delete label;
	}
	labels.clear();
	back = nullptr;
	delete image_preview;
	delete type_preview;
	delete title;
	image_preview = type_preview = title = nullptr;
}
