#include "objects/box.h"

#include <cstdio>

#include "core/globals.h"
#include "core/video.h"
#include "objects/goldpiece.h"
#include "objects/powerup.h"

cGoldBox::cGoldBox(double x, double y)
	: cActiveSprite(x, y), bump_direction(BUMP_RETURN), used(false), used_image(nullptr), gold_piece(nullptr)
{
	SetImage(GetImage("game/box/yellow1_1.png"));
	type = TYPE_GOLDBOX;
	visible = true;
	massive = true;
	used_image = GetImage("game/box/brown1_1.png");
	SetPos(x, y);
}

cGoldBox::~cGoldBox()
{
	delete gold_piece;
	gold_piece = nullptr;
	used_image = nullptr;
}

void cGoldBox::Update()
{
	Draw(Screen);
}

cBonusBox::cBonusBox(double x, double y, int new_type)
	: cActiveSprite(x, y), bump_direction(BUMP_RETURN), used(false), used_image(nullptr), blink_counter(0.0),
	  frames{nullptr, nullptr, nullptr, nullptr}, item(nullptr)
{
	massive = true;
	type = new_type;
	visible = true;
	if (type == TYPE_BONUSBOX_AUTO || type == TYPE_BONUSBOX_LIFE) {
		frames[0] = GetImage("game/box/yellow3_1.png");
		frames[1] = GetImage("game/box/yellow3_anim_1.png");
		frames[2] = GetImage("game/box/yellow3_anim_2.png");
		frames[3] = GetImage("game/box/yellow3_anim_3.png");
		used_image = GetImage("game/box/brown1_1.png");
		SetImage(frames[0]);
	} else {
		printf("Unknown BonusBox type : %d\n", type);
	}
	SetPos(x, y);
}

cBonusBox::~cBonusBox()
{
	delete item;
	item = nullptr;
}

void cBonusBox::Update()
{
	Draw(Screen);
}

cSpinBox::cSpinBox(double x, double y)
	: cActiveSprite(x, y), bumping(false), frames{nullptr, nullptr, nullptr, nullptr}, anim_counter(0.0),
	  spin_counter(0.0), spinning(false)
{
	type = TYPE_SPINBOX;
	massive = true;
	visible = true;
	frames[0] = GetImage("game/box/yellow1_1.png");
	frames[1] = GetImage("game/box/yellow1_spin_1.png");
	frames[2] = GetImage("game/box/yellow1_spin_2.png");
	frames[3] = GetImage("game/box/yellow1_spin_3.png");
	SetImage(frames[0]);
	SetPos(x, y);
}

cSpinBox::~cSpinBox() = default;

void cSpinBox::Update()
{
	Draw(Screen);
}
