// Typing a built message out: the per-frame tick, paging, skip, repeat, the automatic next page, the
// appearance setters and the engine hooks.
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanFileSystem.h"
#include "QuelvanTextBlock.h"

#include "world/GameplayStatics.h"
#include "world/World.h"
#include "world/WorldSettings.h"

#include <cmath>

namespace
{
constexpr float NearlyZero = 1e-8f;
constexpr float SmallestSpeed = 1e-6f;

// A speed that is zero for all purposes (or not a number) types as the smallest positive one, so typing
// never divides by it.
float SaneSpeed(float Speed)
{
    return std::isnan(Speed) || FMath::Abs(Speed) <= NearlyZero ? SmallestSpeed : Speed;
}

void SetVisibilityIfLive(const TWeakObjectPtr<UWidget>& Widget, ESlateVisibility Visibility)
{
    if (UWidget* Live = Widget.Get())
    {
        Live->SetVisibility(Visibility);
    }
}

void HideBlock(const FQuelvanDialogueBlockInfo& Block)
{
    SetVisibilityIfLive(Block.Widget, ESlateVisibility::Hidden);
    SetVisibilityIfLive(Block.BackgroundButton, ESlateVisibility::Hidden);
    SetVisibilityIfLive(Block.RubyTextWidget, ESlateVisibility::Hidden);
}

// The smallest top padding of the segments of a line's blocks that have one.
bool FindLineTopPadding(const std::vector<FQuelvanDialogueSegmentInfo>& Segments,
                        const FQuelvanDialogueLineInfo& Line, float& OutPadding)
{
    bool bFound = false;
    for (const FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
    {
        const int32 Index = Block.SegmentReferenceIndex;
        if (Index < 0 || size_t(Index) >= Segments.size())
        {
            continue;
        }
        const float Top = Segments[size_t(Index)].PaddingMargin.Top;
        if (FMath::Abs(Top) > NearlyZero && (!bFound || Top < OutPadding))
        {
            OutPadding = Top;
            bFound = true;
        }
    }
    return bFound;
}
} // namespace

bool UQuelvanDialogueMsgTextBlock::IsTickable() const
{
    return (bIsStartTickDialogueMsg || bRebuildDialogueRequested) && GetCachedWidget() != nullptr &&
           !IsGarbage();
}

void UQuelvanDialogueMsgTextBlock::OnWidgetRebuilt()
{
    UCanvasPanel::OnWidgetRebuilt();
    bRebuildDialogueRequested = true;
}

void UQuelvanDialogueMsgTextBlock::SynchronizeProperties()
{
    UCanvasPanel::SynchronizeProperties();
    SetText(Text);
    SetColorAndOpacity(ColorAndOpacity);
    SetShadowColorAndOpacity(ShadowColorAndOpacity, false);
    SetShadowOffset(ShadowOffset, false);
    SetFont(Font, false);
    SetIsDialogueMsgText(bIsDialogueMsgText);
    SetIsStartTickDialogueMsg(bIsStartTickDialogueMsg, true);
    SetIsRepeatDialogueMsg(bIsRepeatDialogueMsg);
    SetDialogueMsgSpeed(DialogueMsgSpeed, false);
    SetIsRichText(bIsRichText);
    SetJustification(Justification, false);
}

void UQuelvanDialogueMsgTextBlock::RebuildDialogue()
{
    // Bounds what the images of one message may decode.
    const UQuelvanFileSystem::FDecodeBudgetScope DecodeBudget(GetName());
    TotalTextLength = 0;
    ++TypingGeneration;
    BuildSegmentInfoList();
    BuildLineInfoList();
    BuildPageInfoList();
    ApplyJustification();
    HandOverToTyping();
}

void UQuelvanDialogueMsgTextBlock::HandOverToTyping()
{
    DialogueMsgTime = 0.f;
    // Typed text starts from the beginning; static text stops the tick.
    SetIsStartTickDialogueMsg(bIsDialogueMsgText, bIsDialogueMsgText);
    UpdateAutoNextDialogueMsgPageInterval();
}

void UQuelvanDialogueMsgTextBlock::TypeDialogueMsgTick(float DeltaTime)
{
    const TObjectPtr<UQuelvanDialogueMsgTextBlock> Keep(this);
    // A frame time that is not a finite, non-negative number advances nothing.
    const float FrameTime = std::isfinite(DeltaTime) && DeltaTime > 0.f ? DeltaTime : 0.f;
    float Dt = FrameTime;
    if (!bIgnoreTimeDilation)
    {
        const UWorld* World = GetWorld();
        if (const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr)
        {
            Dt = FrameTime * CustomTimeDilation * Settings->GetEffectiveTimeDilation();
            Dt = std::isfinite(Dt) && Dt > 0.f ? Dt : 0.f;
        }
    }

    if (bRebuildDialogueRequested)
    {
        if (GetCachedGeometry().GetLocalSize().X > 0.f || bForceRebuildDialogueMsgText)
        {
            bRebuildDialogueRequested = false;
            RebuildDialogue();
            OnRebuildDialogueDelegate.Broadcast();
            OnRebuildDialogueDelegateNative.Broadcast();
        }
        return;
    }

    const int32 NumPages = int32(PageInfoList.size());
    if (NumPages == 0 || CurrentPageIndex < 0 || CurrentPageIndex >= NumPages)
    {
        TickRepeatDialogueMsg(Dt);
        return;
    }

    const uint32 Generation = TypingGeneration;
    // Handlers may move the typing elsewhere; then this step is over.
    const auto Moved = [this, Generation] { return TypingGeneration != Generation || IsGarbage(); };

    const FQuelvanDialoguePageInfo Page = PageInfoList[size_t(CurrentPageIndex)];
    const int32 NumLines = int32(LineInfoList.size());
    if (CurrentLineIndex >= Page.EndLineIndex)
    {
        if (!bPageEndReported)
        {
            bPageEndReported = true;
            const FQuelvanDialogueDialoguePageResult Result{CurrentPageIndex};
            OnDialoguePageEndFunction.Broadcast(Result);
            OnDialoguePageEndFunctionNative.Broadcast(Result);
            if (Moved())
            {
                return;
            }
            if (!bIsRepeatDialogueMsg && CurrentPageIndex + 1 >= NumPages)
            {
                SetIsStartTickDialogueMsg(false, false);
                OnDialogueMsgCompleteFunction.Broadcast();
                OnDialogueMsgCompleteFunctionNative.Broadcast();
                return;
            }
        }
        if (bIsAutoNextDialogueMsgPage && CurrentLineIndex < NumLines)
        {
            AutoNextDialogueMsgPageTime += Dt;
            if (AutoNextDialogueMsgPageInterval <= AutoNextDialogueMsgPageTime)
            {
                AutoNextDialogueMsgPageTime = 0.f;
                bPageEndReported = false;
                NextDialogueMsgPage(true);
            }
        }
        else
        {
            AutoNextDialogueMsgPageTime = 0.01f;
            TickRepeatDialogueMsg(Dt);
        }
        return;
    }

    if (CurrentLineIndex < 0 || CurrentLineIndex >= NumLines)
    {
        return;
    }
    const int32 LineIndex = CurrentLineIndex;
    FQuelvanDialogueLineInfo& Line = LineInfoList[size_t(LineIndex)];
    const int32 NumBlocks = int32(Line.DialogueBlockInfoList.size());
    if (Line.CurrentDialogueBlockIndex >= 0 && Line.CurrentDialogueBlockIndex < NumBlocks)
    {
        FQuelvanDialogueBlockInfo& Block = Line.DialogueBlockInfoList[size_t(Line.CurrentDialogueBlockIndex)];
        if (!IsValidSegmentIndex(Block.SegmentReferenceIndex))
        {
            // A block that names no segment (a decorator may do that) is passed over.
            ++Line.CurrentDialogueBlockIndex;
        }
        else
        {
            FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(Block.SegmentReferenceIndex)];
            if (Seg.ElapsedWaitTime < Seg.DialogueMsgWait)
            {
                Seg.ElapsedWaitTime += Dt;
            }
            else
            {
                DialogueMsgTime += Dt;
                switch (Seg.SegmentType)
                {
                case EQuelvanDialogueSegmentType::Text:
                {
                    PlaySegmentSound(Seg);
                    TriggerCustomEvent(Seg);
                    if (Moved())
                    {
                        return;
                    }
                    const int32 Length = Block.MsgText.Len();
                    if (Block.CurrentCharIndex < Length)
                    {
                        const float Speed = SaneSpeed(Seg.DialogueMsgSpeed);
                        if (Speed < 0.f)
                        {
                            SkipCurrentDialoguePage();
                            DialogueMsgTime = 0.f;
                        }
                        else if (DialogueMsgTime >= Speed)
                        {
                            // In floating point and clamped to what is left, so no step can overflow.
                            const double Steps = std::floor(double(DialogueMsgTime) / double(Speed));
                            const int32 Left = Length - Block.CurrentCharIndex;
                            Block.CurrentCharIndex +=
                                Steps >= double(Left) ? Left : FMath::Max(0, int32(Steps));
                            DialogueMsgTime = 0.f;
                            if (UQuelvanTextBlock* TextWidget = Cast<UQuelvanTextBlock>(Block.Widget.Get()))
                            {
                                TextWidget->SetVisibility(ESlateVisibility::HitTestInvisible);
                                TextWidget->SetText(FText::FromString(
                                    Block.MsgText.Left(FMath::Min(Block.CurrentCharIndex, Length))));
                                BroadcastCharAdvanced(Block);
                                if (Moved())
                                {
                                    return;
                                }
                            }
                        }
                    }
                    if (Block.CurrentCharIndex >= Length)
                    {
                        if (UQuelvanTextBlock* Ruby = Cast<UQuelvanTextBlock>(Block.RubyTextWidget.Get()))
                        {
                            Ruby->SetText(FText::FromString(Block.RubyText));
                            Ruby->SetVisibility(ESlateVisibility::HitTestInvisible);
                        }
                        else if (UWidget* RubyWidget = Block.RubyTextWidget.Get())
                        {
                            RubyWidget->SetVisibility(ESlateVisibility::HitTestInvisible);
                        }
                        ++Line.CurrentDialogueBlockIndex;
                    }
                    break;
                }
                case EQuelvanDialogueSegmentType::Image:
                case EQuelvanDialogueSegmentType::PaperFlipbook:
                case EQuelvanDialogueSegmentType::Material:
                    SetVisibilityIfLive(Block.Widget, ESlateVisibility::HitTestInvisible);
                    PlaySegmentSound(Seg);
                    TriggerCustomEvent(Seg);
                    if (Moved())
                    {
                        return;
                    }
                    BroadcastCharAdvanced(Block);
                    if (Moved())
                    {
                        return;
                    }
                    DialogueMsgTime = 0.f;
                    ++Line.CurrentDialogueBlockIndex;
                    break;
                case EQuelvanDialogueSegmentType::HyperText:
                    DialogueMsgTime = 0.f;
                    BroadcastCharAdvanced(Block);
                    if (Moved())
                    {
                        return;
                    }
                    ++Line.CurrentDialogueBlockIndex;
                    break;
                default:
                    // The build makes no blocks of other kinds; one that a decorator pointed elsewhere is
                    // passed over rather than holding typing up for good.
                    ++Line.CurrentDialogueBlockIndex;
                    break;
                }
                PlaceTypedBlock(Line, Block, Seg);
            }
        }
    }

