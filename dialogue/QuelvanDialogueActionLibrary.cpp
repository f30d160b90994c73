/*
 * Lets dialogue code start a tween that belongs to a dialogue event. Every public function names
 * one factory of the scene's tween system and hands its arguments on unchanged; the work happens
 * in two templates. AttachTargetTween refuses a null target and passes the rest to AttachTween,
 * which checks the scene and the event, fetches the tween system, runs the factory and adds the
 * new tween to the event. Tweens of plain values have no target and go straight to AttachTween. A
 * null result means that one of these checks failed, or that the factory itself gave null. No
 * state is kept here between calls.
 */
#include "QuelvanDialogueActionLibrary.h"

#include <utility>

namespace
{
// The tween system's factory on the scene's tween system, its tween attached to the event.
template <auto Factory, typename... ArgTypes>
UQuelvanTweenEvent* AttachTween(AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
                                ArgTypes&&... Args)
{
    // Both pointers are checked before the factory runs: creating the tween first and finding the
    // event null afterwards would leave a tween with no event to attach it to. These are plain
    // null tests and do not ask whether an object is already being torn down.
    if (!DialogueScene || !DialogueEvent)
    {
        // Failure is reported by the return value alone, with no log line, so a caller that goes
        // on to use the tween has to test for null first.
        return nullptr;
    }
    // The system is asked of the scene on every call rather than remembered, so a scene whose
    // tween system changes between two calls is followed without any update here.
    AQuelvanTweenSystem* TweenSystem = DialogueScene->GetTweenSystem();
    // A scene can be valid and still hand back no tween system; the member call through Factory
    // below needs a real object.
    if (!TweenSystem)
    {
        // Nothing has been created or added at this point, so the event is left exactly as it was.
        return nullptr;
    }
    // Factory is a pointer to a member function, fixed at compile time, hence the ->* call and the
    // brackets around it. Forwarding keeps a ParamImpl passed by non-const reference an lvalue, so
    // the factory works on the caller's own struct and not on a copy made along the way.
    UQuelvanTweenEvent* TweenEvent = (TweenSystem->*Factory)(std::forward<ArgTypes>(Args)...);
    // Attached before it is returned, so callers do not add the tween to the event themselves;
    // doing so would hand the same tween to AddTweenEvent twice.
    DialogueEvent->AddTweenEvent(TweenEvent);
    // This is the same object the event was just given, so handlers or settings the caller applies
    // to it act on the attached tween.
    return TweenEvent;
}

// AttachTween for factories whose first argument is the thing being animated. TTarget is deduced
// as AActor, USceneComponent or UWidget from the caller's pointer. Factory must name a member
// function without overloads, because an auto template parameter cannot choose between several
// functions of one name.
template <auto Factory, typename TTarget, typename... ArgTypes>
UQuelvanTweenEvent* AttachTargetTween(AQuelvanDialogueScene* DialogueScene,
                                      UQuelvanDialogueEvent* DialogueEvent, TTarget* InTarget,
                                      ArgTypes&&... Args)
{
    // Tested before the scene and the event, so a null target returns without asking the scene for
    // its tween system. Value tweens must not come through here, as they have no target to test.
    if (!InTarget)
    {
        // The same null as for a missing scene, event or tween system: a caller cannot tell from
        // the result which of them was missing.
        return nullptr;
    }
    // The target is put in front of the other arguments, which keep their order. A call with
    // (InTarget, Param, 0.f, 1.f) therefore reaches the factory as exactly those four values; the
    // scene and the event are used up here and are not passed to it.
    return AttachTween<Factory>(DialogueScene, DialogueEvent, InTarget, std::forward<ArgTypes>(Args)...);
}
} // namespace

// ParamImpl is a non-const reference and stays one down to the factory, so the caller must pass a
// named struct, not a temporary, and should expect that the factory may write to it.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorColorFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorColorFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorColorFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// Takes the two end colours directly where the event form takes a parameter struct. Both have the
// same type, so swapping them still compiles and only shows as a tween that runs backwards.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorColorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom, const FLinearColor& ColorTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorColorFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ColorFrom, ColorTo);
}

// The alphas are passed on as given, without clamping or ordering: 0.25 and 1 reach the factory as
// 0.25 and 1, and 1 before 0 is just as acceptable to this function.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorFadeFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorFadeFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, AlphaFrom, AlphaTo);
}

