#pragma once

#include "core/Char.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class FString;

namespace StringConv
{
// Decodes UTF-8; a malformed sequence becomes U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view Utf8);
std::string CodePointsToUtf8(std::u32string_view CodePoints);
} // namespace StringConv

// One argument of FString::Printf, captured by value so the formatter can look at its type.
class FFormatArg
{
public:
    enum class EKind : uint8
    {
        Signed,
        Unsigned,
        Floating,
        Text,
        Char,
        Pointer,
    };

    FFormatArg(int V) : Kind(EKind::Signed), Signed(V) {}
    FFormatArg(long V) : Kind(EKind::Signed), Signed(V) {}
    FFormatArg(long long V) : Kind(EKind::Signed), Signed(V) {}
    FFormatArg(short V) : Kind(EKind::Signed), Signed(V) {}
    FFormatArg(signed char V) : Kind(EKind::Signed), Signed(V) {}
    FFormatArg(unsigned V) : Kind(EKind::Unsigned), Unsigned(V) {}
    FFormatArg(unsigned long V) : Kind(EKind::Unsigned), Unsigned(V) {}
    FFormatArg(unsigned long long V) : Kind(EKind::Unsigned), Unsigned(V) {}
    FFormatArg(unsigned short V) : Kind(EKind::Unsigned), Unsigned(V) {}
    FFormatArg(unsigned char V) : Kind(EKind::Unsigned), Unsigned(V) {}
    FFormatArg(bool V) : Kind(EKind::Signed), Signed(V ? 1 : 0) {}
    FFormatArg(float V) : Kind(EKind::Floating), Floating(V) {}
    FFormatArg(double V) : Kind(EKind::Floating), Floating(V) {}
    FFormatArg(char V) : Kind(EKind::Char), Char(TCHAR(static_cast<unsigned char>(V))) {}
    FFormatArg(char32_t V) : Kind(EKind::Char), Char(V) {}
    FFormatArg(const char32_t* V) : Kind(EKind::Text), Text(V ? V : U"") {}
    FFormatArg(const char* V);
    FFormatArg(const std::string& V);
    FFormatArg(const FString& V);
    FFormatArg(const void* V) : Kind(EKind::Pointer), Pointer(V) {}

    EKind Kind;
    long long Signed = 0;
    unsigned long long Unsigned = 0;
    double Floating = 0;
    TCHAR Char = 0;
    const void* Pointer = nullptr;
    std::u32string Text;
};

// A string of Unicode code points. Files, logs and literals are UTF-8 at the edges.
// Equality operators compare exactly; case-insensitive comparison is always asked for explicitly.
// The search helpers default to ignoring case, as the engine's do.
class FString
{
public:
    FString() = default;
    FString(const char* Utf8);
    FString(std::string_view Utf8);
    FString(const std::string& Utf8);
    FString(const char32_t* CodePoints);
    FString(std::u32string CodePoints) : Data(std::move(CodePoints)) {}
    FString(int32 Count, const TCHAR* CodePoints) : Data(CodePoints, size_t(Count > 0 ? Count : 0)) {}

    static FString ChrN(int32 Count, TCHAR Char);
    static FString FromInt(int64 Value);
    // Shortest text that reads back as the same float ("1.5", "2.0").
    static FString SanitizeFloat(double Value);

    template <typename... ArgTypes> static FString Printf(const char* Format, const ArgTypes&... Args)
    {
        const FFormatArg Packed[] = {FFormatArg(Args)..., FFormatArg(0)};
        return FormatPacked(Format, Packed, sizeof...(Args));
    }
    static FString FormatPacked(const char* Format, const FFormatArg* Args, size_t NumArgs);

