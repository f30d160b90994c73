// The tween factories of AQuelvanTweenSystem: event factories, spline sources, value factories,
// convenience factories and combined factories, each layer built on the one before it.
#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenSystem.h"
#include "QuelvanTweenTargets.h"

namespace
{
using Lib = UQuelvanTweenFunctionLibrary;

// The event factory's steps after the target: made under the system with the tween's name, given both
// parameter sets, and registered as the very last step.
template <typename EventType, typename ParamsType>
EventType* MakeEvent(AQuelvanTweenSystem* System, const FQuelvanTweenEventParameters& param,
                     const ParamsType& paramImpl)
{
    // A TweenEventName of NAME_None lets the engine generate a unique object name. A name given by
    // the caller must be unused under this system, because NewObject handed the name of an
    // existing object with the same outer does not create a second one beside it.
    EventType* Event = NewObject<EventType>(System, EventType::StaticClass(), param.TweenEventName);
    // With no object there is nothing to configure or register, so the system stays as it was and
    // the null travels up unchanged through each factory layer to the caller.
    if (!Event)
    {
        return nullptr;
    }
    // Both parameter sets go in before AddTweenEvent, so whatever the system does on registration
    // meets a fully configured event. Registering first would expose an event with default timing
    // and empty value lists.
    Event->SetTweenEventParam(param);
    Event->TweenEventParamImpl = paramImpl;
    System->AddTweenEvent(Event);
    return Event;
}

// EventType is named by the caller while the target and parameter types are deduced, so one body
// serves actors, scene components and widgets. paramImpl is a non-const reference: the caller's
// own structure holds the target after the call, and reusing it for a second target overwrites the
// first.
template <typename EventType, typename TargetType, typename ParamsType>
EventType* MakeTargetEvent(AQuelvanTweenSystem* System, TargetType* pTarget,
                           const FQuelvanTweenEventParameters& param, ParamsType& paramImpl)
{
    // The target must be stored before MakeEvent passes the structure on, or the event would
    // receive whatever target the structure held earlier. Being a weak pointer, it does not keep
    // the target alive. No check is made here, so a null pTarget still yields a registered event.
    paramImpl.TweenTargetWeakPtr = pTarget;
    return MakeEvent<EventType>(System, param, paramImpl);
}

// The value the target shows from the moment a value factory returns: where the first loop starts.
// PlayModes other than the three known ones start at alpha 0 as Forward does, so they take From too.
template <typename T>
const T& StartingValue(const FQuelvanTweenEventParameters& Param, const T& From, const T& To)
{
    // For From 0 and To 1, Reverse gives 1, while Forward and PingPong give 0. The result is a
    // reference to one of the two arguments, not a new value, so it has to be used while they are
    // still alive.
    return Param.PlayMode == EQuelvanTweenPlayMode::Reverse ? To : From;
}

// A fresh kind parameter set from one start and one end value; everything else keeps its default.
template <typename ParamsType, typename T> ParamsType FromTo(const T& From, const T& To)
{
    // T is deduced from both arguments, so From and To must have exactly the same type; ParamsType
    // appears in no argument and has to be named at the call.
    ParamsType Params;
    // The start and end lists are paired by index. One entry in each makes a single pair: From 2
    // and To 5 become the lists {2} and {5}.
    Params.TweenStartList = {From};
    Params.TweenEndList = {To};
    return Params;
}

// A fade keeps the target's red, green and blue and tweens alpha alone.
template <typename ParamsType> ParamsType Fade(const FLinearColor& Color, float AlphaFrom, float AlphaTo)
{
    // Colour (0.2, 0.4, 0.6, 1) with alphas 0 and 1 gives the start (0.2, 0.4, 0.6, 0) and the end
    // (0.2, 0.4, 0.6, 1). As both ends share red, green and blue, interpolating between them moves
    // alpha alone. The alpha in Color itself is discarded.
    return FromTo<ParamsType>(Color.CopyWithNewOpacity(AlphaFrom), Color.CopyWithNewOpacity(AlphaTo));
}

// Out to Base + Delta and back in the first entry, to Base - Delta in the second.
template <typename ParamsType, typename T> ParamsType Shake(const T& Base, const T& Delta)
{
    // Base 10 and Delta 3 give the starts {10, 10} and the ends {13, 7}. Both lists must stay the
    // same length, since entry i of one belongs to entry i of the other. The swing returns to Base
    // between the two entries when the play mode is PingPong, which the convenience shakes pass.
    ParamsType Params;
    Params.TweenStartList = {Base, Base};
    Params.TweenEndList = {Base + Delta, Base - Delta};
    return Params;
}

// The shared parameters of the convenience factories.
FQuelvanTweenEventParameters Convenience(EQuelvanTweenPlayMode::Type PlayMode, float Duration,
                                         int32 NumOfLoop)
{
    // Fields not assigned below keep the defaults of the structure. Duration and NumOfLoop are
    // passed on as given, without a range check.
    FQuelvanTweenEventParameters Param;
    // No name is chosen here, so MakeEvent lets the engine pick one and any number of convenience
    // tweens can exist side by side under the same system.
    Param.TweenEventName = NAME_None;
    Param.LerpMode = EQuelvanTweenLerpMode::Lerp;
    // The plain Lerp mode is used with no extra parameters, so the list is kept empty.
    Param.LerpModeExtraParameterList.clear();
    Param.PlayMode = PlayMode;
    Param.NumOfLoop = NumOfLoop;
    Param.Duration = Duration;
    // Neither a start delay nor a delay between loops is set. That suits the value factories,
    // which have already put the target at its starting value when they return.
    Param.DelayInit = 0.f;
    Param.DelayLoop = 0.f;
    Param.bPauseOnTweenLoop = false;
    return Param;
}

// Neither of these two modes is Reverse, so whenever a convenience factory reaches StartingValue,
// the From value is the one shown.
constexpr auto Forward = EQuelvanTweenPlayMode::Forward;
constexpr auto PingPong = EQuelvanTweenPlayMode::PingPong;

// The colour structures these factories build keep bSRGB false, and the starting colour is read and
// shown with that same setting: a text render's bytes then come back unchanged, where a read decoded from
// sRGB and written back linear would darken its grey at every fade.
constexpr bool bFactorySRGB = false;

// The FadeBaseColor overloads are chosen by target type, which lets the actor, scene component and
// widget fades share the same sequence of steps. The colour space flag here must remain equal to
// the one ShowColor writes with.
FLinearColor FadeBaseColor(AActor* Actor)
{
    return Lib::GetActorLinearColor(Actor, bFactorySRGB);
}

// Reads a single component, where the actor overload goes through the actor. A USceneComponent
// pointer selects this one at compile time.
FLinearColor FadeBaseColor(USceneComponent* Component)
{
    return Lib::GetSceneComponentLinearColor(Component, bFactorySRGB);
}

// A widget of none of the colour classes reads as opaque white.
FLinearColor FadeBaseColor(UWidget* Widget)
{
    // White is set first because ReadWidgetColor leaves Color alone for a widget it does not
    // recognise. The preset value is then what the caller gets.
    FLinearColor Color = FLinearColor::White;
    QuelvanTween::ReadWidgetColor(Widget, Color);
    return Color;
}

// Counterpart of FadeBaseColor. The value factories call it before they create the event, so the
// starting colour is on the target by the time they return.
void ShowColor(AActor* Actor, const FLinearColor& Color)
{
    Lib::SetActorLinearColor(Actor, Color, bFactorySRGB);
}

// Uses the same flag as the FadeBaseColor overload for components; changing one without the other
// would shift red, green and blue on a fade that is meant to touch alpha alone.
void ShowColor(USceneComponent* Component, const FLinearColor& Color)
{
    Lib::SetSceneComponentLinearColor(Component, Color, bFactorySRGB);
}

// A widget of none of the colour classes keeps its colour.
void ShowColor(UWidget* Widget, const FLinearColor& Color)
{
    QuelvanTween::WriteWidgetColor(Widget, Color);
}

// The base of a shake. An actor without a root has no location of its own: it shakes about the origin
// (its move event writes nothing to it anyway).
FVector ShakeBase(const AActor* Actor)
{
    // The root's relative location is the same space that SetActorRelativeLocation writes in the
    // actor move factory, so a shake and a move of one actor share their coordinates. For an
    // attached actor that means an offset from its parent, not a world position.
    const USceneComponent* Root = Actor->GetRootComponent();
    return Root ? Root->GetRelativeLocation() : FVector::ZeroVector;
}

// Relative to the attach parent, like SetRelativeLocation in the component move factory. A world
// location here would throw an attached component away from its place.
FVector ShakeBase(const USceneComponent* Component)
{
    return Component->GetRelativeLocation();
}

// The render translation is an offset applied on top of the layout position, and it is what
// SetRenderTranslation sets in the widget move factory. A widget that was never shifted therefore
// shakes about (0, 0).
FVector2D ShakeBase(const UWidget* Widget)
{
    return Widget->GetRenderTransform().Translation;
}

// The value factories refuse a target that is null or already destroyed.
bool IsLiveTarget(const UObject* Target)
{
    // IsValid covers both cases in one call: a null pointer, and an object that still occupies
    // memory but has been marked for destruction.
    return IsValid(Target);
}

// The spline-path parameters without a target take the actor's first spline component, when it has one.
void StoreSplineOfActor(FQuelvanTweenEventSplinePathParameters& paramImpl, AActor* pActor)
{
    // When no spline is found, paramImpl is left untouched, so a SplineComponent the caller stored
    // beforehand remains in force rather than being cleared.
    if (USplineComponent* Spline = Lib::FindSplineComponent(pActor))
    {
        paramImpl.SplineComponent = Spline;
    }
}
} // namespace

