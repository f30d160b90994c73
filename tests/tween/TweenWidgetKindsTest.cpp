/*
 * Runs widget tweens frame by frame in a test world and checks what they leave on the widgets:
 * slot position and size, render transform, angle and colours. The fixture owns one canvas that
 * gives widgets their canvas slots, FromTo fills the parameters shared by the move, scale and
 * shear tweens, and Make creates the event from them. Widget state has to be set up before the
 * first frame, because an empty start or end list is filled from the widget's own value. The
 * expected numbers depend on the frame count: a tween is a quarter done after 3 frames, half done
 * after 4 and at its end by 7.
 */
#include "QuelvanTweenWidgetEvent.h"
#include "TweenTestSupport.h"
#include "ui/Button.h"
#include "ui/CanvasPanel.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"

#include <cmath>

namespace
{
class TweenWidgetKindsTest : public TweenWorldTest
{
protected:
    void SetUp() override
    {
        TweenWorldTest::SetUp();
        Canvas = NewObject<UCanvasPanel>();
        // The canvas has no parent and is held here by a raw pointer, so the root set is what
        // keeps it from being collected until TearDown.
        Canvas->AddToRoot();
    }
    void TearDown() override
    {
        Canvas->RemoveFromRoot();
        TweenWorldTest::TearDown();
    }
    template <typename T, typename ParamsType> T* Make(const ParamsType& ParamImpl)
    {
        // The same TweenParams go to every event, so a given number of frames means the same
        // progress in each test.
        return Hold(MakeKind<T>(System, TweenParams(nullptr, 1.f, 1), ParamImpl));
    }
    template <typename ParamsType>
    static ParamsType FromTo(UWidget* Target, std::vector<FVector2D> Start, std::vector<FVector2D> End)
    {
        ParamsType Params;
        Params.TweenTargetWeakPtr = Target;
        Params.TweenStartList = std::move(Start);
        Params.TweenEndList = std::move(End);
        return Params;
    }
    UCanvasPanel* Canvas = nullptr;
};
} // namespace

TEST_F(TweenWidgetKindsTest, AWorldMoveGoesToTheNearestCanvasSlotUpTheChain)
{
    // A button in a vertical box in a canvas: the vertical box's slot moves.
    UVerticalBox* Box = NewObject<UVerticalBox>();
    // The button's direct slot belongs to the vertical box. The first canvas slot above it is this
    // one, one level up.
    UCanvasPanelSlot* BoxSlot = Canvas->AddChildToCanvas(Box);
    // A position unlike the tween's start shows that the slot is overwritten, not offset: halfway
    // gives (50, 20) and not (57, 28).
    BoxSlot->SetPosition(FVector2D(7.f, 8.f));
    UButton* Button = NewObject<UButton>();
    Box->AddChildToVerticalBox(Button);
    auto Params = FromTo<FQuelvanTweenEventWidgetMoveFromToParameters>(Button, {FVector2D(0.f, 0.f)},
                                                                       {FVector2D(100.f, 40.f)});
    Params.CoordinateSpaceType = EQuelvanTweenCoordinateSpace::World;
    Make<UQuelvanTweenWidgetMoveFromToEvent>(Params);
    // In World space without any canvas slot nothing is written.
    UButton* Loose = NewObject<UButton>();
    Loose->AddToRoot();
    // Copied after the World space was set, so the loose button's tween differs from the first one
    // only in its target.
    auto LooseParams = Params;
    LooseParams.TweenTargetWeakPtr = Loose;
    Make<UQuelvanTweenWidgetMoveFromToEvent>(LooseParams);
    Frames(4);
    EXPECT_EQ(BoxSlot->GetPosition(), FVector2D(50.f, 20.f));
    // The move must not also land on the button itself, which would shift it twice on screen.
    EXPECT_EQ(Button->GetRenderTransform().Translation, FVector2D());
    Frames(3);
    EXPECT_EQ(BoxSlot->GetPosition(), FVector2D(100.f, 40.f));
    EXPECT_TRUE(Loose->GetRenderTransform().IsIdentity());
    Loose->RemoveFromRoot();
}

