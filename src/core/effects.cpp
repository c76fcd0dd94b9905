/*
 * Plays blocking full-screen transitions on Screen and holds a simple frame limiter.
 * PlayScreenEffect picks an effect, and each effect loops by itself until the picture is covered,
 * smeared or gone, returning only then. Every pass draws, then calls Step, which shows the result
 * and refreshes the speed factor that most effects scale their next pass by. Effects that need the
 * original picture work from a private copy of the screen and free it at the end. The limiter's
 * time stamp is shared with the pixel smear, which paces itself by it.
 */
#include "core/effects.h"

#include <cstdio>
#include <cstdlib>

#include "core/sprite.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/video.h"

// SDL tick count at which the last limited frame ended; LimitFramerate and PixelSmear both wait
// against it and then reset it.
Uint32 FrameLimiterTicks = 0;

void LimitFramerate(int fps)
{
	if (fps > 0) {
		// Whole milliseconds, rounded down: 60 fps gives 16, and anything above 1000 gives 0, so
		// there is no wait.
		const Uint32 wait = static_cast<Uint32>(1000 / fps);
		// The unsigned difference stays right when the tick counter wraps around.
		while (SDL_GetTicks() - FrameLimiterTicks < wait) {
			SDL_Delay(1);
		}
	}
	// Stamped even when fps is 0 or less, so a later limited call measures from this one and not
	// from a long past frame.
	FrameLimiterTicks = SDL_GetTicks();
}

