#include "editor/dialog.h"

cDialogList* pDialogList = nullptr;

cDialogList::cDialogList() {}
cDialogList::~cDialogList() {}

void cDialogList::DrawAll() {}
void cDialogList::DeleteAll() {}
