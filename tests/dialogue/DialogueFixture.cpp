/*
 * Builds a small playing game world for each dialogue test, drives it frame by frame and records
 * what scenes and events do as lines of text. SetUp resets state that outlives a test, then makes
 * the game instance, world, player and scene manager in that order; TearDown undoes this and
 * collects garbage last. A test pushes a scene class made at run time, whose script appends events
 * to the scene's engine, and both write to one process-wide journal through Note. Frame and
 * TakeDialogueJournal hand that journal over and empty it, while Settle and RunUntilRemoved
 * discard it. Registered asset paths go to a second process-wide list, from which TearDown
 * unregisters them.
 */
#include "DialogueFixture.h"

#include "QuelvanSceneEvent.h"
#include "QuelvanSceneManagerLibrary.h"
#include "QuelvanTextBlock.h"
#include "QuelvanWidgetFunctionLibrary.h"
#include "object/ProcessDelegate.h"
#include "ui/Button.h"
#include "ui/TextBlock.h"

#include <algorithm>

FJournal& DialogueJournal()
{
    // Lives for the whole process and not for one test, so SetUp has to clear it before a test
    // writes its first entry.
    static FJournal Journal;
    return Journal;
}

FJournal TakeDialogueJournal()
{
    FJournal Taken;
    // The swap moves the entries out and leaves the shared journal empty in one step, without
    // copying strings.
    Taken.swap(DialogueJournal());
    return Taken;
}

void Note(const std::string& Entry)
{
    DialogueJournal().push_back(Entry);
}

void JournalAnyNotifications()
{
    // The handles are not kept, so these listeners cannot be removed one by one. A second call in
    // the same test binds a second pair, and each broadcast is then written twice.
    UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.AddLambda([](UQuelvanDialogueEvent*)
                                                                { Note("Any.PreStart"); });
    UQuelvanDialogueEvent::OnAnyDialogueEventStart.AddLambda([](UQuelvanDialogueEvent*)
                                                             { Note("Any.Start"); });
}

// ---------------------------------------------------------------------------------------------------------
// The test event

void UTestDialogueEvent::Init(UQuelvanDialogueEngine* InDialogueEngine)
{
    UQuelvanDialogueEvent::Init(InDialogueEngine);
    ++NumInit;
    // Only this count restarts; NumTicks keeps the total over every Init. An event that is
    // initialised again therefore needs its full TicksToReady once more.
    NumTicksSinceInit = 0;
}

void UTestDialogueEvent::ProcessTick(float DeltaTime)
{
    // Both counts go up before TryFinish below, so the first tick already counts as 1 when
    // readiness is tested.
    ++NumTicks;
    ++NumTicksSinceInit;
    TickTimes.push_back(DeltaTime);
    Note(Label + ".Tick");
    if (GetState() == 0)
    {
        Note(Label + ".Display");
        SetupWidgets(true);
        SetState(1);
    }
    // Not an else: SetState(1) above lets the first tick display and try to finish at once. With
    // TicksToReady 1 the count is 1 >= 1, so the event's own condition holds in the very tick that
    // displayed it.
    if (GetState() == 1)
    {
        TryFinish();
    }
    // Runs last and in whatever state the event is now. A bReady set from here comes too late for
    // this tick's TryFinish and counts from the next one.
    if (OnTick)
    {
        OnTick(*this);
    }
}

void UTestDialogueEvent::ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    ++NumPendingActions;
    // A copy, so that a test can look at the parameters after the call has returned.
    LastPendingParam = Param;
    Note(Label + ".Pending");
    if (Param.bHideDialogueObject)
    {
        SetupWidgets(false);
    }
    UQuelvanDialogueEvent::ProcessPendingAction(Param);
}

void UTestDialogueEvent::Finish(bool bCleanup)
{
    ++NumFinish;
    // Written before the base class runs, so this entry stands ahead of whatever the base Finish
    // causes to be written.
    Note(Label + ".Finish");
    UQuelvanDialogueEvent::Finish(bCleanup);
}

