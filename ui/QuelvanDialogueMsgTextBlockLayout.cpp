// The layout of a rebuild, run by the layout stage: the available width, lines, pages and justification.
#include "QuelvanDialogueMsgLayout.h"

#include "media/FontMeasure.h"

// Finds the width a message may use, fits its lines into that width, cuts them into pages and
// shifts them for justification. Building lines fills LineInfoList and MaxLineWidth; paging and
// justification read these, so they must run after it. Justification and ruby placement then move
// canvas slots that already exist. The width comes from the nearest canvas slot above the block
// when that slot sizes itself to content, and otherwise from the block's cached geometry.
float UQuelvanDialogueMsgTextBlock::FindAvailableWidth() const
{
    for (const UWidget* Widget = this; Widget; Widget = Widget->GetParent())
    {
        if (const UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(Widget->GetSlot()))
        {
            const FAnchors Anchors = CanvasSlot->GetAnchors();
            // Equal left and right anchors mean the slot has a width of its own. A stretched or
            // fixed slot ends the search, and the cached geometry answers instead.
            if (CanvasSlot->GetAutoSize() &&
                FMath::Abs(Anchors.Maximum.X - Anchors.Minimum.X) <= SMALL_NUMBER)
            {
                return CanvasSlot->GetSize().X;
            }
            break;
        }
    }
    return GetCachedGeometry().GetLocalSize().X;
}

void UQuelvanDialogueMsgTextBlock::BuildLineInfoList()
{
    ClearChildrenForRebuild();
    LineStorage.Gather(LineInfoList);

    const float Width = FindAvailableWidth();
    // The result is whole units and at least one font size. Width 500.7 with margins of 20 gives
    // 460; width 30 gives -10, so font size 24 wins.
    MaxLineWidth =
        float(FMath::Max(Font.Size, FMath::TruncToInt(double(Width) - LineMargin.Left - LineMargin.Right)));

    FQuelvanDialogueLayoutSettings Settings;
    Settings.MaxLineWidth = MaxLineWidth;
    Settings.LineMargin = LineMargin;
    Settings.BlockFontSize = Font.Size;
    Settings.WrapMethod = TextOverFlowWrapMethod;
    Settings.bSegmentsMayChange = !DecoratorClasses.empty();
    // Held for the pass: a handler that installs another measurer does not pull it away.
    const std::shared_ptr<FSlateFontMeasure> Measure = FSlateFontServices::Get().GetFontMeasureService();
    // Adds to the count, so RebuildDialogue has to zero TotalTextLength first.
    TotalTextLength += BuildCanvas(Settings, *Measure);
    // Kept widgets and storage this build did not need go now.
    TextWidgetPool.Release();
    LineStorage.Release();
}

void UQuelvanDialogueMsgTextBlock::BuildPageInfoList()
{
    FQuelvanDialogueMsgLayout::BuildPages(LineInfoList, GetCachedGeometry().GetLocalSize().Y, LineMargin,
                                          Font.Size, PageInfoList);
}

// The offset is added to the current slot position, so a second run over the same layout would
// shift the lines twice.
void UQuelvanDialogueMsgTextBlock::ApplyJustification()
{
    for (const FQuelvanDialogueLineInfo& Line : LineInfoList)
    {
        const float Offset =
            FQuelvanDialogueMsgLayout::JustificationOffset(MaxLineWidth, Line.LineWidth, Justification);
        if (Offset == 0.f)
        {
            continue;
        }
        for (const FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            for (const TWeakObjectPtr<UWidget>& Widget :
                 {Block.Widget, Block.BackgroundButton, Block.RubyTextWidget})
            {
                const UWidget* W = Widget.Get();
                if (UCanvasPanelSlot* CanvasSlot = W ? Cast<UCanvasPanelSlot>(W->GetSlot()) : nullptr)
                {
                    CanvasSlot->SetPosition(CanvasSlot->GetPosition() + FVector2D(Offset, 0.f));
                }
            }
        }
    }
}

void UQuelvanDialogueMsgTextBlock::UpdateLineHeight(FQuelvanDialogueLineInfo& InOutLine,
                                                    const FQuelvanDialogueSegmentInfo& InSegInfo,
                                                    FVector2D InSize)
{
    FQuelvanDialogueMsgLayout::GrowLineHeight(InOutLine, InSegInfo, InSize, nullptr);
}

void UQuelvanDialogueMsgTextBlock::PlaceRubyText(FVector2D InPosition, FQuelvanDialogueBlockInfo& InBlock,
                                                 const FQuelvanDialogueSegmentInfo& InSegInfo)
{
    UWidget* Ruby = InBlock.RubyTextWidget.Get();
    UCanvasPanelSlot* RubySlot = Ruby ? Cast<UCanvasPanelSlot>(Ruby->GetSlot()) : nullptr;
    if (!RubySlot)
    {
        return;
    }
    // Centres the ruby text over its block: a block at X 100, 60 wide, with ruby text 40 wide,
    // puts it at 100 + 30 - 20 = 110. The ruby top padding is negative by default, which lifts it
    // above the line.
    RubySlot->SetPosition(
        FVector2D(InPosition.X + InBlock.BlockSize.X / 2.f - InBlock.RubyTextBlockSize.X / 2.f,
                  InPosition.Y + InSegInfo.RubyTextInfo.PaddingMargin.Top + InSegInfo.PaddingMargin.Top));
}