    // The line is done once all its blocks are; a skip in this step has already moved past it.
    if (CurrentLineIndex == LineIndex && Line.CurrentDialogueBlockIndex >= NumBlocks)
    {
        ++CurrentLineIndex;
    }
}

void UQuelvanDialogueMsgTextBlock::BroadcastCharAdvanced(const FQuelvanDialogueBlockInfo& InBlock)
{
    if (!OnCharAdvancedDelegate.IsBound() && !OnCharAdvancedDelegateNative.IsBound())
    {
        return;
    }
    // A copy: a handler may rebuild the lists the block lives in.
    const FQuelvanDialogueBlockInfo Block = InBlock;
    OnCharAdvancedDelegate.Broadcast(Block);
    OnCharAdvancedDelegateNative.Broadcast(Block);
}

void UQuelvanDialogueMsgTextBlock::PlaceTypedBlock(const FQuelvanDialogueLineInfo& InLine,
                                                   FQuelvanDialogueBlockInfo& InBlock,
                                                   const FQuelvanDialogueSegmentInfo& InSegInfo)
{
    const UWidget* Widget = InBlock.Widget.Get();
    UCanvasPanelSlot* CanvasSlot = Widget ? Cast<UCanvasPanelSlot>(Widget->GetSlot()) : nullptr;
    if (!CanvasSlot)
    {
        return;
    }
    FVector2D Position = CanvasSlot->GetPosition();
    // Page 0 keeps its laid-out positions; later pages move up to the top of the block.
    if (CurrentPageIndex > 0)
    {
        Position.Y = InLine.Position.Y - PageOffsetY + InSegInfo.PaddingMargin.Top;
    }
    CanvasSlot->SetPosition(Position);
    if (UWidget* Button = InBlock.BackgroundButton.Get())
    {
        Button->SetVisibility(ESlateVisibility::Visible);
        if (UCanvasPanelSlot* ButtonSlot = Cast<UCanvasPanelSlot>(Button->GetSlot()))
        {
            ButtonSlot->SetPosition(Position);
        }
    }
    if (InBlock.RubyTextWidget.IsValid())
    {
        PlaceRubyText(Position, InBlock, InSegInfo);
    }
}

