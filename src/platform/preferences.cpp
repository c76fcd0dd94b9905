#include "platform/preferences.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <variant>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/text_lines.h"

cPreferences* pPreferences = nullptr;

static const char* const kPreferencesFile = "preferences.ini";

// Key codes index the key-state array, which ends before SDLK_LAST.
static constexpr int kKeyMax = SDLK_LAST - 1 < 1000 ? SDLK_LAST - 1 : 1000;

// The file's sections, in the order Save writes them, and their headings.
enum PreferenceSection { kScreen, kAudio, kKeyboard, kJoystick, kSpecial, kLeveleditor, kDirectories, kSectionCount };
static const char* const kHeadings[kSectionCount] = {"Screen",  "Audio",       "Keyboard",   "Joystick",
                                                     "Special", "Leveleditor", "Directories"};

using P = cPreferences;

struct PreferenceSetting {
	using Field = std::variant<bool P::*, Uint8 P::*, Uint16 P::*, int P::*, std::string P::*>;

	const char* name; // as written in the file
	const char* old_name; // read as well; nullptr when there is none
	// A bool is a switch: any number but 0 turns it on. A number is taken
	// within [low, high] only, a text of at least low characters only.
	Field field;
	int low;
	int high;
	int default_value; // a switch's 1 or 0, a number's value
	const char* default_text;
	// Save writes the settings of a section under its heading, by place.
	PreferenceSection section;
	int place;
	// A device switch: the player's choice, and whether this run has the
	// switch off for want of the device; nullptr for the other settings.
	bool P::*chosen;
	bool P::*off_for_run;
};

static constexpr PreferenceSetting Switch(const char* name, bool P::*field, bool on, PreferenceSection section,
                                          int place, bool P::*chosen = nullptr, bool P::*off_for_run = nullptr,
                                          const char* old_name = nullptr)
{
	return {name, old_name, field, 0, 0, on ? 1 : 0, nullptr, section, place, chosen, off_for_run};
}

template <class T>
static constexpr PreferenceSetting Number(const char* name, T P::*field, int low, int high, int default_value,
                                          PreferenceSection section, int place)
{
	return {name, nullptr, field, low, high, default_value, nullptr, section, place, nullptr, nullptr};
}

static constexpr PreferenceSetting Text(const char* name, std::string P::*field, int shortest,
                                        const char* default_text, PreferenceSection section, int place)
{
	return {name, nullptr, field, shortest, 0, 0, default_text, section, place, nullptr, nullptr};
}

// In the order ParseCommand looks for the names; the file lists them by
// section and place (Screen_H before Screen_W).
const PreferenceSetting cPreferences::kSettings[] = {
	// Switch(name, field, default, section, place[, chosen, off for the run[, old name]])
	Switch("Music", &P::Music, true, kAudio, 0, &P::chosen_music_, &P::audio_off_for_run_),
	Switch("Sounds", &P::Sounds, true, kAudio, 1, &P::chosen_sounds_, &P::audio_off_for_run_),
	Switch("Fullscreen", &P::Fullscreen, true, kScreen, 0),
	Switch("Joy_enabled", &P::Joy_enabled, true, kJoystick, 0, &P::chosen_joy_enabled_, &P::joy_off_for_run_,
	       "UseJoystick"),
	Switch("Background_images_disabled", &P::Background_images_disabled, false, kSpecial, 0),
	Switch("Hide_Mousecursor_automatically", &P::Hide_Mousecursor_automatically, false, kLeveleditor, 0),
	// Number(name, field, low, high, default, section, place)
	Number("Screen_W", &P::Screen_W, 0, 1600, 320, kScreen, 2),
	Number("Screen_H", &P::Screen_H, 0, 1600, 240, kScreen, 1),
	Number("Bpp", &P::Bpp, 0, 32, 16, kScreen, 3),
	Number("Key_up", &P::Key_up, 0, kKeyMax, SDLK_UP, kKeyboard, 0),
	Number("Key_down", &P::Key_down, 0, kKeyMax, SDLK_DOWN, kKeyboard, 1),
	Number("Key_left", &P::Key_left, 0, kKeyMax, SDLK_LEFT, kKeyboard, 2),
	Number("Key_right", &P::Key_right, 0, kKeyMax, SDLK_RIGHT, kKeyboard, 3),
	Number("Key_shoot", &P::Key_shoot, 0, kKeyMax, SDLK_SPACE, kKeyboard, 4),
	Number("Joy_jump", &P::Joy_jump, 0, 50, 0, kJoystick, 1),
	Number("Joy_item", &P::Joy_item, 0, 50, 3, kJoystick, 2),
	Number("Joy_shoot", &P::Joy_shoot, 0, 50, 1, kJoystick, 3),
	Number("Joy_exit", &P::Joy_exit, 0, 50, 2, kJoystick, 4),
	// Text(name, field, shortest, default, section, place)
	Text("level_dir", &P::level_dir, 3, "data/levels", kDirectories, 0),
};

cPreferences::cPreferences() : audio_off_for_run_(false), joy_off_for_run_(false)
{
	Default();
	KeepChoices();
}

cPreferences::~cPreferences() = default;

void cPreferences::Default()
{
	for (const PreferenceSetting& setting : kSettings) {
		std::visit(
			[this, &setting](auto member) {
				using T = std::decay_t<decltype(this->*member)>;
				if constexpr (std::is_same_v<T, bool>) {
					this->*member = setting.default_value != 0;
				} else if constexpr (std::is_same_v<T, std::string>) {
					this->*member = setting.default_text;
				} else {
					this->*member = static_cast<T>(setting.default_value);
				}
			},
			setting.field);
	}
}

