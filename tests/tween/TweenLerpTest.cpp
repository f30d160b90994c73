/*
 * Checks TweenLerp's curves against separately written formulas, then the value types, the library
 * wrappers, the alpha clamp and the choice of list values. Ease reduces a curve to the range 0 to
 * 1, so its result can be compared with Reference or used as the factor for a vector or colour.
 * Ends of curves are compared exactly, inner points with a tolerance for float rounding. The list
 * test keeps one event and one parameter struct throughout, so its later expectations depend on
 * the settings left by earlier steps.
 */
#include "QuelvanTweenEvaluate.h"
#include "QuelvanTweenFunctionLibrary.h"
#include "TweenTestSupport.h"

#include <cmath>

namespace
{
using namespace EQuelvanTweenLerpMode;

// With the ends at 0 and 1 the result is the eased alpha itself. The default empty list stands for
// exponent 1 or period 1 in the curves that read it.
float Ease(EQuelvanTweenLerpMode::Type Mode, float T, std::vector<float> List = {})
{
    return TweenLerp(Mode, 0.f, 1.f, T, List);
}

// The curves written out again in double precision, straight from their definitions.
double Reference(int32 Mode, double T, double P = 1.0)
{
    const double Pi = 3.14159265358979323846;
    // The in-out curves run on this doubled alpha: S covers 0 to 1 in the first half, while in the
    // second S - 1 runs from 0 to 1 and S - 2 from -1 to 0.
    const double S = 2 * T;
    // Four parabolas of equal steepness, each shifted to its own centre and raised so that
    // neighbours meet at 1. The second is centred on 1.5 / 2.75, so at X = 2 / 2.75 it gives
    // 7.5625 * (0.5 / 2.75)^2 + 0.75 = 0.25 + 0.75 = 1.
    const auto Bounce = [](double X)
    {
        if (X < 1 / 2.75)
        {
            return 7.5625 * X * X;
        }
        if (X < 2 / 2.75)
        {
            X -= 1.5 / 2.75;
            return 7.5625 * X * X + 0.75;
        }
        if (X < 2.5 / 2.75)
        {
            X -= 2.25 / 2.75;
            return 7.5625 * X * X + 0.9375;
        }
        X -= 2.625 / 2.75;
        return 7.5625 * X * X + 0.984375;
    };
    const double B = 1.70158;
    // BackInOut takes this larger constant, about 2.595, where BackIn and BackOut take B.
    const double C = B * 1.525;
    switch (Mode)
    {
    case Lerp:
    case LerpStable:
        return T;
    case InterpSinIn:
        return 1 - std::cos(T * Pi / 2);
    case InterpSinOut:
        return std::sin(T * Pi / 2);
    case InterpSinInOut:
        return -0.5 * (std::cos(Pi * T) - 1);
    case InterpExpoIn:
        // At T = 0 this gives 2^-10, about 0.001, and not 0. The formula is therefore compared at
        // inner alphas only, and the ends have a test of their own.
        return std::pow(2, 10 * (T - 1));
    case InterpExpoOut:
        return 1 - std::pow(2, -10 * T);
    case InterpExpoInOut:
        return T < 0.5 ? 0.5 * std::pow(2, 10 * (S - 1)) : 0.5 * (2 - std::pow(2, -10 * (S - 1)));
    case InterpCircularIn:
        return 1 - std::sqrt(1 - T * T);
    case InterpCircularOut:
        return std::sqrt(1 - (T - 1) * (T - 1));
    case InterpCircularInOut:
        return T < 0.5 ? 0.5 * (1 - std::sqrt(1 - S * S)) : 0.5 * (std::sqrt(1 - (S - 2) * (S - 2)) + 1);
    case InterpEaseIn:
        return std::pow(T, P);
    case InterpEaseOut:
        return 1 - std::pow(1 - T, P);
    case InterpEaseInOut:
        return T < 0.5 ? 0.5 * std::pow(S, P) : 1 - 0.5 * std::pow(2 - S, P);
    case BounceIn:
        return 1 - Bounce(1 - T);
    case BounceOut:
        return Bounce(T);
    case BounceInOut:
        return T < 0.5 ? 0.5 * (1 - Bounce(1 - S)) : 0.5 * Bounce(S - 1) + 0.5;
    case ElasticIn:
        // The P / 4 shift puts the sine at -1 when T = 1, whatever the period, so the curve ends
        // on 1.
        return -std::pow(2, 10 * (T - 1)) * std::sin((T - 1 - P / 4) * 2 * Pi / P);
    case ElasticOut:
        return std::pow(2, -10 * T) * std::sin((T - P / 4) * 2 * Pi / P) + 1;
    case ElasticInOut:
    {
        // U changes sign at the halfway point. W is -1 at U = 0 for every nonzero period, so both
        // branches meet at 0.5.
        const double U = 2 * T - 1;
        const double W = std::sin((U - P / 4) * 2 * Pi / P);
        return U < 0 ? -0.5 * std::pow(2, 10 * U) * W : 0.5 * std::pow(2, -10 * U) * W + 1;
    }
    case BackIn:
        return T * T * ((B + 1) * T - B);
    case BackOut:
        return (T - 1) * (T - 1) * ((B + 1) * (T - 1) + B) + 1;
    case BackInOut:
        return T < 0.5 ? 0.5 * S * S * ((C + 1) * S - C)
                       : 0.5 * ((S - 2) * (S - 2) * ((C + 1) * (S - 2) + C) + 2);
    case QuadIn:
        return T * T;
    case QuadOut:
        return -T * (T - 2);
    case QuadInOut:
        return T < 0.5 ? 2 * T * T : -0.5 * ((S - 1) * (S - 3) - 1);
    case CubicIn:
        return T * T * T;
    case CubicOut:
        return std::pow(T - 1, 3) + 1;
    case CubicInOut:
        return T < 0.5 ? 4 * T * T * T : 0.5 * std::pow(S - 2, 3) + 1;
    case QuartIn:
        return std::pow(T, 4);
    case QuartOut:
        // An even power of T - 1 is positive and is taken from 1; the cubic and quintic powers are
        // negative here and are added to 1.
        return 1 - std::pow(T - 1, 4);
    case QuartInOut:
        return T < 0.5 ? 8 * std::pow(T, 4) : 1 - 0.5 * std::pow(S - 2, 4);
    case QuintIn:
        return std::pow(T, 5);
    case QuintOut:
        return std::pow(T - 1, 5) + 1;
    case QuintInOut:
        return T < 0.5 ? 16 * std::pow(T, 5) : 0.5 * std::pow(S - 2, 5) + 1;
    // A mode below Count without a case above would be compared with 1, so a new curve needs its
    // formula added here.
    default:
        return 1;
    }
}
} // namespace

