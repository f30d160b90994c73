#include "QuelvanTweenSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <typeinfo>

AQuelvanTweenSystem::AQuelvanTweenSystem()
{
    PrimaryActorTick.bCanEverTick = true;
}

AQuelvanTweenSystem::~AQuelvanTweenSystem()
{
    // Events that something else still holds outlive the system: their state goes back to them.
    for (size_t I = 0; I < TweenEventMap.size(); ++I)
    {
        GiveStateBack(I);
    }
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
        if (!Entry.bRemoved && IsValid(Event) && Event->TweenEventParam.TweenEventName == eventName)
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
        if (!Entry.bRemoved)
        {
            Copy.emplace_back(Entry.Key, Entry.Event);
        }
    }
    return Copy;
}

namespace
{
// How the frame's pass steps an event. The kinds of this module run the system's own copy of the
// per-frame step (none overrides ProcessTick), with the update called directly where it is known;
// any other class goes through its ProcessTick.
enum class ETweenFrameKind : uint8
{
    ProcessTick,
    BaseUpdate,
    ActorMove,
    SceneComponentMove,
    KindUpdate,
    // Removed during a walk: skipped until the walk ends.
    Removed,
    // Marked as garbage behind the system's back: dropped when the pass gets there.
    Garbage,
};

template <typename... KindTypes> bool IsOneOf(const std::type_info& Type)
{
    return ((Type == typeid(KindTypes)) || ...);
}

ETweenFrameKind FrameKindOf(const UQuelvanTweenEvent& Event)
{
    const std::type_info& Type = typeid(Event);
    if (IsOneOf<UQuelvanTweenEvent, UQuelvanTweenFloatEvent, UQuelvanTweenVectorEvent,
                UQuelvanTweenVector2DEvent, UQuelvanTweenRotatorEvent, UQuelvanTweenLinearColorEvent>(Type))
    {
        return ETweenFrameKind::BaseUpdate;
    }
    if (Type == typeid(UQuelvanTweenActorMoveFromToEvent))
    {
        return ETweenFrameKind::ActorMove;
    }
    if (Type == typeid(UQuelvanTweenSceneComponentMoveFromToEvent))
    {
        return ETweenFrameKind::SceneComponentMove;
    }
    if (IsOneOf<UQuelvanTweenActorRotatorFromToEvent, UQuelvanTweenActorScaleFromToEvent,
                UQuelvanTweenActorColorFromToEvent, UQuelvanTweenSceneComponentRotatorFromToEvent,
                UQuelvanTweenSceneComponentScaleFromToEvent, UQuelvanTweenSceneComponentColorFromToEvent,
                UQuelvanTweenWidgetMoveFromToEvent, UQuelvanTweenWidgetRotatorFromToEvent,
                UQuelvanTweenWidgetScaleFromToEvent, UQuelvanTweenWidgetSheerFromToEvent,
                UQuelvanTweenWidgetColorFromToEvent, UQuelvanTweenSplinePathEvent,
                UQuelvanTweenActorMoveSplinePathEvent, UQuelvanTweenSceneComponentMoveSplinePathEvent,
                UQuelvanTweenWidgetMoveSplinePathEvent>(Type))
    {
        return ETweenFrameKind::KindUpdate;
    }
    return ETweenFrameKind::ProcessTick;
}

// The kind's own update, called without the virtual table.
template <typename KindType> auto DirectUpdate(UQuelvanTweenEvent* Event)
{
    return [Kind = static_cast<KindType*>(Event)] { Kind->KindType::TweenUpdate(); };
}

// What a frame reads of a tween is asked for some events ahead of the pass, so that a large system waits
// on memory less, in steps that each use what the step before brought in: the event, then a move's
// parameters, its target's slot in the object table, its target, and an actor move's root component. They
// only prefetch: a step looks the target up again rather than keep what an earlier one found (handlers in
// between may destroy anything), and the update looks it up itself as always. They are forced inline: the
// compiler sees a function that only prefetches as one without effects and drops its calls.
constexpr size_t EventAhead = 32;
constexpr size_t ParametersAhead = 16;
constexpr size_t SlotAhead = 12;
constexpr size_t TargetAhead = 8;
constexpr size_t RootAhead = 4;

bool IsMoveKind(ETweenFrameKind Kind)
{
    return Kind == ETweenFrameKind::ActorMove || Kind == ETweenFrameKind::SceneComponentMove;
}

// Every cache line of Object, in as many prefetches as its size asks for (unrolled).
template <typename T> [[gnu::always_inline]] inline void PrefetchObject(const T& Object)
{
    const char* Bytes = reinterpret_cast<const char*>(&Object);
    for (size_t Offset = 0; Offset < sizeof(T); Offset += 64)
    {
        __builtin_prefetch(Bytes + Offset);
    }
    __builtin_prefetch(Bytes + sizeof(T) - 1);
}

template <typename KindType> const auto& MoveParameters(const FQuelvanTweenEventState& S)
{
    return static_cast<const KindType*>(S.Event)->TweenEventParamImpl;
}

// The event's state pointer and update delegates (the object is aligned so that they fill its second
// cache line), and its header only where a virtual call or the garbage test reads it.
[[gnu::always_inline]] inline void PrefetchEvent(const FQuelvanTweenEventState& S)
{
    const char* Bytes = reinterpret_cast<const char*>(S.Event);
    __builtin_prefetch(Bytes + 64);
    if (S.FrameKind != uint8(ETweenFrameKind::BaseUpdate) && !IsMoveKind(ETweenFrameKind(S.FrameKind)))
    {
        __builtin_prefetch(Bytes);
    }
}

// A move's parameters: the target's weak pointer, the transform parameters and the hit a write resets.
[[gnu::always_inline]] inline void PrefetchMoveParameters(const FQuelvanTweenEventState& S)
{
    if (S.FrameKind == uint8(ETweenFrameKind::ActorMove))
    {
        PrefetchObject(MoveParameters<UQuelvanTweenActorMoveFromToEvent>(S));
    }
    else if (S.FrameKind == uint8(ETweenFrameKind::SceneComponentMove))
    {
        PrefetchObject(MoveParameters<UQuelvanTweenSceneComponentMoveFromToEvent>(S));
    }
}

// The slot through which the move's target resolves: without it in the cache, the next step's lookup waits
// on memory before it can ask for the target.
[[gnu::always_inline]] inline void PrefetchTargetSlot(const FQuelvanTweenEventState& S)
{
    if (S.FrameKind == uint8(ETweenFrameKind::ActorMove))
    {
        MoveParameters<UQuelvanTweenActorMoveFromToEvent>(S).TweenTargetWeakPtr.GetWeak().PrefetchSlot();
    }
    else if (S.FrameKind == uint8(ETweenFrameKind::SceneComponentMove))
    {
        MoveParameters<UQuelvanTweenSceneComponentMoveFromToEvent>(S)
            .TweenTargetWeakPtr.GetWeak()
            .PrefetchSlot();
    }
}

// The object a move writes: an actor (whose root the last step asks for), or a scene component.
[[gnu::always_inline]] inline void PrefetchTarget(const FQuelvanTweenEventState& S)
{
    if (S.FrameKind == uint8(ETweenFrameKind::ActorMove))
    {
        if (const AActor* Actor =
                MoveParameters<UQuelvanTweenActorMoveFromToEvent>(S).TweenTargetWeakPtr.Get(true))
        {
            PrefetchObject(*Actor);
        }
    }
    else if (S.FrameKind == uint8(ETweenFrameKind::SceneComponentMove))
    {
        if (const USceneComponent* Component =
                MoveParameters<UQuelvanTweenSceneComponentMoveFromToEvent>(S).TweenTargetWeakPtr.Get(true))
        {
            PrefetchObject(*Component);
        }
    }
}

[[gnu::always_inline]] inline void PrefetchRoot(const FQuelvanTweenEventState& S)
{
    if (S.FrameKind == uint8(ETweenFrameKind::ActorMove))
    {
        const AActor* Actor =
            MoveParameters<UQuelvanTweenActorMoveFromToEvent>(S).TweenTargetWeakPtr.Get(true);
        if (const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr)
        {
            PrefetchObject(*Root);
        }
    }
}

// Kind, state, pause and freeze of a tween, which stand together in its state.
uint32 FrameWord(const FQuelvanTweenEventState& S)
{
    uint32 Word;
    std::memcpy(&Word, &S.FrameKind, sizeof(Word));
    return Word;
}

// The frame word of a running tween of the kind, neither paused nor frozen.
constexpr uint32 RunningFrameWord(ETweenFrameKind Kind)
{
    return std::bit_cast<uint32>(std::array<uint8, 4>{uint8(Kind), 1, 0, 0});
}

} // namespace

