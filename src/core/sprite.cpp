/*
 * Keeps a sprite's exact position, its whole-pixel rectangle and its image size in step, and
 * reports later changes of the rectangle through NoteGeometryChange. SetPos alters only posx and
 * posy; the rectangle follows when Draw or MoveRectTo runs, so until then it still lies at the old
 * place. What a sprite hit is kept as a kind plus an array index, which GetCollisionObjectRect
 * turns back into an object's rectangle.
 */
#include "core/sprite.h"

#include <SDL_gfxPrimitives.h>
#include <cmath>

#include "core/collision_index.h"
#include "core/object_arrays.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/screen_size.h"

// Identities come from a counter: objects that shared one would pass through
// each other, and random numbers repeat among a thousand objects.
static int NextUid()
{
	static int next_uid = 0;
	return ++next_uid;
}

cSprite::cSprite(SDL_Surface* new_image, double x, double y)
	: image(new_image), start_image(new_image), velx(0.0), vely(0.0), posx(x), posy(y),
	  start_posx(x), start_posy(y), type(TYPE_SPRITE), array(ARRAY_MASSIVE),
	  direction(DIR_UNDEFINED), onground(GROUND_NONE), collision_direction(DIR_UNDEFINED),
	  hit_top(false), hit_bottom(false), hit_right(false), hit_left(false),
	  collision_kind(COLLIDE_NONE), collision_index(0), circle_collision(false),
	  halfmassive(false), massive(true), climbable(false), visible(true), spawned(false),
	  state(0), uid(NextUid())
{
	rect.x = RectCoord(x);
	rect.y = RectCoord(y);
	rect.w = new_image ? new_image->w : 0;
	rect.h = new_image ? new_image->h : 0;
}

cSprite::~cSprite()
{
	// The surfaces belong to the image cache.
	image = nullptr;
	start_image = nullptr;
}

void cSprite::SetImage(SDL_Surface* new_image, bool new_start_image)
{
	image = new_image;
	if (new_start_image) {
		// Given with a null image, new_start_image clears the start image too. Without the flag,
		// only the first real image becomes the start image, which the level editor draws.
		start_image = new_image;
	} else if (!start_image && new_image) {
		start_image = new_image;
	}
	rect.w = new_image ? new_image->w : 0;
	rect.h = new_image ? new_image->h : 0;
	NoteGeometryChange(this);
}

void cSprite::SetPos(double x, double y)
{
	posx = x;
	posy = y;
	// A start of exactly 0, 0 counts as not set yet: an object made there and placed at 320, 64
	// starts at 320, 64, and a later SetPos to 400, 64 leaves that start alone.
	if (start_posx == 0.0 && start_posy == 0.0) {
		start_posx = x;
		start_posy = y;
	}
}

void cSprite::AddVelocity(double vx, double vy, bool real)
{
	if (real) {
		velx += vx;
		vely += vy;
	} else {
		// At a SpeedFactor of 0.5 a vx of 2 adds 1; with real set it adds the full 2.
		velx += vx * Framerate.SpeedFactor;
		vely += vy * Framerate.SpeedFactor;
	}
}

void cSprite::SetVelocityByAngle(double angle, double speed)
{
	// 0 degrees points right and 90 straight down: at speed 4, 90 degrees gives velx about 0 and
	// vely 4.
	velx = std::cos(angle * M_PI / 180.0) * speed;
	vely = std::sin(angle * M_PI / 180.0) * speed;
}

// The view test shared by drawing and IsOnScreen; edges count as inside.
static bool RectInView(const SDL_Rect& r)
{
	// The camera is cut to whole pixels just as in Draw, so the test and the blit agree on the
	// place.
	const int cx = static_cast<int>(CameraX);
	const int cy = static_cast<int>(CameraY);
	return r.x + r.w >= cx && r.x <= cx + LayoutScreenWidth() && r.y + r.h >= cy &&
	       r.y <= cy + LayoutScreenHeight();
}

bool cSprite::IsOnScreen() const
{
	return RectInView(rect);
}

void cSprite::ResetCollision()
{
	collision_direction = DIR_UNDEFINED;
	hit_top = hit_bottom = hit_right = hit_left = false;
	// The kind alone says whether there is a record, since index 0 is also a valid array entry.
	collision_kind = COLLIDE_NONE;
	collision_index = 0;
}

void cSprite::SetCollisionDirection(SDL_Rect* own, SDL_Rect* other)
{
	// An overlap of one pixel still counts as touching a side: own y 99 against a box at y 80 with
	// height 20 gives 100 >= 100, so hit_top is set.
	hit_top = own->y + 1 >= other->y + other->h;
	hit_bottom = other->y >= own->y + own->h - 1;
	hit_left = own->x + 1 >= other->x + other->w;
	hit_right = other->x >= own->x + own->w - 1;

	// At a corner several flags are set and the order top, left, bottom, right decides. In a
	// deeper overlap none is set and the direction keeps its earlier value.
	if (hit_top) {
		collision_direction = DIR_UP;
	} else if (hit_left) {
		collision_direction = DIR_LEFT;
	} else if (hit_bottom) {
		collision_direction = DIR_DOWN;
	} else if (hit_right) {
		collision_direction = DIR_RIGHT;
	}
}

