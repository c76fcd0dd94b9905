// Writes small PNG files for image tests (the repository ships no pixmaps
// the tests could rely on).
#ifndef QB_TESTS_SUPPORT_PNG_H
#define QB_TESTS_SUPPORT_PNG_H

#include <cstdint>
#include <string>
#include <vector>

// rgba holds width * height pixels of 4 bytes (red, green, blue, alpha).
// With alpha false the file is a 24-bit PNG and the alpha bytes are dropped.
// A 24-bit PNG can name one colour as transparent (key_rgb: 3 bytes).
// Missing directories of the path are created.
void WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba, bool alpha,
              const uint8_t* key_rgb = nullptr);

// A width x height image of one colour.
void WriteSolidPng(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
                   bool alpha);

#endif
