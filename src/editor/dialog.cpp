#include "editor/dialog.h"

cDialogList::cDialogList() {}
cDialogList::~cDialogList() {}

void cDialogList::DrawAll() {}
void cDialogList::DeleteAll() {}
