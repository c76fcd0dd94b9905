// Every data file the game names is listed in data/manifest.txt with the
// size rules the code relies on. These tests load each file with the
// game's own libraries and check those rules.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One manifest line, split at whitespace: the path first, then its rules in the order written.
// `line` counts from 1 and includes blank and comment lines, so a failure message points at the
// right place in the manifest.
struct Entry {
	std::string path;
	std::vector<std::string> rules;
	int line = 0;
};

std::string Full(const std::string& path)
{
	return std::string(QB_SOURCE_DIR) + "/" + path;
}

// A manifest that cannot be opened gives an empty list here, not an error; SetUp turns that into a
// failure.
std::vector<Entry> ReadManifest()
{
	std::vector<Entry> entries;
	std::ifstream in(Full("data/manifest.txt"));
	std::string text;
	int n = 0;
	while (std::getline(in, text)) {
		++n;
		std::istringstream words(text);
		std::string path;
		// Extraction skips leading blanks, so an indented '#' also starts a comment, and a line
		// without words is passed over.
		if (!(words >> path) || path[0] == '#') {
			continue;
		}
		Entry e;
		e.path = path;
		e.line = n;
		std::string rule;
		while (words >> rule) {
			e.rules.push_back(rule);
		}
		entries.push_back(e);
	}
	return entries;
}

bool StartsWith(const std::string& s, const std::string& prefix)
{
	// compare() clamps the length to what `s` has, so a string shorter than the prefix just
	// compares unequal.
	return s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& s, const std::string& suffix)
{
	// The size test has to come first: the sizes are unsigned, and for a longer suffix the
	// subtraction would wrap and compare() would throw.
	return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "key=value" -> value for the key, or false.
bool RuleValue(const std::string& rule, const std::string& key, std::string* value)
{
	// The '=' belongs to the match, so a bare key is no rule, and `value` is left untouched when
	// false is returned.
	if (!StartsWith(rule, key + "=")) {
		return false;
	}
	*value = rule.substr(key.size() + 1);
	return true;
}

// Splits at commas, so "16,0,8,4" becomes {16, 0, 8, 4}. An empty text gives an empty list, and
// std::stoi throws on a part that does not start with a number.
std::vector<int> Numbers(const std::string& text)
{
	std::vector<int> out;
	std::string part;
	std::istringstream in(text);
	while (std::getline(in, part, ',')) {
		out.push_back(std::stoi(part));
	}
	return out;
}

// A loaded picture, read pixel by pixel in its own format.
class Picture {
public:
	// The lock is held for the object's whole life, since SDL allows the pixels of some surfaces
	// to be read only while locked.
	explicit Picture(const std::string& path) : surface_(IMG_Load(path.c_str()))
	{
		if (surface_) {
			SDL_LockSurface(surface_);
		}
	}
	~Picture()
	{
		if (surface_) {
			SDL_UnlockSurface(surface_);
			SDL_FreeSurface(surface_);
		}
	}
	// The surface has one owner; a copy would unlock and free it a second time.
	Picture(const Picture&) = delete;
	Picture& operator=(const Picture&) = delete;

	// Must be true before W, H or At is called, because they use the surface without a check.
	bool Loaded() const { return surface_ != nullptr; }
	int W() const { return surface_->w; }
	int H() const { return surface_->h; }

	SDL_Color At(int x, int y, Uint8* alpha) const
	{
		const int bpp = surface_->format->BytesPerPixel;
		// The pitch is a row's length in bytes and may include padding, so rows are stepped by it
		// and not by width times bpp.
		const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * bpp;
		Uint32 value = 0;
		switch (bpp) {
		// A one-byte pixel is a palette index, which SDL_GetRGBA looks up in the format's palette.
		case 1: value = *p; break;
		case 2: value = *reinterpret_cast<const Uint16*>(p); break;
		case 3:
			// No integer type is three bytes wide, so the value is put together in the machine's
			// byte order to fit the format's masks: bytes 10, 20, 30 (hex) give 0x302010 on a
			// little-endian machine.
			value = SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16 | p[1] << 8 | p[2]) : (p[0] | p[1] << 8 | p[2] << 16);
			break;
		default: value = *reinterpret_cast<const Uint32*>(p); break;
		}
		SDL_Color c = {0, 0, 0, 0};
		SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, alpha);
		return c;
	}

