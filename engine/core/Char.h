/*
 * Classifies characters and converts case and hex digits with fixed ranges, without state or
 * locale. ToLower and ToUpper mirror each other, and a character outside their ranges comes back
 * unchanged.
 */
#pragma once

#include "core/Types.h"

// Character classes and case folding. Folding covers ASCII, Latin-1, Greek and Cyrillic, which is
// what names, tags and markup keywords are written in.
struct FChar
{
    static constexpr bool IsWhitespace(TCHAR C)
    {
        return C == U' ' || C == U'\t' || C == U'\n' || C == U'\r' || C == U'\v' || C == U'\f';
    }
    static constexpr bool IsDigit(TCHAR C) { return C >= U'0' && C <= U'9'; }
    static constexpr bool IsHexDigit(TCHAR C)
    {
        return IsDigit(C) || (C >= U'a' && C <= U'f') || (C >= U'A' && C <= U'F');
    }
    static constexpr int32 HexValue(TCHAR C)
    {
        if (IsDigit(C))
        {
            return int32(C - U'0');
        }
        if (C >= U'a' && C <= U'f')
        {
            return int32(C - U'a' + 10);
        }
        if (C >= U'A' && C <= U'F')
        {
            return int32(C - U'A' + 10);
        }
        // -1 cannot be a digit's value, so callers must test for it before doing arithmetic with
        // the result.
        return -1;
    }
    static constexpr TCHAR ToLower(TCHAR C)
    {
        if (C < 0x80)
        {
            return (C >= U'A' && C <= U'Z') ? TCHAR(C + 32) : C;
        }
        // In these blocks the lower case sits 32 higher, so 0xC9 becomes 0xE9. The multiplication
        // sign 0xD7 and the unassigned 0x3A2 lie inside the ranges but are not capitals.
        if ((C >= 0xC0 && C <= 0xDE && C != 0xD7) || (C >= 0x391 && C <= 0x3A9 && C != 0x3A2) ||
            (C >= 0x410 && C <= 0x42F))
        {
            return TCHAR(C + 32);
        }
        // This Cyrillic row is 80 away from its lower case: 0x401 becomes 0x451.
        if (C >= 0x400 && C <= 0x40F)
        {
            return TCHAR(C + 80);
        }
        return C;
    }
    static constexpr TCHAR ToUpper(TCHAR C)
    {
        if (C < 0x80)
        {
            return (C >= U'a' && C <= U'z') ? TCHAR(C - 32) : C;
        }
        // The division sign 0xF7 has no case, and final sigma 0x3C2 is left as it is because 32
        // below it lies the unassigned 0x3A2.
        if ((C >= 0xE0 && C <= 0xFE && C != 0xF7) || (C >= 0x3B1 && C <= 0x3C9 && C != 0x3C2) ||
            (C >= 0x430 && C <= 0x44F))
        {
            return TCHAR(C - 32);
        }
        if (C >= 0x450 && C <= 0x45F)
        {
            return TCHAR(C - 80);
        }
        return C;
    }
};
