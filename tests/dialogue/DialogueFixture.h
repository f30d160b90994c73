#pragma once

// The dialogue tests' world, shared by every test of the dialogue module.
//
// DialogueTest (a test fixture) gives:
// - a playing game world "DialogueWorld" with a game instance, a game viewport and player controller 0
//   (Player), and the world's default scene manager (Manager), spawned before any scene so that it ticks
//   first in every frame;
// - the widget class "WBP_Dialogue" (DialogueWidgetClass): a root canvas "Root" holding the message
//   block "Msg" (UQuelvanDialogueMsgTextBlock), the text block "Talker", the flipbook widget "WaitClick",
//   the image "Portrait" (a UQuelvanImage), the canvas panel "Box" holding the text block "Caption", and
//   the user widget "Choices" (class "WBP_Choices") whose own root canvas holds the three button user
//   widgets "Btn1", "Btn2", "Btn3" (class "WBP_ChoiceButton", with Button_Main and TextBlock_Main). Both
//   user widget classes have the animation "Pop" (a quarter of a second). A choice's cleanup, which hides
//   the buttons' outer user widget, therefore hides "Choices" and not the dialogue;
// - dialogue scene classes (MakeDialogueSceneClass) below ATestDialogueScene, whose AddDialogueEvent runs
//   the script the test gives, with WBP_Dialogue as widget class, "WaitClick" as wait-click widget,
//   "Msg" and "Talker" as default message and talker widgets. "Msg" is 1300 by 50 units: with the fixed
//   metrics every line is a page of up to 124 characters;
// - message events (MessageParams, AddMessage) made as the message factories make them, what a message
//   block shows (ShownText), sound assets (RegisterSound) and the game instance's dialogue system;
// - the test event kind UTestDialogueEvent (AddTestEvent): it displays on its first tick (with the common
//   lists, SetupWidgets(true)) and is ready after TicksToReady of its ticks (1: on its first), or, with
//   TicksToReady 0, once the test sets bReady; it writes what happens to it to the journal;
// - frames of a fixed length through the engine loop (Frames, Frame), a journal of what the scenes and
//   events did (Frame answers what one frame wrote), and Hold to keep objects for the test's checks.
//
// Each test starts with the runtime settings at their defaults, no process-wide listener bound, an empty
// audio record (the device on) and fixed font metrics (10 units a character, 20 high); its sound assets are
// unregistered at its end.

#include "QuelvanButtonUserWidget.h"
#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueEventDisplayDialogueMsgTextBlock.h"
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanDialogueRuntimeSettings.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanDialogueSystem.h"
#include "QuelvanFlipbookWidget.h"
#include "QuelvanImage.h"
#include "QuelvanSceneManager.h"

#include "EngineLoop.h"
#include "FixedFontMeasure.h"
#include "media/AudioDevice.h"
#include "ui/CanvasPanel.h"
#include "ui/Viewport.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using FJournal = std::vector<std::string>;

// What the test scenes and events did, in order.
FJournal& DialogueJournal();
// The journal so far, which is emptied.
FJournal TakeDialogueJournal();
void Note(const std::string& Entry);
// Writes "Any.PreStart" and "Any.Start" to the journal as the process-wide notifications are broadcast.
void JournalAnyNotifications();

// A dialogue event for tests. Its ProcessTick: journal "<Label>.Tick"; in state 0 "<Label>.Display", the
// common lists shown and state 1; in state 1 TryFinish; then OnTick, when set. Finish writes
// "<Label>.Finish", the pending action "<Label>.Pending" (hiding the common lists when asked).
class UTestDialogueEvent : public UQuelvanDialogueEvent
{
    DECLARE_UCLASS(UTestDialogueEvent, UQuelvanDialogueEvent, "/Script/QuelvanDialogueTests")

public:
    std::string Label = "E";
    // Ticks since Init after which the event is ready (1: its first); 0: ready when bReady is set.
    int32 TicksToReady = 1;
    bool bReady = false;
    std::function<void(UTestDialogueEvent&)> OnTick;

