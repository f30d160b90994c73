#pragma once

#include "core/String.h"

#include <memory>
#include <vector>

struct FPaths
{
    // The game's folder; content lives in its "Content/" folder. Defaults to the working directory.
    static FString ProjectDir();
    static void SetProjectDir(const FString& Dir);
    static FString ProjectContentDir();
    static FString ProjectSavedDir();
    static FString EngineContentDir();

    static bool FileExists(const FString& Path);
    static bool DirectoryExists(const FString& Path);
    // In place: backslashes become '/', and one trailing '/' goes unless the path ends in "//" or ":/".
    static void NormalizeDirectoryName(FString& InPath);
};

struct FPackageName
{
    // Maps a long package root ("/Game/") to a folder on disk; roots are tried in registration order.
    static void RegisterMountPoint(const FString& RootPath, const FString& ContentPath);
    static void UnRegisterMountPoint(const FString& RootPath);
    // The file of a long package name: the folder of the first root it starts with (ignoring case), then
    // the rest of the name, then the extension. False for a name under no root, and for one whose ".."
    // parts would climb out of its root's folder, whether a backslash separates parts or not.
    static bool TryConvertLongPackageNameToFilename(const FString& LongPackageName, FString& OutFilename,
                                                    const FString& InExtension = FString());
    // The same file as it really is on disk, every link and ".." resolved. False also when there is no
    // such file, and when the resolved file lies outside its root's (resolved) folder: what is read is
    // checked, not the text that named it.
    static bool TryResolveLongPackageNameToFile(const FString& LongPackageName, FString& OutFilename,
                                                const FString& InExtension = FString());
};

struct FFileHelper
{
    // False, having read nothing, for a file larger than MaxSize; only the bytes the file had when it
    // was opened are read.
    static bool LoadFileToArray(std::vector<uint8>& Result, const FString& Filename,
                                uint64 MaxSize = ~uint64(0));
    static bool LoadFileToString(FString& Result, const FString& Filename);
    // Writes a temporary file beside the target, flushes it and renames it over the target, then syncs
    // the directory, so the target is always either the old or the new contents and a power cut after
    // the call keeps the new. Every write has a temporary file of its own, so two writes of one target
    // at the same time never mix: the one renamed last wins whole.
    static bool SaveArrayToFile(const std::vector<uint8>& Data, const FString& Filename);
    static bool SaveStringToFile(const FString& Text, const FString& Filename);
};

// A file open for writing.
class IFileHandle
{
public:
    virtual ~IFileHandle() = default;
    virtual bool Write(const uint8* Data, int64 Size) = 0;
    // Pushes what was written to the disk.
    virtual bool Flush() = 0;
    virtual bool Close() = 0;
};

class IPlatformFile
{
public:
    virtual ~IPlatformFile() = default;
    // Creates or truncates the file; null when it cannot be opened.
    virtual std::unique_ptr<IFileHandle> OpenWrite(const FString& Filename);
    // One level; an existing directory counts as success.
    virtual bool CreateDirectory(const FString& Directory);
    virtual bool DirectoryExists(const FString& Directory);
    virtual bool FileExists(const FString& Filename);
    // The size of a regular file in bytes; -1 when there is none.
    virtual int64 FileSize(const FString& Filename);
    // When the file was last modified, in nanoseconds since 1970; -1 when there is no file.
    virtual int64 GetTimeStamp(const FString& Filename);
    virtual bool DeleteFile(const FString& Filename);
    virtual bool MoveFile(const FString& To, const FString& From);
    // Pushes the directory's entries (a file just renamed into it) to the disk.
    virtual bool SyncDirectory(const FString& Directory);
};

class FPlatformFileManager
{
public:
    static FPlatformFileManager& Get();
    IPlatformFile& GetPlatformFile() { return *PlatformFile; }
    // Tests may install a file layer that fails on purpose; null restores the real one.
    void SetPlatformFile(IPlatformFile* NewPlatformFile);

private:
    IPlatformFile DefaultFile;
    IPlatformFile* PlatformFile = &DefaultFile;
};
