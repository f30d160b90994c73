#pragma once

#include "QuelvanTweenEvaluate.h"
#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenTargets.h"

#include <type_traits>

// What the location, rotation and scale from-to kinds of actors and of scene components share, by the
// target's class (TTransformTarget): the capture at the first start, the value of a frame and the write.
namespace QuelvanTween
{
// The deprecation warning of the rotator kinds' bShortestPath, in the "QuelvanTweenPlugin" log with its
// notification. KindName starts the text ("QuelvanTweenActorRotatorFromToEvent").
void WarnShortestPathDeprecated(const char* KindName, const UQuelvanTweenEvent& Event, const UObject* Target);

// Reads the target's value into CapturedTweenValue unless an earlier start did.
template <typename EventType, typename ReadType> void CaptureFromTo(EventType& Event, ReadType&& ReadInSpace)
{
    if (!Event.CapturedTweenValue)
    {
        Event.CapturedTweenValue = ReadInSpace(Event.TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                               SpaceOf(Event.TweenEventParamImpl.TransformParam));
    }
}

// The rotator kinds' first start: the capture, then the shortest-path normalisation of the lists.
template <typename EventType> void StartRotatorFromTo(EventType& Event, const char* KindName)
{
    if (Event.CapturedTweenValue)
    {
        return;
    }
    auto& Params = Event.TweenEventParamImpl;
    CaptureFromTo(Event, TTransformTarget<TTargetOf<EventType>>::Rotation);
    if (Params.bShortestPath && !Params.bUseShortestPath)
    {
        WarnShortestPathDeprecated(KindName, Event, Params.TweenTargetWeakPtr.Get());
    }
    if (Params.bShortestPath || Params.bUseShortestPath)
    {
        NormalizeRotatorLists(Params);
    }
}

// The value of a frame for a target already looked up, so that an update looks it up once; the
// components the constraint names are held at the target's live values.
template <typename EventType, typename TargetType, typename ReadType>
auto FromToValue(const EventType& Event, const TargetType* Target, ReadType&& ReadInSpace)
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

// The location and rotation kinds' update: the held value written as TransformParam says, then the
// collision rule. A target that is gone is not written.
template <typename EventType, typename ReadType, typename WriteType>
void UpdateFromTo(EventType& Event, ReadType&& ReadInSpace, WriteType&& Write)
{
    auto& Params = Event.TweenEventParamImpl;
    auto* Target = Params.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    Write(Target, FromToValue(Event, Target, ReadInSpace), Params.TransformParam);
    UQuelvanTweenFunctionLibrary::ProcessCollision(&Event, Params.TransformParam);
}
} // namespace QuelvanTween
