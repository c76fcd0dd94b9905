// The level settings screen: the level's name, music, background colours,
// image and image type in value boxes, with previews. EditorShowSettings
// (editor_commands.h) runs it.
#ifndef QB_EDITOR_LEVEL_SETTINGS_H
#define QB_EDITOR_LEVEL_SETTINGS_H

#include <SDL.h>
#include <string>
#include <vector>

class cBackground;
class cDialogList;
class cLevel;
class cMouseCursor;
class cSprite;

// Where the screen's parts go on the 320 x 240 screen (screen coordinates).
struct cSettingsLayout {
	// A value box's position (its text's top left corner).
	struct Box {
		const char* identifier;
		int x, y;
		int min_width;
	};
	static const Box boxes[10];
	// The six field labels in order, then "Back".
	struct Label {
		const char* text;
		int x, y;
	};
	static const Label labels[7];
	static constexpr int title_x = 4, title_y = 0;
	// The image preview fits this box; the type preview sits at its point.
	static constexpr int image_preview_x = 120, image_preview_y = 0, image_preview_w = 76, image_preview_h = 22;
	static constexpr int type_preview_x = 198, type_preview_y = 2;
	// The colour swatches: left, top, right, bottom of colour 1; colour 2 lies
	// swatch_row2_dy lower.
	static constexpr int swatch_x1 = 303, swatch_y1 = 98, swatch_x2 = 316, swatch_y2 = 128;
	static constexpr int swatch_row2_dy = 36;
	// The "R:" "G:" "B:" letters of colour 1 (colour 2 as above).
	static constexpr int letters_x = 4, letters_dx = 24, letters_y = 121;
};

// One showing of the screen: Build makes its sprites and value boxes and
// leaves the level's camera and editor aside, each pass of the loop draws a
// Frame and takes the Events, and Apply gives the edits to the level (the
// rename last) and puts the camera and editor back. EditorShowSettings runs
// one; the level must have a background.
class cLevelSettingsScreen {
public:
	cLevelSettingsScreen(cLevel* level, cMouseCursor* cursor, cDialogList* list);
	~cLevelSettingsScreen();
	cLevelSettingsScreen(const cLevelSettingsScreen&) = delete;
	cLevelSettingsScreen& operator=(const cLevelSettingsScreen&) = delete;

	// Build, frames and events until the screen is left, then Apply.
	void Run();
	void Build();
	// Draws the screen with its previews and answers the pointer over it.
	void Frame();
	// Takes the frame's events: a click on "Back", the pad's back button
	// (Escape standing in for it) or the window closing leaves the screen.
	void Events();
	void Apply();
	bool leave = false;

	static constexpr int kBoxCount = 10;

private:
	void RefreshPreviews();
	void DrawColors();
	void PickUnderPointer();
	void ApplyName();
	void FreeSprites();

	cLevel* level;
	cBackground* background;
	cMouseCursor* cursor;
	cDialogList* list;
	cSprite* title = nullptr;
	// The field labels, "Back" last (back).
	std::vector<cSprite*> labels;
	cSprite* back = nullptr;
	cSprite* image_preview = nullptr;
	cSprite* type_preview = nullptr;
	// The name and music as the screen opened, the colours as edited.
	std::string first_name;
	std::string first_music;
	Uint8 colors[6] = {0, 0, 0, 0, 0, 0};
	// Each box's index in the list, in the order of cSettingsLayout::boxes.
	int index[kBoxCount] = {0};
	double saved_camera_x = 0.0;
	double saved_camera_y = 0.0;
	int saved_editor = 0;
};

// The image preview of a background image name (relative to "data/pixmaps"),
// shrunk to fit its place; null when the file is missing (quietly) or cannot
// be loaded (with a warning). The caller owns it.
SDL_Surface* MakeBackgroundPreview(const std::string& name);

#endif
