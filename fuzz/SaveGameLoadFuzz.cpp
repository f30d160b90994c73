// Save-game slots from hostile bytes and hostile slot names. The first byte chooses:
// - even: the rest is a slot file (its checksum is appended here, so mutations reach the fields); a file
//   that loads must save again and load back the same, since writer and reader accept the same files;
// - odd: the rest is a slot name; its file must stay in the save directory with a name of at most 255
//   bytes, and a save under it must load back, or be refused before anything is written.
#include "core/Paths.h"
#include "world/SaveGame.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace
{
class UFuzzSave : public USaveGame
{
    DECLARE_UCLASS(UFuzzSave, USaveGame, "/Script/Fuzz")

public:
    void SerializeSaveGame(FSaveGameArchive& Ar) override
    {
        USaveGame::SerializeSaveGame(Ar);
        Ar << bFlag << Count << Big << Ratio << Precise << Title << Tag << Label << Scores << Lines << Grid;
    }
    bool bFlag = false;
    int32 Count = 0;
    int64 Big = 0;
    float Ratio = 0.f;
    double Precise = 0.0;
    FString Title;
    FName Tag;
    FText Label;
    std::vector<int32> Scores;
    std::vector<FString> Lines;
    std::vector<std::vector<uint32>> Grid;
};

bool Same(const UFuzzSave& A, const UFuzzSave& B)
{
    // Numbers bit for bit (a NaN is kept as it was read); a name compares as names do.
    return A.bFlag == B.bFlag && A.Count == B.Count && A.Big == B.Big &&
           std::memcmp(&A.Ratio, &B.Ratio, sizeof(float)) == 0 &&
           std::memcmp(&A.Precise, &B.Precise, sizeof(double)) == 0 && A.Title == B.Title && A.Tag == B.Tag &&
           A.Label.ToString() == B.Label.ToString() && A.Scores == B.Scores && A.Lines == B.Lines &&
           A.Grid == B.Grid;
}

uint64 Checksum(const std::string& Data)
{
    uint64 Hash = 1469598103934665603ull;
    for (const char C : Data)
    {
        Hash = (Hash ^ uint8(C)) * 1099511628211ull;
    }
    return Hash;
}

void WriteFile(const FString& Filename, const std::string& Bytes)
{
    FILE* File = std::fopen(Filename.ToUtf8().c_str(), "wb");
    if (!File)
    {
        std::abort();
    }
    std::fwrite(Bytes.data(), 1, Bytes.size(), File);
    std::fclose(File);
}

void FuzzSlotFile(std::string Bytes)
{
    const uint64 Sum = Checksum(Bytes);
    for (int I = 0; I < 8; ++I)
    {
        Bytes.push_back(char(Sum >> (8 * I)));
    }
    WriteFile(FSaveGameSystem::GetSlotFilename(FString("Fuzz"), 0), Bytes);
    if (const UFuzzSave* Loaded = Cast<UFuzzSave>(FSaveGameSystem::LoadGame(FString("Fuzz"), 0)))
    {
        if (!FSaveGameSystem::SaveGame(const_cast<UFuzzSave*>(Loaded), FString("Again"), 0))
        {
            std::abort();
        }
        const UFuzzSave* Again = Cast<UFuzzSave>(FSaveGameSystem::LoadGame(FString("Again"), 0));
        if (!Again || !Same(*Loaded, *Again))
        {
            std::abort();
        }
        FSaveGameSystem::DeleteGame(FString("Again"), 0);
    }
    FSaveGameSystem::DeleteGame(FString("Fuzz"), 0);
}

void FuzzSlotName(const FString& Name, int32 UserIndex)
{
    const FString Directory = FSaveGameSystem::GetSaveDirectory();
    const FString File = FSaveGameSystem::GetSlotFilename(Name, UserIndex);
    UFuzzSave* Save = NewObject<UFuzzSave>();
    Save->Count = 7;
    const bool bSaved = FSaveGameSystem::SaveGame(Save, Name, UserIndex);
    if (File.IsEmpty())
    {
        if (bSaved || FSaveGameSystem::DoesSaveGameExist(Name, UserIndex))
        {
            std::abort();
        }
        return;
    }
    const FString Leaf = File.Mid(Directory.Len());
    int32 Slash = INDEX_NONE;
    if (!File.StartsWith(Directory, ESearchCase::CaseSensitive) || Leaf.FindChar(U'/', Slash) ||
        Leaf.ToUtf8().size() > FSaveGameSystem::MaxFilenameBytes || Leaf.Contains(FString("..")) || !bSaved)
    {
        std::abort();
    }
    const UFuzzSave* Loaded = Cast<UFuzzSave>(FSaveGameSystem::LoadGame(Name, UserIndex));
    if (!Loaded || Loaded->Count != 7 || !FSaveGameSystem::DeleteGame(Name, UserIndex))
    {
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static bool bReady = []
    {
        FLog::SetEcho(false);
        UFuzzSave::StaticClass();
        const FString Directory = FString("/tmp/quelvan_fuzz_saves_") + FString::FromInt(::getpid());
        FPlatformFileManager::Get().GetPlatformFile().CreateDirectory(Directory);
        FSaveGameSystem::SetSaveDirectory(Directory);
        static const std::string Made = Directory.ToUtf8();
        std::atexit([] { std::filesystem::remove_all(Made); });
        return true;
    }();
    (void)bReady;
    if (Size == 0)
    {
        return 0;
    }
    const std::string_view Rest(reinterpret_cast<const char*>(Data + 1), Size - 1);
    if ((Data[0] & 1) == 0)
    {
        FuzzSlotFile(std::string(Rest));
    }
    else
    {
        FuzzSlotName(FString(Rest), int32(int8(Data[0])) >> 1);
    }
    CollectGarbage();
    return 0;
}
