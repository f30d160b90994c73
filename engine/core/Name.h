#pragma once

#include "core/String.h"

// An interned name. Comparison ignores case; the text keeps the spelling it was first made with.
// The empty text and "None" are both NAME_None.
class FName
{
public:
    constexpr FName() = default;
    FName(const FString& Text);
    FName(const char* Utf8) : FName(FString(Utf8)) {}
    FName(const TCHAR* Text) : FName(FString(Text)) {}

    FString ToString() const;
    bool IsNone() const { return Index == 0; }
    int32 GetComparisonIndex() const { return Index; }
    // Lexical order of the texts, ignoring case.
    bool LexicalLess(const FName& Other) const;

    friend bool operator==(FName A, FName B) { return A.Index == B.Index; }
    friend std::ostream& operator<<(std::ostream& Out, const FName& N);

private:
    int32 Index = 0;
};

inline constexpr FName NAME_None;

template <> struct std::hash<FName>
{
    size_t operator()(const FName& N) const { return std::hash<int32>()(N.GetComparisonIndex()); }
};
