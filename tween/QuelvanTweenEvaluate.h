#pragma once

#include "QuelvanTweenEvent.h"
#include "QuelvanTweenLerp.h"
#include "QuelvanTweenParameters.h"
#include "media/Curves.h"
#include "world/EngineTypes.h"

#include <cstring>
#include <optional>
#include <type_traits>

namespace QuelvanTween
{
// The external asset's value when the curve has one, else the embedded curve's (0 without keys).
[[gnu::noinline]] inline float EvalCustomCurve(const FRuntimeFloatCurve& Curve, float Alpha)
{
    return Curve.ExternalCurve ? Curve.ExternalCurve->GetFloatValue(Alpha)
                               : Curve.EditorCurveData.Eval(Alpha, 0.f);
}

// Element i of a start or end list for loop count i: wrapped when the list loops, else the last element
// once i runs past the end; the fallback's value for an empty list.
template <typename T, typename FallbackType>
T PickTweenListValue(const std::vector<T>& List, int32 NumOfLoop, bool bLoopTweenList, FallbackType& Fallback)
{
    if (List.empty())
    {
        return Fallback();
    }
    size_t Index = NumOfLoop > 0 ? size_t(NumOfLoop) : 0;
    if (bLoopTweenList)
    {
        Index %= List.size();
    }
    return Index < List.size() ? List[Index] : List.back();
}
} // namespace QuelvanTween

namespace QuelvanTween
{
// The alpha a list-based tween eases: reshaped by the kind's custom curve when it has one (never for
// colours, whose kinds read their colour curve themselves).
template <typename T, typename ParamsType>
float EasedTweenAlpha(float Alpha, bool bUseCustomCurve, const ParamsType& Params)
{
    if constexpr (!std::is_same_v<T, FLinearColor>)
    {
        if (bUseCustomCurve)
        {
            return EvalCustomCurve(Params.CustomTweenCurve.CustomTweenCurve, Alpha);
        }
    }
    return Alpha;
}

template <typename T> void StoreTweenValue(float* Slot, const T& Value)
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 4 * sizeof(float));
    std::memcpy(Slot, &Value, sizeof(T));
}

// Once a loop, out of the line of the frame's evaluation.
template <typename T, typename ParamsType, typename FallbackType>
[[gnu::noinline]] void PickTweenLoopValues(FQuelvanTweenEventState& S, const ParamsType& Params,
                                           FallbackType& Fallback)
{
    StoreTweenValue(S.Values, PickTweenListValue<T>(Params.TweenStartList, S.CurrentNumOfLoop,
                                                    Params.bLoopTweenList, Fallback));
    StoreTweenValue(S.Values + 4, PickTweenListValue<T>(Params.TweenEndList, S.CurrentNumOfLoop,
                                                        Params.bLoopTweenList, Fallback));
    S.bValuesUseCustomCurve = Params.bUseCustomCurve;
    S.bValuesValid = true;
}

template <typename T> T LoadTweenValue(const float* Slot)
{
    T Value;
    std::memcpy(static_cast<void*>(&Value), Slot, sizeof(T));
    return Value;
}
} // namespace QuelvanTween

// The current value of a list-based tween: the event's alpha clamped to [0, 1], reshaped by the kind's
// custom curve when bUseCustomCurve (never for colours, whose kinds read their colour curve themselves),
// then eased by the event's mode from the start to the end value picked for the current loop. Params
// carries bUseCustomCurve, bLoopTweenList, TweenStartList, TweenEndList and CustomTweenCurve; Fallback
// answers the value to use for an empty list.
template <typename T, typename ParamsType, typename FallbackType>
T EvaluateTweenList(const UQuelvanTweenEvent& Event, const ParamsType& Params, FallbackType&& Fallback)
{
    const float Alpha = QuelvanTweenClampAlpha(Event.CurrentAlpha);
    const float Eased = QuelvanTween::EasedTweenAlpha<T>(Alpha, Params.bUseCustomCurve, Params);
    const T Start = QuelvanTween::PickTweenListValue<T>(Params.TweenStartList, Event.CurrentNumOfLoop,
                                                        Params.bLoopTweenList, Fallback);
    const T End = QuelvanTween::PickTweenListValue<T>(Params.TweenEndList, Event.CurrentNumOfLoop,
                                                      Params.bLoopTweenList, Fallback);
    const FQuelvanTweenEventParameters& Shared = Event.GetTweenEventParamRef();
    return TweenLerp(Shared.LerpMode, Start, End, Eased, Shared.LerpModeExtraParameterList);
}

