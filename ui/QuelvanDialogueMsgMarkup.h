#pragma once

#include "QuelvanDialogueSegmentInfo.h"
#include "QuelvanDialogueStyleInfo.h"

#include <span>
#include <vector>

class FXmlNode;

// What the markup stage reads besides the text: the styles and who builds (named in warnings).
struct FQuelvanDialogueMarkupSources
{
    // Searched first, then each table's list in order.
    std::span<const FQuelvanDialogueSegmentInfoStyle> OwnStyles;
    std::span<const TObjectPtr<UQuelvanDialogueStyleInfo>> StyleTables;
    const UObject* Owner = nullptr;
};

// Markup to segments, the first stage of a message rebuild.
//
// The message is read as the content of a "text" root element, in one pass with no document tree in
// between: each element's segment follows its children's (post-order), the root's comes last.
//
// Invariants:
// - An element's values are resolved once, when its start tag is read: a copy of its parent's with its
//   attributes applied in document order, made in the output record its segment will take (moved aside
//   only when a child begins), or, for an element without attributes, its parent's own (no copy). A
//   segment is made once, from its element's values, its kind and its text.
// - A segment shares the strings it inherits with its parent; a value written as the last one made for
//   the same field (in this build or the last) shares that one too.
// - Markup that is not well-formed loads no asset and writes no warning: before the first of them the
//   whole text is checked.
// - The records of the output list are assigned over rather than made anew, and the root's text trades
//   memory with the buffer of words, so rebuilding a message of the same shape allocates nothing for the
//   segments' texts.
class FQuelvanDialogueMsgMarkup
{
public:
    // Fills OutSegments from Markup, every segment descending from Default (whose font gives the size
    // and typeface of a font loaded by path). False when the markup is not well-formed; OutSegments is
    // then empty.
    bool Build(const FString& Markup, const FQuelvanDialogueSegmentInfo& Default,
               const FQuelvanDialogueMarkupSources& Sources,
               std::vector<FQuelvanDialogueSegmentInfo>& OutSegments);

    // The rules one at a time, for an element of a parsed document.
    // The element's type (from its name, else InOutSeg's) and its attributes, in document order.
    static void ApplyElement(FQuelvanDialogueSegmentInfo& InOutSeg, const FXmlNode& InNode,
                             const FSlateFontInfo& InBlockFont, const FQuelvanDialogueMarkupSources& Sources);
    // The first style of that name; false (and a warning) when no list holds it.
    static bool ApplyStyle(FQuelvanDialogueSegmentInfo& InOutSeg, const FString& InStyleName,
                           const FQuelvanDialogueMarkupSources& Sources);
    // A text segment's text from its element's words (joined by single blanks): entities decoded, then
    // the padding blanks.
    static void SetText(FQuelvanDialogueSegmentInfo& InOutSeg, const FString& InContent,
                        const FQuelvanDialogueMarkupSources& Sources);

    // Appends the text with "&nbsp;", "&quot;", "&amp;", "&apos;", "&lt;" and "&gt;" decoded in any case,
    // in one pass giving what one replacing pass for each, in that order, would: "&amp;lt;" is "<", while
    // "&amp;amp;" is "&amp;".
    static void AppendDecoded(const TCHAR* Begin, const TCHAR* End, std::u32string& Out);

private:
    class FBuilder;

    // The values of open elements that have attributes and children, by nesting.
    std::vector<FQuelvanDialogueSegmentInfo> Resolved;
    // The last string made for each string field, for the next value written the same.
    FSharedString LastMade[6];
    // The text of the open text elements, innermost last, an attribute value being read, and the name of
    // the last style looked up.
    std::u32string Words;
    FString Value;
    FString StyleName;
};
