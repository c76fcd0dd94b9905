// The light sparkle, the fire burst and the manager that removes them.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/animation.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "support/play_fixture.h"

namespace {

class AnimationTest : public LevelInPlay {
protected:
	static Uint16 Rgb(Uint8 r, Uint8 g, Uint8 b) { return static_cast<Uint16>(SDL_MapRGB(Screen->format, r, g, b)); }
	void UpdateAt(double speed_factor)
	{
		SDL_FillRect(Screen, nullptr, 0);
		Framerate.SpeedFactor = speed_factor;
		pAnimationManager->Update();
	}
};

TEST_F(AnimationTest, LightPointsShowTheirPicturesByCounterAndEndAfter11)
{
	CameraX = 20.0;
	CameraY = -10.0;
	cAnimation_1* light = new cAnimation_1(50.0, 60.0, 1.0, 40, 20);
	ASSERT_EQ(light->points.size(), 4u);
	for (const SDL_Rect& p : light->points) {
		EXPECT_GE(p.x, 0);
		EXPECT_LT(p.x, 20);
		EXPECT_GE(p.y, 0);
		EXPECT_LT(p.y, 40);
	}
	// Points far enough apart to tell them apart on the screen.
	for (int i = 0; i < 4; ++i) {
		light->points[i].x = static_cast<Sint16>(i * 10);
		light->points[i].y = 0;
	}
	pAnimationManager->Add(light);

	const Uint16 none = 0, p1 = Rgb(255, 0, 0), p2 = Rgb(0, 255, 0), p3 = Rgb(0, 0, 255);
	// Per update (counter 1 to 12): the picture of each point.
	const std::vector<std::vector<Uint16>> expected = {
		{none, p1, p2, p1}, {none, p1, p2, p1}, {p1, p2, p3, p2}, {p1, p2, p3, p2},
		{p1, p2, p3, p2},   {p2, p3, p1, p1},   {p2, p3, p1, p1}, {p2, p3, p1, p1},
		{p1, p2, none, p1}, {p1, p2, none, p1}, {p1, p2, none, p1},
		// Past 12 each point keeps what the one before left: the last point's picture.
		{p1, p1, p1, p1},
	};
	for (size_t update = 0; update < expected.size(); ++update) {
		ASSERT_EQ(pAnimationManager->animations.size(), 1u) << "update " << update + 1;
		UpdateAt(1.0);
		for (int i = 0; i < 4; ++i) {
			// Level (50 + 10i, 60) on a screen moved by the camera.
			EXPECT_EQ(ScreenPixel(30 + 10 * i, 70), expected[update][i]) << "update " << update + 1 << " point " << i;
		}
	}
	// Removed in the update in which its counter passed 11.
	EXPECT_TRUE(pAnimationManager->animations.empty());
}

TEST_F(AnimationTest, NegativeSpeedEndsInTheFirstUpdate)
{
	pAnimationManager->Add(10.0, 10.0, -1.0, ANIMATION_LIGHT);
	pAnimationManager->Add(10.0, 10.0, -1.0, ANIMATION_FIRE);
	ASSERT_EQ(pAnimationManager->animations.size(), 2u);
	UpdateAt(1.0);
	// The second moved into the freed place and waits for the next frame.
	ASSERT_EQ(pAnimationManager->animations.size(), 1u);
	UpdateAt(1.0);
	EXPECT_TRUE(pAnimationManager->animations.empty());
}

TEST_F(AnimationTest, SecondOfTwoEndingTogetherGoesAFrameLater)
{
	for (int i = 0; i < 3; ++i) {
		cAnimation_1* light = new cAnimation_1(10.0, 10.0, 1.0, 40, 20);
		light->counter = i < 2 ? 10.5 : 0.0;
		pAnimationManager->Add(light);
	}
	cAnimation* second = pAnimationManager->animations[1];
	cAnimation* third = pAnimationManager->animations[2];
	UpdateAt(1.0);
	ASSERT_EQ(pAnimationManager->animations.size(), 2u);
	EXPECT_EQ(pAnimationManager->animations[0], second);
	EXPECT_DOUBLE_EQ(second->counter, 10.5);  // skipped this frame
	EXPECT_DOUBLE_EQ(third->counter, 1.0);
	UpdateAt(1.0);
	ASSERT_EQ(pAnimationManager->animations.size(), 1u);
	EXPECT_EQ(pAnimationManager->animations[0], third);
}

TEST_F(AnimationTest, UnknownTypeAndBadIndexChangeNothing)
{
	pAnimationManager->Add(nullptr);
	pAnimationManager->Add(1.0, 1.0, 1.0, ANIMATION_FIRE);
	StdoutCapture out;
	pAnimationManager->Add(1.0, 1.0, 1.0, 2);
	EXPECT_EQ(out.Text(), "Invalid Animation Type : 2\n");
	pAnimationManager->Delete(1);
	ASSERT_EQ(pAnimationManager->animations.size(), 1u);
	pAnimationManager->Delete(0);
	EXPECT_TRUE(pAnimationManager->animations.empty());
}

TEST_F(AnimationTest, FireParticlesFlyPerFrameAndBurnByTheSpeedFactor)
{
	cAnimation_2* fire = new cAnimation_2(100.0, 100.0, 1.0, 5);
	ASSERT_EQ(fire->particles.size(), 5u);
	for (const cFireParticle& p : fire->particles) {
		EXPECT_GE(p.vx, -2.5);
		EXPECT_LE(p.vx, 2.4 + 1e-9);
		EXPECT_GE(p.vy, -2.5);
		EXPECT_LE(p.vy, 2.4 + 1e-9);
		EXPECT_GE(p.life, 8.0);
		EXPECT_LE(p.life, 12.0);
	}
	// Standing particles apart from each other, one per picture band.
	const double lives[] = {9.0, 6.0, 4.0, 1.0, -1.0};
	for (int i = 0; i < 5; ++i) {
		fire->particles[i] = cFireParticle{i * 10.0, 0.0, 0.0, 0.0, lives[i]};
	}
	cFireParticle flying = {0.0, 20.0, 1.5, -2.0, 10.0};
	fire->particles.push_back(flying);
	pAnimationManager->Add(fire);

	UpdateAt(2.0);
	// Above 8 "4.png", above 5 "3.png", above 3 "2.png", above 0 "1.png"; at 0
	// or below the picture the particle before used.
	const Uint16 expected[] = {Rgb(255, 255, 255), Rgb(0, 0, 255), Rgb(0, 255, 0), Rgb(255, 0, 0), Rgb(255, 0, 0)};
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(ScreenPixel(100 + 10 * i, 100), expected[i]) << "particle " << i;
	}
	const cFireParticle& p = fire->particles[5];
	EXPECT_DOUBLE_EQ(p.x, -2.0);
	EXPECT_DOUBLE_EQ(p.y, 21.5);
	EXPECT_DOUBLE_EQ(p.life, 8.0);
	EXPECT_DOUBLE_EQ(fire->counter, 2.0);

	UpdateAt(0.5);
	EXPECT_DOUBLE_EQ(p.x, -4.0);
	EXPECT_DOUBLE_EQ(p.y, 23.0);
	EXPECT_DOUBLE_EQ(p.life, 7.5);
}

}  // namespace
