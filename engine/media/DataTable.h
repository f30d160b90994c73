#pragma once

#include "object/Class.h"

#include <memory>

// The identity of a row structure, with its parent, so a table can tell which rows a caller may read.
class UScriptStruct
{
public:
    UScriptStruct(const char* InName, const UScriptStruct* InSuper) : Name(InName), Super(InSuper) {}
    FName GetFName() const { return Name; }
    bool IsChildOf(const UScriptStruct* Base) const
    {
        for (const UScriptStruct* S = this; S; S = S->Super)
        {
            if (S == Base)
            {
                return true;
            }
        }
        return false;
    }

private:
    FName Name;
    const UScriptStruct* Super;
};

// The base of every table row.
struct FTableRowBase
{
    virtual ~FTableRowBase() = default;
    static const UScriptStruct* StaticStruct()
    {
        static const UScriptStruct Struct("TableRowBase", nullptr);
        return &Struct;
    }
};

// Declares a row structure's identity (inside the structure, below its parent).
#define DECLARE_USTRUCT(TStruct, TSuperStruct)                                                               \
    static const UScriptStruct* StaticStruct()                                                               \
    {                                                                                                        \
        static const UScriptStruct Struct(#TStruct, TSuperStruct::StaticStruct());                           \
        return &Struct;                                                                                      \
    }

// Rows of one structure, by name, in the order they were added.
class UDataTable : public UObject
{
    DECLARE_UCLASS(UDataTable, UObject, "/Script/Engine")

public:
    // Rows are of this structure exactly.
    const UScriptStruct* RowStruct = nullptr;

    // False when the row is not of the table's structure; a row of an existing name replaces it in place.
    template <typename T> bool AddRow(FName RowName, const T& Row)
    {
        if (RowStruct != T::StaticStruct())
        {
            return false;
        }
        for (auto& Entry : Rows)
        {
            if (Entry.first == RowName)
            {
                Entry.second = std::make_unique<T>(Row);
                return true;
            }
        }
        Rows.emplace_back(RowName, std::make_unique<T>(Row));
        return true;
    }

    // The stored rows, changeable in place, in table order; nothing unless the table's structure is T or
    // a structure below it.
    template <typename T>
    void GetAllRows(const FString& /*ContextString*/, std::vector<T*>& OutRowArray) const
    {
        OutRowArray.clear();
        if (!RowStruct || !RowStruct->IsChildOf(T::StaticStruct()))
        {
            return;
        }
        for (const auto& Entry : Rows)
        {
            OutRowArray.push_back(static_cast<T*>(Entry.second.get()));
        }
    }

    template <typename T> T* FindRow(FName RowName, const FString& /*ContextString*/) const
    {
        if (!RowStruct || !RowStruct->IsChildOf(T::StaticStruct()))
        {
            return nullptr;
        }
        for (const auto& Entry : Rows)
        {
            if (Entry.first == RowName)
            {
                return static_cast<T*>(Entry.second.get());
            }
        }
        return nullptr;
    }

private:
    std::vector<std::pair<FName, std::unique_ptr<FTableRowBase>>> Rows;
};
