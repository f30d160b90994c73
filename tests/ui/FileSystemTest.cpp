/*
 * Checks how UQuelvanFileSystem turns path strings into assets, decoded textures and folders, and
 * which paths it refuses. Asset tests register objects under "/Game/" names, while image tests
 * write real files into a temporary Content folder that "/Game/" stands for. A load that fails
 * returns null and leaves the caller's width and height alone, so the tests preset them to values
 * that no image has. The project folder, the asset registry, the log and the platform file are
 * global, and a test that changes one of them has to allow for the tests that run after it.
 */
#include "QuelvanFileSystem.h"

#include "TestImages.h"
#include "core/Paths.h"
#include "object/SoftObjectPath.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{
// A content folder of its own under the test temp dir.
class FileSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProjectDir = std::filesystem::path(::testing::TempDir()) / "quelvan_fs_test";
        std::filesystem::remove_all(ProjectDir);
        std::filesystem::create_directories(ProjectDir / "Content" / "Images");
        FPaths::SetProjectDir(FString(ProjectDir.string()));
        // Fetched again for every test, because one of them destroys the instance and a pointer
        // kept from before would be stale.
        FS = UQuelvanFileSystem::GetInstance();
    }
    void TearDown() override
    {
        FPaths::SetProjectDir(FString("./"));
        std::filesystem::remove_all(ProjectDir);
        // The tests hold their textures and materials by raw pointer only, so a collection here
        // lets them go before the next test starts.
        CollectGarbage();
    }
    void WriteContent(const std::string& Relative, const std::vector<unsigned char>& Bytes)
    {
        // A fatal assertion inside a helper leaves only the helper. The test is marked as failed
        // but carries on with the file missing.
        ASSERT_TRUE(TestImages::WriteFile((ProjectDir / "Content" / Relative).string(), Bytes));
    }

    std::filesystem::path ProjectDir;
    UQuelvanFileSystem* FS = nullptr;
};

// Notes the folders it is asked for and reports success without touching the disk, so the exact
// requests and their order can be compared.
class FRecordingFile : public IPlatformFile
{
public:
    bool CreateDirectory(const FString& Directory) override
    {
        Requests.push_back(Directory.ToUtf8());
        return true;
    }
    std::vector<std::string> Requests;
};
} // namespace

TEST_F(FileSystemTest, OneInstanceUntilDestroyed)
{
    UQuelvanFileSystem* First = UQuelvanFileSystem::GetInstance();
    EXPECT_EQ(UQuelvanFileSystem::GetInstance(), First);
    // Being rooted is what keeps the instance alive through collections, since the weak pointer
    // below doesn't hold it.
    EXPECT_TRUE(First->IsRooted());
    const TWeakObjectPtr<UQuelvanFileSystem> Weak = First;
    // Takes away that protection, after which the collection can free the object. The member FS
    // must not be used in this test from here on.
    UQuelvanFileSystem::DestroyInstance();
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
    // Asking again after the destruction makes a new instance, so destroying it isn't final.
    EXPECT_NE(UQuelvanFileSystem::GetInstance(), nullptr);
}

TEST_F(FileSystemTest, ItsConfigurationIsTheSuitesPluginFile)
{
    EXPECT_EQ(UQuelvanFileSystem::StaticClass()->GetConfigName(), FString("QuelvanPlugin"));
    EXPECT_TRUE(UQuelvanFileSystem::StaticClass()->HasAnyClassFlags(CLASS_Config));
}

