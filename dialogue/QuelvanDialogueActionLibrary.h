#pragma once

#include "QuelvanDialogueEvent.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanTweenSystem.h"
#include "object/BlueprintFunctionLibrary.h"

// Tweens for dialogue events: one function per tween factory of the tween system, with the same name
// and, after the dialogue scene and event, the same arguments. Each makes the tween on the scene's own
// tween system (its child actor) and attaches it to the event, which then waits for it and finishes it
// when it cleans up. Nothing is made or attached, and the answer is null, without a scene, an event, a
// target (for the functions that take one) or a tween system, or when the factory makes nothing. The
// spline actors and components are passed on as they are.
class UQuelvanDialogueActionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanDialogueActionLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanDialogue")

public:
    // Actors.
    static UQuelvanTweenEvent* CreateTweenActorColorFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorColorFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenActorColorFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                                                    UQuelvanDialogueEvent* DialogueEvent,
                                                                    AActor* InTarget,
                                                                    const FQuelvanTweenEventParameters& Param,
                                                                    const FLinearColor& ColorFrom,
                                                                    const FLinearColor& ColorTo);
    static UQuelvanTweenEvent* CreateTweenActorFadeFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                                                   UQuelvanDialogueEvent* DialogueEvent,
                                                                   AActor* InTarget,
                                                                   const FQuelvanTweenEventParameters& Param,
                                                                   float AlphaFrom, float AlphaTo);
    static UQuelvanTweenEvent* CreateTweenActorFadeIn(AQuelvanDialogueScene* DialogueScene,
                                                      UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                      float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenActorFadeInOut(AQuelvanDialogueScene* DialogueScene,
                                                         UQuelvanDialogueEvent* DialogueEvent,
                                                         AActor* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenActorFadeOut(AQuelvanDialogueScene* DialogueScene,
                                                       UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                       float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenActorMoveFromTo(AQuelvanDialogueScene* DialogueScene,
                                                          UQuelvanDialogueEvent* DialogueEvent,
                                                          AActor* InTarget, const FVector& MoveFrom,
                                                          const FVector& MoveTo, float Duration,
                                                          int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenActorMoveFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorMoveFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenActorMoveFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom, const FVector& MoveTo);
    static UQuelvanTweenEvent*
    CreateTweenActorMoveSplinePathEventWithParam(AQuelvanDialogueScene* DialogueScene,
                                                 UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                 const FQuelvanTweenEventParameters& Param,
                                                 FQuelvanTweenEventActorMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        AActor* InActorWithSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventActorMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventActorMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenActorRotatorFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorRotatorFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenActorRotatorFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom, const FRotator& RotateTo);
    static UQuelvanTweenEvent* CreateTweenActorScaleFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorScaleFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenActorScaleFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& ScaleFrom, const FVector& ScaleTo);
    static UQuelvanTweenEvent* CreateTweenActorScaleIn(AQuelvanDialogueScene* DialogueScene,
                                                       UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                       float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenActorScaleInOut(AQuelvanDialogueScene* DialogueScene,
                                                          UQuelvanDialogueEvent* DialogueEvent,
                                                          AActor* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenActorScaleOut(AQuelvanDialogueScene* DialogueScene,
                                                        UQuelvanDialogueEvent* DialogueEvent,
                                                        AActor* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenActorShake(AQuelvanDialogueScene* DialogueScene,
                                                     UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                     float Duration, int32 NumOfLoop,
                                                     const FVector& ShakeDelta);
    static UQuelvanTweenEvent* CreateTweenActorShakeWithParam(AQuelvanDialogueScene* DialogueScene,
                                                              UQuelvanDialogueEvent* DialogueEvent,
                                                              AActor* InTarget,
                                                              const FQuelvanTweenEventParameters& Param,
                                                              const FVector& ShakeDelta);
    // Scene components.
    static UQuelvanTweenEvent* CreateTweenSceneComponentColorFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSceneComponentColorFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSceneComponentColorFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom,
        const FLinearColor& ColorTo);
    static UQuelvanTweenEvent* CreateTweenSceneComponentFadeFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo);
    static UQuelvanTweenEvent* CreateTweenSceneComponentFadeIn(AQuelvanDialogueScene* DialogueScene,
                                                               UQuelvanDialogueEvent* DialogueEvent,
                                                               USceneComponent* InTarget, float Duration,
                                                               int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenSceneComponentFadeInOut(AQuelvanDialogueScene* DialogueScene,
                                                                  UQuelvanDialogueEvent* DialogueEvent,
                                                                  USceneComponent* InTarget, float Duration,
                                                                  int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenSceneComponentFadeOut(AQuelvanDialogueScene* DialogueScene,
                                                                UQuelvanDialogueEvent* DialogueEvent,
                                                                USceneComponent* InTarget, float Duration,
                                                                int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenSceneComponentMoveFromTo(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FVector& MoveFrom, const FVector& MoveTo, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenSceneComponentMoveFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSceneComponentMoveFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSceneComponentMoveFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom, const FVector& MoveTo);
    static UQuelvanTweenEvent* CreateTweenSceneComponentMoveSplinePathEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        AActor* InActorWithSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSceneComponentRotatorFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSceneComponentRotatorFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSceneComponentRotatorFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom, const FRotator& RotateTo);
    static UQuelvanTweenEvent* CreateTweenSceneComponentScaleFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSceneComponentScaleFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSceneComponentScaleFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& ScaleFrom, const FVector& ScaleTo);
    static UQuelvanTweenEvent* CreateTweenSceneComponentScaleIn(AQuelvanDialogueScene* DialogueScene,
                                                                UQuelvanDialogueEvent* DialogueEvent,
                                                                USceneComponent* InTarget, float Duration,
                                                                int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenSceneComponentScaleInOut(AQuelvanDialogueScene* DialogueScene,
                                                                   UQuelvanDialogueEvent* DialogueEvent,
                                                                   USceneComponent* InTarget, float Duration,
                                                                   int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenSceneComponentScaleOut(AQuelvanDialogueScene* DialogueScene,
                                                                 UQuelvanDialogueEvent* DialogueEvent,
                                                                 USceneComponent* InTarget, float Duration,
                                                                 int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenSceneComponentShake(AQuelvanDialogueScene* DialogueScene,
                                                              UQuelvanDialogueEvent* DialogueEvent,
                                                              USceneComponent* InTarget, float Duration,
                                                              int32 NumOfLoop, const FVector& ShakeDelta);
    static UQuelvanTweenEvent* CreateTweenSceneComponentShakeWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta);
    // Widgets.
    static UQuelvanTweenEvent* CreateTweenWidgetColorFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetColorFromToParameters& ParamImpl);
    static UQuelvanTweenEvent*
    CreateTweenWidgetColorFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                          UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
                                          const FQuelvanTweenEventParameters& Param,
                                          const FLinearColor& ColorFrom, const FLinearColor& ColorTo);
    static UQuelvanTweenEvent* CreateTweenWidgetFadeFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                                                    UQuelvanDialogueEvent* DialogueEvent,
                                                                    UWidget* InTarget,
                                                                    const FQuelvanTweenEventParameters& Param,
                                                                    float AlphaFrom, float AlphaTo);
    static UQuelvanTweenEvent* CreateTweenWidgetFadeIn(AQuelvanDialogueScene* DialogueScene,
                                                       UQuelvanDialogueEvent* DialogueEvent,
                                                       UWidget* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenWidgetFadeInOut(AQuelvanDialogueScene* DialogueScene,
                                                          UQuelvanDialogueEvent* DialogueEvent,
                                                          UWidget* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenWidgetFadeOut(AQuelvanDialogueScene* DialogueScene,
                                                        UQuelvanDialogueEvent* DialogueEvent,
                                                        UWidget* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenWidgetMoveFromTo(AQuelvanDialogueScene* DialogueScene,
                                                           UQuelvanDialogueEvent* DialogueEvent,
                                                           UWidget* InTarget, const FVector2D& MoveFrom,
                                                           const FVector2D& MoveTo, float Duration,
                                                           int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenWidgetMoveFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetMoveFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenWidgetMoveFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector2D& MoveFrom, const FVector2D& MoveTo);
    static UQuelvanTweenEvent* CreateTweenWidgetMoveSplinePathEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        AActor* InWidgetWithSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent*
    CreateTweenWidgetRotatorFromToEventWithParam(AQuelvanDialogueScene* DialogueScene,
                                                 UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
                                                 const FQuelvanTweenEventParameters& Param,
                                                 FQuelvanTweenEventWidgetRotatorFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenWidgetRotatorFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, float RotateFrom, float RotateTo);
    static UQuelvanTweenEvent* CreateTweenWidgetScaleFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetScaleFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenWidgetScaleFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector2D& ScaleFrom, const FVector2D& ScaleTo);
    static UQuelvanTweenEvent* CreateTweenWidgetScaleIn(AQuelvanDialogueScene* DialogueScene,
                                                        UQuelvanDialogueEvent* DialogueEvent,
                                                        UWidget* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenWidgetScaleInOut(AQuelvanDialogueScene* DialogueScene,
                                                           UQuelvanDialogueEvent* DialogueEvent,
                                                           UWidget* InTarget, float Duration,
                                                           int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenWidgetScaleOut(AQuelvanDialogueScene* DialogueScene,
                                                         UQuelvanDialogueEvent* DialogueEvent,
                                                         UWidget* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenEvent* CreateTweenWidgetShake(AQuelvanDialogueScene* DialogueScene,
                                                      UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
                                                      float Duration, int32 NumOfLoop,
                                                      const FVector2D& ShakeDelta);
    static UQuelvanTweenEvent* CreateTweenWidgetShakeWithParam(AQuelvanDialogueScene* DialogueScene,
                                                               UQuelvanDialogueEvent* DialogueEvent,
                                                               UWidget* InTarget,
                                                               const FQuelvanTweenEventParameters& Param,
                                                               const FVector2D& ShakeDelta);
    static UQuelvanTweenEvent* CreateTweenWidgetSheerFromToEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetSheerFromToParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenWidgetSheerFromToWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector2D& SheerFrom, const FVector2D& SheerTo);
    // Values and spline paths, without a target.
    static UQuelvanTweenEvent*
    CreateTweenFloatEventWithParam(AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
                                   const FQuelvanTweenEventParameters& Param,
                                   const FQuelvanTweenEventFloatParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenFloatFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                                               UQuelvanDialogueEvent* DialogueEvent,
                                                               const FQuelvanTweenEventParameters& Param,
                                                               float TweenFrom, float TweenTo);
    static UQuelvanTweenEvent* CreateTweenLinearColorEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
        const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventLinearColorParameters& ParamImpl);
    static UQuelvanTweenEvent*
    CreateTweenLinearColorFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                          UQuelvanDialogueEvent* DialogueEvent,
                                          const FQuelvanTweenEventParameters& Param,
                                          const FLinearColor& TweenFrom, const FLinearColor& TweenTo);
    static UQuelvanTweenEvent* CreateTweenRotatorEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
        const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventRotatorParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenRotatorFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                                                 UQuelvanDialogueEvent* DialogueEvent,
                                                                 const FQuelvanTweenEventParameters& Param,
                                                                 const FRotator& TweenFrom,
                                                                 const FRotator& TweenTo);
    static UQuelvanTweenEvent* CreateTweenSplinePathEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
        const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSplinePathEventWithParamWithSplineActorAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
        AActor* InActorWithSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
        USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
        FQuelvanTweenEventSplinePathParameters& ParamImpl);
    static UQuelvanTweenEvent*
    CreateTweenVector2DEventWithParam(AQuelvanDialogueScene* DialogueScene,
                                      UQuelvanDialogueEvent* DialogueEvent,
                                      const FQuelvanTweenEventParameters& Param,
                                      const FQuelvanTweenEventWidgetVector2DParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenVector2DFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                                                  UQuelvanDialogueEvent* DialogueEvent,
                                                                  const FQuelvanTweenEventParameters& Param,
                                                                  const FVector2D& TweenFrom,
                                                                  const FVector2D& TweenTo);
    static UQuelvanTweenEvent* CreateTweenVectorEventWithParam(
        AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
        const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventVectorParameters& ParamImpl);
    static UQuelvanTweenEvent* CreateTweenVectorFromToWithParam(AQuelvanDialogueScene* DialogueScene,
                                                                UQuelvanDialogueEvent* DialogueEvent,
                                                                const FQuelvanTweenEventParameters& Param,
                                                                const FVector& TweenFrom,
                                                                const FVector& TweenTo);
};
