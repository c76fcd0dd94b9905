// "preferences.ini": reading, writing and the start-up/exit wiring.
#include <cstdlib>
#include <dirent.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/audio.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

using Fields = std::map<std::string, std::string>;

// Every field under its name in the file, listed here apart from the code's
// own table, so that a name bound to the wrong field shows.
Fields FieldsOf(const cPreferences& p)
{
	auto b = [](bool v) { return std::string(v ? "1" : "0"); };
	auto n = [](int v) { return std::to_string(v); };
	return {{"Music", b(p.Music)},
	        {"Sounds", b(p.Sounds)},
	        {"Fullscreen", b(p.Fullscreen)},
	        {"Joy_enabled", b(p.Joy_enabled)},
	        {"Hide_Mousecursor_automatically", b(p.Hide_Mousecursor_automatically)},
	        {"Background_images_disabled", b(p.Background_images_disabled)},
	        {"Screen_W", n(p.Screen_W)},
	        {"Screen_H", n(p.Screen_H)},
	        {"Bpp", n(p.Bpp)},
	        {"Key_up", n(p.Key_up)},
	        {"Key_down", n(p.Key_down)},
	        {"Key_left", n(p.Key_left)},
	        {"Key_right", n(p.Key_right)},
	        {"Key_shoot", n(p.Key_shoot)},
	        {"Joy_shoot", n(p.Joy_shoot)},
	        {"Joy_jump", n(p.Joy_jump)},
	        {"Joy_exit", n(p.Joy_exit)},
	        {"Joy_item", n(p.Joy_item)},
	        {"level_dir", p.level_dir}};
}

struct LineCase : NamedCase {
	std::string file;
	Fields changed; // the fields that differ from the defaults afterwards
	std::string output;
};

class PreferenceLines : public testing::TestWithParam<LineCase> {};

TEST_P(PreferenceLines, LoadGivesTheFieldsAndMessages)
{
	const LineCase& c = GetParam();
	WriteFile("preferences.ini", c.file);
	cPreferences prefs;
	StdoutCapture out;
	EXPECT_TRUE(prefs.Load());
	EXPECT_EQ(out.Text(), c.output);
	Fields expected = FieldsOf(cPreferences());
	for (const auto& field : c.changed) {
		expected[field.first] = field.second;
	}
	EXPECT_EQ(FieldsOf(prefs), expected);
}

