#include "core/collision_index.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unordered_map>

#include "core/collision.h"
#include "core/sprite.h"

namespace {

// 128-pixel cells, hashed into a fixed table: cells that share a bucket only
// add candidates, which the scans' own tests then turn down.
const int CELL_SHIFT = 7;
const unsigned BUCKETS = 4096;
// An object reaching over more cells than this sits in a list of its own
// that every test looks at; a test rectangle that large scans the array.
const int MAX_CELLS = 64;
// A test whose cells hold at most this many indexes takes its candidates at
// once; with more it merges its cells as the scan goes.
const size_t FEW = 48;
// Bins holding more than this many indexes have their unions made tight
// again after an object left or moved within.
const size_t TIGHTENED = 8;

// x0 and y0 included; x1 and y1 included for a reach (touching circles
// meet), excluded for a rectangle (RectIntersect's strict overlap).
struct Box {
	int x0, y0, x1, y1;
};

const Box NO_BOX = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};

Box RectBox(const SDL_Rect& r)
{
	return Box{r.x, r.y, r.x + r.w, r.y + r.h};
}

// The circle of an image placed at (x, y), as CircleCollisionSurfaces draws
// it: centre at half the image's size, radius (w + h) / 4.
void AddCircle(Box& box, int x, int y, const SDL_Surface* image)
{
	const int cx = x + image->w / 2;
	const int cy = y + image->h / 2;
	const int radius = (image->w + image->h) / 4;
	box.x0 = std::min(box.x0, cx - radius);
	box.y0 = std::min(box.y0, cy - radius);
	box.x1 = std::max(box.x1, cx + radius);
	box.y1 = std::max(box.y1, cy + radius);
}

void Grow(Box& box, const Box& more)
{
	box.x0 = std::min(box.x0, more.x0);
	box.y0 = std::min(box.y0, more.y0);
	box.x1 = std::max(box.x1, more.x1);
	box.y1 = std::max(box.y1, more.y1);
}

