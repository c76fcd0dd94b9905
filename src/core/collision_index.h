// A spatial index over the massive, active and enemy arrays that lets the
// collision test look only at the objects near its rectangle.
//
// The index hands a scan, in ascending order and one at a time, the indexes
// of every object that may pass its tests: whose rectangle (as the enemies'
// test narrows it) meets the test's, or where circles are tested, whose
// circle's reach touches the test's. Each cell keeps its indexes sorted and
// the unions of its objects' shapes; a test skips the cells it cannot meet,
// takes few candidates at once and merges many as the scan goes. The scan
// applies its usual tests to them.
// Objects it leaves out could never pass those tests, so every result is
// the one of a scan over the whole array.
//
// It is used only while a frame's update runs (between BeginCollisionIndex
// and EndCollisionIndex); elsewhere the scans walk the arrays. Begin brings
// the index up to date with the arrays, however they changed in between.
// During the update it follows:
// - arrays that grow (new objects are indexed at the next test) or are
//   emptied or rebuilt (the index is rebuilt);
// - rectangles and images, which change through cSprite::Draw, SetImage,
//   cObjectSprite::SetImageNum and the Draw of stoppers and exits, and the
//   circle flag (set when an object is made). Code that moves an array
//   object's rect, changes its image in any other way or its circle flag
//   during the update calls NoteGeometryChange on it.
#ifndef QB_CORE_COLLISION_INDEX_H
#define QB_CORE_COLLISION_INDEX_H

#include <SDL.h>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/object_arrays.h"

class cSprite;

// Opens and closes the stretch in which the collision test uses the index;
// calls may nest, the outermost ones count.
void BeginCollisionIndex();
void EndCollisionIndex();
bool CollisionIndexOpen();
// Builds the index of the objects the arrays hold now (at a level's load),
// so that the first frame's update only checks it.
void PrepareCollisionIndex();

// Keeps the index open for the life of the object (when open is set).
class cCollisionIndexScope {
public:
	explicit cCollisionIndexScope(bool open = true) : open_(open)
	{
		if (open_) {
			BeginCollisionIndex();
		}
	}
	~cCollisionIndexScope()
	{
		if (open_) {
			EndCollisionIndex();
		}
	}
	cCollisionIndexScope(const cCollisionIndexScope&) = delete;
	cCollisionIndexScope& operator=(const cCollisionIndexScope&) = delete;

private:
	bool open_;
};

// The rect or image of sprite changed (a no-op while the index is closed).
void NoteGeometryChange(const cSprite* sprite);

// A cell's indexes of the collision index, in ascending order. Objects that
// walk together leave a cell and enter the next in the order of the array,
// which takes them from its front and adds them at its back: both are cheap,
// as in a deque, and walking it is a walk along an array.
class cIndexList {
public:
	size_t size() const { return items_.size() - head_; }
	bool empty() const { return items_.size() == head_; }
	int operator[](size_t i) const { return items_[head_ + i]; }
	int back() const { return items_.back(); }
	const int* begin() const { return items_.data() + head_; }
	const int* end() const { return items_.data() + items_.size(); }
	void push_back(int id) { items_.push_back(id); }
	void clear()
	{
		items_.clear();
		head_ = 0;
	}
	// Puts id before the index at position at (size() for the back), or
	// takes out the index at position at; the side nearer to it moves.
	void insert(size_t at, int id);
	void erase(size_t at);

private:
	std::vector<int> items_;
	// Positions before head_ are free: the front taken out.
	size_t head_ = 0;
};

// The candidates of one test, handed out one at a time in ascending order
// of their index: a scan that stops at its first hit pays only for the
// candidates before it, however many objects share the spot.
class cCollisionCandidates {
public:
	// The next index; false when there are no more.
	bool Next(int* id)
	{
		// Taken at once: handed out here, without a call.
		if (fast) {
			if (few_at < few_count) {
				*id = few[few_at++];
				return true;
			}
			return false;
		}
		return NextMerged(id);
	}
	bool NextMerged(int* id);

	// Set up by CollisionCandidates: sorted lists of indexes to merge.
	struct Source {
		const cIndexList* ids;
		size_t at;
	};
	std::vector<Source> sources;
	// The sources' next indexes, smallest on top: (index, source).
	std::vector<std::pair<int, int>> heap;
	// Few candidates are taken at once instead, sorted, and handed out from
	// here: the first few_count (the vector keeps its size, so taking them
	// writes into place).
	std::vector<int> few;
	size_t few_count = 0;
	size_t few_at = 0;
	bool eager = false;
	// Eager, in a build that does not check each answer.
	bool fast = false;
	int last = -1;
	// Which array; test builds: the array's size when it was asked and how
	// far it has been checked against the candidates.
	int kind = 0;
	size_t count = 0;
	size_t checked = 0;
};

// Every object in list that may meet a test rectangle r of mover: by
// rectangle, or with circles (the enemies' test) by the circles of the
// images where the mover or the object asks for them and otherwise by the
// object's rectangle narrowed by shrink (an EnemyShrink). Null when the
// index is closed or cannot serve the test; the caller then scans the whole
// list. The candidates stay valid until the next call for the same list, as
// long as nothing moves in the arrays.
cCollisionCandidates* CollisionCandidates(const ObjectList& list, const SDL_Rect& r, const cSprite* mover,
                                          bool circles, int shrink = 0);

// Every object in list that may meet any test rectangle of mover placed
// anywhere between from and to (both of the mover's size): the candidates of
// each such test, and more. Null as above, and when they are not few (the
// caller then asks for each test on its own).
cCollisionCandidates* CollisionCandidatesSwept(const ObjectList& list, const SDL_Rect& from, const SDL_Rect& to,
                                               const cSprite* mover, bool circles, int shrink = 0);

// Changes whenever the index files, moves or drops an object or is rebuilt:
// while it stays the same, candidates taken earlier stay complete.
unsigned long CollisionIndexVersion();

// Tests served by the index since the start of the process.
unsigned long CollisionIndexQueries();
// While one lives, look-ups are left out of that count: the test builds'
// checks of an answer look up again.
class cUncountedQueries {
public:
	cUncountedQueries();
	~cUncountedQueries();
	cUncountedQueries(const cUncountedQueries&) = delete;
	cUncountedQueries& operator=(const cUncountedQueries&) = delete;
};

#endif