// EvaluateTweenList for a kind's own parameters, with the start and end values picked once per loop and
// kept in the event's per-frame state: a frame then reads neither the lists nor the parameters. The values
// are picked again after every loop start and every change of the loop count, so a kind that captures
// its fallback when it starts is seen with it.
template <typename T, typename ParamsType, typename FallbackType>
[[gnu::always_inline]] inline T EvaluateTweenLoop(const UQuelvanTweenEvent& Event, const ParamsType& Params,
                                                  FallbackType&& Fallback)
{
    FQuelvanTweenEventState& S = *Event.State;
    if (!S.bValuesValid)
    {
        QuelvanTween::PickTweenLoopValues<T>(S, Params, Fallback);
    }
    const float Alpha = QuelvanTweenClampAlpha(S.CurrentAlpha);
    const float Eased = QuelvanTween::EasedTweenAlpha<T>(Alpha, S.bValuesUseCustomCurve, Params);
    return TweenLerp(S.LerpMode, QuelvanTween::LoadTweenValue<T>(S.Values),
                     QuelvanTween::LoadTweenValue<T>(S.Values + 4), Eased,
                     Event.GetTweenEventParamRef().LerpModeExtraParameterList);
}

namespace QuelvanTween
{
// The hold rule: each component a constraint names takes the origin's value; the others keep Value's.
inline void HoldVector(EQuelvanTweenVectorConstraints::Type Constraint, const FVector& Origin, FVector& Value)
{
    using namespace EQuelvanTweenVectorConstraints;
    const bool bX = Constraint == XOnly || Constraint == XYPlane || Constraint == XZPlane;
    const bool bY = Constraint == YOnly || Constraint == XYPlane || Constraint == YZPlane;
    const bool bZ = Constraint == ZOnly || Constraint == YZPlane || Constraint == XZPlane;
    Value.X = bX ? Origin.X : Value.X;
    Value.Y = bY ? Origin.Y : Value.Y;
    Value.Z = bZ ? Origin.Z : Value.Z;
}

inline void HoldVector2D(EQuelvanTweenVector2DConstraints::Type Constraint, const FVector2D& Origin,
                         FVector2D& Value)
{
    Value.X = Constraint == EQuelvanTweenVector2DConstraints::XOnly ? Origin.X : Value.X;
    Value.Y = Constraint == EQuelvanTweenVector2DConstraints::YOnly ? Origin.Y : Value.Y;
}

inline void HoldRotator(EQuelvanTweenRotatorConstraints::Type Constraint, const FRotator& Origin,
                        FRotator& Value)
{
    using namespace EQuelvanTweenRotatorConstraints;
    const bool bRoll =
        Constraint == RollOnly || Constraint == RollAndPitchOnly || Constraint == RollAndYawOnly;
    const bool bPitch =
        Constraint == PitchOnly || Constraint == RollAndPitchOnly || Constraint == PitchAndYawOnly;
    const bool bYaw = Constraint == YawOnly || Constraint == PitchAndYawOnly || Constraint == RollAndYawOnly;
    Value.Roll = bRoll ? Origin.Roll : Value.Roll;
    Value.Pitch = bPitch ? Origin.Pitch : Value.Pitch;
    Value.Yaw = bYaw ? Origin.Yaw : Value.Yaw;
}

// Every element of both lists brought into (-180, 180] per axis.
template <typename ParamsType> void NormalizeRotatorLists(ParamsType& Params)
{
    for (FRotator& R : Params.TweenStartList)
    {
        R.Normalize();
    }
    for (FRotator& R : Params.TweenEndList)
    {
        R.Normalize();
    }
}

// The captured value, or the all-zero value of the type before the first start.
template <typename T> T CapturedOrZero(const std::optional<T>& Captured)
{
    return Captured ? *Captured : T{};
}

inline ETeleportType TeleportTypeOf(const FQuelvanTweenEventTransformParam& TransformParam)
{
    return TransformParam.bTeleport ? ETeleportType::TeleportPhysics : ETeleportType::None;
}

inline EQuelvanTweenCoordinateSpace::Type SpaceOf(const FQuelvanTweenEventTransformParam& TransformParam)
{
    return TransformParam.CoordinateSpaceType;
}
} // namespace QuelvanTween

// The value of a colour kind: its custom colour curve at the clamped alpha when bUseCustomCurve (the
// lists, the easing and the captured value then play no part), else the list value.
template <typename ParamsType>
FLinearColor EvaluateTweenColor(const UQuelvanTweenEvent& Event, const ParamsType& Params,
                                const FLinearColor& Fallback)
{
    if (Params.bUseCustomCurve)
    {
        return Params.CustomTweenCurve.CustomTweenCurve.GetLinearColorValue(
            QuelvanTweenClampAlpha(Event.CurrentAlpha));
    }
    return EvaluateTweenLoop<FLinearColor>(Event, Params, [&Fallback] { return Fallback; });
}
