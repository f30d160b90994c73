/*
 * Keeps the project and engine folders and the table of mounted roots, turns long package names
 * into file names through that table, and loads and saves files. Names are first checked and
 * converted as text; resolving then compares real paths on disk as well. Saving goes through the
 * replaceable platform file, while loading uses standard streams directly. Folders are stored with
 * a trailing slash, because names are appended to them without adding one.
 */
#include "core/Paths.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct FPathState
{
    FString ProjectDir;
    FString EngineContentDir;
    // Pairs of root and folder, searched from the front. An empty folder marks a root that
    // MountFolder looks up at the time of use.
    std::vector<std::pair<FString, FString>> MountPoints;
    bool bDefaultsMounted = false;
};

FPathState& PathState()
{
    static FPathState* S = []
    {
        auto* State = new FPathState();
        char Buf[4096];
        State->ProjectDir = getcwd(Buf, sizeof(Buf)) ? FString(Buf) + FString("/") : FString("./");
        // Worked out once from the starting folder; SetProjectDir does not move it.
        State->EngineContentDir = State->ProjectDir + FString("Engine/Content/");
        return State;
    }();
    return *S;
}

// An empty folder stays empty instead of becoming "/", which would name the file system's root.
FString WithSlash(FString Dir)
{
    if (!Dir.IsEmpty() && !Dir.EndsWith(FString("/")))
    {
        Dir += FString("/");
    }
    return Dir;
}

std::vector<std::pair<FString, FString>>& MountPoints()
{
    FPathState& S = PathState();
    if (!S.bDefaultsMounted)
    {
        // Set once, so a default root that was unregistered does not come back. Both inserts go to
        // the front, ahead of anything already there, which leaves "/Game/" first and "/Engine/"
        // second.
        S.bDefaultsMounted = true;
        S.MountPoints.insert(S.MountPoints.begin(), {FString("/Engine/"), FString()});
        S.MountPoints.insert(S.MountPoints.begin(), {FString("/Game/"), FString()});
    }
    return S.MountPoints;
}

FString MountFolder(const std::pair<FString, FString>& Mount)
{
    // The two default roots follow the project and engine folders as they are set.
    if (Mount.second.IsEmpty())
    {
        return Mount.first.Equals(FString("/Game/"), ESearchCase::IgnoreCase) ? FPaths::ProjectContentDir()
                                                                              : FPaths::EngineContentDir();
    }
    return Mount.second;
}

bool StatPath(const FString& Path, struct stat& Out)
{
    // stat follows links, so the tests built on this describe a link's target.
    return !Path.IsEmpty() && ::stat(Path.ToUtf8().c_str(), &Out) == 0;
}
} // namespace

FString FPaths::ProjectDir()
{
    return PathState().ProjectDir;
}
void FPaths::SetProjectDir(const FString& Dir)
{
    PathState().ProjectDir = WithSlash(Dir);
}
FString FPaths::ProjectContentDir()
{
    return ProjectDir() + FString("Content/");
}
FString FPaths::ProjectSavedDir()
{
    return ProjectDir() + FString("Saved/");
}
FString FPaths::EngineContentDir()
{
    return PathState().EngineContentDir;
}

bool FPaths::FileExists(const FString& Path)
{
    struct stat St;
    return StatPath(Path, St) && S_ISREG(St.st_mode);
}

bool FPaths::DirectoryExists(const FString& Path)
{
    struct stat St;
    return StatPath(Path, St) && S_ISDIR(St.st_mode);
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
    InPath.ReplaceInline(FString("\\"), FString("/"), ESearchCase::CaseSensitive);
    // Removes a single trailing slash: "C:\Game\" becomes "C:/Game", while "C:/" and a name ending
    // in "//" are left alone.
    if (InPath.EndsWith(FString("/"), ESearchCase::CaseSensitive) &&
        !InPath.EndsWith(FString("//"), ESearchCase::CaseSensitive) &&
        !InPath.EndsWith(FString(":/"), ESearchCase::CaseSensitive))
    {
        InPath = InPath.LeftChop(1);
    }
}

