/*
 * Serves ini settings from memory and parses a file's text the first time its name is asked for.
 * Reads pass through Find, which loads the file if needed, and the typed getters convert the text
 * GetString hands them. Writes go into the same maps, so later reads see them, and nothing is
 * saved to disk. One cache is shared by the whole process through GetConfigCache.
 */
#include "core/ConfigCacheIni.h"

#include "core/Paths.h"

FConfigCacheIni* GetConfigCache()
{
    static FConfigCacheIni* Cache = new FConfigCacheIni();
    return Cache;
}

FConfigCacheIni::FIniFile& FConfigCacheIni::File(const FString& IniName)
{
    auto It = Files.find(IniName);
    if (It != Files.end())
    {
        return It->second;
    }
    // The entry is made before the disk is tried, so a missing file leaves an empty entry and is
    // not looked for again until Reset.
    Files[IniName];
    FString Text;
    if (FFileHelper::LoadFileToString(Text, FPaths::ProjectDir() + FString("Config/Default") + IniName +
                                                FString(".ini")))
    {
        LoadIniText(IniName, Text);
    }
    return Files[IniName];
}

void FConfigCacheIni::LoadIniText(const FString& IniName, const FString& Text)
{
    // This also creates the entry, so a name first filled here counts as loaded and File will not
    // read its default file afterwards.
    FIniFile& Ini = Files[IniName];
    std::vector<FString> Lines;
    Text.Replace(FString("\r"), FString("\n")).ParseIntoArray(Lines, FString("\n"), true);
    // Stays null until the first header, so keys above it are dropped. Map elements do not move,
    // which keeps the pointer valid while other sections are added.
    FSection* Section = nullptr;
    for (const FString& Raw : Lines)
    {
        const FString Line = Raw.TrimStartAndEnd();
        if (Line.IsEmpty() || Line[0] == U';' || Line[0] == U'#')
        {
            continue;
        }
        if (Line[0] == U'[' && Line.EndsWith(FString("]")))
        {
            // "[ Player ]" opens "Player". A header seen again reopens the same section, so its
            // keys merge.
            Section = &Ini[Line.Mid(1, Line.Len() - 2).TrimStartAndEnd()];
            continue;
        }
        FString Key;
        FString Value;
        if (!Section || !Line.Split(FString("="), &Key, &Value, ESearchCase::CaseSensitive))
        {
            continue;
        }
        Key = Key.TrimStartAndEnd();
        Value = Value.TrimStartAndEnd();
        // The length test keeps a lone quote from counting as both ends. One pair is removed, and
        // blanks inside it survive because trimming came first.
        if (Value.Len() >= 2 && Value[0] == U'"' && Value.EndsWith(FString("\"")))
        {
            Value = Value.Mid(1, Value.Len() - 2);
        }
        if (Key.IsEmpty())
        {
            continue;
        }
        const TCHAR Op = Key[0];
        // "Path=A", "+Path=B", "+Path=A", "-Path=A" leaves just B: a plain key replaces the list,
        // '+' appends, '-' removes each equal value and '!' empties it.
        if (Op == U'+' || Op == U'-' || Op == U'!')
        {
            std::vector<FString>& Values = (*Section)[Key.Mid(1).TrimStartAndEnd()];
            if (Op == U'+')
            {
                Values.push_back(Value);
            }
            else if (Op == U'-')
            {
                std::erase(Values, Value);
            }
            else
            {
                Values.clear();
            }
            continue;
        }
        (*Section)[Key] = {Value};
    }
}

// A non-null result holds at least one value, which GetString relies on when it calls back(). The
// pointer leads into the cache and ends with Reset or a change to that key.
const std::vector<FString>* FConfigCacheIni::Find(const FString& Section, const FString& Key,
                                                  const FString& IniName)
{
    FIniFile& Ini = File(IniName);
    auto S = Ini.find(Section);
    if (S == Ini.end())
    {
        return nullptr;
    }
    auto K = S->second.find(Key);
    return K == S->second.end() || K->second.empty() ? nullptr : &K->second;
}

bool FConfigCacheIni::GetString(const FString& Section, const FString& Key, FString& OutValue,
                                const FString& IniName)
{
    const std::vector<FString>* Values = Find(Section, Key, IniName);
    if (!Values)
    {
        return false;
    }
    // The last value wins when a key has several. OutValue stays untouched when there is none, so
    // callers can preset a default.
    OutValue = Values->back();
    return true;
}

bool FConfigCacheIni::GetBool(const FString& Section, const FString& Key, bool& OutValue,
                              const FString& IniName)
{
    FString Text;
    if (!GetString(Section, Key, Text, IniName))
    {
        return false;
    }
    // "1" and "-2" are true. Other text such as "off" gives false, yet the method still returns
    // true because the key was found.
    OutValue = Text.Equals(FString("true"), ESearchCase::IgnoreCase) ||
               Text.Equals(FString("yes"), ESearchCase::IgnoreCase) ||
               Text.Equals(FString("on"), ESearchCase::IgnoreCase) || FCString::Atoi(*Text) != 0;
    return true;
}

bool FConfigCacheIni::GetInt(const FString& Section, const FString& Key, int32& OutValue,
                             const FString& IniName)
{
    FString Text;
    if (!GetString(Section, Key, Text, IniName))
    {
        return false;
    }
    OutValue = FCString::Atoi(*Text);
    return true;
}

bool FConfigCacheIni::GetFloat(const FString& Section, const FString& Key, float& OutValue,
                               const FString& IniName)
{
    FString Text;
    if (!GetString(Section, Key, Text, IniName))
    {
        return false;
    }
    OutValue = FCString::Atof(*Text);
    return true;
}

int32 FConfigCacheIni::GetArray(const FString& Section, const FString& Key, std::vector<FString>& OutValues,
                                const FString& IniName)
{
    const std::vector<FString>* Values = Find(Section, Key, IniName);
    // Unlike the single-value getters, this clears the output when the key is missing.
    OutValues = Values ? *Values : std::vector<FString>();
    return int32(OutValues.size());
}

void FConfigCacheIni::SetString(const FString& Section, const FString& Key, const FString& Value,
                                const FString& IniName)
{
    // Going through File loads the defaults first, so they cannot later overwrite this value.
    File(IniName)[Section][Key] = {Value};
}

void FConfigCacheIni::SetBool(const FString& Section, const FString& Key, bool Value, const FString& IniName)
{
    SetString(Section, Key, FString(Value ? "True" : "False"), IniName);
}

void FConfigCacheIni::Reset()
{
    Files.clear();
}
