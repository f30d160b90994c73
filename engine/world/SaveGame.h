#pragma once

#include "core/Text.h"
#include "object/Class.h"

#include <cstring>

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

    bool IsLoading() const { return bLoading; }
    bool IsSaving() const { return !bLoading; }
    bool IsError() const { return bError; }
    void SetError() { bError = true; }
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
        uint32 Count = uint32(Values.size());
        *this << Count;
        if (bLoading)
        {
            // Each element takes at least one byte, so a count beyond the data left is malformed.
            if (bError || Count > Bytes.size() - Offset)
            {
                bError = true;
                return *this;
            }
            Values.assign(Count, T{});
        }
        for (T& Value : Values)
        {
            *this << Value;
        }
        return *this;
    }

    // Strings longer than this are malformed.
    static constexpr uint32 MaxStringBytes = 1u << 20;

private:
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
class FSaveGameSystem
{
public:
    static FString GetSaveDirectory();
    // Tests point it elsewhere; empty restores the default (the project's Saved/SaveGames/).
    static void SetSaveDirectory(const FString& Directory);
    // The file of a slot; empty for a name that cannot be a slot (empty or too long).
    static FString GetSlotFilename(const FString& SlotName, int32 UserIndex);

    static bool SaveGame(USaveGame* SaveGameObject, const FString& SlotName, int32 UserIndex);
    // None for a missing, truncated, corrupt or foreign file, or one naming an unknown class.
    static USaveGame* LoadGame(const FString& SlotName, int32 UserIndex);
    static bool DoesSaveGameExist(const FString& SlotName, int32 UserIndex);
    static bool DeleteGame(const FString& SlotName, int32 UserIndex);

    static constexpr size_t MaxSlotNameLength = 200;
    static constexpr uint64 MaxPayloadBytes = 64ull << 20;
};
