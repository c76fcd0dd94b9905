// The overworld's loop: the pad walks the hero between the waypoints and
// START enters the level of the one he stands on.
#include <SDL_gfxPrimitives.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>

#include "core/collision.h"
#include "core/effects.h"
#include "hud/debug_display.h"
#include "hud/hud_layout.h"
#include "hud/hud_manager.h"
#include "hud/live_display.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "overworld/overworld.h"
#include "overworld/world_pobbin.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/hooks.h"
#include "platform/joystick.h"
#include "platform/pad_standin.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"
#include "platform/video.h"

namespace {

// Pixels per pass at a speed factor of 1. UpdateWalking and ArriveStep scale it by
// Framerate.SpeedFactor, so the hero covers the same ground in a given time at other frame rates.
const double WALK_SPEED = 3.0;
// How far ahead of his feet the wall test looks, in steps of his velocity.
const double PROBE_STEPS = 2.5;
// A walk starts only where the path goes on this far.
const int START_PROBE = 25;
// A turn at a wall needs more free path than this.
const unsigned int TURN_ROOM = 20;
// Both go to the hero's CenterOnPath at each step of a walk that meets no wall.
const double CENTRE_SPEED = 1.7;
const int CENTRE_THRESHOLD = 5;

// The opposite of a walking direction; other values, DIR_UNDEFINED among them, come back
// unchanged.
int Reverse(int direction)
{
	switch (direction) {
	case DIR_LEFT: return DIR_RIGHT;
	case DIR_RIGHT: return DIR_LEFT;
	case DIR_UP: return DIR_DOWN;
	case DIR_DOWN: return DIR_UP;
	default: return direction;
	}
}

bool IsWalkingDirection(int direction)
{
	return direction == DIR_LEFT || direction == DIR_RIGHT || direction == DIR_UP || direction == DIR_DOWN;
}

// The caller owns the new surface and has to free it. Without a font the result is null, which
// Blit accepts.
SDL_Surface* RenderText(const char* text, SDL_Color color)
{
	return Font ? TTF_RenderText_Blended(Font, text, color) : nullptr;
}

void Blit(SDL_Surface* surface, int x, int y)
{
	if (!surface || !Screen) {
		return;
	}
	// SDL ignores the width and height here and writes the clipped rectangle back into dest, hence
	// a local one.
	SDL_Rect dest = {RectCoord(x), RectCoord(y), 0, 0};
	SDL_BlitSurface(surface, nullptr, Screen, &dest);
}

// Brackets the reads of the layer's pixels and has to be paired with UnlockLayer on the same
// layer. A null layer is accepted by both, so callers need no test of their own.
void LockLayer(const cLayer* layer)
{
	if (layer) {
		LockSurface(layer->image);
	}
}

void UnlockLayer(const cLayer* layer)
{
	if (layer) {
		UnlockSurface(layer->image);
	}
}

}  // namespace

// Counts the waypoint he is just leaving too, not only the one ahead of him.
bool cOverworld::HeroTouchesAWaypoint() const
{
	return GetWaypointCollision(&hero->rect) >= 0;
}

void cOverworld::Enter()
{
	if (Quit) {
		return;
	}
	GameMode = MODE_OVERWORLD;
	EditorEnabled = 0;
	hero->LoadImages();
	// The fade has to be asked for before the play. A fading music still counts as playing, so the
	// unforced PlayMusic only queues the map's tune, and StartPendingMusic in Frame starts it when
	// the fade has ended. The 1500 ms fade-in applies only when nothing was playing.
	pAudio->FadeOutMusic(1000, false);
	pAudio->PlayMusic("data/music/overworld/land_1.ogg", -1, false, 1500);
	// No sprites and no layer means that no world is loaded yet. Otherwise the world from the last
	// visit is kept, with its waypoints and the hero's place.
	if (sprites.empty() && !layer) {
		Load(0);
	} else {
		pHudManager->Load();
		// What a level drew since may have been prepared for another surface.
		PrepareCachedImages();
	}
	// The first UpdateCamera moves on from this origin to the hero. Zero also matters there as a
	// value: two of its four rules are skipped while the camera is at 0.
	CameraX = 0.0;
	CameraY = 0.0;

	for (;;) {
		const int leave = Frame();
		if (leave == OVERWORLD_STAY) {
			continue;
		}
		if (leave == OVERWORLD_LEAVE_TO_MENU) {
			// The menu's loop runs inside this call, while the mode is still the overworld's; the
			// shared exit below follows only when it returns.
			OverworldHooks.show_main_menu();
		}
		GameMode = MODE_LEVEL;
		Framerate.Reset();
		pHudManager->Refresh();
		pJoystick->ClearEvents();
		return;
	}
}

