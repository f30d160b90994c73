#include "QuelvanFileSystem.h"

#include "core/Paths.h"
#include "media/ImageWrapper.h"
#include "object/SoftObjectPath.h"

#include <algorithm>
#include <cstring>

UQuelvanFileSystem* UQuelvanFileSystem::Instance = nullptr;

UQuelvanFileSystem* UQuelvanFileSystem::GetInstance()
{
    if (!Instance)
    {
        Instance = NewObject<UQuelvanFileSystem>(GetTransientPackage());
        Instance->AddToRoot();
    }
    return Instance;
}

void UQuelvanFileSystem::DestroyInstance()
{
    if (Instance)
    {
        Instance->RemoveFromRoot();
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
    const FString Rest = packageFilePath.StartsWith(FString("/")) ? packageFilePath.Mid(1) : packageFilePath;
    Path.SetPath(FString("/Game/") + Rest);
    return Path.TryLoad();
}

UFont* UQuelvanFileSystem::LoadFont(const FString& packageFilePath)
{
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
    IImageWrapperModule& ImageWrapperModule =
        FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName("ImageWrapper"));
    const std::shared_ptr<IImageWrapper> Wrapper =
        ImageWrapperModule.CreateImageWrapper(ImageFormatFromFilename(Filename));
    std::vector<uint8> FileData;
    if (!FFileHelper::LoadFileToArray(FileData, Filename))
    {
        return nullptr;
    }
    std::vector<uint8> Raw;
    if (!Wrapper || !Wrapper->SetCompressed(FileData.data(), int64(FileData.size())) ||
        !Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw))
    {
        return nullptr;
    }
    UTexture2D* Texture = UTexture2D::CreateTransient(Wrapper->GetWidth(), Wrapper->GetHeight(), PF_B8G8R8A8);
    if (!Texture)
    {
        return nullptr;
    }
    OutWidth = Wrapper->GetWidth();
    OutHeight = Wrapper->GetHeight();
    FByteBulkData& Bulk = Texture->GetPlatformData()->Mips[0].BulkData;
    void* TextureData = Bulk.Lock(LOCK_READ_WRITE);
    std::memcpy(TextureData, Raw.data(), std::min<size_t>(Raw.size(), size_t(Bulk.GetBulkDataSize())));
    Bulk.Unlock();
    Texture->UpdateResource();
    return Texture;
}

void UQuelvanFileSystem::CreateDirectoryRecursively(FString FolderToMake)
{
    FPaths::NormalizeDirectoryName(FolderToMake);
    FolderToMake += FString("/");
    FString Root;
    FString Rest;
    if (!FolderToMake.Split(FString("/"), &Root, &Rest, ESearchCase::CaseSensitive))
    {
        return;
    }
    FString Built = Root + FString("/");
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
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
        PlatformFile.CreateDirectory(Built);
    }
}
