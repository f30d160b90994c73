/*
 * Creates tween events for callers, whether or not they hold a tween system of their own. Each
 * method names the AQuelvanTweenSystem factory that shares its name and passes its arguments to
 * ForwardToSystem, which picks the system, calls the factory on it and returns the result. The
 * system passed in is used if there is one, otherwise the world's default, and null comes back
 * when neither exists. Nothing is stored between calls, so the methods can be called in any order,
 * though a call with a null TweenSystem may spawn the default system.
 */
#include "QuelvanTweenSystemProxy.h"

#include "QuelvanTweenSystemLibrary.h"

#include <utility>

namespace
{
// The system is chosen before any argument is looked at.
template <auto Factory, typename... ArgTypes>
auto ForwardToSystem(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, ArgTypes&&... Args)
    -> decltype((std::declval<AQuelvanTweenSystem&>().*Factory)(std::forward<ArgTypes>(Args)...))
{
    // A system that is passed in wins, and WorldContextObject is then not read at all. Only a null
    // TweenSystem leads to the library lookup, which may spawn a system as a side effect, even if
    // the target passed along turns out to be null. Named systems are not looked up here: a caller
    // who wants one gets it from GetTweenSystemWithName and passes it in as TweenSystem.
    AQuelvanTweenSystem* System =
        TweenSystem ? TweenSystem : UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(WorldContextObject);
    // System can be null here only if TweenSystem was null and the default lookup failed as well.
    // The member call below needs a real object, so this test has to stay between the two steps.
    if (!System)
    {
        // The return type is taken from the factory by decltype, so this line compiles only for
        // factories whose result can be made from a null pointer, such as the event pointers used
        // in the methods below. A factory returning void or int could not go through this helper.
        return nullptr;
    }
    // The parentheses around System->*Factory are required, because a call binds tighter than ->*.
    // Forwarding keeps the constness and reference of each argument, so a non-const paramImpl
    // reaches the factory as the caller's own object and not as a copy. Because auto must deduce a
    // single type, a factory name that gains an overload on AQuelvanTweenSystem stops compiling
    // here until a cast picks the signature. The result goes back unchanged, so a null from the
    // factory would look the same as having no system.
    return (System->*Factory)(std::forward<ArgTypes>(Args)...);
}
} // namespace

