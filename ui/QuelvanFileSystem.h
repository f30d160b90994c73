#pragma once

#include "media/Font.h"
#include "media/ImageWrapper.h"
#include "media/Material.h"
#include "media/Paper2D.h"
#include "media/Sound.h"
#include "media/Texture.h"

#include <unordered_map>

// Turns path strings into loaded objects: package assets by path, and 2D textures from a package or
// from an image file on disk. One process-wide instance, kept in the root set. Its configuration file is
// "QuelvanPlugin"; it declares no keys, so nothing is read from it.
class UQuelvanFileSystem : public UObject
{
    DECLARE_UCLASS_WITH_CONFIG(UQuelvanFileSystem, UObject, "/Script/QuelvanUI", CLASS_Config,
                               "QuelvanPlugin")

public:
    static UQuelvanFileSystem* GetInstance();
    // Forgets the instance and leaves it to garbage collection; the next GetInstance makes a new one.
    static void DestroyInstance();

    // The path as given, then under "/Game/" (one leading '/' dropped); null when neither loads.
    UObject* LoadUAsset(const FString& packageFilePath);
    UFont* LoadFont(const FString& packageFilePath);
    UMaterial* LoadMaterial(const FString& packageFilePath);
    UPaperFlipbook* LoadPaperFlipbook(const FString& packageFilePath);
    USoundBase* LoadSound(const FString& packageFilePath);
    // A texture asset, or else the image file the path names under its mount point, decoded by its
    // ending. OutWidth and OutHeight are written only for a texture from a file. A file is decoded
    // once: while its texture lives, every path that resolves to the same unchanged file gets that
    // texture, shared.
    UTexture2D* LoadTexture2D(const FString& packageFilePath, int32& OutWidth, int32& OutHeight);
    // Creates each missing directory of the path; the first component is taken as the root.
    void CreateDirectoryRecursively(FString FolderToMake);

    // What one rebuild of a message may decode from image files: as many pixels as the largest image a
    // decoder accepts (16,384 by 4,096), 256 MiB of texture.
    static constexpr int64 MaxDecodedPixelsPerMessage = int64(1) << 26;

    // While one lives, LoadTexture2D decodes at most Pixels from image files in all and refuses, with a
    // warning naming Owner, a file that would pass that; a shared texture that is already loaded costs
    // nothing. The message block opens one for each rebuild. An inner scope has a budget of its own and
    // leaves the outer one as it was.
    class FDecodeBudgetScope
    {
    public:
        explicit FDecodeBudgetScope(FString InOwner, int64 InPixels = MaxDecodedPixelsPerMessage);
        ~FDecodeBudgetScope();
        FDecodeBudgetScope(const FDecodeBudgetScope&) = delete;
        FDecodeBudgetScope& operator=(const FDecodeBudgetScope&) = delete;

    private:
        friend class UQuelvanFileSystem;
        FString Owner;
        int64 Pixels;
        int64 Left;
        FDecodeBudgetScope* Outer;
    };

private:
    // A texture decoded from a file, and the file as it was then.
    struct FFileTexture
    {
        TWeakObjectPtr<UTexture2D> Texture;
        int64 FileSize = -1;
        int64 TimeStamp = -1;
    };

    UTexture2D* DecodeTexture2D(const FString& Filename, EImageFormat Format);

    static UQuelvanFileSystem* Instance;
    static FDecodeBudgetScope* DecodeBudget;
    // By resolved file name; entries whose texture is gone are swept out as the map grows.
    std::unordered_map<FString, FFileTexture> FileTextures;
    size_t NextSweep = 64;
};
