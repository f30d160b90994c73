/*
 * Builds small PNG, JPEG, BMP, ICO, ICNS and EXR images in memory and checks what the image
 * wrappers make of them: the right pixels for sound files, refusal for cut, damaged or oversized
 * ones. Spec structs feed the writers, and the expected pixels are worked out beside them. The
 * bytes then go to Decode, which fetches 8-bit BGRA, or to Accepts, which only reports whether
 * SetCompressed took them. The replaced operator new shares two globals with the allocation tests,
 * which reset the peak, switch tracking on for one call and switch it off before checking.
 */
#include "media/ImageWrapper.h"

#include "TestData.h"
#include "TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <random>

#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfRgbaFile.h>
#include <ImfTiledRgbaFile.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

// The largest single allocation made through operator new while tracking is on, to show that hostile
// headers never get a decoder library to allocate what they ask for.
namespace
{
// Both values cover the whole process, so whatever allocates through operator new while the flag
// is on counts towards the peak. Keep the tracked stretch down to the one call being measured.
bool bTrackAllocations = false;
size_t LargestAllocation = 0;
} // namespace

void* operator new(size_t Size)
{
    // The size is noted before malloc is tried, so a huge request counts even when it fails.
    // Memory that a C library takes straight from malloc does not pass through here.
    if (bTrackAllocations)
    {
        LargestAllocation = std::max(LargestAllocation, Size);
    }
    // malloc(0) may return null, but operator new must return a usable pointer for size 0, so at
    // least one byte is requested.
    if (void* P = std::malloc(Size ? Size : 1))
    {
        return P;
    }
    throw std::bad_alloc();
}
// Every form that the plain delete below may free must come from malloc too (the sanitizer's own
// nothrow form would not).
void* operator new(size_t Size, const std::nothrow_t&) noexcept
{
    if (bTrackAllocations)
    {
        LargestAllocation = std::max(LargestAllocation, Size);
    }
    // The nothrow form reports failure by returning null, where the plain form above throws
    // std::bad_alloc.
    return std::malloc(Size ? Size : 1);
}

// g++ sees the malloc behind this operator new and warns about the free it pairs with.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* P) noexcept
{
    std::free(P);
}
// The sized and nothrow forms must be replaced along with the plain one, since a delete expression
// may pick the sized form and the memory came from malloc in each case.
void operator delete(void* P, size_t) noexcept
{
    std::free(P);
}
void operator delete(void* P, const std::nothrow_t&) noexcept
{
    std::free(P);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace
{
using FBytes = std::vector<uint8>;
using FPixel = std::array<uint8, 4>; // B, G, R, A

IImageWrapperModule& Module()
{
    return FModuleManager::LoadModuleChecked<IImageWrapperModule>("ImageWrapper");
}

// The result of one decode. With bOk false and the sizes at 0, the data was refused by
// SetCompressed or there was no wrapper for the format. BGRA holds rows from the top, four bytes a
// pixel, without padding.
struct FDecoded
{
    bool bOk = false;
    int32 Width = 0;
    int32 Height = 0;
    FBytes BGRA;

    FPixel At(int32 X, int32 Y) const
    {
        // In an image 13 wide, pixel (2, 1) starts at byte (1 * 13 + 2) * 4 = 60. X and Y are not
        // checked, so callers compare the size first.
        const uint8* P = &BGRA[size_t(Y * Width + X) * 4];
        return {P[0], P[1], P[2], P[3]};
    }
};

FDecoded Decode(EImageFormat Format, const FBytes& Data)
{
    FDecoded Out;
    std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(Format);
    if (!Wrapper || !Wrapper->SetCompressed(Data.data(), int64(Data.size())))
    {
        return Out;
    }
    Out.bOk = Wrapper->GetRaw(ERGBFormat::BGRA, 8, Out.BGRA);
    Out.Width = Wrapper->GetWidth();
    Out.Height = Wrapper->GetHeight();
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
    // function has to return an FDecoded.
    EXPECT_EQ(Out.BGRA.size(), size_t(Out.Width) * size_t(Out.Height) * 4);
    return Out;
}

// Stops after SetCompressed, so a test that expects false demands that damage is found there and
// not first in GetRaw. Each call makes a new wrapper, which keeps one file's result from affecting
// the next. The format must have a wrapper, as the pointer is used unchecked.
bool Accepts(EImageFormat Format, const FBytes& Data)
{
    std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(Format);
    return Wrapper->SetCompressed(Data.data(), int64(Data.size()));
}

// Compares channel by channel for lossy JPEG output, where exact equality as in ExpectPixels would
// fail on sound files.
void ExpectNear(const FPixel& Actual, const FPixel& Expected, int Tolerance, const char* What, int X, int Y)
{
    for (int C = 0; C < 4; ++C)
    {
        EXPECT_NEAR(Actual[C], Expected[C], Tolerance)
            << What << " pixel " << X << "," << Y << " channel " << C;
    }
}

// Low byte first, as BMP, ICO and EXR store numbers: 0x1234 becomes 34 12. Bits above the low 16
// are dropped.
void PutU16(FBytes& B, uint32 V)
{
    B.insert(B.end(), {uint8(V), uint8(V >> 8)});
}
void PutU32(FBytes& B, uint32 V)
{
    B.insert(B.end(), {uint8(V), uint8(V >> 8), uint8(V >> 16), uint8(V >> 24)});
}
// High byte first, which the lengths in an ICNS container need.
void PutU32BE(FBytes& B, uint32 V)
{
    B.insert(B.end(), {uint8(V >> 24), uint8(V >> 16), uint8(V >> 8), uint8(V)});
}
// Overwrites four bytes in place, low byte first, and leaves the length of the file alone. At + 3
// must lie inside B.
void SetU32(FBytes& B, size_t At, uint32 V)
{
    for (int I = 0; I < 4; ++I)
    {
        B[At + I] = uint8(V >> (8 * I));
    }
}
void Append(FBytes& B, const FBytes& More)
{
    B.insert(B.end(), More.begin(), More.end());
}

// A Size beyond the end gives the whole data back instead of reading past it.
FBytes Cut(const FBytes& Data, size_t Size)
{
    return FBytes(Data.begin(), Data.begin() + std::min(Size, Data.size()));
}

// Every length at which a file is cut short: the first bytes, a few middles and the last bytes.
std::vector<size_t> CutPoints(size_t Size)
{
    // For a 106-byte file the fractions give 26, 53 and 79, and the loop below adds 105 down to
    // 94. The early points fall inside signatures and headers. A point may occur twice, which only
    // repeats a check.
    std::vector<size_t> Points = {0, 1, 2, 4, 8, 12, 16, 24, 33, Size / 4, Size / 2, Size * 3 / 4};
    for (size_t Back = 1; Back <= 12 && Back < Size; ++Back)
    {
        Points.push_back(Size - Back);
    }
    // A cut at the full length or beyond would be the intact file, which is meant to be accepted.
    // A 20-byte file loses the points 24 and 33 here.
    std::erase_if(Points, [&](size_t P) { return P >= Size; });
    return Points;
}

// The whole file must be accepted first; otherwise a broken fixture would be refused at each cut
// and the test would pass for the wrong reason.
void ExpectCutsRejected(EImageFormat Format, const FBytes& Data)
{
    ASSERT_TRUE(Accepts(Format, Data));
    for (size_t Size : CutPoints(Data.size()))
    {
        EXPECT_FALSE(Accepts(Format, Cut(Data, Size))) << "cut to " << Size << " of " << Data.size();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Writers for the fixtures

struct FPngSpec
{
    FPngSpec(png_uint_32 InWidth, png_uint_32 InHeight, int InColorType, int InBitDepth, bool bInInterlaced,
             std::vector<FBytes> InRows = {})
        : Width(InWidth), Height(InHeight), ColorType(InColorType), BitDepth(InBitDepth),
          bInterlaced(bInInterlaced), Rows(std::move(InRows))
    {
    }

    png_uint_32 Width = 0;
    png_uint_32 Height = 0;
    int ColorType = PNG_COLOR_TYPE_RGBA;
    int BitDepth = 8;
    bool bInterlaced = false;
    // One packed buffer per row from the top, as PackPngRow makes them. There must be Height of
    // them, each long enough for Width pixels, because libpng is given bare pointers and reads
    // that much.
    std::vector<FBytes> Rows;
    std::vector<png_color> Palette;
    // Alpha for the first palette entries; it may be shorter than Palette.
    FBytes PaletteAlpha;
    // A key colour for images without a palette: pixels equal to it decode as transparent. Gray
    // images use its gray field, RGB images its red, green and blue fields.
    std::optional<png_color_16> TransparentColor;
};

FBytes WritePng(const FPngSpec& Spec)
{
    FBytes Out;
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    // libpng hands finished bytes to the first callback, which appends them to Out through the io
    // pointer. The flush callback is empty but has to be there: given null, libpng falls back to
    // its own, which treats that pointer as a FILE.
    png_set_write_fn(
        Png, &Out,
        [](png_structp P, png_bytep Data, size_t Size)
        {
            FBytes* Dest = static_cast<FBytes*>(png_get_io_ptr(P));
            Dest->insert(Dest->end(), Data, Data + Size);
        },
        [](png_structp) {});
    png_set_IHDR(Png, Info, Spec.Width, Spec.Height, Spec.BitDepth, Spec.ColorType,
                 Spec.bInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!Spec.Palette.empty())
    {
        png_set_PLTE(Png, Info, Spec.Palette.data(), int(Spec.Palette.size()));
    }
    // One chunk carries both kinds of transparency. For a palette image the alpha array counts and
    // the colour is null; for a key colour the array is empty with a count of 0.
    if (!Spec.PaletteAlpha.empty() || Spec.TransparentColor)
    {
        png_color_16 Color = Spec.TransparentColor.value_or(png_color_16{});
        png_set_tRNS(Png, Info, Spec.PaletteAlpha.data(), int(Spec.PaletteAlpha.size()),
                     Spec.TransparentColor ? &Color : nullptr);
    }
    // The flat 4096 by 4096 image in SizeLimitsHoldForRealImages relies on strong compression to
    // get near deflate's limit.
    png_set_compression_level(Png, 9);
    png_write_info(Png, Info);
    std::vector<png_bytep> Rows;
    for (const FBytes& Row : Spec.Rows)
    {
        // png_write_image takes pointers to non-const rows, though it only reads them when
        // writing.
        Rows.push_back(const_cast<png_bytep>(Row.data()));
    }
    // Runs the Adam7 passes itself when interlacing is set, so Rows hold full rows in both cases.
    // It must come after png_write_info and before png_write_end.
    png_write_image(Png, Rows.data());
    png_write_end(Png, nullptr);
    png_destroy_write_struct(&Png, &Info);
    return Out;
}

// Packs samples of the given depth into a PNG row (big-endian, most significant bits first).
FBytes PackPngRow(const std::vector<uint32>& Samples, int BitDepth)
{
    FBytes Row;
    if (BitDepth == 16)
    {
        for (uint32 S : Samples)
        {
            Row.insert(Row.end(), {uint8(S >> 8), uint8(S)});
        }
        return Row;
    }
    // Rounds up to whole bytes: 13 samples of 2 bits are 26 bits and take 4 bytes. The row starts
    // as zeros because the samples are merged in with OR.
    Row.assign((Samples.size() * BitDepth + 7) / 8, 0);
    for (size_t I = 0; I < Samples.size(); ++I)
    {
        const size_t Bit = I * BitDepth;
        // With 2-bit samples, sample 5 starts at bit 10, so it goes into byte 1 shifted left by 8
        // - 2 - 2 = 4. A sample must fit its depth, or its extra bits would run into the neighbour
        // before it.
        Row[Bit / 8] |= uint8(Samples[I] << (8 - BitDepth - Bit % 8));
    }
    return Row;
}

// A growing buffer with a write position, which OpenEXR needs because it goes back to fill in its
// table of offsets after the pixels are written. Bytes is the finished file once the output file
// object has been destroyed.
class FMemoryOStream final : public Imf::OStream
{
public:
    FMemoryOStream() : Imf::OStream("memory") {}
    void write(const char Data[], int Count) override
    {
        // Grows only when a write passes the end. After 100 bytes, a seek to 40 and a write of 8
        // leave the size at 100 and Pos at 48, with the later bytes untouched.
        if (Pos + Count > Bytes.size())
        {
            Bytes.resize(Pos + Count);
        }
        std::memcpy(&Bytes[Pos], Data, size_t(Count));
        Pos += Count;
    }
    uint64_t tellp() override { return Pos; }
    void seekp(uint64_t InPos) override { Pos = InPos; }

    FBytes Bytes;
    uint64_t Pos = 0;
};

struct FExrSpec
{
    FExrSpec(int InWidth, int InHeight, Imath::V2i InOrigin = {0, 0},
             Imf::Compression InCompression = Imf::NO_COMPRESSION, bool bInTiled = false)
        : Width(InWidth), Height(InHeight), Origin(InOrigin), Compression(InCompression), bTiled(bInTiled)
    {
    }

    int Width = 0;
    int Height = 0;
    // The top left corner of the data window, which may be negative. Pixels still starts with that
    // corner pixel and goes on row by row.
    Imath::V2i Origin{0, 0};
    Imf::Compression Compression = Imf::NO_COMPRESSION;
    bool bTiled = false;
    std::vector<Imf::Rgba> Pixels;
};

FBytes WriteExr(const FExrSpec& Spec)
{
    // The window's far corner is inclusive, hence the - 1: 5 by 70 pixels at (-3, 5) span (-3, 5)
    // to (1, 74). The same box serves as display and data window.
    const Imath::Box2i Window(Spec.Origin, Spec.Origin + Imath::V2i(Spec.Width - 1, Spec.Height - 1));
    Imf::Header Header(Window, Window);
    Header.compression() = Spec.Compression;
    FMemoryOStream Stream;
    // OpenEXR finds pixel (x, y) at base + y * Width + x in window coordinates, so the base is
    // moved back by the origin. With origin (-3, 5) and width 5 the shift is 5 * 5 - 3 = 22, and
    // pixel (-3, 5) lands on Pixels[0].
    const Imf::Rgba* Origin = Spec.Pixels.data() - (ptrdiff_t(Spec.Origin.y) * Spec.Width + Spec.Origin.x);
    if (Spec.bTiled)
    {
        // Tiles of 2 by 2 make even a tiny image span many tiles, including partial ones at an odd
        // edge such as width 5.
        Imf::TiledRgbaOutputFile File(Stream, Header, Imf::WRITE_RGBA, 2, 2, Imf::ONE_LEVEL);
        File.setFrameBuffer(Origin, 1, size_t(Spec.Width));
        File.writeTiles(0, File.numXTiles() - 1, 0, File.numYTiles() - 1);
    }
    else
    {
        // In both branches File must be destroyed before Stream.Bytes is read below, because its
        // destructor completes the offset table. That is why it lives inside the block.
        Imf::RgbaOutputFile File(Stream, Header, Imf::WRITE_RGBA);
        File.setFrameBuffer(Origin, 1, size_t(Spec.Width));
        File.writePixels(Spec.Height);
    }
    return Stream.Bytes;
}

// ---------------------------------------------------------------------------------------------------------
// Module

TEST(ImageWrapperModuleTest, LoadsOneModuleByName)
{
    IImageWrapperModule& A = FModuleManager::LoadModuleChecked<IImageWrapperModule>("ImageWrapper");
    // Names are looked up without regard to case, and a second load hands back the module already
    // loaded, so both references are one object.
    IImageWrapperModule& B = FModuleManager::LoadModuleChecked<IImageWrapperModule>("imagewrapper");
    EXPECT_EQ(&A, &B);
    EXPECT_TRUE(FModuleManager::IsModuleLoaded("ImageWrapper"));
    EXPECT_FALSE(FModuleManager::IsModuleLoaded("ImageWrapperX"));
    EXPECT_FALSE(FModuleManager::IsModuleLoaded(NAME_None));
    EXPECT_EQ(A.CreateImageWrapper(EImageFormat::Invalid), nullptr);
    // A number outside the enumeration has to give null, just like Invalid.
    EXPECT_EQ(A.CreateImageWrapper(EImageFormat(42)), nullptr);
}

TEST(ImageWrapperModuleTest, DetectsFormatBySignature)
{
    // Near misses stand next to the matches: the PNG signature one byte short, an icon header
    // whose type is 2 instead of 1, and a lone B.
    const struct
    {
        FBytes Data;
        EImageFormat Expected;
    } Cases[] = {
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, EImageFormat::PNG},
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A}, EImageFormat::Invalid},
        {{0xFF, 0xD8, 0xFF, 0xE0}, EImageFormat::JPEG},
        {{'B', 'M', 0, 0}, EImageFormat::BMP},
        {{0, 0, 1, 0, 1, 0}, EImageFormat::ICO},
        {{0, 0, 2, 0, 1, 0}, EImageFormat::Invalid},
        {{0x76, 0x2F, 0x31, 0x01, 2, 0}, EImageFormat::EXR},
        {{'i', 'c', 'n', 's', 0, 0, 0, 8}, EImageFormat::ICNS},
        {{'G', 'I', 'F', '8', '9', 'a'}, EImageFormat::Invalid},
        {{'B'}, EImageFormat::Invalid},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Module().DetectImageFormat(Case.Data.data(), int64(Case.Data.size())), Case.Expected);
    }
    EXPECT_EQ(Module().DetectImageFormat(nullptr, 8), EImageFormat::Invalid);
    // The bytes hold a full PNG signature, so Invalid can only come from honouring the length of
    // 0.
    EXPECT_EQ(Module().DetectImageFormat(Cases[0].Data.data(), 0), EImageFormat::Invalid);
}