void cPreferences::KeepChoices()
{
	for (const PreferenceSetting& setting : kSettings) {
		if (setting.chosen) {
			this->*setting.chosen = this->*std::get<bool cPreferences::*>(setting.field);
		}
	}
}

bool cPreferences::Load()
{
	Default();
	KeepChoices();
	keep_file_.clear();
	// Only a file that is not there is "not found"; one that cannot be read
	// is reported and kept.
	struct stat st;
	if (stat(kPreferencesFile, &st) != 0 && errno == ENOENT) {
		puts("No Preferences found");
		return false;
	}
	int stopped_at = -1;
	const int reason = ReadTextFileLines(
		kPreferencesFile, PreferencesLineRules,
		[this](const std::string& line, int line_number) { ParseLine(line, line_number); }, &stopped_at);
	if (reason != 0) {
		printf("Couldn't open preferences file : %s\nReason : %s\n", kPreferencesFile, strerror(reason));
		Default();
		keep_file_ = "it could not be read at start-up and is kept as it is";
		return false;
	}
	// What follows the over-long line was never read: writing the file would
	// put the defaults in place of those settings.
	if (stopped_at >= 0) {
		printf("Warning : %s : line %d is too long, the preferences are read only up to it\n", kPreferencesFile,
		       stopped_at);
		keep_file_ = "it was read only up to line " + std::to_string(stopped_at) +
		             ", saving would lose the rest of the file";
	}
	KeepChoices();
	return true;
}

void cPreferences::ParseLine(std::string line, int line_number)
{
	std::string cleaned;
	bool bad = false;
	if (!CleanTextLine(line, PreferencesLineRules, cleaned, &bad)) {
		if (bad) {
			printf("%s : line %d Error : %s\n", kPreferencesFile, line_number, NUL_LINE_MESSAGE);
		}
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
	// A value that is no number leaves a switch or a number as it was, like
	// one out of range: letters must not unbind a key or collapse the screen.
	const bool number = IsValidNumber(text);
	const int value = StringToInt(text);

	for (const PreferenceSetting& setting : kSettings) {
		if (key != setting.name && !(setting.old_name && key == setting.old_name)) {
			continue;
		}
		std::visit(
			[this, &setting, &text, number, value, line_number](auto member) {
				using T = std::decay_t<decltype(this->*member)>;
				if constexpr (std::is_same_v<T, std::string>) {
					if (text.size() < static_cast<size_t>(setting.low)) {
						return;
					}
					// The one text is the level directory, which levels are
					// written into: it never leads out of the game's folders.
					if (!StaysInsideGameFolders(text)) {
						printf("%s : line %d Error : %s %s refused : not a folder inside the game's folder, it "
						       "stays %s\n",
						       kPreferencesFile, line_number, setting.name, MessageExcerpt(text).c_str(),
						       MessageExcerpt(this->*member).c_str());
						return;
					}
					this->*member = text;
				} else if (!number) {
					return;
				} else if constexpr (std::is_same_v<T, bool>) {
					this->*member = value != 0;
				} else {
					SetInRange(this->*member, value, setting.low, setting.high);
				}
			},
			setting.field);
		return;
	}
	printf("%s : line %d Error : ", kPreferencesFile, line_number);
	printf("%s unknown command\n", key.c_str());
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

void cPreferences::ChooseJoystick(bool on)
{
	Joy_enabled = on;
	chosen_joy_enabled_ = on;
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

std::string cPreferences::SavedText(const PreferenceSetting& setting) const
{
	return std::visit(
		[this, &setting](auto member) {
			using T = std::decay_t<decltype(this->*member)>;
			if constexpr (std::is_same_v<T, bool>) {
				bool on = this->*member;
				// A switch that is off only because this run lacks the device
				// is written as the player chose it.
				if (setting.off_for_run && this->*setting.off_for_run && !on) {
					on = this->*setting.chosen;
				}
				return std::string(on ? "1" : "0");
			} else if constexpr (std::is_same_v<T, std::string>) {
				return this->*member;
			} else {
				return std::to_string(this->*member);
			}
		},
		setting.field);
}

void cPreferences::Save()
{
	GetAudioFlags();
	if (!keep_file_.empty()) {
		printf("Warning : Couldn't save preferences file : %s\nReason : %s\n", kPreferencesFile, keep_file_.c_str());
		return;
	}

	std::string text = "### Preferences file V.1.2 from " PRODUCT_NAME " V." GAME_VERSION " #### \n\n";
	// Each section under its heading, its settings by place.
	std::vector<const PreferenceSetting*> by_place;
	for (const PreferenceSetting& setting : kSettings) {
		by_place.push_back(&setting);
	}
	std::sort(by_place.begin(), by_place.end(),
	          [](const PreferenceSetting* a, const PreferenceSetting* b) { return a->place < b->place; });
	for (int section = 0; section < kSectionCount; ++section) {
		text += std::string("# ") + kHeadings[section] + " : \n";
		for (const PreferenceSetting* setting : by_place) {
			if (setting->section == section) {
				text += std::string(setting->name) + " " + SavedText(*setting) + "\n";
			}
		}
		text += "\n";
	}

	std::string error;
	if (!WriteFileReplacing(kPreferencesFile, text, &error)) {
		printf("Warning : Couldn't save preferences file : %s\nReason : %s\n", kPreferencesFile, error.c_str());
	}
}
