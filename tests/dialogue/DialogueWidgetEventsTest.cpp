// The flipbook, image, text-block and user-widget display events on the dialogue widget's "WaitClick"
// (a flipbook widget), "Portrait" (an image), "Caption" (a text block in the canvas "Box") and "Choices"
// (a user widget), frame by frame: each shown with its content and hidden by a later wait-pending-action,
// the missing targets, the image's brush, the empty flipbook and the user widget's animation.
//
// Frame F0 is the one in which the first event displays (the last frame of PushAndSettle); a display
// event's running step comes from F1 on.
#include "DialogueFixture.h"

#include "QuelvanDialogueEventDisplayFlipbook.h"
#include "QuelvanDialogueEventDisplayImage2D.h"
#include "QuelvanDialogueEventDisplayTextBlock.h"
#include "QuelvanDialogueEventDisplayUserWidget.h"
#include "QuelvanDialogueEventWaitPendingAction.h"
#include "ui/TextBlock.h"

#include <functional>

namespace
{
constexpr FLinearColor Tint(0.25f, 0.5f, 0.75f, 1.f);

class DialogueWidgetEventsTest : public DialogueEventKindTest
{
public:
    ATestDialogueScene* PushEvents(FDialogueScript Script)
    {
        return DialogueEventKindTest::PushEvents("Show", Script);
    }
    // Add, with the event's pending action written to Heard too; Shown is the event.
    template <typename TEvent>
    TEvent* Add(ATestDialogueScene& S, const decltype(TEvent::EventParamImpl)& Param, bool bWait = true)
    {
        TEvent* Event = DialogueEventKindTest::Add<TEvent>(S, Param, bWait);
        Event->OnWaitPendingActionFinishedNative.AddLambda(
            [this](FQuelvanDialogueEventWaitPendingActionParameters P)
            { Heard.push_back("Released " + P.EventName.ToString().ToUtf8()); });
        Shown = Event;
        return Event;
    }
    static UQuelvanDialogueEventWaitPendingAction* AddRelease(ATestDialogueScene& S)
    {
        FQuelvanDialogueEventWaitPendingActionParameters Param;
        Param.EventName = FName("Release");
        return AddEvent<UQuelvanDialogueEventWaitPendingAction>(S, Param);
    }
    ESlateVisibility Visibility(const char* Name) const
    {
        return FindWidget(SceneWidget, Name)->GetVisibility();
    }

    static inline UQuelvanDialogueEvent* Shown = nullptr;
};
} // namespace

TEST_F(DialogueWidgetEventsTest, EachKindShowsItsWidgetUntilALaterWaitReleasesIt)
{
    const TSoftObjectPtr<UPaperFlipbook> Walk = RegisterFlipbook("Walk");
    struct FCase
    {
        const char* Target;
        std::function<void(DialogueWidgetEventsTest&, ATestDialogueScene&)> Add;
        // The content as the event put it, read from the widget.
        std::function<bool(UWidget&)> HasContent;
        // Shown and hidden with the target, through the parameters' visibility switches.
        const char* Also;
    };
    const FCase Cases[] = {
        {"WaitClick",
         [Walk](DialogueWidgetEventsTest& T, ATestDialogueScene& S)
         {
             auto Param = Named<FQuelvanDialogueEventFlipbookParameters>("WaitClick");
             Param.PaperFlipbook = Walk;
             Param.ColorAndOpacity = FSlateColor(Tint);
             Param.bColorAndOpacity = true;
             T.Add<UQuelvanDialogueEventDisplayFlipbook>(S, Param);
         },
         [Walk](UWidget& W)
         {
             auto& Flipbook = static_cast<UQuelvanFlipbookWidget&>(W);
             return Flipbook.PaperFlipbook.Get() == Walk.Get() && Flipbook.GetColorAndOpacity() == Tint;
         },
         nullptr},
        {"Portrait",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S)
         {
             auto Param = Named<FQuelvanDialogueEventImageParameters>("Portrait");
             Param.Brush.ImageSize = FVector2D(64.f, 64.f);
             Param.bBrush = true;
             Param.ColorAndOpacity = FSlateColor(Tint);
             Param.bColorAndOpacity = true;
             T.Add<UQuelvanDialogueEventDisplayImage2D>(S, Param);
         },
         [](UWidget& W)
         {
             auto& Image = static_cast<UImage&>(W);
             return Image.GetBrush().ImageSize == FVector2D(64.f, 64.f) && Image.GetColorAndOpacity() == Tint;
         },
         nullptr},
        {"Caption",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S)
         {
             auto Param = Named<FQuelvanDialogueEventTextBlockParameters>("Caption");
             Param.MsgText = FText::FromString(FString("The north gate"));
             T.Add<UQuelvanDialogueEventDisplayTextBlock>(S, Param);
         },
         [](UWidget& W)
         { return static_cast<UTextBlock&>(W).GetText().ToString().ToUtf8() == "The north gate"; },
         "Box"},
        {"Choices",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S)
         {
             auto Param = Named<FQuelvanDialogueEventUserWidgetParameters>("Choices");
             Param.bUseRootUserWidget = false;
             T.Add<UQuelvanDialogueEventDisplayUserWidget>(S, Param);
         },
         [](UWidget&) { return true; }, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Target);
        ATestDialogueScene* Scene = PushEvents(
            [this, &Case](ATestDialogueScene& S)
            {
                for (const char* Name : {Case.Target, Case.Also})
                {
                    if (Name)
                    {
                        FindWidget(S.GetUserWidgetObject(), Name)->SetVisibility(ESlateVisibility::Hidden);
                    }
                }
                Case.Add(*this, S);
                AddRelease(S);
            });
        const std::string Target = std::string(" ") + Case.Target;
        // F0: shown, with its content.
        EXPECT_EQ(TakeHeard(), (FJournal{"PreStart" + Target, "Start" + Target}));
        EXPECT_EQ(Shown->GetState(), 1);
        UWidget* Widget = FindWidget(SceneWidget, Case.Target);
        EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
        EXPECT_TRUE(Case.HasContent(*Widget));
        if (Case.Also)
        {
            EXPECT_EQ(Visibility(Case.Also), ESlateVisibility::SelfHitTestInvisible);
        }
        // F1: ready at once, finished; it stays on screen.
        Frames(1);
        EXPECT_EQ(TakeHeard(), FJournal{"Finished" + Target});
        EXPECT_TRUE(Shown->IsFinished());
        EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
        // F2: the wait finds it done and releases it, which hides it.
        Frames(1);
        EXPECT_EQ(TakeHeard(), FJournal{"Released Release"});
        EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Hidden);
        if (Case.Also)
        {
            EXPECT_EQ(Visibility(Case.Also), ESlateVisibility::Hidden);
        }
        RunUntilRemoved(Scene);
        EXPECT_TRUE(Stack().empty());
    }
}