// ---------------------------------------------------------------------------------------------------------
// PNG

struct FPngFixture
{
    FBytes File;
    std::vector<FPixel> Expected; // row by row
};

// A 13x11 image (odd, so Adam7 has partial passes) whose samples differ per pixel and channel.
FPngFixture MakePng(int ColorType, int BitDepth, bool bInterlaced)
{
    const png_uint_32 W = 13, H = 11;
    const int Channels = ColorType == PNG_COLOR_TYPE_GRAY         ? 1
                         : ColorType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                         : ColorType == PNG_COLOR_TYPE_RGB        ? 3
                                                                  : 4;
    // Samples are drawn from 0 to this value: 1, 3 or 15 below 8 bits. At 16 bits it stays 255,
    // because the samples are then widened by 257.
    const uint32 MaxSample = BitDepth >= 8 ? 255 : (1u << BitDepth) - 1;
    FPngFixture F;
    FPngSpec Spec{W, H, ColorType, BitDepth, bInterlaced};
    for (png_uint_32 Y = 0; Y < H; ++Y)
    {
        std::vector<uint32> Samples;
        for (png_uint_32 X = 0; X < W; ++X)
        {
            uint8 Levels[4];
            for (int C = 0; C < Channels; ++C)
            {
                // The factors make the value depend on column, row and channel, so swapped
                // channels or shifted rows show up. For 2-bit gray at X = 1, Y = 0 this is 7 * 37
                // = 259, and 259 % 4 = 3.
                const uint32 Sample = ((X * 7 + Y * 13 + C * 29) * 37 + C) % (MaxSample + 1);
                // 16-bit samples of v * 257 scale back to exactly v.
                Samples.push_back(BitDepth == 16 ? Sample * 257 : Sample);
                // 255 divides evenly by each MaxSample used here, so scaling to 8 bits is exact: a
                // 2-bit sample of 3 gives 3 * 85 = 255, a 4-bit sample of 2 gives 2 * 17 = 34.
                Levels[C] = uint8(Sample * (255 / MaxSample));
            }
            // Levels is in PNG order, red first, while Expected is blue first, so entries 0 and 2
            // swap. Gray fills three channels, and images without alpha are opaque.
            switch (Channels)
            {
            case 1:
                F.Expected.push_back({Levels[0], Levels[0], Levels[0], 255});
                break;
            case 2:
                F.Expected.push_back({Levels[0], Levels[0], Levels[0], Levels[1]});
                break;
            case 3:
                F.Expected.push_back({Levels[2], Levels[1], Levels[0], 255});
                break;
            default:
                F.Expected.push_back({Levels[2], Levels[1], Levels[0], Levels[3]});
            }
        }
        Spec.Rows.push_back(PackPngRow(Samples, BitDepth));
    }
    F.File = WritePng(Spec);
    return F;
}

// Exact comparison for the lossless formats. The sizes are checked before the pixels because At
// computes its index from D.Width. ASSERT leaves the helper at the first wrong pixel, so a bad
// image reports one place and not thousands; the calling test still goes on.
void ExpectPixels(const FDecoded& D, int32 Width, int32 Height, const std::vector<FPixel>& Expected,
                  const char* What)
{
    ASSERT_TRUE(D.bOk) << What;
    ASSERT_EQ(D.Width, Width) << What;
    ASSERT_EQ(D.Height, Height) << What;
    for (int32 Y = 0; Y < Height; ++Y)
    {
        for (int32 X = 0; X < Width; ++X)
        {
            ASSERT_EQ(D.At(X, Y), Expected[size_t(Y * Width + X)]) << What << " pixel " << X << "," << Y;
        }
    }
}

