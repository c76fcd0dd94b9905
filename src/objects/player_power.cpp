// The hero's power states: items, the grow animation, getting hurt, the death
// sequence, game over and the end of a level.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/effects.h"
#include "core/object_arrays.h"
#include "hud/debug_display.h"
#include "hud/item_box.h"
#include "hud/live_display.h"
#include "hud/player_points.h"
#include "hud/time_display.h"
#include "objects/player.h"
#include "objects/player_helpers.h"

using namespace player_detail;

namespace {

void StoreItem(int item_type)
{
	pItemBox->SetItem(item_type);
}

// Shown at once: the death sequence draws its own frames.
void ShowDeathMessage(const char* text)
{
	ShowMessage(text, 32.0);
	pDebugDisplay->Update();
}

void Flip()
{
	if (Screen) {
		SDL_Flip(Screen);
	}
}

}  // namespace

void cPlayer::GetItem(int item_type, bool force)
{
	const int x = static_cast<int>(posx);
	const int y = static_cast<int>(posy);

	if (item_type == TYPE_MUSHROOM_RED) {
		if (pobbin_type != POBBIN_SMALL && !force) {
			StoreItem(TYPE_MUSHROOM_RED);
			return;
		}
		// Room to grow: 20 pixels above, or else below.
		if (!TryMove(0.0, -20.0, true)) {
			StoreItem(TYPE_MUSHROOM_RED);
			return;
		}
		if (pobbin_type != POBBIN_BIG) {
			PlayerSound("data/sounds/mushroom.ogg", 3);
			PlayItemAnimation(TYPE_MUSHROOM_RED);
		}
		switch (pobbin_type) {
		case POBBIN_SMALL:
			TryMove(0.0, -20.0, false);
			pobbin_type = POBBIN_BIG;
			LoadImages(false);
			break;
		case POBBIN_BIG:
			StoreItem(TYPE_MUSHROOM_RED);
			break;
		case POBBIN_FIRE:
			// The fire plant goes into the box in its place.
			pobbin_type = POBBIN_BIG;
			StoreItem(TYPE_FIREPLANT);
			LoadImages(false);
			break;
		default:
			break;
		}
		return;
	}

	if (item_type == TYPE_FIREPLANT) {
		bool grow = false;
		if (pobbin_type == POBBIN_SMALL || force) {
			grow = CollideCheck(x, y - 20, 0, 0, false) != 0;
		}
		if (!grow && !(pobbin_type == POBBIN_BIG || force)) {
			// Small without room above, fire without force, dead.
			if (pItemBox->item == TYPE_FIREPLANT) {
				ThrowFireball(1);
				pPointsDisplay->AddPoints(1000, x + rect.w / 2, y + 2);
			} else {
				StoreItem(TYPE_FIREPLANT);
			}
			return;
		}
		switch (pobbin_type) {
		case POBBIN_SMALL:
			// Straight to fire, without the big state in between.
			Move(0.0, -20.0, true, false);
			[[fallthrough]];
		case POBBIN_BIG:
		case POBBIN_DEAD:
			PlayerSound("data/sounds/fireplant.ogg", 3);
			PlayItemAnimation(TYPE_FIREPLANT);
			pobbin_type = POBBIN_FIRE;
			LoadImages(false);
			break;
		case POBBIN_FIRE:
			StoreItem(TYPE_FIREPLANT);
			LoadImages(false);
			break;
		default:
			break;
		}
		return;
	}

	if (item_type == TYPE_MUSHROOM_GREEN || item_type == TYPE_MOON) {
		PlayerSound("data/sounds/live_up.ogg", 3);
		pLiveDisplay->AddLives(item_type == TYPE_MOON ? 3 : 1);
	}
}

void cPlayer::PlayItemAnimation(int item_type)
{
	const int old_type = pobbin_type;
	for (int i = 0; i < 6; ++i) {
		const bool new_set = i % 2 == 1;
		if (new_set) {
			if (item_type == TYPE_MUSHROOM_RED) {
				pobbin_type = POBBIN_BIG;
			} else if (item_type == TYPE_FIREPLANT) {
				pobbin_type = POBBIN_FIRE;
			} else {
				printf("Unknown Player Animation item id : %d\n", item_type);
				return;
			}
			LoadImages(false);
			pobbin_type = old_type;
			// The taller picture stands on the same ground.
			if (old_type == POBBIN_SMALL) {
				Move(0.0, -20.0, true, true);
			}
		} else {
			LoadImages(false);
		}
		PlayerHooks.draw_level();
		UpdateImage();
		Flip();
		if (new_set && old_type == POBBIN_SMALL) {
			Move(0.0, 20.0, true, true);
		}
		Framerate.Delay(150);
	}
	// The pause is no movement time.
	Framerate.Reset();
}

