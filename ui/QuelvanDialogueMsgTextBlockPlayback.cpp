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
// Types a built message out over time and lets callers steer it by page. Each tick does one thing:
// a pending rebuild, the wait at a page end, the repeat or completion check, or one step of the
// current block. The cursor holds the place in the message, while the line and block lists hold
// the widgets and how far each has been typed. Broadcasts can run handlers that turn the page or
// rebuild those lists, so typing steps compare the cursor's generation before and after, and stop
// when it changed. The setters store a value and, where it applies, push it to widgets already
// built.
constexpr float NearlyZero = 1e-8f;
constexpr float SmallestSpeed = 1e-6f;

// A speed that is zero for all purposes (or not a number) types as the smallest positive one, so typing
// never divides by it.
float SaneSpeed(float Speed)
{
    // A clearly negative speed passes through unchanged: TypeTextBlock takes it as a request to
    // show the rest of the page at once.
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
} // namespace

// A pending rebuild ticks even when typing is stopped; otherwise static or paused text would never
// be built.
bool UQuelvanDialogueMsgTextBlock::IsTickable() const
{
    return (bIsStartTickDialogueMsg || bRebuildDialogueRequested) && GetCachedWidget() != nullptr &&
           !IsGarbage();
}

void UQuelvanDialogueMsgTextBlock::OnWidgetRebuilt()
{
    UCanvasPanel::OnWidgetRebuilt();
    // The build itself is left to the tick, because it needs a laid-out width.
    bRebuildDialogueRequested = true;
}

// Feeds the stored properties back through their own setters so that existing widgets pick them
// up. The false arguments leave the styles that rich text took from its markup alone.
void UQuelvanDialogueMsgTextBlock::SynchronizeProperties()
{
    UCanvasPanel::SynchronizeProperties();
    SetText(Text);
    SetColorAndOpacity(ColorAndOpacity);
    SetShadowColorAndOpacity(ShadowColorAndOpacity, false);
    SetShadowOffset(ShadowOffset, false);
    SetFont(Font, false);
    SetIsDialogueMsgText(bIsDialogueMsgText);
    // The reset hides typed text and sends it back to its start, so synchronizing restarts a
    // message in progress.
    SetIsStartTickDialogueMsg(bIsStartTickDialogueMsg, true);
    SetIsRepeatDialogueMsg(bIsRepeatDialogueMsg);
    SetDialogueMsgSpeed(DialogueMsgSpeed, false);
    SetIsRichText(bIsRichText);
    SetJustification(Justification, false);
}

// The stages depend on one another: lines are made from segments, pages from lines, and
// justification needs the finished line widths. Typing is handed over last, once the lists are
// complete.
void UQuelvanDialogueMsgTextBlock::RebuildDialogue()
{
    // Bounds what the images of one message may decode.
    const UQuelvanFileSystem::FDecodeBudgetScope DecodeBudget(GetName());
    // BuildLineInfoList adds to this count, so a leftover value would lengthen the automatic page
    // interval.
    TotalTextLength = 0;
    BuildSegmentInfoList();
    // The cursor learns the new segment count before anything asks it about a segment.
    Cursor.Rebuilt(int32(SegmentInfoList.size()));
    BuildLineInfoList();
    BuildPageInfoList();
    ApplyJustification();
    HandOverToTyping();
}

void UQuelvanDialogueMsgTextBlock::HandOverToTyping()
{
    Cursor.ClearStepTime();
    // Typed text starts from the beginning; static text stops the tick.
    SetIsStartTickDialogueMsg(bIsDialogueMsgText, bIsDialogueMsgText);
    // Needs the page count and text length of this build, so it comes after both.
    UpdateAutoNextDialogueMsgPageInterval();
}