// Event factories.

UQuelvanTweenActorColorFromToEvent* AQuelvanTweenSystem::CreateTweenActorColorFromToEventWithParam(
    AActor* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorColorFromToParameters& paramImpl)
{
    // The event layer takes finished parameter sets. It neither checks the target nor sets a
    // starting colour itself; CreateTweenActorColorFromToWithParam does both before it ends up
    // here.
    return MakeTargetEvent<UQuelvanTweenActorColorFromToEvent>(this, pTarget, param, paramImpl);
}

// The value lists go through as the caller filled them and may hold several pairs. The shake
// factory relies on this, sending two pairs through this same method.
UQuelvanTweenActorMoveFromToEvent* AQuelvanTweenSystem::CreateTweenActorMoveFromToEventWithParam(
    AActor* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorMoveFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenActorMoveFromToEvent>(this, pTarget, param, paramImpl);
}

// The target is written into paramImpl, so a caller that reuses the structure for another actor
// should refill what differs and may leave the target to this call.
UQuelvanTweenActorRotatorFromToEvent* AQuelvanTweenSystem::CreateTweenActorRotatorFromToEventWithParam(
    AActor* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorRotatorFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenActorRotatorFromToEvent>(this, pTarget, param, paramImpl);
}

UQuelvanTweenActorScaleFromToEvent* AQuelvanTweenSystem::CreateTweenActorScaleFromToEventWithParam(
    AActor* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorScaleFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenActorScaleFromToEvent>(this, pTarget, param, paramImpl);
}

// The path has to be in paramImpl already when this is called. The two spline source factories for
// actors fill it in and then delegate here.
UQuelvanTweenActorMoveSplinePathEvent* AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithParam(
    AActor* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenActorMoveSplinePathEvent>(this, pTarget, param, paramImpl);
}

// Component fades end here as well as plain colour tweens: a fade is an ordinary colour event
// whose two ends differ in alpha.
UQuelvanTweenSceneComponentColorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentColorFromToEventWithParam(
    USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentColorFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenSceneComponentColorFromToEvent>(this, pTarget, param, paramImpl);
}

// Shared by the component move and the component shake. The shake supplies two pairs of locations
// instead of one, and the event type is the same.
UQuelvanTweenSceneComponentMoveFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromToEventWithParam(
    USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenSceneComponentMoveFromToEvent>(this, pTarget, param, paramImpl);
}

UQuelvanTweenSceneComponentRotatorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentRotatorFromToEventWithParam(
    USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentRotatorFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenSceneComponentRotatorFromToEvent>(this, pTarget, param, paramImpl);
}

UQuelvanTweenSceneComponentScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentScaleFromToEventWithParam(
    USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentScaleFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenSceneComponentScaleFromToEvent>(this, pTarget, param, paramImpl);
}

