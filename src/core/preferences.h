// The user's settings, kept in "preferences.ini".
#ifndef QB_CORE_PREFERENCES_H
#define QB_CORE_PREFERENCES_H

#include <SDL.h>
#include <string>
#include <vector>

// Holds the settings as public fields that other code reads directly. The constructor gives each
// one a default, and changes to Music or Sounds reach the audio object only through ApplyAudio.
class cPreferences {
public:
	cPreferences();
	~cPreferences();

	bool Load();
	void Save();
	void ApplyAudio();
	void GetAudioFlags();
	void Default();
	void ParseLine(std::string line, int line_number);
	void ParseCommand(const std::vector<std::string>& tokens, int count, int line_number);

	bool Music;
	bool Sounds;
	bool Fullscreen;
	bool Joy_enabled;
	bool Hide_Mousecursor_automatically;
	bool Background_images_disabled;
	Uint16 Screen_W;
	Uint16 Screen_H;
	Uint8 Bpp;
	// Key_ fields hold SDL key symbols, Joy_ fields pad button numbers.
	int Key_up;
	int Key_down;
	int Key_left;
	int Key_right;
	int Key_shoot;
	int Joy_shoot;
	int Joy_jump;
	int Joy_exit;
	int Joy_item;
	std::string level_dir;
};

#endif
