// The event protocol: tags, the finishing step with its readiness conditions and attached tweens, the
// pending-action list, and the common lists that every event shows and hides.
#include "DialogueFixture.h"

#include "QuelvanTweenSystem.h"
#include "media/Sound.h"
#include "object/SoftObjectPath.h"
#include "ui/TextBlock.h"

namespace
{
// A script object whose readiness condition scripts bind by name.
class UTestReadiness : public UObject
{
    DECLARE_UCLASS(UTestReadiness, UObject, "/Script/QuelvanDialogueTests")

public:
    // Combines its answer with the value handed in instead of overwriting it, so it can turn a
    // true into a false but not the reverse. With bReady set it reports ready because the caller
    // presets Output to true.
    void IsReady(bool& Output)
    {
        // Counted before the answer is worked out, so a test can tell a condition that was asked
        // and said no from one that was not called.
        ++Calls;
        Output = Output && bReady;
    }
    void LeavesOutputAlone(bool& /*Output*/) { ++Calls; }
    bool bReady = false;
    int32 Calls = 0;
};

// The scene is spawned straight into the world and is neither initialised with a manager nor
// pushed, so its engine's gate stays shut and no event ticks by itself. Tests therefore drive
// events by hand through SetState, TryFinish and Finish, while Frames still advances the tweens.
class DialogueEventTest : public DialogueTest
{
protected:
    void SetUp() override
    {
        DialogueTest::SetUp();
        // The function table belongs to the class and outlives a single test, whereas SetUp runs
        // before each one. The static initialiser registers both names once per process.
        static const bool bRegistered = []
        {
            UTestReadiness::StaticClass()->AddFunction(FName("IsReady"), &UTestReadiness::IsReady);
            UTestReadiness::StaticClass()->AddFunction(FName("LeavesOutputAlone"),
                                                       &UTestReadiness::LeavesOutputAlone);
            return true;
        }();
        (void)bRegistered;
        Scene = Hold(World->SpawnActor<AQuelvanDialogueScene>());
        Engine = Scene->DialogueEngineComponent.Get();
        Tweens = Scene->GetTweenSystem();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // Tweens without checking it for null.
        ASSERT_TRUE(Tweens);
    }
    // A float tween of the scene's tween system: one second a loop, Loops loops (0 or less: forever).
    UQuelvanTweenEvent* MakeTween(int32 Loops)
    {
        FQuelvanTweenEventParameters Param;
        Param.Duration = 1.f;
        Param.NumOfLoop = Loops;
        return Tweens->CreateTweenFloatFromToWithParam(Param, 0.f, 1.f);
    }
    UTestDialogueEvent* MakeEvent(const char* Label, int32 TicksToReady = 1)
    {
        return AddTestEvent(Engine, Label, TicksToReady);
    }

    AQuelvanDialogueScene* Scene = nullptr;
    UQuelvanDialogueEngine* Engine = nullptr;
    AQuelvanTweenSystem* Tweens = nullptr;
};
} // namespace

TEST_F(DialogueEventTest, TagsKeepDuplicatesAndNoneIsNeverATag)
{
    // Traced through the calls: two AddTag calls store Intro twice, AddTagUnique finds it and adds
    // nothing, then Outro and None are appended, which gives four entries.
    UTestDialogueEvent* Event = MakeEvent("A");
    Event->AddTag(FName("Intro"));
    Event->AddTag(FName("Intro"));
    Event->AddTagUnique(FName("Intro"));
    Event->AddTagUnique(FName("Outro"));
    Event->AddTag(NAME_None);
    EXPECT_EQ(Event->GetTags(),
              (std::vector<FName>{FName("Intro"), FName("Intro"), FName("Outro"), NAME_None}));
    // FName comparison ignores case, so the lower-case spelling matches the stored Intro.
    EXPECT_TRUE(Event->HasTag(FName("intro")));
    EXPECT_FALSE(Event->HasTag(FName("Middle")));
    // None is in the list at this point, so the false answer comes from the lookup refusing None
    // and not from a missing entry.
    EXPECT_FALSE(Event->HasTag(NAME_None));
}