// The short forms take no FQuelvanTweenEventParameters, so anything beyond duration and loop
// count, such as the easing mode, is left to the factory. Use a WithParam form when the caller has
// to choose it.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenActorFadeIn(AQuelvanDialogueScene* DialogueScene,
                                                      UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                      float Duration, int32 NumOfLoop)
{
    // Duration is a float and NumOfLoop an int32, and the two convert to each other implicitly.
    // Swapping them would compile: 2.5 seconds and 3 loops could arrive as 3 seconds and 2 loops.
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorFadeIn>(DialogueScene, DialogueEvent,
                                                                           InTarget, Duration, NumOfLoop);
}

// Differs from the fade in and the fade out only in the factory it names. The template argument is
// the one thing that decides the effect, so check it first when copying one of these functions.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenActorFadeInOut(AQuelvanDialogueScene* DialogueScene,
                                                         UQuelvanDialogueEvent* DialogueEvent,
                                                         AActor* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorFadeInOut>(DialogueScene, DialogueEvent,
                                                                              InTarget, Duration, NumOfLoop);
}

// No end alpha can be given here; CreateTweenActorFadeFromToWithParam is the form for a fade that
// stops part of the way.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenActorFadeOut(AQuelvanDialogueScene* DialogueScene,
                                                       UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                       float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorFadeOut>(DialogueScene, DialogueEvent,
                                                                            InTarget, Duration, NumOfLoop);
}

// In this short form the two positions come before the duration and the loop count, whereas the
// shake form puts its vector after them. Keep the order of the factory when adding a similar
// function.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorMoveFromTo(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FVector& MoveFrom, const FVector& MoveTo, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorMoveFromTo>(
        DialogueScene, DialogueEvent, InTarget, MoveFrom, MoveTo, Duration, NumOfLoop);
}

// The move is described by the struct instead of two vectors. The target still travels as an
// argument of its own, so it is null-checked here whatever ParamImpl contains.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorMoveFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorMoveFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorMoveFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// MoveFrom and MoveTo are not compared or adjusted, so equal positions still create and attach a
// tween.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorMoveFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom, const FVector& MoveTo)
{
    // Param goes before the positions here, while the duration and loop count of the short move
    // form go after them.
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorMoveFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, MoveFrom, MoveTo);
}

// No spline is passed separately in this form, so whatever path the factory needs has to come from
// ParamImpl.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorMoveSplinePathEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// Takes two actors of the same type: the one that moves, then the one that carries the spline. A
// swap would compile and move the wrong actor. Just the moved actor is null-checked here; the
// spline actor reaches the factory as given.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    AActor* InActorWithSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventActorMoveSplinePathParameters& ParamImpl)
{
    // The spline actor is the first of the forwarded arguments, so the factory sees (InTarget,
    // InActorWithSplineComponent, Param, ParamImpl).
    return AttachTargetTween<
        &AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithSplineActorAndParam>(
        DialogueScene, DialogueEvent, InTarget, InActorWithSplineComponent, Param, ParamImpl);
}

// For callers that already hold the spline component, for example when one actor carries several
// splines. The component is passed on without a null check of its own.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventActorMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<
        &AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam>(
        DialogueScene, DialogueEvent, InTarget, InSplineComponent, Param, ParamImpl);
}

// Actor rotations are described with FRotator data, unlike the widget forms further down, where a
// rotation is a single float.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorRotatorFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorRotatorFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorRotatorFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// The rotators are handed over as they are, with no normalising: a yaw from 0 to 720 degrees is
// not reduced to 0 to 0 by this function.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorRotatorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom, const FRotator& RotateTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorRotatorFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, RotateFrom, RotateTo);
}

// Each property has its own parameter struct type, so pairing this struct with the factory of an
// unrelated property normally stops the build instead of failing while the dialogue runs.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorScaleFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventActorScaleFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorScaleFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// Scale is a vector, so the axes can change by different amounts: from (1, 1, 1) to (1, 1, 2) both
// vectors go to the factory whole.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorScaleFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ScaleFrom, const FVector& ScaleTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorScaleFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ScaleFrom, ScaleTo);
}