// paramImpl is a non-const reference, so the caller needs a named, modifiable struct; a temporary
// will not bind to it. Any change the factory makes to the struct is visible to the caller
// afterwards.
UQuelvanTweenActorColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorColorFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventActorColorFromToParameters& paramImpl)
{
    // Only the factory is given as a template argument; the argument types are deduced from the
    // call. The helper keeps the first two arguments for choosing the system, so the factory
    // receives three: pTarget, param and paramImpl, in that order.
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorColorFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// param has the same type in all the methods that take it, while the type of paramImpl depends on
// the kind of tween. A new kind of tween therefore needs its own method here, with its own struct
// and event type.
UQuelvanTweenActorMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorMoveFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventActorMoveFromToParameters& paramImpl)
{
    // The system is chosen afresh on each call. Two calls in a row with a null TweenSystem make
    // two default lookups; a caller that creates many tweens can look the system up once and pass
    // it in.
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorMoveFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// With a null TweenSystem and no world, the result is null and paramImpl keeps the values it had,
// since the factory is not reached.
UQuelvanTweenActorRotatorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorRotatorFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventActorRotatorFromToParameters& paramImpl)
{
    // The helper returns exactly the factory's type. If the factory were changed to return a base
    // class of this event, the return would stop compiling, because C++ does not convert a base
    // pointer to a derived one implicitly.
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorRotatorFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// pTarget is not tested here or in the helper. A null target travels on to the factory, so how it
// is handled is decided there.
UQuelvanTweenActorScaleFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorScaleFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventActorScaleFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorScaleFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// No spline is passed as an argument of its own, so the factory gets only the target and the two
// structs. The variants ending in WithSplineActorAndParam and WithSplineComponentAndParam take the
// spline source separately.
UQuelvanTweenActorMoveSplinePathEvent* UQuelvanTweenSystemProxy::CreateTweenActorMoveSplinePathEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// The target is a single scene component rather than an actor, and both the struct and the
// returned event have scene component types. A caller holding an actor has to pick the component
// first, since an AActor pointer does not convert to USceneComponent.
UQuelvanTweenSceneComponentColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentColorFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
    const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentColorFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentColorFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// The actor version of this tween uses a different struct and returns a different event type, so
// code that switches from one to the other has to change the struct, the result variable and the
// target together.
UQuelvanTweenSceneComponentMoveFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentMoveFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
    const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveFromToParameters& paramImpl)
{
    // A mismatch between these arguments and the factory's parameters shows up as a failed match
    // for ForwardToSystem at this call, because the helper's return type is computed from the
    // factory call itself.
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// The rotation goes in through paramImpl. When the start and end are at hand as two FRotator
// values, CreateTweenSceneComponentRotatorFromToWithParam takes them directly and returns the same
// event type.
UQuelvanTweenSceneComponentRotatorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentRotatorFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
    const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentRotatorFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentRotatorFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// As with the other struct-based component tweens, the references are passed straight through
// without copying, so both structs must stay alive at least until this call returns.
UQuelvanTweenSceneComponentScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentScaleFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
    const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentScaleFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// Returns the same event type as the two scene component variants that take a spline source, so
// callers can keep the result in one kind of variable whichever way the spline is supplied.
UQuelvanTweenSceneComponentMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentMoveSplinePathEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
    const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// The target is a UWidget, which is neither an actor nor a component. WorldContextObject still
// matters when TweenSystem is null, because the default system is found through it and not through
// the widget.
UQuelvanTweenWidgetColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetColorFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventWidgetColorFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetColorFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// Positions for widgets are two-dimensional in the direct variants of this tween, which take
// FVector2D where the actor ones take FVector. Here they are carried by the widget's own struct.
UQuelvanTweenWidgetMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetMoveFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventWidgetMoveFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetMoveFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// Despite Rotator in the name, the direct widget variant, CreateTweenWidgetRotatorFromToWithParam,
// takes plain floats for its start and end, not FRotator values.
UQuelvanTweenWidgetRotatorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetRotatorFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventWidgetRotatorFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetRotatorFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// Scaling a widget has its own event type, separate from the actor and component ones, so results
// of the three scale families cannot be assigned to one another's variables without a cast.
UQuelvanTweenWidgetScaleFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetScaleFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventWidgetScaleFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetScaleFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// Sheer is offered for widgets only; the actor and scene component groups in this class have no
// method to match it.
UQuelvanTweenWidgetSheerFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetSheerFromToEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventWidgetSheerFromToParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetSheerFromToEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// The spline is not an argument here either. Note that the spline source variants further down
// accept an actor or a spline component, even though the thing being tweened is a widget.
UQuelvanTweenWidgetMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetMoveSplinePathEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithParam>(
        WorldContextObject, TweenSystem, pTarget, param, paramImpl);
}

// From here the tweens have no target: they work on a value. paramImpl is const in this group, so
// a temporary struct can be passed and the factory cannot change it through this reference.
UQuelvanTweenFloatEvent* UQuelvanTweenSystemProxy::CreateTweenFloatEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& param,
    const FQuelvanTweenEventFloatParameters& paramImpl)
{
    // Without a target the factory gets two arguments, param and paramImpl. The const on paramImpl
    // is kept by the forwarding, so a factory changed to take it by non-const reference would no
    // longer compile here.
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenFloatEventWithParam>(
        WorldContextObject, TweenSystem, param, paramImpl);
}

// Takes the vector struct whole; CreateTweenVectorFromToWithParam returns the same event type from
// two loose FVector values.
UQuelvanTweenVectorEvent* UQuelvanTweenSystemProxy::CreateTweenVectorEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& param,
    const FQuelvanTweenEventVectorParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenVectorEventWithParam>(
        WorldContextObject, TweenSystem, param, paramImpl);
}