bool UTestDialogueEvent::IsReadyToFinish()
{
    // A positive TicksToReady makes bReady irrelevant. With 3, ticks 1 and 2 answer false and tick
    // 3 answers true; with 0 only bReady decides.
    const bool bOwn = TicksToReady > 0 ? NumTicksSinceInit >= TicksToReady : bReady;
    // The base class can still hold the event back, but it is asked only once the event's own
    // condition is met.
    return bOwn && UQuelvanDialogueEvent::IsReadyToFinish();
}

UTestDialogueEvent* AddTestEvent(UQuelvanDialogueEngine* Engine, const char* Label, int32 TicksToReady,
                                 const FQuelvanDialogueEventParameters& Param)
{
    UTestDialogueEvent* Event = NewObject<UTestDialogueEvent>(Engine, FName(Label));
    // Label, ticks and common parameters are set before AddDialogueEvent, so the engine never
    // receives a half-configured event. The label serves both as object name and as prefix of the
    // journal entries.
    Event->Label = Label;
    Event->TicksToReady = TicksToReady;
    Event->SetEventParam(Param);
    Engine->AddDialogueEvent(Event);
    return Event;
}

// ---------------------------------------------------------------------------------------------------------
// Messages and sounds

namespace
{
// The assets the test registered, unregistered at its end.
std::vector<FString>& RegisteredAssets()
{
    // RegisterTestAsset appends here and TearDown empties it. A path that stayed in the list would
    // be unregistered again at the end of the next test.
    static std::vector<FString> Paths;
    return Paths;
}
} // namespace

FQuelvanDialogueEventDialogueMsgTextParameters MessageParams(const std::string& Text,
                                                             const std::string& Talker)
{
    FQuelvanDialogueEventDialogueMsgTextParameters Param;
    Param.MsgText = FText::FromString(FString(Text.c_str()));
    Param.TalkerNameText = FText::FromString(FString(Talker.c_str()));
    return Param;
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
AddMessage(AQuelvanDialogueScene& Scene, FQuelvanDialogueEventDialogueMsgTextParameters Param,
           const FQuelvanDialogueEventParameters& Common, bool bWaitPendingEventAction)
{
    // Param is the function's own copy, so filling in the name does not touch the caller's
    // parameters. A null UserWidget is filled in later by AddEvent.
    if (Param.WidgetName.IsNone())
    {
        Param.WidgetName = Scene.DefaultDialogueTextWidgetName;
    }
    return AddEvent<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(Scene, Param, bWaitPendingEventAction,
                                                                      Common);
}

std::string ShownText(const UQuelvanDialogueMsgTextBlock* Block)
{
    std::string Shown;
    // Block is tested before its child count is read, so a null block gives an empty string.
    for (int32 I = 0; Block && I < Block->GetChildrenCount(); ++I)
    {
        const auto* Text = Cast<UQuelvanTextBlock>(Block->GetChildAt(I));
        // Only Hidden is filtered out; a text widget with another visibility, such as Collapsed,
        // still counts as shown.
        if (Text && Text->GetVisibility() != ESlateVisibility::Hidden && !Text->GetText().IsEmpty())
        {
            // Empty texts are skipped above, so Shown is empty only before the first hit and no
            // stray separator appears. Children "One", a hidden "Two" and "Three" give
            // "One|Three".
            Shown += (Shown.empty() ? "" : "|") + Text->GetText().ToString().ToUtf8();
        }
    }
    return Shown;
}

TSoftObjectPtr<USoundBase> RegisterSound(const char* Name, float Duration)
{
    // The asset is made as a USoundWave because that class has the Duration to set; going through
    // the path turns its soft pointer into one of the base type.
    return RegisterAsset<USoundWave>("Sounds", Name, true,
                                     [Duration](USoundWave& Sound) { Sound.Duration = Duration; })
        .ToSoftObjectPath();
}

// ---------------------------------------------------------------------------------------------------------
// The test scene

void ATestDialogueScene::AddDialogueEvent_Implementation()
{
    ++NumAddDialogueEvent;
    Note(GetClass()->GetName().ToUtf8() + ".AddDialogueEvent");
    // Calling an empty std::function throws, so a scene without a script just adds no events.
    if (Script)
    {
        Script(*this);
    }
}

void ATestDialogueScene::ReceiveDialogueEventListFinished()
{
    ++NumListFinished;
    Note(GetClass()->GetName().ToUtf8() + ".ListFinished");
}

// ---------------------------------------------------------------------------------------------------------
// The game's widget and scene classes

namespace
{
UWidgetAnimation* MakePop()
{
    // A new animation on each call, so the two widget classes do not share one. Its 0.25 seconds
    // are two frames of FrameSeconds (0.125).
    return UWidgetAnimation::Create(GetTransientPackage(), FName("Pop"), 0.25f);
}
} // namespace

UWidgetBlueprintGeneratedClass* ChoiceButtonWidgetClass()
{
    // Made on first use and then shared by all tests of the process, so a change to the class
    // would carry over into later tests.
    static UWidgetBlueprintGeneratedClass* Class = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/WBP_ChoiceButton.WBP_ChoiceButton_C"), UQuelvanButtonUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            Root->AddChild(Tree.ConstructWidget<UButton>("Button_Main"));
            Root->AddChild(Tree.ConstructWidget<UTextBlock>("TextBlock_Main"));
        });
    return Class;
}

