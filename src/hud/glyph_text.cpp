#include "hud/glyph_text.h"

#include <algorithm>

namespace {

const int kUnknownKerning = 0x7fff;

// The sizer's box of a line of glyphs, as far as the widths go: the pen
// moves by each advance; a glyph's box reaches from its left bearing to its
// advance or its right edge, whichever is further, and 0 is always inside.
struct Extent {
	int left = 0, right = 0;
	void Add(int x, int minx, int maxx, int advance)
	{
		left = std::min(left, x + minx);
		right = std::max(right, x + (advance > maxx ? advance : maxx));
	}
};

}  // namespace

cGlyphText::cGlyphText(const char* characters)
	: characters_(characters), font_(nullptr), usable_(false), checked_(false), settings_(0), ascent_(0), height_(0)
{
}

int cGlyphText::Settings(TTF_Font* font)
{
	return TTF_GetFontStyle(font) | TTF_GetFontOutline(font) << 8 | TTF_GetFontHinting(font) << 16 |
	       (TTF_GetFontKerning(font) ? 1 << 24 : 0);
}

void cGlyphText::Reset(TTF_Font* font)
{
	font_ = font;
	settings_ = font ? Settings(font) : 0;
	kerning_.clear();
	for (Glyph& g : glyphs_) {
		g = Glyph();
	}
	// Lines and outlines are the renderer's own; a bold or italic face draws
	// its glyphs as they are, while a bold or italic style on a plain face
	// changes them: the first text, composed and rendered, tells which.
	usable_ = font && TTF_GetFontOutline(font) == 0 &&
	          !(TTF_GetFontStyle(font) & (TTF_STYLE_UNDERLINE | TTF_STYLE_STRIKETHROUGH));
	if (!usable_) {
		return;
	}
	ascent_ = TTF_FontAscent(font);
	height_ = TTF_FontHeight(font);
	for (const char* c = characters_; c && *c; ++c) {
		Load(static_cast<unsigned char>(*c));
	}
	checked_ = false;
}

bool cGlyphText::SameAsRendered(const char* text, const std::vector<Uint8>& alpha, int w, int h)
{
	SDL_Surface* rendered = TTF_RenderText_Blended(font_, text, SDL_Color{255, 255, 255, 0});
	bool same = rendered && rendered->w == w && rendered->h == h && rendered->format->BytesPerPixel == 4;
	if (same) {
		SDL_LockSurface(rendered);
		for (int y = 0; y < h && same; ++y) {
			const Uint32* row =
			    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rendered->pixels) + y * rendered->pitch);
			for (int x = 0; x < w; ++x) {
				if ((row[x] >> 24) != alpha[static_cast<size_t>(y) * w + x]) {
					same = false;
					break;
				}
			}
		}
		SDL_UnlockSurface(rendered);
	}
	if (rendered) {
		SDL_FreeSurface(rendered);
	}
	return same;
}

const cGlyphText::Glyph& cGlyphText::Load(unsigned char c)
{
	Glyph& g = glyphs_[c];
	if (g.loaded) {
		return g;
	}
	g.loaded = true;
	if (TTF_GlyphMetrics(font_, c, &g.minx, &g.maxx, &g.miny, &g.maxy, &g.advance) != 0) {
		return g;
	}
	// The renderer copies at most the glyph's box of each bitmap row.
	const int box_w = g.maxx - g.minx;
	if (box_w <= 0) {
		g.usable = true;
		return g;
	}
	SDL_Surface* bitmap = TTF_RenderGlyph_Blended(font_, c, SDL_Color{255, 255, 255, 0});
	if (!bitmap || bitmap->format->BytesPerPixel != 4 || bitmap->format->Amask != 0xff000000) {
		if (bitmap) {
			SDL_FreeSurface(bitmap);
		}
		return g;
	}
	g.width = std::min(bitmap->w, box_w);
	g.rows = bitmap->h;
	g.alpha.resize(static_cast<size_t>(g.width) * g.rows);
	SDL_LockSurface(bitmap);
	for (int y = 0; y < g.rows; ++y) {
		const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(bitmap->pixels) + y * bitmap->pitch);
		for (int x = 0; x < g.width; ++x) {
			g.alpha[static_cast<size_t>(y) * g.width + x] = static_cast<Uint8>(row[x] >> 24);
		}
	}
	SDL_UnlockSurface(bitmap);
	SDL_FreeSurface(bitmap);
	g.usable = true;
	return g;
}

