/*
 * Reads and writes colours through a chain of casts that picks the component class, finds children
 * and splines by search, and turns the result of a sweep into a finish or a freeze of a tween. The
 * actor colour functions hand each component to the scene component ones, so a new coloured class
 * needs a branch in both the read and the write there. The spline setters by actor share one
 * template on top of FindSplineComponent. No state is kept here between calls.
 */
#include "QuelvanTweenFunctionLibrary.h"

#include "QuelvanTweenSplinePathEvent.h"
#include "ui/WidgetComponent.h"
#include "world/Actor.h"
#include "world/PaperSpriteComponent.h"
#include "world/SplineComponent.h"
#include "world/TextRenderComponent.h"

namespace
{
// Fits any parameter struct with a SplineComponent member. The actor is searched once, at the
// call, so a spline component it gains later is not picked up, and on failure a spline stored
// earlier stays in place.
template <typename ParamsType> bool StoreSplineOfActor(ParamsType& paramImpl, AActor* pActor)
{
    if (USplineComponent* Spline = UQuelvanTweenFunctionLibrary::FindSplineComponent(pActor))
    {
        paramImpl.SplineComponent = Spline;
        return true;
    }
    return false;
}
} // namespace

FLinearColor UQuelvanTweenFunctionLibrary::GetSceneComponentLinearColor(USceneComponent* InSceneComponent)
{
    return GetSceneComponentLinearColor(InSceneComponent, true);
}

FLinearColor UQuelvanTweenFunctionLibrary::GetSceneComponentLinearColor(USceneComponent* InSceneComponent,
                                                                        bool bSRGB)
{
    if (const UTextRenderComponent* Text = Cast<UTextRenderComponent>(InSceneComponent))
    {
        // The two reads differ widely in the mid-tones: a byte of 128 gives about 0.216 when
        // decoded from sRGB, and about 0.502 when taken as 128 / 255.
        return bSRGB ? FLinearColor(Text->TextRenderColor) : Text->TextRenderColor.ReinterpretAsLinear();
    }
    if (const UPaperSpriteComponent* Sprite = Cast<UPaperSpriteComponent>(InSceneComponent))
    {
        return Sprite->GetSpriteColor();
    }
    if (const UWidgetComponent* WidgetComponent = Cast<UWidgetComponent>(InSceneComponent))
    {
        const UUserWidget* Widget = WidgetComponent->GetUserWidgetObject();
        return Widget ? Widget->ColorAndOpacity : FLinearColor::White;
    }
    return FLinearColor::White;
}

void UQuelvanTweenFunctionLibrary::SetSceneComponentLinearColor(USceneComponent* InSceneComponent,
                                                                const FLinearColor& InColor, bool bSRGB)
{
    if (UTextRenderComponent* Text = Cast<UTextRenderComponent>(InSceneComponent))
    {
        Text->SetTextRenderColor(InColor.ToFColor(bSRGB));
    }
    else if (UPaperSpriteComponent* Sprite = Cast<UPaperSpriteComponent>(InSceneComponent))
    {
        Sprite->SetSpriteColor(InColor);
    }
    else if (UWidgetComponent* WidgetComponent = Cast<UWidgetComponent>(InSceneComponent))
    {
        // Without a user widget the colour is dropped, not kept for a widget set later.
        if (UUserWidget* Widget = WidgetComponent->GetUserWidgetObject())
        {
            Widget->SetColorAndOpacity(InColor);
        }
    }
}

FLinearColor UQuelvanTweenFunctionLibrary::GetActorLinearColor(AActor* InActor)
{
    return GetActorLinearColor(InActor, true);
}

FLinearColor UQuelvanTweenFunctionLibrary::GetActorLinearColor(AActor* InActor, bool bSRGB)
{
    FLinearColor Result = FLinearColor::White;
    if (InActor)
    {
        // The last component decides, also when it has no colour of its own.
        InActor->ForEachComponent(
            [&Result, bSRGB](UActorComponent* Component)
            {
                // Each visit overwrites the last, and a component that is no scene component casts
                // to null, which reads as white: a red sprite followed by such a component gives
                // white, not red.
                Result = GetSceneComponentLinearColor(Cast<USceneComponent>(Component), bSRGB);
                return true;
            });
    }
    return Result;
}

