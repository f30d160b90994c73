/*
 * Runs the tween factories and checks the event each one returns, what the call writes to the
 * caller's parameters, and what the target shows. A table pairs each listed factory with its
 * static twin and the expected result. Each row runs three times, each time in a world of its own,
 * up to the tick that starts the tween. The fixture tests that follow drive chosen factories frame
 * by frame and compare positions, scales and colours with exact values. They also cover missing
 * targets, combined factories, naming, twins without a system and spline sources. A factory writes
 * the tween's first value during the call, while the start itself waits for a tick, so many checks
 * come in pairs, before and after Frames().
 */
#include "QuelvanSpline.h"
#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenSubsystem.h"
#include "QuelvanTweenSystemLibrary.h"
#include "QuelvanTweenSystemProxy.h"
#include "TweenTestSupport.h"
#include "ui/CanvasPanel.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "world/PaperSpriteComponent.h"
#include "world/TextRenderComponent.h"

#include <cstdio>
#include <functional>
#include <optional>

namespace
{
// The component gets Owner as its outer and is registered before it is returned, so callers can
// set colours and positions on the result at once. T appears only in the return type and cannot be
// deduced, so each call names it.
template <typename T> T* AddComponent(AActor* Owner, const char* Name)
{
    T* Component = NewObject<T>(Owner, T::StaticClass(), FName(Name));
    Component->RegisterComponent();
    return Component;
}

// Values written the same way whatever their type, so a kind's lists read as one line.
std::string Text(float V)
{
    // Six significant digits without trailing zeros, which is how the expected strings in the
    // table are written: 10.f reads "10" and 0.25f reads "0.25". The longest float in this form,
    // such as -1.17549e-38, takes 12 characters, so the buffer is large enough. Values that differ
    // only after the sixth digit read the same.
    char Buffer[32];
    std::snprintf(Buffer, sizeof(Buffer), "%g", double(V));
    return Buffer;
}
std::string Text(const FVector& V)
{
    return "(" + Text(V.X) + "," + Text(V.Y) + "," + Text(V.Z) + ")";
}
std::string Text(const FVector2D& V)
{
    return "(" + Text(V.X) + "," + Text(V.Y) + ")";
}
std::string Text(const FRotator& R)
{
    // Pitch, yaw, roll is also the order of the constructor's arguments, so FR(0, 10, 0) in the
    // table reads "(0,10,0)" and stands for a yaw of 10.
    return "(" + Text(R.Pitch) + "," + Text(R.Yaw) + "," + Text(R.Roll) + ")";
}
std::string Text(const FLinearColor& C)
{
    return "(" + Text(C.R) + "," + Text(C.G) + "," + Text(C.B) + "," + Text(C.A) + ")";
}
// The overloads for the element types have to stay above this template. The call on List[I] is
// looked up where the template is defined, and argument-dependent lookup at instantiation does not
// reach into an unnamed namespace, so an overload added further down would not be found.
template <typename T> std::string Text(const std::vector<T>& List)
{
    std::string Out = "[";
    for (size_t I = 0; I < List.size(); ++I)
    {
        // The comma goes in front of each element but the first. Two vectors read
        // "[(1,2,3),(1,2,3)]", and an empty list gives "[]".
        Out += (I ? "," : "") + Text(List[I]);
    }
    return Out + "]";
}

// A kind's parameters in one line: the custom-curve flag (which the event factories' callers set), then
// the lists, or the spline of the spline-path kinds.
template <typename ParamsType> std::string Describe(const ParamsType& P)
{
    std::string Out = P.bUseCustomCurve ? "custom " : "";
    // The test is on the type, at compile time: a parameter struct without a TweenStartList drops
    // this branch, so the list members need not exist there. Such a struct must have a
    // SplineComponent instead, or the other branch does not compile. A new kind with neither needs
    // a branch of its own.
    if constexpr (requires { P.TweenStartList; })
    {
        return Out + Text(P.TweenStartList) + " -> " + Text(P.TweenEndList);
    }
    else
    {
        // The spline is told apart by its object name. The scene's spline reads "spline Spline"
        // and an empty pointer "spline none", which is how the rows separate the factories that
        // take a spline source from those that do not.
        const USplineComponent* Spline = P.SplineComponent.Get();
        return Out + "spline " + (Spline ? Spline->GetName().ToUtf8() : std::string("none"));
    }
}

// Holds no data. It carries a list of event classes as a type, so that DescribeKind can deduce the
// pack from an argument. A kind absent from FAllKinds is described as having no kind parameters.
template <typename... Kinds> struct TKinds
{
};
using FAllKinds =
    TKinds<UQuelvanTweenFloatEvent, UQuelvanTweenVectorEvent, UQuelvanTweenVector2DEvent,
           UQuelvanTweenRotatorEvent, UQuelvanTweenLinearColorEvent, UQuelvanTweenActorMoveFromToEvent,
           UQuelvanTweenActorRotatorFromToEvent, UQuelvanTweenActorScaleFromToEvent,
           UQuelvanTweenActorColorFromToEvent, UQuelvanTweenSceneComponentMoveFromToEvent,
           UQuelvanTweenSceneComponentRotatorFromToEvent, UQuelvanTweenSceneComponentScaleFromToEvent,
           UQuelvanTweenSceneComponentColorFromToEvent, UQuelvanTweenWidgetMoveFromToEvent,
           UQuelvanTweenWidgetRotatorFromToEvent, UQuelvanTweenWidgetScaleFromToEvent,
           UQuelvanTweenWidgetSheerFromToEvent, UQuelvanTweenWidgetColorFromToEvent,
           UQuelvanTweenSplinePathEvent, UQuelvanTweenActorMoveSplinePathEvent,
           UQuelvanTweenSceneComponentMoveSplinePathEvent, UQuelvanTweenWidgetMoveSplinePathEvent>;

template <typename... Kinds> std::string DescribeKind(UQuelvanTweenEvent* Event, TKinds<Kinds...>)
{
    // Stays as it is when none of the casts succeeds, which is what the row for the plain
    // UQuelvanTweenEvent expects.
    std::string Out = "no kind parameters";
    // Generic, because TweenEventParamImpl has a different type in each kind and Describe must be
    // instantiated for each of them. Cast gives null for an event of another class, and Out is
    // then left alone.
    const auto Try = [&Out](auto* Kind)
    {
        if (Kind)
        {
            Out = Describe(Kind->TweenEventParamImpl);
        }
        // The result drives the fold over || below: true ends it, so later kinds are not tried and
        // cannot overwrite Out.
        return Kind != nullptr;
    };
    // The first kind the event is of; the kinds share no ancestry among themselves.
    (void)(Try(Cast<Kinds>(Event)) || ...);
    return Out;
}

// Supplies the full list of kinds, so callers need only the event. The two-argument overload above
// does the work.
std::string DescribeKind(UQuelvanTweenEvent* Event)
{
    return DescribeKind(Event, FAllKinds());
}

// Compares field by field with EXPECT, so a failure names the field and the remaining fields are
// still checked. The floats are compared exactly, since a factory is expected to pass them on and
// not to compute them. A field added to the shared parameters needs a line here, or its loss in a
// factory goes unnoticed.
void ExpectSameParameters(const FQuelvanTweenEventParameters& Actual,
                          const FQuelvanTweenEventParameters& Expected, const char* Where)
{
    EXPECT_EQ(Actual.TweenEventName, Expected.TweenEventName) << Where;
    EXPECT_EQ(Actual.LerpMode, Expected.LerpMode) << Where;
    EXPECT_EQ(Actual.PlayMode, Expected.PlayMode) << Where;
    EXPECT_EQ(Actual.bPauseOnTweenLoop, Expected.bPauseOnTweenLoop) << Where;
    EXPECT_EQ(Actual.NumOfLoop, Expected.NumOfLoop) << Where;
    EXPECT_EQ(Actual.Duration, Expected.Duration) << Where;
    EXPECT_EQ(Actual.DelayInit, Expected.DelayInit) << Where;
    EXPECT_EQ(Actual.DelayLoop, Expected.DelayLoop) << Where;
    EXPECT_EQ(Actual.LerpModeExtraParameterList, Expected.LerpModeExtraParameterList) << Where;
}

// A world of its own for one factory call: a tween system, an actor at (1, 2, 3) whose last component is
// a sprite, a sprite component at (4, 5, 6) on another actor, an image in a canvas translated to (10, 20),
// and a spline actor. The kind parameters for the event factories are marked with bUseCustomCurve, so the
// copy into the event shows.
struct FFactoryScene
{
    FFactoryScene()
    {
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("FactoryWorld"));
        World->BeginPlay();
        System = World->SpawnActor<AQuelvanTweenSystem>();
        Actor = World->SpawnActor<ATweenTestActor>();
        // Away from the origin, so that a factory that reads the current position can be told from
        // one that assumes zero: a shake by (5, 0, 0) must give ends at x = 1 + 5 = 6 and x = 1 -
        // 5 = -4.
        Actor->SetActorRelativeLocation(FVector(1.f, 2.f, 3.f));
        AddComponent<UPaperSpriteComponent>(Actor, "Sprite")
            ->SetSpriteColor(FLinearColor(1.f, 0.5f, 0.25f, 0.75f));
        // The component sits on a second actor, with a position and colour that differ from those
        // of Actor. A component factory that worked on the wrong object would read (1, 2, 3) where
        // the rows expect (4, 5, 6).
        ATweenTestActor* Holder = World->SpawnActor<ATweenTestActor>();
        Component = AddComponent<UPaperSpriteComponent>(Holder, "Part");
        Component->SetRelativeLocation(FVector(4.f, 5.f, 6.f));
        Component->SetSpriteColor(FLinearColor(0.5f, 0.25f, 1.f, 0.5f));
        Canvas = NewObject<UCanvasPanel>();
        // Rooting the canvas keeps it from garbage collection, and the image is kept through it as
        // its child. The destructor has to undo this.
        Canvas->AddToRoot();
        Widget = NewObject<UImage>();
        Canvas->AddChildToCanvas(Widget);
        Widget->SetRenderTranslation(FVector2D(10.f, 20.f));
        Widget->SetColorAndOpacity(FLinearColor(0.25f, 0.5f, 1.f, 0.5f));
        Path = World->SpawnActor<AQuelvanSpline>();
        Spline = Path->SplineComponent;