private:
	SDL_Surface* surface_;
};

// Alpha is not compared; callers test it themselves. `rgb` must hold at least three numbers.
bool Same(const SDL_Color& c, const std::vector<int>& rgb)
{
	return c.r == rgb[0] && c.g == rgb[1] && c.b == rgb[2];
}

// Checks one picture's own rules; "taller" and "shorter" look up the
// heights of the other pictures in `heights`.
void CheckPicture(const Entry& e, const Picture& pic, const std::map<std::string, int>& heights)
{
	const int w = pic.W();
	const int h = pic.H();
	for (const std::string& r : e.rules) {
		int a = 0;
		int b = 0;
		char op[3] = {0, 0, 0};
		std::string v;
		if (std::sscanf(r.c_str(), "%dx%d", &a, &b) == 2 && r.find('x') != std::string::npos &&
		    r.find('=') == std::string::npos) {
			EXPECT_TRUE(w == a && h == b) << e.path << " is " << w << "x" << h << ", not " << r;
		} else if (r.size() > 3 && (r[0] == 'w' || r[0] == 'h') && (r[1] == '<' || r[1] == '>') && r[2] == '=') {
			// For "w<=64" the operator is '<' and the digits start at index 3, giving a limit of
			// 64; a picture exactly 64 wide passes.
			op[0] = r[1];
			const int limit = std::stoi(r.substr(3));
			const int value = r[0] == 'w' ? w : h;
			EXPECT_TRUE(op[0] == '<' ? value <= limit : value >= limit) << e.path << " breaks " << r;
		} else if (RuleValue(r, "group", &v) || RuleValue(r, "hgroup", &v)) {
			// checked across the group
		} else if (RuleValue(r, "taller", &v)) {
			// The last colon separates the other picture's path from the difference: with
			// "taller=P:8" and P 32 high, this picture must be 40 high.
			const std::string other = v.substr(0, v.rfind(':'));
			const int by = std::stoi(v.substr(v.rfind(':') + 1));
			// ASSERT leaves only CheckPicture, so this picture's remaining rules are skipped while
			// the test goes on to the next picture. A picture that failed to load has no height
			// either and ends up here.
			ASSERT_TRUE(heights.count(other)) << e.path << ": " << other << " is not listed before it";
			EXPECT_EQ(h, heights.at(other) + by) << e.path << " should be " << by << " taller than " << other;
		} else if (RuleValue(r, "shorter", &v)) {
			ASSERT_TRUE(heights.count(v)) << e.path << ": " << v << " is not listed before it";
			EXPECT_LT(h, heights.at(v)) << e.path << " should be shorter than " << v;
		} else if (RuleValue(r, "clear", &v)) {
			// The box is x, y, width, height: "clear=4,0,8,2" covers columns 4 to 11 and rows 0 to
			// 1.
			const std::vector<int> box = Numbers(v);
			ASSERT_EQ(box.size(), 4u) << e.path << ": " << r;
			int solid = 0;
			for (int y = box[1]; y < box[1] + box[3]; ++y) {
				for (int x = box[0]; x < box[0] + box[2]; ++x) {
					Uint8 alpha = 0;
					pic.At(x, y, &alpha);
					solid += alpha != 0;
				}
			}
			EXPECT_EQ(solid, 0) << e.path << ": pixels drawn inside " << r;
		} else if (RuleValue(r, "opaque", &v)) {
			const std::vector<int> at = Numbers(v);
			Uint8 alpha = 0;
			pic.At(at[0], at[1], &alpha);
			EXPECT_EQ(alpha, 255) << e.path << ": " << r;
		} else if (RuleValue(r, "only", &v)) {
			std::vector<std::vector<int>> allowed;
			std::istringstream in(v);
			std::string one;
			while (std::getline(in, one, ';')) {
				allowed.push_back(Numbers(one));
			}
			int stray = 0;
			for (int y = 0; y < h; ++y) {
				for (int x = 0; x < w; ++x) {
					Uint8 alpha = 0;
					const SDL_Color c = pic.At(x, y, &alpha);
					// A pixel must be fully opaque as well as of a listed colour, so a transparent
					// one counts as stray.
					bool ok = alpha == 255;
					bool known = false;
					for (const auto& rgb : allowed) {
						known = known || Same(c, rgb);
					}
					stray += !(ok && known);
				}
			}
			EXPECT_EQ(stray, 0) << e.path << ": pixels of other colours than " << v;
		} else if (RuleValue(r, "has", &v)) {
			const std::vector<int> rgb = Numbers(v);
			bool found = false;
			for (int y = 0; y < h && !found; ++y) {
				for (int x = 0; x < w && !found; ++x) {
					Uint8 alpha = 0;
					// At fills in `alpha` before the right side of && reads it, so the order of
					// the two tests matters.
					found = Same(pic.At(x, y, &alpha), rgb) && alpha == 255;
				}
			}
			EXPECT_TRUE(found) << e.path << ": no opaque pixel of " << v;
		} else {
			// A misspelt rule fails here instead of passing unchecked.
			ADD_FAILURE() << "manifest line " << e.line << ": unknown picture rule " << r;
		}
	}
}

