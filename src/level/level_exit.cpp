#include "level/level_exit.h"

#include <algorithm>
#include <cassert>

#include "core/collision.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"

cLevelExit::cLevelExit(double x, double y, int new_exit_type, const std::string& new_destination)
	: cActiveSprite(x, y), exit_type(new_exit_type), destination(new_destination)
{
	type = TYPE_LEVELEXIT;
	visible = true;
	massive = false;
	rect.w = 20;
	rect.h = 20;
	SetPos(x, y);
}

cLevelExit::~cLevelExit() = default;

void cLevelExit::Draw(SDL_Surface* target)
{
	// Red without a destination, purple with one.
	if (destination.empty()) {
		DrawStartMarker(target, 255, 0, 0);
	} else {
		DrawStartMarker(target, 200, 0, 255);
	}
}

// Up while standing in the exit.
bool cLevelExit::BeamActivated() const
{
	const bool up = KeyHeld(pPreferences->Key_up) ||
	                (pPreferences->Joy_jump >= 0 &&
	                 pJoystick->GetButton(static_cast<unsigned int>(pPreferences->Joy_jump)));
	return up && RectIntersect(&pPlayer->rect, &rect) && pPlayer->onground != GROUND_NONE;
}

// Down with the hero's feet exactly on the exit's top edge.
bool cLevelExit::WarpActivated() const
{
	const bool down = KeyHeld(pPreferences->Key_down) || pJoystick->held_down;
	return down && static_cast<int>(pPlayer->posy) + pPlayer->rect.h == static_cast<int>(posy) &&
	       pPlayer->posx >= posx - pPlayer->rect.w &&
	       static_cast<int>(pPlayer->posx) <= static_cast<int>(posx) + rect.w;
}

// The hero sinks 64 pixels into the warp, behind the level's tiles, in
// about one second. The last step is cut to the rest, so that he ends
// exactly 64 pixels lower whatever the frame rate.
static void SinkIntoWarp()
{
	if (pPlayer->ducked) {
		pPlayer->StopDucking();
	}
	const double frames = 32.0;
	double t = 0.0;
	while (t < frames) {
		const double step = std::min(Framerate.SpeedFactor, frames - t);
		pPlayer->Move(0.0, 2.0 * step, true, true);
		pLevel->Draw(LEVELDRAW_BACKGROUND);
		pPlayer->DrawImage(pPlayer->direction);
		pLevel->Draw(LEVELDRAW_OBJECTS);
		if (Screen) {
			SDL_Flip(Screen);
		}
		Framerate.Update();
		t += step;
	}
}

void cLevelExit::Update()
{
	bool activated = false;
	assert(pPlayer);
	if (exit_type == LEVELEXIT_BEAM) {
		activated = BeamActivated();
	} else if (exit_type == LEVELEXIT_WARP) {
		activated = WarpActivated();
	}
	if (!activated) {
		Draw(Screen);
		return;
	}

	pAudio->FadeOutMusic(500, false);
	pAudio->PlaySound("data/music/game/victory_3.ogg", -1, -1);
	if (exit_type == LEVELEXIT_WARP) {
		SinkIntoWarp();
	}
	// Loading or finishing removes this exit: nothing of it may be used
	// after the call, so the destination is copied first.
	const std::string target = destination;
	if (target.empty()) {
		pPlayer->FinishLevel();
	} else {
		pLevel->LoadDestination(target);
	}
}
