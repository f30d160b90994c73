/*
 * Converts text between UTF-8 and the code points FString stores, and does that string's
 * searching, cutting, replacing, printf-like formatting and number conversion. Text enters through
 * Utf8ToCodePoints, which turns malformed bytes into U+FFFD, and leaves through CodePointsToUtf8,
 * so lengths and indices count code points, not bytes. Equality, prefix, suffix and substring
 * tests share RangeEq, which settles ASCII itself and hands the rest to a folding loop.
 * ReplaceInline rewrites its own string, while Replace, Mid and the trims return new ones.
 */
#include "core/String.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace StringConv
{
// Decodes one sequence per pass: the lead byte sets how many bytes follow and the smallest value
// that length may carry. E2 82 AC starts with Cp = 2, becomes 0x82 after the second byte and
// 0x20AC after the third. Malformed input never fails the call; it leaves U+FFFD in the result.
std::u32string Utf8ToCodePoints(std::string_view In)
{
    std::u32string Out;
    // Each code point uses up at least one byte, so this is enough room for the whole result.
    Out.reserve(In.size());
    const size_t N = In.size();
    size_t I = 0;
    while (I < N)
    {
        const unsigned char C = static_cast<unsigned char>(In[I]);
        if (C < 0x80)
        {
            Out.push_back(C);
            ++I;
            continue;
        }
        int Extra = 0;
        char32_t Cp = 0;
        char32_t Min = 0;
        if ((C & 0xE0) == 0xC0)
        {
            Extra = 1;
            Cp = C & 0x1F;
            Min = 0x80;
        }
        else if ((C & 0xF0) == 0xE0)
        {
            Extra = 2;
            Cp = C & 0x0F;
            Min = 0x800;
        }
        else if ((C & 0xF8) == 0xF0)
        {
            Extra = 3;
            Cp = C & 0x07;
            Min = 0x10000;
        }
        else
        {
            // A continuation byte with no lead, or a byte from F8 up, cannot start a sequence.
            Out.push_back(0xFFFD);
            ++I;
            continue;
        }
        // The last byte needed must lie inside the input. When it doesn't, only the lead is used
        // up, so a final E2 82 gives two U+FFFD, one for each byte.
        if (I + size_t(Extra) >= N)
        {
            Out.push_back(0xFFFD);
            ++I;
            continue;
        }
        bool bOk = true;
        for (int K = 1; K <= Extra; ++K)
        {
            const unsigned char Cc = static_cast<unsigned char>(In[I + size_t(K)]);
            if ((Cc & 0xC0) != 0x80)
            {
                bOk = false;
                break;
            }
            Cp = (Cp << 6) | (Cc & 0x3F);
        }
        if (!bOk)
        {
            // Only the lead byte is skipped, because the byte that broke the sequence may start a
            // character: E2 41 42 gives U+FFFD, then A and B.
            Out.push_back(0xFFFD);
            ++I;
            continue;
        }
        // Min catches values written with more bytes than they need: C0 80 decodes to 0, which is
        // below 0x80.
        if (Cp < Min || Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF))
        {
            // Overlong forms and surrogates are one bad character, not several.
            Out.push_back(0xFFFD);
            I += size_t(Extra) + 1;
            continue;
        }
        Out.push_back(Cp);
        I += size_t(Extra) + 1;
    }
    return Out;
}

