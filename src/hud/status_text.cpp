#include "hud/status_text.h"

#include <algorithm>
#include <cstring>

#include "platform/globals.h"
#include "platform/preferences.h"
#include "platform/video.h"

unsigned long HudTextsRendered = 0;

SDL_Surface* RenderHudText(TTF_Font* font, const std::string& text, SDL_Color color)
{
	if (!font || text.empty()) {
		return nullptr;
	}
	++HudTextsRendered;
	return TTF_RenderText_Blended(font, text.c_str(), color);
}

SDL_Surface* HudTextShadow(const SDL_Surface* text, TTF_Font* font, const std::string& words)
{
	if (!text) {
		return nullptr;
	}
	const SDL_PixelFormat* f = text->format;
	if (f->BytesPerPixel != 4 || f->Amask != 0xff000000 || text->pitch != text->w * 4) {
		return RenderHudText(font, words, ColorBlack);
	}
	SDL_Surface* shadow =
	    SDL_CreateRGBSurface(SDL_SWSURFACE, text->w, text->h, 32, f->Rmask, f->Gmask, f->Bmask, f->Amask);
	if (!shadow || shadow->pitch != text->pitch) {
		SDL_FreeSurface(shadow);
		return RenderHudText(font, words, ColorBlack);
	}
	const Uint32* from = static_cast<const Uint32*>(text->pixels);
	Uint32* to = static_cast<Uint32*>(shadow->pixels);
	const size_t n = static_cast<size_t>(text->w) * text->h;
	for (size_t i = 0; i < n; ++i) {
		to[i] = from[i] & 0xff000000;
	}
	return shadow;
}

void ReplaceSurface(SDL_Surface*& surface, SDL_Surface* new_surface)
{
	// A surface passed in again must not be freed, as it is stored again below.
	if (surface && surface != new_surface) {
		SDL_FreeSurface(surface);
	}
	surface = new_surface;
}


// Where the shadow lies, down and right of the text.
static const int kShadowOffset = 2;
// The longest gap of clear pixels inside one run.
static const int kJoinedGap = 1;

cStatusText::cStatusText(double x, double y)
	: cSprite(nullptr, x, y), shadow(nullptr), prepared_image_(nullptr), prepared_shadow_(nullptr),
	  prepared_(false), last_w_(0), last_h_(0), last_rgb_(0), last_valid_(false)
{
	type = TYPE_STATUSTEXT;
	array = ARRAY_HUD;
	massive = false;
}

cStatusText::~cStatusText()
{
	// Both surfaces are freed here, so a subclass that borrows its image, as cItemBox does, must
	// null it first.
	ReplaceSurface(image, nullptr);
	ReplaceSurface(shadow, nullptr);
}

// A pixel of a 32-bit text surface (0xAARRGGBB) as its 16-bit screen blend
// takes it: the colour spread as green, red and blue with gaps between
// (0x07e0f81f), the colour as a solid 16-bit pixel, and the alpha in 5 bits.
static inline void Spread(Uint32 s, Uint32& spread, Uint16& solid, Uint8& alpha)
{
	// Green goes to the upper half so that each channel has free bits above it for the
	// multiplication by alpha. Opaque white, 0xffffffff, gives 0x07e0f81f, 0xffff and 31.
	spread = ((s & 0xfc00) << 11) + (s >> 8 & 0xf800) + (s >> 3 & 0x1f);
	solid = static_cast<Uint16>((s >> 8 & 0xf800) + (s >> 5 & 0x7e0) + (s >> 3 & 0x1f));
	alpha = static_cast<Uint8>(s >> 27);
}

