#pragma once

#include "QuelvanTweenEvent.h"
#include "QuelvanTweenLerp.h"
#include "media/Curves.h"

#include <type_traits>

namespace QuelvanTween
{
// The external asset's value when the curve has one, else the embedded curve's (0 without keys).
inline float EvalCustomCurve(const FRuntimeFloatCurve& Curve, float Alpha)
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

// The current value of a list-based tween: the event's alpha clamped to [0, 1], reshaped by the kind's
// custom curve when bUseCustomCurve (never for colours, whose kinds read their colour curve themselves),
// then eased by the event's mode from the start to the end value picked for the current loop. Params
// carries bUseCustomCurve, bLoopTweenList, TweenStartList, TweenEndList and CustomTweenCurve; Fallback
// answers the value to use for an empty list.
template <typename T, typename ParamsType, typename FallbackType>
T EvaluateTweenList(const UQuelvanTweenEvent& Event, const ParamsType& Params, FallbackType&& Fallback)
{
    const float Alpha = QuelvanTweenClampAlpha(Event.CurrentAlpha);
    float Eased = Alpha;
    if constexpr (!std::is_same_v<T, FLinearColor>)
    {
        if (Params.bUseCustomCurve)
        {
            Eased = QuelvanTween::EvalCustomCurve(Params.CustomTweenCurve.CustomTweenCurve, Alpha);
        }
    }
    const T Start = QuelvanTween::PickTweenListValue<T>(Params.TweenStartList, Event.CurrentNumOfLoop,
                                                        Params.bLoopTweenList, Fallback);
    const T End = QuelvanTween::PickTweenListValue<T>(Params.TweenEndList, Event.CurrentNumOfLoop,
                                                      Params.bLoopTweenList, Fallback);
    const FQuelvanTweenEventParameters& Shared = Event.GetTweenEventParamRef();
    return TweenLerp(Shared.LerpMode, Start, End, Eased, Shared.LerpModeExtraParameterList);
}
