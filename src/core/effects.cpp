#include "core/effects.h"

void PlayScreenEffect(int, double) {}
