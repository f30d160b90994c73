#pragma once

#include "core/String.h"

#include <algorithm>
#include <array>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Why a read failed, and where.
struct FXmlReadError
{
    const char* Message = nullptr;
    const TCHAR* At = nullptr;
};

// The markup grammar, in one place: reads a document and tells a handler what it meets as it goes, so a
// reader that builds something of its own (a tree, a list of segments) needs no tree in between. It
// keeps nothing but the names of the open elements, on the stack, and so allocates nothing.
//
// White space means any character up to U+0020. Comments are skipped; processing instructions, CDATA and
// DOCTYPE are rejected; nesting deeper than MaxDepth is refused. The handler has:
//   void StartElement(const TCHAR* NameBegin, const TCHAR* NameEnd);
//   // The value as written, entities and all (DecodeXmlValue decodes it).
//   void Attribute(const TCHAR* NameBegin, const TCHAR* NameEnd, const TCHAR* ValueBegin,
//                  const TCHAR* ValueEnd);
//   // Words of the innermost open element's own text, already separated by single blanks; the element's
//   // text is all its runs joined by single blanks. A child element or a comment ends a word.
//   void Words(const TCHAR* Begin, size_t Length);
//   void EndElement();
// Nothing is taken back when a read fails: a handler keeps what it makes apart until the read succeeds.
// The text must be followed by a U+0000, as an FString's is: the scanners stop at it without a separate
// bounds check.
class FXmlReader
{
public:
    static constexpr int32 MaxDepth = 256;

    // A whole document with one root element (a leading byte order mark is ignored).
    template <typename FHandler>
    static bool ReadDocument(const TCHAR* Begin, const TCHAR* End, FHandler& Handler, FXmlReadError& OutError)
    {
        FXmlReader Reader;
        if (Begin != End && *Begin == 0xFEFF)
        {
            ++Begin;
        }
        return Reader.Read(Begin, End, Handler, OutError);
    }

    // Text read as the content of a root element named RootName around it, with the root's events: the
    // same answer and events as the document "<RootName>" + text + "</RootName>", without making it.
    template <typename FHandler>
    static bool ReadFragment(const TCHAR* Begin, const TCHAR* End, std::u32string_view RootName,
                             FHandler& Handler, FXmlReadError& OutError)
    {
        FXmlReader Reader;
        Reader.Open[0] = RootName;
        Reader.Depth = 1;
        Reader.bFragment = true;
        Handler.StartElement(RootName.data(), RootName.data() + RootName.size());
        return Reader.Read(Begin, End, Handler, OutError);
    }

    // Markup and word splitting agree on one definition of white space: every control character and the
    // blank.
    static constexpr bool IsSpace(TCHAR C) { return C <= U' '; }