void cSprite::Draw(SDL_Surface* target)
{
	if (!visible && !EditorEnabled) {
		return;
	}
	const bool editor_view = EditorEnabled && GameMode == MODE_LEVEL;
	// Comes before the view test, so the rectangle follows the position even off screen or without
	// an image. A hidden sprite outside the editor has already returned and keeps its old
	// rectangle.
	MoveRectTo(editor_view ? start_posx : posx, editor_view ? start_posy : posy);

	if (!RectInView(rect) || !image || !target) {
		return;
	}

	// SDL_BlitSurface writes the clipped result back into its destination rectangle, so it must
	// get a copy and not rect.
	SDL_Rect dest = rect;
	dest.x = RectCoord(static_cast<double>(rect.x) - static_cast<int>(CameraX));
	dest.y = RectCoord(static_cast<double>(rect.y) - static_cast<int>(CameraY));
	if (editor_view) {
		if (!start_image) {
			return;
		}
		dest.w = start_image->w;
		dest.h = start_image->h;
		SDL_BlitSurface(start_image, nullptr, target, &dest);
	} else {
		SDL_BlitSurface(image, nullptr, target, &dest);
	}
}

void cSprite::MoveRectTo(double x, double y)
{
	const Sint16 new_x = RectCoord(x);
	const Sint16 new_y = RectCoord(y);
	// Movement too small to change the converted coordinates leaves the collision index alone.
	if (new_x != rect.x || new_y != rect.y) {
		rect.x = new_x;
		rect.y = new_y;
		NoteGeometryChange(this);
	}
}

void cSprite::Update()
{
	Draw(Screen);
}

void cSprite::PlayerCollision(int) {}
void cSprite::EnemyCollision(int) {}
void cSprite::BoxCollision(int, SDL_Rect*) {}
void cSprite::DownGrade() {}

SDL_Rect GetCollisionObjectRect(const cSprite* sprite)
{
	SDL_Rect none = {0, 0, 0, 0};
	if (!sprite) {
		return none;
	}
	cSprite* other = nullptr;
	switch (sprite->collision_kind) {
	// The index names whatever stands at that place now, so a record means something only while
	// its array is unchanged.
	case COLLIDE_MASSIVE: other = ObjectAt(MassiveObjects, sprite->collision_index); break;
	case COLLIDE_ACTIVE: other = ObjectAt(ActiveObjects, sprite->collision_index); break;
	case COLLIDE_ENEMY: other = ObjectAt(EnemyObjects, sprite->collision_index); break;
	case COLLIDE_PLAYER: other = HeroInPlay(); break;
	default: break;
	}
	return other ? other->rect : none;
}

cObjectSprite::cObjectSprite(double x, double y) : cSprite(nullptr, x, y), image_num(-1) {}

cObjectSprite::~cObjectSprite() = default;

cHeroSprite::cHeroSprite(double x, double y) : cObjectSprite(x, y), god_mode(false) {}

void cObjectSprite::SetImageNum(unsigned int n)
{
	if (static_cast<int>(n) == image_num) {
		return;
	}
	// Stored before the range check: an invalid number keeps the old image, and asking for it
	// again returns above without a second warning.
	image_num = static_cast<int>(n);
	if (n >= images.size()) {
		if (GameDebug) {
			printf("Warning : Object image number (%d) bigger as the array size (%d)\n",
			       static_cast<int>(n), static_cast<int>(images.size()));
		}
		return;
	}
	image = images[n];
	if (image) {
		rect.w = image->w;
		rect.h = image->h;
		if (!start_image) {
			start_image = image;
		}
	} else {
		rect.w = 0;
		rect.h = 0;
	}
	NoteGeometryChange(this);
}

cActiveSprite::cActiveSprite(double x, double y) : cSprite(nullptr, x, y)
{
	type = TYPE_ACTIVESPRITE;
	array = ARRAY_ACTIVE;
	massive = true;
	SetPos(x, y);
}

// Replaces the drawing done by cSprite::Update, so a derived class that wants to be seen has to
// draw in its own Update.
void cActiveSprite::Update() {}
void cActiveSprite::PlayerCollision(int) {}
void cActiveSprite::EnemyCollision(int) {}
void cActiveSprite::BoxCollision(int, SDL_Rect*) {}

cEnemyStopper::cEnemyStopper(double x, double y) : cSprite(nullptr, x, y)
{
	type = TYPE_ENEMYSTOPPER;
	array = ARRAY_ACTIVE;
	massive = false;
	// There is no image to take a size from, and SetImage with null would set the size back to 0
	// by 0.
	rect.w = 15;
	rect.h = 15;
	SetPos(x, y);
}

void cSprite::DrawStartMarker(SDL_Surface* target, Uint8 r, Uint8 g, Uint8 b)
{
	// Done even when nothing is drawn, so during play the rectangle also stays at the start
	// position.
	MoveRectTo(start_posx, start_posy);
	if (!EditorEnabled || !IsOnScreen() || !target) {
		return;
	}
	const int cx = static_cast<int>(CameraX);
	const int cy = static_cast<int>(CameraY);
	boxRGBA(target, RectCoord(static_cast<double>(rect.x) - cx), RectCoord(static_cast<double>(rect.y) - cy),
	        RectCoord(static_cast<double>(rect.x) + rect.w - cx), RectCoord(static_cast<double>(rect.y) + rect.h - cy),
	        r, g, b, 126);
}

void cEnemyStopper::Draw(SDL_Surface* target)
{
	DrawStartMarker(target, 0, 0, 255);
}