INSTANTIATE_TEST_SUITE_P(
	Cases, PreferenceLines,
	testing::Values(
		LineCase{"screen_w_in_and_out_of_range", "Screen_W 2000\nScreen_H 1600\nScreen_H -1\n", {{"Screen_H", "1600"}},
		         ""},
		LineCase{"bpp_and_pad_ranges", "Bpp 33\nBpp 8\nJoy_jump 51\nJoy_item 50\n", {{"Bpp", "8"}, {"Joy_item", "50"}},
		         ""},
		// A value that is no number keeps the setting as it was, like one out
		// of range: letters neither unbind a key nor collapse the screen.
		LineCase{"letters_keep_the_value", "Screen_W abc\nKey_up abc\nMusic x1\nBpp 8bit\nJoy_jump +3\n", {}, ""},
		LineCase{"letters_keep_a_value_read_before", "Screen_W 400\nScreen_W abc\nSounds 0\nSounds on\n",
		         {{"Screen_W", "400"}, {"Sounds", "0"}}, ""},
		// Key codes index the key-state array: SDLK_LAST (323) and above are refused.
		LineCase{"key_codes_below_sdlk_last", "Key_up 323\nKey_down 1000\nKey_left 322\n", {{"Key_left", "322"}}, ""},
		// Any number but 0 is on; a one-word line reads its own word as value,
		// which is no number and changes nothing.
		LineCase{"switches", "Music 0\nMusic 5\nSounds\nUseJoystick 0\nFullscreen 0\n"
		                     "Background_images_disabled 7\nHide_Mousecursor_automatically 1\n",
		         {{"Joy_enabled", "0"}, {"Fullscreen", "0"}, {"Background_images_disabled", "1"},
		          {"Hide_Mousecursor_automatically", "1"}},
		         ""},
		// Four characters are skipped unseen; five are read.
		LineCase{"short_lines", "Bpp\nBpp 1\n", {{"Bpp", "1"}}, ""},
		LineCase{"level_dir_length", "level_dir ab\nlevel_dir abc\n", {{"level_dir", "abc"}}, ""},
		// A tab separates like a blank; two blanks give an empty value, 0.
		LineCase{"tab_versus_two_blanks", "Key_up\t100\nKey_down  100\n", {{"Key_up", "100"}, {"Key_down", "0"}}, ""},
		// Over-long digit strings clamp and then fall out of range.
		LineCase{"huge_number", "Screen_W 99999999999999999999\n", {}, ""},
		// Keys are case sensitive; lines count from 0, skipped ones included.
		LineCase{"unknown_key", "# comment\n\nkey_up 5\n", {},
		         "preferences.ini : line 2 Error : key_up unknown command\n"},
		// Only a "#" in the first column is a comment; leading blanks stay,
		// so the first token is empty.
		LineCase{"hash_after_blank", "#Music 0\n #Music 0\n", {}, "preferences.ini : line 1 Error :  unknown command\n"},
		// Each name sets its own field, and only that one.
		LineCase{"every_name_sets_its_field",
		         "Music 0\nSounds 0\nFullscreen 0\nJoy_enabled 0\nBackground_images_disabled 1\n"
		         "Hide_Mousecursor_automatically 1\nScreen_W 800\nScreen_H 600\nBpp 32\nKey_up 119\nKey_down 115\n"
		         "Key_left 97\nKey_right 100\nKey_shoot 102\nJoy_jump 12\nJoy_item 15\nJoy_shoot 13\nJoy_exit 10\n"
		         "level_dir my/levels\n",
		         {{"Music", "0"}, {"Sounds", "0"}, {"Fullscreen", "0"}, {"Joy_enabled", "0"},
		          {"Background_images_disabled", "1"}, {"Hide_Mousecursor_automatically", "1"}, {"Screen_W", "800"},
		          {"Screen_H", "600"}, {"Bpp", "32"}, {"Key_up", "119"}, {"Key_down", "115"}, {"Key_left", "97"},
		          {"Key_right", "100"}, {"Key_shoot", "102"}, {"Joy_jump", "12"}, {"Joy_item", "15"},
		          {"Joy_shoot", "13"}, {"Joy_exit", "10"}, {"level_dir", "my/levels"}},
		         ""},
		// Every number takes the top of its range and refuses one more.
		LineCase{"every_number_at_its_top",
		         "Screen_W 1600\nScreen_W 1601\nScreen_H 1600\nScreen_H 1601\nBpp 32\nBpp 33\n"
		         "Key_up 322\nKey_up 323\nKey_down 322\nKey_down 323\nKey_left 322\nKey_left 323\n"
		         "Key_right 322\nKey_right 323\nKey_shoot 322\nKey_shoot 323\n"
		         "Joy_jump 50\nJoy_jump 51\nJoy_item 50\nJoy_item 51\nJoy_shoot 50\nJoy_shoot 51\n"
		         "Joy_exit 50\nJoy_exit 51\n",
		         {{"Screen_W", "1600"}, {"Screen_H", "1600"}, {"Bpp", "32"}, {"Key_up", "322"}, {"Key_down", "322"},
		          {"Key_left", "322"}, {"Key_right", "322"}, {"Key_shoot", "322"}, {"Joy_jump", "50"},
		          {"Joy_item", "50"}, {"Joy_shoot", "50"}, {"Joy_exit", "50"}},
		         ""},
		// Every number takes 0 and refuses -1.
		LineCase{"every_number_at_zero",
		         "Screen_W 0\nScreen_W -1\nScreen_H 0\nScreen_H -1\nBpp 0\nBpp -1\n"
		         "Key_up 0\nKey_up -1\nKey_down 0\nKey_down -1\nKey_left 0\nKey_left -1\n"
		         "Key_right 0\nKey_right -1\nKey_shoot 0\nKey_shoot -1\n"
		         "Joy_jump 0\nJoy_jump -1\nJoy_item 0\nJoy_item -1\nJoy_shoot 0\nJoy_shoot -1\n"
		         "Joy_exit 0\nJoy_exit -1\n",
		         {{"Screen_W", "0"}, {"Screen_H", "0"}, {"Bpp", "0"}, {"Key_up", "0"}, {"Key_down", "0"},
		          {"Key_left", "0"}, {"Key_right", "0"}, {"Key_shoot", "0"}, {"Joy_jump", "0"}, {"Joy_item", "0"},
		          {"Joy_shoot", "0"}, {"Joy_exit", "0"}},
		         ""},
		// A line of 500 characters ends the reading, saying so; the lines before stand.
		LineCase{"line_of_500", "Screen_W 400\n" + std::string(500, 'x') + "\nScreen_H 400\n", {{"Screen_W", "400"}},
		         "Warning : preferences.ini : line 1 is too long, the preferences are read only up to it\n"}));

