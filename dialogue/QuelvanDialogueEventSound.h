#pragma once

#include "QuelvanDialogueEventSteps.h"

class UAudioComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueSoundEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, USoundBase*, InSoundBase);

// Plays a sound, spawned from the sound parameters (with concurrency and attenuation objects made from the
// last entry of their lists). The event runs from its first tick and is held while the sound plays,
// unless the sound loops (or an attached tween does): a looping sound never holds the event, which then
// finishes without cleanup and leaves the sound playing until a pending-action step stops it. A sound
// that does not load finishes the event at once, with only the finished notifications; the dialogue
// waves of the parameters are not played by this kind.
class UQuelvanDialogueEventSound : public UQuelvanDialogueEvent,
                                   public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueSoundEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventSound, UQuelvanDialogueEvent, "/Script/QuelvanDialogue")

public:
    UQuelvanDialogueEventSound();
    ~UQuelvanDialogueEventSound() override;

    FQuelvanDialogueEventSoundParameters EventParamImpl;
    // The spawned component, the loaded sound and the setting objects made for it.
    TObjectPtr<UAudioComponent> AudioComponent;
    TObjectPtr<USoundBase> Sound;
    TObjectPtr<USoundConcurrency> Concurrency;
    TObjectPtr<USoundAttenuation> Attenuation;

    FQuelvanDialogueEventSoundParameters GetEventParamImpl() const { return EventParamImpl; }

    // Not started: loads and spawns the sound and runs, trying to finish in the same tick; or finishes at
    // once when it does not load. Running: TryFinish.
    void ProcessTick(float DeltaTime) override;
    // The base step, then the sound stopped, whatever the parameters ask.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    // The base conditions, and the sound no longer plays unless it plays forever.
    bool IsReadyToFinish() override;
    // An attached tween plays forever, or the sound loops.
    bool IsAnyTweenInfinite() override;
};