TEST_F(DialogueEventTest, TheFinishingStepFollowsTheWaitSwitchAndTheTweensThatEndByThemselves)
{
    struct FCase
    {
        const char* What;
        bool bWait;
        int32 Loops;
        // Copied into the event's bReady. The events are made with zero ticks to ready, which
        // means that ticking does not make them ready and this flag alone decides.
        bool bReadyFirst;
        bool bFinishes;
        // Whether the tween has reached state 2 straight after TryFinish. It is false in each row:
        // finishing by this route does not force a looping or still running tween to its end.
        bool bTweenFinished;
    };
    const FCase Cases[] = {
        {"no wait: finishes at once, the tween runs on", false, 2, false, true, false},
        {"wait: a running tween that ends by itself holds the event", true, 2, true, false, false},
        {"wait: a tween that loops forever never holds it and is left running", true, 0, true, true, false},
        {"wait: not ready", true, 0, false, false, false},
    };
    for (const FCase& Case : Cases)
    {
        UTestDialogueEvent* Event = MakeEvent("A", 0);
        Event->bReady = Case.bReadyFirst;
        Event->bWaitPendingEventAction = Case.bWait;
        // Held so that the tween survives for the checks below; being on the event's list does not
        // keep it alive.
        UQuelvanTweenEvent* Tween = Hold(MakeTween(Case.Loops));
        Event->AddTweenEvent(Tween);
        // A null tween is ignored, which is why the list size stays at 1.
        Event->AddTweenEvent(nullptr);
        EXPECT_EQ(Event->GetTweenEventList().size(), 1u) << Case.What;
        // State 1 is an event that has been displayed and is waiting to finish; 0 is new and 2 is
        // finished.
        Event->SetState(1);
        // The first row finishes although bReady is false, because without the wait switch
        // readiness is not consulted. The second is ready but is held by its two-loop tween, the
        // third is ready and its endless tween is disregarded, and the fourth is stopped by
        // readiness alone.
        EXPECT_EQ(Event->TryFinish(), Case.bFinishes) << Case.What;
        EXPECT_EQ(Event->IsFinished(), Case.bFinishes) << Case.What;
        EXPECT_EQ(Tween->GetTweenState() == 2, Case.bTweenFinished) << Case.What;
    }

    // Once the finite tween has played out the event finishes, cleaning up.
    UTestDialogueEvent* Event = MakeEvent("B", 0);
    Event->bReady = true;
    UQuelvanTweenEvent* Tween = Hold(MakeTween(1));
    Event->AddTweenEvent(Tween);
    Event->SetState(1);
    EXPECT_FALSE(Event->TryFinish());
    // The frames must add up to at least the tween's single one-second loop. A shorter
    // FrameSeconds would need a higher count here.
    Frames(20);
    EXPECT_EQ(Tween->GetTweenState(), 2);
    EXPECT_TRUE(Event->TryFinish());
    EXPECT_TRUE(Event->GetTweenEventList().empty());

    // A ready event whose finite tween still runs is finished with it: cleanup jumps it to its end.
    UTestDialogueEvent* Forced = MakeEvent("C");
    UQuelvanTweenEvent* Running = Hold(MakeTween(3));
    Frames(2);
    Forced->AddTweenEvent(Running);
    // Unlike TryFinish above, Finish does not wait for the tween. Three loops take three seconds
    // and two frames have passed, so the final alpha of 1 comes from the cleanup and not from
    // playing.
    Forced->Finish(true);
    EXPECT_EQ(Running->GetTweenState(), 2);
    EXPECT_FLOAT_EQ(Running->GetCurrentAlpha(), 1.f);
}

