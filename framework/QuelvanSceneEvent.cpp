/*
 * Carries out stack changes as step-by-step events. Process starts a phase by calling Exit or
 * Enter on a scene; the phase ends when that scene's native finished delegate calls back into
 * TransOutFinished or TransInFinished, where the subclasses edit the manager's stack and notify
 * listeners. EventState records how far an event has come and decides both what the next step does
 * and whether a finish call may move it on. Each Process first looks for a phase its scene can no
 * longer end.
 */
#include "QuelvanSceneEvent.h"

#include "QuelvanSceneManager.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------------------
// The base

void UQuelvanSceneEvent::Init(AQuelvanSceneManager* InSceneManager, AQuelvanSceneBase* InScene)
{
    // TransOutScene is left alone: unless SetTransOutScene names one, the outgoing scene is picked
    // when the exit starts.
    TransInScene = InScene;
    EventState = Initialised;
    SceneManager = InSceneManager;
}

void UQuelvanSceneEvent::Process()
{
    if (FinishStalledPhase())
    {
        return;
    }
    if (EventState == Initialised)
    {
        // The base event goes no further than Accepted by itself; the subclasses add the remaining
        // steps.
        SetState(Accepted);
    }
}

void UQuelvanSceneEvent::TransOutFinished()
{
    EndTransOutPhase();
}

void UQuelvanSceneEvent::TransInFinished()
{
    EndTransInPhase();
}

void UQuelvanSceneEvent::StartTransOut()
{
    // Must come first, because EndTransOutPhase ignores a finish in any other state, including the
    // immediate one below.
    SetState(TransOutRunning);
    AQuelvanSceneManager* Manager = SceneManager.Get();
    if (!TransOutScene && Manager)
    {
        // The top is read now rather than at the request, so changes made by events earlier in the
        // queue count.
        TransOutScene = Manager->GetTopScene();
    }
    if (!Manager || IsSceneGone(TransOutScene.Get()))
    {
        TransOutFinished();
        return;
    }
    // Bound before Exit runs, so that no finish can be missed. Exit itself only starts the
    // transition; the call comes from a later tick of the scene.
    TransOutDelegateHandle =
        TransOutScene->OnTransOutFinishedNative.AddUObject(this, &ThisClass::TransOutFinished);
    TransOutScene->Exit();
}

void UQuelvanSceneEvent::StartTransIn()
{
    // As with the exit, the running state has to be set before any path can reach EndTransInPhase.
    SetState(TransInRunning);
    if (IsSceneGone(TransInScene.Get()))
    {
        TransInFinished();
        return;
    }
    TransInDelegateHandle =
        TransInScene->OnTransInFinishedNative.AddUObject(this, &ThisClass::TransInFinished);
    TransInScene->Enter();
}

UUserWidget* UQuelvanSceneEvent::GetTransOutSceneWidget() const
{
    return TransOutScene ? TransOutScene->GetUserWidgetObject() : nullptr;
}

UUserWidget* UQuelvanSceneEvent::GetTransInSceneWidget() const
{
    if (!TransInScene)
    {
        return nullptr;
    }
    if (!TransInScene->GetUserWidgetObject())
    {
        TransInScene->InitWidget();
    }
    return TransInScene->GetUserWidgetObject();
}

AQuelvanSceneManager* UQuelvanSceneEvent::GetSceneManager() const
{
    return SceneManager.Get();
}

void UQuelvanSceneEvent::SetTransOutScene(AQuelvanSceneBase* InScene)
{
    TransOutScene = InScene;
}

// A scene still in transition would otherwise call back into the dropped event, which could then
// change the manager's stack. EventState is left as it was.
void UQuelvanSceneEvent::UnbindScenes()
{
    if (TransOutScene && TransOutDelegateHandle.IsValid())
    {
        TransOutScene->OnTransOutFinishedNative.Remove(TransOutDelegateHandle);
    }
    if (TransInScene && TransInDelegateHandle.IsValid())
    {
        TransInScene->OnTransInFinishedNative.Remove(TransInDelegateHandle);
    }
    TransOutDelegateHandle.Reset();
    TransInDelegateHandle.Reset();
}

