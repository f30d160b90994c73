#pragma once

#include <string>
#include <vector>

// Small image files written by the tests themselves, so no binary fixtures are committed.
namespace TestImages
{
// Rgba holds Width * Height * 4 bytes, row by row from the top.
std::vector<unsigned char> EncodePng(int Width, int Height, const std::vector<unsigned char>& Rgba);
std::vector<unsigned char> EncodeJpeg(int Width, int Height, const std::vector<unsigned char>& Rgb,
                                      int Quality = 95);
bool WriteFile(const std::string& Path, const std::vector<unsigned char>& Bytes);
// A solid image of one colour.
std::vector<unsigned char> Solid(int Width, int Height, std::vector<unsigned char> Pixel);
} // namespace TestImages