UWidgetBlueprintGeneratedClass* ChoicesWidgetClass()
{
    // The lambda runs once, with the static's initialisation. Adding the animation outside it
    // would append another "Pop" on every call.
    static UWidgetBlueprintGeneratedClass* Class = []
    {
        UWidgetBlueprintGeneratedClass* C = UWidgetBlueprintGeneratedClass::Create(
            FString("/Game/UI/WBP_Choices.WBP_Choices_C"), UUserWidget::StaticClass(),
            [](UWidgetTree& Tree, UUserWidget&)
            {
                UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
                Tree.RootWidget = Root;
                for (const char* Name : {"Btn1", "Btn2", "Btn3"})
                {
                    Root->AddChild(Tree.ConstructWidget(ChoiceButtonWidgetClass(), FName(Name)));
                }
            });
        C->Animations.push_back(MakePop());
        return C;
    }();
    return Class;
}

UWidgetBlueprintGeneratedClass* DialogueWidgetClass()
{
    static UWidgetBlueprintGeneratedClass* Class = []
    {
        UWidgetBlueprintGeneratedClass* C = UWidgetBlueprintGeneratedClass::Create(
            FString("/Game/UI/WBP_Dialogue.WBP_Dialogue_C"), UUserWidget::StaticClass(),
            [](UWidgetTree& Tree, UUserWidget&)
            {
                UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
                Tree.RootWidget = Root;
                // One line a page, up to 124 characters a line (fixed metrics: 10 units a character).
                Root->AddChildToCanvas(Tree.ConstructWidget<UQuelvanDialogueMsgTextBlock>("Msg"))
                    ->SetSize(FVector2D(1300.f, 50.f));
                Root->AddChild(Tree.ConstructWidget<UTextBlock>("Talker"));
                Root->AddChild(Tree.ConstructWidget<UQuelvanFlipbookWidget>("WaitClick"));
                Root->AddChild(Tree.ConstructWidget<UQuelvanImage>("Portrait"));
                UCanvasPanel* Box = Tree.ConstructWidget<UCanvasPanel>("Box");
                Root->AddChild(Box);
                Box->AddChild(Tree.ConstructWidget<UTextBlock>("Caption"));
                // The buttons belong to the tree of "Choices" and not to this one, so finding
                // "Btn1" from the dialogue widget takes a search that enters nested user widgets.
                Root->AddChild(Tree.ConstructWidget(ChoicesWidgetClass(), FName("Choices")));
            });
        C->Animations.push_back(MakePop());
        return C;
    }();
    return Class;
}