// The order within a pass is events, pending music, camera, walk, drawing. As the camera is placed
// before the walk, it follows the position the hero had at the end of the previous pass.
int cOverworld::Frame()
{
	int leave = OVERWORLD_STAY;
	// Polling stops at the first event that sets a leave code; later events stay queued for
	// whichever loop runs next.
	while (leave == OVERWORLD_STAY && PollEvent(&InputEvent, STANDIN_MENU)) {
		HandleEvent(leave);
	}

	KeyState = SDL_GetKeyState(nullptr);
	pAudio->StartPendingMusic();
	// A pass that leaves the map moves nothing on it: the camera it would
	// place is the map's, and the level just loaded has placed its own.
	if (leave != OVERWORLD_STAY) {
		return leave;
	}
	UpdateCamera();
	// DIR_UNDEFINED is the standing state, in which nothing moves him. While he is arriving the
	// direction stays set, but ArriveStep works out its own steps and the velocities below go
	// unused.
	if (hero->direction != DIR_UNDEFINED) {
		LockLayer(layer);
		double velx = 0.0;
		double vely = 0.0;
		switch (hero->direction) {
		case DIR_LEFT: velx = -WALK_SPEED; break;
		case DIR_RIGHT: velx = WALK_SPEED; break;
		case DIR_UP: vely = -WALK_SPEED; break;
		case DIR_DOWN: vely = WALK_SPEED; break;
		default: break;
		}
		if (hero->arriving) {
			ArriveStep();
		} else {
			UpdateWalking(velx, vely);
		}
		// Has to come before Draw: the debug view blits the layer's picture, and SDL refuses to
		// blit a locked surface.
		UnlockLayer(layer);
	}

	Draw();
	Framerate.Update();
	return leave;
}