// Exact equality matters: a tween must start and land on its given values without a residue, which
// the bare exponential formulas would leave. The loop relies on the modes being numbered from 0
// without gaps.
TEST(TweenLerpTest, EveryCurveStartsAtZeroAndEndsAtOneExactly)
{
    for (int32 Mode = 0; Mode < EQuelvanTweenLerpMode::Count; ++Mode)
    {
        const auto M = EQuelvanTweenLerpMode::Type(Mode);
        EXPECT_EQ(Ease(M, 0.f), 0.f) << "mode " << Mode;
        EXPECT_EQ(Ease(M, 1.f), 1.f) << "mode " << Mode;
    }
}

TEST(TweenLerpTest, EveryCurveFollowsItsFormulaInside)
{
    for (int32 Mode = 0; Mode < EQuelvanTweenLerpMode::Count; ++Mode)
    {
        // The alphas lie on both sides of 0.5 and on 0.5 itself, where the in-out curves change
        // branch.
        for (const float T : {0.1f, 0.25f, 0.42f, 0.5f, 0.58f, 0.75f, 0.9f})
        {
            // Reference receives the float T widened to double, so both sides start from the same
            // rounded alpha and the tolerance covers only the arithmetic.
            EXPECT_NEAR(Ease(EQuelvanTweenLerpMode::Type(Mode), T), Reference(Mode, T), 2e-6)
                << Mode << " at " << T;
        }
    }
    // The exponent and the period are the last extra parameter.
    for (const int32 Mode : {int32(InterpEaseIn), int32(InterpEaseOut), int32(InterpEaseInOut),
                             int32(ElasticIn), int32(ElasticOut), int32(ElasticInOut)})
    {
        for (const float T : {0.2f, 0.5f, 0.7f})
        {
            // The leading 2 is a decoy: at T = 0.2 the ease-in must give 0.2^3 = 0.008, where
            // reading the first element would give 0.04.
            EXPECT_NEAR(Ease(EQuelvanTweenLerpMode::Type(Mode), T, {2.f, 3.f}), Reference(Mode, T, 3.0), 2e-6)
                << Mode;
        }
    }
}

