/*
 * Saves, loads, damages and forges slot files and checks that a load gives back either the whole
 * saved object or nothing. Most tests go through FSaveGameSystem, which keeps one file per slot
 * name and user index; two feed raw bytes to the archive alone. The fixture points the save
 * directory at a temp folder that each test starts without. Two tests swap the process-wide file
 * layer to make writes fail or overlap, and take it out again before they load the result.
 */
#include "world/SaveGame.h"
#include "CrashingFile.h"
#include "core/Paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
class UTestSave : public USaveGame
{
    DECLARE_UCLASS(UTestSave, USaveGame, "/Script/EngineTests")

public:
    // One function both writes and reads, so the order of the fields is the file layout: the
    // parent's part comes first, and moving a field here would change where a load looks for it.
    void SerializeSaveGame(FSaveGameArchive& Ar) override
    {
        USaveGame::SerializeSaveGame(Ar);
        Ar << bFlag << Count << Ratio << Title << Tag << Scores;
    }
    bool bFlag = false;
    int32 Count = 0;
    float Ratio = 0.f;
    FString Title;
    FName Tag;
    std::vector<int32> Scores;
};

// A registered class that is not a save game, for a forged file to name.
class UNotASave : public UObject
{
    DECLARE_UCLASS(UNotASave, UObject, "/Script/EngineTests")
};

class SaveGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dir = std::filesystem::path(::testing::TempDir()) / "quelvan_save_test";
        std::filesystem::remove_all(Dir);
        // The directory does not exist yet, so the first save has to create it. It lies one level
        // below Dir, so a file that climbed out by one level would show up in Dir.
        FSaveGameSystem::SetSaveDirectory(FString((Dir / "Slots").string()));
    }
    void TearDown() override
    {
        // An assertion that ends a test early may leave a local file object installed here, so the
        // default layer is put back before anything else.
        FPlatformFileManager::Get().SetPlatformFile(nullptr);
        FSaveGameSystem::SetSaveDirectory(FString());
        std::filesystem::remove_all(Dir);
        CollectGarbage();
    }
    static UTestSave* MakeSave(int32 Count)
    {
        UTestSave* Save = NewObject<UTestSave>();
        Save->bFlag = true;
        Save->Count = Count;
        Save->Ratio = 0.25f;
        Save->Title = FString("Chapter é");
        Save->Tag = FName("Act2");
        Save->Scores = {3, 1, 4};
        return Save;
    }
    std::vector<uint8> ReadSlot(const char* Slot)
    {
        std::vector<uint8> Bytes;
        EXPECT_TRUE(FFileHelper::LoadFileToArray(Bytes, FSaveGameSystem::GetSlotFilename(FString(Slot), 0)));
        return Bytes;
    }
    // Writes with stdio, past the platform file layer and the save code, so a test can put any
    // bytes in a slot. A failed assertion here returns only from this helper.
    void WriteSlot(const char* Slot, const std::vector<uint8>& Bytes)
    {
        const std::string Path = FSaveGameSystem::GetSlotFilename(FString(Slot), 0).ToUtf8();
        FILE* F = std::fopen(Path.c_str(), "wb");
        ASSERT_NE(F, nullptr);
        std::fwrite(Bytes.data(), 1, Bytes.size(), F);
        std::fclose(F);
    }
    std::filesystem::path Dir;
};
} // namespace

TEST_F(SaveGameTest, FieldsAndClassRoundTrip)
{
    EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(FString("QuelvanSaveGame"), 0));
    EXPECT_EQ(FSaveGameSystem::LoadGame(FString("QuelvanSaveGame"), 0), nullptr);
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(7), FString("QuelvanSaveGame"), 0));
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(8), FString("QuelvanSaveGame"), 1));
    EXPECT_TRUE(FSaveGameSystem::DoesSaveGameExist(FString("QuelvanSaveGame"), 0));

    UTestSave* Loaded = Cast<UTestSave>(FSaveGameSystem::LoadGame(FString("QuelvanSaveGame"), 0));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_TRUE(Loaded->bFlag);
    EXPECT_EQ(Loaded->Count, 7);
    EXPECT_EQ(Loaded->Ratio, 0.25f);
    EXPECT_EQ(Loaded->Title, FString("Chapter é"));
    EXPECT_EQ(Loaded->Tag, FName("Act2"));
    EXPECT_EQ(Loaded->Scores, (std::vector<int32>{3, 1, 4}));
    EXPECT_EQ(Cast<UTestSave>(FSaveGameSystem::LoadGame(FString("QuelvanSaveGame"), 1))->Count, 8);
    // User 0 gets the bare slot name, and the save directory already ends in a slash, so the two
    // join directly.
    EXPECT_EQ(FSaveGameSystem::GetSlotFilename(FString("QuelvanSaveGame"), 0),
              FSaveGameSystem::GetSaveDirectory() + FString("QuelvanSaveGame.sav"));

    EXPECT_TRUE(FSaveGameSystem::DeleteGame(FString("QuelvanSaveGame"), 0));
    EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(FString("QuelvanSaveGame"), 0));
}

