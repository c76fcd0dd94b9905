// The rows of the object kinds: every row read, written, copied and named,
// and a kind of the tests' own that is one row and its class and nothing else.
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "core/object_arrays.h"
#include "core/sprite.h"
#include "editor/mouse_cursor.h"
#include "level/copy_sprite.h"
#include "level/level.h"
#include "level/level_fixture.h"
#include "level/object_kinds.h"
#include "platform/video.h"

namespace {

const cSprite* FirstOfType(const ObjectList& list, int type)
{
	for (const cSprite* obj : list) {
		if (obj && obj->type == type) {
			return obj;
		}
	}
	return nullptr;
}

// What the editor's pointer calls an object picked from that array.
std::string PointerName(cSprite* obj, int collide_kind)
{
	pMouseCursor->selected_object = obj;
	pMouseCursor->collision_kind = collide_kind;
	const std::string name = pMouseCursor->HoverName();
	pMouseCursor->selected_object = nullptr;
	pMouseCursor->collision_kind = COLLIDE_NONE;
	return name;
}

int CollideKindOf(int array)
{
	return array == ARRAY_ENEMY ? COLLIDE_ENEMY : COLLIDE_ACTIVE;
}

// The level of every kind holds one object of each row; each has a name, a
// line that starts with its keyword, a reader and a copy of its own type.
TEST_F(LevelTest, EveryKindIsReadWrittenCopiedAndNamed)
{
	ASSERT_TRUE(LoadText("every", kEveryKind));
	for (const cObjectKind& kind : ObjectKinds()) {
		SCOPED_TRACE(std::string(kind.keyword) + " " + (kind.enemy_kind ? kind.enemy_kind : "") + " type " +
		             std::to_string(kind.type));
		ASSERT_TRUE(kind.array == ARRAY_ENEMY || kind.array == ARRAY_ACTIVE);
		const ObjectList& list = kind.array == ARRAY_ENEMY ? EnemyObjects : ActiveObjects;
		cSprite* obj = const_cast<cSprite*>(FirstOfType(list, kind.type));
		ASSERT_NE(obj, nullptr) << "the level of every kind (tests/level/level_fixture.cpp) lacks this kind";

		ASSERT_NE(kind.name, nullptr);
		const std::string name = PointerName(obj, CollideKindOf(kind.array));
		EXPECT_EQ(name, kind.name(obj));
		EXPECT_NE(name, kind.array == ARRAY_ENEMY ? "Enemy" : "Active");

		ASSERT_NE(kind.write, nullptr);
		std::string line = kind.write(obj, 7, 8);
		std::string start = std::string(kind.keyword) + " ";
		if (kind.enemy_kind) {
			start += std::string(kind.enemy_kind) + " ";
		}
		EXPECT_EQ(line.rfind(start, 0), 0u) << line;
		EXPECT_EQ(line.back(), '\n');

		// The tiles' own lines read the halfmassive tile; every other row reads its line.
		if (kind.type != TYPE_HALFMASSIVE) {
			const std::string enemy_kind = kind.enemy_kind ? kind.enemy_kind : "";
			const cObjectKind* reader =
				FindObjectKindReading(kind.keyword, kind.enemy_kind ? &enemy_kind : nullptr);
			ASSERT_NE(reader, nullptr);
			EXPECT_EQ(reader->read, kind.read);
		}

		ASSERT_NE(kind.copy, nullptr);
		std::unique_ptr<cSprite> copy(CopySprite(obj, 100.0, 200.0));
		ASSERT_NE(copy, nullptr);
		EXPECT_EQ(copy->type, kind.type);
		EXPECT_EQ(copy->array, kind.array);
		EXPECT_EQ(PointerName(copy.get(), CollideKindOf(kind.array)), name);
	}
}

// The worked example: a lantern is a decoration with a line of its own. Its
// class and its row below are all there is of it; the reader, the writer, the
// copy factory and the editor's names take it up from the row.
const int TYPE_LANTERN = 90;

class cLantern : public cActiveSprite {
public:
	cLantern(double x, double y) : cActiveSprite(x, y)
	{
		type = TYPE_LANTERN;
		massive = false;
		SetImage(GetImage("tiles/a.png"), true);
		SetPos(x, y);
	}
};

const cObjectKind kLantern = {
	TYPE_LANTERN, ARRAY_ACTIVE, "Lantern", nullptr, nullptr,
	{3, 3, cLineRule::FROM_TO, cLineRule::COUNT_ERROR, "needs 3 parameters", {1, 2}, cLineRule::AFTER_COUNT, {}, 0},
	[](const cKindLine& line) -> cSprite* { return new cLantern(line.X(1), line.Y(2)); },
	[](const cSprite*, int x, int y) { return FormatLine("Lantern %d %d\n", x, y); },
	[](const cSprite*, double x, double y) -> cSprite* { return new cLantern(x, y); },
	[](const cSprite*) { return "Lantern"; },
};

class LanternTest : public LevelTest {
protected:
	void SetUp() override
	{
		LevelTest::SetUp();
		ASSERT_TRUE(AddObjectKind(kLantern));
	}
	void TearDown() override
	{
		if (pLevel) {
			pLevel->Unload();
		}
		RemoveObjectKind(TYPE_LANTERN);
		LevelTest::TearDown();
	}
};

TEST_F(LanternTest, ANewKindIsReadWrittenCopiedAndNamedFromItsRow)
{
	StdoutCapture out;
	ASSERT_TRUE(LoadText("lantern", "Lantern 40 50\nLantern 1\nLantern x 2\n"));
	EXPECT_EQ(out.Text(), "lantern : line 1 Error : \nError : Lantern needs 3 parameters\n"
	                      "lantern : line 2 Error : x is not a valid integer value\n");
	ASSERT_EQ(ActiveObjects.size(), 1u);
	cSprite* lantern = ActiveObjects[0];
	EXPECT_EQ(lantern->type, TYPE_LANTERN);
	EXPECT_EQ(lantern->posx, 40.0);
	EXPECT_EQ(lantern->posy, 240.0 - 50.0);

	ASSERT_TRUE(pLevel->Save());
	const std::string saved = ReadFile("data/levels/lantern.txt");
	EXPECT_NE(saved.find("### Active Objects ###\nLantern 40 50\n"), std::string::npos) << saved;
	ASSERT_TRUE(pLevel->Load("data/levels/lantern.txt"));
	ASSERT_TRUE(pLevel->Save());
	EXPECT_EQ(WithoutDateLine(ReadFile("data/levels/lantern.txt")), WithoutDateLine(saved));

	lantern = ActiveObjects.at(0);
	std::unique_ptr<cSprite> copy(CopySprite(lantern, 10.0, 20.0));
	ASSERT_NE(copy, nullptr);
	EXPECT_NE(dynamic_cast<cLantern*>(copy.get()), nullptr);
	EXPECT_EQ(copy->posx, 10.0);
	EXPECT_EQ(copy->array, ARRAY_ACTIVE);

	EXPECT_EQ(PointerName(lantern, COLLIDE_ACTIVE), "Lantern");
	// Picked from another array it is no kind of that array.
	EXPECT_EQ(PointerName(lantern, COLLIDE_ENEMY), "Enemy");
}

TEST_F(LanternTest, WithoutItsRowTheLineIsUnknownAndATakenTypeOrLineIsRefused)
{
	cObjectKind taken = kLantern;
	EXPECT_FALSE(AddObjectKind(taken));
	taken.type = TYPE_LANTERN + 1;
	EXPECT_FALSE(AddObjectKind(taken));  // its line is read already
	taken.keyword = "Lamp";
	taken.type = TYPE_REX;
	EXPECT_FALSE(AddObjectKind(taken));
	// A row without its writer, or for a tile array, is no whole kind.
	taken.type = TYPE_LANTERN + 1;
	taken.write = nullptr;
	EXPECT_FALSE(AddObjectKind(taken));
	taken.write = kLantern.write;
	taken.array = ARRAY_MASSIVE;
	EXPECT_FALSE(AddObjectKind(taken));

	// The game's own rows stay whatever is removed.
	const size_t rows = ObjectKinds().size();
	RemoveObjectKind(TYPE_REX);
	EXPECT_EQ(ObjectKinds().size(), rows);

	RemoveObjectKind(TYPE_LANTERN);
	EXPECT_EQ(FindObjectKind(TYPE_LANTERN), nullptr);
	StdoutCapture out;
	ASSERT_TRUE(LoadText("lantern", "Lantern 40 50\n"));
	EXPECT_EQ(out.Text(), "lantern : line 0 Error : Unknown Command : Lantern\n");
	EXPECT_TRUE(ActiveObjects.empty());
}

}  // namespace