    int32 NumInit = 0;
    int32 NumTicks = 0;
    int32 NumTicksSinceInit = 0;
    int32 NumFinish = 0;
    int32 NumPendingActions = 0;
    std::vector<float> TickTimes;
    FQuelvanDialogueEventWaitPendingActionParameters LastPendingParam;

    void Init(UQuelvanDialogueEngine* InDialogueEngine) override;
    void ProcessTick(float DeltaTime) override;
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    void Finish(bool bCleanup) override;
    bool IsReadyToFinish() override;
};

// A dialogue scene whose AddDialogueEvent runs Script; writes "<Class>.AddDialogueEvent" and
// "<Class>.ListFinished" (ReceiveDialogueEventListFinished) to the journal.
class ATestDialogueScene : public AQuelvanDialogueScene
{
    DECLARE_UCLASS(ATestDialogueScene, AQuelvanDialogueScene, "/Script/QuelvanDialogueTests")

public:
    std::function<void(ATestDialogueScene&)> Script;
    int32 NumAddDialogueEvent = 0;
    int32 NumListFinished = 0;

protected:
    void AddDialogueEvent_Implementation() override;
    void ReceiveDialogueEventListFinished() override;
};

using FDialogueScript = std::function<void(ATestDialogueScene&)>;

UWidgetBlueprintGeneratedClass* DialogueWidgetClass();
UWidgetBlueprintGeneratedClass* ChoicesWidgetClass();
UWidgetBlueprintGeneratedClass* ChoiceButtonWidgetClass();

struct FDialogueSceneOptions
{
    bool bShouldCache = false;
    bool bWithWidget = true;
    // Runs on every new scene (and the class default object) after the fixture's defaults.
    std::function<void(ATestDialogueScene&)> Defaults;

    FDialogueSceneOptions& Cached()
    {
        bShouldCache = true;
        return *this;
    }
    FDialogueSceneOptions& NoWidget()
    {
        bWithWidget = false;
        return *this;
    }
    FDialogueSceneOptions& WithDefaults(std::function<void(ATestDialogueScene&)> InDefaults)
    {
        Defaults = std::move(InDefaults);
        return *this;
    }
};
inline FDialogueSceneOptions SceneOptions()
{
    return FDialogueSceneOptions();
}

// A scene class "/Game/Dialogue/<Name>.<Name>" below ATestDialogueScene running Script on every entry.
UClass* MakeDialogueSceneClass(const char* Name, FDialogueScript Script,
                               const FDialogueSceneOptions& Options = FDialogueSceneOptions());

// Makes a test event with the engine as outer, gives it the common parameters and appends it.
UTestDialogueEvent*
AddTestEvent(UQuelvanDialogueEngine* Engine, const char* Label, int32 TicksToReady = 1,
             const FQuelvanDialogueEventParameters& Param = FQuelvanDialogueEventParameters());
inline UTestDialogueEvent*
AddTestEvent(AQuelvanDialogueScene& Scene, const char* Label, int32 TicksToReady = 1,
             const FQuelvanDialogueEventParameters& Param = FQuelvanDialogueEventParameters())
{
    return AddTestEvent(Scene.DialogueEngineComponent.Get(), Label, TicksToReady, Param);
}

// Message parameters for the dialogue widget's message block: the text (plain and typed, as the
// parameters' defaults have it) and the talker's name. UserWidget and WidgetName are left for AddMessage.
FQuelvanDialogueEventDialogueMsgTextParameters MessageParams(const std::string& Text,
                                                             const std::string& Talker = std::string());
