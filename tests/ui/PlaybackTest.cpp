// Typing a message out frame by frame: speeds, waits, pages, skip, repeat, the automatic next page, the
// appearance setters and the edge cases that could stall, overrun or repeat typing.
#include "MsgBlockFixture.h"

#include "QuelvanFileSystem.h"
#include "media/AudioDevice.h"
#include "object/SoftObjectPath.h"
#include "world/WorldSettings.h"

namespace
{
// Records the block's events in order.
class FEventLog
{
public:
    // The handlers capture the address of the log, so it must not be copied or moved, and it must
    // live as long as frames are run on the block. Page events carry their index, as in "end0" or
    // "page1", and a custom event reads "event:Door:open".
    explicit FEventLog(UQuelvanDialogueMsgTextBlock& Block)
    {
        Block.OnDialoguePageEndFunctionNative.AddLambda([this](const FQuelvanDialogueDialoguePageResult& R)
                                                        { Add("end" + std::to_string(R.PageIndex)); });
        Block.OnSetDialoguePageFunctionNative.AddLambda([this](const FQuelvanDialogueDialoguePageResult& R)
                                                        { Add("page" + std::to_string(R.PageIndex)); });
        Block.OnDialogueMsgCompleteFunctionNative.AddLambda([this] { Add("complete"); });
        Block.OnDialogueMsgLoopFunctionNative.AddLambda([this] { Add("loop"); });
        Block.OnRebuildDialogueDelegateNative.AddLambda([this] { Add("rebuild"); });
        Block.OnCustomEventDelegateNative.AddLambda(
            [this](const FString& Name, const FQuelvanDialogueSegmentInfo& Seg)
            { Add("event:" + Name.ToUtf8() + ":" + Seg.EventPayload.ToUtf8()); });
    }
    void Add(std::string Entry) { Entries.push_back(std::move(Entry)); }
    // Empties the log, so a check sees only what came after the last Take. Called without using
    // the result, it drops events of the setup such as "rebuild".
    std::vector<std::string> Take()
    {
        std::vector<std::string> Out;
        Out.swap(Entries);
        return Out;
    }
    std::vector<std::string> Entries;
};

using Events = std::vector<std::string>;

class PlaybackTest : public MsgBlockFixture
{
protected:
    // Frames until the page end is reported (at most Limit).
    int32 FramesUntilPageEnd(FEventLog& Log, float Dt, int32 Limit = 100000)
    {
        for (int32 I = 1; I <= Limit; ++I)
        {
            Frame(Dt);
            for (const std::string& E : Log.Entries)
            {
                // Matches only at the start of the entry, so "end0" counts and "event:Door:open"
                // does not.
                if (E.rfind("end", 0) == 0)
                {
                    return I;
                }
            }
        }
        return -1;
    }
    const char* ThreePages = "<text>one</text><p/><text>two</text><p/><text>six</text>";
};
} // namespace

TEST_F(PlaybackTest, CharactersPerFrameFollowTheFrameRate)
{
    struct FCase
    {
        float Dt;
        std::vector<std::string> Expected;
    };
    // At 0.01 s per character, 1/60 s is enough for one character and 1/30 s for three. The rest
    // of a frame's time is not carried over: two frames of 1/60 s add up to 0.033 s, yet show two
    // characters and not three. The last step stops at the text's end.
    const FCase Cases[] = {
        {1.f / 60.f, {"a", "ab", "abc", "abcd", "abcde", "abcdef", "abcdefg"}},
        {1.f / 30.f, {"abc", "abcdef", "abcdefg", "abcdefg"}},
    };
    for (const FCase& Case : Cases)
    {
        Show("<text>abcdefg</text>");
        EXPECT_EQ(Shown(), "");
        for (const std::string& Expected : Case.Expected)
        {
            Frame(Case.Dt);
            EXPECT_EQ(Shown(), Expected) << "at " << 1.f / Case.Dt << " frames per second";
        }
    }
}

