// The mouse pointer of the editor.
#ifndef QB_EDITOR_MOUSE_CURSOR_H
#define QB_EDITOR_MOUSE_CURSOR_H

#include "core/sprite.h"

class cMouseCursor : public cSprite {
public:
	cMouseCursor(double x = 0.0, double y = 0.0);
	~cMouseCursor() override;

	void UpdateDoubleClick();
	void UpdatePosition();
	void UpdateSelected();
	void EditorUpdate();

	// Level objects, not owned: the one under the pointer and the copy buffer.
	cSprite* selected_object;
	cSprite* copy_object;
};

#endif