static inline const Uint32& TextPixel(const SDL_Surface* s, int x, int y)
{
	return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

static bool IsScreen565(const SDL_Surface* s)
{
	const SDL_PixelFormat* f = s->format;
	return f->BytesPerPixel == 2 && f->Rmask == 0xf800 && f->Gmask == 0x07e0 && f->Bmask == 0x001f;
}

static bool IsText32(const SDL_Surface* s)
{
	const SDL_PixelFormat* f = s->format;
	return f->BytesPerPixel == 4 && f->Amask == 0xff000000 && f->Rmask == 0x00ff0000 && f->Gmask == 0x0000ff00 &&
	       f->Bmask == 0x000000ff && (s->flags & SDL_SRCALPHA) && !(s->flags & SDL_SRCCOLORKEY);
}

void cStatusText::Prepare()
{
	last_valid_ = false;
	covered_.clear();
	runs_.clear();
	prepared_image_ = image;
	prepared_shadow_ = shadow;
	prepared_ = image && shadow && IsText32(image) && IsText32(shadow);
	if (!prepared_) {
		return;
	}
	const int w = image->w > shadow->w + kShadowOffset ? image->w : shadow->w + kShadowOffset;
	const int h = image->h > shadow->h + kShadowOffset ? image->h : shadow->h + kShadowOffset;
	covered_.reserve(static_cast<size_t>(w) * h / 2);
	LockSurface(image);
	LockSurface(shadow);
	// Most pixels are clear (below one 5-bit alpha step) in both layers: they
	// are passed over before anything else is read from them.
	for (int y = 0; y < h; ++y) {
		const Uint32* text_row = y < image->h ? &TextPixel(image, 0, y) : nullptr;
		const int sy = y - kShadowOffset;
		const Uint32* shadow_row = sy >= 0 && sy < shadow->h ? &TextPixel(shadow, 0, sy) : nullptr;
		bool in_run = false;
		// Clear pixels since the run's last covered one: a short gap joins
		// the next covered pixel to the run (a clear pixel drawn leaves the
		// screen as it is, and costs less than a run of its own).
		int gap = 0;
		for (int x = 0; x < w; ++x) {
			const Uint32 tp = text_row && x < image->w ? text_row[x] : 0;
			const int sx = x - kShadowOffset;
			const Uint32 sp = shadow_row && sx >= 0 && sx < shadow->w ? shadow_row[sx] : 0;
			if ((tp >> 27) == 0 && (sp >> 27) == 0) {
				++gap;
				continue;
			}
			Covered c = {0, 0, 0, 0, 0, 0};
			Spread(tp, c.text, c.text_solid, c.text_alpha);
			Spread(sp, c.shadow, c.shadow_solid, c.shadow_alpha);
			if (in_run && gap > 0 && gap <= kJoinedGap) {
				const Covered clear = {0, 0, 0, 0, 0, 0};
				covered_.insert(covered_.end(), static_cast<size_t>(gap), clear);
				runs_.back().length = static_cast<Uint16>(runs_.back().length + gap);
			} else if (!in_run || gap > 0) {
				runs_.push_back({static_cast<Sint16>(x), static_cast<Sint16>(y), 0,
				                 static_cast<Uint32>(covered_.size())});
				in_run = true;
			}
			gap = 0;
			covered_.push_back(c);
			++runs_.back().length;
		}
	}
	UnlockSurface(shadow);
	UnlockSurface(image);
}

bool cStatusText::DrawPrepared(SDL_Surface* target, Sint16 x, Sint16 y) const
{
	if (!prepared_ || prepared_image_ != image || prepared_shadow_ != shadow || !IsScreen565(target)) {
		return false;
	}
	const SDL_Rect& clip = target->clip_rect;
	const int left = clip.x, top = clip.y, right = clip.x + clip.w, bottom = clip.y + clip.h;
	LockSurface(target);
	for (const Run& run : runs_) {
		const int ty = y + run.y;
		if (ty < top || ty >= bottom) {
			continue;
		}
		int from = x + run.x;
		int to = from + run.length;
		const int skip = from < left ? left - from : 0;
		from += skip;
		if (to > right) {
			to = right;
		}
		if (from >= to) {
			continue;
		}
		Uint16* dst = reinterpret_cast<Uint16*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch) + from;
		const Covered* c = covered_.data() + run.first + skip;
		for (int tx = from; tx < to; ++tx, ++dst, ++c) {
			// Over(Over(d, shadow), text), staying in the spread form between
			// the two layers (spreading a packed spread gives it back).
			if (c->text_alpha == 31) {
				*dst = c->text_solid;
				continue;
			}
			if (c->text_alpha == 0 && c->shadow_alpha == 31) {
				*dst = c->shadow_solid;
				continue;
			}
			Uint32 dd = (*dst | static_cast<Uint32>(*dst) << 16) & 0x07e0f81f;
			if (c->shadow_alpha == 31) {
				dd = (c->shadow_solid | static_cast<Uint32>(c->shadow_solid) << 16) & 0x07e0f81f;
			} else if (c->shadow_alpha != 0) {
				dd += (c->shadow - dd) * c->shadow_alpha >> 5;
				dd &= 0x07e0f81f;
			}
			if (c->text_alpha != 0) {
				dd += (c->text - dd) * c->text_alpha >> 5;
				dd &= 0x07e0f81f;
			}
			*dst = static_cast<Uint16>(dd | dd >> 16);
		}
	}
	UnlockSurface(target);
	return true;
}