void AQuelvanTweenSystem::NoteStateOfGarbage(FQuelvanTweenEventState& Slot)
{
    if (Slot.FrameKind != uint8(ETweenFrameKind::Removed))
    {
        Slot.FrameKind = uint8(ETweenFrameKind::Garbage);
    }
}

void AQuelvanTweenSystem::ProcessTweenEvents(float DeltaSeconds)
{
    ++MapWalkDepth;
    if (bStatesHaveMoves)
    {
        StepTweenEvents<true>(DeltaSeconds);
    }
    else
    {
        StepTweenEvents<false>(DeltaSeconds);
    }
    if (--MapWalkDepth == 0)
    {
        CompactMap();
    }
}

template <bool bPrefetchTargets> void AQuelvanTweenSystem::StepTweenEvents(float DeltaSeconds)
{
    // The walk of ForEachTweenEvent over the states alone (each names its event and how to step it, and
    // tells whether the event became garbage), with the next events' memory requested ahead of time. The
    // array does not move during a walk.
    const size_t Count = TweenEventStates.size();
    FQuelvanTweenEventState* const States = TweenEventStates.data();
    const auto Step = [ this, States, DeltaSeconds ](size_t I) __attribute__((always_inline))
    {
        // Running tweens of the value kinds first (they are the many), then of the moves: one comparison
        // stands for the tests of the state, pause and freeze. Every other case is stepped out of line.
        FQuelvanTweenEventState& S = States[I];
        UQuelvanTweenEvent* Event = S.Event;
        const auto StateOf = [&S]() -> FQuelvanTweenEventState& { return S; };
        const uint32 Word = FrameWord(S);
        if (Word == RunningFrameWord(ETweenFrameKind::BaseUpdate))
        {
            // Inlined, so that the broadcast's head binding is called straight from the pass.
            Event->StepRunningTween(
                StateOf,
                DeltaSeconds, [Event]() __attribute__((always_inline)) { Event->BroadcastUpdate(); });
            return;
        }
        if constexpr (bPrefetchTargets)
        {
            if (Word == RunningFrameWord(ETweenFrameKind::ActorMove))
            {
                Event->StepRunningTween(StateOf, DeltaSeconds,
                                        DirectUpdate<UQuelvanTweenActorMoveFromToEvent>(Event));
                return;
            }
            if (Word == RunningFrameWord(ETweenFrameKind::SceneComponentMove))
            {
                Event->StepRunningTween(StateOf, DeltaSeconds,
                                        DirectUpdate<UQuelvanTweenSceneComponentMoveFromToEvent>(Event));
                return;
            }
        }
        StepTweenEventAt(I, DeltaSeconds);
    };
    // Up to EventAhead from the end every step ahead stays inside the array; the last tweens test theirs.
    const size_t Ahead = Count > EventAhead ? Count - EventAhead : 0;
    size_t I = 0;
    for (; I < Ahead; ++I)
    {
        PrefetchEvent(States[I + EventAhead]);
        if constexpr (bPrefetchTargets)
        {
            PrefetchMoveParameters(States[I + ParametersAhead]);
            PrefetchTargetSlot(States[I + SlotAhead]);
            PrefetchTarget(States[I + TargetAhead]);
            PrefetchRoot(States[I + RootAhead]);
        }
        Step(I);
    }
    for (; I < Count; ++I)
    {
        if constexpr (bPrefetchTargets)
        {
            if (I + ParametersAhead < Count)
            {
                PrefetchMoveParameters(States[I + ParametersAhead]);
            }
            if (I + SlotAhead < Count)
            {
                PrefetchTargetSlot(States[I + SlotAhead]);
            }
            if (I + TargetAhead < Count)
            {
                PrefetchTarget(States[I + TargetAhead]);
            }
            if (I + RootAhead < Count)
            {
                PrefetchRoot(States[I + RootAhead]);
            }
        }
        Step(I);
    }
}

