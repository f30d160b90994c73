/*
 * Runs the move, rotation, scale, shear and colour tweens of a widget. A start stores the target's
 * current value in CapturedTweenValue if none is stored yet; each update evaluates the loop with
 * that value at hand and writes the result to the widget or its canvas slot. GetCurrentLerp
 * evaluates the same value without writing it. The target is looked up again from its weak pointer
 * on each call, so it may vanish between two of them. Move and scale share ValueFor and differ in
 * the reader they hand it.
 */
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

// The canvas slot a World-space move or scale writes to; none in Local space.
UCanvasPanelSlot* SlotInSpace(UWidget* Widget, EQuelvanTweenCoordinateSpace::Type Space)
{
    // The null test comes first so that FindCanvasPanelSlot gets a real widget, and Local space
    // skips the walk up the parents altogether.
    return Widget && IsWorld(Space) ? FindCanvasPanelSlot(Widget) : nullptr;
}

// Local: the render translation (or scale); World: the canvas slot's position (or size). (0, 0) without a
// widget, or in World space without a slot.
FVector2D WidgetPosition(const UWidget* Widget, const UCanvasPanelSlot* Slot,
                         EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Widget)
    {
        return FVector2D();
    }
    if (!IsWorld(Space))
    {
        return Widget->GetRenderTransform().Translation;
    }
    return Slot ? Slot->GetPosition() : FVector2D();
}

// Has the same signature as WidgetPosition so that ValueFor can take either one as its Read.
// Without a widget the result is (0, 0), not a unit scale.
FVector2D WidgetSize(const UWidget* Widget, const UCanvasPanelSlot* Slot,
                     EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Widget)
    {
        return FVector2D();
    }
    if (!IsWorld(Space))
    {
        return Widget->GetRenderTransform().Scale;
    }
    return Slot ? Slot->GetSize() : FVector2D();
}

// The value of a move or scale held at the live position or size, for a widget and slot already looked up.
template <typename EventType, typename ReadType>
FVector2D ValueFor(const EventType& Event, const UWidget* Widget, const UCanvasPanelSlot* Slot,
                   ReadType&& Read)
{
    const auto& Params = Event.TweenEventParamImpl;
    // The captured value is passed as a callable, so it is read only if the evaluation asks for
    // it.
    FVector2D Value = EvaluateTweenLoop<FVector2D>(
        Event, Params, [&Event] { return CapturedOrZero(Event.CapturedTweenValue); });
    // The hold uses the value live at this call, not the captured one, so a held component follows
    // whatever else moves the widget. With XOnly, a live (30, 5) and a tweened (100, 50) give (30,
    // 50).
    HoldVector2D(Params.ConstraintType, Read(Widget, Slot, Params.CoordinateSpaceType), Value);
    return Value;
}

FVector2D WidgetShear(const UWidget* Widget)
{
    return Widget ? Widget->GetRenderTransform().Shear : FVector2D();
}

// The whole degrees of V remainder 360, with V's sign, in floating point throughout: a value beyond the
// integer range (or not a number) gives a defined float instead of an undefined conversion.
float WholeDegreesRemainder(float V)
{
    // Truncating first drops the fraction toward zero, and fmod keeps the sign: 450.7 becomes 450
    // and then 90, while -450.7 becomes -90.
    return std::fmod(std::trunc(V), 360.f);
}
} // namespace

void UQuelvanTweenWidgetMoveFromToEvent::TweenStart()
{
    Super::TweenStart();
    // Only the first start captures. A restarted tween therefore keeps its original value instead
    // of picking up where the last run left the widget. A missing widget or slot stores (0, 0),
    // which counts as captured too.
    if (!CapturedTweenValue)
    {
        UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
        const auto Space = TweenEventParamImpl.CoordinateSpaceType;
        CapturedTweenValue = WidgetPosition(Target, SlotInSpace(Target, Space), Space);
    }
}

FVector2D UQuelvanTweenWidgetMoveFromToEvent::GetCurrentLerp() const
{
    UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    return ValueFor(*this, Target, SlotInSpace(Target, TweenEventParamImpl.CoordinateSpaceType),
                    WidgetPosition);
}

void UQuelvanTweenWidgetMoveFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    // Looked up after Super::TweenUpdate because handlers of the update broadcast run in there and
    // may change or remove the widget.
    UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    // One slot lookup serves both the held value and the write, so the two cannot refer to
    // different slots within an update.
    UCanvasPanelSlot* Slot = SlotInSpace(Target, TweenEventParamImpl.CoordinateSpaceType);
    const FVector2D Value = ValueFor(*this, Target, Slot, WidgetPosition);
    if (!IsWorld(TweenEventParamImpl.CoordinateSpaceType))
    {
        Target->SetRenderTranslation(Value);
    }
    else if (Slot)
    {
        Slot->SetPosition(Value);
    }
}

void UQuelvanTweenWidgetRotatorFromToEvent::TweenStart()
{
    Super::TweenStart();
    // This guard covers the list reduction as well as the capture: both happen once, and elements
    // changed after the first start are not reduced.
    if (CapturedTweenValue)
    {
        return;
    }
    const UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    CapturedTweenValue = Target ? Target->GetRenderTransformAngle() : 0.f;
    if (TweenEventParamImpl.bShortestPath)
    {
        // The lists are rewritten in place, so the event's parameters hold the reduced angles from
        // here on. The captured angle is left as it was read.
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
    return EvaluateTweenLoop<float>(*this, TweenEventParamImpl,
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
        UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
        const auto Space = TweenEventParamImpl.CoordinateSpaceType;
        // In World space this is a slot size and in Local space a scale factor, so list values
        // must be in the unit of the chosen space.
        CapturedTweenValue = WidgetSize(Target, SlotInSpace(Target, Space), Space);
    }
}

FVector2D UQuelvanTweenWidgetScaleFromToEvent::GetCurrentLerp() const
{
    UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    return ValueFor(*this, Target, SlotInSpace(Target, TweenEventParamImpl.CoordinateSpaceType), WidgetSize);
}

void UQuelvanTweenWidgetScaleFromToEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UWidget* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    if (!Target)
    {
        return;
    }
    UCanvasPanelSlot* Slot = SlotInSpace(Target, TweenEventParamImpl.CoordinateSpaceType);
    const FVector2D Value = ValueFor(*this, Target, Slot, WidgetSize);
    if (!IsWorld(TweenEventParamImpl.CoordinateSpaceType))
    {
        Target->SetRenderScale(Value);
    }
    else if (Slot)
    {
        // A World-space scale resizes the slot and leaves the render scale alone. Without a slot
        // the computed value is dropped.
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
    FVector2D Value = EvaluateTweenLoop<FVector2D>(*this, TweenEventParamImpl,
                                                   [this] { return CapturedOrZero(CapturedTweenValue); });
    // Shear exists only on the render transform, so the coordinate space is not consulted here,
    // unlike in ValueFor.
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
    // A failed read leaves the optional empty, so a later start tries again; the other kinds store
    // a zero instead. Testing the optional first avoids reading the widget once a colour is held.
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
        // Starts from the current outline colour so that only its alpha changes: a red outline (1,
        // 0, 0, 1) with a tweened alpha of 0.25 becomes (1, 0, 0, 0.25).
        FLinearColor Outline = Text->GetFont().OutlineSettings.OutlineColor;
        Outline.A = Color.A;
        Text->SetFontOutlineColor(Outline);
        // Comes last so that the native text widget picks up both the fill and the outline set
        // above.
        Text->SynchronizeProperties();
    }
}
