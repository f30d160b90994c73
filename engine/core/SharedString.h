#pragma once

#include "core/String.h"

#include <memory>
#include <ostream>

// Immutable text held by reference: copies share one buffer, so a record that is copied many times (a
// message's segments each start as a copy of their parent) holds each of its strings once, however
// long. It reads as an FString: it converts to one, and answers the questions asked of one.
class FSharedString
{
public:
    FSharedString() = default;
    FSharedString(FString InText)
        : Text(InText.IsEmpty() ? nullptr : std::make_shared<const FString>(std::move(InText)))
    {
    }
    FSharedString(const char* Utf8) : FSharedString(FString(Utf8)) {}

    const FString& Get() const { return Text ? *Text : Empty(); }
    operator const FString&() const { return Get(); }

    const TCHAR* operator*() const { return *Get(); }
    TCHAR operator[](int32 Index) const { return Get()[Index]; }
    int32 Len() const { return Get().Len(); }
    bool IsEmpty() const { return !Text; }
    const std::u32string& GetData() const { return Get().GetData(); }
    std::string ToUtf8() const { return Get().ToUtf8(); }
    bool Equals(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const
    {
        return Get().Equals(Other, Case);
    }
    bool StartsWith(const FString& Prefix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const
    {
        return Get().StartsWith(Prefix, Case);
    }
    bool EndsWith(const FString& Suffix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const
    {
        return Get().EndsWith(Suffix, Case);
    }
    bool Contains(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase) const
    {
        return Get().Contains(Sub, Case);
    }

    friend bool operator==(const FSharedString& A, const FSharedString& B)
    {
        return A.Text == B.Text || A.Get() == B.Get();
    }
    friend bool operator==(const FSharedString& A, const FString& B) { return A.Get() == B; }
    friend std::ostream& operator<<(std::ostream& Out, const FSharedString& S) { return Out << S.Get(); }

private:
    static const FString& Empty()
    {
        static const FString None;
        return None;
    }

    std::shared_ptr<const FString> Text;
};
