/*
 * Holds one reserve item, shows it in the box, and after Release lets it fall, blinking, until the
 * hero catches it or it drops below the screen. SetItem fills the box, and Update moves and draws
 * the item. A counter of 0 means resting and any other value falling; item_sprite's position
 * changes from screen to level coordinates at Release.
 */
#include "hud/item_box.h"

#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/screen_size.h"
#include "platform/video.h"

cItemBox* pItemBox = nullptr;

cItemBox::cItemBox(double x, double y)
	: cStatusText(x, y), item(0), counter(0.0), blink_up(false), item_sprite(new cSprite(nullptr, 0.0, 0.0))
{
	type = TYPE_ITEMBOX;
	array = ARRAY_HUD;
	massive = false;
	image = GetImage("game/itembox.png");
	rect.w = image ? image->w : 0;
	rect.h = image ? image->h : 0;
}

cItemBox::~cItemBox()
{
	// The box picture belongs to the image cache; the item's image is ours.
	image = nullptr;
	if (item_sprite->image) {
		SDL_FreeSurface(item_sprite->image);
	}
	delete item_sprite;
}

void cItemBox::SetItem(int item_type)
{
	pAudio->PlaySound("data/sounds/itembox_set.ogg");
	if (item_sprite->image) {
		SDL_FreeSurface(item_sprite->image);
	}
	item_sprite->SetImage(nullptr, true);
	counter = 0.0;
	item = 0;
	blink_up = false;
	// So that the next position set also becomes the resting place.
	item_sprite->start_posx = 0.0;
	item_sprite->start_posy = 0.0;

	if (item_type == TYPE_MUSHROOM_RED) {
		item_sprite->SetImage(LoadImage("data/pixmaps/game/items/mushroom_red.png", 0), true);
		item_sprite->SetPos(posx + 11, posy + 11);
	} else if (item_type == TYPE_FIREPLANT) {
		item_sprite->SetImage(LoadImage("data/pixmaps/game/items/flower_red_1.png", 0), true);
		item_sprite->SetPos(posx + 12, posy + 17);
	}
	item = item_type;
}

void cItemBox::Release()
{
	// A second call during the fall does nothing, so the camera offset is added only once.
	if (item == 0 || counter != 0.0) {
		return;
	}
	pAudio->PlaySound("data/sounds/itembox_get.ogg");
	counter = 255.0;
	// It starts falling from where it was seen.
	item_sprite->posx += CameraX;
	item_sprite->posy += CameraY;
}

void cItemBox::Clear()
{
	// The picture stays in item_sprite until SetItem or the destructor frees it; with item at 0
	// Update does not draw it.
	item = 0;
	counter = 0.0;
	blink_up = false;
}

void cItemBox::ResetItem()
{
	counter = 0.0;
	item_sprite->posx = item_sprite->start_posx;
	item_sprite->posy = item_sprite->start_posy;
	blink_up = false;
}

void cItemBox::Update()
{
	if (EditorEnabled || !pPlayer) {
		return;
	}
	const double sf = Framerate.SpeedFactor;

	if (pPlayer->pobbin_type == POBBIN_DEAD) {
		// A falling item hangs where it is while the hero dies; a resting one
		// stays in its box.
		if (counter != 0.0) {
			// 50 is above the drawing limit of 15, so the hanging item stays visible.
			counter = 50.0;
		}
	} else if (counter != 0.0) {
		item_sprite->posy += 4.0 * sf;

		if (!blink_up) {
			counter -= 10.0 * sf;
			// Zero would mean resting, so the count turns at 1. With a speed factor of 1 it runs
			// 255, 245 and so on to 5, then 1, 11 up to 41, then 50 and down again.
			if (counter <= 0.0) {
				counter = 1.0;
				blink_up = true;
			}
		} else {
			counter += 10.0 * sf;
			if (counter >= 50.0) {
				blink_up = false;
				counter = 50.0;
			}
		}

		const int screen_h = RealScreenHeight();
		if (item_sprite->posy > screen_h) {
			// Lost below the screen.
			counter = 0.0;
			item = 0;
			blink_up = false;
		} else if (item_sprite->CollideCheck(static_cast<int>(item_sprite->posx),
		                                     static_cast<int>(item_sprite->posy), 0, 0, false) == 0 &&
		           item_sprite->collision_kind == COLLIDE_PLAYER) {
			// The box is emptied before GetItem runs, so anything stored during that call is not
			// wiped afterwards.
			const int caught = item;
			blink_up = false;
			item = 0;
			counter = 0.0;
			pPlayer->GetItem(caught, true);
		}
	}

	if (item != 0 && item_sprite->image && Screen) {
		if (counter == 0.0) {
			SDL_Rect dest = {RectCoord(item_sprite->posx), RectCoord(item_sprite->posy), 0, 0};
			SDL_BlitSurface(item_sprite->image, nullptr, Screen, &dest);
		} else if (static_cast<int>(counter) > 15) {
			item_sprite->Draw(Screen);
		}
	}

	cStatusText::Draw(Screen);
}
