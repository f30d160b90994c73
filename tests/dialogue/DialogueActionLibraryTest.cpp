// The tween bridge: one row per function, each checked for the tween it makes (its class, the scene's
// tween system as outer, its target), its place in the dialogue event's tween list, and the null rules;
// then a dialogue event that waits for its tweens, and spline arguments passed on as they are.
#include "DialogueFixture.h"

#include "PrimitiveRootActor.h"
#include "QuelvanDialogueActionLibrary.h"
#include "QuelvanSpline.h"

#include <tuple>

namespace
{
using FC = FLinearColor;
using FV = FVector;
using FV2 = FVector2D;
using FR = FRotator;

// Which object of FBridgeArgs a bridge function animates. None marks the tweens that work on a
// bare value or spline: for them CheckBridgeRow expects no target pointer at all and leaves out
// the call with a missing target.
enum class ETarget
{
    None,
    Actor,
    Component,
    Widget,
};

// What a bridge function is called with; each row names the parts it passes.
struct FBridgeArgs
{
    // The struct owns none of the objects it points to. A copy shares the objects but has its own
    // pointers and parameter structs, which lets CheckBridgeRow clear one part of a copy without
    // touching the rest.
    AQuelvanDialogueScene* Scene = nullptr;
    UQuelvanDialogueEvent* Event = nullptr;
    AActor* Actor = nullptr;
    USceneComponent* Component = nullptr;
    UWidget* Widget = nullptr;
    // Path and Spline name the same curve in two ways: Args stores the spline actor here and that
    // actor's own component in Spline, since some functions take the actor and others the
    // component.
    AActor* Path = nullptr;
    USplineComponent* Spline = nullptr;
    FQuelvanTweenEventParameters Param;
    // One default-built parameter struct for each kind of tween, looked up by type. std::get by
    // type compiles only if the type occurs exactly once in the tuple, so a new kind needs one
    // entry here and a repeated entry would break the rows that ask for it.
    std::tuple<FQuelvanTweenEventActorColorFromToParameters, FQuelvanTweenEventActorMoveFromToParameters,
               FQuelvanTweenEventActorRotatorFromToParameters, FQuelvanTweenEventActorScaleFromToParameters,
               FQuelvanTweenEventActorMoveSplinePathParameters,
               FQuelvanTweenEventSceneComponentColorFromToParameters,
               FQuelvanTweenEventSceneComponentMoveFromToParameters,
               FQuelvanTweenEventSceneComponentRotatorFromToParameters,
               FQuelvanTweenEventSceneComponentScaleFromToParameters,
               FQuelvanTweenEventSceneComponentMoveSplinePathParameters,
               FQuelvanTweenEventWidgetColorFromToParameters, FQuelvanTweenEventWidgetMoveFromToParameters,
               FQuelvanTweenEventWidgetRotatorFromToParameters, FQuelvanTweenEventWidgetScaleFromToParameters,
               FQuelvanTweenEventWidgetSheerFromToParameters,
               FQuelvanTweenEventWidgetMoveSplinePathParameters, FQuelvanTweenEventFloatParameters,
               FQuelvanTweenEventVectorParameters, FQuelvanTweenEventWidgetVector2DParameters,
               FQuelvanTweenEventRotatorParameters, FQuelvanTweenEventLinearColorParameters,
               FQuelvanTweenEventSplinePathParameters>
        Impls;