// The struct type has Widget in its name, but no widget is passed and the event returned is the
// general two-dimensional one. The struct used by this method is not interchangeable with the one
// for three-dimensional vectors.
UQuelvanTweenVector2DEvent* UQuelvanTweenSystemProxy::CreateTweenVector2DEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& param,
    const FQuelvanTweenEventWidgetVector2DParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenVector2DEventWithParam>(
        WorldContextObject, TweenSystem, param, paramImpl);
}

// This is the rotation of a bare value. To rotate an actor, component or widget, use the methods
// that take that target, which return event types of their own.
UQuelvanTweenRotatorEvent* UQuelvanTweenSystemProxy::CreateTweenRotatorEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& param,
    const FQuelvanTweenEventRotatorParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenRotatorEventWithParam>(
        WorldContextObject, TweenSystem, param, paramImpl);
}

// Applies no colour to any object by itself as far as the arguments go: there is no target, only
// the two structs. The fade and colour methods with a target are the ones that name what is to be
// coloured.
UQuelvanTweenLinearColorEvent* UQuelvanTweenSystemProxy::CreateTweenLinearColorEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& param,
    const FQuelvanTweenEventLinearColorParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenLinearColorEventWithParam>(
        WorldContextObject, TweenSystem, param, paramImpl);
}

// paramImpl is const here, while the two variants that add a spline actor or spline component take
// the same struct by non-const reference. A const or temporary struct therefore works with this
// method but not with those.
UQuelvanTweenSplinePathEvent* UQuelvanTweenSystemProxy::CreateTweenSplinePathEventWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& param,
    const FQuelvanTweenEventSplinePathParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSplinePathEventWithParam>(
        WorldContextObject, TweenSystem, param, paramImpl);
}

// The plainest form: param is the whole input, with no target, no start and end values and no
// struct for a kind of tween. That is why it returns the general UQuelvanTweenEvent.
UQuelvanTweenEvent* UQuelvanTweenSystemProxy::CreateTweenEventWithParameter(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& param)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenEventWithParameter>(WorldContextObject,
                                                                                TweenSystem, param);
}

// Two AActor pointers stand side by side: first the actor to be tweened, then the actor that
// supplies the spline. Swapping them still compiles, so their order has to be checked by eye at
// each call.
UQuelvanTweenActorMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
    AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl)
{
    // The spline source goes between the target and param. This position is the same in all the
    // variants that have both a target and a spline source, and must match the factory's own
    // parameter order.
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithSplineActorAndParam>(
        WorldContextObject, TweenSystem, pTarget, pActorWithSplineComponent, param, paramImpl);
}

// Takes the spline component itself, which names the spline exactly. The variant with an actor
// leaves it to the factory to get from the actor to a spline.
UQuelvanTweenActorMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pTarget,
    USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl)
{
    return ForwardToSystem<
        &AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam>(
        WorldContextObject, TweenSystem, pTarget, pSplineComponent, param, paramImpl);
}

// The target is a component but the spline source is an actor, so here a swap of the two is caught
// by the compiler, unlike in the actor version.
UQuelvanTweenSceneComponentMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
    AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl)
{
    // Neither the actor nor the target is inspected on the way; the proxy does not look for a
    // spline component, and a null actor is passed on like any other value.
    return ForwardToSystem<
        &AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam>(
        WorldContextObject, TweenSystem, pTarget, pActorWithSplineComponent, param, paramImpl);
}

// USplineComponent derives from USceneComponent, so a spline component is also accepted as
// pTarget. The reverse does not hold: a plain scene component cannot stand in for
// pSplineComponent.
UQuelvanTweenSceneComponentMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* pTarget,
    USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl)
{
    return ForwardToSystem<
        &AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam>(
        WorldContextObject, TweenSystem, pTarget, pSplineComponent, param, paramImpl);
}

// pWidgetWithSplineComponent is an AActor pointer in spite of its name. Passing a widget there
// does not compile; it is the actor that supplies the spline, while pTarget is the widget.
UQuelvanTweenWidgetMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    AActor* pWidgetWithSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam>(
        WorldContextObject, TweenSystem, pTarget, pWidgetWithSplineComponent, param, paramImpl);
}

