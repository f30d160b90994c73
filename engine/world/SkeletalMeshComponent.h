#pragma once

#include "world/PrimitiveComponent.h"

class USkeletalMesh : public UObject
{
    DECLARE_UCLASS(USkeletalMesh, UObject, "/Script/Engine")
};

class UAnimationAsset : public UObject
{
    DECLARE_UCLASS(UAnimationAsset, UObject, "/Script/Engine")

public:
    virtual float GetPlayLength() const { return SequenceLength; }

    // Seconds at a play rate of 1.
    float SequenceLength = 1.f;
};

class UAnimSequence : public UAnimationAsset
{
    DECLARE_UCLASS(UAnimSequence, UAnimationAsset, "/Script/Engine")
};

namespace EAnimationMode
{
enum Type : uint8
{
    AnimationBlueprint,
    AnimationSingleNode,
    AnimationCustomMode,
};
}

// A skeletal mesh whose single-node animation plays with the owner's (dilated) time from its position
// at its play rate. A looping animation plays until stopped; one that does not loop stops at its end.
class USkeletalMeshComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(USkeletalMeshComponent, UPrimitiveComponent, "/Script/Engine")

public:
    USkeletalMeshComponent();

    void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);
    USkeletalMesh* GetSkeletalMesh() const { return SkeletalMesh.Get(); }
    void SetAnimationMode(EAnimationMode::Type InMode) { AnimationMode = InMode; }
    EAnimationMode::Type GetAnimationMode() const { return AnimationMode; }
    // Chooses the single-node animation; the position goes back to its start.
    void SetAnimation(UAnimationAsset* NewAnimToPlay);
    UAnimationAsset* GetAnimation() const { return AnimationAsset.Get(); }
    // Plays the current animation (in single-node mode) from the current position, or from its start when
    // it has played to its end.
    void Play(bool bLooping);
    void PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping);
    void Stop() { bPlaying = false; }
    bool IsPlaying() const { return bPlaying; }
    void SetPlayRate(float Rate) { PlayRate = Rate; }
    float GetPlayRate() const { return PlayRate; }
    // Clamped to the animation's length; notifies are not modelled.
    void SetPosition(float InPos, bool bFireNotifies = true);
    float GetPosition() const { return Position; }

    void TickComponent(float DeltaTime, ELevelTick TickType,
                       FActorComponentTickFunction* ThisTickFunction) override;

    TObjectPtr<USkeletalMesh> SkeletalMesh;
    TObjectPtr<UAnimationAsset> AnimationAsset;

private:
    EAnimationMode::Type AnimationMode = EAnimationMode::AnimationBlueprint;
    float PlayRate = 1.f;
    float Position = 0.f;
    bool bLooping = false;
    bool bPlaying = false;
};
