// The overworld's data: the world list, the world files, the waypoints, the
// layer and the progress through them.
#include "overworld/overworld.h"

#include <SDL_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "core/collision.h"
#include "core/sprite.h"
#include "hud/hud_manager.h"
#include "overworld/world_pobbin.h"
#include "platform/files.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/preferences.h"
#include "platform/screen_size.h"
#include "platform/text_lines.h"
#include "platform/video.h"

cOverworld* pOverworld = nullptr;
cOverworldHooks OverworldHooks = {};

namespace {

const char* const WORLD_DIR = "data/world";
const char* const WORLD_LIST_FILE = "worlds.txt";

// Lines of nothing but blanks, tabs and carriage returns are empty once
// cleaned: skipped like short ones. A refused line is reported with the file.
bool CleanLine(const std::string& line, const cTextLineRules& rules, std::vector<std::string>* tokens,
               const std::string& file, int line_number)
{
	std::string cleaned;
	bool bad = false;
	if (!CleanTextLine(line, rules, cleaned, &bad) || cleaned.empty()) {
		if (bad) {
			printf("%s : line %d Error : %s\n", file.c_str(), line_number, NUL_LINE_MESSAGE);
		}
		return false;
	}
	*tokens = SplitTokens(cleaned);
	return true;
}

// "FIRST", "LAST", "LEFT", "RIGHT", "UP", "DOWN"; -2 for anything else.
int DirectionFromWord(const std::string& word)
{
	static const struct {
		const char* word;
		int direction;
	} words[] = {{"FIRST", DIR_FIRST}, {"LAST", DIR_LAST}, {"LEFT", DIR_LEFT},
	             {"RIGHT", DIR_RIGHT}, {"UP", DIR_UP},     {"DOWN", DIR_DOWN}};
	for (const auto& w : words) {
		if (word == w.word) {
			return w.direction;
		}
	}
	// Kept apart from -1, which a waypoint's directions start with and which OpenNextWaypoint
	// reads as no way forward.
	return -2;
}

// Returns a new surface that the caller must free, or null without a font or text. The image cache
// does not know it, unlike the pictures from GetImage.
SDL_Surface* RenderBlack(const std::string& text)
{
	if (!Font || text.empty()) {
		return nullptr;
	}
	return TTF_RenderText_Blended(Font, text.c_str(), ColorBlack);
}

}  // namespace

// --- Waypoints and the layer

cWaypoint::cWaypoint()
	: backward_direction(-1), forward_direction(-1), image(nullptr), type(1), access(false), glow(0.0),
	  glow_rising(true), glowing_(nullptr), glowing_of_(nullptr), glowing_colour_(0)
{
	// The 20 by 20 area is what GetWaypointCollision tests. A world file sets x and y alone, so
	// the size given here stays.
	rect.x = 0;
	rect.y = 0;
	rect.w = 20;
	rect.h = 20;
	for (int i = 0; i < 4; ++i) {
		arrows[i] = nullptr;
		back_arrows[i] = nullptr;
	}
}

cWaypoint::~cWaypoint()
{
	// The pictures belong to the image cache; the glowing copy is ours.
	SDL_FreeSurface(glowing_);
	image = nullptr;
	for (int i = 0; i < 4; ++i) {
		arrows[i] = nullptr;
		back_arrows[i] = nullptr;
	}
	level_name.clear();
}

void cWaypoint::Init()
{
	// The order must match the direction constants from DIR_LEFT to DIR_DOWN, because DrawArrow
	// uses the direction itself as the index into both arrays.
	static const char* const names[4] = {"left", "right", "up", "down"};
	image = GetImage("world/Waypoints/default_1.png");
	for (int i = 0; i < 4; ++i) {
		back_arrows[i] = GetImage(std::string("world/arrowb_") + names[i] + "_small.png");
	}
	for (int i = 0; i < 4; ++i) {
		arrows[i] = GetImage(std::string("world/arrow_") + names[i] + "_small.png");
	}
}