UClass* MakeDialogueSceneClass(const char* Name, FDialogueScript Script, const FDialogueSceneOptions& Options)
{
    const FString Path = FString::Printf("/Game/Dialogue/%s.%s", Name, Name);
    // Script and Options are captured by value because the class goes on making scenes after this
    // call has returned and its arguments are gone.
    return UClass::CreateRuntimeClass(Path, ATestDialogueScene::StaticClass(),
                                      [Script, Options](UObject* Object)
                                      {
                                          auto* Scene = static_cast<ATestDialogueScene*>(Object);
                                          Scene->Script = Script;
                                          Scene->bShouldCache = Options.bShouldCache;
                                          Scene->WidgetClass =
                                              Options.bWithWidget ? DialogueWidgetClass() : nullptr;
                                          Scene->WaitClickWidgetName = FName("WaitClick");
                                          Scene->DefaultDialogueTextWidgetName = FName("Msg");
                                          Scene->DefaultDialogueTalkerWidgetName = FName("Talker");
                                          // Comes last so that a test can override any value set
                                          // above, including the widget class and the default
                                          // names.
                                          if (Options.Defaults)
                                          {
                                              Options.Defaults(*Scene);
                                          }
                                      });
}

// ---------------------------------------------------------------------------------------------------------
// The fixture

void DialogueTest::SetUp()
{
    // These four resets clear process-wide state that an earlier test may have left, before
    // anything in this test can write to it or listen.
    DialogueJournal().clear();
    FMessageLog::ResetAll();
    FProcessDelegates::ResetAll();
    FAudioDevice::Get().Reset();
    // This is the shared default object, so a value changed by one test would still be there in
    // the next. A setting that tests start to change needs its reset here too.
    UQuelvanDialogueRuntimeSettings* Settings = GetMutableDefault<UQuelvanDialogueRuntimeSettings>();
    Settings->GlobalTimeDilationForSkipEvent = 2.f;
    Settings->GlobalTimeDilation = 1.f;
    Settings->AutoMsgEventIntervalRate = 0.01f;
    Settings->AutoEventTime = 0.5f;
    Settings->bClickShouldSkipTweenEvent = false;
    Settings->bEnableHistory = false;
    Settings->MaxDialogueHistory = 100;
    Settings->DefaultDialogueWidgetClass.Reset();
    // After the defaults, so that a derived fixture's values win.
    SetUpSettings(*Settings);

    GameInstance = NewObject<UGameInstance>();
    GameInstance->Init();
    // The world takes the game instance, which must therefore exist and be initialised first. The
    // player controller is made before BeginPlay, so play begins with player 0 present.
    World = UWorld::CreateWorld(EWorldType::Game, true, FName("DialogueWorld"), GameInstance.Get());
    Viewport = NewObject<UGameViewportClient>();
    Player = APlayerController::CreateLocalPlayerController(World, 0);
    World->BeginPlay();
    GameInstance->OnStart();
    Manager = UQuelvanSceneManagerLibrary::GetDefaultSceneManager(World);
    // A failure here skips the test body, but googletest still calls TearDown, which therefore
    // must not rely on Manager.
    ASSERT_TRUE(Manager);
}

void DialogueTest::TearDown()
{
    // Dropped first, since these references would otherwise keep the test's objects alive through
    // the collection at the end.
    Held.clear();
    // Leaves out the destruction when the test has already destroyed the world itself.
    if (IsValid(World))
    {
        World->DestroyWorld();
    }
    World = nullptr;
    Player = nullptr;
    Manager = nullptr;
    GameInstance->Shutdown();
    GameInstance = nullptr;
    Viewport = nullptr;
    FProcessDelegates::ResetAll();
    for (const FString& Path : RegisteredAssets())
    {
        FAssetRegistry::Unregister(Path);
    }
    RegisteredAssets().clear();
    // Last, once the fixture's references and the asset registrations are gone, so that their
    // objects can be collected before the next test.
    CollectGarbage();
}

void DialogueTest::Frames(int32 Count, float DeltaSeconds)
{
    for (int32 I = 0; I < Count; ++I)
    {
        FEngineLoop::Tick(DeltaSeconds);
    }
}

FJournal DialogueTest::Frame(float DeltaSeconds)
{
    // The journal is not emptied beforehand, so entries written since it was last taken, for
    // example by a Push, come ahead of those of this frame.
    Frames(1, DeltaSeconds);
    return TakeDialogueJournal();
}

