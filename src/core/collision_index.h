// A spatial index over the massive, active and enemy arrays that lets the
// collision test look only at the objects near its rectangle.
//
// The index hands a scan the indexes of every object whose reach (its
// rectangle, and for enemies the circle of its image) touches the reach of
// the test, in ascending order; the scan applies its usual tests to them.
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
//   cObjectSprite::SetImageNum and the Draw of stoppers and exits. Code that
//   moves an array object's rect or changes its image in any other way
//   during the update calls NoteGeometryChange on it.
#ifndef QB_CORE_COLLISION_INDEX_H
#define QB_CORE_COLLISION_INDEX_H

#include <SDL.h>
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

// Indexes in list, ascending, of every object that may meet a test
// rectangle r of mover: by rectangle, or with circles also by the circle of
// each image (the enemies' test). Null when the index is closed or cannot
// serve the test; the caller then scans the whole list. The result stays
// valid until the next call for the same list.
const std::vector<int>* CollisionCandidates(const ObjectList& list, const SDL_Rect& r, const cSprite* mover,
                                            bool circles);

// Tests served by the index since the start of the process.
unsigned long CollisionIndexQueries();

#endif
