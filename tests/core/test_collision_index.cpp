// The collision index changes no result: random scenes are played twice from
// the same seed, once with the scans over the whole arrays and once through
// the index, and everything the collision test does is logged and compared.
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/collision_index.h"
#include "core/object_arrays.h"
#include "core/sprite.h"
#include "objects/player.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "support/fixture.h"

namespace {

struct Scene;
Scene* Current = nullptr;

// Every object of a scene: it logs what runs into it and may react by
// changing the world, as boxes, shells and dying heroes do.
class Thing : public cObjectSprite {
public:
	enum Reaction { NONE, MOVE_SELF, NEW_IMAGE, APPEND, UNLOAD };

	Thing(int new_ordinal, Reaction new_reaction)
		: cObjectSprite(0.0, 0.0), ordinal(new_ordinal), reaction(new_reaction)
	{
	}
	void EnemyCollision(int direction) override;

	int ordinal;
	Reaction reaction;
};

const int TYPES[] = {TYPE_SPRITE,      TYPE_HALFMASSIVE,    TYPE_CLOUD,         TYPE_GOLDPIECE,
                     TYPE_BOUNCINGGOLDPIECE, TYPE_SKWIB,    TYPE_TURTLE,        TYPE_ENEMYSTOPPER,
                     TYPE_FIREPLANT,   TYPE_MUSHROOM_RED,   TYPE_MUSHROOM_GREEN, TYPE_FIREBALL,
                     TYPE_JPIRANHA,    TYPE_DARTLE,         TYPE_REX,           TYPE_MOON,
                     TYPE_GOLDBOX,     TYPE_ACTIVESPRITE};
const int TYPE_COUNT = static_cast<int>(sizeof(TYPES) / sizeof(TYPES[0]));
const int ARRAYS[] = {ARRAY_MASSIVE, ARRAY_ACTIVE, ARRAY_ENEMY, ARRAY_PASSIVE};

struct Scene {
	// Every third scene is crowded into a quarter of the room.
	Scene(unsigned seed, const std::vector<SDL_Surface*>& new_images)
		: rng(seed), images(new_images), spread(seed % 3 == 0 ? 150 : 600)
	{
	}

	int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
	bool Chance(int percent) { return Int(0, 99) < percent; }

	ObjectList& List(int array)
	{
		switch (array) {
		case ARRAY_ACTIVE: return ActiveObjects;
		case ARRAY_ENEMY: return EnemyObjects;
		case ARRAY_PASSIVE: return PassiveObjects;
		default: return MassiveObjects;
		}
	}

	SDL_Surface* AnyImage() { return Chance(10) ? nullptr : images[Int(0, static_cast<int>(images.size()) - 1)]; }

	// A position mostly inside a crowded patch, now and then far out.
	double Coord(int lo, int hi)
	{
		if (Chance(3)) {
			return Chance(50) ? Int(-33000, -32000) : Int(32000, 33000);
		}
		return Int(lo, hi) + Int(0, 3) * 0.25;
	}

	Thing* Make()
	{
		const Thing::Reaction reaction = Chance(70) ? Thing::NONE : static_cast<Thing::Reaction>(Int(1, 4));
		Thing* t = new Thing(next_ordinal++, reaction);
		for (int i = Int(1, 3); i > 0; --i) {
			t->images.push_back(AnyImage());
		}
		t->SetImageNum(0);
		if (Chance(15)) {
			// A size of its own, as stoppers and exits have.
			t->rect.w = static_cast<Uint16>(Int(0, 70));
			t->rect.h = static_cast<Uint16>(Int(0, 70));
		}
		t->SetPos(Coord(-40, spread), Coord(-40, spread * 2 / 3));
		t->rect.x = RectCoord(t->posx);
		t->rect.y = RectCoord(t->posy);
		t->velx = Int(-12, 12);
		t->vely = Int(-12, 12);
		t->type = TYPES[Int(0, TYPE_COUNT - 1)];
		t->array = ARRAYS[Int(0, 3)];
		t->state = Chance(30) ? 2 : 0;
		t->massive = Chance(70);
		t->halfmassive = Chance(20);
		t->climbable = Chance(20);
		t->circle_collision = Chance(25);
		t->visible = Chance(95);
		return t;
	}

	void Add(Thing* t) { List(t->array).push_back(t); }

