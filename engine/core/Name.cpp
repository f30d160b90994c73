/*
 * Interns names in one process-wide table, so a name is just an index and comparing two names
 * compares integers. Entries are never removed, which keeps each index valid, and slot 0 is
 * reserved for "None".
 */
#include "core/Name.h"

#include <ostream>
#include <unordered_map>

namespace
{
struct FNameTable
{
    std::vector<FString> Texts{FString("None")};
    std::unordered_map<FString, int32, FStringCaseInsensitiveHash, FStringCaseInsensitiveEqual> Indices{
        {FString("None"), 0}};
};

FNameTable& Table()
{
    static FNameTable* Instance = new FNameTable();
    return *Instance;
}
} // namespace

FName::FName(const FString& Text)
{
    if (Text.IsEmpty())
    {
        return;
    }
    FNameTable& T = Table();
    // The table size is the index the new text will get, so the push below must follow at once. A
    // different casing finds the first spelling's index.
    auto [It, bInserted] = T.Indices.try_emplace(Text, int32(T.Texts.size()));
    if (bInserted)
    {
        T.Texts.push_back(Text);
    }
    Index = It->second;
}

FString FName::ToString() const
{
    return Table().Texts[size_t(Index)];
}

bool FName::LexicalLess(const FName& Other) const
{
    return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase) < 0;
}

std::ostream& operator<<(std::ostream& Out, const FName& N)
{
    return Out << N.ToString();
}