// The scale values it starts from and ends at cannot be chosen here;
// CreateTweenActorScaleFromToWithParam takes them from the caller.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenActorScaleIn(AQuelvanDialogueScene* DialogueScene,
                                                       UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
                                                       float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorScaleIn>(DialogueScene, DialogueEvent,
                                                                            InTarget, Duration, NumOfLoop);
}

// A single tween is created and attached for the whole effect, not one for the way in and another
// for the way out, so there is one pointer to hold on to.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenActorScaleInOut(AQuelvanDialogueScene* DialogueScene,
                                                          UQuelvanDialogueEvent* DialogueEvent,
                                                          AActor* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorScaleInOut>(DialogueScene, DialogueEvent,
                                                                               InTarget, Duration, NumOfLoop);
}

// Duration and NumOfLoop are not checked, so zero or negative values reach the factory unchanged.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenActorScaleOut(AQuelvanDialogueScene* DialogueScene,
                                                        UQuelvanDialogueEvent* DialogueEvent,
                                                        AActor* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorScaleOut>(DialogueScene, DialogueEvent,
                                                                             InTarget, Duration, NumOfLoop);
}

// ShakeDelta comes last, after the timing. With a duration of 0.5, 3 loops and a delta of (0, 10,
// 0), the factory receives the target, 0.5, 3 and (0, 10, 0) in that order.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorShake(AQuelvanDialogueScene* DialogueScene,
                                                                         UQuelvanDialogueEvent* DialogueEvent,
                                                                         AActor* InTarget, float Duration,
                                                                         int32 NumOfLoop,
                                                                         const FVector& ShakeDelta)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorShake>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop, ShakeDelta);
}

// The timing comes from Param here, so there is no separate duration or loop count that could
// disagree with it.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenActorShakeWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenActorShakeWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ShakeDelta);
}

// From here the targets are scene components instead of actors, which lets a dialogue animate one
// part of an actor. TTarget becomes USceneComponent, and the checks and the way to the event stay
// the same.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentColorFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSceneComponentColorFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentColorFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// The factories for components have names of their own rather than being overloads of the actor
// ones; the template argument relies on that to name a single function.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentColorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom, const FLinearColor& ColorTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentColorFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ColorFrom, ColorTo);
}

// The target is any USceneComponent; whether it has something that can fade is not examined before
// the factory is called.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentFadeFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, AlphaFrom, AlphaTo);
}

// Same contract as the actor fade, with a component as target: null for a missing scene, event,
// tween system or component, otherwise the tween already attached to DialogueEvent.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentFadeIn(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeIn>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop);
}

// NumOfLoop is passed on without counting the two halves separately here; what makes up one loop
// is up to the factory.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentFadeInOut(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeInOut>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop);
}

// Only creates and attaches the tween: the component is not hidden or otherwise touched by this
// function.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentFadeOut(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeOut>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop);
}

// The vectors are passed on without a change of coordinate space, so they must already be in the
// space the factory works in.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentMoveFromTo(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FVector& MoveFrom, const FVector& MoveTo, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromTo>(
        DialogueScene, DialogueEvent, InTarget, MoveFrom, MoveTo, Duration, NumOfLoop);
}

// As in the actor form, ParamImpl must be a variable of the caller, since a temporary does not
// bind to a non-const reference.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentMoveFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSceneComponentMoveFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// Param is a const reference, so one set of timing parameters can be reused for several tweens,
// for example to move a component and scale it at the same pace, without this call altering it.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentMoveFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom, const FVector& MoveTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, MoveFrom, MoveTo);
}

// The struct is the component's own spline path type; the actor and widget paths each use another
// one, so a filled struct cannot simply be shared between the three.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentMoveSplinePathEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// The target is a component while the spline is looked for on an actor, so the two differ in type
// and the compiler catches a swap, which it cannot do in the actor form.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    AActor* InActorWithSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<
        &AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam>(
        DialogueScene, DialogueEvent, InTarget, InActorWithSplineComponent, Param, ParamImpl);
}

// Takes the spline component directly, with no actor in between. InTarget is the component that
// moves and InSplineComponent the path; a null path is not caught by the check on the target.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<
        &AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam>(
        DialogueScene, DialogueEvent, InTarget, InSplineComponent, Param, ParamImpl);
}