	// A mover: an object of the arrays, one of its own, or the hero.
	cSprite* AnyMover()
	{
		const int pick = Int(0, 9);
		if (pick <= 1) {
			// Not climbing yet, so a touched ladder may start a climb.
			if (Chance(50)) {
				pPlayer->state = PLAYER_FALL;
			}
			pPlayer->MoveRectTo(pPlayer->posx, pPlayer->posy);
			return pPlayer;
		}
		if (pick == 2 || (MassiveObjects.empty() && ActiveObjects.empty() && EnemyObjects.empty())) {
			return loose[Int(0, static_cast<int>(loose.size()) - 1)];
		}
		for (;;) {
			ObjectList& list = List(ARRAYS[Int(0, 2)]);
			if (!list.empty()) {
				return list[Int(0, static_cast<int>(list.size()) - 1)];
			}
		}
	}

	Thing* AnyThing()
	{
		cSprite* s = AnyMover();
		return s == pPlayer ? loose[0] : static_cast<Thing*>(s);
	}

	void Note(const std::string& line) { log.push_back(line); }

	void NoteRecord(const char* what, const cSprite* s, int result)
	{
		std::ostringstream out;
		out.precision(17);
		out << what << " " << result << " dir " << s->collision_direction << " hits " << s->hit_top << s->hit_bottom
		    << s->hit_left << s->hit_right << " kind " << s->collision_kind << " index " << s->collision_index
		    << " at " << s->posx << "," << s->posy << " ground " << s->onground << " state " << s->state << " v "
		    << s->velx << "," << s->vely;
		Note(out.str());
	}

	// One step of the scene.
	void Step(bool indexed)
	{
		Uint8* keys = SDL_GetKeyState(nullptr);
		keys[pPreferences->Key_up] = Chance(50) ? 1 : 0;
		const int op = Int(0, 99);
		if (op < 40) {
			cSprite* m = AnyMover();
			// Around where the mover was drawn, or anywhere.
			const bool near = Chance(50);
			const int x = near ? m->rect.x + Int(-20, 20) : Int(-60, 640);
			const int y = near ? m->rect.y + Int(-20, 20) : Int(-60, 440);
			const int w = Chance(70) ? 0 : Int(1, 90);
			const int h = Chance(70) ? 0 : Int(1, 90);
			const bool only_check = Chance(30);
			NoteRecord("check", m, m->CollideCheck(x, y, w, h, only_check));
		} else if (op < 60) {
			cSprite* m = AnyMover();
			NoteRecord("move", m, m->Move(Int(-60, 60) * 0.5, Int(-60, 60) * 0.5, Chance(50)));
		} else if (op < 66) {
			cSprite* m = AnyMover();
			NoteRecord("update", m, m->UpdatePosition());
		} else if (op < 71) {
			Thing* m = AnyThing();
			m->CheckOnGround();
			NoteRecord("ground", m, 0);
		} else if (op < 75) {
			cSprite* m = AnyMover();
			m->PushOutOfMassive();
			NoteRecord("push", m, 0);
		} else if (op < 82) {
			// Objects move and are drawn there, as in the level's passes.
			Thing* t = AnyThing();
			t->posx += Int(-40, 40);
			t->posy += Int(-40, 40);
			t->Draw(nullptr);
		} else if (op < 86) {
			AnyThing()->SetImageNum(static_cast<unsigned int>(Int(0, 3)));
		} else if (op < 88) {
			AnyThing()->SetImage(AnyImage());
		} else if (op < 91) {
			Add(Make());
		} else if (op < 94) {
			// Flags are read as the tests go: no index keeps them, but
			// for the circle flag, which is part of an object's shape.
			Thing* t = AnyThing();
			t->massive = !t->massive;
			t->circle_collision = Chance(50);
			NoteGeometryChange(t);
			t->type = TYPES[Int(0, TYPE_COUNT - 1)];
		} else {
			// Between two frames anything goes: plain writes, new arrays.
			if (indexed) {
				EndCollisionIndex();
			}
			FreeRetiredObjects();
			for (int i = Int(0, 6); i > 0; --i) {
				Thing* t = AnyThing();
				t->rect.x = RectCoord(Coord(-40, 600));
				t->rect.y = RectCoord(Coord(-40, 400));
				t->rect.w = static_cast<Uint16>(Int(0, 70));
			}
			if (Chance(20)) {
				ObjectList& list = List(ARRAYS[Int(0, 2)]);
				if (!list.empty()) {
					const size_t at = static_cast<size_t>(Int(0, static_cast<int>(list.size()) - 1));
					RetireObject(list[at]);
					list.erase(list.begin() + static_cast<long>(at));
				}
			}
			if (Chance(20)) {
				ObjectList& list = List(ARRAYS[Int(0, 2)]);
				if (list.size() > 1) {
					std::swap(list.front(), list.back());
				}
			}
			if (indexed) {
				BeginCollisionIndex();
			}
		}
	}

