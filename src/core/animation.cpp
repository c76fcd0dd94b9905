#include "core/animation.h"

cAnimationManager::cAnimationManager() {}
cAnimationManager::~cAnimationManager() {}
