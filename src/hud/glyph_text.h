// Texts laid out from glyphs prepared once: the alpha of every pixel as the
// blended renderer would draw the text, without rendering it again.
#ifndef QB_HUD_GLYPH_TEXT_H
#define QB_HUD_GLYPH_TEXT_H

#include <SDL.h>
#include <SDL_ttf.h>
#include <array>
#include <unordered_map>
#include <vector>

class cGlyphText {
public:
	// characters are prepared when the first text is composed; that text is
	// also rendered once, and composing is given up if the two differ.
	explicit cGlyphText(const char* characters = "0123456789");

	// The alpha of each pixel of text (w x h, row after row), as
	// TTF_RenderText_Blended in this font gives it: the same size, the same
	// glyph places (advances, kerning, the first glyph's overhang) and the
	// same overlaps. False when that cannot be told for sure (a style or
	// outline, a glyph that does not load, a kerning the font's sizes do
	// not show, an empty text): the text is then to be rendered.
	bool Compose(TTF_Font* font, const char* text, std::vector<Uint8>& alpha, int& w, int& h);

	// The kerning the font puts between two characters; false when not known.
	bool Kerning(unsigned char first, unsigned char second, int& kerning);

private:
	struct Glyph {
		bool loaded = false;
		bool usable = false;
		int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
		// The bitmap as the renderer copies it: width columns of rows rows.
		int width = 0, rows = 0;
		std::vector<Uint8> alpha;
	};
	const Glyph& Load(unsigned char c);
	static int Settings(TTF_Font* font);
	void Reset(TTF_Font* font);
	bool SameAsRendered(const char* text, const std::vector<Uint8>& alpha, int w, int h);

	const char* characters_;
	TTF_Font* font_;
	bool usable_;
	// Whether a first text was compared with the renderer's.
	bool checked_;
	// The font's style, outline, hinting and kerning, as Settings gives them.
	int settings_;
	int ascent_;
	int height_;
	std::array<Glyph, 256> glyphs_;
	// first << 8 | second to the kerning, or kUnknownKerning.
	std::unordered_map<unsigned, int> kerning_;
	std::vector<int> places_;
};

#endif