bool cGlyphText::Kerning(unsigned char first, unsigned char second, int& kerning)
{
	const unsigned key = static_cast<unsigned>(first) << 8 | second;
	auto found = kerning_.find(key);
	if (found == kerning_.end()) {
		// The font's kerning pairs are not open to us: the sizer's width of
		// the two characters tells the kerning, when only one kerning gives
		// that width (it does whenever the second glyph ends the pair).
		int value = kUnknownKerning;
		const Glyph& a = Load(first);
		const Glyph& b = Load(second);
		const char pair[3] = {static_cast<char>(first), static_cast<char>(second), '\0'};
		int w = 0, h = 0;
		if (!TTF_GetFontKerning(font_)) {
			value = 0;
		} else if (a.usable && b.usable && TTF_SizeText(font_, pair, &w, &h) == 0) {
			// Kerning moves a glyph by less than half the one before it:
			// further on, the pair's width could come from other places too.
			int matches = 0;
			const int range = a.advance / 2;
			for (int k = -range; k <= range; ++k) {
				Extent e;
				e.Add(0, a.minx, a.maxx, a.advance);
				e.Add(a.advance + k, b.minx, b.maxx, b.advance);
				if (e.right - e.left == w) {
					value = k;
					++matches;
				}
			}
			if (matches != 1) {
				value = kUnknownKerning;
			}
		}
		found = kerning_.emplace(key, value).first;
	}
	kerning = found->second;
	return kerning != kUnknownKerning;
}

bool cGlyphText::Compose(TTF_Font* font, const char* text, std::vector<Uint8>& alpha, int& w, int& h)
{
	w = h = 0;
	// The glyphs are those of the font's settings when they were prepared.
	if (font != font_ || (font && Settings(font) != settings_)) {
		Reset(font);
	}
	if (!usable_ || !text || !*text) {
		return false;
	}
	// The pen's places and the box, as the sizer finds them.
	places_.clear();
	Extent e;
	int x = 0;
	int miny = 0;
	for (const char* c = text; *c; ++c) {
		const unsigned char ch = static_cast<unsigned char>(*c);
		const Glyph& g = Load(ch);
		if (!g.usable) {
			return false;
		}
		if (c != text) {
			int k = 0;
			if (!Kerning(static_cast<unsigned char>(c[-1]), ch, k)) {
				return false;
			}
			x += k;
		}
		places_.push_back(x);
		e.Add(x, g.minx, g.maxx, g.advance);
		x += g.advance;
		miny = std::min(miny, g.miny);
	}
	w = e.right - e.left;
	h = std::max(ascent_ - miny, height_);
	if (w <= 0 || h <= 0) {
		return false;
	}
	// The renderer moves the whole line right by the first glyph's overhang
	// to the left, and copies each glyph row by row into the surface as one
	// long line of pixels (a row that runs past the right edge goes on at the
	// next row's start), joining overlapping glyphs' alphas bit by bit.
	const int first_minx = Load(static_cast<unsigned char>(text[0])).minx;
	const int shift = first_minx < 0 ? -first_minx : 0;
	const long size = static_cast<long>(w) * h;
	alpha.assign(static_cast<size_t>(size), 0);
	size_t i = 0;
	for (const char* c = text; *c; ++c, ++i) {
		const Glyph& g = glyphs_[static_cast<unsigned char>(*c)];
		const int left = places_[i] + shift + g.minx;
		const int top = ascent_ - g.maxy;
		for (int row = 0; row < g.rows; ++row) {
			const int y = top + row;
			if (y < 0 || y >= h) {
				continue;
			}
			const long start = static_cast<long>(y) * w + left;
			if (start < 0) {
				return false;
			}
			const Uint8* from = g.alpha.data() + static_cast<size_t>(row) * g.width;
			const long end = std::min(start + g.width, size);
			Uint8* to = alpha.data() + start;
			for (long p = start; p < end; ++p) {
				*to++ |= *from++;
			}
		}
	}
	if (!checked_) {
		checked_ = true;
		usable_ = SameAsRendered(text, alpha, w, h);
	}
	return usable_;
}
