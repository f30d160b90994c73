#include "media/ImageDecode.h"

#include <bit>

namespace ImageDecode
{
namespace
{
enum : uint32
{
    BI_RGB = 0,
    BI_BITFIELDS = 3,
    BI_ALPHABITFIELDS = 6,
};

// One channel of a bit-field pixel, scaled to 8 bits.
struct FChannel
{
    uint32 Mask = 0;
    int Shift = 0;
    uint64 Max = 0;

    uint8 Read(uint32 Pixel) const { return uint8((uint64((Pixel & Mask) >> Shift) * 255 + Max / 2) / Max); }
};

// Contiguous masks only; an empty mask is a channel that is not there.
bool MakeChannel(uint32 Mask, FChannel& Out)
{
    Out = {};
    if (Mask == 0)
    {
        return true;
    }
    Out.Mask = Mask;
    Out.Shift = std::countr_zero(Mask);
    Out.Max = Mask >> Out.Shift;
    return (Out.Max & (Out.Max + 1)) == 0;
}

struct FDib
{
    int64 Width = 0;
    int64 Height = 0;
    bool bTopDown = false;
    uint32 BitCount = 0;
    bool bHasAlphaChannel = false;
    FChannel Red, Green, Blue, Alpha;
    const uint8* Palette = nullptr;
    uint32 PaletteCount = 0;
    // Header, masks and palette: where the pixels of an icon start.
    size_t HeaderBytes = 0;

