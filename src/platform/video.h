// The video toolkit: colours, surfaces, pixel access, image loading and the
// cached image entry point GetImage.
#ifndef QB_PLATFORM_VIDEO_H
#define QB_PLATFORM_VIDEO_H

#include <SDL.h>
#include <string>

// A colour of four bytes: red, green, blue, alpha.
class cColor {
public:
	cColor();
	cColor(Uint8 red, Uint8 green, Uint8 blue, Uint8 alpha);
	// The pixel's channels in the given format (black opaque for a null format).
	cColor(Uint32 pixel, SDL_PixelFormat* format);

	bool operator==(const cColor& other) const;
	bool operator!=(const cColor& other) const { return !(*this == other); }

	Uint32 MapToFormat(SDL_PixelFormat* format) const;
	bool CompareRGB(const cColor& other) const;
	bool CompareWithPixel(Uint32 pixel, SDL_PixelFormat* format) const;

	Uint8 red;
	Uint8 green;
	Uint8 blue;
	Uint8 alpha;
};

// Switches the screen between window and full screen.
void ToggleFullscreen();

// A new blank surface in the display format with alpha; the caller owns it.
SDL_Surface* CreateSurface(int width, int height, bool hardware = false);

// Raw pixel access for 1 to 4 bytes per pixel. Points outside the surface
// read 0 and are not written. Neither locks: callers lock where SDL needs it.
Uint32 GetPixel(SDL_Surface* surface, int x, int y);
void PutPixel(SDL_Surface* surface, int x, int y, Uint32 pixel);

// Every pixel of the raw value old_pixel becomes new_pixel.
void ReplaceColor(SDL_Surface* surface, Uint32 old_pixel, Uint32 new_pixel);

// A copy in the surface's own format; the caller owns it. Null for null.
SDL_Surface* CopySurface(SDL_Surface* surface);

// Two pixel formats without palettes that lay pixels out alike.
bool SameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b);

// Draws src over the whole of target when both have one size and pixel
// format and src has no colour key or alpha: row by row, as SDL's own blit
// converts such a copy pixel by pixel. Otherwise an ordinary blit.
void CopyWholeSurface(SDL_Surface* src, SDL_Surface* target);

// Lock and unlock only when SDL requires it for that surface.
void LockSurface(SDL_Surface* surface);
void UnlockSurface(SDL_Surface* surface);

// A new surface scaled (one factor for both axes) to fit the box, or with
// only_shrink an unscaled copy of an image that already fits. Caller owns it.
SDL_Surface* ResizeImageToFit(SDL_Surface* image, int max_height, int max_width, bool only_shrink);

// An opaque box from (x1, y1) to (x2, y2), both ends included and in either
// order, clipped to the target's clip rectangle: the pixels of boxRGBA at
// alpha 255, filled with SDL_FillRect (a fraction of the cost).
void FillBox(SDL_Surface* target, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint8 r, Uint8 g, Uint8 b);

// A filled box with a darker drop shadow on the right and the bottom.
void DrawShadowedBox(SDL_Surface* target, Sint16 x, Sint16 y, Sint16 width, Sint16 height, Uint8 red,
                     Uint8 green, Uint8 blue, Uint8 alpha, Uint8 shadow);

// Loads one image file (tried as given, then under "data/pixmaps"), converted
// to the display format and rotated when angle > 0. Not cached: the caller
// owns the result. Null on failure.
SDL_Surface* LoadImage(std::string path, double angle);

// The usual way to get an image: the path is relative to "data/pixmaps" (or
// contains it already); each angle above 0 is a separate cache entry keyed by
// its whole degrees. The result belongs to the image cache.
SDL_Surface* GetImage(std::string path, double angle = 0);

// SDL makes a picture's run-length form for a target surface at its first
// blit there (about 10,000 instructions for a 32 x 32 tile, 11 million for a
// 640 x 480 map): these make it now, for the screen, so that no frame pays
// it. Each blits one pixel into the screen's clip corner and puts that pixel
// back; a picture already prepared costs a few hundred instructions.
void PrepareForScreen(SDL_Surface* image);
// Every picture in the image cache: at the load of a level, the map, a menu.
void PrepareCachedImages();
// A cached picture that is read pixel by pixel and never drawn (the map's
// path layer): its run-length form would drop its pixels, so it is not
// prepared.
void KeepPixelsReadable(SDL_Surface* image);

// A level position truncated toward zero and clamped into the 16-bit range of
// SDL_Rect, so far-away objects never wrap around.
Sint16 RectCoord(double pos);

#endif