namespace {

// Every step ends with the picture shown and the timing measured again, so
// the amounts of the next step follow the real frame time.
void Step()
{
	SDL_Flip(Screen);
	Framerate.Update();
}

double SF()
{
	return Framerate.SpeedFactor;
}

// The caller owns the copy and must free it; null on failure, after printing. error_format needs
// exactly one %s, for SDL's reason.
SDL_Surface* CopyScreen(const char* error_format)
{
	SDL_Surface* copy = SDL_ConvertSurface(Screen, Screen->format, Screen->flags);
	if (!copy) {
		printf(error_format, SDL_GetError());
	}
	return copy;
}

// color is a pixel value already in Screen's format, not an RGB triple.
void Fill(int x, int y, int w, int h, Uint32 color)
{
	// A negative size would turn into a huge one in the Uint16 casts below.
	if (w <= 0 || h <= 0) {
		return;
	}
	SDL_Rect r = {RectCoord(x), RectCoord(y), static_cast<Uint16>(w > 65535 ? 65535 : w),
	              static_cast<Uint16>(h > 65535 ? 65535 : h)};
	SDL_FillRect(Screen, &r, color);
}

void FadeToBlack(double speed)
{
	SDL_Surface* picture = CopyScreen("Error : could not create screen copy for fading.\nReason : %s\n");
	if (!picture) {
		return;
	}
	// z is the share of the picture's brightness left. At speed 1 and a speed factor of 1 it drops
	// by 0.02 a pass, so the fade takes about 50 frames.
	double z = 1.0;
	while (z > 0.0) {
		const unsigned alpha = static_cast<unsigned>(255.0 - 255.0 * z) & 255;
		// Starts from the untouched copy each time; darkening the screen itself would compound
		// from pass to pass.
		DrawDarkened(picture, static_cast<Uint8>(alpha));
		Step();
		z -= speed * SF() / 50.0;
	}
	SDL_FreeSurface(picture);
}

// Two black bars close in from both ends: from the sides, or from top and bottom.
void Curtains(bool vertical_bars)
{
	const int w = Screen->w;
	const int h = Screen->h;
	const int length = vertical_bars ? w : h;
	if (length < 2) {
		return;
	}
	const double per_frame = vertical_bars ? 18.0 : 12.0;
	int s = 0;
	// s is how far each bar has come in. On a 640 wide screen with a factor of 1, bars of 18
	// pixels a frame meet at 320 after 18 passes.
	while (s < length / 2) {
		int n = static_cast<int>(static_cast<unsigned>(SF() * per_frame));
		// On very fast frames the step rounds down to 0, and the loop would stand still without
		// this minimum.
		if (n < 1) {
			n = 1;
		}
		if (vertical_bars) {
			// Paints just the new strip on each side; the strips of earlier passes stay on the
			// screen.
			Fill(s, 0, n, h, 0);
			Fill(w - s - n, 0, n, h, 0);
		} else {
			Fill(0, s, w, n, 0);
			Fill(0, h - s - n, w, n, 0);
		}
		Step();
		s += n;
	}
}

void PixelSmear(double speed)
{
	const int w = Screen->w;
	const int h = Screen->h;
	// At least one point a step, or a tiny speed would never finish.
	int count = static_cast<int>(speed * 10000.0);
	if (count < 1) {
		count = 1;
	}
	const double all_points = static_cast<double>(w) * h;
	double smeared = 0.0;
	for (;;) {
		LockSurface(Screen);
		for (int i = 0; i < count; ++i) {
			const int x = rand() % w;
			const int y = rand() % h;
			// Reads the live screen, so a point may pick up a colour smeared earlier and spread it
			// further.
			const Uint32 pixel = GetPixel(Screen, x, y);
			for (int dy = -1; dy <= 1; ++dy) {
				for (int dx = -1; dx <= 1; ++dx) {
					if (dx != 0 || dy != 0) {
						PutPixel(Screen, x + dx, y + dy, pixel);
					}
				}
			}
		}
		UnlockSurface(Screen);
		smeared += count;
		Step();
		// Holds each pass to at least 31 ms, whatever the speed of the machine.
		while (SDL_GetTicks() - FrameLimiterTicks <= 30) {
			SDL_Delay(1);
		}
		FrameLimiterTicks = SDL_GetTicks();
		// The newest speed factor scales the whole total, not just this pass. At 640x480, speed 1
		// and a factor of 1, it ends after 31 passes of 10000 points (310000 of 307200).
		if (SF() * smeared >= all_points) {
			break;
		}
	}
}

void GrowingSquares()
{
	const int w = Screen->w;
	const int h = Screen->h;
	// Length of the effect in units of the speed factor, growing with the screen's area: 640x480
	// gives 27.
	const int length = (w * h) / 11000;
	if (length == 0) {
		return;
	}
	double size = 8.0;
	double progress = 0.0;
	while (progress < length) {
		size += 1.1 * SF();
		const int half = static_cast<int>(size / 2.0);
		const int side = static_cast<int>(static_cast<unsigned>(size));
		for (int i = 0; i < 2000; ++i) {
			// Signed 16-bit remainders: the squares also start left of and above the screen.
			const int x = static_cast<Sint16>(static_cast<Uint16>(rand())) % w;
			const int y = static_cast<Sint16>(static_cast<Uint16>(rand())) % h;
			LockSurface(Screen);
			const Uint32 color = GetPixel(Screen, x, y);
			// Unlocked again before Fill, as SDL's fills and blits must not run on a locked
			// surface.
			UnlockSurface(Screen);
			Fill(x - half, y - half, side, side, color);
		}
		progress += SF();
		Step();
	}
}

void BlackGrid()
{
	const int columns = 12;
	const int rows = 9;
	const int cells = columns * rows;
	const int cell_w = Screen->w / columns;
	const int cell_h = Screen->h / rows;
	bool done[cells] = {};
	int cell = 0;
	// One cell a frame, without regard to the speed factor: 108 frames in all. The first is the
	// top left one, as cell starts at 0.
	for (int k = 0; k < cells; ++k) {
		if (k > 0) {
			// A random cell, or the next free one after it: the search always ends.
			cell = rand() % cells;
			while (done[cell]) {
				cell = (cell + 1) % cells;
			}
		}
		done[cell] = true;
		// Cells are numbered row by row: cell 17 is column 5, row 1.
		Fill((cell % columns) * cell_w, (cell / columns) * cell_h, cell_w, cell_h, 0);
		Step();
	}
}

void Slider()
{
	SDL_Surface* picture = CopyScreen("Error : could not create screen copy for slider effect.\nReason : %s\n");
	if (!picture) {
		return;
	}
	const int w = Screen->w;
	const int h = Screen->h;
	const bool to_left = rand() % 2 + 1 == 1;
	double offset = 0.0;
	int edge = to_left ? w : h;
	for (;;) {
		offset -= 20.0 * SF();
		// Decided before drawing, so the pass that moves the picture fully off the screen is still
		// shown.
		const bool last = static_cast<int>(offset) < (to_left ? -w : -h);

		// The uncovered band fills with the picture's repeated edge.
		const unsigned n = static_cast<unsigned>(20.0 * SF());
		for (unsigned i = 0; i < n; ++i) {
			// Both rectangles are set afresh for each line, since SDL_BlitSurface writes the
			// clipped result back into dest. It ignores dest's width and height.
			SDL_Rect src;
			SDL_Rect dest;
			if (to_left) {
				src.x = RectCoord(w - 1);
				src.y = 0;
				src.w = 1;
				src.h = static_cast<Uint16>(h);
				dest.x = RectCoord(edge);
				dest.y = 0;
			} else {
				src.x = 0;
				src.y = RectCoord(h - 1);
				src.w = static_cast<Uint16>(w);
				src.h = 1;
				dest.x = 0;
				dest.y = RectCoord(edge);
			}
			dest.w = 0;
			dest.h = 0;
			SDL_BlitSurface(picture, &src, Screen, &dest);
			--edge;
		}
		SDL_Rect dest = {0, 0, 0, 0};
		if (to_left) {
			dest.x = RectCoord(offset);
		} else {
			dest.y = RectCoord(offset);
		}
		SDL_BlitSurface(picture, nullptr, Screen, &dest);
		Step();
		if (last) {
			break;
		}
	}
	SDL_FreeSurface(picture);
}

void Pixelation()
{
	SDL_Surface* picture =
		CopyScreen("Error : could not create screen copy for rectangle pixelation.\nReason : %s\n");
	if (!picture) {
		return;
	}
	const int w = Screen->w;
	const int h = Screen->h;
	double value = 4.5;
	int block = 0;
	int x_offset = 0;
	int y_offset = 0;
	for (;;) {
		value += 2.2 * SF();
		// A new grid is chosen only once value outgrows the block; until then the same blocks are
		// redrawn and the picture doesn't flicker. For example 5.6 gives blocks of 6, which 6.7
		// keeps and 7.8 replaces with 8.
		if (static_cast<int>(value) > block) {
			block = static_cast<int>(value) + 1;
			x_offset = static_cast<int>(static_cast<unsigned>(rand()) % static_cast<unsigned>(value)) + 1;
			y_offset = static_cast<int>(static_cast<unsigned>(rand()) % static_cast<unsigned>(value)) + 1;
		}
		LockSurface(picture);
		for (int x = x_offset; x < w; x += block) {
			for (int y = y_offset; y < h; y += block) {
				// Colours come from the copy, so blocks drawn earlier never feed into later ones.
				const Uint32 color = GetPixel(picture, x, y);
				Fill(x - block / 2 - 2, y - block / 2 - 2, block, block, color);
			}
		}
		UnlockSurface(picture);
		Step();
		if (value >= 45.0) {
			break;
		}
	}
	SDL_FreeSurface(picture);
}

}  // namespace