TEST(ImageWrapperPngTest, EveryColourTypeAndDepthDecodesToBgra8)
{
    const struct
    {
        const char* Name;
        int ColorType;
        int BitDepth;
        bool bInterlaced;
    } Cases[] = {
        {"rgba8", PNG_COLOR_TYPE_RGBA, 8, false},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, false},
        {"gray8", PNG_COLOR_TYPE_GRAY, 8, false},
        {"gray+alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
        {"gray1", PNG_COLOR_TYPE_GRAY, 1, false},
        {"gray2", PNG_COLOR_TYPE_GRAY, 2, false},
        {"gray4", PNG_COLOR_TYPE_GRAY, 4, false},
        {"rgba16", PNG_COLOR_TYPE_RGBA, 16, false},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, false},
        {"gray16", PNG_COLOR_TYPE_GRAY, 16, false},
        {"gray+alpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
        {"rgba8 interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"gray2 interlaced", PNG_COLOR_TYPE_GRAY, 2, true},
        {"rgb16 interlaced", PNG_COLOR_TYPE_RGB, 16, true},
    };
    for (const auto& Case : Cases)
    {
        const FPngFixture F = MakePng(Case.ColorType, Case.BitDepth, Case.bInterlaced);
        ExpectPixels(Decode(EImageFormat::PNG, F.File), 13, 11, F.Expected, Case.Name);
    }
}

TEST(ImageWrapperPngTest, PaletteAndColourKeysBecomeAlpha)
{
    const std::vector<png_color> Palette = {
        {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}, {200, 100, 50}};
    // Fewer alpha entries than colours: the rest are opaque.
    const FBytes PaletteAlpha = {0, 128, 255};
    // At 4 bits the five pixels of a row take 3 bytes, with half a byte spare, so this also covers
    // rows that end inside a byte.
    for (int BitDepth : {4, 8})
    {
        FPngSpec Spec{5, 4, PNG_COLOR_TYPE_PALETTE, BitDepth, false};
        Spec.Palette = Palette;
        Spec.PaletteAlpha = PaletteAlpha;
        std::vector<FPixel> Expected;
        for (int Y = 0; Y < 4; ++Y)
        {
            std::vector<uint32> Indices;
            for (int X = 0; X < 5; ++X)
            {
                const uint32 I = uint32(X + Y) % 5;
                Indices.push_back(I);
                const png_color& C = Palette[I];
                // Index 1, for example, is pure green with alpha 128, so {0, 255, 0, 128} is
                // expected. Indices 3 and 4 have no alpha entry and come out as 255.
                Expected.push_back(
                    {C.blue, C.green, C.red, I < PaletteAlpha.size() ? PaletteAlpha[I] : uint8(255)});
            }
            Spec.Rows.push_back(PackPngRow(Indices, BitDepth));
        }
        ExpectPixels(Decode(EImageFormat::PNG, WritePng(Spec)), 5, 4, Expected, "palette");
    }

    FPngSpec Gray{3, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{7, 8, 7}}};
    // The fields of png_color_16 are index, red, green, blue and gray, so the 7 is the gray key.
    // Only the two pixels of exactly 7 turn transparent; the 8 between them stays opaque.
    Gray.TransparentColor = png_color_16{0, 0, 0, 0, 7};
    ExpectPixels(Decode(EImageFormat::PNG, WritePng(Gray)), 3, 1,
                 {{7, 7, 7, 0}, {8, 8, 8, 255}, {7, 7, 7, 0}}, "gray key");

    FPngSpec Rgb{2, 1, PNG_COLOR_TYPE_RGB, 8, false, {{1, 2, 3, 1, 2, 4}}};
    // Here red, green and blue are 1, 2, 3. The second pixel differs from the key by one in blue
    // alone, so the whole colour has to match.
    Rgb.TransparentColor = png_color_16{0, 1, 2, 3, 0};
    ExpectPixels(Decode(EImageFormat::PNG, WritePng(Rgb)), 2, 1, {{3, 2, 1, 0}, {4, 2, 1, 255}}, "rgb key");
}

TEST(ImageWrapperPngTest, CutOrCorruptFilesAreRejected)
{
    // Interlaced, so a cut near the end takes away rows scattered over the image and not just the
    // bottom ones.
    const FBytes File = MakePng(PNG_COLOR_TYPE_RGBA, 8, true).File;
    ExpectCutsRejected(EImageFormat::PNG, File);

    FBytes BadCrc = File;
    // The checksum starts at byte 29: 8 of signature, 4 of length, 4 of type and 13 of header
    // data.
    BadCrc[29] ^= 1; // inside the IHDR checksum
    EXPECT_FALSE(Accepts(EImageFormat::PNG, BadCrc));

    // Image data that ends before the last row, with the chunk list itself intact.
    FPngSpec Short{4, 4,     PNG_COLOR_TYPE_GRAY,
                   8, false, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 1, 2, 3}, {4, 5, 6, 7}}};
    FBytes ShortFile = WritePng(Short);
    // Bytes 16 to 19 are the width, which goes from 4 to 5. With its filter byte each row now
    // needs 6 bytes, 24 for four rows, while the data unpacks to 20.
    png_uint_32 Wrong = png_get_uint_32(&ShortFile[16]) + 1;
    png_save_uint_32(&ShortFile[16], Wrong);
    // The header checksum covers the type and the 13 data bytes, 17 from byte 12, and has to match
    // the new width. Otherwise the file would be refused for its checksum and the short data would
    // go untested.
    png_save_uint_32(&ShortFile[29], uint32(crc32(crc32(0, nullptr, 0), &ShortFile[12], 17)));
    EXPECT_FALSE(Accepts(EImageFormat::PNG, ShortFile));
}

TEST(ImageWrapperPngTest, SizeLimitsHoldForRealImages)
{
    const auto BlankGray1 = [](png_uint_32 W, png_uint_32 H)
    {
        FPngSpec Spec{W, H, PNG_COLOR_TYPE_GRAY, 1, false};
        // One bit per pixel keeps these complete images small: a row of 16385 pixels takes 2049
        // bytes. They are sound files, so their size is the only reason to refuse them.
        Spec.Rows.assign(H, FBytes((W + 7) / 8, 0));
        return WritePng(Spec);
    };
    EXPECT_FALSE(Accepts(EImageFormat::PNG, BlankGray1(16385, 1)));
    EXPECT_FALSE(Accepts(EImageFormat::PNG, BlankGray1(1, 16385)));
    // 8193 * 8193 is 67,125,249 against 67,108,864. Each side alone is well under the 16385
    // refused above, so this needs a separate limit on the area.
    EXPECT_FALSE(Accepts(EImageFormat::PNG, BlankGray1(8193, 8193))); // just over 2^26 pixels

    // A flat image compresses close to deflate's limit; the plausibility check must still let it in.
    FPngSpec Flat{4096, 4096, PNG_COLOR_TYPE_GRAY, 8, false};
    // 16,777,216 zero pixels shrink to a very small file. A check that compares the declared size
    // with the file size must allow for that ratio.
    Flat.Rows.assign(4096, FBytes(4096, 0));
    const FDecoded D = Decode(EImageFormat::PNG, WritePng(Flat));
    ASSERT_TRUE(D.bOk);
    EXPECT_EQ(D.Width, 4096);
    // The last pixel of the last row shows that the data was unpacked to its very end.
    EXPECT_EQ(D.At(4095, 4095), (FPixel{0, 0, 0, 255}));
}

// ---------------------------------------------------------------------------------------------------------
// JPEG

// 16x16 in four 8x8 blocks: red, green, blue and mid gray.
const FPixel QuadrantColors[4] = {{0, 0, 255, 255}, {0, 255, 0, 255}, {255, 0, 0, 255}, {128, 128, 128, 255}};
// The row of blocks counts twice: pixel (12, 3) gives 0 * 2 + 1 = 1, green, and (3, 12) gives 1 *
// 2 + 0 = 2, blue.
int Quadrant(int X, int Y)
{
    return (Y / 8) * 2 + X / 8;
}

TEST(ImageWrapperJpegTest, ColourSpacesDecodeToBgra8)
{
    // The same quadrants as inverted ink amounts, the way Adobe stores them (libjpeg marks CMYK
    // files as Adobe's).
    const FPixel QuadrantCmyk[4] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 128}};
    FBytes Rgb, Cmyk;
    for (int Y = 0; Y < 16; ++Y)
    {
        for (int X = 0; X < 16; ++X)
        {
            const FPixel& C = QuadrantColors[Quadrant(X, Y)];
            // The colours are stored blue first and the encoder is given RGB, so the order is
            // turned round here.
            Rgb.insert(Rgb.end(), {C[2], C[1], C[0]});
            // FPixel serves here as four ink bytes, C, M, Y, K, where 255 means no ink. {255, 0,
            // 0, 255} is full magenta and yellow, which makes red; {255, 255, 255, 128} is about
            // half black, which makes mid gray.
            Cmyk.insert(Cmyk.end(), QuadrantCmyk[Quadrant(X, Y)].begin(), QuadrantCmyk[Quadrant(X, Y)].end());
        }
    }
    const struct
    {
        const char* Name;
        FBytes File;
    } Cases[] = {
        {"YCbCr", TestImages::EncodeJpeg(16, 16, 3, JCS_RGB, Rgb)},
        {"RGB", TestImages::EncodeJpeg(16, 16, 3, JCS_RGB, Rgb, JCS_RGB)},
        {"YCbCr progressive", TestImages::EncodeJpeg(16, 16, 3, JCS_RGB, Rgb, std::nullopt, true)},
        {"CMYK", TestImages::EncodeJpeg(16, 16, 4, JCS_CMYK, Cmyk)},
        {"YCCK", TestImages::EncodeJpeg(16, 16, 4, JCS_CMYK, Cmyk, JCS_YCCK)},
    };
    for (const auto& Case : Cases)
    {
        const FDecoded D = Decode(EImageFormat::JPEG, Case.File);
        ASSERT_TRUE(D.bOk) << Case.Name;
        ASSERT_EQ(D.Width, 16);
        ASSERT_EQ(D.Height, 16);
        for (int Y = 0; Y < 16; ++Y)
        {
            for (int X = 0; X < 16; ++X)
            {
                // JPEG loses detail, so each channel may be off by up to 6 levels.
                ExpectNear(D.At(X, Y), QuadrantColors[Quadrant(X, Y)], 6, Case.Name, X, Y);
            }
        }
    }

    // The grayscale wrapper keeps only luma: 0.299 R + 0.587 G + 0.114 B.
    const FDecoded Gray = Decode(EImageFormat::GrayscaleJPEG, Cases[0].File);
    ASSERT_TRUE(Gray.bOk);
    // In the order of the quadrants; green, for example, is 0.587 * 255 = 149.7, given here as
    // 150.
    const uint8 Lumas[4] = {77, 150, 29, 128};
    for (int Y = 0; Y < 16; ++Y)
    {
        for (int X = 0; X < 16; ++X)
        {
            const uint8 L = Lumas[Quadrant(X, Y)];
            ExpectNear(Gray.At(X, Y), {L, L, L, 255}, 6, "grayscale wrapper", X, Y);
        }
    }
}

