/*
 * Gives the harnesses a throw-away directory to run the game in, and the file and text helpers for
 * their checks. EnterScratchDir has to run before SetUpGame: it moves into the new directory,
 * where SetUpGame creates data/ and savegames/ by relative paths, and it names the dummy drivers
 * that SDL_Init picks up. ScratchDir keeps the directory's name for the exit handler that deletes
 * the tree. Levels and world files are copied into that tree; pictures, sounds, music and fonts
 * are linked.
 */
#include "fuzz/fuzz_support.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "app/game.h"
#include "core/object_arrays.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/audio.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/png.h"
#include "support/singletons.h"

#ifndef QB_SOURCE_DIR
#define QB_SOURCE_DIR "."
#endif

namespace {

// Stays empty until the directory exists and is the working one, so the clean-up has nothing to
// delete before that.
std::string ScratchDir;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*)
{
	return remove(path);
}

void RemoveScratchDir()
{
	if (!ScratchDir.empty()) {
		// FTW_DEPTH hands over a directory after its contents, as remove takes only empty ones.
		// FTW_PHYS does not follow links: without it the walk would go through data/sounds into
		// the repository and delete its files.
		nftw(ScratchDir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
	}
}

std::string Absolute(const std::string& cwd, const std::string& path)
{
	return (path.empty() || path[0] == '/') ? path : cwd + "/" + path;
}

// libFuzzer's flags that name a file or a directory.
const char* const kPathFlags[] = {"-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-seed_inputs=",
                                  "-features_dir=", "-merge_control_file=", "-minimized_crash_output="};

void NoLauncher() {}

void Link(const std::string& target, const std::string& name)
{
	if (symlink(target.c_str(), name.c_str()) != 0) {
		perror(name.c_str());
	}
}

void CopyFile(const std::string& from, const std::string& to)
{
	WriteFile(to, ReadFile(from));
}

}  // namespace

void EnterScratchDir(int* argc, char*** argv)
{
	char cwd_buffer[PATH_MAX];
	if (!getcwd(cwd_buffer, sizeof(cwd_buffer))) {
		perror("getcwd");
		exit(1);
	}
	const std::string cwd = cwd_buffer;
	// The rewritten arguments live as long as the process.
	static std::vector<std::string> args;
	static std::vector<char*> pointers;
	for (int i = 0; i < *argc; ++i) {
		std::string arg = (*argv)[i];
		if (i > 0 && !arg.empty() && arg[0] != '-') {
			arg = Absolute(cwd, arg);
		}
		for (const char* flag : kPathFlags) {
			const size_t n = strlen(flag);
			if (arg.compare(0, n, flag) == 0) {
				// With /home/u as the working directory, -dict=words.txt becomes
				// -dict=/home/u/words.txt; an empty value stays empty.
				arg = flag + Absolute(cwd, arg.substr(n));
			}
		}
		args.push_back(arg);
	}
	// Pointers are taken only once args is complete: a push_back that grows the vector moves the
	// strings, and a short one may keep its characters inside itself.
	for (std::string& arg : args) {
		pointers.push_back(&arg[0]);
	}
	pointers.push_back(nullptr);
	*argv = pointers.data();

	const char* tmp = getenv("TMPDIR");
	std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/qb_fuzz_XXXXXX";
	// mkdtemp writes the name it chose over the six X, so dir holds the real path afterwards.
	if (!mkdtemp(&dir[0]) || chdir(dir.c_str()) != 0) {
		perror("scratch directory");
		exit(1);
	}
	ScratchDir = dir;
	atexit(RemoveScratchDir);
	setenv("SDL_VIDEODRIVER", "dummy", 1);
	setenv("SDL_AUDIODRIVER", "dummy", 1);
}

