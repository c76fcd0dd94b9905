#include "objects/box.h"

#include <cstdio>

#include "core/animation.h"
#include "core/collision.h"
#include "core/object_arrays.h"
#include "hud/gold_display.h"
#include "hud/item_box.h"
#include "hud/player_points.h"
#include "objects/goldpiece.h"
#include "objects/player.h"
#include "objects/powerup.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

static const double BUMP_STEP = 2.5;
static const double BUMP_DISTANCE = 10.0;

static void Play(const char* sound)
{
	pAudio->PlaySound(sound);
}

// What a bumped box hits in the given rectangle: an enemy is killed (the
// jumping piranha only with any_enemy), a mushroom jumps (not with any_enemy).
static void HitWhatIsThere(cSprite* box, int x, int y, int w, int h, bool any_enemy)
{
	if (box->CollideCheck(x, y, w, h, false)) {
		return;
	}
	if (box->collision_kind == COLLIDE_ENEMY) {
		cSprite* enemy = ObjectAt(EnemyObjects, box->collision_index);
		if (enemy && (any_enemy || enemy->type != TYPE_JPIRANHA)) {
			Play("data/sounds/stomp_3.ogg");
			enemy->DownGrade();
		}
	} else if (box->collision_kind == COLLIDE_ACTIVE && !any_enemy) {
		cSprite* object = ObjectAt(ActiveObjects, box->collision_index);
		if (object && (object->type == TYPE_MUSHROOM_RED || object->type == TYPE_MUSHROOM_GREEN)) {
			object->BoxCollision(DIR_DOWN, &box->rect);
		}
	}
}

// A strip above the box, 5 pixels high and 80 % of its width, centred.
static void HitTop(cSprite* box, bool any_enemy = false)
{
	HitWhatIsThere(box, static_cast<int>(box->posx), static_cast<int>(box->posy) - box->rect.h,
	               static_cast<int>(0.8 * box->rect.w), 5, any_enemy);
}

// One step of a bump. Tiles and active objects are passed through; false
// when an enemy or the hero stops it.
static bool BumpStep(cSprite* box, double vx, double vy)
{
	if (box->Move(vx, vy, false, false) == MOVE_NO_COLLISION) {
		return true;
	}
	if (box->collision_kind == COLLIDE_MASSIVE || box->collision_kind == COLLIDE_ACTIVE) {
		box->Move(vx, vy, false, true);
		return true;
	}
	return box->collision_kind != COLLIDE_ENEMY && box->collision_kind != COLLIDE_PLAYER;
}

// The bump of the gold and bonus box: out by 10 pixels, then back, 2.5 a frame.
static void BumpMotion(cSprite* box, int& bump_direction)
{
	switch (bump_direction) {
	case DIR_UP:
		if (box->posy + BUMP_DISTANCE > box->start_posy) {
			if (!BumpStep(box, 0.0, -BUMP_STEP)) {
				bump_direction = BUMP_RETURN;
			}
		} else {
			bump_direction = BUMP_RETURN;
		}
		break;
	case DIR_LEFT:
		if (box->posx + BUMP_DISTANCE > box->start_posx) {
			if (!BumpStep(box, -BUMP_STEP, 0.0)) {
				bump_direction = BUMP_RETURN;
			}
		} else {
			bump_direction = BUMP_RETURN;
		}
		break;
	case DIR_RIGHT:
		if (box->posx - BUMP_DISTANCE < box->start_posx) {
			if (!BumpStep(box, BUMP_STEP, 0.0)) {
				bump_direction = BUMP_RETURN;
			}
		} else {
			bump_direction = BUMP_RETURN;
		}
		break;
	case BUMP_RETURN:
		if (box->posy == box->start_posy && box->posx == box->start_posx) {
			break;
		}
		// Down first, then sideways; an enemy or the hero in the way is
		// simply tried again next frame.
		if (box->posy < box->start_posy) {
			BumpStep(box, 0.0, BUMP_STEP);
			if (box->posy > box->start_posy) {
				box->posy = box->start_posy;
			}
		} else if (box->posx < box->start_posx) {
			BumpStep(box, BUMP_STEP, 0.0);
			if (box->posx > box->start_posx) {
				box->posx = box->start_posx;
			}
		} else if (box->posx > box->start_posx) {
			BumpStep(box, -BUMP_STEP, 0.0);
			if (box->posx < box->start_posx) {
				box->posx = box->start_posx;
			}
		} else {
			box->posx = box->start_posx;
			box->posy = box->start_posy;
		}
		break;
	default: break;
	}
}

