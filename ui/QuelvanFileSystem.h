#pragma once

#include "media/Font.h"
#include "media/Material.h"
#include "media/Paper2D.h"
#include "media/Sound.h"
#include "media/Texture.h"

// Turns path strings into loaded objects: package assets by path, and 2D textures from a package or
// from an image file on disk. One process-wide instance, kept in the root set.
class UQuelvanFileSystem : public UObject
{
    DECLARE_UCLASS(UQuelvanFileSystem, UObject, "/Script/QuelvanUI")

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
    // ending. OutWidth and OutHeight are written only for a decoded file.
    UTexture2D* LoadTexture2D(const FString& packageFilePath, int32& OutWidth, int32& OutHeight);
    // Creates each missing directory of the path; the first component is taken as the root.
    void CreateDirectoryRecursively(FString FolderToMake);

private:
    static UQuelvanFileSystem* Instance;
};
