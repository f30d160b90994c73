/*
 * Static entry points for starting tweens on actors, scene components, widgets or plain values
 * without first looking up a tween system. The calls come in three levels of detail: a general
 * parameter struct with a type-specific one, a general struct with explicit values such as from
 * and to, and short forms that take little more than a target, a duration and a loop count.
 * Arguments go straight through to the tween system chosen for the call, and the resulting event
 * comes back to the caller. The class declares no fields, so nothing carries over here between
 * calls and they need no set order. Callers should test the result for null before using it.
 */
#pragma once

#include "QuelvanTweenSystem.h"

// The tween factories for callers that hold no tween system: each static twin runs the factory of the
// same name and arguments on TweenSystem, or, when that is null, on the default tween system of
// WorldContextObject's world, which is spawned first when the world has none yet (so a call that makes
// nothing, say with a null target, may still leave a new default system behind). Without a system to
// run on (no world) a twin answers null and touches nothing. The combined factories have no twins.
class UQuelvanTweenSystemProxy : public UBlueprintAsyncActionBase
{
    // Unreal addresses native classes by a path of the form /Script/Module.Class, with the U
    // prefix dropped from the class name. Saved Blueprints refer to this class that way, so
    // changing this string or the class name leaves those references unresolved unless a redirect
    // is added.
    DECLARE_UCLASS(UQuelvanTweenSystemProxy, UBlueprintAsyncActionBase, "/Script/QuelvanTween")

public:
    // The two leading arguments serve only to pick the system; the rest match the system's own
    // factory one for one, so a change to that factory's arguments has to be made here as well.
    // param is const and can be filled once for several calls. paramImpl is a non-const reference,
    // so the caller must pass a named, writable struct (a temporary won't compile) and should
    // expect that its contents may differ after the call.
    static UQuelvanTweenActorColorFromToEvent*
    CreateTweenActorColorFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                              AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                              FQuelvanTweenEventActorColorFromToParameters& paramImpl);
    // The struct types keep the move, rotate, scale and color calls apart: each takes its own
    // paramImpl type, so a struct filled for another kind of tween is rejected at compile time
    // unless the types are related.
    static UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorMoveFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                             AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                             FQuelvanTweenEventActorMoveFromToParameters& paramImpl);
    static UQuelvanTweenActorRotatorFromToEvent*
    CreateTweenActorRotatorFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                                AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                                FQuelvanTweenEventActorRotatorFromToParameters& paramImpl);
    static UQuelvanTweenActorScaleFromToEvent*
    CreateTweenActorScaleFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                              AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                              FQuelvanTweenEventActorScaleFromToParameters& paramImpl);
    // No spline is passed as an argument here, so whatever describes the path has to be in the
    // structs already. The twins ending in WithSplineActorAndParam and WithSplineComponentAndParam
    // take the spline source separately.
    static UQuelvanTweenActorMoveSplinePathEvent*
    CreateTweenActorMoveSplinePathEventWithParam(UObject* WorldContextObject,
                                                 AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
                                                 const FQuelvanTweenEventParameters& param,
                                                 FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl);
    // Targets one component rather than a whole actor. An AActor pointer doesn't convert to
    // USceneComponent, so a caller who holds an actor passes one of its components, such as the
    // root, or uses the actor twin.
    static UQuelvanTweenSceneComponentColorFromToEvent* CreateTweenSceneComponentColorFromToEventWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentColorFromToParameters& paramImpl);
    static UQuelvanTweenSceneComponentMoveFromToEvent* CreateTweenSceneComponentMoveFromToEventWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveFromToParameters& paramImpl);
    static UQuelvanTweenSceneComponentRotatorFromToEvent*
    CreateTweenSceneComponentRotatorFromToEventWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentRotatorFromToParameters& paramImpl);
    static UQuelvanTweenSceneComponentScaleFromToEvent* CreateTweenSceneComponentScaleFromToEventWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentScaleFromToParameters& paramImpl);
    // A spline component is itself a scene component, so it is accepted as pTarget. Here that
    // makes it the object being tweened, not the path.
    static UQuelvanTweenSceneComponentMoveSplinePathEvent*
    CreateTweenSceneComponentMoveSplinePathEventWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl);
    // A UWidget is neither an actor nor a scene component, so it can't supply the world by way of
    // those types. When TweenSystem is null, it is WorldContextObject, not pTarget, that decides
    // which world's default system runs the tween.
    static UQuelvanTweenWidgetColorFromToEvent*
    CreateTweenWidgetColorFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                               UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                               FQuelvanTweenEventWidgetColorFromToParameters& paramImpl);
    static UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetMoveFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                              UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                              FQuelvanTweenEventWidgetMoveFromToParameters& paramImpl);
    static UQuelvanTweenWidgetRotatorFromToEvent*
    CreateTweenWidgetRotatorFromToEventWithParam(UObject* WorldContextObject,
                                                 AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
                                                 const FQuelvanTweenEventParameters& param,
                                                 FQuelvanTweenEventWidgetRotatorFromToParameters& paramImpl);
    static UQuelvanTweenWidgetScaleFromToEvent*
    CreateTweenWidgetScaleFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                               UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                               FQuelvanTweenEventWidgetScaleFromToParameters& paramImpl);
    // Widgets are the one target kind here with a sheer tween; actors and scene components have no
    // counterpart.
    static UQuelvanTweenWidgetSheerFromToEvent*
    CreateTweenWidgetSheerFromToEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                               UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                               FQuelvanTweenEventWidgetSheerFromToParameters& paramImpl);
    static UQuelvanTweenWidgetMoveSplinePathEvent* CreateTweenWidgetMoveSplinePathEventWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl);
    // From here the tweens work on a bare value, so there is no target argument and paramImpl is
    // const. A temporary or a shared constant struct can therefore be passed, unlike in the
    // target-based calls above.
    static UQuelvanTweenFloatEvent*
    CreateTweenFloatEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                   const FQuelvanTweenEventParameters& param,
                                   const FQuelvanTweenEventFloatParameters& paramImpl);
    static UQuelvanTweenVectorEvent*
    CreateTweenVectorEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                    const FQuelvanTweenEventParameters& param,
                                    const FQuelvanTweenEventVectorParameters& paramImpl);
    // The parameter struct has Widget in its name, but the call takes no widget: like its float
    // and vector neighbors it works on a value alone.
    static UQuelvanTweenVector2DEvent*
    CreateTweenVector2DEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                      const FQuelvanTweenEventParameters& param,
                                      const FQuelvanTweenEventWidgetVector2DParameters& paramImpl);
    static UQuelvanTweenRotatorEvent*
    CreateTweenRotatorEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                     const FQuelvanTweenEventParameters& param,
                                     const FQuelvanTweenEventRotatorParameters& paramImpl);
    static UQuelvanTweenLinearColorEvent*
    CreateTweenLinearColorEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                         const FQuelvanTweenEventParameters& param,
                                         const FQuelvanTweenEventLinearColorParameters& paramImpl);
    // Takes paramImpl as const, while the two spline path twins that are given a separate spline
    // source take the same struct type as non-const. A const struct that works here won't bind
    // there.
    static UQuelvanTweenSplinePathEvent*
    CreateTweenSplinePathEventWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                        const FQuelvanTweenEventParameters& param,
                                        const FQuelvanTweenEventSplinePathParameters& paramImpl);
    // The plainest form: it takes neither a target nor a type-specific struct, so param carries
    // everything the caller can configure at creation.
    static UQuelvanTweenEvent* CreateTweenEventWithParameter(UObject* WorldContextObject,
                                                             AQuelvanTweenSystem* TweenSystem,
                                                             const FQuelvanTweenEventParameters& param);
    // pTarget and pActorWithSplineComponent are both AActor pointers, so swapping them still
    // compiles and would make the spline's owner the object that is tweened. The target comes
    // first, the spline source second. paramImpl is still required, and is writable, even though
    // the spline is passed separately.
    static UQuelvanTweenActorMoveSplinePathEvent* CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
        AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl);
    // Names the exact spline component, which leaves no doubt about the path when an actor owns
    // several. The separate function name, rather than an overload, also keeps a call with a
    // literal nullptr as the spline source unambiguous.
    static UQuelvanTweenActorMoveSplinePathEvent*
    CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
        USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl);
    // With a component as target and an actor as spline source, the compiler catches swapped
    // arguments, which it can't do in the actor version.
    static UQuelvanTweenSceneComponentMoveSplinePathEvent*
    CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
        AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl);
    // Since USplineComponent derives from USceneComponent, two spline components passed in the
    // wrong order still compile; the first is the one tweened and the second gives the path.
    static UQuelvanTweenSceneComponentMoveSplinePathEvent*
    CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
        USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl);
    // The spline source is an AActor, as in the actor and scene component versions, despite the
    // parameter being called pWidgetWithSplineComponent. A UWidget can't be passed there; only
    // pTarget is a widget.
    static UQuelvanTweenWidgetMoveSplinePathEvent*
    CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
        AActor* pWidgetWithSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl);
    static UQuelvanTweenWidgetMoveSplinePathEvent*
    CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
        USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl);
    // There is no target: the AActor argument is the spline source and isn't the object to move.
    // To tween an actor along a spline, use
    // CreateTweenActorMoveSplinePathEventWithSplineActorAndParam. The doubled WithParam belongs to
    // the name, which has to stay the same as the system's factory.
    static UQuelvanTweenSplinePathEvent* CreateTweenSplinePathEventWithParamWithSplineActorAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pActorWithSplineComponent,
        const FQuelvanTweenEventParameters& param, FQuelvanTweenEventSplinePathParameters& paramImpl);
    static UQuelvanTweenSplinePathEvent* CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USplineComponent* pSplineComponent,
        const FQuelvanTweenEventParameters& param, FQuelvanTweenEventSplinePathParameters& paramImpl);
    // From here the endpoints are passed as plain values instead of in a paramImpl struct, so
    // literals work and no writable struct is needed. FLinearColor holds float channels that
    // nominally run from 0 to 1, not bytes: opaque red is (1, 0, 0, 1), not (255, 0, 0, 255).
    static UQuelvanTweenActorColorFromToEvent*
    CreateTweenActorColorFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                         AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                         const FLinearColor& ColorFrom, const FLinearColor& ColorTo);
    // MoveFrom and MoveTo have the same type, so the compiler can't tell if they are swapped; the
    // start comes first, as in all the from/to calls here.
    static UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorMoveFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                        AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                        const FVector& MoveFrom, const FVector& MoveTo);
    // FRotator takes pitch, yaw and roll in degrees, in that order. A quarter turn about the
    // vertical axis is FRotator(0, 90, 0), whereas FRotator(0, 0, 90) rolls instead.
    static UQuelvanTweenActorRotatorFromToEvent*
    CreateTweenActorRotatorFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                           AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                           const FRotator& RotateFrom, const FRotator& RotateTo);
    // Scale is a factor per axis: (1, 1, 1) is unscaled and (2, 1, 1) doubles X alone. A uniform
    // change needs the same number in all three components.
    static UQuelvanTweenActorScaleFromToEvent*
    CreateTweenActorScaleFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                         AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                         const FVector& ScaleFrom, const FVector& ScaleTo);
    // A fade returns the same event type as the color tween, so code that handles color events can
    // handle fades too. The caller supplies just the two alpha values, for example 1 then 0 to go
    // from opaque to transparent; to choose the red, green and blue endpoints as well, use
    // CreateTweenActorColorFromToWithParam.
    static UQuelvanTweenActorColorFromToEvent*
    CreateTweenActorFadeFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                        AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                        float AlphaFrom, float AlphaTo);
    // A shake comes back as a move event, not as a type of its own. The caller gives a single
    // vector in place of a from/to pair, so a MoveFrom or MoveTo value doesn't belong in
    // ShakeDelta.
    static UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorShakeWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                   AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                   const FVector& ShakeDelta);
    static UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentColorFromToWithParam(UObject* WorldContextObject,
                                                  AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
                                                  const FQuelvanTweenEventParameters& Param,
                                                  const FLinearColor& ColorFrom, const FLinearColor& ColorTo);
    static UQuelvanTweenSceneComponentMoveFromToEvent* CreateTweenSceneComponentMoveFromToWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom, const FVector& MoveTo);
    static UQuelvanTweenSceneComponentRotatorFromToEvent* CreateTweenSceneComponentRotatorFromToWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom, const FRotator& RotateTo);
    static UQuelvanTweenSceneComponentScaleFromToEvent* CreateTweenSceneComponentScaleFromToWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& ScaleFrom, const FVector& ScaleTo);
    // Returns the component color event type, not the actor one, so a result can't be stored in a
    // variable meant for CreateTweenActorFadeFromToWithParam.
    static UQuelvanTweenSceneComponentColorFromToEvent* CreateTweenSceneComponentFadeFromToWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo);
    static UQuelvanTweenSceneComponentMoveFromToEvent* CreateTweenSceneComponentShakeWithParam(
        UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
        const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta);
    static UQuelvanTweenWidgetColorFromToEvent*
    CreateTweenWidgetColorFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                          UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                          const FLinearColor& ColorFrom, const FLinearColor& ColorTo);
    // Widget positions are FVector2D, with no depth, where the actor and component versions take
    // FVector.
    static UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetMoveFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                         UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                         const FVector2D& MoveFrom, const FVector2D& MoveTo);
    // A widget turns within its plane, so the endpoints are single floats rather than an FRotator.
    // Code ported from the actor version must pick out the one angle it means.
    static UQuelvanTweenWidgetRotatorFromToEvent*
    CreateTweenWidgetRotatorFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                            UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                            float RotateFrom, float RotateTo);
    // Two factors, for X and Y: (1, 1) is unscaled and (0.5, 1) halves the width alone.
    static UQuelvanTweenWidgetScaleFromToEvent*
    CreateTweenWidgetScaleFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                          UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                          const FVector2D& ScaleFrom, const FVector2D& ScaleTo);
    static UQuelvanTweenWidgetSheerFromToEvent*
    CreateTweenWidgetSheerFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                          UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                          const FVector2D& SheerFrom, const FVector2D& SheerTo);
    // As with actors and components, the result is a color event, and AlphaFrom and AlphaTo are
    // adjacent floats, so swapping them compiles and merely reverses the fade.
    static UQuelvanTweenWidgetColorFromToEvent*
    CreateTweenWidgetFadeFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                         UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                         float AlphaFrom, float AlphaTo);
    // Takes an FVector2D delta and returns the widget move event type.
    static UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetShakeWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                    UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                    const FVector2D& ShakeDelta);
    // Produces a float event with no object attached, so nothing in the arguments tells it what to
    // change; it is for callers that want the value itself.
    static UQuelvanTweenFloatEvent* CreateTweenFloatFromToWithParam(UObject* WorldContextObject,
                                                                    AQuelvanTweenSystem* TweenSystem,
                                                                    const FQuelvanTweenEventParameters& Param,
                                                                    float TweenFrom, float TweenTo);
    static UQuelvanTweenVectorEvent*
    CreateTweenVectorFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                     const FQuelvanTweenEventParameters& Param, const FVector& TweenFrom,
                                     const FVector& TweenTo);
    // Unlike CreateTweenVector2DEventWithParam, this needs no parameter struct beyond the general
    // one.
    static UQuelvanTweenVector2DEvent*
    CreateTweenVector2DFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                       const FQuelvanTweenEventParameters& Param, const FVector2D& TweenFrom,
                                       const FVector2D& TweenTo);
    static UQuelvanTweenRotatorEvent*
    CreateTweenRotatorFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                      const FQuelvanTweenEventParameters& Param, const FRotator& TweenFrom,
                                      const FRotator& TweenTo);
    static UQuelvanTweenLinearColorEvent*
    CreateTweenLinearColorFromToWithParam(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                          const FQuelvanTweenEventParameters& Param,
                                          const FLinearColor& TweenFrom, const FLinearColor& TweenTo);
    // Start of the short forms. They take no FQuelvanTweenEventParameters, so the duration and
    // loop count are the only general settings a caller can give; anything further needs a
    // WithParam call. Duration is a float and NumOfLoop an int32, and C++ converts silently
    // between them, so order matters: passing 3, 0.5f instead of 0.5f, 3 compiles, perhaps with a
    // warning, as a duration of 3 and a loop count of 0.
    static UQuelvanTweenActorColorFromToEvent* CreateTweenActorFadeIn(UObject* WorldContextObject,
                                                                      AQuelvanTweenSystem* TweenSystem,
                                                                      AActor* InTarget, float Duration,
                                                                      int32 NumOfLoop);
    static UQuelvanTweenActorColorFromToEvent* CreateTweenActorFadeOut(UObject* WorldContextObject,
                                                                       AQuelvanTweenSystem* TweenSystem,
                                                                       AActor* InTarget, float Duration,
                                                                       int32 NumOfLoop);
    // One Duration and one NumOfLoop cover the whole call, so the in and out parts can't be timed
    // separately through this function.
    static UQuelvanTweenActorColorFromToEvent* CreateTweenActorFadeInOut(UObject* WorldContextObject,
                                                                         AQuelvanTweenSystem* TweenSystem,
                                                                         AActor* InTarget, float Duration,
                                                                         int32 NumOfLoop);
    // The scale short forms take no scale values. To choose the endpoints, use
    // CreateTweenActorScaleFromToWithParam, which returns the same event type.
    static UQuelvanTweenActorScaleFromToEvent* CreateTweenActorScaleIn(UObject* WorldContextObject,
                                                                       AQuelvanTweenSystem* TweenSystem,
                                                                       AActor* InTarget, float Duration,
                                                                       int32 NumOfLoop);
    static UQuelvanTweenActorScaleFromToEvent* CreateTweenActorScaleOut(UObject* WorldContextObject,
                                                                        AQuelvanTweenSystem* TweenSystem,
                                                                        AActor* InTarget, float Duration,
                                                                        int32 NumOfLoop);
    static UQuelvanTweenActorScaleFromToEvent* CreateTweenActorScaleInOut(UObject* WorldContextObject,
                                                                          AQuelvanTweenSystem* TweenSystem,
                                                                          AActor* InTarget, float Duration,
                                                                          int32 NumOfLoop);
    // The delta comes last, after the timing. For example, CreateTweenActorShake(Ctx, nullptr,
    // Actor, 0.5f, 4, Delta) becomes CreateTweenActorShake(Actor, 0.5f, 4, Delta) on the default
    // system of Ctx's world: the first two arguments are used up in choosing the system and the
    // other four go on in the same order.
    static UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorShake(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
                          float Duration, int32 NumOfLoop, const FVector& ShakeDelta);
    // Here the endpoints come before the timing, the reverse of the shake call, where the vector
    // follows it. Moving from (0, 0, 0) to (100, 0, 0) with a duration of 2 and 3 loops is passed
    // as Actor, (0, 0, 0), (100, 0, 0), 2, 3.
    static UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorMoveFromTo(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                               AActor* InTarget, const FVector& MoveFrom, const FVector& MoveTo,
                               float Duration, int32 NumOfLoop);
    // The component short forms follow the actor ones in argument order and differ in the target
    // type and the event type returned.
    static UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentFadeIn(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                    USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentFadeOut(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                     USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentFadeInOut(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                       USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenSceneComponentScaleFromToEvent*
    CreateTweenSceneComponentScaleIn(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                     USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenSceneComponentScaleFromToEvent*
    CreateTweenSceneComponentScaleOut(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                      USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenSceneComponentScaleFromToEvent*
    CreateTweenSceneComponentScaleInOut(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                        USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    static UQuelvanTweenSceneComponentMoveFromToEvent*
    CreateTweenSceneComponentShake(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                   USceneComponent* InTarget, float Duration, int32 NumOfLoop,
                                   const FVector& ShakeDelta);
    // Same order as the actor version: endpoints, then Duration, then NumOfLoop.
    static UQuelvanTweenSceneComponentMoveFromToEvent*
    CreateTweenSceneComponentMoveFromTo(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                        USceneComponent* InTarget, const FVector& MoveFrom,
                                        const FVector& MoveTo, float Duration, int32 NumOfLoop);
    // With TweenSystem null, WorldContextObject has to be an object that can lead to a world, such
    // as an actor placed in a level; otherwise the result is null, and calling a method on it
    // without a check would crash.
    static UQuelvanTweenWidgetColorFromToEvent* CreateTweenWidgetFadeIn(UObject* WorldContextObject,
                                                                        AQuelvanTweenSystem* TweenSystem,
                                                                        UWidget* InTarget, float Duration,
                                                                        int32 NumOfLoop);
    static UQuelvanTweenWidgetColorFromToEvent* CreateTweenWidgetFadeOut(UObject* WorldContextObject,
                                                                         AQuelvanTweenSystem* TweenSystem,
                                                                         UWidget* InTarget, float Duration,
                                                                         int32 NumOfLoop);
    static UQuelvanTweenWidgetColorFromToEvent* CreateTweenWidgetFadeInOut(UObject* WorldContextObject,
                                                                           AQuelvanTweenSystem* TweenSystem,
                                                                           UWidget* InTarget, float Duration,
                                                                           int32 NumOfLoop);
    static UQuelvanTweenWidgetScaleFromToEvent* CreateTweenWidgetScaleIn(UObject* WorldContextObject,
                                                                         AQuelvanTweenSystem* TweenSystem,
                                                                         UWidget* InTarget, float Duration,
                                                                         int32 NumOfLoop);
    static UQuelvanTweenWidgetScaleFromToEvent* CreateTweenWidgetScaleOut(UObject* WorldContextObject,
                                                                          AQuelvanTweenSystem* TweenSystem,
                                                                          UWidget* InTarget, float Duration,
                                                                          int32 NumOfLoop);
    static UQuelvanTweenWidgetScaleFromToEvent* CreateTweenWidgetScaleInOut(UObject* WorldContextObject,
                                                                            AQuelvanTweenSystem* TweenSystem,
                                                                            UWidget* InTarget, float Duration,
                                                                            int32 NumOfLoop);
    // ShakeDelta is an FVector2D here, so a delta kept as an FVector for actors has to be reduced
    // to X and Y first.
    static UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetShake(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                           float Duration, int32 NumOfLoop, const FVector2D& ShakeDelta);
    // The only short form for widgets that takes explicit endpoints; fades and scales with chosen
    // endpoints go through the FromToWithParam calls.
    static UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetMoveFromTo(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                UWidget* InTarget, const FVector2D& MoveFrom, const FVector2D& MoveTo,
                                float Duration, int32 NumOfLoop);
};
