/*
 * Loads, converts, caches and draws SDL surfaces. GetImage asks pImageManager first and on a miss
 * calls LoadImage, which reads the file, converts it to the display format with alpha and RLE, and
 * rotates it; that conversion needs a video mode to be set. PrepareForScreen and
 * PrepareCachedImages then blit one pixel of a picture so that its encoding exists before a frame
 * needs it. GetPixel and PutPixel share one bounds check and leave the locking to their callers.
 */
#include "platform/video.h"

#include <SDL_gfxPrimitives.h>
#include <SDL_image.h>
#include <SDL_rotozoom.h>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <unordered_set>

#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/image_manager.h"

cColor::cColor() : red(0), green(0), blue(0), alpha(255) {}

cColor::cColor(Uint8 r, Uint8 g, Uint8 b, Uint8 a) : red(r), green(g), blue(b), alpha(a) {}

cColor::cColor(Uint32 pixel, SDL_PixelFormat* format) : red(0), green(0), blue(0), alpha(255)
{
	if (format) {
		SDL_GetRGBA(pixel, format, &red, &green, &blue, &alpha);
	}
}

bool cColor::operator==(const cColor& other) const
{
	return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
}

Uint32 cColor::MapToFormat(SDL_PixelFormat* format) const
{
	return format ? SDL_MapRGBA(format, red, green, blue, alpha) : 0;
}

bool cColor::CompareRGB(const cColor& other) const
{
	return red == other.red && green == other.green && blue == other.blue;
}

bool cColor::CompareWithPixel(Uint32 pixel, SDL_PixelFormat* format) const
{
	// Without the format test a null format would decode to opaque black and match that colour.
	return format && *this == cColor(pixel, format);
}

void ToggleFullscreen()
{
	if (Screen) {
		SDL_WM_ToggleFullScreen(Screen);
	}
}

SDL_Surface* CreateSurface(int width, int height, bool hardware)
{
	Uint32 flags = SDL_SRCCOLORKEY | SDL_SRCALPHA;
	if (hardware) {
		flags |= SDL_HWSURFACE;
	}
	const int bpp = Screen ? Screen->format->BitsPerPixel : 32;
	SDL_Surface* surface =
		SDL_CreateRGBSurface(flags, width, height, bpp, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
	if (!surface) {
		printf("Error : Creating image failed\nReason : %s\n", SDL_GetError());
		return nullptr;
	}
	// Set on the source because SDL_DisplayFormatAlpha carries the alpha and RLE flags over to the
	// surface it makes.
	SDL_SetAlpha(surface, SDL_SRCALPHA | SDL_RLEACCEL, 255);
	SDL_Surface* converted = SDL_DisplayFormatAlpha(surface);
	SDL_FreeSurface(surface);
	if (!converted) {
		printf("Error : Displayformat returned NULL\nReason : %s\n", SDL_GetError());
	}
	return converted;
}

// The pixel's address, or null when the point lies outside the surface (or
// the surface has no pixel memory, as an RLE-encoded surface while unlocked).
static Uint8* PixelAddress(SDL_Surface* surface, int x, int y)
{
	const Sint16 sx = static_cast<Sint16>(x);
	const Sint16 sy = static_cast<Sint16>(y);
	if (!surface || !surface->pixels || sx < 0 || sy < 0 || sx >= surface->w || sy >= surface->h) {
		return nullptr;
	}
	// Rows are pitch bytes apart, not width times pixel size, since SDL pads them: a 24-bit
	// surface 5 pixels wide has a pitch of 16, so (1, 1) lies at byte 16 + 3 = 19.
	return static_cast<Uint8*>(surface->pixels) + sy * surface->pitch + sx * surface->format->BytesPerPixel;
}

Uint32 GetPixel(SDL_Surface* surface, int x, int y)
{
	const Uint8* p = PixelAddress(surface, x, y);
	if (!p) {
		return 0;
	}
	const SDL_PixelFormat* f = surface->format;
	switch (f->BytesPerPixel) {
	case 1:
		// A palette index, not a colour.
		return *p;
	case 2:
		return *reinterpret_cast<const Uint16*>(p);
	case 3:
		// A shift divided by 8 is the channel's byte in little-endian order: shift 16 is byte 2.
		// Without an alpha mask Ashift is 0, and the last term only repeats the byte of the
		// channel at shift 0.
		return static_cast<Uint32>(p[f->Rshift / 8]) << f->Rshift | static_cast<Uint32>(p[f->Gshift / 8]) << f->Gshift |
		       static_cast<Uint32>(p[f->Bshift / 8]) << f->Bshift | static_cast<Uint32>(p[f->Ashift / 8]) << f->Ashift;
	case 4:
		return *reinterpret_cast<const Uint32*>(p);
	default:
		return 0;
	}
}

void PutPixel(SDL_Surface* surface, int x, int y, Uint32 pixel)
{
	Uint8* p = PixelAddress(surface, x, y);
	if (!p) {
		return;
	}
	const SDL_PixelFormat* f = surface->format;
	switch (f->BytesPerPixel) {
	case 1:
		*p = static_cast<Uint8>(pixel);
		break;
	case 2:
		*reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(pixel);
		break;
	case 3:
		p[f->Rshift / 8] = static_cast<Uint8>(pixel >> f->Rshift);
		p[f->Gshift / 8] = static_cast<Uint8>(pixel >> f->Gshift);
		p[f->Bshift / 8] = static_cast<Uint8>(pixel >> f->Bshift);
		// Without an alpha mask this writes byte 0 again with the value it already got from the
		// channel at shift 0.
		p[f->Ashift / 8] = static_cast<Uint8>(pixel >> f->Ashift);
		break;
	case 4:
		*reinterpret_cast<Uint32*>(p) = pixel;
		break;
	default:
		break;
	}
}

void ReplaceColor(SDL_Surface* surface, Uint32 old_pixel, Uint32 new_pixel)
{
	if (!surface) {
		return;
	}
	for (int x = 0; x < surface->w; ++x) {
		for (int y = 0; y < surface->h; ++y) {
			// Raw values are compared, alpha included, so one red at alpha 254 and at 255 counts
			// as two. Nothing locks here: a surface whose pixels are null while unlocked stays
			// unchanged.
			if (GetPixel(surface, x, y) == old_pixel) {
				PutPixel(surface, x, y, new_pixel);
			}
		}
	}
}

SDL_Surface* CopySurface(SDL_Surface* surface)
{
	return surface ? SDL_ConvertSurface(surface, surface->format, surface->flags) : nullptr;
}

bool SameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b)
{
	// A palette rules the match out, as the same index can mean different colours in two palettes.
	return a->BitsPerPixel == b->BitsPerPixel && a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask &&
	       a->Gmask == b->Gmask && a->Bmask == b->Bmask && a->Amask == b->Amask && !a->palette && !b->palette;
}

