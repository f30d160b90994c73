// The markup step of a rebuild: the block's Text becomes its list of segments (the stage itself is
// FQuelvanDialogueMsgMarkup).
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanFileSystem.h"

#include "xml/XmlFile.h"

UQuelvanDialogueMsgTextBlock::UQuelvanDialogueMsgTextBlock()
{
    // The default font is looked up once; a reset asset registry makes it look again.
    static TWeakObjectPtr<UFont> DefaultFont;
    if (!DefaultFont.IsValid())
    {
        DefaultFont = Cast<UFont>(FSoftObjectPath(FString(EngineDefaultFontPath)).TryLoad());
    }
    Font = FSlateFontInfo(DefaultFont.Get(), 24, FName("Bold"));
}

void UQuelvanDialogueMsgTextBlock::PostLoad()
{
    UCanvasPanel::PostLoad();
    if (TextOverFlowWarpMethod != EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED::Invalidated)
    {
        TextOverFlowWrapMethod = static_cast<EQuelvanDialogueTextOverflowWrapMethod>(TextOverFlowWarpMethod);
        TextOverFlowWarpMethod = EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED::Invalidated;
    }
}

FQuelvanDialogueSegmentInfo UQuelvanDialogueMsgTextBlock::MakeDefaultSegmentInfo() const
{
    FQuelvanDialogueSegmentInfo Seg;
    Seg.SegmentType = EQuelvanDialogueSegmentType::Invalidated;
    Seg.ColorAndOpacity = ColorAndOpacity;
    Seg.DialogueMsgSpeed = DialogueMsgSpeed;
    Seg.Font = Font;
    Seg.ShadowOffset = ShadowOffset;
    Seg.ShadowColorAndOpacity = FSlateColor(ShadowColorAndOpacity);
    Seg.DialogueMsgWait = 0.f;
    Seg.RubyTextInfo.Font = Font;
    Seg.RubyTextInfo.ColorAndOpacity = ColorAndOpacity;
    Seg.RubyTextInfo.ShadowOffset = ShadowOffset;
    Seg.RubyTextInfo.ShadowColorAndOpacity = FSlateColor(ShadowColorAndOpacity);
    // The ruby text sits above the line by its own size plus 5.
    Seg.RubyTextInfo.PaddingMargin.Top = float(-Seg.RubyTextInfo.Font.Size - 5);
    return Seg;
}

void UQuelvanDialogueMsgTextBlock::AddPlainTextSegment(const FString& InText)
{
    FQuelvanDialogueSegmentInfo Seg = MakeDefaultSegmentInfo();
    Seg.SegmentType = EQuelvanDialogueSegmentType::Text;
    Seg.Text = InText;
    SegmentInfoList.push_back(std::move(Seg));
}

FQuelvanDialogueMarkupSources UQuelvanDialogueMsgTextBlock::GetMarkupSources() const
{
    return {SegmentStyleList, StyleInfoList, this};
}

void UQuelvanDialogueMsgTextBlock::BuildSegmentInfoList()
{
    StyleInfoList.clear();
    for (const TSubclassOf<UQuelvanDialogueStyleInfo>& StyleClass : StyleInfoClassList)
    {
        if (StyleClass && StyleClass->IsChildOf(UQuelvanDialogueStyleInfo::StaticClass()))
        {
            StyleInfoList.emplace_back(NewObject<UQuelvanDialogueStyleInfo>(this, StyleClass));
        }
    }

    const FString& Markup = Text.ToString();
    // The message is read as the content of a "text" root element; text that does not parse is shown as
    // written, markup included.
    if (!bIsRichText ||
        !MarkupStage.Build(Markup, MakeDefaultSegmentInfo(), GetMarkupSources(), SegmentInfoList))
    {
        SegmentInfoList.clear();
        AddPlainTextSegment(Markup);
    }
}

void UQuelvanDialogueMsgTextBlock::ParseXmlNodeList(const FQuelvanDialogueSegmentInfo& InParent,
                                                    const FXmlNode* InNode)
{
    // Recursion is bounded by the parser's depth limit.
    for (const FXmlNode* Node = InNode; Node; Node = Node->GetNextNode())
    {
        // The element rule gives the same segment every time, so it is made once for the children's
        // parent and for the node itself.
        FQuelvanDialogueSegmentInfo Seg = ParseSegmentInfo(InParent, Node);
        if (const FXmlNode* FirstChild = Node->GetFirstChildNode())
        {
            ParseXmlNodeList(Seg, FirstChild);
        }
        if (Seg.SegmentType == EQuelvanDialogueSegmentType::Text)
        {
            FQuelvanDialogueMsgMarkup::SetText(Seg, Node->GetContent(), GetMarkupSources());
        }
        SegmentInfoList.push_back(std::move(Seg));
    }
}

FQuelvanDialogueSegmentInfo
UQuelvanDialogueMsgTextBlock::ParseSegmentInfo(const FQuelvanDialogueSegmentInfo& InParent,
                                               const FXmlNode* InNode)
{
    FQuelvanDialogueSegmentInfo Seg = InParent;
    FQuelvanDialogueMsgMarkup::ApplyElement(Seg, *InNode, Font, GetMarkupSources());
    return Seg;
}

void UQuelvanDialogueMsgTextBlock::ApplySegmentStyle(FQuelvanDialogueSegmentInfo& InOutSegInfo,
                                                     const FString& InStyleName)
{
    FQuelvanDialogueMsgMarkup::ApplyStyle(InOutSegInfo, InStyleName, GetMarkupSources());
}