TEST_F(DialogueWidgetEventsTest, AMissingTargetFinishesTheEventAtOnceWithoutItsStartNotifications)
{
    struct FCase
    {
        const char* Name;
        std::function<void(DialogueWidgetEventsTest&, ATestDialogueScene&)> Add;
    };
    const FCase Cases[] = {
        {"flipbook in an image",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S)
         {
             T.Add<UQuelvanDialogueEventDisplayFlipbook>(
                 S, Named<FQuelvanDialogueEventFlipbookParameters>("Portrait"));
         }},
        {"image of no name",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S) {
             T.Add<UQuelvanDialogueEventDisplayImage2D>(
                 S, Named<FQuelvanDialogueEventImageParameters>("Missing"));
         }},
        {"text in a canvas",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S) {
             T.Add<UQuelvanDialogueEventDisplayTextBlock>(
                 S, Named<FQuelvanDialogueEventTextBlockParameters>("Box"));
         }},
        {"user widget in a text block",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S)
         {
             auto Param = Named<FQuelvanDialogueEventUserWidgetParameters>("Caption");
             Param.bUseRootUserWidget = false;
             T.Add<UQuelvanDialogueEventDisplayUserWidget>(S, Param);
         }},
        {"root user widget that is null",
         [](DialogueWidgetEventsTest& T, ATestDialogueScene& S)
         {
             T.Add<UQuelvanDialogueEventDisplayUserWidget>(S, FQuelvanDialogueEventUserWidgetParameters())
                 ->EventParamImpl.UserWidget = nullptr;
         }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        ATestDialogueScene* Scene = PushEvents([this, &Case](ATestDialogueScene& S) { Case.Add(*this, S); });
        EXPECT_TRUE(Shown->IsFinished());
        EXPECT_EQ(TakeHeard(), FJournal{"Finished none"});
        // Finished with cleanup, in the frame it first ticked: the next event ticks in the next one.
        EXPECT_TRUE(Shown->IsFinishedWithCleanup());
        EXPECT_EQ(Frame(), (FJournal{"After.Tick", "After.Display", "After.Finish"}));
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueWidgetEventsTest, TheImageKeepsTheUVRegionInItsBrush)
{
    auto Param = Named<FQuelvanDialogueEventImageParameters>("Portrait");
    Param.bBrush = true;
    Param.bUVRegion = true;
    Param.UVRegionMin = FVector2D(0.f, 0.f);
    Param.UVRegionMax = FVector2D(0.5f, 1.f);
    PushEvents([this, Param](ATestDialogueScene& S) { Add<UQuelvanDialogueEventDisplayImage2D>(S, Param); });
    const FBox2D Left(FVector2D(0.f, 0.f), FVector2D(0.5f, 1.f));
    const auto* Image = static_cast<UQuelvanDialogueEventDisplayImage2D*>(Shown);
    EXPECT_EQ(Image->GetEventParamImpl().Brush.GetUVRegion(), Left);
    EXPECT_EQ(Find<UQuelvanImage>(SceneWidget, "Portrait")->UVRegion, Left);
    EXPECT_EQ(Find<UQuelvanImage>(SceneWidget, "Portrait")->GetBrush().GetUVRegion(), Left);
}