        // The name "Row" is looked for again as the object name in CheckFactoryRow. DelayInit is
        // left at its default, because that check expects the tween to have started after a single
        // tick.
        Param.TweenEventName = FName("Row");
        Param.LerpMode = EQuelvanTweenLerpMode::QuadIn;
        Param.PlayMode = EQuelvanTweenPlayMode::PingPong;
        Param.bPauseOnTweenLoop = true;
        Param.NumOfLoop = 3;
        Param.Duration = 2.f;
        Param.DelayLoop = 0.5f;
        Param.LerpModeExtraParameterList = {2.f};
        // The parameter structs are handled as unrelated types, so a generic lambda with a comma
        // fold sets the flag on each. A struct missing from the call below would be described
        // without "custom " and its row would fail against Marked.
        auto Mark = [](auto&... Params) { ((Params.bUseCustomCurve = true), ...); };
        Mark(AC, AM, AR, AS, ASp, CC, CM, CR, CS, CSp, WC, WM, WR, WS, WSh, WSp, Float, Vector, Vector2D,
             Rotator, LinearColor, SplinePath);
    }
    // The canvas must leave the root set before the collection, or it and its image would outlive
    // the scene. Collecting here clears one scene's objects before the next is built, which
    // matters as each row of the table builds three scenes.
    ~FFactoryScene()
    {
        Canvas->RemoveFromRoot();
        World->DestroyWorld();
        CollectGarbage();
    }

    UWorld* World = nullptr;
    AQuelvanTweenSystem* System = nullptr;
    ATweenTestActor* Actor = nullptr;
    UPaperSpriteComponent* Component = nullptr;
    UCanvasPanel* Canvas = nullptr;
    UImage* Widget = nullptr;
    AQuelvanSpline* Path = nullptr;
    USplineComponent* Spline = nullptr;
    // What a twin runs on: the world's default system when null.
    AQuelvanTweenSystem* TwinSystem = nullptr;

    // The event factories write their target, and in the spline forms the spline, into the struct
    // passed to them. The structs therefore belong to the scene: a new scene brings new ones, and
    // nothing written by one call is seen by the next.
    FQuelvanTweenEventParameters Param;
    FQuelvanTweenEventActorColorFromToParameters AC;
    FQuelvanTweenEventActorMoveFromToParameters AM;
    FQuelvanTweenEventActorRotatorFromToParameters AR;
    FQuelvanTweenEventActorScaleFromToParameters AS;
    FQuelvanTweenEventActorMoveSplinePathParameters ASp;
    FQuelvanTweenEventSceneComponentColorFromToParameters CC;
    FQuelvanTweenEventSceneComponentMoveFromToParameters CM;
    FQuelvanTweenEventSceneComponentRotatorFromToParameters CR;
    FQuelvanTweenEventSceneComponentScaleFromToParameters CS;
    FQuelvanTweenEventSceneComponentMoveSplinePathParameters CSp;
    FQuelvanTweenEventWidgetColorFromToParameters WC;
    FQuelvanTweenEventWidgetMoveFromToParameters WM;
    FQuelvanTweenEventWidgetRotatorFromToParameters WR;
    FQuelvanTweenEventWidgetScaleFromToParameters WS;
    FQuelvanTweenEventWidgetSheerFromToParameters WSh;
    FQuelvanTweenEventWidgetMoveSplinePathParameters WSp;
    FQuelvanTweenEventFloatParameters Float;
    FQuelvanTweenEventVectorParameters Vector;
    FQuelvanTweenEventWidgetVector2DParameters Vector2D;
    FQuelvanTweenEventRotatorParameters Rotator;
    FQuelvanTweenEventLinearColorParameters LinearColor;
    FQuelvanTweenEventSplinePathParameters SplinePath;
};

// What the event must report as its target. None means that GetTweenTargetWeakPtr() returns a null
// pointer, which is different from a pointer to an empty weak pointer.
enum class ETarget
{
    None,
    Actor,
    Component,
    Widget,
};

using FFactoryCall = std::function<UQuelvanTweenEvent*(FFactoryScene&)>;

// One factory with its expected result and the two ways to call it. The calls are stored as
// functions of a scene because the rows exist before any scene does; targets and parameters are
// read from the scene at the moment of the call.
struct FFactoryRow
{
    const char* Factory;
    // Compared with the event's class exactly, so an event of a derived class would fail as well.
    UClass* Kind;
    ETarget Target;
    // The shared parameters: the scene's Param when empty, else those of a convenience factory with this
    // play mode, Duration 2 and NumOfLoop 3.
    std::optional<EQuelvanTweenPlayMode::Type> Convenience;
    // The text DescribeKind must produce for the event, compared as a whole string. Spaces and the
    // "custom " prefix count.
    std::string Parameters;
    FFactoryCall Member;
    // The static twin, run from the actor as world context.
    FFactoryCall Twin;
};

// One factory and its twin with the same arguments, which may name the scene S.
#define QUELVAN_FACTORY_ROW(Factory, Kind, Target, Convenience, Parameters, ...)                             \
    FFactoryRow                                                                                              \
    {                                                                                                        \
#Factory, Kind::StaticClass(), ETarget::Target, Convenience, Parameters,                             \
            [](FFactoryScene & S) -> UQuelvanTweenEvent*                                                     \
        { return S.System->Factory(__VA_ARGS__); }, [](FFactoryScene & S) -> UQuelvanTweenEvent*             \
        { return UQuelvanTweenSystemProxy::Factory(S.Actor, S.TwinSystem, __VA_ARGS__); }                    \
    }

// Marks a row whose factory is handed the scene's Param. It leaves the optional play mode empty,
// which is what CheckFactoryRow tests to choose the expected shared parameters.
constexpr std::nullopt_t Given = std::nullopt;
constexpr auto Forward = EQuelvanTweenPlayMode::Forward;
constexpr auto PingPong = EQuelvanTweenPlayMode::PingPong;
// What Describe gives for one of the scene's marked structs: the flag is set and both lists are
// still empty. A factory that dropped the caller's struct and used a default one would lose the
// word "custom".
const char* const Marked = "custom [] -> []";

