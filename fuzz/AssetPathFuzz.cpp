// Asset paths from hostile bytes, against a content folder that holds a folder whose name has
// backslashes, a link to a folder outside it and an image: a path that converts must stay inside its
// mount point however its separators are read, and a file that resolves (and so may be loaded) must
// really lie inside the content folder.
#include "QuelvanFileSystem.h"

#include "core/Paths.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// A 1 by 1 red BMP: the smallest image the decoders take, and one with no checksum to get right.
std::vector<unsigned char> RedBmp()
{
    std::vector<unsigned char> B = {'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                                    0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                                    0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0};
    return B;
}

void Write(const fs::path& Path)
{
    FILE* File = std::fopen(Path.c_str(), "wb");
    if (!File)
    {
        std::abort();
    }
    const std::vector<unsigned char> Bytes = RedBmp();
    std::fwrite(Bytes.data(), 1, Bytes.size(), File);
    std::fclose(File);
}

// Whether the parts of Relative, split at '/' (and at backslashes when asked), climb above its start.
bool Climbs(std::string Relative, bool bBackslashSeparates)
{
    if (bBackslashSeparates)
    {
        for (char& C : Relative)
        {
            C = C == '\\' ? '/' : C;
        }
    }
    int Depth = 0;
    size_t Start = 0;
    while (Start <= Relative.size())
    {
        size_t End = Relative.find('/', Start);
        End = End == std::string::npos ? Relative.size() : End;
        const std::string_view Part(Relative.data() + Start, End - Start);
        if (Part == "..")
        {
            if (--Depth < 0)
            {
                return true;
            }
        }
        else if (!Part.empty() && Part != ".")
        {
            ++Depth;
        }
        Start = End + 1;
    }
    return false;
}

struct FContent
{
    fs::path Project;
    std::string RealContent;
};

const FContent& Content()
{
    static const FContent C = []
    {
        FContent Made;
        Made.Project = fs::path("/tmp") / ("quelvan_fuzz_assets_" + std::to_string(::getpid()));
        fs::remove_all(Made.Project);
        fs::create_directories(Made.Project / "Content" / "a\\b\\c");
        fs::create_directories(Made.Project / "Outside");
        Write(Made.Project / "Content" / "Red.bmp");
        Write(Made.Project / "Content" / "a\\b\\c" / "Red.bmp");
        Write(Made.Project / "Outside" / "Red.bmp");
        Write(Made.Project / "Secret.png");
        fs::create_directory_symlink(Made.Project / "Outside", Made.Project / "Content" / "Link");
        FPaths::SetProjectDir(FString(Made.Project.string()));
        Made.RealContent = fs::canonical(Made.Project / "Content").string() + "/";
        std::atexit([] { fs::remove_all(Content().Project); });
        return Made;
    }();
    return C;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static bool bQuiet = (FLog::SetEcho(false), true);
    (void)bQuiet;
    const FContent& C = Content();
    const FString Path(std::string_view(reinterpret_cast<const char*>(Data), Size));

    FString Filename;
    if (FPackageName::TryConvertLongPackageNameToFilename(Path, Filename))
    {
        const std::string Name = Filename.ToUtf8();
        const std::string Folder = FPaths::ProjectContentDir().ToUtf8();
        const bool bInFolder = Name.compare(0, Folder.size(), Folder) == 0;
        const std::string Rest = bInFolder ? Name.substr(Folder.size()) : std::string();
        // Another mount point ("/Engine/") converts too; only the game's is checked here.
        if (bInFolder && (Climbs(Rest, false) || Climbs(Rest, true)))
        {
            std::abort();
        }
    }
    if (FPackageName::TryResolveLongPackageNameToFile(Path, Filename))
    {
        const std::string Real = Filename.ToUtf8();
        char Resolved[PATH_MAX];
        const bool bGame = Path.StartsWith(FString("/Game/"));
        if (bGame && (!::realpath(Real.c_str(), Resolved) || Real != Resolved ||
                      Real.compare(0, C.RealContent.size(), C.RealContent) != 0))
        {
            std::abort();
        }
    }
    int32 Width = 0;
    int32 Height = 0;
    UQuelvanFileSystem::GetInstance()->LoadTexture2D(Path, Width, Height);
    UQuelvanFileSystem::GetInstance()->LoadUAsset(Path);
    CollectGarbage();
    return 0;
}
