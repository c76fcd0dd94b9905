// Savegame files: one text file a slot, "savegames/<slot>.sav".
#ifndef QB_SAVEGAME_SAVEGAME_H
#define QB_SAVEGAME_SAVEGAME_H

#include <string>
#include <vector>

// One savegame, named after the file's keys.
class cSave {
public:
	cSave();

	// The player's words, spaces stored as "_".
	std::string Description;
	// What the record holds: the game writes 5 and restores 4 and above.
	int Version;
	// The level file relative to the level directory, with ".txt".
	std::string Level_name;
	// Written: the save's time text; read back: "time day.month year".
	std::string Time_Stamp;
	int Lives;
	int Points;
	int Goldpieces;
	int State;
	int Itembox_Item;
	int PosX;
	int PosY;
	// 1 when the game was saved on the overworld.
	int OWsave;
	int OWNlevel;
	int OWSlevel;
	int OWCurr_WP;
	int OverWorld;
};

class cSavegame {
public:
	cSavegame();
	~cSavegame();

	// Writes the slot's file; false, with an "Error : " line, when it could
	// not be written (the old file is then intact). The record's description
	// gets "_" for its spaces.
	bool Save(int slot, cSave* save);
	// Reads the slot's file into record and returns a copy.
	cSave Load(int slot);
	// The slot's file exists.
	bool IsValid(int slot) const;
	// The slot's line in the load and save screens, or its description alone.
	std::string GetDescription(int slot, bool only_description);
	bool ParseLine(const std::string& line, int line_number);
	bool ParseCommand(const std::vector<std::string>& tokens, int count, int line_number);
	void DebugPrint(const cSave& save) const;

	// The slot's file name.
	static std::string SlotPath(int slot);

	cSave record;

private:
	// The savegame file's keys, one row each (savegame.cpp).
	struct LineReader;
};

extern cSavegame* pSavegame;

#endif