// Not the mirror of the read, which takes its colour from one component. Writing back what was
// read turns a red text and a blue sprite, created in that order, both blue.
void UQuelvanTweenFunctionLibrary::SetActorLinearColor(AActor* InActor, const FLinearColor& InColor,
                                                       bool bSRGB)
{
    if (!InActor)
    {
        return;
    }
    // Walked in place rather than over a copy: the colour kinds call this every frame.
    InActor->ForEachComponent(
        [&InColor, bSRGB](UActorComponent* Component)
        {
            if (USceneComponent* Scene = Cast<USceneComponent>(Component))
            {
                SetSceneComponentLinearColor(Scene, InColor, bSRGB);
            }
            return true;
        });
}

USceneComponent* UQuelvanTweenFunctionLibrary::GetChildComponentByName(USceneComponent* pParent, FName name,
                                                                       bool bIncludeAllDescendants)
{
    if (!pParent)
    {
        return nullptr;
    }
    // The full list is gathered before the search, so asking for all descendants costs a walk of
    // the whole subtree even when the first child matches.
    std::vector<USceneComponent*> Children;
    pParent->GetChildrenComponents(bIncludeAllDescendants, Children);
    for (USceneComponent* Child : Children)
    {
        if (Child && Child->GetFName() == name)
        {
            return Child;
        }
    }
    return nullptr;
}

bool UQuelvanTweenFunctionLibrary::ProcessCollision(UQuelvanTweenEvent* pTweenEvent,
                                                    const FQuelvanTweenEventTransformParam& transformParam)
{
    // Copied before Finish runs: if transformParam belongs to the event, applying the end value
    // may sweep again and overwrite the hit, yet the answer must be about this sweep.
    const bool bHit = transformParam.SweepHitResult.bBlockingHit;
    if (!pTweenEvent)
    {
        return bHit;
    }
    // What the hit asks for, decided first: a move's every frame usually asks for nothing (no hit, no
    // freeze to lift), and then need not read whether the event is finishing.
    const bool bFinishes = transformParam.bCollideAndFinishEvent && bHit;
    // True only on a change: the first blocked frame (not frozen, hit) freezes, the next blocked
    // one (frozen, hit) does nothing, and the first free one (frozen, no hit) thaws.
    const bool bChangesFreeze = !transformParam.bCollideAndFinishEvent && !transformParam.bTeleport &&
                                pTweenEvent->IsFreeze() != bHit;
    // A finished event, or one applying its end value inside Finish, is left alone: otherwise a finish
    // whose swept end value meets the same obstacle would finish again from within itself.
    if ((!bFinishes && !bChangesFreeze) || pTweenEvent->GetTweenState() == 2 || pTweenEvent->IsFinishing())
    {
        return bHit;
    }
    if (bFinishes)
    {
        pTweenEvent->Finish(transformParam.bCollideAndFinishEventTweenToEnd);
    }
    else
    {
        pTweenEvent->SetFreeze(bHit);
    }
    return bHit;
}

USplineComponent* UQuelvanTweenFunctionLibrary::FindSplineComponent(AActor* pActor)
{
    USplineComponent* Found = nullptr;
    if (pActor)
    {
        pActor->ForEachComponent(
            [&Found](UActorComponent* Component)
            {
                Found = Cast<USplineComponent>(Component);
                // False ends the walk. Going on would let a later component of another class
                // overwrite Found with null.
                return Found == nullptr;
            });
    }
    return Found;
}

bool UQuelvanTweenFunctionLibrary::SetTweenActorSplineComponentByActor(
    FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl, AActor* pActor)
{
    return StoreSplineOfActor(paramImpl, pActor);
}

bool UQuelvanTweenFunctionLibrary::SetTweenSceneComponentSplineComponentByActor(
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl, AActor* pActor)
{
    return StoreSplineOfActor(paramImpl, pActor);
}

bool UQuelvanTweenFunctionLibrary::SetTweenWidgetSplineComponentByActor(
    FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl, AActor* pActor)
{
    return StoreSplineOfActor(paramImpl, pActor);
}

// Unlike the setter by actor, this can clear a stored spline, since null is stored as well; true
// therefore does not mean that there is a path.
bool UQuelvanTweenFunctionLibrary::SetTweenActorSplineComponentByComponent(
    FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl, USplineComponent* pSplineComponent)
{
    paramImpl.SplineComponent = pSplineComponent;
    return true;
}

bool UQuelvanTweenFunctionLibrary::SetTweenSceneComponentSplineComponentByComponent(
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl, USplineComponent* pSplineComponent)
{
    paramImpl.SplineComponent = pSplineComponent;
    return true;
}

bool UQuelvanTweenFunctionLibrary::SetTweenWidgetSplineComponentByComponent(
    FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl, USplineComponent* pSplineComponent)
{
    paramImpl.SplineComponent = pSplineComponent;
    return true;
}