TEST(ImageWrapperJpegTest, GrayJpegKeepsItsGradient)
{
    const int W = 24, H = 16;
    FBytes Pixels;
    for (int Y = 0; Y < H; ++Y)
    {
        for (int X = 0; X < W; ++X)
        {
            // The largest value is 23 * 10 + 15 = 245, so the gradient does not wrap round at 256.
            // A wrap would make a hard edge that JPEG could not keep within the 4 levels allowed
            // below.
            Pixels.push_back(uint8(X * 10 + Y));
        }
    }
    const FBytes File = TestImages::EncodeJpeg(W, H, 1, JCS_GRAYSCALE, Pixels, std::nullopt, false, 95);
    std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(EImageFormat::JPEG);
    ASSERT_TRUE(Wrapper->SetCompressed(File.data(), int64(File.size())));
    EXPECT_EQ(Wrapper->GetWidth(), W);
    EXPECT_EQ(Wrapper->GetHeight(), H);
    std::vector<uint8> Bgra, Gray;
    ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Bgra));
    // A second GetRaw on the same wrapper in another format works because the first one left the
    // decoded image in place.
    ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::Gray, 8, Gray));
    ASSERT_EQ(Gray.size(), size_t(W * H));
    for (size_t I = 0; I < Gray.size(); ++I)
    {
        EXPECT_NEAR(Gray[I], Pixels[I], 4) << "pixel " << I;
        EXPECT_EQ(Bgra[I * 4], Gray[I]);
        EXPECT_EQ(Bgra[I * 4 + 1], Gray[I]);
        EXPECT_EQ(Bgra[I * 4 + 2], Gray[I]);
        EXPECT_EQ(Bgra[I * 4 + 3], 255);
    }
}

TEST(ImageWrapperJpegTest, CutFilesAndHugeHeadersAreRejected)
{
    FBytes Rgb(16 * 16 * 3);
    for (size_t I = 0; I < Rgb.size(); ++I)
    {
        Rgb[I] = uint8(I * 7);
    }
    ExpectCutsRejected(EImageFormat::JPEG, TestImages::EncodeJpeg(16, 16, 3, JCS_RGB, Rgb));
    ExpectCutsRejected(EImageFormat::JPEG,
                       TestImages::EncodeJpeg(16, 16, 3, JCS_RGB, Rgb, std::nullopt, true));

    // The number of samples is the same for 16385 by 8 and 8 by 16385, so one buffer serves both
    // files.
    const FBytes Wide(16385 * 8, 0);
    EXPECT_FALSE(Accepts(EImageFormat::JPEG, TestImages::EncodeJpeg(16385, 8, 1, JCS_GRAYSCALE, Wide)));
    EXPECT_FALSE(Accepts(EImageFormat::JPEG, TestImages::EncodeJpeg(8, 16385, 1, JCS_GRAYSCALE, Wide)));
}

TEST(ImageWrapperJpegTest, ScanDataThatRunsOutBeforeTheEndMarkerIsRejected)
{
    // 625 bytes declaring 16,384 by 4,096 pixels, with the end marker right after the scan header.
    const std::vector<unsigned char> Empty = TestData::Read("jpeg_16384x4096_no_scan_data_eoi.jpg");
    // Confirms that the stored file is the one described, so that an empty or swapped file cannot
    // pass the refusal below by accident.
    ASSERT_EQ(Empty.size(), 625u);
    EXPECT_FALSE(Accepts(EImageFormat::JPEG, FBytes(Empty.begin(), Empty.end())));

    // Real scan data cut at several points, each followed by an end marker so the file looks whole.
    FBytes Rgb(64 * 64 * 3);
    for (size_t I = 0; I < Rgb.size(); ++I)
    {
        Rgb[I] = uint8(I * 13 + I / 191);
    }
    for (const bool bProgressive : {false, true})
    {
        const FBytes File = TestImages::EncodeJpeg(64, 64, 3, JCS_RGB, Rgb, std::nullopt, bProgressive);
        ASSERT_TRUE(Accepts(EImageFormat::JPEG, File));
        size_t ScanStart = 0;
        // Looks for the first start-of-scan marker, FF DA. A progressive file has several scans,
        // and ScanBytes then also takes in the headers and tables of the later ones.
        for (size_t I = 0; I + 1 < File.size(); ++I)
        {
            if (File[I] == 0xFF && File[I + 1] == 0xDA)
            {
                // The big-endian length after the marker counts its own two bytes but not the
                // marker. With the marker at 600 and a length of 12, the coded data starts at 600
                // + 2 + 12 = 614.
                ScanStart = I + 2 + (size_t(File[I + 2]) << 8 | File[I + 3]);
                break;
            }
        }
        ASSERT_GT(ScanStart, 0u);
        // The 2 is the end marker FF D9, which closes the file and is not scan data.
        const size_t ScanBytes = File.size() - 2 - ScanStart;
        for (const size_t Kept : {size_t(0), size_t(1), ScanBytes / 3, ScanBytes * 2 / 3})
        {
            FBytes Cut(File.begin(), File.begin() + long(ScanStart + Kept));
            // With this marker in place, looking at the last two bytes is not enough to find the
            // cut. libjpeg on its own only warns when scan data runs out and fills in the rest, so
            // the wrapper has to turn that case into a refusal.
            Cut.insert(Cut.end(), {0xFF, 0xD9});
            EXPECT_FALSE(Accepts(EImageFormat::JPEG, Cut))
                << Kept << " of " << ScanBytes << (bProgressive ? " progressive" : "");
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// BMP, and the DIBs inside icons

struct FDibSpec
{
    // The defaults give a plain 24-bit image whose rows need padding: 11 pixels are 33 bytes,
    // stored as 36.
    uint32 HeaderSize = 40;
    int32 Width = 11;
    int32 Height = 3;
    bool bTopDown = false;
    uint16 BitCount = 24;
    uint32 Compression = 0;
    // Red, green, blue, alpha. Written only when Compression is 3 or 6.
    std::array<uint32, 4> Masks{};
    // How many palette entries the header claims, independent of Palette.size(). The 1-bit case
    // leaves it at 0, which stands for the full two colours.
    uint32 ColorsUsed = 0;
    std::vector<uint32> Palette; // 0xRRGGBB
    // Gives the raw stored value of a pixel, not a colour: a palette index up to 8 bits, packed
    // channels above that. Y counts from the top whatever bTopDown says. It must be set before
    // BuildDib runs, as calling an empty std::function throws.
    std::function<uint32(int32 X, int32 Y)> Pixel;
};

// Header, masks, palette and pixel rows. An icon's header counts its mask rows in the height.
FBytes BuildDib(const FDibSpec& S, bool bIcon = false)
{
    FBytes B;
    PutU32(B, S.HeaderSize);
    PutU32(B, uint32(S.Width));
    // An icon 5 rows high is written as 10. This only sets the number; IconDib appends the mask
    // rows.
    const int32 Height = S.Height * (bIcon ? 2 : 1);
    // A negative height is how a DIB says that its first stored row is the top one.
    PutU32(B, uint32(S.bTopDown ? -Height : Height));
    PutU16(B, 1);
    PutU16(B, S.BitCount);
    PutU32(B, S.Compression);
    PutU32(B, 0);
    PutU32(B, 2835);
    PutU32(B, 2835);
    PutU32(B, S.ColorsUsed);
    PutU32(B, 0);
    // 3 means three channel masks, 6 means masks with alpha as a fourth.
    const bool bBitFields = S.Compression == 3 || S.Compression == 6;
    if (S.HeaderSize > 40)
    {
        // Longer headers hold the masks inside themselves from byte 40, so the fields must be
        // written even without bit fields, as zeros. For a 124-byte header this reaches byte 56
        // and the resize below fills the other 68. That resize works because B holds nothing but
        // the header so far.
        for (uint32 I = 0; I < 4 && 40 + I * 4 < S.HeaderSize; ++I)
        {
            PutU32(B, bBitFields ? S.Masks[I] : 0);
        }
        B.resize(S.HeaderSize, 0);
    }
    else if (bBitFields)
    {
        // A 40-byte header has no room for masks, so they follow it, ahead of any palette.
        for (int I = 0; I < (S.Compression == 6 ? 4 : 3); ++I)
        {
            PutU32(B, S.Masks[I]);
        }
    }
    for (uint32 C : S.Palette)
    {
        // Writing 0xRRGGBB low byte first gives the blue, green, red, 0 order of palette entries:
        // 0x0A141E becomes 1E 14 0A 00.
        PutU32(B, C);
    }
    for (int32 Row = 0; Row < S.Height; ++Row)
    {
        // Of three rows stored bottom-up, the first in the file is Y = 2.
        const int32 Y = S.bTopDown ? Row : S.Height - 1 - Row;
        // Rows are padded to 4 bytes: 11 pixels of 24 bits are 264 bits, (264 + 31) / 32 = 9
        // words, 36 bytes. At 4 bits they are 44 bits and take 8 bytes.
        FBytes Line((size_t(S.Width) * S.BitCount + 31) / 32 * 4, 0);
        for (int32 X = 0; X < S.Width; ++X)
        {
            const uint32 V = S.Pixel(X, Y);
            const size_t Bit = size_t(X) * S.BitCount;
            if (S.BitCount <= 8)
            {
                // Leftmost pixel in the highest bits, as in PackPngRow; V must fit in BitCount
                // bits.
                Line[Bit / 8] |= uint8(V << (8 - S.BitCount - Bit % 8));
            }
            else
            {
                for (int I = 0; I < S.BitCount / 8; ++I)
                {
                    Line[Bit / 8 + I] = uint8(V >> (8 * I));
                }
            }
        }
        Append(B, Line);
    }
    return B;
}

FBytes BuildBmp(const FDibSpec& S)
{
    const FBytes Dib = BuildDib(S);
    // Worked out from the end, whole size less the rows, so that header, masks and palette need
    // not be added up again. For the default spec that is 14 + 148 - 36 * 3 = 54.
    const uint32 PixelOffset =
        uint32(14 + Dib.size() - ((size_t(S.Width) * S.BitCount + 31) / 32 * 4) * S.Height);
    FBytes B = {'B', 'M'};
    PutU32(B, uint32(14 + Dib.size()));
    PutU32(B, 0);
    PutU32(B, PixelOffset);
    Append(B, Dib);
    return B;
}

// One pixel layout. Raw and Expected are parallel and must be equally long: entry k of Raw is what
// goes into the file, entry k of Expected is the BGRA it must decode to.
struct FBmpCase
{
    const char* Name;
    FDibSpec Spec;
    std::vector<uint32> Raw; // what each colour index is written as
    std::vector<FPixel> Expected;
};

// These four colours appear again below in BGRA order; the two lists must be changed together.
// 0x0A141E is red 10, green 20, blue 30.
const std::vector<uint32> TestPalette = {0x0A141E, 0xC86432, 0x00FF80, 0xFFFFFF};
const std::vector<FPixel> TestPaletteBgra = {
    {30, 20, 10, 255}, {50, 100, 200, 255}, {128, 255, 0, 255}, {255, 255, 255, 255}};

std::vector<FBmpCase> BmpCases()
{
    // Neither helper sets Pixel; the test that walks the cases does, because the pattern depends
    // on Raw.
    const auto Palette = [](uint16 Bits, std::vector<uint32> Colors, uint32 Used)
    {
        FDibSpec S;
        S.BitCount = Bits;
        S.Palette = std::move(Colors);
        S.ColorsUsed = Used;
        return S;
    };
    const auto Direct = [](uint16 Bits, uint32 HeaderSize, uint32 Compression, std::array<uint32, 4> Masks)
    {
        FDibSpec S;
        S.BitCount = Bits;
        S.HeaderSize = HeaderSize;
        S.Compression = Compression;
        S.Masks = Masks;
        return S;
    };
    FDibSpec TopDown24 = Direct(24, 40, 0, {});
    TopDown24.bTopDown = true;
    FDibSpec TopDown8 = Palette(8, TestPalette, 4);
    TopDown8.bTopDown = true;
    const std::vector<uint32> Indices = {0, 1, 2, 3};
    // Short channels scale to 0..255 with rounding. In 555, 0x7C10 has red 31, which gives 255,
    // and blue 16, which gives 16 * 255 / 31 = 131.6, so 132. In 565, green 32 of 63 gives 130. In
    // 4444, alpha 8 gives 136. In plain 32-bit files the fourth byte counts as alpha once some
    // pixel has it set; if it is zero throughout, the image is opaque.
    return {
        {"8-bit palette", Palette(8, TestPalette, 4), Indices, TestPaletteBgra},
        {"8-bit palette top-down", TopDown8, Indices, TestPaletteBgra},
        {"4-bit palette", Palette(4, TestPalette, 4), Indices, TestPaletteBgra},
        {"1-bit palette",
         Palette(1, {0x0A141E, 0xC86432}, 0),
         {0, 1},
         {TestPaletteBgra[0], TestPaletteBgra[1]}},
        {"24-bit", Direct(24, 40, 0, {}), TestPalette, TestPaletteBgra},
        {"24-bit top-down", TopDown24, TestPalette, TestPaletteBgra},
        {"24-bit V5 header", Direct(24, 124, 0, {}), TestPalette, TestPaletteBgra},
        {"32-bit, alpha byte all zero", Direct(32, 40, 0, {}), TestPalette, TestPaletteBgra},
        {"32-bit with alpha",
         Direct(32, 40, 0, {}),
         {0xFF0A141E, 0x80C86432, 0x0000FF80, 0x40FFFFFF},
         {{30, 20, 10, 255}, {50, 100, 200, 128}, {128, 255, 0, 0}, {255, 255, 255, 64}}},
        {"32-bit V5 bit fields in R, G, B, A byte order",
         Direct(32, 124, 3, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}),
         {0xFF1E140A, 0x803264C8, 0x0080FF00, 0x40FFFFFF},
         {{30, 20, 10, 255}, {50, 100, 200, 128}, {128, 255, 0, 0}, {255, 255, 255, 64}}},
        {"32-bit bit fields without alpha ignore the spare byte",
         Direct(32, 40, 3, {0xFF0000, 0xFF00, 0xFF, 0}),
         {0x7F0A141E, 0x01C86432, 0xFF00FF80, 0x00FFFFFF},
         TestPaletteBgra},
        {"32-bit alpha bit fields after a short header",
         Direct(32, 40, 6, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}),
         {0xFF0A141E, 0x80C86432, 0x0000FF80, 0x40FFFFFF},
         {{30, 20, 10, 255}, {50, 100, 200, 128}, {128, 255, 0, 0}, {255, 255, 255, 64}}},
        {"16-bit 555",
         Direct(16, 40, 0, {}),
         {0x7C10, 0x03E0, 0x4210, 0x7FFF},
         {{132, 0, 255, 255}, {0, 255, 0, 255}, {132, 132, 132, 255}, {255, 255, 255, 255}}},
        {"16-bit 565 bit fields",
         Direct(16, 40, 3, {0xF800, 0x07E0, 0x001F, 0}),
         {0xF810, 0x07E0, 0x8410, 0xFFFF},
         {{132, 0, 255, 255}, {0, 255, 0, 255}, {132, 130, 132, 255}, {255, 255, 255, 255}}},
        {"16-bit 4444 with alpha in a V4 header",
         Direct(16, 108, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}),
         {0xFF08, 0x80F0, 0x0123, 0x4FFF},
         {{136, 0, 255, 255}, {0, 255, 0, 136}, {51, 34, 17, 0}, {255, 255, 255, 68}}},
    };
}

