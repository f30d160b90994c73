/*
 * Stores source strings in an ordered map, with lookups that copy the string out to the caller.
 */
#include "world/StringTable.h"

UStringTable::~UStringTable() = default;

bool FStringTable::GetSourceString(const FString& InKey, FString& OutSourceString) const
{
    const auto Found = Entries.find(InKey);
    if (Found == Entries.end())
    {
        return false;
    }
    OutSourceString = Found->second;
    return true;
}

void FStringTable::SetSourceString(const FString& InKey, const FString& InSourceString)
{
    // Adds the key, or replaces the string of a key already there.
    Entries[InKey] = InSourceString;
}

void FStringTable::RemoveSourceString(const FString& InKey)
{
    Entries.erase(InKey);
}

void FStringTable::EnumerateSourceStrings(
    const std::function<bool(const FString&, const FString&)>& InEnumerator) const
{
    // The visitor gets references into the map, so it must not remove the entry being visited.
    for (const auto& [Key, SourceString] : Entries)
    {
        if (!InEnumerator(Key, SourceString))
        {
            return;
        }
    }
}
