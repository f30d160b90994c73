/*
 * Turns the event's alpha into an eased progress, the progress into a time, and samples a spline
 * at that time, either for scripts to read or to move an actor, a scene component or a widget. For
 * the target kinds TweenStart comes first, because it matches the spline's Duration to the
 * event's; TweenUpdate then samples, applies the constraints and writes. Actors and scene
 * components share one template, while the widget maps the spline's axes onto its plane in its own
 * update.
 */
#include "QuelvanTweenSplinePathEvent.h"

#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenTargets.h"
#include "ui/CanvasPanel.h"

using namespace QuelvanTween;

namespace
{
// The eased progress p of every spline-path kind.
float SplineProgress(const UQuelvanTweenEvent& Event, const FQuelvanTweenEventSplinePathParameters& Params)
{
    // Clamped only before the curve: what the curve returns goes into the easing as it is, and
    // nothing here clamps the result again.
    float Value = QuelvanTweenClampAlpha(Event.CurrentAlpha);
    if (Params.bUseCustomCurve)
    {
        Value = EvalCustomCurve(Params.CustomTweenCurve.CustomTweenCurve, Value);
    }
    const FQuelvanTweenEventParameters& Shared = Event.GetTweenEventParamRef();
    return TweenLerp(Shared.LerpMode, 0.f, 1.f, Value, Shared.LerpModeExtraParameterList);
}

float SplineTime(const UQuelvanTweenEvent& Event, const FQuelvanTweenEventSplinePathParameters& Params)
{
    // Progress 0.25 with a Duration of 4 gives time 1: a quarter of the way for a spline fitted to
    // 4, an eighth for one whose own Duration is 8.
    return SplineProgress(Event, Params) * Event.GetTweenEventParamRef().Duration;
}

ESplineCoordinateSpace::Type SplineSpace(const FQuelvanTweenEventSplinePathParameters& Params)
{
    return Params.TransformParam.CoordinateSpaceType == EQuelvanTweenCoordinateSpace::World
               ? ESplineCoordinateSpace::World
               : ESplineCoordinateSpace::Local;
}

// Every start of a target kind gives the spline the event's Duration, so that one loop runs all of it.
void FitSplineDuration(const UQuelvanTweenEvent& Event, const FQuelvanTweenEventSplinePathParameters& Params,
                       bool bTargetValid)
{
    if (USplineComponent* Spline = Params.SplineComponent.Get(); Spline && bTargetValid)
    {
        Spline->Duration = Event.GetTweenEventParamRef().Duration;
    }
}

// The actor and scene-component update, by the target's class. A frozen event that has already finished
// still re-applies; only a finish during this update stops it.
template <typename EventType> void UpdateAlongSpline(EventType& Event)
{
    using Access = TTransformTarget<TTargetOf<EventType>>;
    auto& Params = Event.TweenEventParamImpl;
    // Sampled after the caller's Super::TweenUpdate, so an event finished by then is still
    // written.
    const bool bFinishedBefore = Event.TweenState == 2;
    // Resolves both weak pointers anew at each call, so a target or spline that dies between two
    // writes ends the update instead of being dereferenced.
    const auto Proceed = [&]() -> bool
    {
        return (bFinishedBefore || Event.TweenState != 2) && Params.TweenTargetWeakPtr.Get() &&
               Params.SplineComponent.Get();
    };
    if (!Proceed())
    {
        return;
    }
    // One time serves all three channels, so they come from the same point of the path even if the
    // alpha changes between the writes.
    const float Time = SplineTime(Event, Params);
    const EQuelvanTweenCoordinateSpace::Type Space = Params.TransformParam.CoordinateSpaceType;
    if (Params.bTweenLocation)
    {
        FVector Location = Params.SplineComponent.Get()->GetLocationAtTime(Time, SplineSpace(Params),
                                                                           Params.bUseConstantVelocity);
        auto* Target = Params.TweenTargetWeakPtr.Get();
        // The constraint needs the target's value from before the write, read in the space the
        // spline was queried in; mixed spaces would hold an axis at a wrong number.
        HoldVector(Params.LocationConstraintType, Access::Location(Target, Space), Location);
        Access::WriteLocation(Target, Location, Params.TransformParam);
        UQuelvanTweenFunctionLibrary::ProcessCollision(&Event, Params.TransformParam);
        if (!Proceed())
        {
            return;
        }
    }
    if (Params.bTweenRotation)
    {
        FRotator Rotation = Params.SplineComponent.Get()->GetRotationAtTime(Time, SplineSpace(Params),
                                                                            Params.bUseConstantVelocity);
        auto* Target = Params.TweenTargetWeakPtr.Get();
        HoldRotator(Params.RotatorConstraintType, Access::Rotation(Target, Space), Rotation);
        Access::WriteRotation(Target, Rotation, Params.TransformParam);
        UQuelvanTweenFunctionLibrary::ProcessCollision(&Event, Params.TransformParam);
        if (!Proceed())
        {
            return;
        }
    }
    if (Params.bTweenScale)
    {
        // The scale query takes no space; Space decides how the target's scale is read and
        // written. No collision step follows, so Proceed is not asked again.
        FVector Scale = Params.SplineComponent.Get()->GetScaleAtTime(Time, Params.bUseConstantVelocity);
        auto* Target = Params.TweenTargetWeakPtr.Get();
        HoldVector(Params.ScaleConstraintType, Access::Scale(Target, Space), Scale);
        Access::WriteScale(Target, Scale, Space);
    }
}
} // namespace