float UQuelvanDialogueMsgTextBlock::EffectiveDeltaTime(float DeltaTime) const
{
    // A frame time that is not a finite, non-negative number advances nothing.
    const float FrameTime = std::isfinite(DeltaTime) && DeltaTime > 0.f ? DeltaTime : 0.f;
    if (bIgnoreTimeDilation)
    {
        return FrameTime;
    }
    const UWorld* World = GetWorld();
    const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
    if (!Settings)
    {
        return FrameTime;
    }
    const float Dt = FrameTime * CustomTimeDilation * Settings->GetEffectiveTimeDilation();
    // The product can still overflow or turn negative through the factors, so it is checked again.
    return std::isfinite(Dt) && Dt > 0.f ? Dt : 0.f;
}

void UQuelvanDialogueMsgTextBlock::TypeDialogueMsgTick(float DeltaTime)
{
    const TObjectPtr<UQuelvanDialogueMsgTextBlock> Keep(this);
    const float Dt = EffectiveDeltaTime(DeltaTime);
    // The rebuild goes first, since the lists still describe the earlier message. An invalid page,
    // as with an empty message, goes to the repeat check, which can complete or loop it.
    if (bRebuildDialogueRequested)
    {
        TickRebuild();
    }
    else if (!Cursor.IsOnValidPage(PageInfoList))
    {
        TickRepeatDialogueMsg(Dt);
    }
    else if (Cursor.IsAtPageEnd(PageInfoList[size_t(Cursor.GetPageIndex())]))
    {
        TickPageEnd(Dt);
    }
    else
    {
        TickCurrentBlock(Dt);
    }
}

void UQuelvanDialogueMsgTextBlock::TickRebuild()
{
    // A pending rebuild waits for the block to get a width.
    if (GetCachedGeometry().GetLocalSize().X > 0.f || bForceRebuildDialogueMsgText)
    {
        // Cleared before the build and the broadcasts, so that a rebuild requested by a handler
        // stays pending for a later tick.
        bRebuildDialogueRequested = false;
        RebuildDialogue();
        OnRebuildDialogueDelegate.Broadcast();
        OnRebuildDialogueDelegateNative.Broadcast();
    }
}

// Reports the end of a page, then completes the message, waits for the next page or leaves the
// repeat check to decide.
void UQuelvanDialogueMsgTextBlock::TickPageEnd(float DeltaTime)
{
    const int32 NumPages = int32(PageInfoList.size());
    const int32 PageIndex = Cursor.GetPageIndex();
    if (Cursor.TakePageEnd())
    {
        // Taken before the broadcasts, as the comparison below is what reveals that a handler
        // moved the typing.
        const uint32 Generation = Cursor.GetGeneration();
        const FQuelvanDialogueDialoguePageResult Result{PageIndex};
        OnDialoguePageEndFunction.Broadcast(Result);
        OnDialoguePageEndFunctionNative.Broadcast(Result);
        // A handler that turned the page (or rebuilt, or reset) has taken over.
        if (Cursor.GetGeneration() != Generation || IsGarbage())
        {
            return;
        }
        // With 3 pages, index 2 is the last, as 2 + 1 >= 3. A repeating message does not complete
        // here but goes on to its repeat wait.
        if (!bIsRepeatDialogueMsg && PageIndex + 1 >= NumPages)
        {
            // The completion ends this arrival: a message resumed after it reports its end again.
            Cursor.EndArrival();
            // Stopped before the broadcast, so a handler that starts the dialogue again is not
            // overruled afterwards.
            SetIsStartTickDialogueMsg(false, false);
            OnDialogueMsgCompleteFunction.Broadcast();
            OnDialogueMsgCompleteFunctionNative.Broadcast();
            return;
        }
    }
    // After the last page the line index equals the line count, so this branch is passed over and
    // the repeat check below runs.
    if (bIsAutoNextDialogueMsgPage && Cursor.GetLineIndex() < int32(LineInfoList.size()))
    {
        if (Cursor.WaitForNextPage(DeltaTime, AutoNextDialogueMsgPageInterval))
        {
            NextDialogueMsgPage(true);
        }
        return;
    }
    Cursor.HoldAtPageEnd();
    // On an earlier page this returns at once because lines remain, and the message rests until a
    // caller turns the page.
    TickRepeatDialogueMsg(DeltaTime);
}

