#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// Fixed-width names the suite's code is written with.
using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;

// One engine character is one Unicode code point.
using TCHAR = char32_t;

inline constexpr int32 INDEX_NONE = -1;
inline constexpr int32 MAX_int32 = std::numeric_limits<int32>::max();
inline constexpr int32 MIN_int32 = std::numeric_limits<int32>::min();
inline constexpr float MAX_flt = std::numeric_limits<float>::max();
inline constexpr float SMALL_NUMBER = 1.e-8f;
inline constexpr float KINDA_SMALL_NUMBER = 1.e-4f;

namespace ESearchCase
{
enum Type
{
    CaseSensitive,
    IgnoreCase,
};
}

namespace ESearchDir
{
enum Type
{
    FromStart,
    FromEnd,
};
}