// The first matching case uses up the event and returns, so quitting goes before the menu button,
// that before START, and the directions come last.
void cOverworld::HandleEvent(int& leave)
{
	const SDL_Event& event = InputEvent;
	if (event.type == SDL_QUIT) {
		pLevel->Unload();
		leave = OVERWORLD_LEAVE;
		// Makes a further call of Enter return at once.
		Quit = true;
		return;
	}
	if (JoyButtonPressed(JOYBUTTON_L)) {
		// Only asks for the menu; Enter opens it after Frame has returned.
		leave = OVERWORLD_LEAVE_TO_MENU;
		return;
	}
	if (JoyButtonPressed(JOYBUTTON_START)) {
		const cWaypoint* current = CurrentWaypoint();
		// START does nothing while he walks or arrives, or when he stands on no waypoint, but the
		// event is used up all the same.
		if (current && hero->direction == DIR_UNDEFINED) {
			// What the map said is not carried into the level.
			ClearMessage();
			pLevel->LoadDestination(current->GetLevelName(true, true));
			if (pLevel->IsLoaded()) {
				PlayScreenEffect(8, 1.0);
				leave = OVERWORLD_LEAVE;
			} else {
				// A level that does not load is passed by, as if finished.
				OpenNextWaypoint();
			}
		}
		return;
	}
	if (event.type == SDL_KEYDOWN) {
		const SDLKey key = event.key.keysym.sym;
		// Only the left Ctrl bit is tested, so Num Lock or Shift held as well makes no difference.
		// The two labels are rendered at the first use and kept for later ones.
		if (key == SDLK_d && (event.key.keysym.mod & KMOD_LCTRL)) {
			if (!debug_label) {
				debug_label = RenderText("Debug Mode", ColorWhite);
				debug_label_shadow = RenderText("Debug Mode", ColorBlack);
			}
			OverworldDebug = !OverworldDebug;
			return;
		}
		if (key == SDLK_l) {
			if (OverworldDebug) {
				debug_layer = !debug_layer;
				puts(debug_layer ? "Overworld : Debug Layer Activated" : "Overworld : Debug Layer Deactivated");
			} else {
				KeyHooks.key_down(SDLK_l);
				// The hook may have loaded a level; a loaded level is the only sign of it here,
				// and the map's loop then ends.
				if (pLevel->IsLoaded()) {
					leave = OVERWORLD_LEAVE;
				}
			}
			return;
		}
		if (key == SDLK_c) {
			if (!free_camera) {
				// Free camera can be switched on at any time but off only while the hero has a
				// current waypoint. After a wall has set current_waypoint to -1, the key has no
				// effect until he arrives somewhere.
				free_camera = true;
			} else if (current_waypoint != -1) {
				free_camera = false;
			}
			return;
		}
	}
	static const struct {
		int button;
		int direction;
	} pad_directions[] = {{JOYBUTTON_LEFT, DIR_LEFT},
	                      {JOYBUTTON_RIGHT, DIR_RIGHT},
	                      {JOYBUTTON_UP, DIR_UP},
	                      {JOYBUTTON_DOWN, DIR_DOWN}};
	for (const auto& pad : pad_directions) {
		if (JoyButtonPressed(pad.button)) {
			// With the free camera a press does not turn the hero; UpdateCamera reads the held
			// directions instead.
			if (hero->direction != pad.direction && !free_camera) {
				SetPobbinDirection(pad.direction);
			}
			return;
		}
	}
}

// A standing hero may set off in any direction with path ahead, while a walking one may only turn
// back. Other requests are dropped without being remembered, so the player has to press again.
bool cOverworld::SetPobbinDirection(int d)
{
	const int old_direction = hero->direction;
	const cWaypoint* current = CurrentWaypoint();
	// The way forward stays closed until the waypoint's level is finished.
	if (hero->direction == DIR_UNDEFINED && current && current_waypoint >= normal_progress &&
	    d == current->forward_direction) {
		// With normal_progress at 3, the forward direction is refused on waypoint 3 and those
		// after it, and open on 0 to 2.
		return false;
	}
	if (hero->images.empty()) {
		return false;
	}
	if (!IsWalkingDirection(d)) {
		printf("SetPobbinDirection : direction is invalid : %d\n", d);
		return false;
	}

	if (hero->direction == DIR_UNDEFINED) {
		double x = 0.0;
		double y = 0.0;
		// The point tested lies START_PROBE pixels from his feet: from (100, 200), a request for
		// left looks at (75, 200).
		hero->GetFootPoint(&x, &y);
		switch (d) {
		case DIR_LEFT: x -= START_PROBE; break;
		case DIR_RIGHT: x += START_PROBE; break;
		case DIR_UP: y -= START_PROBE; break;
		default: y += START_PROBE; break;
		}
		LockLayer(layer);
		if (layer && LayerColorAt(layer, x, y) == layer->path_color) {
			hero->direction = d;
			// The frames depend on the direction, so they are loaded after it is set.
			hero->LoadImages();
		}
		UnlockLayer(layer);
	} else if (d == Reverse(hero->direction) && !hero->arriving && !HeroTouchesAWaypoint()) {
		// Turning back is possible only in the open: not while arriving, and not while he still
		// touches the waypoint he left.
		hero->direction = d;
		hero->LoadImages();
	}

	if (current && !RectIntersect(&hero->rect, &current->rect)) {
		// Once he is clear of the waypoint it is forgotten. UpdateWalking skips the current
		// waypoint, so without this a hero who turned back would walk through the one he came from
		// instead of arriving there.
		current_waypoint = -1;
	}
	return hero->direction != old_direction;
}

