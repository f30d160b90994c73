#pragma once

#include "object/Class.h"

#include <functional>
#include <map>
#include <memory>

// A table of localisable source strings: one namespace, and keys (compared exactly) mapped to their
// source strings.
class FStringTable
{
public:
    const FString& GetNamespace() const { return Namespace; }
    void SetNamespace(const FString& InNamespace) { Namespace = InNamespace; }

    // False, leaving OutSourceString alone, for a key the table does not have.
    bool GetSourceString(const FString& InKey, FString& OutSourceString) const;
    void SetSourceString(const FString& InKey, const FString& InSourceString);
    void RemoveSourceString(const FString& InKey);
    void ClearSourceStrings() { Entries.clear(); }
    int32 Num() const { return int32(Entries.size()); }
    // In key order; the visitor answers false to stop.
    void
    EnumerateSourceStrings(const std::function<bool(const FString&, const FString&)>& InEnumerator) const;

private:
    FString Namespace;
    std::map<FString, FString> Entries;
};

// A string-table asset. Its table is known by the asset's path name.
class UStringTable : public UObject
{
    DECLARE_UCLASS(UStringTable, UObject, "/Script/Engine")

public:
    UStringTable() : StringTable(std::make_shared<FStringTable>()) {}
    ~UStringTable() override;

    FName GetStringTableId() const { return FName(GetPathName()); }
    std::shared_ptr<const FStringTable> GetStringTable() const { return StringTable; }
    std::shared_ptr<FStringTable> GetMutableStringTable() const { return StringTable; }

private:
    std::shared_ptr<FStringTable> StringTable;
};