TEST_F(SaveGameTest, ACrashAtAnyPointOfTheWriteKeepsTheOldSlot)
{
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(1), FString("Slot"), 0));
    // The saves differ only in Count, which has a fixed width, so this size also fits the save
    // that is cut short below.
    const size_t FileSize = ReadSlot("Slot").size();
    for (int64 Cut : {int64(0), int64(1), int64(8), int64(FileSize / 2), int64(FileSize - 1)})
    {
        FCrashingFile Crashing(Cut);
        FPlatformFileManager::Get().SetPlatformFile(&Crashing);
        EXPECT_FALSE(FSaveGameSystem::SaveGame(MakeSave(2), FString("Slot"), 0)) << Cut;
        // Put back before the load, which must see the real files, and before Crashing goes out of
        // scope.
        FPlatformFileManager::Get().SetPlatformFile(nullptr);
        const UTestSave* Loaded = Cast<UTestSave>(FSaveGameSystem::LoadGame(FString("Slot"), 0));
        ASSERT_NE(Loaded, nullptr) << Cut;
        EXPECT_EQ(Loaded->Count, 1) << Cut;
    }
    // A temporary file left by a real crash is overwritten by the next save.
    {
        const std::string Temp = FSaveGameSystem::GetSlotFilename(FString("Slot"), 0).ToUtf8() + ".tmp";
        FILE* F = std::fopen(Temp.c_str(), "wb");
        ASSERT_NE(F, nullptr);
        std::fputs("half a save", F);
        std::fclose(F);
    }
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(3), FString("Slot"), 0));
    EXPECT_EQ(Cast<UTestSave>(FSaveGameSystem::LoadGame(FString("Slot"), 0))->Count, 3);
}

TEST_F(SaveGameTest, DamagedOrForeignFilesLoadAsNone)
{
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(5), FString("Slot"), 0));
    const std::vector<uint8> Good = ReadSlot("Slot");
    // Each length from nothing to one byte short must be refused; the full length is left out, as
    // it would load.
    for (size_t Size = 0; Size < Good.size(); ++Size)
    {
        WriteSlot("Slot", std::vector<uint8>(Good.begin(), Good.begin() + long(Size)));
        EXPECT_EQ(FSaveGameSystem::LoadGame(FString("Slot"), 0), nullptr) << "cut at " << Size;
    }
    for (size_t At = 0; At < Good.size(); At += 7)
    {
        std::vector<uint8> Flipped = Good;
        Flipped[At] ^= 0x5A;
        WriteSlot("Slot", Flipped);
        EXPECT_EQ(FSaveGameSystem::LoadGame(FString("Slot"), 0), nullptr) << "flip at " << At;
    }
    // The undamaged bytes written the same way load again, so the refusals above came from the
    // damage and not from WriteSlot.
    WriteSlot("Slot", std::vector<uint8>(Good.begin(), Good.end()));
    EXPECT_NE(FSaveGameSystem::LoadGame(FString("Slot"), 0), nullptr);
}

