// Which object blocks which, and how objects step through a level.
#include "core/collision.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/collision_index.h"
#include "core/object_arrays.h"
#include "core/sprite.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"

// ---------------------------------------------------------------------------
// Plain overlap tests

bool RectIntersect(const SDL_Rect* a, const SDL_Rect* b)
{
	if (!a || !b) {
		return false;
	}
	return a->x < b->x + b->w && b->x < a->x + a->w && a->y < b->y + b->h && b->y < a->y + a->h;
}

// Distances and radii are clamped far beyond any level so that the squares
// below cannot overflow, whatever a caller passes.
static int64_t ClampFar(int64_t v)
{
	const int64_t limit = int64_t(1) << 30;
	return v < -limit ? -limit : (v > limit ? limit : v);
}

static bool CirclesMeet(int64_t dx, int64_t dy, int64_t r, int64_t offset)
{
	dx = ClampFar(dx);
	dy = ClampFar(dy);
	r = ClampFar(r);
	offset = ClampFar(offset);
	return offset * offset >= dx * dx + dy * dy - r * r;
}

bool CircleCollisionSurfaces(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by, int offset)
{
	if (!a || !b) {
		return false;
	}
	const int64_t dx = (int64_t(bx) + b->w / 2) - (int64_t(ax) + a->w / 2);
	const int64_t dy = (int64_t(by) + b->h / 2) - (int64_t(ay) + a->h / 2);
	const int64_t r = int64_t((a->w + a->h) / 4) + (b->w + b->h) / 4;
	return CirclesMeet(dx, dy, r, offset);
}

bool CircleCollisionRects(SDL_Surface* a, SDL_Rect* a_rect, SDL_Surface* b, SDL_Rect* b_rect, int offset)
{
	if (!a_rect || !b_rect) {
		return false;
	}
	if (!a || !b) {
		return RectIntersect(a_rect, b_rect);
	}
	return CircleCollisionSurfaces(a, a_rect->x, a_rect->y, b, b_rect->x, b_rect->y, offset);
}