bool ReachesMeet(const Box& a, const Box& b)
{
	return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool RectsMeet(const Box& a, const Box& b)
{
	return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

int Cell(int v)
{
	// Rounds down for negative positions too (an arithmetic shift).
	static_assert((-1 >> 1) == -1, "right shifts of negative ints are arithmetic");
	return v >> CELL_SHIFT;
}

unsigned Bucket(int cx, int cy)
{
	return (static_cast<unsigned>(cx) * 73856093u ^ static_cast<unsigned>(cy) * 19349663u) & (BUCKETS - 1);
}

struct Cells {
	int c0, r0, c1, r1;
	int Count() const { return (c1 - c0 + 1) * (r1 - r0 + 1); }
	bool operator==(const Cells& o) const { return c0 == o.c0 && r0 == o.r0 && c1 == o.c1 && r1 == o.r1; }
};

Cells CellsOf(const Box& box)
{
	return Cells{Cell(box.x0), Cell(box.y0), Cell(box.x1), Cell(box.y1)};
}

// What an object may meet, as the scans test it: its rectangle, strictly,
// whole and as the enemies' test narrows it for a mover of the enemy array
// (which holds the player's narrower rectangle too); where circles are
// tested (an enemy's or the mover's circle flag, both with an image) the
// reach of its circle, which holds its rectangle too.
const int SHRINKS = 2;
struct Shape {
	Box rects[SHRINKS];
	Box reach;
	bool circle;
};

// What a test may meet: its rectangle, its reach (with the mover's circle in
// the enemies' test) and whether the mover itself asks for circles.
struct Query {
	Box rect;
	Box reach;
	// The test's EnemyShrink, and which of an object's rectangles holds it.
	int shrink;
	int narrowed;
	bool circle_mover;
};

bool SameBox(const Box& a, const Box& b)
{
	return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

bool SameShape(const Shape& a, const Shape& b)
{
	return a.circle == b.circle && SameBox(a.rects[0], b.rects[0]) && SameBox(a.rects[1], b.rects[1]) &&
	       SameBox(a.reach, b.reach);
}

bool MayMeet(const Shape& s, const Query& q)
{
	if (q.circle_mover || s.circle) {
		return ReachesMeet(s.reach, q.reach);
	}
	return RectsMeet(s.rects[q.narrowed], q.rect);
}

struct Entry {
	cSprite* sprite;
	// The geometry the entry was filed with.
	SDL_Rect rect;
	const SDL_Surface* image;
	bool circle_flag;
	Shape shape;
	Cells cells;
	bool big;
	bool filed;
	// The narrowed rectangle's offsets and size for a rectangle of this
	// size (they depend on nothing else): -1 until first computed.
	int narrow_for_w = -1, narrow_for_h = -1;
	int narrow_dx = 0, narrow_dy = 0, narrow_w = 0, narrow_h = 0;
};

int Clamp16(int v)
{
	return v < -32768 ? -32768 : v > 32767 ? 32767 : v;
}

// Compared as one word: every frame compares every entry.
static_assert(sizeof(SDL_Rect) == sizeof(uint64_t), "SDL_Rect is four 16-bit fields");
bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
	uint64_t wa;
	uint64_t wb;
	memcpy(&wa, &a, sizeof wa);
	memcpy(&wb, &b, sizeof wb);
	return wa == wb;
}

bool SameGeometry(const Entry& e, const cSprite* s)
{
	return SameRect(e.rect, s->rect) && e.image == s->image && e.circle_flag == s->circle_collision;
}

// A cell's indexes in ascending order (see cIndexList), with the union of
// their shapes: a
// test that meets none of it skips the cell whatever it holds. The union
// only grows while the frame's update runs and, in a bin of more than a
// few, is made tight again at its start.
struct Bin {
	cIndexList ids;
	Box rects[SHRINKS] = {NO_BOX, NO_BOX};
	Box reaches = NO_BOX;
	// The reaches of the objects with the circle flag.
	Box circle_reaches = NO_BOX;
	// An object left or moved within: the unions hold more than the objects.
	bool loose = false;

	// Without circles (the massive and active arrays) tests only ever look
	// at the whole rectangles.
	void Add(const Shape& s, bool circles)
	{
		Grow(rects[0], s.rects[0]);
		if (!circles) {
			return;
		}
		Grow(rects[1], s.rects[1]);
		Grow(reaches, s.reach);
		if (s.circle) {
			Grow(circle_reaches, s.reach);
		}
	}
	void Clear() { rects[0] = rects[1] = reaches = circle_reaches = NO_BOX; }
	// Empty again, keeping the list's storage: a new list allocates, and a
	// level's load empties thousands of bins.
	void Reset()
	{
		ids.clear();
		Clear();
		loose = false;
	}
	bool MayMeet(const Query& q) const
	{
		if (q.circle_mover) {
			return ReachesMeet(reaches, q.reach);
		}
		return RectsMeet(rects[q.narrowed], q.rect) || ReachesMeet(circle_reaches, q.reach);
	}
};

struct ArrayIndex {
	const ObjectList* list;
	// The enemies' test may use circles, so their reach includes them.
	bool circles;
	std::vector<Entry> entries;
	std::vector<Bin> bins;
	Bin big;
	// The loose bins, made tight at the start of the next update.
	std::vector<unsigned> loose_bins;
	cCollisionCandidates candidates;
	Query query;
};

void Loosen(ArrayIndex& ai, unsigned b)
{
	Bin& bin = ai.bins[b];
	// A bin of a few keeps its unions as they grew: making them tight again
	// costs more than the tests it might spare.
	if (!bin.loose && bin.ids.size() > TIGHTENED) {
		bin.loose = true;
		ai.loose_bins.push_back(b);
	}
}

// The index over the three arrays, and how far it is built and open.
class cCollisionIndex {
public:
	void Begin();
	void Prepare();
	void End();
	bool Open() const { return depth_ > 0; }
	void NoteGeometryChange(const cSprite* sprite);
	cCollisionCandidates* Candidates(const ObjectList& list, const SDL_Rect& r, const SDL_Rect& r_end,
	                                 const cSprite* mover, bool circles, int shrink, bool few_only = false);
	unsigned long Queries() const { return queries_; }
	void Uncounted(int change) { uncounted_ += change; }
	const ArrayIndex& Array(int kind) const { return indexes_[kind]; }
#ifdef QB_COLLISION_VERIFY
	void Verify(cCollisionCandidates& c, size_t end) const;
#endif

private:
	void Append(ArrayIndex& ai, unsigned kind);
	void RebuildAll();
	void SyncAll();
	bool Current(ArrayIndex& ai, unsigned kind);

	ArrayIndex indexes_[3] = {
		{&MassiveObjects, false, {}, {}, {}, {}, {}, {}},
		{&ActiveObjects, false, {}, {}, {}, {}, {}, {}},
		{&EnemyObjects, true, {}, {}, {}, {}, {}, {}},
	};
	// Which array and entry each indexed object is, for NoteGeometryChange.
	std::unordered_map<const cSprite*, unsigned> where_;
	int depth_ = 0;
	bool built_ = false;
	// An object twice in the arrays: the index stands aside until the next
	// rebuild.
	bool duplicates_ = false;
	unsigned int built_generation_ = 0;
	unsigned long queries_ = 0;
	int uncounted_ = 0;
};

cCollisionIndex Index;

// Counts every change of what the index files: candidates taken before the
// count last changed are still every candidate of their test.
unsigned long Version = 0;

// Inlined: every move of an object asks for it.
inline __attribute__((always_inline)) Shape ShapeOf(const ArrayIndex& ai, const cSprite* s, Entry* e = nullptr)
{
	const Box rect = RectBox(s->rect);
	Shape shape{{rect, rect}, rect, false};
	if (!ai.circles) {
		return shape;
	}
	if (!e) {
		shape.rects[1] = RectBox(ShrunkEnemyRect(s->rect, SHRINK_FOR_ENEMY));
	} else {
		// ShrunkEnemyRect moves the corner by offsets and sets a size that
		// only the size decides: kept for the entry's size.
		if (e->narrow_for_w != s->rect.w || e->narrow_for_h != s->rect.h) {
			SDL_Rect at_zero = {0, 0, s->rect.w, s->rect.h};
			const SDL_Rect n = ShrunkEnemyRect(at_zero, SHRINK_FOR_ENEMY);
			e->narrow_for_w = s->rect.w;
			e->narrow_for_h = s->rect.h;
			e->narrow_dx = n.x;
			e->narrow_dy = n.y;
			e->narrow_w = n.w;
			e->narrow_h = n.h;
		}
		const int x = Clamp16(s->rect.x + e->narrow_dx);
		const int y = Clamp16(s->rect.y + e->narrow_dy);
		shape.rects[1] = Box{x, y, x + e->narrow_w, y + e->narrow_h};
	}
	if (s->image) {
		AddCircle(shape.reach, s->rect.x, s->rect.y, s->image);
		shape.circle = s->circle_collision;
	}
	return shape;
}

void InsertSorted(cIndexList& ids, int id)
{
	if (ids.empty() || ids.back() < id) {
		ids.push_back(id);
		return;
	}
	const int* at = std::lower_bound(ids.begin(), ids.end(), id);
	if (at == ids.end() || *at != id) {
		ids.insert(static_cast<size_t>(at - ids.begin()), id);
	}
}

void EraseSorted(cIndexList& ids, int id)
{
	const int* at = std::lower_bound(ids.begin(), ids.end(), id);
	if (at != ids.end() && *at == id) {
		ids.erase(static_cast<size_t>(at - ids.begin()));
	}
}

void Unfile(ArrayIndex& ai, int id)
{
	Entry& e = ai.entries[id];
	if (!e.filed) {
		return;
	}
	++Version;
	if (e.big) {
		EraseSorted(ai.big.ids, id);
		ai.big.loose = true;
	} else {
		for (int cy = e.cells.r0; cy <= e.cells.r1; ++cy) {
			for (int cx = e.cells.c0; cx <= e.cells.c1; ++cx) {
				const unsigned b = Bucket(cx, cy);
				EraseSorted(ai.bins[b].ids, id);
				Loosen(ai, b);
			}
		}
	}
	e.filed = false;
}

void File(ArrayIndex& ai, int id)
{
	Entry& e = ai.entries[id];
	const cSprite* s = e.sprite;
	if (!s) {
		// The scans skip null entries.
		return;
	}
	++Version;
	e.rect = s->rect;
	e.image = s->image;
	e.circle_flag = s->circle_collision;
	e.shape = ShapeOf(ai, s, &e);
	e.cells = CellsOf(e.shape.reach);
	e.big = e.cells.Count() > MAX_CELLS || e.cells.Count() <= 0;
	e.filed = true;
	if (e.big) {
		InsertSorted(ai.big.ids, id);
		ai.big.Add(e.shape, ai.circles);
		return;
	}
	for (int cy = e.cells.r0; cy <= e.cells.r1; ++cy) {
		for (int cx = e.cells.c0; cx <= e.cells.c1; ++cx) {
			Bin& bin = ai.bins[Bucket(cx, cy)];
			InsertSorted(bin.ids, id);
			bin.Add(e.shape, ai.circles);
		}
	}
}

// Files an entry again after its sprite moved or changed its image; within
// the same cells its bins only take in its new shape.
void Refile(ArrayIndex& ai, int id)
{
	Entry& e = ai.entries[id];
	const cSprite* s = e.sprite;
	if (e.filed && s && !e.big) {
		const Shape shape = ShapeOf(ai, s, &e);
		if (CellsOf(shape.reach) == e.cells) {
			e.rect = s->rect;
			e.image = s->image;
			e.circle_flag = s->circle_collision;
			if (SameShape(shape, e.shape)) {
				// A new image of the same size: the bins hold it already.
				return;
			}
			e.shape = shape;
			++Version;
			for (int cy = e.cells.r0; cy <= e.cells.r1; ++cy) {
				for (int cx = e.cells.c0; cx <= e.cells.c1; ++cx) {
					const unsigned b = Bucket(cx, cy);
					ai.bins[b].Add(shape, ai.circles);
					Loosen(ai, b);
				}
			}
			return;
		}
	}
	Unfile(ai, id);
	File(ai, id);
}

// Each loose bin's unions made tight again from its entries.
void TightenBins(ArrayIndex& ai)
{
	for (unsigned b : ai.loose_bins) {
		Bin& bin = ai.bins[b];
		bin.Clear();
		for (int id : bin.ids) {
			bin.Add(ai.entries[id].shape, ai.circles);
		}
		bin.loose = false;
	}
	ai.loose_bins.clear();
	if (ai.big.loose) {
		ai.big.Clear();
		for (int id : ai.big.ids) {
			ai.big.Add(ai.entries[id].shape, ai.circles);
		}
		ai.big.loose = false;
	}
}

void cCollisionIndex::Append(ArrayIndex& ai, unsigned kind)
{
	const ObjectList& list = *ai.list;
	for (size_t i = ai.entries.size(); i < list.size(); ++i) {
		const int id = static_cast<int>(i);
		ai.entries.push_back(Entry{list[i], SDL_Rect{0, 0, 0, 0}, nullptr, false, Shape{{NO_BOX, NO_BOX}, NO_BOX, false},
		                           Cells{0, 0, 0, 0}, false, false});
		// The entry number shares its word with the array's.
		if (i > 0xFFFFFFu || (list[i] && !where_.emplace(list[i], (kind << 24) | static_cast<unsigned>(i)).second)) {
			duplicates_ = true;
		}
		File(ai, id);
	}
}

void cCollisionIndex::RebuildAll()
{
	++Version;
	where_.clear();
	duplicates_ = false;
	for (unsigned kind = 0; kind < 3; ++kind) {
		ArrayIndex& ai = indexes_[kind];
		ai.bins.resize(BUCKETS);
		for (Bin& bin : ai.bins) {
			bin.Reset();
		}
		ai.big.Reset();
		ai.loose_bins.clear();
		ai.entries.clear();
		Append(ai, kind);
	}
	built_generation_ = LevelGeneration();
	built_ = true;
}

// Brings the index up to date with whatever happened outside the update:
// rebuilt unless the arrays still hold the indexed objects at their indexes
// (compared as pointers: an object that left may already be freed), perhaps
// with more after them; else whatever moved filed again (in the same pass:
// a rebuild drops what was filed before it).
void cCollisionIndex::SyncAll()
{
	if (!built_ || built_generation_ != LevelGeneration()) {
		RebuildAll();
		return;
	}
	for (unsigned kind = 0; kind < 3; ++kind) {
		ArrayIndex& ai = indexes_[kind];
		const ObjectList& list = *ai.list;
		const size_t n = ai.entries.size();
		if (list.size() < n) {
			RebuildAll();
			return;
		}
		const Entry* entries = ai.entries.data();
		for (size_t i = 0; i < n; ++i) {
			const cSprite* s = list[i];
			if (s != entries[i].sprite) {
				RebuildAll();
				return;
			}
			if (s && !SameGeometry(entries[i], s)) {
				Refile(ai, static_cast<int>(i));
			}
		}
	}
	for (unsigned kind = 0; kind < 3; ++kind) {
		ArrayIndex& ai = indexes_[kind];
		Append(ai, kind);
		TightenBins(ai);
	}
}

// The cheap test before each query: the level is the same and the array
// only grew since it was indexed.
bool cCollisionIndex::Current(ArrayIndex& ai, unsigned kind)
{
	if (built_generation_ != LevelGeneration()) {
		RebuildAll();
		return !duplicates_;
	}
	const ObjectList& list = *ai.list;
	const size_t n = ai.entries.size();
	if (list.size() < n || (n > 0 && list[n - 1] != ai.entries[n - 1].sprite)) {
		RebuildAll();
	} else if (list.size() > n) {
		Append(ai, kind);
	}
	return !duplicates_;
}

#ifdef QB_COLLISION_VERIFY
// What the scans' own tests could let through of an object as it is now: a
// circle test where both have an image and either asks for circles, else the
// rectangle shrunk by the test's rule.
bool CouldPass(const ArrayIndex& ai, const cSprite* s, const Query& q)
{
	if (ai.circles && s->image && (q.circle_mover || s->circle_collision)) {
		Box reach = RectBox(s->rect);
		AddCircle(reach, s->rect.x, s->rect.y, s->image);
		return ReachesMeet(reach, q.reach);
	}
	// A shrunk rectangle lies inside the whole one.
	if (!RectsMeet(RectBox(s->rect), q.rect)) {
		return false;
	}
	return q.shrink == 0 || RectsMeet(RectBox(ShrunkEnemyRect(s->rect, q.shrink)), q.rect);
}

// Test builds: every object before index end that could pass the scan's
// tests must have been handed out. The objects between two candidates are
// checked as the scan gets past them, so a scan that stops early checks only
// as far as it went.
void cCollisionIndex::Verify(cCollisionCandidates& c, size_t end) const
{
	const ArrayIndex& ai = indexes_[c.kind];
	const ObjectList& list = *ai.list;
	end = std::min(end, std::min(c.count, list.size()));
	for (size_t i = c.checked; i < end; ++i) {
		if (list[i] && CouldPass(ai, list[i], ai.query)) {
			printf("Error : collision index missed object %d (type %d) of array %d\n", static_cast<int>(i),
			       list[i]->type, list[i]->array);
			fflush(stdout);
			abort();
		}
	}
	c.checked = std::max(c.checked, end);
}
#endif

void cCollisionIndex::Begin()
{
	if (depth_++ == 0) {
		SyncAll();
	}
}

void cCollisionIndex::Prepare()
{
	if (depth_ == 0) {
		SyncAll();
	}
}

void cCollisionIndex::End()
{
	if (depth_ > 0) {
		--depth_;
	}
}

void cCollisionIndex::NoteGeometryChange(const cSprite* sprite)
{
	if (depth_ == 0 || !sprite || built_generation_ != LevelGeneration()) {
		// Closed, or the level changed: the next test rebuilds the index.
		return;
	}
	const auto found = where_.find(sprite);
	if (found == where_.end()) {
		// Not indexed yet: it is filed as it is at the next test.
		return;
	}
	const unsigned kind = found->second >> 24;
	const size_t id = found->second & 0xFFFFFFu;
	ArrayIndex& ai = indexes_[kind];
	if (id < ai.entries.size() && ai.entries[id].sprite == sprite && !SameGeometry(ai.entries[id], sprite)) {
		Refile(ai, static_cast<int>(id));
	}
}

// Few: the indexes of the taken bins whose filed shape may meet q, in
// ascending order, each once (one bin is sorted already and holds each index
// once; two cells hashed into one bin take it twice). Written from out on
// (room for FEW); the count.
template <bool circles>
size_t TakeFew(const Entry* entries, const Bin* const* taken, size_t bins, const Query& q, int* out)
{
	size_t n = 0;
	for (size_t b = 0; b < bins; ++b) {
		for (const int *id = taken[b]->ids.begin(), *end = taken[b]->ids.end(); id != end; ++id) {
			const Shape& shape = entries[*id].shape;
			// Without circles (the massive and active arrays): whole rectangles only.
			if (circles ? MayMeet(shape, q) : RectsMeet(shape.rects[0], q.rect)) {
				out[n++] = *id;
			}
		}
	}
	if (bins < 2) {
		return n;
	}
	for (size_t i = 1; i < n; ++i) {
		const int id = out[i];
		size_t j = i;
		for (; j > 0 && out[j - 1] > id; --j) {
			out[j] = out[j - 1];
		}
		out[j] = id;
	}
	return static_cast<size_t>(std::unique(out, out + n) - out);
}

cCollisionCandidates* cCollisionIndex::Candidates(const ObjectList& list, const SDL_Rect& r, const SDL_Rect& r_end,
                                                  const cSprite* mover, bool circles, int shrink, bool few_only)
{
	if (depth_ == 0) {
		return nullptr;
	}
	const unsigned kind = &list == &MassiveObjects ? 0 : &list == &ActiveObjects ? 1 : &list == &EnemyObjects ? 2 : 3;
	if (kind == 3) {
		return nullptr;
	}
	ArrayIndex& ai = indexes_[kind];
	if (!Current(ai, kind)) {
		return nullptr;
	}

	Query& query = ai.query;
	query.rect = RectBox(r);
	const bool swept = &r != &r_end;
	if (swept) {
		Grow(query.rect, RectBox(r_end));
	}
	query.reach = query.rect;
	const bool with_circles = circles && ai.circles;
	query.shrink = with_circles && (shrink == SHRINK_FOR_ENEMY || shrink == SHRINK_FOR_PLAYER) ? shrink : SHRINK_NONE;
	query.narrowed = query.shrink == SHRINK_NONE ? 0 : 1;
	query.circle_mover = false;
	if (with_circles && mover && mover->image) {
		AddCircle(query.reach, r.x, r.y, mover->image);
		if (swept) {
			AddCircle(query.reach, r_end.x, r_end.y, mover->image);
		}
		query.circle_mover = mover->circle_collision;
	}
	const Cells cells = CellsOf(query.reach);
	if (cells.Count() > MAX_CELLS || cells.Count() <= 0) {
		return nullptr;
	}

	// The bins that hold something the test may meet.
	const Bin* taken[MAX_CELLS + 1];
	size_t bins = 0;
	size_t total = 0;
	const bool rects_only = !ai.circles;
	auto take = [&](const Bin& bin) {
		if (!bin.ids.empty() && (rects_only ? RectsMeet(bin.rects[0], query.rect) : bin.MayMeet(query))) {
			taken[bins++] = &bin;
			total += bin.ids.size();
		}
	};
	for (int cy = cells.r0; cy <= cells.r1; ++cy) {
		for (int cx = cells.c0; cx <= cells.c1; ++cx) {
			take(ai.bins[Bucket(cx, cy)]);
		}
	}
	take(ai.big);

	cCollisionCandidates& c = ai.candidates;
	c.eager = total <= FEW;
	if (few_only && !c.eager) {
		return nullptr;
	}
	c.last = -1;
	c.kind = static_cast<int>(kind);
	c.count = list.size();
	c.checked = 0;
#ifdef QB_COLLISION_VERIFY
	c.fast = false;
#else
	c.fast = c.eager;
#endif
	if (c.eager) {
		if (c.few.size() < FEW) {
			c.few.resize(FEW);
		}
		c.few_at = 0;
		c.few_count = rects_only ? TakeFew<false>(ai.entries.data(), taken, bins, query, c.few.data())
		                         : TakeFew<true>(ai.entries.data(), taken, bins, query, c.few.data());
	} else {
		c.sources.clear();
		c.heap.clear();
		for (size_t i = 0; i < bins; ++i) {
			c.sources.push_back(cCollisionCandidates::Source{&taken[i]->ids, 1});
			c.heap.emplace_back(taken[i]->ids[0], static_cast<int>(i));
		}
		std::make_heap(c.heap.begin(), c.heap.end(), std::greater<std::pair<int, int>>());
	}
	if (uncounted_ == 0) {
		++queries_;
	}
	return &c;
}

}  // namespace

void cIndexList::insert(size_t at, int id)
{
	if (head_ > 0 && at < size() / 2) {
		// The front moves one place toward the free ones.
		--head_;
		std::copy(items_.begin() + static_cast<std::ptrdiff_t>(head_ + 1),
		          items_.begin() + static_cast<std::ptrdiff_t>(head_ + 1 + at),
		          items_.begin() + static_cast<std::ptrdiff_t>(head_));
		items_[head_ + at] = id;
		return;
	}
	items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(head_ + at), id);
}

