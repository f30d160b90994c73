// The dialogue engine frame by frame: its gate, the end of its list, its pending actions, and a jump made
// by a listener inside its tick.
#include "DialogueFixture.h"

#include "QuelvanDialogueEventWaitPendingAction.h"

#include "world/GameplayStatics.h"

namespace
{
// A script that adds test events with these labels and readiness (see UTestDialogueEvent).
FDialogueScript Events(std::vector<std::pair<const char*, int32>> List)
{
    return [List](ATestDialogueScene& Scene)
    {
        for (const auto& [Label, TicksToReady] : List)
        {
            AddTestEvent(Scene, Label, TicksToReady);
        }
    };
}

UTestDialogueEvent* EventAt(AQuelvanDialogueScene* Scene, size_t Index)
{
    return Cast<UTestDialogueEvent>(Scene->DialogueEngineComponent->GetDialogueEventList().at(Index).Get());
}
} // namespace

TEST_F(DialogueTest, TheGateHoldsWhileAnySceneEventIsQueuedAndWhileAnotherSceneIsOnTop)
{
    UGameplayStatics::SetGlobalTimeDilation(World, 0.5f);
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass("Talk", Events({{"A", 0}})));
    UTestDialogueEvent* A = EventAt(Scene, 0);
    EXPECT_EQ(A->NumTicks, 1);
    Frames(2);
    EXPECT_EQ(A->NumTicks, 3);
    // The engine's time is the world's dilated time.
    EXPECT_EQ(A->TickTimes, std::vector<float>(3, FrameSeconds * 0.5f));

    // A push waits in the queue and then stacks another scene on top: the dialogue waits throughout.
    Push(MakeDialogueSceneClass("Menu", nullptr, SceneOptions().NoWidget()));
    for (int32 I = 0; I < 6; ++I)
    {
        Frame();
        EXPECT_EQ(A->NumTicks, 3) << "frame " << I;
    }
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Talk", "Menu"}));
    EXPECT_TRUE(Manager->SceneEventList.empty());

    // Popping the other scene resumes the same event once the queue is empty again.
    Manager->PopScene();
    Frames(2);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Talk"});
    EXPECT_EQ(A->NumTicks, 3);
    Frames(1);
    EXPECT_TRUE(Manager->SceneEventList.empty());
    EXPECT_EQ(A->NumTicks, 4);
    EXPECT_EQ(Scene->GetCurrentEventIndex(), 0);
    A->bReady = true;
    Frame();
    EXPECT_TRUE(A->IsFinished());
    EXPECT_EQ(Scene->GetCurrentEventIndex(), 1);
}

TEST_F(DialogueTest, AnEngineOutsideARunnableSceneNeverRunsItsEvents)
{
    // An owner that is no dialogue scene; a dialogue scene without a manager; one with a manager whose
    // stack does not hold it.
    AActor* Plain = World->SpawnActor<AActor>();
    UQuelvanDialogueEngine* Loose = NewObject<UQuelvanDialogueEngine>(Plain);
    Loose->RegisterComponent();
    AQuelvanDialogueScene* Unmanaged = World->SpawnActor<AQuelvanDialogueScene>();
    AQuelvanDialogueScene* Unstacked = World->SpawnActor<AQuelvanDialogueScene>();
    Unstacked->Init(Manager);
    std::vector<UTestDialogueEvent*> Added;
    for (UQuelvanDialogueEngine* Engine :
         {Loose, Unmanaged->DialogueEngineComponent.Get(), Unstacked->DialogueEngineComponent.Get()})
    {
        Added.push_back(AddTestEvent(Engine, "A"));
    }
    Frames(4);
    for (UTestDialogueEvent* Event : Added)
    {
        EXPECT_EQ(Event->NumTicks, 0);
        EXPECT_EQ(Event->GetDialogueEngine()->CurrentEventIndex, 0);
        EXPECT_TRUE(Event->GetDialogueEngine()->IsComponentTickEnabled());
    }
}

TEST_F(DialogueTest, TheEndOfTheListIsBroadcastOnceAndStopsTheEngine)
{
    // A script that adds nothing leaves the engine stopped since the entry: the scene stays.
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass("Empty", nullptr));
    UQuelvanDialogueEngine* Engine = Scene->DialogueEngineComponent.Get();
    EXPECT_FALSE(Engine->IsComponentTickEnabled());
    Frames(3);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Empty"});

    // Started, an empty list ends on its first tick past the gate, before any event of its own.
    FJournal Ends;
    Engine->OnDialogueEventListFinished.AddLambda([&Ends] { Ends.push_back("reflected"); });
    Engine->OnDialogueEventListFinishedNative.AddLambda([&Ends] { Ends.push_back("twin"); });
    Engine->SetComponentTickEnabled(true);
    EXPECT_EQ(Frame(), FJournal{"Empty.ListFinished"});
    // The scene's own handler is bound to the twin before the test's: it ran first, in the twin.
    EXPECT_EQ(Ends, (FJournal{"reflected", "twin"}));
    EXPECT_FALSE(Engine->IsComponentTickEnabled());
    EXPECT_EQ(Manager->SceneEventList.size(), 1u);
    Frames(3);
    EXPECT_EQ(Ends.size(), 2u);
    Engine->OnDialogueEventListFinished.Clear();
    Engine->OnDialogueEventListFinishedNative.Clear();
}