// Built on each call, so the StaticClass() calls in the rows run during the test and not during
// static initialisation. The arguments after the expected text are pasted into both lambdas of a
// row, where S is the lambda's own scene, so the member and its twin receive the same expressions.
std::vector<FFactoryRow> FactoryRows()
{
    using FV = FVector;
    using FV2 = FVector2D;
    using FR = FRotator;
    using FC = FLinearColor;
    // Expected texts follow from the scene. A fade takes red, green and blue from the target and
    // only alpha from the call: the actor's (1, 0.5, 0.25, 0.75) faded from 0.25 to 0.75 gives
    // "(1,0.5,0.25,0.25)" and "(1,0.5,0.25,0.75)". A shake starts twice at the current position
    // and ends at plus and minus the delta: the widget at (10, 20) shaken by (5, 0) gives ends
    // (15, 20) and (5, 20).
    return {
        // Event factories with a target.
        QUELVAN_FACTORY_ROW(CreateTweenActorColorFromToEventWithParam, UQuelvanTweenActorColorFromToEvent,
                            Actor, Given, Marked, S.Actor, S.Param, S.AC),
        QUELVAN_FACTORY_ROW(CreateTweenActorMoveFromToEventWithParam, UQuelvanTweenActorMoveFromToEvent,
                            Actor, Given, Marked, S.Actor, S.Param, S.AM),
        QUELVAN_FACTORY_ROW(CreateTweenActorRotatorFromToEventWithParam, UQuelvanTweenActorRotatorFromToEvent,
                            Actor, Given, Marked, S.Actor, S.Param, S.AR),
        QUELVAN_FACTORY_ROW(CreateTweenActorScaleFromToEventWithParam, UQuelvanTweenActorScaleFromToEvent,
                            Actor, Given, Marked, S.Actor, S.Param, S.AS),
        QUELVAN_FACTORY_ROW(CreateTweenActorMoveSplinePathEventWithParam,
                            UQuelvanTweenActorMoveSplinePathEvent, Actor, Given, "custom spline none",
                            S.Actor, S.Param, S.ASp),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentColorFromToEventWithParam,
                            UQuelvanTweenSceneComponentColorFromToEvent, Component, Given, Marked,
                            S.Component, S.Param, S.CC),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentMoveFromToEventWithParam,
                            UQuelvanTweenSceneComponentMoveFromToEvent, Component, Given, Marked, S.Component,
                            S.Param, S.CM),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentRotatorFromToEventWithParam,
                            UQuelvanTweenSceneComponentRotatorFromToEvent, Component, Given, Marked,
                            S.Component, S.Param, S.CR),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentScaleFromToEventWithParam,
                            UQuelvanTweenSceneComponentScaleFromToEvent, Component, Given, Marked,
                            S.Component, S.Param, S.CS),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentMoveSplinePathEventWithParam,
                            UQuelvanTweenSceneComponentMoveSplinePathEvent, Component, Given,
                            "custom spline none", S.Component, S.Param, S.CSp),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetColorFromToEventWithParam, UQuelvanTweenWidgetColorFromToEvent,
                            Widget, Given, Marked, S.Widget, S.Param, S.WC),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetMoveFromToEventWithParam, UQuelvanTweenWidgetMoveFromToEvent,
                            Widget, Given, Marked, S.Widget, S.Param, S.WM),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetRotatorFromToEventWithParam,
                            UQuelvanTweenWidgetRotatorFromToEvent, Widget, Given, Marked, S.Widget, S.Param,
                            S.WR),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetScaleFromToEventWithParam, UQuelvanTweenWidgetScaleFromToEvent,
                            Widget, Given, Marked, S.Widget, S.Param, S.WS),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetSheerFromToEventWithParam, UQuelvanTweenWidgetSheerFromToEvent,
                            Widget, Given, Marked, S.Widget, S.Param, S.WSh),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetMoveSplinePathEventWithParam,
                            UQuelvanTweenWidgetMoveSplinePathEvent, Widget, Given, "custom spline none",
                            S.Widget, S.Param, S.WSp),
        // Event factories without a target.
        QUELVAN_FACTORY_ROW(CreateTweenFloatEventWithParam, UQuelvanTweenFloatEvent, None, Given, Marked,
                            S.Param, S.Float),
        QUELVAN_FACTORY_ROW(CreateTweenVectorEventWithParam, UQuelvanTweenVectorEvent, None, Given, Marked,
                            S.Param, S.Vector),
        QUELVAN_FACTORY_ROW(CreateTweenVector2DEventWithParam, UQuelvanTweenVector2DEvent, None, Given,
                            Marked, S.Param, S.Vector2D),
        QUELVAN_FACTORY_ROW(CreateTweenRotatorEventWithParam, UQuelvanTweenRotatorEvent, None, Given, Marked,
                            S.Param, S.Rotator),
        QUELVAN_FACTORY_ROW(CreateTweenLinearColorEventWithParam, UQuelvanTweenLinearColorEvent, None, Given,
                            Marked, S.Param, S.LinearColor),
        QUELVAN_FACTORY_ROW(CreateTweenSplinePathEventWithParam, UQuelvanTweenSplinePathEvent, None, Given,
                            "custom spline none", S.Param, S.SplinePath),
        QUELVAN_FACTORY_ROW(CreateTweenEventWithParameter, UQuelvanTweenEvent, None, Given,
                            "no kind parameters", S.Param),
        // Spline sources.
        QUELVAN_FACTORY_ROW(CreateTweenActorMoveSplinePathEventWithSplineActorAndParam,
                            UQuelvanTweenActorMoveSplinePathEvent, Actor, Given, "custom spline Spline",
                            S.Actor, S.Path, S.Param, S.ASp),
        QUELVAN_FACTORY_ROW(CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam,
                            UQuelvanTweenActorMoveSplinePathEvent, Actor, Given, "custom spline Spline",
                            S.Actor, S.Spline, S.Param, S.ASp),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam,
                            UQuelvanTweenSceneComponentMoveSplinePathEvent, Component, Given,
                            "custom spline Spline", S.Component, S.Path, S.Param, S.CSp),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam,
                            UQuelvanTweenSceneComponentMoveSplinePathEvent, Component, Given,
                            "custom spline Spline", S.Component, S.Spline, S.Param, S.CSp),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam,
                            UQuelvanTweenWidgetMoveSplinePathEvent, Widget, Given, "custom spline Spline",
                            S.Widget, S.Path, S.Param, S.WSp),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam,
                            UQuelvanTweenWidgetMoveSplinePathEvent, Widget, Given, "custom spline Spline",
                            S.Widget, S.Spline, S.Param, S.WSp),
        QUELVAN_FACTORY_ROW(CreateTweenSplinePathEventWithParamWithSplineActorAndParam,
                            UQuelvanTweenSplinePathEvent, None, Given, "custom spline Spline", S.Path,
                            S.Param, S.SplinePath),
        QUELVAN_FACTORY_ROW(CreateTweenSplinePathEventWithParamWithSplineComponentAndParam,
                            UQuelvanTweenSplinePathEvent, None, Given, "custom spline Spline", S.Spline,
                            S.Param, S.SplinePath),
        // Value factories of actors: the actor stands at (1, 2, 3), its colour is (1, 0.5, 0.25, 0.75).
        QUELVAN_FACTORY_ROW(CreateTweenActorColorFromToWithParam, UQuelvanTweenActorColorFromToEvent, Actor,
                            Given, "[(1,0,0,1)] -> [(0,0,1,1)]", S.Actor, S.Param, FC(1.f, 0.f, 0.f, 1.f),
                            FC(0.f, 0.f, 1.f, 1.f)),
        QUELVAN_FACTORY_ROW(CreateTweenActorMoveFromToWithParam, UQuelvanTweenActorMoveFromToEvent, Actor,
                            Given, "[(10,0,0)] -> [(20,0,0)]", S.Actor, S.Param, FV(10.f, 0.f, 0.f),
                            FV(20.f, 0.f, 0.f)),
        QUELVAN_FACTORY_ROW(CreateTweenActorRotatorFromToWithParam, UQuelvanTweenActorRotatorFromToEvent,
                            Actor, Given, "[(0,10,0)] -> [(0,20,0)]", S.Actor, S.Param, FR(0.f, 10.f, 0.f),
                            FR(0.f, 20.f, 0.f)),
        QUELVAN_FACTORY_ROW(CreateTweenActorScaleFromToWithParam, UQuelvanTweenActorScaleFromToEvent, Actor,
                            Given, "[(1,1,1)] -> [(2,2,2)]", S.Actor, S.Param, FV(1.f), FV(2.f)),
        QUELVAN_FACTORY_ROW(CreateTweenActorFadeFromToWithParam, UQuelvanTweenActorColorFromToEvent, Actor,
                            Given, "[(1,0.5,0.25,0.25)] -> [(1,0.5,0.25,0.75)]", S.Actor, S.Param, 0.25f,
                            0.75f),
        QUELVAN_FACTORY_ROW(CreateTweenActorShakeWithParam, UQuelvanTweenActorMoveFromToEvent, Actor, Given,
                            "[(1,2,3),(1,2,3)] -> [(6,2,3),(-4,2,3)]", S.Actor, S.Param, FV(5.f, 0.f, 0.f)),
        // Of scene components: at (4, 5, 6), coloured (0.5, 0.25, 1, 0.5).
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentColorFromToWithParam,
                            UQuelvanTweenSceneComponentColorFromToEvent, Component, Given,
                            "[(1,0,0,1)] -> [(0,0,1,1)]", S.Component, S.Param, FC(1.f, 0.f, 0.f, 1.f),
                            FC(0.f, 0.f, 1.f, 1.f)),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentMoveFromToWithParam,
                            UQuelvanTweenSceneComponentMoveFromToEvent, Component, Given,
                            "[(10,0,0)] -> [(20,0,0)]", S.Component, S.Param, FV(10.f, 0.f, 0.f),
                            FV(20.f, 0.f, 0.f)),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentRotatorFromToWithParam,
                            UQuelvanTweenSceneComponentRotatorFromToEvent, Component, Given,
                            "[(0,10,0)] -> [(0,20,0)]", S.Component, S.Param, FR(0.f, 10.f, 0.f),
                            FR(0.f, 20.f, 0.f)),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentScaleFromToWithParam,
                            UQuelvanTweenSceneComponentScaleFromToEvent, Component, Given,
                            "[(1,1,1)] -> [(2,2,2)]", S.Component, S.Param, FV(1.f), FV(2.f)),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentFadeFromToWithParam,
                            UQuelvanTweenSceneComponentColorFromToEvent, Component, Given,
                            "[(0.5,0.25,1,0.25)] -> [(0.5,0.25,1,0.75)]", S.Component, S.Param, 0.25f, 0.75f),
        QUELVAN_FACTORY_ROW(
            CreateTweenSceneComponentShakeWithParam, UQuelvanTweenSceneComponentMoveFromToEvent, Component,
            Given, "[(4,5,6),(4,5,6)] -> [(4,10,6),(4,0,6)]", S.Component, S.Param, FV(0.f, 5.f, 0.f)),
        // Of widgets: translated to (10, 20), coloured (0.25, 0.5, 1, 0.5).
        QUELVAN_FACTORY_ROW(CreateTweenWidgetColorFromToWithParam, UQuelvanTweenWidgetColorFromToEvent,
                            Widget, Given, "[(1,0,0,1)] -> [(0,0,1,1)]", S.Widget, S.Param,
                            FC(1.f, 0.f, 0.f, 1.f), FC(0.f, 0.f, 1.f, 1.f)),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetMoveFromToWithParam, UQuelvanTweenWidgetMoveFromToEvent, Widget,
                            Given, "[(1,2)] -> [(3,4)]", S.Widget, S.Param, FV2(1.f, 2.f), FV2(3.f, 4.f)),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetRotatorFromToWithParam, UQuelvanTweenWidgetRotatorFromToEvent,
                            Widget, Given, "[15] -> [30]", S.Widget, S.Param, 15.f, 30.f),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetScaleFromToWithParam, UQuelvanTweenWidgetScaleFromToEvent,
                            Widget, Given, "[(1,1)] -> [(2,2)]", S.Widget, S.Param, FV2(1.f, 1.f),
                            FV2(2.f, 2.f)),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetSheerFromToWithParam, UQuelvanTweenWidgetSheerFromToEvent,
                            Widget, Given, "[(0,0)] -> [(0.5,0.25)]", S.Widget, S.Param, FV2(0.f, 0.f),
                            FV2(0.5f, 0.25f)),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetFadeFromToWithParam, UQuelvanTweenWidgetColorFromToEvent, Widget,
                            Given, "[(0.25,0.5,1,0.25)] -> [(0.25,0.5,1,0.75)]", S.Widget, S.Param, 0.25f,
                            0.75f),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetShakeWithParam, UQuelvanTweenWidgetMoveFromToEvent, Widget,
                            Given, "[(10,20),(10,20)] -> [(15,20),(5,20)]", S.Widget, S.Param, FV2(5.f, 0.f)),
        // Without a target.
        QUELVAN_FACTORY_ROW(CreateTweenFloatFromToWithParam, UQuelvanTweenFloatEvent, None, Given,
                            "[1] -> [2]", S.Param, 1.f, 2.f),
        QUELVAN_FACTORY_ROW(CreateTweenVectorFromToWithParam, UQuelvanTweenVectorEvent, None, Given,
                            "[(1,2,3)] -> [(4,5,6)]", S.Param, FV(1.f, 2.f, 3.f), FV(4.f, 5.f, 6.f)),
        QUELVAN_FACTORY_ROW(CreateTweenVector2DFromToWithParam, UQuelvanTweenVector2DEvent, None, Given,
                            "[(1,2)] -> [(3,4)]", S.Param, FV2(1.f, 2.f), FV2(3.f, 4.f)),
        QUELVAN_FACTORY_ROW(CreateTweenRotatorFromToWithParam, UQuelvanTweenRotatorEvent, None, Given,
                            "[(1,2,3)] -> [(4,5,6)]", S.Param, FR(1.f, 2.f, 3.f), FR(4.f, 5.f, 6.f)),
        QUELVAN_FACTORY_ROW(CreateTweenLinearColorFromToWithParam, UQuelvanTweenLinearColorEvent, None, Given,
                            "[(0,0,0,1)] -> [(1,1,1,1)]", S.Param, FC(0.f, 0.f, 0.f, 1.f),
                            FC(1.f, 1.f, 1.f, 1.f)),
        // Convenience factories of actors.
        QUELVAN_FACTORY_ROW(CreateTweenActorFadeIn, UQuelvanTweenActorColorFromToEvent, Actor, Forward,
                            "[(1,0.5,0.25,0)] -> [(1,0.5,0.25,1)]", S.Actor, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenActorFadeOut, UQuelvanTweenActorColorFromToEvent, Actor, PingPong,
                            "[(1,0.5,0.25,1)] -> [(1,0.5,0.25,0)]", S.Actor, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenActorFadeInOut, UQuelvanTweenActorColorFromToEvent, Actor, PingPong,
                            "[(1,0.5,0.25,0)] -> [(1,0.5,0.25,1)]", S.Actor, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenActorScaleIn, UQuelvanTweenActorScaleFromToEvent, Actor, Forward,
                            "[(0,0,0)] -> [(1,1,1)]", S.Actor, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenActorScaleOut, UQuelvanTweenActorScaleFromToEvent, Actor, Forward,
                            "[(1,1,1)] -> [(0,0,0)]", S.Actor, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenActorScaleInOut, UQuelvanTweenActorScaleFromToEvent, Actor, PingPong,
                            "[(0,0,0)] -> [(1,1,1)]", S.Actor, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenActorShake, UQuelvanTweenActorMoveFromToEvent, Actor, PingPong,
                            "[(1,2,3),(1,2,3)] -> [(1,2,8),(1,2,-2)]", S.Actor, 2.f, 3, FV(0.f, 0.f, 5.f)),
        QUELVAN_FACTORY_ROW(CreateTweenActorMoveFromTo, UQuelvanTweenActorMoveFromToEvent, Actor, Forward,
                            "[(10,0,0)] -> [(20,0,0)]", S.Actor, FV(10.f, 0.f, 0.f), FV(20.f, 0.f, 0.f), 2.f,
                            3),
        // Of scene components.
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentFadeIn, UQuelvanTweenSceneComponentColorFromToEvent,
                            Component, Forward, "[(0.5,0.25,1,0)] -> [(0.5,0.25,1,1)]", S.Component, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentFadeOut, UQuelvanTweenSceneComponentColorFromToEvent,
                            Component, PingPong, "[(0.5,0.25,1,1)] -> [(0.5,0.25,1,0)]", S.Component, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentFadeInOut, UQuelvanTweenSceneComponentColorFromToEvent,
                            Component, PingPong, "[(0.5,0.25,1,0)] -> [(0.5,0.25,1,1)]", S.Component, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentScaleIn, UQuelvanTweenSceneComponentScaleFromToEvent,
                            Component, Forward, "[(0,0,0)] -> [(1,1,1)]", S.Component, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentScaleOut, UQuelvanTweenSceneComponentScaleFromToEvent,
                            Component, Forward, "[(1,1,1)] -> [(0,0,0)]", S.Component, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentScaleInOut, UQuelvanTweenSceneComponentScaleFromToEvent,
                            Component, PingPong, "[(0,0,0)] -> [(1,1,1)]", S.Component, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentShake, UQuelvanTweenSceneComponentMoveFromToEvent,
                            Component, PingPong, "[(4,5,6),(4,5,6)] -> [(5,5,6),(3,5,6)]", S.Component, 2.f,
                            3, FV(1.f, 0.f, 0.f)),
        QUELVAN_FACTORY_ROW(CreateTweenSceneComponentMoveFromTo, UQuelvanTweenSceneComponentMoveFromToEvent,
                            Component, Forward, "[(10,0,0)] -> [(20,0,0)]", S.Component, FV(10.f, 0.f, 0.f),
                            FV(20.f, 0.f, 0.f), 2.f, 3),
        // Of widgets: the fade-out runs Forward.
        QUELVAN_FACTORY_ROW(CreateTweenWidgetFadeIn, UQuelvanTweenWidgetColorFromToEvent, Widget, Forward,
                            "[(0.25,0.5,1,0)] -> [(0.25,0.5,1,1)]", S.Widget, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetFadeOut, UQuelvanTweenWidgetColorFromToEvent, Widget, Forward,
                            "[(0.25,0.5,1,1)] -> [(0.25,0.5,1,0)]", S.Widget, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetFadeInOut, UQuelvanTweenWidgetColorFromToEvent, Widget, PingPong,
                            "[(0.25,0.5,1,0)] -> [(0.25,0.5,1,1)]", S.Widget, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetScaleIn, UQuelvanTweenWidgetScaleFromToEvent, Widget, Forward,
                            "[(0,0)] -> [(1,1)]", S.Widget, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetScaleOut, UQuelvanTweenWidgetScaleFromToEvent, Widget, Forward,
                            "[(1,1)] -> [(0,0)]", S.Widget, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetScaleInOut, UQuelvanTweenWidgetScaleFromToEvent, Widget,
                            PingPong, "[(0,0)] -> [(1,1)]", S.Widget, 2.f, 3),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetShake, UQuelvanTweenWidgetMoveFromToEvent, Widget, PingPong,
                            "[(10,20),(10,20)] -> [(10,23),(10,17)]", S.Widget, 2.f, 3, FV2(0.f, 3.f)),
        QUELVAN_FACTORY_ROW(CreateTweenWidgetMoveFromTo, UQuelvanTweenWidgetMoveFromToEvent, Widget, Forward,
                            "[(1,2)] -> [(3,4)]", S.Widget, FV2(1.f, 2.f), FV2(3.f, 4.f), 2.f, 3),
    };
}