TEST_F(FileSystemTest, AssetsLoadAsGivenThenUnderTheGameFolderAndOnlyAsTheirClass)
{
    // The four spellings below lead to this one object: a missing "/Game/" is added, and a missing
    // object name is completed from the last part, so "Star" is read as "Star.Star".
    UMaterial* Material = NewObject<UMaterial>();
    FAssetRegistry::RegisterObject(FString("/Game/UI/Icons/Star.Star"), Material);
    FAssetRegistry::RegisterObject(FString("/Game/UI/Inst.Inst"), NewObject<UMaterialInstance>());
    for (const char* Path :
         {"UI/Icons/Star.Star", "/UI/Icons/Star.Star", "/Game/UI/Icons/Star.Star", "/Game/UI/Icons/Star"})
    {
        EXPECT_EQ(FS->LoadUAsset(FString(Path)), Material) << Path;
    }
    EXPECT_EQ(FS->LoadMaterial(FString("UI/Icons/Star")), Material);
    // The path is good and the object exists, but the typed loaders return null when it is of
    // another class.
    EXPECT_EQ(FS->LoadFont(FString("UI/Icons/Star")), nullptr);
    EXPECT_EQ(FS->LoadSound(FString("UI/Icons/Star")), nullptr);
    EXPECT_EQ(FS->LoadPaperFlipbook(FString("UI/Icons/Star")), nullptr);
    // A material instance is not a material.
    EXPECT_NE(FS->LoadUAsset(FString("/Game/UI/Inst")), nullptr);
    EXPECT_EQ(FS->LoadMaterial(FString("/Game/UI/Inst")), nullptr);
    EXPECT_EQ(FS->LoadUAsset(FString("")), nullptr);
    // A path under another root than "/Game/" is used as given. This font is not registered by the
    // test.
    EXPECT_NE(FS->LoadFont(FString("/Engine/EngineFonts/Roboto")), nullptr);
    // The fixture doesn't track registered objects, so a test has to unregister its own.
    FAssetRegistry::Unregister(FString("/Game/UI/Icons/Star.Star"));
    FAssetRegistry::Unregister(FString("/Game/UI/Inst.Inst"));
}

TEST_F(FileSystemTest, TextureAssetsComeBackWithoutTouchingTheSize)
{
    UTexture2D* Asset = UTexture2D::CreateTransient(2, 2);
    FAssetRegistry::RegisterObject(FString("/Game/Tex/T.T"), Asset);
    // A negative number can't be a size, so finding it unchanged proves that nothing was written.
    // For a texture asset the caller has to ask the texture itself.
    int32 W = -7;
    int32 H = -7;
    EXPECT_EQ(FS->LoadTexture2D(FString("/Game/Tex/T.T"), W, H), Asset);
    EXPECT_EQ(W, -7);
    EXPECT_EQ(H, -7);
    FAssetRegistry::Unregister(FString("/Game/Tex/T.T"));
}

TEST_F(FileSystemTest, ImageFilesDecodeByTheirEnding)
{
    const auto Png = TestImages::EncodePng(4, 2, TestImages::Solid(4, 2, {255, 0, 0, 128}));
    const auto Jpeg = TestImages::EncodeJpeg(8, 8, TestImages::Solid(8, 8, {0, 0, 255}));
    WriteContent("Images/Red.png", Png);
    WriteContent("Images/Blue.JPG", Jpeg);
    WriteContent("Images/Blue.jpeg", Jpeg);
    WriteContent("Images/RedPng.data", Png);
    // The first half of a valid PNG: the signature is right, but the data ends too early.
    WriteContent("Images/Broken.png",
                 std::vector<unsigned char>(Png.begin(), Png.begin() + long(Png.size() / 2)));

    int32 W = 0;
    int32 H = 0;
    UTexture2D* Red = FS->LoadTexture2D(FString("/Game/Images/Red.png"), W, H);
    ASSERT_NE(Red, nullptr);
    EXPECT_EQ(W, 4);
    EXPECT_EQ(H, 2);
    EXPECT_EQ(Red->GetPixelFormat(), PF_B8G8R8A8);
    const uint8* Pixel = static_cast<const uint8*>(Red->GetPlatformData()->Mips[0].BulkData.LockReadOnly());
    // Pixels are stored as blue, green, red, alpha, so red with alpha 128 becomes 0, 0, 255, 128.
    // The 255 also shows that the colour isn't multiplied by the alpha.
    EXPECT_EQ(std::vector<uint8>(Pixel, Pixel + 4), (std::vector<uint8>{0, 0, 255, 128}));
    EXPECT_GT(Red->ResourceUpdates, 0);

    UTexture2D* Blue = FS->LoadTexture2D(FString("/Game/Images/Blue.JPG"), W, H);
    ASSERT_NE(Blue, nullptr);
    EXPECT_EQ(W, 8);
    const uint8* BluePixel =
        static_cast<const uint8*>(Blue->GetPlatformData()->Mips[0].BulkData.LockReadOnly());
    // JPEG is lossy, so blue is checked against bounds and not for an exact value. The ending was
    // matched although it is in capitals.
    EXPECT_GT(BluePixel[0], 240);
    EXPECT_LT(BluePixel[2], 15);

    // ".jpeg" and unknown endings are read as PNG.
    W = H = -1;
    EXPECT_EQ(FS->LoadTexture2D(FString("/Game/Images/Blue.jpeg"), W, H), nullptr);
    EXPECT_EQ(W, -1);
    EXPECT_NE(FS->LoadTexture2D(FString("/Game/Images/RedPng.data"), W, H), nullptr);

    // A file cut short, a missing file, an unknown root, a path that steps out of the content
    // folder and back in, and a folder. The fourth would reach an existing file on disk and is
    // refused all the same.
    for (const char* Bad : {"/Game/Images/Broken.png", "/Game/Images/Missing.png", "/Nowhere/Red.png",
                            "/Game/../Content/Images/Red.png", "/Game/Images"})
    {
        // Reset on every pass, because the successful load before the loop has written a real
        // size.
        W = H = -1;
        EXPECT_EQ(FS->LoadTexture2D(FString(Bad), W, H), nullptr) << Bad;
        EXPECT_EQ(W, -1) << Bad;
    }
}