TEST(ImageWrapperBmpTest, KnownPixelsDecodeInEveryLayout)
{
    // Taken by value, since the next lines set Pixel on the copy. The lambda refers to that copy,
    // so it may only be called within this round.
    for (FBmpCase Case : BmpCases())
    {
        const size_t N = Case.Raw.size();
        // The same index picks the raw value here and the expected colour below: pixel (3, 1) with
        // four values is (3 + 2) % 4 = 1. The pattern moves by two from one row to the next.
        Case.Spec.Pixel = [&](int32 X, int32 Y) { return Case.Raw[size_t(X + 2 * Y) % N]; };
        std::vector<FPixel> Expected;
        for (int32 Y = 0; Y < Case.Spec.Height; ++Y)
        {
            for (int32 X = 0; X < Case.Spec.Width; ++X)
            {
                Expected.push_back(Case.Expected[size_t(X + 2 * Y) % N]);
            }
        }
        const FBytes File = BuildBmp(Case.Spec);
        ExpectPixels(Decode(EImageFormat::BMP, File), Case.Spec.Width, Case.Spec.Height, Expected, Case.Name);
        ExpectCutsRejected(EImageFormat::BMP, File);
    }
}

TEST(ImageWrapperBmpTest, HostileHeadersAreRejected)
{
    FDibSpec Spec;
    Spec.BitCount = 8;
    Spec.Palette = TestPalette;
    Spec.ColorsUsed = 4;
    Spec.Pixel = [](int32 X, int32 Y) { return uint32(X + Y) % 4; };
    // This file has 106 bytes: 54 of headers, 16 of palette and three rows of 12. The patches
    // build on that: a height of 4 would need rows up to byte 118, a header size of 124 would end
    // at 138, and two palette colours are too few for the indices 0 to 3 in use.
    const FBytes Good = BuildBmp(Spec);
    ASSERT_TRUE(Accepts(EImageFormat::BMP, Good));

    // Offsets in the file: 10 pixel offset, 14 header size, 18 width, 22 height, 28 bit count,
    // 30 compression, 46 colours used, 54 palette.
    const struct
    {
        const char* Name;
        std::function<void(FBytes&)> Patch;
    } Cases[] = {
        {"pixel offset past the end", [](FBytes& B) { SetU32(B, 10, uint32(B.size() + 1)); }},
        {"pixel offset at the far end", [](FBytes& B) { SetU32(B, 10, 0xFFFFFFFF); }},
        {"unknown header size", [](FBytes& B) { SetU32(B, 14, 64); }},
        {"header longer than the file", [](FBytes& B) { SetU32(B, 14, 124); }},
        {"zero width", [](FBytes& B) { SetU32(B, 18, 0); }},
        {"negative width", [](FBytes& B) { SetU32(B, 18, uint32(-11)); }},
        {"zero height", [](FBytes& B) { SetU32(B, 22, 0); }},
        {"most negative height", [](FBytes& B) { SetU32(B, 22, 0x80000000); }},
        {"too wide", [](FBytes& B) { SetU32(B, 18, 16385); }},
        {"too many pixels", [](FBytes& B) { SetU32(B, 18, 8193), SetU32(B, 22, 8193); }},
        {"rows past the end", [](FBytes& B) { SetU32(B, 22, 4); }},
        {"run-length coded", [](FBytes& B) { SetU32(B, 30, 1); }},
        {"bit fields on a palette image", [](FBytes& B) { SetU32(B, 30, 3); }},
        {"odd bit count", [](FBytes& B) { B[28] = 7; }},
        {"palette index out of range", [](FBytes& B) { SetU32(B, 46, 2); }},
        {"more than 256 colours", [](FBytes& B) { SetU32(B, 46, 257); }},
        {"palette past the end", [](FBytes& B) { SetU32(B, 46, 200); }},
    };
    for (const auto& Case : Cases)
    {
        // Each case starts from the accepted file again, so a refusal is down to that one patch.
        FBytes Bad = Good;
        Case.Patch(Bad);
        EXPECT_FALSE(Accepts(EImageFormat::BMP, Bad)) << Case.Name;
    }

    FDibSpec Holes;
    Holes.BitCount = 16;
    Holes.Compression = 3;
    // The red mask has bits at both ends of the value with a hole between them. A channel has to
    // be one unbroken run of bits to be shifted and scaled as a number.
    Holes.Masks = {0xF00F, 0x0F00, 0x00F0, 0};
    Holes.Pixel = [](int32, int32) { return 0u; };
    EXPECT_FALSE(Accepts(EImageFormat::BMP, BuildBmp(Holes))) << "mask with a gap";
}

