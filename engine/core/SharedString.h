#pragma once

#include "core/String.h"

#include <ostream>
#include <utility>

// Immutable text held by reference: copies share one buffer, so a record that is copied many times (a
// message's segments each start as a copy of their parent) holds each of its strings once, however
// long. It reads as an FString: it converts to one, and answers the questions asked of one.
class FSharedString
{
public:
    FSharedString() = default;
    FSharedString(FString InText) : Shared(InText.IsEmpty() ? nullptr : new FBuffer{1, std::move(InText)}) {}
    FSharedString(const char* Utf8) : FSharedString(FString(Utf8)) {}
    FSharedString(const FSharedString& Other) : Shared(Other.Shared) { Hold(); }
    FSharedString(FSharedString&& Other) noexcept : Shared(Other.Shared) { Other.Shared = nullptr; }
    FSharedString& operator=(const FSharedString& Other)
    {
        FSharedString(Other).Swap(*this);
        return *this;
    }
    FSharedString& operator=(FSharedString&& Other) noexcept
    {
        FSharedString(std::move(Other)).Swap(*this);
        return *this;
    }
    ~FSharedString() { Release(); }

    const FString& Get() const { return Shared ? Shared->Text : Empty(); }
    operator const FString&() const { return Get(); }

    const TCHAR* operator*() const { return *Get(); }
    TCHAR operator[](int32 Index) const { return Get()[Index]; }
    int32 Len() const { return Get().Len(); }
    bool IsEmpty() const { return !Shared; }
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
        return A.Shared == B.Shared || A.Get() == B.Get();
    }
    friend bool operator==(const FSharedString& A, const FString& B) { return A.Get() == B; }
    friend std::ostream& operator<<(std::ostream& Out, const FSharedString& S) { return Out << S.Get(); }

private:
    // The text and how many strings hold it. Like the rest of the engine layer it lives on the game
    // thread, so the count is a plain number: copying a string is one increment.
    struct FBuffer
    {
        uint32 Holders;
        const FString Text;
    };

    void Hold() const
    {
        if (Shared)
        {
            ++Shared->Holders;
        }
    }
    void Release()
    {
        if (Shared && --Shared->Holders == 0)
        {
            delete Shared;
        }
    }
    void Swap(FSharedString& Other) noexcept { std::swap(Shared, Other.Shared); }

    static const FString& Empty()
    {
        static const FString None;
        return None;
    }

    FBuffer* Shared = nullptr;
};
