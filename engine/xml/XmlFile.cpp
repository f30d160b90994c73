#include "xml/XmlFile.h"

#include "core/Paths.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace
{
// Markup and word splitting agree on one definition of white space: every control character and the
// blank.
constexpr bool IsSpace(TCHAR C)
{
    return C <= U' ';
}

constexpr bool IsNameChar(TCHAR C)
{
    return C > U' ' && C != U'<' && C != U'>' && C != U'/' && C != U'=' && C != U'\'' && C != U'"';
}

// The scanners below read the terminating U+0000 that every FString has past its end: it is white
// space, so it stops every run of name or word characters without a separate bounds check.
const TCHAR* SkipSpace(const TCHAR* P, const TCHAR* End)
{
    while (IsSpace(*P) && P != End)
    {
        ++P;
    }
    return P;
}

const TCHAR* SkipName(const TCHAR* P)
{
    while (IsNameChar(*P))
    {
        ++P;
    }
    return P;
}

bool StartsWith(const TCHAR* P, const TCHAR* End, std::u32string_view Literal)
{
    return size_t(End - P) >= Literal.size() && std::equal(Literal.begin(), Literal.end(), P);
}

bool SameNameIgnoringCase(const std::u32string& Name, const TCHAR* Begin, const TCHAR* End)
{
    return Name.size() == size_t(End - Begin) &&
           std::equal(Name.begin(), Name.end(), Begin,
                      [](TCHAR A, TCHAR B) { return A == B || FChar::FoldCase(A) == FChar::FoldCase(B); });
}

// P is at '&'. Returns the position after the reference and its character, or null when the text
// there is no reference we know (the caller then keeps it as written).
const TCHAR* ReadReference(const TCHAR* P, const TCHAR* End, TCHAR& OutChar)
{
    struct FNamed
    {
        std::u32string_view Name;
        TCHAR Char;
    };
    static constexpr FNamed Named[] = {
        {U"amp;", U'&'}, {U"lt;", U'<'}, {U"gt;", U'>'}, {U"quot;", U'"'}, {U"apos;", U'\''},
    };
    ++P;
    for (const FNamed& Entity : Named)
    {
        if (StartsWith(P, End, Entity.Name))
        {
            OutChar = Entity.Char;
            return P + Entity.Name.size();
        }
    }
    if (P == End || *P != U'#')
    {
        return nullptr;
    }
    ++P;
    const bool bHex = P != End && *P == U'x';
    if (bHex)
    {
        ++P;
    }
    const TCHAR* const Digits = P;
    uint32 Value = 0;
    for (; P != End; ++P)
    {
        const int32 Digit = bHex ? FChar::HexValue(*P) : (FChar::IsDigit(*P) ? int32(*P - U'0') : -1);
        if (Digit < 0)
        {
            break;
        }
        // Past the last code point the value only needs to stay out of range, not exact.
        if (Value <= 0x10FFFF)
        {
            Value = Value * (bHex ? 16 : 10) + uint32(Digit);
        }
    }
    if (P == Digits || P == End || *P != U';')
    {
        return nullptr;
    }
    // U+0000 is left out on purpose: it would cut the value short for anyone reading it as a C string.
    if (Value == 0 || Value > 0x10FFFF || (Value >= 0xD800 && Value <= 0xDFFF))
    {
        return nullptr;
    }
    OutChar = TCHAR(Value);
    return P + 1;
}

std::u32string DecodeValue(const TCHAR* P, const TCHAR* End)
{
    const TCHAR* Amp = std::find(P, End, U'&');
    if (Amp == End)
    {
        return std::u32string(P, End);
    }
    std::u32string Out;
    Out.reserve(size_t(End - P));
    while (true)
    {
        Out.append(P, Amp);
        if (Amp == End)
        {
            return Out;
        }
        TCHAR Char = 0;
        if (const TCHAR* const After = ReadReference(Amp, End, Char))
        {
            Out.push_back(Char);
            P = After;
        }
        else
        {
            Out.push_back(U'&');
            P = Amp + 1;
        }
        Amp = std::find(P, End, U'&');
    }
}

} // namespace

const FXmlNode* FXmlNode::FindChildNode(const FString& InTag) const
{
    for (const FXmlNode* Child : Children)
    {
        if (Child->Tag->Equals(InTag, ESearchCase::IgnoreCase))
        {
            return Child;
        }
    }
    return nullptr;
}

FString FXmlNode::GetAttribute(const FString& InTag) const
{
    for (const FXmlAttribute& Attribute : Attributes)
    {
        if (Attribute.GetTag().Equals(InTag, ESearchCase::IgnoreCase))
        {
            return Attribute.GetValue();
        }
    }
    return FString();
}

FXmlFile::FXmlFile(const FString& InFile, EConstructMethod::Type ConstructMethod)
{
    LoadFile(InFile, ConstructMethod);
}