void DialogueTest::Settle(int32 MaxFrames)
{
    // The queue is checked before each frame, so an empty one runs no frame at all. Reaching
    // MaxFrames is not reported; the default of 100 frames is 12.5 seconds of game time.
    for (int32 I = 0; I < MaxFrames && !Manager->SceneEventList.empty(); ++I)
    {
        Frames(1);
    }
    TakeDialogueJournal();
}

void DialogueTest::RunUntilRemoved(const AQuelvanSceneBase* Scene, int32 MaxFrames)
{
    const auto Stacked = [this, Scene]
    {
        // Scene is only compared by address and never dereferenced, so it may be destroyed while
        // the frames run.
        return std::any_of(Manager->SceneStack.begin(), Manager->SceneStack.end(),
                           [Scene](const TObjectPtr<AQuelvanSceneBase>& Entry)
                           { return Entry.Get() == Scene; });
    };
    // An empty queue alone is not enough, because it is also empty while the scene sits on the
    // stack playing its dialogue. As in Settle, running out of frames is not reported.
    for (int32 I = 0; I < MaxFrames && (Stacked() || !Manager->SceneEventList.empty()); ++I)
    {
        Frames(1);
    }
    TakeDialogueJournal();
}

ATestDialogueScene* DialogueTest::Push(UClass* SceneClass)
{
    UQuelvanSceneEvent* Event = Hold(Manager->PushSceneByClass(SceneClass, true, 0));
    // Null both when the push gave no event and when the scene is not an ATestDialogueScene, as
    // with a class from MakePlainSceneClass.
    return Event ? Hold(Cast<ATestDialogueScene>(Event->GetTransInScene())) : nullptr;
}

ATestDialogueScene* DialogueTest::PushAndSettle(UClass* SceneClass)
{
    ATestDialogueScene* Scene = Push(SceneClass);
    // Settle discards the journal, so what the scene wrote while entering is lost here. A test
    // that checks those entries uses Push and Frame instead.
    Settle();
    return Scene;
}

std::vector<std::string> DialogueTest::Stack() const
{
    std::vector<std::string> Labels;
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Manager->SceneStack)
    {
        Labels.push_back(Scene ? Scene->GetClass()->GetName().ToUtf8() : "none");
    }
    return Labels;
}

UUserWidget* DialogueTest::MakeDialogueWidget()
{
    return Hold(CreateWidget<UUserWidget>(Player, DialogueWidgetClass()));
}

UQuelvanDialogueSystem* DialogueTest::DialogueSystem() const
{
    return GameInstance->GetSubsystem<UQuelvanDialogueSystem>();
}

UWidget* DialogueTest::FindWidget(UUserWidget* Widget, const char* Name) const
{
    return UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(Widget, FName(Name));
}

// ---------------------------------------------------------------------------------------------------------
// Event kinds, level actors, assets, the queue and plain scenes

FLevelActor SpawnLevelActor(UWorld* World, const char* Name, UClass* ComponentClass, bool bWithRoot)
{
    FActorSpawnParameters Params;
    Params.Name = FName(Name);
    FLevelActor Made;
    Made.Actor = World->SpawnActor<AActor>(Params);
    // A failed spawn answers a struct whose pointers are all null, so callers can test Actor.
    if (!Made.Actor)
    {
        return Made;
    }
    if (bWithRoot)
    {
        Made.Root = NewObject<USceneComponent>(Made.Actor, FName("Root"));
        Made.Actor->SetRootComponent(Made.Root);
        Made.Root->RegisterComponent();
        Made.Attached = NewObject<USceneComponent>(Made.Actor, FName("Attached"));
        // SetupAttachment is meant for components that are not registered yet, so it comes before
        // RegisterComponent here and for the component below.
        Made.Attached->SetupAttachment(Made.Root);
        Made.Attached->RegisterComponent();
    }
    if (ComponentClass)
    {
        Made.Component = NewObject<UActorComponent>(Made.Actor, ComponentClass, FName("Component"));
        auto* Scene = Cast<USceneComponent>(Made.Component);
        // The cast gives null for a component without a transform, which is then only registered.
        // On an actor made without a root, a scene component stays unattached and is not made the
        // root either.
        if (Scene && Made.Root)
        {
            Scene->SetupAttachment(Made.Root);
        }
        Made.Component->RegisterComponent();
    }
    return Made;
}