// Differs from the variant above only in taking the spline component directly. paramImpl is
// non-const in both, so the caller's struct can be changed by the factory.
UQuelvanTweenWidgetMoveSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* pTarget,
    USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl)
{
    return ForwardToSystem<
        &AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam>(
        WorldContextObject, TweenSystem, pTarget, pSplineComponent, param, paramImpl);
}

// The actor here is the spline source and not something to be moved; this tween has no target. It
// is easy to misread, since in the target-based methods the first AActor pointer is the target.
UQuelvanTweenSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenSplinePathEventWithParamWithSplineActorAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* pActorWithSplineComponent,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventSplinePathParameters& paramImpl)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSplinePathEventWithParamWithSplineActorAndParam>(
        WorldContextObject, TweenSystem, pActorWithSplineComponent, param, paramImpl);
}

// Here too the first pointer after TweenSystem is the spline source. A null one does not stop the
// call: the system is chosen, and possibly spawned, and the null is then passed to the factory.
UQuelvanTweenSplinePathEvent*
UQuelvanTweenSystemProxy::CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USplineComponent* pSplineComponent,
    const FQuelvanTweenEventParameters& param, FQuelvanTweenEventSplinePathParameters& paramImpl)
{
    return ForwardToSystem<
        &AQuelvanTweenSystem::CreateTweenSplinePathEventWithParamWithSplineComponentAndParam>(
        WorldContextObject, TweenSystem, pSplineComponent, param, paramImpl);
}

// From here on the start and end are loose arguments instead of a struct. The name differs from
// CreateTweenActorColorFromToEventWithParam only by the missing Event, yet the argument lists
// differ, so the two are easy to confuse when editing.
UQuelvanTweenActorColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorColorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom, const FLinearColor& ColorTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorColorFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ColorFrom, ColorTo);
}

// MoveFrom and MoveTo have the same type, so swapping them compiles and simply hands the factory
// the opposite direction. From (0, 0, 0) to (100, 0, 0) would arrive as a move from 100 back to 0.
UQuelvanTweenActorMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorMoveFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom, const FVector& MoveTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorMoveFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, MoveFrom, MoveTo);
}

// The angles are passed as given; nothing is normalised or wrapped here, so a yaw from 0 to 720
// reaches the factory as 720 and not as 0.
UQuelvanTweenActorRotatorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorRotatorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom, const FRotator& RotateTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorRotatorFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, RotateFrom, RotateTo);
}

// Scale values are not clamped on the way, so zero and negative components reach the factory as
// they are.
UQuelvanTweenActorScaleFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorScaleFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ScaleFrom, const FVector& ScaleTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorScaleFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ScaleFrom, ScaleTo);
}

// A fade gives back a colour event, since only alpha values are passed but the event type is the
// one used for colour tweens. Code that stores the result shares a variable type with the colour
// methods. Passing 0 then 1 hands over AlphaFrom 0 and AlphaTo 1; both are floats, so the compiler
// will not notice a swap.
UQuelvanTweenActorColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorFadeFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorFadeFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, AlphaFrom, AlphaTo);
}

// A shake gives back a move event and takes one delta in place of a start and an end. Duration and
// loop count are not arguments here, as they are in CreateTweenActorShake; param takes their
// place.
UQuelvanTweenActorMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorShakeWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorShakeWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ShakeDelta);
}

// ColorFrom and ColorTo are FLinearColor references. They are forwarded as references, so the
// proxy neither copies nor converts them.
UQuelvanTweenSceneComponentColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentColorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom, const FLinearColor& ColorTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentColorFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ColorFrom, ColorTo);
}

// Takes vectors without saying whether they are relative or in world space, and nothing is
// transformed here; the numbers reach the factory exactly as the caller wrote them.
UQuelvanTweenSceneComponentMoveFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentMoveFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom, const FVector& MoveTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, MoveFrom, MoveTo);
}

// Arguments run target, Param, start, end, as in the other From-To methods ending in WithParam.
// Keeping that order matters because start and end share a type and cannot be told apart by the
// compiler.
UQuelvanTweenSceneComponentRotatorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentRotatorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom, const FRotator& RotateTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentRotatorFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, RotateFrom, RotateTo);
}

UQuelvanTweenSceneComponentScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentScaleFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ScaleFrom, const FVector& ScaleTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ScaleFrom, ScaleTo);
}

