/*
 * Advances the level time by the frame's speed factor and draws it, composing the text again just
 * when the shown second changes.
 */
#include "hud/time_display.h"

#include <cstdio>
#include <cstring>

#include "platform/framerate.h"
#include "platform/globals.h"

cTimeDisplay* pTimeDisplay = nullptr;

cTimeDisplay::cTimeDisplay(double x, double y) : cStatusText(x, y), counter(-1.0)
{
	type = TYPE_TIMEDISPLAY;
	text[0] = '\0';
	last_text[0] = '\0';
}

cTimeDisplay::~cTimeDisplay() {}

void cTimeDisplay::Update()
{
	// The time stands still in the editor.
	if (EditorEnabled) {
		return;
	}
	counter += Framerate.SpeedFactor;
	// 32 counts make a second: a counter of 2400 gives 75 seconds, shown as 01:15.
	const int seconds = static_cast<int>(counter * 0.03125);
	snprintf(text, sizeof(text), "Time %02d:%02d", seconds / 60, seconds % 60);
	if (strcmp(text, last_text) != 0) {
		snprintf(last_text, sizeof(last_text), "%s", text);
		ComposeText(Font, text, ColorWhite);
	}
	Draw(Screen);
}
