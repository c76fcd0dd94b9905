/*
 * Sets up the surroundings the game's code expects, and gives tests ways to look at what it did.
 * ScreenTest fills the global screen and preferences, and GameTest builds the singletons on top of
 * them, so its SetUp has to run the base one first. The helpers work on the same globals: the
 * pixel readers need Screen, EnableSound needs pAudio, and the clock functions replace the two
 * function pointers Framerate calls. Files are found relative to the working directory, except for
 * the fonts and the temporary capture file.
 */
#include "support/fixture.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "core/animation.h"
#include "core/object_arrays.h"
#include "editor/dialog.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "hud/hud_manager.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "savegame/savegame.h"
#include "support/singletons.h"

static void NoLauncher() {}

void ScreenTest::SetUp()
{
	StartLauncher = NoLauncher;
	ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
	// The depth has to stay 16 bits: ScreenPixel and LitPixels read the surface as Uint16 values.
	Screen = SDL_SetVideoMode(320, 240, 16, SDL_FULLSCREEN | SDL_RLEACCEL | SDL_HWACCEL);
	ASSERT_NE(Screen, nullptr) << SDL_GetError();
	InitColors();
	SDL_ShowCursor(SDL_DISABLE);
	KeyState = SDL_GetKeyState(nullptr);
	if (!pPreferences) {
		pPreferences = new cPreferences();
	}
}

void ScreenTest::TearDown()
{
	if (pLevel) {
		pLevel->Unload();
	} else {
		ClearObjectArrays();
	}
	FreeRetiredObjects();
	delete pPreferences;
	pPreferences = nullptr;
	SDL_Quit();
	// The display surface belongs to SDL and goes with SDL_Quit, so the pointer is only cleared,
	// not freed.
	Screen = nullptr;
}

void GameTest::SetUp()
{
	ScreenTest::SetUp();
	// Without a world list the overworld ends the program: an empty one will do.
	struct stat data_dir;
	// lstat looks at the link itself. A linked data folder is the repository's, as LinkGameData
	// makes it, and nothing may be written there.
	const bool linked = lstat("data", &data_dir) == 0 && S_ISLNK(data_dir.st_mode);
	if (!linked && access("data/world/worlds.txt", F_OK) != 0) {
		mkdir("data", 0755);
		mkdir("data/world", 0755);
		WriteFile("data/world/worlds.txt", "");
	}
	CreateGameSingletons();
}

void GameTest::TearDown()
{
	// Replaces ScreenTest::TearDown rather than calling it, because the exit handler already frees
	// the preferences.
	FreeGameSingletons();
	Screen = nullptr;
}

StdoutCapture::StdoutCapture() : done_(false)
{
	// Text still buffered from before the capture goes to the old target first; otherwise it would
	// turn up in the captured file.
	fflush(stdout);
	char name[] = "/tmp/qb_stdout_XXXXXX";
	const int fd = mkstemp(name);
	path_ = name;
	saved_fd_ = dup(fileno(stdout));
	dup2(fd, fileno(stdout));
	close(fd);
}

StdoutCapture::~StdoutCapture()
{
	// Puts standard output back even when the test never asked for the text.
	Text();
}

std::string StdoutCapture::Text()
{
	if (!done_) {
		// Flushing must come before the switch back, or the last buffered text would miss the
		// file. Later calls return the stored text.
		fflush(stdout);
		dup2(saved_fd_, fileno(stdout));
		close(saved_fd_);
		text_ = ReadFile(path_);
		unlink(path_.c_str());
		done_ = true;
	}
	return text_;
}

void LinkGameData()
{
	if (access("data", F_OK) != 0) {
		if (symlink(QB_SOURCE_DIR "/data", "data") != 0) {
			perror("symlink data");
		}
	}
}

bool OpenGameFonts()
{
	if (!TTF_WasInit() && TTF_Init() == -1) {
		return false;
	}
	if (!Font) {
		Font = TTF_OpenFont(QB_SOURCE_DIR "/data/font/bluebold.ttf", 26);
	}
	if (!FontSmall) {
		FontSmall = TTF_OpenFont(QB_SOURCE_DIR "/data/font/bluebold.ttf", 16);
	}
	return Font && FontSmall;
}

const char* const kDefaultPreferencesFile =
	"### Preferences file V.1.2 from Quillbrook V.0.97 #### \n\n"
	"# Screen : \nFullscreen 1\nScreen_H 240\nScreen_W 320\nBpp 16\n\n"
	"# Audio : \nMusic 1\nSounds 1\n\n"
	"# Keyboard : \nKey_up 273\nKey_down 274\nKey_left 276\nKey_right 275\nKey_shoot 32\n\n"
	"# Joystick : \nJoy_enabled 1\nJoy_jump 0\nJoy_item 3\nJoy_shoot 1\nJoy_exit 2\n\n"
	"# Special : \nBackground_images_disabled 0\n\n"
	"# Leveleditor : \nHide_Mousecursor_automatically 0\n\n"
	"# Directories : \nlevel_dir data/levels\n\n";

