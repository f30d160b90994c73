// Widget animations: their start and finish notifications, shown or not, and animations played from
// inside a notification.
#include "GameWorldTest.h"

namespace
{
using WidgetAnimationTest = GameWorldTest;
} // namespace

TEST_F(WidgetAnimationTest, AnimationsTellWhenTheyStartAndFinishWhetherShownOrNot)
{
    UUserWidget* Widget = Hold(CreateWidget<UUserWidget>(Player, TestWidgetClass()));
    UWidgetAnimation* Outro = UWidgetBlueprintGeneratedClass::FindAnimationByName(Widget, FName("Outro"));
    UWidgetAnimation* Intro = UWidgetBlueprintGeneratedClass::FindAnimationByName(Widget, FName("Intro"));
    std::vector<std::string> Heard;
    FWidgetAnimationDynamicEvent Started;
    Started.BindLambda([&] { Heard.push_back("started"); });
    FWidgetAnimationDynamicEvent Finished;
    Finished.BindLambda(
        [&]
        {
            Heard.push_back("finished");
            EXPECT_FALSE(Widget->IsAnimationPlaying(Outro));
        });
    Widget->BindToAnimationStarted(Outro, Started);
    Widget->BindToAnimationFinished(Outro, Finished);
    Widget->SetVisibility(ESlateVisibility::Collapsed);

    Widget->PlayAnimation(Outro);
    EXPECT_EQ(Heard, std::vector<std::string>{"started"});
    Frames(1);
    EXPECT_EQ(Heard.size(), 1u);
    // A quarter second: it ends in the second frame's animation step.
    Frames(1);
    EXPECT_EQ(Heard, (std::vector<std::string>{"started", "finished"}));
    // Stopping tells the end too; the other animation's bindings are its own.
    Widget->PlayAnimation(Intro);
    Widget->PlayAnimation(Outro);
    Widget->StopAnimation(Outro);
    Widget->StopAnimation(Outro);
    EXPECT_EQ(Heard.size(), 4u);
    Widget->UnbindAllFromAnimationFinished(Outro);
    Widget->PlayAnimation(Outro);
    Widget->StopAllAnimations();
    EXPECT_EQ(Heard.size(), 5u);
    EXPECT_FALSE(Widget->IsAnyAnimationPlaying());

    // Played from inside the step (a finished binding), an animation first advances in the next one.
    FWidgetAnimationDynamicEvent Chain;
    Chain.BindLambda([&] { Widget->PlayAnimation(Intro); });
    Widget->BindToAnimationFinished(Outro, Chain);
    Widget->PlayAnimation(Outro);
    Frames(2);
    EXPECT_TRUE(Widget->IsAnimationPlaying(Intro));
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Intro), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Intro), 0.125f);
}
