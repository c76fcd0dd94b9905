#include "level/level_fixture.h"

#include <sys/stat.h>

#include "level/level.h"
#include "platform/globals.h"
#include "support/png.h"

// One object of every kind the file holds, in the order the writer puts them out.
const char* const kEveryKind =
	"Levelengine_version 1\n"
	"\n"
	"Music land/other.ogg\n"
	"Mod_Camera 10 -20 30\n"
	"Background_color_1 1 2 3\n"
	"Background_color_2 4 5 6\n"
	"\n"
	"Background_image_type 1\n"
	"Background_image_1 game/background/wood_1.png\n"
	"\n"
	"Player 50 60\n"
	"\n"
	"### Massive Objects ###\n"
	"Sprite tiles/a.png 0 0 MASSIVE\n"
	"\n"
	"### Passive Objects ###\n"
	"Sprite old_pixmaps/tiles/old.png 5 -5 PASSIVE\n"
	"\n"
	"### Enemy Objects ###\n"
	"Enemy SKWIB 1 2 1\n"
	"Enemy TURTLE 3 4\n"
	"Enemy JPIRANHA 5 6 0 150\n"
	"Enemy DARTLE 7 8 1\n"
	"Enemy REX 9 10\n"
	"\n"
	"### Active Objects ###\n"
	"Sprite tiles/a.png 11 12 HALFMASSIVE\n"
	"ClimbSprite tiles/a.png 13 14 HALFMASSIVE\n"
	"Cloud 15 16\n"
	"Goldpiece 17 18\n"
	"Levelexit 19 20 1 data/levels/next.txt\n"
	"Levelexit 21 22 0 \n"
	"EnemyStopper 23 24\n"
	"GoldBox 25 26\n"
	"BonusBox 27 28 AUTO\n"
	"SpinBox 29 30\n"
	"BonusBox 31 32 LIFE\n"
	"Moon 33 34\n";

void WriteObjectImages()
{
	static const char* const paths[] = {
		"enemy/skwib/brown/r.png", "enemy/skwib/brown/l.png", "enemy/skwib/brown/dead.png",
		"enemy/skwib/blue/r.png", "enemy/skwib/blue/l.png", "enemy/skwib/blue/dead.png",
		"enemy/turtle/red/shell_m1r.png", "enemy/turtle/red/shell_m2r.png", "enemy/turtle/red/turtle_l1r.png",
		"enemy/turtle/red/turtle_l2r.png", "enemy/turtle/red/turtle_r1r.png", "enemy/turtle/red/turtle_r2r.png",
		"enemy/turtle/red/shell_m3r.png", "enemy/turtle/red/turtle_m1r.png", "enemy/turtle/red/turtle_m2r.png",
		"enemy/turtle/red/shell_lr.png", "enemy/turtle/red/shell_rr.png", "enemy/turtle/red/shell_d.png",
		"enemy/rex/l1.png", "enemy/rex/l2.png", "enemy/rex/l3.png", "enemy/rex/l4.png", "enemy/rex/ld.png",
		"enemy/rex/r1.png", "enemy/rex/r2.png", "enemy/rex/r3.png", "enemy/rex/r4.png", "enemy/rex/rd.png",
		"enemy/jpiranha/c1.png", "enemy/jpiranha/c2.png", "enemy/jpiranha/o1.png", "enemy/jpiranha/o2.png",
		"enemy/dartle/l.png", "enemy/dartle/r.png",
		"game/box/yellow1_1.png", "game/box/brown1_1.png", "game/box/yellow3_1.png",
		"game/box/yellow3_anim_1.png", "game/box/yellow3_anim_2.png", "game/box/yellow3_anim_3.png",
		"game/box/yellow1_spin_1.png", "game/box/yellow1_spin_2.png", "game/box/yellow1_spin_3.png",
		"animation/goldpiece_1/1.png", "animation/goldpiece_1/2.png", "animation/goldpiece_1/3.png",
		"animation/goldpiece_1/4.png", "clouds/default_1/1_left.png", "clouds/default_1/1_right.png",
		"clouds/default_1/1_middle.png", "game/items/mushroom_red.png", "game/items/mushroom_green.png",
		"game/items/flower_red_1.png", "game/items/flower_red_2.png", "game/items/moon_1.png",
		"game/items/moon_2.png", "game/items/moon_3.png", "game/level/door_yellow_1.png",
		"game/background/wood_1.png",
	};
	// The objects need only a picture that loads, so one opaque blue 8 x 8 square serves for all
	// paths.
	for (const char* path : paths) {
		WriteSolidPng(std::string("data/pixmaps/") + path, 8, 8, 0, 0, 255, 255, true);
	}
}

void LevelTest::SetUp()
{
	GameTest::SetUp();
	WriteObjectImages();
	WriteSolidPng("data/pixmaps/tiles/a.png", 8, 8, 255, 0, 0, 255, true);
	WriteSolidPng("data/pixmaps/old_pixmaps/tiles/old.png", 8, 8, 0, 255, 0, 255, true);
	WriteFile("data/pixmaps/tiles/broken.png", "this is no picture");
	mkdir("data/levels", 0755);
	// mkdir creates a single level, so this directory has to come before the one inside it.
	mkdir("data/music", 0755);
	mkdir("data/music/land", 0755);
}

// The name is given without directory or extension. The result is that of the level's own Load, so
// a test can also check that a bad text is refused.
bool LevelTest::LoadText(const std::string& name, const std::string& text)
{
	const std::string path = "data/levels/" + name + ".txt";
	WriteFile(path, text);
	return pLevel->Load(path);
}

// Cuts from after the first line break through the second: "a\nb\nc" becomes "a\nc". Text without
// a line break comes back unchanged, and if the second line is the last, only the first line and
// its break remain.
std::string WithoutDateLine(const std::string& text)
{
	const size_t first = text.find('\n');
	if (first == std::string::npos) {
		return text;
	}
	const size_t second = text.find('\n', first + 1);
	return text.substr(0, first + 1) + (second == std::string::npos ? "" : text.substr(second + 1));
}