TEST_F(FileSystemTest, FilesOutsideTheContentFolderNeverLoad)
{
    namespace fs = std::filesystem;
    const auto Png = TestImages::EncodePng(2, 2, TestImages::Solid(2, 2, {0, 255, 0, 255}));
    WriteContent("Images/Green.png", Png);
    // This file lies right beside the content folder, and "Out.png" one folder further. Both are
    // valid images, so a null result below can't be blamed on their contents.
    ASSERT_TRUE(TestImages::WriteFile((ProjectDir / "Secret.png").string(), Png));
    fs::create_directories(ProjectDir / "Outside");
    ASSERT_TRUE(TestImages::WriteFile((ProjectDir / "Outside" / "Out.png").string(), Png));
    // On this system a backslash is part of a name: the folder is one level, not three.
    fs::create_directories(ProjectDir / "Content" / "a\\b\\c");
    // A path through this link stays under Content as text, while the file it reaches lies
    // outside. Checking the path string alone wouldn't notice.
    fs::create_directory_symlink(ProjectDir / "Outside", ProjectDir / "Content" / "Link");

    int32 W = 0;
    int32 H = 0;
    // One ".." leaves the folder with backslashes in its name and arrives at Content, so this path
    // stays inside and has to load.
    EXPECT_NE(FS->LoadTexture2D(FString("/Game/a\\b\\c/../Images/Green.png"), W, H), nullptr);
    // If backslashes counted as separators, two steps up from a, b, c would seem to end in "a". On
    // disk the first step reaches Content and the second the project folder, where "Secret.png"
    // lies.
    for (const char* Escape : {"/Game/a\\b\\c/../../Secret.png", "/Game/Link/Out.png"})
    {
        W = H = -1;
        EXPECT_EQ(FS->LoadTexture2D(FString(Escape), W, H), nullptr) << Escape;
        EXPECT_EQ(W, -1) << Escape;
    }
}

TEST_F(FileSystemTest, AFileIsDecodedOnceAndItsTextureSharedWhileItLives)
{
    WriteContent("Images/Red.png", TestImages::EncodePng(4, 2, TestImages::Solid(4, 2, {255, 0, 0, 255})));
    int32 W = 0;
    int32 H = 0;
    UTexture2D* First = FS->LoadTexture2D(FString("/Game/Images/Red.png"), W, H);
    ASSERT_NE(First, nullptr);
    const TWeakObjectPtr<UTexture2D> Weak = First;
    // Every spelling that resolves to the same file shares it, and still hears its size.
    for (const char* Path :
         {"/Game/Images/Red.png", "/game/Images/./Red.png", "/Game/Images/../Images/Red.png"})
    {
        // Cleared on every pass, so the size must be written even when no decoding takes place.
        W = H = 0;
        EXPECT_EQ(FS->LoadTexture2D(FString(Path), W, H), First) << Path;
        EXPECT_EQ(W, 4) << Path;
        EXPECT_EQ(H, 2) << Path;
    }
    // A file changed on disk is read again.
    WriteContent("Images/Red.png", TestImages::EncodePng(3, 3, TestImages::Solid(3, 3, {255, 0, 0, 255})));
    UTexture2D* Changed = FS->LoadTexture2D(FString("/Game/Images/Red.png"), W, H);
    ASSERT_NE(Changed, nullptr);
    // The first texture hasn't been collected yet, so the new one can't have taken over its
    // address and the comparison is reliable.
    EXPECT_NE(Changed, First);
    EXPECT_EQ(W, 3);
    // Once nothing holds the texture it goes, and the next load decodes the file again.
    CollectGarbage();
    // The file system remembers its textures without keeping them alive. Code that wants to keep
    // one has to hold a reference itself.
    EXPECT_FALSE(Weak.IsValid());
    EXPECT_NE(FS->LoadTexture2D(FString("/Game/Images/Red.png"), W, H), nullptr);
}

