/*
 * Runs a dialogue's event list one event at a time. BeginPlay resets the index and initialises the
 * events, each runnable tick steps the current event, and a tick that finds no event at the index
 * broadcasts the end and stops ticking. Events whose action is still owed wait in a second list,
 * which ProcessPendingActionList drains and ClearPendingActions empties when play begins and ends.
 */
#include "QuelvanDialogueEngine.h"

#include "QuelvanDialogueScene.h"
#include "QuelvanSceneManager.h"

UQuelvanDialogueEngine::UQuelvanDialogueEngine()
{
    PrimaryComponentTick.bCanEverTick = true;
}

UQuelvanDialogueEngine::~UQuelvanDialogueEngine() = default;

void UQuelvanDialogueEngine::BeginPlay()
{
    UActorComponent::BeginPlay();
    CurrentEventIndex = 0;
    ClearPendingActions();
    // Walks a copy, so event code that changes the list during Init cannot invalidate the loop.
    for (const TObjectPtr<UQuelvanDialogueEvent>& Event : std::vector(DialogueEventList))
    {
        Event->Init(this);
    }
    SetComponentTickEnabled(true);
}

void UQuelvanDialogueEngine::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    ClearPendingActions();
    UActorComponent::EndPlay(EndPlayReason);
}

bool UQuelvanDialogueEngine::IsRunnable() const
{
    AQuelvanDialogueScene* Scene = GetOwner<AQuelvanDialogueScene>();
    const AQuelvanSceneManager* Manager = Scene ? Scene->GetSceneManager() : nullptr;
    // The back of SceneStack is the top. With scene A below scene B only B's engine may run, and
    // A's goes on once B is gone. The empty test must precede back().
    return Manager && Manager->SceneEventList.empty() && !Manager->SceneStack.empty() &&
           Manager->SceneStack.back().Get() == Scene;
}

void UQuelvanDialogueEngine::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
    UActorComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);
    if (!IsRunnable())
    {
        // Ticking stays enabled, so the dialogue resumes by itself when the scene is on top again.
        return;
    }
    // Remembered so a jump can be told from a normal finish. If a listener jumps from 2 to 5
    // during this tick, the index no longer equals 2 and event 5 is not skipped by the increment.
    const int32 Index = CurrentEventIndex;
    if (Index >= 0 && size_t(Index) < DialogueEventList.size())
    {
        // Held for the tick: a listener may empty the list.
        const TObjectPtr<UQuelvanDialogueEvent> Event = DialogueEventList[size_t(Index)];
        // The simulated click comes first, so the event's own step can see its effect in the same
        // tick.
        ProcessAutoAndSkipEvent(DeltaTime, Event.Get());
        Event->ProcessTick(DeltaTime);
        // A listener that jumped (or refilled the list) during the tick has chosen the next event.
        if (Event->IsFinished() && CurrentEventIndex == Index && size_t(Index) < DialogueEventList.size() &&
            DialogueEventList[size_t(Index)].Get() == Event.Get())
        {
            ++CurrentEventIndex;
        }
        return;
    }
    OnDialogueEventListFinished.Broadcast();
    OnDialogueEventListFinishedNative.Broadcast();
    SetComponentTickEnabled(false);
}

UQuelvanDialogueEvent* UQuelvanDialogueEngine::GetCurrentEvent() const
{
    return CurrentEventIndex >= 0 && size_t(CurrentEventIndex) < DialogueEventList.size()
               ? DialogueEventList[size_t(CurrentEventIndex)].Get()
               : nullptr;
}

void UQuelvanDialogueEngine::AddDialogueEvent(UQuelvanDialogueEvent* InEvent)
{
    if (!InEvent)
    {
        return;
    }
    DialogueEventList.emplace_back(InEvent);
    InEvent->Init(this);
    SetComponentTickEnabled(true);
}

bool UQuelvanDialogueEngine::IsDialogueFinished() const
{
    return !DialogueEventList.empty() && DialogueEventList.back()->IsFinished();
}

void UQuelvanDialogueEngine::ProcessPendingActionList(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    // Taken first: a pending action may finish events, which list themselves for the next call.
    std::vector<TObjectPtr<UQuelvanDialogueEvent>> Pending;
    Pending.swap(PendingActionDialogueEventList);
    for (const TObjectPtr<UQuelvanDialogueEvent>& Event : Pending)
    {
        Event->ProcessPendingAction(Param);
    }
}

void UQuelvanDialogueEngine::ClearPendingActions()
{
    FQuelvanDialogueEventWaitPendingActionParameters Param;
    Param.EventName = NAME_None;
    Param.bHideDialogueObject = true;
    // A copy: a pending action may change the list.
    for (const TObjectPtr<UQuelvanDialogueEvent>& Event : std::vector(DialogueEventList))
    {
        Event->ProcessPendingAction(Param);
    }
    // The loop has already run the action of each event in the dialogue list, so the entries are
    // dropped here instead of being run again.
    PendingActionDialogueEventList.clear();
    ProcessPendingActionList(Param);
}
