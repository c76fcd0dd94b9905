// Boxes: the bump and its way back, what each box gives, what lies on top of
// a bumped box, the used box and the spinning box.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

#include "core/animation.h"
#include "core/object_arrays.h"
#include "enemies/enemy.h"
#include "enemies/skwib.h"
#include "hud/item_box.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "objects/box.h"
#include "objects/goldpiece.h"
#include "objects/powerup.h"
#include "platform/framerate.h"
#include "support/named_case.h"
#include "support/play_fixture.h"

namespace {

// Boxes stand at (100, 100) and are 32 x 32.
const double BOX_X = 100.0, BOX_Y = 100.0;

// An enemy of a given kind that only counts its hurts.
class StandInEnemy : public cEnemy {
public:
	StandInEnemy(double x, double y, int kind) : cEnemy(x, y)
	{
		type = kind;
		rect.w = rect.h = 32;
		SetPos(x, y);
	}
	// Being hurt marks it dead at once, and it no longer blocks. It adds no points and plays no
	// sound of its own.
	void DownGrade() override
	{
		dead = true;
		massive = false;
	}
};

enum BoxKind { GOLD, BONUS, SPIN };

class BoxTest : public LevelInPlay {
protected:
	// The level holds just this one line, so the box is the first active object. A bonus type
	// other than LIFE is written as AUTO. The result can be null, which the tests check before
	// they use it.
	cSprite* MakeBox(BoxKind kind, int bonus_type = TYPE_BONUSBOX_AUTO)
	{
		const std::string line = kind == GOLD    ? "GoldBox " + At(BOX_X, BOX_Y)
		                         : kind == SPIN  ? "SpinBox " + At(BOX_X, BOX_Y)
		                                         : "BonusBox " + At(BOX_X, BOX_Y) +
		                                              (bonus_type == TYPE_BONUSBOX_LIFE ? " LIFE" : " AUTO");
		EXPECT_TRUE(LoadLevel(line + "\n"));
		// Under the box, as after a jump against it.
		PlaceHero(BOX_X + 4.0, BOX_Y + BOX_SIZE);
		return ObjectAt(ActiveObjects, 0);
	}
	// Positions of the box after each of n frames.
	std::vector<double> Track(cSprite* box, int n, bool x)
	{
		std::vector<double> at;
		for (int i = 0; i < n; ++i) {
			Frames(1);
			at.push_back(x ? box->posx : box->posy);
		}
		return at;
	}
};

// The box moves 2.5 pixels a frame: four frames up to 10 pixels above its place, one frame at the
// top while it turns, four frames down and one at rest. These values are exact in binary, so whole
// vectors can be compared with ==.
const std::vector<double> BUMP_UP = {97.5, 95.0, 92.5, 90.0, 90.0, 92.5, 95.0, 97.5, 100.0, 100.0};

TEST_F(BoxTest, GoldBoxBumpRisesReturnsAndRewardsTheFlyingPiece)
{
	cGoldBox* box = dynamic_cast<cGoldBox*>(MakeBox(GOLD));
	ASSERT_NE(box, nullptr);
	SDL_Surface* used_image = box->used_image;
	ASSERT_NE(used_image, nullptr);
	EXPECT_NE(box->image, used_image);

	StdoutCapture out;
	box->PlayerCollision(DIR_UP);
	const std::string printed = out.Text();
	EXPECT_EQ(SoundsAsked(printed, "data/sounds/goldpiece.ogg"), 1);
	EXPECT_TRUE(box->used);
	EXPECT_EQ(box->image, used_image);
	EXPECT_EQ(box->bump_direction, DIR_UP);
	cBouncingGoldPiece* piece = box->gold_piece;
	ASSERT_NE(piece, nullptr);
	EXPECT_EQ(piece->type, TYPE_BOUNCINGGOLDPIECE);
	EXPECT_DOUBLE_EQ(piece->posx, BOX_X + 2.0);
	EXPECT_DOUBLE_EQ(piece->posy, BOX_Y);
	EXPECT_DOUBLE_EQ(piece->vely, -18.0);
	// The starting counter varies from piece to piece, so the frame of the reward is worked out
	// from it: a counter of 1 gives frame 16, a counter of 4 gives frame 13.
	const double c0 = piece->counter;
	ASSERT_GE(c0, 1.0);
	ASSERT_LE(c0, 4.0);

	std::vector<double> ys;
	int reward_frame = 0;
	double piece_x = 0.0, piece_y = 0.0;
	for (int frame = 1; frame <= 20 && !reward_frame; ++frame) {
		// Noted before the frame runs, because the reward and the animation appear where the piece
		// was when its last frame began. The loop stops at the reward, while the box still holds
		// the piece.
		piece_x = box->gold_piece->posx;
		piece_y = box->gold_piece->posy;
		Frames(1);
		if (frame <= 10) {
			ys.push_back(box->posy);
		}
		if (hero->points) {
			reward_frame = frame;
		}
	}
	// The piece flew for 16 - c0 frames (12 to 15) and ended high above the box.
	EXPECT_EQ(reward_frame, 17 - static_cast<int>(c0));
	EXPECT_LT(piece_y, BOX_Y - 12.0);
	EXPECT_EQ(hero->points, 50);
	EXPECT_EQ(hero->gold, 1);
	ASSERT_EQ(pAnimationManager->animations.size(), 1u);
	EXPECT_DOUBLE_EQ(pAnimationManager->animations[0]->posx, piece_x);
	EXPECT_DOUBLE_EQ(pAnimationManager->animations[0]->posy, piece_y);
	const cPointsText& shown = pPointsDisplay->points_texts[0];
	EXPECT_DOUBLE_EQ(shown.posx, static_cast<int>(piece_x) + GOLD_SIZE / 3);
	EXPECT_LE(shown.posy, static_cast<int>(piece_y) - 5);  // floated up for the rest of the frame
	EXPECT_FALSE(box->gold_piece->visible);
	// The rewarded piece is first only hidden; the box lets go of it one frame later.
	Frames(1);
	EXPECT_EQ(box->gold_piece, nullptr);

	Frames(10);
	// Cuts the record to the length of BUMP_UP at most, so the end iterator below cannot run past
	// it. The reward comes in frame 13 at the earliest, so all ten positions are there by then.
	ys.resize(std::min<size_t>(ys.size(), BUMP_UP.size()));
	EXPECT_EQ(ys, std::vector<double>(BUMP_UP.begin(), BUMP_UP.begin() + ys.size()));
	EXPECT_DOUBLE_EQ(box->posy, BOX_Y);
	EXPECT_EQ(box->image, used_image);
	EXPECT_EQ(hero->points, 50);
}

struct UsedCase : NamedCase {
	BoxKind kind;
	int direction;  // DIR_UP from the hero, else a shell's direction
	// False moves the camera to x 2000 for the second hit, far from the box at x 100.
	bool on_screen;
	int tocks;
};

class UsedBoxTest : public BoxTest, public testing::WithParamInterface<UsedCase> {};

TEST_P(UsedBoxTest, AnswersOnlyWithTheTock)
{
	const UsedCase& c = GetParam();
	cSprite* box = MakeBox(c.kind);
	ASSERT_NE(box, nullptr);
	box->PlayerCollision(DIR_UP);
	// Twenty frames outlast the bump, the gold piece's flight of at most 16 frames and the rise of
	// a bonus item. The object count and points taken next therefore change only if the second hit
	// gives something.
	Frames(20);
	const size_t objects = ActiveObjects.size();
	const int points = hero->points;
	if (!c.on_screen) {
		// Moved only after the first hit, so the box is always emptied in view.
		CameraX = 2000.0;
	}

	StdoutCapture out;
	if (c.direction == DIR_UP) {
		box->PlayerCollision(DIR_UP);
	} else {
		box->EnemyCollision(c.direction);
	}
	Frames(10);
	const std::string printed = out.Text();
	EXPECT_EQ(SoundsAsked(printed, "data/sounds/tock.ogg"), c.tocks);
	EXPECT_EQ(SoundsAsked(printed, "data/sounds/goldpiece.ogg"), 0);
	EXPECT_EQ(SoundsAsked(printed, "data/sounds/sprout_1.ogg"), 0);
	EXPECT_DOUBLE_EQ(box->posx, BOX_X);
	EXPECT_DOUBLE_EQ(box->posy, BOX_Y);
	EXPECT_EQ(ActiveObjects.size(), objects);
	EXPECT_EQ(hero->points, points);
}

// Hit by the hero, a used gold box tocks even out of view, while a used bonus box stays silent
// there. A shell's hit out of view is silent on both.
INSTANTIATE_TEST_SUITE_P(
	Boxes, UsedBoxTest,
	testing::Values(UsedCase{"gold_bumped", GOLD, DIR_UP, true, 1}, UsedCase{"gold_bumped_unseen", GOLD, DIR_UP, false, 1},
	                UsedCase{"gold_shell", GOLD, DIR_LEFT, true, 1},
	                UsedCase{"gold_shell_unseen", GOLD, DIR_LEFT, false, 0},
	                UsedCase{"bonus_bumped", BONUS, DIR_UP, true, 1},
	                UsedCase{"bonus_bumped_unseen", BONUS, DIR_UP, false, 0},
	                UsedCase{"bonus_shell_unseen", BONUS, DIR_RIGHT, false, 0}));

struct ItemCase : NamedCase {
	int box_type;
	int pobbin_type;
	// What the item box already holds, 0 for nothing.
	int stored;
	int item;
};

class BonusItemTest : public BoxTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(BonusItemTest, GivesTheItemForTheHerosPowerAndItemBox)
{
	const ItemCase& c = GetParam();
	cBonusBox* box = dynamic_cast<cBonusBox*>(MakeBox(BONUS, c.box_type));
	ASSERT_NE(box, nullptr);
	EXPECT_EQ(box->type, c.box_type);
	// Set after the box was made and before it is hit: the box picks its item at the hit, from the
	// hero's power and the item box at that moment.
	hero->pobbin_type = c.pobbin_type;
	pItemBox->item = c.stored;

