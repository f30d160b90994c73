#include "media/ImageDecode.h"

#include <cstring>

namespace ImageDecode
{
bool DecodeIcns(FBytes Data, FImage& Out)
{
    Out.Clear();
    if (Data.size() < 8 || std::memcmp(Data.data(), "icns", 4) != 0)
    {
        return false;
    }
    const uint32 Length = ReadU32BE(&Data[4]);
    if (Length < 8 || Length > Data.size())
    {
        return false;
    }
    // Entries are a type and a length that counts their own 8-byte head. Only PNG entries are
    // decoded; JPEG 2000, the old run-length bitmaps, masks and the table of contents are skipped.
    FBytes Best;
    uint64 BestPixels = 0;
    size_t Pos = 8;
    while (Pos < Length)
    {
        if (Length - Pos < 8)
        {
            return false;
        }
        const uint32 EntryLength = ReadU32BE(&Data[Pos + 4]);
        if (EntryLength < 8 || EntryLength > Length - Pos)
        {
            return false;
        }
        const FBytes Entry = Data.subspan(Pos + 8, EntryLength - 8);
        int64 Width = 0;
        int64 Height = 0;
        if (PeekPngSize(Entry, Width, Height) && uint64(Width) * uint64(Height) > BestPixels)
        {
            Best = Entry;
            BestPixels = uint64(Width) * uint64(Height);
        }
        Pos += EntryLength;
    }
    return !Best.empty() && DecodePng(Best, Out);
}
} // namespace ImageDecode
