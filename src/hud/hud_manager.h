// Owner of the heads-up display objects.
#ifndef QB_HUD_HUD_MANAGER_H
#define QB_HUD_HUD_MANAGER_H

class cHudManager {
public:
	cHudManager();
	~cHudManager();
};

#endif
