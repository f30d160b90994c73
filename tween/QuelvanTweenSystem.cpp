#include "QuelvanTweenSystem.h"

AQuelvanTweenSystem::AQuelvanTweenSystem()
{
    PrimaryActorTick.bCanEverTick = true;
}

void AQuelvanTweenSystem::BeginPlay()
{
    AInfo::BeginPlay();
}

void AQuelvanTweenSystem::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    AInfo::EndPlay(EndPlayReason);
    RemoveAllTweenEvent();
}

void AQuelvanTweenSystem::Tick(float DeltaSeconds)
{
    AInfo::Tick(DeltaSeconds);
    if (bInTweenTick)
    {
        return;
    }
    bInTweenTick = true;
    FlushPendingAdd();
    ProcessTweenEvents(DeltaSeconds);
    FlushPendingKill();
    // A tween registered during this tick (say by the last tween's finish handler) keeps the tick on.
    if (NumTweenEventEntries == 0 && PendingAddTweenEvenList.empty())
    {
        SetActorTickEnabled(false);
    }
    bInTweenTick = false;
}

void AQuelvanTweenSystem::AddTweenEvent(UQuelvanTweenEvent* pTweenEvent)
{
    if (!pTweenEvent)
    {
        return;
    }
    pTweenEvent->Init(this);
    PendingAddTweenEvenList.push_back(pTweenEvent);
    SetActorTickEnabled(true);
}

UQuelvanTweenEvent* AQuelvanTweenSystem::FindTweenEventByName(const FName& eventName) const
{
    for (const FTweenEventEntry& Entry : TweenEventMap)
    {
        UQuelvanTweenEvent* Event = Entry.Event.Get();
        if (IsValid(Event) && Event->TweenEventParam.TweenEventName == eventName)
        {
            return Event;
        }
    }
    return nullptr;
}

int32 AQuelvanTweenSystem::GetNumTweenEvent() const
{
    const size_t Flushing = FlushingAddTweenEvenList.size() - FlushingAddIndex;
    return NumTweenEventEntries + int32(PendingAddTweenEvenList.size()) + int32(Flushing) -
           int32(PendingKillTweenEvenList.size());
}

FQuelvanTweenEventMap AQuelvanTweenSystem::GetTweenEventMap() const
{
    FQuelvanTweenEventMap Copy;
    Copy.reserve(size_t(NumTweenEventEntries));
    for (const FTweenEventEntry& Entry : TweenEventMap)
    {
        if (Entry.Event)
        {
            Copy.emplace_back(Entry.Key, Entry.Event);
        }
    }
    return Copy;
}

namespace
{
// Asks for an event's header (its virtual table and liveness), its per-frame members (the tail of the
// base class) and the start of its kind's own members, some events ahead of the pass, so that a large
// system waits on memory less.
void PrefetchTweenEvent(const UQuelvanTweenEvent* Event)
{
    const char* Bytes = reinterpret_cast<const char*>(Event);
    const char* Hot = reinterpret_cast<const char*>(&Event->TweenState);
    __builtin_prefetch(Bytes);
    __builtin_prefetch(Hot);
    __builtin_prefetch(Hot + 64);
    __builtin_prefetch(Bytes + sizeof(UQuelvanTweenEvent));
}
} // namespace

void AQuelvanTweenSystem::ProcessTweenEvents(float DeltaSeconds)
{
    // The walk of ForEachTweenEvent, with the next events' memory requested ahead of time.
    constexpr size_t Ahead = 24;
    ++MapWalkDepth;
    const size_t Count = TweenEventMap.size();
    for (size_t I = 0; I < Count; ++I)
    {
        if (I + Ahead < Count)
        {
            if (const UQuelvanTweenEvent* Next = TweenEventMap[I + Ahead].Event.Get())
            {
                PrefetchTweenEvent(Next);
            }
        }
        UQuelvanTweenEvent* Event = TweenEventMap[I].Event.Get();
        if (!Event)
        {
            continue;
        }
        if (Event->IsGarbage())
        {
            RemoveEntryAt(I);
            continue;
        }
        Event->ProcessTick(DeltaSeconds);
    }
    if (--MapWalkDepth == 0)
    {
        CompactMap();
    }
}

