#pragma once

#include <string>
#include <vector>

// Files kept in tests/data: inputs that once broke the program, kept byte for byte.
namespace TestData
{
std::string Path(const char* Name);
// The file's bytes; a missing file fails the calling test.
std::vector<unsigned char> Read(const char* Name);
} // namespace TestData