void UQuelvanDialogueMsgTextBlock::PlaySegmentSound(FQuelvanDialogueSegmentInfo& InOutSegInfo)
{
    if (!InOutSegInfo.DialogueSound || InOutSegInfo.bDialogueSoundPlayed)
    {
        return;
    }
    InOutSegInfo.bDialogueSoundPlayed = true;
    UGameplayStatics::PlaySound2D(this, InOutSegInfo.DialogueSound.Get(),
                                  InOutSegInfo.DialogueSoundVolumeMultiplier,
                                  InOutSegInfo.DialogueSoundPitchMultiplier,
                                  InOutSegInfo.DialogueSoundStartTime, nullptr, nullptr, true);
}

void UQuelvanDialogueMsgTextBlock::TriggerCustomEvent(FQuelvanDialogueSegmentInfo& InOutSegInfo)
{
    if (InOutSegInfo.bCustomEventTriggered || !InOutSegInfo.EventName)
    {
        return;
    }
    InOutSegInfo.bCustomEventTriggered = true;
    const FQuelvanDialogueSegmentInfo Copy = InOutSegInfo;
    const FString EventName = *Copy.EventName;
    OnCustomEventDelegate.Broadcast(EventName, Copy);
    OnCustomEventDelegateNative.Broadcast(EventName, Copy);
}

