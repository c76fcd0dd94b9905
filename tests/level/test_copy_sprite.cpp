// The copy factory over every kind of object a level file holds.
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "core/sprite.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/rex.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/copy_sprite.h"
#include "level/level_exit.h"
#include "objects/box.h"
#include "objects/cloud.h"
#include "objects/goldpiece.h"
#include "objects/player.h"
#include "objects/powerup.h"
#include "platform/image_manager.h"
#include "platform/video.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// Checks that CopySprite makes a second, separate object of the same kind at a new position. Each
// row of a table gives a function that builds the source, the type and array expected of the copy
// and, where needed, a check of its own for stored values. One parameterised test takes every row
// through the same steps: build, copy, compare, then run the row's check. Two further tests cover
// the inputs that give null and an image the cache can't find.
class CopyTest : public GameTest {
protected:
	void SetUp() override
	{
		// Linked before the base set-up, so whatever that set-up reads from the game's data is
		// already in place.
		LinkGameData();
		GameTest::SetUp();
	}
};

// Sets only the three flags and leaves type and array as the constructor made them. The type and
// array expected for such a tile are therefore what CopySprite works out from the flags:
// Tile(false, true, false) has to come back as TYPE_HALFMASSIVE in ARRAY_ACTIVE. The caller owns
// the result.
cSprite* Tile(bool massive, bool halfmassive, bool climbable)
{
	cSprite* tile = new cSprite(GetImage("ground/green_1/ground/up.png"), 5, 5);
	tile->massive = massive;
	tile->halfmassive = halfmassive;
	tile->climbable = climbable;
	return tile;
}

struct CopyCase : NamedCase {
	// A function and not a finished object, because the table is built before any SetUp has run;
	// the source is made inside the test, once the fixture is ready.
	std::function<cSprite*()> make;
	int type;
	// Expected of the copy only; the source's own type and array are not compared.
	int array;
	// What the level file stores beyond the position, checked on the copy.
	std::function<void(const cSprite* source, const cSprite* copy)> check;
};

class CopyKind : public CopyTest, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopyKind, MakesTheSameKindAtTheNewPlace)
{
	const CopyCase& c = GetParam();
	std::unique_ptr<cSprite> source(c.make());
	// The test owns both objects and frees each one, so they must be distinct. The target 100, 200
	// also differs from the 1, 2 and 5, 5 the sources are built at, so a copy that kept the old
	// position would fail.
	std::unique_ptr<cSprite> copy(CopySprite(source.get(), 100.0, 200.0));
	ASSERT_NE(copy, nullptr);
	EXPECT_NE(copy.get(), source.get());
	EXPECT_EQ(copy->type, c.type);
	EXPECT_EQ(copy->array, c.array);
	EXPECT_EQ(copy->posx, 100.0);
	EXPECT_EQ(copy->posy, 200.0);
	// The flags are compared with the source and not with the table, so a flag set by hand in a
	// row needs no check of its own.
	EXPECT_EQ(copy->massive, source->massive);
	EXPECT_EQ(copy->halfmassive, source->halfmassive);
	EXPECT_EQ(copy->climbable, source->climbable);
	// A nullptr in the table becomes an empty std::function, which tests false here and would
	// throw if it were called.
	if (c.check) {
		c.check(source.get(), copy.get());
	}
}

// Compares surface pointers, not pixels: the copy must use the very same surface. Null is ruled
// out first, because two missing images would also compare equal.
void SameImage(const cSprite* source, const cSprite* copy)
{
	ASSERT_NE(copy->image, nullptr);
	EXPECT_EQ(copy->image, source->image);
}

