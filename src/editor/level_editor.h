// The level editor: the side menu panel at the left edge, the item bar at the
// bottom edge with its two arrows, the level's boundary lines, and the change
// of a picked tile's kind. Everything here lives in screen coordinates.
#ifndef QB_EDITOR_LEVEL_EDITOR_H
#define QB_EDITOR_LEVEL_EDITOR_H

#include <SDL.h>
#include <cstdint>
#include <string>
#include <vector>

#include "core/sprite.h"

// A side menu entry's link: 1 to 20 name a default item menu.
enum MenuLink { MENULINK_FUNCTION = 1000, MENULINK_SEPARATOR = 2000 };
enum MenuState { MENUSTATE_NORMAL = 0, MENUSTATE_HOVER = 1, MENUSTATE_ACTIVE = 2 };

typedef void (*EditorCallback)();

// One template object of the item bar.
class cEditorItem {
public:
	cEditorItem();
	~cEditorItem();
	cEditorItem(const cEditorItem&) = delete;
	cEditorItem& operator=(const cEditorItem&) = delete;

	SDL_Surface* preview;  // the image shrunk to fit 50 x 50
	SDL_Surface* label_image;
	SDL_Surface* label_shadow;
	SDL_Surface* size_image;  // "WxH" of the full image
	SDL_Surface* size_shadow;
	std::string label;
	std::string image_path;
	// Placing the item copies it.
	cSprite* template_object;
	int id;
	SDL_Rect rect;
	// Drawn in the bar's span this frame: only then can it be picked.
	bool visible;
};

// One line of the side menu panel.
class cEditorMenuEntry {
public:
	cEditorMenuEntry();
	~cEditorMenuEntry();
	cEditorMenuEntry(const cEditorMenuEntry&) = delete;
	cEditorMenuEntry& operator=(const cEditorMenuEntry&) = delete;

	// The caption; for a separator its height as text.
	std::string name;
	int id;
	int link;
	int state;
	EditorCallback callback;
	SDL_Surface* image;
	SDL_Surface* image_hover;
	SDL_Surface* image_shadow;
	SDL_Rect rect;
	SDL_Color color;
	int y_offset;
	int height;
};

// An arrow that scrolls the item bar while it is held.
class cObjectScroller : public cSprite {
public:
	cObjectScroller(double x, double y, SDL_Surface* normal, SDL_Surface* hover);
	~cObjectScroller() override;

	bool pressed;
	SDL_Surface* image_normal;
	SDL_Surface* image_pressed;
};

class cLevelEditor {
public:
	cLevelEditor();
	~cLevelEditor();
	cLevelEditor(const cLevelEditor&) = delete;
	cLevelEditor& operator=(const cLevelEditor&) = delete;

	// Once a frame while the editor is on.
	void Draw(SDL_Surface* target);
	// Builds the side menu's entries.
	void CreateMenu();
	void AddMenuEntry(const std::string& name, int link, EditorCallback callback, Uint8 r, Uint8 g, Uint8 b);
	// Adds a template to the bar; it takes the template and deletes one it
	// refuses. image: the bar's picture, or null for the template's own.
	void AddItem(cSprite* template_object, const std::string& label, SDL_Surface* image);
	// Fills the bar with the templates of a default item menu.
	void LoadDefaultMenu(int menu);
	// By 1-based id; null when there is none.
	cEditorItem* GetItem(int id) const;
	cEditorMenuEntry* GetMenuEntry(int id) const;
	// The entry with id index + 1 is marked as the one in the bar.
	void SetActiveMenu(int index);
	void LayoutItems();
	void LayoutMenu();
	// The selected tile goes passive, massive, halfmassive, climbable in turn.
	void CycleMassiveType();
	void ClearItems();
	void ClearMenu();

	// The panel is taller than the screen: while the pointer rests on its top
	// or bottom edge it scrolls, so that every entry can be reached.
	void ScrollMenu();
	// The lowest the panel's top may go (0 when every entry fits).
	int MenuScrollLimit() const;

	SDL_Rect menu_rect;
	SDL_Rect bar_rect;
	cObjectScroller* scroller_left;
	cObjectScroller* scroller_right;
	double item_scroll;
	unsigned int item_count;
	unsigned int menu_count;
	double menu_timer;
	double bar_timer;
	double menu_width;
	double bar_y;
	int menu_y;
	std::vector<cEditorItem*> items;
	std::vector<cEditorMenuEntry*> menu_entries;
	// How far the panel is scrolled up (0 or negative); menu_rect.y follows it.
	double menu_scroll;

private:
	// The panel and the bar over target (the opaque boxes, items, arrows and
	// entries).
	void DrawPanelAndBar(SDL_Surface* target);
	// What the panel and the bar show, when all of it lies on their opaque
	// boxes and no arrow is pressed (else false: they are drawn directly).
	bool PanelState(std::vector<uintptr_t>* state) const;
	void CopyPrepared(SDL_Surface* target);
	// The panel and the bar as last drawn, copied to the screen while
	// nothing on them changes; panel_version_ counts the changes of their
	// items and entries.
	SDL_Surface* prepared_ = nullptr;
	std::vector<uintptr_t> prepared_state_;
	unsigned panel_version_ = 0;
};

extern cLevelEditor* pLevelEditor;

#endif