TEST_F(DialogueWidgetEventsTest, AnEmptyFlipbookClearsTheWidget)
{
    const TSoftObjectPtr<UPaperFlipbook> Walk = RegisterFlipbook("Walk");
    PushEvents(
        [this, Walk](ATestDialogueScene& S)
        {
            Find<UQuelvanFlipbookWidget>(S.GetUserWidgetObject(), "WaitClick")
                ->SetFlipbook(Walk.LoadSynchronous());
            Add<UQuelvanDialogueEventDisplayFlipbook>(
                S, Named<FQuelvanDialogueEventFlipbookParameters>("WaitClick"));
        });
    EXPECT_EQ(Find<UQuelvanFlipbookWidget>(SceneWidget, "WaitClick")->PaperFlipbook.Get(), nullptr);
    EXPECT_EQ(Shown->GetState(), 1);
}

TEST_F(DialogueWidgetEventsTest, TheUserWidgetWaitsForACountedAnimationOnly)
{
    // "Pop" lasts a quarter second, two frames: played in F0, it ends in F1's animation step, after the
    // dialogue's step of F1. Played by someone else after F0, it ends in F2's.
    struct FCase
    {
        const char* Name;
        bool bRoot;
        bool bPlay;
        int32 Loops;
        // Played by someone else once the event has displayed.
        bool bPlayedAfter;
        int32 FinishFrame;
        bool bPlayingAtFinish;
    };
    const FCase Cases[] = {
        {"by name, once", false, true, 1, false, 2, false},
        {"by name, twice", false, true, 2, false, 4, false},
        {"by name, endless", false, true, 0, false, 1, true},
        {"by name, not played", false, false, 1, false, 1, false},
        {"by name, played by another", false, false, 1, true, 3, false},
        {"root, once", true, true, 1, false, 2, false},
        {"root, played by another", true, false, 1, true, 3, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FQuelvanDialogueEventUserWidgetParameters Param =
            Named<FQuelvanDialogueEventUserWidgetParameters>("Choices");
        Param.bUseRootUserWidget = Case.bRoot;
        Param.bPlayUserWidgetAnimation = Case.bPlay;
        Param.UserWidgetAnimeName = FName("Pop");
        Param.NumLoopsToPlay = Case.Loops;
        ATestDialogueScene* Scene = PushEvents([this, Param](ATestDialogueScene& S)
                                               { Add<UQuelvanDialogueEventDisplayUserWidget>(S, Param); });
        auto* Event = static_cast<UQuelvanDialogueEventDisplayUserWidget*>(Shown);
        UUserWidget* Target = Event->GetTargetWidget();
        ASSERT_TRUE(Target);
        EXPECT_EQ(Target == Scene->GetUserWidgetObject(), Case.bRoot);
        EXPECT_EQ(Target->GetVisibility(), ESlateVisibility::SelfHitTestInvisible);
        UWidgetAnimation* Pop = UWidgetBlueprintGeneratedClass::FindAnimationByName(Target, FName("Pop"));
        if (Case.bPlayedAfter)
        {
            Target->PlayAnimation(Pop);
        }
        int32 Frame = 0;
        while (Frame < 10 && !Event->IsFinished())
        {
            Frames(1);
            ++Frame;
        }
        EXPECT_EQ(Frame, Case.FinishFrame);
        EXPECT_EQ(Target->IsAnimationPlaying(Pop), Case.bPlayingAtFinish);
        Target->StopAllAnimations();
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueWidgetEventsTest, TheReleaseHidesAUserWidgetFoundByNameButNotTheRootUserWidget)
{
    for (const bool bRoot : {false, true})
    {
        SCOPED_TRACE(bRoot);
        FQuelvanDialogueEventUserWidgetParameters Param =
            Named<FQuelvanDialogueEventUserWidgetParameters>("Choices");
        Param.bUseRootUserWidget = bRoot;
        // The switches count for the release of a user widget found by name: "Choices" lies in the root
        // canvas, which is the root of its user widget and so left alone; the dialogue's own widget is
        // its outer user widget.
        Param.bControlParentVisibility = true;
        Param.bControlOuterUserWidgetVisibility = true;
        ATestDialogueScene* Scene = PushEvents(
            [this, Param](ATestDialogueScene& S)
            {
                Add<UQuelvanDialogueEventDisplayUserWidget>(S, Param);
                AddRelease(S);
            });
        UUserWidget* Target = static_cast<UQuelvanDialogueEventDisplayUserWidget*>(Shown)->GetTargetWidget();
        // Shown with its own visibility only: the switches are not used.
        EXPECT_EQ(SceneWidget->GetVisibility(),
                  bRoot ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Visible);
        Frames(2);
        EXPECT_EQ(TakeHeard().back(), "Released Release");
        EXPECT_EQ(Target->GetVisibility(),
                  bRoot ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Hidden);
        EXPECT_EQ(Visibility("Root"), ESlateVisibility::Visible);
        EXPECT_EQ(SceneWidget->GetVisibility(),
                  bRoot ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Hidden);
        RunUntilRemoved(Scene);
    }
}
