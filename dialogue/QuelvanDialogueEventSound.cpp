/*
 * Loads and spawns a sound on the first tick, then lets the playing component decide when the
 * event may finish. The loaded sound serves both the notifications and the looping test, while the
 * component answers whether it still plays and is what the pending action stops.
 */
#include "QuelvanDialogueEventSound.h"

#include "QuelvanDialogueSoundAppliers.h"
#include "world/AudioComponent.h"

UQuelvanDialogueEventSound::UQuelvanDialogueEventSound() = default;
UQuelvanDialogueEventSound::~UQuelvanDialogueEventSound() = default;

void UQuelvanDialogueEventSound::ProcessTick(float /*DeltaTime*/)
{
    if (GetState() == 0)
    {
        Sound = EventParamImpl.Sound.LoadSynchronous();
        if (!Sound)
        {
            // The return keeps the failed event from spawning anything or being set to running
            // after its finish.
            Finish(true);
            return;
        }
        BroadcastPreStart(this, Sound.Get());
        FQuelvanDialogueSoundSettingObjects Settings = CreateSoundSettingObjects(this, EventParamImpl);
        Concurrency = Settings.Concurrency;
        Attenuation = Settings.Attenuation;
        AudioComponent = SpawnSoundFromParam(this, EventParamImpl, Concurrency.Get(), Attenuation.Get());
        BroadcastStart(this, Sound.Get());
        SetState(1);
    }
    if (GetState() == 1)
    {
        TryFinish();
    }
}

bool UQuelvanDialogueEventSound::IsAnyTweenInfinite()
{
    return UQuelvanDialogueEvent::IsAnyTweenInfinite() || (Sound && Sound->IsLooping());
}

bool UQuelvanDialogueEventSound::IsReadyToFinish()
{
    if (!UQuelvanDialogueEvent::IsReadyToFinish())
    {
        return false;
    }
    // A one-shot still playing gives false or false, so the event waits. A looping one gives false
    // or true and is ready at once. Without a component the first half is already true.
    return !(AudioComponent && AudioComponent->IsPlaying()) || IsAnyTweenInfinite();
}

void UQuelvanDialogueEventSound::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    UQuelvanDialogueEvent::ProcessPendingAction(Param);
    if (UAudioComponent* Playing = AudioComponent.Get())
    {
        Playing->Stop();
    }
}

void UQuelvanDialogueEventSound::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this, Sound.Get());
}
