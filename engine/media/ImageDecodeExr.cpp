#include "media/ImageDecode.h"

#include <Iex.h>
#include <ImfIO.h>
#include <ImfRgbaFile.h>
#include <ImfThreading.h>

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace ImageDecode
{
namespace
{
constexpr uint32 ExrMagic = 20000630;
constexpr uint32 ExrTiledFlag = 0x200;
constexpr uint32 ExrLongNamesFlag = 0x400;
// OpenEXR sizes its chunk buffers by all channels of a pixel, wanted or not.
constexpr uint64 MaxExrBytesPerPixel = 64;
constexpr uint32 MaxExrTile = 1024;
constexpr int64 StripRows = 64;

class FMemoryStream final : public Imf::IStream
{
public:
    explicit FMemoryStream(FBytes InData) : Imf::IStream("memory"), Data(InData) {}

    bool read(char Out[], int Count) override
    {
        if (Count < 0 || Pos > Data.size() || uint64(Count) > Data.size() - Pos)
        {
            throw Iex::InputExc("unexpected end of data");
        }
        std::memcpy(Out, Data.data() + Pos, size_t(Count));
        Pos += uint64(Count);
        return Pos < Data.size();
    }
    uint64_t tellg() override { return Pos; }
    void seekg(uint64_t InPos) override { Pos = InPos; }

private:
    FBytes Data;
    uint64_t Pos = 0;
};

// Reads a zero-terminated name of at most MaxLength characters at Pos; false when it runs off the end.
bool ReadName(FBytes Data, size_t& Pos, size_t MaxLength, const char*& OutName)
{
    const size_t Limit = std::min(Data.size(), Pos + MaxLength + 1);
    const uint8* End = std::find(Data.data() + Pos, Data.data() + Limit, uint8(0));
    if (End == Data.data() + Limit)
    {
        return false;
    }
    OutName = reinterpret_cast<const char*>(Data.data() + Pos);
    Pos = size_t(End - Data.data()) + 1;
    return true;
}

// Bytes per pixel of all channels in a channel list; false unless the list fills its attribute
// exactly. Channel names may be long whatever the file's flags say.
bool ChannelListBytes(FBytes List, uint64& OutBytes)
{
    OutBytes = 0;
    size_t Pos = 0;
    for (;;)
    {
        const char* Name = nullptr;
        if (!ReadName(List, Pos, 255, Name))
        {
            return false;
        }
        if (*Name == 0)
        {
            return Pos == List.size();
        }
        if (List.size() - Pos < 16)
        {
            return false;
        }
        OutBytes += ReadU32LE(&List[Pos]) == 1 ? 2 : 4;
        Pos += 16;
    }
}

// Length-prefixed strings that fill their attribute exactly.
bool IsStringVector(FBytes Value)
{
    size_t Pos = 0;
    while (Pos < Value.size())
    {
        if (Value.size() - Pos < 4 || ReadU32LE(&Value[Pos]) > Value.size() - Pos - 4)
        {
            return false;
        }
        Pos += 4 + ReadU32LE(&Value[Pos]);
    }
    return true;
}

// The value sizes OpenEXR reads for its attribute types whatever size the file gives; 0 for types it
// reads by the given size.
int64 FixedAttributeSize(const char* Type)
{
    static constexpr std::pair<const char*, int64> Sizes[] = {
        {"box2i", 16},
        {"box2f", 16},
        {"chromaticities", 32},
        {"compression", 1},
        {"double", 8},
        {"envmap", 1},
        {"deepImageState", 1},
        {"float", 4},
        {"int", 4},
        {"keycode", 28},
        {"lineOrder", 1},
        {"m33f", 36},
        {"m33d", 72},
        {"m44f", 64},
        {"m44d", 128},
        {"rational", 8},
        {"tiledesc", 9},
        {"timecode", 8},
        {"v2i", 8},
        {"v2f", 8},
        {"v2d", 16},
        {"v3i", 12},
        {"v3f", 12},
        {"v3d", 24},
    };
    for (const auto& [Name, Size] : Sizes)
    {
        if (std::strcmp(Type, Name) == 0)
        {
            return Size;
        }
    }
    return 0;
}

// OpenEXR allocates attributes from sizes in the file before it reads them, and sizes its chunk
// buffers by the data window, the tile size and the channel list. This pass walks the header the way
// OpenEXR will and refuses anything that would make one of those large. Types that OpenEXR reads by
// their own layout must fill their given size exactly, or the two walks would part ways. Deep and
// multi-part files, which the RGBA reader cannot read, are refused too.
bool CheckExrHeader(FBytes Data)
{
    if (Data.size() < 8 || ReadU32LE(&Data[0]) != ExrMagic)
    {
        return false;
    }
    const uint32 Version = ReadU32LE(&Data[4]);
    if ((Version & 0xFF) != 2 || (Version & ~uint32(0xFF | ExrTiledFlag | ExrLongNamesFlag)) != 0)
    {
        return false;
    }
    const size_t MaxName = Version & ExrLongNamesFlag ? 255 : 31;
    bool bHasChannels = false;
    bool bHasWindow = false;
    size_t Pos = 8;
    for (;;)
    {
        const char* Name = nullptr;
        const char* Type = nullptr;
        if (!ReadName(Data, Pos, MaxName, Name))
        {
            return false;
        }
        if (*Name == 0)
        {
            return bHasChannels && bHasWindow;
        }
        if (!ReadName(Data, Pos, MaxName, Type) || Data.size() - Pos < 4)
        {
            return false;
        }
        const uint32 Size = ReadU32LE(&Data[Pos]);
        Pos += 4;
        if (Size > Data.size() - Pos)
        {
            return false;
        }
        const FBytes Value = Data.subspan(Pos, Size);
        Pos += Size;

        const int64 FixedSize = FixedAttributeSize(Type);
        if (FixedSize != 0 && FixedSize != Size)
        {
            return false;
        }
        if (std::strcmp(Type, "chlist") == 0)
        {
            uint64 Bytes = 0;
            if (!ChannelListBytes(Value, Bytes) || Bytes > MaxExrBytesPerPixel)
            {
                return false;
            }
            bHasChannels = true;
        }
        else if (std::strcmp(Type, "preview") == 0)
        {
            if (Size < 8 || uint64(ReadU32LE(&Value[0])) * ReadU32LE(&Value[4]) != (Size - 8) / 4 ||
                Size % 4 != 0)
            {
                return false;
            }
        }
        else if (std::strcmp(Type, "floatvector") == 0)
        {
            if (Size % 4 != 0)
            {
                return false;
            }
        }
        else if (std::strcmp(Type, "stringvector") == 0)
        {
            if (!IsStringVector(Value))
            {
                return false;
            }
        }
        else if (std::strcmp(Type, "idmanifest") == 0)
        {
            // A compressed table of object names, of no use for a texture; not worth trusting.
            return false;
        }

        if (std::strcmp(Name, "dataWindow") == 0)
        {
            if (std::strcmp(Type, "box2i") != 0)
            {
                return false;
            }
            const auto Coordinate = [&](size_t I) { return int64(int32(ReadU32LE(&Value[I * 4]))); };
            if (!IsAcceptableSize(Coordinate(2) - Coordinate(0) + 1, Coordinate(3) - Coordinate(1) + 1))
            {
                return false;
            }
            bHasWindow = true;
        }
        else if (std::strcmp(Name, "tiles") == 0)
        {
            if (std::strcmp(Type, "tiledesc") != 0 || ReadU32LE(&Value[0]) > MaxExrTile ||
                ReadU32LE(&Value[4]) > MaxExrTile)
            {
                return false;
            }
        }
    }
}

// Linear half to 8 bits, for every half value: sRGB-encoded for colour, plain for alpha.
struct FHalfTables
{
    std::array<uint8, 65536> Srgb;
    std::array<uint8, 65536> Linear;

    FHalfTables()
    {
        for (uint32 Bits = 0; Bits < 65536; ++Bits)
        {
            half H;
            H.setBits(uint16(Bits));
            const float V = H;
            // Comparisons written so that NaN lands on 0.
            const float C = V > 0.0f ? (V < 1.0f ? V : 1.0f) : 0.0f;
            const float S = C <= 0.0031308f ? C * 12.92f : 1.055f * std::pow(C, 1.0f / 2.4f) - 0.055f;
            Srgb[Bits] = uint8(S * 255.0f + 0.5f);
            Linear[Bits] = uint8(C * 255.0f + 0.5f);
        }
    }
};

// May throw: OpenEXR reports every failure with an exception.
bool DecodeExrThrowing(FBytes Data, FImage& Out)
{
    // Decoding stays on the calling thread.
    [[maybe_unused]] static const bool bConfigured = []
    {
        Imf::setGlobalThreadCount(0);
        return true;
    }();
    static const FHalfTables Tables;

    FMemoryStream Stream(Data);
    Imf::RgbaInputFile File(Stream, 0);
    const Imath::Box2i Window = File.dataWindow();
    const int64 Width = int64(Window.max.x) - Window.min.x + 1;
    const int64 Height = int64(Window.max.y) - Window.min.y + 1;
    if (!File.isComplete() || !AllocateImage(Out, Width, Height))
    {
        return false;
    }
    std::vector<Imf::Rgba> Strip(size_t(Width * std::min(StripRows, Height)));
    for (int64 Y0 = 0; Y0 < Height; Y0 += StripRows)
    {
        const int64 Rows = std::min(StripRows, Height - Y0);
        // OpenEXR addresses the frame buffer in data-window coordinates, so its origin lies before the
        // strip; the address is formed as an integer since it may be far outside any object.
        const int64 OriginOffset = (int64(Window.min.y) + Y0) * Width + Window.min.x;
        const uintptr_t Origin =
            reinterpret_cast<uintptr_t>(Strip.data()) - uintptr_t(OriginOffset) * sizeof(Imf::Rgba);
        File.setFrameBuffer(reinterpret_cast<Imf::Rgba*>(Origin), 1, size_t(Width));
        File.readPixels(int(Window.min.y + Y0), int(Window.min.y + Y0 + Rows - 1));

        uint8* Dst = Out.BGRA.data() + size_t(Y0 * Width * 4);
        for (size_t I = 0; I < size_t(Rows * Width); ++I, Dst += 4)
        {
            const Imf::Rgba& P = Strip[I];
            Dst[0] = Tables.Srgb[P.b.bits()];
            Dst[1] = Tables.Srgb[P.g.bits()];
            Dst[2] = Tables.Srgb[P.r.bits()];
            Dst[3] = Tables.Linear[P.a.bits()];
        }
    }
    return true;
}
} // namespace

bool DecodeExr(FBytes Data, FImage& Out)
{
    Out.Clear();
    bool bOk = false;
    if (CheckExrHeader(Data))
    {
        try
        {
            bOk = DecodeExrThrowing(Data, Out);
        }
        catch (...)
        {
            bOk = false;
        }
    }
    if (!bOk)
    {
        Out.Clear();
    }
    return bOk;
}
} // namespace ImageDecode