FSoftObjectPath RegisterTestAsset(const char* Folder, const char* Name, UObject* Object, bool bInMemory)
{
    const FString Path = FString::Printf("/Game/%s/%s.%s", Folder, Name, Name);
    FAssetRegistry::RegisterObject(Path, Object, bInMemory);
    // Recorded for TearDown. An asset registered without going through this function would stay
    // registered after the test.
    RegisteredAssets().push_back(Path);
    return FSoftObjectPath(Path);
}

UQuelvanDialogueQueueComponent* AddDialogueQueue(AActor* Owner)
{
    auto* Queue = NewObject<UQuelvanDialogueQueueComponent>(Owner, FName("DialogueQueue"));
    Queue->RegisterComponent();
    return Queue;
}

UClass* MakePlainSceneClass(const char* Name)
{
    return UClass::CreateRuntimeClass(FString::Printf("/Game/Scenes/%s.%s", Name, Name),
                                      AQuelvanScene::StaticClass());
}

// Events of the other kinds

FQuelvanDialogueEventChoiceParameters ChoiceParams(std::initializer_list<FChoiceButton> Buttons)
{
    FQuelvanDialogueEventChoiceParameters Param;
    for (const FChoiceButton& Button : Buttons)
    {
        // UserWidget is not set here; AddEvent puts the scene's own widget into entries that have
        // none. An empty list of buttons gives a choice without entries.
        FQuelvanDialogueEventButtonParameters Entry;
        Entry.WidgetName = FName(Button.WidgetName);
        Entry.ButtonText = FText::FromString(FString(Button.Label));
        Param.ChoiceButtonParamList.push_back(Entry);
    }
    return Param;
}

void ClickScene(AQuelvanDialogueScene& Scene)
{
    // Press and release follow each other with no frame in between, so the scene does not tick
    // while the button is down.
    Scene.ClickButtonPressed();
    Scene.ClickButtonReleased();
}

TSoftObjectPtr<UPaperFlipbook> RegisterFlipbook(const char* Name, int32 NumFrames, float FramesPerSecond)
{
    return RegisterAsset<UPaperFlipbook>(
        "Flipbooks", Name, true,
        [NumFrames, FramesPerSecond](UPaperFlipbook& Flipbook)
        {
            Flipbook.FramesPerSecond = FramesPerSecond;
            for (int32 I = 0; I < NumFrames; ++I)
            {
                // Each key frame lasts one frame, so the defaults of 4 frames at 8 per second play
                // for 0.5 seconds, which is four frames of FrameSeconds.
                Flipbook.KeyFrames.push_back({NewObject<UPaperSprite>(&Flipbook), 1});
            }
        });
}

TSoftObjectPtr<ULevelSequence> RegisterLevelSequence(const char* Name, float Duration)
{
    return RegisterAsset<ULevelSequence>(
        "Cinematics", Name, true, [Duration](ULevelSequence& Sequence) { Sequence.Duration = Duration; });
}

ATestDialogueScene* DialogueEventKindTest::PushEvents(const char* Name, FDialogueScript Script)
{
    // The result is dropped on purpose; the call only empties Heard, so notifications of an
    // earlier push do not mix with this one.
    TakeHeard();
    // Settling empties the dialogue journal but not Heard, so notifications broadcast while the
    // scene enters can still be read with TakeHeard. Script is called without a check and must be
    // set.
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(Name,
                                                                     [Script](ATestDialogueScene& S)
                                                                     {
                                                                         Script(S);
                                                                         AddTestEvent(S, "After");
                                                                     }));
    // Null when the push was refused or the scene has no widget, so a pointer from an earlier push
    // does not linger.
    SceneWidget = Scene ? Scene->GetUserWidgetObject() : nullptr;
    return Scene;
}

FJournal DialogueEventKindTest::TakeHeard()
{
    FJournal Taken;
    Taken.swap(Heard);
    return Taken;
}