TEST_F(PlaybackTest, TimeDilationOfTheWorldAndTheBlock)
{
    struct FCase
    {
        float WorldDilation;
        float Custom;
        bool bIgnore;
        int32 CharsAfterOneFrame;
    };
    // 1/30 s a frame at 0.01 s per character: 3 characters undilated.
    const FCase Cases[] = {{1.f, 1.f, false, 3},
                           {0.5f, 1.f, false, 1},
                           {0.5f, 2.f, false, 3},
                           {1.f, 2.f, false, 6},
                           {0.5f, 2.f, true, 3}};
    for (const FCase& Case : Cases)
    {
        // The two factors multiply: 1/30 s at 0.5 leaves 0.0167 s and one character, a block
        // factor of 2 on top brings back three, and 2 alone gives 0.067 s and six.
        World->GetWorldSettings()->SetTimeDilation(Case.WorldDilation);
        Block->CustomTimeDilation = Case.Custom;
        Block->bIgnoreTimeDilation = Case.bIgnore;
        Show("<text>abcdefghijkl</text>");
        Frame(1.f / 30.f);
        EXPECT_EQ(int32(Shown().size()), Case.CharsAfterOneFrame)
            << Case.WorldDilation << " " << Case.Custom << " " << Case.bIgnore;
    }
    World->GetWorldSettings()->SetTimeDilation(1.f);
}

TEST_F(PlaybackTest, SegmentWaitsOnceBeforeItsFirstCharacter)
{
    // 10 characters a line: the waiting segment spans two lines.
    Size = FVector2D(160.f, 1000.f);
    Show("<text>ab</text><text wait='2'>cdefghijklmn</text><p/><text>z</text>");
    // One character a frame, so the third frame would be the first to reach the waiting segment.
    Frames(2);
    EXPECT_EQ(Shown(), "ab");
    // 2 s of waiting at 0.5 s a frame, then the next frame types.
    Frames(4, 0.5f);
    EXPECT_EQ(Shown(), "ab");
    // 0.02 s types two characters, and nothing of the 2 s spent waiting is turned into typing.
    Frame(0.02f);
    EXPECT_EQ(Shown(), "abcd");
    // The second line of the segment does not wait again.
    Frames(20);
    EXPECT_EQ(Shown(), "abcdefghij|klmn");

    // Page 0 again: shown from its start without waiting.
    Block->SetDialogueMsgPage(0, true);
    Frames(3);
    // The third character belongs to the waiting segment, so seeing it after three frames shows
    // that the wait was left out. After StartDialogue the same three frames stop at "ab".
    EXPECT_EQ(Shown(), "abc");
    // A reset waits again.
    Block->StartDialogue();
    Frames(3);
    EXPECT_EQ(Shown(), "ab");
}

TEST_F(PlaybackTest, NegativeSpeedShowsTheRestOfThePageAndTheEndFollows)
{
    FEventLog Log(*Block);
    Show("<text>ab</text><text speed='-1'>cdef</text><text>gh</text><p/><text>next</text>");
    Log.Take();
    Frames(2);
    EXPECT_EQ(Shown(), "ab");
    // One frame fills the negative segment and also "gh" behind it, which has an ordinary speed,
    // but it does not cross into the next page. The end is left to the frame after.
    Frame();
    EXPECT_EQ(Shown(), "abcdefgh");
    EXPECT_TRUE(Log.Take().empty());
    Frame();
    EXPECT_EQ(Log.Take(), (Events{"end0"}));
}

TEST_F(PlaybackTest, MiddlePageEndWaitsForNextPage)
{
    // Without this the page would turn by itself during the hundred frames below.
    Block->bIsAutoNextDialogueMsgPage = false;
    FEventLog Log(*Block);
    Show(ThreePages);
    EXPECT_EQ(Log.Take(), (Events{"rebuild"}));
    EXPECT_EQ(Block->GetNumPage(), 3);
    Block->NextDialogueMsgPage(true);
    EXPECT_EQ(Log.Take(), (Events{"page1"}));
    // Three characters, then the end in the next frame.
    EXPECT_EQ(FramesUntilPageEnd(Log, 1.f / 60.f), 4);
    EXPECT_EQ(Log.Take(), (Events{"end1"}));
    Frames(100);
    EXPECT_TRUE(Log.Take().empty());
    // A middle page that has ended keeps ticking and is not complete; only the last page stops the
    // block.
    EXPECT_TRUE(Block->IsTickable());
    EXPECT_TRUE(Block->IsDialogueMsgPageEnd());
    EXPECT_FALSE(Block->IsDialogueMsgCompleted());
    EXPECT_EQ(Shown(), "two");

    Block->NextDialogueMsgPage(true);
    EXPECT_EQ(Log.Take(), (Events{"page2"}));
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Block->IsDialogueMsgPageEnd());
}

