/*
 * Loads assets by path and falls back to decoding image files from disk. LoadTexture2D tries an
 * asset first, then resolves a file name, looks it up in FileTextures, and calls DecodeTexture2D
 * only when no live texture of the unchanged file is there. The cache holds weak pointers, so
 * whoever receives a texture has to keep it alive. Decoding is charged to the innermost
 * FDecodeBudgetScope, reached through a static pointer, so scopes must end in the reverse order of
 * their start.
 */
#include "QuelvanFileSystem.h"

#include "core/Paths.h"
#include "media/ImageWrapper.h"
#include "object/SoftObjectPath.h"

#include <algorithm>
#include <cstring>

namespace
{
DEFINE_LOG_CATEGORY_STATIC(LogQuelvanUI, "QuelvanUI")
} // namespace

UQuelvanFileSystem* UQuelvanFileSystem::Instance = nullptr;
UQuelvanFileSystem::FDecodeBudgetScope* UQuelvanFileSystem::DecodeBudget = nullptr;

// Outer picks up the current scope before the body replaces it, which lets the destructor put it
// back.
UQuelvanFileSystem::FDecodeBudgetScope::FDecodeBudgetScope(FString InOwner, int64 InPixels)
    : Owner(std::move(InOwner)), Pixels(InPixels), Left(InPixels), Outer(DecodeBudget)
{
    DecodeBudget = this;
}

UQuelvanFileSystem::FDecodeBudgetScope::~FDecodeBudgetScope()
{
    DecodeBudget = Outer;
}

UQuelvanFileSystem* UQuelvanFileSystem::GetInstance()
{
    if (!Instance)
    {
        Instance = NewObject<UQuelvanFileSystem>(GetTransientPackage());
        // The static is a plain pointer that garbage collection does not follow; the root set is
        // what keeps the instance alive.
        Instance->AddToRoot();
    }
    return Instance;
}

void UQuelvanFileSystem::DestroyInstance()
{
    if (Instance)
    {
        Instance->RemoveFromRoot();
        // Cleared along with the root entry, because collection may destroy the object at any
        // later time.
        Instance = nullptr;
    }
}

UObject* UQuelvanFileSystem::LoadUAsset(const FString& packageFilePath)
{
    FSoftObjectPath Path;
    Path.SetPath(packageFilePath);
    if (UObject* Found = Path.TryLoad())
    {
        return Found;
    }
    // "/Art/Face" and "Art/Face" both become "/Game/Art/Face" on the second try.
    const FString Rest = packageFilePath.StartsWith(FString("/")) ? packageFilePath.Mid(1) : packageFilePath;
    Path.SetPath(FString("/Game/") + Rest);
    return Path.TryLoad();
}

UFont* UQuelvanFileSystem::LoadFont(const FString& packageFilePath)
{
    // The cast turns an asset of another type into null, so callers can't tell it from a path that
    // did not load. The loaders below work the same way.
    return Cast<UFont>(LoadUAsset(packageFilePath));
}

UMaterial* UQuelvanFileSystem::LoadMaterial(const FString& packageFilePath)
{
    return Cast<UMaterial>(LoadUAsset(packageFilePath));
}

UPaperFlipbook* UQuelvanFileSystem::LoadPaperFlipbook(const FString& packageFilePath)
{
    return Cast<UPaperFlipbook>(LoadUAsset(packageFilePath));
}

USoundBase* UQuelvanFileSystem::LoadSound(const FString& packageFilePath)
{
    return Cast<USoundBase>(LoadUAsset(packageFilePath));
}

namespace
{
EImageFormat ImageFormatFromFilename(const FString& Filename)
{
    if (Filename.EndsWith(FString(".jpg")))
    {
        return EImageFormat::JPEG;
    }
    if (Filename.EndsWith(FString(".png")))
    {
        return EImageFormat::PNG;
    }
    if (Filename.EndsWith(FString(".bmp")))
    {
        return EImageFormat::BMP;
    }
    if (Filename.EndsWith(FString(".ico")))
    {
        return EImageFormat::ICO;
    }
    if (Filename.EndsWith(FString(".exr")))
    {
        return EImageFormat::EXR;
    }
    if (Filename.EndsWith(FString(".icns")))
    {
        return EImageFormat::ICNS;
    }
    // Any other ending, ".jpeg" included, is read as PNG.
    return EImageFormat::PNG;
}
} // namespace

