// The object copy factory: a new object of the kind of any object a level
// file holds, at another place (each kind's copy is its row in
// level/object_kinds.h). The editor places its templates, pastes and copies
// with it.
#ifndef QB_LEVEL_COPY_SPRITE_H
#define QB_LEVEL_COPY_SPRITE_H

class cSprite;

// A new object of source's kind at (x, y), carrying what the level file
// stores for that kind and source's massive, halfmassive and climbable flags.
// Null for the player (and for a null source). The caller owns the copy and
// adds it to the array its `array` field names.
cSprite* CopySprite(const cSprite* source, double x, double y);

// A tile at (x, y): source's picture again from the cache, in the array its
// massive and halfmassive flags choose.
cSprite* CopyTile(const cSprite* source, double x, double y);

#endif
