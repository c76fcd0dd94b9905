/*
 * Builds a playable level in the test's working directory: solid-colour PNGs, folders for levels
 * and music, the game's singletons and a spy in the hero's place. A test then loads a level text
 * or adds tiles by hand, places the hero and steps the level frame by frame. The helpers work on
 * globals such as pLevel and Framerate, so SetUp has to run before them.
 */
#include "support/play_fixture.h"

#include <sys/stat.h>

#include "core/object_arrays.h"
#include "level/level.h"
#include "level/level_fixture.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/video.h"
#include "support/png.h"

// The pictures of one set differ in colour, so a screen pixel tells which was drawn: brown skwib
// r.png is 150, 80, 0 and l.png is 160, 90, 0.
void WritePlayPictures()
{
	struct Picture {
		const char* path;
		int w, h;
		uint8_t r, g, b;
	};
	static const Picture pictures[] = {
		{"enemy/skwib/brown/r.png", SKWIB_W, SKWIB_H, 150, 80, 0},
		{"enemy/skwib/brown/l.png", SKWIB_W, SKWIB_H, 160, 90, 0},
		{"enemy/skwib/brown/dead.png", SKWIB_W, SKWIB_DEAD_H, 100, 50, 0},
		{"enemy/skwib/blue/r.png", SKWIB_W, SKWIB_H, 0, 0, 200},
		{"enemy/skwib/blue/l.png", SKWIB_W, SKWIB_H, 0, 0, 220},
		{"enemy/skwib/blue/dead.png", SKWIB_W, SKWIB_DEAD_H, 0, 0, 100},
		{"game/box/yellow1_1.png", BOX_SIZE, BOX_SIZE, 255, 255, 0},
		{"game/box/brown1_1.png", BOX_SIZE, BOX_SIZE, 120, 60, 0},
		{"game/box/yellow3_1.png", BOX_SIZE, BOX_SIZE, 250, 250, 0},
		{"game/box/yellow3_anim_1.png", BOX_SIZE, BOX_SIZE, 240, 240, 0},
		{"game/box/yellow3_anim_2.png", BOX_SIZE, BOX_SIZE, 230, 230, 0},
		{"game/box/yellow3_anim_3.png", BOX_SIZE, BOX_SIZE, 220, 220, 0},
		{"game/box/yellow1_spin_1.png", BOX_SIZE, BOX_SIZE, 210, 210, 0},
		{"game/box/yellow1_spin_2.png", BOX_SIZE, BOX_SIZE, 200, 200, 0},
		{"game/box/yellow1_spin_3.png", BOX_SIZE, BOX_SIZE, 190, 190, 0},
		{"animation/goldpiece_1/1.png", GOLD_SIZE, GOLD_SIZE, 255, 200, 0},
		{"animation/goldpiece_1/2.png", GOLD_SIZE, GOLD_SIZE, 255, 190, 0},
		{"animation/goldpiece_1/3.png", GOLD_SIZE, GOLD_SIZE, 255, 180, 0},
		{"animation/goldpiece_1/4.png", GOLD_SIZE, GOLD_SIZE, 255, 170, 0},
		{"clouds/default_1/1_left.png", CLOUD_W, CLOUD_H, 250, 250, 250},
		{"clouds/default_1/1_right.png", CLOUD_W, CLOUD_H, 240, 240, 240},
		{"clouds/default_1/1_middle.png", CLOUD_W, CLOUD_H, 230, 230, 230},
		{"game/items/mushroom_red.png", ITEM_SIZE, ITEM_SIZE, 255, 0, 0},
		{"game/items/mushroom_green.png", ITEM_SIZE, ITEM_SIZE, 0, 255, 0},
		{"game/items/flower_red_1.png", ITEM_SIZE, ITEM_SIZE, 255, 0, 60},
		{"game/items/flower_red_2.png", ITEM_SIZE, ITEM_SIZE, 255, 0, 90},
		{"game/items/moon_1.png", ITEM_SIZE, ITEM_SIZE, 200, 200, 255},
		{"game/items/moon_2.png", ITEM_SIZE, ITEM_SIZE, 190, 190, 255},
		{"game/items/moon_3.png", ITEM_SIZE, ITEM_SIZE, 180, 180, 255},
		{"animation/light_1/1.png", SPARK_SIZE, SPARK_SIZE, 255, 0, 0},
		{"animation/light_1/2.png", SPARK_SIZE, SPARK_SIZE, 0, 255, 0},
		{"animation/light_1/3.png", SPARK_SIZE, SPARK_SIZE, 0, 0, 255},
		{"animation/fire_1/1.png", SPARK_SIZE, SPARK_SIZE, 255, 0, 0},
		{"animation/fire_1/2.png", SPARK_SIZE, SPARK_SIZE, 0, 255, 0},
		{"animation/fire_1/3.png", SPARK_SIZE, SPARK_SIZE, 0, 0, 255},
		{"animation/fire_1/4.png", SPARK_SIZE, SPARK_SIZE, 255, 255, 255},
		{"tiles/ground.png", TILE_SIZE, TILE_SIZE, 90, 60, 30},
	};
	for (const Picture& p : pictures) {
		WriteSolidPng(std::string("data/pixmaps/") + p.path, p.w, p.h, p.r, p.g, p.b, 255, true);
	}
}