void UQuelvanDialogueMsgTextBlock::TickRepeatDialogueMsg(float DeltaTime)
{
    if (CurrentLineIndex < int32(LineInfoList.size()))
    {
        return;
    }
    if (!bIsRepeatDialogueMsg)
    {
        SetIsStartTickDialogueMsg(false, false);
        OnDialogueMsgCompleteFunction.Broadcast();
        OnDialogueMsgCompleteFunctionNative.Broadcast();
        return;
    }
    RepeatDialogueMsgTime += DeltaTime;
    if (RepeatDialogueMsgInterval <= RepeatDialogueMsgTime)
    {
        SetIsStartTickDialogueMsg(true, true);
        OnDialogueMsgLoopFunction.Broadcast();
        OnDialogueMsgLoopFunctionNative.Broadcast();
        RepeatDialogueMsgTime = 0.f;
    }
}

void UQuelvanDialogueMsgTextBlock::UpdateAutoNextDialogueMsgPageInterval()
{
    const int32 Pages = FMath::Max(int32(PageInfoList.size()), 1);
    const float Candidate = float(TotalTextLength / Pages) * AutoNextDialogueMsgPageIntervalRate;
    AutoNextDialogueMsgPageInterval = Candidate < AutoNextDialogueMsgPageIntervalMin
                                          ? AutoNextDialogueMsgPageIntervalMin
                                          : FMath::Min(AutoNextDialogueMsgPageIntervalMax, Candidate);
}