void UQuelvanSceneEvent::EndTransOutPhase()
{
    // A repeated or late finish must not pull the event back to TransOutDone, for example from
    // Finished.
    if (EventState != TransOutRunning)
    {
        return;
    }
    if (TransOutScene && TransOutDelegateHandle.IsValid())
    {
        TransOutScene->OnTransOutFinishedNative.Remove(TransOutDelegateHandle);
    }
    TransOutDelegateHandle.Reset();
    SetState(TransOutDone);
}

void UQuelvanSceneEvent::EndTransInPhase()
{
    if (EventState != TransInRunning)
    {
        return;
    }
    if (TransInScene && TransInDelegateHandle.IsValid())
    {
        TransInScene->OnTransInFinishedNative.Remove(TransInDelegateHandle);
    }
    TransInDelegateHandle.Reset();
    SetState(Finished);
}

bool UQuelvanSceneEvent::FinishStalledPhase()
{
    // A destroyed scene never ticks again, and a scene moved on by someone else never broadcasts the
    // finish this event waits for: either would hold the manager's queue for good.
    if (EventState == TransOutRunning)
    {
        const AQuelvanSceneBase* Scene = TransOutScene.Get();
        // Example: the scene's OnExit was run from elsewhere, so it is Exited (4) while the event
        // still waits for TransOut (3). In a normal finish the event leaves TransOutRunning during
        // the broadcast, before the scene changes state, and does not get here.
        if (IsSceneGone(Scene) || Scene->GetSceneState() != AQuelvanSceneBase::TransOut)
        {
            // The virtual handler is called, so a stalled phase gets the same stack changes and
            // notifications as a normal one.
            TransOutFinished();
            return true;
        }
    }
    else if (EventState == TransInRunning)
    {
        const AQuelvanSceneBase* Scene = TransInScene.Get();
        if (IsSceneGone(Scene) || Scene->GetSceneState() != AQuelvanSceneBase::TransIn)
        {
            TransInFinished();
            return true;
        }
    }
    return false;
}

