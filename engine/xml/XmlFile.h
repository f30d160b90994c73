#pragma once

#include "core/String.h"
#include "xml/XmlReader.h"

#include <deque>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

class FXmlFile;

// One name="value" pair of an element; the value is already entity-decoded.
class FXmlAttribute
{
public:
    const FString& GetTag() const { return *Tag; }
    const FString& GetValue() const { return Value; }

private:
    friend class FXmlFile;
    // Names are kept once per document, in its name table.
    const FString* Tag = nullptr;
    FString Value;
};

// An element of a parsed document. Nodes live in their FXmlFile and are only valid while it is.
class FXmlNode
{
public:
    const FXmlNode* GetNextNode() const { return NextNode; }
    std::span<FXmlNode* const> GetChildrenNodes() const { return Children; }
    const FXmlNode* GetFirstChildNode() const { return Children.empty() ? nullptr : Children.front(); }
    // First child whose tag equals InTag, ignoring case.
    const FXmlNode* FindChildNode(const FString& InTag) const;
    // The element name as written.
    const FString& GetTag() const { return *Tag; }
    // The words of the element's own text (not its children's), joined with single blanks; a child
    // element or a comment ends a word. Entities are left as written.
    const FString& GetContent() const { return Content; }
    // In document order, duplicates included.
    std::span<const FXmlAttribute> GetAttributes() const { return Attributes; }
    // Value of the first attribute named InTag, ignoring case; empty when there is none.
    FString GetAttribute(const FString& InTag) const;

private:
    friend class FXmlFile;
    const FString* Tag = nullptr;
    FString Content;
    // Views into the document's flat attribute and child tables, made once parsing is done.
    std::span<const FXmlAttribute> Attributes;
    std::span<FXmlNode* const> Children;
    FXmlNode* NextNode = nullptr;
    // Filled while parsing, before the views above can be made.
    int32 ParentIndex = INDEX_NONE;
    int32 NumChildren = 0;
    int32 FirstAttribute = 0;
    int32 NumAttributes = 0;
    int32 ChildOffset = 0;
};

namespace EConstructMethod
{
enum Type
{
    ConstructFromFile,
    ConstructFromBuffer,
};
}

// A small, strict XML reader for markup embedded in text. White space means any character up to
// U+0020. Comments are skipped; processing instructions, CDATA and DOCTYPE are rejected. A leading
// byte order mark is ignored.
class FXmlFile
{
public:
    static constexpr int32 MaxDepth = FXmlReader::MaxDepth;

    FXmlFile() = default;
    // InFile is a path for ConstructFromFile and the document itself for ConstructFromBuffer.
    explicit FXmlFile(const FString& InFile,
                      EConstructMethod::Type ConstructMethod = EConstructMethod::ConstructFromFile);

    // Nodes point at each other, so a copy would point into the original.
    FXmlFile(const FXmlFile&) = delete;
    FXmlFile& operator=(const FXmlFile&) = delete;
    // Moving keeps the node storage where it is, so the links stay valid.
    FXmlFile(FXmlFile&&) noexcept = default;
    FXmlFile& operator=(FXmlFile&&) noexcept = default;

    // Replaces whatever was loaded; false (and no root) when the file is missing or malformed.
    bool LoadFile(const FString& InFile,
                  EConstructMethod::Type ConstructMethod = EConstructMethod::ConstructFromFile);
    // Why the last load failed; empty after a successful one.
    FString GetLastError() const { return LastError; }
    void Clear();
    bool IsValid() const { return !Doc.Nodes.empty(); }
    const FXmlNode* GetRootNode() const { return Doc.Nodes.empty() ? nullptr : &Doc.Nodes.front(); }
    FXmlNode* GetRootNode() { return Doc.Nodes.empty() ? nullptr : &Doc.Nodes.front(); }

private:
    // Everything a parsed document owns. Moving it keeps every address, so the links stay valid.
    struct FDocument
    {
        // Every node, root first, in document order; one flat array so teardown never recurses.
        std::vector<FXmlNode> Nodes;
        std::vector<FXmlAttribute> Attributes;
        // The children of each node, side by side.
        std::vector<FXmlNode*> ChildLinks;
        // Each distinct element or attribute name once; a deque keeps their addresses.
        std::deque<FString> Names;
    };

    // The new document is built apart, because the text being parsed may belong to the one it replaces.
    bool Parse(const FString& Text);
    struct FTreeBuilder;
    // The document's one copy of a name, found by hashing once there are more than a few, so parsing
    // stays linear however many distinct names a text holds.
    const FString* InternName(FDocument& Document, const TCHAR* Begin, const TCHAR* End);
    // Kept out of line, so the scan above stays small.
    [[gnu::noinline]] const FString* AddName(FDocument& Document, std::u32string_view Name);

    // A run of words of some open element's text, already separated by single blanks.
    struct FTextSpan
    {
        const TCHAR* Begin;
        size_t Length;
    };
    struct FOpenElement
    {
        int32 NodeIndex;
        int32 FirstSpan;
    };

    FDocument Doc;
    FString LastError;
    // Parsing scratch.
    std::vector<FOpenElement> Open;
    std::vector<FTextSpan> Spans;
    // The names of the document being parsed, viewing its name table; filled once it has many.
    std::unordered_map<std::u32string_view, const FString*> NameIndex;
};