void UQuelvanDialogueMsgTextBlock::ResetDialogue()
{
    if (!bIsDialogueMsgText)
    {
        return;
    }
    for (FQuelvanDialogueLineInfo& Line : LineInfoList)
    {
        Line.CurrentDialogueBlockIndex = 0;
        for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            Block.CurrentCharIndex = 0;
            HideBlock(Block);
        }
    }
    for (FQuelvanDialogueSegmentInfo& Seg : SegmentInfoList)
    {
        Seg.bDialogueSoundPlayed = false;
        Seg.bCustomEventTriggered = false;
        Seg.ElapsedWaitTime = 0.f;
    }
    CurrentLineIndex = 0;
    CurrentPageIndex = 0;
    DialogueMsgTime = 0.f;
    RepeatDialogueMsgTime = 0.f;
    PageOffsetY = 0.f;
    AutoNextDialogueMsgPageTime = 0.f;
    bPageEndReported = false;
    ++TypingGeneration;
}

void UQuelvanDialogueMsgTextBlock::SetDialogueMsgPage(int32 InPageIndex, bool bShouldStartTick)
{
    const int32 NumPages = int32(PageInfoList.size());
    if (InPageIndex < 0 || InPageIndex >= NumPages)
    {
        return;
    }
    AutoNextDialogueMsgPageTime = 0.f;
    bPageEndReported = false;
    ++TypingGeneration;

    const auto LinesOf = [this](const FQuelvanDialoguePageInfo& Page, auto&& Visit)
    {
        const int32 Start = FMath::Max(Page.StartLineIndex, 0);
        const int32 End = FMath::Min(Page.EndLineIndex, int32(LineInfoList.size()));
        for (int32 L = Start; L < End; ++L)
        {
            Visit(LineInfoList[size_t(L)]);
        }
    };
    for (const FQuelvanDialoguePageInfo& Page : PageInfoList)
    {
        LinesOf(Page,
                [](FQuelvanDialogueLineInfo& Line)
                {
                    for (const FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
                    {
                        HideBlock(Block);
                    }
                });
    }

    PageOffsetY = 0.f;
    for (int32 K = 0; K < InPageIndex; ++K)
    {
        PageOffsetY += PageInfoList[size_t(K)].PageHeight + LineMargin.Bottom - LineMargin.Top;
    }
    const FQuelvanDialoguePageInfo& Target = PageInfoList[size_t(InPageIndex)];
    CurrentPageIndex = InPageIndex;
    CurrentLineIndex = Target.StartLineIndex;

    for (int32 K = 0; K < InPageIndex; ++K)
    {
        LinesOf(PageInfoList[size_t(K)],
                [this](const FQuelvanDialogueLineInfo& Line)
                {
                    float Padding = 0.f;
                    if (FindLineTopPadding(SegmentInfoList, Line, Padding))
                    {
                        PageOffsetY += Padding;
                    }
                });
    }
    bool bAdjustmentFound = false;
    float Adjustment = 0.f;
    LinesOf(Target,
            [this, &bAdjustmentFound, &Adjustment](FQuelvanDialogueLineInfo& Line)
            {
                Line.CurrentDialogueBlockIndex = 0;
                for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
                {
                    Block.CurrentCharIndex = 0;
                }
                if (!bAdjustmentFound)
                {
                    bAdjustmentFound = FindLineTopPadding(SegmentInfoList, Line, Adjustment);
                }
            });
    if (bAdjustmentFound && InPageIndex + 1 < NumPages)
    {
        PageOffsetY += Adjustment;
    }

    SetIsStartTickDialogueMsg(bShouldStartTick, false);
    const FQuelvanDialogueDialoguePageResult Result{InPageIndex};
    OnSetDialoguePageFunction.Broadcast(Result);
    OnSetDialoguePageFunctionNative.Broadcast(Result);
}

void UQuelvanDialogueMsgTextBlock::NextDialogueMsgPage(bool bShouldStartTick)
{
    const int32 NumPages = int32(PageInfoList.size());
    int32 Next = CurrentPageIndex + 1;
    if (Next >= NumPages)
    {
        if (bIsRepeatDialogueMsg)
        {
            SetDialogueMsgPage(0, bShouldStartTick);
            return;
        }
        Next = NumPages - 1;
    }
    if (Next != CurrentPageIndex)
    {
        SetDialogueMsgPage(Next, bShouldStartTick);
    }
}

void UQuelvanDialogueMsgTextBlock::PrevDialogueMsgPage(bool bShouldStartTick)
{
    if (CurrentPageIndex > 0)
    {
        SetDialogueMsgPage(CurrentPageIndex - 1, bShouldStartTick);
    }
}

void UQuelvanDialogueMsgTextBlock::SkipCurrentDialoguePage()
{
    if (CurrentPageIndex < 0 || CurrentPageIndex >= int32(PageInfoList.size()))
    {
        return;
    }
    const FQuelvanDialoguePageInfo& Page = PageInfoList[size_t(CurrentPageIndex)];
    const int32 End = FMath::Min(Page.EndLineIndex, int32(LineInfoList.size()));
    for (int32 L = FMath::Max(CurrentLineIndex, 0); L < End; ++L)
    {
        FQuelvanDialogueLineInfo& Line = LineInfoList[size_t(L)];
        for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            UWidget* Widget = Block.Widget.Get();
            if (!Widget || !Cast<UCanvasPanelSlot>(Widget->GetSlot()) ||
                !IsValidSegmentIndex(Block.SegmentReferenceIndex))
            {
                continue;
            }
            PlaceTypedBlock(Line, Block, SegmentInfoList[size_t(Block.SegmentReferenceIndex)]);
            Widget->SetVisibility(ESlateVisibility::HitTestInvisible);
            if (UWidget* Ruby = Block.RubyTextWidget.Get())
            {
                Ruby->SetVisibility(ESlateVisibility::HitTestInvisible);
                if (UTextBlock* RubyText = Cast<UTextBlock>(Ruby))
                {
                    RubyText->SetText(FText::FromString(Block.RubyText));
                }
            }
            if (UQuelvanTextBlock* TextWidget = Cast<UQuelvanTextBlock>(Widget))
            {
                TextWidget->SetText(FText::FromString(Block.MsgText));
            }
        }
    }
    CurrentLineIndex = Page.EndLineIndex;
}