// The shared parameters a convenience factory has to fill in by itself. Duration 2 and three loops
// repeat the arguments written in the table's rows, so the two places must change together.
// bPauseOnTweenLoop and the extra parameter list keep their defaults, which differ from nothing
// the caller passed, as these factories take no such arguments.
FQuelvanTweenEventParameters ConvenienceParam(EQuelvanTweenPlayMode::Type PlayMode)
{
    FQuelvanTweenEventParameters Param;
    Param.TweenEventName = NAME_None;
    Param.LerpMode = EQuelvanTweenLerpMode::Lerp;
    Param.PlayMode = PlayMode;
    Param.NumOfLoop = 3;
    Param.Duration = 2.f;
    Param.DelayInit = 0.f;
    Param.DelayLoop = 0.f;
    return Param;
}

// Gives the scene object a row's target stands for. It must be asked after the scene is built,
// since the pointers are the scene's own. None gives null, though CheckFactoryRow handles that
// case before it gets here.
UObject* TargetOf(const FFactoryScene& S, ETarget Target)
{
    switch (Target)
    {
    case ETarget::Actor:
        return S.Actor;
    case ETarget::Component:
        return S.Component;
    case ETarget::Widget:
        return S.Widget;
    default:
        return nullptr;
    }
}

// The three routes to a factory. They differ in which system must own the event and in whether the
// world has a default system afterwards.
enum class EVia
{
    Member,
    TwinOnDefaultSystem,
    TwinOnGivenSystem,
};

// Runs one row by one route and follows the event from creation to its start. The order matters:
// the checks on the fresh event, its state and the empty map hold only until the tick. An ASSERT
// that fails leaves this function alone, so the caller goes on with the next route or row, and the
// scene is still torn down by its destructor.
void CheckFactoryRow(const FFactoryRow& Row, EVia Via)
{
    const std::string Where = std::string(Row.Factory) + (Via == EVia::Member              ? ""
                                                          : Via == EVia::TwinOnGivenSystem ? " (twin, given)"
                                                                                           : " (twin)");
    // A new scene for each call, so the counts below start from zero and the name "Row" is not yet
    // taken.
    FFactoryScene S;
    AQuelvanTweenSystem* Owner = S.System;
    if (Via == EVia::TwinOnGivenSystem)
    {
        // A second system beside S.System. If the twin ignored its argument and used another
        // system, the outer and GetTweenSystem() checks would fail. It has to be set before the
        // call, as the twin's lambda reads S.TwinSystem when it runs.
        S.TwinSystem = Owner = S.World->SpawnActor<AQuelvanTweenSystem>();
    }
    UQuelvanTweenEvent* Event = (Via == EVia::Member ? Row.Member : Row.Twin)(S);
    if (Via == EVia::TwinOnDefaultSystem)
    {
        // Looked up after the twin has run, and then compared with the event's outer, so the twin
        // must have used this very system.
        Owner = UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(S.World);
    }
    const UQuelvanTweenSubsystem* Subsystem = S.World->GetSubsystem<UQuelvanTweenSubsystem>();
    // A member call, or a twin that was given a system, must not bring a default system into
    // being. Of the three routes, the twin without a system is the one that leaves the subsystem's
    // pointer set.
    EXPECT_EQ(Subsystem->DefaultTweenSystemWeakPtr.IsValid(), Via == EVia::TwinOnDefaultSystem) << Where;
    ASSERT_NE(Event, nullptr) << Where;
    EXPECT_EQ(Event->GetClass(), Row.Kind) << Where;
    EXPECT_EQ(Event->GetOuter(), Owner) << Where;
    EXPECT_EQ(Event->GetTweenSystem(), Owner) << Where;
    const FWeakObjectPtr* Target = Event->GetTweenTargetWeakPtr();
    if (Row.Target == ETarget::None)
    {
        EXPECT_EQ(Target, nullptr) << Where;
    }
    else
    {
        // Asserted, since the next check dereferences it. The pointer leads to a weak pointer held
        // for the event, whose object is then compared with the scene's.
        ASSERT_NE(Target, nullptr) << Where;
        EXPECT_EQ(Target->Get(), TargetOf(S, Row.Target)) << Where;
    }
    EXPECT_EQ(DescribeKind(Event), Row.Parameters) << Where;
    // A copy, taken after the factory has run. Rows of convenience factories build theirs from the
    // play mode alone; the others use the Param that was passed in.
    const FQuelvanTweenEventParameters Expected =
        Row.Convenience ? ConvenienceParam(*Row.Convenience) : S.Param;
    ExpectSameParameters(Event->GetTweenEventParamRef(), Expected, Where.c_str());
    // The tween's name is the object name, except for the plain event and unnamed tweens.
    if (Row.Convenience || Row.Kind == UQuelvanTweenEvent::StaticClass())
    {
        // These events get a generated object name. It must be neither the tween's name nor None.
        EXPECT_NE(Event->GetFName(), FName("Row")) << Where;
        EXPECT_FALSE(Event->GetFName().IsNone()) << Where;
    }
    else
    {
        // The exact name is available because the system is new. With another object of that name
        // under the same outer the event would get a suffix, as "Fade_1" shows further down.
        EXPECT_EQ(Event->GetFName(), FName("Row")) << Where;
    }
    // Registered, and started by the system's next tick.
    EXPECT_EQ(Owner->GetNumTweenEvent(), 1) << Where;
    // The count already includes the waiting event while the map does not: an event enters the map
    // in the tick that starts it. Between the call and that tick its state is 0.
    EXPECT_TRUE(Owner->GetTweenEventMap().empty()) << Where;
    EXPECT_EQ(Event->GetTweenState(), 0) << Where;
    // Attached after creation and before the tick, so the one 's' it must count below can only
    // come from that tick.
    FTweenRecorder Rec(Event);
    FEngineLoop::Tick(0.25f);
    const FQuelvanTweenEventMap Map = Owner->GetTweenEventMap();
    // Asserted before Map[0] is read. The map was copied after the tick, and the same event that
    // the factory returned must be its sole entry, with the state moved from 0 to 1.
    ASSERT_EQ(Map.size(), 1u) << Where;
    EXPECT_EQ(Map[0].second.Get(), Event) << Where;
    EXPECT_EQ(Event->GetTweenState(), 1) << Where;
    EXPECT_EQ(Rec.Count('s'), 1) << Where;
}
} // namespace