TEST(ImageWrapperBmpTest, AHeaderWithNothingAfterItIsRejectedWithinItsBytes)
{
    // The palette of a 32-bit file without one starts at the end of the buffer; the standard library's
    // own checks (on in the sanitizer build) catch any look one past it.
    const std::vector<unsigned char> File = TestData::Read("bmp-span-one-past-end.bmp");
    // 54 bytes are just the 14-byte file header and the 40-byte DIB header.
    ASSERT_EQ(File.size(), 54u);
    EXPECT_FALSE(Accepts(EImageFormat::BMP, FBytes(File.begin(), File.end())));
    FDibSpec Spec;
    Spec.BitCount = 24;
    Spec.Pixel = [](int32, int32) { return 0u; };
    const FBytes Full = BuildBmp(Spec);
    // The same situation with 24 bits: the pixel offset is 54, which is now exactly the end, so
    // not one row is there.
    EXPECT_FALSE(Accepts(EImageFormat::BMP, Cut(Full, 54)));
}

// ---------------------------------------------------------------------------------------------------------
// ICO

struct FIcoEntry
{
    // Width, Height and BitCount go into the directory as they are and may disagree with Data,
    // which is either an IconDib result or a whole PNG file.
    uint8 Width;
    uint8 Height;
    uint16 BitCount;
    FBytes Data;
};

FBytes BuildIco(const std::vector<FIcoEntry>& Entries)
{
    FBytes B;
    PutU16(B, 0);
    PutU16(B, 1);
    PutU16(B, uint32(Entries.size()));
    // The data follows the 6-byte header and 16 bytes per directory entry, so with two entries the
    // first image starts at 38. Images must be appended in directory order for the offsets to
    // hold.
    uint32 Offset = uint32(6 + 16 * Entries.size());
    for (const FIcoEntry& E : Entries)
    {
        B.insert(B.end(), {E.Width, E.Height, 0, 0});
        PutU16(B, 1);
        PutU16(B, E.BitCount);
        PutU32(B, uint32(E.Data.size()));
        PutU32(B, Offset);
        Offset += uint32(E.Data.size());
    }
    for (const FIcoEntry& E : Entries)
    {
        Append(B, E.Data);
    }
    return B;
}

// The AND mask rows, bottom-up; a set bit is a transparent pixel.
FBytes BuildIconMask(int32 Width, int32 Height, const std::function<bool(int32, int32)>& Transparent)
{
    // One bit per pixel, padded to 4 bytes: 9 pixels need 2 bytes and get 4.
    const size_t Stride = size_t(Width + 31) / 32 * 4;
    FBytes Mask(Stride * Height, 0);
    for (int32 Y = 0; Y < Height; ++Y)
    {
        for (int32 X = 0; X < Width; ++X)
        {
            if (Transparent(X, Y))
            {
                // The highest bit is the leftmost pixel. For a 9 by 5 mask, pixel (8, 0) is in the
                // last stored row: byte 4 * 4 + 1 = 17, bit 0x80.
                Mask[size_t(Height - 1 - Y) * Stride + X / 8] |= uint8(0x80 >> (X % 8));
            }
        }
    }
    return Mask;
}

FBytes IconDib(FDibSpec Spec, const std::function<bool(int32, int32)>& Transparent)
{
    // Passing true doubles the height in the header, which accounts for the mask rows appended
    // next. Leaving out either step would make header and data disagree.
    FBytes Dib = BuildDib(Spec, true);
    Append(Dib, BuildIconMask(Spec.Width, Spec.Height, Transparent));
    return Dib;
}

TEST(ImageWrapperIcoTest, LargestEntryDecodesWithItsMask)
{
    FDibSpec Small;
    Small.Width = Small.Height = 2;
    Small.BitCount = 8;
    Small.Palette = TestPalette;
    Small.ColorsUsed = 4;
    Small.Pixel = [](int32, int32) { return 0u; };

    FDibSpec Large;
    Large.Width = 9;
    Large.Height = 5;
    Large.Pixel = [](int32 X, int32 Y) { return TestPalette[size_t(X + Y) % 4]; };
    const auto Transparent = [](int32 X, int32 Y) { return (X + Y) % 3 == 0; };

    // The small entry comes first, so a decoder that just takes the first one would give 2 by 2
    // and not 9 by 5.
    const FBytes File = BuildIco({{2, 2, 8, IconDib(Small, [](int32, int32) { return false; })},
                                  {9, 5, 24, IconDib(Large, Transparent)}});
    std::vector<FPixel> Expected;
    for (int32 Y = 0; Y < 5; ++Y)
    {
        for (int32 X = 0; X < 9; ++X)
        {
            FPixel P = TestPaletteBgra[size_t(X + Y) % 4];
            // A 24-bit image has no alpha, so the mask alone decides: (0, 0) is transparent and
            // (1, 0) opaque. The colour under a transparent pixel is kept.
            P[3] = Transparent(X, Y) ? 0 : 255;
            Expected.push_back(P);
        }
    }
    ExpectPixels(Decode(EImageFormat::ICO, File), 9, 5, Expected, "24-bit with mask");
    ExpectCutsRejected(EImageFormat::ICO, File);

    // With real alpha the mask is only for old systems and must not punch holes.
    FDibSpec Alpha;
    Alpha.Width = Alpha.Height = 3;
    Alpha.BitCount = 32;
    // Alpha is 0 in the first column and 0x80 elsewhere, so the channel is not zero throughout and
    // counts as real. The mask bit at (2, 1) is set, as 3 % 3 is 0, yet that pixel keeps its 0x80.
    Alpha.Pixel = [](int32 X, int32) { return X == 0 ? 0x00FFFFFFu : 0x80102030u; };
    const FDecoded D = Decode(EImageFormat::ICO, BuildIco({{3, 3, 32, IconDib(Alpha, Transparent)}}));
    ASSERT_TRUE(D.bOk);
    EXPECT_EQ(D.At(0, 0), (FPixel{255, 255, 255, 0}));
    EXPECT_EQ(D.At(2, 1), (FPixel{0x30, 0x20, 0x10, 0x80})); // under a set mask bit
}

TEST(ImageWrapperIcoTest, PngEntryDecodes)
{
    FDibSpec Small;
    Small.Width = Small.Height = 2;
    Small.Pixel = [](int32, int32) { return 0u; };
    const FPngFixture Png = MakePng(PNG_COLOR_TYPE_RGBA, 8, false);
    // Size bytes of 0 stand for 256: the PNG entry is the larger one.
    const FBytes File =
        BuildIco({{2, 2, 24, IconDib(Small, [](int32, int32) { return false; })}, {0, 0, 32, Png.File}});
    // The size comes from the PNG, 13 by 11, though the directory claims 256 by 256.
    ExpectPixels(Decode(EImageFormat::ICO, File), 13, 11, Png.Expected, "png entry");
    ExpectCutsRejected(EImageFormat::ICO, File);
}

TEST(ImageWrapperIcoTest, HostileDirectoriesAreRejected)
{
    FDibSpec Spec;
    Spec.Width = Spec.Height = 2;
    Spec.Pixel = [](int32, int32) { return 0u; };
    // The image starts at 6 + 16 = 22, with its size stored at byte 14 and its offset at 18. The
    // DIB has 40 bytes of header, two rows of 8 and two mask rows of 4. Setting its height to 8
    // asks for four of each, 48 bytes where 24 are left.
    const FBytes Good = BuildIco({{2, 2, 24, IconDib(Spec, [](int32, int32) { return false; })}});
    ASSERT_TRUE(Accepts(EImageFormat::ICO, Good));
    const struct
    {
        const char* Name;
        std::function<void(FBytes&)> Patch;
    } Cases[] = {
        {"no entries", [](FBytes& B) { B[4] = 0; }},
        {"more entries than the file holds", [](FBytes& B) { B[4] = 200; }},
        {"cursor", [](FBytes& B) { B[2] = 2; }},
        {"entry size past the end", [](FBytes& B) { SetU32(B, 14, 0xFFFFFFF0); }},
        {"entry offset past the end", [](FBytes& B) { SetU32(B, 18, 0xFFFFFFF0); }},
        {"DIB taller than its entry", [](FBytes& B) { SetU32(B, 22 + 8, 8); }},
        {"DIB header too short", [](FBytes& B) { SetU32(B, 22, 12); }},
    };
    for (const auto& Case : Cases)
    {
        FBytes Bad = Good;
        Case.Patch(Bad);
        EXPECT_FALSE(Accepts(EImageFormat::ICO, Bad)) << Case.Name;
    }
}

TEST(ImageWrapperIcoTest, AFileCutShortAfterTheDecodedEntryIsRejected)
{
    FDibSpec Large;
    Large.Width = Large.Height = 16;
    Large.Pixel = [](int32 X, int32 Y) { return uint32(X * 16 + Y); };
    FDibSpec Small;
    Small.Width = Small.Height = 2;
    Small.Pixel = [](int32, int32) { return 0u; };
    const auto Opaque = [](int32, int32) { return false; };
    // The decoded (largest) entry comes first, so every cut past it leaves that entry whole.
    const FBytes File = BuildIco({{16, 16, 24, IconDib(Large, Opaque)}, {2, 2, 24, IconDib(Small, Opaque)}});
    ExpectCutsRejected(EImageFormat::ICO, File);
    EXPECT_FALSE(Accepts(EImageFormat::ICO, Cut(File, File.size() - 1)));
}

// ---------------------------------------------------------------------------------------------------------
// ICNS

FBytes IcnsEntry(const char* Type, const FBytes& Data)
{
    // Type must have at least four characters, of which four are copied; shorter names are padded,
    // as in "TOC ".
    FBytes B(Type, Type + 4);
    // The length includes the 8 bytes of type and length, so an entry with 8 bytes of data says
    // 16. The container below counts in the same way.
    PutU32BE(B, uint32(8 + Data.size()));
    Append(B, Data);
    return B;
}

FBytes BuildIcns(const std::vector<FBytes>& Entries)
{
    FBytes Body;
    for (const FBytes& E : Entries)
    {
        Append(Body, E);
    }
    FBytes B = {'i', 'c', 'n', 's'};
    PutU32BE(B, uint32(8 + Body.size()));
    Append(B, Body);
    return B;
}

