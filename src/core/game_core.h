// Small helpers shared by the whole game.
#ifndef QB_CORE_GAME_CORE_H
#define QB_CORE_GAME_CORE_H

#include <SDL.h>
#include <string>

bool FileExists(const std::string& filename);
// Loads the common images into the cache at start-up.
void PreloadImages();

// The modal one-line text box: the pad's START keeps the text, its button 10
// returns an empty text.
std::string EnterText(std::string initial_text, std::string title, Sint16 x, Sint16 y,
                      bool auto_clear);

#endif
