// The typing cursor on its own: steps in single precision, the state each segment keeps for one typing
// run, page ends once per arrival, and where a page change puts the position and the page offset.
#include "QuelvanDialogueTypingCursor.h"

#include <gtest/gtest.h>

namespace
{
// Three one-line pages; each line has one block of its own segment, whose top padding is given.
struct FThreePages
{
    FThreePages()
    {
        const float Paddings[] = {4.f, 2.f, 0.f};
        for (int32 I = 0; I < 3; ++I)
        {
            FQuelvanDialogueSegmentInfo& Seg = Segments.emplace_back();
            Seg.PaddingMargin.Top = Paddings[I];
            FQuelvanDialogueLineInfo& Line = Lines.emplace_back();
            Line.DialogueBlockInfoList.emplace_back().SegmentReferenceIndex = I;
            Line.CurrentDialogueBlockIndex = 1;
            Line.DialogueBlockInfoList[0].CurrentCharIndex = 3;
            Pages.push_back(FQuelvanDialoguePageInfo{I, I + 1, 30.f});
        }
    }
    std::vector<FQuelvanDialogueSegmentInfo> Segments;
    std::vector<FQuelvanDialogueLineInfo> Lines;
    std::vector<FQuelvanDialoguePageInfo> Pages;
    FMargin LineMargin{30.f, 10.f, 30.f, 5.f};
};
} // namespace

TEST(TypingCursorTest, StepsInSinglePrecisionClampedToWhatIsLeft)
{
    struct FCase
    {
        float Time;
        float Speed;
        int32 Left;
        int32 Expected;
    };
    const FCase Cases[] = {
        {0.5f, 0.1f, 100, 5},
        {0.3f, 0.1f, 100, 3},
        {1.f / 60.f, 0.01f, 100, 1},
        {1.f / 30.f, 0.01f, 100, 3},
        {0.005f, 0.01f, 100, 0},
        {1e9f, 1e-6f, 6, 6},
        {1e30f, 1e-6f, 2147483647, 2147483647},
    };
    for (const FCase& C : Cases)
    {
        EXPECT_EQ(FQuelvanDialogueTypingCursor::CharactersForStep(C.Time, C.Speed, C.Left), C.Expected)
            << C.Time << " / " << C.Speed;
    }
}

TEST(TypingCursorTest, SegmentStateLastsForOneTypingRun)
{
    FThreePages M;
    FQuelvanDialogueTypingCursor Cursor;
    Cursor.Reset(M.Lines, 3);
    // A wait of 1 s at 0.5 s a frame: two frames of waiting, then typing.
    EXPECT_TRUE(Cursor.IsWaiting(0, 1.f, 0.5f));
    EXPECT_TRUE(Cursor.IsWaiting(0, 1.f, 0.5f));
    EXPECT_FALSE(Cursor.IsWaiting(0, 1.f, 0.5f));
    EXPECT_TRUE(Cursor.TakeSound(0));
    EXPECT_FALSE(Cursor.TakeSound(0));
    EXPECT_TRUE(Cursor.TakeEvent(0));
    EXPECT_FALSE(Cursor.TakeEvent(0));
    EXPECT_TRUE(Cursor.TakeSound(1));

    // A page change keeps it; a reset or a rebuild clears it.
    Cursor.GoToPage(0, M.Pages, M.Lines, M.Segments, M.LineMargin);
    EXPECT_FALSE(Cursor.IsWaiting(0, 1.f, 0.5f));
    EXPECT_FALSE(Cursor.TakeSound(0));
    Cursor.Reset(M.Lines, 3);
    EXPECT_TRUE(Cursor.IsWaiting(0, 1.f, 0.5f));
    EXPECT_TRUE(Cursor.TakeSound(0));
    Cursor.Rebuilt(3);
    EXPECT_TRUE(Cursor.TakeSound(0));
    EXPECT_FALSE(Cursor.TakeSound(-1));
}

TEST(TypingCursorTest, PageEndOncePerArrival)
{
    FThreePages M;
    FQuelvanDialogueTypingCursor Cursor;
    Cursor.Reset(M.Lines, 3);
    EXPECT_TRUE(Cursor.TakePageEnd());
    EXPECT_FALSE(Cursor.TakePageEnd());
    // The completion ends the arrival.
    Cursor.EndArrival();
    EXPECT_TRUE(Cursor.TakePageEnd());
    // So does the automatic next page once its interval has passed, and a page change.
    EXPECT_FALSE(Cursor.WaitForNextPage(0.5f, 1.f));
    EXPECT_FALSE(Cursor.TakePageEnd());
    EXPECT_TRUE(Cursor.WaitForNextPage(0.5f, 1.f));
    EXPECT_TRUE(Cursor.TakePageEnd());
    Cursor.GoToPage(1, M.Pages, M.Lines, M.Segments, M.LineMargin);
    EXPECT_TRUE(Cursor.TakePageEnd());
}

TEST(TypingCursorTest, PageChangeMovesThePageUp)
{
    FThreePages M;
    FQuelvanDialogueTypingCursor Cursor;
    Cursor.Reset(M.Lines, 3);
    const uint32 Generation = Cursor.GetGeneration();
    // Page 0's height less the margins' difference, page 0's smallest top padding, and page 1's own.
    Cursor.GoToPage(1, M.Pages, M.Lines, M.Segments, M.LineMargin);
    EXPECT_EQ(Cursor.GetPageIndex(), 1);
    EXPECT_EQ(Cursor.GetLineIndex(), 1);
    EXPECT_FLOAT_EQ(Cursor.GetPageOffsetY(), 25.f + 4.f + 2.f);
    EXPECT_NE(Cursor.GetGeneration(), Generation);
    EXPECT_FALSE(Cursor.IsAtPageEnd(M.Pages[1]));

    // Only the target page's lines start again; the last page keeps its own padding.
    M.Lines[1].CurrentDialogueBlockIndex = 1;
    M.Lines[2].CurrentDialogueBlockIndex = 1;
    Cursor.GoToPage(2, M.Pages, M.Lines, M.Segments, M.LineMargin);
    EXPECT_FLOAT_EQ(Cursor.GetPageOffsetY(), 50.f + 4.f + 2.f);
    EXPECT_EQ(M.Lines[1].CurrentDialogueBlockIndex, 1);
    EXPECT_EQ(M.Lines[2].CurrentDialogueBlockIndex, 0);
    EXPECT_EQ(M.Lines[2].DialogueBlockInfoList[0].CurrentCharIndex, 0);

    Cursor.SkipToPageEnd(M.Pages[2]);
    EXPECT_TRUE(Cursor.IsAtPageEnd(M.Pages[2]));
    Cursor.Reset(M.Lines, 3);
    EXPECT_EQ(Cursor.GetPageIndex(), 0);
    EXPECT_EQ(Cursor.GetPageOffsetY(), 0.f);
    EXPECT_EQ(M.Lines[1].CurrentDialogueBlockIndex, 0);
}