TEST_F(TweenWidgetKindsTest, ALocalMoveHoldsTheNamedComponentAtTheLiveTranslation)
{
    UImage* Image = NewObject<UImage>();
    Canvas->AddChildToCanvas(Image);
    Image->SetRenderTranslation(FVector2D(0.f, 33.f));
    auto Params = FromTo<FQuelvanTweenEventWidgetMoveFromToParameters>(Image, {FVector2D(0.f, 0.f)},
                                                                       {FVector2D(100.f, 100.f)});
    // The constraint names the component that is held, not the one that moves: with YOnly, X runs
    // from 0 to 100 and Y stays as the widget has it.
    Params.ConstraintType = EQuelvanTweenVector2DConstraints::YOnly;
    auto* Event = Make<UQuelvanTweenWidgetMoveFromToEvent>(Params);
    Frames(4);
    EXPECT_EQ(Image->GetRenderTransform().Translation, FVector2D(50.f, 33.f));
    // Y changes while the tween runs. The held component is read anew from the widget, so -4 must
    // survive the later frames instead of going back to 33.
    Image->SetRenderTranslation(FVector2D(50.f, -4.f));
    // The lerp is already one step ahead of the last written value: X is 75 here, while the widget
    // was last given 50.
    EXPECT_EQ(Event->GetCurrentLerp(), FVector2D(75.f, -4.f));
    Frames(3);
    EXPECT_EQ(Image->GetRenderTransform().Translation, FVector2D(100.f, -4.f));
}

TEST_F(TweenWidgetKindsTest, ScaleAndShearTakeTheirCaptureForEmptyLists)
{
    UImage* Image = NewObject<UImage>();
    Canvas->AddChildToCanvas(Image);
    Image->SetRenderScale(FVector2D(2.f, 3.f));
    Image->SetRenderShear(FVector2D(4.f, 5.f));
    // With both lists empty, start and end are both the captured (2, 3), so this tween runs
    // without changing the scale.
    Make<UQuelvanTweenWidgetScaleFromToEvent>(
        FromTo<FQuelvanTweenEventWidgetScaleFromToParameters>(Image, {}, {}));
    // Only the start is captured here. XOnly holds X at 4 while Y goes from the captured 5 to 10,
    // and the World space still leaves the shear on the render transform.
    auto Shear = FromTo<FQuelvanTweenEventWidgetSheerFromToParameters>(Image, {}, {FVector2D(10.f, 10.f)});
    Shear.ConstraintType = EQuelvanTweenVector2DConstraints::XOnly;
    Shear.CoordinateSpaceType = EQuelvanTweenCoordinateSpace::World;
    Make<UQuelvanTweenWidgetSheerFromToEvent>(Shear);
    // The scale in World space goes to the canvas slot's size.
    auto Size = FromTo<FQuelvanTweenEventWidgetScaleFromToParameters>(Image, {}, {FVector2D(300.f, 60.f)});
    Size.CoordinateSpaceType = EQuelvanTweenCoordinateSpace::World;
    Make<UQuelvanTweenWidgetScaleFromToEvent>(Size);
    // Checked after each frame, so that a wrong value written only in the middle of the tween is
    // caught too. It also shows that the World scale tween never touches the render scale.
    for (int32 I = 0; I < 7; ++I)
    {
        Frames(1);
        EXPECT_EQ(Image->GetRenderTransform().Scale, FVector2D(2.f, 3.f));
        // Only X is compared, because Y is moving during these frames.
        EXPECT_EQ(Image->GetRenderTransform().Shear.X, 4.f);
    }
    EXPECT_EQ(Image->GetRenderTransform().Shear, FVector2D(4.f, 10.f));
    EXPECT_EQ(Cast<UCanvasPanelSlot>(Image->GetSlot())->GetSize(), FVector2D(300.f, 60.f));
}