TEST_F(PlaybackTest, LastPageReportsEndThenCompletionAndStops)
{
    FEventLog Log(*Block);
    Show("<text>abc</text>");
    Log.Take();
    // Three frames type, and the fourth goes to the empty block that closes a message. A middle
    // page has no such block, so there the end comes a frame earlier.
    Frames(4);
    EXPECT_TRUE(Log.Take().empty());
    Frame();
    EXPECT_EQ(Log.Take(), (Events{"end0", "complete"}));
    EXPECT_FALSE(Block->IsTickable());
    EXPECT_TRUE(Block->IsDialogueMsgCompleted());
    EXPECT_EQ(Shown(), "abc");
}

TEST_F(PlaybackTest, RepeatingMessageRestartsAfterItsInterval)
{
    Block->bIsRepeatDialogueMsg = true;
    Block->RepeatDialogueMsgInterval = 1.f;
    FEventLog Log(*Block);
    Show("<text>ab</text>");
    Log.Take();
    // At 0.25 s a frame the first types both letters, the second passes the closing empty block
    // and the third reports the end. That frame and the next two make 0.75 s, so the loop comes
    // with the one after, at 1 s. No "complete" is sent while repeating.
    Frames(3, 0.25f);
    EXPECT_EQ(Log.Take(), (Events{"end0"}));
    // The frame of the end already counts toward the interval.
    Frames(2, 0.25f);
    EXPECT_TRUE(Log.Take().empty());
    EXPECT_EQ(Shown(), "ab");
    Frame(0.25f);
    EXPECT_EQ(Log.Take(), (Events{"loop"}));
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Block->IsTickable());
    Frame(0.25f);
    EXPECT_EQ(Shown(), "ab");
}

TEST_F(PlaybackTest, PagingAtTheEdges)
{
    FEventLog Log(*Block);
    Show(ThreePages);
    Block->SetDialogueMsgPage(2, false);
    Log.Take();
    Block->NextDialogueMsgPage(true);
    // Without repeat, going past the last page does nothing, and an index outside 0 to 2 is
    // ignored: no event and no change of page.
    Block->SetDialogueMsgPage(3, true);
    Block->SetDialogueMsgPage(-1, true);
    EXPECT_TRUE(Log.Take().empty());
    EXPECT_EQ(Block->GetCurrentPageIndex(), 2);

    Block->bIsRepeatDialogueMsg = true;
    // With repeat on, the step after the last page leads to page 0, but going back from page 0
    // does not lead to the last.
    Block->NextDialogueMsgPage(true);
    EXPECT_EQ(Log.Take(), (Events{"page0"}));
    Block->PrevDialogueMsgPage(true);
    EXPECT_TRUE(Log.Take().empty());
    // An unchanged page is still reported.
    Block->SetDialogueMsgPage(0, true);
    EXPECT_EQ(Log.Take(), (Events{"page0"}));
    // Gives the whole text of a page that is neither current nor typed yet, and an empty text for
    // an index out of range.
    EXPECT_EQ(Block->GetPageTextByIndex(1).ToString(), FString("two"));
    EXPECT_TRUE(Block->GetPageTextByIndex(5).IsEmpty());
}

TEST_F(PlaybackTest, AutomaticNextPageWaitsByTheAveragePageLength)
{
    const std::string Page(300, 'a');
    Show("<text>" + Page + "</text><p/><text>" + Page + "</text><p/><text>" + Page + "</text>");
    EXPECT_EQ(Block->GetTextLength(), 900);
    // 900 characters on three pages average 300, which at 0.01 s each makes 3 s. The cases below
    // show the upper bound: 250 characters give 2.5 s, but 5000 give 10 s instead of 50.
    EXPECT_FLOAT_EQ(Block->GetAutoNextDialogueMsgPageInterval(), 3.f);
    FEventLog Log(*Block);
    Block->SkipCurrentDialoguePage();
    Frame(0.5f);
    EXPECT_EQ(Log.Take(), (Events{"end0"}));
    // 0.5 s counted in the frame of the end, then five more.
    Frames(4, 0.5f);
    // The waited time is now 0.5 + 4 * 0.5 = 2.5 s, and the next frame reaches 3 s. These sums are
    // exact in a float, so the frame of the turn is certain.
    EXPECT_TRUE(Log.Take().empty());
    Frame(0.5f);
    EXPECT_EQ(Log.Take(), (Events{"page1"}));
    EXPECT_EQ(Block->GetCurrentPageIndex(), 1);

    struct FCase
    {
        int32 Chars;
        float Interval;
    };
    for (const FCase& Case : {FCase{100, 1.f}, FCase{250, 2.5f}, FCase{5000, 10.f}})
    {
        Show("<text>" + std::string(size_t(Case.Chars), 'b') + "</text>");
        EXPECT_FLOAT_EQ(Block->GetAutoNextDialogueMsgPageInterval(), Case.Interval) << Case.Chars;
    }
}