void cStatusText::Draw(SDL_Surface* target)
{
	if (!target) {
		return;
	}
	const Sint16 x = RectCoord(posx);
	const Sint16 y = RectCoord(posy);
	if (DrawPrepared(target, x, y)) {
		return;
	}
	if (shadow) {
		SDL_Rect dest = {RectCoord(x + kShadowOffset), RectCoord(y + kShadowOffset), 0, 0};
		SDL_BlitSurface(shadow, nullptr, target, &dest);
	}
	if (image) {
		SDL_Rect dest = {x, y, 0, 0};
		SDL_BlitSurface(image, nullptr, target, &dest);
	}
}

void cStatusText::Update()
{
	Draw(Screen);
}

void cStatusText::RenderText(TTF_Font* font, const std::string& text, SDL_Color color)
{
	ReplaceSurface(image, RenderHudText(font, text, color));
	ReplaceSurface(shadow, HudTextShadow(image, font, text));
	Prepare();
	rect.w = image ? image->w : 0;
	rect.h = image ? image->h : 0;
}

// A surface of the form a blended text has holding alpha in the colour rgb
// (black for a shadow); the one given is written over when it has the size.
static SDL_Surface* AlphaText(SDL_Surface* reuse, const std::vector<Uint8>& alpha, int w, int h, Uint32 rgb)
{
	SDL_Surface* s = reuse;
	if (!s || s->w != w || s->h != h || s->pitch != w * 4 || !IsText32(s)) {
		s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
		if (!s) {
			return nullptr;
		}
	}
	Uint32* to = static_cast<Uint32*>(s->pixels);
	const Uint8* from = alpha.data();
	const size_t n = static_cast<size_t>(w) * h;
	for (size_t i = 0; i < n; ++i) {
		to[i] = rgb | static_cast<Uint32>(from[i]) << 24;
	}
	return s;
}

void cStatusText::ComposeText(TTF_Font* font, const std::string& text, SDL_Color color)
{
	if (!glyphs_) {
		glyphs_.reset(new cGlyphText());
	}
	int w = 0, h = 0;
	if (!glyphs_->Compose(font, text.c_str(), alpha_, w, h)) {
		RenderText(font, text, color);
		return;
	}
	const Uint32 rgb = static_cast<Uint32>(color.r) << 16 | static_cast<Uint32>(color.g) << 8 | color.b;
	ReplaceSurface(image, AlphaText(image, alpha_, w, h, rgb));
	ReplaceSurface(shadow, AlphaText(shadow, alpha_, w, h, 0));
	if (!image || !shadow) {
		RenderText(font, text, color);
		return;
	}
	PrepareAlpha(alpha_, w, h, rgb);
	rect.w = image->w;
	rect.h = image->h;
}

