// The hero's power states: items, the grow animation, getting hurt, the death
// sequence, game over, the end of a level, and a level that ends under the
// object that hurt him.
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

#include "core/collision.h"
#include "core/object_arrays.h"
#include "enemies/enemy.h"
#include "hud/debug_display.h"
#include "hud/item_box.h"
#include "hud/live_display.h"
#include "hud/time_display.h"
#include "level/level.h"
#include "objects/player.h"
#include "objects/player_fixture.h"
#include "overworld/overworld.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/joystick.h"
#include "support/events.h"
#include "support/named_case.h"

namespace {

const char* const FLOOR = "Sprite tiles/floor.png 0 32 MASSIVE\n";
// A block whose bottom touches the head of a small hero standing at x 40.
const char* const LOW_CEILING = "Sprite tiles/block.png 40 98 MASSIVE\n";

class PowerTest : public PlayerTest {
protected:
	void SetUp() override
	{
		PlayerTest::SetUp();
		UseFastClock();
	}

	// The hero standing on the floor at x 40 in the given power state.
	void StandAs(int pobbin_type, const std::string& extra = "")
	{
		const int h = pobbin_type == POBBIN_SMALL ? SMALL_H : BIG_H;
		LoadLevel(std::string(FLOOR) + extra, 40, FLOOR_TOP - h);
		pPlayer->pobbin_type = pobbin_type;
		pPlayer->LoadImages(false);
		Settle();
		ASSERT_EQ(pPlayer->rect.h, h);
	}
};

struct ItemCase : NamedCase {
	int from;
	bool force;
	bool low_ceiling;
	int box_before;
	int item;
	int to;
	int box_after;
	double dy;
	const char* sound;  // the one sound among mushroom, fireplant, live_up (null: none)
	bool animated;
	int lives;   // added
	int points;  // added
};

class GetItemTest : public PowerTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(GetItemTest, PowerStateTable)
{
	const ItemCase& c = GetParam();
	EnableSound();
	StandAs(c.from, c.low_ceiling ? LOW_CEILING : "");
	if (c.box_before) {
		pItemBox->SetItem(c.box_before);
	}
	const double y = pPlayer->posy;
	const int lives = pPlayer->lives;
	const int points = pPlayer->points;
	DelayedMs = 0;

	StdoutCapture out;
	pPlayer->GetItem(c.item, c.force);
	const std::string printed = out.Text();