TEST(ImageWrapperIcnsTest, LargestPngEntryDecodes)
{
    const FPngFixture Large = MakePng(PNG_COLOR_TYPE_RGBA, 8, false);
    const FPngFixture Small = MakePng(PNG_COLOR_TYPE_GRAY, 8, false);
    FPngSpec Tiny{2, 2, PNG_COLOR_TYPE_GRAY, 8, false, {{1, 2}, {3, 4}}};
    const FBytes Jpeg2000 = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    // The decoder has to pass over the entries that are not PNG, among them the JPEG 2000 one.
    // Large and Small are both 13 by 11, so pixel count does not separate them: the ic07 entry
    // must win over icp5 by its type or its place.
    const FBytes File =
        BuildIcns({IcnsEntry("TOC ", {'i', 'c', '0', '7', 0, 0, 0, 8}), IcnsEntry("icp4", WritePng(Tiny)),
                   IcnsEntry("ic09", Jpeg2000), IcnsEntry("ic07", Large.File),
                   IcnsEntry("is32", FBytes(40, 0x81)), IcnsEntry("icp5", Small.File)});
    ExpectPixels(Decode(EImageFormat::ICNS, File), 13, 11, Large.Expected, "icns");
    ExpectCutsRejected(EImageFormat::ICNS, File);

    EXPECT_FALSE(Accepts(EImageFormat::ICNS, BuildIcns({IcnsEntry("ic09", Jpeg2000)}))) << "no PNG entry";
    EXPECT_FALSE(Accepts(EImageFormat::ICNS, BuildIcns({}))) << "no entry";
    FBytes ShortEntry = File;
    // The entry starts after the 8-byte container head, and its byte 7 is the low end of the
    // length, which drops from 16 to 4. A reader that stepped on by such a length would land
    // inside the entry's own head.
    ShortEntry[8 + 7] = 4; // the first entry claims less than its own head
    EXPECT_FALSE(Accepts(EImageFormat::ICNS, ShortEntry));
    FBytes LongEntry = File;
    // The high byte of the same length, which becomes 0x7F000010.
    LongEntry[8 + 4] = 0x7F; // the first entry runs past the container
    EXPECT_FALSE(Accepts(EImageFormat::ICNS, LongEntry));
}

// ---------------------------------------------------------------------------------------------------------
// EXR

uint8 ExpectedSrgb8(float Linear)
{
    // NaN is replaced before the clamp, since std::clamp would let it through and rounding it has
    // no defined result. Negative values give 0, and infinity gives 255. Linear 0.5 becomes
    // 0.7354, which is 187.5 and rounds to 188.
    const double C = std::isnan(Linear) ? 0.0 : std::clamp(double(Linear), 0.0, 1.0);
    const double S = C <= 0.0031308 ? C * 12.92 : 1.055 * std::pow(C, 1.0 / 2.4) - 0.055;
    return uint8(std::lround(S * 255.0));
}

uint8 ExpectedLinear8(float Linear)
{
    // Alpha is not a colour and gets no sRGB curve: 0.5 becomes 128 here against 188 above.
    return uint8(std::lround((std::isnan(Linear) ? 0.0 : std::clamp(double(Linear), 0.0, 1.0)) * 255.0));
}

TEST(ImageWrapperExrTest, LinearHalfBecomesSrgb8)
{
    // Includes a value on each side of the bend in the sRGB curve and the bend itself, then values
    // beyond the range: 4, a negative one, infinity and NaN.
    const float Values[] = {0.0f,
                            0.002f,
                            0.0031308f,
                            0.01f,
                            0.214f,
                            0.5f,
                            0.9f,
                            1.0f,
                            4.0f,
                            -0.5f,
                            std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()};
    const int N = int(std::size(Values));
    const struct
    {
        const char* Name;
        Imf::Compression Compression;
        bool bTiled;
        Imath::V2i Origin;
    } Cases[] = {
        {"scan lines", Imf::NO_COMPRESSION, false, {0, 0}},
        {"zip, offset window", Imf::ZIP_COMPRESSION, false, {-3, 5}},
        {"piz tiles, offset window", Imf::PIZ_COMPRESSION, true, {7, -2}},
    };
    for (const auto& Case : Cases)
    {
        // 5x70: more rows than one decoding strip.
        FExrSpec Spec{5, 70, Case.Origin, Case.Compression, Case.bTiled};
        for (int I = 0; I < Spec.Width * Spec.Height; ++I)
        {
            // Each channel starts one step further along the list, so over 350 pixels each of the
            // 12 values passes through red, green, blue and alpha.
            Spec.Pixels.push_back(
                Imf::Rgba(Values[I % N], Values[(I + 1) % N], Values[(I + 2) % N], Values[(I + 3) % N]));
        }
        const FDecoded D = Decode(EImageFormat::EXR, WriteExr(Spec));
        ASSERT_TRUE(D.bOk) << Case.Name;
        ASSERT_EQ(D.Width, 5);
        ASSERT_EQ(D.Height, 70);
        for (int I = 0; I < Spec.Width * Spec.Height; ++I)
        {
            // The expected bytes are computed from the half values actually stored, not from
            // Values, because a number such as 0.002 changes slightly when it becomes a half.
            const Imf::Rgba& P = Spec.Pixels[size_t(I)];
            const FPixel Expected = {ExpectedSrgb8(P.b), ExpectedSrgb8(P.g), ExpectedSrgb8(P.r),
                                     ExpectedLinear8(P.a)};
            // The decoded image starts at (0, 0) whatever the data window's origin was.
            ASSERT_EQ(D.At(I % 5, I / 5), Expected) << Case.Name << " pixel " << I;
        }
    }
}

TEST(ImageWrapperExrTest, CutAndOversizedFilesAreRejected)
{
    FExrSpec Spec{4, 3};
    Spec.Pixels.assign(12, Imf::Rgba(0.25f, 0.5f, 0.75f, 1.0f));
    ExpectCutsRejected(EImageFormat::EXR, WriteExr(Spec));
    // Compressed blocks break in other ways than plain rows, so both forms are cut.
    Spec.Compression = Imf::ZIP_COMPRESSION;
    ExpectCutsRejected(EImageFormat::EXR, WriteExr(Spec));

    FExrSpec Wide{16385, 1, {0, 0}, Imf::ZIP_COMPRESSION};
    Wide.Pixels.assign(16385, Imf::Rgba(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(Accepts(EImageFormat::EXR, WriteExr(Wide)));

    // Header attributes whose sizes run past the end of the file.
    FBytes Bad = WriteExr(Spec);
    const char Name[] = "channels";
    // sizeof(Name) counts the closing zero, so this matches the whole attribute name and not the
    // start of a longer one.
    auto At = std::search(Bad.begin(), Bad.end(), Name, Name + sizeof(Name));
    ASSERT_NE(At, Bad.end());
    // An attribute is its name, a zero, its type, a zero, then a 4-byte size. Both sizeof terms
    // include the zero, so this lands on the size of the channel list.
    const size_t SizeAt = size_t(At - Bad.begin()) + sizeof(Name) + sizeof("chlist");
    SetU32(Bad, SizeAt, 0x7FFFFFF0);
    EXPECT_FALSE(Accepts(EImageFormat::EXR, Bad));
}

TEST(ImageWrapperExrTest, HeadersThatLieAboutSizesAllocateNothingLarge)
{
    FExrSpec Spec{4, 3};
    Spec.Pixels.assign(12, Imf::Rgba(0.25f, 0.5f, 0.75f, 1.0f));
    const FBytes Good = WriteExr(Spec);

    // An attribute OpenEXR would read as a huge opaque value.
    FBytes Huge = {'x', 0, 'j', 'u', 'n', 'k', 0};
    // The size claims almost 2 GiB, and no value bytes of its own follow.
    PutU32(Huge, 0x7FFFFFF0);
    // Hidden after an empty channel list, which OpenEXR reads up to its end mark whatever size is
    // given: a walk that trusts the size skips the huge attribute, OpenEXR does not.
    FBytes Hidden = {'m', 'o', 'r', 'e', 0, 'c', 'h', 'l', 'i', 's', 't', 0};
    // Huge is 11 bytes long, so the claimed size is 12: the end mark of the empty channel list
    // plus the whole attribute hidden behind it.
    PutU32(Hidden, uint32(1 + Huge.size()));
    Hidden.push_back(0);
    Append(Hidden, Huge);
    FBytes Strings = {'s', 0, 's', 't', 'r', 'i', 'n', 'g', 'v', 'e', 'c', 't', 'o', 'r', 0};
    // The attribute's own size, 8, is truthful. The lie sits one level deeper, in the length of
    // the first string, so checking attribute sizes alone would miss it.
    PutU32(Strings, 8);
    PutU32(Strings, 0x7FFFFFF0);
    PutU32(Strings, 0);

    for (const FBytes& Attribute : {Huge, Hidden, Strings})
    {
        FBytes Bad = Good;
        // The first 8 bytes are the magic number and the version; the header's attributes start
        // right after them.
        Bad.insert(Bad.begin() + 8, Attribute.begin(), Attribute.end());
        LargestAllocation = 0;
        bTrackAllocations = true;
        // The result is kept in a variable so that tracking is off again before gtest's checks,
        // which may allocate themselves.
        const bool bAccepted = Accepts(EImageFormat::EXR, Bad);
        bTrackAllocations = false;
        EXPECT_FALSE(bAccepted);
        // The limit is 1 MiB, far above what a 4 by 3 image needs and far below the sizes claimed.
        EXPECT_LT(LargestAllocation, size_t(1) << 20);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Every format

struct FFormatFixture
{
    EImageFormat Format;
    FBytes File;
};

// A small accepted file for each format. BMP appears with a palette and with bit fields, and ICO
// with a DIB and with a PNG inside, since those take different paths. The tests below rely on each
// file being accepted whole.
std::vector<FFormatFixture> SmallFixtures()
{
    FDibSpec Bmp;
    Bmp.BitCount = 8;
    Bmp.Palette = TestPalette;
    Bmp.ColorsUsed = 4;
    Bmp.Pixel = [](int32 X, int32 Y) { return uint32(X * Y) % 4; };
    // Copied for its size and Pixel. The palette and its count must be cleared, because 16-bit
    // pixels hold their colour themselves.
    FDibSpec Bmp16 = Bmp;
    Bmp16.ColorsUsed = 0;
    Bmp16.BitCount = 16;
    Bmp16.Compression = 3;
    Bmp16.HeaderSize = 108;
    Bmp16.Masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
    Bmp16.Palette.clear();
    FBytes Rgb(16 * 16 * 3);
    for (size_t I = 0; I < Rgb.size(); ++I)
    {
        Rgb[I] = uint8(I * 13);
    }
    FExrSpec Exr{4, 3, {0, 0}, Imf::ZIP_COMPRESSION};
    Exr.Pixels.assign(12, Imf::Rgba(0.25f, 0.5f, 0.75f, 1.0f));
    const FBytes Png = MakePng(PNG_COLOR_TYPE_RGB, 8, true).File;
    return {
        {EImageFormat::PNG, Png},
        {EImageFormat::JPEG, TestImages::EncodeJpeg(16, 16, 3, JCS_RGB, Rgb, std::nullopt, true, 80)},
        {EImageFormat::GrayscaleJPEG, TestImages::EncodeJpeg(16, 16, 3, JCS_RGB, Rgb)},
        {EImageFormat::BMP, BuildBmp(Bmp)},
        {EImageFormat::BMP, BuildBmp(Bmp16)},
        {EImageFormat::ICO, BuildIco({{11, 3, 8, IconDib(Bmp, [](int32 X, int32) { return X % 2 == 0; })}})},
        {EImageFormat::ICO, BuildIco({{13, 11, 32, Png}})},
        {EImageFormat::ICNS, BuildIcns({IcnsEntry("ic07", Png)})},
        {EImageFormat::EXR, WriteExr(Exr)},
    };
}

TEST(ImageWrapperTest, NothingToGiveBeforeAnImageIsAccepted)
{
    const std::vector<FFormatFixture> Fixtures = SmallFixtures();
    for (const FFormatFixture& F : Fixtures)
    {
        std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(F.Format);
        // Filled beforehand to show that a failed GetRaw empties the array and does not leave old
        // bytes that look like pixels.
        std::vector<uint8> Raw = {1, 2, 3};
        EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));
        EXPECT_TRUE(Raw.empty());
        EXPECT_EQ(Wrapper->GetWidth(), 0);

        EXPECT_FALSE(Wrapper->SetCompressed(nullptr, 10));
        EXPECT_FALSE(Wrapper->SetCompressed(F.File.data(), 0));
        EXPECT_FALSE(Wrapper->SetCompressed(F.File.data(), -1));
        EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));

        ASSERT_TRUE(Wrapper->SetCompressed(F.File.data(), int64(F.File.size())));
        // A request for an unsupported depth or format fails without losing the image, as the BGRA
        // request two lines on shows.
        EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 16, Raw));
        EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::Invalid, 8, Raw));
        EXPECT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));

        // A rejected image replaces an accepted one.
        EXPECT_FALSE(Wrapper->SetCompressed(F.File.data(), int64(F.File.size() / 2)));
        EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));
        EXPECT_EQ(Wrapper->GetWidth(), 0);
        EXPECT_EQ(Wrapper->GetHeight(), 0);
    }
}

