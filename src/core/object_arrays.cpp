#include "core/object_arrays.h"

#include "core/sprite.h"

ObjectList MassiveObjects;
ObjectList PassiveObjects;
ObjectList EnemyObjects;
ObjectList ActiveObjects;

namespace {

// What the arrays let go of: the objects waiting to be freed at the next
// frame's start, and how often the arrays were emptied with a whole level.
struct Retirement {
	ObjectList objects;
	unsigned int generation = 0;
};
Retirement Retired;

}  // namespace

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
	++Retired.generation;
}

unsigned int LevelGeneration()
{
	return Retired.generation;
}

bool LevelChangedSince(unsigned int generation)
{
	return Retired.generation != generation;
}

void RetireObject(cSprite* object)
{
	AddTo(Retired.objects, object);
}

void FreeRetiredObjects()
{
	// Destructors must not retire more objects into the list being freed.
	ObjectList doomed;
	doomed.swap(Retired.objects);
	for (cSprite* object : doomed) {
		delete object;
	}
}

int RetiredObjectCount()
{
	return static_cast<int>(Retired.objects.size());
}
