#include "core/animation.h"

cAnimationManager::cAnimationManager() {}
cAnimationManager::~cAnimationManager() {}

void cAnimationManager::Update() {}
void cAnimationManager::DeleteAll() {}
