// The level settings screen: the level's name, music, background colours,
// image and image type in value boxes, with previews. EditorShowSettings
// (editor_commands.h) runs it.
#ifndef QB_EDITOR_LEVEL_SETTINGS_H
#define QB_EDITOR_LEVEL_SETTINGS_H

#include <SDL.h>

#include <string>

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

// The image preview of a background image name (relative to "data/pixmaps"),
// shrunk to fit its place; null when the file is missing (quietly) or cannot
// be loaded (with a warning). The caller owns it.
SDL_Surface* MakeBackgroundPreview(const std::string& name);

#endif