// Expects paramImpl to carry the spline already, as the spline source factories for components
// arrange. The moved component and the component that holds the path are separate inputs.
UQuelvanTweenSceneComponentMoveSplinePathEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithParam(
    USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenSceneComponentMoveSplinePathEvent>(this, pTarget, param, paramImpl);
}

// Widget fades and widget colour tweens both arrive here. Whether the widget belongs to a class
// with a colour is not tested, so the event is created either way.
UQuelvanTweenWidgetColorFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetColorFromToEventWithParam(
    UWidget* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetColorFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenWidgetColorFromToEvent>(this, pTarget, param, paramImpl);
}

// Translations in paramImpl are two-dimensional, and the widget shake passes its two pairs through
// this method too.
UQuelvanTweenWidgetMoveFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetMoveFromToEventWithParam(
    UWidget* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetMoveFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenWidgetMoveFromToEvent>(this, pTarget, param, paramImpl);
}

UQuelvanTweenWidgetRotatorFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetRotatorFromToEventWithParam(
    UWidget* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetRotatorFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenWidgetRotatorFromToEvent>(this, pTarget, param, paramImpl);
}

UQuelvanTweenWidgetScaleFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetScaleFromToEventWithParam(
    UWidget* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetScaleFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenWidgetScaleFromToEvent>(this, pTarget, param, paramImpl);
}

UQuelvanTweenWidgetSheerFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetSheerFromToEventWithParam(
    UWidget* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetSheerFromToParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenWidgetSheerFromToEvent>(this, pTarget, param, paramImpl);
}

// Expects the spline in paramImpl. The widget factories that take an actor or a spline component
// store it there first and then call this method.
UQuelvanTweenWidgetMoveSplinePathEvent* AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithParam(
    UWidget* pTarget, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl)
{
    return MakeTargetEvent<UQuelvanTweenWidgetMoveSplinePathEvent>(this, pTarget, param, paramImpl);
}

// Without a target there is nothing to write into paramImpl, so it is a const reference. The
// caller's structure stays unchanged and a temporary can be passed directly, as
// CreateTweenFloatFromToWithParam does.
UQuelvanTweenFloatEvent*
AQuelvanTweenSystem::CreateTweenFloatEventWithParam(const FQuelvanTweenEventParameters& param,
                                                    const FQuelvanTweenEventFloatParameters& paramImpl)
{
    return MakeEvent<UQuelvanTweenFloatEvent>(this, param, paramImpl);
}

UQuelvanTweenVectorEvent*
AQuelvanTweenSystem::CreateTweenVectorEventWithParam(const FQuelvanTweenEventParameters& param,
                                                     const FQuelvanTweenEventVectorParameters& paramImpl)
{
    return MakeEvent<UQuelvanTweenVectorEvent>(this, param, paramImpl);
}

// The parameter type has Widget in its name, yet no widget is stored: the event goes through
// MakeEvent, which knows no target.
UQuelvanTweenVector2DEvent* AQuelvanTweenSystem::CreateTweenVector2DEventWithParam(
    const FQuelvanTweenEventParameters& param, const FQuelvanTweenEventWidgetVector2DParameters& paramImpl)
{
    return MakeEvent<UQuelvanTweenVector2DEvent>(this, param, paramImpl);
}

UQuelvanTweenRotatorEvent*
AQuelvanTweenSystem::CreateTweenRotatorEventWithParam(const FQuelvanTweenEventParameters& param,
                                                      const FQuelvanTweenEventRotatorParameters& paramImpl)
{
    return MakeEvent<UQuelvanTweenRotatorEvent>(this, param, paramImpl);
}

UQuelvanTweenLinearColorEvent* AQuelvanTweenSystem::CreateTweenLinearColorEventWithParam(
    const FQuelvanTweenEventParameters& param, const FQuelvanTweenEventLinearColorParameters& paramImpl)
{
    return MakeEvent<UQuelvanTweenLinearColorEvent>(this, param, paramImpl);
}

// paramImpl is const here, so the spline has to be in SplineComponent before the call. The two
// spline source factories without a target take a non-const structure for that reason.
UQuelvanTweenSplinePathEvent* AQuelvanTweenSystem::CreateTweenSplinePathEventWithParam(
    const FQuelvanTweenEventParameters& param, const FQuelvanTweenEventSplinePathParameters& paramImpl)
{
    return MakeEvent<UQuelvanTweenSplinePathEvent>(this, param, paramImpl);
}

// Written out instead of using MakeEvent, which needs a kind parameter set to assign and names the
// object after the tween. The tween's own name still reaches the event inside param.
UQuelvanTweenEvent*
AQuelvanTweenSystem::CreateTweenEventWithParameter(const FQuelvanTweenEventParameters& param)
{
    // The base event has no kind parameters, and its object name is always the engine's choice.
    UQuelvanTweenEvent* Event = NewObject<UQuelvanTweenEvent>(this);
    // Same contract as MakeEvent: on failure nothing is registered and the caller gets null.
    if (!Event)
    {
        return nullptr;
    }
    // The parameters are set before registration here too, so the system never receives this event
    // in an unconfigured state.
    Event->SetTweenEventParam(param);
    AddTweenEvent(Event);
    return Event;
}

// Spline sources.

UQuelvanTweenActorMoveSplinePathEvent*
AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
    AActor* pTarget, AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl)
{
    // The spline source is resolved into paramImpl first, because the call below hands paramImpl
    // to the event. In the opposite order the event would be registered without this spline. The
    // change stays visible in the caller's structure.
    Lib::SetTweenActorSplineComponentByActor(paramImpl, pActorWithSplineComponent);
    return CreateTweenActorMoveSplinePathEventWithParam(pTarget, param, paramImpl);
}

UQuelvanTweenActorMoveSplinePathEvent*
AQuelvanTweenSystem::CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam(
    AActor* pTarget, USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl)
{
    // Takes the component directly, which suits an actor that carries several splines, where a
    // lookup through the actor leaves the choice to the library.
    Lib::SetTweenActorSplineComponentByComponent(paramImpl, pSplineComponent);
    return CreateTweenActorMoveSplinePathEventWithParam(pTarget, param, paramImpl);
}

UQuelvanTweenSceneComponentMoveSplinePathEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam(
    USceneComponent* pTarget, AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl)
{
    // pTarget is the component that moves and pActorWithSplineComponent merely supplies the path.
    // The two need not belong to the same actor.
    Lib::SetTweenSceneComponentSplineComponentByActor(paramImpl, pActorWithSplineComponent);
    return CreateTweenSceneComponentMoveSplinePathEventWithParam(pTarget, param, paramImpl);
}