int cStatusText::UnchangedColumns(const std::vector<Uint8>& alpha, int w, int h, Uint32 rgb) const
{
	if (!(last_valid_ && prepared_ && prepared_image_ == image && prepared_shadow_ == shadow && last_w_ == w &&
	      last_h_ == h && last_rgb_ == rgb && last_alpha_.size() == alpha.size())) {
		return 0;
	}
	int same = w;
	for (int y = 0; y < h && same > 0; ++y) {
		const Uint8* now = &alpha[static_cast<size_t>(y) * w];
		const Uint8* before = &last_alpha_[static_cast<size_t>(y) * w];
		if (memcmp(now, before, static_cast<size_t>(same)) != 0) {
			int x = 0;
			while (now[x] == before[x]) {
				++x;
			}
			same = x;
		}
	}
	return same;
}

void cStatusText::PrepareAlpha(const std::vector<Uint8>& alpha, int w, int h, Uint32 rgb)
{
	// The box's pixels left of the first column where the text differs from
	// the last one are the same (the shadow's lie further right). A run that
	// ends two pixels before it is followed by two clear pixels, so a fresh
	// pass would end it there too and start afresh: such runs are kept and
	// each row is passed again from the end of its last kept run.
	const int keep_before = UnchangedColumns(alpha, w, h, rgb) - kJoinedGap - 1;
	kept_covered_.swap(covered_);
	kept_runs_.swap(runs_);
	covered_.clear();
	runs_.clear();
	size_t next_kept = 0;
	if (keep_before <= 0) {
		next_kept = kept_runs_.size();
	}
	prepared_image_ = image;
	prepared_shadow_ = shadow;
	prepared_ = true;
	last_valid_ = true;
	last_w_ = w;
	last_h_ = h;
	last_rgb_ = rgb;
	last_alpha_ = alpha;
	Covered solid = {0, 0, 0, 0, 0, 0};
	Spread(rgb | 0xff000000, solid.text, solid.text_solid, solid.text_alpha);
	// The alpha with two clear rows and columns around it: the text's pixel
	// at (x, y) of the drawn box is at (x + 2, y + 2), its shadow's at (x, y).
	const int stride = w + 2 * kShadowOffset;
	padded_.assign(static_cast<size_t>(stride) * (h + 2 * kShadowOffset), 0);
	for (int y = 0; y < h; ++y) {
		memcpy(&padded_[static_cast<size_t>(y + kShadowOffset) * stride + kShadowOffset],
		       &alpha[static_cast<size_t>(y) * w], static_cast<size_t>(w));
	}
	const int box_w = w + kShadowOffset;
	const int box_h = h + kShadowOffset;
	covered_.reserve(static_cast<size_t>(box_w) * box_h / 2);
	for (int y = 0; y < box_h; ++y) {
		// The row's runs that lie wholly before the change are taken as
		// they were; the rest of the row is passed again.
		int start = 0;
		while (next_kept < kept_runs_.size() && kept_runs_[next_kept].y == y) {
			const Run& run = kept_runs_[next_kept];
			if (run.x + run.length > keep_before) {
				break;
			}
			runs_.push_back({run.x, run.y, run.length, static_cast<Uint32>(covered_.size())});
			covered_.insert(covered_.end(), kept_covered_.begin() + run.first,
			                kept_covered_.begin() + run.first + run.length);
			start = run.x + run.length;
			++next_kept;
		}
		while (next_kept < kept_runs_.size() && kept_runs_[next_kept].y == y) {
			++next_kept;
		}
		const Uint8* text_row = &padded_[static_cast<size_t>(y + kShadowOffset) * stride + kShadowOffset];
		const Uint8* shadow_row = &padded_[static_cast<size_t>(y) * stride];
		PrepareRow(text_row, shadow_row, y, start, box_w, solid);
	}
}

