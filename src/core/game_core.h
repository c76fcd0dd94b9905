// Small helpers shared by the whole game.
#ifndef QB_CORE_GAME_CORE_H
#define QB_CORE_GAME_CORE_H

#include <string>

// An optional leading minus, then only digits (an empty text and a lone
// minus pass).
bool IsValidNumber(const std::string& text);
// The number at the start of the text (blanks skipped, an optional sign);
// 0 when there is none; out-of-range values are clamped to the int range.
int StringToInt(const std::string& text);

// The file can be opened for reading.
bool FileExists(const std::string& filename);
bool DeleteFile(const std::string& filename);
// The local time as asctime gives it, trailing line feed included.
std::string GetTimeString();
// Loads the common images into the cache at start-up.
void PreloadImages();

#endif