// Makes a message event with the scene's engine as outer, as the message factories do: its parameters
// (UserWidget: the scene's own user widget when they name none; WidgetName: the scene's
// DefaultDialogueTextWidgetName when None), the common parameters and the wait flag, and appends it.
UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
AddMessage(AQuelvanDialogueScene& Scene, FQuelvanDialogueEventDialogueMsgTextParameters Param,
           const FQuelvanDialogueEventParameters& Common = FQuelvanDialogueEventParameters(),
           bool bWaitPendingEventAction = true);
// What the block shows: the texts of its text widgets that are not hidden and not empty, in child order,
// joined by "|". Only the widgets' own state is read.
std::string ShownText(const UQuelvanDialogueMsgTextBlock* Block);
// A sound asset at "/Game/Sounds/<Name>.<Name>" of that duration, registered (and so held) until the
// test ends; the soft pointer that names it.
TSoftObjectPtr<USoundBase> RegisterSound(const char* Name, float Duration);

class DialogueTest : public ::testing::Test
{
protected:
    static constexpr float FrameSeconds = 0.125f;

    void SetUp() override;
    void TearDown() override;
    // Runs in SetUp with the runtime settings at their defaults, before the game instance starts (so
    // before its dialogue system reads bEnableHistory).
    virtual void SetUpSettings(UQuelvanDialogueRuntimeSettings& /*Settings*/) {}

    void Frames(int32 Count, float DeltaSeconds = FrameSeconds);
    // One frame; answers what it wrote to the journal.
    FJournal Frame(float DeltaSeconds = FrameSeconds);
    // Frames until the manager's queue is empty (at most MaxFrames); the journal is emptied.
    void Settle(int32 MaxFrames = 100);

    // Pushes a scene of the class on the default manager; the scene, held, or null when refused.
    ATestDialogueScene* Push(UClass* SceneClass);
    // Pushes and runs frames until the push is over and the scene is the top with an empty queue. The
    // last of them is the frame in which the first event took its first tick.
    ATestDialogueScene* PushAndSettle(UClass* SceneClass);
    // Frames until the scene is off the stack and the queue is empty (at most MaxFrames), as when its
    // dialogue has ended; the journal is emptied.
    void RunUntilRemoved(const AQuelvanSceneBase* Scene, int32 MaxFrames = 100);
    // The labels of the stacked scenes, bottom first.
    std::vector<std::string> Stack() const;

    // A WBP_Dialogue widget owned by player 0, not shown, for tests without a scene.
    UUserWidget* MakeDialogueWidget();
    template <typename T> T* Find(UUserWidget* Widget, const char* Name) const
    {
        return Cast<T>(FindWidget(Widget, Name));
    }
    UWidget* FindWidget(UUserWidget* Widget, const char* Name) const;
    // The dialogue system of the fixture's game instance.
    UQuelvanDialogueSystem* DialogueSystem() const;

    // Keeps the object in memory for the test's checks, as a script's reference would.
    template <typename T> T* Hold(T* Object)
    {
        Held.emplace_back(Object);
        return Object;
    }

    std::vector<TObjectPtr<UObject>> Held;
    TObjectPtr<UGameInstance> GameInstance;
    TObjectPtr<UGameViewportClient> Viewport;
    UWorld* World = nullptr;
    APlayerController* Player = nullptr;
    AQuelvanSceneManager* Manager = nullptr;
    FScopedFixedFontMeasure FixedMetrics;
};

// ---------------------------------------------------------------------------------------------------------
// Event kinds, level actors, assets, the queue and plain scenes
//
// - AddEvent (below) makes an event of any kind that has an EventParamImpl, as the factories make it;
//   JournalNotifications writes its pre-start, start and finished twins to the journal.
// - SpawnLevelActor stands an actor in the level by name, with a scene root holding a child component
//   (or no root at all) and one component of a given class.
// - RegisterAsset registers an asset for the test, in memory or still on disk.
// - AddDialogueQueue gives an actor a dialogue queue; MakePlainSceneClass makes a scene class that is not
//   a dialogue scene.

#include "QuelvanDialogueQueueComponent.h"