TEST_F(FileSystemTest, ABudgetBoundsWhatIsDecodedWhileItLasts)
{
    const auto Png = TestImages::EncodePng(8, 8, TestImages::Solid(8, 8, {0, 0, 255, 255}));
    WriteContent("Images/A.png", Png);
    WriteContent("Images/B.png", Png);
    WriteContent("Images/C.png", Png);
    int32 W = -1;
    int32 H = -1;
    {
        // The budget lasts as long as this object, so the braces around it decide when the limit
        // ends.
        const UQuelvanFileSystem::FDecodeBudgetScope Budget(FString("Msg"), 100);
        UTexture2D* A = FS->LoadTexture2D(FString("/Game/Images/A.png"), W, H);
        ASSERT_NE(A, nullptr);
        // Empties the log, so the warning found below must come from the refused load.
        FLog::Clear();
        // 64 of the 100 pixels are spent, so a second file of 64 is refused with a warning...
        W = H = -1;
        EXPECT_EQ(FS->LoadTexture2D(FString("/Game/Images/B.png"), W, H), nullptr);
        EXPECT_EQ(W, -1);
        EXPECT_TRUE(FLog::Contains(FString("QuelvanUI"), FString("Msg: "))) << "no warning";
        EXPECT_TRUE(FLog::Contains(FString("QuelvanUI"), FString("the 100 pixels one message may decode")));
        // ...while a texture already loaded costs nothing, and an inner scope has a budget of its own.
        EXPECT_EQ(FS->LoadTexture2D(FString("/Game/Images/A.png"), W, H), A);
        {
            // Exactly 64 pixels are allowed and needed, so the limit itself still fits. The outer
            // scope has only 36 left, and the load succeeds because they aren't counted here.
            const UQuelvanFileSystem::FDecodeBudgetScope Inner(FString("Inner"), 64);
            EXPECT_NE(FS->LoadTexture2D(FString("/Game/Images/C.png"), W, H), nullptr);
        }
        // When the inner scope ends, the outer budget is in force again with its 64 pixels still
        // spent, and 64 more would make 128.
        EXPECT_EQ(FS->LoadTexture2D(FString("/Game/Images/B.png"), W, H), nullptr);
    }
    EXPECT_NE(FS->LoadTexture2D(FString("/Game/Images/B.png"), W, H), nullptr);
}

TEST_F(FileSystemTest, DirectoriesAreCreatedBelowTheFirstComponent)
{
    FRecordingFile Recorder;
    FPlatformFileManager::Get().SetPlatformFile(&Recorder);
    FS->CreateDirectoryRecursively(FString("Logs"));
    FS->CreateDirectoryRecursively(FString("Logs/Today"));
    FS->CreateDirectoryRecursively(FString("C:\\Saves\\Slot1\\"));
    FS->CreateDirectoryRecursively(FString("/var/x"));
    // The recorder is a local object, so it has to be taken out before it goes out of scope, and
    // before the last part, which needs the real disk.
    FPlatformFileManager::Get().SetPlatformFile(nullptr);
    // "Logs" alone asks for nothing, because the first component is taken as existing. The drive
    // counts as first in "C:/Saves/Slot1/", and in "/var/x" it is the empty part before the slash,
    // so "/var/" is requested. Backslashes become slashes, and a separator at the end adds no
    // extra request.
    EXPECT_EQ(Recorder.Requests,
              (std::vector<std::string>{"Logs/Today/", "C:/Saves/", "C:/Saves/Slot1/", "/var/", "/var/x/"}));

    // For real: a chain of missing folders under an existing root.
    const std::string Root = (ProjectDir / "made").string();
    FS->CreateDirectoryRecursively(FString(Root + "/a/b"));
    EXPECT_TRUE(std::filesystem::is_directory(Root + "/a/b"));
}
