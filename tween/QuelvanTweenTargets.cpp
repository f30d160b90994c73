#include "QuelvanTweenTargets.h"

#include "QuelvanTweenEvaluate.h"
#include "ui/Button.h"
#include "ui/CanvasPanel.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"
#include "world/Actor.h"

namespace QuelvanTween
{
FVector ActorLocationInSpace(const AActor* Actor, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Actor)
    {
        return FVector::ZeroVector;
    }
    if (Space == EQuelvanTweenCoordinateSpace::World)
    {
        return Actor->GetActorLocation();
    }
    const USceneComponent* Root = Actor->GetRootComponent();
    return Root ? Root->GetRelativeLocation() : FVector::ZeroVector;
}

FRotator ActorRotationInSpace(const AActor* Actor, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Actor)
    {
        return FRotator::ZeroRotator;
    }
    if (Space == EQuelvanTweenCoordinateSpace::World)
    {
        return Actor->GetActorRotation();
    }
    const USceneComponent* Root = Actor->GetRootComponent();
    return Root ? Root->GetRelativeRotation() : FRotator::ZeroRotator;
}

FVector ActorScaleInSpace(const AActor* Actor, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Actor)
    {
        return FVector::ZeroVector;
    }
    if (Space == EQuelvanTweenCoordinateSpace::World)
    {
        const USceneComponent* Root = Actor->GetRootComponent();
        return Root ? Root->GetComponentScale() : FVector::OneVector;
    }
    return Actor->GetActorRelativeScale3D();
}

void WriteActorLocation(AActor* Actor, const FVector& Value, FQuelvanTweenEventTransformParam& TransformParam)
{
    if (TransformParam.CoordinateSpaceType == EQuelvanTweenCoordinateSpace::World)
    {
        Actor->SetActorLocation(Value, TransformParam.bSweep, &TransformParam.SweepHitResult,
                                TeleportTypeOf(TransformParam));
    }
    else
    {
        Actor->SetActorRelativeLocation(Value, TransformParam.bSweep, &TransformParam.SweepHitResult,
                                        TeleportTypeOf(TransformParam));
    }
}

void WriteActorRotation(AActor* Actor, const FRotator& Value,
                        FQuelvanTweenEventTransformParam& TransformParam)
{
    if (TransformParam.CoordinateSpaceType == EQuelvanTweenCoordinateSpace::World)
    {
        Actor->SetActorRotation(Value, TeleportTypeOf(TransformParam));
    }
    else
    {
        Actor->SetActorRelativeRotation(Value, TransformParam.bSweep, &TransformParam.SweepHitResult,
                                        TeleportTypeOf(TransformParam));
    }
}

void WriteActorScale(AActor* Actor, const FVector& Value, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (Space == EQuelvanTweenCoordinateSpace::World)
    {
        Actor->SetActorScale3D(Value);
    }
    else
    {
        Actor->SetActorRelativeScale3D(Value);
    }
}

FVector ComponentLocationInSpace(const USceneComponent* Component, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Component)
    {
        return FVector::ZeroVector;
    }
    return Space == EQuelvanTweenCoordinateSpace::World ? Component->GetComponentLocation()
                                                        : Component->GetRelativeLocation();
}

FRotator ComponentRotationInSpace(const USceneComponent* Component, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Component)
    {
        return FRotator::ZeroRotator;
    }
    return Space == EQuelvanTweenCoordinateSpace::World ? Component->GetComponentRotation()
                                                        : Component->GetRelativeTransform().Rotator();
}

FVector ComponentScaleInSpace(const USceneComponent* Component, EQuelvanTweenCoordinateSpace::Type Space)
{
    if (!Component)
    {
        return FVector::ZeroVector;
    }
    return Space == EQuelvanTweenCoordinateSpace::World ? Component->GetComponentScale()
                                                        : Component->GetRelativeScale3D();
}

