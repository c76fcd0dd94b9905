#include "core/collision_index.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "core/sprite.h"

namespace {

// 64-pixel cells, hashed into a fixed table: cells that share a bucket only
// add candidates, which the scans' own tests then turn down.
const int CELL_SHIFT = 6;
const unsigned BUCKETS = 4096;
// An object reaching over more cells than this sits in a list of its own
// that every test looks at; a test rectangle that large scans the array.
const int MAX_CELLS = 64;

// Inclusive bounds: a superset of both the strict rectangle overlap and the
// circle test, under which touching circles meet.
struct Box {
	int x0, y0, x1, y1;
};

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

int Cell(int v)
{
	// Rounds down for negative positions too.
	return v >= 0 ? v >> CELL_SHIFT : -((-v + (1 << CELL_SHIFT) - 1) >> CELL_SHIFT);
}

unsigned Bucket(int cx, int cy)
{
	return (static_cast<unsigned>(cx) * 73856093u ^ static_cast<unsigned>(cy) * 19349663u) & (BUCKETS - 1);
}

struct Cells {
	int c0, r0, c1, r1;
	int Count() const { return (c1 - c0 + 1) * (r1 - r0 + 1); }
};

Cells CellsOf(const Box& box)
{
	return Cells{Cell(box.x0), Cell(box.y0), Cell(box.x1), Cell(box.y1)};
}

struct Entry {
	cSprite* sprite;
	// The geometry the entry was filed with.
	SDL_Rect rect;
	const SDL_Surface* image;
	Cells cells;
	bool big;
	bool filed;
};

bool SameGeometry(const Entry& e, const cSprite* s)
{
	return e.rect.x == s->rect.x && e.rect.y == s->rect.y && e.rect.w == s->rect.w && e.rect.h == s->rect.h &&
	       e.image == s->image;
}

struct ArrayIndex {
	const ObjectList* list;
	// The enemies' test may use circles, so their reach includes them.
	bool circles;
	std::vector<Entry> entries;
	std::vector<std::vector<int>> buckets;
	std::vector<int> big;
	std::vector<unsigned> stamp;
	std::vector<int> result;
};

ArrayIndex Indexes[3] = {
	{&MassiveObjects, false, {}, {}, {}, {}, {}},
	{&ActiveObjects, false, {}, {}, {}, {}, {}},
	{&EnemyObjects, true, {}, {}, {}, {}, {}},
};

// Which array and entry each indexed object is, for NoteGeometryChange.
std::unordered_map<const cSprite*, unsigned> Where;
int Depth = 0;
bool Built = false;
// An object twice in the arrays: the index stands aside until the next rebuild.
bool Duplicates = false;
unsigned int BuiltGeneration = 0;
unsigned QueryStamp = 0;
unsigned long Queries = 0;

Box ReachOf(const ArrayIndex& ai, const cSprite* s)
{
	Box box = RectBox(s->rect);
	if (ai.circles && s->image) {
		AddCircle(box, s->rect.x, s->rect.y, s->image);
	}
	return box;
}

void Unfile(ArrayIndex& ai, int id)
{
	Entry& e = ai.entries[id];
	if (!e.filed) {
		return;
	}
	if (e.big) {
		const auto at = std::find(ai.big.begin(), ai.big.end(), id);
		if (at != ai.big.end()) {
			ai.big.erase(at);
		}
	} else {
		for (int cy = e.cells.r0; cy <= e.cells.r1; ++cy) {
			for (int cx = e.cells.c0; cx <= e.cells.c1; ++cx) {
				std::vector<int>& bucket = ai.buckets[Bucket(cx, cy)];
				const auto at = std::find(bucket.begin(), bucket.end(), id);
				if (at != bucket.end()) {
					*at = bucket.back();
					bucket.pop_back();
				}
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
	e.rect = s->rect;
	e.image = s->image;
	e.cells = CellsOf(ReachOf(ai, s));
	e.big = e.cells.Count() > MAX_CELLS || e.cells.Count() <= 0;
	e.filed = true;
	if (e.big) {
		ai.big.push_back(id);
		return;
	}
	for (int cy = e.cells.r0; cy <= e.cells.r1; ++cy) {
		for (int cx = e.cells.c0; cx <= e.cells.c1; ++cx) {
			ai.buckets[Bucket(cx, cy)].push_back(id);
		}
	}
}

void Append(ArrayIndex& ai, unsigned kind)
{
	const ObjectList& list = *ai.list;
	for (size_t i = ai.entries.size(); i < list.size(); ++i) {
		const int id = static_cast<int>(i);
		ai.entries.push_back(Entry{list[i], SDL_Rect{0, 0, 0, 0}, nullptr, Cells{0, 0, 0, 0}, false, false});
		ai.stamp.push_back(0);
		// The entry number shares its word with the array's.
		if (i > 0xFFFFFFu || (list[i] && !Where.emplace(list[i], (kind << 24) | static_cast<unsigned>(i)).second)) {
			Duplicates = true;
		}
		File(ai, id);
	}
}

void RebuildAll()
{
	Where.clear();
	Duplicates = false;
	for (unsigned kind = 0; kind < 3; ++kind) {
		ArrayIndex& ai = Indexes[kind];
		ai.buckets.resize(BUCKETS);
		for (std::vector<int>& bucket : ai.buckets) {
			bucket.clear();
		}
		ai.big.clear();
		ai.entries.clear();
		ai.stamp.clear();
		Append(ai, kind);
	}
	BuiltGeneration = LevelGeneration;
	Built = true;
}

// The arrays still hold the indexed objects at their indexes (compared as
// pointers: an object that left may already be freed), perhaps with more
// after them.
bool SameObjects(const ArrayIndex& ai)
{
	const ObjectList& list = *ai.list;
	if (list.size() < ai.entries.size()) {
		return false;
	}
	for (size_t i = 0; i < ai.entries.size(); ++i) {
		if (list[i] != ai.entries[i].sprite) {
			return false;
		}
	}
	return true;
}

// Brings the index up to date with whatever happened outside the update.
void SyncAll()
{
	if (!Built || BuiltGeneration != LevelGeneration || !SameObjects(Indexes[0]) || !SameObjects(Indexes[1]) ||
	    !SameObjects(Indexes[2])) {
		RebuildAll();
		return;
	}
	for (unsigned kind = 0; kind < 3; ++kind) {
		ArrayIndex& ai = Indexes[kind];
		for (size_t i = 0; i < ai.entries.size(); ++i) {
			const Entry& e = ai.entries[i];
			if (e.sprite && !SameGeometry(e, e.sprite)) {
				Unfile(ai, static_cast<int>(i));
				File(ai, static_cast<int>(i));
			}
		}
		Append(ai, kind);
	}
}

// The cheap test before each query: the level is the same and the array
// only grew since it was indexed.
bool Current(ArrayIndex& ai, unsigned kind)
{
	if (BuiltGeneration != LevelGeneration) {
		RebuildAll();
		return !Duplicates;
	}
	const ObjectList& list = *ai.list;
	const size_t n = ai.entries.size();
	if (list.size() < n || (n > 0 && list[n - 1] != ai.entries[n - 1].sprite)) {
		RebuildAll();
	} else if (list.size() > n) {
		Append(ai, kind);
	}
	return !Duplicates;
}

#ifdef QB_COLLISION_VERIFY
bool Overlap(const Box& a, const Box& b)
{
	return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Test builds: every object whose reach meets the test must be a candidate.
void Verify(const ArrayIndex& ai, const Box& query)
{
	const ObjectList& list = *ai.list;
	for (size_t i = 0; i < list.size(); ++i) {
		if (list[i] && Overlap(ReachOf(ai, list[i]), query) && ai.stamp[i] != QueryStamp) {
			printf("Error : collision index missed object %d (type %d) of array %d\n", static_cast<int>(i),
			       list[i]->type, list[i]->array);
			fflush(stdout);
			abort();
		}
	}
}
#endif

}  // namespace

void BeginCollisionIndex()
{
	if (Depth++ == 0) {
		SyncAll();
	}
}

void PrepareCollisionIndex()
{
	if (Depth == 0) {
		SyncAll();
	}
}

void EndCollisionIndex()
{
	if (Depth > 0) {
		--Depth;
	}
}

bool CollisionIndexOpen()
{
	return Depth > 0;
}

void NoteGeometryChange(const cSprite* sprite)
{
	if (Depth == 0 || !sprite || BuiltGeneration != LevelGeneration) {
		// Closed, or the level changed: the next test rebuilds the index.
		return;
	}
	const auto found = Where.find(sprite);
	if (found == Where.end()) {
		// Not indexed yet: it is filed as it is at the next test.
		return;
	}
	const unsigned kind = found->second >> 24;
	const size_t id = found->second & 0xFFFFFFu;
	ArrayIndex& ai = Indexes[kind];
	if (id < ai.entries.size() && ai.entries[id].sprite == sprite && !SameGeometry(ai.entries[id], sprite)) {
		Unfile(ai, static_cast<int>(id));
		File(ai, static_cast<int>(id));
	}
}

const std::vector<int>* CollisionCandidates(const ObjectList& list, const SDL_Rect& r, const cSprite* mover,
                                            bool circles)
{
	if (Depth == 0) {
		return nullptr;
	}
	unsigned kind = 0;
	while (kind < 3 && Indexes[kind].list != &list) {
		++kind;
	}
	if (kind == 3) {
		return nullptr;
	}
	ArrayIndex& ai = Indexes[kind];
	if (!Current(ai, kind)) {
		return nullptr;
	}

	Box query = RectBox(r);
	if (circles && ai.circles && mover && mover->image) {
		AddCircle(query, r.x, r.y, mover->image);
	}
	const Cells cells = CellsOf(query);
	if (cells.Count() > MAX_CELLS || cells.Count() <= 0) {
		return nullptr;
	}

	if (++QueryStamp == 0) {
		for (ArrayIndex& other : Indexes) {
			std::fill(other.stamp.begin(), other.stamp.end(), 0u);
		}
		QueryStamp = 1;
	}
	ai.result.clear();
	auto take = [&ai](int id) {
		if (ai.stamp[id] != QueryStamp) {
			ai.stamp[id] = QueryStamp;
			ai.result.push_back(id);
		}
	};
	for (int cy = cells.r0; cy <= cells.r1; ++cy) {
		for (int cx = cells.c0; cx <= cells.c1; ++cx) {
			for (int id : ai.buckets[Bucket(cx, cy)]) {
				take(id);
			}
		}
	}
	for (int id : ai.big) {
		take(id);
	}
	std::sort(ai.result.begin(), ai.result.end());
#ifdef QB_COLLISION_VERIFY
	Verify(ai, query);
#endif
	++Queries;
	return &ai.result;
}

unsigned long CollisionIndexQueries()
{
	return Queries;
}