// Advances one block of the current line by one step, so a tick finishes at most one block.
void UQuelvanDialogueMsgTextBlock::TickCurrentBlock(float DeltaTime)
{
    const int32 LineIndex = Cursor.GetLineIndex();
    if (LineIndex < 0 || LineIndex >= int32(LineInfoList.size()))
    {
        return;
    }
    // Line and Block below refer into LineInfoList. They dangle if a handler rebuilds the list,
    // which is why a false result from a step must lead straight to return.
    FQuelvanDialogueLineInfo& Line = LineInfoList[size_t(LineIndex)];
    const int32 NumBlocks = int32(Line.DialogueBlockInfoList.size());
    if (Line.CurrentDialogueBlockIndex >= 0 && Line.CurrentDialogueBlockIndex < NumBlocks)
    {
        FQuelvanDialogueBlockInfo& Block = Line.DialogueBlockInfoList[size_t(Line.CurrentDialogueBlockIndex)];
        const int32 SegIndex = Block.SegmentReferenceIndex;
        if (!IsValidSegmentIndex(SegIndex))
        {
            // A block that names no segment (a decorator may do that) is passed over.
            ++Line.CurrentDialogueBlockIndex;
        }
        else if (!Cursor.IsWaiting(SegIndex, SegmentInfoList[size_t(SegIndex)].DialogueMsgWait, DeltaTime))
        {
            // Reached once the segment's wait is over, so waiting does not build up typing time.
            Cursor.AddStepTime(DeltaTime);
            bool bGoesOn = true;
            switch (SegmentInfoList[size_t(SegIndex)].SegmentType)
            {
            case EQuelvanDialogueSegmentType::Text:
                bGoesOn = TypeTextBlock(Line, Block, SegIndex);
                break;
            case EQuelvanDialogueSegmentType::Image:
            case EQuelvanDialogueSegmentType::PaperFlipbook:
            case EQuelvanDialogueSegmentType::Material:
                bGoesOn = RevealInlineBlock(Line, Block, SegIndex);
                break;
            case EQuelvanDialogueSegmentType::HyperText:
                bGoesOn = RevealHypertextBlock(Line, Block);
                break;
            default:
                // The build makes no blocks of other kinds; one that a decorator pointed elsewhere is
                // passed over rather than holding typing up for good.
                ++Line.CurrentDialogueBlockIndex;
                break;
            }
            if (!bGoesOn)
            {
                return;
            }
            // Placed on each step rather than at the end of the block, so text on later pages
            // stands in its right place from its first character.
            PlaceTypedBlock(Line, Block, SegmentInfoList[size_t(SegIndex)]);
        }
    }
    // The line is done once all its blocks are; a skip in this step has already moved past it.
    if (Cursor.GetLineIndex() == LineIndex && Line.CurrentDialogueBlockIndex >= NumBlocks)
    {
        Cursor.NextLine();
    }
}