// Draws picture onto Screen darkened by alpha, from 0 (unchanged) to 255 (black). Matching 565
// surfaces take a direct pixel loop; everything else goes through two SDL blits.
void DrawDarkened(SDL_Surface* picture, Uint8 alpha)
{
	const SDL_PixelFormat* f = Screen ? Screen->format : nullptr;
	const bool screen565 = f && f->BytesPerPixel == 2 && f->Rmask == 0xf800 && f->Gmask == 0x07e0 &&
	                       f->Bmask == 0x001f && picture && picture->w == Screen->w && picture->h == Screen->h &&
	                       picture->format->BytesPerPixel == 2 && picture->format->Gmask == 0x07e0;
	const SDL_Rect& clip = Screen ? Screen->clip_rect : SDL_Rect{0, 0, 0, 0};
	// The direct loop writes every pixel and knows nothing of clipping, so a narrower clip
	// rectangle must take the blit path.
	const bool whole = screen565 && clip.x == 0 && clip.y == 0 && clip.w == Screen->w && clip.h == Screen->h;
	if (!whole) {
		SDL_Surface* black = CopyScreen("Error : Could not create black surface for fading.\nReason : %s\n");
		if (black) {
			SDL_FillRect(black, nullptr, 0);
			SDL_SetAlpha(black, SDL_SRCALPHA, alpha);
			SDL_BlitSurface(picture, nullptr, Screen, nullptr);
			SDL_BlitSurface(black, nullptr, Screen, nullptr);
			SDL_FreeSurface(black);
		}
		return;
	}
	// SDL's 16-bit surface alpha: opaque at 255, halves at 128, else 5-bit
	// steps on the colour spread as green, red and blue with gaps between;
	// here toward black.
	const unsigned a = alpha >> 3;
	LockSurface(Screen);
	LockSurface(picture);
	for (int y = 0; y < Screen->h; ++y) {
		// pitch counts bytes, so the row offset is added before the cast to 16-bit pixels.
		const Uint16* from = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
		Uint16* to = reinterpret_cast<Uint16*>(static_cast<Uint8*>(Screen->pixels) + y * Screen->pitch);
		for (int x = 0; x < Screen->w; ++x) {
			const Uint32 d = from[x];
			if (alpha == 255) {
				to[x] = 0;
			} else if (alpha == 128) {
				// The mask clears the lowest bit of each colour; otherwise the shift would push it
				// into the top of the next one, as red's 0x0800 into green's 0x0400.
				to[x] = static_cast<Uint16>((d & 0xf7de) >> 1);
			} else {
				Uint32 dd = (d | d << 16) & 0x07e0f81f;
				// Scales all three colours at once by (32 - a) / 32; the unsigned wrap and stray
				// bits in the gaps are removed by the mask that follows. With alpha 64, a is 8 and
				// a blue of 31 becomes 23.
				dd += (0u - dd) * a >> 5;
				dd &= 0x07e0f81f;
				to[x] = static_cast<Uint16>(dd | dd >> 16);
			}
		}
	}
	UnlockSurface(picture);
	UnlockSurface(Screen);
}

void PlayScreenEffect(int effect, double speed)
{
	// A speed that makes no progress would never end.
	if (!(speed > 0.0)) {
		speed = 1.0;
	}
	if (effect == EFFECT_RANDOM) {
		effect = rand() % 8 + 1;
	}
	if (Screen) {
		switch (effect) {
		case EFFECT_FADE_BLACK: FadeToBlack(speed); break;
		case EFFECT_CURTAIN_SIDES: Curtains(true); break;
		case EFFECT_CURTAIN_TOP_BOTTOM: Curtains(false); break;
		case EFFECT_PIXEL_SMEAR: PixelSmear(speed); break;
		case EFFECT_GROWING_SQUARES: GrowingSquares(); break;
		case EFFECT_BLACK_GRID: BlackGrid(); break;
		case EFFECT_SLIDER: Slider(); break;
		case EFFECT_PIXELATION: Pixelation(); break;
		default: break;
		}
	}
	// Runs even if nothing was drawn, for want of a Screen or a known effect.
	Framerate.Update();
}