    // The first C in [P, End), or End; four characters at a time where the machine can.
    static const TCHAR* Find(const TCHAR* P, const TCHAR* End, TCHAR C)
    {
#if defined(__SSE2__)
        const __m128i Wanted = _mm_set1_epi32(int32(C));
        for (; End - P >= 4; P += 4)
        {
            const __m128i Chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
            if (const int Mask = _mm_movemask_epi8(_mm_cmpeq_epi32(Chars, Wanted)))
            {
                return P + __builtin_ctz(unsigned(Mask)) / 4;
            }
        }
#endif
        while (P != End && *P != C)
        {
            ++P;
        }
        return P;
    }

private:
    static constexpr bool IsNameChar(TCHAR C)
    {
        return C >= 0x80 || NameChars[C];
    }
    // The ASCII characters a name may hold, looked up rather than compared one by one.
    static constexpr std::array<bool, 0x80> NameChars = []
    {
        std::array<bool, 0x80> Table{};
        for (TCHAR C = U' ' + 1; C < 0x80; ++C)
        {
            Table[C] = C != U'<' && C != U'>' && C != U'/' && C != U'=' && C != U'\'' && C != U'"';
        }
        return Table;
    }();
    static const TCHAR* SkipSpace(const TCHAR* P, const TCHAR* End)
    {
        while (IsSpace(*P) && P != End)
        {
            ++P;
        }
        return P;
    }
    static const TCHAR* SkipName(const TCHAR* P)
    {
        while (IsNameChar(*P))
        {
            ++P;
        }
        return P;
    }
    static bool StartsWith(const TCHAR* P, const TCHAR* End, std::u32string_view Literal)
    {
        return size_t(End - P) >= Literal.size() && std::equal(Literal.begin(), Literal.end(), P);
    }
    static bool SameNameIgnoringCase(std::u32string_view Name, const TCHAR* Begin, const TCHAR* End)
    {
        return Name.size() == size_t(End - Begin) &&
               std::equal(Name.begin(), Name.end(), Begin,
                          [](TCHAR A, TCHAR B)
                          { return A == B || FChar::FoldCase(A) == FChar::FoldCase(B); });
    }
    // The end of a run of words from P (before End or at it; End holds a U+0000): the first '<', control
    // character, or blank that is followed by white space or '<'. A single blank between words does not
    // end a run, so the words of most text come in one run.
    static const TCHAR* SkipRun(const TCHAR* P, const TCHAR* End)
    {
#if defined(__SSE2__)
        // Code points are below 2^31, so the signed comparisons are the unsigned ones. The character after
        // the last of four is at most End.
        const __m128i Blank = _mm_set1_epi32(int32(U' '));
        const __m128i AfterBlank = _mm_set1_epi32(int32(U' ') + 1);
        const __m128i Tag = _mm_set1_epi32(int32(U'<'));
        for (; End - P >= 4; P += 4)
        {
            const __m128i Chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P));
            const __m128i Next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 1));
            const __m128i NextEnds =
                _mm_or_si128(_mm_cmplt_epi32(Next, AfterBlank), _mm_cmpeq_epi32(Next, Tag));
            const __m128i Stop =
                _mm_or_si128(_mm_or_si128(_mm_cmplt_epi32(Chars, Blank), _mm_cmpeq_epi32(Chars, Tag)),
                             _mm_and_si128(_mm_cmpeq_epi32(Chars, Blank), NextEnds));
            if (const int Mask = _mm_movemask_epi8(Stop))
            {
                return P + __builtin_ctz(unsigned(Mask)) / 4;
            }
        }
#endif
        while (true)
        {
            while (!IsSpace(*P) && *P != U'<')
            {
                ++P;
            }
            if (*P != U' ' || IsSpace(P[1]) || P[1] == U'<')
            {
                return P;
            }
            ++P;
        }
    }
    static bool Fail(FXmlReadError& OutError, const char* Message, const TCHAR* At)
    {
        OutError = {Message, At};
        return false;
    }

    template <typename FHandler>
    bool Read(const TCHAR* P, const TCHAR* const End, FHandler& Handler, FXmlReadError& OutError);

    std::array<std::u32string_view, MaxDepth> Open;
    int32 Depth = 0;
    bool bRootSeen = false;
    bool bFragment = false;
};

