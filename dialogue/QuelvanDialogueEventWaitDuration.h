#pragma once

#include "QuelvanDialogueEventSteps.h"

struct FQuelvanDialogueEventWaitDurationParameters : FQuelvanDialogueEventImplementParameters
{
    // Seconds of the engine's tick time.
    float Duration = 1.f;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanDialogueWaitDurationEvent, UQuelvanDialogueEvent*,
                                            InDialogueEvent);

// Waits for a time. It runs from its first tick, which already counts its time, and finishes on the first
// tick at which the time counted reaches Duration (so a Duration of 0 finishes on the first tick).
class UQuelvanDialogueEventWaitDuration
    : public UQuelvanDialogueEvent,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueWaitDurationEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventWaitDuration, UQuelvanDialogueEvent, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventWaitDurationParameters EventParamImpl;

    FQuelvanDialogueEventWaitDurationParameters GetEventParamImpl() const { return EventParamImpl; }
    float GetElapsedTime() const { return ElapsedTime; }

    // Not started: the notifications, the time reset and running. Running (from the same tick): the
    // time counted, then TryFinish.
    void ProcessTick(float DeltaTime) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    // The base conditions and the time counted reaching Duration.
    bool IsReadyToFinish() override;

private:
    float ElapsedTime = 0.f;
};