// Types the characters that are due and moves on to the next block once the text is whole. Returns
// false when a handler moved the typing, and the caller must then not touch the line or block
// again.
bool UQuelvanDialogueMsgTextBlock::TypeTextBlock(FQuelvanDialogueLineInfo& InOutLine,
                                                 FQuelvanDialogueBlockInfo& InOutBlock, int32 InSegmentIndex)
{
    const uint32 Generation = Cursor.GetGeneration();
    // Handlers may move the typing elsewhere; then this step is over.
    const auto Moved = [this, Generation] { return Cursor.GetGeneration() != Generation || IsGarbage(); };
    // Sound and event come before the speed check, so they start with the segment and not with its
    // first character. The calls repeat on each step; the cursor decides whether they still act.
    PlaySegmentSound(InSegmentIndex);
    TriggerCustomEvent(InSegmentIndex);
    if (Moved())
    {
        return false;
    }
    const int32 Length = InOutBlock.MsgText.Len();
    // Empty text skips the typing and completes the block in this step.
    if (InOutBlock.CurrentCharIndex < Length)
    {
        const float Speed = SaneSpeed(SegmentInfoList[size_t(InSegmentIndex)].DialogueMsgSpeed);
        // A negative speed reveals the rest of the page, not just this block.
        if (Speed < 0.f)
        {
            SkipCurrentDialoguePage();
            Cursor.ClearStepTime();
        }
        else if (Cursor.GetStepTime() >= Speed)
        {
            InOutBlock.CurrentCharIndex += FQuelvanDialogueTypingCursor::CharactersForStep(
                Cursor.GetStepTime(), Speed, Length - InOutBlock.CurrentCharIndex);
            // The time beyond the whole steps is dropped.
            Cursor.ClearStepTime();
            if (UQuelvanTextBlock* TextWidget = Cast<UQuelvanTextBlock>(InOutBlock.Widget.Get()))
            {
                TextWidget->SetVisibility(ESlateVisibility::HitTestInvisible);
                TextWidget->SetText(FText::FromString(
                    InOutBlock.MsgText.Left(FMath::Min(InOutBlock.CurrentCharIndex, Length))));
                BroadcastCharAdvanced(InOutBlock);
                if (Moved())
                {
                    return false;
                }
            }
        }
    }
    // Not an else of the typing above, so the step that types the last character also finishes the
    // block.
    if (InOutBlock.CurrentCharIndex >= Length)
    {
        // Ruby text appears once the text it belongs to is complete. A widget of another kind has
        // no text to set here and is just shown.
        if (UQuelvanTextBlock* Ruby = Cast<UQuelvanTextBlock>(InOutBlock.RubyTextWidget.Get()))
        {
            Ruby->SetText(FText::FromString(InOutBlock.RubyText));
            Ruby->SetVisibility(ESlateVisibility::HitTestInvisible);
        }
        else if (UWidget* RubyWidget = InOutBlock.RubyTextWidget.Get())
        {
            RubyWidget->SetVisibility(ESlateVisibility::HitTestInvisible);
        }
        ++InOutLine.CurrentDialogueBlockIndex;
    }
    return true;
}

// Shows an image, flipbook or material block whole in one step; the typing speed plays no part,
// though the segment's wait does.
bool UQuelvanDialogueMsgTextBlock::RevealInlineBlock(FQuelvanDialogueLineInfo& InOutLine,
                                                     FQuelvanDialogueBlockInfo& InOutBlock,
                                                     int32 InSegmentIndex)
{
    const uint32 Generation = Cursor.GetGeneration();
    const auto Moved = [this, Generation] { return Cursor.GetGeneration() != Generation || IsGarbage(); };
    SetVisibilityIfLive(InOutBlock.Widget, ESlateVisibility::HitTestInvisible);
    PlaySegmentSound(InSegmentIndex);
    TriggerCustomEvent(InSegmentIndex);
    if (Moved())
    {
        return false;
    }
    BroadcastCharAdvanced(InOutBlock);
    // Checked a second time because this broadcast, too, can rebuild the lists that InOutLine
    // lives in.
    if (Moved())
    {
        return false;
    }
    Cursor.ClearStepTime();
    ++InOutLine.CurrentDialogueBlockIndex;
    return true;
}

// Makes nothing visible itself: PlaceTypedBlock, which the caller runs next, shows the background
// button.
bool UQuelvanDialogueMsgTextBlock::RevealHypertextBlock(FQuelvanDialogueLineInfo& InOutLine,
                                                        const FQuelvanDialogueBlockInfo& InBlock)
{
    const uint32 Generation = Cursor.GetGeneration();
    Cursor.ClearStepTime();
    BroadcastCharAdvanced(InBlock);
    if (Cursor.GetGeneration() != Generation || IsGarbage())
    {
        return false;
    }
    // Comes after the check, since the line may be gone once a handler has rebuilt the message.
    ++InOutLine.CurrentDialogueBlockIndex;
    return true;
}