	std::mt19937 rng;
	std::vector<SDL_Surface*> images;
	std::vector<Thing*> loose;
	std::vector<std::string> log;
	int spread;
	int next_ordinal = 0;
};

void Thing::EnemyCollision(int direction)
{
	Scene& s = *Current;
	std::ostringstream out;
	out << "enemy collision " << ordinal << " " << direction;
	s.Note(out.str());
	switch (reaction) {
	case MOVE_SELF:
		posx += s.Int(-20, 20);
		MoveRectTo(posx, posy);
		break;
	case NEW_IMAGE: SetImage(s.AnyImage()); break;
	case APPEND: s.Add(s.Make()); break;
	case UNLOAD:
		// As a hurt hero's death unloads the level; the objects are retired.
		if (s.Chance(10)) {
			ClearObjectArrays();
			for (int i = s.Int(0, 20); i > 0; --i) {
				s.Add(s.Make());
			}
		}
		break;
	default: break;
	}
}

class CollisionIndexTest : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		Framerate.SpeedFactor = 1.0;
		const int sizes[][2] = {{8, 8}, {16, 32}, {28, 26}, {32, 32}, {64, 16}, {10, 60}, {96, 48}, {30, 44}};
		for (const auto& size : sizes) {
			images.push_back(SDL_CreateRGBSurface(SDL_SWSURFACE, size[0], size[1], 16, 0xF800, 0x07E0, 0x001F, 0));
		}
	}
	void TearDown() override
	{
		EndScene();
		ScreenTest::TearDown();
		for (SDL_Surface* s : images) {
			SDL_FreeSurface(s);
		}
	}

	// The arrays' objects and the hero freed.
	static void EndScene()
	{
		ClearObjectArrays();
		FreeRetiredObjects();
		delete pPlayer;
		SetPlayer(nullptr);
	}

	// Plays one scene; the log of everything that happened.
	std::vector<std::string> Play(unsigned seed, bool indexed)
	{
		Scene scene(seed, images);
		Current = &scene;
		SetPlayer(new cPlayer(0.0, 0.0));
		pPlayer->SetImage(images[static_cast<size_t>(scene.Int(1, 3))], true);
		pPlayer->SetPos(scene.Int(0, 500), scene.Int(0, 300));
		pPlayer->rect.x = RectCoord(pPlayer->posx);
		pPlayer->rect.y = RectCoord(pPlayer->posy);
		pPlayer->circle_collision = scene.Chance(20);
		for (int i = 0; i < 4; ++i) {
			scene.loose.push_back(scene.Make());
		}
		for (int i = scene.Int(5, 120); i > 0; --i) {
			scene.Add(scene.Make());
		}
		if (indexed) {
			BeginCollisionIndex();
		}
		for (int step = 0; step < 150; ++step) {
			scene.Step(indexed);
		}
		if (indexed) {
			EndCollisionIndex();
		}
		ClearObjectArrays();
		FreeRetiredObjects();
		for (Thing* t : scene.loose) {
			delete t;
		}
		delete pPlayer;
		SetPlayer(nullptr);
		Current = nullptr;
		return scene.log;
	}

	std::vector<SDL_Surface*> images;
};