bool FXmlFile::LoadFile(const FString& InFile, EConstructMethod::Type ConstructMethod)
{
    // Nothing is cleared before parsing: a buffer may be text of the document being replaced.
    LastError.Empty();
    try
    {
        if (ConstructMethod == EConstructMethod::ConstructFromBuffer)
        {
            return Parse(InFile);
        }
        FString Text;
        if (!FFileHelper::LoadFileToString(Text, InFile))
        {
            Clear();
            LastError = FString("cannot read file ") + InFile;
            return false;
        }
        return Parse(Text);
    }
    catch (const std::exception&)
    {
        Clear();
        LastError = FString("out of memory");
        return false;
    }
}

void FXmlFile::Clear()
{
    Doc = FDocument();
    Open.clear();
    Spans.clear();
    NameIndex.clear();
    LastError.Empty();
}

bool FXmlFile::Parse(const FString& Text)
{
    const std::u32string& Data = Text.GetData();
    const TCHAR* const Begin = Data.data();
    const TCHAR* const End = Begin + Data.size();
    const TCHAR* P = Begin;

    FDocument New;
    std::vector<FXmlNode>& Parsed = New.Nodes;
    Open.clear();
    Spans.clear();
    if (!NameIndex.empty())
    {
        NameIndex.clear();
    }
    auto Fail = [&](const char* Message, const TCHAR* At)
    {
        int32 Line = 1;
        const TCHAR* LineStart = Begin;
        for (const TCHAR* C = Begin; C != At; ++C)
        {
            if (*C == U'\n')
            {
                ++Line;
                LineStart = C + 1;
            }
        }
        LastError = FString::Printf("%s (line %d, column %d)", Message, Line, int32(At - LineStart) + 1);
        Spans.clear();
        Doc = FDocument();
        return false;
    };

    if (P != End && *P == 0xFEFF)
    {
        ++P;
    }
    // Guesses from the text's size; short texts are the common case.
    Parsed.reserve(std::min(Data.size() / 32 + 4, size_t(1024)));
    New.Attributes.reserve(Parsed.capacity());
    Open.reserve(16);
    Spans.reserve(16);

    while (true)
    {
        if (Open.empty())
        {
            P = SkipSpace(P, End);
            if (P == End)
            {
                break;
            }
            if (*P != U'<')
            {
                return Fail("text outside the root element", P);
            }
        }
        else
        {
            // Words already separated by one blank make one span; most text is like that.
            while (*P != U'<' && P != End)
            {
                if (IsSpace(*P))
                {
                    ++P;
                    continue;
                }
                const TCHAR* const Start = P;
                while (true)
                {
                    ++P;
                    while (!IsSpace(*P) && *P != U'<')
                    {
                        ++P;
                    }
                    if (*P != U' ' || IsSpace(P[1]) || P[1] == U'<')
                    {
                        break;
                    }
                    ++P;
                }
                Spans.push_back({Start, size_t(P - Start)});
            }
            if (P == End)
            {
                return Fail("unclosed element", P);
            }
        }

        const TCHAR* const Markup = P++;
        if (P == End)
        {
            return Fail("unexpected end of document", Markup);
        }
        if (*P == U'!')
        {
            if (!StartsWith(P, End, U"!--"))
            {
                return Fail("unsupported markup", Markup);
            }
            const std::u32string_view Rest(P + 3, size_t(End - (P + 3)));
            const size_t Close = Rest.find(U"-->");
            if (Close == std::u32string_view::npos)
            {
                return Fail("unterminated comment", Markup);
            }
            P = Rest.data() + Close + 3;
            continue;
        }
        if (*P == U'?')
        {
            return Fail("unsupported processing instruction", Markup);
        }

        if (*P == U'/')
        {
            const TCHAR* const NameBegin = ++P;
            P = SkipName(P);
            const TCHAR* const NameEnd = P;
            P = SkipSpace(P, End);
            if (P == End)
            {
                return Fail("unexpected end of document", Markup);
            }
            if (NameBegin == NameEnd || *P != U'>')
            {
                return Fail("malformed end tag", Markup);
            }
            ++P;
            if (Open.empty())
            {
                return Fail("end tag without a start tag", Markup);
            }
            const FOpenElement Element = Open.back();
            FXmlNode& Node = Parsed[size_t(Element.NodeIndex)];
            if (!SameNameIgnoringCase(Node.Tag->GetData(), NameBegin, NameEnd))
            {
                return Fail("mismatched end tag", Markup);
            }
            // The element's own spans are on top: its children have taken theirs already.
            const size_t First = size_t(Element.FirstSpan);
            if (First < Spans.size())
            {
                size_t Length = Spans.size() - First - 1;
                for (size_t I = First; I < Spans.size(); ++I)
                {
                    Length += Spans[I].Length;
                }
                // Starts as all blanks, so only the spans need copying.
                std::u32string Content(Length, U' ');
                TCHAR* Out = Content.data();
                for (size_t I = First; I < Spans.size(); ++I)
                {
                    Out = std::copy_n(Spans[I].Begin, Spans[I].Length, Out) + 1;
                }
                Node.Content = FString(std::move(Content));
                Spans.resize(First);
            }
            Open.pop_back();
            continue;
        }

        if (Open.empty() && !Parsed.empty())
        {
            return Fail("more than one root element", Markup);
        }
        const TCHAR* const NameBegin = P;
        P = SkipName(P);
        if (P == NameBegin)
        {
            return Fail(P == End ? "unexpected end of document" : "malformed start tag", Markup);
        }
        if (Open.size() >= size_t(MaxDepth))
        {
            return Fail("elements nested too deeply", Markup);
        }
        const int32 Index = int32(Parsed.size());
        FXmlNode& Node = Parsed.emplace_back();
        Node.Tag = InternName(New, NameBegin, P);
        Node.FirstAttribute = int32(New.Attributes.size());
        if (!Open.empty())
        {
            Node.ParentIndex = Open.back().NodeIndex;
            ++Parsed[size_t(Node.ParentIndex)].NumChildren;
        }

        // Attributes up to '>' or "/>". Node stays valid: nothing is added to Parsed in here.
        while (true)
        {
            P = SkipSpace(P, End);
            if (P == End)
            {
                return Fail("unexpected end of document", Markup);
            }
            if (*P == U'>')
            {
                ++P;
                Open.push_back({Index, int32(Spans.size())});
                break;
            }
            if (*P == U'/')
            {
                ++P;
                if (P == End)
                {
                    return Fail("unexpected end of document", Markup);
                }
                if (*P != U'>')
                {
                    return Fail("malformed start tag", Markup);
                }
                ++P;
                break;
            }
            const TCHAR* const AttrBegin = P;
            P = SkipName(P);
            if (P == AttrBegin)
            {
                return Fail("malformed attribute", AttrBegin);
            }
            const TCHAR* const AttrEnd = P;
            P = SkipSpace(P, End);
            if (P != End && *P == U'=')
            {
                P = SkipSpace(P + 1, End);
            }
            else if (P != End)
            {
                return Fail("attribute without a value", AttrBegin);
            }
            if (P == End)
            {
                return Fail("unexpected end of document", Markup);
            }
            const TCHAR Quote = *P;
            if (Quote != U'"' && Quote != U'\'')
            {
                return Fail("unquoted attribute value", P);
            }
            const TCHAR* const ValueBegin = ++P;
            P = std::find(P, End, Quote);
            if (P == End)
            {
                return Fail("unterminated attribute value", ValueBegin - 1);
            }
            FXmlAttribute& Attribute = New.Attributes.emplace_back();
            Attribute.Tag = InternName(New, AttrBegin, AttrEnd);
            Attribute.Value = FString(DecodeValue(ValueBegin, P));
            ++Node.NumAttributes;
            ++P;
        }
    }
    if (Parsed.empty())
    {
        return Fail("no root element", End);
    }

    // Nothing moves any more, so the views and links can be made now: each node's children sit side by
    // side in ChildLinks, from the offset kept in ChildOffset.
    New.ChildLinks.resize(Parsed.size() - 1);
    int32 Offset = 0;
    for (FXmlNode& Node : Parsed)
    {
        Node.Attributes = std::span<const FXmlAttribute>(New.Attributes.data() + Node.FirstAttribute,
                                                         size_t(Node.NumAttributes));
        Node.Children = std::span<FXmlNode* const>(New.ChildLinks.data() + Offset, size_t(Node.NumChildren));
        Node.ChildOffset = Offset;
        Offset += Node.NumChildren;
    }
    for (size_t I = 1; I < Parsed.size(); ++I)
    {
        FXmlNode& Parent = Parsed[size_t(Parsed[I].ParentIndex)];
        FXmlNode*& Slot = New.ChildLinks[size_t(Parent.ChildOffset++)];
        if (&Slot != Parent.Children.data())
        {
            (&Slot)[-1]->NextNode = &Parsed[I];
        }
        Slot = &Parsed[I];
    }
    // Only now may the old document go: the text may have been part of it.
    Doc = std::move(New);
    return true;
}