std::string CodePointsToUtf8(std::u32string_view In)
{
    std::string Out;
    Out.reserve(In.size());
    for (char32_t Cp : In)
    {
        // The swap comes before the length is chosen, so a surrogate or a value past 10FFFF is
        // written as the three bytes of U+FFFD. Cp is a copy, and the input stays as it was.
        if (Cp > 0x10FFFF || (Cp >= 0xD800 && Cp <= 0xDFFF))
        {
            Cp = 0xFFFD;
        }
        if (Cp < 0x80)
        {
            Out.push_back(char(Cp));
        }
        else if (Cp < 0x800)
        {
            // The lead byte carries the high bits and its length mark, and each later byte carries
            // six more bits: U+00E9 becomes C3 A9.
            Out.push_back(char(0xC0 | (Cp >> 6)));
            Out.push_back(char(0x80 | (Cp & 0x3F)));
        }
        else if (Cp < 0x10000)
        {
            Out.push_back(char(0xE0 | (Cp >> 12)));
            Out.push_back(char(0x80 | ((Cp >> 6) & 0x3F)));
            Out.push_back(char(0x80 | (Cp & 0x3F)));
        }
        else
        {
            Out.push_back(char(0xF0 | (Cp >> 18)));
            Out.push_back(char(0x80 | ((Cp >> 12) & 0x3F)));
            Out.push_back(char(0x80 | ((Cp >> 6) & 0x3F)));
            Out.push_back(char(0x80 | (Cp & 0x3F)));
        }
    }
    return Out;
}
} // namespace StringConv

// A string_view must not be built from a null pointer, so null stands for empty text.
FFormatArg::FFormatArg(const char* V)
    : Kind(EKind::Text), Text(StringConv::Utf8ToCodePoints(V ? std::string_view(V) : std::string_view()))
{
}
FFormatArg::FFormatArg(const std::string& V) : Kind(EKind::Text), Text(StringConv::Utf8ToCodePoints(V)) {}
FFormatArg::FFormatArg(const FString& V) : Kind(EKind::Text), Text(V.GetData()) {}

FString::FString(const char* Utf8)
    : Data(StringConv::Utf8ToCodePoints(Utf8 ? std::string_view(Utf8) : std::string_view()))
{
}
FString::FString(std::string_view Utf8) : Data(StringConv::Utf8ToCodePoints(Utf8)) {}
FString::FString(const std::string& Utf8) : Data(StringConv::Utf8ToCodePoints(Utf8)) {}
// Null gives an empty string here too, as with the UTF-8 pointer constructor.
FString::FString(const char32_t* CodePoints) : Data(CodePoints ? CodePoints : U"") {}

std::string FString::ToUtf8() const
{
    return StringConv::CodePointsToUtf8(Data);
}

std::ostream& operator<<(std::ostream& Out, const FString& S)
{
    return Out << S.ToUtf8();
}

// A negative count gives an empty string; cast straight to size_t it would ask for an enormous
// one.
FString FString::ChrN(int32 Count, TCHAR Char)
{
    return FString(std::u32string(size_t(Count > 0 ? Count : 0), Char));
}

FString FString::FromInt(int64 Value)
{
    return FString(std::to_string(Value));
}

// Tries one significant digit more each time until the text reads back as the same double; 17
// digits are enough for every finite one. 12 fails as "1e+01", passes as "12" and ends as "12.0",
// while 100 already passes as "1e+02". NaN equals nothing, so it runs through all 17 tries.
FString FString::SanitizeFloat(double Value)
{
    char Buf[64];
    for (int Precision = 1; Precision <= 17; ++Precision)
    {
        std::snprintf(Buf, sizeof(Buf), "%.*g", Precision, Value);
        if (std::strtod(Buf, nullptr) == Value)
        {
            break;
        }
    }
    std::string S = Buf;
    // The suffix marks a whole number as floating point. Text with a dot or an exponent has that
    // mark already, and infinity and NaN must not get one.
    if (std::isfinite(Value) && S.find_first_of(".eE") == std::string::npos)
    {
        S += ".0";
    }
    return FString(S);
}

FString LexToString(int32 Value)
{
    return FString::FromInt(Value);
}
// The float is widened first, so the digits are those that identify the double: 0.1f gives
// 0.10000000149011612.
FString LexToString(float Value)
{
    return FString::SanitizeFloat(Value);
}

namespace
{
void AppendNarrow(std::u32string& Out, const char* S)
{
    for (; *S; ++S)
    {
        // Where char is signed, a byte above 0x7F would otherwise turn into a huge code point.
        Out.push_back(TCHAR(static_cast<unsigned char>(*S)));
    }
}
} // namespace

