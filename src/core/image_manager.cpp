/*
 * Gives the image manager an empty constructor and destructor, which load and free nothing.
 */
#include "core/image_manager.h"

cImageManager::cImageManager() {}
cImageManager::~cImageManager() {}