void cOverworld::UpdateWalking(double velx, double vely)
{
	double fx = 0.0;
	double fy = 0.0;
	hero->GetFootPoint(&fx, &fy);
	// The probe is cut to whole pixels: walking right with the feet at x 100 gives 100 + 3 * 2.5 =
	// 107.5, so pixel 107 is tested.
	const double probe_x = static_cast<int>(fx + velx * PROBE_STEPS);
	const double probe_y = static_cast<int>(fy + vely * PROBE_STEPS);
	const bool wall = layer && LayerColorAt(layer, probe_x, probe_y) == layer->wall_color;

	if (!wall) {
		hero->posx += velx * Framerate.SpeedFactor;
		hero->posy += vely * Framerate.SpeedFactor;
		hero->CenterOnPath(CENTRE_SPEED, CENTRE_THRESHOLD, layer, HeroTouchesAWaypoint());
	} else {
		printf("Collison with direction %d\n", hero->direction);
		// At a wall he only turns in this pass and does not move. Forgetting the waypoint lets him
		// arrive again at the one he left.
		current_waypoint = -1;
		hero->UpdatePathDistances(30, layer);
		const cWorld_Pobbin& h = *hero;
		switch (hero->direction) {
		case DIR_LEFT:
		case DIR_RIGHT:
			// The longer side wins if it has more than TURN_ROOM pixels. Walking right with 28
			// free above and 4 below, he turns up; with 12 and 4, or with equal counts such as 31
			// and 31, he goes back.
			if (h.path_up > h.path_down && h.path_up > TURN_ROOM) {
				hero->direction = DIR_UP;
			} else if (h.path_down > h.path_up && h.path_down > TURN_ROOM) {
				hero->direction = DIR_DOWN;
			} else {
				hero->direction = Reverse(hero->direction);
			}
			break;
		case DIR_UP:
		case DIR_DOWN:
			if (h.path_left > h.path_right && h.path_left > TURN_ROOM) {
				hero->direction = DIR_LEFT;
			} else if (h.path_right > h.path_left && h.path_right > TURN_ROOM) {
				hero->direction = DIR_RIGHT;
			} else {
				hero->direction = Reverse(hero->direction);
			}
			break;
		default:
			printf("Pobbin direction error detected %d\n", hero->direction);
			hero->direction = DIR_DOWN;
			break;
		}
		hero->LoadImages();
	}

	// Touching a waypoint other than the one he left makes him arrive there.
	for (int i = 0; i < waypoint_count && i < MAX_WAYPOINTS; ++i) {
		if (i != current_waypoint && RectIntersect(&waypoints[i]->rect, &hero->rect)) {
			// From the next pass on, Frame calls ArriveStep instead of this method. Stopping at
			// the first hit means the lowest number wins where waypoints overlap.
			hero->arriving = true;
			current_waypoint = i;
			RenderLevelName(i);
			break;
		}
	}
}

void cOverworld::ArriveStep()
{
	const cWaypoint* target = CurrentWaypoint();
	// Without a target he stops arriving but keeps his direction, so the next pass walks him on.
	if (!target) {
		hero->arriving = false;
		return;
	}
	// Each step is cut to what is left to the window, so a large speed
	// factor never carries him across it and back for ever.
	const double step = WALK_SPEED * Framerate.SpeedFactor;
	const int wx = target->rect.x;
	const int wy = target->rect.y;
	bool x_done = false;
	bool y_done = false;

	// His middle has to end between 11 and 16 pixels right of the waypoint's left edge. With that
	// edge at 100, a speed factor of 1 and the middle at 104, the steps are 3, 3 and 1, ending at
	// 111.
	const int cx = static_cast<int>(hero->posx + hero->rect.w / 2);
	if (cx < wx + 11) {
		hero->posx += std::min(step, static_cast<double>(wx + 11 - cx));
	} else if (cx > wx + 16) {
		hero->posx -= std::min(step, static_cast<double>(cx - (wx + 16)));
	} else {
		x_done = true;
	}
	// The vertical test uses a point nine tenths down his height, which has to end 5 to 10 pixels
	// below the waypoint's top.
	const int fy = static_cast<int>(hero->posy + hero->rect.h * 0.9);
	if (fy < wy + 5) {
		hero->posy += std::min(step, static_cast<double>(wy + 5 - fy));
	} else if (fy > wy + 10) {
		hero->posy -= std::min(step, static_cast<double>(fy - (wy + 10)));
	} else {
		y_done = true;
	}

	// Reached in the first pass that needs no step on either axis, so one pass after the last
	// movement.
	if (x_done && y_done) {
		StandHeroStill();
	}
}

