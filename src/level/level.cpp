#include "level/level.h"

#include <cstdio>

#include "core/audio.h"
#include "core/game_core.h"
#include "core/globals.h"
#include "core/joystick.h"
#include "core/object_arrays.h"
#include "core/preferences.h"
#include "hud/debug_display.h"

cLevel::cLevel() : music_valid(false) {}

cLevel::~cLevel()
{
	Unload();
}

bool cLevel::Load(std::string filename)
{
	if (filename.size() < 3) {
		return false;
	}
	FILE* file = fopen(filename.c_str(), "r");
	if (!file) {
		printf("Could not load Level : %s\n", filename.c_str());
		return false;
	}
	fclose(file);
	Unload();
	music = "data/music/land/land_1.ogg";
	music_valid = FileExists(music);
	levelfile = filename;
	if (pAudio) {
		pAudio->FadeOutMusic(1000, false);
		if (music_valid) {
			pAudio->PlayMusic(music, -1, false, 1000);
		}
	}
	return true;
}

void cLevel::Save()
{
	if (pAudio) {
		pAudio->PlaySound("data/sounds/level_saved.ogg", -1, -1);
	}
	if (pDebugDisplay) {
		pDebugDisplay->text = "Level " + GetLevelname(false, false) + " saved";
		pDebugDisplay->counter = 80.0;
	}
}

std::string cLevel::GetLevelname(bool with_dir, bool with_end) const
{
	std::string name = levelfile;
	if (!with_dir && pPreferences) {
		const std::string::size_type pos = name.find(pPreferences->level_dir);
		if (pos != std::string::npos) {
			name.erase(pos, pPreferences->level_dir.size() + 1);
		}
	}
	if (!with_end) {
		const std::string::size_type pos = name.find(".txt");
		if (pos != std::string::npos) {
			name.erase(pos, 4);
		}
	}
	return name;
}

void cLevel::Unload()
{
	ClearObjectArrays();
	if (pJoystick) {
		pJoystick->Reset();
	}
	music.clear();
	levelfile.clear();
}

bool cLevel::IsLoaded() const
{
	return !MassiveObjects.empty() || !PassiveObjects.empty() || !EnemyObjects.empty() ||
	       !ActiveObjects.empty() || levelfile.size() > 2;
}

void cLevel::Draw(int) {}