    int64 Stride() const { return (Width * BitCount + 31) / 32 * 4; }
};

// Reads a BITMAPINFOHEADER or one of its longer versions (up to V5) at the start of Dib, with the masks
// and palette that follow it. An icon's header counts its AND mask in the height.
bool ParseDib(FBytes Dib, bool bIcon, FDib& Out)
{
    if (Dib.size() < 40)
    {
        return false;
    }
    const uint32 HeaderSize = ReadU32LE(&Dib[0]);
    if ((HeaderSize != 40 && HeaderSize != 52 && HeaderSize != 56 && HeaderSize != 108 &&
         HeaderSize != 124) ||
        HeaderSize > Dib.size())
    {
        return false;
    }
    Out.Width = int32(ReadU32LE(&Dib[4]));
    const int64 RawHeight = int32(ReadU32LE(&Dib[8]));
    Out.bTopDown = RawHeight < 0;
    Out.Height = (Out.bTopDown ? -RawHeight : RawHeight) / (bIcon ? 2 : 1);
    Out.BitCount = ReadU16LE(&Dib[14]);
    const uint32 Compression = ReadU32LE(&Dib[16]);
    const uint32 ColorsUsed = ReadU32LE(&Dib[32]);
    if (!IsAcceptableSize(Out.Width, Out.Height))
    {
        return false;
    }

    size_t Pos = HeaderSize;
    uint32 Masks[4] = {0, 0, 0, 0};
    switch (Compression)
    {
    case BI_RGB:
        if (Out.BitCount == 16)
        {
            Masks[0] = 0x7C00, Masks[1] = 0x03E0, Masks[2] = 0x001F;
        }
        else if (Out.BitCount == 32)
        {
            Masks[0] = 0xFF0000, Masks[1] = 0xFF00, Masks[2] = 0xFF, Masks[3] = 0xFF000000;
        }
        else if (Out.BitCount != 1 && Out.BitCount != 4 && Out.BitCount != 8 && Out.BitCount != 24)
        {
            return false;
        }
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
    {
        if (Out.BitCount != 16 && Out.BitCount != 32)
        {
            return false;
        }
        // Longer headers hold the masks; after the short one they follow it.
        const size_t MaskCount = HeaderSize >= 56 || Compression == BI_ALPHABITFIELDS ? 4 : 3;
        const size_t MaskStart = HeaderSize > 40 ? 40 : Pos;
        if (MaskStart + MaskCount * 4 > Dib.size())
        {
            return false;
        }
        for (size_t I = 0; I < MaskCount; ++I)
        {
            Masks[I] = ReadU32LE(&Dib[MaskStart + I * 4]);
        }
        if (HeaderSize == 40)
        {
            Pos += MaskCount * 4;
        }
        break;
    }
    default:
        return false;
    }
    if (!MakeChannel(Masks[0], Out.Red) || !MakeChannel(Masks[1], Out.Green) ||
        !MakeChannel(Masks[2], Out.Blue) || !MakeChannel(Masks[3], Out.Alpha))
    {
        return false;
    }
    Out.bHasAlphaChannel = Masks[3] != 0;

    // Above 8 bits a palette is only a display hint, but it still sits before an icon's pixels.
    Out.PaletteCount = ColorsUsed != 0 || Out.BitCount > 8 ? ColorsUsed : 1u << Out.BitCount;
    if (Out.PaletteCount > 256 || Out.PaletteCount * 4 > Dib.size() - Pos)
    {
        return false;
    }
    // Not &Dib[Pos]: without a palette and with nothing after the header, Pos is the end.
    Out.Palette = Dib.data() + Pos;
    Out.HeaderBytes = Pos + Out.PaletteCount * 4;
    return true;
}

// Fills Out from the pixel rows at the start of Pixels. Answers, in bOutHasAlpha, whether any pixel
// carries alpha; a 32-bit image whose alpha is all zero is taken as opaque, as most writers mean it.
bool DecodeDibPixels(const FDib& Dib, FBytes Pixels, FImage& Out, bool& bOutHasAlpha)
{
    const int64 Stride = Dib.Stride();
    if (Stride * Dib.Height > int64(Pixels.size()) || !AllocateImage(Out, Dib.Width, Dib.Height))
    {
        return false;
    }
    bool bAnyAlpha = false;
    for (int64 Y = 0; Y < Dib.Height; ++Y)
    {
        const uint8* Src = Pixels.data() + Y * Stride;
        uint8* Dst = Out.BGRA.data() + (Dib.bTopDown ? Y : Dib.Height - 1 - Y) * Dib.Width * 4;
        for (int64 X = 0; X < Dib.Width; ++X, Dst += 4)
        {
            if (Dib.BitCount <= 8)
            {
                const int64 Bit = X * Dib.BitCount;
                const uint32 Index =
                    (Src[Bit / 8] >> (8 - Dib.BitCount - Bit % 8)) & ((1u << Dib.BitCount) - 1);
                if (Index >= Dib.PaletteCount)
                {
                    return false;
                }
                const uint8* Entry = Dib.Palette + Index * 4;
                Dst[0] = Entry[0], Dst[1] = Entry[1], Dst[2] = Entry[2], Dst[3] = 255;
            }
            else if (Dib.BitCount == 24)
            {
                const uint8* P = Src + X * 3;
                Dst[0] = P[0], Dst[1] = P[1], Dst[2] = P[2], Dst[3] = 255;
            }
            else
            {
                const uint32 Pixel = Dib.BitCount == 16 ? ReadU16LE(Src + X * 2) : ReadU32LE(Src + X * 4);
                Dst[0] = Dib.Blue.Mask ? Dib.Blue.Read(Pixel) : 0;
                Dst[1] = Dib.Green.Mask ? Dib.Green.Read(Pixel) : 0;
                Dst[2] = Dib.Red.Mask ? Dib.Red.Read(Pixel) : 0;
                Dst[3] = Dib.Alpha.Mask ? Dib.Alpha.Read(Pixel) : 255;
                bAnyAlpha |= Dib.Alpha.Mask && Dst[3] != 0;
            }
        }
    }
    bOutHasAlpha = bAnyAlpha;
    if (Dib.bHasAlphaChannel && !bAnyAlpha)
    {
        for (size_t I = 3; I < Out.BGRA.size(); I += 4)
        {
            Out.BGRA[I] = 255;
        }
    }
    return true;
}

// An icon's DIB: colour rows, then a 1-bit mask whose set bits are transparent.
bool DecodeIconDib(FBytes Entry, FImage& Out)
{
    FDib Dib;
    bool bHasAlpha = false;
    if (!ParseDib(Entry, true, Dib) || !DecodeDibPixels(Dib, Entry.subspan(Dib.HeaderBytes), Out, bHasAlpha))
    {
        return false;
    }
    const size_t MaskStart = Dib.HeaderBytes + size_t(Dib.Stride() * Dib.Height);
    const int64 MaskStride = (Dib.Width + 31) / 32 * 4;
    if (MaskStride * Dib.Height > int64(Entry.size() - MaskStart))
    {
        return false;
    }
    if (bHasAlpha)
    {
        return true;
    }
    for (int64 Y = 0; Y < Dib.Height; ++Y)
    {
        const uint8* Mask = Entry.data() + MaskStart + Y * MaskStride;
        uint8* Dst = Out.BGRA.data() + (Dib.bTopDown ? Y : Dib.Height - 1 - Y) * Dib.Width * 4;
        for (int64 X = 0; X < Dib.Width; ++X)
        {
            Dst[X * 4 + 3] = (Mask[X / 8] >> (7 - X % 8)) & 1 ? 0 : 255;
        }
    }
    return true;
}
} // namespace

bool DecodeBmp(FBytes Data, FImage& Out)
{
    Out.Clear();
    FDib Dib;
    if (Data.size() < 14 || Data[0] != 'B' || Data[1] != 'M' || !ParseDib(Data.subspan(14), false, Dib))
    {
        return false;
    }
    const uint32 PixelOffset = ReadU32LE(&Data[10]);
    bool bHasAlpha = false;
    if (PixelOffset > Data.size() || !DecodeDibPixels(Dib, Data.subspan(PixelOffset), Out, bHasAlpha))
    {
        Out.Clear();
        return false;
    }
    return true;
}

bool DecodeIco(FBytes Data, FImage& Out)
{
    Out.Clear();
    if (Data.size() < 6 || ReadU16LE(&Data[0]) != 0 || ReadU16LE(&Data[2]) != 1)
    {
        return false;
    }
    const size_t Count = ReadU16LE(&Data[4]);
    if (Count == 0 || Data.size() < 6 + Count * 16)
    {
        return false;
    }
    // The largest entry wins, then the deepest; a size byte of 0 means 256. Every entry must lie inside
    // the file, not only the one decoded: a file cut short after it is damaged all the same.
    const uint8* Best = nullptr;
    uint64 BestScore = 0;
    for (size_t I = 0; I < Count; ++I)
    {
        const uint8* Entry = &Data[6 + I * 16];
        const uint64 EntrySize = ReadU32LE(Entry + 8);
        const uint64 EntryOffset = ReadU32LE(Entry + 12);
        if (EntryOffset > Data.size() || EntrySize > Data.size() - EntryOffset)
        {
            return false;
        }
        const uint64 Width = Entry[0] ? Entry[0] : 256;
        const uint64 Height = Entry[1] ? Entry[1] : 256;
        const uint64 Score = (Width * Height) << 16 | ReadU16LE(Entry + 6);
        if (!Best || Score > BestScore)
        {
            Best = Entry;
            BestScore = Score;
        }
    }
    const FBytes Entry = Data.subspan(ReadU32LE(Best + 12), ReadU32LE(Best + 8));
    const bool bOk = HasPngSignature(Entry) ? DecodePng(Entry, Out) : DecodeIconDib(Entry, Out);
    if (!bOk)
    {
        Out.Clear();
    }
    return bOk;
}
} // namespace ImageDecode