TEST_F(SaveGameTest, OnlyRegisteredSaveGameClassesAreEverMade)
{
    // A valid file whose class is not a save game, and one whose class is unknown.
    UNotASave::StaticClass();
    int32 Made = 0;
    for (const char* Path :
         {"/Script/EngineTests.NotASave", "/Script/Nowhere.Evil", "/Script/CoreUObject.Object"})
    {
        UTestSave* Save = MakeSave(1);
        ASSERT_TRUE(FSaveGameSystem::SaveGame(Save, FString("Slot"), 0));
        std::vector<uint8> Bytes = ReadSlot("Slot");
        // Rewrite the class path and the checksum as a forger would.
        const std::string Real = UTestSave::StaticClass()->GetPathName().ToUtf8();
        // The file starts with 12 bytes that are kept as they are, then come the length of the
        // class path in 4 bytes, the path, the rest of the data and an 8-byte checksum.
        std::vector<uint8> Forged(Bytes.begin(), Bytes.begin() + 12);
        const std::string Fake = Path;
        for (int I = 0; I < 4; ++I)
        {
            // Low byte first: the 20 characters of /Script/Nowhere.Evil become 20, 0, 0, 0.
            Forged.push_back(uint8(Fake.size() >> (8 * I)));
        }
        Forged.insert(Forged.end(), Fake.begin(), Fake.end());
        // The copy resumes after the old path, at 12 + 4 + its length, and stops before the old
        // checksum, which no longer fits the new path.
        Forged.insert(Forged.end(), Bytes.begin() + 16 + long(Real.size()), Bytes.end() - 8);
        uint64 Hash = 1469598103934665603ull;
        for (uint8 B : Forged)
        {
            // Each byte before the checksum is mixed in, in order; the unsigned product wraps at
            // 64 bits.
            Hash = (Hash ^ B) * 1099511628211ull;
        }
        for (int I = 0; I < 8; ++I)
        {
            Forged.push_back(uint8(Hash >> (8 * I)));
        }
        WriteSlot("Slot", Forged);
        // Counted just before and after the load, so the save made by the test itself stays out of
        // the difference.
        const int32 Before = FObjectSystem::GetNumObjects();
        EXPECT_EQ(FSaveGameSystem::LoadGame(FString("Slot"), 0), nullptr) << Path;
        Made += FObjectSystem::GetNumObjects() - Before;
    }
    EXPECT_EQ(Made, 0);
}

TEST_F(SaveGameTest, SlotNamesCannotLeaveTheSaveDirectory)
{
    const FString SaveDir = FSaveGameSystem::GetSaveDirectory();
    for (const char* Name :
         {"../escape", "..", "/etc/passwd", "a/b", "a\\b", "C:x", "%2E%2E", "名前", "x.sav"})
    {
        // Such names are not refused but written in another form: the file must lie directly in
        // the save directory, hold no ".." and still save and load under the name given.
        const FString File = FSaveGameSystem::GetSlotFilename(FString(Name), 0);
        ASSERT_TRUE(File.StartsWith(SaveDir, ESearchCase::CaseSensitive)) << Name;
        const FString Leaf = File.Mid(SaveDir.Len());
        int32 Slash = INDEX_NONE;
        EXPECT_FALSE(Leaf.FindChar(U'/', Slash)) << Name;
        EXPECT_FALSE(Leaf.Contains(FString(".."))) << Name;
        ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(9), FString(Name), 0)) << Name;
        EXPECT_NE(FSaveGameSystem::LoadGame(FString(Name), 0), nullptr) << Name;
    }
    // Were the user index simply added with a dash, "a-1" of user 0 and "a" of user 1 would share
    // a file.
    EXPECT_NE(FSaveGameSystem::GetSlotFilename(FString("a-1"), 0),
              FSaveGameSystem::GetSlotFilename(FString("a"), 1));
    EXPECT_TRUE(FSaveGameSystem::GetSlotFilename(FString(""), 0).IsEmpty());
    // The slot name has a limit of its own: 201 characters are refused although 201 + 4 bytes
    // would fit a file name.
    EXPECT_TRUE(FSaveGameSystem::GetSlotFilename(FString::ChrN(201, U'a'), 0).IsEmpty());
    EXPECT_FALSE(FSaveGameSystem::SaveGame(MakeSave(1), FString(""), 0));
    // Dir holds the Slots folder and nothing else, so no save landed a level up.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), std::filesystem::directory_iterator()),
              1);
}

namespace
{
// Writes one more field than it reads, so none of its saves could load.
class UAsymmetricSave : public UTestSave
{
    DECLARE_UCLASS(UAsymmetricSave, UTestSave, "/Script/EngineTests")

public:
    void SerializeSaveGame(FSaveGameArchive& Ar) override
    {
        UTestSave::SerializeSaveGame(Ar);
        // False on a load, so the extra four bytes are left unread and the save does not read back
        // in full.
        if (Ar.IsSaving())
        {
            int32 Extra = 1;
            Ar << Extra;
        }
    }
};

std::vector<std::string> DirectoryListing(const std::filesystem::path& Dir)
{
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir))
    {
        Names.push_back(Entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted to make two listings comparable.
    std::sort(Names.begin(), Names.end());
    return Names;
}
} // namespace

