/*
 * Keeps the typing position of a message, while the caller owns the pages, lines and segments and
 * passes them in. Reset and GoToPage also write into the caller's line records, setting block and
 * character indices back to 0. The timers only add up the time handed to them and compare it with
 * an interval, so typing advances through calls alone.
 */
#include "QuelvanDialogueTypingCursor.h"

#include <cmath>

namespace
{
constexpr float NearlyZero = 1e-8f;

// The smallest top padding of the segments of a line's blocks that have one.
bool FindLineTopPadding(const std::vector<FQuelvanDialogueSegmentInfo>& Segments,
                        const FQuelvanDialogueLineInfo& Line, float& OutPadding)
{
    // OutPadding is written only when a padding is found; on false the caller's value is
    // untouched.
    bool bFound = false;
    for (const FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
    {
        const int32 Index = Block.SegmentReferenceIndex;
        if (Index < 0 || size_t(Index) >= Segments.size())
        {
            continue;
        }
        const float Top = Segments[size_t(Index)].PaddingMargin.Top;
        // The first padding that is not zero is taken whatever its size, later ones only if
        // smaller: tops of 0, 6 and 4 give 4.
        if (FMath::Abs(Top) > NearlyZero && (!bFound || Top < OutPadding))
        {
            OutPadding = Top;
            bFound = true;
        }
    }
    return bFound;
}

// The lines of a page that exist.
template <typename TLines, typename Fn>
void ForEachLineOf(const FQuelvanDialoguePageInfo& Page, TLines& Lines, Fn&& Visit)
{
    // The end line is exclusive and cut to the list: start 2 and end 9 with 5 lines visit 2, 3 and
    // 4.
    const int32 End = FMath::Min(Page.EndLineIndex, int32(Lines.size()));
    for (int32 L = FMath::Max(Page.StartLineIndex, 0); L < End; ++L)
    {
        Visit(Lines[size_t(L)]);
    }
}
} // namespace

void FQuelvanDialogueTypingCursor::Rebuilt(int32 NumSegments)
{
    // Assigning instead of resizing also clears the entries that already existed. The clamp keeps
    // a negative count from turning into a huge size_t.
    Segments.assign(size_t(FMath::Max(NumSegments, 0)), FSegmentState());
    ++Generation;
}

void FQuelvanDialogueTypingCursor::Reset(std::vector<FQuelvanDialogueLineInfo>& InOutLines, int32 NumSegments)
{
    for (FQuelvanDialogueLineInfo& Line : InOutLines)
    {
        Line.CurrentDialogueBlockIndex = 0;
        for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            Block.CurrentCharIndex = 0;
        }
    }
    Segments.assign(size_t(FMath::Max(NumSegments, 0)), FSegmentState());
    LineIndex = 0;
    PageIndex = 0;
    StepTime = 0.f;
    RepeatTime = 0.f;
    PageOffsetY = 0.f;
    PageEndTime = 0.f;
    bPageEndReported = false;
    // Raised, never set back to 0, so a step that remembered the earlier value sees that the
    // position moved.
    ++Generation;
}

