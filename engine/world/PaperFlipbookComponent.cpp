/*
 * Moves a flipbook's playback time forwards or backwards on each tick, either wrapping or stopping
 * at the ends. Changing the flipbook, seeking and ticking all keep the time between 0 and the
 * flipbook's length.
 */
#include "world/PaperFlipbookComponent.h"

#include <cmath>

UPaperFlipbookComponent::UPaperFlipbookComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

bool UPaperFlipbookComponent::SetFlipbook(UPaperFlipbook* NewFlipbook)
{
    if (SourceFlipbook.Get() == NewFlipbook)
    {
        return false;
    }
    SourceFlipbook = NewFlipbook;
    // Fits the old position to the new flipbook, which may be shorter.
    SetPlaybackPosition(AccumulatedTime, false);
    return true;
}

void UPaperFlipbookComponent::Play()
{
    bReversePlayback = false;
    bPlaying = true;
}

void UPaperFlipbookComponent::PlayFromStart()
{
    SetPlaybackPosition(0.f, false);
    Play();
}

void UPaperFlipbookComponent::Reverse()
{
    bReversePlayback = true;
    bPlaying = true;
}

void UPaperFlipbookComponent::SetPlaybackPosition(float NewPosition, bool /*bFireEvents*/)
{
    const float Length = GetFlipbookLength();
    AccumulatedTime = std::isfinite(NewPosition) ? FMath::Clamp(NewPosition, 0.f, Length) : 0.f;
}

void UPaperFlipbookComponent::TickComponent(float DeltaTime, ELevelTick /*TickType*/,
                                            FActorComponentTickFunction* /*ThisTickFunction*/)
{
    const float Length = GetFlipbookLength();
    // Written as a negated comparison so that a NaN length is refused too; fmod below needs a
    // positive length.
    if (!bPlaying || !(Length > 0.f) || !std::isfinite(DeltaTime))
    {
        return;
    }
    const float Step = DeltaTime * PlayRate * (bReversePlayback ? -1.f : 1.f);
    float Time = AccumulatedTime + (std::isfinite(Step) ? Step : 0.f);
    if (bLooping)
    {
        Time = std::fmod(Time, Length);
        if (Time < 0.f)
        {
            // fmod keeps the sign: with a length of 2, -0.5 stays -0.5 and becomes 1.5 here.
            Time += Length;
        }
    }
    else if (Time >= Length)
    {
        Time = Length;
        bPlaying = false;
    }
    else if (Time <= 0.f)
    {
        Time = 0.f;
        bPlaying = false;
    }
    AccumulatedTime = Time;
}
