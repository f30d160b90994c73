#pragma once

#include "core/Text.h"
#include "object/Class.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// Reads or writes the saved fields of a save game, in the order the class serialises them. A read
// that runs past the data or meets a malformed value marks the archive as failed; every later read
// then leaves its field unchanged.
class FSaveGameArchive
{
public:
    // A writer.
    FSaveGameArchive() = default;
    // A reader over Data.
    explicit FSaveGameArchive(const std::vector<uint8>& Data) : Bytes(Data), bLoading(true) {}
    explicit FSaveGameArchive(std::vector<uint8>&& Data) : Bytes(std::move(Data)), bLoading(true) {}

    bool IsSaving() const { return !bLoading; }
    bool IsError() const { return bError; }
    void SetError() { bError = true; }
    // Marks the archive failed and keeps the first reason given, for the warning of a refused save.
    void SetError(const FString& Reason);
    const FString& GetErrorReason() const { return ErrorReason; }
    // True when a reader has used every byte it was given.
    bool IsAtEnd() const { return Offset == Bytes.size(); }
    const std::vector<uint8>& GetBytes() const { return Bytes; }

    FSaveGameArchive& operator<<(bool& Value);
    FSaveGameArchive& operator<<(int32& Value);
    FSaveGameArchive& operator<<(uint32& Value);
    FSaveGameArchive& operator<<(int64& Value);
    FSaveGameArchive& operator<<(float& Value);
    FSaveGameArchive& operator<<(double& Value);
    FSaveGameArchive& operator<<(FString& Value);
    FSaveGameArchive& operator<<(FName& Value);
    FSaveGameArchive& operator<<(FText& Value);
    template <typename T> FSaveGameArchive& operator<<(std::vector<T>& Values)
    {
        if (!bLoading)
        {
            if (Values.size() > MaxArrayCount)
            {
                SetError(FString::Printf("an array of %llu entries is more than the %u a save may hold",
                                         uint64(Values.size()), MaxArrayCount));
                return *this;
            }
            uint32 Count = uint32(Values.size());
            *this << Count;
            if constexpr (IsPlainNumber<T>())
            {
                // The same bytes as element by element, at once.
                WriteBytes(Values.data(), Values.size() * sizeof(T));
                return *this;
            }
            for (T& Value : Values)
            {
                *this << Value;
            }
            return *this;
        }
        uint32 Count = 0;
        *this << Count;
        // A count the data left cannot hold, even at its elements' smallest, is malformed; and the
        // array grows as elements are read, so a count never allocates more than the data holds.
        if (bError || Count > (Bytes.size() - Offset) / MinEncodedSize<T>())
        {
            bError = true;
            return *this;
        }
        if constexpr (IsPlainNumber<T>())
        {
            // The count fits in the data left, so the array holds no more than the file.
            Values.resize(Count);
            ReadBytes(Values.data(), size_t(Count) * sizeof(T));
            return *this;
        }
        Values.clear();
        Values.reserve(std::min<size_t>(Count, 1024));
        for (uint32 I = 0; I < Count && !bError; ++I)
        {
            T Value{};
            *this << Value;
            Values.push_back(std::move(Value));
        }
        return *this;
    }

    // Strings longer than this are malformed, and are not written.
    static constexpr uint32 MaxStringBytes = 1u << 20;
    static constexpr uint32 MaxArrayCount = ~uint32(0);

    // The fewest bytes an element of T takes in a file.
    template <typename T> static constexpr size_t MinEncodedSize()
    {
        if constexpr (std::is_arithmetic_v<T>)
        {
            return sizeof(T);
        }
        else if constexpr (std::is_same_v<T, FString> || std::is_same_v<T, FName> ||
                           std::is_same_v<T, FText> || IsArray<T>::value)
        {
            // A length or a count.
            return sizeof(uint32);
        }
        else
        {
            return 1;
        }
    }

private:
    // Numbers whose every bit pattern is a value (a bool's byte must be 0 or 1), stored as in memory.
    template <typename T> static constexpr bool IsPlainNumber()
    {
        return std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;
    }
    template <typename T> struct IsArray : std::false_type
    {
    };
    template <typename T> struct IsArray<std::vector<T>> : std::true_type
    {
    };

    // Numbers are stored in the machine's byte order (little-endian on every target).
    template <typename T> FSaveGameArchive& Scalar(T& Value)
    {
        uint8 Raw[sizeof(T)];
        if (!bLoading)
        {
            std::memcpy(Raw, &Value, sizeof(T));
            WriteBytes(Raw, sizeof(T));
        }
        else if (ReadBytes(Raw, sizeof(T)))
        {
            std::memcpy(&Value, Raw, sizeof(T));
        }
        return *this;
    }
    bool ReadBytes(void* Out, size_t Count);
    void WriteBytes(const void* In, size_t Count);

    std::vector<uint8> Bytes;
    size_t Offset = 0;
    bool bLoading = false;
    bool bError = false;
    FString ErrorReason;
};

// The base of every saved object. Each class serialises its own fields, after its parent's.
class USaveGame : public UObject
{
    DECLARE_UCLASS(USaveGame, UObject, "/Script/Engine")

public:
    virtual void SerializeSaveGame(FSaveGameArchive& /*Ar*/) {}
};

// Save-game slots as files in one directory. A file holds the saved object's class path and its fields,
// behind a fixed header and before a checksum; it is written to a temporary file, flushed and renamed
// over the old one, so a crash leaves the old slot or the new one. Loading checks everything and makes
// an object only of a registered class below USaveGame. Slot names are encoded into file names that
// cannot leave the directory.
//
// A save is read back before it is written, by the same code that loads it: a save that could not be
// loaded is refused with a warning and leaves the old file as it was, so writer and reader accept
// exactly the same files.
class FSaveGameSystem
{
public:
    static FString GetSaveDirectory();
    // Tests point it elsewhere; empty restores the default (the project's Saved/SaveGames/).
    static void SetSaveDirectory(const FString& Directory);
    // The file of a slot; empty for a name that cannot be a slot: empty, longer than MaxSlotNameLength
    // characters, or encoded into a file name longer than MaxFilenameBytes.
    static FString GetSlotFilename(const FString& SlotName, int32 UserIndex);

    static bool SaveGame(USaveGame* SaveGameObject, const FString& SlotName, int32 UserIndex);
    // None for a missing, truncated, corrupt or foreign file, or one naming an unknown class.
    static USaveGame* LoadGame(const FString& SlotName, int32 UserIndex);
    static bool DoesSaveGameExist(const FString& SlotName, int32 UserIndex);
    static bool DeleteGame(const FString& SlotName, int32 UserIndex);

    static constexpr size_t MaxSlotNameLength = 200;
    // What a file name may take on the disk, extension included.
    static constexpr size_t MaxFilenameBytes = 255;
    static constexpr uint64 MaxPayloadBytes = 64ull << 20;
    static constexpr uint32 MaxClassPathBytes = 4096;
    // Header, class path, fields and checksum at their largest: a bigger file is not read at all.
    static constexpr uint64 MaxFileBytes = 8 + 4 + 4 + MaxClassPathBytes + 8 + MaxPayloadBytes + 8;
};
