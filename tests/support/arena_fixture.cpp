/*
 * Builds the level that enemy tests play in: solid pictures under the names listed here, a spy
 * hero in place of the usual player, open audio and a speed factor of 1. SetUp extends
 * LevelTest::SetUp and must run after it, because it replaces the player found there. Tests then
 * load a level through LoadArena and arrange it with PlaceHero and Block.
 */
#include "support/arena_fixture.h"

#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "core/object_arrays.h"
#include "support/png.h"

static void Picture(const std::string& name, int w, int h)
{
	WriteSolidPng("data/pixmaps/" + name, w, h, 0, 200, 0, 255, true);
}

void ArenaTest::SetUp()
{
	LevelTest::SetUp();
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
	for (const char* color : {"brown", "blue"}) {
		const std::string skwib = std::string("enemy/skwib/") + color + "/";
		Picture(skwib + "r.png", 16, 16);
		Picture(skwib + "l.png", 16, 16);
		Picture(skwib + "dead.png", 16, 8);
	}
	for (const char* name : {"1.png", "2.png", "3.png", "4.png"}) {
		Picture(std::string("animation/fireball_1/") + name, 8, 8);
	}

	// The old player is deleted before the spy takes over. The hero member keeps the spy's own
	// type, so tests can reach its extra fields.
	delete pPlayer;
	hero = new cSpyPlayer();
	SetPlayer(hero);
	PlaceHero(1000.0, 0.0);

	pAudio->sound_enabled = true;
	ASSERT_TRUE(pAudio->Init()) << SDL_GetError();
	Framerate.SpeedFactor = 1.0;
	CameraX = 0.0;
	CameraY = 0.0;
}

void ArenaTest::TearDown()
{
	// A hook set by a test may refer to that test's locals, which are gone by now, so it is
	// cleared before the level is torn down.
	hero->on_hurt = nullptr;
	LevelTest::TearDown();
}

bool ArenaTest::LoadArena(const std::string& name, const std::string& text)
{
	// The result is held back so that the speed factor is reset after a failed load as well.
	const bool loaded = LoadText(name, text);
	Framerate.SpeedFactor = 1.0;
	return loaded;
}

void ArenaTest::PlaceHero(double x, double y, int w, int h)
{
	PlaceSprite(hero, x, y, w, h);
	hero->velx = 0.0;
	hero->vely = 0.0;
}

cSprite* ArenaTest::Block(double x, double y, int w, int h)
{
	cSprite* block = new cSprite(nullptr, x, y);
	// Without a picture the block has no size of its own, so the rectangle is set by hand before
	// it joins the massive objects.
	block->rect.w = static_cast<Uint16>(w);
	block->rect.h = static_cast<Uint16>(h);
	AddMassiveObject(block);
	return block;
}

bool Played(const std::string& output, const std::string& name)
{
	return SoundsAsked(output, name) > 0;
}
