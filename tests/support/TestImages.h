#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

// Small image files written by the tests themselves, so no binary fixtures are committed.
namespace TestImages
{
// Rgba holds Width * Height * 4 bytes, row by row from the top.
std::vector<unsigned char> EncodePng(int Width, int Height, const std::vector<unsigned char>& Rgba);
// Pixels holds Width * Height samples of Components bytes in InSpace, row by row from the top; the file
// is in FileSpace, or the library's choice for InSpace. Full-resolution chroma keeps colour checks tight.
std::vector<unsigned char> EncodeJpeg(int Width, int Height, int Components, J_COLOR_SPACE InSpace,
                                      const std::vector<unsigned char>& Pixels,
                                      std::optional<J_COLOR_SPACE> FileSpace = std::nullopt,
                                      bool bProgressive = false, int Quality = 100);
inline std::vector<unsigned char> EncodeJpeg(int Width, int Height, const std::vector<unsigned char>& Rgb,
                                             int Quality = 95)
{
    return EncodeJpeg(Width, Height, 3, JCS_RGB, Rgb, std::nullopt, false, Quality);
}
bool WriteFile(const std::string& Path, const std::vector<unsigned char>& Bytes);
// A solid image of one colour.
std::vector<unsigned char> Solid(int Width, int Height, std::vector<unsigned char> Pixel);
} // namespace TestImages