#include <type_traits>

// Events of the other kinds: choices, widget display events, sounds, level sequences and waits.

#include "QuelvanDialogueEventDisplayChoice.h"
#include "media/Paper2D.h"
#include "world/LevelSequence.h"

// Makes an event of the kind with the scene's engine as outer, as the factories make it: its parameters
// (every UserWidget they leave null, theirs or their choice entries', becomes the scene's own user
// widget), the common parameters and the wait flag, and appends it.
template <typename TEvent>
TEvent* AddEvent(AQuelvanDialogueScene& Scene, decltype(TEvent::EventParamImpl) Param,
                 bool bWaitPendingEventAction = true,
                 const FQuelvanDialogueEventParameters& Common = FQuelvanDialogueEventParameters())
{
    UUserWidget* SceneWidget = Scene.GetUserWidgetObject();
    if constexpr (requires { Param.UserWidget; })
    {
        if (!Param.UserWidget)
        {
            Param.UserWidget = SceneWidget;
        }
    }
    if constexpr (requires { Param.ChoiceButtonParamList; })
    {
        for (FQuelvanDialogueEventButtonParameters& Entry : Param.ChoiceButtonParamList)
        {
            if (!Entry.UserWidget)
            {
                Entry.UserWidget = SceneWidget;
            }
        }
    }
    UQuelvanDialogueEngine* Engine = Scene.DialogueEngineComponent.Get();
    TEvent* Event = NewObject<TEvent>(Engine);
    Event->EventParamImpl = Param;
    Event->SetEventParam(Common);
    Event->bWaitPendingEventAction = bWaitPendingEventAction;
    Engine->AddDialogueEvent(Event);
    return Event;
}

// The name of a notification's target, "none" for null, nothing for a kind without one.
inline std::string TargetName()
{
    return std::string();
}
inline std::string TargetName(const UObject* Target)
{
    return Target ? " " + Target->GetName().ToUtf8() : std::string(" none");
}
// Calls Write("PreStart", target...), Write("Start", target...) and Write("Finished", target...) as the
// kind's notifications are broadcast: its native twins (bNative) or its reflected delegates. A kind may
// have no pre-start.
template <bool bNative, typename TEvent, typename TWrite> void OnNotifications(TEvent& Event, TWrite Write)
{
    const auto Bind = [&Write](auto& Delegate, const char* Which) {
        Delegate.AddLambda([Write, Which](UQuelvanDialogueEvent*, auto... Target)
                           { Write(Which, Target...); });
    };
    if constexpr (bNative)
    {
        if constexpr (requires { Event.OnDialogueEventPreStartNative; })
        {
            Bind(Event.OnDialogueEventPreStartNative, "PreStart");
        }
        Bind(Event.OnDialogueEventStartNative, "Start");
        Bind(Event.OnDialogueEventFinishedNative, "Finished");
    }
    else
    {
        if constexpr (requires { Event.OnDialogueEventPreStart; })
        {
            Bind(Event.OnDialogueEventPreStart, "PreStart");
        }
        Bind(Event.OnDialogueEventStart, "Start");
        Bind(Event.OnDialogueEventFinished, "Finished");
    }
}

// Writes "<Label>.PreStart", "<Label>.Start" and "<Label>.Finished" to the journal as the event's native
// twins are broadcast.
template <typename TEvent> void JournalNotifications(TEvent* Event, const std::string& Label)
{
    OnNotifications<true>(*Event, [Label](const char* Which, auto...) { Note(Label + "." + Which); });
}

// An actor of the level and its parts.
struct FLevelActor
{
    AActor* Actor = nullptr;
    // The root "Root" and its attached child "Attached"; both null for an actor made without a root.
    USceneComponent* Root = nullptr;
    USceneComponent* Attached = nullptr;
    // The component "Component" of the class asked for (attached to the root when it is a scene
    // component), or null.
    UActorComponent* Component = nullptr;