TEST_F(DialogueTest, AnEventAddedAfterTheEndRunsNext)
{
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass("Talk", Events({{"A", 1}})));
    UQuelvanDialogueEngine* Engine = Scene->DialogueEngineComponent.Get();
    // Kept on the stack: nothing removes it at the end.
    Engine->OnDialogueEventListFinishedNative.RemoveAll(Scene);
    EXPECT_TRUE(Engine->IsDialogueFinished());
    Frame();
    EXPECT_FALSE(Engine->IsComponentTickEnabled());
    EXPECT_EQ(Engine->CurrentEventIndex, 1);
    AddTestEvent(*Scene, "B");
    EXPECT_FALSE(Engine->IsDialogueFinished());
    EXPECT_EQ(Frame(), (FJournal{"B.Tick", "B.Display", "B.Finish"}));
    Engine->AddDialogueEvent(nullptr);
    EXPECT_EQ(Engine->GetDialogueEventList().size(), 2u);
}

TEST_F(DialogueTest, TheDialogueIsFinishedWhenItsLastEventIs)
{
    AQuelvanDialogueScene* Scene = Hold(World->SpawnActor<AQuelvanDialogueScene>());
    UQuelvanDialogueEngine* Engine = Scene->DialogueEngineComponent.Get();
    EXPECT_FALSE(Engine->IsDialogueFinished());
    UTestDialogueEvent* A = AddTestEvent(Engine, "A");
    UTestDialogueEvent* B = AddTestEvent(Engine, "B");
    A->Finish(false);
    EXPECT_FALSE(Engine->IsDialogueFinished());
    B->Finish(false);
    A->Init(Engine);
    EXPECT_TRUE(Engine->IsDialogueFinished());
    EXPECT_EQ(Engine->CurrentEventIndex, 0);
}

TEST_F(DialogueTest, PendingActionsRunInListOrderAndClearingReachesEveryEvent)
{
    AQuelvanDialogueScene* Scene = Hold(World->SpawnActor<AQuelvanDialogueScene>());
    UQuelvanDialogueEngine* Engine = Scene->DialogueEngineComponent.Get();
    UTestDialogueEvent* A = AddTestEvent(Engine, "A");
    UTestDialogueEvent* B = AddTestEvent(Engine, "B");
    UTestDialogueEvent* C = AddTestEvent(Engine, "C");
    A->Finish(false);
    B->Finish(false);
    A->Finish(false);
    // B's pending action finishes C, which is listed for the next call.
    B->OnWaitPendingActionFinishedNative.AddWeakLambda(
        C, [C](FQuelvanDialogueEventWaitPendingActionParameters) { C->Finish(false); });
    TakeDialogueJournal();
    FQuelvanDialogueEventWaitPendingActionParameters Param;
    Param.EventName = FName("Wait");
    Param.bHideDialogueObject = false;
    Engine->ProcessPendingActionList(Param);
    EXPECT_EQ(TakeDialogueJournal(), (FJournal{"A.Pending", "B.Pending", "C.Finish", "A.Pending"}));
    EXPECT_EQ(A->LastPendingParam.EventName, FName("Wait"));
    ASSERT_EQ(Engine->GetPendingActionDialogueEventList().size(), 1u);
    EXPECT_EQ(Engine->GetPendingActionDialogueEventList()[0].Get(), C);

    // Clearing runs the hiding action of every event of the list, run or not, and forgets the pending.
    B->OnWaitPendingActionFinishedNative.Clear();
    AddTestEvent(Engine, "D");
    Engine->ClearPendingActions();
    EXPECT_EQ(TakeDialogueJournal(), (FJournal{"A.Pending", "B.Pending", "C.Pending", "D.Pending"}));
    EXPECT_EQ(A->LastPendingParam.EventName, NAME_None);
    EXPECT_TRUE(A->LastPendingParam.bHideDialogueObject);
    EXPECT_TRUE(Engine->GetPendingActionDialogueEventList().empty());
}