	EXPECT_EQ(pPlayer->pobbin_type, c.to);
	EXPECT_EQ(pItemBox->item, c.box_after);
	EXPECT_DOUBLE_EQ(pPlayer->posy - y, c.dy);
	EXPECT_EQ(pPlayer->lives - lives, c.lives);
	EXPECT_EQ(pPlayer->points - points, c.points);
	// Six pictures of 150 ms.
	EXPECT_EQ(DelayedMs, c.animated ? 900u : 0u);
	for (const char* sound : {"mushroom", "fireplant", "live_up"}) {
		const std::string file = std::string("data/sounds/") + sound + ".ogg";
		EXPECT_EQ(SoundsAsked(printed, file), c.sound && std::string(c.sound) == sound ? 1 : 0) << file;
	}
	// The set of the new state is loaded.
	ASSERT_EQ(pPlayer->images.size(), 16u);
	Frame();
	EXPECT_EQ(pPlayer->rect.h, c.to == POBBIN_SMALL ? SMALL_H : BIG_H);
}

const int RED = TYPE_MUSHROOM_RED;
const int PLANT = TYPE_FIREPLANT;

INSTANTIATE_TEST_SUITE_P(
	Hero, GetItemTest,
	testing::Values(
		ItemCase{"SmallRedGrows", POBBIN_SMALL, false, false, 0, RED, POBBIN_BIG, 0, -20, "mushroom", true, 0, 0},
		ItemCase{"SmallRedWithoutRoomGoesIntoTheBox", POBBIN_SMALL, false, true, 0, RED, POBBIN_SMALL, RED, 0,
		         nullptr, false, 0, 0},
		ItemCase{"BigRedGoesIntoTheBox", POBBIN_BIG, false, false, 0, RED, POBBIN_BIG, RED, 0, nullptr, false, 0, 0},
		ItemCase{"BigRedFromTheBoxGoesBack", POBBIN_BIG, true, false, 0, RED, POBBIN_BIG, RED, 0, nullptr, false, 0,
		         0},
		ItemCase{"FireRedGoesIntoTheBox", POBBIN_FIRE, false, false, 0, RED, POBBIN_FIRE, RED, 0, nullptr, false, 0,
		         0},
		ItemCase{"FireRedFromTheBoxMakesBigAndStoresThePlant", POBBIN_FIRE, true, false, 0, RED, POBBIN_BIG, PLANT, 0,
		         "mushroom", true, 0, 0},
		ItemCase{"SmallPlantGoesStraightToFire", POBBIN_SMALL, false, false, 0, PLANT, POBBIN_FIRE, 0, -20,
		         "fireplant", true, 0, 0},
		ItemCase{"SmallPlantWithoutRoomAboveGoesIntoTheBox", POBBIN_SMALL, false, true, 0, PLANT, POBBIN_SMALL, PLANT,
		         0, nullptr, false, 0, 0},
		ItemCase{"SmallPlantWithoutRoomAndAPlantStoredRings", POBBIN_SMALL, false, true, PLANT, PLANT, POBBIN_SMALL,
		         PLANT, 0, nullptr, false, 0, 1000},
		ItemCase{"BigPlantMakesFire", POBBIN_BIG, false, false, 0, PLANT, POBBIN_FIRE, 0, 0, "fireplant", true, 0, 0},
		ItemCase{"FirePlantIntoAnEmptyBox", POBBIN_FIRE, false, false, 0, PLANT, POBBIN_FIRE, PLANT, 0, nullptr,
		         false, 0, 0},
		ItemCase{"FirePlantWithAPlantStoredRings", POBBIN_FIRE, false, false, PLANT, PLANT, POBBIN_FIRE, PLANT, 0,
		         nullptr, false, 0, 1000},
		ItemCase{"FirePlantFromTheBoxIsStoredAgain", POBBIN_FIRE, true, false, PLANT, PLANT, POBBIN_FIRE, PLANT, 0,
		         nullptr, false, 0, 0},
		ItemCase{"GreenMushroomIsALife", POBBIN_SMALL, false, false, 0, TYPE_MUSHROOM_GREEN, POBBIN_SMALL, 0, 0,
		         "live_up", false, 1, 0},
		ItemCase{"MoonIsThreeLives", POBBIN_BIG, false, false, 0, TYPE_MOON, POBBIN_BIG, 0, 0, "live_up", false, 3,
		         0}));

TEST_F(PowerTest, AnUnknownAnimationShowsOnePictureAndSaysSo)
{
	StandAs(POBBIN_SMALL);
	StdoutCapture out;
	pPlayer->PlayItemAnimation(TYPE_GOLDPIECE);
	EXPECT_EQ(out.Text(), "Unknown Player Animation item id : 8\n");
	EXPECT_EQ(DelayedMs, 150u);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
}

TEST_F(PowerTest, HurtWhileBigThenInvincibleFor80FramesThenTheNextHitKills)
{
	EnableSound();
	StandAs(POBBIN_BIG);
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	{
		StdoutCapture out;
		pPlayer->DownGrade();
		EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/powerdown.ogg"), 1);
	}
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
	EXPECT_DOUBLE_EQ(pPlayer->invincible, 80.0);
	EXPECT_DOUBLE_EQ(pPlayer->blink_counter, 0.0);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 255.0);  // the stored item falls
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_TRUE(pLevel->IsLoaded());

	for (int frame = 0; frame < 80; ++frame) {
		StdoutCapture out;
		pPlayer->DownGrade();
		EXPECT_EQ(out.Text().find("Couldn't find sound file"), std::string::npos) << frame;
		Frame();
	}
	EXPECT_DOUBLE_EQ(pPlayer->invincible, 0.0);
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_TRUE(pLevel->IsLoaded());

	// In god mode not even the sound.
	pPlayer->god_mode = true;
	{
		StdoutCapture out;
		pPlayer->DownGrade();
		EXPECT_EQ(out.Text().find("Couldn't find sound file"), std::string::npos);
	}
	EXPECT_EQ(pPlayer->lives, 3);
	pPlayer->god_mode = false;

