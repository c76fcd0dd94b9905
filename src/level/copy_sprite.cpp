/*
 * Builds a new object by switching on the source's type tag. Types with a case go to their own
 * constructor, some with settings read from the source, while any other type is rebuilt as a plain
 * tile from its picture's path. The flags are then carried over in one place for both ways.
 */
#include "level/copy_sprite.h"

#include "core/sprite.h"
#include "enemies/dartle.h"
#include "enemies/jpiranha.h"
#include "enemies/rex.h"
#include "enemies/skwib.h"
#include "enemies/turtle.h"
#include "level/level_exit.h"
#include "objects/box.h"
#include "objects/cloud.h"
#include "objects/goldpiece.h"
#include "objects/powerup.h"
#include "platform/image_manager.h"
#include "platform/video.h"

namespace {

// A tile: its picture again from the cache, and the array its flags choose.
cSprite* CopyTile(const cSprite* source, double x, double y)
{
	const std::string path = pImageManager ? pImageManager->GetPath(source->image) : std::string();
	cSprite* copy = new cSprite(GetImage(path), x, y);
	// Tests the source's flags, since the copy gets its own only later, in CopySprite. With both
	// flags set no branch matches and the array stays as the constructor left it.
	if (!source->massive && !source->halfmassive) {
		copy->array = ARRAY_PASSIVE;
	} else if (source->halfmassive && !source->massive) {
		copy->array = ARRAY_ACTIVE;
		// cLevel::Draw picks halfmassive tiles out of the active objects by this type, not by the
		// flag.
		copy->type = TYPE_HALFMASSIVE;
	} else if (source->massive && !source->halfmassive) {
		copy->array = ARRAY_MASSIVE;
	}
	return copy;
}

cSprite* NewOfKind(const cSprite* source, double x, double y)
{
	switch (source->type) {
	case TYPE_GOLDPIECE:
		return new cGoldPiece(x, y);
	case TYPE_MOON:
		return new cMoon(x, y);
	case TYPE_CLOUD:
		return new cCloud(x, y);
	case TYPE_LEVELEXIT: {
		// Only the type tag backs this cast, so nothing but a cLevelExit may carry TYPE_LEVELEXIT.
		const cLevelExit* exit = static_cast<const cLevelExit*>(source);
		return new cLevelExit(x, y, exit->exit_type, exit->destination);
	}
	case TYPE_GOLDBOX:
		return new cGoldBox(x, y);
	case TYPE_SPINBOX:
		return new cSpinBox(x, y);
	case TYPE_SKWIB:
		return new cSkwib(x, y, static_cast<const cSkwib*>(source)->color);
	case TYPE_TURTLE:
		return new cTurtle(x, y, 1);
	case TYPE_JPIRANHA: {
		const cjPiranha* piranha = static_cast<const cjPiranha*>(source);
		return new cjPiranha(x, y, piranha->direction, static_cast<int>(piranha->max_distance));
	}
	case TYPE_DARTLE:
		return new cdartle(x, y, source->direction);
	case TYPE_REX:
		return new cRex(x, y);
	case TYPE_BONUSBOX_AUTO:
		return new cBonusBox(x, y, TYPE_BONUSBOX_AUTO);
	case TYPE_BONUSBOX_LIFE:
		return new cBonusBox(x, y, TYPE_BONUSBOX_LIFE);
	case TYPE_ENEMYSTOPPER:
		return new cEnemyStopper(x, y);
	case TYPE_PLAYER:
		return nullptr;
	default:
		return CopyTile(source, x, y);
	}
}

}  // namespace

cSprite* CopySprite(const cSprite* source, double x, double y)
{
	if (!source) {
		return nullptr;
	}
	cSprite* copy = NewOfKind(source, x, y);
	// Set after construction, so the source's flags win over any the constructor chose.
	if (copy) {
		copy->massive = source->massive;
		copy->halfmassive = source->halfmassive;
		copy->climbable = source->climbable;
	}
	return copy;
}
