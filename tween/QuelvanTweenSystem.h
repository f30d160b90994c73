#pragma once

#include "QuelvanTweenEvent.h"
#include "world/Info.h"

#include <unordered_map>
#include <utility>
#include <vector>

// A copy of a tween system's map: (key, event) in the map's order.
using FQuelvanTweenEventMap = std::vector<std::pair<FName, TObjectPtr<UQuelvanTweenEvent>>>;

// The actor that owns tween events and ticks them. Its map of events changes only through deferred
// lists: registrations wait for the next tick, finished events queue themselves for removal.
//
// The map keeps insertion order (a replaced key keeps its place); every walk of it (the tick's pass and
// the all, by-name and by-object operations) stays valid when handlers add or remove events, and skips
// events removed meanwhile.
class AQuelvanTweenSystem : public AInfo
{
    DECLARE_UCLASS(AQuelvanTweenSystem, AInfo, "/Script/QuelvanTween")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanTweenEvent, UQuelvanTweenEvent*, pTweenEvent);

    AQuelvanTweenSystem();

    // Broadcast when an event enters the map, the twin first.
    FOnQuelvanTweenEvent OnAddTweenEventNative;
    FOnQuelvanTweenEvent OnAddTweenEvent;

    void BeginPlay() override;
    // Removes every event (without finishing any).
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    // Enters pending registrations, ticks every event, drops the finished ones; switches itself off when
    // it has no events and none pending.
    void Tick(float DeltaSeconds) override;

    // Registers an event (null is ignored): Init, then pending until the next tick; enables the tick.
    void AddTweenEvent(UQuelvanTweenEvent* pTweenEvent);

    // The first event in map order whose TweenEventName equals eventName.
    UQuelvanTweenEvent* FindTweenEventByName(const FName& eventName) const;
    // Map entries plus pending registrations minus pending removals (an event queued twice counts twice).
    int32 GetNumTweenEvent() const;
    // A copy of the map, without pending registrations.
    FQuelvanTweenEventMap GetTweenEventMap() const;

    void PlayAllTweenEvent();
    void PauseAllTweenEvent();
    void ResumeAllTweenEvent();
    void StopAllTweenEvent();
    void FinishAllTweenEvent(bool bTweenToEnd);

    void PlayTweenEventByName(const FName& eventName);
    void PauseTweenEventByName(const FName& eventName);
    void ResumeTweenEventByName(const FName& eventName);
    void StopTweenEventByName(const FName& eventName);
    void FinishTweenEventByName(const FName& eventName, bool bTweenToEnd);

    // Events of the kinds with a target, whose target equals pTweenTarget as weak pointers do (so null
    // matches every target that is gone or was never set).
    void PlayTweenEventByObject(UObject* pTweenTarget);
    void PauseTweenEventByObject(UObject* pTweenTarget);
    void ResumeTweenEventByObject(UObject* pTweenTarget);
    void StopTweenEventByObject(UObject* pTweenTarget);
    void FinishTweenEventByObject(UObject* pTweenTarget, bool bTweenToEnd);

    // Queue, then flush the removal list at once; removal neither finishes nor stops an event.
    void RemoveAllTweenEvent();
    void RemoveTweenEventByName(const FName& eventName);
    void RemoveTweenEventByObject(UObject* pTweenTarget);

private:
    friend class UQuelvanTweenEvent;

    struct FTweenEventEntry
    {
        FName Key;
        TObjectPtr<UQuelvanTweenEvent> Event;
    };

    // Visits each live event of the map in order; events removed during the walk are skipped.
    template <typename Fn> void ForEachTweenEvent(Fn&& Visit);
    void ProcessTweenEvents(float DeltaSeconds);
    template <typename Fn> void ForEachTweenEventOfTarget(UObject* pTweenTarget, Fn&& Visit);
    void AddToMap(UQuelvanTweenEvent* Event);
    void RemoveEntryAt(size_t Index);
    void CompactMap();
    void FlushPendingAdd();
    void FlushPendingKill();

    // TweenEventMap in insertion order; a removed entry is a null slot until no walk is running.
    std::vector<FTweenEventEntry> TweenEventMap;
    std::unordered_map<FName, size_t> TweenEventIndex;
    int32 NumTweenEventEntries = 0;
    int32 MapWalkDepth = 0;
    bool bMapHasHoles = false;
    bool bInTweenTick = false;

    std::vector<TObjectPtr<UQuelvanTweenEvent>> PendingKillTweenEvenList;
    std::vector<TObjectPtr<UQuelvanTweenEvent>> PendingAddTweenEvenList;
    // The registrations taken by the running flush, and how far it has come.
    std::vector<TObjectPtr<UQuelvanTweenEvent>> FlushingAddTweenEvenList;
    size_t FlushingAddIndex = 0;
};