// ---------------------------------------------------------------------------
// Gold box

cGoldBox::cGoldBox(double x, double y)
	: cActiveSprite(x, y), bump_direction(BUMP_RETURN), used(false), used_image(nullptr), gold_piece(nullptr)
{
	SetImage(GetImage("game/box/yellow1_1.png"));
	type = TYPE_GOLDBOX;
	visible = true;
	massive = true;
	used_image = GetImage("game/box/brown1_1.png");
	SetPos(x, y);
}

cGoldBox::~cGoldBox()
{
	delete gold_piece;
	gold_piece = nullptr;
	used_image = nullptr;
}

void cGoldBox::Release(bool hit_top)
{
	Play("data/sounds/goldpiece.ogg");
	if (hit_top) {
		HitTop(this);
	}
	SetImage(used_image);
	delete gold_piece;
	gold_piece = new cBouncingGoldPiece(posx + 2.0, posy);
	used = true;
}

void cGoldBox::PlayerCollision(int new_direction)
{
	if (new_direction != DIR_UP) {
		return;
	}
	if (used) {
		Play("data/sounds/tock.ogg");
		return;
	}
	Release(true);
	bump_direction = DIR_UP;
}

void cGoldBox::EnemyCollision(int new_direction)
{
	if (new_direction != DIR_LEFT && new_direction != DIR_RIGHT) {
		return;
	}
	if (used) {
		if (IsOnScreen()) {
			Play("data/sounds/tock.ogg");
		}
		return;
	}
	Release(false);
	bump_direction = new_direction;
}

void cGoldBox::Update()
{
	if (gold_piece) {
		if (!gold_piece->visible) {
			delete gold_piece;
			gold_piece = nullptr;
		} else if (gold_piece->counter < 16.0) {
			// Pulled back down.
			gold_piece->AddVelocity(0.0, 1.62);
		} else {
			// Counted only while it is still above the box.
			if (gold_piece->posy < posy - 12.0) {
				pAnimationManager->Add(gold_piece->posx, gold_piece->posy, 1.0, ANIMATION_LIGHT);
				pPointsDisplay->AddPoints(50, static_cast<int>(gold_piece->posx) + gold_piece->rect.w / 3,
				                          static_cast<int>(gold_piece->posy) - 5);
				pGoldDisplay->AddGold(1);
			}
			gold_piece->posy = posy;
			gold_piece->visible = false;
		}
		// Drawn before the box, so it shows from behind it.
		if (gold_piece) {
			gold_piece->Update();
		}
	}
	BumpMotion(this, bump_direction);
	Draw(Screen);
}

// ---------------------------------------------------------------------------
// Bonus box

cBonusBox::cBonusBox(double x, double y, int new_type)
	: cActiveSprite(x, y), bump_direction(BUMP_RETURN), used(false), used_image(nullptr), blink_counter(0.0),
	  frames{nullptr, nullptr, nullptr, nullptr}, item(nullptr)
{
	massive = true;
	type = new_type;
	visible = true;
	if (type == TYPE_BONUSBOX_AUTO || type == TYPE_BONUSBOX_LIFE) {
		frames[0] = GetImage("game/box/yellow3_1.png");
		frames[1] = GetImage("game/box/yellow3_anim_1.png");
		frames[2] = GetImage("game/box/yellow3_anim_2.png");
		frames[3] = GetImage("game/box/yellow3_anim_3.png");
		used_image = GetImage("game/box/brown1_1.png");
		SetImage(frames[0]);
	} else {
		printf("Unknown BonusBox type : %d\n", type);
	}
	SetPos(x, y);
}

cBonusBox::~cBonusBox()
{
	delete item;
	item = nullptr;
}

bool cBonusBox::Release()
{
	if (used) {
		if (IsOnScreen()) {
			Play("data/sounds/tock.ogg");
		}
		return false;
	}
	delete item;
	item = nullptr;
	if (type == TYPE_BONUSBOX_AUTO) {
		// A red mushroom when it would make the hero grow or fill his empty
		// item box, else the fire plant.
		const int power = pPlayer->pobbin_type;
		const int stored = pItemBox->item;
		if (power == POBBIN_SMALL || (power == POBBIN_FIRE && stored == 0)) {
			item = new cMushroom(start_posx, start_posy, TYPE_MUSHROOM_RED);
		} else {
			item = new cFirePlant(start_posx, start_posy);
		}
	} else if (type == TYPE_BONUSBOX_LIFE) {
		item = new cMushroom(start_posx, start_posy, TYPE_MUSHROOM_GREEN);
	}
	Play("data/sounds/sprout_1.ogg");
	SetImage(used_image);
	used = true;
	return true;
}