TEST(ImageWrapperTest, MoveRawHandsTheDecodedPixelsOver)
{
    for (const FFormatFixture& F : SmallFixtures())
    {
        std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(F.Format);
        ASSERT_TRUE(Wrapper->SetCompressed(F.File.data(), int64(F.File.size())));
        std::vector<uint8> Copy;
        std::vector<uint8> Moved;
        ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Copy));
        // A refused move must leave the pixels where they are, or the next one would have nothing
        // to hand over.
        EXPECT_FALSE(Wrapper->MoveRaw(ERGBFormat::BGRA, 16, Moved));
        ASSERT_TRUE(Wrapper->MoveRaw(ERGBFormat::BGRA, 8, Moved));
        EXPECT_EQ(Moved, Copy);
        // Nothing is left behind, but the size is still known.
        std::vector<uint8> Left;
        EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Left));
        EXPECT_FALSE(Wrapper->MoveRaw(ERGBFormat::BGRA, 8, Left));
        EXPECT_EQ(size_t(Wrapper->GetWidth()) * size_t(Wrapper->GetHeight()) * 4, Moved.size());

        // The move above emptied the wrapper, so the file has to be set again before another
        // format can be tried.
        ASSERT_TRUE(Wrapper->SetCompressed(F.File.data(), int64(F.File.size())));
        ASSERT_TRUE(Wrapper->MoveRaw(ERGBFormat::Gray, 8, Moved));
        // Gray has one byte per pixel where BGRA has four.
        EXPECT_EQ(Moved.size(), Copy.size() / 4);
        // A move takes the pixels away even when they had to be converted to gray first.
        EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::Gray, 8, Left));
    }
}

TEST(ImageWrapperTest, APixelLimitRefusesAnImageBeforeItsPixelsAreAllocated)
{
    constexpr int Side = 1024;
    const FBytes Gray(size_t(Side) * Side, 0x80);
    std::vector<FBytes> Rows(Side, FBytes(Side, 0x80));
    FDibSpec Bmp;
    Bmp.Width = Bmp.Height = Side;
    Bmp.Pixel = [](int32, int32) { return 0x808080u; };
    FExrSpec Exr{Side, Side, {0, 0}, Imf::ZIP_COMPRESSION};
    Exr.Pixels.assign(size_t(Side) * Side, Imf::Rgba(0.5f, 0.5f, 0.5f, 1.0f));
    const FFormatFixture Fixtures[] = {
        {EImageFormat::PNG, WritePng(FPngSpec(Side, Side, PNG_COLOR_TYPE_GRAY, 8, false, Rows))},
        {EImageFormat::JPEG, TestImages::EncodeJpeg(Side, Side, 1, JCS_GRAYSCALE, Gray)},
        {EImageFormat::BMP, BuildBmp(Bmp)},
        {EImageFormat::EXR, WriteExr(Exr)},
    };
    for (const FFormatFixture& F : Fixtures)
    {
        std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(F.Format);
        // One below the 1,048,576 pixels of the image, so the refusal tests the exact edge.
        Wrapper->SetPixelLimit(int64(Side) * Side - 1);
        LargestAllocation = 0;
        bTrackAllocations = true;
        const bool bAccepted = Wrapper->SetCompressed(F.File.data(), int64(F.File.size()));
        bTrackAllocations = false;
        EXPECT_FALSE(bAccepted) << int(F.Format);
        EXPECT_TRUE(Wrapper->IsOverPixelLimit()) << int(F.Format);
        // One byte per pixel is the bound, so even a gray pixel buffer for the full image, taken
        // through operator new, would fail this check.
        EXPECT_LT(LargestAllocation, size_t(Side) * Side) << int(F.Format);

        // Damage is no budget matter, and an image within the limit decodes.
        EXPECT_FALSE(Wrapper->SetCompressed(F.File.data(), 16));
        EXPECT_FALSE(Wrapper->IsOverPixelLimit());
        // A limit equal to the pixel count lets the image in, so the limit is inclusive. The flag
        // also has to be false after a success.
        Wrapper->SetPixelLimit(int64(Side) * Side);
        EXPECT_TRUE(Wrapper->SetCompressed(F.File.data(), int64(F.File.size()))) << int(F.Format);
        EXPECT_FALSE(Wrapper->IsOverPixelLimit());
    }
}

TEST(ImageWrapperTest, RawFormatsReorderAndReduce)
{
    FPngSpec Spec{2, 1, PNG_COLOR_TYPE_RGBA, 8, false, {{255, 0, 0, 10, 10, 200, 30, 20}}};
    const FBytes File = WritePng(Spec);
    std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(EImageFormat::PNG);
    ASSERT_TRUE(Wrapper->SetCompressed(File.data(), int64(File.size())));
    std::vector<uint8> Raw;
    ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw));
    EXPECT_EQ(Raw, (std::vector<uint8>{0, 0, 255, 10, 30, 200, 10, 20}));
    ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::RGBA, 8, Raw));
    EXPECT_EQ(Raw, (std::vector<uint8>{255, 0, 0, 10, 10, 200, 30, 20}));
    // Alpha plays no part. The second pixel is 2.99 + 117.4 + 3.42 = 123.8, hence 124.
    ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::Gray, 8, Raw));
    // 0.299 R + 0.587 G + 0.114 B.
    EXPECT_EQ(Raw, (std::vector<uint8>{77, 124}));
}

TEST(ImageWrapperTest, GarbageIsRejectedByEveryFormat)
{
    const std::vector<FBytes> Signatures = {
        {},           {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, {0xFF, 0xD8, 0xFF},  {'B', 'M'},
        {0, 0, 1, 0}, {0x76, 0x2F, 0x31, 0x01, 2, 0, 0, 0},          {'i', 'c', 'n', 's'}};
    const EImageFormat Formats[] = {EImageFormat::PNG, EImageFormat::JPEG, EImageFormat::GrayscaleJPEG,
                                    EImageFormat::BMP, EImageFormat::ICO,  EImageFormat::EXR,
                                    EImageFormat::ICNS};
    // A fixed seed gives the same bytes on each run, so the round named in a failure can be
    // repeated.
    std::mt19937 Random(1234);
    for (int Round = 0; Round < 60; ++Round)
    {
        for (const FBytes& Signature : Signatures)
        {
            FBytes Data = Signature;
            // May be 0, which tests the bare signature and, for the empty one, data with no bytes
            // at all.
            const size_t Extra = Random() % 400;
            for (size_t I = 0; I < Extra; ++I)
            {
                Data.push_back(uint8(Random()));
            }
            // Each buffer goes to each listed format and not just the one it imitates, so a
            // wrapper also meets the other signatures.
            for (EImageFormat Format : Formats)
            {
                EXPECT_FALSE(Accepts(Format, Data)) << "round " << Round << " format " << int(Format);
            }
        }
    }
}

TEST(ImageWrapperTest, FlippedBytesNeverBreakTheDecoders)
{
    // Some flips still give an image; whatever is accepted must come out whole.
    std::mt19937 Random(99);
    for (const FFormatFixture& F : SmallFixtures())
    {
        for (int Round = 0; Round < 150; ++Round)
        {
            FBytes Data = F.File;
            const int Flips = 1 + int(Random() % 4);
            for (int I = 0; I < Flips; ++I)
            {
                // Flips one bit of one byte. Two flips can hit the same bit and cancel out, so a
                // round may end up with the intact file, and acceptance is allowed below.
                Data[Random() % Data.size()] ^= uint8(1u << (Random() % 8));
            }
            std::shared_ptr<IImageWrapper> Wrapper = Module().CreateImageWrapper(F.Format);
            std::vector<uint8> Raw;
            if (Wrapper->SetCompressed(Data.data(), int64(Data.size())))
            {
                // Once SetCompressed has said yes, GetRaw has no way out: damage must be noticed
                // in the first call. Asking for RGBA also runs the channel reordering on these
                // images.
                ASSERT_TRUE(Wrapper->GetRaw(ERGBFormat::RGBA, 8, Raw));
                EXPECT_EQ(Raw.size(), size_t(Wrapper->GetWidth()) * size_t(Wrapper->GetHeight()) * 4);
            }
        }
    }
}
} // namespace
