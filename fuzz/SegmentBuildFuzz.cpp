// Arbitrary bytes as a message: the segment build must answer without crashing whatever it is given, and
// give what the walk over the parsed tree of the wrapped text gives.
#include "QuelvanDialogueMsgTextBlock.h"

#include "xml/XmlFile.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
// Both blocks are made here, so they have equal style lists; comparing fonts and style indices
// between them would mean nothing otherwise.
TObjectPtr<UQuelvanDialogueMsgTextBlock> MakeBlock()
{
    UQuelvanDialogueMsgTextBlock* B = NewObject<UQuelvanDialogueMsgTextBlock>();
    FQuelvanDialogueSegmentInfoStyle Big;
    Big.StyleName = FName("Big");
    Big.FontSize = {40};
    Big.RubyTextStyleInfo.Text = {FString("ruby")};
    B->SegmentStyleList = {Big};
    return B;
}

// The abort is what makes the fuzzing engine report the input as a failure.
void Expect(bool bHolds, const char* What)
{
    if (!bHolds)
    {
        std::fprintf(stderr, "segment build differs from the tree walk: %s\n", What);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static bool bQuiet = (FLog::SetEcho(false), true);
    (void)bQuiet;
    // Both blocks are kept from input to input, so the size checks below also show that a build
    // drops the segments of the previous one.
    static TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = MakeBlock();
    static TObjectPtr<UQuelvanDialogueMsgTextBlock> Walker = MakeBlock();
    const FString Markup(std::string_view(reinterpret_cast<const char*>(Data), Size));
    Block->Text = FText::FromString(Markup);
    Block->BuildSegmentInfoList();
    const std::vector<FQuelvanDialogueSegmentInfo>& Built = Block->GetSegmentInfoList();

    const FXmlFile Xml(FString("<text>") + Markup + FString("</text>"),
                       EConstructMethod::ConstructFromBuffer);
    if (!Xml.IsValid())
    {
        // Markup that does not parse must come out unchanged as a single segment.
        Expect(Built.size() == 1 && Built[0].Text == Markup, "plain text for markup that does not parse");
        return 0;
    }
    Walker->Text = FText::FromString(FString());
    // Building an empty message first clears out the last input's segments. It leaves one segment,
    // and ParseXmlNodeList appends the walked ones after it.
    Walker->BuildSegmentInfoList();
    Walker->ParseXmlNodeList(Walker->MakeDefaultSegmentInfo(), Xml.GetRootNode());
    const std::vector<FQuelvanDialogueSegmentInfo>& Walked = Walker->GetSegmentInfoList();
    // The walker's first segment is its own empty message's.
    Expect(Walked.size() == Built.size() + 1, "number of segments");
    // The walked list is read one place further on: with 3 built segments there are 4 walked ones,
    // and Built[0] is compared with Walked[1].
    for (size_t I = 0; I < Built.size(); ++I)
    {
        const FQuelvanDialogueSegmentInfo& A = Built[I];
        const FQuelvanDialogueSegmentInfo& B = Walked[I + 1];
        Expect(A.SegmentType == B.SegmentType, "type");
        Expect(A.Text == B.Text, "text");
        Expect(A.Font == B.Font && A.StyleIndex == B.StyleIndex && A.StyleInfoIndex == B.StyleInfoIndex,
               "style");
        Expect(A.HypertextReference == B.HypertextReference && A.EventName == B.EventName &&
                   A.EventPayload == B.EventPayload && A.RubyTextInfo.Text == B.RubyTextInfo.Text,
               "strings");
    }
    return 0;
}
