// The mouse pointer of the editor.
#ifndef QB_EDITOR_MOUSE_CURSOR_H
#define QB_EDITOR_MOUSE_CURSOR_H

#include <string>

#include "core/sprite.h"

class cEditorItem;

class cMouseCursor : public cSprite {
public:
	cMouseCursor(double x = 0.0, double y = 0.0);
	~cMouseCursor() override;

	void UpdateDoubleClick();
	// Reads the mouse into MouseX, MouseY; in level mode outside camera-drag
	// mode the cursor follows it in level coordinates.
	void UpdatePosition();
	void UpdateSelected();
	// The pick at a level point: 0 when something pickable lies there, 1 otherwise.
	int CollisionCheck(double x, double y);
	void DoubleClick();
	// The editor's work of a frame: the pick, placing, dragging.
	void EditorUpdate();
	// Deletes the object of the last pick.
	void DeleteObject();
	// Places a copy of source at (x, y) in the array it belongs to.
	void CopyObject(cSprite* source, double x, double y);
	// Camera-drag mode: the level scrolls under the pointer.
	void ScrollCamera(Sint16 dx, Sint16 dy);

	// The level was unloaded: nothing is picked, selected or held for copying.
	void ForgetLevel();
	// A screen, box or menu that ends on a press takes the press with it:
	// nothing in the level sees a button held from there. Its release, when
	// it comes, only clears what is already clear.
	void ReleaseButtons();
	// Keeps the object's start and current position inside the positions a
	// level file can hold, its whole rectangle included.
	static void KeepInsideLevel(cSprite* object);

	// The mouse lies in the rectangle, edges included.
	bool IsMouseInRect(const SDL_Rect* r) const;
	// Draws the pointer (in the menus, and in level mode).
	void Update() override;

	SDL_Surface* axis_image;
	bool camera_drag;
	cSprite* selected_object;
	cSprite* copy_object;
	int grab_x, grab_y;
	bool left_pressed, right_pressed, middle_pressed;
	double doubleclick_time;

	// ---- The editor's hand: picking, placing, dragging, deleting, copying
	// and the camera drag (mouse_cursor_editor.cpp). ----

	// The pad's button as the key the camera drag passes on; 0 for none.
	static SDLKey GP2XButtonToKey(int button);
	// Draws select_rect on the screen (nothing while it is empty).
	void DrawRect();
	// The name the pointer shows for the last pick of a level object.
	std::string HoverName() const;
	// The pick of the last double click; nothing in the game reads it.
	void SetDoubleClicked(int kind, int index);
	void ClearDoubleClicked();
	// Lets go of a selected or buffered object that is no longer in the
	// level (deleted, or its level unloaded): it is never touched again.
	void ForgetStaleObjects();
	// The object is one of the level's (or the hero): safe to use.
	static bool IsLevelObject(const cSprite* object);

	// The frame around the thing under the pointer, in screen coordinates.
	SDL_Rect select_rect = {0, 0, 0, 0};
	int doubleclick_kind = -1;
	int doubleclick_index = -1;
	// The level generation the held objects belong to.
	unsigned int held_generation = 0;
	// The selected object's "X : Y :" position readout: its text for this
	// frame (empty for none), drawn with the pointer in front of the editor,
	// and where it was drawn last, inside the screen.
	std::string readout;
	SDL_Rect readout_rect = {0, 0, 0, 0};

private:
	// The three picks CollisionCheck makes, in its order. The editor's
	// elements answer as CollisionCheck does (0 picked, 1 taken with
	// nothing to pick), or -1 where none lies; the others answer whether
	// they picked.
	int PickEditorElement(const SDL_Rect& point);
	// Of the editor's elements, the bar's items and the panel's entries.
	bool PickEditorEntry(const SDL_Rect& point, bool on_bar);
	bool PickValueBox(double x, double y);
	bool PickLevelObject(const SDL_Rect& point);
	// EditorUpdate's work on the pick: false when it ends the frame's work
	// (a command ran, or a copy could not be placed). name gets the name
	// the pointer shows.
	bool UsePick(std::string* name);
	bool UseBarItem(cEditorItem* item, std::string* name);
	bool UseMenuEntry(int index, std::string* name);
	// The grab point and position readout of the selected level object.
	void TrackSelected(int kind);
	void DrawReadout();
	std::string readout_shown;
	SDL_Surface* readout_image = nullptr;
	SDL_Surface* readout_shadow = nullptr;
};

extern cMouseCursor* pMouseCursor;

#endif
