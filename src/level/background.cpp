#include "level/background.h"

#include "core/sprite.h"
#include "platform/globals.h"
#include "platform/preferences.h"

cBackground::cBackground()
	: image_type(0), gradient_direction(1), image_1(nullptr), image_2(nullptr), color_1(0, 0, 0, 255),
	  color_2(0, 0, 0, 255), gradient_color_1_(0, 0, 0, 255), gradient_color_2_(0, 0, 0, 255),
	  gradient_direction_drawn_(0)
{
	image_1_name.reserve(120);
	image_2_name.reserve(120);
	rect.x = 0;
	rect.y = 0;
	rect.w = 0;
	rect.h = 0;
}

cBackground::~cBackground()
{
	// The surfaces belong to the image cache.
	image_1 = nullptr;
	image_2 = nullptr;
}

void cBackground::SetType(int type)
{
	image_type = type;
}

void cBackground::SetGradientDirection(int direction)
{
	gradient_direction = direction;
}

void cBackground::SetColor1(const cColor& color)
{
	color_1 = color;
}

void cBackground::SetColor2(const cColor& color)
{
	color_2 = color;
}

// Loads a picture name into its slot; the stored name loses a "data/pixmaps/"
// part in front (cut only as far as the name reaches).
static void LoadNamedImage(std::string& name, SDL_Surface*& surface)
{
	if (name.size() <= 3) {
		return;
	}
	if (name.find("data/pixmaps") != std::string::npos) {
		name.erase(0, 13);
	}
	surface = GetImage(name);
}

void cBackground::SetImage(const std::string& new_image_1, const std::string& new_image_2)
{
	image_1_name = new_image_1;
	image_2_name = new_image_2;
	LoadNamedImage(image_1_name, image_1);
	LoadNamedImage(image_2_name, image_2);
}

// One band's colour channel: the step per pixel in single precision,
// truncated toward zero.
static Uint8 BandChannel(Uint8 c1, Uint8 c2, int t, int n)
{
	const float q = static_cast<float>(static_cast<int>(c1) - static_cast<int>(c2)) / static_cast<float>(-n);
	return static_cast<Uint8>(static_cast<int>(q * static_cast<float>(t) + static_cast<float>(c1)));
}

bool cBackground::GradientMatches(const SDL_Surface* target) const
{
	const SDL_Surface* g = gradient_.get();
	if (!g || g->w != target->w || g->h != target->h || gradient_direction_drawn_ != gradient_direction ||
	    !(gradient_color_1_ == color_1) || !(gradient_color_2_ == color_2)) {
		return false;
	}
	return SameFormat(g->format, target->format);
}

void cBackground::DrawColor(SDL_Surface* target)
{
	if (!target) {
		return;
	}
	if (gradient_direction != 1 && gradient_direction != 2 && !(color_1 == color_2)) {
		return;
	}
	if (!GradientMatches(target)) {
		const SDL_PixelFormat* f = target->format;
		SDL_Surface* made = f->palette ? nullptr
		                               : SDL_CreateRGBSurface(SDL_SWSURFACE, target->w, target->h, f->BitsPerPixel,
		                                                      f->Rmask, f->Gmask, f->Bmask, f->Amask);
		if (!made) {
			// Without a copy to keep, filled as before.
			gradient_.reset();
			FillGradient(target);
			return;
		}
		// A plain copy, alpha and all, like the fill it stands for.
		SDL_SetAlpha(made, 0, SDL_ALPHA_OPAQUE);
		FillGradient(made);
		gradient_.reset(made, SDL_FreeSurface);
		gradient_color_1_ = color_1;
		gradient_color_2_ = color_2;
		gradient_direction_drawn_ = gradient_direction;
	}
	CopyWholeSurface(gradient_.get(), target);
}

void cBackground::FillGradient(SDL_Surface* target) const
{
	const int w = target->w;
	const int h = target->h;

	if (color_1 == color_2) {
		SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, color_1.red, color_1.green, color_1.blue));
		return;
	}

	int n = 0;
	int step = 0;
	if (gradient_direction == 1) {
		n = h;
		step = 2;
	} else if (gradient_direction == 2) {
		n = w;
		step = 4;
	} else {
		return;
	}

	for (int t = 0; t < n; t += step) {
		SDL_Rect band;
		if (gradient_direction == 1) {
			band.x = 0;
			band.y = static_cast<Sint16>(t);
			band.w = static_cast<Uint16>(w);
			band.h = 2;
		} else {
			band.x = static_cast<Sint16>(t);
			band.y = 0;
			band.w = 4;
			band.h = static_cast<Uint16>(h);
		}
		const Uint32 colour = SDL_MapRGB(target->format, BandChannel(color_1.red, color_2.red, t, n),
		                                 BandChannel(color_1.green, color_2.green, t, n),
		                                 BandChannel(color_1.blue, color_2.blue, t, n));
		SDL_FillRect(target, &band, colour);
	}
}

// Truncation toward zero that stays defined for a camera far outside the level.
static long long TruncToInt(double v)
{
	if (!(v > -2147483648.0)) {
		return -2147483648LL;
	}
	if (v > 2147483647.0) {
		return 2147483647LL;
	}
	return static_cast<long long>(v);
}

void cBackground::Draw(SDL_Surface* target)
{
	if (gradient_direction != 0) {
		DrawColor(target);
	}
	if (pPreferences->Background_images_disabled || image_type != 1 || !image_1 || !target) {
		return;
	}

	const int iw = image_1->w;
	const int ih = image_1->h;
	// A picture without width would never advance the tiling.
	if (iw <= 0) {
		return;
	}
	const int screen_w = Screen ? Screen->w : target->w;
	const int screen_h = Screen ? Screen->h : target->h;

	// One pixel for every five of the camera; the first tile starts at or
	// right of -iw.
	long long x = -TruncToInt(CameraX / 5.0);
	if (x < -iw) {
		x += (-iw - x + iw - 1) / iw * iw;
	}
	if (x >= screen_w) {
		return;
	}
	const long long y = static_cast<long long>(screen_h) - ih - TruncToInt(CameraY / 3.0);

	do {
		rect.x = RectCoord(static_cast<double>(x));
		rect.y = RectCoord(static_cast<double>(y));
		rect.w = static_cast<Uint16>(iw);
		rect.h = static_cast<Uint16>(ih);
		SDL_BlitSurface(image_1, nullptr, target, &rect);
		x += iw;
	} while (x < screen_w);
}