// A fresh event takes one call to go from 0 to 1 and another to go from 1 to 2. False means either
// that the exit is still running or that it is over, so a caller with more to do must check the
// state too.
bool UQuelvanSceneEvent::StepToExit()
{
    if (FinishStalledPhase())
    {
        return true;
    }
    if (EventState == Initialised)
    {
        SetState(Accepted);
        return true;
    }
    if (EventState == Accepted)
    {
        StartTransOut();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// Push

void UQuelvanPushSceneEvent::Process()
{
    if (FinishStalledPhase())
    {
        return;
    }
    if (EventState == Initialised)
    {
        // A push has no exit phase, so it skips states 1 and 2 and starts the entry on its next
        // step.
        SetState(TransOutDone);
    }
    else if (EventState == TransOutDone)
    {
        StartTransIn();
    }
}

void UQuelvanPushSceneEvent::TransInFinished()
{
    EndTransInPhase();
    if (AQuelvanSceneManager* Manager = SceneManager.Get())
    {
        // Read before the stack changes. With A on the stack and B entering, A is disabled, the
        // stack becomes A, B and the broadcast carries (A, B). If B was destroyed, the broadcast
        // carries (A, A).
        const TObjectPtr<AQuelvanSceneBase> OldTop = Manager->GetTopScene();
        // A scene destroyed before its entry ended is not stacked, and the top it would have covered stays
        // usable.
        if (!IsSceneGone(TransInScene.Get()))
        {
            if (OldTop)
            {
                OldTop->EnableWidget(false);
            }
            Manager->SceneStack.push_back(TransInScene);
        }
        AQuelvanSceneBase* NewTop = Manager->GetTopScene();
        Manager->OnTopSceneChanged.Broadcast(OldTop.Get(), NewTop);
        Manager->OnTopSceneChangedNative.Broadcast(OldTop.Get(), NewTop);
    }
    // Sent even when the manager is gone, so listeners still learn that the event ended.
    OnTransInFinished.Broadcast(this);
    OnTransInFinishedNative.Broadcast(this);
}

// ---------------------------------------------------------------------------------------------------------
// Pop

void UQuelvanPopSceneEvent::Process()
{
    StepToExit();
}

void UQuelvanPopSceneEvent::TransOutFinished()
{
    EndTransOutPhase();
    if (AQuelvanSceneManager* Manager = SceneManager.Get())
    {
        // Runs inside the outgoing scene's own tick when the exit ended normally, before that tick
        // reaches OnExit.
        Manager->PopSceneFromStack();
    }
    // EndTransOutPhase stopped at TransOutDone, for which StepToExit has no step. Finishing before
    // the broadcasts lets listeners see IsFinished as true.
    SetState(Finished);
    OnTransOutFinished.Broadcast(this);
    OnTransOutFinishedNative.Broadcast(this);
}

// ---------------------------------------------------------------------------------------------------------
// Remove

void UQuelvanRemoveSceneEvent::Process()
{
    StepToExit();
}

void UQuelvanRemoveSceneEvent::StartTransOut()
{
    // A scene that left the stack since the request has had its exit; a second one would run its OnExit
    // twice (a cached scene outlives its exit).
    const AQuelvanSceneManager* Manager = SceneManager.Get();
    if (Manager && std::ranges::find(Manager->SceneStack, TransOutScene) == Manager->SceneStack.end())
    {
        // TransOutRunning is set although no exit runs, because EndTransOutPhase moves on only
        // from that state.
        SetState(TransOutRunning);
        TransOutFinished();
        return;
    }
    UQuelvanSceneEvent::StartTransOut();
}

void UQuelvanRemoveSceneEvent::TransOutFinished()
{
    EndTransOutPhase();
    if (AQuelvanSceneManager* Manager = SceneManager.Get())
    {
        // The scene is passed along because it need not be the top of the stack.
        Manager->OnRemoveScene(TransOutScene.Get());
    }
    SetState(Finished);
    OnTransOutFinished.Broadcast(this);
    OnTransOutFinishedNative.Broadcast(this);
}

// ---------------------------------------------------------------------------------------------------------
// Change

void UQuelvanChangeSceneEvent::Process()
{
    // The state test is needed because StepToExit also returns false while the exit is running.
    if (!StepToExit() && EventState == TransOutDone)
    {
        StartTransIn();
    }
}

void UQuelvanChangeSceneEvent::TransOutFinished()
{
    EndTransOutPhase();
    if (AQuelvanSceneManager* Manager = SceneManager.Get())
    {
        // Held across the edit, since clearing or popping can drop the stack's reference to the
        // scene that the broadcasts pass on. With A, B stacked and C incoming, the stack becomes
        // A, C, or just C when bClearSceneStack is set, and the broadcast carries (B, C).
        const TObjectPtr<AQuelvanSceneBase> OldTop = Manager->GetTopScene();
        if (bClearSceneStack)
        {
            Manager->ClearSceneStack();
        }
        else if (!Manager->SceneStack.empty())
        {
            // This only drops the stack entry. The outgoing scene's OnExit follows from its own
            // Tick once the broadcasts return.
            Manager->SceneStack.pop_back();
        }
        // The incoming scene is stacked now, before it enters.
        if (IsValid(TransInScene.Get()))
        {
            Manager->SceneStack.push_back(TransInScene);
        }
        AQuelvanSceneBase* NewTop = Manager->GetTopScene();
        Manager->OnTopSceneChanged.Broadcast(OldTop.Get(), NewTop);
        Manager->OnTopSceneChangedNative.Broadcast(OldTop.Get(), NewTop);
    }
    // The event is still in TransOutDone here; its next Process starts the entry.
    OnTransOutFinished.Broadcast(this);
    OnTransOutFinishedNative.Broadcast(this);
}

void UQuelvanChangeSceneEvent::TransInFinished()
{
    // The stack was already changed when the exit ended, so only the state and the listeners are
    // left to update.
    EndTransInPhase();
    OnTransInFinished.Broadcast(this);
    OnTransInFinishedNative.Broadcast(this);
}
