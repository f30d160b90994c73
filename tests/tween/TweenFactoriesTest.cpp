#include "QuelvanSpline.h"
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
template <typename T> T* AddComponent(AActor* Owner, const char* Name)
{
    T* Component = NewObject<T>(Owner, T::StaticClass(), FName(Name));
    Component->RegisterComponent();
    return Component;
}

// Values written the same way whatever their type, so a kind's lists read as one line.
std::string Text(float V)
{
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
    return "(" + Text(R.Pitch) + "," + Text(R.Yaw) + "," + Text(R.Roll) + ")";
}
std::string Text(const FLinearColor& C)
{
    return "(" + Text(C.R) + "," + Text(C.G) + "," + Text(C.B) + "," + Text(C.A) + ")";
}
template <typename T> std::string Text(const std::vector<T>& List)
{
    std::string Out = "[";
    for (size_t I = 0; I < List.size(); ++I)
    {
        Out += (I ? "," : "") + Text(List[I]);
    }
    return Out + "]";
}

// A kind's parameters in one line: the custom-curve flag (which the event factories' callers set), then
// the lists, or the spline of the spline-path kinds.
template <typename ParamsType> std::string Describe(const ParamsType& P)
{
    std::string Out = P.bUseCustomCurve ? "custom " : "";
    if constexpr (requires { P.TweenStartList; })
    {
        return Out + Text(P.TweenStartList) + " -> " + Text(P.TweenEndList);
    }
    else
    {
        const USplineComponent* Spline = P.SplineComponent.Get();
        return Out + "spline " + (Spline ? Spline->GetName().ToUtf8() : std::string("none"));
    }
}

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
    std::string Out = "no kind parameters";
    ((Cast<Kinds>(Event) ? (Out = Describe(Cast<Kinds>(Event)->TweenEventParamImpl), true) : false) || ...);
    return Out;
}

std::string DescribeKind(UQuelvanTweenEvent* Event)
{
    return DescribeKind(Event, FAllKinds());
}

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
        Actor->SetActorRelativeLocation(FVector(1.f, 2.f, 3.f));
        AddComponent<UPaperSpriteComponent>(Actor, "Sprite")
            ->SetSpriteColor(FLinearColor(1.f, 0.5f, 0.25f, 0.75f));
        ATweenTestActor* Holder = World->SpawnActor<ATweenTestActor>();
        Component = AddComponent<UPaperSpriteComponent>(Holder, "Part");
        Component->SetRelativeLocation(FVector(4.f, 5.f, 6.f));
        Component->SetSpriteColor(FLinearColor(0.5f, 0.25f, 1.f, 0.5f));
        Canvas = NewObject<UCanvasPanel>();
        Canvas->AddToRoot();
        Widget = NewObject<UImage>();
        Canvas->AddChildToCanvas(Widget);
        Widget->SetRenderTranslation(FVector2D(10.f, 20.f));
        Widget->SetColorAndOpacity(FLinearColor(0.25f, 0.5f, 1.f, 0.5f));
        Path = World->SpawnActor<AQuelvanSpline>();
        Spline = Path->SplineComponent;

        Param.TweenEventName = FName("Row");
        Param.LerpMode = EQuelvanTweenLerpMode::QuadIn;
        Param.PlayMode = EQuelvanTweenPlayMode::PingPong;
        Param.bPauseOnTweenLoop = true;
        Param.NumOfLoop = 3;
        Param.Duration = 2.f;
        Param.DelayLoop = 0.5f;
        Param.LerpModeExtraParameterList = {2.f};
        auto Mark = [](auto&... Params) { ((Params.bUseCustomCurve = true), ...); };
        Mark(AC, AM, AR, AS, ASp, CC, CM, CR, CS, CSp, WC, WM, WR, WS, WSh, WSp, Float, Vector, Vector2D,
             Rotator, LinearColor, SplinePath);
    }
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

enum class ETarget
{
    None,
    Actor,
    Component,
    Widget,
};

