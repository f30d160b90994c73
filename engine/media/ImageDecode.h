#pragma once

// The decoders behind the image wrappers. Each one takes the whole file and fills a BGRA8 image, or
// answers false and leaves the image empty. None of them reads outside the bytes it was given.

#include "core/Types.h"

#include <algorithm>
#include <span>
#include <vector>

namespace ImageDecode
{
using FBytes = std::span<const uint8>;

inline constexpr int64 MaxDimension = 16384;
inline constexpr int64 MaxPixels = int64(1) << 26;

// Tightly packed BGRA, 8 bits per channel, top row first.
struct FImage
{
    int32 Width = 0;
    int32 Height = 0;
    std::vector<uint8> BGRA;
    // The caller's: the most pixels this decode may allocate (a budget below MaxPixels), and whether an
    // image was refused for passing it. Decoders only ever set the flag; Clear leaves both alone.
    int64 PixelLimit = MaxPixels;
    bool bOverPixelLimit = false;

    // Forgets the size and the pixels, their memory included.
    void Clear()
    {
        Width = 0;
        Height = 0;
        std::vector<uint8>().swap(BGRA);
    }
};

// The one gate every decoder passes before it allocates pixels.
inline bool IsAcceptableSize(int64 Width, int64 Height)
{
    return Width > 0 && Height > 0 && Width <= MaxDimension && Height <= MaxDimension &&
           Width * Height <= MaxPixels;
}

// The caller's limit, checked before a decoder spends anything on an image of an acceptable size.
inline bool FitsPixelLimit(FImage& Image, int64 Width, int64 Height)
{
    if (Width * Height > Image.PixelLimit)
    {
        Image.bOverPixelLimit = true;
        return false;
    }
    return true;
}

// Sizes the image, or answers false when the size is out of range or past the caller's limit.
inline bool AllocateImage(FImage& Image, int64 Width, int64 Height)
{
    if (!IsAcceptableSize(Width, Height) || !FitsPixelLimit(Image, Width, Height))
    {
        return false;
    }
    Image.Width = int32(Width);
    Image.Height = int32(Height);
    Image.BGRA.assign(size_t(Width * Height * 4), 0);
    return true;
}

inline uint8 Luma(uint8 B, uint8 G, uint8 R)
{
    // Rec. 601 weights summing to 256, so a gray pixel keeps its exact value.
    return uint8((77 * R + 150 * G + 29 * B + 128) >> 8);
}

inline uint16 ReadU16LE(const uint8* P)
{
    return uint16(P[0] | P[1] << 8);
}
inline uint32 ReadU32LE(const uint8* P)
{
    return uint32(P[0]) | uint32(P[1]) << 8 | uint32(P[2]) << 16 | uint32(P[3]) << 24;
}
inline uint32 ReadU32BE(const uint8* P)
{
    return uint32(P[0]) << 24 | uint32(P[1]) << 16 | uint32(P[2]) << 8 | uint32(P[3]);
}

inline bool HasPngSignature(FBytes Data)
{
    static constexpr uint8 Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return Data.size() >= 8 && std::equal(Signature, Signature + 8, Data.begin());
}

bool DecodePng(FBytes Data, FImage& Out);
bool DecodeJpeg(FBytes Data, FImage& Out);
bool DecodeBmp(FBytes Data, FImage& Out);
bool DecodeIco(FBytes Data, FImage& Out);
bool DecodeIcns(FBytes Data, FImage& Out);
bool DecodeExr(FBytes Data, FImage& Out);

// The size a PNG's header claims, without decoding it; false when there is no readable header.
bool PeekPngSize(FBytes Data, int64& OutWidth, int64& OutHeight);
} // namespace ImageDecode