// Goes through the whole table by each route. Failures carry the factory's name and route, so one
// broken row does not hide the others.
TEST(TweenFactories, EachFactoryAndEachTwinMakesItsKindOnItsSystemAndStartsItOnTheNextTick)
{
    for (const FFactoryRow& Row : FactoryRows())
    {
        CheckFactoryRow(Row, EVia::Member);
        CheckFactoryRow(Row, EVia::TwinOnDefaultSystem);
        CheckFactoryRow(Row, EVia::TwinOnGivenSystem);
    }
}

namespace
{
// Adds a rooted canvas to the tween world, for the tests that need widgets.
class TweenFactoriesTest : public TweenWorldTest
{
protected:
    void SetUp() override
    {
        TweenWorldTest::SetUp();
        Canvas = NewObject<UCanvasPanel>();
        Canvas->AddToRoot();
    }
    void TearDown() override
    {
        // Done before the base class tears down, so that the canvas and the widgets in it are no
        // longer held by the root set.
        Canvas->RemoveFromRoot();
        TweenWorldTest::TearDown();
    }
    // The widget is put into the canvas at once, and the rooted canvas keeps it alive for the
    // length of the test, so the plain pointer stays usable over many frames.
    template <typename T> T* AddWidget()
    {
        T* Widget = NewObject<T>();
        Canvas->AddChildToCanvas(Widget);
        return Widget;
    }
    // An actor whose colour is that of its sprite.
    ATweenTestActor* SpriteActor(const FLinearColor& Color)
    {
        ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
        AddComponent<UPaperSpriteComponent>(Actor, "Sprite")->SetSpriteColor(Color);
        return Actor;
    }
    static FLinearColor ColorOf(AActor* Actor)
    {
        return UQuelvanTweenFunctionLibrary::GetActorLinearColor(Actor);
    }
    // A single loop whose play mode and initial delay are the caller's. The remaining values come
    // from TweenParams.
    static FQuelvanTweenEventParameters Played(EQuelvanTweenPlayMode::Type PlayMode, float DelayInit = 0.f)
    {
        FQuelvanTweenEventParameters Param = TweenParams(nullptr, 1.f, 1);
        Param.PlayMode = PlayMode;
        Param.DelayInit = DelayInit;
        return Param;
    }
    UCanvasPanel* Canvas = nullptr;
};
} // namespace

// Sets thirteen value tweens going for each play mode and reads the targets before any tick and
// during the delay. The value on show must be the one the first loop starts from: From for Forward
// and PingPong, To for Reverse.
TEST_F(TweenFactoriesTest, AValueFactoryShowsWhereTheFirstLoopStartsAtOnceAndThroughTheInitialDelay)
{
    struct FCase
    {
        EQuelvanTweenPlayMode::Type PlayMode;
        bool bShowsTo;
    };
    for (const FCase& C :
         {FCase{EQuelvanTweenPlayMode::Forward, false}, FCase{EQuelvanTweenPlayMode::Reverse, true},
          FCase{EQuelvanTweenPlayMode::PingPong, false}})
    {
        // Takes both values whatever their type and returns a copy of the expected one, so the
        // checks below read the same for vectors, rotators, colours and floats.
        const auto Pick = [&C](const auto& From, const auto& To) { return C.bShowsTo ? To : From; };
        const FQuelvanTweenEventParameters Param = Played(C.PlayMode, 1.f);
        // New targets for each play mode. Values left on the targets of the previous mode could
        // otherwise pass for values the factory had written.
        ATweenTestActor* Actor = SpriteActor(FLinearColor::White);
        UPaperSpriteComponent* Part =
            AddComponent<UPaperSpriteComponent>(SpawnActorAt(FVector::ZeroVector), "Part");
        UImage* Image = AddWidget<UImage>();
        const FVector V1(10.f, 0.f, 0.f), V2(20.f, 0.f, 0.f);
        const FRotator R1(0.f, 10.f, 0.f), R2(0.f, 20.f, 0.f);
        // Neither scale is 1, so a component whose scale was not written at all, and still has its
        // default, fails the check.
        const FVector S1(2.f), S2(3.f);
        const FVector2D W1(1.f, 2.f), W2(3.f, 4.f);
        const FLinearColor C1 = FLinearColor::Red, C2 = FLinearColor::Blue;
        System->CreateTweenActorMoveFromToWithParam(Actor, Param, V1, V2);
        System->CreateTweenActorRotatorFromToWithParam(Actor, Param, R1, R2);
        System->CreateTweenActorScaleFromToWithParam(Actor, Param, S1, S2);
        System->CreateTweenActorColorFromToWithParam(Actor, Param, C1, C2);
        System->CreateTweenSceneComponentMoveFromToWithParam(Part, Param, V1, V2);
        System->CreateTweenSceneComponentRotatorFromToWithParam(Part, Param, R1, R2);
        System->CreateTweenSceneComponentScaleFromToWithParam(Part, Param, S1, S2);
        System->CreateTweenSceneComponentColorFromToWithParam(Part, Param, C1, C2);
        System->CreateTweenWidgetMoveFromToWithParam(Image, Param, W1, W2);
        System->CreateTweenWidgetRotatorFromToWithParam(Image, Param, 15.f, 30.f);
        // The widget's values are swapped here and doubled below so that its three vectors differ:
        // translation (1, 2) to (3, 4), scale (3, 4) to (1, 2), sheer (2, 4) to (6, 8). A factory
        // that wrote the wrong part of the render transform would show up.
        System->CreateTweenWidgetScaleFromToWithParam(Image, Param, W2, W1);
        System->CreateTweenWidgetSheerFromToWithParam(Image, Param, W1 * 2.f, W2 * 2.f);
        System->CreateTweenWidgetColorFromToWithParam(Image, Param, C1, C2);
        // Frame 0 is checked before any tick, which proves that the factory itself wrote the
        // value. The next three passes follow one, two and three ticks, when the tween must
        // neither have moved nor been reset.
        for (int32 Frame = 0; Frame < 4; ++Frame) // the initial delay is four frames
        {
            const std::string Where = std::to_string(int(C.PlayMode)) + " frame " + std::to_string(Frame);
            EXPECT_EQ(Actor->Root->GetRelativeLocation(), Pick(V1, V2)) << Where;
            EXPECT_EQ(Actor->Root->GetRelativeRotation(), Pick(R1, R2)) << Where;
            EXPECT_EQ(Actor->Root->GetRelativeScale3D(), Pick(S1, S2)) << Where;
            EXPECT_EQ(ColorOf(Actor), Pick(C1, C2)) << Where;
            EXPECT_EQ(Part->GetRelativeLocation(), Pick(V1, V2)) << Where;
            EXPECT_EQ(Part->GetRelativeRotation(), Pick(R1, R2)) << Where;
            EXPECT_EQ(Part->GetRelativeScale3D(), Pick(S1, S2)) << Where;
            EXPECT_EQ(Part->GetSpriteColor(), Pick(C1, C2)) << Where;
            const FWidgetTransform& Render = Image->GetRenderTransform();
            EXPECT_EQ(Render.Translation, Pick(W1, W2)) << Where;
            EXPECT_EQ(Render.Angle, Pick(15.f, 30.f)) << Where;
            EXPECT_EQ(Render.Scale, Pick(W2, W1)) << Where;
            EXPECT_EQ(Render.Shear, Pick(W1 * 2.f, W2 * 2.f)) << Where;
            EXPECT_EQ(Image->GetColorAndOpacity(), Pick(C1, C2)) << Where;
            Frames(1);
        }
        // Takes away the tweens of this play mode, so that the next mode starts with an empty
        // system.
        System->RemoveAllTweenEvent();
    }
}