TEST_F(DialogueTest, BeginPlayRestartsTheListAndEndPlayClearsThePendingActions)
{
    FActorSpawnParameters Deferred;
    Deferred.bDeferConstruction = true;
    AQuelvanDialogueScene* Scene = Hold(World->SpawnActor<AQuelvanDialogueScene>(Deferred));
    UQuelvanDialogueEngine* Engine = Scene->DialogueEngineComponent.Get();
    UTestDialogueEvent* A = AddTestEvent(Engine, "A");
    UTestDialogueEvent* B = AddTestEvent(Engine, "B");
    A->Finish(false);
    Engine->CurrentEventIndex = 1;
    Engine->SetComponentTickEnabled(false);
    TakeDialogueJournal();
    Scene->FinishSpawning(FTransform(), true);
    EXPECT_EQ(Engine->CurrentEventIndex, 0);
    EXPECT_EQ(A->GetState(), 0);
    EXPECT_EQ(A->NumInit, 2);
    EXPECT_EQ(B->NumInit, 2);
    EXPECT_TRUE(Engine->IsComponentTickEnabled());
    EXPECT_EQ(TakeDialogueJournal(), (FJournal{"A.Pending", "B.Pending"}));

    B->Finish(false);
    TakeDialogueJournal();
    Scene->Destroy();
    EXPECT_EQ(TakeDialogueJournal(), (FJournal{"A.Pending", "B.Pending"}));
    EXPECT_TRUE(Engine->GetPendingActionDialogueEventList().empty());
}

TEST_F(DialogueTest, AJumpByTagFromAListenerInsideTheTickIsNotSkipped)
{
    ATestDialogueScene* Scene = nullptr;
    UClass* Talk = MakeDialogueSceneClass("Talk",
                                          [](ATestDialogueScene& S)
                                          {
                                              AddTestEvent(S, "A");
                                              AddTestEvent(S, "B");
                                              AddTestEvent(S, "C", 2)->AddTag(FName("Target"));
                                          });
    Scene = Push(Talk);
    // When A first finishes, a listener jumps to the tagged event, replaying the events before it (A
    // among them, which is finished again), inside the engine's tick.
    bool bJumped = false;
    UQuelvanDialogueEvent::OnAnyDialogueEventFinished.AddWeakLambda(
        Scene,
        [Scene, &bJumped](UQuelvanDialogueEvent* Event)
        {
            if (!bJumped && Cast<UTestDialogueEvent>(Event)->Label == "A")
            {
                bJumped = true;
                Scene->GoToEventByTag(FName("Target"), true);
            }
        });
    Settle();
    ASSERT_TRUE(bJumped);
    UTestDialogueEvent* C = EventAt(Scene, 2);
    EXPECT_TRUE(EventAt(Scene, 0)->IsFinished());
    EXPECT_EQ(Scene->GetCurrentEventIndex(), 2);
    EXPECT_EQ(C->GetState(), 1);
    EXPECT_EQ(Frame(), (FJournal{"C.Tick", "C.Finish"}));
    EXPECT_EQ(Frame(), FJournal{"Talk.ListFinished"});
}

// A scene without a widget: the widget kinds' factories find no user widget to check and create nothing;
// a kind without a check is created all the same.
TEST_F(DialogueTest, WidgetFactoriesCreateNothingForASceneWithoutAWidget)
{
    AQuelvanDialogueScene* Scene = Hold(World->SpawnActor<AQuelvanDialogueScene>());
    UQuelvanDialogueEngine* Engine = Scene->DialogueEngineComponent.Get();
    FQuelvanDialogueEventImageParameters Image;
    FQuelvanDialogueEventTextBlockParameters Text;
    FQuelvanDialogueEventUserWidgetParameters UserWidget;
    FQuelvanDialogueEventFlipbookParameters Flipbook;
    FQuelvanDialogueEventWaitClickParameters WaitClick;
    FQuelvanDialogueEventWaitPendingActionParameters WaitPending;
    EXPECT_EQ(Engine->CreateDialogueImage2D(Image, true), nullptr);
    EXPECT_EQ(Engine->CreateDialogueTextBlock(Text, true), nullptr);
    EXPECT_EQ(Engine->CreateDialogueUserWidget(UserWidget, true), nullptr);
    EXPECT_EQ(Engine->CreateDialogueFlipbook(Flipbook, true), nullptr);
    EXPECT_EQ(Engine->CreateDialogueWaitClick(WaitClick), nullptr);
    EXPECT_TRUE(Engine->GetDialogueEventList().empty());
    UQuelvanDialogueEvent* Wait = Engine->CreateDialogueWaitPendingAction(WaitPending);
    ASSERT_NE(Wait, nullptr);
    EXPECT_EQ(Engine->GetDialogueEventList().size(), 1u);
    EXPECT_EQ(Engine->GetDialogueEventList()[0].Get(), Wait);
}
