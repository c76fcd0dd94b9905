/*
 * Implements a silent cAudio: Init and PlaySound return false, and the music calls do nothing.
 */
#include "core/audio.h"

cAudio::cAudio() : sound_enabled(false), music_enabled(false), initialised(false) {}
cAudio::~cAudio() {}

bool cAudio::Init()
{
	return false;
}

void cAudio::ResumeMusic() {}
void cAudio::StartPendingMusic() {}

bool cAudio::PlaySound(const std::string&, int, int)
{
	return false;
}
