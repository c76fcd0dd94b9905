// The four arrays that own a level's objects, and the retirement of removed
// objects until no update pass can still be running on them.
#ifndef QB_CORE_OBJECT_ARRAYS_H
#define QB_CORE_OBJECT_ARRAYS_H

#include <cstddef>
#include <cstdint>
#include <vector>

class cSprite;

typedef std::vector<cSprite*> ObjectList;

extern ObjectList MassiveObjects;
extern ObjectList PassiveObjects;
extern ObjectList EnemyObjects;
extern ObjectList ActiveObjects;

// Append to an array; a null pointer is ignored.
void AddMassiveObject(cSprite* object);
void AddPassiveObject(cSprite* object);
void AddEnemyObject(cSprite* object);
void AddActiveObject(cSprite* object);

// The entry at index, or null when the index is outside the array.
cSprite* ObjectAt(const ObjectList& list, int index);

// Empties all four arrays. The objects may still be inside their own Update
// (a level exit, the hero's death), so they are only retired here and freed
// by FreeRetiredObjects from the start of the next main-loop frame on.
void ClearObjectArrays();
// Retires one object that its owner has already taken out of its array.
void RetireObject(cSprite* object);
// Frees the retired objects, at most `most` of them (the last retired
// first). Call only where no object's method is running.
void FreeRetiredObjects(size_t most = SIZE_MAX);
// What the main loop frees a frame: a big level's objects are let go of
// over the frames after its load instead of all in its first.
const size_t RETIRED_FREED_PER_FRAME = 200;
int RetiredObjectCount();

// What the arrays let go of: the objects waiting to be freed from the next
// frame's start on, and how often the arrays were emptied with a whole level.
// Only the functions above change it.
class cRetirement {
public:
	unsigned int Generation() const { return generation_; }

private:
	friend void ClearObjectArrays();
	friend void RetireObject(cSprite* object);
	friend void FreeRetiredObjects(size_t most);
	friend int RetiredObjectCount();
	ObjectList objects_;
	unsigned int generation_ = 0;
};
extern cRetirement RetiredObjects;

// Counts the times the arrays were emptied (ClearObjectArrays alone moves
// it on): a caller that may have lost its level during a call compares it
// before and after. Inline: the collision index asks at every query.
inline unsigned int LevelGeneration() { return RetiredObjects.Generation(); }

// True when the level was unloaded (and perhaps another one loaded) since
// `generation` was read from LevelGeneration().
//
// Hurting the hero may end the level under the caller: his death unloads it,
// and after a game over the main menu it opens may even load another game
// before the call returns, so EnemyObjects need not be empty afterwards. An
// object that calls something which may end the level (pPlayer->DownGrade(),
// its own PlayerCollision, pPlayer->FinishLevel()) does this:
//
//     const unsigned int generation = LevelGeneration();
//     pPlayer->DownGrade();
//     if (LevelChangedSince(generation)) {
//         return;  // this object was retired with its level: touch nothing
//     }
//
// Returning is safe: a retired object is freed only at the start of the next
// main-loop frame. Touching itself, its array or a collision index after the
// level changed is not.
bool LevelChangedSince(unsigned int generation);

#endif
