#include "app/game.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <unistd.h>

#include "app/input.h"
#include "core/animation.h"
#include "core/collision_index.h"
#include "core/object_arrays.h"
#include "editor/dialog.h"
#include "editor/level_editor.h"
#include "editor/mouse_cursor.h"
#include "hud/debug_display.h"
#include "hud/hud_manager.h"
#include "level/level.h"
#include "menu/menu_screens.h"
#include "objects/player.h"
#include "overworld/overworld.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/hooks.h"
#include "platform/image_manager.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "savegame/savegame.h"

void (*StartLauncher)() = ExecConsoleLauncher;

// The exit handler is called directly and again from atexit: its work, the
// launcher above all, is done once for each start of the game.
static bool exit_done = false;

void ExecConsoleLauncher()
{
	if (chdir("/usr/gp2x") != 0) {
		// Not on the console: the exec below fails too and the process ends.
	}
	// execl returns only when it fails, so after a successful call nothing of this program is left
	// to run. The null is cast because a variadic argument list has to end in a real char pointer.
	execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}

// Fatal start-up errors end through the exit handler with a failure code.
static void FatalSdlError(const char* what)
{
	printf("Error : %s\nReason : %s\n", what, SDL_GetError());
	exit(1);
}

int GameMain(int argc, char** argv)
{
	std::string level_file;
	if (argc >= 2) {
		const std::string arg = argv[1];
		if (arg == "--help" || arg == "-h") {
			printf("%s V.%s\n\n", PRODUCT_NAME, GAME_VERSION);
			printf("Usage: %s [OPTIONS] [LEVELFILE]\n", argv[0]);
			puts("Where LEVELFILE is the name of the level to play or OPTIONS is one of the following.");
			puts("-h, --help\tDisplay this message");
			puts("-v, --version\tShow the version of this binary");
			return 0;
		}
		if (arg == "--version" || arg == "-v") {
			printf("%s %s\n", PRODUCT_NAME, GAME_VERSION);
			return 0;
		}
		printf("Unknown argument %s\n", argv[1]);
		if (argc == 2) {
			level_file = arg;
		}
	}

	CameraY = 0.0;
	EditorEnabled = 0;
	CameraX = 0.0;
	GameDebug = false;

	MassiveObjects.reserve(1000);
	PassiveObjects.reserve(1000);
	ActiveObjects.reserve(500);
	EnemyObjects.reserve(500);

	srand(static_cast<unsigned int>(time(nullptr)));
	atexit(ExitGame);
	// A file-size limit makes a write fail (reported, the old file kept)
	// instead of killing the game in the middle of a save.
	signal(SIGXFSZ, SIG_IGN);

	InitGame(level_file);
	MainLoop();
	ExitGame();
	return 0;
}

static bool AllDigits(const std::string& text, size_t from, size_t to)
{
	if (from >= to) {
		return false;
	}
	for (size_t i = from; i < to; ++i) {
		if (!isdigit(static_cast<unsigned char>(text[i]))) {
			return false;
		}
	}
	return true;
}

static bool EndsWith(const std::string& text, const char* end)
{
	const size_t n = strlen(end);
	return text.size() > n && text.compare(text.size() - n, n, end) == 0;
}

void RemoveStaleSaves()
{
	struct Folder {
		std::string path;
		std::function<bool(const std::string&)> writes;
	};
	const std::string level_dir = pPreferences->level_dir;
	const Folder folders[] = {
		{".", [](const std::string& name) { return name == "preferences.ini"; }},
		{"savegames", [](const std::string& name) { return EndsWith(name, ".sav") && AllDigits(name, 0, name.size() - 4); }},
		{"screenshots",
		 [](const std::string& name) { return name.size() == 7 && EndsWith(name, ".bmp") && AllDigits(name, 0, 3); }},
		{level_dir, [](const std::string& name) { return EndsWith(name, ".txt"); }},
	};
	for (const Folder& folder : folders) {
		// Only the game's own folders, as the writer may write them.
		if (folder.path != "." && (IsSymlink(folder.path) || !StaysInsideGameFolders(folder.path))) {
			continue;
		}
		const std::string prefix = folder.path == "." ? std::string() : folder.path + "/";
		for (const std::string& name : RemoveStaleTemporaryFiles(folder.path, folder.writes)) {
			printf("Removed %s%s : the temporary file of a save that never ended\n", prefix.c_str(), name.c_str());
		}
	}
}

