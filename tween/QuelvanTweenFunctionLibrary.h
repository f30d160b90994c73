#pragma once

#include "QuelvanTweenEvaluate.h"
#include "core/Vector.h"
#include "object/BlueprintFunctionLibrary.h"

class AActor;
class UQuelvanTweenEvent;
class USceneComponent;
class USplineComponent;
struct FQuelvanTweenEventActorMoveSplinePathParameters;
struct FQuelvanTweenEventSceneComponentMoveSplinePathParameters;
struct FQuelvanTweenEventWidgetMoveSplinePathParameters;

// Tween helpers for scripts: the easing operation for each animated value type, the vector constraints,
// the colour of actors and scene components (the only way the tween kinds read and write it), child
// lookup by name, the collision rule of swept tweens and the spline setters of the spline-path kinds.
class UQuelvanTweenFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanTweenFunctionLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanTween")

public:
    static float FloatLerp(EQuelvanTweenLerpMode::Type eLerpType, const float& start, const float& end,
                           float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FLinearColor LinearColorLerp(EQuelvanTweenLerpMode::Type eLerpType, const FLinearColor& start,
                                        const FLinearColor& end, float alpha,
                                        std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FRotator RLerp(EQuelvanTweenLerpMode::Type eLerpType, const FRotator& start, const FRotator& end,
                          float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FVector2D V2DLerp(EQuelvanTweenLerpMode::Type eLerpType, const FVector2D& start,
                             const FVector2D& end, float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FVector VLerp(EQuelvanTweenLerpMode::Type eLerpType, const FVector& start, const FVector& end,
                         float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }

    // Copies the components eType names from originVec into replacedVec (XOnly copies X, XYPlane X and Y,
    // and so on); None and unknown values copy nothing.
    static void ConstrainsVector(EQuelvanTweenVectorConstraints::Type eType, const FVector& originVec,
                                 FVector& replacedVec)
    {
        QuelvanTween::HoldVector(eType, originVec, replacedVec);
    }
    static void ConstrainsVector2D(EQuelvanTweenVector2DConstraints::Type eType, const FVector2D& originVec,
                                   FVector2D& replacedVec)
    {
        QuelvanTween::HoldVector2D(eType, originVec, replacedVec);
    }

    // Colour. Three scene component classes have one: a text render component (8-bit, read sRGB-decoded),
    // a sprite component and a widget component (its user widget's colour and opacity). Every other
    // component, and null, reads as opaque white and ignores writes. bSRGB matters only to text renders:
    // written sRGB-encoded when true, as linear bytes when false.
    static FLinearColor GetSceneComponentLinearColor(USceneComponent* InSceneComponent);
    static void SetSceneComponentLinearColor(USceneComponent* InSceneComponent, const FLinearColor& InColor,
                                             bool bSRGB);
    // The colour that a write with the same bSRGB stores back unchanged: with true the one-argument read,
    // with false a text render's bytes taken as linear. A fade that reads and writes with one setting
    // keeps red, green and blue exactly, where the one-argument read followed by a linear write would
    // darken a text render at every fade (grey 128 becomes 55).
    static FLinearColor GetSceneComponentLinearColor(USceneComponent* InSceneComponent, bool bSRGB);
    // The colour of the actor's last component in creation order (white when that one has none).
    static FLinearColor GetActorLinearColor(AActor* InActor);
    static FLinearColor GetActorLinearColor(AActor* InActor, bool bSRGB);
    // Every component of the actor takes the colour.
    static void SetActorLinearColor(AActor* InActor, const FLinearColor& InColor, bool bSRGB);

    // The first child (or descendant, depth first) whose object name equals name; null when none does.
    static USceneComponent* GetChildComponentByName(USceneComponent* pParent, FName name,
                                                    bool bIncludeAllDescendants);

    // The collision rule of swept tweens, answering whether the last sweep was blocked. With
    // bCollideAndFinishEvent a blocked sweep finishes the event; otherwise, unless teleporting, the event
    // freezes while blocked and thaws once free. It leaves an event alone that has finished or is inside
    // its own Finish, so a finish whose end value meets the same obstacle cannot finish again.
    static bool ProcessCollision(UQuelvanTweenEvent* pTweenEvent,
                                 const FQuelvanTweenEventTransformParam& transformParam);

    // Store the actor's first spline component (in creation order) in paramImpl; false, leaving paramImpl
    // as it was, for a null actor or one without a spline component.
    static bool
    SetTweenActorSplineComponentByActor(FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl,
                                        AActor* pActor);
    static bool SetTweenSceneComponentSplineComponentByActor(
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl, AActor* pActor);
    static bool
    SetTweenWidgetSplineComponentByActor(FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl,
                                         AActor* pActor);
    // Store the component (null too) and answer true.
    static bool
    SetTweenActorSplineComponentByComponent(FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl,
                                            USplineComponent* pSplineComponent);
    static bool SetTweenSceneComponentSplineComponentByComponent(
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl,
        USplineComponent* pSplineComponent);
    static bool
    SetTweenWidgetSplineComponentByComponent(FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl,
                                             USplineComponent* pSplineComponent);

    // The first spline component of the actor in creation order, or null.
    static USplineComponent* FindSplineComponent(AActor* pActor);
};