void cPlayer::DownGrade()
{
	if (god_mode || invincible != 0.0) {
		return;
	}
	if (pobbin_type != POBBIN_SMALL) {
		pobbin_type = POBBIN_SMALL;
		LoadImages(false);
		// Below the view a big hero dies like a small one.
		const bool below_view = posy - CameraY > LayoutScreenHeight() - static_cast<int>(rect.h);
		if (!below_view) {
			PlayerSound("data/sounds/powerdown.ogg", 3);
			blink_counter = 0.0;
			invincible = 80.0;
			pItemBox->Release();
			return;
		}
	}
	Die();
}

void cPlayer::DrawDeathPicture(int slot)
{
	PlayerHooks.draw_level();
	DrawImage(slot);
	Flip();
}

void cPlayer::Die()
{
	pobbin_type = POBBIN_DEAD;
	pAudio->FadeOutMusic(1700, false);
	std::string sound = std::string("data/sounds") + "/dead_.ogg";
	sound.insert(sound.size() - 4, std::to_string(rand() % 2));
	PlayerSound(sound.c_str(), 1);
	ClearFireballs();
	pLiveDisplay->AddLives(-1);
	ShowDeathMessage("You Died!");

	// A moment of the dead hero, then he rises about 91 pixels ...
	DrawDeathPicture(PLAYER_IMG_DEAD + 1);
	Framerate.Delay(500);
	Framerate.Reset();
	for (double t = 0.0; t < 7.0; t += SF()) {
		Move(0.0, -13.0, false, true);
		DrawDeathPicture(PLAYER_IMG_DEAD);
		Framerate.Update();
	}
	// ... and falls out of the view, turning every two frames.
	Framerate.Delay(300);
	Framerate.Reset();
	walk_counter = 0.0;
	while (CameraY + LayoutScreenHeight() + rect.h > posy) {
		walk_counter += SF();
		if (walk_counter > 4.0) {
			walk_counter = 0.0;
		}
		Move(0.0, 14.0, false, true);
		DrawDeathPicture(walk_counter <= 2.0 ? PLAYER_IMG_DEAD + 1 : PLAYER_IMG_DEAD);
		Framerate.Update();
	}

	if (lives < 0) {
		ShowDeathMessage("Game Over!");
		DrawDeathPicture(PLAYER_IMG_DEAD + 1);
		PlayerHooks.unload_level();
		PlayScreenEffect(EFFECT_RANDOM, 1.0);
		ResetGame();
	} else {
		// The level must be entered again from the overworld.
		PlayerHooks.unload_level();
		ResetToStart();
		PlayScreenEffect(EFFECT_RANDOM, 1.0);
	}

	Framerate.Reset();
	// Nothing pressed during the sequence counts, but a request to end the
	// game (the window closed, a SIGTERM) is not lost with the keys.
	SDL_Event quit;
	if (SDL_PeepEvents(&quit, 1, SDL_PEEKEVENT, SDL_QUITMASK) > 0) {
		Quit = true;
	}
	pJoystick->ClearEvents();
	pobbin_type = POBBIN_SMALL;
}

void cPlayer::ResetGame()
{
	PlayerHooks.reset_world();
	PlayerHooks.unload_level();
	ResetToStart();

	// Written directly: the HUD texts are not refreshed here.
	lives = 3;
	pTimeDisplay->counter = 0.0;
	pobbin_type = POBBIN_SMALL;
	gold = 0;
	points = 0;
	LoadImages(false);

	pItemBox->Clear();
	// The main menu runs inside this call.
	PlayerHooks.restart_game();
}

void cPlayer::FinishLevel()
{
	PlayerHooks.draw_level();
	PlayScreenEffect(EFFECT_RANDOM, 1.0);
	PlayerHooks.unload_level();
	PlayerHooks.next_waypoint();
	ResetToStart();
	// The overworld's own loop runs inside this call.
	PlayerHooks.enter_overworld();
}