// An arrow beside the waypoint's picture for a link in that direction.
static void DrawArrow(SDL_Surface* const arrows[4], int direction, int x, int y, const SDL_Surface* picture)
{
	// Other directions, such as the -1 of a waypoint without a link, have no arrow and would index
	// outside the four entries.
	if (direction < DIR_LEFT || direction > DIR_DOWN || !arrows[direction] || !Screen) {
		return;
	}
	SDL_Surface* arrow = arrows[direction];
	SDL_Rect dest = {0, 0, 0, 0};
	switch (direction) {
	case DIR_RIGHT: dest.x = RectCoord(x + picture->w); dest.y = RectCoord(y - 2); break;
	case DIR_LEFT: dest.x = RectCoord(x - arrow->w); dest.y = RectCoord(y - 4); break;
	case DIR_UP: dest.x = RectCoord(x); dest.y = RectCoord(y - arrow->h); break;
	default: dest.x = RectCoord(x); dest.y = RectCoord(y + picture->h); break;
	}
	SDL_BlitSurface(arrow, nullptr, Screen, &dest);
}

void cWaypoint::Draw()
{
	if (!access && !OverworldDebug) {
		return;
	}
	if (!image) {
		Init();
	}

	// The glow swings back and forth. At speed factor 1 it climbs in steps of 3 to 123, turns
	// because that is above 120, falls to 6, and turns again because that is below 7.
	glow += (glow_rising ? 3.0 : -3.0) * Framerate.SpeedFactor;
	if (glow > 120.0) {
		glow_rising = false;
	} else if (glow < 7.0) {
		glow_rising = true;
	}

	// Shifts the glow into the brighter part of a colour channel: 6 becomes 106 and 123 becomes
	// 223.
	const Uint8 g = static_cast<Uint8>((static_cast<int>(glow) + 100) % 256);
	const int x = static_cast<int>(rect.x - CameraX);
	const int y = static_cast<int>(rect.y - CameraY);
	if (!OverworldDebug) {
		// In normal play types other than 1 and 2 have no picture at all; the debug view below
		// shows them as green boxes.
		SDL_Surface* picture = (type == 1 || type == 2) ? GlowingPicture(g) : nullptr;
		if (picture && Screen) {
			SDL_Rect dest = {RectCoord(x), RectCoord(y), 0, 0};
			SDL_BlitSurface(picture, nullptr, Screen, &dest);
		}
		return;
	}

	SDL_Surface* picture = nullptr;
	if (type == 1 || type == 2) {
		// The debug view works on a fresh copy in each frame, since recolouring the cached image
		// itself would destroy the green that the next frame looks for. The copy is freed at the
		// end of the method.
		picture = CopySurface(image);
	} else {
		picture = CreateSurface(20, 15);
		if (picture) {
			SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0, 255, 0));
		}
	}
	if (!picture || !Screen) {
		SDL_FreeSurface(picture);
		return;
	}
	// The arrows need the picture's width and height for their place, so they come after it is
	// made.
	DrawArrow(back_arrows, backward_direction, x, y, picture);
	DrawArrow(arrows, forward_direction, x, y, picture);
	LockSurface(picture);
	ReplaceColor(picture, SDL_MapRGBA(picture->format, 0, 255, 0, 255), SDL_MapRGBA(picture->format, 20, g, 10, 255));
	UnlockSurface(picture);
	SDL_Rect dest = {RectCoord(x), RectCoord(y), 0, 0};
	SDL_BlitSurface(picture, nullptr, Screen, &dest);
	SDL_FreeSurface(picture);
}