    // Gives a reference into the tuple, so a caller can change the stored struct before passing it
    // on, as the spline test does with SplineComponent.
    template <typename T> T& Impl() { return std::get<T>(Impls); }
    // Turns a row's target kind into the object that the finished tween must report. None ends in
    // the default branch and gives null, but CheckBridgeRow does not call this for such rows.
    UObject* Target(ETarget Kind) const
    {
        switch (Kind)
        {
        case ETarget::Actor:
            return Actor;
        case ETarget::Component:
            return Component;
        case ETarget::Widget:
            return Widget;
        default:
            return nullptr;
        }
    }
};

// One line of the table: what to call and what must come back. The call is wrapped in a
// std::function because the bridge functions have different signatures, and the wrapper gives them
// all one type that a loop can run.
struct FBridgeRow
{
    // Points at a string literal that the macro makes from the function's name, so it stays valid
    // for the whole run.
    const char* Function;
    // Compared for equality with the tween's class, so a subclass would not pass. It need not
    // resemble the function's name: fade rows expect a color tween and shake rows a move tween.
    UClass* Kind;
    ETarget Target;
    // Reads the arguments at the time of the call, not when the table is built. CheckBridgeRow
    // depends on this to run the same row again with the scene, the event, the tween system or the
    // target taken away.
    std::function<UQuelvanTweenEvent*(FBridgeArgs&)> Call;
};

// One bridge function with arguments that may name the arguments A.
#define QUELVAN_BRIDGE_ROW(Function, Kind, Target, ...)                                                      \
    FBridgeRow                                                                                               \
    {                                                                                                        \
#Function, Kind::StaticClass(), ETarget::Target,                                                     \
            [](FBridgeArgs & A) -> UQuelvanTweenEvent*                                                       \
        { return UQuelvanDialogueActionLibrary::Function(A.Scene, A.Event, __VA_ARGS__); }                   \
    }

// Builds the table. The macro passes the scene and the event first, then the row's own arguments.
// These are pasted into a lambda whose parameter is called A, which is why the rows can use A
// although this function declares no such variable.
std::vector<FBridgeRow> BridgeRows()
{
    // Rows are grouped by target: actors, scene components, widgets, then tweens without one. The
    // CreateTweenActorFadeIn row, for example, becomes its name, the actor color tween's class,
    // ETarget::Actor and a lambda that calls the function with A.Scene, A.Event, A.Actor, 1.f and
    // 1. CheckBridgeRow looks at the tween's class, system, target and list but not at the values
    // animated, so the literals here are just plausible input. A new bridge function is covered
    // only once it has a row.
    return {
        QUELVAN_BRIDGE_ROW(CreateTweenActorColorFromToEventWithParam, UQuelvanTweenActorColorFromToEvent,
                           Actor, A.Actor, A.Param, A.Impl<FQuelvanTweenEventActorColorFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenActorColorFromToWithParam, UQuelvanTweenActorColorFromToEvent, Actor,
                           A.Actor, A.Param, FC(0.f, 0.f, 0.f, 1.f), FC(1.f, 1.f, 1.f, 1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenActorFadeFromToWithParam, UQuelvanTweenActorColorFromToEvent, Actor,
                           A.Actor, A.Param, 0.f, 1.f),
        QUELVAN_BRIDGE_ROW(CreateTweenActorFadeIn, UQuelvanTweenActorColorFromToEvent, Actor, A.Actor, 1.f,
                           1),
        QUELVAN_BRIDGE_ROW(CreateTweenActorFadeInOut, UQuelvanTweenActorColorFromToEvent, Actor, A.Actor, 1.f,
                           1),
        QUELVAN_BRIDGE_ROW(CreateTweenActorFadeOut, UQuelvanTweenActorColorFromToEvent, Actor, A.Actor, 1.f,
                           1),
        QUELVAN_BRIDGE_ROW(CreateTweenActorMoveFromTo, UQuelvanTweenActorMoveFromToEvent, Actor, A.Actor,
                           FV(1.f), FV(2.f), 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenActorMoveFromToEventWithParam, UQuelvanTweenActorMoveFromToEvent, Actor,
                           A.Actor, A.Param, A.Impl<FQuelvanTweenEventActorMoveFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenActorMoveFromToWithParam, UQuelvanTweenActorMoveFromToEvent, Actor,
                           A.Actor, A.Param, FV(1.f), FV(2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenActorMoveSplinePathEventWithParam,
                           UQuelvanTweenActorMoveSplinePathEvent, Actor, A.Actor, A.Param,
                           A.Impl<FQuelvanTweenEventActorMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenActorMoveSplinePathEventWithSplineActorAndParam,
                           UQuelvanTweenActorMoveSplinePathEvent, Actor, A.Actor, A.Path, A.Param,
                           A.Impl<FQuelvanTweenEventActorMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam,
                           UQuelvanTweenActorMoveSplinePathEvent, Actor, A.Actor, A.Spline, A.Param,
                           A.Impl<FQuelvanTweenEventActorMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenActorRotatorFromToEventWithParam, UQuelvanTweenActorRotatorFromToEvent,
                           Actor, A.Actor, A.Param, A.Impl<FQuelvanTweenEventActorRotatorFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenActorRotatorFromToWithParam, UQuelvanTweenActorRotatorFromToEvent,
                           Actor, A.Actor, A.Param, FR(0.f, 10.f, 0.f), FR(0.f, 20.f, 0.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenActorScaleFromToEventWithParam, UQuelvanTweenActorScaleFromToEvent,
                           Actor, A.Actor, A.Param, A.Impl<FQuelvanTweenEventActorScaleFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenActorScaleFromToWithParam, UQuelvanTweenActorScaleFromToEvent, Actor,
                           A.Actor, A.Param, FV(1.f), FV(2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenActorScaleIn, UQuelvanTweenActorScaleFromToEvent, Actor, A.Actor, 1.f,
                           1),
        QUELVAN_BRIDGE_ROW(CreateTweenActorScaleInOut, UQuelvanTweenActorScaleFromToEvent, Actor, A.Actor,
                           1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenActorScaleOut, UQuelvanTweenActorScaleFromToEvent, Actor, A.Actor, 1.f,
                           1),
        QUELVAN_BRIDGE_ROW(CreateTweenActorShake, UQuelvanTweenActorMoveFromToEvent, Actor, A.Actor, 1.f, 1,
                           FV(1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenActorShakeWithParam, UQuelvanTweenActorMoveFromToEvent, Actor, A.Actor,
                           A.Param, FV(1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentColorFromToEventWithParam,
                           UQuelvanTweenSceneComponentColorFromToEvent, Component, A.Component, A.Param,
                           A.Impl<FQuelvanTweenEventSceneComponentColorFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentColorFromToWithParam,
                           UQuelvanTweenSceneComponentColorFromToEvent, Component, A.Component, A.Param,
                           FC(0.f, 0.f, 0.f, 1.f), FC(1.f, 1.f, 1.f, 1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentFadeFromToWithParam,
                           UQuelvanTweenSceneComponentColorFromToEvent, Component, A.Component, A.Param, 0.f,
                           1.f),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentFadeIn, UQuelvanTweenSceneComponentColorFromToEvent,
                           Component, A.Component, 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentFadeInOut, UQuelvanTweenSceneComponentColorFromToEvent,
                           Component, A.Component, 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentFadeOut, UQuelvanTweenSceneComponentColorFromToEvent,
                           Component, A.Component, 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentMoveFromTo, UQuelvanTweenSceneComponentMoveFromToEvent,
                           Component, A.Component, FV(1.f), FV(2.f), 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentMoveFromToEventWithParam,
                           UQuelvanTweenSceneComponentMoveFromToEvent, Component, A.Component, A.Param,
                           A.Impl<FQuelvanTweenEventSceneComponentMoveFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentMoveFromToWithParam,
                           UQuelvanTweenSceneComponentMoveFromToEvent, Component, A.Component, A.Param,
                           FV(1.f), FV(2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentMoveSplinePathEventWithParam,
                           UQuelvanTweenSceneComponentMoveSplinePathEvent, Component, A.Component, A.Param,
                           A.Impl<FQuelvanTweenEventSceneComponentMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam,
                           UQuelvanTweenSceneComponentMoveSplinePathEvent, Component, A.Component, A.Path,
                           A.Param, A.Impl<FQuelvanTweenEventSceneComponentMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam,
                           UQuelvanTweenSceneComponentMoveSplinePathEvent, Component, A.Component, A.Spline,
                           A.Param, A.Impl<FQuelvanTweenEventSceneComponentMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentRotatorFromToEventWithParam,
                           UQuelvanTweenSceneComponentRotatorFromToEvent, Component, A.Component, A.Param,
                           A.Impl<FQuelvanTweenEventSceneComponentRotatorFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentRotatorFromToWithParam,
                           UQuelvanTweenSceneComponentRotatorFromToEvent, Component, A.Component, A.Param,
                           FR(0.f, 10.f, 0.f), FR(0.f, 20.f, 0.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentScaleFromToEventWithParam,
                           UQuelvanTweenSceneComponentScaleFromToEvent, Component, A.Component, A.Param,
                           A.Impl<FQuelvanTweenEventSceneComponentScaleFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentScaleFromToWithParam,
                           UQuelvanTweenSceneComponentScaleFromToEvent, Component, A.Component, A.Param,
                           FV(1.f), FV(2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentScaleIn, UQuelvanTweenSceneComponentScaleFromToEvent,
                           Component, A.Component, 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentScaleInOut, UQuelvanTweenSceneComponentScaleFromToEvent,
                           Component, A.Component, 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentScaleOut, UQuelvanTweenSceneComponentScaleFromToEvent,
                           Component, A.Component, 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentShake, UQuelvanTweenSceneComponentMoveFromToEvent,
                           Component, A.Component, 1.f, 1, FV(1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenSceneComponentShakeWithParam,
                           UQuelvanTweenSceneComponentMoveFromToEvent, Component, A.Component, A.Param,
                           FV(1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetColorFromToEventWithParam, UQuelvanTweenWidgetColorFromToEvent,
                           Widget, A.Widget, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetColorFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetColorFromToWithParam, UQuelvanTweenWidgetColorFromToEvent, Widget,
                           A.Widget, A.Param, FC(0.f, 0.f, 0.f, 1.f), FC(1.f, 1.f, 1.f, 1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetFadeFromToWithParam, UQuelvanTweenWidgetColorFromToEvent, Widget,
                           A.Widget, A.Param, 0.f, 1.f),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetFadeIn, UQuelvanTweenWidgetColorFromToEvent, Widget, A.Widget,
                           1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetFadeInOut, UQuelvanTweenWidgetColorFromToEvent, Widget, A.Widget,
                           1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetFadeOut, UQuelvanTweenWidgetColorFromToEvent, Widget, A.Widget,
                           1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetMoveFromTo, UQuelvanTweenWidgetMoveFromToEvent, Widget, A.Widget,
                           FV2(1.f, 1.f), FV2(2.f, 2.f), 1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetMoveFromToEventWithParam, UQuelvanTweenWidgetMoveFromToEvent,
                           Widget, A.Widget, A.Param, A.Impl<FQuelvanTweenEventWidgetMoveFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetMoveFromToWithParam, UQuelvanTweenWidgetMoveFromToEvent, Widget,
                           A.Widget, A.Param, FV2(1.f, 1.f), FV2(2.f, 2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetMoveSplinePathEventWithParam,
                           UQuelvanTweenWidgetMoveSplinePathEvent, Widget, A.Widget, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam,
                           UQuelvanTweenWidgetMoveSplinePathEvent, Widget, A.Widget, A.Path, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam,
                           UQuelvanTweenWidgetMoveSplinePathEvent, Widget, A.Widget, A.Spline, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetMoveSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetRotatorFromToEventWithParam,
                           UQuelvanTweenWidgetRotatorFromToEvent, Widget, A.Widget, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetRotatorFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetRotatorFromToWithParam, UQuelvanTweenWidgetRotatorFromToEvent,
                           Widget, A.Widget, A.Param, 0.f, 1.f),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetScaleFromToEventWithParam, UQuelvanTweenWidgetScaleFromToEvent,
                           Widget, A.Widget, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetScaleFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetScaleFromToWithParam, UQuelvanTweenWidgetScaleFromToEvent, Widget,
                           A.Widget, A.Param, FV2(1.f, 1.f), FV2(2.f, 2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetScaleIn, UQuelvanTweenWidgetScaleFromToEvent, Widget, A.Widget,
                           1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetScaleInOut, UQuelvanTweenWidgetScaleFromToEvent, Widget, A.Widget,
                           1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetScaleOut, UQuelvanTweenWidgetScaleFromToEvent, Widget, A.Widget,
                           1.f, 1),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetShake, UQuelvanTweenWidgetMoveFromToEvent, Widget, A.Widget, 1.f,
                           1, FV2(1.f, 1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetShakeWithParam, UQuelvanTweenWidgetMoveFromToEvent, Widget,
                           A.Widget, A.Param, FV2(1.f, 1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetSheerFromToEventWithParam, UQuelvanTweenWidgetSheerFromToEvent,
                           Widget, A.Widget, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetSheerFromToParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenWidgetSheerFromToWithParam, UQuelvanTweenWidgetSheerFromToEvent, Widget,
                           A.Widget, A.Param, FV2(1.f, 1.f), FV2(2.f, 2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenFloatEventWithParam, UQuelvanTweenFloatEvent, None, A.Param,
                           A.Impl<FQuelvanTweenEventFloatParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenFloatFromToWithParam, UQuelvanTweenFloatEvent, None, A.Param, 0.f, 1.f),
        QUELVAN_BRIDGE_ROW(CreateTweenLinearColorEventWithParam, UQuelvanTweenLinearColorEvent, None, A.Param,
                           A.Impl<FQuelvanTweenEventLinearColorParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenLinearColorFromToWithParam, UQuelvanTweenLinearColorEvent, None,
                           A.Param, FC(0.f, 0.f, 0.f, 1.f), FC(1.f, 1.f, 1.f, 1.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenRotatorEventWithParam, UQuelvanTweenRotatorEvent, None, A.Param,
                           A.Impl<FQuelvanTweenEventRotatorParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenRotatorFromToWithParam, UQuelvanTweenRotatorEvent, None, A.Param,
                           FR(0.f, 10.f, 0.f), FR(0.f, 20.f, 0.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenSplinePathEventWithParam, UQuelvanTweenSplinePathEvent, None, A.Param,
                           A.Impl<FQuelvanTweenEventSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSplinePathEventWithParamWithSplineActorAndParam,
                           UQuelvanTweenSplinePathEvent, None, A.Path, A.Param,
                           A.Impl<FQuelvanTweenEventSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenSplinePathEventWithParamWithSplineComponentAndParam,
                           UQuelvanTweenSplinePathEvent, None, A.Spline, A.Param,
                           A.Impl<FQuelvanTweenEventSplinePathParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenVector2DEventWithParam, UQuelvanTweenVector2DEvent, None, A.Param,
                           A.Impl<FQuelvanTweenEventWidgetVector2DParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenVector2DFromToWithParam, UQuelvanTweenVector2DEvent, None, A.Param,
                           FV2(1.f, 1.f), FV2(2.f, 2.f)),
        QUELVAN_BRIDGE_ROW(CreateTweenVectorEventWithParam, UQuelvanTweenVectorEvent, None, A.Param,
                           A.Impl<FQuelvanTweenEventVectorParameters>()),
        QUELVAN_BRIDGE_ROW(CreateTweenVectorFromToWithParam, UQuelvanTweenVectorEvent, None, A.Param, FV(1.f),
                           FV(2.f)),
    };
}

// Adds to the dialogue fixture what a direct bridge call needs: a scene spawned straight into the
// level, dialogue events made for that scene, and a filled set of arguments. The table test and
// the spline test use these helpers and step no frames; the waiting test pushes a scene of its own
// instead.
class DialogueActionLibraryTest : public DialogueTest
{
protected:
    // A dialogue scene in the level, with its tween system, and one without.
    AQuelvanDialogueScene* SpawnScene(bool bWithTweenSystem = true)
    {
        // The two variants are separate classes with separate names, so one test can spawn both,
        // as the table test does.
        UClass* Class = MakeDialogueSceneClass(bWithTweenSystem ? "Animated" : "Still", nullptr,
                                               SceneOptions().WithDefaults(
                                                   [bWithTweenSystem](ATestDialogueScene& S)
                                                   {
                                                       // The flag is captured by value, so the lambda stays
                                                       // usable after SpawnScene has returned.
                                                       if (!bWithTweenSystem)
                                                       {
                                                           S.TweenSystemClass = nullptr;
                                                       }
                                                   }));
        return Hold(World->SpawnActor<AQuelvanDialogueScene>(Class));
    }
    // Makes an event whose outer is the scene's dialogue engine component. Each call gives a new
    // event with a tween list of its own, which is what allows the table test to expect exactly
    // one tween per row.
    UQuelvanDialogueEvent* NewEvent(AQuelvanDialogueScene* Scene)
    {
        return Hold(NewObject<UTestDialogueEvent>(Scene->DialogueEngineComponent.Get()));
    }
    // Targets of every kind and a spline (once a test: the holder of the component is named).
    FBridgeArgs Args(AQuelvanDialogueScene* Scene)
    {
        FBridgeArgs A;
        A.Scene = Scene;
        A.Event = NewEvent(Scene);
        // Actor, Component and Widget are three different objects, so a bridge function that
        // picked the wrong one would fail the target comparison in CheckBridgeRow.
        A.Actor = World->SpawnActor<APrimitiveRootActor>();
        A.Component = SpawnLevelActor(World, "Holder", nullptr).Attached;
        A.Widget = Find<UImage>(MakeDialogueWidget(), "Portrait");
        // Kept in a typed pointer to reach SplineComponent; A.Path holds the same actor as a plain
        // AActor.
        AQuelvanSpline* Path = World->SpawnActor<AQuelvanSpline>();
        A.Path = Path;
        A.Spline = Path->SplineComponent.Get();
        // Only the rows that pass A.Param get this duration; the short forms, such as the fades
        // and scales in and out, pass their numbers directly.
        A.Param.Duration = 0.5f;
        return A;
    }
};

// Checks one row in two stages. The complete call must add exactly one tween to the scene's system
// and one to the event's list; then the same call is repeated with one requirement missing at a
// time and must add nothing. A.Event must come with an empty tween list, A.Scene must have a tween
// system, and Still must have none. A is taken by value, so the caller's arguments stay as they
// were.
void CheckBridgeRow(const FBridgeRow& Row, FBridgeArgs A, AQuelvanDialogueScene* Still)
{
    // Added to every check, since all rows share these lines and a failure would otherwise not
    // tell which function caused it.
    const std::string Where = Row.Function;
    AQuelvanTweenSystem* System = A.Scene->GetTweenSystem();
    // The system serves all the rows and may still hold tweens from earlier ones, so the check is
    // on the difference: with 8 before the call there must be 9 after it.
    const int32 Before = System->GetNumTweenEvent();
    // Bound before the call and read after it, so the checks rely on the getter giving the event's
    // own list and not a snapshot.
    const auto& List = A.Event->GetTweenEventList();

    UQuelvanTweenEvent* Tween = Row.Call(A);
    // The checks below use Tween, so a null ends this row. A failed ASSERT returns from this
    // helper only, and the loop in the test goes on with the next row.
    ASSERT_NE(Tween, nullptr) << Where;
    EXPECT_EQ(Tween->GetClass(), Row.Kind) << Where;
    // The tween has two links to its system, its outer and the one it answers with itself. They
    // are checked apart because one could be right while the other is wrong.
    EXPECT_EQ(Tween->GetOuter(), System) << Where;
    EXPECT_EQ(Tween->GetTweenSystem(), System) << Where;
    EXPECT_EQ(System->GetNumTweenEvent(), Before + 1) << Where;
    // Must stop on failure, since the next line reads the first element.
    ASSERT_EQ(List.size(), 1u) << Where;
    EXPECT_EQ(List[0].Get(), Tween) << Where;
    // A tween without a target answers with a null pointer here, not with a pointer to an empty
    // weak pointer. That is why the pointer itself is checked before the object it refers to.
    const FWeakObjectPtr* Target = Tween->GetTweenTargetWeakPtr();
    if (Row.Target == ETarget::None)
    {
        EXPECT_EQ(Target, nullptr) << Where;
    }
    else
    {
        ASSERT_NE(Target, nullptr) << Where;
        EXPECT_EQ(Target->Get(), A.Target(Row.Target)) << Where;
    }

    // Without a scene, an event, a tween system or (for those that take one) a target: none, and
    // nothing made or attached.
    FBridgeArgs NoScene = A;
    // Each variant starts from a fresh copy of A, so exactly one thing is missing in each call and
    // a null answer has just one possible cause.
    NoScene.Scene = nullptr;
    EXPECT_EQ(Row.Call(NoScene), nullptr) << Where;
    FBridgeArgs NoEvent = A;
    NoEvent.Event = nullptr;
    EXPECT_EQ(Row.Call(NoEvent), nullptr) << Where;
    FBridgeArgs NoSystem = A;
    // Only the scene is swapped. The event still belongs to the scene that has a tween system, so
    // the null must come from the scene that was passed in.
    NoSystem.Scene = Still;
    EXPECT_EQ(Row.Call(NoSystem), nullptr) << Where;
    // Rows without a target are left out because their call would have everything it needs: it
    // would succeed and add a second tween, which the counts below would report.
    if (Row.Target != ETarget::None)
    {
        FBridgeArgs NoTarget = A;
        // All three are cleared whatever the row's kind, since a row passes just one of them. Path
        // and Spline stay set, so a null answer is due to the target and not to a missing spline.
        NoTarget.Actor = nullptr;
        NoTarget.Component = nullptr;
        NoTarget.Widget = nullptr;
        EXPECT_EQ(Row.Call(NoTarget), nullptr) << Where;
    }
    // Looks at all the refused calls together. The counts are those left by the complete call, 1
    // and Before + 1, not zero. Checking both lists catches a tween that was made but not
    // attached, as could happen without an event, as well as one attached to the event by mistake.
    EXPECT_EQ(List.size(), 1u) << Where;
    EXPECT_EQ(System->GetNumTweenEvent(), Before + 1) << Where;
}
} // namespace

// Runs the whole table against one pair of scenes and one set of targets; only the dialogue event
// is renewed from row to row.
TEST_F(DialogueActionLibraryTest, EachFunctionMakesItsTweenOnTheScenesSystemAndAttachesIt)
{
    AQuelvanDialogueScene* Scene = SpawnScene();
    AQuelvanDialogueScene* Still = SpawnScene(false);
    // These two guard the loop: CheckBridgeRow uses the first scene's system without a null check,
    // and its call without a system proves something only if the second scene really has none.
    ASSERT_TRUE(Scene->GetTweenSystem());
    ASSERT_EQ(Still->GetTweenSystem(), nullptr);
    const FBridgeArgs Targets = Args(Scene);
    for (const FBridgeRow& Row : BridgeRows())
    {
        FBridgeArgs A = Targets;
        // Replaces the event that Args made. With one event for all rows its list would grow by
        // one each time, and the second row would already fail the check for a size of 1.
        A.Event = NewEvent(Scene);
        CheckBridgeRow(Row, A, Still);
    }
}

// Attaches two tweens to one event in the scene's setup callback, then steps the frames by hand to
// see that the event, though it has nothing else to wait for, ends only after its tweens.
TEST_F(DialogueActionLibraryTest, ADialogueEventWaitsForTheTweensAttachedToIt)
{
    // The setup lambda fills these through its reference capture. It must have run by the time
    // PushAndSettle returns; the asserts after that call stop the test if the scene or either
    // tween is missing.
    UTestDialogueEvent* Fade = nullptr;
    UQuelvanTweenEvent* Value = nullptr;
    UQuelvanTweenEvent* Portrait = nullptr;
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
        "Fade",
        [&](ATestDialogueScene& S)
        {
            Fade = AddTestEvent(S, "Fade");
            // A value tween has no target and is attached all the same; each call attaches one more.
            FQuelvanTweenEventParameters Param;
            Param.Duration = 0.5f;
            Value = UQuelvanDialogueActionLibrary::CreateTweenFloatFromToWithParam(&S, Fade, Param, 0.f, 1.f);
            Portrait = UQuelvanDialogueActionLibrary::CreateTweenWidgetFadeIn(
                &S, Fade, FindWidget(S.GetUserWidgetObject(), "Portrait"), 0.25f, 1);
            // A second event, so Fade is not the last one added to the scene whose end is being
            // watched.
            AddTestEvent(S, "After");
        }));
    ASSERT_TRUE(Scene);
    ASSERT_TRUE(Value);
    ASSERT_TRUE(Portrait);
    const auto& List = Fade->GetTweenEventList();
    ASSERT_EQ(List.size(), 2u);
    // The list keeps the order of the calls: the float tween was made first.
    EXPECT_EQ(List[0].Get(), Value);
    EXPECT_EQ(List[1].Get(), Portrait);
    // Ready by itself at once, the event waits for its half-second tween (frames of an eighth).
    Frames(2);
    // Two frames of 0.125 seconds add 0.25, half of the float tween's 0.5, so the event must still
    // be waiting.
    EXPECT_FALSE(Fade->IsFinished());
    // Four more frames bring the total to 0.75 seconds, past the 0.5 needed, with a quarter of a
    // second to spare.
    Frames(4);
    EXPECT_TRUE(Fade->IsFinished());
    // Attached tweens must not hold the scene back once they are done: it plays to its end and
    // leaves the stack empty.
    RunUntilRemoved(Scene);
    EXPECT_TRUE(Stack().empty());
}

// Passes a null spline to one function that takes a spline actor and to one that takes a
// component. In both cases the parameters already hold A.Spline, so a spline that was kept and one
// that was replaced give different results.
TEST_F(DialogueActionLibraryTest, SplineArgumentsArePassedOnAsTheyAre)
{
    AQuelvanDialogueScene* Scene = SpawnScene();
    FBridgeArgs A = Args(Scene);
    // A spline actor left out keeps the spline the parameters hold; a spline component left out is none.
    auto& ActorPath = A.Impl<FQuelvanTweenEventActorMoveSplinePathParameters>();
    // Changes the struct inside A, so the spline is in place when ActorPath is passed to the call
    // below.
    ActorPath.SplineComponent = A.Spline;
    // The cast reaches the concrete class, whose TweenEventParamImpl shows the parameters the
    // tween ended up with. The assert after it covers both a refused call and a tween of another
    // class.
    auto* Along = Cast<UQuelvanTweenActorMoveSplinePathEvent>(
        UQuelvanDialogueActionLibrary::CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
            Scene, A.Event, A.Actor, nullptr, A.Param, ActorPath));
    ASSERT_TRUE(Along);
    // The null actor changed nothing: the spline set in ActorPath is still there.
    EXPECT_EQ(Along->TweenEventParamImpl.SplineComponent.Get(), A.Spline);
    auto& Path = A.Impl<FQuelvanTweenEventSplinePathParameters>();
    Path.SplineComponent = A.Spline;
    auto* Free = Cast<UQuelvanTweenSplinePathEvent>(
        UQuelvanDialogueActionLibrary::CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
            Scene, A.Event, nullptr, A.Param, Path));
    ASSERT_TRUE(Free);
    // Here the null was taken as the new value and has replaced the spline set in Path.
    EXPECT_EQ(Free->TweenEventParamImpl.SplineComponent.Get(), nullptr);
    // Both calls used the same event, so it now holds both tweens. Unlike a null target, a null
    // spline argument does not keep these functions from making and attaching a tween.
    EXPECT_EQ(A.Event->GetTweenEventList().size(), 2u);
}
