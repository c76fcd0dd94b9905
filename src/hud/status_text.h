// A sprite that shows a rendered text with a black shadow.
#ifndef QB_HUD_STATUS_TEXT_H
#define QB_HUD_STATUS_TEXT_H

#include <SDL.h>
#include <SDL_ttf.h>
#include <memory>
#include <string>
#include <vector>

#include "core/sprite.h"
#include "hud/glyph_text.h"

// TTF_RenderText_Blended that also copes with no font and an empty text
// (both give no surface instead of a crash or a NULL surprise), in the
// display format, ready to be drawn every frame.
SDL_Surface* RenderHudText(TTF_Font* font, const std::string& text, SDL_Color color);
// How many texts RenderHudText rendered.
extern unsigned long HudTextsRendered;

// The text's black shadow: what rendering it again in black gives (a blended
// text's shape is its alpha, the same in any colour), made from the text's
// own pixels instead of a second rendering. Null for no text.
SDL_Surface* HudTextShadow(const SDL_Surface* text, TTF_Font* font, const std::string& words);

// Frees what surface holds and takes the new one.
void ReplaceSurface(SDL_Surface*& surface, SDL_Surface* new_surface);

// A HUD sprite: its image is a text it rendered itself, so it owns the image.
class cStatusText : public cSprite {
public:
	cStatusText(double x = 0.0, double y = 0.0);
	~cStatusText() override;

	void Draw(SDL_Surface* target) override;
	void Update() override;

	// Renders text into image (colour) and shadow (black), freeing the old ones.
	void RenderText(TTF_Font* font, const std::string& text, SDL_Color color);
	// The same pixels as RenderText, composed from glyphs prepared at the
	// first text (for texts that change often: the digits are ready); a text
	// that cannot be composed exactly is rendered.
	void ComposeText(TTF_Font* font, const std::string& text, SDL_Color color);
	// The same for lines one under the other, each starting at the left.
	void RenderLines(TTF_Font* font, const std::vector<std::string>& lines, SDL_Color color);

	SDL_Surface* shadow;

private:
	// The text and its shadow, prepared when the text changes for a 16-bit
	// screen: per row the runs of pixels either covers, each with both
	// colours and alphas in the form the blend takes. Drawing walks the runs
	// and blends shadow then text, exactly as two blits in turn would,
	// without the clear pixels and the conversions.
	struct Covered {
		Uint32 text;
		Uint32 shadow;
		Uint16 text_solid;
		Uint16 shadow_solid;
		Uint8 text_alpha;
		Uint8 shadow_alpha;
	};
	struct Run {
		Sint16 x;
		Sint16 y;
		Uint16 length;
		Uint32 first;
	};
	std::vector<Covered> covered_;
	std::vector<Run> runs_;
	const SDL_Surface* prepared_image_;
	const SDL_Surface* prepared_shadow_;
	bool prepared_;
	void Prepare();
	// Prepare for a text of one colour over a black shadow, from its alpha
	// (w x h); the same runs as Prepare makes from the two surfaces.
	// Runs left of where the new text first differs from the last one so
	// prepared are kept as they are.
	void PrepareAlpha(const std::vector<Uint8>& alpha, int w, int h, Uint32 rgb);
	// How many columns from the left are the same as the text last prepared
	// (0 when that was another text box).
	int UnchangedColumns(const std::vector<Uint8>& alpha, int w, int h, Uint32 rgb) const;
	// The runs of one row of the padded alpha from column start on.
	void PrepareRow(const Uint8* text_row, const Uint8* shadow_row, int y, int start, int box_w, const Covered& solid);
	std::unique_ptr<cGlyphText> glyphs_;
	std::vector<Uint8> alpha_;
	std::vector<Uint8> padded_;
	// The text last prepared by PrepareAlpha, while the runs are its own.
	std::vector<Uint8> last_alpha_;
	int last_w_, last_h_;
	Uint32 last_rgb_;
	bool last_valid_;
	std::vector<Covered> kept_covered_;
	std::vector<Run> kept_runs_;
	bool DrawPrepared(SDL_Surface* target, Sint16 x, Sint16 y) const;
};

#endif