// Without listeners it returns before the copy is made. Callers have to check the generation
// afterwards, because handlers may move the typing.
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

// Moves a block's widget, its background button and its ruby text to their place on the current
// page. X is kept from the slot, so the justification offset survives.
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
    if (Cursor.GetPageIndex() > 0)
    {
        // Worked out from the line and not from the slot's current Y, so repeated steps do not let
        // the block drift. Line Y 420, page offset 400 and top padding 3 give 23.
        Position.Y = InLine.Position.Y - Cursor.GetPageOffsetY() + InSegInfo.PaddingMargin.Top;
    }
    CanvasSlot->SetPosition(Position);
    if (UWidget* Button = InBlock.BackgroundButton.Get())
    {
        // Visible lets the button take clicks, whereas typed text is shown as HitTestInvisible and
        // lets them through.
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

void UQuelvanDialogueMsgTextBlock::PlaySegmentSound(int32 InSegmentIndex)
{
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(InSegmentIndex)];
    // The cursor is asked after the sound is known to exist, so segments without one use nothing
    // up. The index must be valid; TickCurrentBlock checks it.
    if (!Seg.DialogueSound || !Cursor.TakeSound(InSegmentIndex))
    {
        return;
    }
    UGameplayStatics::PlaySound2D(this, Seg.DialogueSound.Get(), Seg.DialogueSoundVolumeMultiplier,
                                  Seg.DialogueSoundPitchMultiplier, Seg.DialogueSoundStartTime, nullptr,
                                  nullptr, true);
}

// Handlers run inside this call, so references into the segment or line lists cannot be relied on
// after it until the generation has been compared.
void UQuelvanDialogueMsgTextBlock::TriggerCustomEvent(int32 InSegmentIndex)
{
    if (!SegmentInfoList[size_t(InSegmentIndex)].EventName || !Cursor.TakeEvent(InSegmentIndex))
    {
        return;
    }
    // A copy: a handler may rebuild the list the segment lives in.
    const FQuelvanDialogueSegmentInfo Copy = SegmentInfoList[size_t(InSegmentIndex)];
    const FString EventName = *Copy.EventName;
    OnCustomEventDelegate.Broadcast(EventName, Copy);
    OnCustomEventDelegateNative.Broadcast(EventName, Copy);
}

void UQuelvanDialogueMsgTextBlock::TickRepeatDialogueMsg(float DeltaTime)
{
    // Lines are left, so the message is neither complete nor ready to repeat.
    if (Cursor.GetLineIndex() < int32(LineInfoList.size()))
    {
        return;
    }
    if (!bIsRepeatDialogueMsg)
    {
        // Typing stops before completion is announced, which lets a handler start it again.
        SetIsStartTickDialogueMsg(false, false);
        OnDialogueMsgCompleteFunction.Broadcast();
        OnDialogueMsgCompleteFunctionNative.Broadcast();
        return;
    }
    if (Cursor.WaitToRepeat(DeltaTime, RepeatDialogueMsgInterval))
    {
        // Restarts from the beginning before the loop is announced, so handlers find the message
        // already reset.
        SetIsStartTickDialogueMsg(true, true);
        OnDialogueMsgLoopFunction.Broadcast();
        OnDialogueMsgLoopFunctionNative.Broadcast();
        Cursor.ClearRepeatTime();
    }
}

void UQuelvanDialogueMsgTextBlock::UpdateAutoNextDialogueMsgPageInterval()
{
    // At least 1, so a message without pages does not divide by zero.
    const int32 Pages = FMath::Max(int32(PageInfoList.size()), 1);
    // Integer division drops the remainder: 100 characters on 3 pages count as 33, and a rate of
    // 0.1 gives 3.3. The limits then apply, so a maximum of 3 makes it 3.
    const float Candidate = float(TotalTextLength / Pages) * AutoNextDialogueMsgPageIntervalRate;
    AutoNextDialogueMsgPageInterval = Candidate < AutoNextDialogueMsgPageIntervalMin
                                          ? AutoNextDialogueMsgPageIntervalMin
                                          : FMath::Min(AutoNextDialogueMsgPageIntervalMax, Candidate);
}