void cIndexList::erase(size_t at)
{
	const auto front = items_.begin() + static_cast<std::ptrdiff_t>(head_);
	if (at < size() / 2 || at == 0) {
		std::copy_backward(front, front + static_cast<std::ptrdiff_t>(at), front + static_cast<std::ptrdiff_t>(at + 1));
		++head_;
	} else {
		items_.erase(front + static_cast<std::ptrdiff_t>(at));
	}
	if (empty()) {
		clear();
	} else if (head_ >= 64 && head_ > size()) {
		// More free places than indexes: given back to the array.
		items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
		head_ = 0;
	}
}

void BeginCollisionIndex()
{
	Index.Begin();
}

void PrepareCollisionIndex()
{
	Index.Prepare();
}

void EndCollisionIndex()
{
	Index.End();
}

bool CollisionIndexOpen()
{
	return Index.Open();
}

void NoteGeometryChange(const cSprite* sprite)
{
	Index.NoteGeometryChange(sprite);
}

cCollisionCandidates* CollisionCandidates(const ObjectList& list, const SDL_Rect& r, const cSprite* mover,
                                          bool circles, int shrink)
{
	return Index.Candidates(list, r, r, mover, circles, shrink);
}

cCollisionCandidates* CollisionCandidatesSwept(const ObjectList& list, const SDL_Rect& from, const SDL_Rect& to,
                                               const cSprite* mover, bool circles, int shrink)
{
	return Index.Candidates(list, from, to, mover, circles, shrink, true);
}

