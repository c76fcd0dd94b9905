// The image cache: every surface loaded from a file lives here until exit.
#ifndef QB_CORE_IMAGE_MANAGER_H
#define QB_CORE_IMAGE_MANAGER_H

class cImageManager {
public:
	cImageManager();
	~cImageManager();
};

#endif
