#include "QuelvanTweenSceneComponentEvent.h"

#include "QuelvanTweenActorEvent.h"
#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenTargets.h"

using namespace QuelvanTween;

void UQuelvanTweenSceneComponentMoveFromToEvent::TweenStart()
{
    Super::TweenStart();
    USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (Target)
    {
        Target->Mobility = EComponentMobility::Movable;
    }
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = ComponentLocationInSpace(Target, SpaceOf(TweenEventParamImpl.TransformParam));
    }
}

namespace
{
// The values of the kinds for a target already looked up, so that an update looks it up once.
FVector MoveValue(const UQuelvanTweenSceneComponentMoveFromToEvent& Event, const USceneComponent* Target)
{
    const auto& Params = Event.TweenEventParamImpl;
    FVector Value = EvaluateTweenLoop<FVector>(Event, Params,
                                               [&Event] { return CapturedOrZero(Event.CapturedTweenValue); });
    HoldVector(Params.ConstraintType, ComponentLocationInSpace(Target, SpaceOf(Params.TransformParam)),
               Value);
    return Value;
}

FRotator RotatorValue(const UQuelvanTweenSceneComponentRotatorFromToEvent& Event,
                      const USceneComponent* Target)
{
    const auto& Params = Event.TweenEventParamImpl;
    FRotator Value = EvaluateTweenLoop<FRotator>(
        Event, Params, [&Event] { return CapturedOrZero(Event.CapturedTweenValue); });
    HoldRotator(Params.ConstraintType, ComponentRotationInSpace(Target, SpaceOf(Params.TransformParam)),
                Value);
    return Value;
}
} // namespace

FVector UQuelvanTweenSceneComponentMoveFromToEvent::GetCurrentLerp() const
{
    return MoveValue(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get());
}

void UQuelvanTweenSceneComponentMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteComponentLocation(Target, MoveValue(*this, Target), TweenEventParamImpl.TransformParam);
    UQuelvanTweenFunctionLibrary::ProcessCollision(this, TweenEventParamImpl.TransformParam);
}

void UQuelvanTweenSceneComponentRotatorFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (CapturedTweenValue)
    {
        return;
    }
    const USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    CapturedTweenValue = ComponentRotationInSpace(Target, SpaceOf(TweenEventParamImpl.TransformParam));
    if (TweenEventParamImpl.bShortestPath && !TweenEventParamImpl.bUseShortestPath)
    {
        WarnShortestPathDeprecated("QuelvanTweenSceneComponentRotatorFromToEvent", *this, Target);
    }
    if (TweenEventParamImpl.bShortestPath || TweenEventParamImpl.bUseShortestPath)
    {
        NormalizeRotatorLists(TweenEventParamImpl);
    }
}

FRotator UQuelvanTweenSceneComponentRotatorFromToEvent::GetCurrentLerp() const
{
    return RotatorValue(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get());
}

void UQuelvanTweenSceneComponentRotatorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteComponentRotation(Target, RotatorValue(*this, Target), TweenEventParamImpl.TransformParam);
    UQuelvanTweenFunctionLibrary::ProcessCollision(this, TweenEventParamImpl.TransformParam);
}

void UQuelvanTweenSceneComponentScaleFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = ComponentScaleInSpace(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                                   SpaceOf(TweenEventParamImpl.TransformParam));
    }
}

FVector UQuelvanTweenSceneComponentScaleFromToEvent::GetCurrentLerp() const
{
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
    WriteComponentScale(Target, GetCurrentLerp(), SpaceOf(TweenEventParamImpl.TransformParam));
}

void UQuelvanTweenSceneComponentColorFromToEvent::TweenStart()
{
    Super::TweenStart();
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