TEST_F(PlaybackTest, PageEndIsReportedOncePerArrivalEvenWithoutTime)
{
    FEventLog Log(*Block);
    Show(ThreePages);
    Block->SkipCurrentDialoguePage();
    Log.Take();
    // Frames without time cannot reach the automatic next page either, so the ten of them stay on
    // the ended page and must not repeat its end.
    Frames(10, 0.f);
    EXPECT_EQ(Log.Take(), (Events{"end0"}));
    // Another arrival is reported again.
    Block->SetDialogueMsgPage(0, true);
    // Skipping is needed here because frames of zero length type nothing.
    Block->SkipCurrentDialoguePage();
    Log.Take();
    Frames(3, 0.f);
    EXPECT_EQ(Log.Take(), (Events{"end0"}));
}

TEST_F(PlaybackTest, NearZeroSpeedTypesAsTheSmallestSpeed)
{
    FQuelvanDialogueSegmentInfoStyle Style;
    Style.StyleName = FName("Still");
    Style.DialogueMsgSpeed = {1e-9f};
    Block->SegmentStyleList = {Style};
    // Zero must not become a division by zero, and a value just below zero must not count as
    // negative, which would show "gh" as well. All three end up at a tiny positive speed, so one
    // frame asks for far more than six characters and is cut to the block.
    for (const char* Markup : {"<text speed='0'>abcdef</text><text>gh</text>",
                               "<text speed='-0.000000001'>abcdef</text><text>gh</text>",
                               "<text style='Still'>abcdef</text><text>gh</text>"})
    {
        Show(Markup);
        Frame();
        // The whole first block in one step, and no skip of the page.
        EXPECT_EQ(Shown(), "abcdef") << Markup;
    }
    // The smallest speed is stored in place of 0, both in the block and in the segments already
    // made.
    Block->SetDialogueMsgSpeed(0.f, true);
    EXPECT_FLOAT_EQ(Block->DialogueMsgSpeed, 1e-6f);
    EXPECT_FLOAT_EQ(Block->GetSegmentInfoList()[0].DialogueMsgSpeed, 1e-6f);
}

TEST_F(PlaybackTest, HugeStepIsClampedToTheBlock)
{
    Show("<text speed='0.000001'>abcdef</text><text>gh</text>");
    // 1e9 s at 0.000001 s per character asks for 1e15 characters, far more than an int32 holds.
    // The step has to be cut to the block's six before it serves as an index, and the time left
    // over does not start the next block.
    Frame(1e9f);
    EXPECT_EQ(Shown(), "abcdef");
    EXPECT_EQ(Block->GetLineInfoList()[0].DialogueBlockInfoList[0].CurrentCharIndex, 6);
}

TEST_F(PlaybackTest, EmptyMessageCompletesOnItsSecondTypingTick)
{
    FEventLog Log(*Block);
    Show("");
    EXPECT_EQ(Log.Take(), (Events{"rebuild"}));
    // The first tick passes the empty block that closes a message, and the second finds the end. A
    // message with text ends the same way after its last character.
    Frame();
    EXPECT_TRUE(Log.Take().empty());
    Frame();
    EXPECT_EQ(Log.Take(), (Events{"end0", "complete"}));
}

TEST_F(PlaybackTest, BlockWithoutSegmentIsPassedOver)
{
    Show("<text>ab</text><text>cd</text>");
    // As a decorator may leave it: the records are the block's own, so only a cast reaches them here.
    const_cast<FQuelvanDialogueBlockInfo&>(Block->GetLineInfoList().at(0).DialogueBlockInfoList.at(0))
        .SegmentReferenceIndex = 99;
    // The first block can no longer name its segment, so it stays empty, but typing must go on to
    // the next one and not stall there.
    Frames(3);
    EXPECT_EQ(Shown(), "cd");
    Block->SkipCurrentDialoguePage();
    EXPECT_EQ(Shown(), "cd");
}