void InitGame(const std::string& level_file)
{
	exit_done = false;
	pPreferences = new cPreferences();
	pPreferences->Load();
	RemoveStaleSaves();
	pImageManager = new cImageManager();
	pOverworld = new cOverworld();

	if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) == -1) {
		FatalSdlError("SDL initialization failed");
	}
	if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) == -1) {
		printf("Warning : SDL Joystick initialization failed\nReason : %s\n", SDL_GetError());
		pPreferences->SwitchOffJoystickForRun();
	}
	if (SDL_InitSubSystem(SDL_INIT_AUDIO) == -1) {
		printf("Warning : SDL Audio initialization failed\nReason : %s\n", SDL_GetError());
		pPreferences->SwitchOffAudioForRun();
	}

	pAudio = new cAudio();
	pPreferences->ApplyAudio();
	pAudio->Init();

	Screen = SDL_SetVideoMode(320, 240, 16, SDL_FULLSCREEN | SDL_RLEACCEL | SDL_HWACCEL);
	if (!Screen) {
		FatalSdlError("Screen mode creation failed");
	}
	InitColors();

	SDL_ShowCursor(SDL_DISABLE);
	SDL_WM_SetCaption(PRODUCT_NAME, nullptr);

	pJoystick = new cJoystick();
	// Without a pad the joystick switches itself off: for this run only.
	if (!pPreferences->Joy_enabled) {
		pPreferences->SwitchOffJoystickForRun();
	}

	if (TTF_Init() == -1) {
		FatalSdlError("SDL_TTF initialisation failed");
	}
	// Only a regular file is opened: a fifo in its place would stall the start.
	const char* const font_file = "data/font/bluebold.ttf";
	Font = FileExists(font_file) ? TTF_OpenFont(font_file, 26) : nullptr;
	FontSmall = Font ? TTF_OpenFont(font_file, 16) : nullptr;
	if (!Font || !FontSmall) {
		puts("Error : Font loading failed");
		exit(1);
	}

	CreatePlayObjects();

	PreloadImages();

	if (!level_file.empty() && pLevel->Load(level_file)) {
		GameMode = MODE_LEVEL;
		return;
	}
	pMenuScreens->ShowMain();
}

namespace {

void DrawLevelForHero()
{
	pLevel->Draw(LEVELDRAW_NORMAL);
}

void UnloadLevel()
{
	pLevel->Unload();
}

void LevelCameraModifiers(int* up, int* left, int* right)
{
	*up = pLevel->mod_camera_up;
	*left = pLevel->mod_camera_left;
	*right = pLevel->mod_camera_right;
}

void ShowMainMenu()
{
	pMenuScreens->ShowMain();
}

void ResetWorld()
{
	pOverworld->ResetProgress();
}

void RestartGame()
{
	pOverworld->LoadFirstWorld();
	ShowMainMenu();
}

void NextWaypoint()
{
	pOverworld->GotoNextWaypoint();
}

void EnterOverworld()
{
	pOverworld->Enter();
}

void EditorLevelUnloaded()
{
	pDialogList->DeleteAll();
	pMouseCursor->ForgetLevel();
}

void EditorBeforeDraw()
{
	pMouseCursor->UpdatePosition();
}

void EditorAfterDraw()
{
	pMouseCursor->EditorUpdate();
}

}  // namespace

void ConnectLayers()
{
	// The pad's buttons, the menus' and the map's 'l' and the editor's
	// commands that act as keys of play (load, leave the editor).
	KeyHooks.key_down = KeyDown;
	KeyHooks.key_up = KeyUp;
	PlayerHooks.draw_level = DrawLevelForHero;
	PlayerHooks.unload_level = UnloadLevel;
	PlayerHooks.camera_modifiers = LevelCameraModifiers;
	PlayerHooks.reset_world = ResetWorld;
	PlayerHooks.restart_game = RestartGame;
	PlayerHooks.next_waypoint = NextWaypoint;
	PlayerHooks.enter_overworld = EnterOverworld;
	OverworldHooks.show_main_menu = ShowMainMenu;
	LevelEditorHooks.unloaded = EditorLevelUnloaded;
	LevelEditorHooks.before_draw = EditorBeforeDraw;
	LevelEditorHooks.after_draw = EditorAfterDraw;
}

void CreatePlayObjects()
{
	// Cleared here as well as in InitGame, so that objects created by calling this function alone
	// are also freed by the next ExitGame.
	exit_done = false;
	ConnectLayers();
	SetPlayer(new cPlayer(120.0, 0.0));
	pLevel = new cLevel();
	pHudManager = new cHudManager();
	pAnimationManager = new cAnimationManager();
	pDialogList = new cDialogList();
	pMenuScreens = new cMenuScreens();
	pMouseCursor = new cMouseCursor(20.0, 20.0);
	pLevelEditor = new cLevelEditor();
	pSavegame = new cSavegame();
}

