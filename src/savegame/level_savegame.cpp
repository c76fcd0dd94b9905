// Saving the running game into a slot and restoring it.
#include <cassert>
#include <cmath>
#include <cstdio>

#include "hud/debug_display.h"
#include "hud/gold_display.h"
#include "hud/item_box.h"
#include "hud/live_display.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/files.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"
#include "savegame/savegame.h"

namespace {

std::string LevelDir()
{
	return pPreferences->level_dir;
}

// A record's value, or what a sound game takes in its place.
int KnownState(int state)
{
	// Any other number in the record, POBBIN_DEAD included, restores a small player.
	return state == POBBIN_BIG || state == POBBIN_FIRE ? state : POBBIN_SMALL;
}

int KnownItem(int item)
{
	return item == TYPE_FIREPLANT || item == TYPE_MUSHROOM_RED ? item : 0;
}

// Refused restores say why on the screen, and leave the game as it was.
int Refuse(const std::string& why)
{
	ShowMessage(why, 80.0);
	return 0;
}

}  // namespace

// Gathers the running game into one cSave and hands it to pSavegame. A loaded level is saved by
// its name and the player's position in it, otherwise the current waypoint stands for the place;
// OWsave tells LoadGame which of the two it was.
bool cLevel::SaveGame(int slot, const std::string& description)
{
	if (pPlayer->pobbin_type == POBBIN_DEAD || pPlayer->lives < 0) {
		printf("Couldn't save Savegame %s\n", description.c_str());
		return false;
	}
	cSave save;
	save.Description = description;
	save.Goldpieces = pPlayer->gold;

	// The closing slash keeps a sibling such as "levels2/a" from passing as part of "levels", and
	// makes the substr below leave a relative name: "levels/b/a" becomes "b/a".
	const std::string dir = LevelDir() + "/";
	if (IsLoaded()) {
		// Only a level inside the level directory can be named by a savegame.
		if (levelfile.compare(0, dir.size(), dir) != 0 || !IsInsideLevelDir(levelfile)) {
			printf("Couldn't save Savegame %s : Level %s is not inside the level directory %s\n",
			       description.c_str(), levelfile.c_str(), LevelDir().c_str());
			ShowMessage("Savegame " + std::to_string(slot) + " not saved : the level is outside the level directory",
			            80.0);
			return false;
		}
		save.Level_name = levelfile.substr(dir.size());
		save.OWsave = 0;
	} else {
		const int n = pOverworld->current_waypoint;
		// Checked against the count in use and the array's size before it serves as an index.
		if (n < 0 || n >= pOverworld->waypoint_count || n >= cOverworld::MAX_WAYPOINTS) {
			printf("Couldn't save Savegame %s : No Overworld Waypoint and no level loaded\n", description.c_str());
			return false;
		}
		save.Level_name = pOverworld->waypoints[n]->level_name;
		save.OWsave = 1;
	}
	save.Lives = pPlayer->lives;
	save.Points = pPlayer->points;
	save.State = pPlayer->pobbin_type;
	save.Itembox_Item = pItemBox->item;
	save.PosX = ClampToInt(std::trunc(pPlayer->posx));
	// Stored with the layout height added, which LoadGame takes off again: at height 240 a posy of
	// -100 is saved as 135 and restored as -105, 5 less than before.
	save.PosY = ClampToInt(std::trunc(pPlayer->posy) + LayoutScreenHeight() - 5);
	assert(pOverworld);
	save.OWNlevel = pOverworld->normal_progress;
	save.OWSlevel = pOverworld->hidden_progress;
	save.OWCurr_WP = pOverworld->current_waypoint;
	save.OverWorld = pOverworld->world;
	// LoadGame refuses versions below 4 and takes the item box only from versions above 4, so this
	// number must match the fields filled in here.
	save.Version = 5;
	save.Time_Stamp = GetTimeString();

	cSave copy = save;
	if (!pSavegame->Save(slot, &copy)) {
		ShowMessage("Savegame " + std::to_string(slot) + " not saved", 80.0);
		return false;
	}
	ShowMessage("Saved to Slot " + std::to_string(slot), 48.0);
	return true;
}

// Returns 0 when the restore was refused or failed, 1 when a level was restored and 2 for the
// overworld.
int cLevel::LoadGame(int slot)
{
	assert(pSavegame && pOverworld && pPlayer);
	const std::string slot_text = std::to_string(slot);
	// Everything the restore needs is checked before anything is unloaded.
	if (!pSavegame->IsValid(slot)) {
		printf("Error loading Savegame %d : No Savegame found\n", slot);
		return Refuse("Savegame " + slot_text + " not found");
	}
	const cSave save = pSavegame->Load(slot);
	const std::string level_path = LevelDir() + "/" + save.Level_name;
	if (save.Version < 4) {
		printf("Error loading Savegame %d : Versions below 4 are unsupported\n", slot);
		return Refuse("Savegame " + slot_text + " is of an old version");
	}
	// The world number comes from the record, so it is held against the list before it is used.
	if (!pOverworld->world_list || save.OverWorld < 0 ||
	    save.OverWorld >= static_cast<int>(pOverworld->world_list->entries.size())) {
		printf("Error loading Savegame %d : Couldn't load Overworld\n", slot);
		return Refuse("Savegame " + slot_text + " : its world is not there");
	}
	// The level's name comes from the record too and could lead out of the level directory. An
	// overworld save opens no level, so its name is not tested.
	if (save.OWsave == 0 && (!IsInsideLevelDir(level_path) || !FileExists(level_path))) {
		printf("Error loading Savegame %d : Couldn't load Level %s\n", slot, level_path.c_str());
		return Refuse("Savegame " + slot_text + " : its level is not there");
	}

	// The running level is gone from here on and a failure below cannot bring it back, which is
	// why the tests stand above.
	Unload();
	// Loaded for a level save as well, because the progress and the waypoint are set on this world
	// below.
	if (!pOverworld->Load(save.OverWorld)) {
		printf("Error loading Savegame %d : Couldn't load Overworld\n", slot);
		return 0;
	}
	if (save.OWsave == 0 && !Load(level_path)) {
		printf("Error loading Savegame %d : Couldn't load Level %s\n", slot, level_path.c_str());
		return 0;
	}

	pOverworld->SetProgress(save.OWNlevel, save.OWSlevel);
	pOverworld->SetCurrentWaypoint(save.OWCurr_WP);

	// The reset comes before the saved state and position, so that it cannot undo them.
	pPlayer->ResetToStart();
	pPlayer->pobbin_type = KnownState(save.State);
	pPlayer->LoadImages(false);
	pPlayer->SetPos(save.PosX, static_cast<double>(save.PosY) - LayoutScreenHeight());

	pPointsDisplay->SetPoints(save.Points);
	pGoldDisplay->SetGold(save.Goldpieces);
	pLiveDisplay->SetLives(save.Lives);
	// A version 4 record passes the load but its item is not used; the box is then left alone.
	if (save.Version > 4) {
		pItemBox->SetItem(KnownItem(save.Itembox_Item));
	}
	CameraX = 0.0;
	CameraY = 0.0;
	if (save.OWsave == 0) {
		pPlayer->invincible = 32.0;
	}
	pPlayer->ClearFireballs();

	pDebugDisplay->Update();
	pPointsDisplay->Update();
	pPlayer->Update();
	pGoldDisplay->Update();
	ShowMessage("Savegame " + slot_text + " loaded", 48.0);
	return save.OWsave == 0 ? 1 : 2;
}