void FPackageName::RegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
    auto& Mounts = MountPoints();
    for (auto& Mount : Mounts)
    {
        if (Mount.first.Equals(RootPath, ESearchCase::IgnoreCase))
        {
            // Registering a root again changes its folder but keeps its place in the search order.
            // An empty ContentPath for "/Game/" makes it follow the project folder again.
            Mount.second = WithSlash(ContentPath);
            return;
        }
    }
    Mounts.emplace_back(RootPath, WithSlash(ContentPath));
}

void FPackageName::UnRegisterMountPoint(const FString& RootPath)
{
    std::erase_if(MountPoints(),
                  [&](const auto& M) { return M.first.Equals(RootPath, ESearchCase::IgnoreCase); });
}

namespace
{
// Whether a path below a folder climbs above it, splitting at '/' and also, when asked, at backslashes.
bool ClimbsAbove(const FString& Relative, bool bBackslashSeparates)
{
    std::vector<FString> Parts;
    (bBackslashSeparates ? Relative.Replace(FString("\\"), FString("/")) : Relative)
        .ParseIntoArray(Parts, FString("/"), true);
    int32 Depth = 0;
    for (const FString& Part : Parts)
    {
        if (Part == FString(".."))
        {
            // Fails as soon as the path dips below its start, even if it comes back later.
            // "a/../b" runs 1, 0, 1 and passes; "a/../../b" runs 1, 0, -1 and does not.
            if (--Depth < 0)
            {
                return true;
            }
        }
        else if (!(Part == FString(".")))
        {
            ++Depth;
        }
    }
    return false;
}

// The mount point a long package name starts with, and the file it names there.
bool ConvertInMountPoint(const FString& LongPackageName, const FString& InExtension, FString& OutFolder,
                         FString& OutFilename)
{
    int32 Nul = INDEX_NONE;
    // System calls stop at a NUL, so the file opened would differ from the text checked here.
    if (LongPackageName.FindChar(U'\0', Nul))
    {
        return false;
    }
    for (const auto& Mount : MountPoints())
    {
        if (!LongPackageName.StartsWith(Mount.first, ESearchCase::IgnoreCase))
        {
            continue;
        }
        // A name may walk down and back up inside its root, never above it: neither as this system
        // splits the file name (at '/' only, so a name may hold a backslash) nor as a system that also
        // splits at backslashes would.
        const FString Rest = LongPackageName.Mid(Mount.first.Len()) + InExtension;
        if (ClimbsAbove(Rest, false) || ClimbsAbove(Rest, true))
        {
            // A refusal is final; later mounts are not tried.
            return false;
        }
        OutFolder = MountFolder(Mount);
        // With the project at "/p/", "/Game/Maps/Town" and ".umap" give
        // "/p/Content/Maps/Town.umap". The outputs are written only on success.
        OutFilename = OutFolder + Rest;
        return true;
    }
    return false;
}

bool RealPath(const FString& Path, std::string& Out)
{
    // With a null buffer realpath allocates the result, which must be released with free. It fails
    // when the path does not exist.
    char* Resolved = ::realpath(Path.ToUtf8().c_str(), nullptr);
    if (!Resolved)
    {
        return false;
    }
    Out = Resolved;
    std::free(Resolved);
    return true;
}
} // namespace

// Works on text alone, so the file need not exist, which suits names about to be written.
bool FPackageName::TryConvertLongPackageNameToFilename(const FString& LongPackageName, FString& OutFilename,
                                                       const FString& InExtension)
{
    FString Folder;
    return ConvertInMountPoint(LongPackageName, InExtension, Folder, OutFilename);
}