bool RectCollisionSurfaces(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by)
{
	const int64_t aw = a ? a->w : 0, ah = a ? a->h : 0;
	const int64_t bw = b ? b->w : 0, bh = b ? b->h : 0;
	return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

bool RectInside(const SDL_Rect* inner, const SDL_Rect* outer)
{
	if (!inner || !outer) {
		return false;
	}
	return inner->x > outer->x && inner->y > outer->y && inner->x + inner->w < outer->x + outer->w &&
	       inner->y + inner->h < outer->y + outer->h;
}

bool CircleCollision(int x1, int y1, int r1, int x2, int y2, int r2, int offset)
{
	return CirclesMeet(int64_t(x2) - x1, int64_t(y2) - y1, int64_t(r1) + r2, offset);
}

// ---------------------------------------------------------------------------
// The collision test

namespace {

// RectCoord of a whole number, without its call: the collision test makes
// rectangles at every step.
inline Sint16 WholeRectCoord(int64_t pos)
{
	return pos <= -32768 ? Sint16(-32768) : pos >= 32767 ? Sint16(32767) : static_cast<Sint16>(pos);
}

// Narrows a rectangle to the given fractions of its size, offset by the
// given fractions, all taken from the unshrunk size and truncated.
inline void Shrink(SDL_Rect& r, double fw, double fh, double fx, double fy)
{
	const int w = r.w;
	const int h = r.h;
	r.x = WholeRectCoord(int64_t(r.x) + static_cast<int>(fx * w));
	r.y = WholeRectCoord(int64_t(r.y) + static_cast<int>(fy * h));
	r.w = static_cast<Uint16>(fw * w);
	r.h = static_cast<Uint16>(fh * h);
}

}  // namespace

SDL_Rect ShrunkEnemyRect(SDL_Rect r, int shrink)
{
	if (shrink == SHRINK_FOR_PLAYER) {
		Shrink(r, 0.6, 0.5, 0.2, 0.25);
	} else if (shrink == SHRINK_FOR_ENEMY) {
		Shrink(r, 0.8, 0.8, 0.1, 0.1);
	}
	return r;
}

namespace {

// A position truncated toward zero, kept far inside the int range so that
// adding a size to it never overflows.
int TruncPos(double pos)
{
	const double limit = 1073741824.0;
	if (!(pos > -limit)) {
		return -1073741824;  // also NaN
	}
	if (pos >= limit) {
		return 1073741824;
	}
	return static_cast<int>(pos);
}

constexpr uint64_t Bit(int type) { return uint64_t(1) << type; }

// The type sets below are bit masks over the type ids (all below 64); an
// unknown id is in no set.
inline bool InSet(uint64_t set, int type)
{
	return static_cast<unsigned>(type) < 64u && ((set >> type) & 1u);
}

bool IsPlayer(const cSprite* sprite)
{
	const cHeroSprite* hero = HeroInPlay();
	return hero && sprite->uid == hero->uid;
}

// Everything about the mover that decides what it collides with, worked out
// once per test instead of once per item.
struct Mover {
	cSprite* sprite;
	bool is_player;
	bool test_active;
	uint64_t active_pass;     // active item types this mover goes through
	uint64_t soft_blockers;   // active item types that block without being massive or halfmassive
	bool test_massive;
	bool test_enemies;
	uint64_t enemy_pass;      // enemy types this mover goes through
	bool test_player;
	bool enemy_array;
	// The halfmassive rule looks at where the mover is now, not at the test rectangle.
	bool falling;
	int bottom;
	double posx;
	int posx_trunc;
	int width;
};

Mover MakeMover(cSprite* s)
{
	Mover m;
	const int type = s->type;
	const bool mushroom = type == TYPE_MUSHROOM_RED || type == TYPE_MUSHROOM_GREEN;
	const bool sliding_shell = type == TYPE_TURTLE && s->state == 2;

	m.sprite = s;
	m.is_player = IsPlayer(s);
	m.enemy_array = s->array == ARRAY_ENEMY;

	m.test_active = type != TYPE_DARTLE && type != TYPE_CLOUD;
	m.active_pass = 0;
	if (mushroom || type == TYPE_FIREBALL || sliding_shell) {
		m.active_pass |= Bit(TYPE_ENEMYSTOPPER);
	}
	if (s->array == ARRAY_ACTIVE) {
		m.active_pass |= Bit(TYPE_GOLDPIECE) | Bit(TYPE_BOUNCINGGOLDPIECE);
	}
	if (m.enemy_array) {
		m.active_pass |= Bit(TYPE_MUSHROOM_RED) | Bit(TYPE_MUSHROOM_GREEN) | Bit(TYPE_MOON);
	}
	if (!m.is_player) {
		m.active_pass |= Bit(TYPE_CLOUD);
	}
	m.soft_blockers =
		m.is_player ? 0 : Bit(TYPE_ENEMYSTOPPER) | Bit(TYPE_MUSHROOM_RED) | Bit(TYPE_MUSHROOM_GREEN);

	m.test_massive = type != TYPE_DARTLE && type != TYPE_JPIRANHA;

	m.test_enemies = s->massive && !mushroom && type != TYPE_FIREPLANT;
	m.enemy_pass = 0;
	if (!m.is_player) {
		m.enemy_pass |= Bit(TYPE_DARTLE);
	}
	if (m.enemy_array && !sliding_shell) {
		m.enemy_pass |= Bit(TYPE_JPIRANHA);
	}

	// A sliding shell that passes through the hero takes his type for one move.
	m.test_player = HeroInPlay() && s->massive && !m.is_player && type != TYPE_PLAYER && type != TYPE_FIREBALL &&
	                !mushroom;

	m.falling = s->vely >= 0.0;
	m.bottom = TruncPos(s->posy) + s->rect.h;
	m.posx = s->posx;
	m.posx_trunc = TruncPos(s->posx);
	m.width = s->rect.w;
	return m;
}

// A halfmassive item holds only a mover that is not rising and is above it.
inline bool HalfmassiveHolds(const Mover& m, const cSprite* item)
{
	return m.falling && m.bottom <= TruncPos(item->posy) && m.posx >= item->posx - m.width &&
	       m.posx_trunc <= TruncPos(item->posx) + item->rect.w;
}

// The per-item filters below have no side effects and look at nothing but
// the two objects, so the collision index may hand the scans any superset
// of the candidates, in ascending index order, without changing a result.
// The circle test of enemies and the player can reach beyond the images'
// rectangles (the radius is (w + h) / 4): the index counts that reach in.

inline bool ActiveItemTested(const Mover& m, const cSprite* item)
{
	if (item->uid == m.sprite->uid || InSet(m.active_pass, item->type)) {
		return false;
	}
	if (!item->massive && !item->halfmassive && !InSet(m.soft_blockers, item->type)) {
		return false;
	}
	if (item->climbable) {
		return m.is_player;
	}
	return !item->halfmassive || HalfmassiveHolds(m, item);
}

inline bool EnemyItemTested(const Mover& m, const cSprite* item)
{
	return item->uid != m.sprite->uid && item->massive && !InSet(m.enemy_pass, item->type);
}


// Circles when either side asks for them and both have an image to measure;
// otherwise the rectangles, shrunk as the caller says.
inline bool BodiesMeet(const cSprite* mover, SDL_Rect& r, const cSprite* item, SDL_Rect& o, bool shrink,
                       double fw, double fh, double fx, double fy)
{
	if ((mover->circle_collision || item->circle_collision) && mover->image && item->image) {
		return CircleCollisionRects(mover->image, &r, item->image, &o, 0);
	}
	if (shrink) {
		Shrink(o, fw, fh, fx, fy);
	}
	return RectIntersect(&r, &o);
}

// The enemies' test: circles as above, else the enemy's rectangle shrunk by
// the mover's rule (the collision index files the same shrunk rectangles).
inline bool EnemyBodiesMeet(const cSprite* mover, SDL_Rect& r, const cSprite* item, SDL_Rect& o, int shrink)
{
	if ((mover->circle_collision || item->circle_collision) && mover->image && item->image) {
		return CircleCollisionRects(mover->image, &r, item->image, &o, 0);
	}
	o = ShrunkEnemyRect(o, shrink);
	return RectIntersect(&r, &o);
}

inline void Record(cSprite* mover, SDL_Rect& r, SDL_Rect& o, int kind, int index)
{
	mover->SetCollisionDirection(&r, &o);
	mover->collision_kind = kind;
	mover->collision_index = index;
}

bool ClimbKeyHeld()
{
	if (KeyState && pPreferences && (KeyHeld(pPreferences->Key_up) || KeyHeld(pPreferences->Key_down))) {
		return true;
	}
	return pJoystick && (pJoystick->held_up || pJoystick->held_down);
}

// The player touched a climbable item; he can climb it when his upper
// middle overlaps it. True when he was told to start climbing.
bool CheckClimbing(cSprite* mover, const SDL_Rect& o, int index)
{
	cHeroSprite* hero = HeroInPlay();
	const SDL_Rect& p = hero->rect;
	const int w = p.w - static_cast<int>(p.w * 0.8);
	const int h = p.h - static_cast<int>(p.h * 0.7);
	SDL_Rect climb;
	climb.x = RectCoord(static_cast<double>(p.x) + w / 2);
	climb.y = RectCoord(static_cast<double>(p.y) + h / 2);
	climb.w = static_cast<Uint16>(w);
	climb.h = static_cast<Uint16>(h);
	if (!RectIntersect(&climb, &o)) {
		return false;
	}
	mover->collision_kind = COLLIDE_ACTIVE;
	mover->collision_index = index;
	if (ClimbKeyHeld()) {
		hero->StartClimbing();
		return true;
	}
	return false;
}

// An enemy is told about a mover that ran into it from the front, or that
// it caught up with from behind.
void NotifyEnemy(cSprite* mover, cSprite* enemy)
{
	const double mv = mover->velx;
	const double ev = enemy->velx;
	const int dir = mover->collision_direction;
	if ((mv > 0.0 && ev >= mv && dir == DIR_LEFT) || (mv < 0.0 && ev <= mv && dir == DIR_RIGHT) ||
	    (mv > 0.0 && ev < 0.0) || (mv < 0.0 && ev > 0.0)) {
		enemy->EnemyCollision(dir);
	}
}

// The scans go by index and read the size at every step: a climbing start
// or an enemy's reaction may change the arrays. While the collision index
// is open they first look only at its candidates (every object that could
// pass their tests, in ascending order); after a climbing start, which may
// have changed anything, they go on over the whole rest of the array.

// One active object; true when the scan ends blocked. *changed is set when
// the hero was told to climb.
inline bool ActiveItem(const Mover& m, SDL_Rect& r, bool only_check, size_t i, bool* changed)
{
	cSprite* item = ActiveObjects[i];
	// Most items are far away: the overlap rejects them first.
	if (!item || !RectIntersect(&r, &item->rect) || !ActiveItemTested(m, item)) {
		return false;
	}
	SDL_Rect o = item->rect;
	if (!only_check) {
		Record(m.sprite, r, o, COLLIDE_ACTIVE, static_cast<int>(i));
	}
	if (!item->climbable) {
		return true;
	}
	// Only the player gets here with a climbable item, and it never blocks.
	if (CheckClimbing(m.sprite, o, static_cast<int>(i))) {
		*changed = true;
	}
	return false;
}

// The candidates of a mover's steps, taken once for all of them (see
// StepCandidates): per array, ascending.
struct StepLists {
	const std::vector<int>* ids[3];
};
enum { STEP_MASSIVE = 0, STEP_ACTIVE = 1, STEP_ENEMY = 2 };

bool ScanActive(const Mover& m, SDL_Rect& r, bool only_check, const StepLists* step)
{
	size_t next = 0;
	bool changed = false;
	if (step) {
		// Never the player's: no climbing start here.
		for (int i : *step->ids[STEP_ACTIVE]) {
			if (ActiveItem(m, r, only_check, static_cast<size_t>(i), &changed)) {
				return true;
			}
		}
		return false;
	}
	if (cCollisionCandidates* candidates = CollisionCandidates(ActiveObjects, r, m.sprite, false)) {
		for (int i = 0; candidates->Next(&i);) {
			if (ActiveItem(m, r, only_check, static_cast<size_t>(i), &changed)) {
				return true;
			}
			if (changed) {
				next = static_cast<size_t>(i) + 1;
				break;
			}
		}
		if (!changed) {
			return false;
		}
	}
	for (size_t i = next; i < ActiveObjects.size(); ++i) {
		if (ActiveItem(m, r, only_check, i, &changed)) {
			return true;
		}
	}
	return false;
}

inline bool MassiveItem(const Mover& m, SDL_Rect& r, bool only_check, size_t i)
{
	cSprite* item = MassiveObjects[i];
	if (!item || !RectIntersect(&r, &item->rect) || !item->massive || item->uid == m.sprite->uid) {
		return false;
	}
	SDL_Rect o = item->rect;
	if (!only_check) {
		Record(m.sprite, r, o, COLLIDE_MASSIVE, static_cast<int>(i));
	}
	return true;
}

bool ScanMassive(const Mover& m, SDL_Rect& r, bool only_check, const StepLists* step)
{
	if (step) {
		for (int i : *step->ids[STEP_MASSIVE]) {
			if (MassiveItem(m, r, only_check, static_cast<size_t>(i))) {
				return true;
			}
		}
		return false;
	}
	if (cCollisionCandidates* candidates = CollisionCandidates(MassiveObjects, r, m.sprite, false)) {
		for (int i = 0; candidates->Next(&i);) {
			if (MassiveItem(m, r, only_check, static_cast<size_t>(i))) {
				return true;
			}
		}
		return false;
	}
	for (size_t i = 0; i < MassiveObjects.size(); ++i) {
		if (MassiveItem(m, r, only_check, i)) {
			return true;
		}
	}
	return false;
}

struct EnemyTest {
	// The player is spared the edges of an enemy's image; enemies among
	// themselves a little less.
	int shrink;
};

inline bool EnemyItem(const Mover& m, const EnemyTest& t, SDL_Rect& r, bool only_check, size_t i)
{
	cSprite* item = EnemyObjects[i];
	if (!item || !EnemyItemTested(m, item)) {
		return false;
	}
	SDL_Rect o = item->rect;
	// Without circles the narrowed rectangle lies inside the whole one,
	// which turns most items down at once.
	const bool circles = (m.sprite->circle_collision || item->circle_collision) && m.sprite->image && item->image;
	if ((!circles && !RectIntersect(&r, &o)) || !EnemyBodiesMeet(m.sprite, r, item, o, t.shrink)) {
		return false;
	}
	if (!only_check) {
		Record(m.sprite, r, o, COLLIDE_ENEMY, static_cast<int>(i));
		NotifyEnemy(m.sprite, item);
	}
	return true;
}

int EnemyShrinkOf(const Mover& m)
{
	return m.is_player ? SHRINK_FOR_PLAYER : m.enemy_array ? SHRINK_FOR_ENEMY : SHRINK_NONE;
}

bool ScanEnemies(const Mover& m, SDL_Rect& r, bool only_check, const StepLists* step)
{
	EnemyTest t;
	t.shrink = EnemyShrinkOf(m);
	if (step) {
		// A hit ends the scan at once, as below.
		for (int i : *step->ids[STEP_ENEMY]) {
			if (EnemyItem(m, t, r, only_check, static_cast<size_t>(i))) {
				return true;
			}
		}
		return false;
	}

	// A hit ends the scan at once, so the enemy's reaction cannot disturb it.
	if (cCollisionCandidates* candidates = CollisionCandidates(EnemyObjects, r, m.sprite, true, t.shrink)) {
		for (int i = 0; candidates->Next(&i);) {
			if (EnemyItem(m, t, r, only_check, static_cast<size_t>(i))) {
				return true;
			}
		}
		return false;
	}
	for (size_t i = 0; i < EnemyObjects.size(); ++i) {
		if (EnemyItem(m, t, r, only_check, i)) {
			return true;
		}
	}
	return false;
}

bool TestPlayer(const Mover& m, SDL_Rect& r, bool only_check)
{
	cHeroSprite* hero = HeroInPlay();
	SDL_Rect o = hero->rect;
	// As for the enemies: the narrowed rectangle lies inside the whole one.
	const bool circles = (m.sprite->circle_collision || hero->circle_collision) && m.sprite->image && hero->image;
	if ((!circles && !RectIntersect(&r, &o)) || !BodiesMeet(m.sprite, r, hero, o, m.enemy_array, 0.6, 0.6, 0.2, 0.2)) {
		return false;
	}
	if (!only_check) {
		Record(m.sprite, r, o, COLLIDE_PLAYER, 0);
	}
	return true;
}

// The blocking object of the last recorded test is a halfmassive active object.
bool HitHalfmassive(const cSprite* sprite)
{
	if (sprite->collision_kind != COLLIDE_ACTIVE) {
		return false;
	}
	const cSprite* other = ObjectAt(ActiveObjects, sprite->collision_index);
	return other && other->halfmassive;
}

// A mover's steps from the first one that may collide: one look-up over the
// whole stretch its remaining steps can reach serves all of them. Move names
// the stretch (the test positions' bounds) before each of those tests (the
// ground test of an object in the air names the one its move will likely
// take, see NameGroundStretch); the look-up is made at the first test of a
// stretch and kept while nothing the index files changes (its version), the arrays neither grow nor get new
// objects, the level stays and the mover keeps its image. Candidates of a
// wider rectangle hold those of every rectangle inside it, and the scans
// apply their own tests to each, in ascending order: the same first
// blocking object, the same record, the same enemy told.
struct StepStretch {
	// The Move it belongs to and which of its stretches; 0: none.
	unsigned long move = 0;
	unsigned long stretch = 0;
	// The test rectangle's corner lies within these (inclusive).
	int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
StepStretch NextStretch;

struct StepCache {
	unsigned long move = 0;
	unsigned long stretch = 0;
	// The lists serve the stretch named by move and stretch.
	bool usable = false;
	// The lists are those of the last look-up: of every test of the mover's
	// size (w x h, its image) or smaller whose corner lies within x0..x1,
	// y0..y1, while they are current.
	bool held = false;
	const cSprite* mover = nullptr;
	const SDL_Surface* image = nullptr;
	int w = 0, h = 0;
	int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
	unsigned long version = 0;
	unsigned int generation = 0;
	size_t sizes[3] = {0, 0, 0};
	const cSprite* lasts[3] = {nullptr, nullptr, nullptr};
	std::vector<int> ids[3];
	// Free steps were looked for in this look-up's stretch: past the first
	// object that may meet the steps, looking again finds none.
	bool free_run_looked = false;
};
StepCache Steps;
unsigned long MoveSerial = 0;

// A stretch of more candidates than this is not worth keeping.
const size_t STEP_FEW = 48;

const ObjectList* const STEP_ARRAYS[3] = {&MassiveObjects, &ActiveObjects, &EnemyObjects};

bool StepCacheCurrent(const cSprite* mover)
{
	if (Steps.mover != mover || Steps.image != mover->image || Steps.version != CollisionIndexVersion() ||
	    Steps.generation != LevelGeneration()) {
		return false;
	}
	for (int k = 0; k < 3; ++k) {
		const ObjectList& list = *STEP_ARRAYS[k];
		if (list.size() != Steps.sizes[k] || (!list.empty() && list.back() != Steps.lasts[k])) {
			return false;
		}
	}
	return true;
}

bool TakeStep(int k, cCollisionCandidates* c)
{
	std::vector<int>& ids = Steps.ids[k];
	ids.clear();
	// Many objects at one spot: the scans' own early stop serves best.
	if (!c || !c->eager) {
		return false;
	}
	if (c->fast) {
		// Handed out at once (the test builds check each answer below).
		if (c->few_count > STEP_FEW) {
			return false;
		}
		ids.assign(c->few.data(), c->few.data() + c->few_count);
		return true;
	}
	for (int i = 0; c->Next(&i);) {
		if (ids.size() >= STEP_FEW) {
			return false;
		}
		ids.push_back(i);
	}
	return true;
}

// Movers whose stretch was crowded, by a hash of their address (a slot
// shared by two only costs a look-up).
struct Crowded {
	const cSprite* mover = nullptr;
	int skips = 0;
};
const int CROWDED_SKIPS = 16;
Crowded CrowdedMovers[4096];

Crowded& CrowdedSlot(const cSprite* s)
{
	const uintptr_t a = reinterpret_cast<uintptr_t>(s);
	return CrowdedMovers[(a >> 4 ^ a >> 16) & 4095u];
}

// The last look-up holds every test of the mover between these corners, of
// at most its size then.
bool LookUpHolds(const cSprite* s, int x0, int y0, int x1, int y1, int w, int h)
{
	return Steps.held && Steps.mover == s && Steps.x0 <= x0 && x1 <= Steps.x1 && Steps.y0 <= y0 && y1 <= Steps.y1 &&
	       w <= Steps.w && h <= Steps.h && StepCacheCurrent(s);
}

// The look-up for the stretch Move (or the ground test) named, or null when
// the index cannot serve it. A test outside a stretch is served by the last
// look-up when it holds the test.
const StepLists* StepCandidates(const Mover& m, const SDL_Rect& r, const StepStretch& stretch)
{
	static StepLists lists = {{&Steps.ids[0], &Steps.ids[1], &Steps.ids[2]}};
	const cSprite* s = m.sprite;
	if (m.is_player || r.w > s->rect.w || r.h > s->rect.h) {
		return nullptr;
	}
	if (stretch.move == 0 || r.x < stretch.x0 || r.x > stretch.x1 || r.y < stretch.y0 || r.y > stretch.y1) {
		return LookUpHolds(s, r.x, r.y, r.x, r.y, r.w, r.h) ? &lists : nullptr;
	}
	if (Steps.move == stretch.move && Steps.stretch == stretch.stretch) {
		return Steps.usable && StepCacheCurrent(s) ? &lists : nullptr;
	}
	Steps.move = stretch.move;
	Steps.stretch = stretch.stretch;
	Steps.free_run_looked = false;
	// The ground test's look-up, made just before the move, may hold the
	// whole stretch.
	Steps.usable = LookUpHolds(s, stretch.x0, stretch.y0, stretch.x1, stretch.y1, s->rect.w, s->rect.h);
	if (Steps.usable) {
		return &lists;
	}
	Steps.held = false;
	if (!CollisionIndexOpen()) {
		return nullptr;
	}
	// A mover whose last stretches were crowded (many objects at one spot)
	// skips a few look-ups: each would be made in vain.
	Crowded& crowded = CrowdedSlot(s);
	if (crowded.mover == s && crowded.skips > 0) {
		--crowded.skips;
		return nullptr;
	}
	// Tests of the mover's size: a smaller one lies inside one of them.
	SDL_Rect from = s->rect;
	from.x = WholeRectCoord(stretch.x0);
	from.y = WholeRectCoord(stretch.y0);
	SDL_Rect to = s->rect;
	to.x = WholeRectCoord(stretch.x1);
	to.y = WholeRectCoord(stretch.y1);
	if (from.x != stretch.x0 || from.y != stretch.y0 || to.x != stretch.x1 || to.y != stretch.y1) {
		return nullptr;
	}
	const unsigned long version = CollisionIndexVersion();
	// The enemies first: where many share a spot, they are the ones.
	if (!TakeStep(STEP_ENEMY, CollisionCandidatesSwept(EnemyObjects, from, to, s, true, EnemyShrinkOf(m))) ||
	    !TakeStep(STEP_ACTIVE, CollisionCandidatesSwept(ActiveObjects, from, to, s, false)) ||
	    !TakeStep(STEP_MASSIVE, CollisionCandidatesSwept(MassiveObjects, from, to, s, false))) {
		crowded.mover = s;
		crowded.skips = CROWDED_SKIPS;
		return nullptr;
	}
	if (version != CollisionIndexVersion()) {
		// The index caught up with the arrays meanwhile.
		return nullptr;
	}
	Steps.mover = s;
	Steps.image = s->image;
	Steps.w = s->rect.w;
	Steps.h = s->rect.h;
	Steps.x0 = stretch.x0;
	Steps.y0 = stretch.y0;
	Steps.x1 = stretch.x1;
	Steps.y1 = stretch.y1;
	Steps.version = CollisionIndexVersion();
	Steps.generation = LevelGeneration();
	for (int k = 0; k < 3; ++k) {
		const ObjectList& list = *STEP_ARRAYS[k];
		Steps.sizes[k] = list.size();
		Steps.lasts[k] = list.empty() ? nullptr : list.back();
	}
	Steps.usable = true;
	Steps.held = true;
	return &lists;
}

// A box of whole numbers, both ends included.
struct Span {
	int x0, y0, x1, y1;
};

// Where a mover or an item may reach in any test: its rectangle and, with
// an image where circles may be tested, its circle's box (touching circles
// meet); one pixel more on every side.
Span ReachOf(int x, int y, const cSprite* s, bool circle)
{
	Span b = {x - 1, y - 1, x + s->rect.w + 1, y + s->rect.h + 1};
	if (circle && s->image) {
		const int cx = x + s->image->w / 2;
		const int cy = y + s->image->h / 2;
		const int radius = (s->image->w + s->image->h) / 4;
		b.x0 = std::min(b.x0, cx - radius - 1);
		b.y0 = std::min(b.y0, cy - radius - 1);
		b.x1 = std::max(b.x1, cx + radius + 1);
		b.y1 = std::max(b.y1, cy + radius + 1);
	}
	return b;
}

// One-pixel steps of a mover along one axis (the other stays put) from the
// test position first on, in direction dir: *bound is the first position
// where any object of the stretch's look-up, or the hero, may meet the test
// rectangle, or where the stretch ends. The tests before it are free
// whatever each scan's rules say, and a free test of a mover that is not the
// player touches nothing: Move takes those steps without them. False when
// the look-up does not serve this stretch.
bool FreeRun(const cSprite* mover, const StepStretch& stretch, bool along_y, int fixed, int first, int dir,
             int* bound)
{
	if (stretch.move == 0 || Steps.move != stretch.move || Steps.stretch != stretch.stretch || !Steps.usable ||
	    Steps.free_run_looked || !StepCacheCurrent(mover)) {
		return false;
	}
	Steps.free_run_looked = true;
	const int lo = along_y ? stretch.y0 : stretch.x0;
	const int hi = along_y ? stretch.y1 : stretch.x1;
	const int fixed_lo = along_y ? stretch.x0 : stretch.y0;
	const int fixed_hi = along_y ? stretch.x1 : stretch.y1;
	if (first < lo || first > hi || fixed < fixed_lo || fixed > fixed_hi) {
		return false;
	}
	int limit = dir > 0 ? hi + 1 : lo - 1;
	// The mover's reach relative to its test position.
	const Span m = ReachOf(0, 0, mover, true);
	const int m0 = along_y ? m.y0 : m.x0;
	const int m1 = along_y ? m.y1 : m.x1;
	const int across0 = fixed + (along_y ? m.x0 : m.y0);
	const int across1 = fixed + (along_y ? m.x1 : m.y1);
	auto look = [&](const cSprite* item) {
		if (!item || item == mover) {
			return;
		}
		const Span b = ReachOf(item->rect.x, item->rect.y, item, mover->image != nullptr);
		const int b0 = along_y ? b.y0 : b.x0;
		const int b1 = along_y ? b.y1 : b.x1;
		const int c0 = along_y ? b.x0 : b.y0;
		const int c1 = along_y ? b.x1 : b.y1;
		if (across1 < c0 || c1 < across0) {
			return;
		}
		// Positions p at which it may meet: b0 - m1 <= p <= b1 - m0.
		if (dir > 0) {
			if (first + m0 <= b1) {
				limit = std::min(limit, b0 - m1);
			}
		} else if (first + m1 >= b0) {
			limit = std::max(limit, b1 - m0);
		}
	};
	// The ground below first: once the very next step may meet something,
	// there is nothing to take.
	for (int k = 0; k < 3; ++k) {
		const ObjectList& list = *STEP_ARRAYS[k];
		for (int i : Steps.ids[k]) {
			look(list[static_cast<size_t>(i)]);
			if (dir > 0 ? limit <= first : limit >= first) {
				return false;
			}
		}
	}
	look(HeroInPlay());
	*bound = limit;
	return true;
}

}  // namespace

int cSprite::CollideCheck(int x, int y, int w, int h, bool only_check, bool debug_draw)
{
	SDL_Rect r = rect;
	int dx = 0;
	int dy = 0;
	if (w > 0) {
		dx = (static_cast<int>(rect.w) - w) / 2;
		r.w = static_cast<Uint16>(w > 0xFFFF ? 0xFFFF : w);
	}
	if (h > 0) {
		dy = (static_cast<int>(rect.h) - h) / 2;
		r.h = static_cast<Uint16>(h > 0xFFFF ? 0xFFFF : h);
	}
	r.x = WholeRectCoord(int64_t(x) + dx);
	r.y = WholeRectCoord(int64_t(y) + dy);

	if (debug_draw && Screen) {
		SDL_Rect shown = r;
		shown.x = RectCoord(static_cast<double>(r.x) - static_cast<int>(CameraX));
		shown.y = RectCoord(static_cast<double>(r.y) - static_cast<int>(CameraY));
		SDL_FillRect(Screen, &shown, SDL_MapRGB(Screen->format, 0, 120, 0));
	}

	const Mover m = MakeMover(this);
	// Only Move's own test of a stretch uses it: not the tests an enemy's
	// reaction may make meanwhile.
	const StepStretch stretch = NextStretch;
	NextStretch.move = 0;
	const StepLists* step = StepCandidates(m, r, stretch);
#ifdef QB_COLLISION_VERIFY
	// Test builds: a test served by the stretch's look-up blocks exactly when
	// the same test over the index's own candidates does (that one without
	// recording: a free test of this mover touches nothing).
	if (step) {
		const cUncountedQueries checking;
		const bool blocked = (m.test_active && ScanActive(m, r, true, nullptr)) ||
		                     (m.test_massive && ScanMassive(m, r, true, nullptr)) ||
		                     (m.test_enemies && ScanEnemies(m, r, true, nullptr));
		const bool served = (m.test_active && ScanActive(m, r, true, step)) ||
		                    (m.test_massive && ScanMassive(m, r, true, step)) ||
		                    (m.test_enemies && ScanEnemies(m, r, true, step));
		if (blocked != served) {
			printf("Error : a step's collision test differs from the index's (type %d at %d,%d)\n", type, r.x, r.y);
			fflush(stdout);
			abort();
		}
	}
#endif
	// The first blocking object in this order wins.
	if (m.test_active && ScanActive(m, r, only_check, step)) {
		return 0;
	}
	if (m.test_massive && ScanMassive(m, r, only_check, step)) {
		return 0;
	}
	if (m.test_enemies && ScanEnemies(m, r, only_check, step)) {
		return 0;
	}
	if (m.test_player && TestPlayer(m, r, only_check)) {
		return 0;
	}
	return 1;
}

// ---------------------------------------------------------------------------
// Movement

// Free one-pixel steps are looked for when at least this many are left.
const double FREE_RUN_WORTH = 4.0;

int cSprite::Move(double vx, double vy, bool real, bool force)
{
	if (!real) {
		vx *= Framerate.SpeedFactor;
		vy *= Framerate.SpeedFactor;
	}
	if (force) {
		posx += vx;
		posy += vy;
		return MOVE_NO_COLLISION;
	}

	const double target_x = posx + vx;
	const double target_y = posy + vy;
	// Steps of the object's own size while the way is free: no gap is ever
	// skipped, and fast objects need few tests. From the first step that
	// would collide on, one pixel at a time, recording what stops it.
	int sx = rect.w;
	int sy = rect.h;
	if (sx == 0 || sy == 0) {
		return MOVE_NO_COLLISION;
	}

	int result = MOVE_NO_COLLISION;
	// From the first one-pixel step on, the tests of the rest of the move
	// share one look-up over the stretch they can reach (see StepStretch).
	const unsigned long move = ++MoveSerial;
	StepStretch stretch;
	auto name_stretch = [&](int tx, int ty) {
		if (sx != 1 && sy != 1 && !(vy > 0.0 && onground == GROUND_NONE)) {
			return;
		}
		if (stretch.move == 0 || tx < stretch.x0 || tx > stretch.x1 || ty < stretch.y0 || ty > stretch.y1) {
			// Every corner a test of this move can still have: from here
			// to a step past the target on each axis still moving.
			const int px = TruncPos(posx);
			const int py = TruncPos(posy);
			const int ex = vx == 0.0 ? px : TruncPos(vx > 0.0 ? target_x + sx : target_x - sx);
			const int ey = vy == 0.0 ? py : TruncPos(vy > 0.0 ? target_y + sy : target_y - sy);
			stretch.move = move;
			++stretch.stretch;
			stretch.x0 = std::min(std::min(px, ex), tx) - 1;
			stretch.x1 = std::max(std::max(px, ex), tx) + 1;
			stretch.y0 = std::min(std::min(py, ey), ty) - 1;
			stretch.y1 = std::max(std::max(py, ey), ty) + 1;
		}
		NextStretch = stretch;
	};
	// One-pixel steps along one axis, the other one done, that no object
	// can stop: taken as the loop below takes a free step, without a test.
	auto take_free_steps = [&](bool along_y) {
		double& pos = along_y ? posy : posx;
		double& v = along_y ? vy : vx;
		const double target = along_y ? target_y : target_x;
		const int dir = v > 0.0 ? 1 : -1;
		if (dir > 0 ? target - pos < FREE_RUN_WORTH : pos - target < FREE_RUN_WORTH) {
			// Too few steps left to be worth the look.
			return;
		}
		const int fixed = TruncPos(along_y ? posx : posy);
		int bound = 0;
		if (!FreeRun(this, stretch, along_y, fixed, TruncPos(v > 0.0 ? pos + 1 : pos - 1), dir, &bound)) {
			return;
		}
		while (v != 0.0) {
			const double next = v > 0.0 ? pos + 1 : pos - 1;
			const int at = TruncPos(next);
			if (dir > 0 ? at >= bound : at <= bound) {
				return;
			}
#ifdef QB_COLLISION_VERIFY
			// Test builds: the step taken without a test is free. (This
			// mover's free test touches nothing.)
			const cUncountedQueries checking;
			if (!(along_y ? CollideCheck(fixed, at, 0, 0, true) : CollideCheck(at, fixed, 0, 0, true))) {
				printf("Error : a step taken without a test is blocked (type %d at %d)\n", type, at);
				fflush(stdout);
				abort();
			}
#endif
			pos = next;
			if (v > 0.0 ? pos >= target : pos <= target) {
				pos = target;
				v = 0.0;
			}
		}
	};
	while (vx != 0.0 || vy != 0.0) {
		if (vx != 0.0 && sx == 1 && vy == 0.0) {
			take_free_steps(false);
		}
		if (vx != 0.0) {
			const double next = vx > 0.0 ? posx + sx : posx - sx;
			name_stretch(TruncPos(next), TruncPos(posy));
			if (CollideCheck(TruncPos(next), TruncPos(posy), 0, 0, sx != 1)) {
				posx = next;
				if (vx > 0.0 ? posx >= target_x : posx <= target_x) {
					posx = target_x;
					vx = 0.0;
				}
			} else if (sx == 1) {
				vx = 0.0;
				result = result == MOVE_NO_COLLISION ? MOVE_BLOCKED_X : MOVE_BLOCKED_BOTH;
			} else {
				sx = 1;
			}
		}
		if (vy != 0.0 && sy == 1 && vx == 0.0) {
			take_free_steps(true);
		}
		if (vy != 0.0) {
			const double next = vy > 0.0 ? posy + sy : posy - sy;
			name_stretch(TruncPos(posx), TruncPos(next));
			if (CollideCheck(TruncPos(posx), TruncPos(next), 0, 0, sy != 1)) {
				posy = next;
				if (vy > 0.0 ? posy >= target_y : posy <= target_y) {
					posy = target_y;
					vy = 0.0;
				}
			} else if (sy == 1) {
				vy = 0.0;
				result = result == MOVE_NO_COLLISION ? MOVE_BLOCKED_Y : MOVE_BLOCKED_BOTH;
			} else {
				sy = 1;
			}
		}
	}
	return result;
}

int cSprite::UpdatePosition()
{
	ResetCollision();
	int result = MOVE_NO_COLLISION;
	if (velx != 0.0 || vely != 0.0) {
		result = Move(velx, vely, false, false);
	}

	// The level's left edge is a wall for everything but the bullet.
	if (posx < 0.0 && type != TYPE_DARTLE) {
		posx = 0.0;
		collision_direction = DIR_LEFT;
		return MOVE_BLOCKED_X;
	}
	if (IsPlayer(this) && HeroInPlay()->god_mode && posy > 550.0) {
		vely = -35.0;
	}
	return result;
}

void cSprite::PushOutOfMassive()
{
	const int x = TruncPos(posx);
	const int y = TruncPos(posy);
	if (CollideCheck(x, y, 0, 0, false) || collision_kind == COLLIDE_ENEMY || HitHalfmassive(this)) {
		ResetCollision();
		return;
	}
	const int half_w = rect.w / 2;
	const int half_h = rect.h / 2;
	if (CollideCheck(x + half_w, y, 0, 0, false)) {
		Move(1.0, 0.0, true, false);
	} else if (CollideCheck(x - half_w, y, 0, 0, false)) {
		Move(-1.0, 0.0, true, false);
	} else if (CollideCheck(x, y + half_h, 0, 0, false)) {
		Move(0.0, 1.0, true, false);
	} else if (CollideCheck(x, y - half_h, 0, 0, false)) {
		Move(0.0, -1.0, true, false);
	}
	ResetCollision();
}

namespace {

// Before the ground test of an object in the air: one look-up over the
// line under it and the stretch its next move is likely to name (at its
// speed now, the fall sped up a little more), which then serves that move
// too. A guess: a move that leaves it looks up its own stretch.
void NameGroundStretch(const cSprite* s, int line_x, int line_y)
{
	const double sf = Framerate.SpeedFactor;
	const int64_t px = TruncPos(s->posx);
	const int64_t py = TruncPos(s->posy);
	const int64_t dx = TruncPos(s->velx * sf);
	const int64_t dy = TruncPos((std::max(s->vely, 0.0) * 1.1 + 2.5) * sf);
	const int w = s->rect.w;
	int64_t x0 = std::min<int64_t>(px, line_x) - 1;
	int64_t x1 = std::max<int64_t>(px, line_x) + 1;
	if (s->velx > 0.0) {
		x1 = std::max(x1, px + dx + w + 2);
	} else if (s->velx < 0.0) {
		x0 = std::min(x0, px + dx - w - 2);
	}
	const int64_t y0 = std::min<int64_t>(py, line_y) - 1;
	const int64_t y1 = std::max<int64_t>(py + dy + s->rect.h, line_y) + 2;
	// Far outside the level's coordinates no look-up is made anyway.
	auto clamp = [](int64_t v) { return static_cast<int>(std::max<int64_t>(-65536, std::min<int64_t>(65536, v))); };
	NextStretch.move = ++MoveSerial;
	NextStretch.stretch = 1;
	NextStretch.x0 = clamp(x0);
	NextStretch.x1 = clamp(x1);
	NextStretch.y0 = clamp(y0);
	NextStretch.y1 = clamp(y1);
}

}  // namespace

void cObjectSprite::CheckOnGround()
{
	if (vely <= -0.5) {
		onground = GROUND_NONE;
	} else {
		// A one-pixel line directly under the object, 85 % of its width, centred.
		const int x = TruncPos(posx);
		const int y = TruncPos(posy) + rect.h / 2 + 1;
		const int w = static_cast<int>(rect.w * 0.85);
		if (onground == GROUND_NONE && rect.w > 0 && rect.h > 0 && CollisionIndexOpen()) {
			// Where CollideCheck puts the line.
			NameGroundStretch(this, x + (rect.w - w) / 2, y + (rect.h - 1) / 2);
		}
		if (CollideCheck(x, y, w, 1, false)) {
			onground = GROUND_NONE;
		} else if ((IsPlayer(this) && collision_kind != COLLIDE_ENEMY) ||
		           (array == ARRAY_ENEMY && collision_kind != COLLIDE_PLAYER)) {
			onground = HitHalfmassive(this) ? GROUND_HALFMASSIVE : GROUND_MASSIVE;
		} else {
			onground = GROUND_NONE;
		}
	}
	ResetCollision();
}