UQuelvanTweenSceneComponentMoveSplinePathEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam(
    USceneComponent* pTarget, USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl)
{
    // The spline must be stored before delegating, for the event is built from paramImpl as it
    // stands at that moment.
    Lib::SetTweenSceneComponentSplineComponentByComponent(paramImpl, pSplineComponent);
    return CreateTweenSceneComponentMoveSplinePathEventWithParam(pTarget, param, paramImpl);
}

UQuelvanTweenWidgetMoveSplinePathEvent*
AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam(
    UWidget* pTarget, AActor* pWidgetWithSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl)
{
    // Despite its name, pWidgetWithSplineComponent is an actor: the path comes from an actor while
    // the thing moved along it is a widget.
    Lib::SetTweenWidgetSplineComponentByActor(paramImpl, pWidgetWithSplineComponent);
    return CreateTweenWidgetMoveSplinePathEventWithParam(pTarget, param, paramImpl);
}

UQuelvanTweenWidgetMoveSplinePathEvent*
AQuelvanTweenSystem::CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
    UWidget* pTarget, USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl)
{
    // Two things end up in the caller's paramImpl by the time this returns: the spline from this
    // line and the target from the event factory.
    Lib::SetTweenWidgetSplineComponentByComponent(paramImpl, pSplineComponent);
    return CreateTweenWidgetMoveSplinePathEventWithParam(pTarget, param, paramImpl);
}

UQuelvanTweenSplinePathEvent* AQuelvanTweenSystem::CreateTweenSplinePathEventWithParamWithSplineActorAndParam(
    AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSplinePathParameters& paramImpl)
{
    // If the actor has no spline, the event is still created, with whatever SplineComponent the
    // caller's paramImpl already held.
    StoreSplineOfActor(paramImpl, pActorWithSplineComponent);
    return CreateTweenSplinePathEventWithParam(param, paramImpl);
}

UQuelvanTweenSplinePathEvent*
AQuelvanTweenSystem::CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
    USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
    FQuelvanTweenEventSplinePathParameters& paramImpl)
{
    // The assignment is unconditional, so a null pSplineComponent replaces a spline already in
    // paramImpl. The variant that takes an actor keeps the old one when it finds none.
    paramImpl.SplineComponent = pSplineComponent;
    return CreateTweenSplinePathEventWithParam(param, paramImpl);
}

// Value factories of actors.