	pPlayer->DownGrade();
	EXPECT_EQ(pPlayer->lives, 2);
	EXPECT_FALSE(pLevel->IsLoaded());
}

TEST_F(PowerTest, ABigHeroBelowTheViewDiesAtOnce)
{
	EnableSound();
	StandAs(POBBIN_BIG);
	pPlayer->posy = 240 - BIG_H + 1.0;  // the bottom edge one pixel below the view's
	StdoutCapture out;
	pPlayer->DownGrade();
	const std::string printed = out.Text();
	EXPECT_EQ(SoundsAsked(printed, "data/sounds/powerdown.ogg"), 0);
	EXPECT_EQ(pPlayer->lives, 2);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
	EXPECT_DOUBLE_EQ(pPlayer->invincible, 0.0);
}

TEST_F(PowerTest, DeathWithALifeLeftUnloadsTheLevelAndPutsTheHeroAtTheStart)
{
	EnableSound();
	StandAs(POBBIN_SMALL);
	Hold(SDLK_RIGHT);
	Frames(15);
	Hold(SDLK_RIGHT, false);
	ASSERT_GT(pPlayer->posx, 100.0);
	pItemBox->SetItem(TYPE_FIREPLANT);
	pItemBox->Release();
	pItemBox->Update();
	// Pressed while he dies: dropped at the end.
	PushKey(SDLK_UP, true);
	DelayedMs = 0;

	StdoutCapture out;
	pPlayer->DownGrade();
	const std::string printed = out.Text();

	EXPECT_EQ(SoundsAsked(printed, "data/sounds/dead_0.ogg") + SoundsAsked(printed, "data/sounds/dead_1.ogg"), 1)
		<< printed;
	EXPECT_EQ(pDebugDisplay->text, "You Died!");
	EXPECT_EQ(pPlayer->lives, 2);
	EXPECT_EQ(pLiveDisplay->text, std::string("2x"));
	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
	EXPECT_DOUBLE_EQ(pPlayer->posx, 40.0);
	EXPECT_DOUBLE_EQ(pPlayer->posy, FLOOR_TOP - SMALL_H);
	EXPECT_EQ(pPlayer->state, PLAYER_FALL);
	EXPECT_EQ(pPlayer->direction, DIR_RIGHT);
	EXPECT_DOUBLE_EQ(pPlayer->velx, 0.0);
	EXPECT_DOUBLE_EQ(CameraX, 0.0);
	EXPECT_DOUBLE_EQ(CameraY, 0.0);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);  // the falling item is back in the box
	EXPECT_EQ(pItemBox->item, TYPE_FIREPLANT);
	// 500 ms on the first picture, 300 between the rise and the fall.
	EXPECT_EQ(DelayedMs, 800u);
	EXPECT_DOUBLE_EQ(Framerate.SpeedFactor, 0.0);
	SDL_Event event;
	EXPECT_EQ(SDL_PollEvent(&event), 0);
	EXPECT_FALSE(Quit);
}

TEST_F(PowerTest, ADeathDropsTheKeysButNotARequestToQuit)
{
	StandAs(POBBIN_SMALL);
	PushKey(SDLK_RIGHT, true);
	SDL_Event quit;
	quit.type = SDL_QUIT;
	SDL_PushEvent(&quit);
	PushKey(SDLK_UP, true);
	pPlayer->DownGrade();
	SDL_Event event;
	EXPECT_EQ(SDL_PollEvent(&event), 0);
	EXPECT_TRUE(Quit);
	Quit = false;
}