TEST_F(PlaybackTest, SkipShowsTheLastPageWithoutEvents)
{
    FEventLog Log(*Block);
    int32 Advanced = 0;
    Block->OnCharAdvancedDelegateNative.AddLambda([&Advanced](const FQuelvanDialogueBlockInfo&)
                                                  { ++Advanced; });
    Show("<text>one</text><p/><text eventName='Boom'>two</text><text ruby.text='r'>x</text>");
    Log.Take();
    Block->SkipDialogue();
    // The turn to the last page is still reported; the custom event "Boom" and the calls per
    // character are not.
    EXPECT_EQ(Log.Take(), (Events{"page1"}));
    EXPECT_EQ(Shown(), "twox");
    const FQuelvanDialogueBlockInfo& Ruby = Block->GetLineInfoList().at(1).DialogueBlockInfoList.at(1);
    const UTextBlock* RubyWidget = Cast<UTextBlock>(Ruby.RubyTextWidget.Get());
    ASSERT_NE(RubyWidget, nullptr);
    EXPECT_EQ(RubyWidget->GetText().ToString(), FString("r"));
    EXPECT_EQ(RubyWidget->GetVisibility(), ESlateVisibility::HitTestInvisible);
    EXPECT_EQ(Advanced, 0);
    // Skipping also passes the closing empty block, so the end and the completion come in the very
    // next frame, still without "Boom".
    Frame();
    EXPECT_EQ(Log.Take(), (Events{"end1", "complete"}));
}

TEST_F(PlaybackTest, SoundsAndCustomEventsOncePerTypingRun)
{
    TObjectPtr<USoundWave> Beep = NewObject<USoundWave>();
    FAssetRegistry::RegisterObject(FString("/Game/Audio/Beep.Beep"), Beep);
    // The audio device is shared, so sounds started by an earlier test would upset the counts
    // below.
    FAudioDevice::Get().Reset();
    FEventLog Log(*Block);
    Show("<text sound='/Game/Audio/Beep.Beep' soundVolume='0.5' soundPitch='2' eventName='Door' "
         "eventPayload='open'>abc</text>");
    Log.Take();
    Frames(3);
    // Three frames type three characters, yet the event and the sound come once, with the segment
    // and not with its letters.
    EXPECT_EQ(Log.Take(), (Events{"event:Door:open"}));
    ASSERT_EQ(FAudioDevice::Get().GetStartedSounds().size(), 1u);
    const FAudioDeviceStartedSound& Started = FAudioDevice::Get().GetStartedSounds()[0];
    EXPECT_EQ(Started.Sound.Get(), Beep.Get());
    EXPECT_FLOAT_EQ(Started.VolumeMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(Started.PitchMultiplier, 2.f);
    EXPECT_TRUE(Started.bIsUISound);
    // A page shown again stays quiet; a new typing run sounds again.
    Block->SetDialogueMsgPage(0, true);
    Frames(3);
    EXPECT_EQ(Log.Take(), (Events{"page0"}));
    Block->StartDialogue();
    Frames(3);
    EXPECT_EQ(Log.Take(), (Events{"event:Door:open"}));
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 2u);
    FAssetRegistry::Unregister(FString("/Game/Audio/Beep.Beep"));
}

TEST_F(PlaybackTest, SetTextAndRebuildComparesExactly)
{
    FEventLog Log(*Block);
    Show("<text>Hello</text>");
    const int32 Children = Block->GetChildrenCount();
    Log.Take();
    // An equal text changes nothing: the widgets stay and no rebuild is asked for. A difference in
    // case alone counts as a new text, and then the old widgets go at once, before the rebuild
    // runs.
    Block->SetTextAndRebuildDialogue(FText::FromString(FString("<text>Hello</text>")));
    EXPECT_FALSE(Block->IsRebuildDialogueRequested());
    EXPECT_EQ(Block->GetChildrenCount(), Children);
    Block->SetTextAndRebuildDialogue(FText::FromString(FString("<text>hello</text>")));
    EXPECT_TRUE(Block->IsRebuildDialogueRequested());
    EXPECT_EQ(Block->GetChildrenCount(), 0);
    // Without a width the rebuild waits.
    Block->SetCachedGeometry(FGeometry());
    // The request stays open over these frames, and the first frame with a width answers it with a
    // single rebuild.
    Frames(3);
    EXPECT_TRUE(Log.Take().empty());
    Block->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(560.f, 1000.f)));
    Frame();
    EXPECT_EQ(Log.Take(), (Events{"rebuild"}));
}