// Returns the waypoint's own copy of its image with the pure green pixels recoloured to the
// current glow. The copy and the list of those pixels are built once and reused, so a frame
// rewrites just the listed pixels and does not scan the picture. The caller must not free the
// result.
SDL_Surface* cWaypoint::GlowingPicture(Uint8 g)
{
	if (!image) {
		return nullptr;
	}
	// Rebuilt when the waypoint gets a different image, because the pixel list belongs to one
	// picture. Clearing green_ below keeps old positions from being painted into the new copy.
	if (glowing_of_ != image || !glowing_) {
		SDL_FreeSurface(glowing_);
		// Never run-length encoded: its pixels change while the glow runs,
		// and each lock of an encoded picture decodes it again.
		glowing_ = SDL_ConvertSurface(image, image->format, image->flags & ~(SDL_RLEACCEL | SDL_RLEACCELOK));
		glowing_of_ = image;
		green_.clear();
		if (!glowing_) {
			return nullptr;
		}
		if (image->flags & SDL_SRCCOLORKEY) {
			// The flag is passed without SDL_RLEACCEL, which would ask for the encoding again that
			// the conversion has just left out.
			SDL_SetColorKey(glowing_, SDL_SRCCOLORKEY, image->format->colorkey);
		}
		if (image->flags & SDL_SRCALPHA) {
			SDL_SetAlpha(glowing_, SDL_SRCALPHA, image->format->alpha);
		}
		const Uint32 green = SDL_MapRGBA(glowing_->format, 0, 255, 0, 255);
		LockSurface(glowing_);
		for (int py = 0; py < glowing_->h; ++py) {
			for (int px = 0; px < glowing_->w; ++px) {
				// Only an exact match counts, so shades near pure green keep their colour. The
				// value is mapped with the copy's own format, as pixel values of two formats
				// cannot be compared.
				if (GetPixel(glowing_, px, py) == green) {
					green_.emplace_back(px, py);
				}
			}
		}
		UnlockSurface(glowing_);
		// Remembers which colour the listed pixels hold now. It starts as the plain green, so the
		// first call goes on to paint the glow.
		glowing_colour_ = green;
	}
	// With red at 250 the glow runs from orange at g 106 to yellow at g 223. The debug view uses
	// red 20 and so stays green.
	const Uint32 colour = SDL_MapRGBA(glowing_->format, 250, g, 10, 255);
	if (colour != glowing_colour_) {
		LockSurface(glowing_);
		for (const auto& p : green_) {
			PutPixel(glowing_, p.first, p.second, colour);
		}
		UnlockSurface(glowing_);
		glowing_colour_ = colour;
	}
	return glowing_;
}

std::string cWaypoint::GetLevelName(bool with_dir, bool with_end) const
{
	std::string name = level_name;
	if (with_dir) {
		// Inside the level directory by its path: a name that merely holds
		// the directory's name somewhere is a name in it like any other.
		const std::string dir = pPreferences->level_dir;
		// The slash is part of the comparison: with the directory "levels", the name
		// "levels/a.txt" stays as it is, while "levels_b/a.txt" becomes "levels/levels_b/a.txt".
		if (name.compare(0, dir.size() + 1, dir + "/") != 0) {
			name = dir + "/" + name;
		}
	}
	const size_t end = name.find(".txt");
	if (!with_end) {
		if (end != std::string::npos) {
			name.erase(end, 4);
		}
	} else if (end == std::string::npos) {
		name += ".txt";
	}
	return name;
}

cLayer::cLayer() : x(0), y(0), image(nullptr), path_color(0, 255, 0, 255), wall_color(0, 0, 0, 255) {}

cLayer::~cLayer()
{
	image = nullptr;
}

void cLayer::SetImage(const std::string& path)
{
	image = GetImage(path);
}

// --- The world list

cWorldList::cWorldList()
{
	Load();
}

cWorldList::~cWorldList()
{
	DeleteAll();
}

void cWorldList::Load()
{
	const std::string path = std::string(WORLD_DIR) + "/" + WORLD_LIST_FILE;
	// Only a regular file is opened: a fifo in its place would stall the start.
	if (ReadTextFileLines(path, WorldListLineRules,
	                      [this](const std::string& line, int line_number) { ParseLine(line, line_number); }) != 0) {
		// Without the list there is no world to load, so the program ends here. A single bad line
		// is milder: ParseLine reports it and the reading goes on.
		printf("Error : Couldn't open Overworlds description file : %s/%s\n", WORLD_DIR, WORLD_LIST_FILE);
		exit(2);
	}
}

bool cWorldList::ParseLine(const std::string& line, int line_number)
{
	std::vector<std::string> tokens;
	if (!CleanLine(line, WorldListLineRules, &tokens, WORLD_LIST_FILE, line_number)) {
		return false;
	}
	return ParseCommand(tokens, static_cast<int>(tokens.size()), line_number);
}