TEST_F(TweenWidgetKindsTest, TheRotatorsShortestPathReducesWholeDegreesWithoutIntegerOverflow)
{
    UImage* Image = NewObject<UImage>();
    Canvas->AddChildToCanvas(Image);
    const float Inf = std::numeric_limits<float>::infinity();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // Values far beyond the integer range came from content; they must reduce in floating point.
    const std::vector<float> Start = {370.7f, -450.f, 725.f, 3e9f, -3e9f, 1e30f};
    // No finite remainder exists for infinity or NaN, so both have to come out as NaN.
    const std::vector<float> End = {0.5f, Inf, NaN};
    // The pass without the shortest path shows that the lists are then left as they were given.
    for (const bool bShortestPath : {false, true})
    {
        FQuelvanTweenEventWidgetRotatorFromToParameters Params;
        Params.TweenTargetWeakPtr = Image;
        Params.TweenStartList = Start;
        Params.TweenEndList = End;
        Params.bShortestPath = bShortestPath;
        auto* Event = Make<UQuelvanTweenWidgetRotatorFromToEvent>(Params);
        Frames(1);
        const FQuelvanTweenEventWidgetRotatorFromToParameters Read = Event->GetEventParamImpl();
        if (!bShortestPath)
        {
            // The end list is not compared, since its NaN is unequal even to itself.
            EXPECT_EQ(Read.TweenStartList, Start);
            continue;
        }
        // The fraction is dropped before whole turns are taken off: 370.7 becomes 370, then 10.
        EXPECT_EQ(Read.TweenStartList[0], 10.f);
        // The remainder keeps the sign of the value: -450 gives -90, not 270.
        EXPECT_EQ(Read.TweenStartList[1], -90.f);
        EXPECT_EQ(Read.TweenStartList[2], 5.f);
        // 3e9 is above the int32 maximum of 2147483647. It is 8333333 turns, or 2999999880
        // degrees, plus 120.
        EXPECT_EQ(Read.TweenStartList[3], 120.f);
        EXPECT_EQ(Read.TweenStartList[4], -120.f);
        // The float nearest to 1e30 has no handy remainder, so only its range is checked.
        EXPECT_GE(Read.TweenStartList[5], 0.f);
        EXPECT_LT(Read.TweenStartList[5], 360.f);
        EXPECT_EQ(Read.TweenEndList[0], 0.f);
        EXPECT_TRUE(std::isnan(Read.TweenEndList[1]));
        EXPECT_TRUE(std::isnan(Read.TweenEndList[2]));
        Frames(5);
        // The end value 0.5 was reduced to 0, so the tween stops at exactly 0.
        EXPECT_EQ(Image->GetRenderTransformAngle(), 0.f);
        EXPECT_EQ(Event->GetCurrentLerp(), 0.f);
    }
}