class DataManifest : public testing::Test {
protected:
	void SetUp() override
	{
		entries_ = ReadManifest();
		ASSERT_FALSE(entries_.empty()) << "cannot read " << Full("data/manifest.txt");
	}
	std::vector<Entry> entries_;
};

TEST_F(DataManifest, ListsEachFileOnceUnderTheGamesDataDirectories)
{
	std::set<std::string> seen;
	for (const Entry& e : entries_) {
		EXPECT_TRUE(seen.insert(e.path).second) << e.path << " is listed twice";
		// Directory and extension must match as a pair. The other tests pick their entries by
		// these same directories, so an entry elsewhere would be loaded by none of them.
		const bool known = (StartsWith(e.path, "data/pixmaps/") && EndsWith(e.path, ".png")) ||
		                   (StartsWith(e.path, "data/sounds/") && EndsWith(e.path, ".ogg")) ||
		                   (StartsWith(e.path, "data/music/") && EndsWith(e.path, ".ogg")) ||
		                   (StartsWith(e.path, "data/font/") && EndsWith(e.path, ".ttf"));
		EXPECT_TRUE(known) << "manifest line " << e.line << ": " << e.path;
	}
}

TEST_F(DataManifest, PicturesLoadAndKeepTheirSizeRules)
{
	std::map<std::string, int> heights;
	// The "size " and "height " prefixes keep a group and an hgroup of the same name apart.
	std::map<std::string, std::vector<std::pair<std::string, std::string>>> groups;
	int pictures = 0;
	for (const Entry& e : entries_) {
		if (!StartsWith(e.path, "data/pixmaps/")) {
			continue;
		}
		++pictures;
		Picture pic(Full(e.path));
		if (!pic.Loaded()) {
			ADD_FAILURE() << e.path << " does not load: " << IMG_GetError();
			continue;
		}
		// Filled in manifest order, which is why a picture compared by height must be listed after
		// the one it refers to.
		heights[e.path] = pic.H();
		CheckPicture(e, pic, heights);
		for (const std::string& r : e.rules) {
			std::string v;
			if (RuleValue(r, "group", &v)) {
				groups["size " + v].emplace_back(e.path, std::to_string(pic.W()) + "x" + std::to_string(pic.H()));
			} else if (RuleValue(r, "hgroup", &v)) {
				groups["height " + v].emplace_back(e.path, std::to_string(pic.H()));
			}
		}
	}
	EXPECT_GT(pictures, 0);
	for (const auto& g : groups) {
		for (const auto& member : g.second) {
			// Comparing with the first member is enough to show that all are equal.
			EXPECT_EQ(member.second, g.second.front().second)
			    << g.first << ": " << member.first << " differs from " << g.second.front().first;
		}
	}
}

