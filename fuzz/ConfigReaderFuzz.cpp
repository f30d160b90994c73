// Configuration text from hostile bytes: the reader must answer every question about it without
// crashing, and a key must be found whatever the case it is asked in.
#include "core/ConfigCacheIni.h"
#include "core/Log.h"

#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static bool bQuiet = (FLog::SetEcho(false), true);
    (void)bQuiet;
    const FString Text(std::string_view(reinterpret_cast<const char*>(Data), Size));
    const FString Ini("Fuzz");
    GConfig->Reset();
    GConfig->LoadIniText(Ini, Text);

    // The first section and key the text names, asked for as written and in other cases.
    std::vector<FString> Lines;
    Text.ParseIntoArray(Lines, FString("\n"), true);
    FString Section;
    FString Key;
    for (const FString& Raw : Lines)
    {
        const FString Line = Raw.TrimStartAndEnd();
        if (Section.IsEmpty() && Line.StartsWith(FString("[")) && Line.EndsWith(FString("]")))
        {
            Section = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
        }
        else if (!Section.IsEmpty() && Key.IsEmpty())
        {
            Line.Split(FString("="), &Key, nullptr, ESearchCase::CaseSensitive);
            Key = Key.TrimStartAndEnd();
        }
    }
    FString Value;
    bool bValue = false;
    int32 Number = 0;
    float Real = 0.f;
    std::vector<FString> Values;
    for (const FString& K : {Key, Key.ToUpper(), Key.ToLower(), FString("Key")})
    {
        for (const FString& S : {Section, Section.ToUpper(), FString("Section")})
        {
            const bool bFound = GConfig->GetString(S, K, Value, Ini);
            GConfig->GetBool(S, K, bValue, Ini);
            GConfig->GetInt(S, K, Number, Ini);
            GConfig->GetFloat(S, K, Real, Ini);
            if (GConfig->GetArray(S, K, Values, Ini) > 0 && !bFound)
            {
                std::abort();
            }
        }
    }
    GConfig->SetString(Section, Key, Text.Left(64), Ini);
    GConfig->SetBool(FString("Section"), FString("Key"), Size % 2 == 0, Ini);
    GConfig->Reset();
    return 0;
}
