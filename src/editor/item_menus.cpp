/*
 * Keeps the built-in contents of the editor's item menus in constant tables and turns their
 * entries into game objects. DefaultMenuItems looks a menu up by number and flattens its tile
 * groups or its objects into rows; MakeItemTemplate takes one such row and builds the sprite for
 * it. The row is the only link between the two: a tile is described by its picture path and kind,
 * an object by its kind, an argument and perhaps a preview picture. A new kind of item therefore
 * needs both a table entry and a case in the switch of MakeItemTemplate.
 */
#include "editor/item_menus.h"

#include "core/sprite.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/rex.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/level_exit.h"
#include "objects/box.h"
#include "objects/cloud.h"
#include "objects/goldpiece.h"
#include "objects/powerup.h"
#include "platform/video.h"

namespace {

// One-letter names keep each tile on one short line. The kind decides the flags set in
// MakeItemTemplate: M is massive, H halfmassive, C halfmassive and climbable, P none of these.
const ItemKind M = ITEM_TILE_MASSIVE;
const ItemKind P = ITEM_TILE_PASSIVE;
const ItemKind H = ITEM_TILE_HALFMASSIVE;
const ItemKind C = ITEM_TILE_CLIMBABLE;

struct cTile {
	const char* label;
	const char* file;
	ItemKind kind;
};

// Tiles that share a directory; the directory goes in front of each file.
struct cTileGroup {
	// Joined to the file name as it stands, so it must end in a slash; an empty one means that the
	// tiles carry their whole path.
	const char* dir;
	const cTile* tiles;
	size_t count;
};

// An entry built from a class of its own instead of a picture. What arg means depends on the kind,
// such as a direction for the piranhas; kinds without a variant have 0. A null preview is allowed
// and becomes an empty string in the row.
struct cObject {
	const char* label;
	ItemKind kind;
	int arg;
	const char* preview;
};

// The tables below fill either the groups or the objects of a menu. The other pair is null with a
// count of 0, so its loop in DefaultMenuItems does not run.
struct cMenu {
	int number;
	const cTileGroup* groups;
	size_t group_count;
	const cObject* objects;
	size_t object_count;
};

// Takes the length from the array's type, so adding a tile needs no change elsewhere. A plain
// pointer does not compile here, which rules out a wrong count.
template <class T, size_t N> constexpr size_t Count(const T (&)[N])
{
	return N;
}

// Fills two neighbouring fields at once, the pointer and the count: TILES(kGhost) stands for
// kGhost and 5.
#define TILES(name) name, Count(name)

// ---- menu 2, "Ground Basic"
const cTile kGreenGround[] = {
	{"Up", "up.png", H},
	{"Down", "down.png", M},
	{"Right", "right.png", M},
	{"Left", "left.png", M},
	{"Middle", "middle.png", P},
	{"Left up", "left_up.png", H},
	{"Right up", "right_up.png", H},
	{"Left Down", "left_down.png", P},
	{"Right Down", "right_down.png", P},
	{"Hill Left", "hill_left.png", M},
	{"Hill Right", "hill_right.png", M},
	{"Hill Left up", "hill_left_up.png", H},
	{"Hill Right up", "hill_right_up.png", H},
};
// These pictures lie one directory above the ground pieces, hence a table and a group of their
// own.
const cTile kGreenPlants[] = {
	{"Climbing Plant", "kplant.png", C},
	{"Plant Head", "kplant_head.png", P},
	{"Plant left", "plant_l.png", P},
	{"Plant middle", "plant_m.png", P},
	{"Plant right", "plant_r.png", P},
};
// Groups appear in the menu in this order: rows 0 to 12 are the ground pieces, rows 13 to 17 the
// plants.
const cTileGroup kMenuGround[] = {
	{"ground/green_1/ground/", TILES(kGreenGround)},
	{"ground/green_1/", TILES(kGreenPlants)},
};

// ---- menu 15, "Plastic": the same nine pieces in four colours
const cTile kPlastic[] = {
	{"Up", "up.png", H},
	{"Down", "down.png", P},
	{"Right", "right.png", P},
	{"Left", "left.png", P},
	{"Middle", "middle.png", P},
	{"Left up", "left_up.png", H},
	{"Right up", "right_up.png", H},
	{"Left down", "left_down.png", P},
	{"Right down", "right_down.png", P},
};
// One table serves four directories, which makes 4 x 9 = 36 rows with repeating labels. A file
// name added to kPlastic must exist in all four.
const cTileGroup kMenuPlastic[] = {
	{"ground/plastic_1/screw_block_blue/", TILES(kPlastic)},
	{"ground/plastic_1/screw_block_green/", TILES(kPlastic)},
	{"ground/plastic_1/screw_block_grey/", TILES(kPlastic)},
	{"ground/plastic_1/screw_block_red/", TILES(kPlastic)},
};

// ---- menu 3, "Green Hedge"
const cTile kHedges[] = {
	{"Hedge Med", "medium_1.png", P},
	{"Hedge Med", "medium_2.png", P},
	{"Hedge Sm", "small_1.png", P},
	{"Hedge Sm", "small_2.png", P},
	{"Hedge Big", "big_1.png", P},
	{"Wild Hedge", "wild_medium.png", P},
};
const cTileGroup kMenuHedge[] = {
	{"ground/green_1/hedges/", TILES(kHedges)},
};

// ---- menu 13, "Jungle Basic"
const cTile kWexa[] = {
	{"Wexa Hill up", "hill_up_1.png", H},
	{"Rope", "rope_1_leftright.png", H},
	{"Plant Red", "extra_1_red.png", P},
	{"Plant Yellow", "extra_1_yellow.png", P},
	{"Plant Blue", "extra_1_blue.png", P},
	{"Plant Green", "extra_1_green.png", P},
};
const cTile kJungle[] = {
	{"Berry", "berry_1.png", P},
	{"Climbing Plant", "kplant.png", C},
	{"Beanstalk", "beanstalk.png", P},
};
const cTileGroup kMenuJungle[] = {
	{"ground/wexa_1/", TILES(kWexa)},
	{"ground/jungle_1/", TILES(kJungle)},
};

// ---- menu 14, "Ghost"
const cTile kGhost[] = {
	{"Way left", "way_1_left.png", M},
	{"Way middle", "way_1_middle.png", M},
	{"Way right", "way_1_right.png", M},
	{"Lamp", "lamp_1.png", P},
	{"Window", "window_1.png", P},
};
const cTileGroup kMenuGhost[] = {
	{"ground/ghost_1/", TILES(kGhost)},
};

// ---- menu 4, "Pipe": mouths up and down, left and right, straight sections
const cTile kPipesUpDown[] = {
	{"Blue Sm", "blue_small_1.png", M},
	{"Blue Med", "blue_medium_1.png", M},
	{"Green Med", "green_medium_1.png", M},
	{"Green Sm", "green_small_1.png", M},
	{"Grey Big", "grey_big_1.png", M},
	{"Grey Sm", "grey_small_1.png", M},
	{"Yellow Big", "yellow_big_1.png", M},
	{"Yellow Med", "yellow_medium_1.png", M},
};
const cTile kPipesSide[] = {
	{"Green Sm", "green_small_1.png", M},
	{"Green Med", "green_medium_1.png", M},
	{"Grey Sm", "grey_small_1.png", M},
};
const cTile kPipesStraight[] = {
	{"Green Med", "green_medium_1.png", M},
	{"Green Sm", "green_small_1.png", M},
	{"Yellow Med", "yellow_medium_1.png", M},
};
// Each table is used for two directories, so its file names must exist in both. The menu comes to
// 8 + 3 + 3 + 8 + 3 + 3 = 28 rows.
const cTileGroup kMenuPipe[] = {
	{"pipes/up/", TILES(kPipesUpDown)},
	{"pipes/left/", TILES(kPipesSide)},
	{"pipes/right/", TILES(kPipesSide)},
	{"pipes/down/", TILES(kPipesUpDown)},
	{"pipes/leftright/", TILES(kPipesStraight)},
	{"pipes/updown/", TILES(kPipesStraight)},
};

// ---- menus 5 to 8 and 12: whole paths
const cTile kHills[] = {
	{"Blue Big", "hills/blue_1/1_big.png", P},
	{"Blue Med", "hills/blue_1/1_medium.png", P},
	{"Blue Head", "hills/light_blue_1/head.png", M},
	{"Blue", "hills/light_blue_1/middle.png", M},
	{"Green Head", "hills/green_1/head.png", M},
	{"Green", "hills/green_1/middle.png", M},
};
const cTile kSigns[] = {
	{"Ending", "signs/default_1/1_ending.png", P},
	{"Ending Big", "signs/default_1/1_ending_big.png", P},
	{"Wexa Post", "signs/wexa/post.png", P},
};
// Although two of the pictures come from the box directory, these are plain tiles; the boxes with
// a class of their own are in kBoxes.
const cTile kBlocks[] = {
	{"default", "game/box/brown1_1.png", M},
	{"Stone", "blocks/stone/1.png", M},
	{"Wood", "blocks/wood/1.png", H},
	{"white", "game/box/white1_1.png", H},
};
const cTile kClouds[] = {
	{"Cloud", "clouds/default_1/1_middle.png", P},
	{"Cloud Big", "clouds/default_1/2_big.png", P},
	{"Cloud Sm", "clouds/default_1/2_small.png", P},
	{"Cloud", "clouds/cloudy_1/middle.png", P},
};
// The door is a passive tile, a picture only; level exits are made from the entries in kSpecials.
const cTile kExtra[] = {
	{"Slider left", "slider/grey_1/slider_left.png", H},
	{"Slider mid", "slider/grey_1/slider_middle.png", H},
	{"Slider right", "slider/grey_1/slider_right.png", H},
	{"Door", "game/level/door_yellow_1.png", P},
};
// The directory is empty in this and the next four groups because their tiles come from several
// directories and name the whole path.
const cTileGroup kMenuHill[] = {{"", TILES(kHills)}};
const cTileGroup kMenuSign[] = {{"", TILES(kSigns)}};
const cTileGroup kMenuBlock[] = {{"", TILES(kBlocks)}};
const cTileGroup kMenuCloud[] = {{"", TILES(kClouds)}};
const cTileGroup kMenuExtra[] = {{"", TILES(kExtra)}};

// ---- menus 1, 10 and 11: objects of the level's classes
const char* const kSpecialPreview = "game/leveleditor/special.png";
const cObject kBoxes[] = {
	{"SpinBox", ITEM_SPINBOX, 0, nullptr},
	{"GoldBox", ITEM_GOLDBOX, 0, nullptr},
	{"Box M-F", ITEM_BONUSBOX_AUTO, 0, nullptr},
	{"Box 1-UP", ITEM_BONUSBOX_LIFE, 0, nullptr},
};
// The four piranhas share one label and differ only in the direction in arg; the two Dartle
// entries do the same with left and right.
const cObject kEnemies[] = {
	{"Skwib Brown", ITEM_SKWIB, SKWIB_BROWN, nullptr},
	{"Skwib Blue", ITEM_SKWIB, SKWIB_BLUE, nullptr},
	{"Turtle Red", ITEM_TURTLE, 1, nullptr},
	{"jPiranha", ITEM_JPIRANHA, DIR_UP, nullptr},
	{"jPiranha", ITEM_JPIRANHA, DIR_DOWN, nullptr},
	{"jPiranha", ITEM_JPIRANHA, DIR_LEFT, nullptr},
	{"jPiranha", ITEM_JPIRANHA, DIR_RIGHT, nullptr},
	{"Dartle", ITEM_DARTLE, DIR_LEFT, nullptr},
	{"Dartle", ITEM_DARTLE, DIR_RIGHT, nullptr},
	{"Rex", ITEM_REX, 0, nullptr},
};
const cObject kSpecials[] = {
	{"Level Beam", ITEM_LEVELEXIT_BEAM, 0, kSpecialPreview},
	{"Level Warp", ITEM_LEVELEXIT_WARP, 0, kSpecialPreview},
	{"Moving Cloud", ITEM_CLOUD, 0, nullptr},
	{"Goldpiece", ITEM_GOLDPIECE, 0, "animation/goldpiece_1/3.png"},
	{"Moon", ITEM_MOON, 0, nullptr},
	{"Enemystopper", ITEM_ENEMYSTOPPER, 0, kSpecialPreview},
};

// Each of these two macros supplies the last four fields of cMenu in their declared order, so
// reordering the struct means changing both.
#define GROUPS(name) name, Count(name), nullptr, 0
#define OBJECTS(name) nullptr, 0, name, Count(name)

// The number identifies a menu, not its place in the array: there is no menu 9, and menu 10 is the
// ninth entry. Numbers must be unique, since the search stops at the first match.
const cMenu kMenus[] = {
	{1, OBJECTS(kBoxes)},
	{2, GROUPS(kMenuGround)},
	{3, GROUPS(kMenuHedge)},
	{4, GROUPS(kMenuPipe)},
	{5, GROUPS(kMenuHill)},
	{6, GROUPS(kMenuSign)},
	{7, GROUPS(kMenuBlock)},
	{8, GROUPS(kMenuCloud)},
	{10, OBJECTS(kEnemies)},
	{11, OBJECTS(kSpecials)},
	{12, GROUPS(kMenuExtra)},
	{13, GROUPS(kMenuJungle)},
	{14, GROUPS(kMenuGhost)},
	{15, GROUPS(kMenuPlastic)},
};

#undef TILES
#undef GROUPS
#undef OBJECTS

// A row has a single argument, which the direction already takes, so every piranha made from a
// menu gets this same distance.
const int kPiranhaDistance = 200;

}  // namespace

