#include "media/ImageDecode.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace ImageDecode
{
namespace
{
// Deflate turns one byte into at most 1032 (two one-bit codes per 258-byte match).
constexpr uint64 MaxDeflateRatio = 1032;

bool ChunkIs(const uint8* Type, const char* Name)
{
    return std::memcmp(Type, Name, 4) == 0;
}

// Walks the chunk list before libpng sees it, so a cut-off file or one whose image data is too short
// for the size it claims is refused before any pixels are allocated.
bool CheckPngStructure(FBytes Data)
{
    int64 Width = 0;
    int64 Height = 0;
    if (!PeekPngSize(Data, Width, Height) || !IsAcceptableSize(Width, Height))
    {
        return false;
    }
    const uint8 BitDepth = Data[24];
    const uint8 ColorType = Data[25];
    int64 Channels = 0;
    switch (ColorType)
    {
    case 0:
    case 3:
        Channels = 1;
        break;
    case 2:
        Channels = 3;
        break;
    case 4:
        Channels = 2;
        break;
    case 6:
        Channels = 4;
        break;
    default:
        return false;
    }
    if (BitDepth == 0 || BitDepth > 16 || (BitDepth & (BitDepth - 1)) != 0)
    {
        return false;
    }

    uint64 ImageDataBytes = 0;
    size_t Pos = 8;
    for (;;)
    {
        if (Data.size() - Pos < 12)
        {
            return false;
        }
        const uint32 Length = ReadU32BE(&Data[Pos]);
        if (Length > Data.size() - Pos - 12)
        {
            return false;
        }
        const uint8* Type = &Data[Pos + 4];
        if (ChunkIs(Type, "IEND"))
        {
            break;
        }
        if (ChunkIs(Type, "IDAT"))
        {
            ImageDataBytes += Length;
        }
        Pos += 12 + size_t(Length);
    }
    // Interlacing only adds filter bytes, so the plain layout is the least the data can inflate to.
    const uint64 RowBytes = (uint64(Width) * uint64(Channels) * BitDepth + 7) / 8;
    const uint64 FilteredBytes = uint64(Height) * (RowBytes + 1);
    return FilteredBytes <= ImageDataBytes * MaxDeflateRatio;
}

struct FPngSource
{
    const uint8* Data;
    size_t Size;
    size_t Pos;
};

void ReadFromMemory(png_structp Png, png_bytep Out, size_t Count)
{
    FPngSource* Source = static_cast<FPngSource*>(png_get_io_ptr(Png));
    if (Count > Source->Size - Source->Pos)
    {
        png_error(Png, "unexpected end of data");
    }
    std::memcpy(Out, Source->Data + Source->Pos, Count);
    Source->Pos += Count;
}

[[noreturn]] void OnPngError(png_structp Png, png_const_charp /*Message*/)
{
    png_longjmp(Png, 1);
}
void OnPngWarning(png_structp /*Png*/, png_const_charp /*Message*/) {}

// libpng reports errors by longjmp, so the two functions that call into it hold no C++ objects.
bool ReadPngHeader(png_structp Png, png_infop Info, png_uint_32& OutWidth, png_uint_32& OutHeight)
{
    if (setjmp(png_jmpbuf(Png)))
    {
        return false;
    }
    png_set_user_limits(Png, png_uint_32(MaxDimension), png_uint_32(MaxDimension));
    png_read_info(Png, Info);
    // Palette, low-bit gray and tRNS become 8-bit channels; then gray spreads to RGB, alpha is added
    // where missing, and the order becomes B, G, R, A.
    png_set_expand(Png);
    png_set_scale_16(Png);
    png_set_gray_to_rgb(Png);
    png_set_bgr(Png);
    png_set_add_alpha(Png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(Png);
    png_read_update_info(Png, Info);
    OutWidth = png_get_image_width(Png, Info);
    OutHeight = png_get_image_height(Png, Info);
    return png_get_bit_depth(Png, Info) == 8 && png_get_channels(Png, Info) == 4 &&
           png_get_rowbytes(Png, Info) == size_t(OutWidth) * 4;
}

bool ReadPngPixels(png_structp Png, png_infop Info, png_bytepp Rows)
{
    if (setjmp(png_jmpbuf(Png)))
    {
        return false;
    }
    png_read_image(Png, Rows);
    png_read_end(Png, Info);
    return true;
}
} // namespace

bool PeekPngSize(FBytes Data, int64& OutWidth, int64& OutHeight)
{
    if (!HasPngSignature(Data) || Data.size() < 33 || ReadU32BE(&Data[8]) != 13 ||
        !ChunkIs(&Data[12], "IHDR"))
    {
        return false;
    }
    OutWidth = ReadU32BE(&Data[16]);
    OutHeight = ReadU32BE(&Data[20]);
    return true;
}

bool DecodePng(FBytes Data, FImage& Out)
{
    Out.Clear();
    if (!CheckPngStructure(Data))
    {
        return false;
    }
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (!Png)
    {
        return false;
    }
    png_infop Info = png_create_info_struct(Png);
    bool bOk = false;
    if (Info)
    {
        FPngSource Source{Data.data(), Data.size(), 0};
        png_set_read_fn(Png, &Source, ReadFromMemory);
        png_uint_32 Width = 0;
        png_uint_32 Height = 0;
        if (ReadPngHeader(Png, Info, Width, Height) && AllocateImage(Out, Width, Height))
        {
            std::vector<png_bytep> Rows(Height);
            for (png_uint_32 Y = 0; Y < Height; ++Y)
            {
                Rows[Y] = Out.BGRA.data() + size_t(Y) * Width * 4;
            }
            bOk = ReadPngPixels(Png, Info, Rows.data());
        }
    }
    png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
    if (!bOk)
    {
        Out.Clear();
    }
    return bOk;
}
} // namespace ImageDecode
