#include "platform/preferences.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/audio.h"
#include "platform/helpers.h"
#include "platform/globals.h"
#include "platform/text_lines.h"

cPreferences* pPreferences = nullptr;

static const char* const kPreferencesFile = "preferences.ini";

cPreferences::cPreferences() : audio_off_for_run_(false), joy_off_for_run_(false)
{
	Default();
	KeepChoices();
}

cPreferences::~cPreferences() = default;

void cPreferences::Default()
{
	Music = true;
	Sounds = true;
	Fullscreen = true;
	Joy_enabled = true;
	Hide_Mousecursor_automatically = false;
	Background_images_disabled = false;
	Screen_W = 320;
	Screen_H = 240;
	Bpp = 16;
	Key_up = SDLK_UP;
	Key_down = SDLK_DOWN;
	Key_left = SDLK_LEFT;
	Key_right = SDLK_RIGHT;
	Key_shoot = SDLK_SPACE;
	Joy_shoot = 1;
	Joy_jump = 0;
	Joy_exit = 2;
	Joy_item = 3;
	level_dir = "data/levels";
}

void cPreferences::KeepChoices()
{
	chosen_music_ = Music;
	chosen_sounds_ = Sounds;
	chosen_joy_enabled_ = Joy_enabled;
}

bool cPreferences::Load()
{
	Default();
	KeepChoices();
	if (!FileExists(kPreferencesFile)) {
		puts("No Preferences found");
		return false;
	}
	std::ifstream file(kPreferencesFile);
	if (!file) {
		printf("Couldn't open preferences file : %s\n", kPreferencesFile);
		return false;
	}
	ReadRawTextLines(file, PreferencesLineRules,
	                 [this](const std::string& line, int line_number) { ParseLine(line, line_number); });
	KeepChoices();
	return true;
}

void cPreferences::ParseLine(std::string line, int line_number)
{
	std::string cleaned;
	if (!CleanTextLine(line, PreferencesLineRules, cleaned)) {
		return;
	}
	const std::vector<std::string> tokens = SplitTokens(cleaned, true);
	ParseCommand(tokens, static_cast<int>(tokens.size()) - 1, line_number);
}

// Sets the field when the value lies within [low, high]; otherwise it stays.
template <class T> static void SetInRange(T& field, int value, int low, int high)
{
	if (value >= low && value <= high) {
		field = static_cast<T>(value);
	}
}

void cPreferences::ParseCommand(const std::vector<std::string>& tokens, int /*count*/, int line_number)
{
	if (tokens.empty()) {
		return;
	}
	const std::string& key = tokens[0];
	// A one-word line has its word again as its value.
	const std::string& text = tokens.size() > 1 ? tokens[1] : tokens[0];
	const int value = StringToInt(text);
	// Key codes index the key-state array, which ends before SDLK_LAST.
	const int key_max = SDLK_LAST - 1 < 1000 ? SDLK_LAST - 1 : 1000;

	if (key == "Music") {
		Music = value != 0;
	} else if (key == "Sounds") {
		Sounds = value != 0;
	} else if (key == "Fullscreen") {
		Fullscreen = value != 0;
	} else if (key == "UseJoystick" || key == "Joy_enabled") {
		Joy_enabled = value != 0;
	} else if (key == "Background_images_disabled") {
		Background_images_disabled = value != 0;
	} else if (key == "Hide_Mousecursor_automatically") {
		Hide_Mousecursor_automatically = value != 0;
	} else if (key == "Screen_W") {
		SetInRange(Screen_W, value, 0, 1600);
	} else if (key == "Screen_H") {
		SetInRange(Screen_H, value, 0, 1600);
	} else if (key == "Bpp") {
		SetInRange(Bpp, value, 0, 32);
	} else if (key == "Key_up") {
		SetInRange(Key_up, value, 0, key_max);
	} else if (key == "Key_down") {
		SetInRange(Key_down, value, 0, key_max);
	} else if (key == "Key_left") {
		SetInRange(Key_left, value, 0, key_max);
	} else if (key == "Key_right") {
		SetInRange(Key_right, value, 0, key_max);
	} else if (key == "Key_shoot") {
		SetInRange(Key_shoot, value, 0, key_max);
	} else if (key == "Joy_jump") {
		SetInRange(Joy_jump, value, 0, 50);
	} else if (key == "Joy_item") {
		SetInRange(Joy_item, value, 0, 50);
	} else if (key == "Joy_shoot") {
		SetInRange(Joy_shoot, value, 0, 50);
	} else if (key == "Joy_exit") {
		SetInRange(Joy_exit, value, 0, 50);
	} else if (key == "level_dir") {
		if (text.size() >= 3) {
			level_dir = text;
		}
	} else {
		printf("%s : line %d Error : ", kPreferencesFile, line_number);
		printf("%s unknown command\n", key.c_str());
	}
}