UQuelvanTweenActorColorFromToEvent* AQuelvanTweenSystem::CreateTweenActorColorFromToWithParam(
    AActor* InTarget, const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom,
    const FLinearColor& ColorTo)
{
    // The check comes before anything else, since the next step already uses the target. A refused
    // target means null is returned with no event made and none registered.
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The starting colour is applied now rather than left to the first update, so the actor does
    // not show its old colour in between. From red to blue, Reverse turns it blue at once.
    ShowColor(InTarget, StartingValue(Param, ColorFrom, ColorTo));
    // Params has to be a named variable: the event factory takes a non-const reference in order to
    // store the target, and a temporary cannot bind to that.
    auto Params = FromTo<FQuelvanTweenEventActorColorFromToParameters>(ColorFrom, ColorTo);
    return CreateTweenActorColorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenActorMoveFromToEvent*
AQuelvanTweenSystem::CreateTweenActorMoveFromToWithParam(AActor* InTarget,
                                                         const FQuelvanTweenEventParameters& Param,
                                                         const FVector& MoveFrom, const FVector& MoveTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The actor jumps straight to its starting point in the space of its parent. Moving from (0,
    // 0, 0) to (100, 0, 0) with Reverse, it stands at (100, 0, 0) when this returns. No sweep is
    // requested, so obstacles do not stop the jump.
    InTarget->SetActorRelativeLocation(StartingValue(Param, MoveFrom, MoveTo));
    auto Params = FromTo<FQuelvanTweenEventActorMoveFromToParameters>(MoveFrom, MoveTo);
    return CreateTweenActorMoveFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenActorRotatorFromToEvent* AQuelvanTweenSystem::CreateTweenActorRotatorFromToWithParam(
    AActor* InTarget, const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom,
    const FRotator& RotateTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The rotators are used as given, without normalising at this level: a yaw from 0 to 720
    // enters the parameter lists as 720.
    InTarget->SetActorRelativeRotation(StartingValue(Param, RotateFrom, RotateTo));
    auto Params = FromTo<FQuelvanTweenEventActorRotatorFromToParameters>(RotateFrom, RotateTo);
    return CreateTweenActorRotatorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenActorScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenActorScaleFromToWithParam(AActor* InTarget,
                                                          const FQuelvanTweenEventParameters& Param,
                                                          const FVector& ScaleFrom, const FVector& ScaleTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The scale is set outright and is not multiplied by the one the actor had. An actor of scale
    // 2 tweened from 1 to 3 drops to 1 at once.
    InTarget->SetActorRelativeScale3D(StartingValue(Param, ScaleFrom, ScaleTo));
    auto Params = FromTo<FQuelvanTweenEventActorScaleFromToParameters>(ScaleFrom, ScaleTo);
    return CreateTweenActorScaleFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenActorColorFromToEvent* AQuelvanTweenSystem::CreateTweenActorFadeFromToWithParam(
    AActor* InTarget, const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The colour is read once and feeds both the colour shown and the tween's two ends, so their
    // red, green and blue agree. The actor's current alpha plays no part: at alpha 0.5, a forward
    // fade from 0 to 1 makes it drop to 0 first.
    const FLinearColor Color = FadeBaseColor(InTarget);
    // StartingValue works on the bare alphas here, and the result is put into the colour just
    // read. With 0 to 1 and Reverse, the actor is shown at alpha 1.
    ShowColor(InTarget, Color.CopyWithNewOpacity(StartingValue(Param, AlphaFrom, AlphaTo)));
    auto Params = Fade<FQuelvanTweenEventActorColorFromToParameters>(Color, AlphaFrom, AlphaTo);
    return CreateTweenActorColorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenActorMoveFromToEvent* AQuelvanTweenSystem::CreateTweenActorShakeWithParam(
    AActor* InTarget, const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The base is sampled now and fixed for the life of the tween, so moving the actor later does
    // not move the centre of the shake. Nothing is written to the actor, because with Forward or
    // PingPong the first pair starts at the place where it already stands.
    auto Params = Shake<FQuelvanTweenEventActorMoveFromToParameters>(ShakeBase(InTarget), ShakeDelta);
    return CreateTweenActorMoveFromToEventWithParam(InTarget, Param, Params);
}

// Value factories of scene components.

UQuelvanTweenSceneComponentColorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentColorFromToWithParam(USceneComponent* InTarget,
                                                                   const FQuelvanTweenEventParameters& Param,
                                                                   const FLinearColor& ColorFrom,
                                                                   const FLinearColor& ColorTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // Affects this component alone, while the actor version hands the whole actor to the library.
    ShowColor(InTarget, StartingValue(Param, ColorFrom, ColorTo));
    auto Params = FromTo<FQuelvanTweenEventSceneComponentColorFromToParameters>(ColorFrom, ColorTo);
    return CreateTweenSceneComponentColorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenSceneComponentMoveFromToEvent* AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromToWithParam(
    USceneComponent* InTarget, const FQuelvanTweenEventParameters& Param, const FVector& MoveFrom,
    const FVector& MoveTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The location is relative to the attach parent, so a component moved to (0, 0, 0) lands on
    // its parent's origin and not on the world's.
    InTarget->SetRelativeLocation(StartingValue(Param, MoveFrom, MoveTo));
    auto Params = FromTo<FQuelvanTweenEventSceneComponentMoveFromToParameters>(MoveFrom, MoveTo);
    return CreateTweenSceneComponentMoveFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenSceneComponentRotatorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentRotatorFromToWithParam(
    USceneComponent* InTarget, const FQuelvanTweenEventParameters& Param, const FRotator& RotateFrom,
    const FRotator& RotateTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // Sets the starting rotation relative to the attach parent. The same pair, unchanged, then
    // goes into the lists, so what is shown and where the tween starts agree.
    InTarget->SetRelativeRotation(StartingValue(Param, RotateFrom, RotateTo));
    auto Params = FromTo<FQuelvanTweenEventSceneComponentRotatorFromToParameters>(RotateFrom, RotateTo);
    return CreateTweenSceneComponentRotatorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenSceneComponentScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentScaleFromToWithParam(USceneComponent* InTarget,
                                                                   const FQuelvanTweenEventParameters& Param,
                                                                   const FVector& ScaleFrom,
                                                                   const FVector& ScaleTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // Scale is relative to the parent as well: a component at relative scale 1 under a parent of
    // scale 2 still appears at twice its size.
    InTarget->SetRelativeScale3D(StartingValue(Param, ScaleFrom, ScaleTo));
    auto Params = FromTo<FQuelvanTweenEventSceneComponentScaleFromToParameters>(ScaleFrom, ScaleTo);
    return CreateTweenSceneComponentScaleFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenSceneComponentColorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentFadeFromToWithParam(USceneComponent* InTarget,
                                                                  const FQuelvanTweenEventParameters& Param,
                                                                  float AlphaFrom, float AlphaTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // Red, green and blue are captured at this moment. A colour change made on the component while
    // the fade runs is not taken into the fade's two ends.
    const FLinearColor Color = FadeBaseColor(InTarget);
    ShowColor(InTarget, Color.CopyWithNewOpacity(StartingValue(Param, AlphaFrom, AlphaTo)));
    auto Params = Fade<FQuelvanTweenEventSceneComponentColorFromToParameters>(Color, AlphaFrom, AlphaTo);
    return CreateTweenSceneComponentColorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenSceneComponentMoveFromToEvent* AQuelvanTweenSystem::CreateTweenSceneComponentShakeWithParam(
    USceneComponent* InTarget, const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The centre is where the component stands now. Created while another move is under way, the
    // shake takes the position of that instant: if the component is at 12 on its way from 10 to
    // 20, it shakes about 12.
    auto Params =
        Shake<FQuelvanTweenEventSceneComponentMoveFromToParameters>(ShakeBase(InTarget), ShakeDelta);
    return CreateTweenSceneComponentMoveFromToEventWithParam(InTarget, Param, Params);
}

// Value factories of widgets.

UQuelvanTweenWidgetColorFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetColorFromToWithParam(
    UWidget* InTarget, const FQuelvanTweenEventParameters& Param, const FLinearColor& ColorFrom,
    const FLinearColor& ColorTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // For a widget of none of the colour classes this changes nothing, and the event is created
    // and registered regardless.
    ShowColor(InTarget, StartingValue(Param, ColorFrom, ColorTo));
    auto Params = FromTo<FQuelvanTweenEventWidgetColorFromToParameters>(ColorFrom, ColorTo);
    return CreateTweenWidgetColorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenWidgetMoveFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetMoveFromToWithParam(UWidget* InTarget,
                                                          const FQuelvanTweenEventParameters& Param,
                                                          const FVector2D& MoveFrom, const FVector2D& MoveTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // Render translation shifts the widget without touching its layout slot, so (0, 0) means the
    // laid-out position and neighbouring widgets do not move.
    InTarget->SetRenderTranslation(StartingValue(Param, MoveFrom, MoveTo));
    auto Params = FromTo<FQuelvanTweenEventWidgetMoveFromToParameters>(MoveFrom, MoveTo);
    return CreateTweenWidgetMoveFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenWidgetRotatorFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetRotatorFromToWithParam(
    UWidget* InTarget, const FQuelvanTweenEventParameters& Param, float RotateFrom, float RotateTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // A widget turns in its plane, so a single angle in degrees replaces the rotator used for
    // actors and components. T is deduced as float for both this call and FromTo.
    InTarget->SetRenderTransformAngle(StartingValue(Param, RotateFrom, RotateTo));
    auto Params = FromTo<FQuelvanTweenEventWidgetRotatorFromToParameters>(RotateFrom, RotateTo);
    return CreateTweenWidgetRotatorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenWidgetScaleFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetScaleFromToWithParam(
    UWidget* InTarget, const FQuelvanTweenEventParameters& Param, const FVector2D& ScaleFrom,
    const FVector2D& ScaleTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // This is the render scale, which is applied after layout: (1, 1) is the laid-out size, and
    // scaling to (0, 0) hides the widget while its slot keeps its space.
    InTarget->SetRenderScale(StartingValue(Param, ScaleFrom, ScaleTo));
    auto Params = FromTo<FQuelvanTweenEventWidgetScaleFromToParameters>(ScaleFrom, ScaleTo);
    return CreateTweenWidgetScaleFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenWidgetSheerFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetSheerFromToWithParam(
    UWidget* InTarget, const FQuelvanTweenEventParameters& Param, const FVector2D& SheerFrom,
    const FVector2D& SheerTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The engine spells this property Shear, while the tween types here spell it Sheer. Both refer
    // to the same part of the render transform, where (0, 0) means no slant.
    InTarget->SetRenderShear(StartingValue(Param, SheerFrom, SheerTo));
    auto Params = FromTo<FQuelvanTweenEventWidgetSheerFromToParameters>(SheerFrom, SheerTo);
    return CreateTweenWidgetSheerFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenWidgetColorFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetFadeFromToWithParam(
    UWidget* InTarget, const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // For a widget without a colour class the base is opaque white, so the tween's two ends are
    // white with AlphaFrom and AlphaTo, and ShowColor leaves the widget as it is.
    const FLinearColor Color = FadeBaseColor(InTarget);
    ShowColor(InTarget, Color.CopyWithNewOpacity(StartingValue(Param, AlphaFrom, AlphaTo)));
    auto Params = Fade<FQuelvanTweenEventWidgetColorFromToParameters>(Color, AlphaFrom, AlphaTo);
    return CreateTweenWidgetColorFromToEventWithParam(InTarget, Param, Params);
}

UQuelvanTweenWidgetMoveFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetShakeWithParam(
    UWidget* InTarget, const FQuelvanTweenEventParameters& Param, const FVector2D& ShakeDelta)
{
    if (!IsLiveTarget(InTarget))
    {
        return nullptr;
    }
    // The offset already on the widget is the centre: with a translation of (5, 0) and a delta of
    // (3, 0), the two ends are (8, 0) and (2, 0).
    auto Params = Shake<FQuelvanTweenEventWidgetMoveFromToParameters>(ShakeBase(InTarget), ShakeDelta);
    return CreateTweenWidgetMoveFromToEventWithParam(InTarget, Param, Params);
}

// Value factories without a target.

UQuelvanTweenFloatEvent*
AQuelvanTweenSystem::CreateTweenFloatFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                     float TweenFrom, float TweenTo)
{
    // With no target there is no live check and no starting value to show, so null comes back only
    // when the event object could not be made. The temporary from FromTo may be passed directly
    // because the parameter is const.
    return CreateTweenFloatEventWithParam(Param,
                                          FromTo<FQuelvanTweenEventFloatParameters>(TweenFrom, TweenTo));
}

UQuelvanTweenVectorEvent*
AQuelvanTweenSystem::CreateTweenVectorFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                      const FVector& TweenFrom, const FVector& TweenTo)
{
    return CreateTweenVectorEventWithParam(Param,
                                           FromTo<FQuelvanTweenEventVectorParameters>(TweenFrom, TweenTo));
}

UQuelvanTweenVector2DEvent*
AQuelvanTweenSystem::CreateTweenVector2DFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                        const FVector2D& TweenFrom, const FVector2D& TweenTo)
{
    return CreateTweenVector2DEventWithParam(
        Param, FromTo<FQuelvanTweenEventWidgetVector2DParameters>(TweenFrom, TweenTo));
}

UQuelvanTweenRotatorEvent*
AQuelvanTweenSystem::CreateTweenRotatorFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                       const FRotator& TweenFrom, const FRotator& TweenTo)
{
    // The two rotators enter the lists as passed, so angles beyond a full turn are not reduced on
    // the way to the event.
    return CreateTweenRotatorEventWithParam(Param,
                                            FromTo<FQuelvanTweenEventRotatorParameters>(TweenFrom, TweenTo));
}

UQuelvanTweenLinearColorEvent* AQuelvanTweenSystem::CreateTweenLinearColorFromToWithParam(
    const FQuelvanTweenEventParameters& Param, const FLinearColor& TweenFrom, const FLinearColor& TweenTo)
{
    // No colour space flag is involved at this point, because the colours are neither read from
    // nor shown on an object.
    return CreateTweenLinearColorEventWithParam(
        Param, FromTo<FQuelvanTweenEventLinearColorParameters>(TweenFrom, TweenTo));
}

// Convenience factories of actors.

UQuelvanTweenActorColorFromToEvent*
AQuelvanTweenSystem::CreateTweenActorFadeIn(AActor* InTarget, float Duration, int32 NumOfLoop)
{
    // The actor is already at alpha 0 when this returns, then rises to 1. For a target that is
    // null or destroyed the result is null.
    return CreateTweenActorFadeFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop), 0.f, 1.f);
}

UQuelvanTweenActorColorFromToEvent*
AQuelvanTweenSystem::CreateTweenActorFadeOut(AActor* InTarget, float Duration, int32 NumOfLoop)
{
    // PingPong brings the actor back: alpha runs from 1 to 0 and then returns to 1. A caller who
    // wants it to remain invisible can use CreateTweenActorFadeFromToWithParam with Forward.
    return CreateTweenActorFadeFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop), 1.f,
                                               0.f);
}

UQuelvanTweenActorColorFromToEvent*
AQuelvanTweenSystem::CreateTweenActorFadeInOut(AActor* InTarget, float Duration, int32 NumOfLoop)
{
    // The mirror image of the fade-out above, with the same mode and swapped alphas: the actor
    // starts at 0, peaks at 1 and goes back to 0.
    return CreateTweenActorFadeFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop), 0.f,
                                               1.f);
}

UQuelvanTweenActorScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenActorScaleIn(AActor* InTarget, float Duration, int32 NumOfLoop)
{
    // The end value is a fixed scale of one, not the scale the actor had. An actor of scale 2
    // snaps to 0 and grows to 1, so its former scale must be restored by the caller.
    return CreateTweenActorScaleFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                FVector::ZeroVector, FVector::OneVector);
}

UQuelvanTweenActorScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenActorScaleOut(AActor* InTarget, float Duration, int32 NumOfLoop)
{
    // Forward, unlike the actor's fade-out, so the scale runs to zero without a way back. The
    // actor is set to scale one first, whatever scale it had.
    return CreateTweenActorScaleFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                FVector::OneVector, FVector::ZeroVector);
}

UQuelvanTweenActorScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenActorScaleInOut(AActor* InTarget, float Duration, int32 NumOfLoop)
{
    // Starts at zero, grows to one and shrinks again, so the actor is not left visible at the end
    // of a full swing.
    return CreateTweenActorScaleFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop),
                                                FVector::ZeroVector, FVector::OneVector);
}

UQuelvanTweenActorMoveFromToEvent* AQuelvanTweenSystem::CreateTweenActorShake(AActor* InTarget,
                                                                              float Duration, int32 NumOfLoop,
                                                                              const FVector& ShakeDelta)
{
    // PingPong is what brings each of the two swings back to the base. With Forward, the location
    // would jump from Base + ShakeDelta back to the base at the start of the second entry.
    return CreateTweenActorShakeWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop), ShakeDelta);
}