void FQuelvanDialogueTypingCursor::GoToPage(int32 InPageIndex,
                                            const std::vector<FQuelvanDialoguePageInfo>& Pages,
                                            std::vector<FQuelvanDialogueLineInfo>& InOutLines,
                                            const std::vector<FQuelvanDialogueSegmentInfo>& InSegments,
                                            const FMargin& LineMargin)
{
    // Only the page end state is cleared here; StepTime, RepeatTime and the per-segment state stay
    // as they are.
    PageEndTime = 0.f;
    bPageEndReported = false;
    ++Generation;

    PageOffsetY = 0.f;
    for (int32 K = 0; K < InPageIndex; ++K)
    {
        // Two earlier pages of height 100 with a bottom margin of 8 and a top margin of 3 give 2 *
        // (100 + 8 - 3) = 210.
        PageOffsetY += Pages[size_t(K)].PageHeight + LineMargin.Bottom - LineMargin.Top;
    }
    const FQuelvanDialoguePageInfo& Target = Pages[size_t(InPageIndex)];
    PageIndex = InPageIndex;
    LineIndex = Target.StartLineIndex;

    for (int32 K = 0; K < InPageIndex; ++K)
    {
        ForEachLineOf(Pages[size_t(K)], InOutLines,
                      [this, &InSegments](const FQuelvanDialogueLineInfo& Line)
                      {
                          float Padding = 0.f;
                          if (FindLineTopPadding(InSegments, Line, Padding))
                          {
                              PageOffsetY += Padding;
                          }
                      });
    }
    bool bAdjustmentFound = false;
    float Adjustment = 0.f;
    ForEachLineOf(Target, InOutLines,
                  [&](FQuelvanDialogueLineInfo& Line)
                  {
                      Line.CurrentDialogueBlockIndex = 0;
                      for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
                      {
                          Block.CurrentCharIndex = 0;
                      }
                      // Every line of the page is set back to its start, but only the first one
                      // with a top padding supplies the adjustment.
                      if (!bAdjustmentFound)
                      {
                          bAdjustmentFound = FindLineTopPadding(InSegments, Line, Adjustment);
                      }
                  });
    // The last page keeps its lines where they are.
    if (bAdjustmentFound && InPageIndex + 1 < int32(Pages.size()))
    {
        PageOffsetY += Adjustment;
    }
}

bool FQuelvanDialogueTypingCursor::IsWaiting(int32 SegmentIndex, float Wait, float DeltaTime)
{
    if (SegmentIndex < 0)
    {
        return false;
    }
    if (size_t(SegmentIndex) >= Segments.size())
    {
        Segments.resize(size_t(SegmentIndex) + 1);
    }
    float& Waited = Segments[size_t(SegmentIndex)].WaitedTime;
    // The time is added after the comparison, so the call that fills the wait still returns true:
    // a wait of 0.5 with steps of 0.25 gives true, true, then false. A wait of 0 never holds
    // typing up.
    if (Waited < Wait)
    {
        Waited += DeltaTime;
        return true;
    }
    return false;
}

// Shared by TakeSound and TakeEvent, which differ only in the flag they pass. A negative index is
// refused without marking anything, and an index past the end grows the list with fresh states.
bool FQuelvanDialogueTypingCursor::Take(int32 SegmentIndex, bool FSegmentState::*Flag)
{
    if (SegmentIndex < 0)
    {
        return false;
    }
    if (size_t(SegmentIndex) >= Segments.size())
    {
        Segments.resize(size_t(SegmentIndex) + 1);
    }
    bool& Done = Segments[size_t(SegmentIndex)].*Flag;
    if (Done)
    {
        return false;
    }
    Done = true;
    return true;
}

int32 FQuelvanDialogueTypingCursor::CharactersForStep(float Time, float SecondsPerCharacter, int32 Left)
{
    // 0.35 s at 0.1 s a character make 3 characters, or 2 if only 2 are left; a negative quotient
    // gives 0.
    const float Steps = std::floor(Time / SecondsPerCharacter);
    // Clamped in floating point first, so no step can overflow.
    return Steps >= float(Left) ? Left : FMath::Max(0, int32(Steps));
}

bool FQuelvanDialogueTypingCursor::TakePageEnd()
{
    if (bPageEndReported)
    {
        return false;
    }
    bPageEndReported = true;
    return true;
}

bool FQuelvanDialogueTypingCursor::WaitForNextPage(float DeltaTime, float Interval)
{
    PageEndTime += DeltaTime;
    if (Interval <= PageEndTime)
    {
        // Time beyond the interval is dropped, not carried into the next page's wait.
        PageEndTime = 0.f;
        bPageEndReported = false;
        return true;
    }
    return false;
}

bool FQuelvanDialogueTypingCursor::WaitToRepeat(float DeltaTime, float Interval)
{
    // Unlike WaitForNextPage this leaves its timer standing, so it keeps returning true for the
    // same interval until ClearRepeatTime or Reset.
    RepeatTime += DeltaTime;
    return Interval <= RepeatTime;
}