void cOverworld::StandHeroStill()
{
	hero->arriving = false;
	// DIR_DOWN is set only so that LoadImages picks the frames facing the player. DIR_UNDEFINED
	// has to follow the load, as it is what Frame and START take for standing.
	hero->direction = DIR_DOWN;
	hero->LoadImages();
	hero->direction = DIR_UNDEFINED;
}

void cOverworld::UpdateCamera()
{
	const double step = 10.0 * Framerate.SpeedFactor;
	if (free_camera) {
		const bool pad = pPreferences->Joy_enabled;
		const cPreferences* p = pPreferences;
		// Right wins over left and up over down when both are held. The pad's jump button also
		// moves the view up.
		if (KeyHeld(p->Key_right) || (pad && pJoystick->held_right)) {
			CameraX += step;
		} else if (KeyHeld(p->Key_left) || (pad && pJoystick->held_left)) {
			CameraX -= step;
		}
		if (KeyHeld(p->Key_up) || (pad && (pJoystick->held_up || pJoystick->GetButton(p->Joy_jump)))) {
			CameraY -= step;
		} else if (KeyHeld(p->Key_down) || (pad && pJoystick->held_down)) {
			CameraY += step;
		}
		return;
	}

	const int w = LayoutScreenWidth();
	const int h = LayoutScreenHeight();
	const double d = hero->posx - CameraX;
	// Keeps him between a quarter and three quarters of the width. On an 800 pixel screen, at 610
	// the camera moves until he is at 600; at 190 it moves until he is at 200, unless CameraX is
	// 0, where it stays put.
	if (d - 1 > (w / 4) * 3) {
		CameraX = hero->posx - (w / 4) * 3;
	} else if (CameraX != 0.0 && d + 1 < (w / 8) * 2) {
		CameraX = hero->posx - (w / 8) * 2;
	}
	const double e = hero->posy - CameraY;
	// The vertical band runs from one sixth of the height to 2.9 sixths, 100 to 290 on a 600 pixel
	// screen. Going up is followed from 0 into negative values; going down is followed only once
	// CameraY is not 0.
	const int v = h / 6;
	if (e + 1 < v) {
		CameraY = hero->posy - v;
	} else if (CameraY != 0.0 && e - 1 > 2.9 * v) {
		CameraY = hero->posy - 2.9 * v;
	}
}

void cOverworld::Draw()
{
	if (!Screen) {
		return;
	}
	SDL_FillRect(Screen, nullptr, ColorDarkBlueMapped);
	// Drawn from back to front: map sprites, waypoints, hero, HUD and then the debug view.
	for (cSprite* sprite : sprites) {
		if (sprite) {
			sprite->Draw(Screen);
		}
	}
	for (int i = 0; i < waypoint_count && i < MAX_WAYPOINTS; ++i) {
		waypoints[i]->Draw();
	}
	hero->Draw(Screen);
	DrawHud();
	if (OverworldDebug) {
		DrawDebug();
	}
	SDL_Flip(Screen);
}