float UQuelvanTweenSplinePathEvent::GetCurrentLerp() const
{
    return SplineProgress(*this, TweenEventParamImpl);
}

// Samples the spline at call time and keeps no copy, so the result follows changes to the spline
// or the alpha between updates.
FVector UQuelvanTweenSplinePathEvent::GetCurrentLocation() const
{
    const USplineComponent* Spline = TweenEventParamImpl.SplineComponent.Get();
    return Spline ? Spline->GetLocationAtTime(SplineTime(*this, TweenEventParamImpl),
                                              SplineSpace(TweenEventParamImpl),
                                              TweenEventParamImpl.bUseConstantVelocity)
                  : FVector::ZeroVector;
}

FRotator UQuelvanTweenSplinePathEvent::GetCurrentRotation() const
{
    const USplineComponent* Spline = TweenEventParamImpl.SplineComponent.Get();
    return Spline ? Spline->GetRotationAtTime(SplineTime(*this, TweenEventParamImpl),
                                              SplineSpace(TweenEventParamImpl),
                                              TweenEventParamImpl.bUseConstantVelocity)
                  : FRotator::ZeroRotator;
}

FVector UQuelvanTweenSplinePathEvent::GetCurrentScale() const
{
    const USplineComponent* Spline = TweenEventParamImpl.SplineComponent.Get();
    return Spline ? Spline->GetScaleAtTime(SplineTime(*this, TweenEventParamImpl),
                                           TweenEventParamImpl.bUseConstantVelocity)
                  : FVector::OneVector;
}

void UQuelvanTweenActorMoveSplinePathEvent::TweenStart()
{
    Super::TweenStart();
    AActor* Target = TweenEventParamImpl.TweenTargetWeakPtr.Get();
    MakeMovable(Target);
    FitSplineDuration(*this, TweenEventParamImpl, Target != nullptr);
}

// Repeated in each target kind, since these classes do not derive from
// UQuelvanTweenSplinePathEvent and each has its own parameter struct.
float UQuelvanTweenActorMoveSplinePathEvent::GetCurrentLerp() const
{
    return SplineProgress(*this, TweenEventParamImpl);
}

void UQuelvanTweenActorMoveSplinePathEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UpdateAlongSpline(*this);
}

void UQuelvanTweenSceneComponentMoveSplinePathEvent::TweenStart()
{
    Super::TweenStart();
    // Without this match, progress 1 would stop short of the path's end or ask for a time beyond
    // it.
    FitSplineDuration(*this, TweenEventParamImpl, TweenEventParamImpl.TweenTargetWeakPtr.Get() != nullptr);
}

float UQuelvanTweenSceneComponentMoveSplinePathEvent::GetCurrentLerp() const
{
    return SplineProgress(*this, TweenEventParamImpl);
}

void UQuelvanTweenSceneComponentMoveSplinePathEvent::TweenUpdate()
{
    Super::TweenUpdate();
    UpdateAlongSpline(*this);
}

void UQuelvanTweenWidgetMoveSplinePathEvent::TweenStart()
{
    Super::TweenStart();
    FitSplineDuration(*this, TweenEventParamImpl, TweenEventParamImpl.TweenTargetWeakPtr.Get() != nullptr);
}