void CopyWholeSurface(SDL_Surface* src, SDL_Surface* target)
{
	if (!src || !target) {
		return;
	}
	const SDL_Rect& clip = target->clip_rect;
	// memcpy knows no clip rectangle, colour key or alpha, so the clip must span the whole target
	// and the source must have neither flag; anything else goes through the blit.
	const bool plain = !(src->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCEL)) && src->w == target->w &&
	                   src->h == target->h && clip.x == 0 && clip.y == 0 && clip.w == target->w &&
	                   clip.h == target->h && SameFormat(src->format, target->format);
	if (!plain) {
		SDL_BlitSurface(src, nullptr, target, nullptr);
		return;
	}
	LockSurface(src);
	LockSurface(target);
	// Only the pixels of a row are copied, without its padding, because the two pitches may
	// differ.
	const size_t row = static_cast<size_t>(src->w) * src->format->BytesPerPixel;
	const Uint8* from = static_cast<const Uint8*>(src->pixels);
	Uint8* to = static_cast<Uint8*>(target->pixels);
	for (int y = 0; y < src->h; ++y) {
		memcpy(to + static_cast<size_t>(y) * target->pitch, from + static_cast<size_t>(y) * src->pitch, row);
	}
	UnlockSurface(target);
	UnlockSurface(src);
}

void LockSurface(SDL_Surface* surface)
{
	// SDL counts locks, so each lock needs its UnlockSurface. For an RLE surface the lock decodes
	// the pixels and the last unlock encodes them again.
	if (surface && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) < 0) {
		puts("Warning : Couldn't lock Surface");
	}
}

void UnlockSurface(SDL_Surface* surface)
{
	if (surface && SDL_MUSTLOCK(surface)) {
		SDL_UnlockSurface(surface);
	}
}

// The bounds come height first, then width.
SDL_Surface* ResizeImageToFit(SDL_Surface* image, int max_height, int max_width, bool only_shrink)
{
	if (!image) {
		if (GameDebug) {
			puts("Warning : image for resizing is empty");
		}
		return nullptr;
	}
	// An empty image has no factor to scale by.
	if ((only_shrink && image->h <= max_height && image->w <= max_width) || image->w <= 0 || image->h <= 0) {
		// A copy and not the image itself, so that the caller can free the result in every case.
		return CopySurface(image);
	}
	const double factor_w = static_cast<double>(max_width) / image->w;
	const double factor_h = static_cast<double>(max_height) / image->h;
	// The smaller factor makes both sides fit: 200 x 100 into 50 x 50 gives 0.25 and 0.5, and 0.25
	// yields 50 x 25.
	const double factor = factor_w < factor_h ? factor_w : factor_h;
	return zoomSurface(image, factor, factor, SMOOTHING_OFF);
}