void cBonusBox::PlayerCollision(int new_direction)
{
	if (new_direction != DIR_UP || !Release()) {
		return;
	}
	bump_direction = DIR_UP;
	HitTop(this);
}

void cBonusBox::EnemyCollision(int new_direction)
{
	if ((new_direction != DIR_LEFT && new_direction != DIR_RIGHT) || !Release()) {
		return;
	}
	bump_direction = new_direction;
	if (new_direction == DIR_RIGHT) {
		HitTop(this, true);
	} else {
		// Beside the box instead of on top.
		HitWhatIsThere(this, static_cast<int>(posx) - 7, static_cast<int>(posy), static_cast<int>(0.8 * rect.w),
		               static_cast<int>(0.9 * rect.h), false);
	}
}

void cBonusBox::Update()
{
	if (item) {
		// The item rises through the box; once its bottom has passed the
		// box's top it stands on the box and belongs to the level.
		item->counter += Framerate.SpeedFactor;
		item->Move(0.0, -3.1, false, true);
		if (item->posy < posy - item->rect.h) {
			item->spawned = true;
			item->posx = start_posx;
			item->posy = start_posy - item->rect.h;
			item->counter = 0.0;
			AddActiveObject(item);
			item = nullptr;
		} else {
			item->Draw(Screen);
		}
	}

	if (!used) {
		blink_counter += Framerate.SpeedFactor;
		if (blink_counter < 4.0) {
			SetImage(frames[0]);
		} else if (blink_counter < 8.0) {
			SetImage(frames[1]);
		} else if (blink_counter < 12.0) {
			SetImage(frames[2]);
		} else if (blink_counter < 16.0) {
			SetImage(frames[3]);
		} else {
			blink_counter = 0.0;
		}
	}

	BumpMotion(this, bump_direction);
	Draw(Screen);
}

// ---------------------------------------------------------------------------
// Spin box

static const double SPIN_FRAME = 3.2;
static const double SPIN_MIN_FRAMES = 160.0;

cSpinBox::cSpinBox(double x, double y)
	: cActiveSprite(x, y), bumping(false), frames{nullptr, nullptr, nullptr, nullptr}, anim_counter(0.0),
	  spin_counter(0.0), spinning(false)
{
	type = TYPE_SPINBOX;
	massive = true;
	visible = true;
	frames[0] = GetImage("game/box/yellow1_1.png");
	frames[1] = GetImage("game/box/yellow1_spin_1.png");
	frames[2] = GetImage("game/box/yellow1_spin_2.png");
	frames[3] = GetImage("game/box/yellow1_spin_3.png");
	SetImage(frames[0]);
	SetPos(x, y);
}

cSpinBox::~cSpinBox() = default;

void cSpinBox::PlayerCollision(int new_direction)
{
	if (new_direction != DIR_UP) {
		return;
	}
	if (posy == start_posy) {
		bumping = true;
		HitTop(this);
	}
	// While it spins the hero can pass through it.
	if (!spinning) {
		massive = false;
		spinning = true;
	}
}

void cSpinBox::Update()
{
	if (spinning) {
		const double sf = Framerate.SpeedFactor;
		anim_counter += sf;
		spin_counter += sf;
		if (anim_counter < SPIN_FRAME) {
			// The picture stays.
		} else if (anim_counter < SPIN_FRAME * 2) {
			SetImage(frames[1]);
		} else if (anim_counter < SPIN_FRAME * 3) {
			SetImage(frames[2]);
		} else if (anim_counter < SPIN_FRAME * 4) {
			SetImage(frames[3]);
		} else {
			// The end of a turn: solid again once it has spun long enough
			// and the hero is not inside it.
			SetImage(frames[0]);
			if (spin_counter > SPIN_MIN_FRAMES) {
				spin_counter = 0.0;
				if (!RectIntersect(&pPlayer->rect, &rect)) {
					spinning = false;
					massive = true;
				}
			}
			anim_counter = 0.0;
		}
	}

	if (bumping) {
		if (posy + BUMP_DISTANCE > start_posy) {
			if (!BumpStep(this, 0.0, -BUMP_STEP)) {
				bumping = false;
			}
		} else {
			bumping = false;
		}
	}
	if (!bumping && posy != start_posy) {
		if (posy < start_posy) {
			// No clamp: it may end up to one step below its place.
			BumpStep(this, 0.0, BUMP_STEP);
		} else {
			posy = start_posy;
		}
	}
	Draw(Screen);
}
