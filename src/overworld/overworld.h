// The overworld: the map on which the hero walks between the levels'
// entrances, its world list and world files, and its own loop.
#ifndef QB_OVERWORLD_OVERWORLD_H
#define QB_OVERWORLD_OVERWORLD_H

#include <SDL.h>
#include <string>
#include <utility>
#include <vector>

#include "platform/hooks.h"
#include "platform/video.h"

class cSprite;
class cWorld_Pobbin;

// A level entrance on the map.
class cWaypoint {
public:
	cWaypoint();
	~cWaypoint();

	// Takes its picture and arrows from the image cache.
	void Init();
	// Once a frame of the overworld's drawing: the glowing picture (and in
	// the debug view its arrows), only while unlocked or in the debug view.
	void Draw();
	// level_name, with the level directory in front and/or ".txt" behind.
	std::string GetLevelName(bool with_dir, bool with_end) const;

	// World position; always 20 x 20.
	SDL_Rect rect;
	int backward_direction;
	int forward_direction;
	// Left, right, up, down: the forward arrows and the backward ones.
	SDL_Surface* arrows[4];
	SDL_Surface* back_arrows[4];
	SDL_Surface* image;
	// 1 and 2 are drawn; 1 opens with the normal progress, 3 with the hidden one.
	int type;
	// The level file's name with ".txt", without the level directory.
	std::string level_name;
	// Unlocked: drawn and enterable.
	bool access;
	double glow;
	bool glow_rising;

private:
	// A copy of the picture kept for the glow: its green pixels (where the
	// picture is pure green) take the glow's colour, rewritten only when
	// that changes.
	SDL_Surface* glowing_;
	const SDL_Surface* glowing_of_;
	std::vector<std::pair<int, int>> green_;
	Uint32 glowing_colour_;
	SDL_Surface* GlowingPicture(Uint8 g);
};

// The invisible path picture: the hero walks only where it has path_color
// and is stopped where it has wall_color.
class cLayer {
public:
	cLayer();
	~cLayer();

	void SetImage(const std::string& path);

	Sint16 x;
	Sint16 y;
	SDL_Surface* image;
	cColor path_color;
	cColor wall_color;
};

class cWorldEntry {
public:
	int number;
	// "data/world/<name>/world.txt".
	std::string path;
};

// The worlds of "data/world/worlds.txt", read once.
class cWorldList {
public:
	cWorldList();
	~cWorldList();

	// Reads the list; a missing list ends the program with exit code 2.
	void Load();
	bool ParseLine(const std::string& line, int line_number);
	bool ParseCommand(const std::vector<std::string>& tokens, int count, int line_number);
	void DeleteAll();

	std::vector<cWorldEntry*> entries;
};

// Leave codes of one pass of the overworld loop.
enum OverworldLeave { OVERWORLD_STAY = 0, OVERWORLD_LEAVE = 1, OVERWORLD_LEAVE_TO_MENU = 2 };

// What the overworld reaches above it (its 'l' key goes to the key
// bindings through KeyHooks, platform/hooks.h).
struct cOverworldHooks {
	// Button 10 on the map: the main menu's loop.
	// Set by ConnectLayers (app/game.cpp): cMenuScreens::ShowMain.
	void (*show_main_menu)() = NoAction;
};
extern cOverworldHooks OverworldHooks;

class cOverworld {
public:
	static const int MAX_WAYPOINTS = 200;

	cOverworld();
	~cOverworld();

	// --- The world's data (overworld.cpp)
	// Loads the world with that number of the world list; false (with a
	// message) when there is none or its file cannot be read.
	bool Load(int world_number);
	void Unload();
	bool ParseLine(const std::string& line, int line_number);
	bool ParseCommand(const std::vector<std::string>& tokens, int count, int line_number);
	// A savegame's progress: which waypoints are open.
	void SetProgress(int normal, int hidden);
	// Game over: the first world's first waypoint, no progress, every loaded
	// waypoint locked.
	void ResetProgress();
	// After the game over's ResetProgress: the first world loaded again, the
	// hero on its first waypoint when none was loaded before (a level from
	// the command line).
	void LoadFirstWorld();
	// Puts the hero on waypoint n, one of the loaded ones (0 to waypoint_count - 1).
	bool SetCurrentWaypoint(int n);
	// A level was finished: opens the next waypoint and walks the hero there.
	bool GotoNextWaypoint();
	// The first loaded waypoint that meets the rectangle, or -1.
	int GetWaypointCollision(const SDL_Rect* r) const;
	// The layer picture's colour at (x, y) of the picture.
	cColor GetLayerPixel(int x, int y) const;
	// The layer's colour at the world point (x, y) is c.
	bool IsLayerColor(double x, double y, const cColor& c) const;
	void AddSprite(cSprite* sprite);

	// --- The loop (overworld_loop.cpp)
	// Runs the overworld loop until a level is entered, the main menu it
	// opened returns, or the game ends.
	void Enter();
	// One pass of the loop: events, camera, the walk, and the drawing when
	// the loop goes on. Returns the leave code.
	int Frame();
	// Asks the hero to walk that way; true when his direction changed.
	bool SetPobbinDirection(int direction);
	void UpdateWalking(double velx, double vely);
	// Moves the arriving hero toward the middle of his waypoint.
	void ArriveStep();
	void UpdateCamera();
	// The hero stands on his waypoint, facing the player, not walking.
	void StandHeroStill();
	void Draw();
	void DrawHud();
	void DrawDebug();

	int normal_progress;
	int hidden_progress;
	bool debug_layer;
	bool free_camera;
	cWaypoint* waypoints[MAX_WAYPOINTS];
	int current_waypoint;
	int waypoint_count;
	int world;
	cWorldList* world_list;
	std::vector<cSprite*> sprites;
	cLayer* layer;
	cWorld_Pobbin* hero;
	cSprite* level_name_sprite;
	SDL_Surface* debug_label;
	SDL_Surface* debug_label_shadow;
	SDL_Surface* waypoint_text;
	SDL_Surface* waypoint_text_shadow;
	SDL_Surface* progress_text;
	SDL_Surface* progress_text_shadow;

private:
	// The current waypoint, or null when there is none or the number is off.
	cWaypoint* CurrentWaypoint() const;
	// The hero's rectangle meets a loaded waypoint.
	bool HeroTouchesAWaypoint() const;
	// The way on from the current waypoint: opens the next one and sends the
	// hero there, when it is locked and there is a way.
	bool OpenNextWaypoint();
	// The top bar's level name from waypoint n.
	void RenderLevelName(int n);
	// The event at InputEvent; may set the leave code.
	void HandleEvent(int& leave);
	void PrintError(int line_number, const std::string& token, const char* detail, bool with_path = true) const;
	// The world file's commands, one row each (overworld.cpp).
	struct LineReader;

	// The world file being read, for its messages.
	std::string reading_path_;
};

extern cOverworld* pOverworld;

#endif
