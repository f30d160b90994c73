#pragma once

#include "QuelvanTweenEvaluate.h"

#include <optional>

// What every tween kind adds to its grouping class: its own parameters, filled by the factory that makes
// the event, and for the kinds with a target (parameters with a TweenTargetWeakPtr) the target that the
// tween system's by-object operations match.
template <typename BaseType, typename ParamsType> class TQuelvanTweenEventWithParam : public BaseType
{
public:
    ParamsType GetEventParamImpl() const { return TweenEventParamImpl; }

    const FWeakObjectPtr* GetTweenTargetWeakPtr() const override
    {
        if constexpr (requires(const ParamsType& P) { P.TweenTargetWeakPtr.GetWeak(); })
        {
            return &TweenEventParamImpl.TweenTargetWeakPtr.GetWeak();
        }
        else
        {
            return nullptr;
        }
    }

    // First of the kind's members, next to the base's per-frame ones.
    ParamsType TweenEventParamImpl;
};
