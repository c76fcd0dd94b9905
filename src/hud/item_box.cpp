#include "hud/item_box.h"

cItemBox::cItemBox(double x, double y) : cStatusText(x, y), item(0), counter(0.0)
{
	type = TYPE_ITEMBOX;
}

cItemBox::~cItemBox() {}

void cItemBox::Release() {}