TEST(TweenLerpTest, ExtraParametersAndOutOfRangeAlphas)
{
    // An empty list is the exponent 1; only the last element counts.
    EXPECT_FLOAT_EQ(Ease(InterpEaseIn, 0.3f), 0.3f);
    // 0.5^3 = 0.125; taking the first element would give 0.25.
    EXPECT_FLOAT_EQ(Ease(InterpEaseIn, 0.5f, {2.f, 3.f}), 0.125f);
    // A period of 0 becomes 0.01; an empty list is the period 1.
    EXPECT_EQ(Ease(ElasticOut, 0.3f, {0.f}), Ease(ElasticOut, 0.3f, {0.01f}));
    EXPECT_EQ(Ease(ElasticOut, 0.3f), Ease(ElasticOut, 0.3f, {1.f}));
    // A NaN result would fail this comparison, as NaN equals nothing, so the check also shows that
    // the period was replaced.
    EXPECT_EQ(Ease(ElasticOut, 0.3f, {NAN}), Ease(ElasticOut, 0.3f, {0.01f}));
    // The ends stay exact even with a period of 0.
    EXPECT_EQ(Ease(ElasticOut, 0.f, {0.f}), 0.f);
    EXPECT_EQ(Ease(ElasticOut, 1.f, {0.f}), 1.f);
    // Nothing clamps: back dips and overshoots, lerp extrapolates, bounce continues its last parabola and
    // the circular curves have no value past their domain.
    EXPECT_NEAR(Ease(BackIn, 0.42f), -0.0997f, 1e-3f);
    EXPECT_NEAR(Ease(BackOut, 0.58f), 1.0997f, 1e-3f);
    EXPECT_FLOAT_EQ(Ease(Lerp, 1.5f), 1.5f);
    // 1.1 lies 0.14545 past the centre of the last parabola, which gives 0.16 + 0.984375 =
    // 1.144375.
    EXPECT_NEAR(Ease(BounceOut, 1.1f), 7.5625 * (1.1 - 2.625 / 2.75) * (1.1 - 2.625 / 2.75) + 0.984375, 1e-5);
    // The square root is taken of 1 - 1.44, which is negative.
    EXPECT_TRUE(std::isnan(Ease(InterpCircularIn, 1.2f)));
    const std::vector<float> List{2.f};
    // The result is dropped on purpose; the call is made to see that the list keeps its contents.
    TweenLerp(InterpEaseIn, 0.f, 1.f, 0.5f, List);
    EXPECT_EQ(List, std::vector<float>{2.f});
}