// Walks the format once and takes the arguments strictly in order. Each conversion is rebuilt in
// Spec and matched with the kind the argument really has, so a mismatch such as text under %d is
// converted instead of being read as the wrong type. Text is padded and cut here by code points,
// and numbers go through snprintf. A null format counts as empty.
FString FString::FormatPacked(const char* Format, const FFormatArg* Args, size_t NumArgs)
{
    std::u32string Out;
    const std::u32string Fmt = StringConv::Utf8ToCodePoints(Format ? Format : "");
    size_t ArgIndex = 0;
    for (size_t I = 0; I < Fmt.size(); ++I)
    {
        const TCHAR C = Fmt[I];
        if (C != U'%')
        {
            Out.push_back(C);
            continue;
        }
        // A doubled percent sign prints one and uses no argument.
        if (I + 1 < Fmt.size() && Fmt[I + 1] == U'%')
        {
            Out.push_back(U'%');
            ++I;
            continue;
        }
        // Collect flags, width, precision and length; the conversion follows.
        std::string Spec = "%";
        size_t J = I + 1;
        while (J < Fmt.size() && std::u32string_view(U"-+ #0").find(Fmt[J]) != std::u32string_view::npos)
        {
            Spec.push_back(char(Fmt[J++]));
        }
        while (J < Fmt.size() && FChar::IsDigit(Fmt[J]))
        {
            Spec.push_back(char(Fmt[J++]));
        }
        // -1 means no precision was given, while a lone dot means 0, which cuts text to nothing.
        int Precision = -1;
        if (J < Fmt.size() && Fmt[J] == U'.')
        {
            Spec.push_back('.');
            ++J;
            Precision = 0;
            while (J < Fmt.size() && FChar::IsDigit(Fmt[J]))
            {
                // The cap keeps a long run of digits from overflowing the int.
                Precision = std::min(Precision * 10 + int(Fmt[J] - U'0'), 1000);
                Spec.push_back(char(Fmt[J++]));
            }
        }
        // Length modifiers are dropped, since the argument's stored kind decides its size;
        // integers get "ll" further down.
        while (J < Fmt.size() && std::u32string_view(U"hlLzjtq").find(Fmt[J]) != std::u32string_view::npos)
        {
            ++J;
        }
        // A specification with no conversion character ends the output at what came before it.
        if (J >= Fmt.size())
        {
            break;
        }
        const TCHAR Conv = Fmt[J];
        // Set before any of the branches below can continue, so that the loop's own increment
        // steps past the conversion character.
        I = J;
        // With the arguments used up, the conversion prints nothing and the literal text after it
        // still comes out.
        if (ArgIndex >= NumArgs)
        {
            continue;
        }
        const FFormatArg& Arg = Args[ArgIndex++];
        char Buf[512];
        const bool bNumericConv =
            std::u32string_view(U"diuxXofFeEgGc").find(Conv) != std::u32string_view::npos;
        // Takes the text path for %s with any kind, for a text argument under any conversion, and
        // for conversion characters not in the numeric list.
        if (Conv == U's' || Arg.Kind == FFormatArg::EKind::Text || !bNumericConv)
        {
            std::u32string Piece;
            switch (Arg.Kind)
            {
            case FFormatArg::EKind::Text:
                Piece = Arg.Text;
                break;
            case FFormatArg::EKind::Signed:
                Piece = StringConv::Utf8ToCodePoints(std::to_string(Arg.Signed));
                break;
            case FFormatArg::EKind::Unsigned:
                Piece = StringConv::Utf8ToCodePoints(std::to_string(Arg.Unsigned));
                break;
            case FFormatArg::EKind::Floating:
                Piece = FString::SanitizeFloat(Arg.Floating).GetData();
                break;
            case FFormatArg::EKind::Char:
                Piece.push_back(Arg.Char);
                break;
            case FFormatArg::EKind::Pointer:
                std::snprintf(Buf, sizeof(Buf), "%p", Arg.Pointer);
                Piece = StringConv::Utf8ToCodePoints(Buf);
                break;
            }
            // Precision is the longest text allowed, in code points: %.3s of "abcdef" gives "abc".
            if (Precision >= 0 && Piece.size() > size_t(Precision))
            {
                Piece.resize(size_t(Precision));
            }
            // Width and left alignment for text.
            int Width = 0;
            bool bLeft = false;
            for (char F : Spec)
            {
                if (F == '-')
                {
                    bLeft = true;
                }
            }
            // The width starts at the first digit from 1 to 9, which passes over a 0 flag, and the
            // search ends at the dot so that a precision is not taken for a width.
            for (size_t K = 1; K < Spec.size() && Spec[K] != '.'; ++K)
            {
                if (Spec[K] >= '1' && Spec[K] <= '9')
                {
                    Width = std::atoi(Spec.c_str() + K);
                    break;
                }
            }
            // Limits the padding a format can ask for.
            Width = std::min(Width, 4096);
            // Text as wide as the field or wider gets no padding and is not cut. %-6s of "abc" has
            // Pad = 3, added after the text.
            const size_t Pad = Piece.size() < size_t(Width) ? size_t(Width) - Piece.size() : 0;
            if (!bLeft)
            {
                Out.append(Pad, U' ');
            }
            Out += Piece;
            if (bLeft)
            {
                Out.append(Pad, U' ');
            }
            continue;
        }
        if (Conv == U'c')
        {
            // A signed number under %c is taken as a code point, so 65 prints A.
            Out.push_back(Arg.Kind == FFormatArg::EKind::Char ? Arg.Char : TCHAR(Arg.Signed));
            continue;
        }
        const bool bFloatConv = std::u32string_view(U"fFeEgG").find(Conv) != std::u32string_view::npos;
        double AsDouble = Arg.Kind == FFormatArg::EKind::Floating   ? Arg.Floating
                          : Arg.Kind == FFormatArg::EKind::Unsigned ? double(Arg.Unsigned)
                          : Arg.Kind == FFormatArg::EKind::Char     ? double(Arg.Char)
                                                                    : double(Arg.Signed);
        if (bFloatConv)
        {
            Spec.push_back(char(Conv));
            std::snprintf(Buf, sizeof(Buf), Spec.c_str(), AsDouble);
        }
        else
        {
            // Infinity and NaN have no integer value and become 0, and 3.9 under %d prints 3. An
            // unsigned value keeps its bits through the cast, so %u and %x still show it whole.
            long long AsInt = Arg.Kind == FFormatArg::EKind::Floating
                                  ? (std::isfinite(Arg.Floating) ? static_cast<long long>(Arg.Floating) : 0)
                              : Arg.Kind == FFormatArg::EKind::Unsigned ? static_cast<long long>(Arg.Unsigned)
                              : Arg.Kind == FFormatArg::EKind::Char     ? static_cast<long long>(Arg.Char)
                                                                        : Arg.Signed;
            // The length must match the long long passed below: "%05hd" has become "%05" by now
            // and ends as "%05lld".
            Spec += "ll";
            Spec.push_back(char(Conv));
            std::snprintf(Buf, sizeof(Buf), Spec.c_str(), AsInt);
        }
        AppendNarrow(Out, Buf);
    }
    return FString(std::move(Out));
}