bool cWorldList::ParseCommand(const std::vector<std::string>& tokens, int count, int line_number)
{
	if (tokens.empty()) {
		return false;
	}
	if (tokens[0] != "World") {
		printf("%s : line %d Error : ", WORLD_LIST_FILE, line_number);
		printf("Unknown Command : %s\n", tokens[0].c_str());
		return false;
	}
	// The count includes the keyword, so a valid line is "World" and one folder name.
	if (count != 2) {
		printf("%s : line %d Error : \n", WORLD_LIST_FILE, line_number);
		printf("Line %d, error : %s %s\n", line_number, tokens[0].c_str(), "needs 2 parameters");
		return false;
	}
	const std::string path = std::string(WORLD_DIR) + "/" + tokens[1] + "/world.txt";
	// The name is checked first, so the disk is not asked about a path that leads out of the world
	// directory.
	if (!IsRelativeInside(tokens[1]) || !FileExists(path)) {
		printf("%s : line %d Error : \n", WORLD_LIST_FILE, line_number);
		printf("Line %d, error : %s %s\n", line_number, path.c_str(), "is not a valid Overworld");
		return false;
	}
	cWorldEntry* entry = new cWorldEntry();
	// The number is the index in entries, which is also what Load takes. Refused lines use up no
	// number: if the second of three lines is bad, the third world gets number 1.
	entry->number = static_cast<int>(entries.size());
	entry->path = path;
	entries.push_back(entry);
	return true;
}

void cWorldList::DeleteAll()
{
	for (cWorldEntry* entry : entries) {
		delete entry;
	}
	entries.clear();
}

// --- The overworld's data

cOverworld::cOverworld()
	: normal_progress(-1), hidden_progress(0), debug_layer(false), free_camera(false), current_waypoint(-2),
	  waypoint_count(0), world(0), world_list(nullptr), layer(nullptr), hero(nullptr), level_name_sprite(nullptr),
	  debug_label(nullptr), debug_label_shadow(nullptr), waypoint_text(nullptr), waypoint_text_shadow(nullptr),
	  progress_text(nullptr), progress_text_shadow(nullptr)
{
	OverworldDebug = false;
	hero = new cWorld_Pobbin();
	// The waypoints are allocated once and live as long as the overworld. Loading a world refills
	// them from the front, and waypoint_count tells how many of them are in use.
	for (cWaypoint*& waypoint : waypoints) {
		waypoint = new cWaypoint();
	}
	world_list = new cWorldList();
	level_name_sprite = new cSprite(nullptr, 0.0, 0.0);
}

cOverworld::~cOverworld()
{
	for (SDL_Surface** text : {&debug_label, &debug_label_shadow, &waypoint_text, &waypoint_text_shadow,
	                           &progress_text, &progress_text_shadow}) {
		SDL_FreeSurface(*text);
		*text = nullptr;
	}
	Unload();
	for (cWaypoint*& waypoint : waypoints) {
		delete waypoint;
		waypoint = nullptr;
	}
	delete hero;
	hero = nullptr;
	delete world_list;
	world_list = nullptr;
	if (level_name_sprite) {
		// The sprite's image is text made by RenderBlack, not a cached picture, so it is freed by
		// hand while the sprite can still be asked for it.
		SDL_FreeSurface(level_name_sprite->image);
		delete level_name_sprite;
		level_name_sprite = nullptr;
	}
}

// Empties the map but keeps the hero, the waypoint objects and current_waypoint. Sprites and the
// layer are owned here, so pointers to them are invalid afterwards.
void cOverworld::Unload()
{
	for (cSprite* sprite : sprites) {
		delete sprite;
	}
	sprites.clear();
	delete layer;
	layer = nullptr;
	waypoint_count = 0;
	world = 0;
	// Load counts the file's open waypoints into the progress, from -1:
	// loading a world again must not count them twice (a savegame restore
	// sets the progress after the load).
	normal_progress = -1;
}

bool cOverworld::Load(int world_number)
{
	// The old world goes before the new number is checked, so a failed load leaves an empty map
	// and not the former one.
	Unload();
	world = world_number;
	if (!world_list || world_number < 0 || world_number >= static_cast<int>(world_list->entries.size())) {
		printf("Couldn't load Overworld : %d\n", world_number);
		return false;
	}
	const std::string& path = world_list->entries[world_number]->path;
	// Set for the time of the read alone, so that the parser's messages can name the file.
	reading_path_ = path;
	const int reason = ReadTextFileLines(
		path, WorldLineRules, [this](const std::string& line, int line_number) { ParseLine(line, line_number); });
	reading_path_.clear();
	if (reason != 0) {
		printf("Couldn't load Overworld : %s\n", path.c_str());
		return false;
	}

	for (int i = 0; i < waypoint_count; ++i) {
		waypoints[i]->Init();
	}
	cWorld_Pobbin::PreloadImages();
	hero->LoadImages();
	pHudManager->Load();
	// The map's first frame draws its pictures without encoding them.
	PrepareCachedImages();
	return true;
}

