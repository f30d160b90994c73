#pragma once

#include "QuelvanDialogueLineInfo.h"

// Where typing stands in a built message and what it has done on the way: the shown page and the line
// being typed (each line's next block and each block's shown characters live in the line and block
// records, which scripts see), the time gathered toward the next step, at a page end and after the
// completion of a repeating message, how far the shown page is moved up, and per segment the time
// waited and whether its sound played and its event was reported.
//
// Invariants: while the page is valid, its start line <= the line index <= its end line, and the line
// index equals the end line once the page is shown whole. The per-segment state lasts for one typing
// run: a reset (and a rebuild) clears it, a page change keeps it, so a page shown again neither waits nor
// sounds again. The generation changes whenever the position is moved from outside a typing step (a
// rebuild, a reset, a page change), so a step whose handlers moved it can tell. The end of a page is
// reported once per arrival; an arrival ends with a page change, a reset, the automatic next page or the
// completion of the message.
class FQuelvanDialogueTypingCursor
{
public:
    // A new build of NumSegments segments: typing state of the segments cleared, the position kept.
    void Rebuilt(int32 NumSegments);
    // Back to the start of page 0, every line's and block's typing index at 0, every segment's state
    // cleared, every timer at 0.
    void Reset(std::vector<FQuelvanDialogueLineInfo>& InOutLines, int32 NumSegments);
    // Shows a page from its start (the index is valid): the lines of the page back at their start, the
    // page moved up by the height of the pages before it and their lines' top paddings.
    void GoToPage(int32 PageIndex, const std::vector<FQuelvanDialoguePageInfo>& Pages,
                  std::vector<FQuelvanDialogueLineInfo>& InOutLines,
                  const std::vector<FQuelvanDialogueSegmentInfo>& Segments, const FMargin& LineMargin);
    // The whole page shows: the position goes to its end.
    void SkipToPageEnd(const FQuelvanDialoguePageInfo& Page) { LineIndex = Page.EndLineIndex; }
    // The typed line is done.
    void NextLine() { ++LineIndex; }

    int32 GetLineIndex() const { return LineIndex; }
    int32 GetPageIndex() const { return PageIndex; }
    float GetPageOffsetY() const { return PageOffsetY; }
    uint32 GetGeneration() const { return Generation; }
    bool IsOnValidPage(const std::vector<FQuelvanDialoguePageInfo>& Pages) const
    {
        return PageIndex >= 0 && PageIndex < int32(Pages.size());
    }
    bool IsAtPageEnd(const FQuelvanDialoguePageInfo& Page) const { return LineIndex >= Page.EndLineIndex; }

    // A segment's wait before its first character: true (and the time counted) while it lasts.
    bool IsWaiting(int32 SegmentIndex, float Wait, float DeltaTime);
    // True the first time it is asked in a typing run, for each segment.
    bool TakeSound(int32 SegmentIndex) { return Take(SegmentIndex, &FSegmentState::bSoundPlayed); }
    bool TakeEvent(int32 SegmentIndex) { return Take(SegmentIndex, &FSegmentState::bEventReported); }

    // Time toward the next typing step.
    void AddStepTime(float DeltaTime) { StepTime += DeltaTime; }
    void ClearStepTime() { StepTime = 0.f; }
    float GetStepTime() const { return StepTime; }
    // The characters a step reveals: floor(time / seconds per character) in single precision, as the
    // times are kept, clamped to the Left characters that remain (0.5 s at 0.1 s a character make 5).
    static int32 CharactersForStep(float Time, float SecondsPerCharacter, int32 Left);

    // True once per arrival at a page end: the first call reports it.
    bool TakePageEnd();
    // The arrival is over (the message completed); the next arrival reports the end again.
    void EndArrival() { bPageEndReported = false; }
    // Time waited at a page end toward the automatic next page; true once it reached the interval (the
    // wait and the arrival are then over).
    bool WaitForNextPage(float DeltaTime, float Interval);
    // A page end that waits for a click: the timer shows it is known.
    void HoldAtPageEnd() { PageEndTime = 0.01f; }
    // Time waited after the completion of a repeating message; true once it reached the interval.
    bool WaitToRepeat(float DeltaTime, float Interval);
    void ClearRepeatTime() { RepeatTime = 0.f; }

private:
    struct FSegmentState
    {
        float WaitedTime = 0.f;
        bool bSoundPlayed = false;
        bool bEventReported = false;
    };
    bool Take(int32 SegmentIndex, bool FSegmentState::*Flag);

    int32 LineIndex = 0;
    int32 PageIndex = 0;
    float StepTime = 0.f;
    float RepeatTime = 0.f;
    float PageEndTime = 0.f;
    float PageOffsetY = 0.f;
    bool bPageEndReported = false;
    uint32 Generation = 0;
    std::vector<FSegmentState> Segments;
};
