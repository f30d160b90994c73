/*
 * Runs tweens of plain values that have no target object. The first TweenStart stores a fixed
 * origin, and GetCurrentLerp evaluates the parameter lists against it. That the optional is set
 * also marks the first start as done, so later starts leave it alone.
 */
#include "QuelvanTweenBaseTypeEvent.h"

using QuelvanTween::CapturedOrZero;

void UQuelvanTweenFloatEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = 0.f;
    }
}

void UQuelvanTweenVectorEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = FVector::ZeroVector;
    }
}

FVector UQuelvanTweenVectorEvent::GetCurrentLerp() const
{
    const FVector Origin = CapturedOrZero(CapturedTweenValue);
    FVector Value = EvaluateTweenLoop<FVector>(*this, TweenEventParamImpl, [&Origin] { return Origin; });
    // Held after the evaluation, because it overwrites components of Value with those of Origin.
    QuelvanTween::HoldVector(TweenEventParamImpl.ConstraintType, Origin, Value);
    return Value;
}

void UQuelvanTweenVector2DEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = FVector2D();
    }
}

FVector2D UQuelvanTweenVector2DEvent::GetCurrentLerp() const
{
    const FVector2D Origin = CapturedOrZero(CapturedTweenValue);
    FVector2D Value = EvaluateTweenLoop<FVector2D>(*this, TweenEventParamImpl, [&Origin] { return Origin; });
    QuelvanTween::HoldVector2D(TweenEventParamImpl.ConstraintType, Origin, Value);
    return Value;
}

void UQuelvanTweenRotatorEvent::TweenStart()
{
    Super::TweenStart();
    // Returning here also keeps the lists from being normalised again on a restart.
    if (CapturedTweenValue)
    {
        return;
    }
    CapturedTweenValue = FRotator::ZeroRotator;
    if (TweenEventParamImpl.bUseShortestPath)
    {
        // Changes the lists in place. An end of 270 degrees becomes -90, so a tween from 0 turns
        // 90 degrees back instead of 270 forward.
        QuelvanTween::NormalizeRotatorLists(TweenEventParamImpl);
    }
}

FRotator UQuelvanTweenRotatorEvent::GetCurrentLerp() const
{
    const FRotator Origin = CapturedOrZero(CapturedTweenValue);
    FRotator Value = EvaluateTweenLoop<FRotator>(*this, TweenEventParamImpl, [&Origin] { return Origin; });
    QuelvanTween::HoldRotator(TweenEventParamImpl.ConstraintType, Origin, Value);
    return Value;
}

void UQuelvanTweenLinearColorEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        // The origin is opaque black: alpha starts at 1, not at 0 like the other components.
        CapturedTweenValue = FLinearColor(0.f, 0.f, 0.f, 1.f);
    }
}

FLinearColor UQuelvanTweenLinearColorEvent::GetCurrentLerp() const
{
    return EvaluateTweenColor(*this, TweenEventParamImpl, CapturedOrZero(CapturedTweenValue));
}