// Like the actor fade, this takes two alphas and returns the colour event of its target family.
// The alphas are not limited to the range 0 to 1 here.
UQuelvanTweenSceneComponentColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenSceneComponentFadeFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, AlphaFrom, AlphaTo);
}

// Returns the move event type, so a shake and a move on the same kind of target can be held in the
// same variable.
UQuelvanTweenSceneComponentMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentShakeWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentShakeWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ShakeDelta);
}

UQuelvanTweenWidgetColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetColorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom, const FLinearColor& ColorTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetColorFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ColorFrom, ColorTo);
}

// The widget versions take FVector2D for start and end. Callers coming from the actor or component
// methods have to drop the third coordinate themselves.
UQuelvanTweenWidgetMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetMoveFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& MoveFrom, const FVector2D& MoveTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetMoveFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, MoveFrom, MoveTo);
}

// One float for each end of the rotation, where the actor and component methods take an FRotator.
// No unit conversion is done here.
UQuelvanTweenWidgetRotatorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetRotatorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, float RotateFrom, float RotateTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetRotatorFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, RotateFrom, RotateTo);
}

UQuelvanTweenWidgetScaleFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetScaleFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& ScaleFrom, const FVector2D& ScaleTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetScaleFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ScaleFrom, ScaleTo);
}

// SheerFrom and SheerTo have one value per axis, and both axes are passed together, so a sheer
// along one axis only still needs a value for the other.
UQuelvanTweenWidgetSheerFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetSheerFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& SheerFrom, const FVector2D& SheerTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetSheerFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, SheerFrom, SheerTo);
}

// Completes the three fade methods that take Param; each returns the colour event of its own
// target family, here the widget one.
UQuelvanTweenWidgetColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetFadeFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetFadeFromToWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, AlphaFrom, AlphaTo);
}

// ShakeDelta is two-dimensional for widgets. It is a single reference, so the caller's vector is
// read through it and must outlive the call.
UQuelvanTweenWidgetMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetShakeWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FQuelvanTweenEventParameters& Param, const FVector2D& ShakeDelta)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetShakeWithParam>(
        WorldContextObject, TweenSystem, InTarget, Param, ShakeDelta);
}

// With no target, Param comes right after TweenSystem and the two values follow it. The returned
// event is the same type as from CreateTweenFloatEventWithParam.
UQuelvanTweenFloatEvent* UQuelvanTweenSystemProxy::CreateTweenFloatFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& Param,
    float TweenFrom, float TweenTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenFloatFromToWithParam>(
        WorldContextObject, TweenSystem, Param, TweenFrom, TweenTo);
}

UQuelvanTweenVectorEvent* UQuelvanTweenSystemProxy::CreateTweenVectorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& Param,
    const FVector& TweenFrom, const FVector& TweenTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenVectorFromToWithParam>(
        WorldContextObject, TweenSystem, Param, TweenFrom, TweenTo);
}

// This direct form avoids the struct with Widget in its name that
// CreateTweenVector2DEventWithParam needs, and returns the same event type.
UQuelvanTweenVector2DEvent* UQuelvanTweenSystemProxy::CreateTweenVector2DFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& Param,
    const FVector2D& TweenFrom, const FVector2D& TweenTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenVector2DFromToWithParam>(
        WorldContextObject, TweenSystem, Param, TweenFrom, TweenTo);
}

// TweenFrom and TweenTo go through unchanged and in order. Equal values are not treated as a
// special case here, so the factory is still called for a tween from a rotation to itself.
UQuelvanTweenRotatorEvent* UQuelvanTweenSystemProxy::CreateTweenRotatorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& Param,
    const FRotator& TweenFrom, const FRotator& TweenTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenRotatorFromToWithParam>(
        WorldContextObject, TweenSystem, Param, TweenFrom, TweenTo);
}

UQuelvanTweenLinearColorEvent* UQuelvanTweenSystemProxy::CreateTweenLinearColorFromToWithParam(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, const FQuelvanTweenEventParameters& Param,
    const FLinearColor& TweenFrom, const FLinearColor& TweenTo)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenLinearColorFromToWithParam>(
        WorldContextObject, TweenSystem, Param, TweenFrom, TweenTo);
}