TEST_F(TweenFactoriesTest, AFadeKeepsRedGreenAndBlueAndTweensAlphaAlone)
{
    ATweenTestActor* Owner = SpawnActorAt(FVector::ZeroVector);
    auto* Sprite = AddComponent<UPaperSpriteComponent>(Owner, "Sprite");
    // Alpha 0.5 lies between the two alphas of the fade, so the check right after the call shows
    // that 0.25 was written and the sprite's own alpha was dropped.
    Sprite->SetSpriteColor(FLinearColor(1.f, 0.f, 0.f, 0.5f));
    auto* Fade = System->CreateTweenSceneComponentFadeFromToWithParam(
        Sprite, Played(EQuelvanTweenPlayMode::Forward), 0.25f, 0.75f);
    EXPECT_EQ(Sprite->GetSpriteColor(), FLinearColor(1.f, 0.f, 0.f, 0.25f));
    EXPECT_EQ(Fade->TweenEventParamImpl.TweenStartList,
              std::vector<FLinearColor>{FLinearColor(1.f, 0.f, 0.f, 0.25f)});
    EXPECT_EQ(Fade->TweenEventParamImpl.TweenEndList,
              std::vector<FLinearColor>{FLinearColor(1.f, 0.f, 0.f, 0.75f)});
    // The first frame starts the tween, and the next three are at 0, 0.25 and 0.5 of the loop, so
    // alpha is 0.25 + 0.5 * 0.5 = 0.5.
    Frames(4);
    EXPECT_EQ(Sprite->GetSpriteColor(), FLinearColor(1.f, 0.f, 0.f, 0.5f));
    // Reverse starts at the end's alpha.
    System->CreateTweenSceneComponentFadeFromToWithParam(Sprite, Played(EQuelvanTweenPlayMode::Reverse), 0.1f,
                                                         0.9f);
    // No frame runs between this call and the check, so the first fade, which is only half way,
    // cannot have written over the new value.
    EXPECT_EQ(Sprite->GetSpriteColor(), FLinearColor(1.f, 0.f, 0.f, 0.9f));

    // Widgets read their colour by class; a text block its specified colour, and a widget of none of the
    // colour classes reads as white, keeps its colour and still gets its event.
    UTextBlock* Label = AddWidget<UTextBlock>();
    Label->SetColorAndOpacity(FSlateColor(FLinearColor(0.f, 1.f, 0.f, 1.f)));
    System->CreateTweenWidgetFadeIn(Label, 1.f, 1);
    // The fade-in shows its first value at once: the green stays and alpha drops from 1 to 0.
    EXPECT_EQ(Label->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(0.f, 1.f, 0.f, 0.f));
    UVerticalBox* Box = AddWidget<UVerticalBox>();
    auto* BoxFade = System->CreateTweenWidgetFadeOut(Box, 1.f, 1);
    ASSERT_NE(BoxFade, nullptr);
    EXPECT_EQ(BoxFade->TweenEventParamImpl.TweenStartList, std::vector<FLinearColor>{FLinearColor::White});
    // White at alpha 1 fades to white at alpha 0. The lists are checked here because the box has
    // no colour to read back.
    EXPECT_EQ(BoxFade->TweenEventParamImpl.TweenEndList,
              std::vector<FLinearColor>{FLinearColor::White.CopyWithNewOpacity(0.f)});
}

// The text component stores its colour in bytes, while the fade works on floating point colours.
// This checks that the conversion there and back on each write returns the very same byte.
TEST_F(TweenFactoriesTest, FadingATextRenderKeepsItsGreyByteForByte)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Text = AddComponent<UTextRenderComponent>(Actor, "Text");
    // A middle grey shows a conversion error that 0 and 255 would hide. The byte 128 read as sRGB
    // is about 0.216 in linear terms; written back without the inverse curve it would come out as
    // 55.
    Text->SetTextRenderColor(FColor(128, 128, 128, 255));
    // Run after each frame, not only at the end, so a grey that drifts during the fade and
    // recovers is caught too. Where says which frame failed.
    const auto ExpectGrey = [Text](const std::string& Where)
    {
        EXPECT_EQ(Text->TextRenderColor.R, 128) << Where;
        EXPECT_EQ(Text->TextRenderColor.G, 128) << Where;
        EXPECT_EQ(Text->TextRenderColor.B, 128) << Where;
    };
    // Out and back in over one loop, then in from nothing: on the actor, then on the component itself.
    for (const bool bOnActor : {true, false})
    {
        if (bOnActor)
        {
            System->CreateTweenActorFadeOut(Actor, 1.f, 1);
        }
        else
        {
            System->CreateTweenSceneComponentFadeOut(Text, 1.f, 1);
        }
        EXPECT_EQ(Text->TextRenderColor.A, 255);
        std::vector<int32> Alphas;
        for (int32 Frame = 0; Frame < 7; ++Frame)
        {
            Frames(1);
            ExpectGrey("out " + std::to_string(Frame));
            Alphas.push_back(Text->TextRenderColor.A);
        }
        // A ping-pong loop of one second with quarter-second frames. The first frame starts the
        // tween, the next five are at 0, 0.5, 1, 0.5 and 0, and the seventh ends it. At the half
        // way point alpha is 127.5 and is stored as 127.
        EXPECT_EQ(Alphas, (std::vector<int32>{255, 255, 127, 0, 127, 255, 255}));
        if (bOnActor)
        {
            System->CreateTweenActorFadeIn(Actor, 1.f, 1);
        }
        else
        {
            System->CreateTweenSceneComponentFadeIn(Text, 1.f, 1);
        }
        EXPECT_EQ(Text->TextRenderColor.A, 0);
        // Seven frames also finish the Forward loop: the start, then 0, 0.25, 0.5, 0.75 and 1,
        // then the update that ends it. The second pass of the outer loop thus begins at full
        // alpha again, as its first check requires.
        for (int32 Frame = 0; Frame < 7; ++Frame)
        {
            Frames(1);
            ExpectGrey("in " + std::to_string(Frame));
        }
        EXPECT_EQ(Text->TextRenderColor.A, 255);
    }
}

// The same call on an actor and on a widget ends differently, since the actor's fade-out runs
// PingPong and the widget's Forward. Code that hides a widget can rely on it staying hidden; an
// actor comes back to full alpha.
TEST_F(TweenFactoriesTest, AFadeOutBringsActorsBackInButLeavesWidgetsOut)
{
    ATweenTestActor* Actor = SpriteActor(FLinearColor::White);
    UImage* Image = AddWidget<UImage>();
    System->CreateTweenActorFadeOut(Actor, 1.f, 1);
    System->CreateTweenWidgetFadeOut(Image, 1.f, 1);
    EXPECT_EQ(ColorOf(Actor).A, 1.f);
    EXPECT_EQ(Image->GetColorAndOpacity().A, 1.f);
    Frames(4); // start, then alphas 0, 0.25, 0.5 of the loop
    // Half way through the loop the actor is at its turning point, with alpha 0, while the widget
    // has covered half of its single way: 1 - 0.5 = 0.5.
    EXPECT_EQ(ColorOf(Actor).A, 0.f);
    EXPECT_EQ(Image->GetColorAndOpacity().A, 0.5f);
    // Three more frames take the loop to 0.75, then to 1, then to its end, after which both tweens
    // have left the system.
    Frames(3);
    EXPECT_EQ(ColorOf(Actor).A, 1.f);
    EXPECT_EQ(Image->GetColorAndOpacity().A, 0.f);
    EXPECT_EQ(System->GetNumTweenEvent(), 0);
}

TEST_F(TweenFactoriesTest, AScaleInShowsNothingAtOnceAndGrowsToItsFullSize)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    UPaperSpriteComponent* Part =
        AddComponent<UPaperSpriteComponent>(SpawnActorAt(FVector::ZeroVector), "Part");
    // A scale other than 1 shows that a scale-in does not return to the scale the target had. It
    // ends at (1, 1, 1) and the 5 is lost.
    Part->SetRelativeScale3D(FVector(5.f));
    UImage* Image = AddWidget<UImage>();
    System->CreateTweenActorScaleIn(Actor, 1.f, 1);
    System->CreateTweenSceneComponentScaleIn(Part, 1.f, 1);
    System->CreateTweenWidgetScaleIn(Image, 1.f, 1);
    // Read without a tick in between, so the target is not seen at its old size before the tween
    // starts.
    EXPECT_EQ(Actor->GetActorRelativeScale3D(), FVector::ZeroVector);
    EXPECT_EQ(Part->GetRelativeScale3D(), FVector::ZeroVector);
    EXPECT_EQ(Image->GetRenderTransform().Scale, FVector2D(0.f, 0.f));
    Frames(7);
    EXPECT_EQ(Actor->GetActorRelativeScale3D(), FVector::OneVector);
    EXPECT_EQ(Part->GetRelativeScale3D(), FVector::OneVector);
    EXPECT_EQ(Image->GetRenderTransform().Scale, FVector2D(1.f, 1.f));
}

TEST_F(TweenFactoriesTest, AShakeSwingsOutToPlusDeltaThenToMinusDeltaAndBack)
{
    UImage* Image = AddWidget<UImage>();
    Image->SetRenderTranslation(FVector2D(10.f, 0.f));
    // Two loops, because each loop takes one entry of the lists: the first swings from 10 to 15
    // and back, the second from 10 to 5 and back.
    auto* Shake = System->CreateTweenWidgetShake(Image, 1.f, 2, FVector2D(5.f, 0.f));
    EXPECT_EQ(Shake->TweenEventParamImpl.TweenStartList,
              (std::vector<FVector2D>{FVector2D(10.f, 0.f), FVector2D(10.f, 0.f)}));
    EXPECT_EQ(Shake->TweenEventParamImpl.TweenEndList,
              (std::vector<FVector2D>{FVector2D(15.f, 0.f), FVector2D(5.f, 0.f)}));
    std::vector<float> Xs;
    // The first loop takes seven frames. The other six reach the point where the second loop is
    // back at 10, one frame before the update that ends it.
    for (int32 Frame = 0; Frame < 13; ++Frame)
    {
        Frames(1);
        Xs.push_back(Image->GetRenderTransform().Translation.X);
    }
    // Each loop: a start frame, then alphas 0, 0.5, 1, 0.5 and 0, then the update that ends the loop.
    EXPECT_EQ(Xs, (std::vector<float>{10.f, 10.f, 12.5f, 15.f, 12.5f, 10.f, 10.f, 10.f, 10.f, 7.5f, 5.f, 7.5f,
                                      10.f}));
    // An actor without a root shakes about the origin; its move writes nothing.
    AActor* Bare = World->SpawnActor<AActor>();
    // No frame runs after this call. What is checked is that an event is made without a root to
    // read a position from, and that its lists are built around (0, 0, 0).
    auto* BareShake = System->CreateTweenActorShake(Bare, 1.f, 1, FVector(1.f, 2.f, 3.f));
    ASSERT_NE(BareShake, nullptr);
    EXPECT_EQ(BareShake->TweenEventParamImpl.TweenStartList,
              (std::vector<FVector>{FVector(0.f), FVector(0.f)}));
    EXPECT_EQ(BareShake->TweenEventParamImpl.TweenEndList,
              (std::vector<FVector>{FVector(1.f, 2.f, 3.f), FVector(-1.f, -2.f, -3.f)}));
}