// Levels are written into the level directory: a value from the file that
// would lead out of the game's folders (absolute, "..", a link out) is
// refused, saying so, and the directory stays as it was.
TEST(Preferences, TheLevelDirectoryStaysAmongTheGameFolders)
{
	LinkGameData();  // the game's data may be a link to where it is installed
	ASSERT_EQ(system("mkdir -p real/levels && ln -s / root && ln -s real inlink && ln -s ../.. up"), 0);
	const std::string long_name = "/" + std::string(100, 'a');
	const struct {
		std::string value;
		bool taken;
	} cases[] = {
		{"///", false},          {"/tmp", false},          {"data/../..", false}, {"../levels", false},
		{"root/tmp", false},     {"up/levels", false},     {"root", false},       {long_name, false},
		{"my/levels", true},     {"data/levels", true},    {"real/levels", true}, {"inlink/levels", true},
		{"data/levels/", true},  {"./mylevels", true},
	};
	for (const auto& c : cases) {
		WriteFile("preferences.ini", "level_dir " + c.value + "\n");
		cPreferences prefs;
		StdoutCapture out;
		EXPECT_TRUE(prefs.Load());
		const std::string quoted = c.value.size() > 60 ? c.value.substr(0, 60) + "..." : c.value;
		EXPECT_EQ(out.Text(), c.taken ? std::string()
		                              : "preferences.ini : line 0 Error : level_dir " + quoted +
		                                    " refused : not a folder inside the game's folder, it stays "
		                                    "data/levels\n")
			<< c.value;
		EXPECT_EQ(prefs.level_dir, c.taken ? c.value : std::string("data/levels")) << c.value;
	}
}

// A line too long for the reader ends the reading, and what follows it was
// never read: the game says so, and the exit does not write the defaults
// over those settings.
TEST(Preferences, AFileReadOnlyInPartIsReportedAndNotSavedOver)
{
	const std::string file = "Key_up 119\n# " + std::string(600, '-') + "\nKey_down 115\nMusic 0\n";
	WriteFile("preferences.ini", file);
	cPreferences prefs;
	StdoutCapture out;
	EXPECT_TRUE(prefs.Load());
	EXPECT_EQ(prefs.Key_up, 119);
	EXPECT_EQ(prefs.Key_down, SDLK_DOWN);
	prefs.Save();
	EXPECT_EQ(out.Text(), "Warning : preferences.ini : line 1 is too long, the preferences are read only up to it\n"
	                      "Warning : Couldn't save preferences file : preferences.ini\n"
	                      "Reason : it was read only up to line 1, saving would lose the rest of the file\n");
	EXPECT_EQ(ReadFile("preferences.ini"), file);
}

TEST(Preferences, MissingFileKeepsTheDefaults)
{
	cPreferences prefs;
	prefs.Screen_W = 100;
	StdoutCapture out;
	EXPECT_FALSE(prefs.Load());
	EXPECT_EQ(out.Text(), "No Preferences found\n");
	EXPECT_EQ(FieldsOf(prefs), FieldsOf(cPreferences()));
}