// Hides the blocks and puts the cursor back. Static text returns early, as no typing would bring
// it back into view. The tick flag is left as it is.
void UQuelvanDialogueMsgTextBlock::ResetDialogue()
{
    if (!bIsDialogueMsgText)
    {
        return;
    }
    for (const FQuelvanDialogueLineInfo& Line : LineInfoList)
    {
        for (const FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            HideBlock(Block);
        }
    }
    Cursor.Reset(LineInfoList, int32(SegmentInfoList.size()));
}

// An index outside the page list is ignored without a broadcast.
void UQuelvanDialogueMsgTextBlock::SetDialogueMsgPage(int32 InPageIndex, bool bShouldStartTick)
{
    if (InPageIndex < 0 || InPageIndex >= int32(PageInfoList.size()))
    {
        return;
    }
    // Every page's widgets hide; typing (or a skip) reveals the target page.
    for (const FQuelvanDialoguePageInfo& Page : PageInfoList)
    {
        // EndLineIndex is one past the page's last line; it is capped so that the loop stays
        // inside the line list.
        const int32 End = FMath::Min(Page.EndLineIndex, int32(LineInfoList.size()));
        for (int32 L = FMath::Max(Page.StartLineIndex, 0); L < End; ++L)
        {
            for (const FQuelvanDialogueBlockInfo& Block : LineInfoList[size_t(L)].DialogueBlockInfoList)
            {
                HideBlock(Block);
            }
        }
    }
    Cursor.GoToPage(InPageIndex, PageInfoList, LineInfoList, SegmentInfoList, LineMargin);
    // No reset here, as that would take the cursor off the page just chosen.
    SetIsStartTickDialogueMsg(bShouldStartTick, false);
    const FQuelvanDialogueDialoguePageResult Result{InPageIndex};
    OnSetDialoguePageFunction.Broadcast(Result);
    OnSetDialoguePageFunctionNative.Broadcast(Result);
}

// Past the last page a repeating message wraps to page 0 and any other stays put: on page 2 of 3,
// Next becomes 3, falls back to 2 and nothing happens. Without pages, SetDialogueMsgPage rejects
// the index.
void UQuelvanDialogueMsgTextBlock::NextDialogueMsgPage(bool bShouldStartTick)
{
    const int32 NumPages = int32(PageInfoList.size());
    const int32 CurrentPageIndex = Cursor.GetPageIndex();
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
    if (Cursor.GetPageIndex() > 0)
    {
        SetDialogueMsgPage(Cursor.GetPageIndex() - 1, bShouldStartTick);
    }
}

// Shows what is left of the current page in full and moves the cursor to its end. The skipped
// segments' sounds and events are not started here, and the page end is reported by a later tick.
void UQuelvanDialogueMsgTextBlock::SkipCurrentDialoguePage()
{
    if (!Cursor.IsOnValidPage(PageInfoList))
    {
        return;
    }
    const FQuelvanDialoguePageInfo& Page = PageInfoList[size_t(Cursor.GetPageIndex())];
    const int32 End = FMath::Min(Page.EndLineIndex, int32(LineInfoList.size()));
    // Starts at the current line, since the lines before it are already shown; a half-typed line
    // is completed.
    for (int32 L = FMath::Max(Cursor.GetLineIndex(), 0); L < End; ++L)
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
            // Placed before it is shown, because a block on a later page may still have its
            // laid-out position.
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
    Cursor.SkipToPageEnd(Page);
}