void cPreferences::SwitchOffAudioForRun()
{
	Music = false;
	Sounds = false;
	audio_off_for_run_ = true;
}

void cPreferences::SwitchOffJoystickForRun()
{
	Joy_enabled = false;
	joy_off_for_run_ = true;
}

void cPreferences::ApplyAudio()
{
	if (pAudio) {
		pAudio->music_enabled = Music;
		pAudio->sound_enabled = Sounds;
	}
}

void cPreferences::GetAudioFlags()
{
	if (pAudio) {
		Music = pAudio->music_enabled;
		Sounds = pAudio->sound_enabled;
	}
}

void cPreferences::Save()
{
	GetAudioFlags();

	// A switch that is off only because this run lacks the device is written
	// as the player chose it.
	const bool music = (audio_off_for_run_ && !Music) ? chosen_music_ : Music;
	const bool sounds = (audio_off_for_run_ && !Sounds) ? chosen_sounds_ : Sounds;
	const bool joy_enabled = (joy_off_for_run_ && !Joy_enabled) ? chosen_joy_enabled_ : Joy_enabled;

	// Written beside the real file and renamed over it only when complete.
	char temp_name[] = "preferences.ini.XXXXXX";
	const int fd = mkstemp(temp_name);
	FILE* file = fd >= 0 ? fdopen(fd, "w") : nullptr;
	if (!file) {
		printf("Warning : Couldn't save preferences file : %s\nReason : %s\n", kPreferencesFile, strerror(errno));
		if (fd >= 0) {
			close(fd);
			unlink(temp_name);
		}
		return;
	}
	// mkstemp makes the file private: give it the old file's rights, or the usual ones.
	struct stat old_file;
	fchmod(fd, stat(kPreferencesFile, &old_file) == 0 ? (old_file.st_mode & 07777) : 0644);

	fprintf(file, "### Preferences file V.%s from %s V.%s #### \n\n", "1.2", PRODUCT_NAME, GAME_VERSION);
	fprintf(file, "# Screen : \n");
	fprintf(file, "Fullscreen %d\n", Fullscreen ? 1 : 0);
	fprintf(file, "Screen_H %d\n", Screen_H);
	fprintf(file, "Screen_W %d\n", Screen_W);
	fprintf(file, "Bpp %d\n", Bpp);
	fprintf(file, "\n");
	fprintf(file, "# Audio : \n");
	fprintf(file, "Music %d\n", music ? 1 : 0);
	fprintf(file, "Sounds %d\n", sounds ? 1 : 0);
	fprintf(file, "\n");
	fprintf(file, "# Keyboard : \n");
	fprintf(file, "Key_up %d\n", Key_up);
	fprintf(file, "Key_down %d\n", Key_down);
	fprintf(file, "Key_left %d\n", Key_left);
	fprintf(file, "Key_right %d\n", Key_right);
	fprintf(file, "Key_shoot %d\n", Key_shoot);
	fprintf(file, "\n");
	fprintf(file, "# Joystick : \n");
	fprintf(file, "Joy_enabled %d\n", joy_enabled ? 1 : 0);
	fprintf(file, "Joy_jump %d\n", Joy_jump);
	fprintf(file, "Joy_item %d\n", Joy_item);
	fprintf(file, "Joy_shoot %d\n", Joy_shoot);
	fprintf(file, "Joy_exit %d\n", Joy_exit);
	fprintf(file, "\n");
	fprintf(file, "# Special : \n");
	fprintf(file, "Background_images_disabled %d\n", Background_images_disabled ? 1 : 0);
	fprintf(file, "\n");
	fprintf(file, "# Leveleditor : \n");
	fprintf(file, "Hide_Mousecursor_automatically %d\n", Hide_Mousecursor_automatically ? 1 : 0);
	fprintf(file, "\n");
	fprintf(file, "# Directories : \n");
	fprintf(file, "level_dir %s\n", level_dir.c_str());
	fprintf(file, "\n");

	const bool written = fflush(file) == 0 && !ferror(file) && fsync(fd) == 0;
	const int write_errno = errno;
	const bool closed = fclose(file) == 0;
	if (!written || !closed || rename(temp_name, kPreferencesFile) != 0) {
		printf("Warning : Couldn't save preferences file : %s\nReason : %s\n", kPreferencesFile,
		       strerror(written ? errno : write_errno));
		unlink(temp_name);
	}
}