bool DefaultMenuItems(int menu, std::vector<cItemRow>* out)
{
	// Cleared before the search, so an unknown menu returns false with an empty list and no rows
	// of an earlier call remain.
	out->clear();
	for (const cMenu& m : kMenus) {
		if (m.number != menu) {
			continue;
		}
		for (size_t g = 0; g < m.group_count; ++g) {
			const cTileGroup& group = m.groups[g];
			for (size_t t = 0; t < group.count; ++t) {
				const cTile& tile = group.tiles[t];
				// The directory and file are simply joined: "ground/ghost_1/" and "lamp_1.png"
				// give "ground/ghost_1/lamp_1.png". The argument and preview stay unused for
				// tiles.
				out->push_back({tile.label, std::string(group.dir) + tile.file, tile.kind, 0, std::string()});
			}
		}
		for (size_t o = 0; o < m.object_count; ++o) {
			const cObject& obj = m.objects[o];
			// The picture stays empty, since the kind alone selects the class to build. The test
			// for null is needed because a std::string must not be built from a null pointer.
			out->push_back({obj.label, std::string(), obj.kind, obj.arg, obj.preview ? obj.preview : ""});
		}
		return true;
	}
	return false;
}

// Returns a newly allocated object at position 0, 0 that the caller has to take over, or null for
// a kind without a case.
cSprite* MakeItemTemplate(const cItemRow& row)
{
	switch (row.kind) {
	case ITEM_TILE_MASSIVE:
	case ITEM_TILE_PASSIVE:
	case ITEM_TILE_HALFMASSIVE:
	case ITEM_TILE_CLIMBABLE: {
		cSprite* tile = new cSprite(GetImage(row.picture), 0.0, 0.0);
		tile->massive = row.kind == ITEM_TILE_MASSIVE;
		// A climbable tile is halfmassive as well, so both flags are set for it; a passive tile
		// ends up with all three off.
		tile->halfmassive = row.kind == ITEM_TILE_HALFMASSIVE || row.kind == ITEM_TILE_CLIMBABLE;
		tile->climbable = row.kind == ITEM_TILE_CLIMBABLE;
		return tile;
	}
	case ITEM_SPINBOX:
		return new cSpinBox(0.0, 0.0);
	case ITEM_GOLDBOX:
		return new cGoldBox(0.0, 0.0);
	case ITEM_BONUSBOX_AUTO:
		// Both bonus boxes are the same class; the type passed here is what sets them apart.
		return new cBonusBox(0.0, 0.0, TYPE_BONUSBOX_AUTO);
	case ITEM_BONUSBOX_LIFE:
		return new cBonusBox(0.0, 0.0, TYPE_BONUSBOX_LIFE);
	case ITEM_SKWIB:
		return new cSkwib(0.0, 0.0, row.arg);
	case ITEM_TURTLE:
		return new cTurtle(0.0, 0.0, row.arg);
	case ITEM_JPIRANHA:
		return new cjPiranha(0.0, 0.0, row.arg, kPiranhaDistance);
	case ITEM_DARTLE:
		return new cdartle(0.0, 0.0, row.arg);
	case ITEM_REX:
		return new cRex(0.0, 0.0);
	case ITEM_LEVELEXIT_BEAM:
		return new cLevelExit(0.0, 0.0, LEVELEXIT_BEAM, "");
	case ITEM_LEVELEXIT_WARP: {
		cSprite* exit = new cLevelExit(0.0, 0.0, LEVELEXIT_WARP, "");
		// The warp exit is made massive here after construction, while the beam exit keeps what
		// its constructor set.
		exit->massive = true;
		return exit;
	}
	case ITEM_CLOUD:
		return new cCloud(0.0, 0.0);
	case ITEM_GOLDPIECE:
		return new cGoldPiece(0.0, 0.0);
	case ITEM_MOON:
		return new cMoon(0.0, 0.0);
	case ITEM_ENEMYSTOPPER:
		return new cEnemyStopper(0.0, 0.0);
	}
	// Kept outside the switch, which has no default label, so that a compiler can warn when a new
	// ItemKind is left without a case.
	return nullptr;
}