template <typename Fn> void AQuelvanTweenSystem::ForEachTweenEvent(Fn&& Visit)
{
    // Walk by index over the entries present at the start: removals leave null slots (closed when the
    // outermost walk ends) and the map only grows in the pending-add flush, never inside a walk.
    ++MapWalkDepth;
    const size_t Count = TweenEventMap.size();
    for (size_t I = 0; I < Count; ++I)
    {
        UQuelvanTweenEvent* Event = TweenEventMap[I].Event.Get();
        if (!Event)
        {
            continue;
        }
        if (Event->IsGarbage())
        {
            // Destroyed behind the system's back: it can never be ticked again.
            RemoveEntryAt(I);
            continue;
        }
        if (!Visit(Event))
        {
            break;
        }
    }
    if (--MapWalkDepth == 0)
    {
        CompactMap();
    }
}

template <typename Fn> void AQuelvanTweenSystem::ForEachTweenEventOfTarget(UObject* pTweenTarget, Fn&& Visit)
{
    const FWeakObjectPtr Target(pTweenTarget);
    ForEachTweenEvent(
        [&Target, &Visit](UQuelvanTweenEvent* Event)
        {
            const FWeakObjectPtr* EventTarget = Event->GetTweenTargetWeakPtr();
            if (EventTarget && *EventTarget == Target)
            {
                Visit(Event);
            }
            return true;
        });
}

void AQuelvanTweenSystem::PlayAllTweenEvent()
{
    ForEachTweenEvent(
        [](UQuelvanTweenEvent* Event)
        {
            Event->Play();
            return true;
        });
}

void AQuelvanTweenSystem::PauseAllTweenEvent()
{
    ForEachTweenEvent(
        [](UQuelvanTweenEvent* Event)
        {
            Event->Pause();
            return true;
        });
}

void AQuelvanTweenSystem::ResumeAllTweenEvent()
{
    ForEachTweenEvent(
        [](UQuelvanTweenEvent* Event)
        {
            Event->Resume();
            return true;
        });
}

void AQuelvanTweenSystem::StopAllTweenEvent()
{
    ForEachTweenEvent(
        [](UQuelvanTweenEvent* Event)
        {
            Event->Stop();
            return true;
        });
}

void AQuelvanTweenSystem::FinishAllTweenEvent(bool bTweenToEnd)
{
    ForEachTweenEvent(
        [bTweenToEnd](UQuelvanTweenEvent* Event)
        {
            Event->Finish(bTweenToEnd);
            return true;
        });
}

void AQuelvanTweenSystem::PlayTweenEventByName(const FName& eventName)
{
    if (UQuelvanTweenEvent* Event = FindTweenEventByName(eventName))
    {
        Event->Play();
    }
}

void AQuelvanTweenSystem::PauseTweenEventByName(const FName& eventName)
{
    if (UQuelvanTweenEvent* Event = FindTweenEventByName(eventName))
    {
        Event->Pause();
    }
}

void AQuelvanTweenSystem::ResumeTweenEventByName(const FName& eventName)
{
    if (UQuelvanTweenEvent* Event = FindTweenEventByName(eventName))
    {
        Event->Resume();
    }
}

void AQuelvanTweenSystem::StopTweenEventByName(const FName& eventName)
{
    if (UQuelvanTweenEvent* Event = FindTweenEventByName(eventName))
    {
        Event->Stop();
    }
}

void AQuelvanTweenSystem::FinishTweenEventByName(const FName& eventName, bool bTweenToEnd)
{
    if (UQuelvanTweenEvent* Event = FindTweenEventByName(eventName))
    {
        Event->Finish(bTweenToEnd);
    }
}

void AQuelvanTweenSystem::PlayTweenEventByObject(UObject* pTweenTarget)
{
    ForEachTweenEventOfTarget(pTweenTarget, [](UQuelvanTweenEvent* Event) { Event->Play(); });
}

void AQuelvanTweenSystem::PauseTweenEventByObject(UObject* pTweenTarget)
{
    ForEachTweenEventOfTarget(pTweenTarget, [](UQuelvanTweenEvent* Event) { Event->Pause(); });
}

void AQuelvanTweenSystem::ResumeTweenEventByObject(UObject* pTweenTarget)
{
    ForEachTweenEventOfTarget(pTweenTarget, [](UQuelvanTweenEvent* Event) { Event->Resume(); });
}

void AQuelvanTweenSystem::StopTweenEventByObject(UObject* pTweenTarget)
{
    ForEachTweenEventOfTarget(pTweenTarget, [](UQuelvanTweenEvent* Event) { Event->Stop(); });
}