    int32 Len() const { return int32(Data.size()); }
    bool IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }

    const TCHAR* operator*() const { return Data.c_str(); }
    TCHAR operator[](int32 Index) const { return Data[size_t(Index)]; }
    TCHAR& operator[](int32 Index) { return Data[size_t(Index)]; }
    const std::u32string& GetData() const { return Data; }
    std::u32string& GetData() { return Data; }
    std::string ToUtf8() const;

    FString& Append(const FString& Other)
    {
        Data += Other.Data;
        return *this;
    }
    FString& AppendChar(TCHAR Char)
    {
        Data.push_back(Char);
        return *this;
    }
    FString& operator+=(const FString& Other) { return Append(Other); }
    FString& operator+=(TCHAR Char) { return AppendChar(Char); }
    friend FString operator+(FString A, const FString& B) { return A.Append(B); }

    // Clamped like the engine's: out-of-range starts and counts shrink to what exists.
    FString Mid(int32 Start, int32 Count = MAX_int32) const;
    FString Left(int32 Count) const { return Mid(0, Count); }
    FString Right(int32 Count) const;
    FString LeftChop(int32 Count) const { return Left(Len() - Count); }

    bool Equals(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;
    int32 Compare(const FString& Other, ESearchCase::Type Case = ESearchCase::CaseSensitive) const;
    bool StartsWith(const FString& Prefix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
    bool EndsWith(const FString& Suffix, ESearchCase::Type Case = ESearchCase::IgnoreCase) const;

    int32 Find(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase,
               ESearchDir::Type Dir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
    bool Contains(const FString& Sub, ESearchCase::Type Case = ESearchCase::IgnoreCase) const
    {
        return Find(Sub, Case) != INDEX_NONE;
    }
    bool FindChar(TCHAR Char, int32& OutIndex) const;
    bool FindLastChar(TCHAR Char, int32& OutIndex) const;

    // Splits at the first (or last) occurrence of InS; false when it does not occur.
    bool Split(const FString& InS, FString* OutLeft, FString* OutRight,
               ESearchCase::Type Case = ESearchCase::IgnoreCase,
               ESearchDir::Type Dir = ESearchDir::FromStart) const;

    // One left-to-right pass over non-overlapping occurrences; replaced text is never rescanned.
    FString Replace(const FString& From, const FString& To,
                    ESearchCase::Type Case = ESearchCase::IgnoreCase) const;
    int32 ReplaceInline(const FString& From, const FString& To,
                        ESearchCase::Type Case = ESearchCase::IgnoreCase);

    // An optional sign, then digits with at most one '.'; empty is not numeric.
    bool IsNumeric() const;

    FString TrimStart() const;
    FString TrimEnd() const;
    FString TrimStartAndEnd() const;
    FString ToLower() const;
    FString ToUpper() const;

    // Pads with blanks up to a total length of ChCount.
    FString LeftPad(int32 ChCount) const;
    FString RightPad(int32 ChCount) const;

    int32 ParseIntoArray(std::vector<FString>& OutArray, const FString& Delimiter,
                         bool bCullEmpty = true) const;

    friend bool operator==(const FString& A, const FString& B) { return A.Data == B.Data; }
    friend bool operator<(const FString& A, const FString& B) { return A.Data < B.Data; }
    friend std::ostream& operator<<(std::ostream& Out, const FString& S);

private:
    std::u32string Data;
};

FString LexToString(int32 Value);
FString LexToString(float Value);

// C runtime readings of numbers (the engine's _wtof and _wtoi).
struct FCString
{
    // Skips leading white space and reads the longest decimal prefix (sign, digits, point, exponent);
    // 0 when there is none.
    static double Atod(const TCHAR* Str);
    static float Atof(const TCHAR* Str) { return float(Atod(Str)); }
    // FString::IsNumeric of the characters [Begin, End).
    static bool IsNumeric(const TCHAR* Begin, const TCHAR* End);
    // Like Atof but stops at the point; saturates instead of overflowing.
    static int32 Atoi(const TCHAR* Str);
};

// Hash and equality for maps keyed without regard to case.
struct FStringCaseInsensitiveHash
{
    size_t operator()(const FString& S) const;
};
struct FStringCaseInsensitiveEqual
{
    bool operator()(const FString& A, const FString& B) const { return A.Equals(B, ESearchCase::IgnoreCase); }
};

template <> struct std::hash<FString>
{
    size_t operator()(const FString& S) const { return std::hash<std::u32string>()(S.GetData()); }
};
