// The editor's pointer put on a screen point in tests: the mouse is warped
// there and the cursor holds the level point (the screen point plus the
// camera), as UpdatePosition would give it.
#ifndef QB_TESTS_EDITOR_POINTER_H
#define QB_TESTS_EDITOR_POINTER_H

void PointerAt(int x, int y);

#endif
