/*
 * Copies a level object to a new position: a type with a row in the kind table uses that row's
 * copy function, any other goes through CopyTile, and the flags are carried over last.
 */
#include "level/copy_sprite.h"

#include "core/sprite.h"
#include "level/object_kinds.h"
#include "platform/image_manager.h"
#include "platform/video.h"

cSprite* CopyTile(const cSprite* source, double x, double y)
{
	const std::string path = pImageManager->GetPath(source->image);
	cSprite* copy = new cSprite(GetImage(path), x, y);
	if (!source->massive && !source->halfmassive) {
		copy->array = ARRAY_PASSIVE;
	} else if (source->halfmassive && !source->massive) {
		copy->array = ARRAY_ACTIVE;
		// The level's passes pick halfmassive tiles out of the active array by this type.
		copy->type = TYPE_HALFMASSIVE;
	} else if (source->massive && !source->halfmassive) {
		copy->array = ARRAY_MASSIVE;
	}
	return copy;
}

cSprite* CopySprite(const cSprite* source, double x, double y)
{
	if (!source || source->type == TYPE_PLAYER) {
		return nullptr;
	}
	// An object of no kind of its own is a tile.
	const cObjectKind* kind = FindObjectKind(source->type);
	cSprite* copy = kind ? kind->copy(source, x, y) : CopyTile(source, x, y);
	if (copy) {
		// CopyTile only reads these flags to choose the array, so a tile's copy gets them here.
		copy->massive = source->massive;
		copy->halfmassive = source->halfmassive;
		copy->climbable = source->climbable;
	}
	return copy;
}