TEST_F(SaveGameTest, SavesPastTheLimitsAreRefusedAndTheOldSlotSurvives)
{
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(1), FString("Slot"), 0));
    const std::vector<uint8> Old = ReadSlot("Slot");
    // Taken while the slot is the only file. The refused saves below must leave both its bytes and
    // this listing as they were, so a forgotten temporary file would show too.
    const std::vector<std::string> Files = DirectoryListing(Dir / "Slots");

    // The largest string a save holds is written and read back; one byte more is refused.
    UTestSave* Largest = MakeSave(2);
    // Each 'x' is one byte in UTF-8, so the character count equals the byte count.
    Largest->Title = FString::ChrN(int32(FSaveGameArchive::MaxStringBytes), U'x');
    ASSERT_TRUE(FSaveGameSystem::SaveGame(Largest, FString("Largest"), 0));
    EXPECT_EQ(Cast<UTestSave>(FSaveGameSystem::LoadGame(FString("Largest"), 0))->Title.Len(),
              int32(FSaveGameArchive::MaxStringBytes));
    ASSERT_TRUE(FSaveGameSystem::DeleteGame(FString("Largest"), 0));

    UTestSave* LongTitle = MakeSave(3);
    LongTitle->Title = FString::ChrN(int32(FSaveGameArchive::MaxStringBytes) + 1, U'x');
    UTestSave* ManyScores = MakeSave(4);
    // Each number takes 4 bytes: 67108864 / 4 + 1 = 16777217 of them need 67108868 bytes, over the
    // limit before the other fields are counted.
    ManyScores->Scores.assign(size_t(FSaveGameSystem::MaxPayloadBytes / 4) + 1, 7);
    UAsymmetricSave* Asymmetric = NewObject<UAsymmetricSave>();
    const struct
    {
        USaveGame* Save;
        const char* SlotName;
        // Part of the expected log text. The limits are written out in it, so changing a constant
        // means changing these strings.
        const char* Warning;
    } Cases[] = {
        {LongTitle, "Slot", "a string of 1048577 bytes is longer than the 1048576 a save may hold"},
        {ManyScores, "Slot", "more than the 67108864 a save may hold"},
        {Asymmetric, "Slot", "it would not load back"},
        // Every 'é' takes 6 bytes of the file name.
        {MakeSave(5), "ééééééééééééééééééééééééééééééééééééééééééééééééééé", "more than 255"},
        {MakeSave(6), "", "the slot name is empty"},
    };
    for (const auto& Case : Cases)
    {
        // Cleared so that the warning found must come from this case.
        FLog::Clear();
        EXPECT_FALSE(FSaveGameSystem::SaveGame(Case.Save, FString(Case.SlotName), 0)) << Case.Warning;
        EXPECT_TRUE(FLog::Contains(FString("LogSaveGame"), FString(Case.Warning))) << Case.Warning;
        EXPECT_EQ(ReadSlot("Slot"), Old) << Case.Warning;
        EXPECT_EQ(DirectoryListing(Dir / "Slots"), Files) << Case.Warning;
    }
    EXPECT_EQ(Cast<UTestSave>(FSaveGameSystem::LoadGame(FString("Slot"), 0))->Count, 1);
}

TEST_F(SaveGameTest, SlotNamesAreBoundByTheBytesOfTheirFileName)
{
    // 41 'é' and five plain characters: 41 * 6 + 5 + ".sav" is 255 bytes, the most a file name holds.
    FString Longest;
    for (int32 I = 0; I < 41; ++I)
    {
        Longest += FString("é");
    }
    Longest += FString("abcde");
    ASSERT_EQ(FSaveGameSystem::GetSlotFilename(Longest, 0).ToUtf8().size(),
              FSaveGameSystem::GetSaveDirectory().ToUtf8().size() + 255);
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(8), Longest, 0));
    EXPECT_EQ(Cast<UTestSave>(FSaveGameSystem::LoadGame(Longest, 0))->Count, 8);
    // A user index lengthens the name, and one more character of any kind passes the limit.
    for (const auto& [Name, UserIndex] :
         {std::pair{Longest, 1}, {Longest + FString("f"), 0}, {Longest + FString("é"), 0}})
    {
        // An empty file name is the sign of a refused slot. "f" makes 256 bytes, "é" makes 261,
        // and user index 1 lengthens the name by itself; saving, loading and the existence check
        // must all agree.
        EXPECT_TRUE(FSaveGameSystem::GetSlotFilename(Name, UserIndex).IsEmpty()) << UserIndex;
        EXPECT_FALSE(FSaveGameSystem::SaveGame(MakeSave(9), Name, UserIndex)) << UserIndex;
        EXPECT_EQ(FSaveGameSystem::LoadGame(Name, UserIndex), nullptr);
        EXPECT_FALSE(FSaveGameSystem::DoesSaveGameExist(Name, UserIndex));
    }
    // 200 plain characters still fit, with any user index.
    EXPECT_TRUE(FSaveGameSystem::SaveGame(MakeSave(9), FString::ChrN(200, U'a'), -2147483647 - 1));
}