// Shares its layout with the other struct forms of the component group, so a change to the common
// checks belongs in the templates and not in this body.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentRotatorFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSceneComponentRotatorFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentRotatorFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// From and to are both FRotator and keep their order; exchanging them is the way to get the
// opposite turn, as there is no direction argument.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentRotatorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom, const FRotator& RotateTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentRotatorFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, RotateFrom, RotateTo);
}

// ParamImpl reaches the factory by reference. A caller that uses the struct again for a second
// tween should set its fields anew rather than assume that they are unchanged.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentScaleFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSceneComponentScaleFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// No check refuses a zero or negative scale; such a vector is passed on like any other.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentScaleFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ScaleFrom, const FVector& ScaleTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ScaleFrom, ScaleTo);
}

// To run several of these on one component, call it once for each: every successful call adds
// another tween to the event, and nothing here replaces an earlier one.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentScaleIn(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleIn>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop);
}

// The event's existing tweens are not consulted, so a scale tween already attached for the same
// component does not prevent this one.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentScaleInOut(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleInOut>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop);
}

// Returns as soon as the tween is attached and does not wait for Duration to pass.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentScaleOut(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleOut>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop);
}

// ShakeDelta is one vector for the whole tween, not a list of offsets, and its sign and size are
// left as given.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentShake(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    float Duration, int32 NumOfLoop, const FVector& ShakeDelta)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentShake>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop, ShakeDelta);
}

// Use this form when the shake needs settings from Param besides duration and loop count, such as
// LerpMode.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSceneComponentShakeWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenSceneComponentShakeWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ShakeDelta);
}

// From here the targets are widgets. They live in two dimensions, so moves, scales, shakes and
// sheers take FVector2D where the actor and component forms take FVector.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetColorFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetColorFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetColorFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// Colours keep the FLinearColor type of the actor and component forms, so the same pair of colours
// can drive all three kinds of target.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetColorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom, const FLinearColor& ColorTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetColorFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ColorFrom, ColorTo);
}

// AlphaFrom is not read from the widget: a caller that wants to fade from the current opacity has
// to pass that value itself.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetFadeFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetFadeFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, AlphaFrom, AlphaTo);
}

// Goes through the same target check as actors do, so a widget pointer that was not set gives null
// instead of a tween without a target.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetFadeIn(AQuelvanDialogueScene* DialogueScene,
                                                       UQuelvanDialogueEvent* DialogueEvent,
                                                       UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetFadeIn>(DialogueScene, DialogueEvent,
                                                                            InTarget, Duration, NumOfLoop);
}

// The name of the factory repeats the name of this function. Keeping the two the same makes a
// wrong pairing easy to spot, because FadeIn, FadeInOut and FadeOut share one signature and the
// compiler would accept any of them.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetFadeInOut(AQuelvanDialogueScene* DialogueScene,
                                                          UQuelvanDialogueEvent* DialogueEvent,
                                                          UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetFadeInOut>(DialogueScene, DialogueEvent,
                                                                               InTarget, Duration, NumOfLoop);
}

// The widget is not removed or collapsed by this function, which does nothing beyond creating the
// tween and attaching it.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetFadeOut(AQuelvanDialogueScene* DialogueScene,
                                                        UQuelvanDialogueEvent* DialogueEvent,
                                                        UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetFadeOut>(DialogueScene, DialogueEvent,
                                                                             InTarget, Duration, NumOfLoop);
}

// Positions are FVector2D. As in the actor form they precede the timing: a move from (0, 0) to
// (100, 0) in 2 seconds with 1 loop is passed as the target, (0, 0), (100, 0), 2, 1.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetMoveFromTo(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FVector2D& MoveFrom, const FVector2D& MoveTo, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetMoveFromTo>(
        DialogueScene, DialogueEvent, InTarget, MoveFrom, MoveTo, Duration, NumOfLoop);
}

// The struct belongs to widgets; the actor and component move structs are separate types and are
// not accepted in its place.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetMoveFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetMoveFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetMoveFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// The two points are passed as absolute values: this function adds no current position of the
// widget to them, so an offset must be added by the caller.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetMoveFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& MoveFrom, const FVector2D& MoveTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetMoveFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, MoveFrom, MoveTo);
}