void UQuelvanDialogueMsgTextBlock::SkipDialogue()
{
    const int32 NumPages = int32(PageInfoList.size());
    if (NumPages == 0)
    {
        return;
    }
    if (Cursor.GetPageIndex() != NumPages - 1)
    {
        // Pages in between are passed without being shown. Ticking is switched on so that the end
        // of the last page gets reported.
        SetDialogueMsgPage(NumPages - 1, true);
    }
    SkipCurrentDialoguePage();
}

bool UQuelvanDialogueMsgTextBlock::IsDialogueMsgPageEnd() const
{
    if (!bIsDialogueMsgText || !Cursor.IsOnValidPage(PageInfoList))
    {
        return true;
    }
    return Cursor.GetLineIndex() == PageInfoList[size_t(Cursor.GetPageIndex())].EndLineIndex;
}

// Turns true as soon as the last line is typed, which can be before the completion broadcast, and
// also while a repeating message waits to loop.
bool UQuelvanDialogueMsgTextBlock::IsDialogueMsgCompleted() const
{
    return !bIsDialogueMsgText || Cursor.GetLineIndex() >= int32(LineInfoList.size());
}

// Counts the full text of the page's blocks, typed or not.
int32 UQuelvanDialogueMsgTextBlock::GetCurrentPageTextLength() const
{
    if (!Cursor.IsOnValidPage(PageInfoList))
    {
        return 0;
    }
    const FQuelvanDialoguePageInfo& Page = PageInfoList[size_t(Cursor.GetPageIndex())];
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

// Joins the blocks as they are, with nothing added where a line breaks. An unknown page gives
// empty text.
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

// Hides typed text and rewinds it, while PauseDialogue leaves both the text and the cursor in
// place.
void UQuelvanDialogueMsgTextBlock::StopDialogue()
{
    ResetDialogue();
    SetIsStartTickDialogueMsg(false, false);
}

void UQuelvanDialogueMsgTextBlock::PauseDialogue()
{
    SetIsStartTickDialogueMsg(false, false);
}

// Passes no reset, so typing goes on from where it was paused.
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
// Visits the text widgets that still exist; blocks with a released widget or one of another kind
// are passed over.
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
    // SynchronizeProperties passes the member itself, so the argument may be the very field
    // written next. The copy keeps one steady value for the widgets.
    const FSlateColor Color = InColorAndOpacity;
    ColorAndOpacity = Color;
    // Rich text blocks take their colours from the markup, so here the new colour is stored for
    // the next build.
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

// With bForce the new value also replaces what the markup gave to rich text widgets.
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

// Restyles the widgets without asking for a rebuild: line breaks and positions stay as measured
// with the earlier font until the next one.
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
    // Stored only; widgets already built keep their size until a rebuild or a call to SetFont.
    Font.Size = FontSize;
}

// Sets the alignment inside each text widget. The offset of whole lines changes when the next
// rebuild runs ApplyJustification.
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
    // Does not touch what is shown; SetTextAndRebuildDialogue is the call that does.
    Text = InText;
}

void UQuelvanDialogueMsgTextBlock::SetTextAndRebuildDialogue(FText&& InText)
{
    // Setting equal text again does not restart a message that is being typed.
    if (InText.EqualTo(Text))
    {
        return;
    }
    Text = std::move(InText);
    // The rebuild may wait several ticks for a width, so the old text is removed now rather than
    // left on show.
    ClearChildrenForRebuild();
    RequestRebuildDialogue();
}

void UQuelvanDialogueMsgTextBlock::SetTextAndRebuildDialogue(const FText& InText)
{
    // The temporary copy selects the rvalue overload; passing InText directly would call this same
    // method without end.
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
        // Text that was half typed gets its full content, since no further step will complete it.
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
        // TypeTextBlock reads the speed from the segment on each step, so the change takes effect
        // during typing. Rich text keeps the speeds of its markup unless forced.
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
    // Recomputed at once, so a page wait already in progress uses the new interval.
    UpdateAutoNextDialogueMsgPageInterval();
}