TEST_F(PlaybackTest, HandlersMayTurnThePageFromThePageEnd)
{
    Block->bIsAutoNextDialogueMsgPage = false;
    FEventLog Log(*Block);
    // The page turns while the block is still reporting the end of the old one, so the block must
    // not go on afterwards as if that page were current. With the automatic turn off, the page
    // events can only come from this handler.
    Block->OnDialoguePageEndFunctionNative.AddWeakLambda(
        Block.Get(), [this](const FQuelvanDialogueDialoguePageResult&) { Block->NextDialogueMsgPage(true); });
    Show(ThreePages);
    Log.Take();
    Frames(4);
    EXPECT_EQ(Log.Take(), (Events{"end0", "page1"}));
    Frames(4);
    EXPECT_EQ(Log.Take(), (Events{"end1", "page2"}));
    // The last page ends with the message's own empty block.
    Frames(5);
    // On the last page the handler's call does nothing, as repeat is off, and completion follows
    // the end.
    EXPECT_EQ(Log.Take(), (Events{"end2", "complete"}));
}

TEST_F(PlaybackTest, AppearanceSettersTouchWidgetsOnlyForPlainText)
{
    const FLinearColor Red(1.f, 0.f, 0.f, 1.f);
    Show("<text>ab</text>");
    // A plain pointer that is used to the end of the test, so the setters in between must change
    // this widget and not rebuild the block.
    const auto* Widget =
        Cast<UQuelvanTextBlock>(Block->GetLineInfoList()[0].DialogueBlockInfoList[0].Widget.Get());
    ASSERT_NE(Widget, nullptr);
    const FSlateColor Before = Widget->GetColorAndOpacity();
    Block->SetColorAndOpacity(FSlateColor(Red));
    // With rich text on, the colour does not reach the finished widget, and neither does the font
    // size, which changes only in the block. The shadow offset does, in the call that passes true.
    EXPECT_EQ(Widget->GetColorAndOpacity(), Before);
    Block->SetShadowOffset(FVector2D(4.f, 4.f), true);
    EXPECT_EQ(Widget->GetShadowOffset(), FVector2D(4.f, 4.f));
    Block->SetFontSize(50);
    EXPECT_EQ(Block->Font.Size, 50);
    EXPECT_NE(Widget->GetFont().Size, 50);

    // From here the same calls act on the existing widget directly. The opacity replaces only the
    // alpha of the colour set just before.
    Block->SetIsRichText(false);
    Block->SetColorAndOpacity(FSlateColor(Red));
    EXPECT_EQ(Widget->GetColorAndOpacity().GetSpecifiedColor(), Red);
    Block->SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(Widget->GetColorAndOpacity().GetSpecifiedColor().A, 0.5f);
    Block->SetJustification(ETextJustify::Right, false);
    EXPECT_EQ(Widget->GetJustification(), ETextJustify::Right);
}

TEST_F(PlaybackTest, StaticTextFromTheMiddleOfTyping)
{
    Show("<text>abcdef</text><p/><text>gh</text>");
    Frames(2);
    // The switch completes the whole message, not only the page being typed: the second page gets
    // its full text while hidden, and the block counts as completed although page 0 is still the
    // one shown.
    Block->SetIsDialogueMsgText(false);
    // Every text widget has its whole text; hidden ones stay hidden.
    EXPECT_EQ(Shown(), "abcdef");
    const auto* Hidden =
        Cast<UQuelvanTextBlock>(Block->GetLineInfoList()[1].DialogueBlockInfoList[0].Widget.Get());
    EXPECT_EQ(Hidden->GetText().ToString(), FString("gh"));
    EXPECT_TRUE(Block->IsDialogueMsgPageEnd());
    EXPECT_TRUE(Block->IsDialogueMsgCompleted());
}