void AQuelvanTweenSystem::FinishTweenEventByObject(UObject* pTweenTarget, bool bTweenToEnd)
{
    ForEachTweenEventOfTarget(pTweenTarget,
                              [bTweenToEnd](UQuelvanTweenEvent* Event) { Event->Finish(bTweenToEnd); });
}

void AQuelvanTweenSystem::RemoveAllTweenEvent()
{
    ForEachTweenEvent(
        [this](UQuelvanTweenEvent* Event)
        {
            PendingKillTweenEvenList.push_back(Event);
            return true;
        });
    FlushPendingKill();
}

void AQuelvanTweenSystem::RemoveTweenEventByName(const FName& eventName)
{
    if (UQuelvanTweenEvent* Event = FindTweenEventByName(eventName))
    {
        PendingKillTweenEvenList.push_back(Event);
        FlushPendingKill();
    }
}

void AQuelvanTweenSystem::RemoveTweenEventByObject(UObject* pTweenTarget)
{
    ForEachTweenEventOfTarget(pTweenTarget, [this](UQuelvanTweenEvent* Event)
                              { PendingKillTweenEvenList.push_back(Event); });
    FlushPendingKill();
}

void AQuelvanTweenSystem::AddToMap(UQuelvanTweenEvent* Event)
{
    const FName Key = Event->GetFName();
    auto It = TweenEventIndex.find(Key);
    if (It != TweenEventIndex.end())
    {
        // A replaced key keeps its place in the order.
        TweenEventMap[It->second].Event = Event;
        return;
    }
    TweenEventIndex.emplace(Key, TweenEventMap.size());
    TweenEventMap.push_back({Key, Event});
    ++NumTweenEventEntries;
}

void AQuelvanTweenSystem::RemoveEntryAt(size_t Index)
{
    FTweenEventEntry& Entry = TweenEventMap[Index];
    if (!Entry.Event)
    {
        return;
    }
    TweenEventIndex.erase(Entry.Key);
    Entry.Event = nullptr;
    bMapHasHoles = true;
    --NumTweenEventEntries;
    if (MapWalkDepth == 0)
    {
        CompactMap();
    }
}

void AQuelvanTweenSystem::CompactMap()
{
    if (!bMapHasHoles || MapWalkDepth > 0)
    {
        return;
    }
    bMapHasHoles = false;
    std::erase_if(TweenEventMap, [](const FTweenEventEntry& Entry) { return !Entry.Event; });
    for (size_t I = 0; I < TweenEventMap.size(); ++I)
    {
        TweenEventIndex[TweenEventMap[I].Key] = I;
    }
}

void AQuelvanTweenSystem::FlushPendingAdd()
{
    // The list is taken first: what handlers register during the flush waits for the next tick.
    FlushingAddTweenEvenList.swap(PendingAddTweenEvenList);
    FlushingAddIndex = 0;
    while (FlushingAddIndex < FlushingAddTweenEvenList.size())
    {
        const TObjectPtr<UQuelvanTweenEvent> Event = FlushingAddTweenEvenList[FlushingAddIndex++];
        if (!IsValid(Event.Get()))
        {
            continue;
        }
        AddToMap(Event.Get());
        OnAddTweenEventNative.Broadcast(Event.Get());
        OnAddTweenEvent.Broadcast(Event.Get());
    }
    FlushingAddTweenEvenList.clear();
    FlushingAddIndex = 0;
}

void AQuelvanTweenSystem::FlushPendingKill()
{
    std::vector<TObjectPtr<UQuelvanTweenEvent>> Killing;
    Killing.swap(PendingKillTweenEvenList);
    // One compaction for the whole list, not one per removed event.
    ++MapWalkDepth;
    for (const TObjectPtr<UQuelvanTweenEvent>& Event : Killing)
    {
        if (!Event)
        {
            continue;
        }
        auto It = TweenEventIndex.find(Event->GetFName());
        // Only the entry of this very event: another event may hold the key since.
        if (It != TweenEventIndex.end() && TweenEventMap[It->second].Event == Event)
        {
            RemoveEntryAt(It->second);
        }
    }
    if (--MapWalkDepth == 0)
    {
        CompactMap();
    }
    // Reuse the list's storage, so steady ticking does not allocate.
    Killing.clear();
    if (PendingKillTweenEvenList.empty())
    {
        PendingKillTweenEvenList.swap(Killing);
    }
}