TEST_F(SaveGameTest, ASlotFileLargerThanAnySaveIsNotRead)
{
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(1), FString("Slot"), 0));
    // A sparse file just past the largest a save can be: reading it would cost its whole size.
    std::filesystem::resize_file(FSaveGameSystem::GetSlotFilename(FString("Slot"), 0).ToUtf8(),
                                 FSaveGameSystem::MaxFileBytes + 1);
    // On Linux this counter sums the bytes the process has got from read calls, cached or not, so
    // the difference across a load shows how much the load read.
    const auto BytesRead = []
    {
        std::ifstream Io("/proc/self/io");
        std::string Key;
        uint64 Value = 0;
        while (Io >> Key >> Value && Key != "rchar:")
        {
        }
        return Value;
    };
    const uint64 Before = BytesRead();
    EXPECT_EQ(FSaveGameSystem::LoadGame(FString("Slot"), 0), nullptr);
    // The allowance of 1 MiB leaves room for reading the counter itself; reading the whole slot
    // file would cost more than MaxFileBytes.
    EXPECT_LT(BytesRead() - Before, uint64(1) << 20);
    // Existence is judged by the file being there, not by whether it would load.
    EXPECT_TRUE(FSaveGameSystem::DoesSaveGameExist(FString("Slot"), 0));
}

namespace
{
// An element of no known encoded size, which counts how many of it are made.
struct FCounted
{
    // Counts default constructions only; copies and moves go through the implicit constructors and
    // are not counted.
    FCounted() { ++Made; }
    int32 Value = 0;
    static inline int32 Made = 0;
};
FSaveGameArchive& operator<<(FSaveGameArchive& Ar, FCounted& Element)
{
    return Ar << Element.Value;
}
} // namespace

TEST_F(SaveGameTest, ArraysNeverTakeMoreThanTheirDataHolds)
{
    // A count of 1,000 with 1,000 bytes left: room for 1,000 bytes, but only for 250 numbers.
    std::vector<uint8> Bytes = {0xE8, 0x03, 0, 0};
    // The prefix 0xE8, 0x03 is 0x03E8 = 1000, low byte first; the bytes added here are the data
    // behind it.
    Bytes.resize(4 + 1000, 1);
    {
        FSaveGameArchive Ar(Bytes);
        std::vector<int32> Numbers;
        Ar << Numbers;
        EXPECT_TRUE(Ar.IsError());
        // A thousand numbers need 4000 bytes, so the count is refused before the vector grows even
        // to what the data could fill.
        EXPECT_LT(Numbers.capacity(), 250u);
    }
    {
        FSaveGameArchive Ar(Bytes);
        std::vector<FCounted> Elements;
        FCounted::Made = 0;
        Ar << Elements;
        EXPECT_TRUE(Ar.IsError());
        // With elements of unknown size the shortage shows only on the way: 250 of 4 bytes use up
        // the data and the 251st fails.
        EXPECT_LE(FCounted::Made, 251);
    }
    // A whole array reads back.
    std::vector<uint8> Whole = {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0};
    FSaveGameArchive Ar(Whole);
    std::vector<int32> Numbers;
    Ar << Numbers;
    EXPECT_FALSE(Ar.IsError());
    EXPECT_TRUE(Ar.IsAtEnd());
    EXPECT_EQ(Numbers, (std::vector<int32>{1, 2, 3}));
}

