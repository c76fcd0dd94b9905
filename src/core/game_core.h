// Small helpers shared by the whole game.
#ifndef QB_CORE_GAME_CORE_H
#define QB_CORE_GAME_CORE_H

#include <string>

bool FileExists(const std::string& filename);
// Loads the common images into the cache at start-up.
void PreloadImages();

#endif