bool cOverworld::ParseLine(const std::string& line, int line_number)
{
	std::vector<std::string> tokens;
	if (!CleanLine(line, WorldLineRules, &tokens, reading_path_, line_number)) {
		return false;
	}
	return ParseCommand(tokens, static_cast<int>(tokens.size()), line_number);
}

void cOverworld::PrintError(int line_number, const std::string& token, const char* detail, bool with_path) const
{
	if (with_path) {
		printf("%s : ", reading_path_.c_str());
	}
	printf("Line %d, error : %s %s\n", line_number, token.c_str(), detail);
}

// One line of the world file on its way to its command.
struct cOverworld::LineReader {
	// A command the file may hold: its token count, keyword included, and
	// the handler that checks and takes the rest.
	struct Command {
		const char* keyword;
		int count;
		const char* needs;
		bool (LineReader::*handler)();
	};
	static const Command kCommands[];

	cOverworld& world;
	const std::vector<std::string>& tokens;
	int line_number;
	// The file's y counts up from the bottom of the layout's screen.
	int screen_h;

	// The first of these tokens that is no integer refuses the line.
	bool Integers(std::initializer_list<int> positions) const
	{
		for (int i : positions) {
			if (!IsValidNumber(tokens[i])) {
				world.PrintError(line_number, tokens[i], "is not a valid integer value");
				return false;
			}
		}
		return true;
	}

	// "Sprite" and "Layer": a picture of the world's folder at x, y; the
	// world has one layer, the picture its ways are read from.
	bool Picture()
	{
		const std::string& name = tokens[1];
		// GetImage takes its path from below data/pixmaps, so that prefix appears in the existence
		// check and not in image_path.
		if (!IsRelativeInside(name) || !FileExists("data/pixmaps/world/overworlds/" + name)) {
			world.PrintError(line_number, name, "file not found");
			return false;
		}
		if (!Integers({2, 3})) {
			return false;
		}
		const std::string image_path = "world/overworlds/" + name;
		const int x = StringToInt(tokens[2]);
		const int y = StringToInt(tokens[3]);
		if (tokens[0] == "Sprite") {
			// Turns the file's upward y into a screen y: with a height of 600, a y of 500 lands
			// 100 pixels from the top. Unload deletes the sprite.
			world.sprites.push_back(new cSprite(GetImage(image_path), x, static_cast<double>(screen_h) - y));
			return true;
		}
		if (world.layer) {
			world.PrintError(line_number, image_path, "Layer already loaded");
			return false;
		}
		world.layer = new cLayer();
		world.layer->image = GetImage(image_path);
		// GetLayerPixel and IsLayerColor read this picture pixel by pixel later on, while the
		// other pictures are just drawn.
		KeepPixelsReadable(world.layer->image);
		world.layer->x = RectCoord(x);
		// The layer's y is added, where those of sprites and waypoints are subtracted. At a height
		// of 600 it is used unchanged; at 480 a y of 0 becomes -120.
		world.layer->y = RectCoord(static_cast<double>(screen_h) + y - 600);
		return true;
	}

	// x, y, type, level, the two directions and whether it starts open; the
	// first waypoint is always open.
	bool Waypoint()
	{
		// All checks come before the first write, so a refused line leaves the next free waypoint
		// and the count as they were.
		if (!Integers({1, 2, 3, 7})) {
			return false;
		}
		for (int i : {5, 6}) {
			if (DirectionFromWord(tokens[i]) == -2) {
				world.PrintError(line_number, tokens[i], "is not a valid direction value");
				return false;
			}
		}
		if (!IsRelativeInside(tokens[4])) {
			world.PrintError(line_number, tokens[4], "is not a level inside the level directory");
			return false;
		}
		if (world.waypoint_count >= MAX_WAYPOINTS) {
			world.PrintError(line_number, tokens[0], "is one more than the 200 Waypoints a world holds");
			return false;
		}
		cWaypoint* waypoint = world.waypoints[world.waypoint_count];
		waypoint->rect.x = RectCoord(StringToInt(tokens[1]));
		waypoint->rect.y = RectCoord(static_cast<double>(screen_h) - StringToInt(tokens[2]));
		waypoint->type = StringToInt(tokens[3]);
		waypoint->level_name = tokens[4] + ".txt";
		waypoint->backward_direction = DirectionFromWord(tokens[5]);
		waypoint->forward_direction = DirectionFromWord(tokens[6]);
		// Progress starts at -1 and grows by one for each open waypoint: a file that opens its
		// first three ends with 2, the index of the third.
		if (StringToInt(tokens[7]) == 1 || world.waypoint_count == 0) {
			waypoint->access = true;
			world.normal_progress = SaturatingAdd(world.normal_progress, 1);
		}
		++world.waypoint_count;
		return true;
	}

