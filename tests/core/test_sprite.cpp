#include <gtest/gtest.h>
#include <set>

#include "core/object_arrays.h"
#include "core/sprite.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "support/fixture.h"

namespace {

class SpriteTest : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		// The two surfaces differ in both sides, 10 x 20 and 4 x 6, so a rectangle's size tells
		// which image it was taken from.
		surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 10, 20, 32, 0xFF0000, 0xFF00, 0xFF, 0);
		other = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 6, 32, 0xFF0000, 0xFF00, 0xFF, 0);
		CameraX = CameraY = 0.0;
		EditorEnabled = 0;
		GameMode = 0;
	}
	void TearDown() override
	{
		SDL_FreeSurface(surface);
		SDL_FreeSurface(other);
		ScreenTest::TearDown();
	}
	SDL_Surface* surface = nullptr;
	SDL_Surface* other = nullptr;
};

TEST_F(SpriteTest, ConstructorDefaults)
{
	cSprite s(surface, 12.7, -3.9);
	EXPECT_EQ(s.image, surface);
	EXPECT_EQ(s.start_image, surface);
	// The rectangle cuts towards zero, so -3.9 becomes -3 where rounding down would give -4. The
	// start position keeps its fraction.
	EXPECT_EQ(s.rect.x, 12);
	EXPECT_EQ(s.rect.y, -3);
	EXPECT_EQ(s.rect.w, 10);
	EXPECT_EQ(s.rect.h, 20);
	EXPECT_DOUBLE_EQ(s.start_posx, 12.7);
	EXPECT_DOUBLE_EQ(s.start_posy, -3.9);
	EXPECT_EQ(s.type, TYPE_SPRITE);
	EXPECT_EQ(s.array, ARRAY_MASSIVE);
	EXPECT_EQ(s.direction, DIR_UNDEFINED);
	EXPECT_EQ(s.onground, GROUND_NONE);
	EXPECT_EQ(s.collision_direction, DIR_UNDEFINED);
	EXPECT_EQ(s.collision_kind, COLLIDE_NONE);
	EXPECT_TRUE(s.massive);
	EXPECT_TRUE(s.visible);
	EXPECT_FALSE(s.halfmassive || s.climbable || s.spawned || s.circle_collision);

	cActiveSprite a(5.0, 6.0);
	EXPECT_EQ(a.type, TYPE_ACTIVESPRITE);
	EXPECT_EQ(a.array, ARRAY_ACTIVE);
	EXPECT_TRUE(a.massive);
	EXPECT_EQ(a.image, nullptr);

	cEnemyStopper stopper(7.0, 8.0);
	EXPECT_EQ(stopper.type, TYPE_ENEMYSTOPPER);
	EXPECT_EQ(stopper.array, ARRAY_ACTIVE);
	EXPECT_FALSE(stopper.massive);
	EXPECT_EQ(stopper.rect.w, 15);
	EXPECT_EQ(stopper.rect.h, 15);
}

TEST_F(SpriteTest, UidsAreUnique)
{
	std::set<int> uids;
	// The sprites stay alive until the count is done, so no uid can be handed out again after a
	// delete. The set drops duplicates, which would make it smaller than the vector.
	std::vector<cSprite*> sprites;
	for (int i = 0; i < 5000; ++i) {
		sprites.push_back(new cSprite(nullptr, 0.0, 0.0));
		uids.insert(sprites.back()->uid);
	}
	EXPECT_EQ(uids.size(), sprites.size());
	for (cSprite* s : sprites) {
		delete s;
	}
}

TEST_F(SpriteTest, RectCoordinatesClampIntoSixteenBits)
{
	EXPECT_EQ(RectCoord(40000.0), 32767);
	EXPECT_EQ(RectCoord(-40000.0), -32768);
	EXPECT_EQ(RectCoord(-0.5), 0);
	EXPECT_EQ(RectCoord(123.99), 123);
	cSprite far(surface, 1e9, -1e9);
	EXPECT_EQ(far.rect.x, 32767);
	EXPECT_EQ(far.rect.y, -32768);
}