TEST_F(DialogueEventTest, ActionFinishedConditionsHoldTheEventUntilTheyAnswerTrue)
{
    TObjectPtr<UTestReadiness> Script = NewObject<UTestReadiness>();
    UTestDialogueEvent* Event = MakeEvent("A");
    // Stands in for the one tick that MakeEvent asks for by default, since this engine does not
    // tick its events. With the event's own readiness met, the bound condition decides the result.
    Event->NumTicksSinceInit = 1;
    FQuelvanGetBool Condition;
    Condition.BindUFunction(Script.Get(), FName("IsReady"));
    Event->SetActionFinishedDelegate(Condition);
    EXPECT_FALSE(Event->IsReadyToFinish());
    Script->bReady = true;
    EXPECT_TRUE(Event->IsReadyToFinish());
    // One call for each IsReadyToFinish: the answer is asked for afresh and not cached.
    EXPECT_EQ(Script->Calls, 2);

    // Output is preset to true; a condition that leaves it alone is ready.
    FQuelvanGetBool Silent;
    Silent.BindUFunction(Script.Get(), FName("LeavesOutputAlone"));
    Event->SetActionFinishedDelegate(Silent);
    EXPECT_TRUE(Event->IsReadyToFinish());
    // Setting a delegate replaces the previous one. The count moves from 2 to 3; had IsReady still
    // been bound as well, it would have reached 4.
    EXPECT_EQ(Script->Calls, 3);

    // A condition that is not bound counts as ready: a name the class lacks, or an object that is gone.
    FQuelvanGetBool Missing;
    Missing.BindUFunction(Script.Get(), FName("NoSuchFunction"));
    Event->SetActionFinishedDelegate(Missing);
    EXPECT_TRUE(Event->IsReadyToFinish());
    // Puts the condition back to refusing first, so that the true after MarkAsGarbage can only
    // come from the binding having gone stale.
    Script->bReady = false;
    Event->SetActionFinishedDelegate(Condition);
    EXPECT_FALSE(Event->IsReadyToFinish());
    Script->MarkAsGarbage();
    EXPECT_TRUE(Event->IsReadyToFinish());

    // The native condition counts the same way.
    bool bNativeReady = false;
    // The reflected condition still points at the garbage object and so counts as ready, leaving
    // the native one to decide.
    Event->ActionFinishedNativeDelegate.BindLambda([&bNativeReady](bool& Output) { Output = bNativeReady; });
    EXPECT_FALSE(Event->IsReadyToFinish());
    bNativeReady = true;
    EXPECT_TRUE(Event->IsReadyToFinish());
    Script = nullptr;
}

TEST_F(DialogueEventTest, FinishListsTheEventOnEveryCallAndAnnouncesIt)
{
    std::vector<UQuelvanDialogueEvent*> Announced;
    UQuelvanDialogueEvent::OnAnyDialogueEventFinished.AddLambda([&Announced](UQuelvanDialogueEvent* Event)
                                                                { Announced.push_back(Event); });
    UTestDialogueEvent* Event = MakeEvent("A");
    Event->Finish(false);
    Event->Finish(true);
    // Neither the repeat nor the cleanup argument suppresses the listing: the same event is in the
    // pending list twice, so its action would run twice.
    EXPECT_EQ(Engine->GetPendingActionDialogueEventList().size(), 2u);
    EXPECT_EQ(Announced, (std::vector<UQuelvanDialogueEvent*>{Event, Event}));
    EXPECT_EQ(Event->GetState(), 2);

    // Init makes it new again for the same or another engine; without an engine nothing is listed.
    Event->Init(nullptr);
    EXPECT_EQ(Event->GetState(), 0);
    EXPECT_EQ(Event->GetDialogueEngine(), nullptr);
    Event->Finish(false);
    // Still 2: the finish without an engine added nothing, and Init did not withdraw the two
    // earlier entries from the old engine.
    EXPECT_EQ(Engine->GetPendingActionDialogueEventList().size(), 2u);
    EXPECT_TRUE(Event->IsFinished());
}

TEST_F(DialogueEventTest, CleanupFinishesLiveTweensOfLiveSystemsAndForgetsThemAll)
{
    UTestDialogueEvent* Event = MakeEvent("A");
    // Zero loops means the tween runs forever, so a state of 2 later on must have been set by the
    // cleanup.
    UQuelvanTweenEvent* Kept = Hold(MakeTween(0));
    UQuelvanTweenEvent* Orphan = Hold(MakeTween(0));
    Event->AddTweenEvent(Kept);
    Event->AddTweenEvent(Orphan);
    // Deliberately not held. Once the system drops it, nothing keeps it alive, and the event is
    // left with an entry whose tween is gone.
    Event->AddTweenEvent(MakeTween(0));
    Frames(1);
    // One tween is collected, one loses its system.
    Tweens->RemoveAllTweenEvent();
    // Makes the tween look as if its system no longer exists, although the tween itself is held
    // and alive.
    Orphan->TweenSystemWeakPtr.Reset();
    CollectGarbage();
    // Init runs the cleanup before the event starts anew. Kept is finished because its system is
    // still alive, even though that system no longer lists it; Orphan is passed over; all three
    // entries are dropped.
    Event->Init(Engine);
    EXPECT_EQ(Kept->GetTweenState(), 2);
    EXPECT_NE(Orphan->GetTweenState(), 2);
    EXPECT_TRUE(Event->GetTweenEventList().empty());
    EXPECT_EQ(Event->GetDialogueEngine(), Engine);
}

