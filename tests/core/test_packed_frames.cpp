// A packed level plays the same frame for frame: every object's position,
// speed, state and collision record after each of its first frames, as a
// checksum, against the figures recorded before the collision test was made
// cheaper. A change of what any object does in any of these frames (a step
// taken, a hit recorded, an enemy told) changes its frame's figure.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "core/object_arrays.h"
#include "core/sprite.h"
#include "enemies/enemy.h"
#include "objects/player.h"
#include "support/play_fixture.h"

namespace {

// Floors of tiles with an active object or an enemy on every column, and on
// every third column one more enemy on top of the first, half a tile aside:
// the enemies fall, land, walk into one another, turn and are told.
std::string PackedLevel()
{
	// Each entry must hold exactly two %d, x then y, because add() passes just those two numbers
	// to snprintf. Fixed arguments such as HALFMASSIVE or AUTO are written into the string.
	static const char* const actives[] = {
		"Goldpiece %d %d",       "GoldBox %d %d",     "Sprite tiles/ground.png %d %d HALFMASSIVE",
		"BonusBox %d %d AUTO",   "Cloud %d %d",       "EnemyStopper %d %d",
		"Moon %d %d",            "SpinBox %d %d",     "ClimbSprite tiles/ground.png %d %d HALFMASSIVE",
		"BonusBox %d %d LIFE",
	};
	// Paired by index with actives: how far above the floor's ground line each object is placed.
	// Add, remove or reorder entries in both arrays together.
	static const int active_heights[] = {84, 112, 72, 112, 140, 32, 96, 112, 32, 112};
	static const char* const enemies[] = {
		"Enemy SKWIB %d %d 0", "Enemy TURTLE %d %d", "Enemy REX %d %d",
		"Enemy SKWIB %d %d 1", "Enemy JPIRANHA %d %d 2 96", "Enemy DARTLE %d %d 1",
	};
	// Paired by index with enemies, in the same way.
	static const int enemy_heights[] = {40, 56, 64, 40, 44, 100};
	std::string text = "Levelengine_version 1\nPlayer 200 100\n";
	char line[128];
	// Heights here grow upward and the level text gets 240 minus the height, so the ground floor
	// at 208 is written as y 32 and the fourth floor at -272 as y 512.
	auto add = [&](const char* format, int x, int game_y) {
		snprintf(line, sizeof line, format, x, 240 - game_y);
		text += line;
		text += '\n';
	};
	// n keeps counting across floors while c restarts, so the enemy in a given column differs
	// between floors: column 1 takes enemies[1] on floor 0 (n = 1) but enemies[5] on floor 1 (n =
	// 41).
	int n = 0;
	for (int floor = 0; floor < 4; ++floor) {
		const int ground = 208 - floor * 160;
		for (int c = 0; c < 40; ++c, ++n) {
			const int x = c * 32;
			add("Sprite tiles/ground.png %d %d MASSIVE", x, ground);
			if (c % 2 == 0) {
				const int k = n % 10;
				add(actives[k], x, ground - active_heights[k]);
			} else {
				const int k = n % 6;
				add(enemies[k], x, ground - enemy_heights[k]);
				// Only odd columns get here, so this holds for c = 3, 9, 15 and so on up to 39,
				// seven times a floor. At n = 3, j is 1: a TURTLE at x 112, 56 + 24 = 80 above the
				// ground line.
				if (c % 3 == 0) {
					const int j = (n / 3) % 4;
					add(enemies[j], x + 16, ground - enemy_heights[j] - 24);
				}
			}
		}
	}
	return text;
}

// FNV-1a over the raw bytes: xor, then multiply, with unsigned overflow wrapping as the hash
// intends. The result is passed on as the next call's h, so the order of calls matters as much as
// the values.
uint64_t Mix(uint64_t h, const void* data, size_t size)
{
	const unsigned char* bytes = static_cast<const unsigned char*>(data);
	for (size_t i = 0; i < size; ++i) {
		h = (h ^ bytes[i]) * 1099511628211ull;
	}
	return h;
}

// Hashes the value as it lies in memory, so T's width counts: changing a field from int to double
// alters every figure, even if the numbers stay equal. Pass scalars only, since padding bytes in a
// struct would be hashed too.
template <typename T>
uint64_t MixValue(uint64_t h, T value)
{
	return Mix(h, &value, sizeof value);
}

// The sequence of fields is part of the recorded figures. Adding, dropping or swapping a line here
// makes the whole of kExpected invalid.
uint64_t MixSprite(uint64_t h, const cSprite* s)
{
	// A null sprite still leaves its mark as -1, so a missing player gives a different sum from a
	// present one.
	if (!s) {
		return MixValue(h, -1);
	}
	h = MixValue(h, s->posx);
	h = MixValue(h, s->posy);
	h = MixValue(h, s->velx);
	h = MixValue(h, s->vely);
	h = MixValue(h, s->rect.x);
	h = MixValue(h, s->rect.y);
	h = MixValue(h, s->rect.w);
	h = MixValue(h, s->rect.h);
	h = MixValue(h, s->type);
	h = MixValue(h, s->state);
	h = MixValue(h, s->direction);
	h = MixValue(h, s->onground);
	h = MixValue(h, s->collision_direction);
	h = MixValue(h, s->collision_kind);
	h = MixValue(h, s->collision_index);
	h = MixValue(h, s->hit_top);
	h = MixValue(h, s->hit_bottom);
	h = MixValue(h, s->hit_left);
	h = MixValue(h, s->hit_right);
	h = MixValue(h, s->massive);
	h = MixValue(h, s->visible);
	// The array tag decides whether the downcast is valid; dead is read only from objects tagged
	// as enemies.
	if (s->array == ARRAY_ENEMY) {
		h = MixValue(h, static_cast<const cEnemy*>(s)->dead);
	}
	return h;
}

uint64_t WorldChecksum()
{
	uint64_t h = 14695981039346656037ull;
	for (const ObjectList* list : {&MassiveObjects, &ActiveObjects, &EnemyObjects}) {
		// The length goes in before the members, so an object that moves from the end of one list
		// to the start of the next still changes the sum.
		h = MixValue(h, list->size());
		for (const cSprite* s : *list) {
			h = MixSprite(h, s);
		}
	}
	return MixSprite(h, pPlayer);
}

// Recorded from the game as it was before the collision test's steps were
// served from one look-up (QB_RECORD_PACKED=1 prints the table).
const uint64_t kExpected[] = {
	0x1ace6155b0f44adfull,
	0xafad797630792539ull,
	0xeed94a023c30a53aull,
	0x9a23b0a846a34eafull,
	0xe2b3726f0ec5f7cdull,
	0x1fe320cc333efdecull,
	0x50b71a7bd96cb3ffull,
	0x9780c10377cad7f9ull,
	0xd0f6d4b1d9aa0520ull,
	0xa6fffab718dfe4f9ull,
	0x0f30d9c906119e63ull,
	0x5f97b4dc30dd0d80ull,
	0xd0db932bf1da5898ull,
	0xa7d285f565e7a3fbull,
	0xdeb47d19874b482cull,
	0x04987f224a2d9e9aull,
	0x882436bda0cf0067ull,
	0x95106ecbb373ad16ull,
	0xe7af9f43580bc31bull,
	0x463baf12535ea14bull,
	0x912186f2dd02b08dull,
	0xe76acabac9c12359ull,
	0x1c6d57c9dab9a85eull,
	0xbeb0d559de84ba32ull,
	0xc70884a5c1a6e755ull,
	0x1d06a91571d40861ull,
	0xf8b95c30fe093e28ull,
	0x6e1cdad9df7e93c4ull,
	0xe1307a3f681e80c3ull,
	0x6bd5b27503fafc1full,
	0x65afb647a21bf313ull,
	0x545bc702c167b44full,
	0x4bb35e5079e39c56ull,
	0x7590e2db1b915131ull,
	0xcc630454311a0030ull,
	0x66506bc9619d4ad7ull,
	0x756a52964fe53923ull,
	0x74419aa0ea852ab8ull,
	0xb9836703024f6934ull,
	0x8a4c75fa72975b90ull,
	0x4c64a24c4707cc4cull,
	0xd85c3ddf01a2f2ceull,
	0xacf4cb92e2ac65bbull,
	0x93880ee4335be5fcull,
	0x4c4e1e6505a2befaull,
	0xd054094189654407ull,
	0xbd99127c6f217d65ull,
	0x878eb39970bf5885ull,
	0x83e5e5280326c183ull,
	0x41d25c5de4b910c5ull,
	0x5f9c09998af51b74ull,
	0xe055ae83ce4cfc2dull,
	0xf3471d135a2e57f3ull,
	0x02f1603fd5fdf801ull,
	0x36affdad9ad9eaecull,
	0x4a366022c9584213ull,
	0xaf58ef6534fb6d14ull,
	0xc35648fb51890f25ull,
	0xcc9df943f6168692ull,
	0xa68c91c8ba767688ull,
	0x4a7f7781324d4b54ull,
	0x76bed246b15be724ull,
	0x92ecffb4a98b87e8ull,
	0x4150b85cc6e9f618ull,
	0xa40df3b82c823867ull,
	0x09c250d9379726bbull,
	0xf495926069cdabbdull,
	0xd81c208d85bd9b0eull,
	0x88536d488d45359aull,
	0x24e132dfcec9ccfcull,
	0x3556bb71923dfdc9ull,
	0x569c6bcce4abd824ull,
	0x8bc161cca115ae12ull,
	0x00f0ccfe94409077ull,
	0xc4e6e635d3df5f00ull,
	0x0f7fc5cd335140c5ull,
	0x123fe909607177dfull,
	0x4d225aa1d4660ef9ull,
	0x77e1b23dcaffb01full,
	0x04e0e038264fe497ull,
	0x6b5fa6335fd23ae2ull,
	0x607bfd4d6419c79eull,
	0x11eb0d93fe99bb5eull,
	0x92a8f1956aa9ee1aull,
	0x6b544a0dab6468a3ull,
	0x3f73f6fee9b8968cull,
	0x99c737dc43a8befaull,
	0xb8de18a86c237529ull,
	0xf65d2c9c019ec5fdull,
	0xab30558edc2c8479ull,
	0xd3832029e5d2ee30ull,
	0xfd7059bea4b9a881ull,
	0x239c591d7dc144c0ull,
	0xec3cb6a69c8dcdf4ull,
	0x78af9583d8239d04ull,
	0xde99a59af7cc9b78ull,
	0xd710a5ebd5397478ull,
	0x8f4feddc297a79e3ull,
	0x8f1664f47ac4fbaaull,
	0xefd40baecaffffa7ull,
	0x840b40a51bca04d6ull,
	0xea5183bc4429c170ull,
	0x436d4593f807ebe5ull,
	0xfe8cda01f33d5108ull,
	0x5fcb92d9466d6e5aull,
	0xc6b3b915b629a305ull,
	0xa25af54acf02f778ull,
	0xb221b4337df9712dull,
	0xabc680695e6e45c5ull,
	0xaa4382397590530dull,
	0xe62fe88e7dd61181ull,
	0xaf1417a03ef54e34ull,
	0x62a3f9d00ba0c734ull,
	0x778bbb8b7f06fbdaull,
	0x322da251959975fcull,
	0x6d92efe8e0733122ull,
	0x64e2edf5dc6dba3bull,
	0x5978b1237a19ffa3ull,
	0xed6f31cfad57378aull,
	0xe902f9eb9a943050ull,
};

class PackedFrames : public LevelInPlay {};

TEST_F(PackedFrames, EveryObjectDoesWhatItDidBefore)
{
	// Stops the test when loading fails, since the frames below need the level.
	ASSERT_TRUE(LoadLevel(PackedLevel()));
	// Position and speed belong to the recorded run; other values lead to other figures.
	PlaceHero(300.0, 176.0);
	hero->velx = 3.0;
	const int frames = 120;
	// The variable only has to exist, whatever its value. When recording, nothing is compared, so
	// first_off stays -1 and its check passes.
	const bool record = getenv("QB_RECORD_PACKED") != nullptr;
	int first_off = -1;
	for (int frame = 0; frame < frames; ++frame) {
		Frames(1);
		// Taken after the frame has run, so kExpected[0] is the state after one frame, not the
		// freshly loaded level.
		const uint64_t sum = WorldChecksum();
		if (record) {
			// The size test comes first so that kExpected is never read past its end; a frame
			// without a recorded figure counts as different. Only the first mismatch is kept, as
			// later frames build on the state it left.
			printf("\t0x%016" PRIx64 "ull,\n", sum);
		} else if (first_off < 0 && (static_cast<size_t>(frame) >= sizeof kExpected / sizeof kExpected[0] ||
		                             sum != kExpected[frame])) {
			first_off = frame;
		}
	}
	EXPECT_EQ(first_off, -1) << "the first frame that differs (from 0)";
	// The level text places 4 * (20 + 7) = 108 enemies, so this guards against a run that matches
	// while hardly any enemies are in play.
	EXPECT_GT(EnemyObjects.size(), 100u);
}

}  // namespace