    template <typename T> T* Get() const { return Cast<T>(Component); }
};
FLevelActor SpawnLevelActor(UWorld* World, const char* Name, UClass* ComponentClass, bool bWithRoot = true);

// Registers Object at "/Game/<Folder>/<Name>.<Name>" until the test ends: in memory, or (bInMemory false)
// standing for an asset still on disk, which only a load brings into memory. The path.
FSoftObjectPath RegisterTestAsset(const char* Folder, const char* Name, UObject* Object, bool bInMemory);
// Makes an asset of class T named Name, lets Setup fill it, registers it; the soft pointer that names it.
template <typename T>
TSoftObjectPtr<T> RegisterAsset(const char* Folder, const char* Name, bool bInMemory = true,
                                const std::function<void(T&)>& Setup = nullptr)
{
    T* Asset = NewObject<T>(GetTransientPackage(), FName(Name));
    if (Setup)
    {
        Setup(*Asset);
    }
    return TSoftObjectPtr<T>(RegisterTestAsset(Folder, Name, Asset, bInMemory));
}

// A dialogue queue made on the owner and registered (so it has begun play and found the default
// manager).
UQuelvanDialogueQueueComponent* AddDialogueQueue(AActor* Owner);
// A scene class "/Game/Scenes/<Name>.<Name>" below AQuelvanScene, without a widget.
UClass* MakePlainSceneClass(const char* Name);

// Parameters of a widget kind that name their target.
template <typename TParam> TParam Named(const char* WidgetName)
{
    TParam Param;
    Param.WidgetName = FName(WidgetName);
    return Param;
}

struct FChoiceButton
{
    const char* WidgetName;
    const char* Label;
};
// A choice over the named buttons with those labels, in order.
FQuelvanDialogueEventChoiceParameters ChoiceParams(std::initializer_list<FChoiceButton> Buttons);

// A press and a release on the scene, as the game's input scripts report a click.
void ClickScene(AQuelvanDialogueScene& Scene);

// Assets at "/Game/<Folder>/<Name>.<Name>", registered (and so held) until the test ends, and the soft
// pointers that name them: a flipbook of that many key frames of one frame each, and a level sequence.
TSoftObjectPtr<UPaperFlipbook> RegisterFlipbook(const char* Name, int32 NumFrames = 4,
                                                float FramesPerSecond = 8.f);
TSoftObjectPtr<ULevelSequence> RegisterLevelSequence(const char* Name, float Duration);

// Writes the kind's pre-start, start and finished notifications (the reflected delegates) to Heard, as
// "PreStart <target>", "Start <target>" and "Finished <target>" (a kind may have no pre-start).
template <typename TEvent> void ListenToEvent(TEvent& Event, FJournal& Heard)
{
    OnNotifications<false>(Event, [&Heard](const char* Which, auto... Target)
                           { Heard.push_back(Which + TargetName(Target...)); });
}

// The tests of the event kinds: scenes that run a script and then a test event "After", and a journal
// of the notifications of the events they add. Public, for the functions of their tables of cases.
class DialogueEventKindTest : public DialogueTest
{
public:
    // Empties Heard, then pushes and settles a scene of the class Name whose script runs Script and then
    // adds "After"; SceneWidget is its user widget.
    ATestDialogueScene* PushEvents(const char* Name, FDialogueScript Script);
    // AddEvent, with the event's notifications written to Heard.
    template <typename TEvent>
    TEvent* Add(ATestDialogueScene& Scene, const decltype(TEvent::EventParamImpl)& Param, bool bWait = true)
    {
        TEvent* Event = AddEvent<TEvent>(Scene, Param, bWait);
        ListenToEvent(*Event, Heard);
        return Event;
    }
    // The journal so far, which is emptied.
    FJournal TakeHeard();

    UUserWidget* SceneWidget = nullptr;
    FJournal Heard;
};
