#include "QuelvanTweenWidgetEvent.h"

#include "QuelvanTweenTargets.h"
#include "ui/CanvasPanel.h"
#include "ui/TextBlock.h"

#include <cmath>

using namespace QuelvanTween;

namespace
{
bool IsWorld(EQuelvanTweenCoordinateSpace::Type Space)
{
    return Space == EQuelvanTweenCoordinateSpace::World;
}

// Local: the render translation; World: the canvas slot's position. (0, 0) without either.
FVector2D WidgetPosition(const UWidget* Widget, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Widget)
    {
        return FVector2D();
    }
    if (!IsWorld(Space))
    {
        return Widget->GetRenderTransform().Translation;
    }
    const UCanvasPanelSlot* Slot = FindCanvasPanelSlot(const_cast<UWidget*>(Widget));
    return Slot ? Slot->GetPosition() : FVector2D();
}

FVector2D WidgetSize(const UWidget* Widget, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Widget)
    {
        return FVector2D();
    }
    if (!IsWorld(Space))
    {
        return Widget->GetRenderTransform().Scale;
    }
    const UCanvasPanelSlot* Slot = FindCanvasPanelSlot(const_cast<UWidget*>(Widget));
    return Slot ? Slot->GetSize() : FVector2D();
}

FVector2D WidgetShear(const UWidget* Widget)
{
    return Widget ? Widget->GetRenderTransform().Shear : FVector2D();
}

// The whole degrees of V remainder 360, with V's sign, in floating point throughout: a value beyond the
// integer range (or not a number) gives a defined float instead of an undefined conversion.
float WholeDegreesRemainder(float V)
{
    return std::fmod(std::trunc(V), 360.f);
}
} // namespace

void UQuelvanTweenWidgetMoveFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = WidgetPosition(TweenEventParamImpl.TweenTargetWeakPtr.Get(),
                                            TweenEventParamImpl.CoordinateSpaceType);
    }
}

FVector2D UQuelvanTweenWidgetMoveFromToEvent::GetCurrentLerp() const
{
    FVector2D Value = EvaluateTweenList<FVector2D>(*this, TweenEventParamImpl,
                                                   [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldVector2D(
        TweenEventParamImpl.ConstraintType,
        WidgetPosition(TweenEventParamImpl.TweenTargetWeakPtr.Get(), TweenEventParamImpl.CoordinateSpaceType),
        Value);
    return Value;
}

void UQuelvanTweenWidgetMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    const FVector2D Value = GetCurrentLerp();
    if (!IsWorld(TweenEventParamImpl.CoordinateSpaceType))
    {
        Target->SetRenderTranslation(Value);
    }
    else if (UCanvasPanelSlot* Slot = FindCanvasPanelSlot(Target))
    {
        Slot->SetPosition(Value);
    }
}

void UQuelvanTweenWidgetRotatorFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (CapturedTweenValue)
    {
        return;
    }
    const UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    CapturedTweenValue = Target ? Target->GetRenderTransformAngle() : 0.f;
    if (TweenEventParamImpl.bShortestPath)
    {
        for (float& V : TweenEventParamImpl.TweenStartList)
        {
            V = WholeDegreesRemainder(V);
        }
        for (float& V : TweenEventParamImpl.TweenEndList)
        {
            V = WholeDegreesRemainder(V);
        }
    }
}

float UQuelvanTweenWidgetRotatorFromToEvent::GetCurrentLerp() const
{
    return EvaluateTweenList<float>(*this, TweenEventParamImpl,
                                    [this] { return CapturedOrZero(CapturedTweenValue); });
}

void UQuelvanTweenWidgetRotatorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    if (UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get())
    {
        Target->SetRenderTransformAngle(GetCurrentLerp());
    }
}

void UQuelvanTweenWidgetScaleFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue =
            WidgetSize(TweenEventParamImpl.TweenTargetWeakPtr.Get(), TweenEventParamImpl.CoordinateSpaceType);
    }
}

FVector2D UQuelvanTweenWidgetScaleFromToEvent::GetCurrentLerp() const
{
    FVector2D Value = EvaluateTweenList<FVector2D>(*this, TweenEventParamImpl,
                                                   [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldVector2D(
        TweenEventParamImpl.ConstraintType,
        WidgetSize(TweenEventParamImpl.TweenTargetWeakPtr.Get(), TweenEventParamImpl.CoordinateSpaceType),
        Value);
    return Value;
}

void UQuelvanTweenWidgetScaleFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    const FVector2D Value = GetCurrentLerp();
    if (!IsWorld(TweenEventParamImpl.CoordinateSpaceType))
    {
        Target->SetRenderScale(Value);
    }
    else if (UCanvasPanelSlot* Slot = FindCanvasPanelSlot(Target))
    {
        Slot->SetSize(Value);
    }
}

void UQuelvanTweenWidgetSheerFromToEvent::TweenStart()
{
    Super::TweenStart();
    if (!CapturedTweenValue)
    {
        CapturedTweenValue = WidgetShear(TweenEventParamImpl.TweenTargetWeakPtr.Get());
    }
}

FVector2D UQuelvanTweenWidgetSheerFromToEvent::GetCurrentLerp() const
{
    FVector2D Value = EvaluateTweenList<FVector2D>(*this, TweenEventParamImpl,
                                                   [this] { return CapturedOrZero(CapturedTweenValue); });
    HoldVector2D(TweenEventParamImpl.ConstraintType,
                 WidgetShear(TweenEventParamImpl.TweenTargetWeakPtr.Get()), Value);
    return Value;
}

void UQuelvanTweenWidgetSheerFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    if (UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get())
    {
        Target->SetRenderShear(GetCurrentLerp());
    }
}

void UQuelvanTweenWidgetColorFromToEvent::TweenStart()
{
    Super::TweenStart();
    FLinearColor Color;
    if (!CapturedTweenValue && ReadWidgetColor(TweenEventParamImpl.TweenTargetWeakPtr.Get(), Color))
    {
        CapturedTweenValue = Color;
    }
}

FLinearColor UQuelvanTweenWidgetColorFromToEvent::GetCurrentLerp() const
{
    return EvaluateTweenColor(*this, TweenEventParamImpl, CapturedOrZero(CapturedTweenValue));
}

void UQuelvanTweenWidgetColorFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    const FLinearColor Color = GetCurrentLerp();
    WriteWidgetColor(Target, Color);
    if (UTextBlock* Text = Cast<UTextBlock>(Target))
    {
        Text->Font.OutlineSettings.OutlineColor.A = Color.A;
        Text->SynchronizeProperties();
    }
}