TEST(TweenLerpTest, ValueTypesEaseEveryComponent)
{
    const std::vector<float> None;
    // QuadInOut at 0.3 is 2 * 0.09 = 0.18, so the vector below becomes (1.8, 13.6, -6.4).
    const float E = Ease(QuadInOut, 0.3f);
    const FVector V = TweenLerp(QuadInOut, FVector(0, 10, -10), FVector(10, 30, 10), 0.3f, None);
    EXPECT_EQ(V, FVector(10 * E, 10 + 20 * E, -10 + 20 * E));
    const FLinearColor C =
        TweenLerp(QuadInOut, FLinearColor(0, 0, 0, 0), FLinearColor(1, 0.5f, 0.25f, 1), 0.3f, None);
    EXPECT_EQ(C, FLinearColor(E, 0.5f * E, 0.25f * E, E));
    EXPECT_EQ(TweenLerp(QuadInOut, FVector2D(1, 2), FVector2D(3, 6), 0.3f, None),
              FVector2D(1 + 2 * E, 2 + 4 * E));

    // LerpStable lands exactly on B; the A + (B - A) * e form may miss it in the last bit.
    EXPECT_EQ(TweenLerp(LerpStable, 0.1f, 0.7f, 1.f, None), 0.7f);
    // A mode outside the table answers the end value for every type.
    const auto Unknown = EQuelvanTweenLerpMode::Type(35);
    EXPECT_EQ(TweenLerp(Unknown, 1.f, 2.f, 0.3f, None), 2.f);
    // Alpha 0 would give the start value on a known curve, so getting the end value shows that the
    // alpha is ignored.
    EXPECT_EQ(TweenLerp(EQuelvanTweenLerpMode::Type(200), FVector(1, 1, 1), FVector(2, 3, 4), 0.f, None),
              FVector(2, 3, 4));
    EXPECT_EQ(TweenLerp(Unknown, FRotator(), FRotator(1, 2, 3), 0.f, None), FRotator(1, 2, 3));
    EXPECT_EQ(TweenLerp(Unknown, FLinearColor(), FLinearColor::Red, 0.f, None), FLinearColor::Red);
    EXPECT_EQ(TweenLerp(Unknown, FVector2D(), FVector2D(5, 6), 0.f, None), FVector2D(5, 6));
}

TEST(TweenLerpTest, RotatorLerpTakesTheLongWayAndNormalises)
{
    // Yaw is blended as a plain number: 170 - 340 * 0.5 = 0. The short way round would pass
    // through 180.
    EXPECT_FLOAT_EQ(
        UQuelvanTweenFunctionLibrary::RLerp(Lerp, FRotator(0, 170, 0), FRotator(0, -170, 0), 0.5f, {}).Yaw,
        0.f);
    // LerpStable leaves 350 as it is, while Lerp below turns the same end into -10.
    EXPECT_EQ(
        UQuelvanTweenFunctionLibrary::RLerp(LerpStable, FRotator(0, 0, 0), FRotator(0, 350, 0), 1.f, {}).Yaw,
        350.f);
    EXPECT_FLOAT_EQ(
        UQuelvanTweenFunctionLibrary::RLerp(Lerp, FRotator(0, 0, 0), FRotator(0, 350, 0), 1.f, {}).Yaw,
        -10.f);
    // Other modes are plain per component, without normalisation.
    EXPECT_FLOAT_EQ(
        UQuelvanTweenFunctionLibrary::RLerp(QuadIn, FRotator(0, 0, 0), FRotator(0, 400, 0), 1.f, {}).Yaw,
        400.f);
    // 2 + (4 - 2) * 0.25 = 2.5.
    EXPECT_FLOAT_EQ(UQuelvanTweenFunctionLibrary::FloatLerp(QuadIn, 2.f, 4.f, 0.5f, {}), 2.5f);
}

TEST(TweenLerpTest, TheAlphaClampSendsNotANumberToZero)
{
    // Ordered comparisons with NaN are all false, so it needs an outcome of its own beside the two
    // bounds.
    EXPECT_EQ(QuelvanTweenClampAlpha(NAN), 0.f);
    EXPECT_EQ(QuelvanTweenClampAlpha(-0.5f), 0.f);
    EXPECT_EQ(QuelvanTweenClampAlpha(2.f), 1.f);
    EXPECT_EQ(QuelvanTweenClampAlpha(INFINITY), 1.f);
    EXPECT_EQ(QuelvanTweenClampAlpha(0.3f), 0.3f);
}