void MainLoop()
{
	while (!Quit) {
		// Objects removed during the last frame are safe to free only here,
		// where no object's method is on the stack.
		FreeRetiredObjects(RETIRED_FREED_PER_FRAME);
		PollEvents();
		UpdateHeldKeys();
		UpdateGame();
		Framerate.Update();
	}
}

void UpdateGame()
{
	if (!pLevel->IsLoaded()) {
		pOverworld->Enter();
	}
	pAudio->ResumeMusic();
	pAudio->StartPendingMusic();

	{
		// From the level's objects to the hero, the collision test uses its index.
		const cCollisionIndexScope index_scope;
		pLevel->Draw(LEVELDRAW_UPDATE);
		pPlayer->Update();
	}
	pDialogList->DrawAll();
	pDebugDisplay->DrawDebugInfo(pLevel->levelfile);
	pMouseCursor->UpdateDoubleClick();
	if (EditorEnabled) {
		pLevelEditor->Draw(Screen);
		pDebugDisplay->DrawInFront();
		pMouseCursor->UpdatePosition();
		pMouseCursor->UpdateSelected();
		pMouseCursor->Update();
	}
	SDL_Flip(Screen);
}

void SaveScreenshot()
{
	char filename[64];
	int n = 1;
	// The first gap is used: with 001 and 003 present, n stops at 2. With all 999 names taken, n
	// ends at 1000 and the function returns without a picture.
	for (; n <= 999; ++n) {
		snprintf(filename, sizeof(filename), "screenshots/%03d.bmp", n);
		if (!FileExists(filename)) {
			break;
		}
	}
	if (n > 999 || !Screen) {
		return;
	}
	// The picture is made in memory and written through the one writer, so
	// it never goes through a link out of the folder.
	std::string reason;
	if (IsSymlink("screenshots")) {
		reason = "the screenshots folder is a link";
	} else {
		// A 24-bit picture with its header, rows padded to 4 bytes.
		const size_t size = 54 + static_cast<size_t>((Screen->w * 3 + 3) & ~3) * Screen->h;
		// The buffer is made larger than the estimate, since SDL cannot grow it. At 320 x 240 a
		// row takes 960 bytes, so size is 54 + 230400 = 230454 and the buffer 231478.
		std::string bmp(size + 1024, '\0');
		SDL_RWops* memory = SDL_RWFromMem(&bmp[0], static_cast<int>(bmp.size()));
		// The last argument 0 leaves the stream open, because its position is still needed for the
		// length.
		if (!memory || SDL_SaveBMP_RW(Screen, memory, 0) != 0) {
			reason = SDL_GetError();
		} else {
			// Cuts off the spare bytes: the stream's position is the length of the picture
			// written.
			bmp.resize(static_cast<size_t>(SDL_RWtell(memory)));
			WriteFileReplacing(filename, bmp, &reason);
		}
		if (memory) {
			SDL_RWclose(memory);
		}
	}
	// An empty reason means success: the failure branches above fill it, and the file writer is
	// handed it for the same purpose.
	if (!reason.empty()) {
		printf("Warning : Screenshot %s could not be saved\nReason : %s\n", filename, reason.c_str());
		return;
	}
	char text[64];
	snprintf(text, sizeof(text), "Screenshot %d saved\n", n);
	ShowMessage(text, 80.0);
}

// Takes the pointer by reference so that the global itself becomes null and later null checks
// hold.
template <class T> static void DeleteSingleton(T*& pointer)
{
	delete pointer;
	pointer = nullptr;
}

void ExitGame()
{
	if (exit_done) {
		return;
	}
	// Set before the work starts, so a call arriving while the objects are being deleted returns
	// at once.
	exit_done = true;
	if (pPreferences) {
		pPreferences->Save();
	}
	DeleteSingleton(pAudio);
	delete pPlayer;
	SetPlayer(nullptr);
	DeleteSingleton(pLevel);
	DeleteSingleton(pHudManager);
	DeleteSingleton(pImageManager);
	DeleteSingleton(pAnimationManager);
	DeleteSingleton(pLevelEditor);
	DeleteSingleton(pDialogList);
	DeleteSingleton(pPreferences);
	DeleteSingleton(pSavegame);
	DeleteSingleton(pMouseCursor);
	DeleteSingleton(pJoystick);
	// The process is ending: no update pass can still run on these.
	FreeRetiredObjects();

	// The message is fetched and printed while SDL is still open.
	const char* error = SDL_GetError();
	if (error && error[0]) {
		printf("Last known Error : %s\n", error);
	}
	SDL_Quit();
	StartLauncher();
}