const FString* FXmlFile::InternName(FDocument& Document, const TCHAR* Begin, const TCHAR* End)
{
    // A message has a handful of names, which a scan finds fastest; past that many they are hashed, so
    // a text of many distinct names still parses in linear time.
    const std::u32string_view Name(Begin, size_t(End - Begin));
    if (!NameIndex.empty())
    {
        const auto Found = NameIndex.find(Name);
        return Found != NameIndex.end() ? Found->second : AddName(Document, Name);
    }
    for (const FString& Known : Document.Names)
    {
        if (std::u32string_view(Known.GetData()) == Name)
        {
            return &Known;
        }
    }
    return AddName(Document, Name);
}

const FString* FXmlFile::AddName(FDocument& Document, std::u32string_view Name)
{
    constexpr size_t ScannedNames = 16;
    // A deque never moves its elements, so the views stay valid while the document is built.
    FString& Added = Document.Names.emplace_back();
    Added.GetData().assign(Name);
    if (!NameIndex.empty())
    {
        NameIndex.emplace(std::u32string_view(Added.GetData()), &Added);
    }
    else if (Document.Names.size() > ScannedNames)
    {
        for (const FString& Known : Document.Names)
        {
            NameIndex.emplace(std::u32string_view(Known.GetData()), &Known);
        }
    }
    return &Added;
}