TEST_F(SpriteTest, SetPosTakesStartPositionOnlyFromOrigin)
{
	// A start position of 0, 0 counts as not set yet. The first SetPos therefore fills it with 30,
	// 40, while the second finds it set and changes only the current position.
	cSprite s(nullptr, 0.0, 0.0);
	s.SetPos(30.0, 40.0);
	EXPECT_DOUBLE_EQ(s.start_posx, 30.0);
	EXPECT_DOUBLE_EQ(s.start_posy, 40.0);
	s.SetPos(50.0, 60.0);
	EXPECT_DOUBLE_EQ(s.start_posx, 30.0);
	EXPECT_DOUBLE_EQ(s.posx, 50.0);
	EXPECT_EQ(s.rect.x, 0);  // SetPos leaves the rectangle alone

	cSprite placed(nullptr, 1.0, 2.0);
	placed.SetPos(9.0, 9.0);
	EXPECT_DOUBLE_EQ(placed.start_posx, 1.0);
}

TEST_F(SpriteTest, SetImage)
{
	cSprite s(surface, 0.0, 0.0);
	// Without the second argument a null image empties the rectangle but keeps the start image.
	s.SetImage(nullptr);
	EXPECT_EQ(s.image, nullptr);
	EXPECT_EQ(s.start_image, surface);
	EXPECT_EQ(s.rect.w, 0);
	EXPECT_EQ(s.rect.h, 0);

	// With true the start image is replaced too, even by null.
	s.SetImage(other, true);
	EXPECT_EQ(s.start_image, other);
	EXPECT_EQ(s.rect.w, 4);
	s.SetImage(nullptr, true);
	EXPECT_EQ(s.start_image, nullptr);

	// A sprite without a start image takes the first image it gets, with no flag needed.
	cSprite blank(nullptr, 0.0, 0.0);
	blank.SetImage(other);
	EXPECT_EQ(blank.start_image, other);
}

TEST_F(SpriteTest, AddVelocityScalesUnlessReal)
{
	// At factor 2 the first call adds 3.0 and -2.0. The real call then adds 1.0 to each unscaled,
	// giving 4.0 and -1.0.
	Framerate.SpeedFactor = 2.0;
	cSprite s(nullptr, 0.0, 0.0);
	s.AddVelocity(1.5, -1.0);
	EXPECT_DOUBLE_EQ(s.velx, 3.0);
	EXPECT_DOUBLE_EQ(s.vely, -2.0);
	s.AddVelocity(1.0, 1.0, true);
	EXPECT_DOUBLE_EQ(s.velx, 4.0);
	EXPECT_DOUBLE_EQ(s.vely, -1.0);
	Framerate.SpeedFactor = 1.0;
}

TEST_F(SpriteTest, SetCollisionDirectionPrefersUpThenLeft)
{
	// In the up and left rows the edges just meet at 20; in the down and right rows the rectangles
	// overlap by one pixel, 9 against an edge at 10.
	struct Case {
		SDL_Rect own, other;
		int direction;
	} cases[] = {
		{{10, 20, 10, 10}, {10, 0, 10, 20}, DIR_UP},      // other above
		{{20, 0, 10, 10}, {0, 0, 20, 10}, DIR_LEFT},      // other left
		{{0, 0, 10, 10}, {0, 9, 10, 10}, DIR_DOWN},       // other below
		{{0, 0, 10, 10}, {9, 2, 10, 5}, DIR_RIGHT},       // other right
		{{20, 20, 10, 10}, {0, 0, 20, 20}, DIR_UP},       // above and left: up wins
		{{0, 0, 10, 10}, {2, 2, 4, 4}, DIR_UNDEFINED},    // inside: unchanged
	};
	for (const Case& c : cases) {
		cSprite s(nullptr, 0.0, 0.0);
		SDL_Rect own = c.own, other_rect = c.other;
		s.SetCollisionDirection(&own, &other_rect);
		EXPECT_EQ(s.collision_direction, c.direction)
			<< own.x << "," << own.y << " vs " << other_rect.x << "," << other_rect.y;
	}
	// The direction holds one side only, but the hit flags record both, so a corner contact still
	// reports the left side after up has won.
	cSprite both(nullptr, 0.0, 0.0);
	SDL_Rect own = {20, 20, 10, 10}, corner = {0, 0, 20, 20};
	both.SetCollisionDirection(&own, &corner);
	EXPECT_TRUE(both.hit_top);
	EXPECT_TRUE(both.hit_left);
}

// A sprite that counts its blits by watching a marker pixel on the screen.
bool PixelLit(int x, int y)
{
	return ScreenPixel(x, y) != 0;
}

