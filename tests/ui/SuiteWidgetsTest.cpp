/*
 * Feeds the flipbook widget ticks of a fixed length and checks its events, loop count and brush
 * region, then checks which part of a texture an image draws and how a tile view fills, scrolls
 * and focuses. The fixture logs the widget's start and finish events as strings in the order they
 * fire. RunFrames returns how many ticks the widget accepted, so a test can show that a paused or
 * finished widget takes none.
 */
#include "QuelvanFlipbookWidget.h"
#include "QuelvanImage.h"
#include "QuelvanTileView.h"

#include "media/Texture.h"

#include <gtest/gtest.h>

namespace
{
// Frames of 1/64 s add up exactly, so "the first tick past one second" is a known tick.
constexpr float Frame = 1.f / 64.f;

class FlipbookWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The atlas is 40 wide and a sprite 10, so the sprites start at U 0, 0.25, 0.5 and 0.75,
        // and ShownU tells which one is on screen.
        Atlas = UTexture2D::CreateTransient(40, 10);
        // A second of animation at 10 frames per second: four sprites of 10 by 10 along the atlas, held
        // for 4, 2, 2 and 2 frames.
        Flipbook = NewObject<UPaperFlipbook>();
        Flipbook->FramesPerSecond = 10.f;
        for (int32 I = 0; I < 4; ++I)
        {
            UPaperSprite* Sprite = NewObject<UPaperSprite>();
            Sprite->SourceTexture = Atlas.Get();
            Sprite->SourceUV = FVector2D(10.f * float(I), 0.f);
            Sprite->SourceDimension = FVector2D(10.f, 10.f);
            Flipbook->KeyFrames.push_back({Sprite, I == 0 ? 4 : 2});
        }
        Widget = NewObject<UQuelvanFlipbookWidget>();
        Widget->SetFlipbook(Flipbook);
        // The loop number goes into the string, so a log entry shows both that a loop started and
        // which one it was.
        Widget->OnAnimationStartNative.AddLambda([this](int32 Loops)
                                                 { Events.push_back("start" + std::to_string(Loops)); });
        Widget->OnAnimationFinishedNative.AddLambda([this] { Events.push_back("finished"); });
    }
    void TearDown() override
    {
        // The handlers added in SetUp hold the address of this fixture, so the widget is let go
        // while the fixture still exists.
        Widget = nullptr;
        CollectGarbage();
    }

    // Ticks the way the engine does: only while the widget answers that it is tickable.
    int32 RunFrames(int32 Count)
    {
        int32 Ticked = 0;
        for (int32 I = 0; I < Count; ++I)
        {
            // Asked again before every tick, because a tick can finish the animation in the middle
            // of a run.
            if (Widget->IsTickable())
            {
                Widget->Tick(Frame);
                ++Ticked;
            }
        }
        return Ticked;
    }
    float ShownU() const { return Widget->GetBrush().GetUVRegion().Min.X; }

    TObjectPtr<UTexture2D> Atlas;
    TObjectPtr<UPaperFlipbook> Flipbook;
    TObjectPtr<UQuelvanFlipbookWidget> Widget;
    std::vector<std::string> Events;
};
} // namespace

TEST_F(FlipbookWidgetTest, OneLoopStartsWrapsFinishesAndStopsTicking)
{
    Widget->NumOfLoop = 1;
    RunFrames(1);
    EXPECT_EQ(Events, (std::vector<std::string>{"start0"}));
    // 64 frames make exactly one second, which is not past its end.
    RunFrames(63);
    EXPECT_EQ(Widget->CurrentNumOfLoop, 0);
    // Tick 65 brings the time to 65/64 s, past the end: the loop is counted and the time goes back
    // to 0, without carrying the extra 1/64 s over. No event fires yet.
    RunFrames(1);
    EXPECT_EQ(Widget->CurrentNumOfLoop, 1);
    EXPECT_EQ(Widget->GetCurrentAnimationDuration(), 0.f);
    EXPECT_EQ(Events.size(), 1u);
    // The finish is reported one tick after the wrap, when the loop count has already reached
    // NumOfLoop.
    RunFrames(1);
    EXPECT_EQ(Events, (std::vector<std::string>{"start0", "finished"}));
    EXPECT_TRUE(Widget->bAnimationFinished);
    EXPECT_EQ(RunFrames(100), 0);
}