void UQuelvanDialogueMsgTextBlock::SkipDialogue()
{
    const int32 NumPages = int32(PageInfoList.size());
    if (NumPages == 0)
    {
        return;
    }
    if (CurrentPageIndex != NumPages - 1)
    {
        SetDialogueMsgPage(NumPages - 1, true);
    }
    SkipCurrentDialoguePage();
}

bool UQuelvanDialogueMsgTextBlock::IsDialogueMsgPageEnd() const
{
    if (!bIsDialogueMsgText || CurrentPageIndex < 0 || CurrentPageIndex >= int32(PageInfoList.size()))
    {
        return true;
    }
    return CurrentLineIndex == PageInfoList[size_t(CurrentPageIndex)].EndLineIndex;
}

bool UQuelvanDialogueMsgTextBlock::IsDialogueMsgCompleted() const
{
    return !bIsDialogueMsgText || CurrentLineIndex >= int32(LineInfoList.size());
}

int32 UQuelvanDialogueMsgTextBlock::GetCurrentPageTextLength() const
{
    if (CurrentPageIndex < 0 || CurrentPageIndex >= int32(PageInfoList.size()))
    {
        return 0;
    }
    const FQuelvanDialoguePageInfo& Page = PageInfoList[size_t(CurrentPageIndex)];
    int32 Length = 0;
    for (int32 L = FMath::Max(Page.StartLineIndex, 0);
         L < FMath::Min(Page.EndLineIndex, int32(LineInfoList.size())); ++L)
    {
        for (const FQuelvanDialogueBlockInfo& Block : LineInfoList[size_t(L)].DialogueBlockInfoList)
        {
            Length += Block.MsgText.Len();
        }
    }
    return Length;
}

