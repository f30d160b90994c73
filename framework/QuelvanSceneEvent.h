#pragma once

#include "QuelvanSceneBase.h"
#include "object/BlueprintAsyncActionBase.h"
#include "object/Delegate.h"

class AQuelvanSceneManager;

// One request to change a manager's scene stack (push, pop, change, remove), queued by the manager and
// driven one step per manager tick while it is the head of the queue. It drives the exit transition of
// the outgoing scene and the entry transition of the incoming one, and completes inside the scene's
// native finished twin, re-entrantly inside that scene's tick.
//
// EventState: 0 made, 1 accepted, 2 exit running, 3 exit finished (a push is ready to enter), 4 entry
// running, 5 finished. A phase whose scene is destroyed before it starts finishes as it starts, with no
// call on the scene. A phase whose scene can no longer finish it (the scene was destroyed, or is no
// longer in the transition the event waits for) is finished on the event's next step, so the manager's
// queue always moves on.
class UQuelvanSceneEvent : public UBlueprintAsyncActionBase
{
    DECLARE_UCLASS(UQuelvanSceneEvent, UBlueprintAsyncActionBase, "/Script/QuelvanFramework")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanSceneEvent, UQuelvanSceneEvent*, SceneEvent);

    enum EEventState : uint8
    {
        Initialised = 0,
        Accepted = 1,
        TransOutRunning = 2,
        TransOutDone = 3,
        TransInRunning = 4,
        Finished = 5,
    };

    // TransInScene = InScene, state 0, the manager remembered weakly.
    virtual void Init(AQuelvanSceneManager* InSceneManager, AQuelvanSceneBase* InScene);
    // One step; what it does depends on the class and the state.
    virtual void Process();
    virtual void SetState(uint8 InState) { EventState = InState; }
    virtual uint8 GetState() const { return EventState; }
    virtual bool IsFinished() const { return EventState == Finished; }
    // Bound to the outgoing scene's OnTransOutFinishedNative while its exit runs.
    virtual void TransOutFinished();
    // Bound to the incoming scene's OnTransInFinishedNative while its entry runs.
    virtual void TransInFinished();
    // State 2; the outgoing scene is TransOutScene or else the manager's top; without one, or with a
    // destroyed one, the exit finishes at once with no call on it, else the scene exits with this event
    // bound to its finish.
    virtual void StartTransOut();
    // State 4; without TransInScene, or with a destroyed one, the entry finishes at once with no call on
    // it, else the scene enters with this event bound to its finish.
    virtual void StartTransIn();

    AQuelvanSceneBase* GetTransInScene() const { return TransInScene.Get(); }
    AQuelvanSceneBase* GetTransOutScene() const { return TransOutScene.Get(); }
    UUserWidget* GetTransOutSceneWidget() const;
    // The incoming scene's widget; one that has none yet makes it now (and shows it).
    UUserWidget* GetTransInSceneWidget() const;
    AQuelvanSceneManager* GetSceneManager() const;

    // Engine internals for the manager: sets the scene a remove takes out, and drops the event's bindings
    // to its scenes when the manager lets it go unfinished.
    void SetTransOutScene(AQuelvanSceneBase* InScene);
    void UnbindScenes();

protected:
    // Unbind steps of the two finish handlers: they move the state on only from the phase's running state.
    void EndTransOutPhase();
    void EndTransInPhase();
    // Finishes a phase whose scene can no longer finish it; true when it did.
    bool FinishStalledPhase();
    // The steps of an event that exits a scene: a stalled phase finished, then accept, then start the exit.
    // False when the event is past them (nothing was done).
    bool StepToExit();

    TWeakObjectPtr<AQuelvanSceneManager> SceneManager;
    TObjectPtr<AQuelvanSceneBase> TransInScene;
    TObjectPtr<AQuelvanSceneBase> TransOutScene;
    uint8 EventState = Initialised;
    FDelegateHandle TransInDelegateHandle;
    FDelegateHandle TransOutDelegateHandle;
};

// Enters TransInScene and, when it has entered, appends it to the stack.
class UQuelvanPushSceneEvent : public UQuelvanSceneEvent
{
    DECLARE_UCLASS(UQuelvanPushSceneEvent, UQuelvanSceneEvent, "/Script/QuelvanFramework")

public:
    FOnQuelvanSceneEvent OnTransInFinished;
    FOnQuelvanSceneEvent OnTransInFinishedNative;

    void Process() override;
    void TransInFinished() override;
};

// Exits the top scene and, when it has exited, pops it.
class UQuelvanPopSceneEvent : public UQuelvanSceneEvent
{
    DECLARE_UCLASS(UQuelvanPopSceneEvent, UQuelvanSceneEvent, "/Script/QuelvanFramework")

public:
    FOnQuelvanSceneEvent OnTransOutFinished;
    FOnQuelvanSceneEvent OnTransOutFinishedNative;

    void Process() override;
    void TransOutFinished() override;
};

// Exits a given scene and, when it has exited, takes it out of the stack (popping it when it is the top).
// A scene no longer stacked when the exit would start has left already: the remove finishes at once.
class UQuelvanRemoveSceneEvent : public UQuelvanSceneEvent
{
    DECLARE_UCLASS(UQuelvanRemoveSceneEvent, UQuelvanSceneEvent, "/Script/QuelvanFramework")

public:
    FOnQuelvanSceneEvent OnTransOutFinished;
    FOnQuelvanSceneEvent OnTransOutFinishedNative;

    void Process() override;
    void StartTransOut() override;
    void TransOutFinished() override;
};

// Exits the top scene; when it has exited, replaces it (or the whole stack) with TransInScene, which
// then enters.
class UQuelvanChangeSceneEvent : public UQuelvanSceneEvent
{
    DECLARE_UCLASS(UQuelvanChangeSceneEvent, UQuelvanSceneEvent, "/Script/QuelvanFramework")

public:
    FOnQuelvanSceneEvent OnTransInFinished;
    FOnQuelvanSceneEvent OnTransOutFinished;
    FOnQuelvanSceneEvent OnTransInFinishedNative;
    FOnQuelvanSceneEvent OnTransOutFinishedNative;
    bool bClearSceneStack = false;

    void Process() override;
    void TransOutFinished() override;
    void TransInFinished() override;
};