TEST_F(FlipbookWidgetTest, EndlessLoopsCountEveryStart)
{
    // A loop takes 65 ticks, 64 to reach one second and one to wrap. After 195 ticks three loops
    // are over, and the one extra tick starts the fourth, logged as start3.
    RunFrames(65 * 3 + 1);
    EXPECT_EQ(Events, (std::vector<std::string>{"start0", "start1", "start2", "start3"}));
}

TEST_F(FlipbookWidgetTest, FramesFollowTheKeyFrameTimes)
{
    // Key frames start at 0, 0.4, 0.6 and 0.8 s.
    EXPECT_EQ(ShownU(), 0.f);
    // 25/64 s is 0.390625 and 26/64 s is 0.40625, so tick 26 is the first past 0.4 s.
    RunFrames(26);
    EXPECT_EQ(Widget->CurrentKeyFrameIndex, 1);
    EXPECT_EQ(ShownU(), 0.25f);
    EXPECT_EQ(Widget->GetBrush().GetUVRegion(), FBox2D(FVector2D(0.25f, 0.f), FVector2D(0.5f, 1.f)));
    EXPECT_EQ(Widget->GetBrush().GetResourceObject(), Atlas.Get());

    // A later time in the same key frame leaves the brush alone.
    Widget->Brush.SetResourceObject(nullptr);
    // 27/64 s is about 0.42, still in key frame 1. The resource cleared above would come back if
    // the brush were written on every tick.
    RunFrames(1);
    EXPECT_EQ(Widget->GetBrush().GetResourceObject(), nullptr);
}

TEST_F(FlipbookWidgetTest, PauseResumeStopAndSeek)
{
    // 30/64 s is about 0.47, inside key frame 1, hence the U of 0.25 below.
    RunFrames(30);
    const float Played = Widget->GetCurrentAnimationDuration();
    Widget->PauseAnimation();
    EXPECT_EQ(RunFrames(10), 0);
    EXPECT_EQ(Widget->GetCurrentAnimationDuration(), Played);
    EXPECT_EQ(ShownU(), 0.25f);
    Widget->ResumeAnimation();
    RunFrames(1);
    // Exact comparison holds because sums of 1/64 have no rounding error here.
    EXPECT_EQ(Widget->GetCurrentAnimationDuration(), Played + Frame);

    Widget->StopAnimation();
    // Stopping shows the first sprite at once, with no tick in between.
    EXPECT_EQ(ShownU(), 0.f);
    EXPECT_FALSE(Widget->IsTickable());
    Widget->PlayAnimation();
    Events.clear();
    RunFrames(10);
    // Seeking to 0 makes the next tick a loop start again.
    Widget->SetCurrentAnimationDuration(0.f);
    RunFrames(1);
    // One start comes from playing after the stop, the other from the seek. Both carry loop 0, as
    // a seek does not count as a finished loop.
    EXPECT_EQ(Events, (std::vector<std::string>{"start0", "start0"}));
}

TEST_F(FlipbookWidgetTest, NewNativeWidgetRewinds)
{
    // 40/64 s is 0.625, in key frame 2, so the rewind below has something to undo.
    RunFrames(40);
    Widget->TakeWidget();
    EXPECT_EQ(Widget->GetCurrentAnimationDuration(), 0.f);
    EXPECT_EQ(Widget->CurrentKeyFrameIndex, 0);
    ASSERT_NE(Widget->GetNativeImage(), nullptr);
    // The native image has a brush of its own, which must show the rewound frame too.
    EXPECT_EQ(Widget->GetNativeImage()->Brush.GetUVRegion().Min.X, 0.f);
    // Without a flipbook ticking changes nothing.
    Widget->SetFlipbook(nullptr);
    RunFrames(3);
    EXPECT_EQ(Widget->GetCurrentAnimationDuration(), 0.f);
}