template <typename FHandler>
bool FXmlReader::Read(const TCHAR* P, const TCHAR* const End, FHandler& Handler, FXmlReadError& OutError)
{
    while (true)
    {
        if (Depth == 0)
        {
            P = SkipSpace(P, End);
            if (P == End)
            {
                break;
            }
            if (*P != U'<')
            {
                return Fail(OutError, "text outside the root element", P);
            }
        }
        else
        {
            // Words already separated by one blank make one run; most text is like that.
            while (*P != U'<' && P != End)
            {
                if (IsSpace(*P))
                {
                    ++P;
                    continue;
                }
                const TCHAR* const Start = P;
                P = SkipRun(P + 1, End);
                Handler.Words(Start, size_t(P - Start));
            }
            if (P == End)
            {
                // A fragment ends its root where the text ends.
                if (bFragment && Depth == 1)
                {
                    Handler.EndElement();
                    return true;
                }
                return Fail(OutError, "unclosed element", P);
            }
        }

        const TCHAR* const Markup = P++;
        if (P == End)
        {
            return Fail(OutError, "unexpected end of document", Markup);
        }
        if (*P == U'!')
        {
            if (!StartsWith(P, End, U"!--"))
            {
                return Fail(OutError, "unsupported markup", Markup);
            }
            const std::u32string_view Rest(P + 3, size_t(End - (P + 3)));
            const size_t Close = Rest.find(U"-->");
            if (Close == std::u32string_view::npos)
            {
                return Fail(OutError, "unterminated comment", Markup);
            }
            P = Rest.data() + Close + 3;
            continue;
        }
        if (*P == U'?')
        {
            return Fail(OutError, "unsupported processing instruction", Markup);
        }

        if (*P == U'/')
        {
            const TCHAR* const NameBegin = ++P;
            P = SkipName(P);
            const TCHAR* const NameEnd = P;
            P = SkipSpace(P, End);
            if (P == End)
            {
                return Fail(OutError, "unexpected end of document", Markup);
            }
            if (NameBegin == NameEnd || *P != U'>')
            {
                return Fail(OutError, "malformed end tag", Markup);
            }
            ++P;
            if (Depth == 0)
            {
                return Fail(OutError, "end tag without a start tag", Markup);
            }
            if (!SameNameIgnoringCase(Open[size_t(Depth - 1)], NameBegin, NameEnd))
            {
                return Fail(OutError, "mismatched end tag", Markup);
            }
            // The root of a fragment closes only where the text ends (the wrapped text could only go on
            // with an end tag that has no start tag).
            if (bFragment && Depth == 1)
            {
                return Fail(OutError, "end tag without a start tag", Markup);
            }
            Handler.EndElement();
            --Depth;
            continue;
        }

        if (Depth == 0 && bRootSeen)
        {
            return Fail(OutError, "more than one root element", Markup);
        }
        const TCHAR* const NameBegin = P;
        P = SkipName(P);
        if (P == NameBegin)
        {
            return Fail(OutError, P == End ? "unexpected end of document" : "malformed start tag", Markup);
        }
        if (Depth >= MaxDepth)
        {
            return Fail(OutError, "elements nested too deeply", Markup);
        }
        const TCHAR* const NameEnd = P;
        Handler.StartElement(NameBegin, NameEnd);
        bRootSeen = true;

        // Attributes up to '>' or "/>".
        while (true)
        {
            P = SkipSpace(P, End);
            if (P == End)
            {
                return Fail(OutError, "unexpected end of document", Markup);
            }
            if (*P == U'>')
            {
                ++P;
                Open[size_t(Depth++)] = std::u32string_view(NameBegin, size_t(NameEnd - NameBegin));
                break;
            }
            if (*P == U'/')
            {
                ++P;
                if (P == End)
                {
                    return Fail(OutError, "unexpected end of document", Markup);
                }
                if (*P != U'>')
                {
                    return Fail(OutError, "malformed start tag", Markup);
                }
                ++P;
                Handler.EndElement();
                break;
            }
            const TCHAR* const AttrBegin = P;
            P = SkipName(P);
            if (P == AttrBegin)
            {
                return Fail(OutError, "malformed attribute", AttrBegin);
            }
            const TCHAR* const AttrEnd = P;
            P = SkipSpace(P, End);
            if (P != End && *P == U'=')
            {
                P = SkipSpace(P + 1, End);
            }
            else if (P != End)
            {
                return Fail(OutError, "attribute without a value", AttrBegin);
            }
            if (P == End)
            {
                return Fail(OutError, "unexpected end of document", Markup);
            }
            const TCHAR Quote = *P;
            if (Quote != U'"' && Quote != U'\'')
            {
                return Fail(OutError, "unquoted attribute value", P);
            }
            const TCHAR* const ValueBegin = ++P;
            P = Find(P, End, Quote);
            if (P == End)
            {
                return Fail(OutError, "unterminated attribute value", ValueBegin - 1);
            }
            Handler.Attribute(AttrBegin, AttrEnd, ValueBegin, P);
            ++P;
        }
    }
    if (!bRootSeen)
    {
        return Fail(OutError, "no root element", End);
    }
    return true;
}

// An attribute value with its references decoded (the five named ones and numeric ones; anything else
// stays as written), appended to Out.
void DecodeXmlValue(const TCHAR* Begin, const TCHAR* End, std::u32string& Out);