TEST(Preferences, SaveWritesTheLayoutAndReadsBack)
{
	cPreferences prefs;
	prefs.Save();
	EXPECT_EQ(ReadFile("preferences.ini"), kDefaultPreferencesFile);

	prefs.Music = false;
	prefs.Fullscreen = false;
	prefs.Joy_enabled = false;
	prefs.Hide_Mousecursor_automatically = true;
	prefs.Background_images_disabled = true;
	prefs.Screen_W = 800;
	prefs.Screen_H = 600;
	prefs.Bpp = 32;
	prefs.Key_up = 'w';
	prefs.Key_down = 's';
	prefs.Key_left = 'a';
	prefs.Key_right = 'd';
	prefs.Key_shoot = 'f';
	prefs.Joy_shoot = 13;
	prefs.Joy_jump = 12;
	prefs.Joy_exit = 10;
	prefs.Joy_item = 15;
	prefs.level_dir = "my/levels";
	prefs.Save();

	cPreferences loaded;
	StdoutCapture out;
	EXPECT_TRUE(loaded.Load());
	EXPECT_EQ(out.Text(), "");
	EXPECT_EQ(FieldsOf(loaded), FieldsOf(prefs));
}

// What a value that is no number left alone is written back as it was.
TEST(Preferences, ValuesThatAreNoNumberAreNotSavedBack)
{
	WriteFile("preferences.ini", "Screen_W abc\nKey_up abc\nMusic x1\nMusic 0\nMusic x1\n");
	cPreferences prefs;
	ASSERT_TRUE(prefs.Load());
	prefs.Save();
	const std::string saved = ReadFile("preferences.ini");
	for (const char* line : {"Screen_W 320\n", "Key_up 273\n", "Music 0\n"}) {
		EXPECT_NE(saved.find(line), std::string::npos) << line << saved;
	}
}

TEST(Preferences, SaveTakesTheAudioSwitchesFromTheAudioObject)
{
	cPreferences prefs;
	cAudio audio;
	pAudio = &audio;
	prefs.ApplyAudio();
	EXPECT_TRUE(audio.music_enabled);
	EXPECT_TRUE(audio.sound_enabled);
	audio.music_enabled = false; // F11 during the run
	prefs.Save();
	pAudio = nullptr;
	EXPECT_FALSE(prefs.Music);
	EXPECT_TRUE(prefs.Sounds);
	EXPECT_NE(ReadFile("preferences.ini").find("Music 0\nSounds 1\n"), std::string::npos);
}

TEST(Preferences, FailedSaveWarnsAndLeavesNoFileBehind)
{
	// A directory in the file's place: the write cannot replace it.
	ASSERT_EQ(mkdir("preferences.ini", 0755), 0);
	cPreferences prefs;
	StdoutCapture out;
	prefs.Save();
	EXPECT_EQ(out.Text().rfind("Warning : Couldn't save preferences file : preferences.ini\nReason : ", 0), 0u);
	// Nothing but the directory is left: no temporary file.
	DIR* dir = opendir(".");
	ASSERT_NE(dir, nullptr);
	int entries = 0;
	while (dirent* entry = readdir(dir)) {
		const std::string name = entry->d_name;
		if (name != "." && name != "..") {
			++entries;
			EXPECT_EQ(name, "preferences.ini");
		}
	}
	closedir(dir);
	EXPECT_EQ(entries, 1);
}