void cStatusText::PrepareRow(const Uint8* text_row, const Uint8* shadow_row, int y, int start, int box_w,
                             const Covered& solid)
{
	// A pixel is clear below one 5-bit alpha step; eight clear ones in both
	// layers are passed over at once.
	const Uint64 kSteps = 0xf8f8f8f8f8f8f8f8ull;
	bool in_run = false;
	int gap = 0;
	for (int x = start; x < box_w; ++x) {
		if (x + 8 <= box_w) {
			Uint64 t, sh;
			memcpy(&t, text_row + x, 8);
			memcpy(&sh, shadow_row + x, 8);
			if (((t | sh) & kSteps) == 0) {
				gap += 8;
				x += 7;
				continue;
			}
		}
		const Uint8 ta = static_cast<Uint8>(text_row[x] >> 3);
		const Uint8 sa = static_cast<Uint8>(shadow_row[x] >> 3);
		if (ta == 0 && sa == 0) {
			++gap;
			continue;
		}
		if (in_run && gap > 0 && gap <= kJoinedGap) {
			const Covered clear = {0, 0, 0, 0, 0, 0};
			covered_.insert(covered_.end(), static_cast<size_t>(gap), clear);
			runs_.back().length = static_cast<Uint16>(runs_.back().length + gap);
		} else if (!in_run || gap > 0) {
			runs_.push_back({static_cast<Sint16>(x), static_cast<Sint16>(y), 0, static_cast<Uint32>(covered_.size())});
			in_run = true;
		}
		gap = 0;
		Covered c = solid;
		c.text_alpha = ta;
		c.shadow_alpha = sa;
		covered_.push_back(c);
		++runs_.back().length;
	}
}

// Lines rendered one by one, stacked into one surface of the form a blended
// text has (32 bits with alpha), so that it is drawn as any other text.
static SDL_Surface* RenderStacked(TTF_Font* font, const std::vector<std::string>& lines, SDL_Color color)
{
	if (!font || lines.empty()) {
		return nullptr;
	}
	const int line_h = TTF_FontLineSkip(font);
	std::vector<SDL_Surface*> parts;
	int w = 0;
	for (const std::string& line : lines) {
		SDL_Surface* part = RenderHudText(font, line, color);
		if (part) {
			w = std::max(w, part->w);
		}
		parts.push_back(part);
	}
	SDL_Surface* out = nullptr;
	if (w > 0 && line_h > 0) {
		out = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, w, line_h * static_cast<int>(parts.size()), 32,
		                           0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
	}
	if (out) {
		SDL_FillRect(out, nullptr, 0);
		for (size_t i = 0; i < parts.size(); ++i) {
			const SDL_Surface* part = parts[i];
			if (!part || part->format->BytesPerPixel != 4) {
				continue;
			}
			const int rows = std::min(part->h, line_h);
			for (int y = 0; y < rows; ++y) {
				memcpy(static_cast<Uint8*>(out->pixels) + (static_cast<int>(i) * line_h + y) * out->pitch,
				       static_cast<const Uint8*>(part->pixels) + y * part->pitch, static_cast<size_t>(part->w) * 4);
			}
		}
	}
	for (SDL_Surface* part : parts) {
		if (part) {
			SDL_FreeSurface(part);
		}
	}
	return out;
}

void cStatusText::RenderLines(TTF_Font* font, const std::vector<std::string>& lines, SDL_Color color)
{
	if (lines.size() == 1) {
		RenderText(font, lines[0], color);
		return;
	}
	ReplaceSurface(image, RenderStacked(font, lines, color));
	ReplaceSurface(shadow, RenderStacked(font, lines, ColorBlack));
	Prepare();
	rect.w = image ? image->w : 0;
	rect.h = image ? image->h : 0;
}
