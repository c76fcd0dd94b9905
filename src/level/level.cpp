#include "level/level.h"

#include "core/object_arrays.h"

cLevel::cLevel() {}

cLevel::~cLevel()
{
	Unload();
}

bool cLevel::Load(std::string)
{
	return false;
}

void cLevel::Unload()
{
	ClearObjectArrays();
	levelfile.clear();
}

bool cLevel::IsLoaded() const
{
	return !MassiveObjects.empty() || !PassiveObjects.empty() || !EnemyObjects.empty() ||
	       !ActiveObjects.empty() || levelfile.size() > 2;
}

void cLevel::Draw(int) {}
