// The sound and option-string helpers of UGameplayStatics.
#include "media/AudioDevice.h"
#include "world/GameplayStatics.h"
#include "world/World.h"

void UGameplayStatics::PlaySound2D(const UObject* WorldContextObject, USoundBase* Sound,
                                   float VolumeMultiplier, float PitchMultiplier, float StartTime,
                                   USoundConcurrency* /*ConcurrencySettings*/, const AActor* /*OwningActor*/,
                                   bool bIsUISound)
{
    UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    if (!Sound || !World)
    {
        return;
    }
    FAudioDeviceStartedSound Started;
    Started.Sound = Sound;
    Started.SoundName = Sound->GetFName();
    Started.World = World;
    Started.VolumeMultiplier = VolumeMultiplier;
    Started.PitchMultiplier = PitchMultiplier;
    Started.StartTime = StartTime;
    Started.bIsUISound = bIsUISound;
    FAudioDevice::Get().StartSound(Started);
}

bool UGameplayStatics::GrabOption(FString& Options, FString& Result)
{
    Result.Empty();
    if (Options.IsEmpty() || Options[0] != U'?')
    {
        return false;
    }
    int32 Next = INDEX_NONE;
    for (int32 I = 1; I < Options.Len(); ++I)
    {
        if (Options[I] == U'?')
        {
            Next = I;
            break;
        }
    }
    if (Next == INDEX_NONE)
    {
        Result = Options.Mid(1);
        Options.Empty();
    }
    else
    {
        Result = Options.Mid(1, Next - 1);
        Options = Options.Mid(Next);
    }
    return true;
}

void UGameplayStatics::GetKeyValue(const FString& Pair, FString& Key, FString& Value)
{
    int32 Equals = INDEX_NONE;
    if (Pair.FindChar(U'=', Equals))
    {
        Key = Pair.Left(Equals);
        Value = Pair.Mid(Equals + 1);
        return;
    }
    Key = Pair;
    Value.Empty();
}
