// A savegame slot: whatever it holds, the reader keeps its level inside the
// level directory, and a restore either refuses (the running game untouched)
// or restores a level game with its level loaded, or a map game without one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>

#include "fuzz/fuzz_support.h"
#include "hud/gold_display.h"
#include "hud/live_display.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "savegame/savegame.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
	EnterScratchDir(argc, argv);
	SetUpGame(true);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	WriteFile("savegames/1.sav", std::string(reinterpret_cast<const char*>(data), size));
	const cSave read = pSavegame->Load(1);
	FUZZ_CHECK(IsRelativeInside(read.Level_name), "a level outside the level directory: " + read.Level_name);
	FUZZ_CHECK(!read.Description.empty(), "an empty description");
	pSavegame->GetDescription(1, false);

	// A running game to restore over.
	CopyShippedLevels();
	FUZZ_CHECK(pLevel->Load("data/levels/pelm_1.txt"), "the first level did not load");
	pPlayer->lives = 3;
	pPlayer->pobbin_type = POBBIN_SMALL;
	const int result = pLevel->LoadGame(1);
	switch (result) {
	case 0:
		FUZZ_CHECK(pLevel->levelfile == "data/levels/pelm_1.txt" && pPlayer->lives == 3,
		           "a refused restore changed the running game");
		break;
	case 1: {
		// A hero put more than 100 pixels below the view dies in the
		// restore's own update, as he would in play, and the level goes with
		// him. The camera is at 0 after a restore (the view never goes
		// lower) and no hero is 100 pixels tall, so that needs his top below
		// the screen's height.
		const int screen_h = pPreferences->Screen_H;
		const bool below_the_view = static_cast<long long>(read.PosY) - screen_h > screen_h;
		FUZZ_CHECK(pLevel->IsLoaded() || below_the_view, "a level game restored without its level");
		break;
	}
	case 2: FUZZ_CHECK(!pLevel->IsLoaded(), "a map game restored with a level"); break;
	default: FUZZ_CHECK(false, "restore result " + std::to_string(result));
	}
	FUZZ_CHECK(pPlayer->pobbin_type != POBBIN_DEAD, "a hero restored dead");
	if (result != 0) {
		// Numbers at the ends of their range: restored again (the world's
		// open waypoints are counted at each load), then a level loads (the
		// HUD takes the gold again) and the largest awards come on top, then
		// a save. The sanitizers stop any overflow; the counters must hold.
		FUZZ_CHECK(pLevel->LoadGame(1) == result, "a second restore of the same slot differed");
		FUZZ_CHECK(pOverworld->current_waypoint < pOverworld->waypoint_count, "a current waypoint past the last");
		pLevel->Load("data/levels/pelm_2.txt");
		const int points = pPlayer->points;
		const int lives = pPlayer->lives;
		pPointsDisplay->AddPoints(1000, 0, 0);
		pGoldDisplay->AddGold(100);
		pLiveDisplay->AddLives(3);
		FUZZ_CHECK(pPlayer->points >= points && pPlayer->lives >= lives, "an award lowered a counter");
		pPlayer->pobbin_type = POBBIN_SMALL;
		pPlayer->lives = lives < 0 ? 0 : lives;
		pLevel->SaveGame(2, "again");
	}
	pLevel->Unload();
	return 0;
}