void WriteFile(const std::string& path, const std::string& text)
{
	std::ofstream out(path, std::ios::binary);
	out << text;
}

std::string ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream buffer;
	buffer << in.rdbuf();
	return buffer.str();
}

int RunGameBinary(const std::vector<std::string>& args, std::string* output, int stop_after_ms,
                  const std::function<void()>& in_child)
{
	const std::string out_path = "game_binary_output.txt";
	const pid_t pid = fork();
	if (pid == 0) {
		if (!freopen(out_path.c_str(), "w", stdout)) {
			_exit(126);
		}
		std::vector<char*> argv;
		argv.push_back(const_cast<char*>(QB_GAME_BINARY));
		for (const std::string& a : args) {
			argv.push_back(const_cast<char*>(a.c_str()));
		}
		argv.push_back(nullptr);
		if (in_child) {
			in_child();
		}
		execv(QB_GAME_BINARY, argv.data());
		// Reached only when execv fails. _exit skips the exit handlers and stdio buffers the child
		// copied from the test process.
		_exit(127);
	}
	int status = 0;
	if (stop_after_ms > 0) {
		usleep(stop_after_ms * 1000);
		kill(pid, SIGTERM);
		// Waits up to 2000 * 10 ms, about 20 seconds, for the game to quit by itself.
		for (int i = 0; i < 2000 && waitpid(pid, &status, WNOHANG) == 0; ++i) {
			usleep(10000);
		}
		// If the loop already collected the child, waitpid returns -1 here, not 0, so the kill is
		// skipped and status keeps the loop's value.
		if (waitpid(pid, &status, WNOHANG) == 0) {
			kill(pid, SIGKILL);
			waitpid(pid, &status, 0);
			*output = ReadFile(out_path);
			return -1;
		}
	} else {
		waitpid(pid, &status, 0);
	}
	*output = ReadFile(out_path);
	return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Uint16 ScreenPixel(int x, int y)
{
	SDL_LockSurface(Screen);
	// pitch counts bytes, so the row offset is added before the cast to Uint16. Unlike LitPixels
	// this does not clip: x and y must lie on the screen.
	const Uint16 pixel = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch)[x];
	SDL_UnlockSurface(Screen);
	return pixel;
}

int LitPixels(int x, int y, int w, int h)
{
	int lit = 0;
	SDL_LockSurface(Screen);
	for (int py = y; py < y + h; ++py) {
		for (int px = x; px < x + w; ++px) {
			if (px < 0 || py < 0 || px >= Screen->w || py >= Screen->h) {
				continue;
			}
			const Uint16* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + py * Screen->pitch);
			lit += row[px] != 0;
		}
	}
	SDL_UnlockSurface(Screen);
	return lit;
}

int SoundsAsked(const std::string& printed, const std::string& file)
{
	// The newline at the end keeps a longer file name with the same beginning from being counted.
	const std::string line = "Couldn't find sound file : " + file + "\n";
	int n = 0;
	for (size_t at = printed.find(line); at != std::string::npos; at = printed.find(line, at + 1)) {
		++n;
	}
	return n;
}

// A failed ASSERT leaves only this function; the calling test goes on unless it checks for the
// failure.
void EnableSound()
{
	ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
	pAudio->sound_enabled = true;
	ASSERT_TRUE(pAudio->Init());
}

void PlaceSprite(cSprite* sprite, double x, double y, int w, int h)
{
	sprite->posx = x;
	sprite->posy = y;
	sprite->rect.x = RectCoord(x);
	sprite->rect.y = RectCoord(y);
	sprite->rect.w = static_cast<Uint16>(w);
	sprite->rect.h = static_cast<Uint16>(h);
}

Uint32 ClockNow = 0;
Uint32 ClockStep = 1;
int ClockReads = 0;

static Uint32 SteppingTicks()
{
	++ClockReads;
	ClockNow += ClockStep;
	return ClockNow;
}

static void NoDelay(Uint32) {}

void UseGameClock()
{
	// The clock must be in place before TicksLast is read. That reading gives 31 and the next one
	// 62, so a frame sees 31 ms, close to the 1000 / 32 = 31.25 ms of the target rate.
	UseSteppingClock(0, 31);
	Framerate.TargetFps = 32.0;
	Framerate.TicksLast = Framerate.GetTicks();
	Framerate.SpeedFactor = 1.0;
}

void UseSteppingClock(Uint32 start, Uint32 step)
{
	ClockNow = start;
	ClockStep = step;
	ClockReads = 0;
	Framerate.GetTicks = SteppingTicks;
	Framerate.Delay = NoDelay;
}