float UQuelvanTweenWidgetMoveSplinePathEvent::GetCurrentLerp() const
{
    return SplineProgress(*this, TweenEventParamImpl);
}

void UQuelvanTweenWidgetMoveSplinePathEvent::TweenUpdate()
{
    Super::TweenUpdate();
    FQuelvanTweenEventWidgetMoveSplinePathParameters& Params = TweenEventParamImpl;
    // Looked up once, after the base update; no collision step runs between the writes below.
    UWidget* Target = Params.TweenTargetWeakPtr.Get();
    const USplineComponent* Spline = Params.SplineComponent.Get();
    if (!Target || !Spline)
    {
        return;
    }
    const float Time = SplineTime(*this, Params);
    const ESplineCoordinateSpace::Type Space = SplineSpace(Params);
    const bool bWorld = Params.TransformParam.CoordinateSpaceType == EQuelvanTweenCoordinateSpace::World;
    // May be null. World location and size are then not written, while angle, shear and the Local
    // writes still apply.
    UCanvasPanelSlot* Slot = FindCanvasPanelSlot(Target);
    const FWidgetTransform& Render = Target->GetRenderTransform();
    if (Params.bTweenLocation)
    {
        FVector Location = Spline->GetLocationAtTime(Time, Space, Params.bUseConstantVelocity);
        const FVector2D Position = bWorld ? (Slot ? Slot->GetPosition() : FVector2D()) : Render.Translation;
        // Puts the widget's position into spline axes for the hold. Position (30, 40) with Z order
        // 5 gives (30, 5, -40), and OnScreen turns a held X and Z back into 30 and 40.
        const FVector Origin(Position.X, Slot ? float(Slot->GetZOrder()) : 0.f, -Position.Y);
        HoldVector(Params.LocationConstraintType, Origin, Location);
        const FVector2D OnScreen(Location.X, -Location.Z);
        if (!bWorld)
        {
            Target->SetRenderTranslation(OnScreen);
        }
        else if (Slot)
        {
            Slot->SetPosition(OnScreen);
        }
        // Done in both spaces, so a Local tween changes the Z order too. A depth of 2.9 gives 2,
        // and -2.9 gives -2.
        if (Slot)
        {
            // Saturating, with not a number as 0: a spline point's depth is content, not a trusted integer.
            Slot->SetZOrder(FMath::TruncToInt(double(Location.Y)));
        }
    }
    if (Params.bTweenRotation)
    {
        FRotator Rotation = Spline->GetRotationAtTime(Time, Space, Params.bUseConstantVelocity);
        HoldRotator(Params.RotatorConstraintType, FRotator(Render.Angle, 0.f, 0.f), Rotation);
        Target->SetRenderTransformAngle(Rotation.Pitch);
    }
    if (Params.bTweenSheer)
    {
        // Queried again, because the rotation above exists only with bTweenRotation and was held
        // against zero yaw and roll.
        FRotator Rotation = Spline->GetRotationAtTime(Time, Space, Params.bUseConstantVelocity);
        HoldRotator(Params.RotatorConstraintType, FRotator(Render.Angle, Render.Shear.Y, Render.Shear.X),
                    Rotation);
        // Must pair the axes as the hold does: roll with shear X, yaw with shear Y.
        Target->SetRenderShear(FVector2D(Rotation.Roll, Rotation.Yaw));
    }
    if (Params.bTweenScale)
    {
        FVector Scale = Spline->GetScaleAtTime(Time, Params.bUseConstantVelocity);
        const FVector2D Size = bWorld ? (Slot ? Slot->GetSize() : FVector2D()) : Render.Scale;
        // The widget has no size along Y, so Y gets its own new value as the hold. A size of (200,
        // 50) becomes (200, Scale.Y, 50).
        HoldVector(Params.ScaleConstraintType, FVector(Size.X, Scale.Y, Size.Y), Scale);
        const FVector2D NewSize(Scale.X, Scale.Z);
        if (!bWorld)
        {
            Target->SetRenderScale(NewSize);
        }
        else if (Slot)
        {
            // Here the spline's scale is the size itself, not a factor: a scale of 1 in X and Z
            // makes the slot 1 by 1.
            Slot->SetSize(NewSize);
        }
    }
}
