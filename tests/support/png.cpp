/*
 * Encodes raw pixels as a PNG without an image or compression library. WritePng lays out the rows,
 * Zlib wraps them in stored blocks, Chunk frames each part with its length and checksum, and the
 * finished bytes go to disk in one write. WriteSolidPng only fills a pixel buffer and passes it
 * on.
 */
#include "support/png.h"

#include <fstream>
#include <sys/stat.h>

namespace {

uint32_t Crc32(const std::vector<uint8_t>& data, size_t from)
{
	uint32_t crc = 0xFFFFFFFFu;
	for (size_t i = from; i < data.size(); ++i) {
		crc ^= data[i];
		for (int k = 0; k < 8; ++k) {
			// The subtraction gives all ones when the low bit is set and zero otherwise, so the
			// polynomial is applied only for a set bit, without a branch.
			crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
		}
	}
	return ~crc;
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
	out.push_back(static_cast<uint8_t>(v >> 24));
	out.push_back(static_cast<uint8_t>(v >> 16));
	out.push_back(static_cast<uint8_t>(v >> 8));
	out.push_back(static_cast<uint8_t>(v));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
	// The length counts the data alone, while the checksum below also covers the four type bytes.
	Put32(out, static_cast<uint32_t>(data.size()));
	std::vector<uint8_t> body(type, type + 4);
	body.insert(body.end(), data.begin(), data.end());
	out.insert(out.end(), body.begin(), body.end());
	Put32(out, Crc32(body, 0));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw)
{
	std::vector<uint8_t> z = {0x78, 0x01};
	size_t pos = 0;
	do {
		// A stored block's length has 16 bits: 70000 bytes become blocks of 65535 and 4465. Empty
		// input still gets one final block of length 0.
		const size_t n = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
		const bool last = pos + n == raw.size();
		z.push_back(last ? 1 : 0);
		z.push_back(static_cast<uint8_t>(n));
		z.push_back(static_cast<uint8_t>(n >> 8));
		// The length's complement follows it, low byte first: 4465 is written 71 11 8E EE in hex.
		z.push_back(static_cast<uint8_t>(~n));
		z.push_back(static_cast<uint8_t>(~n >> 8));
		z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
		pos += n;
	} while (pos < raw.size());
	uint32_t a = 1, b = 0;
	for (uint8_t c : raw) {
		a = (a + c) % 65521;
		b = (b + a) % 65521;
	}
	Put32(z, (b << 16) | a);
	return z;
}

void MakeParents(const std::string& path)
{
	for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
		// An existing directory makes mkdir fail, which is harmless here. The part after the last
		// slash is the file and is not created.
		mkdir(path.substr(0, slash).c_str(), 0755);
	}
}

} // namespace

void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, bool alpha,
              const uint8_t* key_rgb)
{
	const int channels = alpha ? 4 : 3;
	std::vector<uint8_t> raw;
	for (int y = 0; y < height; ++y) {
		raw.push_back(0); // no filter
		for (int x = 0; x < width; ++x) {
			const size_t i = (static_cast<size_t>(y) * width + x) * 4;
			raw.insert(raw.end(), rgba.begin() + i, rgba.begin() + i + channels);
		}
	}
	std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
	std::vector<uint8_t> header;
	Put32(header, static_cast<uint32_t>(width));
	Put32(header, static_cast<uint32_t>(height));
	header.push_back(8);                 // bit depth
	header.push_back(alpha ? 6 : 2);     // RGBA or RGB
	header.push_back(0);
	header.push_back(0);
	header.push_back(0);
	Chunk(png, "IHDR", header);
	// The colour key has to precede IDAT, uses 16 bits a channel, and is not allowed in an RGBA
	// file.
	if (key_rgb && !alpha) {
		Chunk(png, "tRNS", {0, key_rgb[0], 0, key_rgb[1], 0, key_rgb[2]});
	}
	Chunk(png, "IDAT", Zlib(raw));
	Chunk(png, "IEND", {});
	MakeParents(path);
	std::ofstream out(path, std::ios::binary);
	out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

void WriteSolidPng(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                   bool alpha)
{
	std::vector<uint8_t> rgba;
	for (int i = 0; i < width * height; ++i) {
		rgba.insert(rgba.end(), {r, g, b, a});
	}
	WritePng(path, width, height, rgba, alpha);
}