	// The hero's first waypoint and state.
	bool Player()
	{
		if (!IsValidNumber(tokens[1])) {
			world.PrintError(line_number, tokens[1], "is not a valid integer value", false);
			return false;
		}
		if (!Integers({2})) {
			return false;
		}
		// Compared with the waypoints read so far, so a Player line must come after the Waypoint
		// line it names. A negative number passes that test, but SetCurrentWaypoint refuses it and
		// the hero is not moved.
		const int number = StringToInt(tokens[1]);
		const int state = StringToInt(tokens[2]);
		// Waypoints are numbered from 0: the count itself names none.
		if (number >= world.waypoint_count) {
			world.PrintError(line_number, tokens[1], "is bigger as the available Waypoints");
			return false;
		}
		if (state > 5) {
			world.PrintError(line_number, tokens[2], "is not a valid state value");
			return false;
		}
		// The file's start applies only while the hero has no waypoint. Loading a world again
		// leaves current_waypoint as it was, but the state below is taken from the file each time.
		if (world.current_waypoint < 0) {
			world.SetCurrentWaypoint(number);
		}
		world.hero->pobbin_state = state;
		return true;
	}
};

// keyword, tokens, count message, handler
const cOverworld::LineReader::Command cOverworld::LineReader::kCommands[] = {
	{"Sprite", 4, "needs 4 parameters", &LineReader::Picture},
	{"Layer", 4, "needs 4 parameters", &LineReader::Picture},
	{"Waypoint", 8, "needs 8 parameters", &LineReader::Waypoint},
	{"Player", 3, "needs 3 parameters", &LineReader::Player},
};

bool cOverworld::ParseCommand(const std::vector<std::string>& tokens, int count, int line_number)
{
	if (tokens.empty()) {
		return false;
	}
	const std::string& command = tokens[0];
	const int screen_h = LayoutScreenHeight();

	for (const LineReader::Command& c : LineReader::kCommands) {
		if (command != c.keyword) {
			continue;
		}
		// The handlers index tokens without looking at the size, so the exact count must be
		// settled before one is called.
		if (count != c.count) {
			PrintError(line_number, command, c.needs);
			return false;
		}
		LineReader reader{*this, tokens, line_number, screen_h};
		return (reader.*c.handler)();
	}

	printf("%s : line %d Error : ", reading_path_.c_str(), line_number);
	printf("Unknown Command : %s\n", command.c_str());
	return false;
}

// Opens and closes all waypoints of the loaded world to match the two limits. Both are indexes
// into the whole list, not counts per type: with normal 2, hidden 0 and the types 1, 1, 3, 1, the
// first two are open and the others closed.
void cOverworld::SetProgress(int normal, int hidden)
{
	for (int i = 0; i < waypoint_count && i < MAX_WAYPOINTS; ++i) {
		cWaypoint* waypoint = waypoints[i];
		waypoint->access = (waypoint->type == 1 && i <= normal) || (waypoint->type == 3 && i <= hidden);
	}
	normal_progress = normal;
	hidden_progress = hidden;
}

void cOverworld::ResetProgress()
{
	current_waypoint = -2;
	world = 0;
	// Must come before the lines below: it opens waypoint 0 and raises the progress to 0, and both
	// are then taken back. With no world loaded it does nothing, and current_waypoint stays at -2.
	SetCurrentWaypoint(0);
	normal_progress = -1;
	hidden_progress = 0;
	for (cWaypoint* waypoint : waypoints) {
		if (waypoint) {
			waypoint->access = false;
		}
	}
}

