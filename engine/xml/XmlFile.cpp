#include "xml/XmlFile.h"
#include "xml/XmlReader.h"

#include "core/Paths.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace
{
bool StartsWith(const TCHAR* P, const TCHAR* End, std::u32string_view Literal)
{
    return size_t(End - P) >= Literal.size() && std::equal(Literal.begin(), Literal.end(), P);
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

} // namespace

void DecodeXmlValue(const TCHAR* P, const TCHAR* End, std::u32string& Out)
{
    const TCHAR* Amp = std::find(P, End, U'&');
    while (true)
    {
        Out.append(P, size_t(Amp - P));
        if (Amp == End)
        {
            return;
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

// Builds the tree from the reader's events: nodes, attributes and names go into the new document, the
// words of each open element wait in the file's scratch until the element ends.
struct FXmlFile::FTreeBuilder
{
    FXmlFile& File;
    FDocument& Document;

    FXmlNode& Innermost() { return Document.Nodes[size_t(File.Open.back().NodeIndex)]; }

    void StartElement(const TCHAR* NameBegin, const TCHAR* NameEnd)
    {
        const int32 Index = int32(Document.Nodes.size());
        FXmlNode& Node = Document.Nodes.emplace_back();
        Node.Tag = File.InternName(Document, NameBegin, NameEnd);
        Node.FirstAttribute = int32(Document.Attributes.size());
        if (!File.Open.empty())
        {
            Node.ParentIndex = File.Open.back().NodeIndex;
            ++Document.Nodes[size_t(Node.ParentIndex)].NumChildren;
        }
        File.Open.push_back({Index, int32(File.Spans.size())});
    }

    void Attribute(const TCHAR* NameBegin, const TCHAR* NameEnd, const TCHAR* ValueBegin,
                   const TCHAR* ValueEnd)
    {
        FXmlAttribute& Attribute = Document.Attributes.emplace_back();
        Attribute.Tag = File.InternName(Document, NameBegin, NameEnd);
        Attribute.Value.GetData().reserve(size_t(ValueEnd - ValueBegin));
        DecodeXmlValue(ValueBegin, ValueEnd, Attribute.Value.GetData());
        ++Innermost().NumAttributes;
    }

    void Words(const TCHAR* Begin, size_t Length) { File.Spans.push_back({Begin, Length}); }

    void EndElement()
    {
        // The element's own spans are on top: its children have taken theirs already.
        std::vector<FTextSpan>& Spans = File.Spans;
        const size_t First = size_t(File.Open.back().FirstSpan);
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
            Innermost().Content = FString(std::move(Content));
            Spans.resize(First);
        }
        File.Open.pop_back();
    }
};

bool FXmlFile::Parse(const FString& Text)
{
    const std::u32string& Data = Text.GetData();
    const TCHAR* const Begin = Data.data();
    const TCHAR* const End = Begin + Data.size();

    FDocument New;
    std::vector<FXmlNode>& Parsed = New.Nodes;
    Open.clear();
    Spans.clear();
    if (!NameIndex.empty())
    {
        NameIndex.clear();
    }
    // Guesses from the text's size; short texts are the common case.
    Parsed.reserve(std::min(Data.size() / 32 + 4, size_t(1024)));
    New.Attributes.reserve(Parsed.capacity());
    Open.reserve(16);
    Spans.reserve(16);

    FTreeBuilder Builder{*this, New};
    FXmlReadError Error;
    if (!FXmlReader::ReadDocument(Begin, End, Builder, Error))
    {
        int32 Line = 1;
        const TCHAR* LineStart = Begin;
        for (const TCHAR* C = Begin; C != Error.At; ++C)
        {
            if (*C == U'\n')
            {
                ++Line;
                LineStart = C + 1;
            }
        }
        LastError =
            FString::Printf("%s (line %d, column %d)", Error.Message, Line, int32(Error.At - LineStart) + 1);
        Spans.clear();
        Doc = FDocument();
        return false;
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
