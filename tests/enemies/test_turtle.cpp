// The turtle: walking, the shell, waking, the kick, the sliding shell.
#include <gtest/gtest.h>
#include <ostream>

#include "core/object_arrays.h"
#include "enemies/dartle.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "objects/box.h"
#include "platform/globals.h"
#include "support/play_fixture.h"

namespace {

// Ground from x 0 to 2000 with its top at y 200.
const double kGround = 200.0;
// Frames a stomped walker takes to come to rest as a shell.
const int kSettleFrames = 20;

// Puts turtles on a long flat strip of ground and steps them by hand, with helpers that give
// either a walker or a shell already at rest. The tests call Update on the turtles alone, so
// distances follow from counting frames.
class TurtleTest : public LevelInPlay {
protected:
	TurtleTest() : LevelInPlay(SMALL_HERO) {}
	void SetUp() override
	{
		LevelInPlay::SetUp();
		Block(0.0, kGround, 2000, 40);
	}

	// A turtle standing on the ground at x.
	cTurtle* Turtle(double x)
	{
		// A walker is 24 pixels high, so its feet touch the ground; 1 is a colour the constructor
		// accepts.
		cTurtle* turtle = new cTurtle(x, kGround - 24, 1);
		AddEnemyObject(turtle);
		return turtle;
	}
	// A resting shell lying on the ground at x.
	cTurtle* Shell(double x)
	{
		cTurtle* turtle = Turtle(x);
		// The shell comes from stomping a walker that is moving right, so it comes to rest
		// somewhat beyond x. Tests that need the exact place read posx afterwards.
		turtle->PlayerCollision(DIR_DOWN);
		Settle(turtle);
		// The stomp gave 25 points and set the bounce; both are cleared so that a test sees only
		// the effects of its own contacts.
		hero->points = 0;
		hero->bounce = false;
		return turtle;
	}
	// Lets a shell fall onto the ground.
	void Settle(cTurtle* turtle)
	{
		// It also slides to a stop: a stomped walker keeps its speed.
		for (int i = 0; i < kSettleFrames; ++i) {
			turtle->Update();
		}
		// The position is compared truncated, since a landing may end a fraction below the whole
		// pixel 186. A failed ASSERT returns from this helper only, so Shell would still carry on.
		ASSERT_EQ(static_cast<int>(turtle->posy), kGround - 14);
		ASSERT_DOUBLE_EQ(turtle->velx, 0.0);
	}
};

TEST_F(TurtleTest, ThreeStompsInARow)
{
	// The hero stands to the left, which decides that the second stomp sends the shell to the
	// right.
	PlaceHero(60.0, 100.0);
	cTurtle* turtle = Turtle(100.0);
	StdoutCapture out;

	// Walking -> resting shell: the shell drops by the height difference less 5.
	turtle->PlayerCollision(DIR_DOWN);
	EXPECT_EQ(hero->points, 25);
	EXPECT_TRUE(hero->bounce);
	EXPECT_EQ(turtle->turtle_state, TURTLE_SHELL);
	EXPECT_EQ(turtle->state, 0);
	EXPECT_DOUBLE_EQ(turtle->posy, kGround - 24 + (24 - 14 - 5));
	// The stomp left the shell at 181, 5 pixels above its resting place at 186, so it has to fall
	// first.
	Settle(turtle);

	// Resting shell -> sliding, launched away from the hero at 15.
	turtle->PlayerCollision(DIR_DOWN);
	EXPECT_EQ(hero->points, 35);
	EXPECT_EQ(turtle->turtle_state, TURTLE_SLIDING);
	EXPECT_EQ(turtle->state, 2);
	const double x = turtle->posx;
	turtle->Update();
	EXPECT_DOUBLE_EQ(turtle->velx, 15.0);
	EXPECT_DOUBLE_EQ(turtle->posx, x + 15.0);

	// Sliding -> resting shell that keeps its speed and coasts to a stop.
	turtle->PlayerCollision(DIR_DOWN);
	EXPECT_EQ(hero->points, 40);
	EXPECT_EQ(turtle->turtle_state, TURTLE_SHELL);
	EXPECT_EQ(turtle->state, 0);
	turtle->Update();
	// The first frame takes the speed from 15 to 12; the 30 further frames are enough to bring it
	// to 0.
	EXPECT_DOUBLE_EQ(turtle->velx, 12.0);
	for (int i = 0; i < 30; ++i) {
		turtle->Update();
	}
	EXPECT_DOUBLE_EQ(turtle->velx, 0.0);

	const std::string text = out.Text();
	size_t stomps = 0;
	// Counts the requests instead of just looking for one, because each of the three stomps must
	// ask for the sound.
	for (size_t at = text.find("data/sounds/stomp_1.ogg"); at != std::string::npos;
	     at = text.find("data/sounds/stomp_1.ogg", at + 1)) {
		++stomps;
	}
	EXPECT_EQ(stomps, 3u);
}

TEST_F(TurtleTest, ShellBlinksAndWakesAt192Frames)
{
	cTurtle* turtle = Shell(100.0);
	const double shell_y = turtle->posy;
	// Shell has already used 20 updates, so starting at 21 keeps frame equal to the updates since
	// the stomp.
	for (int frame = kSettleFrames + 1; frame < 192; ++frame) {
		turtle->Update();
		// From frame 160 on, image 1 shows for one frame in five: 161, 166 and so on up to 191.
		const int expected = frame >= 160 && frame % 5 == 1 ? 1 : 0;
		ASSERT_EQ(turtle->image_num, expected) << "frame " << frame;
		ASSERT_EQ(turtle->turtle_state, TURTLE_SHELL) << "frame " << frame;
	}
	turtle->Update();
	EXPECT_EQ(turtle->turtle_state, TURTLE_WALKING);
	EXPECT_EQ(turtle->state, 1);
	EXPECT_EQ(turtle->image_num, 2);
	// Lifted by the height difference and a pixel, and in the same frame it
	// drops that pixel back: the taller walker stands where the shell lay.
	EXPECT_DOUBLE_EQ(turtle->posy, shell_y + 14 - 24);

	turtle->Update();
	EXPECT_DOUBLE_EQ(turtle->velx, 4.0);
}

TEST_F(TurtleTest, WalkingIntoTheHeroHurtsHimAndTurnsAway)
{
	cTurtle* turtle = Turtle(100.0);
	PlaceHero(122.0, kGround - 30);
	for (int i = 0; i < 5 && hero->hurts == 0; ++i) {
		turtle->Update();
	}
	EXPECT_EQ(hero->hurts, 1);
	EXPECT_LT(turtle->velx, 0.0);
	EXPECT_EQ(turtle->turtle_state, TURTLE_WALKING);
}

TEST_F(TurtleTest, WalkerTurnsAtAWallShowingItsTurningImageForSixFrames)
{
	Block(140.0, kGround - 40, 20, 40);
	cTurtle* turtle = Turtle(100.0);
	int frames = 0;
	while (turtle->velx > 0.0 && frames < 20) {
		turtle->Update();
		++frames;
	}
	ASSERT_LT(turtle->velx, 0.0);
	// The frame of the turn is the first of the six; the loop below covers the other five, and the
	// update after it must show another image.
	EXPECT_EQ(turtle->image_num, 8);
	for (int i = 0; i < 5; ++i) {
		turtle->Update();
		EXPECT_EQ(turtle->image_num, 8) << i;
	}
	turtle->Update();
	EXPECT_NE(turtle->image_num, 8);
}

TEST_F(TurtleTest, KickedShellJumpsAwayAndIgnoresTheHeroForAMoment)
{
	cTurtle* turtle = Shell(100.0);
	PlaceHero(80.0, kGround - 30);
	const double x = turtle->posx;
	turtle->PlayerCollision(DIR_RIGHT);
	// The kick shifts the shell 5 pixels at once, before any update; the speed of 15 is checked
	// after the next one.
	EXPECT_DOUBLE_EQ(turtle->posx, x + 5.0);
	EXPECT_EQ(turtle->turtle_state, TURTLE_SLIDING);
	EXPECT_EQ(turtle->state, 2);
	EXPECT_DOUBLE_EQ(turtle->kick_immunity, 4.16);

	// While immune, contacts are ignored: neither a stomp nor a touch counts.
	turtle->PlayerCollision(DIR_DOWN);
	turtle->PlayerCollision(DIR_LEFT);
	EXPECT_EQ(hero->points, 0);
	EXPECT_EQ(hero->hurts, 0);
	EXPECT_EQ(turtle->turtle_state, TURTLE_SLIDING);

	turtle->Update();
	EXPECT_DOUBLE_EQ(turtle->velx, 15.0);
	// The immunity runs down by 1 a frame, here from 4.16 to 3.16.
	EXPECT_DOUBLE_EQ(turtle->kick_immunity, 3.16);
}

// With both values at 0 the shell hurts the hero; either one above 0 lets it pass through him.
struct ShellMeetsHeroCase {
	double kick_immunity;
	double invincible;
	bool hurt;
};

void PrintTo(const ShellMeetsHeroCase& c, std::ostream* os)
{
	*os << "immunity " << c.kick_immunity << " invincible " << c.invincible;
}

class ShellMeetsHero : public TurtleTest, public testing::WithParamInterface<ShellMeetsHeroCase> {};

TEST_P(ShellMeetsHero, HurtsOrPassesThrough)
{
	const ShellMeetsHeroCase& c = GetParam();
	cTurtle* turtle = Shell(100.0);
	turtle->PlayerCollision(DIR_DOWN);
	// The hero must be in place before the update, as the shell is launched away from where he
	// stands.
	PlaceHero(60.0, kGround - 30);
	turtle->Update();  // launched to the right, away from the hero
	ASSERT_DOUBLE_EQ(turtle->velx, 15.0);

	PlaceHero(150.0, kGround - 30);
	hero->invincible = c.invincible;
	// Replaces whatever immunity is left. At 1 a frame, 40 outlasts the six updates below.
	turtle->kick_immunity = c.kick_immunity;
	for (int i = 0; i < 6; ++i) {
		turtle->Update();
		ASSERT_EQ(turtle->type, TYPE_TURTLE);
	}
	// After the hit the shell moves away from the hero, so the count stays at 1 through the
	// remaining frames.
	EXPECT_EQ(hero->hurts, c.hurt ? 1 : 0);
	if (c.hurt) {
		EXPECT_DOUBLE_EQ(turtle->velx, -15.0);
		EXPECT_LT(turtle->posx, 150.0);
	} else {
		EXPECT_DOUBLE_EQ(turtle->velx, 15.0);
		EXPECT_GT(turtle->posx, 170.0);
	}
}

INSTANTIATE_TEST_SUITE_P(Turtle, ShellMeetsHero,
                         testing::Values(ShellMeetsHeroCase{0.0, 0.0, true}, ShellMeetsHeroCase{40.0, 0.0, false},
                                         ShellMeetsHeroCase{0.0, 50.0, false}));

TEST_F(TurtleTest, SlidingShellKillsASkwibPassesAStopperAndABullet)
{
	cTurtle* turtle = Shell(100.0);
	PlaceHero(60.0, 0.0);
	turtle->PlayerCollision(DIR_DOWN);
	// Drops the points of the launching stomp, so the 35 checked below come from the Skwib alone.
	hero->points = 0;
	AddActiveObject(new cEnemyStopper(200.0, kGround - 15));
	cdartle* bullet = new cdartle(300.0, kGround - 16, DIR_LEFT);
	bullet->massive = true;  // flying
	AddEnemyObject(bullet);
	cSkwib* skwib = new cSkwib(400.0, kGround - SKWIB_H, SKWIB_BROWN);
	skwib->velx = 0.0;
	AddEnemyObject(skwib);

	StdoutCapture out;
	// 30 steps of 15 make 450 pixels, which takes the shell past the stopper at 200, the bullet at
	// 300 and the Skwib at 400.
	for (int i = 0; i < 30; ++i) {
		turtle->Update();
	}
	EXPECT_TRUE(skwib->dead);
	EXPECT_FALSE(bullet->dead);
	EXPECT_DOUBLE_EQ(turtle->velx, 15.0);
	EXPECT_GT(turtle->posx, 500.0);
	EXPECT_EQ(hero->points, 35);
	EXPECT_TRUE(Played(out.Text(), "data/sounds/stomp_3.ogg"));
}

TEST_F(TurtleTest, SlidingShellBouncesOffAGoldBoxWhichGivesItsGold)
{
	cTurtle* turtle = Shell(100.0);
	PlaceHero(60.0, 0.0);
	turtle->PlayerCollision(DIR_DOWN);
	cGoldBox* box = new cGoldBox(200.0, kGround - BOX_SIZE);
	AddActiveObject(box);
	for (int i = 0; i < 8; ++i) {
		turtle->Update();
	}
	EXPECT_DOUBLE_EQ(turtle->velx, -15.0);
	EXPECT_LT(turtle->posx, 200.0);
	EXPECT_TRUE(box->used);
	EXPECT_NE(box->gold_piece, nullptr);
	// The box is bumped in the direction the shell was sliding, not the one it bounces back in.
	EXPECT_EQ(box->bump_direction, DIR_RIGHT);
}

TEST_F(TurtleTest, SlidingShellBouncesOffTheLevelsLeftEdge)
{
	cTurtle* turtle = Shell(20.0);
	// With the hero on the right the shell is launched left, toward the edge.
	PlaceHero(300.0, 0.0);
	turtle->PlayerCollision(DIR_DOWN);
	for (int i = 0; i < 4; ++i) {
		turtle->Update();
	}
	EXPECT_DOUBLE_EQ(turtle->velx, 15.0);
	EXPECT_GT(turtle->posx, 1.0);
}

TEST_F(TurtleTest, DeadTurtleJumpsThenFallsOutOfTheLevel)
{
	cTurtle* turtle = Turtle(100.0);
	const double y = turtle->posy;
	turtle->DownGrade();
	EXPECT_TRUE(turtle->dead);
	EXPECT_FALSE(turtle->massive);
	EXPECT_EQ(turtle->image_num, 11);
	turtle->Update();
	EXPECT_DOUBLE_EQ(turtle->posy, y - 5.0);
	// Together with the update before, four steps of 5 lift it 20 pixels; the fifth update falls
	// 20 and is back at y.
	for (int i = 0; i < 3; ++i) {
		turtle->Update();
	}
	EXPECT_DOUBLE_EQ(turtle->posy, y - 20.0);
	turtle->Update();
	EXPECT_DOUBLE_EQ(turtle->posy, y);  // falls 20 a frame through the ground
	for (int i = 0; i < 20 && turtle->visible; ++i) {
		turtle->Update();
	}
	EXPECT_FALSE(turtle->visible);
	EXPECT_GE(turtle->posy, 240.0 + turtle->rect.h);
	EXPECT_EQ(turtle->turtle_state, 0);
}

TEST_F(TurtleTest, FarTurtleFreezesWhileASlidingShellGoesOn)
{
	cTurtle* walker = Turtle(100.0);
	cTurtle* slider = Shell(200.0);
	const double x = slider->posx;
	// The hero is thousands of pixels from both turtles, so only the state separates them: the
	// walker stays put, while the shell slides 15 to the left, away from him.
	PlaceHero(5000.0, 0.0);
	slider->PlayerCollision(DIR_DOWN);
	walker->Update();
	slider->Update();
	EXPECT_DOUBLE_EQ(walker->posx, 100.0);
	EXPECT_DOUBLE_EQ(slider->posx, x - 15.0);
}

TEST_F(TurtleTest, BadColourMakesAnInertTurtle)
{
	StdoutCapture out;
	// A local object that never enters the enemy list: the constructor alone must print the
	// message and leave the turtle dead, hidden and without images.
	cTurtle turtle(10.0, 20.0, 0);
	EXPECT_EQ(out.Text(), "Error : Invalid Turtle color : 0\n");
	EXPECT_TRUE(turtle.dead);
	EXPECT_FALSE(turtle.visible);
	EXPECT_TRUE(turtle.images.empty());
}

}  // namespace
