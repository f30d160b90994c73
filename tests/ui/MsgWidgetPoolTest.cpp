// The text widgets a rebuild takes over from the last one: which are kept, and that a kept widget is a
// new widget to everyone else.
#include "MsgBlockFixture.h"

#include "QuelvanDialogueMsgWidgetPool.h"
#include "QuelvanImage.h"

#include <algorithm>

namespace
{
class MsgWidgetPoolTest : public MsgBlockFixture
{
protected:
    // The object ids of the text widgets of every block, in order.
    std::vector<int32> TextWidgetIds() const
    {
        std::vector<int32> Ids;
        for (const FQuelvanDialogueLineInfo& Line : Block->GetLineInfoList())
        {
            for (const FQuelvanDialogueBlockInfo& B : Line.DialogueBlockInfoList)
            {
                for (const TWeakObjectPtr<UWidget>& W : {B.Widget, B.RubyTextWidget})
                {
                    if (Cast<UQuelvanTextBlock>(W.Get()))
                    {
                        Ids.push_back(W->GetUniqueID());
                    }
                }
            }
        }
        return Ids;
    }
    UQuelvanTextBlock* TextAt(size_t L, size_t B) const
    {
        return Cast<UQuelvanTextBlock>(
            Block->GetLineInfoList().at(L).DialogueBlockInfoList.at(B).Widget.Get());
    }
};
} // namespace

TEST(MsgWidgetPoolUnitTest, KeepsOnlyPlainTextWidgetsThatTheCanvasAloneHolds)
{
    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    UQuelvanTextBlock* Plain = NewObject<UQuelvanTextBlock>();
    // Of the five children only Plain may be kept. Held has a second owner in this pointer, two
    // others are of different classes, and the last has the canvas as its outer instead of the
    // transient package given to Gather.
    TObjectPtr<UQuelvanTextBlock> Held = NewObject<UQuelvanTextBlock>();
    Canvas->AddChildToCanvas(Plain);
    Canvas->AddChildToCanvas(Held);
    Canvas->AddChildToCanvas(NewObject<UTextBlock>());
    Canvas->AddChildToCanvas(NewObject<UQuelvanImage>());
    Canvas->AddChildToCanvas(NewObject<UQuelvanTextBlock>(Canvas.Get()));
    Plain->SetText(FText::FromString(FString("old")));
    const TWeakObjectPtr<UQuelvanTextBlock> Before = Plain;

    FQuelvanDialogueMsgWidgetPool Pool;
    Pool.Gather(*Canvas, GetTransientPackage());
    EXPECT_EQ(Pool.Num(), 1);
    // Kept means gone to everyone else at once.
    EXPECT_FALSE(Before.IsValid());
    // From here the canvas no longer holds Plain, so it survives the collection only if the pool
    // keeps it alive.
    Canvas->ClearChildren();
    CollectGarbage();
    UQuelvanTextBlock* Taken = Pool.Take(false);
    EXPECT_EQ(Taken, Plain);
    EXPECT_TRUE(Taken->GetText().IsEmpty());
    EXPECT_EQ(Pool.Take(false), nullptr);
    Pool.Release();
    EXPECT_EQ(Pool.Num(), 0);
}

TEST_F(MsgWidgetPoolTest, RebuildTakesOverTheTextWidgetsAsNewOnes)
{
    // Static text is complete right after a rebuild, so the texts can be checked without running
    // frames.
    Block->bIsDialogueMsgText = false;
    Show("<text>one two</text><text ruby.text='r'>three</text><img/>");
    const std::vector<int32> Ids = TextWidgetIds();
    ASSERT_GE(Ids.size(), 3u);
    const TWeakObjectPtr<UWidget> Old = Block->GetLineInfoList()[0].DialogueBlockInfoList[0].Widget;
    // Leaves marks on the widget that must be gone after the rebuild, or the old look would leak
    // into the new message.
    TextAt(0, 0)->SetRenderOpacity(0.3f);
    TextAt(0, 0)->SetRenderTranslation(FVector2D(9.f, 9.f));
    const int32 Children = Block->GetChildrenCount();

    Block->RebuildDialogue();
    // The same objects, new to weak pointers, styled and placed as new ones.
    EXPECT_EQ(TextWidgetIds(), Ids);
    EXPECT_FALSE(Old.IsValid());
    EXPECT_EQ(TextAt(0, 0)->GetText().ToString(), FString("one two"));
    EXPECT_EQ(TextAt(0, 0)->GetRenderOpacity(), 1.f);
    EXPECT_TRUE(TextAt(0, 0)->GetRenderTransform().IsIdentity());
    EXPECT_EQ(TextAt(0, 0)->GetVisibility(), ESlateVisibility::HitTestInvisible);
    EXPECT_EQ(Block->GetChildrenCount(), Children);
}

TEST_F(MsgWidgetPoolTest, WidgetHeldElsewhereIsLeftAlone)
{
    Block->bIsDialogueMsgText = false;
    Show("<text>one</text><text>two</text>");
    // This second strong reference is what keeps the widget out of the pool. The rebuild must make
    // another one, and the held widget only leaves the canvas, with its text untouched.
    const TObjectPtr<UQuelvanTextBlock> Held = TextAt(0, 0);
    Block->RebuildDialogue();
    EXPECT_NE(TextAt(0, 0), Held.Get());
    EXPECT_EQ(Held->GetText().ToString(), FString("one"));
    EXPECT_FALSE(Block->HasChild(Held.Get()));
    EXPECT_EQ(Held->GetSlot(), nullptr);
}

TEST_F(MsgWidgetPoolTest, NewTextTakesOverTheWidgetsOnTheNextFrame)
{
    Show("<text>first message</text>");
    const std::vector<int32> Ids = TextWidgetIds();
    Block->SetTextAndRebuildDialogue(FText::FromString(FString("<text>second one</text>")));
    // The old widgets leave the canvas at once, but the rebuild comes with the next frame, so they
    // have to outlast the time between.
    EXPECT_EQ(Block->GetChildrenCount(), 0);
    Frame();
    EXPECT_FALSE(Block->IsRebuildDialogueRequested());
    EXPECT_EQ(TextWidgetIds(), Ids);
    // A typed message starts empty, also in a widget that showed text before.
    EXPECT_EQ(Shown(), "");
    // More frames than the ten characters need, so the count is not exact here.
    Frames(20);
    EXPECT_EQ(Shown(), "second one");
}