void AQuelvanTweenSystem::StepTweenEventAt(size_t Index, float DeltaSeconds)
{
    FQuelvanTweenEventState& S = TweenEventStates[Index];
    UQuelvanTweenEvent* Event = S.Event;
    const auto StateOf = [&S]() -> FQuelvanTweenEventState& { return S; };
    switch (ETweenFrameKind(S.FrameKind))
    {
    case ETweenFrameKind::BaseUpdate:
        Event->StepTween(StateOf, DeltaSeconds, [Event] { Event->BroadcastUpdate(); });
        break;
    case ETweenFrameKind::ActorMove:
        Event->StepTween(StateOf, DeltaSeconds, DirectUpdate<UQuelvanTweenActorMoveFromToEvent>(Event));
        break;
    case ETweenFrameKind::SceneComponentMove:
        Event->StepTween(StateOf, DeltaSeconds,
                         DirectUpdate<UQuelvanTweenSceneComponentMoveFromToEvent>(Event));
        break;
    case ETweenFrameKind::KindUpdate:
        Event->StepTween(StateOf, DeltaSeconds, [Event] { Event->TweenUpdate(); });
        break;
    case ETweenFrameKind::ProcessTick:
        // Its state may be in another system's array, which its mark went to: asked directly.
        if (Event->IsGarbage())
        {
            RemoveEntryAt(Index);
            break;
        }
        Event->ProcessTick(DeltaSeconds);
        break;
    case ETweenFrameKind::Garbage:
        // Destroyed behind the system's back: it can never be ticked again.
        RemoveEntryAt(Index);
        break;
    case ETweenFrameKind::Removed:
        break;
    }
}

