// The user's settings, kept in "preferences.ini".
#ifndef QB_PLATFORM_PREFERENCES_H
#define QB_PLATFORM_PREFERENCES_H

#include <SDL.h>
#include <string>
#include <vector>

// One setting of the file: its name, field, range, default and place
// (preferences.cpp).
struct PreferenceSetting;

class cPreferences {
public:
	cPreferences();
	~cPreferences();

	// The defaults, then "preferences.ini"; false when there is no file to read.
	bool Load();
	// Writes "preferences.ini" (through a temporary file, so a failed write
	// leaves the old file whole).
	void Save();
	// The audio switches into pAudio, and back.
	void ApplyAudio();
	void GetAudioFlags();
	void Default();
	void ParseLine(std::string line, int line_number);
	void ParseCommand(const std::vector<std::string>& tokens, int count, int line_number);

	// Start-up found no sound device or no pad: the switches are off for this
	// run, while Save keeps writing the player's own choice (as loaded). A
	// switch the player turns on again during the run is saved as on.
	void SwitchOffAudioForRun();
	void SwitchOffJoystickForRun();
	// The player's own choice in the Controls screen: kept as chosen, also
	// when this run has no pad.
	void ChooseJoystick(bool on);

	bool Music;
	bool Sounds;
	bool Fullscreen;
	bool Joy_enabled;
	bool Hide_Mousecursor_automatically;
	bool Background_images_disabled;
	Uint16 Screen_W;
	Uint16 Screen_H;
	Uint8 Bpp;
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

private:
	// Every setting, in the order ParseCommand looks for its name.
	static const PreferenceSetting kSettings[];

	void KeepChoices();
	// A setting's value as Save writes it.
	std::string SavedText(const PreferenceSetting& setting) const;

	// The player's choices of the device switches, and whether this run has
	// switched them off for want of the device.
	bool chosen_music_;
	bool chosen_sounds_;
	bool chosen_joy_enabled_;
	bool audio_off_for_run_;
	bool joy_off_for_run_;
	// Why Save leaves the file as it is (empty when it may write it): the
	// file is there but could not be read, or was read only in part, and the
	// player's settings must not be replaced by the defaults.
	std::string keep_file_;
};

extern cPreferences* pPreferences;

#endif