TEST_F(SpriteTest, DrawCullsAtTheViewEdges)
{
	SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
	// With the camera at 100, world x 105 lands in screen column 5, which is why column 4 must
	// stay dark further down.
	CameraX = 100.0;
	CameraY = 0.0;

	// One pixel outside on the left: rect.x + w = cx - 1.
	cSprite outside(surface, 100.0 - 10.0 - 1.0, 50.0);
	SDL_FillRect(Screen, nullptr, 0);
	outside.Draw(Screen);
	EXPECT_FALSE(PixelLit(0, 55));
	EXPECT_EQ(outside.rect.x, 89);  // the rectangle is refreshed even when culled

	// Touching the edge counts as on screen (nothing of it is visible though).
	cSprite touching(surface, 90.0, 50.0);
	// 90 + 10 equals the camera's 100, so the comparison at the left edge is inclusive.
	EXPECT_TRUE(touching.IsOnScreen());
	EXPECT_FALSE(outside.IsOnScreen());

	cSprite inside(surface, 105.0, 50.0);
	SDL_FillRect(Screen, nullptr, 0);
	inside.Draw(Screen);
	EXPECT_TRUE(PixelLit(5, 55));
	EXPECT_FALSE(PixelLit(4, 55));

	// Culling uses the preferences' view size, not the video mode.
	pPreferences->Screen_W = 100;
	// The right edge is 100 + 100 = 200, so 201 is out. At width 320 it moves to 420 and the same
	// sprite is in view without being redrawn.
	cSprite beyond(surface, 201.0, 50.0);
	EXPECT_FALSE(beyond.IsOnScreen());
	pPreferences->Screen_W = 320;
	EXPECT_TRUE(beyond.IsOnScreen());
}

TEST_F(SpriteTest, InvisibleAndEditorDrawing)
{
	SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 255, 255));
	cSprite s(surface, 10.0, 10.0);
	s.visible = false;
	SDL_FillRect(Screen, nullptr, 0);
	s.Draw(Screen);
	EXPECT_FALSE(PixelLit(12, 12));

	// In the editor every object shows at its start, with its start image.
	EditorEnabled = 1;
	GameMode = MODE_LEVEL;
	// Position and image are moved away from their start values, so a draw that used the current
	// ones would miss the pixels checked below.
	s.posx = 200.0;
	s.posy = 100.0;
	s.image = other;
	s.Draw(Screen);
	// Row 25 lies within the start image's rows 10 to 29; the 6-high image placed there would end
	// at row 15.
	EXPECT_TRUE(PixelLit(12, 25));  // start image is 10 x 20
	EXPECT_EQ(s.rect.x, 10);
	EXPECT_FALSE(PixelLit(201, 101));
	EditorEnabled = 0;
}

TEST_F(SpriteTest, EnemyStopperShowsOnlyInTheEditor)
{
	cEnemyStopper stopper(20.0, 30.0);
	// Draw puts the rectangle at the start position, 20, whatever posx holds, and does so outside
	// the editor as well.
	stopper.posx = 90.0;
	SDL_FillRect(Screen, nullptr, 0);
	stopper.Draw(Screen);
	EXPECT_EQ(stopper.rect.x, 20);
	EXPECT_FALSE(PixelLit(25, 35));
	EditorEnabled = 1;
	stopper.Draw(Screen);
	EXPECT_TRUE(PixelLit(25, 35));
	// 20 + 15 = 35 and 30 + 15 = 45 are still lit, so the box covers 16 pixels each way although
	// its rectangle says 15.
	EXPECT_TRUE(PixelLit(35, 45));  // both corners inclusive
	EXPECT_FALSE(PixelLit(36, 46));
	EditorEnabled = 0;
}

TEST_F(SpriteTest, SetImageNum)
{
	cObjectSprite s(0.0, 0.0);
	s.images = {surface, nullptr};
	s.SetImageNum(0);
	EXPECT_EQ(s.image, surface);
	EXPECT_EQ(s.start_image, surface);
	EXPECT_EQ(s.rect.w, 10);
	s.SetImageNum(1);
	EXPECT_EQ(s.image, nullptr);
	EXPECT_EQ(s.rect.w, 0);

	GameDebug = true;
	{
		StdoutCapture out;
		s.SetImageNum(5);
		s.SetImageNum(5);  // the same number does not warn twice
		EXPECT_EQ(out.Text(), "Warning : Object image number (5) bigger as the array size (2)\n");
	}
	GameDebug = false;
	// The number is stored even when it is out of range, so image_num must be checked before it is
	// used as an index.
	EXPECT_EQ(s.image_num, 5);
	EXPECT_EQ(s.image, nullptr);
}