// The path has to be described by ParamImpl, since neither an actor nor a component with a spline
// is among the arguments.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetMoveSplinePathEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// InWidgetWithSplineComponent is an AActor, whatever its name suggests: the spline comes from an
// actor, and InTarget is the widget that moves along it.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    AActor* InWidgetWithSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventWidgetMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<
        &AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam>(
        DialogueScene, DialogueEvent, InTarget, InWidgetWithSplineComponent, Param, ParamImpl);
}

// The path is still a USplineComponent although the moved object is a widget, so a spline from the
// scene can guide something on screen.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventWidgetMoveSplinePathParameters& ParamImpl)
{
    return AttachTargetTween<
        &AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam>(
        DialogueScene, DialogueEvent, InTarget, InSplineComponent, Param, ParamImpl);
}

// The struct form for rotation; the widget struct is again a type of its own, apart from the
// rotator structs of actors and components.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetRotatorFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetRotatorFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetRotatorFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// A widget turns in the plane of the screen, so two floats are enough where actors need two
// FRotators. A full turn from 0 to 360 is passed on as 0 and 360, without wrapping to equal
// angles.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetRotatorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, float RotateFrom, float RotateTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetRotatorFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, RotateFrom, RotateTo);
}

// Like the other struct forms, it checks only the pointers. The contents of ParamImpl are not
// looked at before the factory gets them.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetScaleFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetScaleFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetScaleFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// The two components of the scale are separate: (1, 1) to (2, 1) asks for a change in the first
// component alone.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetScaleFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& ScaleFrom, const FVector2D& ScaleTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetScaleFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ScaleFrom, ScaleTo);
}

// Takes no scale values; the pair that sets the range has to come from
// CreateTweenWidgetScaleFromToWithParam.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetScaleIn(AQuelvanDialogueScene* DialogueScene,
                                                        UQuelvanDialogueEvent* DialogueEvent,
                                                        UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetScaleIn>(DialogueScene, DialogueEvent,
                                                                             InTarget, Duration, NumOfLoop);
}

// The three short scale forms have the same parameters, so only the factory in the template
// argument separates this one from its neighbours.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetScaleInOut(AQuelvanDialogueScene* DialogueScene,
                                                           UQuelvanDialogueEvent* DialogueEvent,
                                                           UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetScaleInOut>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop);
}

// The tween is added to DialogueEvent alone. To tie the same effect to a second event, call again
// with that event, which creates a second tween.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenWidgetScaleOut(AQuelvanDialogueScene* DialogueScene,
                                                         UQuelvanDialogueEvent* DialogueEvent,
                                                         UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetScaleOut>(DialogueScene, DialogueEvent,
                                                                              InTarget, Duration, NumOfLoop);
}

// The delta is two-dimensional and follows the timing, in the same place as in the actor and
// component shakes.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetShake(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    float Duration, int32 NumOfLoop, const FVector2D& ShakeDelta)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetShake>(
        DialogueScene, DialogueEvent, InTarget, Duration, NumOfLoop, ShakeDelta);
}

// Drops the separate duration and loop count in favour of Param, which therefore has to be filled
// in before the call.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetShakeWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& ShakeDelta)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetShakeWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ShakeDelta);
}

// Sheer exists for widgets only in this library; there is no matching actor or component function
// to keep in step with it.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetSheerFromToEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, FQuelvanTweenEventWidgetSheerFromToParameters& ParamImpl)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetSheerFromToEventWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, ParamImpl);
}

// Sheer and scale both use a pair of FVector2D, so calling the scale factory here by mistake would
// compile and change the wrong property.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenWidgetSheerFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& SheerFrom, const FVector2D& SheerTo)
{
    return AttachTargetTween<&AQuelvanTweenSystem::CreateTweenWidgetSheerFromToWithParam>(
        DialogueScene, DialogueEvent, InTarget, Param, SheerFrom, SheerTo);
}

// From here on nothing is animated directly: the tween only produces a value, so there is no
// target and AttachTween is called without the target check. ParamImpl is const in this form, so
// the struct cannot be changed through the reference.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenFloatEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventFloatParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenFloatEventWithParam>(DialogueScene, DialogueEvent,
                                                                             Param, ParamImpl);
}