	StdoutCapture out;
	box->PlayerCollision(DIR_UP);
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/sprout_1.ogg"), 1);
	ASSERT_NE(box->item, nullptr);
	EXPECT_EQ(box->item->type, c.item);
	EXPECT_DOUBLE_EQ(box->item->posx, BOX_X);
	EXPECT_DOUBLE_EQ(box->item->posy, BOX_Y);
	EXPECT_TRUE(box->used);
	EXPECT_EQ(box->image, box->used_image);
	EXPECT_EQ(box->bump_direction, DIR_UP);
}

// A small hero gets the red mushroom whatever is stored, and a big one the fireplant. For a fire
// hero the item box decides: empty gives the mushroom, filled gives the fireplant. The life box
// ignores his power and gives the green mushroom.
INSTANTIATE_TEST_SUITE_P(
	Powers, BonusItemTest,
	testing::Values(ItemCase{"small", TYPE_BONUSBOX_AUTO, POBBIN_SMALL, 0, TYPE_MUSHROOM_RED},
	                ItemCase{"small_with_stored_item", TYPE_BONUSBOX_AUTO, POBBIN_SMALL, TYPE_FIREPLANT,
	                         TYPE_MUSHROOM_RED},
	                ItemCase{"big", TYPE_BONUSBOX_AUTO, POBBIN_BIG, 0, TYPE_FIREPLANT},
	                ItemCase{"fire_with_empty_item_box", TYPE_BONUSBOX_AUTO, POBBIN_FIRE, 0, TYPE_MUSHROOM_RED},
	                ItemCase{"fire_with_stored_item", TYPE_BONUSBOX_AUTO, POBBIN_FIRE, TYPE_MUSHROOM_RED,
	                         TYPE_FIREPLANT},
	                ItemCase{"life_box", TYPE_BONUSBOX_LIFE, POBBIN_FIRE, 0, TYPE_MUSHROOM_GREEN}));

TEST_F(BoxTest, BonusItemRisesAndJoinsTheLevelStandingOnTheBox)
{
	cBonusBox* box = dynamic_cast<cBonusBox*>(MakeBox(BONUS, TYPE_BONUSBOX_LIFE));
	ASSERT_NE(box, nullptr);
	box->PlayerCollision(DIR_UP);
	cPowerUp* item = box->item;
	ASSERT_NE(item, nullptr);
	// While it rises, the item is held by the box alone and is not among the active objects.
	EXPECT_EQ(ActiveObjects.size(), 1u);

	int updates = 0;
	// Updates the box directly instead of running frames, so nothing else moves the item and its
	// counter equals the number of updates. The limit of 20 ends the loop if the item never
	// leaves.
	while (box->item && updates < 20) {
		++updates;
		Framerate.SpeedFactor = 1.0;
		box->Update();
		if (box->item) {
			// After three updates it is at 100 - 9.3 = 90.7. The step 3.1 is not exact in binary,
			// hence the tolerance.
			EXPECT_NEAR(item->posy, BOX_Y - 3.1 * updates, 1e-9);
			EXPECT_DOUBLE_EQ(item->counter, updates);
		}
	}
	ASSERT_EQ(box->item, nullptr);
	ASSERT_EQ(ActiveObjects.size(), 2u);
	// The same object changes hands: the box's pointer is null now and the level's list holds the
	// item.
	EXPECT_EQ(ActiveObjects[1], item);
	EXPECT_TRUE(item->spawned);  // the level save leaves it out
	EXPECT_DOUBLE_EQ(item->posx, BOX_X);
	// On joining, the item is set exactly onto the box's resting top, whatever height its last
	// step reached, and its counter starts again from 0.
	EXPECT_DOUBLE_EQ(item->posy, BOX_Y - ITEM_SIZE);
	EXPECT_DOUBLE_EQ(item->counter, 0.0);
	// Its bottom passed the top of the box, which was on its way back down.
	EXPECT_LT(BOX_Y - 3.1 * updates, box->posy - ITEM_SIZE);
}

struct TopCase : NamedCase {
	BoxKind kind;
	int direction;  // DIR_UP from the hero, else a shell's direction
	bool piranha;
	double enemy_x, enemy_y;
	bool killed;
};

class BoxTopTest : public BoxTest, public testing::WithParamInterface<TopCase> {};

TEST_P(BoxTopTest, BumpKillsTheEnemyStandingThere)
{
	const TopCase& c = GetParam();
	cSprite* box = MakeBox(c.kind);
	ASSERT_NE(box, nullptr);
	// The cast gives both branches of the conditional a common type; pointers to two unrelated
	// enemy classes would not compile here.
	cEnemy* enemy = c.piranha ? static_cast<cEnemy*>(new StandInEnemy(c.enemy_x, c.enemy_y, TYPE_JPIRANHA))
	                          : new cSkwib(c.enemy_x, c.enemy_y, SKWIB_BROWN);
	enemy->velx = 0.0;
	AddEnemyObject(enemy);

	StdoutCapture out;
	if (c.direction == DIR_UP) {
		box->PlayerCollision(DIR_UP);
	} else {
		box->EnemyCollision(c.direction);
	}
	// No frame is run in this test: the kill and its sound must come from within the collision
	// call.
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/stomp_3.ogg"), c.killed ? 1 : 0);
	EXPECT_EQ(enemy->dead, c.killed);
	// An enemy killed through a box earns the hero nothing.
	EXPECT_EQ(hero->points, 0);
}

// Bumped by the hero, each kind of box kills a skwib on top, but the gold box spares a piranha.
// Hit by a shell, the gold box spares even the skwib. A bonus box pushed right kills a piranha on
// top of it; pushed left, it kills a skwib beside it at x 68 but spares a piranha in the same
// place.
INSTANTIATE_TEST_SUITE_P(
	Enemies, BoxTopTest,
	testing::Values(TopCase{"skwib_on_gold_box", GOLD, DIR_UP, false, BOX_X, BOX_Y - 32, true},
	                TopCase{"piranha_on_gold_box", GOLD, DIR_UP, true, BOX_X, BOX_Y - 32, false},
	                TopCase{"skwib_on_spin_box", SPIN, DIR_UP, false, BOX_X, BOX_Y - 32, true},
	                TopCase{"skwib_on_bonus_box", BONUS, DIR_UP, false, BOX_X, BOX_Y - 32, true},
	                TopCase{"shell_under_gold_box_spares_the_skwib", GOLD, DIR_RIGHT, false, BOX_X, BOX_Y - 32, false},
	                TopCase{"shell_from_the_left_kills_a_piranha_on_a_bonus_box", BONUS, DIR_RIGHT, true, BOX_X,
	                        BOX_Y - 32, true},
	                TopCase{"shell_from_the_right_kills_a_skwib_left_of_a_bonus_box", BONUS, DIR_LEFT, false,
	                        BOX_X - 32, BOX_Y, true},
	                TopCase{"shell_from_the_right_spares_a_piranha_left_of_a_bonus_box", BONUS, DIR_LEFT, true,
	                        BOX_X - 32, BOX_Y, false}));

TEST_F(BoxTest, MushroomOnABumpedBoxJumpsAwayFromItsLeftEdge)
{
	struct Case {
		double x, velx, after;
	};
	// Only the mushroom's side of the box's left edge at x 100 matters, not the way it was
	// walking: from 110 both 3 and -3 end as 3, from 90 the speed 3 becomes -3.
	for (const Case& c : {Case{110.0, 3.0, 3.0}, Case{110.0, -3.0, 3.0}, Case{90.0, 3.0, -3.0}}) {
		// Every case needs empty lists, or the mushroom of the case before would stand near the
		// new box.
		ClearObjectArrays();
		cSprite* box = new cGoldBox(BOX_X, BOX_Y);
		AddActiveObject(box);
		cMushroom* mushroom = new cMushroom(c.x, BOX_Y - ITEM_SIZE, TYPE_MUSHROOM_RED);
		mushroom->velx = c.velx;
		AddActiveObject(mushroom);
		box->PlayerCollision(DIR_UP);
		EXPECT_DOUBLE_EQ(mushroom->velx, c.after) << "x " << c.x << " velx " << c.velx;
		EXPECT_DOUBLE_EQ(mushroom->vely, -30.0);
		// The bump also moves the mushroom one step at once, without a frame being run: from x 110
		// at speed 3 it is at 113 already, and 30 pixels higher.
		EXPECT_DOUBLE_EQ(mushroom->posx, c.x + c.after);
		EXPECT_DOUBLE_EQ(mushroom->posy, BOX_Y - ITEM_SIZE - 30.0);
		EXPECT_EQ(mushroom->onground, GROUND_NONE);
	}
}

TEST_F(BoxTest, ShellPushesAFullBoxSidewaysAndBack)
{
	struct Case {
		BoxKind kind;
		int direction;
		double sign;
	};
	for (const Case& c : {Case{GOLD, DIR_RIGHT, 1.0}, Case{GOLD, DIR_LEFT, -1.0}, Case{BONUS, DIR_RIGHT, 1.0}}) {
		// Each case loads a level of its own, so the box is full again and stands at its starting
		// place.
		cSprite* box = MakeBox(c.kind);
		ASSERT_NE(box, nullptr);
		StdoutCapture out;
		box->EnemyCollision(c.direction);
		const std::string printed = out.Text();
		if (c.kind == GOLD) {
			EXPECT_EQ(SoundsAsked(printed, "data/sounds/goldpiece.ogg"), 1);
			EXPECT_NE(dynamic_cast<cGoldBox*>(box)->gold_piece, nullptr);
		} else {
			EXPECT_EQ(SoundsAsked(printed, "data/sounds/sprout_1.ogg"), 1);
			EXPECT_NE(dynamic_cast<cBonusBox*>(box)->item, nullptr);
		}
		std::vector<double> expected;
		for (double y : BUMP_UP) {
			// Turns the upward track into a sideways one: the height 97.5 is an offset of 2.5, so
			// the box is at x 102.5 when pushed right and at 97.5 when pushed left.
			expected.push_back(BOX_X + c.sign * (BOX_Y - y));
		}
		EXPECT_EQ(Track(box, 10, true), expected) << "direction " << c.direction;
		EXPECT_DOUBLE_EQ(box->posy, BOX_Y);
	}
}

TEST_F(BoxTest, BumpGoesThroughATileAboveButStopsAtAnEnemy)
{
	cSprite* box = MakeBox(GOLD);
	ASSERT_NE(box, nullptr);
	AddTile(BOX_X, BOX_Y - 32);
	box->PlayerCollision(DIR_UP);
	EXPECT_EQ(Track(box, 10, false), BUMP_UP);

	// Stands at x 200, clear of the first box and its tile, so the enemy is the only thing above
	// it.
	cGoldBox* second = new cGoldBox(200.0, BOX_Y);
	AddActiveObject(second);
	AddEnemyObject(new StandInEnemy(200.0, BOX_Y - 32, TYPE_JPIRANHA));
	second->PlayerCollision(DIR_UP);
	// The box never leaves its place: the enemy blocks the first step, and the bump goes straight
	// over to its way back.
	EXPECT_EQ(Track(second, 3, false), std::vector<double>(3, BOX_Y));
	EXPECT_EQ(second->bump_direction, BUMP_RETURN);
}

TEST_F(BoxTest, SpinBoxSpinsAtLeast160FramesAndCanBePassedMeanwhile)
{
	cSpinBox* box = dynamic_cast<cSpinBox*>(MakeBox(SPIN));
	ASSERT_NE(box, nullptr);
	// Where the box is, the hero is blocked while it rests.
	EXPECT_EQ(hero->CollideCheck(static_cast<int>(BOX_X), static_cast<int>(BOX_Y), 0, 0, true), 0);

	box->PlayerCollision(DIR_UP);
	EXPECT_TRUE(box->spinning);
	EXPECT_TRUE(box->bumping);
	EXPECT_FALSE(box->massive);
	// CollideCheck gives 1 for a free way and 0 for a blocked one, so the hero may now enter the
	// box's place.
	EXPECT_EQ(hero->CollideCheck(static_cast<int>(BOX_X), static_cast<int>(BOX_Y), 0, 0, true), 1);

	// It rises 10 pixels and comes back, turning a picture every 3.2 frames.
	std::vector<double> ys;
	std::vector<SDL_Surface*> images;
	for (int frame = 1; frame <= 13; ++frame) {
		Frames(1);
		ys.push_back(box->posy);
		images.push_back(box->image);
	}
	EXPECT_DOUBLE_EQ(*std::min_element(ys.begin(), ys.end()), BOX_Y - 10.0);
	EXPECT_DOUBLE_EQ(ys.back(), BOX_Y);
	// The index is the frame number less one. Frame 3 is still below 3.2 and shows the first
	// picture; frames 4, 7 and 10 are the first past 3.2, 6.4 and 9.6. Frame 13 is past 12.8,
	// where the turn starts over.
	EXPECT_EQ(images[2], box->frames[0]);
	EXPECT_EQ(images[3], box->frames[1]);
	EXPECT_EQ(images[6], box->frames[2]);
	EXPECT_EQ(images[9], box->frames[3]);
	EXPECT_EQ(images[12], box->frames[0]);

	// The end is tested at the end of each 13-frame turn, once 160 frames are past.
	for (int frame = 14; frame <= 168; ++frame) {
		// Twelve turns make 156 frames, which is not yet 160; the thirteenth ends at 13 x 13 =
		// 169. So the box is still open in frame 168 and solid one frame later.
		Frames(1);
		ASSERT_FALSE(box->massive) << "frame " << frame;
	}
	Frames(1);
	EXPECT_TRUE(box->massive);
	EXPECT_FALSE(box->spinning);
	EXPECT_EQ(hero->CollideCheck(static_cast<int>(BOX_X), static_cast<int>(BOX_Y), 0, 0, true), 0);

	// A hero inside the box at that test makes it spin 160 frames more.
	box->PlayerCollision(DIR_UP);
	Frames(168);
	// Puts the hero inside just for frame 169, the one that tests for the end. The spin then
	// starts its count again and needs another 169 frames, with the hero out of the way at its
	// end.
	PlaceHero(BOX_X + 4.0, BOX_Y + 4.0);
	Frames(1);
	EXPECT_FALSE(box->massive);
	PlaceHero(BOX_X + 4.0, BOX_Y + BOX_SIZE);
	Frames(168);
	EXPECT_FALSE(box->massive);
	Frames(1);
	EXPECT_TRUE(box->massive);
}

TEST_F(BoxTest, SpinPictureBandsUseThreeTimes3Point2)
{
	cSpinBox* box = dynamic_cast<cSpinBox*>(MakeBox(SPIN));
	ASSERT_NE(box, nullptr);
	box->PlayerCollision(DIR_UP);
	// 3 x 3.2 is a hair above 9.6, so 9.6 still shows the second spin picture.
	box->anim_counter = 9.6;
	// With a speed factor of 0 the update adds nothing to the counter, so exactly 9.6 is compared
	// with the band's limit.
	Framerate.SpeedFactor = 0.0;
	box->Update();
	EXPECT_EQ(box->image, box->frames[2]);
}

}  // namespace

namespace {

TEST_F(BoxTest, GoldPieceWithoutPicturesIsStillRewarded)
{
	// The pictures have to be gone before the box is hit, so that the flying piece finds none to
	// load.
	ASSERT_EQ(system("rm -rf data/pixmaps/animation/goldpiece_1"), 0);
	cGoldBox* box = dynamic_cast<cGoldBox*>(MakeBox(GOLD));
	ASSERT_NE(box, nullptr);
	box->PlayerCollision(DIR_UP);
	ASSERT_NE(box->gold_piece, nullptr);
	EXPECT_EQ(box->gold_piece->image, nullptr);
	// Sixteen frames cover the longest flight, that of a piece whose counter starts at 1.
	Frames(16);
	EXPECT_EQ(hero->points, 50);
	EXPECT_EQ(hero->gold, 1);
	// Shown at the piece's own x: it has no width to centre by.
	EXPECT_DOUBLE_EQ(pPointsDisplay->points_texts[0].posx, static_cast<int>(BOX_X + 2.0));
}

}  // namespace