TEST(QuelvanImageTest, DrawsItsUVRegionOfTheResource)
{
    TObjectPtr<UQuelvanImage> Image = NewObject<UQuelvanImage>();
    Image->SetBrushFromTexture(UTexture2D::CreateTransient(4, 4));
    Image->TakeWidget();
    EXPECT_EQ(Image->GetNativeImage()->Brush.GetDrawnUVRegion(),
              FBox2D(FVector2D(0.f, 0.f), FVector2D(1.f, 1.f)));
    Image->UVRegion = FBox2D(FVector2D(0.f, 0.f), FVector2D(0.5f, 1.f));
    // UVRegion is a plain field, so assigning it does not reach the native image; this call passes
    // it on.
    Image->SynchronizeProperties();
    EXPECT_EQ(Image->GetNativeImage()->Brush.GetDrawnUVRegion(),
              FBox2D(FVector2D(0.f, 0.f), FVector2D(0.5f, 1.f)));
    Image = nullptr;
    CollectGarbage();
}

TEST(QuelvanTileViewTest, RebuiltViewShowsItsNewestEntriesAndHoverFocuses)
{
    TObjectPtr<UQuelvanTileView> View = NewObject<UQuelvanTileView>();
    View->EntryWidgetClass = UWidget::StaticClass();
    // Entries of 100 by 50 in the 200 by 100 view used below give two columns and two visible
    // rows.
    View->SetEntryWidth(100.f);
    View->SetEntryHeight(50.f);
    std::vector<TObjectPtr<UObject>> Keep;
    for (int32 I = 0; I < 10; ++I)
    {
        Keep.emplace_back(NewObject<UObject>());
        View->AddItem(Keep.back());
    }
    // Without a native widget, adding items neither asks for a refresh nor makes entries.
    EXPECT_FALSE(View->IsPendingRefresh());
    EXPECT_EQ(View->GetNumGeneratedChildren(), 0);

    View->TakeWidget();
    EXPECT_TRUE(View->IsPendingRefresh());
    // Entries are made here and not in TakeWidget, since the number that fits depends on the size
    // given.
    View->ArrangeWidget(FGeometry(FVector2D(), FVector2D(200.f, 100.f)));
    EXPECT_FALSE(View->IsPendingRefresh());
    // Five rows of two, two rows in view, scrolled to the bottom.
    EXPECT_EQ(View->GetScrollOffset(), 3.f);
    EXPECT_EQ(View->GetNumGeneratedChildren(), 4);
    EXPECT_NE(View->GetEntryWidgetFromItem(Keep[9]), nullptr);

    // With rows 3 and 4 in view, only items 6 to 9 have entries, so item 7 can be hovered.
    UWidget* Entry = View->GetEntryWidgetFromItem(Keep[7]);
    View->NotifyEntryHovered(Entry);
    EXPECT_TRUE(Entry->HasKeyboardFocus());

    // Item 1 is in row 0, above the view. The selection changes at once, while the scroll and the
    // focus are checked after the next arrange, when the item has an entry again.
    View->NavigateAndSelectIndex(1);
    EXPECT_EQ(View->GetSelectedIndex(), 1);
    View->ArrangeWidget(FGeometry(FVector2D(), FVector2D(200.f, 100.f)));
    EXPECT_EQ(View->GetScrollOffset(), 0.f);
    EXPECT_TRUE(View->GetEntryWidgetFromItem(Keep[1])->HasKeyboardFocus());
    EXPECT_TRUE(View->GetIsFocusable());

    View = nullptr;
    Keep.clear();
    CollectGarbage();
}
