// The image cache: every surface loaded from a file lives here until exit.
#ifndef QB_PLATFORM_IMAGE_MANAGER_H
#define QB_PLATFORM_IMAGE_MANAGER_H

#include <SDL.h>
#include <string>
#include <unordered_map>
#include <vector>

// One cache entry.
struct cImageItem {
	SDL_Surface* image; // owned by the cache; null when the load failed
	std::string path;   // the key it was requested under
	int id;
};

class cImageManager {
public:
	cImageManager();
	~cImageManager();

	// The image of the first entry stored under exactly this key; null if none.
	SDL_Surface* GetImage(const std::string& key) const;
	// Appends an entry, also for a null image or a key already present.
	void Add(SDL_Surface* image, const std::string& key);
	// The key of the first entry holding this surface; empty for none or null.
	std::string GetPath(SDL_Surface* image) const;
	// Frees every surface; the entries and their keys stay.
	void FreeSurfaces();

	SDL_Surface* GetImageByIndex(unsigned index) const;
	SDL_Surface* GetImageById(unsigned id) const;
	const char* GetPathChars(SDL_Surface* image) const;
	const char* GetPathCharsById(unsigned id) const;
	std::string GetPathById(unsigned id) const;
	SDL_Surface* CopyImage(const std::string& key) const;
	unsigned Size() const;
	void DeleteAll();
	// 1: free the surfaces; 2: load again the entries without image; 0: both.
	void ReloadImages(int mode);

	int id_counter;
	std::vector<cImageItem> images;

private:
	const cImageItem* FindById(unsigned id) const;
	const cImageItem* FindByImage(SDL_Surface* image) const;
	void IndexImage(size_t index);

	// First entry of each key and of each surface, so lookups need no scan.
	std::unordered_map<std::string, size_t> first_by_path_;
	std::unordered_map<SDL_Surface*, size_t> first_by_image_;
};

extern cImageManager* pImageManager;

#endif