TEST_F(DialogueEventTest, ThePendingActionTellsTheReflectedDelegateThenItsTwin)
{
    UTestDialogueEvent* Event = MakeEvent("A");
    FJournal Told;
    Event->OnWaitPendingActionFinished.AddLambda(
        [&Told](FQuelvanDialogueEventWaitPendingActionParameters Param)
        { Told.push_back("reflected " + Param.EventName.ToString().ToUtf8()); });
    Event->OnWaitPendingActionFinishedNative.AddLambda(
        [&Told](FQuelvanDialogueEventWaitPendingActionParameters Param)
        { Told.push_back(std::string("twin ") + (Param.bHideDialogueObject ? "hides" : "keeps")); });
    FQuelvanDialogueEventWaitPendingActionParameters Param;
    Param.EventName = FName("Release");
    Param.bHideDialogueObject = false;
    // Both delegates receive the same parameters, and Told records the order: the reflected one
    // writes first, then the twin, which turns the false hide flag into "keeps".
    Event->ProcessPendingAction(Param);
    EXPECT_EQ(Told, (FJournal{"reflected Release", "twin keeps"}));
    // The world's end runs the pending actions again; Told is gone by then.
    Event->OnWaitPendingActionFinished.Clear();
    Event->OnWaitPendingActionFinishedNative.Clear();
}

TEST_F(DialogueEventTest, TheCommonListsFillAndShowTheirTargetsAndHideThem)
{
    UUserWidget* Dialogue = MakeDialogueWidget();
    USoundBase* Voice = NewObject<USoundBase>();
    // Lets the soft path used by Chime below resolve to this sound. The registry is shared beyond
    // this test, hence the Unregister at the end.
    FAssetRegistry::RegisterObject(FString("/Game/Sounds/Chime.Chime"), Voice);

    FQuelvanDialogueEventParameters Param;
    FQuelvanDialogueEventTextBlockParameters Caption;
    Caption.UserWidget = Dialogue;
    Caption.WidgetName = FName("Caption");
    Caption.MsgText = FText::FromString(FString("A caption"));
    // A copy of a valid entry aimed at an image widget, to show that a target of the wrong type is
    // passed over without disturbing the image's own entry.
    FQuelvanDialogueEventTextBlockParameters NotAText = Caption;
    NotAText.WidgetName = FName("Portrait");
    FQuelvanDialogueEventTextBlockParameters Nowhere = Caption;
    // This scene has no widget of its own to fall back on, so the entry has no target and must be
    // skipped without harm.
    Nowhere.UserWidget = nullptr;
    Param.DialogueEventTextBlockList = {Caption, NotAText, Nowhere};
    FQuelvanDialogueEventImageParameters Portrait;
    Portrait.UserWidget = Dialogue;
    Portrait.WidgetName = FName("Portrait");
    Portrait.bColorAndOpacity = true;
    Portrait.ColorAndOpacity = FSlateColor(FLinearColor(1.f, 0.f, 0.f, 1.f));
    Param.DialogueEventImageList = {Portrait};
    FQuelvanDialogueEventFlipbookParameters WaitClick;
    WaitClick.UserWidget = Dialogue;
    WaitClick.WidgetName = FName("WaitClick");
    Param.DialogueEventFlipbookList = {WaitClick};
    FQuelvanDialogueEventSoundParameters Chime;
    Chime.Sound = TSoftObjectPtr<USoundBase>(FSoftObjectPath("/Game/Sounds/Chime.Chime"));
    Chime.VolumeMultiplier = 0.5f;
    FQuelvanDialogueEventSoundParameters Silent;
    Silent.Sound = TSoftObjectPtr<USoundBase>(FSoftObjectPath("/Game/Sounds/Missing.Missing"));
    Param.DialogueEventSound2DList = {Chime, Silent};
    FQuelvanDialogueEventUserWidgetParameters Choices;
    Choices.UserWidget = Dialogue;
    Choices.WidgetName = FName("Choices");
    // The flag defaults to the scene's root widget, as the last test relies on. Cleared, the entry
    // goes to the widget named Choices instead.
    Choices.bUseRootUserWidget = false;
    Choices.bPlayUserWidgetAnimation = true;
    Choices.UserWidgetAnimeName = FName("Pop");
    Param.DialogueEventUserWidgetList = {Choices};

    UTestDialogueEvent* Event = AddTestEvent(Engine, "A", 1, Param);
    auto* CaptionBlock = Find<UTextBlock>(Dialogue, "Caption");
    auto* Box = FindWidget(Dialogue, "Box");
    auto* PortraitImage = Find<UImage>(Dialogue, "Portrait");
    auto* WaitClickWidget = FindWidget(Dialogue, "WaitClick");
    auto* ChoicesWidget = Find<UUserWidget>(Dialogue, "Choices");
    UWidgetAnimation* Pop = UWidgetBlueprintGeneratedClass::FindAnimationByName(ChoicesWidget, FName("Pop"));

    Event->SetupWidgets(true);
    EXPECT_EQ(CaptionBlock->GetText().ToString(), FString("A caption"));
    EXPECT_EQ(CaptionBlock->GetVisibility(), ESlateVisibility::HitTestInvisible);
    // A text block's entry governs its parent too.
    EXPECT_EQ(Box->GetVisibility(), ESlateVisibility::HitTestInvisible);
    // The text entry naming an image leaves it to the image entry.
    EXPECT_EQ(PortraitImage->GetVisibility(), ESlateVisibility::HitTestInvisible);
    EXPECT_EQ(PortraitImage->GetColorAndOpacity(), FLinearColor(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(WaitClickWidget->GetVisibility(), ESlateVisibility::HitTestInvisible);
    EXPECT_EQ(ChoicesWidget->GetVisibility(), ESlateVisibility::HitTestInvisible);
    EXPECT_TRUE(ChoicesWidget->IsAnimationPlaying(Pop));
    // Two sound entries but one start, since the Missing path resolves to nothing. The check is
    // fatal because the next lines call back(), which is undefined on an empty list.
    ASSERT_EQ(FAudioDevice::Get().GetNumStarted(), 1u);
    EXPECT_FLOAT_EQ(FAudioDevice::Get().GetStartedSounds().back().VolumeMultiplier, 0.5f);
    EXPECT_TRUE(FAudioDevice::Get().GetStartedSounds().back().bIsUISound);

    Frames(3);
    // The animation must have ended by now, otherwise finding it playing after the hide would not
    // prove that it was started again.
    ASSERT_FALSE(ChoicesWidget->IsAnimationPlaying(Pop));
    // Differs from the entry's text, so a refill during the hide would show up as "A caption".
    CaptionBlock->SetText(FText::FromString(FString("changed")));
    Event->SetupWidgets(false);
    for (UWidget* Widget :
         std::initializer_list<UWidget*>{CaptionBlock, Box, PortraitImage, WaitClickWidget, ChoicesWidget})
    {
        EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Hidden) << Widget->GetName().ToUtf8();
    }
    // Hiding fills nothing, but plays the sounds and the animation again.
    EXPECT_EQ(CaptionBlock->GetText().ToString(), FString("changed"));
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 2u);
    EXPECT_TRUE(ChoicesWidget->IsAnimationPlaying(Pop));
    // The entries reach the named widgets and the caption's parent box; the user widget that
    // contains them keeps its visibility.
    EXPECT_EQ(Dialogue->GetVisibility(), ESlateVisibility::Visible);
    FAssetRegistry::Unregister(FString("/Game/Sounds/Chime.Chime"));
}