void FillBox(SDL_Surface* target, Sint16 x1, Sint16 y1, Sint16 x2, Sint16 y2, Uint8 r, Uint8 g, Uint8 b)
{
	if (!target) {
		return;
	}
	const SDL_Rect& clip = target->clip_rect;
	// Worked out in int, with both ends included: x from 330 down to -5 on a clip 320 wide becomes
	// 0 to 319, a width of 320.
	const int left = std::max<int>(std::min(x1, x2), clip.x);
	const int right = std::min<int>(std::max(x1, x2), clip.x + clip.w - 1);
	const int top = std::max<int>(std::min(y1, y2), clip.y);
	const int bottom = std::min<int>(std::max(y1, y2), clip.y + clip.h - 1);
	// A box wholly outside the clip ends up reversed, as 330 to 340 becomes left 330 and right
	// 319; its width of -10 would wrap to 65526 in the Uint16 below.
	if (left > right || top > bottom) {
		return;
	}
	SDL_Rect box = {static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(right - left + 1),
	                static_cast<Uint16>(bottom - top + 1)};
	SDL_FillRect(target, &box, SDL_MapRGBA(target->format, r, g, b, 255));
}

void DrawShadowedBox(SDL_Surface* target, Sint16 x, Sint16 y, Sint16 width, Sint16 height, Uint8 red,
                     Uint8 green, Uint8 blue, Uint8 alpha, Uint8 shadow)
{
	auto s16 = [](int v) { return static_cast<Sint16>(v); };
	// boxRGBA includes both ends, so x 10 with width 20 covers columns 10 to 30, and the shadow
	// starts at 31.
	boxRGBA(target, x, y, s16(x + width), s16(y + height), red, green, blue, alpha);
	if (shadow == 0) {
		return;
	}
	const Uint8 sr = red / 2, sg = green / 2, sb = blue / 2;
	// Twice the box's opacity, capped because 128 * 2 no longer fits a Uint8: 100 gives 200, 128
	// gives 255.
	const Uint8 sa = alpha >= 128 ? 255 : static_cast<Uint8>(alpha * 2);
	// The right strip stops at y + height and the bottom one starts a row lower. An overlap would
	// blend a translucent shadow twice and show as a darker corner.
	boxRGBA(target, s16(x + width + 1), s16(y + 1), s16(x + width + shadow), s16(y + height), sr, sg, sb, sa);
	boxRGBA(target, s16(x + 1), s16(y + height + 1), s16(x + width + shadow), s16(y + height + shadow), sr, sg, sb,
	        sa);
}

// Never opened to test it: a fifo in a picture's place would stall the game.
static bool CanRead(const std::string& path)
{
	return FileExists(path) && access(path.c_str(), R_OK) == 0;
}

// Converts an image to the screen's format with alpha, once, so that every
// later blit is a cheap one. The RLE request matters most: it makes SDL encode
// the transparent and opaque runs on the first blit, and such blits cost a
// fraction of plain per-pixel alpha. A colour key becomes transparent alpha.
static SDL_Surface* ToDisplayFormat(SDL_Surface* surface)
{
	SDL_SetAlpha(surface, SDL_SRCALPHA | SDL_RLEACCEL, 255);
	return SDL_DisplayFormatAlpha(surface);
}

SDL_Surface* LoadImage(std::string path, double angle)
{
	std::string filename = path;
	if (!CanRead(filename)) {
		filename = "data/pixmaps/" + path;
		if (!CanRead(filename)) {
			printf("Loading file failed : %s\nAlso not found in : %s\n", path.c_str(), filename.c_str());
			return nullptr;
		}
	}

	SDL_Surface* loaded = IMG_Load(filename.c_str());
	if (!loaded) {
		printf("Error loading file : %s\nReason : %s\n", filename.c_str(), SDL_GetError());
		return nullptr;
	}
	SDL_Surface* image = ToDisplayFormat(loaded);
	// Freed before the test below, so a failed conversion leaks nothing.
	SDL_FreeSurface(loaded);
	if (!image) {
		printf("Error Displayformat returned NULL : %s\nReason : %s\n", filename.c_str(), SDL_GetError());
		return nullptr;
	}

	if (angle > 0) {
		SDL_Surface* rotated = rotozoomSurface(image, angle, 1.0, SMOOTHING_OFF);
		if (!rotated) {
			printf("Error Surface Rotation returned NULL : %s\nReason : %s\n", filename.c_str(), SDL_GetError());
			// A failed rotation still gives a picture, the unrotated one.
			return image;
		}
		SDL_FreeSurface(image);
		// The rotation gives a plain 32-bit surface without RLE: convert it once too.
		SDL_Surface* converted = ToDisplayFormat(rotated);
		// If this conversion fails, the plain rotated surface is returned; it draws the same, only
		// slower.
		if (converted) {
			SDL_FreeSurface(rotated);
			rotated = converted;
		}
		return rotated;
	}
	return image;
}