FText UQuelvanDialogueMsgTextBlock::GetPageTextByIndex(int32 PageIndex) const
{
    if (PageIndex < 0 || PageIndex >= int32(PageInfoList.size()))
    {
        return FText();
    }
    const FQuelvanDialoguePageInfo& Page = PageInfoList[size_t(PageIndex)];
    FString PageText;
    for (int32 L = FMath::Max(Page.StartLineIndex, 0);
         L < FMath::Min(Page.EndLineIndex, int32(LineInfoList.size())); ++L)
    {
        for (const FQuelvanDialogueBlockInfo& Block : LineInfoList[size_t(L)].DialogueBlockInfoList)
        {
            PageText += Block.MsgText;
        }
    }
    return FText::FromString(std::move(PageText));
}

void UQuelvanDialogueMsgTextBlock::StartDialogue()
{
    SetIsStartTickDialogueMsg(true, true);
}

void UQuelvanDialogueMsgTextBlock::StopDialogue()
{
    ResetDialogue();
    SetIsStartTickDialogueMsg(false, false);
}

void UQuelvanDialogueMsgTextBlock::PauseDialogue()
{
    SetIsStartTickDialogueMsg(false, false);
}

void UQuelvanDialogueMsgTextBlock::ResumeDialogue()
{
    SetIsStartTickDialogueMsg(true, false);
}

void UQuelvanDialogueMsgTextBlock::SetIsStartTickDialogueMsg(bool bShouldStartTick, bool bShouldResetDialogue)
{
    bIsStartTickDialogueMsg = bShouldStartTick;
    if (bShouldResetDialogue)
    {
        ResetDialogue();
    }
}

namespace
{
template <typename Fn> void ForEachTextWidget(std::vector<FQuelvanDialogueLineInfo>& Lines, Fn&& Apply)
{
    for (FQuelvanDialogueLineInfo& Line : Lines)
    {
        for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            if (UQuelvanTextBlock* TextWidget = Cast<UQuelvanTextBlock>(Block.Widget.Get()))
            {
                Apply(*TextWidget, Block);
            }
        }
    }
}
} // namespace

void UQuelvanDialogueMsgTextBlock::SetColorAndOpacity(const FSlateColor& InColorAndOpacity)
{
    const FSlateColor Color = InColorAndOpacity;
    ColorAndOpacity = Color;
    if (!bIsRichText)
    {
        ForEachTextWidget(LineInfoList, [&Color](UQuelvanTextBlock& W, FQuelvanDialogueBlockInfo&)
                          { W.SetColorAndOpacity(Color); });
    }
}

void UQuelvanDialogueMsgTextBlock::SetOpacity(float InOpacity)
{
    FLinearColor Color = ColorAndOpacity.GetSpecifiedColor();
    Color.A = InOpacity;
    SetColorAndOpacity(FSlateColor(Color));
}

void UQuelvanDialogueMsgTextBlock::SetShadowColorAndOpacity(const FLinearColor& InShadowColorAndOpacity,
                                                            bool bForce)
{
    const FLinearColor Color = InShadowColorAndOpacity;
    ShadowColorAndOpacity = Color;
    if (!bIsRichText || bForce)
    {
        ForEachTextWidget(LineInfoList, [&Color](UQuelvanTextBlock& W, FQuelvanDialogueBlockInfo&)
                          { W.SetShadowColorAndOpacity(Color); });
    }
}