TEST_F(CollisionIndexTest, RandomScenesGiveTheResultsOfTheWholeArrays)
{
	size_t told = 0;
	size_t blocked = 0;
	for (unsigned seed = 1; seed <= 300; ++seed) {
		const unsigned long before_linear = CollisionIndexQueries();
		const std::vector<std::string> linear = Play(seed, false);
		ASSERT_EQ(CollisionIndexQueries(), before_linear) << "the index served a test while closed";
		const unsigned long before = CollisionIndexQueries();
		const std::vector<std::string> indexed = Play(seed, true);
		ASSERT_GT(CollisionIndexQueries(), before) << "seed " << seed << ": the index served no test";
		const size_t n = std::min(linear.size(), indexed.size());
		for (size_t i = 0; i < n; ++i) {
			ASSERT_EQ(linear[i], indexed[i]) << "seed " << seed << ", line " << i;
		}
		ASSERT_EQ(linear.size(), indexed.size()) << "seed " << seed;
		for (const std::string& line : linear) {
			told += line.compare(0, 15, "enemy collision") == 0;
			blocked += line.compare(0, 8, "check 0 ") == 0;
		}
		Framerate.SpeedFactor = 1.0;
	}
	// The scenes are crowded enough that tests are blocked and enemies told.
	EXPECT_GT(told, 0u);
	EXPECT_GT(blocked, 0u);
}

// The hero touches a ladder and starts to climb it; the box behind it in
// the array still blocks him, with the index open as without it.
TEST_F(CollisionIndexTest, AClimbStartLeavesTheRestOfTheScanIntact)
{
	for (const bool indexed : {false, true}) {
		SetPlayer(new cPlayer(0.0, 0.0));
		pPlayer->SetImage(images[3], true);  // 32 x 32
		pPlayer->SetPos(100.0, 100.0);
		pPlayer->MoveRectTo(100.0, 100.0);
		pPlayer->state = PLAYER_FALL;
		cSprite* ladder = new cSprite(images[1], 100.0, 100.0);  // 16 x 32 over his middle
		ladder->type = TYPE_HALFMASSIVE;
		ladder->array = ARRAY_ACTIVE;
		ladder->massive = false;
		ladder->halfmassive = true;
		ladder->climbable = true;
		ActiveObjects.push_back(ladder);
		cSprite* box = new cSprite(images[3], 110.0, 100.0);
		box->array = ARRAY_ACTIVE;
		ActiveObjects.push_back(box);
		SDL_GetKeyState(nullptr)[pPreferences->Key_up] = 1;

		if (indexed) {
			BeginCollisionIndex();
		}
		EXPECT_EQ(pPlayer->CollideCheck(100, 100, 0, 0, false), 0) << "indexed " << indexed;
		EXPECT_EQ(pPlayer->collision_kind, COLLIDE_ACTIVE);
		EXPECT_EQ(pPlayer->collision_index, 1);
		EXPECT_EQ(pPlayer->state, PLAYER_CLIMB);
		if (indexed) {
			EndCollisionIndex();
		}
		EndScene();
	}
}