TEST_F(PlaybackTest, PauseKeepsThePlaceAndStopRewinds)
{
    Show("<text>abcdef</text>");
    Frames(2);
    Block->PauseDialogue();
    EXPECT_FALSE(Block->IsTickable());
    Frames(5);
    // The frames run during the pause are lost, not saved up: after resuming, one frame adds one
    // character.
    EXPECT_EQ(Shown(), "ab");
    Block->ResumeDialogue();
    Frame();
    EXPECT_EQ(Shown(), "abc");
    Block->StopDialogue();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(Block->IsTickable());
}

TEST_F(PlaybackTest, PagesFrameByFrameAtThirtyAndSixtyFramesPerSecond)
{
    struct FCase
    {
        float Dt;
        // Six characters, then the end.
        int32 FramesToFirstEnd;
        // Two characters, the message's own empty block, then the end.
        int32 FramesToLastEnd;
    };
    // One log for both cases, since the block outlives the loop's body and its handlers keep
    // pointing to the log.
    FEventLog Log(*Block);
    // At 1/60 s six characters take six frames and the end a seventh. At 1/30 s three fit in a
    // frame, so two frames and the end make three, and the last page needs one for "gh", one for
    // the empty block and one for the end.
    for (const FCase& Case : {FCase{1.f / 60.f, 7, 4}, FCase{1.f / 30.f, 3, 3}})
    {
        Show("<text>abcdef</text><p/><text>gh</text>");
        Log.Take();
        EXPECT_EQ(FramesUntilPageEnd(Log, Case.Dt), Case.FramesToFirstEnd) << Case.Dt;
        EXPECT_EQ(Log.Take(), (Events{"end0"}));
        // The automatic next page comes in the frame in which the waited time reaches 1 s, counting the
        // frame of the end.
        float Waited = Case.Dt;
        int32 Expected = 0;
        // Adds up in single precision frame by frame, as the waited time grows in the block.
        // Dividing 1 by the frame time could differ by a frame through rounding.
        while (Waited < 1.f)
        {
            Waited += Case.Dt;
            ++Expected;
        }
        Frames(Expected - 1, Case.Dt);
        EXPECT_TRUE(Log.Take().empty()) << Case.Dt;
        Frame(Case.Dt);
        EXPECT_EQ(Log.Take(), (Events{"page1"})) << Case.Dt;
        EXPECT_EQ(FramesUntilPageEnd(Log, Case.Dt), Case.FramesToLastEnd) << Case.Dt;
        EXPECT_EQ(Log.Take(), (Events{"end1", "complete"})) << Case.Dt;
        EXPECT_EQ(Shown(), "gh");
    }
}

TEST_F(PlaybackTest, CharactersPerStepInSinglePrecision)
{
    // 0.5 / 0.1 is 4.9999999 in double precision but 5 in single precision, as the block keeps its times.
    Show("<text speed='0.1'>abcdefghij</text>");
    Frame(0.5f);
    EXPECT_EQ(Shown(), "abcde");
    // Three more characters at 0.1 s each, on top of the five.
    Frame(0.3f);
    EXPECT_EQ(Shown(), "abcdefgh");
}

TEST_F(PlaybackTest, ResumingACompletedMessageReportsItsEndAgain)
{
    FEventLog Log(*Block);
    Show("<text>ab</text>");
    // Two characters, the empty block and the end take four frames. The fifth finds the block
    // stopped and adds nothing.
    Frames(5);
    EXPECT_EQ(Log.Take(), (Events{"rebuild", "end0", "complete"}));
    // Resuming arms the report again, so one frame repeats the end and the completion, and the
    // block stops once more.
    Block->ResumeDialogue();
    Frame();
    EXPECT_EQ(Log.Take(), (Events{"end0", "complete"}));
    EXPECT_FALSE(Block->IsTickable());
    // Within one arrival the end is still reported once: a middle page waits without repeats.
    Block->bIsAutoNextDialogueMsgPage = false;
    Show(ThreePages);
    Block->SkipCurrentDialoguePage();
    Log.Take();
    Frames(3, 0.f);
    // A pause within the same arrival does not arm it again: six frames around it still give one
    // end.
    Block->PauseDialogue();
    Block->ResumeDialogue();
    Frames(3, 0.f);
    EXPECT_EQ(Log.Take(), (Events{"end0"}));
}
