#include "core/animation.h"

cAnimationManager::cAnimationManager() {}
cAnimationManager::~cAnimationManager() {}

void cAnimationManager::Add(double, double, double, int) {}
void cAnimationManager::Update() {}
void cAnimationManager::DeleteAll() {}
