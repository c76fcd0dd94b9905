#include "core/game_core.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

bool FileExists(const std::string& filename)
{
	struct stat st;
	return stat(filename.c_str(), &st) == 0;
}

void PreloadImages() {}

bool IsValidNumber(const std::string& text)
{
	const size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
	for (size_t i = start; i < text.size(); ++i) {
		if (text[i] < '0' || text[i] > '9') {
			return false;
		}
	}
	return true;
}

int StringToInt(const std::string& text)
{
	size_t i = 0;
	while (i < text.size() && isspace(static_cast<unsigned char>(text[i]))) {
		++i;
	}
	bool negative = false;
	if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
		negative = text[i] == '-';
		++i;
	}
	long long value = 0;
	for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
		value = value * 10 + (text[i] - '0');
		if (value > static_cast<long long>(INT_MAX) + 1) {
			value = static_cast<long long>(INT_MAX) + 1;
		}
	}
	if (negative) {
		value = -value;
	}
	if (value > INT_MAX) {
		return INT_MAX;
	}
	return static_cast<int>(value);
}

bool DeleteFile(const std::string& filename)
{
	return remove(filename.c_str()) == 0;
}

std::string GetTimeString()
{
	const time_t now = time(nullptr);
	const char* text = asctime(localtime(&now));
	return text ? text : "";
}