// The value is of use only to whoever reads it from the returned tween, as the handler in
// TweenSystemBench does with GetCurrentLerp on each update, so keep the result or add a handler to
// it.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenFloatFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, float TweenFrom, float TweenTo)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenFloatFromToWithParam>(DialogueScene, DialogueEvent,
                                                                              Param, TweenFrom, TweenTo);
}

// Produces a colour without applying it to an object, for cases the actor, component and widget
// colour forms do not cover.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenLinearColorEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventLinearColorParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenLinearColorEventWithParam>(
        DialogueScene, DialogueEvent, Param, ParamImpl);
}

// With no target among the arguments, the scene, the event and the tween system are the only
// things whose absence is checked here.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenLinearColorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FLinearColor& TweenFrom, const FLinearColor& TweenTo)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenLinearColorFromToWithParam>(
        DialogueScene, DialogueEvent, Param, TweenFrom, TweenTo);
}

// The struct is the plain rotator one, separate from those for actor and component rotations,
// which come with a target.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenRotatorEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventRotatorParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenRotatorEventWithParam>(DialogueScene, DialogueEvent,
                                                                               Param, ParamImpl);
}

// The start and end rotators go straight to the factory; the way between them is worked out by the
// tween and not here.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenRotatorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FRotator& TweenFrom, const FRotator& TweenTo)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenRotatorFromToWithParam>(DialogueScene, DialogueEvent,
                                                                                Param, TweenFrom, TweenTo);
}

// ParamImpl is const here but not in the two spline forms below, so a struct declared const by the
// caller fits this function alone among the three.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSplinePathEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventSplinePathParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenSplinePathEventWithParam>(
        DialogueScene, DialogueEvent, Param, ParamImpl);
}

// InActorWithSplineComponent is a source of data and not a target, which is why this uses
// AttachTween: a null actor is not stopped here but passed on to the factory.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenSplinePathEventWithParamWithSplineActorAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    AActor* InActorWithSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSplinePathParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenSplinePathEventWithParamWithSplineActorAndParam>(
        DialogueScene, DialogueEvent, InActorWithSplineComponent, Param, ParamImpl);
}

// As with the spline actor form, the component is forwarded without a null check, and ParamImpl
// must be a variable that may be written to.
UQuelvanTweenEvent*
UQuelvanDialogueActionLibrary::CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    USplineComponent* InSplineComponent, const FQuelvanTweenEventParameters& Param,
    FQuelvanTweenEventSplinePathParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenSplinePathEventWithParamWithSplineComponentAndParam>(
        DialogueScene, DialogueEvent, InSplineComponent, Param, ParamImpl);
}

// The struct type has Widget in its name, yet no widget is involved: the tween only yields an
// FVector2D for the caller to use.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenVector2DEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventWidgetVector2DParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenVector2DEventWithParam>(DialogueScene, DialogueEvent,
                                                                                Param, ParamImpl);
}

// Passes FVector2D ends; for a value with three components use the vector form below.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenVector2DFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FVector2D& TweenFrom, const FVector2D& TweenTo)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenVector2DFromToWithParam>(DialogueScene, DialogueEvent,
                                                                                 Param, TweenFrom, TweenTo);
}

// Follows the same path as the other value tweens: the scene's tween system creates it and
// DialogueEvent receives it, so the event must exist before the call.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenVectorEventWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FQuelvanTweenEventVectorParameters& ParamImpl)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenVectorEventWithParam>(DialogueScene, DialogueEvent,
                                                                              Param, ParamImpl);
}

// For example, (0, 0, 0) to (0, 0, 50) creates a tween between those vectors but moves nothing by
// itself; CreateTweenActorMoveFromToWithParam is the form that takes the actor to move.
UQuelvanTweenEvent* UQuelvanDialogueActionLibrary::CreateTweenVectorFromToWithParam(
    AQuelvanDialogueScene* DialogueScene, UQuelvanDialogueEvent* DialogueEvent,
    const FQuelvanTweenEventParameters& Param, const FVector& TweenFrom, const FVector& TweenTo)
{
    return AttachTween<&AQuelvanTweenSystem::CreateTweenVectorFromToWithParam>(DialogueScene, DialogueEvent,
                                                                               Param, TweenFrom, TweenTo);
}