static void Picture(const std::string& name, int w, int h)
{
	// One green for all of them: only the size matters here.
	WriteSolidPng("data/pixmaps/" + name, w, h, 0, 200, 0, 255, true);
}

// The enemies the object tests leave out, and the fireball.
static void WriteEnemyPictures()
{
	const std::string turtle = "enemy/turtle/red/";
	for (const char* name : {"shell_m1r.png", "shell_m2r.png", "shell_m3r.png", "shell_lr.png", "shell_rr.png",
	                         "shell_d.png"}) {
		Picture(turtle + name, 16, 14);
	}
	for (const char* name : {"turtle_l1r.png", "turtle_l2r.png", "turtle_r1r.png", "turtle_r2r.png",
	                         "turtle_m1r.png", "turtle_m2r.png"}) {
		Picture(turtle + name, 16, 24);
	}
	for (const char* side : {"l", "r"}) {
		const std::string rex = std::string("enemy/rex/") + side;
		Picture(rex + "1.png", 20, 30);
		Picture(rex + "2.png", 20, 30);
		Picture(rex + "3.png", 16, 20);
		Picture(rex + "4.png", 16, 20);
		Picture(rex + "d.png", 20, 10);
	}
	for (const char* name : {"c1.png", "c2.png", "o1.png", "o2.png"}) {
		Picture(std::string("enemy/jpiranha/") + name, 16, 32);
	}
	Picture("enemy/dartle/l.png", 16, 16);
	Picture("enemy/dartle/r.png", 16, 16);
	for (const char* name : {"1.png", "2.png", "3.png", "4.png"}) {
		Picture(std::string("animation/fireball_1/") + name, 8, 8);
	}
}

void LevelInPlay::SetUp()
{
	ASSERT_TRUE(OpenGameFonts());
	// The 8 x 8 pictures first: the sized ones replace some of them.
	WriteObjectImages();
	WriteEnemyPictures();
	WritePlayPictures();
	// mkdir makes one level at a time: the picture writers have already made data/, and music has
	// to come before music/land.
	mkdir("data/levels", 0755);
	mkdir("data/music", 0755);
	mkdir("data/music/land", 0755);
	GameTest::SetUp();
	delete pPlayer;
	// Keeps the derived type, so tests can reach hurts and on_hurt, which a cPlayer pointer would
	// not offer.
	hero = new cSpyPlayer();
	SetPlayer(hero);
	// Globals outlive a test when several run in one process, so mode, camera and speed start from
	// known values here.
	GameMode = MODE_LEVEL;
	EditorEnabled = 0;
	CameraX = CameraY = 0.0;
	Framerate.SpeedFactor = 1.0;

	EnableSound();
	// A fatal assertion inside a called function returns from that function only, so SetUp has to
	// stop by itself.
	if (HasFatalFailure()) {
		return;
	}
	// Far from everything unless a test puts him somewhere.
	PlaceHero(1000.0, 0.0);
}

void LevelInPlay::TearDown()
{
	// gtest runs TearDown even when SetUp stopped at the fonts, and hero is still null then. The
	// callback may refer to locals of the finished test body, so no hurt during the tear-down may
	// reach it.
	if (hero) {
		hero->on_hurt = nullptr;
	}
	GameTest::TearDown();
}

bool LevelInPlay::LoadLevel(const std::string& text, const std::string& name)
{
	const std::string path = "data/levels/" + name + ".txt";
	WriteFile(path, text);
	const bool loaded = pLevel->Load(path);
	Framerate.SpeedFactor = 1.0;
	return loaded;
}

std::string At(double x, double y)
{
	// Both values are cut to whole pixels before y is flipped at the 240-pixel screen height:
	// (100.0, 200.7) gives "100 40", and a y of -10 gives 250.
	return std::to_string(static_cast<int>(x)) + " " + std::to_string(240 - static_cast<int>(y));
}

bool Played(const std::string& output, const std::string& name)
{
	return SoundsAsked(output, name) > 0;
}

void LevelInPlay::Frames(int n)
{
	for (int i = 0; i < n; ++i) {
		// Set again for each pass, so a change made during one frame cannot carry into the next.
		Framerate.SpeedFactor = 1.0;
		pLevel->Draw(LEVELDRAW_UPDATE);
	}
}

void LevelInPlay::PlaceHero(double x, double y, int w, int h)
{
	// A negative width or height falls back on its own: with PLAY_HERO, (-1, 16) gives 24 x 16.
	// Zero is taken as a real size.
	PlaceSprite(hero, x, y, w < 0 ? hero_size_.w : w, h < 0 ? hero_size_.h : h);
	hero->velx = 0.0;
	hero->vely = 0.0;
}

cSprite* LevelInPlay::AddTile(double x, double y)
{
	// The size comes from the picture, so the ground.png that WritePlayPictures wrote has to be
	// there.
	cSprite* tile = new cSprite(GetImage("tiles/ground.png"), x, y);
	tile->massive = true;
	AddMassiveObject(tile);
	return tile;
}

cSprite* LevelInPlay::Block(double x, double y, int w, int h)
{
	cSprite* block = new cSprite(nullptr, x, y);
	// Without a picture the rectangle is filled in by hand, before the block joins the massive
	// objects. SDL_Rect holds unsigned 16-bit sizes, so w and h must lie between 0 and 65535.
	block->rect.w = static_cast<Uint16>(w);
	block->rect.h = static_cast<Uint16>(h);
	AddMassiveObject(block);
	return block;
}