// Cuts out the part of the asked range that lies inside the string, so no start or count is an
// error.
FString FString::Mid(int32 Start, int32 Count) const
{
    if (Count <= 0)
    {
        return FString();
    }
    // Summed in 64 bits, because a start plus a very large count would overflow int32, and before
    // Start is clamped, so characters asked for ahead of the string use up the count: Mid(-2, 5)
    // of "abcdef" has End = 3 and gives "abc".
    int64 End = int64(Start) + int64(Count);
    Start = std::clamp(Start, 0, Len());
    // Start is the lower bound, so the length is never negative; a start past the end gives an
    // empty string.
    End = std::clamp<int64>(End, Start, Len());
    return FString(Data.substr(size_t(Start), size_t(End - Start)));
}

FString FString::Right(int32 Count) const
{
    // A negative count gives an empty string, and one beyond the length gives the whole.
    Count = std::clamp(Count, 0, Len());
    return FString(Data.substr(size_t(Len() - Count)));
}

namespace
{
// The rest of a comparison without regard to case, from the first pair of characters that differ with
// one beyond ASCII; kept apart so that the ASCII loop calls nothing and saves no registers.
[[gnu::noinline]] bool SameIgnoringCaseFrom(const TCHAR* A, const TCHAR* B, size_t Count)
{
    for (size_t K = 0; K < Count; ++K)
    {
        if (A[K] != B[K] && FChar::FoldCase(A[K]) != FChar::FoldCase(B[K]))
        {
            return false;
        }
    }
    return true;
}

// Whether Needle stands in Hay at index At; a needle that would run past the end simply doesn't
// match. Without regard to case, ASCII pairs are settled here, and the first unequal pair with a
// character beyond ASCII passes the rest on.
bool RangeEq(const std::u32string& Hay, size_t At, const std::u32string& Needle, ESearchCase::Type Case)
{
    if (At + Needle.size() > Hay.size())
    {
        return false;
    }
    const TCHAR* H = Hay.data() + At;
    const TCHAR* N = Needle.data();
    if (Case == ESearchCase::CaseSensitive)
    {
        return std::equal(N, N + Needle.size(), H);
    }
    const size_t Count = Needle.size();
    for (size_t K = 0; K < Count; ++K)
    {
        const TCHAR A = H[K];
        const TCHAR B = N[K];
        if (A == B)
        {
            continue;
        }
        // Two ASCII characters differ only in case when they are one letter.
        if ((A | B) >= 0x80)
        {
            return SameIgnoringCaseFrom(H + K, N + K, Count - K);
        }
        // The two cases of an ASCII letter differ in bit 0x20 alone. A and a pass, but @ and the
        // backquote, also 0x20 apart, fail the letter test because the subtraction wraps to a huge
        // number.
        if ((A ^ B) != 0x20 || uint32((A | 0x20) - U'a') >= 26u)
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool FString::Equals(const FString& Other, ESearchCase::Type Case) const
{
    // RangeEq looks only at the needle's length, so without the size test a string would equal any
    // prefix of itself.
    return Data.size() == Other.Data.size() && RangeEq(Data, 0, Other.Data, Case);
}

// Orders by code point value, after folding when case is ignored. When one string is a prefix of
// the other the shorter comes first, so "ab" against "abc" gives -1.
int32 FString::Compare(const FString& Other, ESearchCase::Type Case) const
{
    const size_t N = std::min(Data.size(), Other.Data.size());
    for (size_t I = 0; I < N; ++I)
    {
        TCHAR A = Data[I];
        TCHAR B = Other.Data[I];
        if (Case == ESearchCase::IgnoreCase)
        {
            A = FChar::FoldCase(A);
            B = FChar::FoldCase(B);
        }
        if (A != B)
        {
            return A < B ? -1 : 1;
        }
    }
    return Data.size() == Other.Data.size() ? 0 : (Data.size() < Other.Data.size() ? -1 : 1);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type Case) const
{
    return RangeEq(Data, 0, Prefix.Data, Case);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type Case) const
{
    // The size test must come first, as the unsigned subtraction would wrap for a suffix longer
    // than the string.
    return Suffix.Data.size() <= Data.size() &&
           RangeEq(Data, Data.size() - Suffix.Data.size(), Suffix.Data, Case);
}

// Tries each position in the chosen direction and returns the first index that matches. An empty
// Sub is never found.
int32 FString::Find(const FString& Sub, ESearchCase::Type Case, ESearchDir::Type Dir,
                    int32 StartPosition) const
{
    if (Sub.Data.empty() || Sub.Data.size() > Data.size())
    {
        return INDEX_NONE;
    }
    const int32 LastStart = Len() - Sub.Len();
    if (Dir == ESearchDir::FromStart)
    {
        for (int32 I = std::max(StartPosition, 0); I <= LastStart; ++I)
        {
            if (RangeEq(Data, size_t(I), Sub.Data, Case))
            {
                return I;
            }
        }
    }
    else
    {
        // From the end, StartPosition is one past the last character that may be part of a match.
        int32 First =
            StartPosition == INDEX_NONE ? LastStart : std::min(StartPosition - Sub.Len(), LastStart);
        // Searching "a/b/c" for "/" with StartPosition 3 begins at index 2 and finds the one at 1.
        // A StartPosition smaller than Sub's length makes First negative, and nothing is tried.
        for (int32 I = First; I >= 0; --I)
        {
            if (RangeEq(Data, size_t(I), Sub.Data, Case))
            {
                return I;
            }
        }
    }
    return INDEX_NONE;
}

bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
    const size_t P = Data.find(Char);
    OutIndex = P == std::u32string::npos ? INDEX_NONE : int32(P);
    return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& OutIndex) const
{
    const size_t P = Data.rfind(Char);
    OutIndex = P == std::u32string::npos ? INDEX_NONE : int32(P);
    return OutIndex != INDEX_NONE;
}

// Cuts around the first match, or the last when searching from the end, and leaves the separator
// out of both halves. Without a match neither output is touched, and either pointer may be null.
bool FString::Split(const FString& InS, FString* OutLeft, FString* OutRight, ESearchCase::Type Case,
                    ESearchDir::Type Dir) const
{
    const int32 At = Find(InS, Case, Dir);
    if (At == INDEX_NONE)
    {
        return false;
    }
    if (OutLeft)
    {
        *OutLeft = Left(At);
    }
    if (OutRight)
    {
        *OutRight = Mid(At + InS.Len());
    }
    return true;
}

FString FString::Replace(const FString& From, const FString& To, ESearchCase::Type Case) const
{
    FString Copy = *this;
    Copy.ReplaceInline(From, To, Case);
    return Copy;
}

// Builds the result in Out while Data stays whole, then swaps it in at the end. Inserted text is
// therefore never searched again, and From or To may be this very string. Matches don't overlap:
// replacing "aa" with "b" in "aaa" gives "ba" and returns 1.
int32 FString::ReplaceInline(const FString& From, const FString& To, ESearchCase::Type Case)
{
    if (From.Data.empty() || Data.size() < From.Data.size())
    {
        return 0;
    }
    // Jump between candidates for the first character; most texts hold few of them. An ASCII character
    // other than a letter has no other case, and nothing else folds to it.
    const TCHAR First = From.Data[0];
    const TCHAR FirstFolded = FChar::FoldCase(First);
    const bool bOneForm = Case == ESearchCase::CaseSensitive ||
                          (First < 0x80 && !((First | 0x20) >= U'a' && (First | 0x20) <= U'z'));
    const auto NextCandidate = [&](size_t From_) -> size_t
    {
        if (bOneForm)
        {
            return Data.find(First, From_);
        }
        for (size_t I = From_; I < Data.size(); ++I)
        {
            if (Data[I] == First || FChar::FoldCase(Data[I]) == FirstFolded)
            {
                return I;
            }
        }
        return std::u32string::npos;
    };

    std::u32string Out;
    int32 Count = 0;
    size_t Copied = 0;
    for (size_t At = NextCandidate(0); At != std::u32string::npos; At = NextCandidate(At))
    {
        if (!RangeEq(Data, At, From.Data, Case))
        {
            ++At;
            if (At >= Data.size())
            {
                break;
            }
            continue;
        }
        if (Count++ == 0)
        {
            Out.reserve(Data.size());
        }
        // Copied is the end of the last match, so this adds the untouched text between the two
        // matches. For "aXbX" it adds "a", then "b".
        Out.append(Data, Copied, At - Copied);
        Out += To.Data;
        At += From.Data.size();
        Copied = At;
        if (At >= Data.size())
        {
            break;
        }
    }
    // With no match Data is left alone and nothing has been allocated for Out.
    if (Count > 0)
    {
        Out.append(Data, Copied, std::u32string::npos);
        Data = std::move(Out);
    }
    return Count;
}

bool FString::IsNumeric() const
{
    return FCString::IsNumeric(Data.data(), Data.data() + Data.size());
}

// Accepts one leading sign and at most one dot among the digits. An empty range fails, and so do
// spaces and exponents, so "1e5" is not numeric.
bool FCString::IsNumeric(const TCHAR* Begin, const TCHAR* End)
{
    if (Begin == End)
    {
        return false;
    }
    if (*Begin == U'+' || *Begin == U'-')
    {
        ++Begin;
    }
    bool bHasDot = false;
    for (; Begin != End; ++Begin)
    {
        if (*Begin == U'.')
        {
            if (bHasDot)
            {
                return false;
            }
            bHasDot = true;
        }
        else if (!FChar::IsDigit(*Begin))
        {
            return false;
        }
    }
    return true;
}

FString FString::TrimStart() const
{
    size_t I = 0;
    while (I < Data.size() && FChar::IsWhitespace(Data[I]))
    {
        ++I;
    }
    return FString(Data.substr(I));
}

FString FString::TrimEnd() const
{
    size_t N = Data.size();
    // N is tested first, so a string of nothing but whitespace stops at 0 and gives an empty
    // result.
    while (N > 0 && FChar::IsWhitespace(Data[N - 1]))
    {
        --N;
    }
    return FString(Data.substr(0, N));
}

FString FString::TrimStartAndEnd() const
{
    return TrimStart().TrimEnd();
}

FString FString::ToLower() const
{
    FString Out = *this;
    for (TCHAR& C : Out.Data)
    {
        C = FChar::ToLower(C);
    }
    return Out;
}

FString FString::ToUpper() const
{
    FString Out = *this;
    for (TCHAR& C : Out.Data)
    {
        C = FChar::ToUpper(C);
    }
    return Out;
}

// ChCount is the wanted total length, not the number of spaces: 5 for "abc" adds two. Longer text
// is returned uncut.
FString FString::LeftPad(int32 ChCount) const
{
    const int32 Pad = ChCount - Len();
    return Pad > 0 ? ChrN(Pad, U' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
    const int32 Pad = ChCount - Len();
    return Pad > 0 ? *this + ChrN(Pad, U' ') : *this;
}

// Splits at exact, case-sensitive matches of the delimiter and returns the number of pieces.
// "a,,b" gives "a", "", "b", or just "a" and "b" when empty pieces are culled. An empty delimiter
// gives the whole string as one piece.
int32 FString::ParseIntoArray(std::vector<FString>& OutArray, const FString& Delimiter, bool bCullEmpty) const
{
    OutArray.clear();
    if (Delimiter.IsEmpty())
    {
        if (!bCullEmpty || !IsEmpty())
        {
            OutArray.push_back(*this);
        }
        return int32(OutArray.size());
    }
    size_t Start = 0;
    while (true)
    {
        const size_t At = Data.find(Delimiter.Data, Start);
        const size_t End = At == std::u32string::npos ? Data.size() : At;
        if (End > Start || !bCullEmpty)
        {
            // Assigning in place also keeps g++ 12 from a false uninitialised warning on the move.
            OutArray.emplace_back().GetData().assign(Data, Start, End - Start);
        }
        if (At == std::u32string::npos)
        {
            break;
        }
        // After a delimiter at the very end, Start equals the length; one more pass then finds
        // nothing and adds the empty last piece unless culling.
        Start = At + Delimiter.Data.size();
    }
    return int32(OutArray.size());
}

// Copies the longest leading part that looks like a decimal number into Narrow and parses that, so
// trailing text is ignored and words such as "inf" give 0. "  -1.5e3x" becomes "-1.5e3", which is
// -1500.
double FCString::Atod(const TCHAR* Str)
{
    if (!Str)
    {
        return 0;
    }
    while (FChar::IsWhitespace(*Str))
    {
        ++Str;
    }
    std::string Narrow;
    const TCHAR* P = Str;
    if (*P == U'+' || *P == U'-')
    {
        // from_chars takes no '+'.
        if (*P++ == U'-')
        {
            Narrow.push_back('-');
        }
    }
    bool bDigits = false;
    while (FChar::IsDigit(*P))
    {
        Narrow.push_back(char(*P++));
        bDigits = true;
    }
    if (*P == U'.')
    {
        Narrow.push_back('.');
        ++P;
        while (FChar::IsDigit(*P))
        {
            Narrow.push_back(char(*P++));
            bDigits = true;
        }
    }
    if (!bDigits)
    {
        return 0;
    }
    if (*P == U'e' || *P == U'E')
    {
        const TCHAR* Q = P + 1;
        std::string Exp = "e";
        if (*Q == U'+' || *Q == U'-')
        {
            Exp.push_back(char(*Q++));
        }
        // The exponent is gathered apart and joined only once it has a digit, so "2e" and "2e+"
        // still read as 2.
        if (FChar::IsDigit(*Q))
        {
            while (FChar::IsDigit(*Q))
            {
                Exp.push_back(char(*Q++));
            }
            Narrow += Exp;
        }
    }
    // from_chars reads the same digits as strtod, without depending on the process locale.
    double Value = 0;
    const auto [End, Error] = std::from_chars(Narrow.data(), Narrow.data() + Narrow.size(), Value);
    if (Error == std::errc::result_out_of_range)
    {
        return Narrow[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    (void)End;
    return Value;
}

// Reads leading digits after whitespace and a sign, stops at the first other character, and clamps
// to the int32 range instead of wrapping. Null or no digits gives 0.
int32 FCString::Atoi(const TCHAR* Str)
{
    if (!Str)
    {
        return 0;
    }
    while (FChar::IsWhitespace(*Str))
    {
        ++Str;
    }
    bool bNegative = false;
    if (*Str == U'+' || *Str == U'-')
    {
        bNegative = *Str == U'-';
        ++Str;
    }
    int64 Value = 0;
    while (FChar::IsDigit(*Str))
    {
        Value = Value * 10 + int64(*Str - U'0');
        // The cap is one above MAX_int32 so that -2147483648 can still be reached. Holding the
        // value there at each digit also keeps the 64-bit product from overflowing, however long
        // the input.
        if (Value > int64(MAX_int32) + 1)
        {
            Value = int64(MAX_int32) + 1;
        }
        ++Str;
    }
    if (bNegative)
    {
        Value = -Value;
    }
    return int32(std::clamp<int64>(Value, MIN_int32, MAX_int32));
}

namespace
{
constexpr size_t HashPrime = 1099511628211ull;

// The rest of a hash from the first character beyond ASCII on; kept apart so that the ASCII loop calls
// nothing and saves no registers.
[[gnu::noinline]] size_t HashFoldedFrom(const std::u32string& Data, size_t I, size_t H)
{
    for (; I < Data.size(); ++I)
    {
        H = (H ^ size_t(FChar::FoldCase(Data[I]))) * HashPrime;
    }
    return H;
}
} // namespace

// Mixes in each character's folded form, so keys that differ only in case hash alike, as a table
// that ignores case needs.
size_t FStringCaseInsensitiveHash::operator()(const FString& S) const
{
    // Names and keys are nearly always ASCII, which folds here without a call.
    const std::u32string& Data = S.GetData();
    size_t H = 1469598103934665603ull;
    for (size_t I = 0; I < Data.size(); ++I)
    {
        const TCHAR C = Data[I];
        if (C >= 0x80)
        {
            return HashFoldedFrom(Data, I, H);
        }
        // The unsigned subtraction picks out A to Z in one test: Q gives 16 and becomes q, while q
        // gives 48 and 1 wraps to a huge number, so both stay. This must agree with FoldCase,
        // which does the folding in the other loop.
        H = (H ^ size_t(uint32(C - U'A') < 26u ? C + 32 : C)) * HashPrime;
    }
    return H;
}
