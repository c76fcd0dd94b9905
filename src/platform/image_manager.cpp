/*
 * Keeps the loaded surfaces in one vector and finds them by key, surface, position or id. Two hash
 * maps hold positions in that vector, which stay right because entries are appended or all dropped
 * together. Freeing the surfaces empties just the surface map, so keys and ids still lead to their
 * entries and ReloadImages can fill those again.
 */
#include "platform/image_manager.h"

#include <cstdio>

#include "platform/video.h"

cImageManager* pImageManager = nullptr;

cImageManager::cImageManager() : id_counter(0) {}

cImageManager::~cImageManager()
{
	FreeSurfaces();
	images.clear();
	first_by_path_.clear();
}

SDL_Surface* cImageManager::GetImage(const std::string& key) const
{
	const auto found = first_by_path_.find(key);
	return found == first_by_path_.end() ? nullptr : images[found->second].image;
}

void cImageManager::IndexImage(size_t index)
{
	if (images[index].image) {
		// emplace keeps an earlier entry of the same surface: the first one wins.
		first_by_image_.emplace(images[index].image, index);
	}
}

void cImageManager::Add(SDL_Surface* image, const std::string& key)
{
	++id_counter;
	images.push_back(cImageItem{image, key, id_counter});
	// emplace ignores a key already present: GetImage keeps answering with the first entry, even a
	// null one, and the later entry is reached by index or id.
	first_by_path_.emplace(key, images.size() - 1);
	IndexImage(images.size() - 1);
}

const cImageItem* cImageManager::FindByImage(SDL_Surface* image) const
{
	// A null image stands for a failed load, which names no file.
	if (!image) {
		return nullptr;
	}
	const auto found = first_by_image_.find(image);
	return found == first_by_image_.end() ? nullptr : &images[found->second];
}

std::string cImageManager::GetPath(SDL_Surface* image) const
{
	const cImageItem* item = FindByImage(image);
	return item ? item->path : std::string();
}

void cImageManager::FreeSurfaces()
{
	for (cImageItem& item : images) {
		if (item.image) {
			SDL_FreeSurface(item.image);
			item.image = nullptr;
		}
	}
	// The map's keys are the pointers just freed; SDL may hand out the same address again for
	// another surface.
	first_by_image_.clear();
}

SDL_Surface* cImageManager::GetImageByIndex(unsigned index) const
{
	return index < images.size() ? images[index].image : nullptr;
}

const cImageItem* cImageManager::FindById(unsigned id) const
{
	// Ids are handed out one by one in the order entries are appended, so an
	// id's place follows from the oldest entry's id.
	if (images.empty() || id > static_cast<unsigned>(id_counter) || id < static_cast<unsigned>(images.front().id)) {
		return nullptr;
	}
	// After three entries and a DeleteAll the next entry has id 4 at index 0: 4 - 4 = 0, while id
	// 3 was turned away above.
	const size_t index = id - static_cast<unsigned>(images.front().id);
	return index < images.size() ? &images[index] : nullptr;
}

SDL_Surface* cImageManager::GetImageById(unsigned id) const
{
	const cImageItem* item = FindById(id);
	return item ? item->image : nullptr;
}

// The pointer leads into the entry's own string, so it holds only until Add grows the vector or
// DeleteAll empties it.
const char* cImageManager::GetPathChars(SDL_Surface* image) const
{
	const cImageItem* item = FindByImage(image);
	return item ? item->path.c_str() : nullptr;
}

const char* cImageManager::GetPathCharsById(unsigned id) const
{
	const cImageItem* item = FindById(id);
	return item ? item->path.c_str() : nullptr;
}

std::string cImageManager::GetPathById(unsigned id) const
{
	const cImageItem* item = FindById(id);
	return item ? item->path : std::string();
}

SDL_Surface* cImageManager::CopyImage(const std::string& key) const
{
	SDL_Surface* image = GetImage(key);
	return image ? CopySurface(image) : nullptr;
}

unsigned cImageManager::Size() const
{
	return static_cast<unsigned>(images.size());
}

void cImageManager::DeleteAll()
{
	FreeSurfaces();
	images.clear();
	first_by_path_.clear();
}

void cImageManager::ReloadImages(int mode)
{
	if (mode == 0 || mode == 1) {
		FreeSurfaces();
	}
	if (mode == 0 || mode == 2) {
		for (size_t i = 0; i < images.size(); ++i) {
			cImageItem& item = images[i];
			// Mode 2 alone fills just the gaps; a path of four characters or fewer is not tried.
			if (item.image || item.path.size() <= 4) {
				continue;
			}
			item.image = LoadImage(item.path, 0);
			if (!item.image) {
				printf("Error loading file : %s\n", item.path.c_str());
			}
			IndexImage(i);
		}
	}
}