// Objects in the air fall onto a floor among others, as enemies do after a
// level's load: the ground test before each move looks up the stretch the
// move then takes, so a falling object's frame asks the index once for each
// array, and every frame ends as it does with the index closed. Also when
// the speed changes after the ground test (the guess then misses).
TEST_F(CollisionIndexTest, AFallsGroundTestLooksUpItsMoveToo)
{
	struct Case {
		const char* what;
		double velx;
		double vely;
		// Added to the speed between the ground test and the move.
		double push_x;
		double push_y;
	};
	const Case cases[] = {
		{"a slow walker", 2.7, 0.0, 0.0, 0.0},
		{"a fast walker, leftwards", -4.5, 0.0, 0.0, 0.0},
		{"a fast fall", 0.0, 14.0, 0.0, 0.0},
		{"pushed up after the test", 2.7, 0.0, 0.0, -9.0},
		{"turned after the test", 4.0, 3.0, -8.0, 0.0},
	};
	for (const Case& c : cases) {
		std::vector<std::string> logs[2];
		std::vector<std::string> notes[2];
		unsigned long in_air_most = 0;
		int in_air_frames = 0;
		for (const bool indexed : {false, true}) {
			// Where the fallers' collisions with one another are noted.
			Scene scene(1, images);
			Current = &scene;
			SetPlayer(new cPlayer(0.0, 0.0));
			pPlayer->SetImage(images[3], true);
			pPlayer->SetPos(2000.0, 0.0);
			pPlayer->MoveRectTo(2000.0, 0.0);
			for (int i = 0; i < 12; ++i) {
				cSprite* tile = new cSprite(images[3], i * 32.0, 200.0);  // 32 x 32
				tile->array = ARRAY_MASSIVE;
				MassiveObjects.push_back(tile);
			}
			cSprite* box = new cSprite(images[3], 224.0, 136.0);
			box->array = ARRAY_ACTIVE;
			ActiveObjects.push_back(box);
			std::vector<Thing*> fallers;
			for (int i = 0; i < 5; ++i) {
				Thing* t = new Thing(i, Thing::NONE);
				t->images.push_back(images[2]);  // 28 x 26
				t->SetImageNum(0);
				t->type = TYPE_SKWIB;
				t->array = ARRAY_ENEMY;
				t->SetPos(40.0 + 56.0 * i, 150.0 - 4.0 * i);
				t->MoveRectTo(t->posx, t->posy);
				t->velx = i == 0 ? c.velx : (i % 2 ? 2.7 : -2.7);
				t->vely = i == 0 ? c.vely : 0.0;
				EnemyObjects.push_back(t);
				fallers.push_back(t);
			}
			if (indexed) {
				BeginCollisionIndex();
			}
			for (int frame = 0; frame < 14; ++frame) {
				for (Thing* t : fallers) {
					// Falling: in the air, and not rising, so the ground test is made.
					bool in_air = t->onground == GROUND_NONE && t->vely > -0.5;
					const unsigned long before = CollisionIndexQueries();
					t->CheckOnGround();
					if (t->onground == GROUND_NONE) {
						t->AddVelocity(0.0, 2.0 + 0.05 * t->vely);
					} else if (t->vely > 0.0) {
						t->vely = 0.0;
					}
					if (t == fallers[0] && frame == 1) {
						t->velx += c.push_x;
						t->vely += c.push_y;
					}
					in_air = in_air && t->vely > 0.0;
					const int result = t->UpdatePosition();
					if (indexed && in_air && !(t == fallers[0] && frame == 1)) {
						in_air_most = std::max(in_air_most, CollisionIndexQueries() - before);
						++in_air_frames;
					}
					std::ostringstream out;
					out.precision(17);
					out << frame << " " << t->ordinal << " " << result << " at " << t->posx << "," << t->posy
					    << " ground " << t->onground << " kind " << t->collision_kind << " index "
					    << t->collision_index << " dir " << t->collision_direction;
					logs[indexed].push_back(out.str());
					// Drawn where it went, as the level's pass does.
					t->Draw(nullptr);
				}
			}
			notes[indexed] = scene.log;
			Current = nullptr;
			if (indexed) {
				EndCollisionIndex();
			}
			EndScene();
		}
		EXPECT_EQ(logs[1], logs[0]) << c.what;
		EXPECT_EQ(notes[1], notes[0]) << c.what;
		// Landed in the end, after some frames in the air.
		EXPECT_NE(logs[0].back().find("ground 1"), std::string::npos) << c.what << ": " << logs[0].back();
		EXPECT_GT(in_air_frames, 0) << c.what;
		EXPECT_LE(in_air_most, 3u) << c.what << ": a falling frame asked the index more than once an array";
	}
}

// A cell's list of indexes, taken from and added to at either end and in
// the middle, holds what a plain vector would, in the same order.
TEST(IndexListTest, HoldsWhatAVectorHoldsWhereverItChanges)
{
	std::mt19937 random(7);
	for (int round = 0; round < 40; ++round) {
		cIndexList list;
		std::vector<int> expected;
		for (int op = 0; op < 400; ++op) {
			// Every fourth round only takes out and puts in, so the free
			// front grows beyond what the list holds.
			const unsigned choice = random() % (round % 4 == 3 ? 2 : 4);
			if (choice == 0 || expected.empty()) {
				const size_t at = random() % (expected.size() + 1);
				expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at), op);
				list.insert(at, op);
			} else if (choice == 1) {
				// Mostly the front, as a walking crowd leaves a cell.
				const size_t at = round % 2 ? 0 : random() % expected.size();
				expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
				list.erase(at);
			} else {
				expected.push_back(op);
				list.push_back(op);
			}
			ASSERT_EQ(std::vector<int>(list.begin(), list.end()), expected) << "round " << round << ", step " << op;
			ASSERT_EQ(list.size(), expected.size());
			if (!expected.empty()) {
				ASSERT_EQ(list[expected.size() / 2], expected[expected.size() / 2]);
				ASSERT_EQ(list.back(), expected.back());
			}
		}
		list.clear();
		EXPECT_TRUE(list.empty());
	}
}

}  // namespace