// Unlike the conversion above, this needs an existing path and returns its real location with
// links resolved. OutFilename is left as it was on failure.
bool FPackageName::TryResolveLongPackageNameToFile(const FString& LongPackageName, FString& OutFilename,
                                                   const FString& InExtension)
{
    FString Folder;
    FString Filename;
    std::string RealFolder;
    std::string RealFile;
    if (!ConvertInMountPoint(LongPackageName, InExtension, Folder, Filename) ||
        !RealPath(Folder, RealFolder) || !RealPath(Filename, RealFile))
    {
        return false;
    }
    // The file itself decides, links and all: it must lie below the folder, not beside it ("/a/bc" is not
    // below "/a/b").
    if (RealFile.size() <= RealFolder.size() || RealFile.compare(0, RealFolder.size(), RealFolder) != 0 ||
        (RealFolder.back() != '/' && RealFile[RealFolder.size()] != '/'))
    {
        // A name that resolves to the folder itself also ends here, since the file's path must be
        // longer. A folder of "/" already ends in the separator, so no further one is required
        // after it.
        return false;
    }
    OutFilename = FString(RealFile);
    return true;
}

bool FFileHelper::LoadFileToArray(std::vector<uint8>& Result, const FString& Filename, uint64 MaxSize)
{
    std::ifstream In(Filename.ToUtf8(), std::ios::binary);
    // The stream alone is not enough, as opening a directory for reading can succeed.
    if (!In || !FPaths::FileExists(Filename))
    {
        return false;
    }
    // The size is known before anything is read, so a file past the limit costs nothing.
    In.seekg(0, std::ios::end);
    const std::streamoff Size = In.tellg();
    // tellg gives -1 on failure, so the sign is tested before the cast to unsigned. A file of
    // exactly MaxSize is accepted.
    if (Size < 0 || uint64(Size) > MaxSize)
    {
        return false;
    }
    In.seekg(0, std::ios::beg);
    std::vector<uint8> Data(static_cast<size_t>(Size));
    // An empty file skips the read and succeeds with no bytes.
    if (Size > 0 && !In.read(reinterpret_cast<char*>(Data.data()), Size))
    {
        return false;
    }
    // Assigned last, so a failed load leaves the caller's data alone.
    Result = std::move(Data);
    return true;
}

bool FFileHelper::LoadFileToString(FString& Result, const FString& Filename)
{
    std::vector<uint8> Bytes;
    if (!LoadFileToArray(Bytes, Filename))
    {
        return false;
    }
    Result = FString(std::string_view(reinterpret_cast<const char*>(Bytes.data()), Bytes.size()));
    return true;
}

// Writes a temporary file beside the target, forces it to disk and renames it over the target, so
// a failure before the rename leaves the old content whole. A false result can also come from the
// final directory sync, when the target already holds the new data.
bool FFileHelper::SaveArrayToFile(const std::vector<uint8>& Data, const FString& Filename)
{
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    // A name of its own for every write (process and count), kept short so that it fits wherever the
    // target's name fits.
    static std::atomic<uint64> Writes{0};
    int32 Slash = INDEX_NONE;
    Filename.FindLastChar(U'/', Slash);
    // INDEX_NONE is -1, so for a bare file name Slash + 1 is 0: Left gives nothing and Mid the
    // whole name.
    const FString Directory = Slash == INDEX_NONE ? FString(".") : Filename.Left(Slash + 1);
    const FString Leaf = Filename.Mid(Slash + 1);
    // Placed in the target's own directory because a rename cannot cross file systems. Process 812
    // saving "Saved/Slot.sav" first uses "Saved/Slot.sav.812-1.tmp".
    const FString Temp = Filename.Left(Slash + 1) + Leaf.Left(48) +
                         FString::Printf(".%d-%llu.tmp", int32(::getpid()), Writes.fetch_add(1) + 1);
    std::unique_ptr<IFileHandle> Handle = PlatformFile.OpenWrite(Temp);
    if (!Handle)
    {
        return false;
    }
    bool bOk = Handle->Write(Data.data(), int64(Data.size()));
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    bOk = bOk && Handle->Flush();
    // Close stands on the left so that it runs even after a failed write.
    bOk = Handle->Close() && bOk;
    Handle.reset();
    if (!bOk || !PlatformFile.MoveFile(Filename, Temp))
    {
        PlatformFile.DeleteFile(Temp);
        return false;
    }
    // The rename is only lasting once the directory's entries are on the disk.
    return PlatformFile.SyncDirectory(Directory);
}

