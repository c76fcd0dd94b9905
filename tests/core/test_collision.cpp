#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "core/collision.h"
#include "core/object_arrays.h"
#include "core/sprite.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "support/fixture.h"
#include "support/named_case.h"

namespace {

// An enemy that remembers what ran into it.
class SpyEnemy : public cObjectSprite {
public:
	SpyEnemy(SDL_Surface* img, double x, double y) : cObjectSprite(x, y)
	{
		type = TYPE_SKWIB;
		array = ARRAY_ENEMY;
		SetImage(img, true);
		rect.x = RectCoord(x);
		rect.y = RectCoord(y);
	}
	void EnemyCollision(int direction) override { calls.push_back(direction); }
	std::vector<int> calls;
};

class CollisionTest : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		Framerate.SpeedFactor = 1.0;
		CameraX = CameraY = 0.0;
	}
	void TearDown() override
	{
		delete pPlayer;
		SetPlayer(nullptr);
		delete pJoystick;
		pJoystick = nullptr;
		ScreenTest::TearDown();
		for (SDL_Surface* s : surfaces) {
			SDL_FreeSurface(s);
		}
	}

	SDL_Surface* Image(int w, int h)
	{
		SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
		surfaces.push_back(s);
		return s;
	}

	// A sprite of the given size at (x, y), already "drawn" there, in a list.
	cSprite* Put(ObjectList& list, double x, double y, int w, int h, int type = TYPE_SPRITE)
	{
		cSprite* s = new cSprite(Image(w, h), x, y);
		s->type = type;
		s->array = &list == &ActiveObjects ? ARRAY_ACTIVE
		           : &list == &EnemyObjects ? ARRAY_ENEMY
		           : &list == &PassiveObjects ? ARRAY_PASSIVE
		                                      : ARRAY_MASSIVE;
		list.push_back(s);
		return s;
	}

	cPlayer* MakePlayer(double x, double y, int w, int h)
	{
		SetPlayer(new cPlayer(x, y));
		pPlayer->SetImage(Image(w, h), true);
		pPlayer->rect.x = RectCoord(x);
		pPlayer->rect.y = RectCoord(y);
		return pPlayer;
	}

	std::vector<SDL_Surface*> surfaces;
};

// ---------------------------------------------------------------------------
// Who blocks whom

struct MoverKind {
	int type;
	int array;
	int state;
	bool massive;
};

enum Where { IN_ACTIVE, IN_MASSIVE, IN_ENEMY, IN_PASSIVE, THE_PLAYER };

struct ItemKind {
	Where where;
	int type;
	bool massive;
	bool halfmassive;
	bool climbable;
};

struct BlockCase : NamedCase {
	MoverKind mover;
	ItemKind item;
	bool blocks;
	int kind;  // what the record names afterwards
};

const MoverKind kPlayer{TYPE_PLAYER, ARRAY_MASSIVE, 0, true};
const MoverKind kSkwib{TYPE_SKWIB, ARRAY_ENEMY, 0, true};
const MoverKind kTurtle{TYPE_TURTLE, ARRAY_ENEMY, 0, true};
const MoverKind kShell{TYPE_TURTLE, ARRAY_ENEMY, 2, true};
const MoverKind kDartle{TYPE_DARTLE, ARRAY_ENEMY, 0, true};
const MoverKind kPiranha{TYPE_JPIRANHA, ARRAY_ENEMY, 0, true};
const MoverKind kRedMushroom{TYPE_MUSHROOM_RED, ARRAY_ACTIVE, 0, true};
const MoverKind kGreenMushroom{TYPE_MUSHROOM_GREEN, ARRAY_ACTIVE, 0, true};
const MoverKind kFirePlant{TYPE_FIREPLANT, ARRAY_ACTIVE, 0, true};
const MoverKind kFireball{TYPE_FIREBALL, ARRAY_ACTIVE, 0, true};
const MoverKind kCloud{TYPE_CLOUD, ARRAY_ACTIVE, 0, true};
const MoverKind kBox{TYPE_SPINBOX, ARRAY_ACTIVE, 0, true};
const MoverKind kGhost{TYPE_SPRITE, ARRAY_MASSIVE, 0, false};

const ItemKind kStopper{IN_ACTIVE, TYPE_ENEMYSTOPPER, false, false, false};
const ItemKind kActiveBox{IN_ACTIVE, TYPE_SPINBOX, true, false, false};
const ItemKind kGold{IN_ACTIVE, TYPE_GOLDPIECE, true, false, false};
const ItemKind kBouncingGold{IN_ACTIVE, TYPE_BOUNCINGGOLDPIECE, true, false, false};
const ItemKind kMushroomItem{IN_ACTIVE, TYPE_MUSHROOM_RED, false, false, false};
const ItemKind kGreenMushroomItem{IN_ACTIVE, TYPE_MUSHROOM_GREEN, false, false, false};
const ItemKind kMoonItem{IN_ACTIVE, TYPE_MOON, true, false, false};
const ItemKind kCloudItem{IN_ACTIVE, TYPE_CLOUD, false, true, false};
const ItemKind kSoftActive{IN_ACTIVE, TYPE_ACTIVESPRITE, false, false, false};
const ItemKind kHalfTile{IN_ACTIVE, TYPE_HALFMASSIVE, false, true, false};
const ItemKind kLadder{IN_ACTIVE, TYPE_HALFMASSIVE, false, true, true};
const ItemKind kWall{IN_MASSIVE, TYPE_SPRITE, true, false, false};
const ItemKind kSoftTile{IN_MASSIVE, TYPE_SPRITE, false, false, false};
const ItemKind kPassiveTile{IN_PASSIVE, TYPE_SPRITE, true, false, false};
const ItemKind kEnemy{IN_ENEMY, TYPE_SKWIB, true, false, false};
const ItemKind kDeadEnemy{IN_ENEMY, TYPE_SKWIB, false, false, false};
const ItemKind kDartleItem{IN_ENEMY, TYPE_DARTLE, true, false, false};
const ItemKind kPiranhaItem{IN_ENEMY, TYPE_JPIRANHA, true, false, false};
const ItemKind kHero{THE_PLAYER, TYPE_PLAYER, true, false, false};

