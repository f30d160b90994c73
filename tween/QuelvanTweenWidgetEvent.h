#pragma once

#include "QuelvanTweenEventWithParam.h"
#include "ui/Widget.h"

#include <memory>

// The grouping class of the tweens of widgets.
class UQuelvanTweenWidgetEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenWidgetEvent, UQuelvanTweenEvent, "/Script/QuelvanTween", CLASS_Abstract)
};

struct FQuelvanTweenEventWidgetMoveFromToParameters : FQuelvanTweenEventWidgetVector2DParameters
{
    // Filled by the factory that makes the event.
    TWeakObjectPtr<UWidget> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventWidgetRotatorFromToParameters : FQuelvanTweenEventFloatParameters
{
    TWeakObjectPtr<UWidget> TweenTargetWeakPtr;
    // Reduce every list element to its whole degrees remainder 360 (sign kept) at the first start.
    bool bShortestPath = false;
};

struct FQuelvanTweenEventWidgetScaleFromToParameters : FQuelvanTweenEventWidgetVector2DParameters
{
    TWeakObjectPtr<UWidget> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventWidgetSheerFromToParameters : FQuelvanTweenEventWidgetVector2DParameters
{
    TWeakObjectPtr<UWidget> TweenTargetWeakPtr;
};

struct FQuelvanTweenEventWidgetColorFromToParameters : FQuelvanTweenEventLinearColorParameters
{
    TWeakObjectPtr<UWidget> TweenTargetWeakPtr;
};

// What the combined widget factory makes: one tween per flag that is set.
struct FQuelvanTweenEventWidgetParameters
{
    bool bMoveFromTo = false;
    FQuelvanTweenEventParameters MoveFromToParam;
    FQuelvanTweenEventWidgetMoveFromToParameters MoveFromToParamImpl;
    bool bRotateFromTo = false;
    FQuelvanTweenEventParameters RotatorFromToParam;
    FQuelvanTweenEventWidgetRotatorFromToParameters RotatorFromToParamImpl;
    bool bScaleFromTo = false;
    FQuelvanTweenEventParameters ScaleFromToParam;
    FQuelvanTweenEventWidgetScaleFromToParameters ScaleFromToParamImpl;
    bool bSheerFromTo = false;
    FQuelvanTweenEventParameters SheerFromToParam;
    FQuelvanTweenEventWidgetSheerFromToParameters SheerFromToParamImpl;
    bool bColorFromTo = false;
    FQuelvanTweenEventParameters ColorFromToParam;
    FQuelvanTweenEventWidgetColorFromToParameters ColorFromToParamImpl;
};

// Mirrors of the widget parameters for native widgets. They are registered types only: no kind, factory or
// function reads them, and their target is always empty.
struct FQuelvanTweenEventSlateWidgetMoveFromToParameters : FQuelvanTweenEventWidgetVector2DParameters
{
    std::weak_ptr<SWidget> TweenTargetSlateWidget;
};

struct FQuelvanTweenEventSlateWidgetScaleFromToParameters : FQuelvanTweenEventWidgetVector2DParameters
{
    std::weak_ptr<SWidget> TweenTargetSlateWidget;
};

struct FQuelvanTweenEventSlateWidgetSheerFromToParameters : FQuelvanTweenEventWidgetVector2DParameters
{
    std::weak_ptr<SWidget> TweenTargetSlateWidget;
};

struct FQuelvanTweenEventSlateWidgetColorFromToParameters : FQuelvanTweenEventLinearColorParameters
{
    std::weak_ptr<SWidget> TweenTargetSlateWidget;
};

struct FQuelvanTweenEventSlateWidgetRotatorFromToParameters : FQuelvanTweenEventFloatParameters
{
    bool bShortestPath = false;
    std::weak_ptr<SWidget> TweenTargetSlateWidget;
};

// The widget kinds write through the widget's own setters, after the update broadcast. A widget that is
// gone is not written; the tween runs on and finishes as usual. In World space a move or scale goes to
// the canvas slot of the widget or of its nearest ancestor in a canvas panel (nothing is written without
// one); Local space is the render transform. Held components keep the widget's live values; with no
// widget, or no canvas slot in World space, they are held at (0, 0).

// The render translation, or the canvas slot's position.
class UQuelvanTweenWidgetMoveFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenWidgetEvent,
                                         FQuelvanTweenEventWidgetMoveFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenWidgetMoveFromToEvent, UQuelvanTweenWidgetEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FVector2D GetCurrentLerp() const;

    std::optional<FVector2D> CapturedTweenValue;
};

// The render angle in degrees; no constraint. The whole-degree reduction of bShortestPath is done in
// floating point, so no list value can overflow an integer.
class UQuelvanTweenWidgetRotatorFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenWidgetEvent,
                                         FQuelvanTweenEventWidgetRotatorFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenWidgetRotatorFromToEvent, UQuelvanTweenWidgetEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    float GetCurrentLerp() const;

    std::optional<float> CapturedTweenValue;
};

// The render scale, or the canvas slot's size.
class UQuelvanTweenWidgetScaleFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenWidgetEvent,
                                         FQuelvanTweenEventWidgetScaleFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenWidgetScaleFromToEvent, UQuelvanTweenWidgetEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FVector2D GetCurrentLerp() const;

    std::optional<FVector2D> CapturedTweenValue;
};

// The render shear, in either space.
class UQuelvanTweenWidgetSheerFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenWidgetEvent,
                                         FQuelvanTweenEventWidgetSheerFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenWidgetSheerFromToEvent, UQuelvanTweenWidgetEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FVector2D GetCurrentLerp() const;

    std::optional<FVector2D> CapturedTweenValue;
};

// The colour and opacity of a user widget, text block, image or button (not a button's background); a
// text block's font outline takes the colour's alpha too, so an outlined text fades with its fill. The
// capture waits for the first start with a live widget of one of those classes.
class UQuelvanTweenWidgetColorFromToEvent
    : public TQuelvanTweenEventWithParam<UQuelvanTweenWidgetEvent,
                                         FQuelvanTweenEventWidgetColorFromToParameters>
{
    DECLARE_UCLASS(UQuelvanTweenWidgetColorFromToEvent, UQuelvanTweenWidgetEvent, "/Script/QuelvanTween")

public:
    void TweenStart() override;
    void TweenUpdate() override;
    FLinearColor GetCurrentLerp() const;

    std::optional<FLinearColor> CapturedTweenValue;
};
