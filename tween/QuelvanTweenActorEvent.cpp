/*
 * Runs the tweens that move, rotate, scale and colour an actor. TweenStart captures the value to
 * start from, GetCurrentLerp works out the value for the present moment, and TweenUpdate writes it
 * to the actor. The target is held weakly and looked up again in each call, because it may be
 * destroyed while the tween runs.
 */
#include "QuelvanTweenActorEvent.h"

#include "QuelvanTweenTransformFromTo.h"

using namespace QuelvanTween;

using FActorTarget = TTransformTarget<AActor>;

void UQuelvanTweenActorMoveFromToEvent::TweenStart()
{
    Super::TweenStart();
    MakeMovable(TweenEventParamImpl.TweenTargetWeakPtr.Get());
    CaptureFromTo(*this, FActorTarget::Location);
}

FVector UQuelvanTweenActorMoveFromToEvent::GetCurrentLerp() const
{
    return FromToValue(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), FActorTarget::Location);
}

void UQuelvanTweenActorMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UpdateFromTo(*this, FActorTarget::Location, FActorTarget::WriteLocation);
}

void UQuelvanTweenActorRotatorFromToEvent::TweenStart()
{
    Super::TweenStart();
    StartRotatorFromTo(*this, "QuelvanTweenActorRotatorFromToEvent");
}

FRotator UQuelvanTweenActorRotatorFromToEvent::GetCurrentLerp() const
{
    return FromToValue(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), FActorTarget::Rotation);
}

void UQuelvanTweenActorRotatorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UpdateFromTo(*this, FActorTarget::Rotation, FActorTarget::WriteRotation);
}

void UQuelvanTweenActorScaleFromToEvent::TweenStart()
{
    Super::TweenStart();
    CaptureFromTo(*this, FActorTarget::Scale);
}

FVector UQuelvanTweenActorScaleFromToEvent::GetCurrentLerp() const
{
    return FromToValue(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), FActorTarget::Scale);
}

void UQuelvanTweenActorScaleFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    // Looked up after Super::TweenUpdate, since a handler run by its broadcast may destroy the
    // actor.
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    // Scale is written here and not through UpdateFromTo, which is why this method tests the
    // target itself.
    WriteActorScale(Target, FromToValue(*this, Target, FActorTarget::Scale),
                    SpaceOf(TweenEventParamImpl.TransformParam));
}

void UQuelvanTweenActorColorFromToEvent::TweenStart()
{
    Super::TweenStart();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    // An existing capture is kept, so a restart does not take a half-tweened colour as its origin.
    if (!CapturedTweenValue && Target)
    {
        // Read as the writes will store it, so that the tween starts where the target is.
        CapturedTweenValue =
            UQuelvanTweenFunctionLibrary::GetActorLinearColor(Target, TweenEventParamImpl.bSRGB);
    }
}

FLinearColor UQuelvanTweenActorColorFromToEvent::GetCurrentLerp() const
{
    // CapturedTweenValue may still be empty, before the first start or when the target was gone by
    // then, so it is not read directly.
    return EvaluateTweenColor(*this, TweenEventParamImpl, CapturedOrZero(CapturedTweenValue));
}

void UQuelvanTweenActorColorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    UQuelvanTweenFunctionLibrary::SetActorLinearColor(Target, GetCurrentLerp(), TweenEventParamImpl.bSRGB);
}
