#include "core/game_core.h"

#include <sys/stat.h>

bool FileExists(const std::string& filename)
{
	struct stat st;
	return stat(filename.c_str(), &st) == 0;
}

void PreloadImages() {}
