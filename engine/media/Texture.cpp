#include "media/Texture.h"

void* FByteBulkData::Lock(uint32 /*LockFlags*/)
{
    bLocked = true;
    return Bytes.data();
}

void* FByteBulkData::Realloc(int64 NumBytes)
{
    Bytes.assign(size_t(NumBytes > 0 ? NumBytes : 0), 0);
    return Bytes.data();
}

UTexture2D* UTexture2D::CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat)
{
    if (InSizeX <= 0 || InSizeY <= 0 || InSizeX > MaxDimension || InSizeY > MaxDimension)
    {
        UE_LOG(LogEngine, Warning, "Invalid parameters specified for UTexture2D::CreateTransient()");
        return nullptr;
    }
    const int64 BytesPerPixel = InFormat == PF_FloatRGBA ? 8 : 4;
    UTexture2D* Texture = NewObject<UTexture2D>(GetTransientPackage(), NAME_None, RF_Transient);
    auto Data = std::make_unique<FTexturePlatformData>();
    Data->SizeX = InSizeX;
    Data->SizeY = InSizeY;
    Data->PixelFormat = InFormat;
    FTexture2DMipMap& Mip = Data->Mips.emplace_back();
    Mip.SizeX = InSizeX;
    Mip.SizeY = InSizeY;
    Mip.BulkData.Realloc(int64(InSizeX) * InSizeY * BytesPerPixel);
    Texture->SetPlatformData(std::move(Data));
    return Texture;
}