TEST_F(PowerTest, TheLastLifeEndsInGameOverAndANewGame)
{
	StandAs(POBBIN_SMALL);
	pPlayer->lives = 0;
	pPlayer->points = 5000;
	pPlayer->gold = 42;
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	pTimeDisplay->counter = 999.0;
	pOverworld->normal_progress = 3;
	pOverworld->hidden_progress = 2;
	pOverworld->current_waypoint = 1;
	pOverworld->world = 2;
	for (int i = 0; i < 4; ++i) {
		pOverworld->waypoints[i]->access = true;
	}

	PushPadButton(PAD_START, true);  // Start in the main menu after the game over
	pPlayer->DownGrade();

	EXPECT_EQ(pDebugDisplay->text, "Game Over!");
	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_EQ(pPlayer->points, 0);
	EXPECT_EQ(pPlayer->gold, 0);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_SMALL);
	EXPECT_EQ(pItemBox->item, 0);
	EXPECT_DOUBLE_EQ(pTimeDisplay->counter, 0.0);
	EXPECT_DOUBLE_EQ(pPlayer->posx, 40.0);
	EXPECT_EQ(pOverworld->normal_progress, -1);
	EXPECT_EQ(pOverworld->hidden_progress, 0);
	// Put back on the first waypoint once there is one (with the world, as
	// tests/e2e/test_overworld_play.cpp plays it); no world is loaded here.
	EXPECT_EQ(pOverworld->current_waypoint, -2);
	EXPECT_EQ(pOverworld->world, 0);
	for (int i = 0; i < cOverworld::MAX_WAYPOINTS; ++i) {
		EXPECT_FALSE(pOverworld->waypoints[i]->access) << i;
	}
}

TEST_F(PowerTest, FallingMoreThan100PixelsBelowTheViewKillsEvenWhileInvincible)
{
	// Nothing to stand on.
	LoadLevel("", 40, 0);
	pPlayer->invincible = 60.0;
	double y = pPlayer->posy;
	double vely = pPlayer->vely;
	int frames = 0;
	while (pPlayer->lives == 3 && frames < 100) {
		y = pPlayer->posy;
		vely = pPlayer->vely;
		Frame();
		++frames;
	}
	ASSERT_EQ(pPlayer->lives, 2);
	// Died in the first frame that ended with his bottom edge more than 100
	// pixels below the view's (y above 240 + 100 - 34).
	EXPECT_LE(y, 306.0);
	EXPECT_GT(y + vely + 2.8, 306.0);
	EXPECT_FALSE(pLevel->IsLoaded());
}

TEST_F(PowerTest, InGodModeFallingIsHarmlessAndThrowsHimBackUp)
{
	LoadLevel("", 40, 0);
	pPlayer->god_mode = true;
	double lowest = 0.0;
	bool rose = false;
	for (int i = 0; i < 60; ++i) {
		Frame();
		lowest = std::max(lowest, pPlayer->posy);
		rose = rose || pPlayer->vely < -30.0;
	}
	EXPECT_EQ(pPlayer->lives, 3);
	EXPECT_TRUE(pLevel->IsLoaded());
	EXPECT_TRUE(rose);
	EXPECT_GT(lowest, 550.0);
	EXPECT_LT(lowest, 600.0);
}

TEST_F(PowerTest, FinishingTheLevelUnloadsItAndResetsTheHero)
{
	StandAs(POBBIN_BIG);
	pPlayer->posx = 200.0;
	CameraX = 50.0;
	pItemBox->SetItem(TYPE_MUSHROOM_RED);
	pItemBox->Release();
	PushPadButton(PAD_BACK, true);   // off the map again at once,
	PushPadButton(PAD_START, true);  // and Start in the main menu
	pPlayer->FinishLevel();
	EXPECT_EQ(GameMode, MODE_LEVEL);  // the overworld's loop ran and was left
	EXPECT_FALSE(pLevel->IsLoaded());
	EXPECT_DOUBLE_EQ(pPlayer->posx, 40.0);
	EXPECT_DOUBLE_EQ(CameraX, 0.0);
	EXPECT_DOUBLE_EQ(pItemBox->counter, 0.0);
	EXPECT_EQ(pItemBox->item, TYPE_MUSHROOM_RED);
	EXPECT_EQ(pPlayer->pobbin_type, POBBIN_BIG);  // kept from level to level
}

// --- A level that ends under the object that hurt the hero

// An enemy that walks into the hero and hurts him, and then touches itself
// again only when its level is still there.
class HurtingEnemy : public cEnemy {
public:
	HurtingEnemy(SDL_Surface* img, double x, double y, void (*after_hurt)() = nullptr)
		: cEnemy(x, y), after_hurt_(after_hurt)
	{
		SetImage(img, true);
		rect.x = RectCoord(x);
		rect.y = RectCoord(y);
		velx = -4.0;
	}