TEST_F(DialogueTest, TheRootUserWidgetEntryPlaysTheScenesAnimationWithoutChangingVisibility)
{
    FQuelvanDialogueEventParameters Param;
    FQuelvanDialogueEventUserWidgetParameters Root;
    Root.bPlayUserWidgetAnimation = true;
    Root.UserWidgetAnimeName = FName("Pop");
    Param.DialogueEventUserWidgetList = {Root};
    // Param is captured by value because the script runs later, when the scene is entered. Zero
    // ticks to ready keeps the event on display instead of letting it finish.
    UClass* Intro = MakeDialogueSceneClass("Intro", [Param](ATestDialogueScene& Scene)
                                           { AddTestEvent(Scene, "A", 0, Param); });
    ATestDialogueScene* Scene = PushAndSettle(Intro);
    UUserWidget* Widget = Scene->GetUserWidgetObject();
    ASSERT_TRUE(Widget);
    UWidgetAnimation* Pop = UWidgetBlueprintGeneratedClass::FindAnimationByName(Widget, FName("Pop"));
    // The frame that emptied the queue displayed the event.
    EXPECT_EQ(Scene->DialogueEngineComponent->GetCurrentEvent()->GetState(), 1);
    EXPECT_TRUE(Widget->IsAnimationPlaying(Pop));
    EXPECT_EQ(Widget->GetVisibility(), ESlateVisibility::Visible);
    // Choices has an animation named Pop as well, but the entry went to the root, so the nested
    // widget is not switched to HitTestInvisible as in the previous test.
    EXPECT_EQ(Find<UUserWidget>(Widget, "Choices")->GetVisibility(), ESlateVisibility::Visible);
}
