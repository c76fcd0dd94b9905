// The two generated stress levels of the frame-cost benchmark.
#ifndef QB_TOOLS_BENCH_STRESS_LEVEL_H
#define QB_TOOLS_BENCH_STRESS_LEVEL_H

#include <string>

// As many objects as the game's object arrays reserve room for: 1000 massive
// and 1000 passive tiles, 500 active objects and 500 enemies, every kind the
// level file knows among them. With one floor they spread along a 32000
// pixel wide level; with ten floors of a tenth of the width they are packed
// within reach of the hero and many share the screen. Twice the columns
// (2000) on twenty floors of that width hold twice the objects as packed.
std::string StressLevelText(int floors, int total_columns = 1000);

// A floor with count brown Skwibs stacked at one spot ahead of the hero:
// every one of them overlaps all the others.
std::string StackedSkwibsText(int count);

// Writes "stress_wide.txt" (one floor), "stress_packed.txt" (ten floors),
// "stress_packed_6000.txt" (twenty floors, twice the objects),
// "stacked_1000.txt" and "stacked_10000.txt" into dir; false with a message
// when a file cannot be written.
bool WriteStressLevels(const std::string& dir);

#endif
