/*
 * Checks that package names turn into file paths only below their mount point, first by the text
 * of the name and then by the real file behind it, and covers directory-name cleanup and file
 * saving. The project directory and the mount points are process-wide, so the tests that change
 * them put them back before they end.
 */
#include "core/Paths.h"

#include "TestData.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(PathsTest, LongPackageNamesMapIntoTheirMountPointOnly)
{
    // The project directory decides where /Game/ points: here /Game/x becomes /proj/Content/x.
    FPaths::SetProjectDir(FString("/proj"));
    struct FCase
    {
        const char* Name;
        bool bOk;
        const char* File;
    };
    // A name is refused when its ".." parts climb above the mount point: a/../b.png goes down one
    // and back up, while a/../../secret.png ends one level too high. The case of the prefix does
    // not matter, and a name without a known mount point or a leading slash is refused.
    const FCase Cases[] = {
        {"/Game/Images/Photo.png", true, "/proj/Content/Images/Photo.png"},
        {"/game/Images/Photo.png", true, "/proj/Content/Images/Photo.png"},
        {"/Game/a/../b.png", true, "/proj/Content/a/../b.png"},
        {"/Game/../secret.png", false, ""},
        {"/Game/a/../../secret.png", false, ""},
        {"/Game/..\\secret.png", false, ""},
        // Here a backslash is part of a name, so this climbs twice from one level down.
        {"/Game/a\\b/../../secret.png", false, ""},
        {"/Game/a\\b/../x.png", true, "/proj/Content/a\\b/../x.png"},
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
    // Raw bytes a fuzzer found: the parts split at backslashes stay inside, the file name does not.
    const std::vector<unsigned char> Found = TestData::Read("asset-escape-fuzz-crash.bin");
    FString File;
    EXPECT_FALSE(FPackageName::TryConvertLongPackageNameToFilename(
        FString(std::string_view(reinterpret_cast<const char*>(Found.data()), Found.size())), File));
    FPackageName::RegisterMountPoint(FString("/Mods/"), FString("/mods"));
    EXPECT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(FString("/Mods/m.png"), File));
    EXPECT_EQ(File, FString("/mods/m.png"));
    FPackageName::UnRegisterMountPoint(FString("/Mods/"));
    FPaths::SetProjectDir(FString("./"));
}

TEST(PathsTest, ResolvedFilesMustLieInsideTheirMountPoint)
{
    namespace fs = std::filesystem;
    const fs::path Root = fs::path(::testing::TempDir()) / "quelvan_resolve_test";
    // Left-overs of an earlier run would make the link calls below throw.
    fs::remove_all(Root);
    // Real/Content holds the files and a folder whose name holds backslashes; Project/Content is a link
    // to it, so the mount point's folder is resolved too.
    fs::create_directories(Root / "Real" / "Content" / "a\\b\\c");
    fs::create_directories(Root / "Real" / "ContentOther");
    fs::create_directories(Root / "Project");
    fs::create_directory_symlink(Root / "Real" / "Content", Root / "Project" / "Content");
    fs::create_directory_symlink(Root / "Real" / "ContentOther", Root / "Real" / "Content" / "Beside");
    fs::create_directory_symlink(Root / "Real" / "Content" / "a\\b\\c", Root / "Real" / "Content" / "Inner");
    fs::create_directory_symlink(Root / "Real", Root / "Real" / "Content" / "Up");
    // The files outside Content exist too, so a refusal below comes from where they lie, not from
    // their absence.
    for (const fs::path& File : {Root / "Real" / "Content" / "In.png", Root / "Real" / "Secret.png",
                                 Root / "Real" / "ContentOther" / "Out.png"})
    {
        std::fclose(std::fopen(File.c_str(), "wb"));
    }
    FPaths::SetProjectDir(FString((Root / "Project").string()));
    // The cases keep pointers into this string, so it must outlive them. It names the path under
    // Real, since a resolved result has its links followed.
    const std::string Inside = (Root / "Real" / "Content" / "In.png").string();
    struct FCase
    {
        const char* Name;
        const char* Resolved;
    };
    // Inner/.. follows the link first and so lands in Content, the parent of its target. Beside
    // leads to ContentOther, whose path begins with the same characters as Content, so comparing
    // plain prefixes would let it in. /Game/ is a folder, not a file.
    const FCase Cases[] = {
        {"/Game/In.png", Inside.c_str()},
        {"/Game/a\\b\\c/../In.png", Inside.c_str()},
        {"/Game/Inner/../In.png", Inside.c_str()},
        {"/Game/Up/Secret.png", nullptr},
        {"/Game/a\\b\\c/../../Secret.png", nullptr},
        {"/Game/Beside/Out.png", nullptr},
        {"/Game/Missing.png", nullptr},
        {"/Game/", nullptr},
    };
    for (const FCase& C : Cases)
    {
        FString File;
        EXPECT_EQ(FPackageName::TryResolveLongPackageNameToFile(FString(C.Name), File), C.Resolved != nullptr)
            << C.Name;
        if (C.Resolved)
        {
            EXPECT_EQ(File, FString(C.Resolved)) << C.Name;
        }
    }
    FPaths::SetProjectDir(FString("./"));
    fs::remove_all(Root);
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
    // The new text is shorter than the old, 6 bytes after 8, so a tail left from the first save
    // would show in the comparison.
    ASSERT_TRUE(FFileHelper::SaveStringToFile(FString("second"), File));
    FString Read;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Read, File));
    EXPECT_EQ(Read, FString("second"));
    EXPECT_FALSE(FPaths::FileExists(File + FString(".tmp")));
    std::vector<uint8> Bytes;
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, Dir + FString("/missing")));
    // A directory is not readable as a file, and saving does not create missing parent folders.
    EXPECT_FALSE(FFileHelper::LoadFileToArray(Bytes, Dir));
    EXPECT_FALSE(FFileHelper::SaveStringToFile(FString("x"), Dir + FString("/no/such/dir/f")));
}