// These factories return null for a null or destroyed target and leave no event behind. That
// differs from the event factories in the next test, which take a null target.
TEST_F(TweenFactoriesTest, ValueAndConvenienceFactoriesRefuseAMissingTargetAndTouchNothing)
{
    ATweenTestActor* Gone = SpawnActorAt(FVector(7.f, 0.f, 0.f));
    // Gone stays a non-null pointer to an actor that is being destroyed, the case that a plain
    // null test would let through. Its root is read again at the end, so nothing in this test may
    // collect garbage before that.
    Gone->Destroy();
    const FQuelvanTweenEventParameters P = TweenParams("Refused");
    const FVector V(1.f);
    const FVector2D W(1.f, 1.f);
    const FLinearColor C = FLinearColor::Red;
    const FRotator R(1.f, 2.f, 3.f);
    AQuelvanTweenSystem* S = System;
    // The casts give both elements one type, which the braced list needs for its own type to be
    // deduced.
    for (AActor* Actor : {static_cast<AActor*>(nullptr), static_cast<AActor*>(Gone)})
    {
        // Null in the first pass, and the destroyed actor's root in the second. The widget is null
        // in both.
        USceneComponent* Part = Actor ? Actor->GetRootComponent() : nullptr;
        UWidget* Widget = nullptr;
        // The lambdas capture by reference and are called within the same pass, while Actor, Part
        // and Widget still exist. The common return type turns the various event classes into one,
        // so that a single loop can check them.
        const std::vector<std::function<UQuelvanTweenEvent*()>> Calls = {
            [&] { return S->CreateTweenActorColorFromToWithParam(Actor, P, C, C); },
            [&] { return S->CreateTweenActorMoveFromToWithParam(Actor, P, V, V); },
            [&] { return S->CreateTweenActorRotatorFromToWithParam(Actor, P, R, R); },
            [&] { return S->CreateTweenActorScaleFromToWithParam(Actor, P, V, V); },
            [&] { return S->CreateTweenActorFadeFromToWithParam(Actor, P, 0.f, 1.f); },
            [&] { return S->CreateTweenActorShakeWithParam(Actor, P, V); },
            [&] { return S->CreateTweenActorFadeIn(Actor, 1.f, 1); },
            [&] { return S->CreateTweenActorFadeOut(Actor, 1.f, 1); },
            [&] { return S->CreateTweenActorFadeInOut(Actor, 1.f, 1); },
            [&] { return S->CreateTweenActorScaleIn(Actor, 1.f, 1); },
            [&] { return S->CreateTweenActorScaleOut(Actor, 1.f, 1); },
            [&] { return S->CreateTweenActorScaleInOut(Actor, 1.f, 1); },
            [&] { return S->CreateTweenActorShake(Actor, 1.f, 1, V); },
            [&] { return S->CreateTweenActorMoveFromTo(Actor, V, V, 1.f, 1); },
            [&] { return S->CreateTweenSceneComponentColorFromToWithParam(Part, P, C, C); },
            [&] { return S->CreateTweenSceneComponentMoveFromToWithParam(Part, P, V, V); },
            [&] { return S->CreateTweenSceneComponentRotatorFromToWithParam(Part, P, R, R); },
            [&] { return S->CreateTweenSceneComponentScaleFromToWithParam(Part, P, V, V); },
            [&] { return S->CreateTweenSceneComponentFadeFromToWithParam(Part, P, 0.f, 1.f); },
            [&] { return S->CreateTweenSceneComponentShakeWithParam(Part, P, V); },
            [&] { return S->CreateTweenSceneComponentFadeIn(Part, 1.f, 1); },
            [&] { return S->CreateTweenSceneComponentFadeOut(Part, 1.f, 1); },
            [&] { return S->CreateTweenSceneComponentFadeInOut(Part, 1.f, 1); },
            [&] { return S->CreateTweenSceneComponentScaleIn(Part, 1.f, 1); },
            [&] { return S->CreateTweenSceneComponentScaleOut(Part, 1.f, 1); },
            [&] { return S->CreateTweenSceneComponentScaleInOut(Part, 1.f, 1); },
            [&] { return S->CreateTweenSceneComponentShake(Part, 1.f, 1, V); },
            [&] { return S->CreateTweenSceneComponentMoveFromTo(Part, V, V, 1.f, 1); },
            [&] { return S->CreateTweenWidgetColorFromToWithParam(Widget, P, C, C); },
            [&] { return S->CreateTweenWidgetMoveFromToWithParam(Widget, P, W, W); },
            [&] { return S->CreateTweenWidgetRotatorFromToWithParam(Widget, P, 1.f, 2.f); },
            [&] { return S->CreateTweenWidgetScaleFromToWithParam(Widget, P, W, W); },
            [&] { return S->CreateTweenWidgetSheerFromToWithParam(Widget, P, W, W); },
            [&] { return S->CreateTweenWidgetFadeFromToWithParam(Widget, P, 0.f, 1.f); },
            [&] { return S->CreateTweenWidgetShakeWithParam(Widget, P, W); },
            [&] { return S->CreateTweenWidgetFadeIn(Widget, 1.f, 1); },
            [&] { return S->CreateTweenWidgetFadeOut(Widget, 1.f, 1); },
            [&] { return S->CreateTweenWidgetFadeInOut(Widget, 1.f, 1); },
            [&] { return S->CreateTweenWidgetScaleIn(Widget, 1.f, 1); },
            [&] { return S->CreateTweenWidgetScaleOut(Widget, 1.f, 1); },
            [&] { return S->CreateTweenWidgetScaleInOut(Widget, 1.f, 1); },
            [&] { return S->CreateTweenWidgetShake(Widget, 1.f, 1, W); },
            [&] { return S->CreateTweenWidgetMoveFromTo(Widget, W, W, 1.f, 1); },
        };
        for (size_t I = 0; I < Calls.size(); ++I)
        {
            // The number in a failure message is the position in the list above, counted from 0.
            EXPECT_EQ(Calls[I](), nullptr) << I;
        }
        EXPECT_EQ(System->GetNumTweenEvent(), 0);
    }
    // The move would have put the actor at (1, 1, 1) and the scale-ins would have set its scale to
    // zero, both during the call. The old values show that the refusal comes before anything is
    // written.
    EXPECT_EQ(Gone->Root->GetRelativeLocation(), FVector(7.f, 0.f, 0.f));
    EXPECT_EQ(Gone->Root->GetRelativeScale3D(), FVector::OneVector);
}

TEST_F(TweenFactoriesTest, AnEventFactoryWritesItsTargetIntoTheCallersParametersAndTakesANullOne)
{
    ATweenTestActor* First = SpawnActorAt(FVector::ZeroVector);
    ATweenTestActor* Second = SpawnActorAt(FVector::ZeroVector);
    FQuelvanTweenEventActorMoveFromToParameters Params;
    // Set to another actor first, so the check below shows that the factory replaces the target
    // and does not merely fill an empty one.
    Params.TweenTargetWeakPtr = First;
    auto* Event = System->CreateTweenActorMoveFromToEventWithParam(Second, TweenParams(nullptr), Params);
    EXPECT_EQ(Params.TweenTargetWeakPtr.Get(), Second);
    EXPECT_EQ(Event->TweenEventParamImpl.TweenTargetWeakPtr.Get(), Second);
    auto* Untargeted =
        System->CreateTweenActorMoveFromToEventWithParam(nullptr, TweenParams(nullptr), Params);
    // A null target is no error here: the event is made, and the null clears the target that the
    // previous call had left in Params. A caller that reuses one struct has to expect this.
    ASSERT_NE(Untargeted, nullptr);
    EXPECT_FALSE(Params.TweenTargetWeakPtr.IsValid());
    EXPECT_FALSE(Untargeted->TweenEventParamImpl.TweenTargetWeakPtr.IsValid());
    // The spline forms and the combined factories do not test the target either.
    FQuelvanTweenEventWidgetMoveSplinePathParameters SplineParams;
    // Both the target and the spline are null, and an event is still made.
    EXPECT_NE(System->CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
                  nullptr, nullptr, TweenParams(nullptr), SplineParams),
              nullptr);
    FQuelvanTweenEventSceneComponentParameters Combined;
    Combined.bScaleFromTo = true;
    Combined.ScaleFromToParam = TweenParams(nullptr);
    UQuelvanTweenSceneComponentMoveFromToEvent* Move = nullptr;
    UQuelvanTweenSceneComponentRotatorFromToEvent* Rotate = nullptr;
    UQuelvanTweenSceneComponentScaleFromToEvent* Scale = nullptr;
    UQuelvanTweenSceneComponentColorFromToEvent* Color = nullptr;
    System->CreateTweenSceneComponentEventWithParam(nullptr, Combined, Move, Rotate, Scale, Color);
    EXPECT_NE(Scale, nullptr);
    // One event from each of the four calls: Second's, the untargeted one, the spline form and the
    // combined factory, where only the scale flag is set.
    EXPECT_EQ(System->GetNumTweenEvent(), 4);
    // The tweens without a target run through and are removed like others, so a missing target
    // does not leave an event in the system for good.
    Frames(8);
    EXPECT_EQ(System->GetNumTweenEvent(), 0);
}