	void Update() override
	{
		if (UpdatePosition() != MOVE_NO_COLLISION && collision_kind == COLLIDE_PLAYER) {
			if (HurtHero()) {
				return;
			}
			velx = -velx;  // walks away
		}
		Draw(Screen);
	}

	void PlayerCollision(int direction) override
	{
		if (direction == DIR_UNDEFINED || HurtHero()) {
			return;
		}
		velx = 0.0;
	}

	// Hurts the hero; true (and counted) when the level went away meanwhile.
	bool HurtHero()
	{
		const unsigned int generation = LevelGeneration();
		pPlayer->DownGrade();
		if (after_hurt_) {
			after_hurt_();
		}
		if (LevelChangedSince(generation)) {
			++gone;
			return true;
		}
		return false;
	}

	void (*after_hurt_)();
	static int gone;
};

int HurtingEnemy::gone = 0;

// What a savegame loaded from the game-over menu would do.
void LoadAnotherGame()
{
	ASSERT_TRUE(pLevel->Load("data/levels/other.txt"));
}

TEST_F(PowerTest, AnEnemyWhoseLevelEndedWhileItHurtTheHeroTouchesNothingMore)
{
	WriteFile("data/levels/other.txt", std::string(FLOOR) + "Sprite tiles/block.png 200 64 MASSIVE\n");
	for (void (*after)() : {static_cast<void (*)()>(nullptr), LoadAnotherGame}) {
		HurtingEnemy::gone = 0;
		pPlayer->lives = 3;
		StandAs(POBBIN_SMALL);
		HurtingEnemy* enemy = new HurtingEnemy(Image(20, 20), 80, FLOOR_TOP - 20, after);
		AddEnemyObject(enemy);
		if (after) {
			// The other level has an enemy too: its array is not empty.
			AddEnemyObject(new HurtingEnemy(Image(20, 20), 250, FLOOR_TOP - 20));
		}
		const unsigned int generation = LevelGeneration();
		for (int i = 0; i < 20 && HurtingEnemy::gone == 0; ++i) {
			Frame();
		}
		EXPECT_EQ(HurtingEnemy::gone, 1);
		EXPECT_TRUE(LevelChangedSince(generation));
		EXPECT_EQ(pPlayer->lives, 2);
		if (after) {
			EXPECT_EQ(pLevel->levelfile, "data/levels/other.txt");
			EXPECT_EQ(MassiveObjects.size(), 2u);
		} else {
			EXPECT_FALSE(pLevel->IsLoaded());
		}
		// The next frames free the retired enemy and go on without it.
		Frames(3);
		EXPECT_EQ(RetiredObjectCount(), 0);
	}
}

TEST_F(PowerTest, LandingOnAnEnemyThatEndsTheLevelLeavesTheHeroResetAtTheStart)
{
	WriteFile("data/levels/other.txt", std::string(FLOOR) + "Sprite tiles/block.png 200 64 MASSIVE\n");
	for (void (*after)() : {static_cast<void (*)()>(nullptr), LoadAnotherGame}) {
		HurtingEnemy::gone = 0;
		pPlayer->lives = 3;
		StandAs(POBBIN_SMALL);
		pPlayer->ResetToStart();
		// Falling onto an enemy that hurts him whatever the direction.
		pPlayer->posy = FLOOR_TOP - 20 - SMALL_H - 30;
		HurtingEnemy* enemy = new HurtingEnemy(Image(SMALL_W, 20), 40, FLOOR_TOP - 20, after);
		enemy->velx = 0.0;
		AddEnemyObject(enemy);
		for (int i = 0; i < 20 && HurtingEnemy::gone == 0; ++i) {
			Frame();
		}
		ASSERT_EQ(HurtingEnemy::gone, 1);
		EXPECT_EQ(pPlayer->lives, 2);
		// Reset by the death, at the start of whatever level is loaded now.
		EXPECT_DOUBLE_EQ(pPlayer->posy, FLOOR_TOP - SMALL_H);
		EXPECT_EQ(pPlayer->state, PLAYER_FALL);
		Frames(3);
		EXPECT_EQ(RetiredObjectCount(), 0);
	}
}

}  // namespace