UQuelvanTweenActorMoveFromToEvent*
AQuelvanTweenSystem::CreateTweenActorMoveFromTo(AActor* InTarget, const FVector& MoveFrom,
                                                const FVector& MoveTo, float Duration, int32 NumOfLoop)
{
    // MoveFrom is applied at once, so pass the actor's present relative location to avoid a
    // visible jump at the start.
    return CreateTweenActorMoveFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop), MoveFrom,
                                               MoveTo);
}

// Convenience factories of scene components.

UQuelvanTweenSceneComponentColorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentFadeIn(USceneComponent* InTarget, float Duration,
                                                     int32 NumOfLoop)
{
    // Reads the component's colour, shows it at alpha 0 and tweens to 1, leaving red, green and
    // blue as they were.
    return CreateTweenSceneComponentFadeFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                        0.f, 1.f);
}

UQuelvanTweenSceneComponentColorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentFadeOut(USceneComponent* InTarget, float Duration,
                                                      int32 NumOfLoop)
{
    // Returns to alpha 1 on the way back, in line with the actor version and in contrast to the
    // widget one.
    return CreateTweenSceneComponentFadeFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop),
                                                        1.f, 0.f);
}

UQuelvanTweenSceneComponentColorFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentFadeInOut(USceneComponent* InTarget, float Duration,
                                                        int32 NumOfLoop)
{
    return CreateTweenSceneComponentFadeFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop),
                                                        0.f, 1.f);
}

UQuelvanTweenSceneComponentScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentScaleIn(USceneComponent* InTarget, float Duration,
                                                      int32 NumOfLoop)
{
    // Ends at a relative scale of one in all axes, so a component with an uneven scale such as (1,
    // 2, 1) loses its proportions.
    return CreateTweenSceneComponentScaleFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                         FVector::ZeroVector, FVector::OneVector);
}

UQuelvanTweenSceneComponentScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentScaleOut(USceneComponent* InTarget, float Duration,
                                                       int32 NumOfLoop)
{
    // The component is first set to scale one and then shrinks to zero and stays there, Forward
    // having no return leg.
    return CreateTweenSceneComponentScaleFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                         FVector::OneVector, FVector::ZeroVector);
}

UQuelvanTweenSceneComponentScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentScaleInOut(USceneComponent* InTarget, float Duration,
                                                         int32 NumOfLoop)
{
    return CreateTweenSceneComponentScaleFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop),
                                                         FVector::ZeroVector, FVector::OneVector);
}

UQuelvanTweenSceneComponentMoveFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentShake(USceneComponent* InTarget, float Duration,
                                                    int32 NumOfLoop, const FVector& ShakeDelta)
{
    // ShakeDelta is in the parent's space. A delta of (0, 0, 4) on a component at height 10 swings
    // it to 14 and back, then to 6 and back.
    return CreateTweenSceneComponentShakeWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop),
                                                   ShakeDelta);
}

UQuelvanTweenSceneComponentMoveFromToEvent*
AQuelvanTweenSystem::CreateTweenSceneComponentMoveFromTo(USceneComponent* InTarget, const FVector& MoveFrom,
                                                         const FVector& MoveTo, float Duration,
                                                         int32 NumOfLoop)
{
    // Both locations are relative to the attach parent. They are absolute points in that space,
    // not offsets from where the component stands.
    return CreateTweenSceneComponentMoveFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                        MoveFrom, MoveTo);
}

// Convenience factories of widgets.

UQuelvanTweenWidgetColorFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetFadeIn(UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    // A widget whose colour cannot be read still gets an event, although its look does not change.
    return CreateTweenWidgetFadeFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop), 0.f,
                                                1.f);
}

UQuelvanTweenWidgetColorFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetFadeOut(UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    // Unlike the actor and scene-component fade-outs, the widget's stays out.
    return CreateTweenWidgetFadeFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop), 1.f,
                                                0.f);
}

UQuelvanTweenWidgetColorFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetFadeInOut(UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    // PingPong returns the widget to alpha 0, so it fades in and out again within one swing.
    return CreateTweenWidgetFadeFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop), 0.f,
                                                1.f);
}

UQuelvanTweenWidgetScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetScaleIn(UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    // Scales the rendering alone, so the widget's slot has its full size from the start and the
    // layout does not shift while the widget grows.
    return CreateTweenWidgetScaleFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                 FVector2D(0.f, 0.f), FVector2D(1.f, 1.f));
}

UQuelvanTweenWidgetScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetScaleOut(UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    // Uses Forward, as the widget fade-out does, so the widget remains at scale zero afterwards.
    return CreateTweenWidgetScaleFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop),
                                                 FVector2D(1.f, 1.f), FVector2D(0.f, 0.f));
}

UQuelvanTweenWidgetScaleFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetScaleInOut(UWidget* InTarget, float Duration, int32 NumOfLoop)
{
    return CreateTweenWidgetScaleFromToWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop),
                                                 FVector2D(0.f, 0.f), FVector2D(1.f, 1.f));
}

UQuelvanTweenWidgetMoveFromToEvent* AQuelvanTweenSystem::CreateTweenWidgetShake(UWidget* InTarget,
                                                                                float Duration,
                                                                                int32 NumOfLoop,
                                                                                const FVector2D& ShakeDelta)
{
    // The delta is added to and subtracted from the current render translation, so an offset given
    // to the widget beforehand is kept as the centre.
    return CreateTweenWidgetShakeWithParam(InTarget, Convenience(PingPong, Duration, NumOfLoop), ShakeDelta);
}

