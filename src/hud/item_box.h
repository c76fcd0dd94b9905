// The reserve item box: keeps one power-up and lets it fall to the hero.
#ifndef QB_HUD_ITEM_BOX_H
#define QB_HUD_ITEM_BOX_H

#include "hud/status_text.h"

class cItemBox : public cStatusText {
public:
	cItemBox(double x = 0.0, double y = 0.0);
	~cItemBox() override;

	void Update() override;

	// Stores an item (a sprite type; anything but the two items leaves it empty).
	void SetItem(int item_type);
	// Lets a resting item fall from where it is seen.
	void Release();
	// Empties the box.
	void Clear();
	// Puts a falling item back into the box, still stored.
	void ResetItem();

	// 0, TYPE_FIREPLANT or TYPE_MUSHROOM_RED.
	int item;
	// 0 while the item rests; while it falls it drives the blinking.
	double counter;
	bool blink_up;
	// Shows the item: in screen coordinates at the box while it rests, in
	// level coordinates while it falls. Owns its image.
	cSprite* item_sprite;
};

extern cItemBox* pItemBox;

#endif
