#include "QuelvanTweenActorEvent.h"

#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenTargets.h"
#include "core/Log.h"

using namespace QuelvanTween;

namespace QuelvanTween
{
void WarnShortestPathDeprecated(const char* KindName, const UQuelvanTweenEvent& Event, const UObject* Target)
{
    FMessageLog Log(FName("QuelvanTweenPlugin"));
    Log.Warning(FText::FromString(FString::Printf(
        "%s paramImpl.bShortestPath in TweenEvent(%s) TweenTargetObjectName(%s) is deprecated and will be "
        "removed in future plugin release, please recreate paramImpl and use bUseShortestPath instead.",
        KindName, Event.GetTweenEventParamRef().TweenEventName.ToString(),
        Target ? Target->GetName() : FString())));
    Log.Notify(FText::FromString(FString("QuelvanTweenPlugin: Some parameter is deprecated")),
               EMessageSeverity::Info, false);
}
} // namespace QuelvanTween

void UQuelvanTweenActorMoveFromToEvent::TweenStart()
{
    Super::TweenStart();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (Target && Target->GetRootComponent())
    {
        Target->GetRootComponent()->Mobility = EComponentMobility::Movable;
    }
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = ActorLocationInSpace(Target, SpaceOf(TweenEventParamImpl.TransformParam));
    }
}

FVector UQuelvanTweenActorMoveFromToEvent::GetCurrentLerp() const
{
    FVector Value = EvaluateTweenList<FVector>(*this, TweenEventParamImpl,
                                               [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldVector(TweenEventParamImpl.ConstraintType,
               ActorLocationInSpace(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                    SpaceOf(TweenEventParamImpl.TransformParam)),
               Value);
    return Value;
}

void UQuelvanTweenActorMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteActorLocation(Target, GetCurrentLerp(), TweenEventParamImpl.TransformParam);
    UQuelvanTweenFunctionLibrary::ProcessCollision(this, TweenEventParamImpl.TransformParam);
}

void UQuelvanTweenActorRotatorFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (CapturedTweenValue)
    {
        return;
    }
    const AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    CapturedTweenValue = ActorRotationInSpace(Target, SpaceOf(TweenEventParamImpl.TransformParam));
    if (TweenEventParamImpl.bShortestPath && !TweenEventParamImpl.bUseShortestPath)
    {
        WarnShortestPathDeprecated("QuelvanTweenActorRotatorFromToEvent", *this, Target);
    }
    if (TweenEventParamImpl.bShortestPath || TweenEventParamImpl.bUseShortestPath)
    {
        NormalizeRotatorLists(TweenEventParamImpl);
    }
}

FRotator UQuelvanTweenActorRotatorFromToEvent::GetCurrentLerp() const
{
    FRotator Value = EvaluateTweenList<FRotator>(*this, TweenEventParamImpl,
                                                 [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldRotator(TweenEventParamImpl.ConstraintType,
                ActorRotationInSpace(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                     SpaceOf(TweenEventParamImpl.TransformParam)),
                Value);
    return Value;
}

void UQuelvanTweenActorRotatorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteActorRotation(Target, GetCurrentLerp(), TweenEventParamImpl.TransformParam);
    UQuelvanTweenFunctionLibrary::ProcessCollision(this, TweenEventParamImpl.TransformParam);
}

void UQuelvanTweenActorScaleFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = ActorScaleInSpace(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                               SpaceOf(TweenEventParamImpl.TransformParam));
    }
}

FVector UQuelvanTweenActorScaleFromToEvent::GetCurrentLerp() const
{
    FVector Value = EvaluateTweenList<FVector>(*this, TweenEventParamImpl,
                                               [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldVector(TweenEventParamImpl.ConstraintType,
               ActorScaleInSpace(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                 SpaceOf(TweenEventParamImpl.TransformParam)),
               Value);
    return Value;
}

void UQuelvanTweenActorScaleFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteActorScale(Target, GetCurrentLerp(), SpaceOf(TweenEventParamImpl.TransformParam));
}

void UQuelvanTweenActorColorFromToEvent::TweenStart()
{
    Super::TweenStart();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!CapturedTweenValue && Target)
    {
        CapturedTweenValue = UQuelvanTweenFunctionLibrary::GetActorLinearColor(Target);
    }
}

FLinearColor UQuelvanTweenActorColorFromToEvent::GetCurrentLerp() const
{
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
