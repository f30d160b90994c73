/*
 * Tweens the location, rotation, scale and colour of a scene component. A start runs the base
 * first and then captures the target's present value, which stands in for an empty start or end
 * list; an update runs the base, then writes this frame's value. Move and rotation pass a reader
 * and a writer to shared helpers, while scale and colour write here. The weak target is looked up
 * anew at each use, as it may go away between frames.
 */
#include "QuelvanTweenSceneComponentEvent.h"

#include "QuelvanTweenTransformFromTo.h"

using namespace QuelvanTween;

using FComponentTarget = TTransformTarget<USceneComponent>;

void UQuelvanTweenSceneComponentMoveFromToEvent::TweenStart()
{
    Super::TweenStart();
    // Not limited to the first start, so a component made immovable between two runs can be moved
    // again.
    MakeMovable(TweenEventParamImpl.TweenTargetWeakPtr.Get());
    CaptureFromTo(*this, FComponentTarget::Location);
}

FVector UQuelvanTweenSceneComponentMoveFromToEvent::GetCurrentLerp() const
{
    return FromToValue(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), FComponentTarget::Location);
}

void UQuelvanTweenSceneComponentMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UpdateFromTo(*this, FComponentTarget::Location, FComponentTarget::WriteLocation);
}

void UQuelvanTweenSceneComponentRotatorFromToEvent::TweenStart()
{
    Super::TweenStart();
    StartRotatorFromTo(*this, "QuelvanTweenSceneComponentRotatorFromToEvent");
}

FRotator UQuelvanTweenSceneComponentRotatorFromToEvent::GetCurrentLerp() const
{
    return FromToValue(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), FComponentTarget::Rotation);
}

void UQuelvanTweenSceneComponentRotatorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UpdateFromTo(*this, FComponentTarget::Rotation, FComponentTarget::WriteRotation);
}

void UQuelvanTweenSceneComponentScaleFromToEvent::TweenStart()
{
    Super::TweenStart();
    CaptureFromTo(*this, FComponentTarget::Scale);
}

FVector UQuelvanTweenSceneComponentScaleFromToEvent::GetCurrentLerp() const
{
    // The lambda supplies the value for an empty list. With no start list, a captured scale of 1
    // and an end of 2, a plain Lerp at alpha 0.5 gives 1 + (2 - 1) * 0.5 = 1.5.
    return EvaluateTweenLoop<FVector>(*this, TweenEventParamImpl,
                                      [this] { return CapturedOrZero(CapturedTweenValue); });
}

void UQuelvanTweenSceneComponentScaleFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    // Only the space is taken from TransformParam; its sweep and teleport flags have no effect on
    // a scale.
    WriteComponentScale(Target, GetCurrentLerp(), SpaceOf(TweenEventParamImpl.TransformParam));
}

void UQuelvanTweenSceneComponentColorFromToEvent::TweenStart()
{
    Super::TweenStart();
    // A restart keeps the first capture, so with an empty start list the fade begins at the
    // original colour again, not where the last run ended.
    if (!CapturedTweenValue)
    {
        // Read as the writes will store it, so that the tween starts where the target is.
        CapturedTweenValue = UQuelvanTweenFunctionLibrary::GetSceneComponentLinearColor(
            TweenEventParamImpl.TweenTargetWeakPtr.Get(), TweenEventParamImpl.bSRGB);
    }
}

FLinearColor UQuelvanTweenSceneComponentColorFromToEvent::GetCurrentLerp() const
{
    return EvaluateTweenColor(*this, TweenEventParamImpl, CapturedOrZero(CapturedTweenValue));
}

void UQuelvanTweenSceneComponentColorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    UQuelvanTweenFunctionLibrary::SetSceneComponentLinearColor(Target, GetCurrentLerp(),
                                                               TweenEventParamImpl.bSRGB);
}
