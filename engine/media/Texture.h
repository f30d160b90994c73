#pragma once

#include "object/Class.h"

#include <memory>

enum EPixelFormat : uint8
{
    PF_Unknown,
    PF_B8G8R8A8,
    PF_R8G8B8A8,
    PF_FloatRGBA,
};

// The bytes of one mip level.
class FByteBulkData
{
public:
    const void* LockReadOnly() const { return Bytes.data(); }
    void* Realloc(int64 NumBytes);
    // Takes the bytes as they are, without a copy.
    void Adopt(std::vector<uint8>&& InBytes) { Bytes = std::move(InBytes); }
    int64 GetBulkDataSize() const { return int64(Bytes.size()); }

private:
    std::vector<uint8> Bytes;
};

struct FTexture2DMipMap
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    FByteBulkData BulkData;
};

struct FTexturePlatformData
{
    int32 SizeX = 0;
    int32 SizeY = 0;
    EPixelFormat PixelFormat = PF_Unknown;
    std::vector<FTexture2DMipMap> Mips;
};

class UTexture : public UObject
{
    DECLARE_UCLASS(UTexture, UObject, "/Script/Engine")

public:
    // Uploads nothing here: there is no renderer. Counts updates so callers can be checked.
    virtual void UpdateResource() { ++ResourceUpdates; }
    int32 ResourceUpdates = 0;
};

class UTexture2D : public UTexture
{
    DECLARE_UCLASS(UTexture2D, UTexture, "/Script/Engine")

public:
    static constexpr int32 MaxDimension = 16384;

    // A texture of no package with one mip of the given size; null for a size out of range.
    static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat = PF_B8G8R8A8);
    // The same, around pixels already made (a decoded image): the mip takes the very buffer, with no
    // copy. Null also when the pixels do not fill the size exactly.
    static UTexture2D* CreateTransient(int32 InSizeX, int32 InSizeY, EPixelFormat InFormat,
                                       std::vector<uint8>&& InPixels);

    int32 GetSizeX() const { return PlatformData ? PlatformData->SizeX : 0; }
    int32 GetSizeY() const { return PlatformData ? PlatformData->SizeY : 0; }
    EPixelFormat GetPixelFormat() const { return PlatformData ? PlatformData->PixelFormat : PF_Unknown; }
    FTexturePlatformData* GetPlatformData() const { return PlatformData.get(); }
    void SetPlatformData(std::unique_ptr<FTexturePlatformData> Data) { PlatformData = std::move(Data); }

private:
    std::unique_ptr<FTexturePlatformData> PlatformData;
};
