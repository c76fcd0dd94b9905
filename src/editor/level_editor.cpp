#include "editor/level_editor.h"

cLevelEditor::cLevelEditor() {}
cLevelEditor::~cLevelEditor() {}

void cLevelEditor::Draw(SDL_Surface*) {}
