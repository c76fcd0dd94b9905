#include "editor/level_editor.h"

cLevelEditor* pLevelEditor = nullptr;

cLevelEditor::cLevelEditor() : menu_count(0) {}
cLevelEditor::~cLevelEditor() {}

void cLevelEditor::Draw(SDL_Surface*) {}
void cLevelEditor::CreateMenu() {}
void cLevelEditor::CycleMassiveType() {}