UTexture2D* UQuelvanFileSystem::LoadTexture2D(const FString& packageFilePath, int32& OutWidth,
                                              int32& OutHeight)
{
    if (UTexture2D* Asset = Cast<UTexture2D>(LoadUAsset(packageFilePath)))
    {
        return Asset;
    }
    // The file as it lies on disk, which must be inside its mount point's folder whatever the text said.
    FString Filename;
    if (!FPackageName::TryResolveLongPackageNameToFile(packageFilePath, Filename))
    {
        return nullptr;
    }
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    const int64 FileSize = PlatformFile.FileSize(Filename);
    const int64 TimeStamp = PlatformFile.GetTimeStamp(Filename);
    UTexture2D* Texture = nullptr;
    // A different size or time stamp means the file changed on disk; it is decoded anew and its
    // entry overwritten. The same happens when the entry matches but its texture has been
    // collected, since Get then gives null.
    if (const auto Found = FileTextures.find(Filename); Found != FileTextures.end() &&
                                                        Found->second.FileSize == FileSize &&
                                                        Found->second.TimeStamp == TimeStamp)
    {
        Texture = Found->second.Texture.Get();
    }
    if (!Texture)
    {
        // The ending of the name as written decides, not that of a file a link leads to.
        Texture = DecodeTexture2D(Filename, ImageFormatFromFilename(packageFilePath));
        // A failure is not remembered, so the next request for the file tries to decode it again.
        if (!Texture)
        {
            return nullptr;
        }
        // Sweeping only at a threshold that grows with the map keeps the scan rare. If 50 of 64
        // entries are still alive, the next sweep comes at 100 entries; with 20 alive it stays at
        // 64.
        if (FileTextures.size() >= NextSweep)
        {
            std::erase_if(FileTextures, [](const auto& Entry) { return !Entry.second.Texture.IsValid(); });
            NextSweep = std::max<size_t>(64, FileTextures.size() * 2);
        }
        FileTextures[Filename] = {Texture, FileSize, TimeStamp};
    }
    // Reached for a shared texture as well as a newly decoded one, so both report their size.
    OutWidth = Texture->GetSizeX();
    OutHeight = Texture->GetSizeY();
    return Texture;
}

UTexture2D* UQuelvanFileSystem::DecodeTexture2D(const FString& Filename, EImageFormat Format)
{
    IImageWrapperModule& ImageWrapperModule =
        FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName("ImageWrapper"));
    const std::shared_ptr<IImageWrapper> Wrapper = ImageWrapperModule.CreateImageWrapper(Format);
    if (!Wrapper)
    {
        return nullptr;
    }
    if (DecodeBudget)
    {
        // Set before SetCompressed, whose failure is checked against this limit below.
        Wrapper->SetPixelLimit(DecodeBudget->Left);
    }
    {
        // The block ends the life of FileData, so the file's bytes are freed before the pixels are
        // moved out.
        std::vector<uint8> FileData;
        if (!FFileHelper::LoadFileToArray(FileData, Filename))
        {
            return nullptr;
        }
        if (!Wrapper->SetCompressed(FileData.data(), int64(FileData.size())))
        {
            // Only a refusal by the pixel limit is logged here; other decoding failures return
            // null without a message.
            if (DecodeBudget && Wrapper->IsOverPixelLimit())
            {
                UE_LOG(LogQuelvanUI, Warning,
                       "%s: %s is not loaded: decoding it would pass the %lld pixels one message may decode "
                       "(%lld are left)",
                       *DecodeBudget->Owner, *Filename, DecodeBudget->Pixels, DecodeBudget->Left);
            }
            return nullptr;
        }
    }
    const int32 Width = Wrapper->GetWidth();
    const int32 Height = Wrapper->GetHeight();
    // The decoded pixels become the texture's mip as they are: one copy of the image, not three.
    std::vector<uint8> Raw;
    // BGRA with 8 bits a channel has to match the PF_B8G8R8A8 format the texture is created with.
    if (!Wrapper->MoveRaw(ERGBFormat::BGRA, 8, Raw))
    {
        return nullptr;
    }
    UTexture2D* Texture = UTexture2D::CreateTransient(Width, Height, PF_B8G8R8A8, std::move(Raw));
    if (!Texture)
    {
        return nullptr;
    }
    if (DecodeBudget)
    {
        // Charged only once the texture exists, so a failed file costs nothing. Width is widened
        // first so the product is computed in 64 bits: a 4096 by 4096 image takes 16,777,216
        // pixels and leaves 50,331,648 of the default budget.
        DecodeBudget->Left -= int64(Width) * Height;
    }
    Texture->UpdateResource();
    return Texture;
}

void UQuelvanFileSystem::CreateDirectoryRecursively(FString FolderToMake)
{
    FPaths::NormalizeDirectoryName(FolderToMake);
    // The loop takes a component only when a slash follows it, so without this one the last
    // directory would not be made.
    FolderToMake += FString("/");
    FString Root;
    FString Rest;
    if (!FolderToMake.Split(FString("/"), &Root, &Rest, ESearchCase::CaseSensitive))
    {
        return;
    }
    // The root itself is not created: "C:/A/B" starts from "C:/", then makes "C:/A/" and
    // "C:/A/B/". For a path with a leading slash Root is empty and Built starts as "/".
    FString Built = Root + FString("/");
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    // The step count bounds the loop at 3000 components.
    for (int32 Step = 0; !Rest.IsEmpty() && Step < 3000; ++Step)
    {
        FString Part;
        FString NewRest;
        if (!Rest.Split(FString("/"), &Part, &NewRest, ESearchCase::CaseSensitive))
        {
            break;
        }
        Rest = NewRest;
        Built += Part + FString("/");
        // Parents come before children, and the result is not looked at, so a level that already
        // exists does not end the walk.
        PlatformFile.CreateDirectory(Built);
    }
}