bool FFileHelper::SaveStringToFile(const FString& Text, const FString& Filename)
{
    const std::string Utf8 = Text.ToUtf8();
    return SaveArrayToFile(std::vector<uint8>(Utf8.begin(), Utf8.end()), Filename);
}

namespace
{
// Owns the FILE and closes it on destruction. After Close the pointer is null, so further calls
// return false and the destructor does nothing more.
class FStdioFileHandle final : public IFileHandle
{
public:
    explicit FStdioFileHandle(FILE* InFile) : File(InFile) {}
    ~FStdioFileHandle() override { Close(); }
    bool Write(const uint8* Data, int64 Size) override
    {
        // Zero bytes succeed without calling fwrite, as an empty vector may pass a null pointer. A
        // short write counts as failure.
        return File && (Size == 0 || std::fwrite(Data, 1, size_t(Size), File) == size_t(Size));
    }
    // fflush hands the buffered bytes to the system and fsync then puts them on disk, so the order
    // matters.
    bool Flush() override { return File && std::fflush(File) == 0 && ::fsync(fileno(File)) == 0; }
    bool Close() override
    {
        const bool bOk = File && std::fclose(File) == 0;
        // Cleared even when fclose fails, because the stream may not be used again either way.
        File = nullptr;
        return bOk;
    }

private:
    FILE* File;
};
} // namespace

std::unique_ptr<IFileHandle> IPlatformFile::OpenWrite(const FString& Filename)
{
    FILE* File = std::fopen(Filename.ToUtf8().c_str(), "wb");
    return File ? std::make_unique<FStdioFileHandle>(File) : nullptr;
}

bool IPlatformFile::CreateDirectory(const FString& Directory)
{
    const std::string Path = Directory.ToUtf8();
    // A directory that is already there counts as success. Only the last level is made, so the
    // parent must exist.
    return ::mkdir(Path.c_str(), 0755) == 0 || FPaths::DirectoryExists(Directory);
}

bool IPlatformFile::DirectoryExists(const FString& Directory)
{
    return FPaths::DirectoryExists(Directory);
}

bool IPlatformFile::FileExists(const FString& Filename)
{
    return FPaths::FileExists(Filename);
}

int64 IPlatformFile::FileSize(const FString& Filename)
{
    struct stat St;
    // -1 means missing or not a regular file, which keeps 0 for an empty one.
    return StatPath(Filename, St) && S_ISREG(St.st_mode) ? int64(St.st_size) : -1;
}

int64 IPlatformFile::GetTimeStamp(const FString& Filename)
{
    struct stat St;
    // Nanoseconds since the epoch: 2 s and 5 ns give 2000000005. The cast comes first so that the
    // product is computed in 64 bits.
    return StatPath(Filename, St) ? int64(St.st_mtim.tv_sec) * 1000000000 + St.st_mtim.tv_nsec : -1;
}

bool IPlatformFile::DeleteFile(const FString& Filename)
{
    return std::remove(Filename.ToUtf8().c_str()) == 0;
}

bool IPlatformFile::MoveFile(const FString& To, const FString& From)
{
    // rename takes the source first, the reverse of this method's parameters, and replaces an
    // existing target in one step.
    return std::rename(From.ToUtf8().c_str(), To.ToUtf8().c_str()) == 0;
}

bool IPlatformFile::SyncDirectory(const FString& Directory)
{
    const int Fd = ::open(Directory.ToUtf8().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Fd < 0)
    {
        return false;
    }
    const bool bOk = ::fsync(Fd) == 0;
    // close comes first so that the descriptor is released even when the sync failed.
    return ::close(Fd) == 0 && bOk;
}

FPlatformFileManager& FPlatformFileManager::Get()
{
    static FPlatformFileManager* Manager = new FPlatformFileManager();
    return *Manager;
}

void FPlatformFileManager::SetPlatformFile(IPlatformFile* NewPlatformFile)
{
    // Null brings back the built-in implementation. The pointer is only stored, so the object must
    // outlive its use here.
    PlatformFile = NewPlatformFile ? NewPlatformFile : &DefaultFile;
}
