/*
 * Turns a save object's fields into a slot file and back, through one SerializeSaveGame call that
 * serves both directions. A save collects the fields in an archive, wraps them, parses the result
 * with the loader's own ReadSaveFile and only then writes to disk. The file holds the magic,
 * version, class path length, class path, payload length, payload and checksum, in that order. A
 * load checks the checksum before it believes any length, and creates the object only when the
 * header and class are accepted. Archive errors stay set, so callers test them once, after all
 * fields have gone through.
 */
#include "world/SaveGame.h"

#include "core/Paths.h"

#include <cstring>

namespace
{
// "QVSAVE" and a format byte; a file that does not start so is not ours.
constexpr uint8 Magic[8] = {'Q', 'V', 'S', 'A', 'V', 'E', 0, 1};
// ReadSaveFile accepts exactly this number, so raising it makes all earlier saves unreadable
// unless the reader is taught the old layout.
constexpr uint32 FormatVersion = 1;
constexpr uint32 MaxClassPathBytes = FSaveGameSystem::MaxClassPathBytes;

DEFINE_LOG_CATEGORY_STATIC(LogSaveGame, "LogSaveGame")

FString& SaveDirectoryOverride()
{
    static FString* Dir = new FString();
    return *Dir;
}

// The constants and the byte order of the walk belong to the file format: with any change here,
// existing files no longer match their stored checksum. The unsigned product wraps modulo 2^64,
// which is well defined.
uint64 Checksum(const uint8* Data, size_t Size)
{
    // FNV-1a: enough to tell a damaged or cut file from a whole one.
    uint64 Hash = 1469598103934665603ull;
    for (size_t I = 0; I < Size; ++I)
    {
        Hash = (Hash ^ Data[I]) * 1099511628211ull;
    }
    return Hash;
}

// Shifting puts the lowest byte first whatever the machine's own byte order: 0x01020304 is stored
// as 04 03 02 01.
void PutU32(std::vector<uint8>& Out, uint32 V)
{
    for (int I = 0; I < 4; ++I)
    {
        Out.push_back(uint8(V >> (8 * I)));
    }
}

void PutU64(std::vector<uint8>& Out, uint64 V)
{
    for (int I = 0; I < 8; ++I)
    {
        Out.push_back(uint8(V >> (8 * I)));
    }
}

bool GetU32(const std::vector<uint8>& In, size_t& At, uint32& V)
{
    // At must not be past the end, or the unsigned difference would wrap to a huge number and let
    // the read through. On failure neither At nor V changes.
    if (In.size() - At < 4)
    {
        return false;
    }
    V = 0;
    for (int I = 0; I < 4; ++I)
    {
        V |= uint32(In[At++]) << (8 * I);
    }
    return true;
}

bool GetU64(const std::vector<uint8>& In, size_t& At, uint64& V)
{
    if (In.size() - At < 8)
    {
        return false;
    }
    V = 0;
    for (int I = 0; I < 8; ++I)
    {
        // The byte is widened before the shift; as a plain int it could not be shifted by 32 or
        // more.
        V |= uint64(In[At++]) << (8 * I);
    }
    return true;
}

bool IsPlainSlotChar(char C)
{
    // These comparisons do not depend on the locale, and bytes of a multi-byte UTF-8 character
    // fail them whether char is signed or not.
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9') || C == '_';
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Archive

bool FSaveGameArchive::ReadBytes(void* Out, size_t Count)
{
    // Count is compared with the bytes left rather than added to Offset, so a huge Count cannot
    // overflow the test. A short read copies nothing and leaves Offset in place, and the error
    // makes every later read fail too.
    if (bError || Bytes.size() - Offset < Count)
    {
        bError = true;
        return false;
    }
    // An empty vector's data may be null, which memcpy must not be given even for zero bytes.
    if (Count > 0)
    {
        std::memcpy(Out, Bytes.data() + Offset, Count);
    }
    Offset += Count;
    return true;
}

void FSaveGameArchive::WriteBytes(const void* In, size_t Count)
{
    const uint8* P = static_cast<const uint8*>(In);
    Bytes.insert(Bytes.end(), P, P + Count);
}

FSaveGameArchive& FSaveGameArchive::operator<<(bool& Value)
{
    uint8 Byte = Value ? 1 : 0;
    if (!bLoading)
    {
        WriteBytes(&Byte, 1);
    }
    else if (ReadBytes(&Byte, 1))
    {
        // The writer produces only 0 or 1, so a byte such as 2 means damaged data; Value then
        // keeps what it had.
        if (Byte > 1)
        {
            bError = true;
        }
        else
        {
            Value = Byte == 1;
        }
    }
    return *this;
}

FSaveGameArchive& FSaveGameArchive::operator<<(int32& Value)
{
    return Scalar(Value);
}
FSaveGameArchive& FSaveGameArchive::operator<<(uint32& Value)
{
    return Scalar(Value);
}
FSaveGameArchive& FSaveGameArchive::operator<<(int64& Value)
{
    return Scalar(Value);
}
FSaveGameArchive& FSaveGameArchive::operator<<(float& Value)
{
    return Scalar(Value);
}
FSaveGameArchive& FSaveGameArchive::operator<<(double& Value)
{
    return Scalar(Value);
}

// The first reason wins, since later errors are often only its consequences. Reads raise bError
// without a reason, so IsError can be true while the reason is empty; SaveGame has a text for that
// case.
void FSaveGameArchive::SetError(const FString& Reason)
{
    if (!bError)
    {
        ErrorReason = Reason;
    }
    bError = true;
}

FSaveGameArchive& FSaveGameArchive::operator<<(FString& Value)
{
    if (!bLoading)
    {
        const std::string Utf8 = Value.ToUtf8();
        // The reader refuses such a string, so it is never written.
        if (Utf8.size() > MaxStringBytes)
        {
            // Neither length nor text is written here, so the bytes no longer match the field
            // list; the error keeps SaveGame from using them.
            SetError(FString::Printf("a string of %llu bytes is longer than the %u a save may hold",
                                     uint64(Utf8.size()), MaxStringBytes));
            return *this;
        }
        uint32 Size = uint32(Utf8.size());
        *this << Size;
        WriteBytes(Utf8.data(), Utf8.size());
        return *this;
    }
    uint32 Size = 0;
    *this << Size;
    // The length is checked before any text is built, so a damaged length of 4 billion costs no
    // allocation. Size is still 0 if the length itself could not be read, which is why bError is
    // tested first.
    if (bError || Size > MaxStringBytes || Bytes.size() - Offset < Size)
    {
        bError = true;
        return *this;
    }
    // Only UTF-8 as the writer writes it: bytes it would never write (malformed or overlong sequences)
    // would load as other text, and might not fit the limit once saved again.
    const std::string_view Utf8(reinterpret_cast<const char*>(Bytes.data() + Offset), Size);
    FString Text(Utf8);
    if (Text.ToUtf8() != Utf8)
    {
        bError = true;
        return *this;
    }
    // Value and Offset change only once the text is accepted; a refused string leaves the caller's
    // value alone.
    Value = std::move(Text);
    Offset += Size;
    return *this;
}

FSaveGameArchive& FSaveGameArchive::operator<<(FName& Value)
{
    // None travels as an empty string. When loading, this first value of Text is only a
    // placeholder that the read replaces.
    FString Text = Value.IsNone() ? FString() : Value.ToString();
    *this << Text;
    if (bLoading && !bError)
    {
        Value = FName(Text);
    }
    return *this;
}

FSaveGameArchive& FSaveGameArchive::operator<<(FText& Value)
{
    // Only the string is stored: anything else the text carried is lost, and loading makes a new
    // FText from the string alone.
    FString Text = Value.ToString();
    *this << Text;
    if (bLoading && !bError)
    {
        Value = FText::FromString(Text);
    }
    return *this;
}

// ---------------------------------------------------------------------------------------------------------
// Slots

FString FSaveGameSystem::GetSaveDirectory()
{
    const FString& Override = SaveDirectoryOverride();
    return Override.IsEmpty() ? FPaths::ProjectSavedDir() + FString("SaveGames/") : Override;
}

void FSaveGameSystem::SetSaveDirectory(const FString& Directory)
{
    FString Dir = Directory;
    // GetSlotFilename appends the file name directly, so without the slash "saves" and "A.sav"
    // would join into "savesA.sav". An empty directory stays empty, which brings the default back.
    if (!Dir.IsEmpty() && !Dir.EndsWith(FString("/")))
    {
        Dir += FString("/");
    }
    SaveDirectoryOverride() = Dir;
}

namespace
{
// The file name of a slot: letters, digits and '_' stay, every other byte of the name is written as
// "%XX", so no slot name can form a separator, "..", or another slot's file.
std::string EncodeSlotFilename(const FString& SlotName, int32 UserIndex)
{
    std::string Encoded;
    for (char C : SlotName.ToUtf8())
    {
        if (IsPlainSlotChar(C))
        {
            Encoded.push_back(C);
        }
        else
        {
            static const char Hex[] = "0123456789ABCDEF";
            Encoded.push_back('%');
            // Works on UTF-8 bytes, so a space becomes "%20" and one "é" becomes "%C3%A9".
            Encoded.push_back(Hex[(static_cast<unsigned char>(C) >> 4) & 15]);
            Encoded.push_back(Hex[static_cast<unsigned char>(C) & 15]);
        }
    }
    // A '-' in the name itself is written as "%2D", so the suffix is unambiguous: slot "A" of user
    // 1 is "A-1.sav", slot "A-1" of user 0 is "A%2D1.sav".
    if (UserIndex != 0)
    {
        Encoded.append("-").append(std::to_string(UserIndex));
    }
    return Encoded + ".sav";
}

// Why a slot name cannot be saved; empty when it can.
FString SlotNameProblem(const FString& SlotName, int32 UserIndex)
{
    if (SlotName.IsEmpty())
    {
        return FString("the slot name is empty");
    }
    if (size_t(SlotName.Len()) > FSaveGameSystem::MaxSlotNameLength)
    {
        return FString::Printf("the slot name has %d characters, more than %d", SlotName.Len(),
                               int32(FSaveGameSystem::MaxSlotNameLength));
    }
    // The character limit is not enough, because encoding makes names longer: a space takes three
    // bytes and "é" six. The user suffix and ".sav" count as well.
    const size_t Bytes = EncodeSlotFilename(SlotName, UserIndex).size();
    if (Bytes > FSaveGameSystem::MaxFilenameBytes)
    {
        return FString::Printf("the slot's file name would take %d bytes, more than %d", int32(Bytes),
                               int32(FSaveGameSystem::MaxFilenameBytes));
    }
    return FString();
}

// The object a whole save file holds (checksum and trailer included), or none, with the reason.
USaveGame* ReadSaveFile(std::vector<uint8> File, FString& OutWhy)
{
    // 32 bytes: the fixed parts with an empty class path and payload. The subtractions of 8 below
    // rely on this check, as they would wrap for a shorter file.
    constexpr size_t MinSize = sizeof(Magic) + 4 + 4 + 8 + 8;
    if (File.size() < MinSize || std::memcmp(File.data(), Magic, sizeof(Magic)) != 0)
    {
        OutWhy = FString("it has no save-game header");
        return nullptr;
    }
    size_t At = File.size() - 8;
    uint64 Stored = 0;
    if (!GetU64(File, At, Stored) || Stored != Checksum(File.data(), File.size() - 8))
    {
        OutWhy = FString("its checksum does not match");
        return nullptr;
    }
    // With the checksum cut off, the end of the vector is the end of the payload, which the length
    // test below needs.
    File.resize(File.size() - 8);
    At = sizeof(Magic);
    uint32 Version = 0;
    uint32 PathBytes = 0;
    // The order counts: each GetU32 moves At forward, so the version has to be read before the
    // path length, and the path is measured against the bytes left after both.
    if (!GetU32(File, At, Version) || Version != FormatVersion || !GetU32(File, At, PathBytes) ||
        PathBytes > MaxClassPathBytes || File.size() - At < PathBytes)
    {
        OutWhy = FString("its version or class path is not one this program reads");
        return nullptr;
    }
    const FString ClassPath(std::string_view(reinterpret_cast<const char*>(File.data() + At), PathBytes));
    At += PathBytes;
    uint64 PayloadBytes = 0;
    // The length must equal what is left, not merely fit, so surplus bytes after the payload are
    // refused as well.
    if (!GetU64(File, At, PayloadBytes) || PayloadBytes > FSaveGameSystem::MaxPayloadBytes ||
        PayloadBytes != File.size() - At)
    {
        OutWhy = FString::Printf("its fields take more than the %llu bytes a save may hold",
                                 FSaveGameSystem::MaxPayloadBytes);
        return nullptr;
    }
    // Only a class the program registered, and only one below USaveGame, is ever instantiated.
    UClass* Class = UClass::FindByPath(ClassPath);
    if (!Class || !Class->IsChildOf(USaveGame::StaticClass()) || !Class->CanCreateInstance())
    {
        OutWhy = FString("its class ") + ClassPath + FString(" is not a registered save game");
        return nullptr;
    }
    File.erase(File.begin(), File.begin() + long(At));
    FSaveGameArchive Fields(std::move(File));
    USaveGame* Loaded = NewObject<USaveGame>(GetTransientPackage(), Class);
    Loaded->SerializeSaveGame(Fields);
    // Both tests are needed. If 12 bytes were saved, a class that now reads 16 runs into the
    // error, and one that reads 8 leaves 4 over; either way a changed field list does not load
    // half right.
    if (Fields.IsError() || !Fields.IsAtEnd())
    {
        OutWhy = FString("its fields do not read back whole");
        // Nothing holds it, so the next collection takes it.
        return nullptr;
    }
    return Loaded;
}
} // namespace

FString FSaveGameSystem::GetSlotFilename(const FString& SlotName, int32 UserIndex)
{
    // An empty result stands for a name that cannot be used; the load, exists and delete calls
    // test for it before going to the disk.
    if (!SlotNameProblem(SlotName, UserIndex).IsEmpty())
    {
        return FString();
    }
    return GetSaveDirectory() + FString(EncodeSlotFilename(SlotName, UserIndex));
}

bool FSaveGameSystem::SaveGame(USaveGame* SaveGameObject, const FString& SlotName, int32 UserIndex)
{
    if (!SaveGameObject || !SaveGameObject->GetClass())
    {
        return false;
    }
    // Everything that would keep the save from loading back is found before the file is touched.
    const auto Refuse = [&](const FString& Why)
    {
        UE_LOG(LogSaveGame, Warning,
               "SaveGameToSlot: slot \"%s\" (user %d) is not saved: %s; the slot is left as it was",
               *SlotName, UserIndex, *Why);
        return false;
    };
    if (const FString Problem = SlotNameProblem(SlotName, UserIndex); !Problem.IsEmpty())
    {
        return Refuse(Problem);
    }
    FSaveGameArchive Fields;
    SaveGameObject->SerializeSaveGame(Fields);
    if (Fields.IsError())
    {
        return Refuse(Fields.GetErrorReason().IsEmpty() ? FString("its fields cannot be written")
                                                        : Fields.GetErrorReason());
    }
    const std::string ClassPath = SaveGameObject->GetClass()->GetPathName().ToUtf8();
    if (ClassPath.size() > MaxClassPathBytes)
    {
        return Refuse(FString::Printf("its class path takes %d bytes, more than %u", int32(ClassPath.size()),
                                      MaxClassPathBytes));
    }
    if (Fields.GetBytes().size() > MaxPayloadBytes)
    {
        return Refuse(FString::Printf("its fields take %llu bytes, more than the %llu a save may hold",
                                      uint64(Fields.GetBytes().size()), MaxPayloadBytes));
    }

    std::vector<uint8> File(std::begin(Magic), std::end(Magic));
    PutU32(File, FormatVersion);
    PutU32(File, uint32(ClassPath.size()));
    File.insert(File.end(), ClassPath.begin(), ClassPath.end());
    PutU64(File, Fields.GetBytes().size());
    File.insert(File.end(), Fields.GetBytes().begin(), Fields.GetBytes().end());
    // The checksum is computed before PutU64 appends anything, so it covers the header and payload
    // but not itself.
    PutU64(File, Checksum(File.data(), File.size()));
    // Read back as a load would read it, so that no file is written that would not load.
    FString Why;
    // ReadSaveFile takes its own copy, so File stays whole for the write. This also creates a
    // second object and runs its SerializeSaveGame in loading mode, so that method should have no
    // side effects outside the object.
    if (!ReadSaveFile(File, Why))
    {
        return Refuse(FString("it would not load back: ") + Why);
    }

    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    FString Directory = GetSaveDirectory();
    FPaths::NormalizeDirectoryName(Directory);
    // The save directory and its parents, each only when missing.
    std::vector<FString> Parts;
    Directory.ParseIntoArray(Parts, FString("/"), true);
    // Splitting drops the leading slash, so it is put back for absolute paths: "/a/b" is created
    // as "/a/", then "/a/b/".
    FString Built = Directory.StartsWith(FString("/")) ? FString("/") : FString();
    for (const FString& Part : Parts)
    {
        Built += Part + FString("/");
        // The result is not looked at, as the answer to the caller comes from the file write
        // below.
        PlatformFile.CreateDirectory(Built);
    }
    return FFileHelper::SaveArrayToFile(File, GetSlotFilename(SlotName, UserIndex));
}

USaveGame* FSaveGameSystem::LoadGame(const FString& SlotName, int32 UserIndex)
{
    const FString Filename = GetSlotFilename(SlotName, UserIndex);
    // No file larger than the largest save is read at all.
    std::vector<uint8> File;
    // A missing file, a file over the limit and an unusable slot name all give null.
    if (Filename.IsEmpty() || !FFileHelper::LoadFileToArray(File, Filename, MaxFileBytes))
    {
        return nullptr;
    }
    FString Why;
    // Why is dropped, so a caller cannot tell a damaged save from a missing one by the null alone.
    return ReadSaveFile(std::move(File), Why);
}

bool FSaveGameSystem::DoesSaveGameExist(const FString& SlotName, int32 UserIndex)
{
    const FString Filename = GetSlotFilename(SlotName, UserIndex);
    // Only the file's presence is tested; LoadGame can still refuse its contents.
    return !Filename.IsEmpty() && FPaths::FileExists(Filename);
}

bool FSaveGameSystem::DeleteGame(const FString& SlotName, int32 UserIndex)
{
    const FString Filename = GetSlotFilename(SlotName, UserIndex);
    return !Filename.IsEmpty() && FPlatformFileManager::Get().GetPlatformFile().DeleteFile(Filename);
}
