/*
 * Steps one animation forward or backward in time for a mesh. Choosing an animation rewinds
 * Position, Play decides whether playback may start, and each tick moves Position by the scaled
 * time until a non-looping animation reaches either end. The mode is checked both on Play and on
 * every tick, so leaving single-node mode freezes Position without clearing bPlaying.
 */
#include "world/SkeletalMeshComponent.h"

#include <cmath>

USkeletalMeshComponent::USkeletalMeshComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool /*bReinitPose*/)
{
    SkeletalMesh = NewMesh;
}

void USkeletalMeshComponent::SetAnimation(UAnimationAsset* NewAnimToPlay)
{
    AnimationAsset = NewAnimToPlay;
    Position = 0.f;
}

void USkeletalMeshComponent::Play(bool bInLooping)
{
    bLooping = bInLooping;
    bPlaying = AnimationMode == EAnimationMode::AnimationSingleNode && AnimationAsset;
    // An animation that has played to its end plays again from its start.
    if (bPlaying && PlayRate >= 0.f && Position >= AnimationAsset->GetPlayLength())
    {
        Position = 0.f;
    }
}

// The mode and the asset must be set before Play, which tests both to decide bPlaying.
void USkeletalMeshComponent::PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bInLooping)
{
    SetAnimationMode(EAnimationMode::AnimationSingleNode);
    SetAnimation(NewAnimToPlay);
    Play(bInLooping);
}

void USkeletalMeshComponent::SetPosition(float InPos, bool /*bFireNotifies*/)
{
    const float Length = AnimationAsset ? AnimationAsset->GetPlayLength() : 0.f;
    // Without an asset the range shrinks to 0, so the result is 0.
    Position = std::isfinite(InPos) ? FMath::Clamp(InPos, 0.f, FMath::Max(Length, 0.f)) : 0.f;
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick /*TickType*/,
                                           FActorComponentTickFunction* /*ThisTickFunction*/)
{
    const float Length = AnimationAsset ? AnimationAsset->GetPlayLength() : 0.f;
    if (!bPlaying || AnimationMode != EAnimationMode::AnimationSingleNode || !std::isfinite(DeltaTime))
    {
        return;
    }
    // The negated test also catches a length that is not a number, and keeps fmod from dividing by
    // 0.
    if (!(Length > 0.f))
    {
        bPlaying = bLooping;
        return;
    }
    const float Step = DeltaTime * PlayRate;
    float Time = Position + (std::isfinite(Step) ? Step : 0.f);
    if (bLooping)
    {
        Time = std::fmod(Time, Length);
        // fmod keeps the sign of Time: with a length of 2, -0.5 stays -0.5 and becomes 1.5 here.
        if (Time < 0.f)
        {
            Time += Length;
        }
    }
    else if (Time >= Length || Time <= 0.f)
    {
        Time = FMath::Clamp(Time, 0.f, Length);
        bPlaying = false;
    }
    Position = Time;
}
