// The hero's image sets, the choice of the picture, blinking and the camera.
#include "objects/player.h"
#include "objects/player_helpers.h"
#include "platform/video.h"

using namespace player_detail;

namespace {

// The 16 slots of each power state's set, in slot order; null marks an
// empty slot. The fire set has no jump picture facing right.
const char* const SMALL_SET[PLAYER_IMAGE_SLOTS] = {
	"pobbin/small_left.png",       "pobbin/small_right.png",       "pobbin/small_run_left.png",
	"pobbin/small_run_right.png",  "pobbin/small_fall_left.png",   "pobbin/small_fall_right.png",
	"pobbin/small_jump_left.png",  "pobbin/small_jump_right.png",  "pobbin/small_dead_left.png",
	"pobbin/small_dead_right.png", "pobbin/small_duck_left.png",   "pobbin/small_duck_right.png",
	nullptr,                       nullptr,                        "pobbin/small_climb_left.png",
	"pobbin/small_climb_right.png",
};

const char* const BIG_SET[PLAYER_IMAGE_SLOTS] = {
	"pobbin/big_left.png",         "pobbin/big_right.png",        "pobbin/big_run_left_1.png",
	"pobbin/big_run_right_1.png",  "pobbin/big_fall_left.png",    "pobbin/big_fall_right.png",
	"pobbin/big_jump_left.png",    "pobbin/big_jump_right.png",   "pobbin/small_dead_left.png",
	"pobbin/small_dead_right.png", "pobbin/big_duck_left.png",    "pobbin/big_duck_right.png",
	"pobbin/big_run_left_2.png",   "pobbin/big_run_right_2.png",  "pobbin/big_climb_left.png",
	"pobbin/big_climb_right.png",
};

const char* const FIRE_SET[PLAYER_IMAGE_SLOTS] = {
	"pobbin/fire_left.png",        "pobbin/fire_right.png",       "pobbin/fire_run_left_1.png",
	"pobbin/fire_run_right_1.png", "pobbin/fire_fall_left.png",   "pobbin/fire_fall_right.png",
	"pobbin/fire_jump_left.png",   "pobbin/fire_fall_right.png",  "pobbin/small_dead_left.png",
	"pobbin/small_dead_right.png", "pobbin/fire_duck_left.png",   "pobbin/fire_duck_right.png",
	"pobbin/fire_run_left_2.png",  "pobbin/fire_run_right_2.png", "pobbin/fire_climb_left.png",
	"pobbin/fire_climb_right.png",
};

const char* const* SetOf(int pobbin_type)
{
	switch (pobbin_type) {
	case POBBIN_SMALL: return SMALL_SET;
	case POBBIN_BIG: return BIG_SET;
	case POBBIN_FIRE: return FIRE_SET;
	default: return nullptr;
	}
}

}  // namespace

void cPlayer::LoadImages(bool preload)
{
	if (preload) {
		// Every set into the image cache once.
		const int current = pobbin_type;
		for (int t : {POBBIN_SMALL, POBBIN_BIG, POBBIN_FIRE}) {
			pobbin_type = t;
			LoadImages(false);
		}
		pobbin_type = current;
	}

	images.clear();
	image_num = -1;
	const char* const* set = SetOf(pobbin_type);
	if (!set) {
		return;  // dead: no pictures
	}
	for (int slot = 0; slot < PLAYER_IMAGE_SLOTS; ++slot) {
		images.push_back(set[slot] ? GetImage(set[slot]) : nullptr);
	}
}

int cPlayer::GetImageIndex() const
{
	if (state == PLAYER_CLIMB) {
		return walk_counter > 4.0 ? PLAYER_IMG_CLIMB : PLAYER_IMG_CLIMB + 1;
	}
	if (state == PLAYER_FALL) {
		return ducked ? PLAYER_IMG_DUCK : PLAYER_IMG_FALL;
	}
	if (state == PLAYER_STAND && velx == 0.0) {
		return ducked ? PLAYER_IMG_DUCK : PLAYER_IMG_STAND;
	}
	if (state == PLAYER_JUMP) {
		return PLAYER_IMG_JUMP;
	}
	// Walking, or sliding to a stop.
	if (ducked) {
		return PLAYER_IMG_DUCK;
	}
	if ((velx > -12.0 && velx < 12.0) || pobbin_type == POBBIN_SMALL) {
		return walk_counter > 4.0 ? PLAYER_IMG_STAND : PLAYER_IMG_RUN;
	}
	// A big hero at full speed has a second running picture.
	if (walk_counter > 6.0) {
		return PLAYER_IMG_STAND;
	}
	if (walk_counter > 4.0) {
		return PLAYER_IMG_RUN;
	}
	if (walk_counter > 2.0) {
		return PLAYER_IMG_RUN_2;
	}
	return PLAYER_IMG_RUN;
}

void cPlayer::UpdateImage()
{
	int slot = GetImageIndex();
	if (state != PLAYER_CLIMB && direction == DIR_RIGHT) {
		slot += 1;
	}
	DrawImage(slot);
}

void cPlayer::DrawImage(int slot)
{
	SetImageNum(static_cast<unsigned int>(slot));
	if (invincible <= 0.0) {
		Draw(Screen);
		return;
	}
	// Shown for single frames, with pauses that shorten as the
	// invincibility runs out.
	if (static_cast<long>(invincible) % 2 == 0 && blink_counter < 0.0) {
		Draw(Screen);
		blink_counter = invincible / 15.0;
		if (blink_counter > 15.0) {
			blink_counter = 15.0;
		}
	}
	blink_counter -= SF();
}

void cPlayer::UpdateCamera(bool center_y)
{
	const int screen_w = LayoutScreenWidth();
	const int screen_h = LayoutScreenHeight();
	int mod_up = 0;
	int mod_left = 0;
	int mod_right = 0;
	PlayerHooks.camera_modifiers(&mod_up, &mod_left, &mod_right);

	if (center_y) {
		CameraY = posy - screen_h / 2;
	}

	// Horizontal: at once, keeping him between 2/6 and 3/6 of the view, and
	// never left of the level's start.
	const int w6 = screen_w / 6;
	double d = posx - CameraX;
	if (d > 3 * w6 + mod_right) {
		CameraX = posx - 3 * w6 - mod_right;
	} else if (CameraX != 0.0 && d < 2 * w6 + mod_left) {
		CameraX = posx - 2 * w6 - mod_left;
	}
	if (CameraX < 0.0) {
		CameraX = 0.0;
	}

	// Vertical: rises slowly near the top of the view, sinks back quickly,
	// never below the level's bottom view.
	const int h6 = screen_h / 6;
	d = posy - CameraY;
	if (d < h6 + mod_up) {
		CameraY += (d - 3 * h6) / 27.0 * SF();
	} else if (CameraY != 0.0 && d >= 0.0 && d > 2.8 * h6 + mod_up) {
		CameraY += (d - 3 * h6) / 4.8 * SF();
	}
	if (CameraY > 0.0) {
		CameraY = 0.0;
	}
}