UQuelvanTweenWidgetMoveFromToEvent*
AQuelvanTweenSystem::CreateTweenWidgetMoveFromTo(UWidget* InTarget, const FVector2D& MoveFrom,
                                                 const FVector2D& MoveTo, float Duration, int32 NumOfLoop)
{
    // MoveFrom and MoveTo are render translations. To slide a widget into its laid-out place from
    // 200 units to the left, pass (-200, 0) and (0, 0).
    return CreateTweenWidgetMoveFromToWithParam(InTarget, Convenience(Forward, Duration, NumOfLoop), MoveFrom,
                                                MoveTo);
}

// Combined factories.

void AQuelvanTweenSystem::CreateTweenActorEventWithParam(
    AActor* pTarget, FQuelvanTweenEventActorParameters& params,
    UQuelvanTweenActorMoveFromToEvent*& OutMoveEvent, UQuelvanTweenActorRotatorFromToEvent*& OutRotateEvent,
    UQuelvanTweenActorScaleFromToEvent*& OutScaleEvent, UQuelvanTweenActorColorFromToEvent*& OutColorEvent)
{
    // The four parts are independent, each with its own flag, timing and values, so a move may
    // last longer than the fade beside it. An output pointer is written only when its flag is set;
    // otherwise it keeps the caller's value, so callers should initialise all four to null.
    if (params.bMoveFromTo)
    {
        OutMoveEvent = CreateTweenActorMoveFromToEventWithParam(pTarget, params.MoveFromToParam,
                                                                params.MoveFromToParamImpl);
    }
    // These calls go to the event layer directly, so the target is not checked for being alive and
    // no starting value is shown on it, unlike with the value factories.
    if (params.bRotateFromTo)
    {
        OutRotateEvent = CreateTweenActorRotatorFromToEventWithParam(pTarget, params.RotatorFromToParam,
                                                                     params.RotatorFromToParamImpl);
    }
    if (params.bScaleFromTo)
    {
        OutScaleEvent = CreateTweenActorScaleFromToEventWithParam(pTarget, params.ScaleFromToParam,
                                                                  params.ScaleFromToParamImpl);
    }
    // Asking for several parts registers that many separate events, move first and colour last.
    // params is non-const because each part that is used gets the target written into its own
    // parameter set.
    if (params.bColorFromTo)
    {
        OutColorEvent = CreateTweenActorColorFromToEventWithParam(pTarget, params.ColorFromToParam,
                                                                  params.ColorFromToParamImpl);
    }
}

void AQuelvanTweenSystem::CreateTweenSceneComponentEventWithParam(
    USceneComponent* pTarget, FQuelvanTweenEventSceneComponentParameters& params,
    UQuelvanTweenSceneComponentMoveFromToEvent*& OutMoveEvent,
    UQuelvanTweenSceneComponentRotatorFromToEvent*& OutRotateEvent,
    UQuelvanTweenSceneComponentScaleFromToEvent*& OutScaleEvent,
    UQuelvanTweenSceneComponentColorFromToEvent*& OutColorEvent)
{
    // Follows the actor version part by part. With bMoveFromTo alone set, one event is registered
    // and the other three output pointers are not touched.
    if (params.bMoveFromTo)
    {
        OutMoveEvent = CreateTweenSceneComponentMoveFromToEventWithParam(pTarget, params.MoveFromToParam,
                                                                         params.MoveFromToParamImpl);
    }
    if (params.bRotateFromTo)
    {
        OutRotateEvent = CreateTweenSceneComponentRotatorFromToEventWithParam(
            pTarget, params.RotatorFromToParam, params.RotatorFromToParamImpl);
    }
    if (params.bScaleFromTo)
    {
        OutScaleEvent = CreateTweenSceneComponentScaleFromToEventWithParam(pTarget, params.ScaleFromToParam,
                                                                           params.ScaleFromToParamImpl);
    }
    // The colour lists in params are used as supplied. A fade made this way needs the component's
    // red, green and blue filled in by the caller, for nothing is read from the component here.
    if (params.bColorFromTo)
    {
        OutColorEvent = CreateTweenSceneComponentColorFromToEventWithParam(pTarget, params.ColorFromToParam,
                                                                           params.ColorFromToParamImpl);
    }
}

void AQuelvanTweenSystem::CreateTweenWidgetEventWithParam(
    UWidget* pTarget, FQuelvanTweenEventWidgetParameters& params,
    UQuelvanTweenWidgetMoveFromToEvent*& OutMoveEvent, UQuelvanTweenWidgetRotatorFromToEvent*& OutRotateEvent,
    UQuelvanTweenWidgetScaleFromToEvent*& OutScaleEvent, UQuelvanTweenWidgetSheerFromToEvent*& OutSheerEvent,
    UQuelvanTweenWidgetColorFromToEvent*& OutColorEvent)
{
    // Widgets have a fifth part, the shear, with its own flag and output pointer. As above, the
    // outputs of parts not requested keep whatever the caller put there.
    if (params.bMoveFromTo)
    {
        OutMoveEvent = CreateTweenWidgetMoveFromToEventWithParam(pTarget, params.MoveFromToParam,
                                                                 params.MoveFromToParamImpl);
    }
    if (params.bRotateFromTo)
    {
        OutRotateEvent = CreateTweenWidgetRotatorFromToEventWithParam(pTarget, params.RotatorFromToParam,
                                                                      params.RotatorFromToParamImpl);
    }
    if (params.bScaleFromTo)
    {
        OutScaleEvent = CreateTweenWidgetScaleFromToEventWithParam(pTarget, params.ScaleFromToParam,
                                                                   params.ScaleFromToParamImpl);
    }
    // Move, rotation, scale and shear are separate parts of the widget's render transform, so
    // these events can run together without describing the same value.
    if (params.bSheerFromTo)
    {
        OutSheerEvent = CreateTweenWidgetSheerFromToEventWithParam(pTarget, params.SheerFromToParam,
                                                                   params.SheerFromToParamImpl);
    }
    if (params.bColorFromTo)
    {
        OutColorEvent = CreateTweenWidgetColorFromToEventWithParam(pTarget, params.ColorFromToParam,
                                                                   params.ColorFromToParamImpl);
    }
}
