// Gold pieces: collecting, the view test and the animation.
#include <gtest/gtest.h>
#include <ostream>

#include "core/animation.h"
#include "core/object_arrays.h"
#include "hud/gold_display.h"
#include "hud/player_points.h"
#include "level/level.h"
#include "objects/goldpiece.h"
#include "support/play_fixture.h"

namespace {

// Each test puts gold pieces into the running level, places the hero and steps whole frames, then
// reads the effect from the hero's counters, the display objects and the captured output.
class GoldPieceTest : public LevelInPlay {
protected:
	// The cast yields null when the object at that index is of another type, so callers check the
	// result before using it.
	cGoldPiece* Piece(size_t index) { return dynamic_cast<cGoldPiece*>(ObjectAt(ActiveObjects, index)); }
};

TEST_F(GoldPieceTest, TouchCollectsOnceWithPointsGoldSparkleAndSound)
{
	ASSERT_TRUE(LoadLevel("Goldpiece " + At(100, 100) + "\nGoldpiece " + At(200, 100) + "\n"));
	cGoldPiece* piece = Piece(0);
	ASSERT_NE(piece, nullptr);
	PlaceHero(90.0, 90.0);

	StdoutCapture out;
	Frames(1);
	// Nothing is reported while the output is captured.
	EXPECT_EQ(SoundsAsked(out.Text(), "data/sounds/goldpiece.ogg"), 1);
	// Collecting only hides the piece; the object stays in the array, which is why the pointer can
	// still be read here and below.
	EXPECT_FALSE(piece->visible);
	EXPECT_EQ(hero->points, 5);
	EXPECT_EQ(hero->gold, 1);
	const cPointsText& shown = pPointsDisplay->points_texts[0];
	EXPECT_TRUE(shown.active);
	EXPECT_DOUBLE_EQ(shown.posx, 100 + GOLD_SIZE / 2);
	// Started at y 102 and floated up for the rest of the frame.
	EXPECT_GT(shown.posy, 100.0);
	EXPECT_LT(shown.posy, 102.0);
	ASSERT_EQ(pAnimationManager->animations.size(), 1u);
	const cAnimation* sparkle = pAnimationManager->animations[0];
	EXPECT_NE(dynamic_cast<const cAnimation_1*>(sparkle), nullptr);
	EXPECT_DOUBLE_EQ(sparkle->posx, 100 + GOLD_SIZE / 3);
	EXPECT_DOUBLE_EQ(sparkle->posy, 105.0);

	// A fresh capture separates these frames from the first one, so a repeated sound would be
	// counted here.
	StdoutCapture later;
	Frames(3);
	EXPECT_EQ(SoundsAsked(later.Text(), "data/sounds/goldpiece.ogg"), 0);
	EXPECT_EQ(hero->points, 5);
	EXPECT_EQ(hero->gold, 1);
	EXPECT_EQ(ActiveObjects.size(), 2u);  // kept, unseen, until the level goes

	// The hundredth piece turns into a life.
	pGoldDisplay->SetGold(99);
	const int lives = hero->lives;
	// Beside the second piece at x 200: 99 + 1 reaches 100, which sets the gold back to 0 and adds
	// one life.
	PlaceHero(190.0, 90.0);
	Frames(1);
	EXPECT_EQ(hero->gold, 0);
	EXPECT_EQ(hero->lives, lives + 1);
}

struct ViewCase {
	double camera_x;
	bool collected;
};

// GoogleTest finds this overload by argument type and uses it to name the failing case.
void PrintTo(const ViewCase& c, std::ostream* os)
{
	*os << "camera_x " << c.camera_x;
}

class GoldPieceViewTest : public GoldPieceTest, public testing::WithParamInterface<ViewCase> {};

TEST_P(GoldPieceViewTest, OnlyAPieceInTheViewIsCollectedOrAnimated)
{
	cGoldPiece* piece = new cGoldPiece(400.0, 100.0);
	AddActiveObject(piece);
	// A new piece starts at a counter between 0 and 3, so it is zeroed to make an unchanged value
	// recognisable.
	piece->counter = 0.0;
	PlaceHero(400.0, 100.0);
	// The hero overlaps the piece in every case, so the camera alone decides. Touching edges count
	// as in view: 80 + 320 = 400 collects, 79 + 320 = 399 does not.
	CameraX = GetParam().camera_x;
	Frames(1);
	EXPECT_EQ(!piece->visible, GetParam().collected);
	EXPECT_EQ(hero->gold, GetParam().collected ? 1 : 0);
	if (!GetParam().collected) {
		EXPECT_DOUBLE_EQ(piece->counter, 0.0);
	}
}

// The piece spans x 400 to 416; the view is 320 wide from the camera.
INSTANTIATE_TEST_SUITE_P(Edges, GoldPieceViewTest,
                         testing::Values(ViewCase{417.0, false}, ViewCase{416.0, true}, ViewCase{80.0, true},
                                         ViewCase{79.0, false}));

TEST_F(GoldPieceTest, ShowsEachOfItsFourFramesForFourFrames)
{
	cGoldPiece* piece = new cGoldPiece(100.0, 100.0);
	AddActiveObject(piece);
	EXPECT_EQ(piece->image, piece->images[0]);
	EXPECT_EQ(piece->images[4], nullptr);
	EXPECT_GE(piece->counter, 0.0);
	EXPECT_LT(piece->counter, 3.0);

	piece->counter = 0.0;
	for (int frame = 1; frame <= 20; ++frame) {
		Frames(1);
		// Frames 1 to 3 keep picture 0, frame 4 brings picture 1 and frame 15 still shows 3; frame
		// 16 wraps to 0 and frame 20 reaches 1 again.
		const int expected = frame < 16 ? frame / 4 : (frame - 16) / 4;
		EXPECT_EQ(piece->image, piece->images[expected]) << "frame " << frame;
	}
}

}  // namespace