TEST_F(SpriteTest, ObjectArraysAndCollisionRect)
{
	cSprite* a = new cSprite(surface, 1.0, 2.0);
	cSprite* b = new cSprite(other, 3.0, 4.0);
	// Null is dropped, so the array gains no empty entry.
	AddMassiveObject(nullptr);
	EXPECT_TRUE(MassiveObjects.empty());
	AddMassiveObject(a);
	AddEnemyObject(b);

	cSprite mover(nullptr, 0.0, 0.0);
	// The kind picks the array and the index the entry in it. Width 4 identifies b among the
	// enemies, x 1 identifies a among the massive objects.
	mover.collision_kind = COLLIDE_ENEMY;
	mover.collision_index = 0;
	EXPECT_EQ(GetCollisionObjectRect(&mover).w, 4);
	mover.collision_index = 7;  // stale index: nothing, not a stray read
	EXPECT_EQ(GetCollisionObjectRect(&mover).w, 0);
	mover.collision_kind = COLLIDE_MASSIVE;
	mover.collision_index = 0;
	EXPECT_EQ(GetCollisionObjectRect(&mover).x, 1);
	mover.collision_kind = COLLIDE_NONE;
	EXPECT_EQ(GetCollisionObjectRect(&mover).w, 0);
	// The player's kind with no player yet.
	mover.collision_kind = COLLIDE_PLAYER;
	EXPECT_EQ(GetCollisionObjectRect(&mover).w, 0);
}

// An object whose update unloads the level it belongs to, as a level exit does.
class SelfRemover : public cSprite {
public:
	// The counter lives in the test, so it can still be read once the objects are gone.
	explicit SelfRemover(int* updates) : cSprite(nullptr, 0.0, 0.0), updates_(updates) {}
	void Update() override
	{
		ClearObjectArrays();
		++*updates_;
		// Still alive: touching our own fields after the unload must be safe.
		posx += 1.0;
	}

private:
	int* updates_;
};

TEST_F(SpriteTest, ObjectsRemovedDuringAPassLiveUntilTheNextFrame)
{
	int updates = 0;
	AddActiveObject(new SelfRemover(&updates));
	AddActiveObject(new SelfRemover(&updates));
	const unsigned int generation = LevelGeneration();
	for (size_t i = 0; i < ActiveObjects.size(); ++i) {
		ActiveObjects[i]->Update();
	}
	EXPECT_EQ(updates, 1);
	EXPECT_TRUE(ActiveObjects.empty());
	EXPECT_EQ(RetiredObjectCount(), 2);
	EXPECT_NE(LevelGeneration(), generation);
	FreeRetiredObjects();
	EXPECT_EQ(RetiredObjectCount(), 0);
}

// An object that counts its end; the first one freed retires one more, as
// an owner of another object may.
class Counted : public cSprite {
public:
	explicit Counted(int* freed, cSprite* heir = nullptr) : cSprite(nullptr, 0.0, 0.0), freed_(freed), heir_(heir) {}
	~Counted() override
	{
		++*freed_;
		if (heir_) {
			RetireObject(heir_);
		}
	}

private:
	int* freed_;
	cSprite* heir_;
};

// A big level's objects are let go of over the frames after its load, a
// frame's share at a time, the last retired first; freeing them all at once
// (at the exit) still frees every one, and one retired while they are freed
// waits for the next call.
TEST_F(SpriteTest, RetiredObjectsAreFreedAFramesShareAtATime)
{
	int freed = 0;
	const int total = static_cast<int>(RETIRED_FREED_PER_FRAME * 2 + 50);
	AddMassiveObject(new Counted(&freed, new Counted(&freed)));
	for (int i = 1; i < total; ++i) {
		AddEnemyObject(new Counted(&freed));
	}
	ClearObjectArrays();
	ASSERT_EQ(RetiredObjectCount(), total);
	int left = total;
	for (int frame = 0; frame < 2; ++frame) {
		FreeRetiredObjects(RETIRED_FREED_PER_FRAME);
		left -= static_cast<int>(RETIRED_FREED_PER_FRAME);
		EXPECT_EQ(freed, total - left) << "frame " << frame;
		EXPECT_EQ(RetiredObjectCount(), left) << "frame " << frame;
	}
	// The first one (with its heir) is among the last 50.
	FreeRetiredObjects(RETIRED_FREED_PER_FRAME);
	EXPECT_EQ(freed, total);
	EXPECT_EQ(RetiredObjectCount(), 1);
	FreeRetiredObjects(0);
	EXPECT_EQ(RetiredObjectCount(), 1);
	FreeRetiredObjects();
	EXPECT_EQ(freed, total + 1);
	EXPECT_EQ(RetiredObjectCount(), 0);
}

}  // namespace
