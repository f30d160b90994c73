#pragma once

#include "QuelvanTweenEventWithParam.h"

// The grouping class of the tweens of plain values.
class UQuelvanTweenBaseTypeEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenBaseTypeEvent, UQuelvanTweenEvent, "/Script/QuelvanTween",
                         CLASS_Abstract)
};

// The value kinds write nothing anywhere: scripts read GetCurrentLerp in their OnTweenUpdate handler. Each
// captures the zero value of its type at its first start (opaque black for colours), which stands in for
// an empty start or end list; before that an empty list reads as the all-zero value.

class UQuelvanTweenFloatEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenBaseTypeEvent, FQuelvanTweenEventFloatParameters>
{
    DECLARE_UCLASS(UQuelvanTweenFloatEvent, UQuelvanTweenBaseTypeEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    // Inlined where it is called: an update handler calls it every frame.
    [[gnu::always_inline]] float GetCurrentLerp() const
    {
        return EvaluateTweenLoop<float>(*this, TweenEventParamImpl,
                                        [this] { return QuelvanTween::CapturedOrZero(CapturedTweenValue); });
    }

    std::optional<float> CapturedTweenValue;
};

// Constrained components are held at the capture, that is at 0.
class UQuelvanTweenVectorEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenBaseTypeEvent, FQuelvanTweenEventVectorParameters>
{
    DECLARE_UCLASS(UQuelvanTweenVectorEvent, UQuelvanTweenBaseTypeEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    FVector GetCurrentLerp() const;

    std::optional<FVector> CapturedTweenValue;
};

class UQuelvanTweenVector2DEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenBaseTypeEvent,
                                         FQuelvanTweenEventWidgetVector2DParameters>
{
    DECLARE_UCLASS(UQuelvanTweenVector2DEvent, UQuelvanTweenBaseTypeEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    FVector2D GetCurrentLerp() const;

    std::optional<FVector2D> CapturedTweenValue;
};

// With bUseShortestPath the lists are normalised in place at the first start.
class UQuelvanTweenRotatorEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenBaseTypeEvent, FQuelvanTweenEventRotatorParameters>
{
    DECLARE_UCLASS(UQuelvanTweenRotatorEvent, UQuelvanTweenBaseTypeEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    FRotator GetCurrentLerp() const;

    std::optional<FRotator> CapturedTweenValue;
};

// With bUseCustomCurve the value is the colour curve's at the clamped alpha; no constraint or colour-space
// conversion applies.
class UQuelvanTweenLinearColorEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenBaseTypeEvent, FQuelvanTweenEventLinearColorParameters>
{
    DECLARE_UCLASS(UQuelvanTweenLinearColorEvent, UQuelvanTweenBaseTypeEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    FLinearColor GetCurrentLerp() const;

    std::optional<FLinearColor> CapturedTweenValue;
};
