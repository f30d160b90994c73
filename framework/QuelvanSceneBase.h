#pragma once

#include "object/Class.h"
#include "object/Delegate.h"
#include "object/ScriptEvent.h"
#include "ui/UserWidget.h"
#include "ui/WidgetAnimation.h"
#include "world/Actor.h"

class AQuelvanSceneManager;

// One screen of the game's user interface: an actor that owns one user widget, shows it, plays an entry
// animation, runs, plays an exit animation and goes away. The scene manager makes scenes and drives
// their entry and exit; a scene never pushes or pops itself.
//
// States: Idle (0) -> Enter -> TransIn (1) -> entry finished -> Entered (2) -> Exit -> TransOut (3) ->
// exit finished -> Exited (4); Init returns a scene to Idle. Each tick waits in TransIn and TransOut for
// the transition to finish; when it has, the finished delegates are broadcast (the reflected one, then
// its native twin, inside which the scene events of the manager complete) and the scene goes on to
// OnEnter or OnExit. Those steps run only while the scene is still in the state the broadcasts came
// from: a handler that moved it on (exited it, entered it or reset it) has taken it over.
class AQuelvanSceneBase : public AActor
{
    DECLARE_UCLASS(AQuelvanSceneBase, AActor, "/Script/QuelvanFramework")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuelvanSceneEvent);

    enum ESceneState : uint8
    {
        Idle = 0,
        TransIn = 1,
        Entered = 2,
        TransOut = 3,
        Exited = 4,
    };

    AQuelvanSceneBase();
    ~AQuelvanSceneBase() override;

    // Class of the scene's user widget.
    TSubclassOf<UUserWidget> WidgetClass;
    // The widget made from WidgetClass.
    TObjectPtr<UUserWidget> Widget;
    // Controller id of the local player whose screen shows the widget; negative: the first local player.
    int32 ControllerID = 0;
    // The z-order the widget is shown at.
    int32 zOrder = 0;
    // EnableWidget toggles the widget's enabled flag when true, its hit testing when false.
    bool bGreyOutWhenDisableWidget = true;
    // A cached scene is not destroyed when it exits and keeps its widget; the manager keeps one per class.
    bool bShouldCache = false;
    FName TransInAnimationName;
    FName TransOutAnimationName;

    // Each reflected delegate is followed, in the same call, by its native twin.
    FOnQuelvanSceneEvent OnStartTransIn;
    FOnQuelvanSceneEvent OnTransInFinished;
    FOnQuelvanSceneEvent OnStartTransOut;
    FOnQuelvanSceneEvent OnTransOutFinished;
    // Broadcast by the manager when a pop takes the scene from the top, and when a pop makes it the top.
    FOnQuelvanSceneEvent OnTopToBack;
    FOnQuelvanSceneEvent OnBackToTop;
    FOnQuelvanSceneEvent OnStartTransInNative;
    FOnQuelvanSceneEvent OnTransInFinishedNative;
    FOnQuelvanSceneEvent OnStartTransOutNative;
    FOnQuelvanSceneEvent OnTransOutFinishedNative;
    FOnQuelvanSceneEvent OnTopToBackNative;
    FOnQuelvanSceneEvent OnBackToTopNative;

    // The lifecycle, called by the manager and its scene events.
    // Remembers the manager (weakly) and returns to Idle.
    virtual void Init(AQuelvanSceneManager* InSceneManager);
    // Ticking on, InitWidget, StartTransIn, ReceiveEnter.
    virtual void Enter();
    // Plays the entry animation, TransIn, disables the widget, ReceiveStartTransIn, OnStartTransIn.
    virtual void StartTransIn();
    // Enables the widget, ReceiveOnEnter, Entered.
    virtual void OnEnter();
    virtual void TickScene(float DeltaSeconds);
    // StartTransOut, ReceiveExit.
    virtual void Exit();
    // Disables the widget, plays the exit animation (the entry one reversed when the names are equal),
    // TransOut, ReceiveStartTransOut, OnStartTransOut.
    virtual void StartTransOut();
    // ReceiveOnExit, takes the widget off the screen, destroys the actor unless cached, Exited. Widget
    // keeps its value.
    virtual void OnExit();
    // Makes the widget (owned by the player of ControllerID, or the first local player) when there is a
    // class, no widget and a world, and shows it on the player's screen or the viewport at zOrder.
    virtual void InitWidget();
    // Takes the widget off the screen; clears it unless cached.
    virtual void DestroyWidget();
    // For constructors of derived scene classes only: the user widget class at Path (a path without a
    // "." names "<path>.<last part>_C"), when one is found.
    virtual void SetUserWidgetClassByPath(const FString& Path);
    virtual void EnableWidget(bool bInEnabled);
    virtual void SetWidgetVisibility(ESlateVisibility InVisiblity);
    // Plays the widget's animation of that name without restoring state; nothing without one.
    virtual void PlayUserWidgetAnimation(FName InAnimeName, float InStartAtTime, int32 InNumLoopsToPlay,
                                         EUMGSequencePlayMode::Type InPlayMode, float InPlaybackSpeed);
    // True on a dedicated server, without a widget or without an animation of that name; else whether the
    // animation has stopped playing.
    virtual bool IsUserWidgetAnimationFinished(FName InAnimeName);
    virtual bool IsTransInFinished_Implementation();
    virtual bool IsTransOutFinished_Implementation();
    virtual bool IsAnyAnimationPlaying_Implementation();
    virtual FName GetTransInAnimationName() const { return TransInAnimationName; }
    virtual void SetTransInAnimationName(FName InAnimeName) { TransInAnimationName = InAnimeName; }
    virtual FName GetTransOutAnimationName() const { return TransOutAnimationName; }
    virtual void SetTransOutAnimationName(FName InAnimeName) { TransOutAnimationName = InAnimeName; }
    // In TransIn, Entered or TransOut.
    virtual bool IsSceneRunning() const;

    // The native events, raised by name (RaiseScriptEvent): a script function of the event's name or a
    // subclass's _Implementation replaces the default.
    bool IsTransInFinished()
    {
        return RaiseScriptEvent<"IsTransInFinished">(this,
                                                     &AQuelvanSceneBase::IsTransInFinished_Implementation);
    }
    bool IsTransOutFinished()
    {
        return RaiseScriptEvent<"IsTransOutFinished">(this,
                                                      &AQuelvanSceneBase::IsTransOutFinished_Implementation);
    }
    // False on a dedicated server; else the widget exists, plays an animation and is neither hidden nor
    // collapsed.
    bool IsAnyAnimationPlaying()
    {
        return RaiseScriptEvent<"IsAnyAnimationPlaying">(
            this, &AQuelvanSceneBase::IsAnyAnimationPlaying_Implementation);
    }

    AQuelvanSceneManager* GetSceneManager() const;
    UUserWidget* GetUserWidgetObject() const { return Widget.Get(); }
    TSubclassOf<UUserWidget> GetWidgetClass() const { return WidgetClass; }
    void SetWidgetClass(TSubclassOf<UUserWidget> InWidgetClass) { WidgetClass = InWidgetClass; }
    uint8 GetSceneState() const { return SceneState; }
    // True while the broadcasts that end the exit transition run: the scene's own OnExit follows them.
    bool IsFinishingTransOut() const { return bFinishingTransOut; }

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

protected:
    // Script events, raised by name (RaiseScriptEvent): empty here, for script functions of their names
    // or subclasses.
    virtual void ReceiveEnter() {}
    virtual void ReceiveExit() {}
    virtual void ReceiveOnEnter() {}
    virtual void ReceiveOnExit() {}
    virtual void ReceiveStartTransIn() {}
    virtual void ReceiveStartTransOut() {}
    virtual void ReceiveTickScene(float /*InDeltaSeconds*/) {}
    virtual void ReceiveTransInFinished() {}
    virtual void ReceiveTransOutFinished() {}

    TWeakObjectPtr<AQuelvanSceneManager> SceneManager;
    uint8 SceneState = Idle;

private:
    UWidgetAnimation* FindAnimation(FName Name) const;
    bool bFinishingTransOut = false;
};

// A destroyed scene never ticks again: a transition started on it could not finish, and none of its hooks
// or notifications are to run any more.
inline bool IsSceneGone(const AQuelvanSceneBase* Scene)
{
    return !IsValid(Scene) || Scene->IsActorBeingDestroyed();
}