INSTANTIATE_TEST_SUITE_P(
	Copy, CopyKind,
	testing::Values(
		CopyCase{{"GoldPiece"}, [] { return new cGoldPiece(1, 2); }, TYPE_GOLDPIECE, ARRAY_ACTIVE, nullptr},
		CopyCase{{"Moon"}, [] { return new cMoon(1, 2); }, TYPE_MOON, ARRAY_ACTIVE, nullptr},
		CopyCase{{"Cloud"}, [] { return new cCloud(1, 2); }, TYPE_CLOUD, ARRAY_ACTIVE, nullptr},
		CopyCase{{"WarpExit"},
		         [] {
			         // The shared test compares this flag; the exit type and the destination are
			         // left to the row's own check.
			         cSprite* exit = new cLevelExit(1, 2, LEVELEXIT_WARP, "pelm_2");
			         exit->massive = true;
			         return exit;
		         },
		         TYPE_LEVELEXIT, ARRAY_ACTIVE,
		         [](const cSprite*, const cSprite* copy) {
			         const cLevelExit* exit = static_cast<const cLevelExit*>(copy);
			         EXPECT_EQ(exit->exit_type, LEVELEXIT_WARP);
			         EXPECT_EQ(exit->destination, "pelm_2");
		         }},
		CopyCase{{"BeamExit"}, [] { return new cLevelExit(1, 2, LEVELEXIT_BEAM, ""); }, TYPE_LEVELEXIT,
		         ARRAY_ACTIVE,
		         [](const cSprite*, const cSprite* copy) {
			         EXPECT_EQ(static_cast<const cLevelExit*>(copy)->exit_type, LEVELEXIT_BEAM);
		         }},
		CopyCase{{"GoldBox"}, [] { return new cGoldBox(1, 2); }, TYPE_GOLDBOX, ARRAY_ACTIVE, nullptr},
		CopyCase{{"SpinBox"}, [] { return new cSpinBox(1, 2); }, TYPE_SPINBOX, ARRAY_ACTIVE, nullptr},
		CopyCase{{"BonusBoxAuto"}, [] { return new cBonusBox(1, 2, TYPE_BONUSBOX_AUTO); }, TYPE_BONUSBOX_AUTO,
		         ARRAY_ACTIVE, nullptr},
		CopyCase{{"BonusBoxLife"}, [] { return new cBonusBox(1, 2, TYPE_BONUSBOX_LIFE); }, TYPE_BONUSBOX_LIFE,
		         ARRAY_ACTIVE, nullptr},
		CopyCase{{"BlueSkwib"}, [] { return new cSkwib(1, 2, SKWIB_BLUE); }, TYPE_SKWIB, ARRAY_ENEMY,
		         [](const cSprite*, const cSprite* copy) {
			         EXPECT_EQ(static_cast<const cSkwib*>(copy)->color, SKWIB_BLUE);
		         }},
		CopyCase{{"Turtle"}, [] { return new cTurtle(1, 2, 1); }, TYPE_TURTLE, ARRAY_ENEMY, nullptr},
		CopyCase{{"Piranha"}, [] { return new cjPiranha(1, 2, DIR_LEFT, 150); }, TYPE_JPIRANHA, ARRAY_ENEMY,
		         [](const cSprite*, const cSprite* copy) {
			         // Direction and distance are what the constructor takes besides the position,
			         // so both have to reach the copy.
			         EXPECT_EQ(copy->direction, DIR_LEFT);
			         EXPECT_EQ(static_cast<const cjPiranha*>(copy)->max_distance, 150u);
		         }},
		CopyCase{{"Dartle"}, [] { return new cdartle(1, 2, DIR_RIGHT); }, TYPE_DARTLE, ARRAY_ENEMY,
		         [](const cSprite*, const cSprite* copy) { EXPECT_EQ(copy->direction, DIR_RIGHT); }},
		CopyCase{{"Rex"}, [] { return new cRex(1, 2); }, TYPE_REX, ARRAY_ENEMY, nullptr},
		CopyCase{{"EnemyStopper"}, [] { return new cEnemyStopper(1, 2); }, TYPE_ENEMYSTOPPER, ARRAY_ACTIVE,
		         nullptr},
		CopyCase{{"MassiveTile"}, [] { return Tile(true, false, false); }, TYPE_SPRITE, ARRAY_MASSIVE, SameImage},
		CopyCase{{"PassiveTile"}, [] { return Tile(false, false, false); }, TYPE_SPRITE, ARRAY_PASSIVE,
		         SameImage},
		CopyCase{{"HalfmassiveTile"}, [] { return Tile(false, true, false); }, TYPE_HALFMASSIVE, ARRAY_ACTIVE,
		         SameImage},
		// A climbable tile is an active halfmassive sprite that stays climbable.
		CopyCase{{"ClimbableTile"}, [] { return Tile(false, true, true); }, TYPE_HALFMASSIVE, ARRAY_ACTIVE,
		         SameImage},
		CopyCase{{"MassiveAndHalfmassiveTile"}, [] { return Tile(true, true, false); }, TYPE_SPRITE,
		         ARRAY_MASSIVE, SameImage},
		// A halfmassive tile in the level already has its type: it copies as a tile.
		CopyCase{{"TileOfTypeHalfmassive"},
		         [] {
			         // Has the flags of the HalfmassiveTile row, but starts with the type and
			         // array which that row expects of its copy.
			         cSprite* tile = Tile(false, true, false);
			         tile->type = TYPE_HALFMASSIVE;
			         tile->array = ARRAY_ACTIVE;
			         return tile;
		         },
		         TYPE_HALFMASSIVE, ARRAY_ACTIVE, SameImage}));

TEST_F(CopyTest, ThePlayerAndNothingGiveNull)
{
	EXPECT_EQ(CopySprite(pPlayer, 10, 10), nullptr);
	EXPECT_EQ(CopySprite(nullptr, 10, 10), nullptr);
}

TEST_F(CopyTest, AnImageTheCacheDoesNotKnowGivesASpriteWithoutImage)
{
	// Made directly and not through GetImage, so the image cache has no entry for it.
	SDL_Surface* loose = CreateSurface(4, 4);
	cSprite source(loose, 0, 0);
	// Makes the expected array certain: without the massive flag the copy goes to the passive
	// array, as in the PassiveTile row.
	source.massive = false;
	std::unique_ptr<cSprite> copy(CopySprite(&source, 3, 4));
	ASSERT_NE(copy, nullptr);
	EXPECT_EQ(copy->image, nullptr);
	EXPECT_EQ(copy->array, ARRAY_PASSIVE);
	// Neither sprite nor the cache frees this surface; it belongs to the test.
	SDL_FreeSurface(loose);
}

}  // namespace
