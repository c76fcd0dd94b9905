// Owner of the heads-up display objects.
#ifndef QB_HUD_HUD_MANAGER_H
#define QB_HUD_HUD_MANAGER_H

#include <vector>

class cSprite;

class cHudManager {
public:
	// Builds the displays at once.
	cHudManager();
	~cHudManager();

	// Builds the displays, or refreshes them when they exist.
	void Load();
	// Renders the player's values again and draws time, message and item box once.
	void Refresh();
	// Updates and draws every display, once a frame.
	void Update();
	// Deletes the displays and forgets the display globals.
	void Clear();

	void Add(cSprite* object);
	unsigned int Count() const;

	bool loaded;
	// Owned, in creation order (which is the drawing order).
	std::vector<cSprite*> objects;
};

extern cHudManager* pHudManager;

#endif