TEST_F(TweenFactoriesTest, CombinedFactoriesMakeOneEventPerSetFlagInOrderAndLeaveTheOtherOutputsAlone)
{
    UImage* Image = AddWidget<UImage>();
    FQuelvanTweenEventWidgetParameters All;
    All.bMoveFromTo = All.bRotateFromTo = All.bScaleFromTo = All.bSheerFromTo = All.bColorFromTo = true;
    // Each part gets a name of its own. The name checks below then show that each event was made
    // from the shared parameters of its own kind, and that each came back through the right
    // output.
    All.MoveFromToParam = TweenParams("Move");
    All.RotatorFromToParam = TweenParams("Rotate");
    All.ScaleFromToParam = TweenParams("Scale");
    All.SheerFromToParam = TweenParams("Sheer");
    All.ColorFromToParam = TweenParams("Color");
    // A value that can be recognised later, to show that the parameters inside the aggregate reach
    // the event.
    All.SheerFromToParamImpl.TweenEndList = {FVector2D(0.5f, 0.f)};
    UQuelvanTweenWidgetMoveFromToEvent* Move = nullptr;
    UQuelvanTweenWidgetRotatorFromToEvent* Rotate = nullptr;
    UQuelvanTweenWidgetScaleFromToEvent* Scale = nullptr;
    UQuelvanTweenWidgetSheerFromToEvent* Sheer = nullptr;
    UQuelvanTweenWidgetColorFromToEvent* Color = nullptr;
    System->CreateTweenWidgetEventWithParam(Image, All, Move, Rotate, Scale, Sheer, Color);
    ASSERT_TRUE(Move && Rotate && Scale && Sheer && Color);
    EXPECT_EQ(Move->GetFName(), FName("Move"));
    EXPECT_EQ(Rotate->GetFName(), FName("Rotate"));
    EXPECT_EQ(Scale->GetFName(), FName("Scale"));
    EXPECT_EQ(Sheer->GetFName(), FName("Sheer"));
    EXPECT_EQ(Color->GetFName(), FName("Color"));
    EXPECT_EQ(Sheer->TweenEventParamImpl.TweenEndList, std::vector<FVector2D>{FVector2D(0.5f, 0.f)});
    EXPECT_EQ(Sheer->TweenEventParamImpl.TweenTargetWeakPtr.Get(), Image);
    // The target goes into the parameters inside the aggregate.
    EXPECT_EQ(All.MoveFromToParamImpl.TweenTargetWeakPtr.Get(), Image);
    EXPECT_EQ(All.ColorFromToParamImpl.TweenTargetWeakPtr.Get(), Image);
    std::vector<FName> Added;
    // Added after the events were made and still in time, since an event is announced in the tick
    // that adds it to the map and not in the factory call.
    System->OnAddTweenEventNative.AddLambda([&Added](UQuelvanTweenEvent* E)
                                            { Added.push_back(E->GetFName()); });
    Frames(1);
    // The order is move, rotate, scale, sheer, colour, whatever order the flags were set in.
    EXPECT_EQ(Added, (std::vector<FName>{FName("Move"), FName("Rotate"), FName("Scale"), FName("Sheer"),
                                         FName("Color")}));
    // With every flag clear nothing is made and no output is written.
    const std::vector<const void*> Before = {Move, Rotate, Scale, Sheer, Color};
    // The outputs still hold the five events from the first call. They are compared as plain
    // addresses because their classes differ. A caller must clear its pointers itself, as an unset
    // flag leaves an old one in place.
    FQuelvanTweenEventWidgetParameters None;
    System->CreateTweenWidgetEventWithParam(Image, None, Move, Rotate, Scale, Sheer, Color);
    EXPECT_EQ((std::vector<const void*>{Move, Rotate, Scale, Sheer, Color}), Before);
    EXPECT_EQ(System->GetNumTweenEvent(), 5);

    // The actor's: only the set flags.
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    FQuelvanTweenEventActorParameters Some;
    Some.bRotateFromTo = true;
    Some.bColorFromTo = true;
    UQuelvanTweenActorMoveFromToEvent* ActorMove = nullptr;
    UQuelvanTweenActorRotatorFromToEvent* ActorRotate = nullptr;
    UQuelvanTweenActorScaleFromToEvent* ActorScale = nullptr;
    UQuelvanTweenActorColorFromToEvent* ActorColor = nullptr;
    System->CreateTweenActorEventWithParam(Actor, Some, ActorMove, ActorRotate, ActorScale, ActorColor);
    // Still null because it was null before the call.
    EXPECT_EQ(ActorMove, nullptr);
    EXPECT_EQ(ActorScale, nullptr);
    ASSERT_NE(ActorRotate, nullptr);
    ASSERT_NE(ActorColor, nullptr);
    EXPECT_EQ(ActorRotate->TweenEventParamImpl.TweenTargetWeakPtr.Get(), Actor);
    EXPECT_EQ(ActorColor->TweenEventParamImpl.TweenTargetWeakPtr.Get(), Actor);
    // The target is written only for the kinds whose flag is set, so the move parameters still
    // have none.
    EXPECT_FALSE(Some.MoveFromToParamImpl.TweenTargetWeakPtr.IsValid());
}

// Shows how a name is used: events of a kind take it as object name, with a suffix when it is
// taken, while the plain event keeps it in its parameters alone.
TEST_F(TweenFactoriesTest, TweensAreKeyedByTheirNameAndThePlainEventByANameOfTheEngines)
{
    auto* First = System->CreateTweenFloatFromToWithParam(TweenParams("Fade"), 0.f, 1.f);
    auto* Second = System->CreateTweenFloatFromToWithParam(TweenParams("Fade"), 0.f, 1.f);
    UQuelvanTweenEvent* Plain = System->CreateTweenEventWithParameter(TweenParams("Plain"));
    EXPECT_EQ(First->GetName(), FString("Fade"));
    EXPECT_EQ(Second->GetName(), FString("Fade_1"));
    EXPECT_EQ(Plain->GetClass(), UQuelvanTweenEvent::StaticClass());
    EXPECT_NE(Plain->GetFName(), FName("Plain"));
    EXPECT_EQ(Plain->GetTweenEventParamRef().TweenEventName, FName("Plain"));
    // One tick moves the three events into the map. The two named "Fade" are separate entries
    // there, so neither replaces the other.
    Frames(1);
    EXPECT_EQ(System->GetTweenEventMap().size(), 3u);
    // Of the two events asked for as "Fade", the lookup gives the first, since the second is
    // "Fade_1". The plain event is found as "Plain" although its object name is another.
    EXPECT_EQ(System->FindTweenEventByName(FName("Fade")), First);
    EXPECT_EQ(System->FindTweenEventByName(FName("Plain")), Plain);
}

TEST_F(TweenFactoriesTest, ATwinWithNoSystemToRunOnMakesNothingAndTouchesNothing)
{
    // A widget outside any world is no route to a default system.
    UImage* Loose = AddWidget<UImage>();
    // The widget is both world context and target. The target is a good one, so the null result
    // comes from finding no system, and the scale of 1 below shows that the scale-in did not write
    // its first value of 0.
    EXPECT_EQ(UQuelvanTweenSystemProxy::CreateTweenWidgetScaleIn(Loose, nullptr, Loose, 1.f, 1), nullptr);
    EXPECT_EQ(Loose->GetRenderTransform().Scale, FVector2D(1.f, 1.f));
    FQuelvanTweenEventWidgetMoveSplinePathParameters Params;
    EXPECT_EQ(UQuelvanTweenSystemProxy::CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
                  nullptr, nullptr, Loose, nullptr, TweenParams(nullptr), Params),
              nullptr);
    // The member factory would have written Loose into Params. Without a system the twin returns
    // before that, so the caller's struct is unchanged.
    EXPECT_FALSE(Params.TweenTargetWeakPtr.IsValid());
    // With a world, the default system comes first: a null target still leaves one behind.
    const UQuelvanTweenSubsystem* Subsystem = World->GetSubsystem<UQuelvanTweenSubsystem>();
    // Checked first, so that the valid pointer after the next call can only be that call's doing.
    EXPECT_FALSE(Subsystem->DefaultTweenSystemWeakPtr.IsValid());
    EXPECT_EQ(UQuelvanTweenSystemProxy::CreateTweenActorFadeIn(World, nullptr, nullptr, 1.f, 1), nullptr);
    ASSERT_TRUE(Subsystem->DefaultTweenSystemWeakPtr.IsValid());
    // The system was made before the target was looked at. The refused fade left no event on it.
    EXPECT_EQ(Subsystem->DefaultTweenSystemWeakPtr.Get()->GetNumTweenEvent(), 0);
}

TEST_F(TweenFactoriesTest, ASplineActorWithoutASplineLeavesTheSplineTheParametersHeld)
{
    AQuelvanSpline* Path = World->SpawnActor<AQuelvanSpline>();
    // Serves as the target and as the spline actor in the next call. It has no spline component to
    // offer.
    AActor* NoSpline = SpawnActorAt(FVector::ZeroVector);
    FQuelvanTweenEventActorMoveSplinePathParameters ActorParams;
    // Filled in beforehand, since what matters is what the factory does with a spline that is
    // already there.
    ActorParams.SplineComponent = Path->SplineComponent;
    auto* Event = System->CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
        NoSpline, NoSpline, TweenParams(nullptr), ActorParams);
    // An actor without a spline counts as no answer, so the spline from the parameters goes into
    // the event. The target, by contrast, is taken from the call.
    EXPECT_EQ(Event->TweenEventParamImpl.SplineComponent.Get(), Path->SplineComponent);
    EXPECT_EQ(Event->TweenEventParamImpl.TweenTargetWeakPtr.Get(), NoSpline);
    FQuelvanTweenEventSplinePathParameters Params;
    Params.SplineComponent = Path->SplineComponent;
    // A null spline actor is treated in the same way as one without a spline.
    auto* Plain = System->CreateTweenSplinePathEventWithParamWithSplineActorAndParam(
        nullptr, TweenParams(nullptr), Params);
    EXPECT_EQ(Plain->TweenEventParamImpl.SplineComponent.Get(), Path->SplineComponent);
    // The component form stores what it is given, none included.
    auto* Cleared = System->CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
        nullptr, TweenParams(nullptr), Params);
    EXPECT_EQ(Cleared->TweenEventParamImpl.SplineComponent.Get(), nullptr);
    // The null was written to the caller's struct as well as to the event. Passing null by the
    // component form therefore clears a spline, while passing it by the actor form keeps it.
    EXPECT_EQ(Params.SplineComponent.Get(), nullptr);
}
