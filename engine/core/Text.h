#pragma once

#include "core/Name.h"

// A display text. Equality is exact comparison of the strings.
class FText
{
public:
    FText() = default;

    static FText FromString(FString S)
    {
        FText T;
        T.Str = std::move(S);
        return T;
    }

    const FString& ToString() const { return Str; }
    bool IsEmpty() const { return Str.IsEmpty(); }
    bool EqualTo(const FText& Other) const { return Str == Other.Str; }

    friend bool operator==(const FText& A, const FText& B) { return A.EqualTo(B); }
    friend std::ostream& operator<<(std::ostream& Out, const FText& T) { return Out << T.Str; }

private:
    FString Str;
};