void cOverworld::LoadFirstWorld()
{
	Load(0);
	// A game over before any world was loaded found no waypoint to put the
	// hero on: the first one now.
	if (current_waypoint < 0) {
		SetCurrentWaypoint(0);
	}
}

// Replaces the level name's text. The old surface is freed first and the pointer cleared, so the
// sprite does not hold freed memory while the new text is made. The index is not checked here;
// SetCurrentWaypoint does that before its call.
void cOverworld::RenderLevelName(int n)
{
	SDL_FreeSurface(level_name_sprite->image);
	level_name_sprite->image = nullptr;
	level_name_sprite->SetImage(RenderBlack(waypoints[n]->GetLevelName(false, false)), false);
}

// Puts the hero on a waypoint and opens it. An index outside the loaded world returns false and
// changes nothing.
bool cOverworld::SetCurrentWaypoint(int n)
{
	if (n < 0 || n >= waypoint_count || n >= MAX_WAYPOINTS) {
		return false;
	}
	// The hero's position lies up and to the left of the waypoint's: a waypoint at 100, 200 puts
	// him at 85, 165.
	hero->SetPos(waypoints[n]->rect.x - 15, waypoints[n]->rect.y - 35);
	// Placed, not walking: a restore made while he walked must not carry him
	// on, nor have him arrive at the waypoint he was near. Where he stands is open.
	StandHeroStill();
	waypoints[n]->access = true;
	current_waypoint = n;
	// Progress can only rise here: with progress 5, placing the hero on waypoint 2 leaves it at 5.
	if (n > normal_progress) {
		normal_progress = n;
	}
	RenderLevelName(n);
	return true;
}

// Null while no waypoint is chosen, and also when the index kept from another world is beyond the
// end of this one, so callers must test the result.
cWaypoint* cOverworld::CurrentWaypoint() const
{
	if (current_waypoint < 0 || current_waypoint >= waypoint_count || current_waypoint >= MAX_WAYPOINTS) {
		return nullptr;
	}
	return waypoints[current_waypoint];
}

// Opens the waypoint that follows the current one in file order and gives the hero its forward
// direction. False means that nothing was opened. That includes a next waypoint that was open
// before, so finishing the same level twice does not count twice.
bool cOverworld::OpenNextWaypoint()
{
	const cWaypoint* current = CurrentWaypoint();
	if (waypoint_count <= 0 || !current || current_waypoint >= waypoint_count || current->forward_direction == -1 ||
	    current_waypoint + 1 >= MAX_WAYPOINTS || waypoints[current_waypoint + 1]->access) {
		return false;
	}
	waypoints[current_waypoint + 1]->access = true;
	normal_progress = SaturatingAdd(normal_progress, 1);
	SetPobbinDirection(current->forward_direction);
	return true;
}

bool cOverworld::GotoNextWaypoint()
{
	return OpenNextWaypoint();
}

// Gives the index of the first waypoint in file order that the rectangle touches, or -1 for none
// or a null rectangle. Closed waypoints are found too, so a caller that cares must look at access.
int cOverworld::GetWaypointCollision(const SDL_Rect* r) const
{
	if (!r) {
		return -1;
	}
	for (int i = 0; i < waypoint_count && i < MAX_WAYPOINTS; ++i) {
		if (RectIntersect(&waypoints[i]->rect, r)) {
			return i;
		}
	}
	return -1;
}

// Here x and y count from the picture's own corner; the layer's position is not taken off. Without
// a layer the result is black with alpha 0, which differs from the opaque wall colour a layer
// starts with.
cColor cOverworld::GetLayerPixel(int x, int y) const
{
	if (!layer || !layer->image) {
		return cColor(0, 0, 0, 0);
	}
	return cColor(GetPixel(layer->image, x, y), layer->image->format);
}

bool cOverworld::IsLayerColor(double x, double y, const cColor& c) const
{
	return LayerColorAt(layer, x, y) == c;
}

// The overworld takes ownership: Unload deletes the sprite, so it must come from new and must not
// be deleted elsewhere. Null is ignored.
void cOverworld::AddSprite(cSprite* sprite)
{
	if (sprite) {
		sprites.push_back(sprite);
	}
}