SDL_Surface* GetImage(std::string path, double angle)
{
	// "a.png" and "data/pixmaps/a.png" become one path here, and so share one cache entry.
	if (path.find("data/pixmaps") == std::string::npos) {
		path.insert(0, "data/pixmaps/");
	}

	std::string key = path;
	if (angle > 0) {
		// Whole degrees name the entry: 90.0 and 90.7 share one image.
		const int degrees = angle >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(angle);
		// The clamp above is needed because converting a double beyond int's range is undefined.
		const std::string suffix = "_" + std::to_string(degrees);
		const size_t dot = key.rfind('.');
		if (dot == std::string::npos) {
			key += suffix;
		} else {
			// The suffix goes before the extension: "data/pixmaps/a.png" at 90 degrees has the key
			// "data/pixmaps/a_90.png".
			key.insert(dot, suffix);
		}
	}

	// The cache is made at start-up; this keeps a lone caller from crashing.
	if (!pImageManager) {
		pImageManager = new cImageManager();
	}
	SDL_Surface* image = pImageManager->GetImage(key);
	if (image) {
		return image;
	}
	// Loaded by path, not by key: the angle's suffix belongs to the cache entry and names no file.
	image = LoadImage(path, angle);
	pImageManager->Add(image, key);
	return image;
}

namespace {

// The screen's pixel a preparing blit draws on, kept to be put back.
struct ScreenCorner {
	SDL_Rect at = {0, 0, 1, 1};
	Uint32 pixel = 0;
	// True only once a pixel has been saved; Blit and the destructor do nothing without it.
	bool usable = false;

	ScreenCorner()
	{
		if (!Screen) {
			return;
		}
		SDL_Rect clip;
		SDL_GetClipRect(Screen, &clip);
		// With an empty clip SDL drops the blit before it encodes the picture, and there is no
		// corner to draw on.
		if (clip.w == 0 || clip.h == 0) {
			return;
		}
		// The clip's own corner, since a blit to (0, 0) could be clipped away and prepare nothing.
		at.x = clip.x;
		at.y = clip.y;
		LockSurface(Screen);
		pixel = GetPixel(Screen, at.x, at.y);
		// Unlocked before any Blit, as SDL does not allow blits to a locked surface.
		UnlockSurface(Screen);
		usable = true;
	}
	~ScreenCorner()
	{
		// Runs after the last Blit of the scope, so one saved pixel serves any number of pictures.
		if (usable) {
			LockSurface(Screen);
			PutPixel(Screen, at.x, at.y, pixel);
			UnlockSurface(Screen);
		}
	}
	void Blit(SDL_Surface* image)
	{
		if (!usable || !image || image == Screen || image->w <= 0 || image->h <= 0) {
			return;
		}
		SDL_Rect from = {0, 0, 1, 1};
		// A copy, because SDL_BlitSurface writes the clipped rectangle back into its target
		// argument, and the destructor still needs the position.
		SDL_Rect to = at;
		SDL_BlitSurface(image, &from, Screen, &to);
	}
};

// The addresses are only compared, never followed. PrepareCachedImages is what consults them.
std::unordered_set<const SDL_Surface*> ReadByPixel;

}  // namespace

void KeepPixelsReadable(SDL_Surface* image)
{
	if (image) {
		ReadByPixel.insert(image);
	}
}

void PrepareForScreen(SDL_Surface* image)
{
	ScreenCorner corner;
	// Does not look at ReadByPixel: a picture whose pixels are read directly must not be passed
	// here.
	corner.Blit(image);
}

void PrepareCachedImages()
{
	if (!pImageManager) {
		return;
	}
	// One corner for the whole cache: the screen's pixel is read and put back once, not per
	// picture.
	ScreenCorner corner;
	for (const cImageItem& item : pImageManager->images) {
		if (!ReadByPixel.count(item.image)) {
			corner.Blit(item.image);
		}
	}
}

Sint16 RectCoord(double pos)
{
	// Negated because every comparison with NaN is false. In range the cast drops the fraction:
	// -3.7 gives -3, while 40000 is clamped to 32767 below.
	if (!(pos > -32768.0)) {
		return -32768;  // also NaN
	}
	if (pos >= 32767.0) {
		return 32767;
	}
	return static_cast<Sint16>(pos);
}