class BlockTable : public CollisionTest, public testing::WithParamInterface<BlockCase> {};

// The mover stands just above the item (as the halfmassive rule wants) and
// tests a rectangle that reaches 12 pixels into it.
TEST_P(BlockTable, MoverAgainstItem)
{
	const BlockCase& c = GetParam();
	const bool mover_is_player = c.mover.type == TYPE_PLAYER;
	const bool item_is_player = c.item.where == THE_PLAYER;

	// The player always exists; he stands far away unless he takes part.
	MakePlayer(item_is_player ? 100.0 : 900.0, item_is_player ? 100.0 : 900.0, 16, 16);

	cSprite* mover = nullptr;
	if (mover_is_player) {
		mover = pPlayer;
		mover->SetPos(100.0, 84.0);
		mover->rect.x = 100;
		mover->rect.y = 84;
	} else {
		// Real movers sit in their own array, where they must not block themselves.
		ObjectList& own = c.mover.array == ARRAY_ENEMY    ? EnemyObjects
		                  : c.mover.array == ARRAY_ACTIVE ? ActiveObjects
		                                                  : MassiveObjects;
		mover = Put(own, 100.0, 84.0, 16, 16, c.mover.type);
		mover->array = c.mover.array;
	}
	mover->state = c.mover.state;
	mover->massive = c.mover.massive;

	if (!item_is_player) {
		ObjectList& list = c.item.where == IN_ACTIVE   ? ActiveObjects
		                   : c.item.where == IN_ENEMY  ? EnemyObjects
		                   : c.item.where == IN_PASSIVE ? PassiveObjects
		                                               : MassiveObjects;
		cSprite* item = Put(list, 100.0, 100.0, 16, 16, c.item.type);
		item->massive = c.item.massive;
		item->halfmassive = c.item.halfmassive;
		item->climbable = c.item.climbable;
	}

	EXPECT_EQ(mover->CollideCheck(100, 96, 0, 0, false), c.blocks ? 0 : 1);
	EXPECT_EQ(mover->collision_kind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(
	Types, BlockTable,
	testing::Values(
		// Active objects.
		BlockCase{"stopper_blocks_walking_enemy", kSkwib, kStopper, true, COLLIDE_ACTIVE},
		BlockCase{"stopper_blocks_walking_turtle", kTurtle, kStopper, true, COLLIDE_ACTIVE},
		BlockCase{"stopper_blocks_box", kBox, kStopper, true, COLLIDE_ACTIVE},
		BlockCase{"sliding_shell_passes_stopper", kShell, kStopper, false, COLLIDE_NONE},
		BlockCase{"red_mushroom_passes_stopper", kRedMushroom, kStopper, false, COLLIDE_NONE},
		BlockCase{"green_mushroom_passes_stopper", kGreenMushroom, kStopper, false, COLLIDE_NONE},
		BlockCase{"fireball_passes_stopper", kFireball, kStopper, false, COLLIDE_NONE},
		BlockCase{"player_passes_stopper", kPlayer, kStopper, false, COLLIDE_NONE},
		BlockCase{"dartle_ignores_active", kDartle, kActiveBox, false, COLLIDE_NONE},
		BlockCase{"cloud_ignores_active", kCloud, kActiveBox, false, COLLIDE_NONE},
		BlockCase{"box_blocks_enemy", kSkwib, kActiveBox, true, COLLIDE_ACTIVE},
		BlockCase{"active_mover_passes_gold", kBox, kGold, false, COLLIDE_NONE},
		BlockCase{"active_mover_passes_bouncing_gold", kBox, kBouncingGold, false, COLLIDE_NONE},
		BlockCase{"massive_gold_blocks_enemy", kSkwib, kGold, true, COLLIDE_ACTIVE},
		BlockCase{"enemy_passes_mushroom", kSkwib, kMushroomItem, false, COLLIDE_NONE},
		BlockCase{"enemy_passes_moon", kSkwib, kMoonItem, false, COLLIDE_NONE},
		BlockCase{"soft_mushroom_blocks_box", kBox, kMushroomItem, true, COLLIDE_ACTIVE},
		BlockCase{"soft_green_mushroom_blocks_box", kBox, kGreenMushroomItem, true, COLLIDE_ACTIVE},
		BlockCase{"player_passes_soft_mushroom", kPlayer, kMushroomItem, false, COLLIDE_NONE},
		BlockCase{"cloud_carries_player", kPlayer, kCloudItem, true, COLLIDE_ACTIVE},
		BlockCase{"enemy_passes_cloud", kSkwib, kCloudItem, false, COLLIDE_NONE},
		BlockCase{"enemy_passes_soft_active", kSkwib, kSoftActive, false, COLLIDE_NONE},
		BlockCase{"halfmassive_holds_player", kPlayer, kHalfTile, true, COLLIDE_ACTIVE},
		BlockCase{"halfmassive_holds_enemy", kSkwib, kHalfTile, true, COLLIDE_ACTIVE},
		BlockCase{"ladder_never_blocks_player", kPlayer, kLadder, false, COLLIDE_ACTIVE},
		BlockCase{"enemy_ignores_ladder", kSkwib, kLadder, false, COLLIDE_NONE},
		// Massive and passive objects.
		BlockCase{"wall_blocks_enemy", kSkwib, kWall, true, COLLIDE_MASSIVE},
		BlockCase{"wall_blocks_ghost", kGhost, kWall, true, COLLIDE_MASSIVE},
		BlockCase{"soft_tile_passes", kSkwib, kSoftTile, false, COLLIDE_NONE},
		BlockCase{"dartle_ignores_walls", kDartle, kWall, false, COLLIDE_NONE},
		BlockCase{"piranha_ignores_walls", kPiranha, kWall, false, COLLIDE_NONE},
		BlockCase{"passive_never_collides", kPlayer, kPassiveTile, false, COLLIDE_NONE},
		// Enemies.
		BlockCase{"enemy_blocks_player", kPlayer, kEnemy, true, COLLIDE_ENEMY},
		BlockCase{"enemy_blocks_enemy", kSkwib, kEnemy, true, COLLIDE_ENEMY},
		BlockCase{"enemy_blocks_massive_box", kBox, kEnemy, true, COLLIDE_ENEMY},
		BlockCase{"enemy_passes_ghost", kGhost, kEnemy, false, COLLIDE_NONE},
		BlockCase{"enemy_passes_red_mushroom", kRedMushroom, kEnemy, false, COLLIDE_NONE},
		BlockCase{"enemy_passes_fire_plant", kFirePlant, kEnemy, false, COLLIDE_NONE},
		BlockCase{"dead_enemy_passes", kSkwib, kDeadEnemy, false, COLLIDE_NONE},
		BlockCase{"dartle_passes_box", kBox, kDartleItem, false, COLLIDE_NONE},
		BlockCase{"dartle_blocks_player", kPlayer, kDartleItem, true, COLLIDE_ENEMY},
		BlockCase{"piranha_passes_enemy", kSkwib, kPiranhaItem, false, COLLIDE_NONE},
		BlockCase{"piranha_blocks_sliding_shell", kShell, kPiranhaItem, true, COLLIDE_ENEMY},
		BlockCase{"piranha_blocks_box", kBox, kPiranhaItem, true, COLLIDE_ENEMY},
		// The player as an obstacle.
		BlockCase{"player_blocks_enemy", kSkwib, kHero, true, COLLIDE_PLAYER},
		BlockCase{"player_blocks_box", kBox, kHero, true, COLLIDE_PLAYER},
		BlockCase{"player_passes_fireball", kFireball, kHero, false, COLLIDE_NONE},
		BlockCase{"player_passes_red_mushroom", kRedMushroom, kHero, false, COLLIDE_NONE},
		BlockCase{"player_passes_green_mushroom", kGreenMushroom, kHero, false, COLLIDE_NONE},
		BlockCase{"player_passes_ghost", kGhost, kHero, false, COLLIDE_NONE}),
	[](const testing::TestParamInfo<BlockCase>& info) { return info.param.name; });

// The first blocking object in array order names the record: active before
// massive before enemies, and index 0 upward within an array.
TEST_F(CollisionTest, FirstBlockerInArrayOrderWins)
{
	cSprite* mover = Put(EnemyObjects, 0.0, 0.0, 16, 16, TYPE_SKWIB);
	Put(EnemyObjects, 4.0, 0.0, 16, 16, TYPE_SKWIB);
	Put(MassiveObjects, 500.0, 0.0, 16, 16);
	Put(MassiveObjects, 4.0, 0.0, 16, 16);
	Put(MassiveObjects, 4.0, 0.0, 16, 16);

	EXPECT_EQ(mover->CollideCheck(0, 0, 0, 0, false), 0);
	EXPECT_EQ(mover->collision_kind, COLLIDE_MASSIVE);
	EXPECT_EQ(mover->collision_index, 1);

	ActiveObjects.push_back(nullptr);  // null entries are skipped
	Put(ActiveObjects, 4.0, 0.0, 16, 16, TYPE_SPINBOX);
	EXPECT_EQ(mover->CollideCheck(0, 0, 0, 0, false), 0);
	EXPECT_EQ(mover->collision_kind, COLLIDE_ACTIVE);
	EXPECT_EQ(mover->collision_index, 1);
}

// The test rectangle is narrowed and lowered around its centre.
TEST_F(CollisionTest, NarrowedTestRectangle)
{
	cSprite* mover = Put(ActiveObjects, 0.0, 0.0, 20, 20, TYPE_SPINBOX);
	Put(MassiveObjects, 27.0, 0.0, 10, 10);  // x 27..36
	// w 6 moves the rectangle right by 7: at x 14 it spans 21..26, at 15 22..27.
	EXPECT_EQ(mover->CollideCheck(14, 0, 0, 0, true), 0);
	EXPECT_EQ(mover->CollideCheck(14, 0, 6, 0, true), 1);
	EXPECT_EQ(mover->CollideCheck(15, 0, 6, 0, true), 0);
	// h 1 lowers it by 9 (integer half of 19): y 9 touches the tile's last row.
	EXPECT_EQ(mover->CollideCheck(27, 0, 0, 1, true), 0);
	EXPECT_EQ(mover->CollideCheck(27, 1, 0, 1, true), 1);
	// only_check leaves the record alone.
	EXPECT_EQ(mover->collision_kind, COLLIDE_NONE);
}

// The player is spared the edges of an enemy; enemies spare each other a
// tenth and the player a fifth; other movers use the whole rectangle.
struct ShrinkCase : NamedCase {
	bool mover_player;
	int mover_array;
	bool item_player;
	int rx, ry;
	bool blocks;
};

class ShrinkTable : public CollisionTest, public testing::WithParamInterface<ShrinkCase> {};

TEST_P(ShrinkTable, EdgeOfTheShrunkRectangle)
{
	const ShrinkCase& c = GetParam();
	// The obstacle is 20 x 20 at (100, 100).
	MakePlayer(c.item_player ? 100.0 : 900.0, c.item_player ? 100.0 : 900.0, 20, 20);
	if (!c.item_player) {
		Put(EnemyObjects, 100.0, 100.0, 20, 20, TYPE_SKWIB);
	}
	cSprite* mover = pPlayer;
	if (!c.mover_player) {
		mover = Put(c.mover_array == ARRAY_ENEMY ? EnemyObjects : ActiveObjects, 500.0, 500.0, 16, 16,
		            c.mover_array == ARRAY_ENEMY ? TYPE_SKWIB : TYPE_SPINBOX);
	}
	EXPECT_EQ(mover->CollideCheck(c.rx, c.ry, 0, 0, true), c.blocks ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
	Edges, ShrinkTable,
	testing::Values(
		// Player against an enemy: x 104..115, y 105..114.
		ShrinkCase{"player_left_free", true, ARRAY_MASSIVE, false, 104 - 20, 100, false},
		ShrinkCase{"player_left_hit", true, ARRAY_MASSIVE, false, 105 - 20, 100, true},
		ShrinkCase{"player_above_free", true, ARRAY_MASSIVE, false, 100, 105 - 20, false},
		ShrinkCase{"player_above_hit", true, ARRAY_MASSIVE, false, 100, 106 - 20, true},
		ShrinkCase{"player_below_free", true, ARRAY_MASSIVE, false, 100, 115, false},
		ShrinkCase{"player_below_hit", true, ARRAY_MASSIVE, false, 100, 114, true},
		// Enemy against an enemy: x 102..117.
		ShrinkCase{"enemy_left_free", false, ARRAY_ENEMY, false, 102 - 16, 100, false},
		ShrinkCase{"enemy_left_hit", false, ARRAY_ENEMY, false, 103 - 16, 100, true},
		// Enemy against the player: x 104..115.
		ShrinkCase{"enemy_on_player_free", false, ARRAY_ENEMY, true, 104 - 16, 100, false},
		ShrinkCase{"enemy_on_player_hit", false, ARRAY_ENEMY, true, 105 - 16, 100, true},
		// A massive active mover against an enemy: the whole rectangle.
		ShrinkCase{"box_free", false, ARRAY_ACTIVE, false, 100 - 16, 100, false},
		ShrinkCase{"box_hit", false, ARRAY_ACTIVE, false, 101 - 16, 100, true},
		ShrinkCase{"box_on_player_hit", false, ARRAY_ACTIVE, true, 101 - 16, 100, true}),
	[](const testing::TestParamInfo<ShrinkCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Moving

TEST_F(CollisionTest, OwnSizeStepsEndExactlyAtTheTarget)
{
	cSprite* mover = Put(ActiveObjects, 10.0, 10.0, 32, 32, TYPE_SPINBOX);
	mover->velx = 5.0;
	EXPECT_EQ(mover->Move(100.0, 0.0, true), MOVE_NO_COLLISION);
	EXPECT_DOUBLE_EQ(mover->posx, 110.0);
	EXPECT_DOUBLE_EQ(mover->posy, 10.0);

	// From 10 again, with an enemy coming the other way at 142: the step to
	// 138 would hit it, so the last pixels go one at a time and stop exactly
	// at 110, still free. The full-size step neither records nor tells.
	mover->posx = 10.0;
	SpyEnemy* enemy = new SpyEnemy(Image(16, 32), 142.0, 10.0);
	enemy->velx = -2.0;
	AddEnemyObject(enemy);
	EXPECT_EQ(mover->Move(100.0, 0.0, true), MOVE_NO_COLLISION);
	EXPECT_DOUBLE_EQ(mover->posx, 110.0);
	EXPECT_EQ(mover->collision_kind, COLLIDE_NONE);
	EXPECT_TRUE(enemy->calls.empty());

	// Going on, it runs into the enemy front first and tells it.
	EXPECT_EQ(mover->Move(40.0, 0.0, true), MOVE_BLOCKED_X);
	EXPECT_DOUBLE_EQ(mover->posx, 110.0);
	EXPECT_EQ(mover->collision_kind, COLLIDE_ENEMY);
	EXPECT_EQ(enemy->calls, std::vector<int>{DIR_RIGHT});
}

TEST_F(CollisionTest, MoveScalingForceAndZeroSize)
{
	cSprite* mover = Put(ActiveObjects, 0.0, 0.0, 8, 8, TYPE_SPINBOX);
	Put(MassiveObjects, 20.0, 0.0, 8, 8);

	Framerate.SpeedFactor = 0.5;
	EXPECT_EQ(mover->Move(10.0, 4.0), MOVE_NO_COLLISION);
	EXPECT_DOUBLE_EQ(mover->posx, 5.0);
	EXPECT_DOUBLE_EQ(mover->posy, 2.0);

	// Forced: straight into the wall, no test.
	EXPECT_EQ(mover->Move(20.0, -2.0, false, true), MOVE_NO_COLLISION);
	EXPECT_DOUBLE_EQ(mover->posx, 15.0);
	EXPECT_DOUBLE_EQ(mover->posy, 1.0);

	// Without an image the size is 0 x 0: nothing moves.
	cSprite* flat = Put(ActiveObjects, 50.0, 50.0, 8, 8, TYPE_SPINBOX);
	flat->SetImage(nullptr);
	EXPECT_EQ(flat->Move(10.0, 10.0, true), MOVE_NO_COLLISION);
	EXPECT_DOUBLE_EQ(flat->posx, 50.0);
	EXPECT_DOUBLE_EQ(flat->posy, 50.0);
}

TEST_F(CollisionTest, ApproachToAWallInOnePixelSteps)
{
	cSprite* mover = Put(ActiveObjects, 0.0, 0.0, 16, 16, TYPE_SPINBOX);
	Put(MassiveObjects, 40.0, -100.0, 16, 16)->massive = false;
	Put(MassiveObjects, 40.0, -100.0, 16, 200);  // the wall, index 1

	EXPECT_EQ(mover->Move(30.0, 0.0, true), MOVE_BLOCKED_X);
	EXPECT_DOUBLE_EQ(mover->posx, 24.0);  // touching the wall
	EXPECT_EQ(mover->collision_kind, COLLIDE_MASSIVE);
	EXPECT_EQ(mover->collision_index, 1);
	EXPECT_TRUE(mover->hit_right);
	EXPECT_EQ(mover->collision_direction, DIR_RIGHT);

	// Moving down as well, onto a floor: the later blocked y step overwrites
	// the record.
	mover->SetPos(0.0, 0.0);
	mover->ResetCollision();
	Put(MassiveObjects, -100.0, 40.0, 300, 16);  // the floor, index 2
	EXPECT_EQ(mover->Move(30.0, 30.0, true), MOVE_BLOCKED_BOTH);
	EXPECT_DOUBLE_EQ(mover->posx, 24.0);
	EXPECT_DOUBLE_EQ(mover->posy, 24.0);
	EXPECT_EQ(mover->collision_index, 2);
	EXPECT_TRUE(mover->hit_bottom);
	EXPECT_EQ(mover->collision_direction, DIR_DOWN);

	// Only the y way blocked.
	mover->SetPos(0.0, 0.0);
	EXPECT_EQ(mover->Move(0.0, 30.0, true), MOVE_BLOCKED_Y);
	EXPECT_DOUBLE_EQ(mover->posy, 24.0);
}

TEST_F(CollisionTest, HalfmassiveLandingAndJumpThrough)
{
	cPlayer* player = MakePlayer(110.0, 150.0, 16, 32);
	cSprite* platform = Put(ActiveObjects, 100.0, 200.0, 64, 16, TYPE_HALFMASSIVE);
	platform->massive = false;
	platform->halfmassive = true;

	// Falling, frame by frame: it lands with its feet on the platform's top.
	player->vely = 10.0;
	EXPECT_EQ(player->UpdatePosition(), MOVE_NO_COLLISION);
	EXPECT_DOUBLE_EQ(player->posy, 160.0);
	EXPECT_EQ(player->UpdatePosition(), MOVE_BLOCKED_Y);
	EXPECT_DOUBLE_EQ(player->posy, 168.0);
	EXPECT_EQ(player->collision_kind, COLLIDE_ACTIVE);
	EXPECT_EQ(player->collision_direction, DIR_DOWN);
	player->CheckOnGround();
	EXPECT_EQ(player->onground, GROUND_HALFMASSIVE);
	EXPECT_EQ(player->collision_kind, COLLIDE_NONE);  // the ground test clears the record

	// Jumping up from below passes through.
	player->SetPos(110.0, 220.0);
	player->vely = -10.0;
	EXPECT_EQ(player->Move(0.0, -60.0, true), MOVE_NO_COLLISION);
	EXPECT_DOUBLE_EQ(player->posy, 160.0);

	// The rule looks at where the player is, not at the tested place:
	// falling with the feet already below the top goes on through, and so
	// does a player beside the platform (x 100..163, mover 16 wide).
	struct Where {
		double x, y;
		int test_x, test_y;
		int free;
	};
	player->vely = 5.0;
	for (const Where& w : {Where{110.0, 168.0, 110, 169, 0}, Where{110.0, 169.0, 110, 170, 1},
	                       Where{84.0, 150.0, 85, 190, 0}, Where{83.0, 150.0, 85, 190, 1},
	                       Where{164.0, 150.0, 163, 190, 0}, Where{165.0, 150.0, 163, 190, 1}}) {
		SCOPED_TRACE(w.x + w.y);
		player->SetPos(w.x, w.y);
		EXPECT_EQ(player->CollideCheck(w.test_x, w.test_y, 0, 0, true), w.free);
	}
}

// ---------------------------------------------------------------------------
// Enemies are told

struct TellCase : NamedCase {
	bool from_left;  // the mover is on the enemy's left (direction DIR_RIGHT)
	double mv, ev;
	bool only_check;
	bool told;
};

class TellTable : public CollisionTest, public testing::WithParamInterface<TellCase> {};

TEST_P(TellTable, EnemyCollisionVelocityRules)
{
	const TellCase& c = GetParam();
	SpyEnemy* enemy = new SpyEnemy(Image(16, 16), 100.0, 100.0);
	enemy->velx = c.ev;
	AddEnemyObject(enemy);
	cSprite* mover = Put(ActiveObjects, 0.0, 0.0, 16, 16, TYPE_SPINBOX);
	mover->velx = c.mv;

	const int x = c.from_left ? 85 : 115;  // overlapping by one pixel
	EXPECT_EQ(mover->CollideCheck(x, 100, 0, 0, c.only_check), 0);
	if (c.told) {
		const int dir = c.from_left ? DIR_RIGHT : DIR_LEFT;
		EXPECT_EQ(mover->collision_direction, dir);
		EXPECT_EQ(enemy->calls, std::vector<int>{dir});
	} else {
		EXPECT_TRUE(enemy->calls.empty());
	}
}

INSTANTIATE_TEST_SUITE_P(
	Velocities, TellTable,
	testing::Values(
		TellCase{"head_on_from_left", true, 5.0, -3.0, false, true},
		TellCase{"head_on_from_right", false, -5.0, 3.0, false, true},
		TellCase{"opposite_but_apart", false, 5.0, -3.0, false, true},
		TellCase{"still_mover", true, 0.0, -3.0, false, false},
		TellCase{"pushing_a_standing_enemy", true, 5.0, 0.0, false, false},
		TellCase{"caught_up_from_behind_right", false, 5.0, 7.0, false, true},
		TellCase{"caught_up_equal_speed", false, 5.0, 5.0, false, true},
		TellCase{"slower_behind_right", false, 5.0, 3.0, false, false},
		TellCase{"running_into_back_right", true, 5.0, 7.0, false, false},
		TellCase{"caught_up_from_behind_left", true, -5.0, -7.0, false, true},
		TellCase{"slower_behind_left", true, -5.0, -3.0, false, false},
		TellCase{"only_check_never_tells", true, 5.0, -3.0, true, false}),
	[](const testing::TestParamInfo<TellCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Position update

TEST_F(CollisionTest, LeftBorderForEverythingButTheBullet)
{
	MakePlayer(900.0, 900.0, 16, 16);
	double y = 0.0;
	for (int type : {TYPE_SPRITE, TYPE_PLAYER, TYPE_SKWIB, TYPE_FIREBALL, TYPE_DARTLE}) {
		SCOPED_TRACE(type);
		y += 40.0;  // apart, so that they do not block each other
		cSprite* s = type == TYPE_PLAYER ? pPlayer : Put(ActiveObjects, 0.5, y, 16, 16, type);
		s->SetPos(0.5, y);
		s->velx = -1.0;
		s->collision_direction = DIR_UP;
		const int result = s->UpdatePosition();
		if (type == TYPE_DARTLE) {
			EXPECT_EQ(result, MOVE_NO_COLLISION);
			EXPECT_DOUBLE_EQ(s->posx, -0.5);
			EXPECT_EQ(s->collision_direction, DIR_UNDEFINED);
		} else {
			EXPECT_EQ(result, MOVE_BLOCKED_X);
			EXPECT_DOUBLE_EQ(s->posx, 0.0);
			EXPECT_EQ(s->collision_direction, DIR_LEFT);
		}
	}

	// Standing still left of the border counts too.
	cSprite* still = Put(ActiveObjects, -3.0, 300.0, 16, 16);
	EXPECT_EQ(still->UpdatePosition(), MOVE_BLOCKED_X);
	EXPECT_DOUBLE_EQ(still->posx, 0.0);
}

TEST_F(CollisionTest, GodModeThrowsThePlayerBackUp)
{
	cPlayer* player = MakePlayer(100.0, 551.0, 16, 16);
	EXPECT_FALSE(player->god_mode);
	player->UpdatePosition();
	EXPECT_DOUBLE_EQ(player->vely, 0.0);

	player->god_mode = true;
	player->UpdatePosition();
	EXPECT_DOUBLE_EQ(player->vely, -35.0);

	player->SetPos(100.0, 550.0);
	player->vely = 0.0;
	player->UpdatePosition();
	EXPECT_DOUBLE_EQ(player->vely, 0.0);

	// The border comes first.
	player->SetPos(-1.0, 600.0);
	EXPECT_EQ(player->UpdatePosition(), MOVE_BLOCKED_X);
	EXPECT_DOUBLE_EQ(player->vely, 0.0);

	// Other objects fall on.
	cSprite* other = Put(ActiveObjects, 100.0, 600.0, 16, 16);
	other->UpdatePosition();
	EXPECT_DOUBLE_EQ(other->vely, 0.0);
}

// ---------------------------------------------------------------------------
// Standing

struct GroundCase : NamedCase {
	bool player_stands;  // else an enemy
	Where under;         // what it stands on
	bool halfmassive;
	double vely;
	int ground;
};

class GroundTable : public CollisionTest, public testing::WithParamInterface<GroundCase> {};

TEST_P(GroundTable, CheckOnGround)
{
	const GroundCase& c = GetParam();
	// The stander, 16 x 32, has its feet at y 200 (or 210 on a body, whose
	// shrunk rectangle starts lower); what it stands on is 32 x 32 below.
	const double feet = c.under == IN_ENEMY || c.under == THE_PLAYER ? 210.0 : 200.0;
	cObjectSprite* stander = nullptr;
	if (c.player_stands) {
		stander = MakePlayer(100.0, feet - 32.0, 16, 32);
	} else {
		MakePlayer(c.under == THE_PLAYER ? 92.0 : 900.0, c.under == THE_PLAYER ? 200.0 : 900.0, 32, 32);
		stander = new SpyEnemy(Image(16, 32), 100.0, feet - 32.0);
		AddEnemyObject(stander);
	}
	stander->vely = c.vely;
	stander->onground = GROUND_MASSIVE;

	if (c.under == IN_MASSIVE) {
		Put(MassiveObjects, 92.0, 200.0, 32, 32);
	} else if (c.under == IN_ACTIVE) {
		cSprite* a = Put(ActiveObjects, 92.0, 200.0, 32, 32, c.halfmassive ? TYPE_HALFMASSIVE : TYPE_SPINBOX);
		a->halfmassive = c.halfmassive;
		a->massive = !c.halfmassive;
	} else if (c.under == IN_ENEMY) {
		AddEnemyObject(new SpyEnemy(Image(32, 32), 92.0, 200.0));
	}

	stander->CheckOnGround();
	EXPECT_EQ(stander->onground, c.ground);
	EXPECT_EQ(stander->collision_kind, COLLIDE_NONE);
	EXPECT_EQ(stander->collision_direction, DIR_UNDEFINED);
}

INSTANTIATE_TEST_SUITE_P(
	Ground, GroundTable,
	testing::Values(
		GroundCase{"player_on_tile", true, IN_MASSIVE, false, 0.0, GROUND_MASSIVE},
		GroundCase{"player_on_box", true, IN_ACTIVE, false, 0.0, GROUND_MASSIVE},
		GroundCase{"player_on_halfmassive", true, IN_ACTIVE, true, 0.0, GROUND_HALFMASSIVE},
		GroundCase{"player_on_enemy", true, IN_ENEMY, false, 0.0, GROUND_NONE},
		GroundCase{"player_in_the_air", true, IN_PASSIVE, false, 0.0, GROUND_NONE},
		GroundCase{"player_rising", true, IN_MASSIVE, false, -0.5, GROUND_NONE},
		GroundCase{"player_barely_rising", true, IN_MASSIVE, false, -0.4, GROUND_MASSIVE},
		GroundCase{"enemy_on_tile", false, IN_MASSIVE, false, 0.0, GROUND_MASSIVE},
		GroundCase{"enemy_on_halfmassive", false, IN_ACTIVE, true, 0.0, GROUND_HALFMASSIVE},
		GroundCase{"enemy_on_enemy", false, IN_ENEMY, false, 0.0, GROUND_MASSIVE},
		GroundCase{"enemy_on_player", false, THE_PLAYER, false, 0.0, GROUND_NONE}),
	[](const testing::TestParamInfo<GroundCase>& info) { return info.param.name; });

TEST_F(CollisionTest, OnlyThePlayerAndEnemiesStand)
{
	MakePlayer(900.0, 900.0, 16, 16);
	Put(MassiveObjects, 0.0, 32.0, 64, 16);
	cObjectSprite* box = new cObjectSprite(0.0, 0.0);
	box->SetImage(Image(16, 32), true);
	box->array = ARRAY_ACTIVE;
	AddActiveObject(box);
	box->CheckOnGround();
	EXPECT_EQ(box->onground, GROUND_NONE);
}

TEST_F(CollisionTest, PushOutOfMassive)
{
	cPlayer* player = MakePlayer(50.0, 0.0, 16, 16);
	cSprite* left = Put(MassiveObjects, 30.0, 0.0, 22, 8);   // x 30..51: inside the player's left edge
	cSprite* right = Put(MassiveObjects, 64.0, 0.0, 26, 8);  // x 64..89: inside its right edge

	// Both sides are blocked: it moves down.
	player->PushOutOfMassive();
	EXPECT_DOUBLE_EQ(player->posx, 50.0);
	EXPECT_DOUBLE_EQ(player->posy, 1.0);
	EXPECT_EQ(player->collision_kind, COLLIDE_NONE);

	// Only the left wall: one pixel to the right.
	right->massive = false;
	player->SetPos(50.0, 0.0);
	player->PushOutOfMassive();
	EXPECT_DOUBLE_EQ(player->posx, 51.0);
	EXPECT_DOUBLE_EQ(player->posy, 0.0);

	// Only the right wall: one pixel to the left.
	left->massive = false;
	right->massive = true;
	player->SetPos(50.0, 0.0);
	player->PushOutOfMassive();
	EXPECT_DOUBLE_EQ(player->posx, 49.0);

	// Free where it stands: nothing moves.
	right->massive = false;
	player->SetPos(50.0, 0.0);
	player->PushOutOfMassive();
	EXPECT_DOUBLE_EQ(player->posx, 50.0);
	EXPECT_DOUBLE_EQ(player->posy, 0.0);

	// Walled in on all sides: nothing moves.
	Put(MassiveObjects, 0.0, -100.0, 200, 300);
	player->PushOutOfMassive();
	EXPECT_DOUBLE_EQ(player->posx, 50.0);
	EXPECT_DOUBLE_EQ(player->posy, 0.0);
	EXPECT_EQ(player->collision_kind, COLLIDE_NONE);
}

TEST_F(CollisionTest, NoPushOutOfEnemiesOrHalfmassive)
{
	cPlayer* player = MakePlayer(50.0, 0.0, 16, 16);
	cSprite* enemy = Put(EnemyObjects, 30.0, 0.0, 30, 16, TYPE_SKWIB);
	player->PushOutOfMassive();
	EXPECT_DOUBLE_EQ(player->posx, 50.0);
	EXPECT_EQ(player->collision_kind, COLLIDE_NONE);

	enemy->massive = false;
	cSprite* half = Put(ActiveObjects, 30.0, 8.0, 30, 16, TYPE_HALFMASSIVE);
	half->massive = false;
	half->halfmassive = true;
	// Standing on it, but it was drawn 4 pixels higher (a cloud going down).
	half->rect.y = 4;
	player->SetPos(50.0, -8.0);
	player->PushOutOfMassive();
	EXPECT_DOUBLE_EQ(player->posx, 50.0);
	EXPECT_DOUBLE_EQ(player->posy, -8.0);
}

// ---------------------------------------------------------------------------
// Climbing and the debug view

TEST_F(CollisionTest, ClimbableMiddleIsNotedEvenWhenOnlyChecking)
{
	cPlayer* player = MakePlayer(100.0, 100.0, 20, 40);
	// The climbing rectangle: w 20 - 16 = 4 at x + 2, h 40 - 28 = 12 at y + 6.
	cSprite* ladder = Put(ActiveObjects, 95.0, 90.0, 8, 60, TYPE_HALFMASSIVE);  // x 95..102
	ladder->massive = false;
	ladder->halfmassive = true;
	ladder->climbable = true;
	ActiveObjects.insert(ActiveObjects.begin(), nullptr);  // the ladder at index 1

	EXPECT_EQ(player->CollideCheck(100, 100, 0, 0, true), 1);
	EXPECT_EQ(player->collision_kind, COLLIDE_ACTIVE);
	EXPECT_EQ(player->collision_index, 1);

	// Overlapping the body but not its middle: nothing with only_check.
	player->ResetCollision();
	ladder->rect.x = 115;
	EXPECT_EQ(player->CollideCheck(100, 100, 0, 0, true), 1);
	EXPECT_EQ(player->collision_kind, COLLIDE_NONE);

	// Up held on the keyboard or the pad: the climb starts (and the scan
	// goes on, so a wall behind the ladder still blocks).
	ladder->rect.x = 95;
	KeyState[pPreferences->Key_up] = 1;
	Put(MassiveObjects, 110.0, 100.0, 10, 10);
	EXPECT_EQ(player->CollideCheck(100, 100, 0, 0, false), 0);
	EXPECT_EQ(player->collision_kind, COLLIDE_MASSIVE);
	KeyState[pPreferences->Key_up] = 0;
	pJoystick = new cJoystick();
	pJoystick->held_down = true;
	EXPECT_EQ(player->CollideCheck(100, 100, 0, 0, false), 0);
	// A key number outside the key table is never held.
	pPreferences->Key_down = -5;
	pPreferences->Key_up = 100000;
	EXPECT_EQ(player->CollideCheck(100, 100, 0, 0, true), 0);
}

TEST_F(CollisionTest, DebugDrawShowsTheTestRectangle)
{
	cSprite* mover = Put(ActiveObjects, 0.0, 0.0, 4, 4, TYPE_SPINBOX);
	CameraX = 50.0;
	CameraY = 10.0;
	SDL_FillRect(Screen, nullptr, 0);
	mover->CollideCheck(60, 20, 0, 0, true, true);
	const Uint32 green = SDL_MapRGB(Screen->format, 0, 120, 0);
	auto pixel = [](int x, int y) { return static_cast<Uint16*>(Screen->pixels)[y * Screen->pitch / 2 + x]; };
	EXPECT_EQ(pixel(10, 10), green);
	EXPECT_EQ(pixel(13, 13), green);
	EXPECT_EQ(pixel(14, 10), 0u);
	EXPECT_EQ(pixel(9, 9), 0u);
}

// ---------------------------------------------------------------------------
// Circles and plain rectangle tests

TEST_F(CollisionTest, CircleTestOfImages)
{
	SDL_Surface* a = Image(20, 20);  // radius 10
	SDL_Surface* b = Image(12, 8);   // radius 5, centre at +6, +4
	// Centres 15 apart in x: touching at offset 0.
	EXPECT_TRUE(CircleCollisionSurfaces(a, 0, 0, b, 10 + 15 - 6, 10 - 4, 0));
	EXPECT_FALSE(CircleCollisionSurfaces(a, 0, 0, b, 10 + 16 - 6, 10 - 4, 0));
	// An offset widens the reach: 16^2 - 15^2 = 31 <= 6^2.
	EXPECT_TRUE(CircleCollisionSurfaces(a, 0, 0, b, 10 + 16 - 6, 10 - 4, 6));
	EXPECT_FALSE(CircleCollisionSurfaces(a, 0, 0, b, 10 + 16 - 6, 10 - 4, 5));
	SDL_Rect ra = {0, 0, 20, 20};
	SDL_Rect rb = {10 + 15 - 6, 10 - 4, 12, 8};
	EXPECT_TRUE(CircleCollisionRects(a, &ra, b, &rb, 0));
	// Square images overlapping in their corners only: the circles do not.
	SDL_Rect corner = {18, 18, 20, 20};
	EXPECT_TRUE(RectIntersect(&ra, &corner));
	EXPECT_FALSE(CircleCollisionRects(a, &ra, a, &corner, 0));
	// A missing image has no circle.
	EXPECT_FALSE(CircleCollisionSurfaces(nullptr, 0, 0, b, 0, 0, 0));

	EXPECT_TRUE(CircleCollision(0, 0, 3, 5, 0, 2, 0));
	EXPECT_FALSE(CircleCollision(0, 0, 3, 6, 0, 2, 0));
	EXPECT_TRUE(CircleCollision(0, 0, 3, 6, 0, 2, 4));  // 36 - 25 = 11 <= 16
	EXPECT_FALSE(CircleCollision(0, 0, 1, 2000000000, 0, 1, 0));
}

// Enemies and the player marked for circle tests collide by circles; without
// an image the rectangles decide instead of a null read.
TEST_F(CollisionTest, CircleCollisionInTheTestAndMissingImages)
{
	MakePlayer(900.0, 900.0, 16, 16);
	cSprite* mover = Put(ActiveObjects, 0.0, 0.0, 20, 20, TYPE_SPINBOX);
	cSprite* enemy = Put(EnemyObjects, 100.0, 100.0, 20, 20, TYPE_SKWIB);
	enemy->circle_collision = true;
	// Corners overlap, circles do not.
	EXPECT_EQ(mover->CollideCheck(82, 82, 0, 0, true), 1);
	EXPECT_EQ(mover->CollideCheck(85, 100, 0, 0, true), 0);

	// Without the mover's image (its rectangle kept): the corner overlap blocks.
	mover->image = nullptr;
	EXPECT_EQ(mover->CollideCheck(82, 82, 0, 0, false), 0);
	EXPECT_EQ(mover->collision_kind, COLLIDE_ENEMY);
	EXPECT_EQ(mover->CollideCheck(60, 60, 0, 0, true), 1);

	// The same against the player, and an enemy mover with its shrunk rectangle.
	enemy->massive = false;
	pPlayer->SetPos(100.0, 100.0);
	pPlayer->rect.x = pPlayer->rect.y = 100;
	pPlayer->rect.w = pPlayer->rect.h = 20;
	pPlayer->image = nullptr;
	pPlayer->circle_collision = true;
	mover->image = Image(20, 20);
	EXPECT_EQ(mover->CollideCheck(82, 82, 0, 0, false), 0);
	EXPECT_EQ(mover->collision_kind, COLLIDE_PLAYER);
	mover->array = ARRAY_ENEMY;
	EXPECT_EQ(mover->CollideCheck(82, 82, 0, 0, true), 1);  // the player's edge is spared
	EXPECT_EQ(mover->CollideCheck(86, 86, 0, 0, true), 0);

	SDL_Rect ra = {0, 0, 20, 20};
	SDL_Rect rb = {18, 18, 20, 20};
	EXPECT_TRUE(CircleCollisionRects(nullptr, &ra, mover->image, &rb, 0));
}

struct RectCase : NamedCase {
	SDL_Rect a, b;
	bool intersect;
};

class RectTable : public testing::TestWithParam<RectCase> {};

TEST_P(RectTable, RectIntersect)
{
	RectCase c = GetParam();
	EXPECT_EQ(RectIntersect(&c.a, &c.b), c.intersect);
	EXPECT_EQ(RectIntersect(&c.b, &c.a), c.intersect);
}

INSTANTIATE_TEST_SUITE_P(
	Rects, RectTable,
	testing::Values(RectCase{"overlap_by_one", {0, 0, 10, 10}, {9, 9, 10, 10}, true},
	                RectCase{"shared_vertical_edge", {0, 0, 10, 10}, {10, 0, 10, 10}, false},
	                RectCase{"shared_horizontal_edge", {0, 0, 10, 10}, {0, 10, 10, 10}, false},
	                RectCase{"touching_corners", {0, 0, 10, 10}, {10, 10, 5, 5}, false},
	                RectCase{"contained", {0, 0, 10, 10}, {2, 2, 3, 3}, true},
	                RectCase{"negative_coordinates", {-10, -10, 5, 5}, {-6, -6, 5, 5}, true},
	                RectCase{"far_apart", {-32768, 0, 10, 10}, {32000, 0, 10, 10}, false}),
	[](const testing::TestParamInfo<RectCase>& info) { return info.param.name; });

TEST_F(CollisionTest, RectInsideAndRectCollisionSurfaces)
{
	SDL_Rect outer = {0, 0, 10, 10};
	SDL_Rect inner = {1, 1, 8, 8};
	SDL_Rect edge = {0, 1, 8, 8};
	SDL_Rect far_edge = {1, 1, 9, 8};
	EXPECT_TRUE(RectInside(&inner, &outer));
	EXPECT_FALSE(RectInside(&edge, &outer));
	EXPECT_FALSE(RectInside(&far_edge, &outer));
	EXPECT_FALSE(RectInside(&outer, &inner));

	SDL_Surface* a = Image(10, 10);
	EXPECT_TRUE(RectCollisionSurfaces(a, 0, 0, a, 9, 9));
	EXPECT_FALSE(RectCollisionSurfaces(a, 0, 0, a, 10, 0));
	EXPECT_FALSE(RectCollisionSurfaces(nullptr, 20, 20, a, 0, 0));
}

}  // namespace