TEST(Preferences, SaveReplacesTheWholeFile)
{
	WriteFile("preferences.ini", std::string(5000, '#'));
	chmod("preferences.ini", 0640);
	cPreferences prefs;
	prefs.Save();
	EXPECT_EQ(ReadFile("preferences.ini"), kDefaultPreferencesFile);
	struct stat st;
	ASSERT_EQ(stat("preferences.ini", &st), 0);
	EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(Preferences, DevicesMissingForOneRunKeepThePlayersChoice)
{
	WriteFile("preferences.ini", "Music 1\nSounds 0\nJoy_enabled 1\n");
	cPreferences prefs;
	ASSERT_TRUE(prefs.Load());
	cAudio audio;
	pAudio = &audio;
	prefs.SwitchOffAudioForRun();
	prefs.SwitchOffJoystickForRun();
	prefs.ApplyAudio();
	EXPECT_FALSE(prefs.Music);
	EXPECT_FALSE(prefs.Joy_enabled);
	EXPECT_FALSE(audio.music_enabled);
	prefs.Save();
	std::string saved = ReadFile("preferences.ini");
	EXPECT_NE(saved.find("Music 1\nSounds 0\n"), std::string::npos) << saved;
	EXPECT_NE(saved.find("Joy_enabled 1\n"), std::string::npos) << saved;

	// Switched on again by the player during the run: saved as on.
	audio.sound_enabled = true;
	prefs.Save();
	pAudio = nullptr;
	saved = ReadFile("preferences.ini");
	EXPECT_NE(saved.find("Music 1\nSounds 1\n"), std::string::npos) << saved;
}

TEST(Preferences, EachAudioSwitchKeepsItsOwnChoice)
{
	// The other way round from the test above: music chosen off, sounds on.
	WriteFile("preferences.ini", "Music 0\nSounds 1\n");
	cPreferences prefs;
	ASSERT_TRUE(prefs.Load());
	prefs.SwitchOffAudioForRun();
	EXPECT_FALSE(prefs.Sounds);
	prefs.Save();
	const std::string saved = ReadFile("preferences.ini");
	EXPECT_NE(saved.find("Music 0\nSounds 1\n"), std::string::npos) << saved;
}

TEST(Preferences, StartUpReadsThemAndTheExitHandlerWritesThem)
{
	LinkGameData();
	WriteFile("preferences.ini", "Screen_W 400\nMusic 1\nSounds 1\nJoy_enabled 1\nlevel_dir my_levels\n");
	// No sound device for this run (the mixer cannot open), and no pad on this machine.
	setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
	std::string output;
	EXPECT_EQ(RunGameBinary({}, &output, 1500), 0);
	const std::string saved = ReadFile("preferences.ini");
	EXPECT_EQ(saved.rfind("### Preferences file V.1.2 from Quillbrook V.0.97 #### \n", 0), 0u) << saved;
	for (const char* line : {"Screen_W 400\n", "Music 1\n", "Sounds 1\n", "Joy_enabled 1\n", "level_dir my_levels\n"}) {
		EXPECT_NE(saved.find(line), std::string::npos) << line;
	}
}

} // namespace

// Only a file that is not there is "not found": one that cannot be read is
// reported with its reason and left as it is at exit, so the player's keys
// and switches are never replaced by the defaults.
TEST(Preferences, UnreadableFileIsReportedAndKept)
{
	const std::string saved = "Key_up 119\nMusic 0\n";
	WriteFile("preferences.ini", saved);
	StdoutCapture out;
	fflush(stdout);
	const pid_t pid = fork();
	if (pid == 0) {
		// Another user cannot enter the test's private folder (root could).
		if (setegid(65534) != 0 || seteuid(65534) != 0) {
			_exit(3);
		}
		cPreferences prefs;
		const bool loaded = prefs.Load();
		prefs.Save();
		fflush(stdout);
		_exit(!loaded && prefs.Key_up == SDLK_UP ? 0 : 4);
	}
	int status = 0;
	ASSERT_EQ(waitpid(pid, &status, 0), pid);
	const std::string text = out.Text();
	ASSERT_TRUE(WIFEXITED(status));
	EXPECT_EQ(WEXITSTATUS(status), 0) << text;
	EXPECT_EQ(text, "Couldn't open preferences file : preferences.ini\nReason : Permission denied\n"
	                "Warning : Couldn't save preferences file : preferences.ini\n"
	                "Reason : it could not be read at start-up and is kept as it is\n");
	EXPECT_EQ(ReadFile("preferences.ini"), saved);

	// A folder in its place cannot be read either.
	ASSERT_EQ(unlink("preferences.ini"), 0);
	ASSERT_EQ(mkdir("preferences.ini", 0755), 0);
	cPreferences prefs;
	StdoutCapture again;
	EXPECT_FALSE(prefs.Load());
	EXPECT_EQ(again.Text(), "Couldn't open preferences file : preferences.ini\nReason : Is a directory\n");
}

TEST(Preferences, ALineHoldingANulByteIsRefused)
{
	WriteFile("preferences.ini", std::string("level_dir l\x1e\0\nKey_up 119\n", 25));
	cPreferences prefs;
	StdoutCapture out;
	ASSERT_TRUE(prefs.Load());
	EXPECT_EQ(out.Text(), "preferences.ini : line 0 Error : the line holds a NUL character\n");
	EXPECT_EQ(prefs.level_dir, "data/levels");
	EXPECT_EQ(prefs.Key_up, 119);
}