// From here on the methods take Duration and NumOfLoop instead of Param. A float and an int32
// convert to each other implicitly, so swapped arguments compile: a caller writing 3, 2.5 where
// 2.5, 3 was meant gets Duration 3.0 and NumOfLoop 2.
UQuelvanTweenActorColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenActorFadeIn(UObject* WorldContextObject,
                                                 AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
                                                 float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorFadeIn>(WorldContextObject, TweenSystem,
                                                                         InTarget, Duration, NumOfLoop);
}

// No alphas are passed, so the start and end of the fade are set by the factory. For other values
// use CreateTweenActorFadeFromToWithParam.
UQuelvanTweenActorColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenActorFadeOut(UObject* WorldContextObject,
                                                  AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
                                                  float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorFadeOut>(WorldContextObject, TweenSystem,
                                                                          InTarget, Duration, NumOfLoop);
}

// One event pointer comes back for the combined fade, the same type as for the one-way fades, so
// callers handle a single object.
UQuelvanTweenActorColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenActorFadeInOut(UObject* WorldContextObject,
                                                    AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
                                                    float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorFadeInOut>(WorldContextObject, TweenSystem,
                                                                            InTarget, Duration, NumOfLoop);
}

// The scale values are likewise left to the factory. The result is a scale event, not the colour
// event that the fades return, although the argument lists are identical.
UQuelvanTweenActorScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenActorScaleIn(UObject* WorldContextObject,
                                                  AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
                                                  float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorScaleIn>(WorldContextObject, TweenSystem,
                                                                          InTarget, Duration, NumOfLoop);
}

// Has the same signature as CreateTweenActorScaleIn, so naming the wrong factory below would
// compile without a warning. The same holds within each In, Out and InOut group, so compare the
// method and factory names after any edit.
UQuelvanTweenActorScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenActorScaleOut(UObject* WorldContextObject,
                                                   AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
                                                   float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorScaleOut>(WorldContextObject, TweenSystem,
                                                                           InTarget, Duration, NumOfLoop);
}

UQuelvanTweenActorScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenActorScaleInOut(UObject* WorldContextObject,
                                                     AQuelvanTweenSystem* TweenSystem, AActor* InTarget,
                                                     float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorScaleInOut>(WorldContextObject, TweenSystem,
                                                                             InTarget, Duration, NumOfLoop);
}

// ShakeDelta comes last, after Duration and NumOfLoop, whereas CreateTweenActorMoveFromTo puts its
// vectors before them. The order follows the factories, so it cannot be evened out here alone.
UQuelvanTweenActorMoveFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenActorShake(UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem,
                                                AActor* InTarget, float Duration, int32 NumOfLoop,
                                                const FVector& ShakeDelta)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorShake>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop, ShakeDelta);
}

// Both vectors come before the timing values. Zero or negative values for Duration and NumOfLoop
// are not filtered on the way, so the factory sees them as given.
UQuelvanTweenActorMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenActorMoveFromTo(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, AActor* InTarget, const FVector& MoveFrom,
    const FVector& MoveTo, float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenActorMoveFromTo>(
        WorldContextObject, TweenSystem, InTarget, MoveFrom, MoveTo, Duration, NumOfLoop);
}

// The component, not its owning actor, is the target. To fade a whole actor,
// CreateTweenActorFadeIn takes the actor itself.
UQuelvanTweenSceneComponentColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentFadeIn(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget, float Duration,
    int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeIn>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop);
}

UQuelvanTweenSceneComponentColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentFadeOut(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget, float Duration,
    int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeOut>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop);
}

// Returns the colour event of the component family; CreateTweenActorFadeInOut has the same timing
// arguments but its result is of another type.
UQuelvanTweenSceneComponentColorFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentFadeInOut(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget, float Duration,
    int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentFadeInOut>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop);
}

// The caller gives only the timing. CreateTweenSceneComponentScaleFromToWithParam is the way to
// set both ends of the scale, and gives the same event type.
UQuelvanTweenSceneComponentScaleFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentScaleIn(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget, float Duration,
    int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleIn>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop);
}

UQuelvanTweenSceneComponentScaleFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentScaleOut(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget, float Duration,
    int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleOut>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop);
}

UQuelvanTweenSceneComponentScaleFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentScaleInOut(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget, float Duration,
    int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentScaleInOut>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop);
}

// The delta is three-dimensional, as for actors. With a null TweenSystem the call can return null,
// so the result has to be checked before it is used.
UQuelvanTweenSceneComponentMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentShake(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget, float Duration,
    int32 NumOfLoop, const FVector& ShakeDelta)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentShake>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop, ShakeDelta);
}

// The position values are plain vectors and come before Duration, the reverse of the shake above,
// where the vector comes last.
UQuelvanTweenSceneComponentMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenSceneComponentMoveFromTo(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, USceneComponent* InTarget,
    const FVector& MoveFrom, const FVector& MoveTo, float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromTo>(
        WorldContextObject, TweenSystem, InTarget, MoveFrom, MoveTo, Duration, NumOfLoop);
}

// The widget is only the target; a null TweenSystem is still resolved through WorldContextObject.
// If that gives no world, the widget is left alone and null is returned.
UQuelvanTweenWidgetColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetFadeIn(UObject* WorldContextObject,
                                                  AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                                                  float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetFadeIn>(WorldContextObject, TweenSystem,
                                                                          InTarget, Duration, NumOfLoop);
}

UQuelvanTweenWidgetColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetFadeOut(UObject* WorldContextObject,
                                                   AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                                                   float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetFadeOut>(WorldContextObject, TweenSystem,
                                                                           InTarget, Duration, NumOfLoop);
}

// Of the widget fades this is the combined one. It shares its signature with the one-way fades, so
// only the factory named below tells them apart.
UQuelvanTweenWidgetColorFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetFadeInOut(UObject* WorldContextObject,
                                                     AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                                                     float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetFadeInOut>(WorldContextObject, TweenSystem,
                                                                             InTarget, Duration, NumOfLoop);
}

// Returns the widget scale event. The direct From-To version takes FVector2D scales along with a
// Param, while this one needs nothing beyond the timing.
UQuelvanTweenWidgetScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetScaleIn(UObject* WorldContextObject,
                                                   AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                                                   float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetScaleIn>(WorldContextObject, TweenSystem,
                                                                           InTarget, Duration, NumOfLoop);
}

UQuelvanTweenWidgetScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetScaleOut(UObject* WorldContextObject,
                                                    AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                                                    float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetScaleOut>(WorldContextObject, TweenSystem,
                                                                            InTarget, Duration, NumOfLoop);
}

// NumOfLoop is passed on as a single count; whether a loop covers both directions of the scaling
// is decided by the factory and not here.
UQuelvanTweenWidgetScaleFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetScaleInOut(UObject* WorldContextObject,
                                                      AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                                                      float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetScaleInOut>(WorldContextObject, TweenSystem,
                                                                              InTarget, Duration, NumOfLoop);
}

// The widget shake keeps the order of the actor and component ones, with the delta last, but the
// delta is an FVector2D.
UQuelvanTweenWidgetMoveFromToEvent*
UQuelvanTweenSystemProxy::CreateTweenWidgetShake(UObject* WorldContextObject,
                                                 AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
                                                 float Duration, int32 NumOfLoop, const FVector2D& ShakeDelta)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetShake>(
        WorldContextObject, TweenSystem, InTarget, Duration, NumOfLoop, ShakeDelta);
}

UQuelvanTweenWidgetMoveFromToEvent* UQuelvanTweenSystemProxy::CreateTweenWidgetMoveFromTo(
    UObject* WorldContextObject, AQuelvanTweenSystem* TweenSystem, UWidget* InTarget,
    const FVector2D& MoveFrom, const FVector2D& MoveTo, float Duration, int32 NumOfLoop)
{
    return ForwardToSystem<&AQuelvanTweenSystem::CreateTweenWidgetMoveFromTo>(
        WorldContextObject, TweenSystem, InTarget, MoveFrom, MoveTo, Duration, NumOfLoop);
}