void WriteComponentLocation(USceneComponent* Component, const FVector& Value,
                            FQuelvanTweenEventTransformParam& TransformParam)
{
    if (TransformParam.CoordinateSpaceType == EQuelvanTweenCoordinateSpace::World)
    {
        Component->SetWorldLocation(Value, TransformParam.bSweep, &TransformParam.SweepHitResult,
                                    TeleportTypeOf(TransformParam));
    }
    else
    {
        Component->SetRelativeLocationAndRotation(Value, Component->GetRelativeTransform().GetRotation(),
                                                  TransformParam.bSweep, &TransformParam.SweepHitResult,
                                                  TeleportTypeOf(TransformParam));
    }
}

void WriteComponentRotation(USceneComponent* Component, const FRotator& Value,
                            FQuelvanTweenEventTransformParam& TransformParam)
{
    if (TransformParam.CoordinateSpaceType == EQuelvanTweenCoordinateSpace::World)
    {
        Component->SetWorldRotation(Value, TransformParam.bSweep, &TransformParam.SweepHitResult,
                                    TeleportTypeOf(TransformParam));
    }
    else
    {
        Component->SetRelativeRotation(Value, TransformParam.bSweep, &TransformParam.SweepHitResult,
                                       TeleportTypeOf(TransformParam));
    }
}

void WriteComponentScale(USceneComponent* Component, const FVector& Value,
                         EQuelvanTweenCoordinateSpace::Type Space)
{
    if (Space == EQuelvanTweenCoordinateSpace::World)
    {
        Component->SetWorldScale3D(Value);
    }
    else
    {
        Component->SetRelativeScale3D(Value);
    }
}

bool ReadWidgetColor(const UWidget* Widget, FLinearColor& OutColor)
{
    bool bFound = false;
    if (const UUserWidget* User = Cast<UUserWidget>(Widget))
    {
        OutColor = User->ColorAndOpacity;
        bFound = true;
    }
    if (const UTextBlock* Text = Cast<UTextBlock>(Widget))
    {
        OutColor = Text->GetColorAndOpacity().GetSpecifiedColor();
        bFound = true;
    }
    if (const UImage* Image = Cast<UImage>(Widget))
    {
        OutColor = Image->GetColorAndOpacity();
        bFound = true;
    }
    if (const UButton* Button = Cast<UButton>(Widget))
    {
        OutColor = Button->ColorAndOpacity;
        bFound = true;
    }
    return bFound;
}

void WriteWidgetColor(UWidget* Widget, const FLinearColor& Color)
{
    if (UUserWidget* User = Cast<UUserWidget>(Widget))
    {
        User->SetColorAndOpacity(Color);
    }
    if (UTextBlock* Text = Cast<UTextBlock>(Widget))
    {
        Text->SetColorAndOpacity(FSlateColor(Color));
    }
    if (UImage* Image = Cast<UImage>(Widget))
    {
        Image->SetColorAndOpacity(Color);
    }
    if (UButton* Button = Cast<UButton>(Widget))
    {
        Button->SetColorAndOpacity(Color);
    }
}

void MakeMovable(AActor* Actor)
{
    MakeMovable(Actor ? Actor->GetRootComponent() : nullptr);
}

void MakeMovable(USceneComponent* Component)
{
    if (Component)
    {
        Component->Mobility = EComponentMobility::Movable;
    }
}

UCanvasPanelSlot* FindCanvasPanelSlot(UWidget* Widget)
{
    // The walk is bounded, so even a tree broken into a cycle ends.
    constexpr int32 MaxDepth = 4096;
    int32 Depth = 0;
    for (UWidget* Current = Widget; Current && Depth < MaxDepth; Current = Current->GetParent(), ++Depth)
    {
        if (UCanvasPanelSlot* Slot = Cast<UCanvasPanelSlot>(Current->GetSlot()))
        {
            return Slot;
        }
    }
    return nullptr;
}
} // namespace QuelvanTween