using FFactoryCall = std::function<UQuelvanTweenEvent*(FFactoryScene&)>;

struct FFactoryRow
{
    const char* Factory;
    UClass* Kind;
    ETarget Target;
    // The shared parameters: the scene's Param when empty, else those of a convenience factory with this
    // play mode, Duration 2 and NumOfLoop 3.
    std::optional<EQuelvanTweenPlayMode::Type> Convenience;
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

constexpr std::nullopt_t Given = std::nullopt;
constexpr auto Forward = EQuelvanTweenPlayMode::Forward;
constexpr auto PingPong = EQuelvanTweenPlayMode::PingPong;
const char* const Marked = "custom [] -> []";

std::vector<FFactoryRow> FactoryRows()
{
    using FV = FVector;
    using FV2 = FVector2D;
    using FR = FRotator;
    using FC = FLinearColor;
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

enum class EVia
{
    Member,
    TwinOnDefaultSystem,
    TwinOnGivenSystem,
};

void CheckFactoryRow(const FFactoryRow& Row, EVia Via)
{
    const std::string Where = std::string(Row.Factory) + (Via == EVia::Member              ? ""
                                                          : Via == EVia::TwinOnGivenSystem ? " (twin, given)"
                                                                                           : " (twin)");
    FFactoryScene S;
    AQuelvanTweenSystem* Owner = S.System;
    if (Via == EVia::TwinOnGivenSystem)
    {
        S.TwinSystem = Owner = S.World->SpawnActor<AQuelvanTweenSystem>();
    }
    UQuelvanTweenEvent* Event = (Via == EVia::Member ? Row.Member : Row.Twin)(S);
    if (Via == EVia::TwinOnDefaultSystem)
    {
        Owner = UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(S.World);
    }
    const UQuelvanTweenSubsystem* Subsystem = S.World->GetSubsystem<UQuelvanTweenSubsystem>();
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
        ASSERT_NE(Target, nullptr) << Where;
        EXPECT_EQ(Target->Get(), TargetOf(S, Row.Target)) << Where;
    }
    EXPECT_EQ(DescribeKind(Event), Row.Parameters) << Where;
    const FQuelvanTweenEventParameters Expected =
        Row.Convenience ? ConvenienceParam(*Row.Convenience) : S.Param;
    ExpectSameParameters(Event->GetTweenEventParamRef(), Expected, Where.c_str());
    // The tween's name is the object name, except for the plain event and unnamed tweens.
    if (Row.Convenience || Row.Kind == UQuelvanTweenEvent::StaticClass())
    {
        EXPECT_NE(Event->GetFName(), FName("Row")) << Where;
        EXPECT_FALSE(Event->GetFName().IsNone()) << Where;
    }
    else
    {
        EXPECT_EQ(Event->GetFName(), FName("Row")) << Where;
    }
    // Registered, and started by the system's next tick.
    EXPECT_EQ(Owner->GetNumTweenEvent(), 1) << Where;
    EXPECT_TRUE(Owner->GetTweenEventMap().empty()) << Where;
    EXPECT_EQ(Event->GetTweenState(), 0) << Where;
    FTweenRecorder Rec(Event);
    FEngineLoop::Tick(0.25f);
    const FQuelvanTweenEventMap Map = Owner->GetTweenEventMap();
    ASSERT_EQ(Map.size(), 1u) << Where;
    EXPECT_EQ(Map[0].second.Get(), Event) << Where;
    EXPECT_EQ(Event->GetTweenState(), 1) << Where;
    EXPECT_EQ(Rec.Count('s'), 1) << Where;
}
} // namespace

TEST(TweenFactories, EachFactoryAndEachTwinMakesItsKindOnItsSystemAndStartsItOnTheNextTick)
{
    for (const FFactoryRow& Row : FactoryRows())
    {
        CheckFactoryRow(Row, EVia::Member);
        CheckFactoryRow(Row, EVia::TwinOnDefaultSystem);
        CheckFactoryRow(Row, EVia::TwinOnGivenSystem);
    }
}