template <typename Fn> void AQuelvanTweenSystem::ForEachTweenEvent(Fn&& Visit)
{
    // Walk by index over the entries present at the start: removals leave their slot (dropped when the
    // outermost walk ends) and the map only grows in the pending-add flush, never inside a walk.
    ++MapWalkDepth;
    const size_t Count = TweenEventMap.size();
    for (size_t I = 0; I < Count; ++I)
    {
        if (TweenEventMap[I].bRemoved)
        {
            continue;
        }
        UQuelvanTweenEvent* Event = TweenEventMap[I].Event.Get();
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
        // A replaced key keeps its place in the order; the event it held takes its state back.
        if (TweenEventMap[It->second].Event != Event)
        {
            GiveStateBack(It->second);
            TweenEventMap[It->second].Event = Event;
            TakeState(It->second);
        }
        return;
    }
    if (TweenEventStates.size() == TweenEventStates.capacity())
    {
        GrowStates();
    }
    TweenEventIndex.emplace(Key, TweenEventMap.size());
    FTweenEventEntry& Entry = TweenEventMap.emplace_back();
    Entry.Key = Key;
    Entry.Event = Event;
    TweenEventStates.emplace_back();
    TakeState(TweenEventMap.size() - 1);
    ++NumTweenEventEntries;
}

void AQuelvanTweenSystem::TakeState(size_t Index)
{
    FTweenEventEntry& Entry = TweenEventMap[Index];
    UQuelvanTweenEvent* Event = Entry.Event.Get();
    Entry.bOwnsState = Event->State == &Event->OwnState;
    FQuelvanTweenEventState& Slot = TweenEventStates[Index];
    if (!Entry.bOwnsState)
    {
        // Its state is in another system's array: that one moves it, so it is stepped through its own
        // pointer.
        Slot.Event = Event;
        Slot.FrameKind = uint8(ETweenFrameKind::ProcessTick);
        return;
    }
    Slot = Event->OwnState;
    Slot.Event = Event;
    Slot.FrameKind = uint8(FrameKindOf(*Event));
    bStatesHaveMoves = bStatesHaveMoves || IsMoveKind(ETweenFrameKind(Slot.FrameKind));
    Event->State = &Slot;
    Event->CopyFrameParameters();
}

void AQuelvanTweenSystem::GiveStateBack(size_t Index)
{
    FTweenEventEntry& Entry = TweenEventMap[Index];
    if (Entry.bOwnsState)
    {
        UQuelvanTweenEvent* Event = Entry.Event.Get();
        Event->OwnState = TweenEventStates[Index];
        Event->State = &Event->OwnState;
        Entry.bOwnsState = false;
    }
}

void AQuelvanTweenSystem::GrowStates()
{
    // Grown by hand, so that the events' pointers to their state follow at once.
    std::vector<FQuelvanTweenEventState> Grown;
    Grown.reserve(std::max<size_t>(64, 2 * TweenEventStates.capacity()));
    Grown.assign(TweenEventStates.begin(), TweenEventStates.end());
    TweenEventStates.swap(Grown);
    for (size_t I = 0; I < TweenEventMap.size(); ++I)
    {
        if (TweenEventMap[I].bOwnsState)
        {
            TweenEventMap[I].Event->State = &TweenEventStates[I];
        }
    }
}

void AQuelvanTweenSystem::RemoveEntryAt(size_t Index)
{
    FTweenEventEntry& Entry = TweenEventMap[Index];
    if (Entry.bRemoved)
    {
        return;
    }
    TweenEventIndex.erase(Entry.Key);
    Entry.bRemoved = true;
    TweenEventStates[Index].FrameKind = uint8(ETweenFrameKind::Removed);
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
    bStatesHaveMoves = false;
    size_t Kept = 0;
    for (size_t I = 0; I < TweenEventMap.size(); ++I)
    {
        if (TweenEventMap[I].bRemoved)
        {
            GiveStateBack(I);
            continue;
        }
        bStatesHaveMoves = bStatesHaveMoves || IsMoveKind(ETweenFrameKind(TweenEventStates[I].FrameKind));
        if (Kept != I)
        {
            FTweenEventEntry& Entry = TweenEventMap[Kept];
            Entry = std::move(TweenEventMap[I]);
            TweenEventStates[Kept] = TweenEventStates[I];
            if (Entry.bOwnsState)
            {
                Entry.Event->State = &TweenEventStates[Kept];
            }
            TweenEventIndex[Entry.Key] = Kept;
        }
        ++Kept;
    }
    TweenEventMap.resize(Kept);
    TweenEventStates.resize(Kept);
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