TEST_F(DataManifest, SoundsAndMusicLoadInTheMixer)
{
	ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO | SDL_INIT_NOPARACHUTE), 0) << SDL_GetError();
	// the game's own mixer settings
	ASSERT_EQ(Mix_OpenAudio(44800, AUDIO_S16LSB, 2, 4096), 0) << Mix_GetError();
	int frequency = 0;
	Uint16 format = 0;
	int channels = 0;
	// The device may open with other settings than those asked for, so lengths are worked out from
	// what it reports.
	Mix_QuerySpec(&frequency, &format, &channels);
	int sounds = 0;
	int tunes = 0;
	for (const Entry& e : entries_) {
		const bool sound = StartsWith(e.path, "data/sounds/");
		const bool music = StartsWith(e.path, "data/music/");
		if (!sound && !music) {
			continue;
		}
		// A music file with the "wav" rule is loaded both ways, as a tune and as a chunk.
		bool as_sound = sound;
		double max_seconds = 0.0;
		for (const std::string& r : e.rules) {
			std::string v;
			if (r == "wav") {
				as_sound = true;
			} else if (RuleValue(r, "maxsec", &v)) {
				max_seconds = std::stod(v);
			} else {
				ADD_FAILURE() << "manifest line " << e.line << ": unknown sound rule " << r;
			}
		}
		if (music) {
			++tunes;
			Mix_Music* m = Mix_LoadMUS(Full(e.path).c_str());
			EXPECT_NE(m, nullptr) << e.path << ": " << Mix_GetError();
			if (m) {
				Mix_FreeMusic(m);
			}
		}
		if (as_sound) {
			sounds += sound;
			Mix_Chunk* c = Mix_LoadWAV(Full(e.path).c_str());
			if (!c) {
				ADD_FAILURE() << e.path << " does not load as a sound: " << Mix_GetError();
				continue;
			}
			// `alen` counts bytes after conversion to the device's format, at two bytes a sample:
			// 176400 bytes in 2 channels at 44100 Hz last 1.0 s.
			const double seconds = c->alen / (2.0 * channels * frequency);
			EXPECT_GT(c->alen, 0u) << e.path << " is empty";
			// 0.0 stands for no "maxsec" rule, so the length is then not limited.
			if (max_seconds > 0.0) {
				EXPECT_LE(seconds, max_seconds) << e.path << " lasts " << seconds << " s";
			}
			Mix_FreeChunk(c);
		}
	}
	EXPECT_GT(sounds, 0);
	EXPECT_GT(tunes, 0);
	Mix_CloseAudio();
	SDL_Quit();
}

TEST_F(DataManifest, FontOpensAtBothSizes)
{
	ASSERT_EQ(TTF_Init(), 0);
	int fonts = 0;
	for (const Entry& e : entries_) {
		if (!StartsWith(e.path, "data/font/")) {
			continue;
		}
		++fonts;
		for (int size : {26, 16}) {
			TTF_Font* f = TTF_OpenFont(Full(e.path).c_str(), size);
			// EXPECT and not ASSERT, so the other size is still tried and TTF_Quit is still
			// reached.
			EXPECT_NE(f, nullptr) << e.path << " at " << size << " points";
			if (f) {
				TTF_CloseFont(f);
			}
		}
	}
	// Without this count, a manifest that lists no font would pass with nothing tested.
	EXPECT_GT(fonts, 0);
	TTF_Quit();
}

}  // namespace