void SetUpGame(bool play)
{
	StartLauncher = NoLauncher;
	if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0) {
		fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
		exit(1);
	}
	Screen = SDL_SetVideoMode(320, 240, 16, SDL_FULLSCREEN | SDL_RLEACCEL | SDL_HWACCEL);
	if (!Screen) {
		fprintf(stderr, "SDL_SetVideoMode: %s\n", SDL_GetError());
		exit(1);
	}
	InitColors();
	SDL_ShowCursor(SDL_DISABLE);
	KeyState = SDL_GetKeyState(nullptr);
	pPreferences = new cPreferences();
	if (!play) {
		return;
	}

	const std::string source = QB_SOURCE_DIR "/data/";
	mkdir("data", 0755);
	mkdir("data/pixmaps", 0755);
	mkdir("data/levels", 0755);
	mkdir("savegames", 0755);
	mkdir("screenshots", 0755);
	for (const char* name : {"sounds", "music", "font"}) {
		Link(source + name, std::string("data/") + name);
	}
	// data/pixmaps is a real directory with one link for each entry, so a new directory made in it
	// does not appear in the repository.
	if (DIR* dir = opendir((source + "pixmaps").c_str())) {
		while (const dirent* entry = readdir(dir)) {
			const std::string name = entry->d_name;
			if (name != "." && name != "..") {
				Link(source + "pixmaps/" + name, "data/pixmaps/" + name);
			}
		}
		closedir(dir);
	}
	WriteSolidPng("data/pixmaps/tiles/a.png", 8, 8, 255, 0, 0, 255, true);
	WriteSolidPng("data/pixmaps/old_pixmaps/tiles/old.png", 8, 8, 0, 255, 0, 255, true);
	WriteFile("data/pixmaps/tiles/broken.png", "this is no picture");
	CopyShippedLevels();
	// The world files are copies too: the world harnesses write their own.
	mkdir("data/world", 0755);
	mkdir("data/world/world_1", 0755);
	CopyFile(source + "world/worlds.txt", "data/world/worlds.txt");
	CopyFile(source + "world/world_1/world.txt", "data/world/world_1/world.txt");

	if (TTF_Init() == 0) {
		Font = TTF_OpenFont("data/font/bluebold.ttf", 26);
		FontSmall = TTF_OpenFont("data/font/bluebold.ttf", 16);
	}
	// As the game's start-up reserves them.
	MassiveObjects.reserve(1000);
	PassiveObjects.reserve(1000);
	ActiveObjects.reserve(500);
	EnemyObjects.reserve(500);
	CreateGameSingletons();
	// A finished level or a game over would run the overworld's or the main
	// menu's loop, which wait for keys: here they simply end the level.
	PlayerHooks.enter_overworld = NoAction;
	PlayerHooks.restart_game = NoAction;
}

void CopyShippedLevels()
{
	if (DIR* dir = opendir(QB_SOURCE_DIR "/data/levels")) {
		while (const dirent* entry = readdir(dir)) {
			const std::string name = entry->d_name;
			// Takes pelm_1.txt, but not ".", ".." or a bare .txt. Files of other names already in
			// data/levels stay.
			if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) {
				CopyFile(std::string(QB_SOURCE_DIR "/data/levels/") + name, "data/levels/" + name);
			}
		}
		closedir(dir);
	}
}

void WriteFile(const std::string& path, const std::string& text)
{
	// Binary mode and the explicit length keep the fuzzer's bytes as they are, zero bytes too. The
	// stream closes on return, so the game can read the file at once.
	std::ofstream out(path, std::ios::binary | std::ios::trunc);
	out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string ReadFile(const std::string& path)
{
	std::ifstream in(path, std::ios::binary);
	std::stringstream buffer;
	buffer << in.rdbuf();
	return buffer.str();
}

std::string WithoutDateLine(const std::string& text)
{
	const size_t first = text.find('\n');
	if (first == std::string::npos) {
		return text;
	}
	const size_t second = text.find('\n', first + 1);
	// "a\nDATE\nb" gives "a\nb", and a text that ends within its second line keeps just the first.
	return text.substr(0, first + 1) + (second == std::string::npos ? "" : text.substr(second + 1));
}

void FuzzTrap(const char* what, const std::string& detail)
{
	fflush(stdout);
	fprintf(stderr, "\n==== FUZZ CHECK FAILED: %s\n%s\n", what, detail.c_str());
	fflush(stderr);
	// abort runs no exit handlers, so the scratch directory of a failed check stays on disk.
	abort();
}

std::string FirstDifference(const std::string& a, const std::string& b)
{
	std::istringstream sa(a);
	std::istringstream sb(b);
	std::string la;
	std::string lb;
	for (int line = 1;; ++line) {
		const bool ga = static_cast<bool>(std::getline(sa, la));
		const bool gb = static_cast<bool>(std::getline(sb, lb));
		// Reached for "a\n" and "a": getline reads the line a from both, then both end. Equal
		// texts would end here too, but FUZZ_CHECK builds its detail only after the comparison has
		// failed.
		if (!ga && !gb) {
			return "the texts differ only in their last line feed";
		}
		if (!ga || !gb || la != lb) {
			std::ostringstream out;
			out << "line " << line << ":\n  first:  " << (ga ? "\"" + la + "\"" : "(end of text)")
			    << "\n  second: " << (gb ? "\"" + lb + "\"" : "(end of text)");
			return out.str();
		}
	}
}