// The waypoint's level name goes in the bar between the points and the lives
// that the HUD draws there, centred in that room; a name too long for it is
// cut at its end.
static void DrawLevelName(cSprite* name)
{
	// The room is the whole bar less its margins until a display has a picture to narrow it.
	int left = HUD_MARGIN;
	int right = Screen->w - HUD_MARGIN;
	if (pPointsDisplay->image) {
		const SDL_Rect r = HudTextRect(pPointsDisplay->posx, pPointsDisplay->posy, pPointsDisplay->image);
		left = r.x + r.w + HUD_GAP;
	}
	if (pLiveDisplay->image) {
		right = static_cast<int>(pLiveDisplay->posx) - HUD_GAP;
	}
	const int name_w = name->image ? name->image->w : 0;
	// With room from 150 to 650, a 100 pixel name starts at 350; a 600 pixel one starts at 150 and
	// loses its last 100 pixels to the clip.
	const int x = name_w < right - left ? left + (right - left - name_w) / 2 : left;
	// The position is in world coordinates, so the camera is added to keep the name fixed on the
	// screen.
	name->SetPos(CameraX + x, CameraY + 5);
	if (!name->image || right <= left) {
		return;
	}
	SDL_Rect old_clip;
	SDL_GetClipRect(Screen, &old_clip);
	SDL_Rect clip = {RectCoord(x), 0, static_cast<Uint16>(std::min(name_w, right - left)),
	                 static_cast<Uint16>(Screen->h)};
	SDL_SetClipRect(Screen, &clip);
	name->Draw(Screen);
	// Without this, everything drawn later would be cut to the name's rectangle.
	SDL_SetClipRect(Screen, &old_clip);
}

void cOverworld::DrawHud()
{
	if (!Screen) {
		return;
	}
	boxRGBA(Screen, 0, 0, RectCoord(Screen->w), 30, 230, 170, 0, 255);
	boxRGBA(Screen, 0, 30, RectCoord(Screen->w), 35, 200, 150, 0, 255);
	// Placed by what the points and lives displays held before their updates below.
	DrawLevelName(level_name_sprite);
	// A save or a load made on the map says so here, for its time.
	pDebugDisplay->Update();
	pLiveDisplay->Update();
	pPointsDisplay->Update();
}

void cOverworld::DrawDebug()
{
	const int h = LayoutScreenHeight();
	if (debug_label) {
		Blit(debug_label_shadow, 15, h - debug_label->h - 30);
		Blit(debug_label, 13, h - debug_label->h - 32);
	}
	// The numbers are rendered anew in each debug pass, so the surfaces of the last one are freed
	// first. SDL_FreeSurface accepts null.
	for (SDL_Surface** text : {&waypoint_text, &waypoint_text_shadow, &progress_text, &progress_text_shadow}) {
		SDL_FreeSurface(*text);
		*text = nullptr;
	}
	char line[64];
	snprintf(line, sizeof(line), "Waypoint : %d", current_waypoint);
	waypoint_text = RenderText(line, ColorGreen);
	waypoint_text_shadow = RenderText(line, ColorBlack);
	snprintf(line, sizeof(line), "N-Level : %d", normal_progress);
	progress_text = RenderText(line, ColorLightBlue);
	progress_text_shadow = RenderText(line, ColorBlack);

	// Each text starts 40 pixels after the one before, with its shadow 2 pixels right and below. A
	// label 90 wide puts the waypoint shadow at 130 and its text at 128; if that is 100 wide, the
	// progress shadow goes to 268.
	const int x1 = (debug_label ? debug_label->w : 0) + 40;
	if (waypoint_text_shadow) {
		const int y = h - waypoint_text_shadow->h - 30;
		Blit(waypoint_text_shadow, x1, y);
		Blit(waypoint_text, x1 - 2, y - 2);
	}
	if (progress_text_shadow) {
		const int x2 = x1 - 2 + (waypoint_text ? waypoint_text->w : 0) + 40;
		const int y = h - progress_text_shadow->h - 30;
		Blit(progress_text_shadow, x2, y);
		Blit(progress_text, x2 - 2, y - 2);
	}
	if (debug_layer && layer && layer->image) {
		// Blitted last, so it covers the map and the HUD wherever the picture is not transparent.
		Blit(layer->image, static_cast<int>(layer->x - CameraX), static_cast<int>(layer->y - CameraY));
	}
}
