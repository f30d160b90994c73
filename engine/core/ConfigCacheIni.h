#pragma once

#include "core/String.h"

#include <map>
#include <vector>

// The engine's configuration: named ini files ("Game", "Engine", "Input"), each a set of sections of
// keys. A file is read from the project's Config/Default<Name>.ini the first time it is asked for;
// tests and the game may also set values directly. Keys and sections compare without regard to case.
class FConfigCacheIni
{
public:
    bool GetString(const FString& Section, const FString& Key, FString& OutValue, const FString& IniName);
    bool GetBool(const FString& Section, const FString& Key, bool& OutValue, const FString& IniName);
    bool GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& IniName);
    bool GetFloat(const FString& Section, const FString& Key, float& OutValue, const FString& IniName);
    // Every value of the key ("Key=" and "+Key=" lines), in order; 0 when there is none.
    int32 GetArray(const FString& Section, const FString& Key, std::vector<FString>& OutValues,
                   const FString& IniName);

    void SetString(const FString& Section, const FString& Key, const FString& Value, const FString& IniName);
    void SetBool(const FString& Section, const FString& Key, bool Value, const FString& IniName);

    // Reads ini text into the named file, on top of what it holds.
    void LoadIniText(const FString& IniName, const FString& Text);
    // Forgets every file; the next question reads them from disk again.
    void Reset();

private:
    struct FLess
    {
        bool operator()(const FString& A, const FString& B) const
        {
            return A.Compare(B, ESearchCase::IgnoreCase) < 0;
        }
    };
    using FSection = std::map<FString, std::vector<FString>, FLess>;
    using FIniFile = std::map<FString, FSection, FLess>;

    FIniFile& File(const FString& IniName);
    const std::vector<FString>* Find(const FString& Section, const FString& Key, const FString& IniName);

    std::map<FString, FIniFile, FLess> Files;
};

FConfigCacheIni* GetConfigCache();

#define GConfig (GetConfigCache())
inline const FString GGameIni("Game");
inline const FString GEngineIni("Engine");
inline const FString GInputIni("Input");