TEST_F(SaveGameTest, StringsAreReadOnlyInTheUtf8TheWriterWrites)
{
    const auto Read = [](std::vector<uint8> Bytes, FString& Out)
    {
        FSaveGameArchive Ar(Bytes);
        Ar << Out;
        return !Ar.IsError() && Ar.IsAtEnd();
    };
    FString Text;
    // The length counts bytes, not characters: 4 bytes for 3 characters, as 'é' takes two.
    EXPECT_TRUE(Read({4, 0, 0, 0, 'a', 0xC3, 0xA9, 'b'}, Text));
    EXPECT_EQ(Text, FString("aéb"));
    // A lone continuation byte, a cut sequence, an overlong '/' and an encoded surrogate.
    for (const std::vector<uint8>& Bad : std::vector<std::vector<uint8>>{{1, 0, 0, 0, 0x80},
                                                                         {2, 0, 0, 0, 'a', 0xC3},
                                                                         {2, 0, 0, 0, 0xC0, 0xAF},
                                                                         {3, 0, 0, 0, 0xED, 0xA0, 0x80}})
    {
        // The length prefix fits the data in each case, so only the encoding can cause the
        // refusal, and a failed read must leave the target as it was.
        Text = FString("kept");
        EXPECT_FALSE(Read(Bad, Text)) << Bad.size();
        EXPECT_EQ(Text, FString("kept"));
    }
}

namespace
{
// Starts a second save of the same slot while the first has its temporary file open, as two saves at
// the same time would, and records what the file layer is asked to do.
class FInterleavingFile : public IPlatformFile
{
public:
    std::unique_ptr<IFileHandle> OpenWrite(const FString& Filename) override
    {
        Events.push_back("open " + Filename.ToUtf8());
        // Opened before the second save starts, so both temporary files are open at once.
        std::unique_ptr<IFileHandle> Handle = IPlatformFile::OpenWrite(Filename);
        if (Second)
        {
            USaveGame* Save = Second;
            // Cleared first, since the nested save comes back into this function and would
            // otherwise start another without end.
            Second = nullptr;
            bSecondSaved = FSaveGameSystem::SaveGame(Save, FString("Slot"), 0);
        }
        return Handle;
    }
    bool MoveFile(const FString& To, const FString& From) override
    {
        Events.push_back("move " + To.ToUtf8());
        return IPlatformFile::MoveFile(To, From);
    }
    bool SyncDirectory(const FString& Directory) override
    {
        Events.push_back("sync " + Directory.ToUtf8());
        return IPlatformFile::SyncDirectory(Directory);
    }
    USaveGame* Second = nullptr;
    bool bSecondSaved = false;
    std::vector<std::string> Events;
};
} // namespace

TEST_F(SaveGameTest, TwoSavesOfOneSlotAtOnceNeverShareATemporaryFile)
{
    ASSERT_TRUE(FSaveGameSystem::SaveGame(MakeSave(1), FString("Slot"), 0));
    FInterleavingFile Interleaving;
    Interleaving.Second = MakeSave(3);
    // Installed only after the plain save above, so the events cover just the two overlapping
    // saves.
    FPlatformFileManager::Get().SetPlatformFile(&Interleaving);
    const bool bFirstSaved = FSaveGameSystem::SaveGame(MakeSave(2), FString("Slot"), 0);
    FPlatformFileManager::Get().SetPlatformFile(nullptr);

    EXPECT_TRUE(bFirstSaved);
    EXPECT_TRUE(Interleaving.bSecondSaved);
    // The first save renames last, so its content wins, whole.
    EXPECT_EQ(Cast<UTestSave>(FSaveGameSystem::LoadGame(FString("Slot"), 0))->Count, 2);
    const std::string SlotFile = FSaveGameSystem::GetSlotFilename(FString("Slot"), 0).ToUtf8();
    std::string SaveDir = FSaveGameSystem::GetSaveDirectory().ToUtf8();
    // Open of the outer save, open of the inner one, then move and sync of the inner, then move
    // and sync of the outer.
    ASSERT_EQ(Interleaving.Events.size(), 6u);
    EXPECT_NE(Interleaving.Events[0], Interleaving.Events[1]);
    // rfind with position 0 asks whether the event starts with this text. Both temporary names
    // begin with the slot's file name, and the check above shows that they differ after it.
    EXPECT_EQ(Interleaving.Events[0].rfind("open " + SlotFile, 0), 0u);
    EXPECT_EQ(Interleaving.Events[1].rfind("open " + SlotFile, 0), 0u);
    // Each rename is followed by a sync of the directory, so a power cut keeps the new file.
    EXPECT_EQ(std::vector<std::string>(Interleaving.Events.begin() + 2, Interleaving.Events.end()),
              (std::vector<std::string>{"move " + SlotFile, "sync " + SaveDir, "move " + SlotFile,
                                        "sync " + SaveDir}));
    // Both temporary files are gone, each renamed onto the slot.
    EXPECT_EQ(DirectoryListing(Dir / "Slots"), (std::vector<std::string>{"Slot.sav"}));
}
