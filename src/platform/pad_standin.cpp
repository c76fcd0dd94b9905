/*
 * Rewrites keyboard events in place as pad button events while no pad is open. PollEvent takes an
 * event from SDL, shows mouse motion to PointerWatch, then lets PadStandinTranslate change it. A
 * press picks its button by the calling loop's key set and records it in `held`; the release looks
 * only at that record.
 */
#include "platform/pad_standin.h"

#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"

namespace {
// The button each key holds down, -1 for none.
struct HeldButtons {
	HeldButtons() { Clear(); }
	void Clear()
	{
		for (int& b : button) {
			// Zero cannot mean "none", because it is the number of PAD_UP.
			b = -1;
		}
	}
	int button[SDLK_LAST];
};
HeldButtons held;
}  // namespace

void PadStandinReset()
{
	held.Clear();
}

bool PadStandinActive()
{
	return !pJoystick || !pJoystick->opened;
}

static int MenuButton(SDLKey key)
{
	switch (key) {
	case SDLK_RETURN:
		return PAD_START;
	case SDLK_ESCAPE:
		return PAD_BACK;
	case SDLK_UP:
		return PAD_UP;
	case SDLK_LEFT:
		return PAD_LEFT;
	case SDLK_DOWN:
		return PAD_DOWN;
	case SDLK_RIGHT:
		return PAD_RIGHT;
	default:
		return -1;
	}
}

static int LevelButton(SDLKey key)
{
	if (pPreferences) {
		const int shoot = pPreferences->Key_shoot;
		// A shoot key that is also a walking key stays a walking key.
		const bool movement = shoot == pPreferences->Key_up || shoot == pPreferences->Key_down ||
		                      shoot == pPreferences->Key_left || shoot == pPreferences->Key_right;
		if (key == shoot && !movement) {
			return PAD_SHOOT;
		}
	} else if (key == SDLK_SPACE) {
		return PAD_SHOOT;
	}
	if (key == STANDIN_KEY_ITEM) {
		return PAD_ITEM;
	}
	return -1;
}

// Overwrites the whole event, so the caller must have read the key out of it first.
static void MakeButtonEvent(SDL_Event* event, int button, bool pressed)
{
	SDL_Event made;
	made.type = pressed ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
	made.jbutton.which = PAD_STANDIN_DEVICE;
	made.jbutton.button = static_cast<Uint8>(button);
	made.jbutton.state = pressed ? SDL_PRESSED : SDL_RELEASED;
	*event = made;
}

bool PadStandinTranslate(SDL_Event* event, PadStandinKeys keys)
{
	if (!event || (event->type != SDL_KEYDOWN && event->type != SDL_KEYUP) || !PadStandinActive()) {
		return false;
	}
	const SDLKey key = event->key.keysym.sym;
	const int code = static_cast<int>(key);
	if (code < 0 || code >= SDLK_LAST) {
		return false;
	}

	// Neither Alt nor `keys` matters for a release: Return pressed in a menu and let go in a level
	// still releases button 8. A key with no record stays a key event.
	if (event->type == SDL_KEYUP) {
		const int button = held.button[code];
		if (button < 0) {
			return false;
		}
		held.button[code] = -1;
		MakeButtonEvent(event, button, false);
		return true;
	}

	if (event->key.keysym.mod & KMOD_ALT) {
		return false;
	}
	int button = -1;
	if (keys == STANDIN_MENU) {
		button = MenuButton(key);
	} else if (keys == STANDIN_LEVEL) {
		button = LevelButton(key);
	}
	if (button < 0) {
		return false;
	}
	held.button[code] = button;
	MakeButtonEvent(event, button, true);
	return true;
}

bool IsPadStandinEvent(const SDL_Event& event)
{
	return (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) &&
	       event.jbutton.which == PAD_STANDIN_DEVICE;
}

cPointerWatch PointerWatch;

void cPointerWatch::See(int x, int y)
{
	// The first report only sets the reference place. If that is (160, 120), another report of
	// (160, 120) changes nothing, but (161, 120) sets `moved`, which stays set even if the pointer
	// returns.
	if (!seen) {
		seen = true;
		first_x = x;
		first_y = y;
	} else if (x != first_x || y != first_y) {
		moved = true;
	}
}

bool PollEvent(SDL_Event* event, PadStandinKeys keys)
{
	if (!SDL_PollEvent(event)) {
		return false;
	}
	if (event->type == SDL_MOUSEMOTION) {
		PointerWatch.See(event->motion.x, event->motion.y);
	}
	// The result is not needed: true from PollEvent means that an event was taken, turned or not.
	PadStandinTranslate(event, keys);
	return true;
}
