/*
 * Builds textures that hold their pixels in memory, in a single mip. Both CreateTransient
 * overloads go through MakeTransient, which checks the size and records it in the platform data
 * and in the mip. The overloads differ in the mip's bytes: one allocates them zeroed, the other
 * moves in a buffer whose length it has checked.
 */
#include "media/Texture.h"

void* FByteBulkData::Realloc(int64 NumBytes)
{
    // Old contents are discarded, not kept: every byte becomes zero. A negative count gives an
    // empty buffer.
    Bytes.assign(size_t(NumBytes > 0 ? NumBytes : 0), 0);
    return Bytes.data();
}

namespace
{
int64 BytesPerPixel(EPixelFormat Format)
{
    // PF_Unknown also counts as 4.
    return Format == PF_FloatRGBA ? 8 : 4;
}

// The texture with its one mip of the given size, the mip's bytes left to the caller.
UTexture2D* MakeTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat)
{
    if (InSizeX <= 0 || InSizeY <= 0 || InSizeX > UTexture2D::MaxDimension ||
        InSizeY > UTexture2D::MaxDimension)
    {
        UE_LOG(LogEngine, Warning, "Invalid parameters specified for UTexture2D::CreateTransient()");
        return nullptr;
    }
    UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), NAME_None, RF_Transient);
    auto Data = std::make_unique<FTexturePlatformData>();
    Data->SizeX = InSizeX;
    Data->SizeY = InSizeY;
    Data->PixelFormat = InFormat;
    FTexture2DMipMap& Mip = Data->Mips.emplace_back();
    Mip.SizeX = InSizeX;
    Mip.SizeY = InSizeY;
    Texture->SetPlatformData(std::move(Data));
    return Texture;
}
} // namespace

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat)
{
    UTexture2D* Texture = MakeTransient(InSizeX, InSizeY, InFormat);
    if (Texture)
    {
        // Widened before multiplying: 16384 by 16384 at 8 bytes is 2147483648, one more than int32
        // holds.
        Texture->GetPlatformData()->Mips[0].BulkData.Realloc(int64(InSizeX) * InSizeY *
                                                             BytesPerPixel(InFormat));
    }
    return Texture;
}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat,
                                        std::vector<uint8>&& InPixels)
{
    // Two negative sizes can pass here (-2 by -2 with 16 bytes); MakeTransient then refuses them.
    if (int64(InPixels.size()) != int64(InSizeX) * InSizeY * BytesPerPixel(InFormat))
    {
        UE_LOG(LogEngine, Warning, "UTexture2D::CreateTransient(): %lld bytes do not fill %d by %d pixels",
               int64(InPixels.size()), InSizeX, InSizeY);
        return nullptr;
    }
    UTexture2D* Texture = MakeTransient(InSizeX, InSizeY, InFormat);
    if (Texture)
    {
        Texture->GetPlatformData()->Mips[0].BulkData.Adopt(std::move(InPixels));
    }
    return Texture;
}
