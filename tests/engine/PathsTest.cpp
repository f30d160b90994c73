#include "core/Paths.h"

#include <gtest/gtest.h>

TEST(PathsTest, LongPackageNamesMapIntoTheirMountPointOnly)
{
    FPaths::SetProjectDir(FString("/proj"));
    struct FCase
    {
        const char* Name;
        bool bOk;
        const char* File;
    };
    const FCase Cases[] = {
        {"/Game/Images/Photo.png", true, "/proj/Content/Images/Photo.png"},
        {"/game/Images/Photo.png", true, "/proj/Content/Images/Photo.png"},
        {"/Game/a/../b.png", true, "/proj/Content/a/../b.png"},
        {"/Game/../secret.png", false, ""},
        {"/Game/a/../../secret.png", false, ""},
        {"/Game/..\\secret.png", false, ""},
        {"/Other/x.png", false, ""},
        {"Game/x.png", false, ""},
    };
    for (const FCase& C : Cases)
    {
        FString File;
        EXPECT_EQ(FPackageName::TryConvertLongPackageNameToFilename(FString(C.Name), File), C.bOk) << C.Name;
        if (C.bOk)
        {
            EXPECT_EQ(File, FString(C.File)) << C.Name;
        }
    }
    FPackageName::RegisterMountPoint(FString("/Mods/"), FString("/mods"));
    FString File;
    EXPECT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(FString("/Mods/m.png"), File));
    EXPECT_EQ(File, FString("/mods/m.png"));
    FPackageName::UnRegisterMountPoint(FString("/Mods/"));
    FPaths::SetProjectDir(FString("./"));
}

TEST(PathsTest, NormalizeDirectoryNameDropsOneTrailingSlash)
{
    struct FCase
    {
        const char* In;
        const char* Out;
    };
    const FCase Cases[] = {
        {"C:\\Saves\\", "C:/Saves"}, {"a/b/", "a/b"}, {"a//", "a//"}, {"C:/", "C:/"}, {"x", "x"}};
    for (const FCase& C : Cases)
    {
        FString P(C.In);
        FPaths::NormalizeDirectoryName(P);
        EXPECT_EQ(P, FString(C.Out)) << C.In;
    }
}

TEST(PathsTest, SavedFilesAreReplacedWholeAndReadBack)
{
    const FString Dir = FString(::testing::TempDir().c_str()) + FString("quelvan_paths_test");
    FPlatformFileManager::Get().GetPlatformFile().CreateDirectory(Dir);
    const FString File = Dir + FString("/data.txt");
    ASSERT_TRUE(FFileHelper::SaveStringToFile(FString("first é"), File));
    ASSERT_TRUE(FFileHelper::SaveStringToFile(FString("second"), File));
    FString Read;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Read, File));
    EXPECT_EQ(Read, FString("second"));
    EXPECT_FALSE(FPaths::FileExists(File + FString(".tmp")));
    std::vector<uint8> Bytes;
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, Dir + FString("/missing")));
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, Dir));
    EXPECT_FALSE(FFileHelper::SaveStringToFile(FString("x"), Dir + FString("/no/such/dir/f")));
}