unsigned long CollisionIndexVersion()
{
	return Version;
}

bool cCollisionCandidates::NextMerged(int* id)
{
	const ArrayIndex& ai = Index.Array(kind);
	// Each answer, and the end, checked against the arrays in test builds.
	auto answer = [&](int next) {
#ifdef QB_COLLISION_VERIFY
		Index.Verify(*this, static_cast<size_t>(next));
		checked = static_cast<size_t>(next) + 1;
#endif
		*id = next;
		return true;
	};
	auto end = [&] {
#ifdef QB_COLLISION_VERIFY
		Index.Verify(*this, count);
#endif
		return false;
	};
	if (eager) {
		return few_at < few_count ? answer(few[few_at++]) : end();
	}
	const std::greater<std::pair<int, int>> later;
	while (!heap.empty()) {
		int next = 0;
		if (heap.size() == 1) {
			// One cell: no merging.
			Source& source = sources[static_cast<size_t>(heap[0].second)];
			next = heap[0].first;
			if (source.at < source.ids->size()) {
				heap[0].first = (*source.ids)[source.at++];
			} else {
				heap.clear();
			}
		} else {
			std::pop_heap(heap.begin(), heap.end(), later);
			const std::pair<int, int> top = heap.back();
			heap.pop_back();
			Source& source = sources[static_cast<size_t>(top.second)];
			if (source.at < source.ids->size()) {
				heap.emplace_back((*source.ids)[source.at++], top.second);
				std::push_heap(heap.begin(), heap.end(), later);
			}
			next = top.first;
		}
		// An object in several of the test's cells comes once; one whose
		// filed shape cannot meet the test is passed over here.
		if (next <= last) {
			continue;
		}
		last = next;
		if (static_cast<size_t>(next) >= ai.entries.size() || !MayMeet(ai.entries[next].shape, ai.query)) {
			continue;
		}
		return answer(next);
	}
	return end();
}

unsigned long CollisionIndexQueries()
{
	return Index.Queries();
}

cUncountedQueries::cUncountedQueries()
{
	Index.Uncounted(1);
}

cUncountedQueries::~cUncountedQueries()
{
	Index.Uncounted(-1);
}
