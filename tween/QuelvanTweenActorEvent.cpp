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

namespace
{
// The values of the kinds for a target already looked up, so that an update looks it up once.
template <typename EventType, typename ReadType>
auto ValueFor(const EventType& Event, const AActor* Target, ReadType&& ReadInSpace)
{
    using ValueType = typename decltype(Event.CapturedTweenValue)::value_type;
    const auto& Params = Event.TweenEventParamImpl;
    ValueType Value = EvaluateTweenLoop<ValueType>(
        Event, Params, [&Event] { return CapturedOrZero(Event.CapturedTweenValue); });
    if (Params.ConstraintType == 0)
    {
        // Nothing is held: the live value need not be read.
        return Value;
    }
    const ValueType Origin = ReadInSpace(Target, SpaceOf(Params.TransformParam));
    if constexpr (std::is_same_v<ValueType, FRotator>)
    {
        HoldRotator(Params.ConstraintType, Origin, Value);
    }
    else
    {
        HoldVector(Params.ConstraintType, Origin, Value);
    }
    return Value;
}
} // namespace

FVector UQuelvanTweenActorMoveFromToEvent::GetCurrentLerp() const
{
    return ValueFor(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), ActorLocationInSpace);
}

void UQuelvanTweenActorMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteActorLocation(Target, ValueFor(*this, Target, ActorLocationInSpace),
                       TweenEventParamImpl.TransformParam);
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
    return ValueFor(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), ActorRotationInSpace);
}

void UQuelvanTweenActorRotatorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteActorRotation(Target, ValueFor(*this, Target, ActorRotationInSpace),
                       TweenEventParamImpl.TransformParam);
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
    return ValueFor(*this, TweenEventParamImpl.TweenTargetWeakPtr.Get(), ActorScaleInSpace);
}

void UQuelvanTweenActorScaleFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    WriteActorScale(Target, ValueFor(*this, Target, ActorScaleInSpace),
                    SpaceOf(TweenEventParamImpl.TransformParam));
}

void UQuelvanTweenActorColorFromToEvent::TweenStart()
{
    Super::TweenStart();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!CapturedTweenValue && Target)
    {
        // Read as the writes will store it, so that the tween starts where the target is.
        CapturedTweenValue =
            UQuelvanTweenFunctionLibrary::GetActorLinearColor(Target, TweenEventParamImpl.bSRGB);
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