namespace
{
// The shape of a kind's list parameters.
struct FTestListParameters
{
    bool bUseCustomCurve = false;
    bool bLoopTweenList = true;
    std::vector<float> TweenStartList;
    std::vector<float> TweenEndList;
    // EvaluateTweenList can know this local type only as a template argument, so the member names
    // and this double nesting must match what it reads.
    struct
    {
        FRuntimeFloatCurve CustomTweenCurve;
    } CustomTweenCurve;
};
} // namespace

// The alpha stays at its initial value during the loop checks, so each result is the start value
// chosen for that loop.
TEST(TweenLerpTest, EvaluateTweenListPicksThisLoopsValuesAndShapesTheAlpha)
{
    TObjectPtr<UTestFloatTweenEvent> Event = NewObject<UTestFloatTweenEvent>();
    FTestListParameters Params;
    Params.TweenStartList = {10.f, 20.f, 30.f};
    Params.TweenEndList = {110.f};
    int32 FallbackCalls = 0;
    // -1 appears in neither list, so a fallback result cannot be mistaken for a list value.
    const auto Fallback = [&FallbackCalls]
    {
        ++FallbackCalls;
        return -1.f;
    };
    // With three start values, looping picks index Loop % 3, while holding stays on index 2 from
    // the third loop on.
    const float Looped[] = {10, 20, 30, 10, 20};
    const float Held[] = {10, 20, 30, 30, 30};
    for (int32 Loop = 0; Loop < 5; ++Loop)
    {
        Event->CurrentNumOfLoop = Loop;
        Params.bLoopTweenList = true;
        EXPECT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), Looped[Loop]);
        Params.bLoopTweenList = false;
        EXPECT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), Held[Loop]);
    }
    EXPECT_EQ(FallbackCalls, 0);

    // The alpha is clamped (not a number is 0); an empty list asks the fallback, once for each end.
    Event->CurrentNumOfLoop = 0;
    Event->CurrentAlpha = NAN;
    EXPECT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), 10.f);
    Event->CurrentAlpha = 7.f;
    // An unclamped alpha of 7 would give 10 + 7 * 100 = 710. The single end value serves the loop
    // here.
    EXPECT_FLOAT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), 110.f);
    Params.TweenStartList.clear();
    Params.TweenEndList.clear();
    EXPECT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), -1.f);
    EXPECT_EQ(FallbackCalls, 2);

    // A custom curve reshapes the alpha and the mode still applies on top.
    Params.TweenStartList = {0.f};
    Params.TweenEndList = {100.f};
    Params.bUseCustomCurve = true;
    Event->CurrentAlpha = 0.5f;
    EXPECT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), 0.f); // an empty curve answers 0
    Params.CustomTweenCurve.CustomTweenCurve.EditorCurveData.AddKey(0.f, 0.f);
    Params.CustomTweenCurve.CustomTweenCurve.EditorCurveData.AddKey(1.f, 2.f);
    // The curve rises from 0 to 2, so alpha 0.5 becomes 1 and the result 100 and not 50.
    EXPECT_FLOAT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), 100.f);
    Event->TweenEventParam.LerpMode = QuadIn;
    // This fixes the order: curve first gives 1 and then 1 squared, hence 100. Easing first would
    // give 0.25, then 0.5 from the curve, hence 50.
    EXPECT_FLOAT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), 100.f);
    UCurveFloat* Asset = NewObject<UCurveFloat>();
    Asset->FloatCurve.AddKey(0.f, 0.5f);
    Params.CustomTweenCurve.CustomTweenCurve.ExternalCurve = Asset;
    // The asset wins over the keys still in EditorCurveData: its single key gives 0.5, squared to
    // 0.25.
    EXPECT_FLOAT_EQ(EvaluateTweenList<float>(*Event, Params, Fallback), 25.f);
    // The asset is detached before the collection, so Params is not left pointing at a collected
    // object.
    Params.CustomTweenCurve.CustomTweenCurve.ExternalCurve = nullptr;
    Event = nullptr;
    CollectGarbage();
}