void UQuelvanDialogueMsgTextBlock::SetShadowOffset(FVector2D InShadowOffset, bool bForce)
{
    ShadowOffset = InShadowOffset;
    if (!bIsRichText || bForce)
    {
        ForEachTextWidget(LineInfoList, [InShadowOffset](UQuelvanTextBlock& W, FQuelvanDialogueBlockInfo&)
                          { W.SetShadowOffset(InShadowOffset); });
    }
}

void UQuelvanDialogueMsgTextBlock::SetFont(const FSlateFontInfo& InFontInfo, bool bForce)
{
    const FSlateFontInfo NewFont = InFontInfo;
    Font = NewFont;
    if (!bIsRichText || bForce)
    {
        ForEachTextWidget(LineInfoList, [&NewFont](UQuelvanTextBlock& W, FQuelvanDialogueBlockInfo&)
                          { W.SetFont(NewFont); });
    }
}

void UQuelvanDialogueMsgTextBlock::SetFontSize(int32 FontSize)
{
    Font.Size = FontSize;
}

void UQuelvanDialogueMsgTextBlock::SetJustification(ETextJustify::Type InJustification, bool bForce)
{
    Justification = InJustification;
    if (!bIsRichText || bForce)
    {
        ForEachTextWidget(LineInfoList, [InJustification](UQuelvanTextBlock& W, FQuelvanDialogueBlockInfo&)
                          { W.SetJustification(InJustification); });
    }
}

void UQuelvanDialogueMsgTextBlock::SetText(const FText& InText)
{
    Text = InText;
}

void UQuelvanDialogueMsgTextBlock::SetTextAndRebuildDialogue(FText&& InText)
{
    if (InText.EqualTo(Text))
    {
        return;
    }
    Text = std::move(InText);
    ClearChildren();
    RequestRebuildDialogue();
}

void UQuelvanDialogueMsgTextBlock::SetTextAndRebuildDialogue(const FText& InText)
{
    SetTextAndRebuildDialogue(FText(InText));
}

void UQuelvanDialogueMsgTextBlock::SetIsRichText(bool bInIsRichText)
{
    bIsRichText = bInIsRichText;
}

void UQuelvanDialogueMsgTextBlock::SetIsDialogueMsgText(bool bInIsDialogueMsgText)
{
    bIsDialogueMsgText = bInIsDialogueMsgText;
    if (!bInIsDialogueMsgText)
    {
        ForEachTextWidget(LineInfoList, [](UQuelvanTextBlock& W, FQuelvanDialogueBlockInfo& Block)
                          { W.SetText(FText::FromString(Block.MsgText)); });
    }
}

void UQuelvanDialogueMsgTextBlock::SetDialogueMsgSpeed(float InSpeed, bool bForce)
{
    const float Speed = SaneSpeed(InSpeed);
    DialogueMsgSpeed = Speed;
    if (!bIsRichText || bForce)
    {
        for (FQuelvanDialogueSegmentInfo& Seg : SegmentInfoList)
        {
            Seg.DialogueMsgSpeed = Speed;
        }
    }
}

void UQuelvanDialogueMsgTextBlock::SetIsRepeatDialogueMsg(bool bInIsRepeatDialogueMsg)
{
    bIsRepeatDialogueMsg = bInIsRepeatDialogueMsg;
}

void UQuelvanDialogueMsgTextBlock::SetRepeatDialogueMsgInterval(float InInterval)
{
    RepeatDialogueMsgInterval = InInterval;
}

void UQuelvanDialogueMsgTextBlock::SetIsAutoNextDialogueMsgPage(bool bInIsAutoNextDialogueMsgPage)
{
    bIsAutoNextDialogueMsgPage = bInIsAutoNextDialogueMsgPage;
}

void UQuelvanDialogueMsgTextBlock::SetAutoNextDialogueMsgPageIntervalRate(
    float InAutoNextDialogueMsgPageIntervalRate)
{
    AutoNextDialogueMsgPageIntervalRate = InAutoNextDialogueMsgPageIntervalRate;
    UpdateAutoNextDialogueMsgPageInterval();
}
