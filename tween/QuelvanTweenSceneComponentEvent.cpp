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

FVector UQuelvanTweenSceneComponentMoveFromToEvent::GetCurrentLerp() const
{
    FVector Value = EvaluateTweenList<FVector>(*this, TweenEventParamImpl,
                                               [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldVector(TweenEventParamImpl.ConstraintType,
               ComponentLocationInSpace(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                        SpaceOf(TweenEventParamImpl.TransformParam)),
               Value);
    return Value;
}

void UQuelvanTweenSceneComponentMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteComponentLocation(Target, GetCurrentLerp(), TweenEventParamImpl.TransformParam);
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
    FRotator Value = EvaluateTweenList<FRotator>(*this, TweenEventParamImpl,
                                                 [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldRotator(TweenEventParamImpl.ConstraintType,
                ComponentRotationInSpace(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                         SpaceOf(TweenEventParamImpl.TransformParam)),
                Value);
    return Value;
}

void UQuelvanTweenSceneComponentRotatorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    USceneComponent* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteComponentRotation(Target, GetCurrentLerp(), TweenEventParamImpl.TransformParam);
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
    return EvaluateTweenList<FVector>(*this, TweenEventParamImpl,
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
        CapturedTweenValue = UQuelvanTweenFunctionLibrary::GetSceneComponentLinearColor(
            TweenEventParamImpl.TweenTargetWeakPtr.Get());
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
