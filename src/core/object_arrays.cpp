/*
 * Level objects pass through two owners here: the Add functions append them to one of four arrays,
 * and clearing or retiring hands them to a waiting list from which FreeRetiredObjects deletes them
 * later. ClearObjectArrays also moves a generation number on, which lets a caller notice that its
 * level went away during a call.
 */
#include "core/object_arrays.h"

#include "core/sprite.h"

ObjectList MassiveObjects;
ObjectList PassiveObjects;
ObjectList EnemyObjects;
ObjectList ActiveObjects;

cRetirement RetiredObjects;

static void AddTo(ObjectList& list, cSprite* object)
{
	if (object) {
		list.push_back(object);
	}
}

void AddMassiveObject(cSprite* object) { AddTo(MassiveObjects, object); }
void AddPassiveObject(cSprite* object) { AddTo(PassiveObjects, object); }
void AddEnemyObject(cSprite* object) { AddTo(EnemyObjects, object); }
void AddActiveObject(cSprite* object) { AddTo(ActiveObjects, object); }

cSprite* ObjectAt(const ObjectList& list, int index)
{
	if (index < 0 || static_cast<size_t>(index) >= list.size()) {
		return nullptr;
	}
	return list[index];
}

void ClearObjectArrays()
{
	for (ObjectList* list : {&MassiveObjects, &PassiveObjects, &EnemyObjects, &ActiveObjects}) {
		for (cSprite* object : *list) {
			RetireObject(object);
		}
		list->clear();
	}
	// Moves on even when the arrays were already empty: it counts calls, not removed objects.
	++RetiredObjects.generation_;
}

bool LevelChangedSince(unsigned int generation)
{
	return RetiredObjects.Generation() != generation;
}

void RetireObject(cSprite* object)
{
	AddTo(RetiredObjects.objects_, object);
}

void FreeRetiredObjects(size_t most)
{
	// Destructors must not retire more objects into the list being freed.
	ObjectList& retired = RetiredObjects.objects_;
	ObjectList doomed;
	if (most >= retired.size()) {
		doomed.swap(retired);
	} else {
		// Taking the tail leaves the rest unshifted: of 500 retired with a limit of 200, entries
		// 300 to 499 go.
		doomed.assign(retired.end() - static_cast<std::ptrdiff_t>(most), retired.end());
		retired.resize(retired.size() - most);
	}
	for (cSprite* object : doomed) {
		delete object;
	}
}

int RetiredObjectCount()
{
	return static_cast<int>(RetiredObjects.objects_.size());
}