TEST_F(TweenWidgetKindsTest, AColourTweenWritesEachColourClassAndATextsOutlineAlpha)
{
    UTextBlock* Text = NewObject<UTextBlock>();
    UImage* Image = NewObject<UImage>();
    UButton* Button = NewObject<UButton>();
    UUserWidget* User = NewObject<UUserWidget>();
    UVerticalBox* Box = NewObject<UVerticalBox>();
    // The vertical box has no colour expected of it below; its tween only has to run through the
    // frames like the others.
    for (UWidget* W : std::initializer_list<UWidget*>{Text, Image, Button, User, Box})
    {
        Canvas->AddChildToCanvas(W);
    }
    Text->SetColorAndOpacity(FSlateColor(FLinearColor(0.f, 1.f, 0.f, 1.f)));
    Text->SetFontOutlineColor(FLinearColor(1.f, 1.f, 1.f, 1.f));
    // Yellow marks the background, so a tween that wrote to it instead of ColorAndOpacity would
    // show.
    Button->SetBackgroundColor(FLinearColor::Yellow);
    for (UWidget* W : std::initializer_list<UWidget*>{Text, Image, Button, User, Box})
    {
        FQuelvanTweenEventWidgetColorFromToParameters Params;
        Params.TweenTargetWeakPtr = W;
        Params.TweenEndList = {FLinearColor(1.f, 0.f, 0.f, 0.f)};
        Make<UQuelvanTweenWidgetColorFromToEvent>(Params);
    }
    Frames(4);
    // Halfway from each widget's captured colour to transparent red.
    EXPECT_EQ(Text->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(0.5f, 0.5f, 0.f, 0.5f));
    EXPECT_EQ(Text->GetColorAndOpacity().ColorUseRule, ESlateColorStylingMode::UseColor_Specified);
    // Only the outline's alpha follows the tween, from 1 to 0.5; its white stays, although the
    // text itself turns towards red.
    EXPECT_EQ(Text->GetFont().OutlineSettings.OutlineColor, FLinearColor(1.f, 1.f, 1.f, 0.5f));
    EXPECT_EQ(Image->GetColorAndOpacity(), FLinearColor(1.f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Button->ColorAndOpacity, FLinearColor(1.f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Button->BackgroundColor, FLinearColor::Yellow);
    EXPECT_EQ(User->ColorAndOpacity, FLinearColor(1.f, 0.5f, 0.5f, 0.5f));
    Frames(3);
    EXPECT_EQ(Text->GetFont().OutlineSettings.OutlineColor.A, 0.f);
    EXPECT_EQ(Image->GetColorAndOpacity(), FLinearColor(1.f, 0.f, 0.f, 0.f));
}

TEST_F(TweenWidgetKindsTest, AColourTweenCapturesTheLinkedColourOfAText)
{
    UTextBlock* Text = NewObject<UTextBlock>();
    Canvas->AddChildToCanvas(Text);
    auto Shared = std::make_shared<FLinearColor>(0.f, 0.f, 1.f, 1.f);
    // The text refers to a shared colour instead of holding its own, so the capture has to read
    // through that link to find blue.
    Text->SetColorAndOpacity(FSlateColor(Shared));
    FQuelvanTweenEventWidgetColorFromToParameters Params;
    Params.TweenTargetWeakPtr = Text;
    Params.TweenStartList = {};
    Params.TweenEndList = {FLinearColor::White};
    auto* Event = Make<UQuelvanTweenWidgetColorFromToEvent>(Params);
    Frames(2);
    EXPECT_EQ(Event->CapturedTweenValue, FLinearColor::Blue);
    // Writing the tweened value replaces the link with a plain specified colour.
    EXPECT_EQ(Text->GetColorAndOpacity().ColorUseRule, ESlateColorStylingMode::UseColor_Specified);
}

TEST_F(TweenWidgetKindsTest, AGoneWidgetIsNotWrittenAndItsTweenStillFinishes)
{
    // A strong pointer, so that the image can still be read at the end of the test after it was
    // marked as garbage.
    const TObjectPtr<UImage> Image = NewObject<UImage>();
    Canvas->AddChildToCanvas(Image);
    auto* Move = Make<UQuelvanTweenWidgetMoveFromToEvent>(
        FromTo<FQuelvanTweenEventWidgetMoveFromToParameters>(Image, {FVector2D()}, {FVector2D(10.f, 10.f)}));
    // Default parameters name no target, so this tween has no widget from its first frame on.
    auto* Never = Make<UQuelvanTweenWidgetColorFromToEvent>(FQuelvanTweenEventWidgetColorFromToParameters());
    FTweenRecorder MoveRec(Move);
    FTweenRecorder NeverRec(Never);
    Frames(3);
    Image->RemoveFromParent();
    // A weak pointer no longer resolves to an object marked as garbage, which is how the tween
    // loses its target midway.
    Image->MarkAsGarbage();
    Frames(4);
    // Both logs match over the seven frames: neither losing the target nor lacking one changes the
    // tween's course.
    EXPECT_EQ(MoveRec.Log, "suuuuuuf");
    EXPECT_EQ(NeverRec.Log, "suuuuuuf");
    EXPECT_FALSE(Never->CapturedTweenValue.has_value());
    // Still the quarter-way value from the third frame; the four later frames wrote nothing.
    EXPECT_EQ(Image->GetRenderTransform().Translation, FVector2D(2.5f, 2.5f));
}
