/*
 * Checks curve evaluation by value, first on rich curves and then on the runtime structures that
 * wrap them. A rich curve keeps its keys sorted by time, and the key to the left of the asked time
 * decides how the segment is interpolated. A runtime float curve answers from its external asset
 * when it has one and from its own keys otherwise.
 */
#include "media/Curves.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CurveTest, RichCurvesEvaluateByTheLeftKeysMode)
{
    FRichCurve Curve;
    // A curve without keys answers the default passed in, or 0.
    EXPECT_EQ(Curve.Eval(0.5f), 0.f);
    EXPECT_EQ(Curve.Eval(0.5f, 7.f), 7.f);
    Curve.AddKey(1.f, 5.f);
    EXPECT_EQ(Curve.Eval(-3.f), 5.f);
    EXPECT_EQ(Curve.Eval(9.f), 5.f);

    // Added after the key at 1 but sorted before it. The keys end up as 0 -> 1, 1 -> 5, 2 -> 3 and
    // 3 -> 1.
    Curve.AddKey(0.f, 1.f);
    Curve.AddKey(2.f, 3.f, RCIM_Constant);
    Curve.AddKey(3.f, 1.f);
    ASSERT_EQ(Curve.GetNumKeys(), 4);
    EXPECT_EQ(Curve.GetConstRefOfKeys()[0].Time, 0.f);
    EXPECT_FLOAT_EQ(Curve.Eval(0.5f), 3.f); // linear 1 -> 5
    EXPECT_FLOAT_EQ(Curve.Eval(1.5f), 4.f); // linear 5 -> 3
    EXPECT_FLOAT_EQ(Curve.Eval(2.5f), 3.f); // constant holds the left key
    EXPECT_FLOAT_EQ(Curve.Eval(-1.f), 1.f); // constant extrapolation
    EXPECT_FLOAT_EQ(Curve.Eval(10.f), 1.f);
    EXPECT_FLOAT_EQ(Curve.Eval(NAN), 1.f); // not a number reads the first key

    FRichCurve Cubic;
    const FKeyHandle K0 = Cubic.AddKey(0.f, 0.f, RCIM_Cubic);
    const FKeyHandle K1 = Cubic.AddKey(2.f, 2.f, RCIM_Cubic);
    Cubic.SetKeyTangents(K0, 1.f, 1.f);
    Cubic.SetKeyTangents(K1, 1.f, 1.f);
    EXPECT_FLOAT_EQ(Cubic.Eval(1.f), 1.f); // the tangents match the straight line
    Cubic.SetKeyTangents(K0, 0.f, 0.f);
    Cubic.SetKeyTangents(K1, 0.f, 0.f);
    // Time 0.5 is a quarter of the way from 0 to 2, so this is 2 * (3 * 0.25^2 - 2 * 0.25^3) =
    // 0.3125.
    EXPECT_FLOAT_EQ(Cubic.Eval(0.5f), 2.f * (3.f * 0.0625f - 2.f * 0.015625f)); // smoothstep
    Cubic.PostInfinityExtrap = RCCE_Linear;
    // The left key now makes the last segment a line of slope 1, which carries on past the end: 2
    // + 1 = 3. Following the last key's flat tangent would give 2.
    Cubic.SetKeyInterpMode(K0, RCIM_Linear);
    EXPECT_FLOAT_EQ(Cubic.Eval(3.f), 3.f);
}

TEST(CurveTest, RuntimeCurvesPreferTheirExternalAsset)
{
    FRuntimeFloatCurve Runtime;
    EXPECT_EQ(Runtime.Eval(0.3f), 0.f);
    Runtime.GetRichCurve()->AddKey(0.f, 0.f);
    Runtime.GetRichCurve()->AddKey(1.f, 2.f);
    EXPECT_FLOAT_EQ(Runtime.Eval(0.5f), 1.f);
    UCurveFloat* Asset = NewObject<UCurveFloat>();
    Asset->FloatCurve.AddKey(0.f, 10.f);
    Runtime.ExternalCurve = Asset;
    // The structure's own keys would still give 1 here.
    EXPECT_FLOAT_EQ(Runtime.Eval(0.5f), 10.f);
    // The structure holds its asset.
    CollectGarbage();
    EXPECT_FLOAT_EQ(Runtime.Eval(0.5f), 10.f);
    const FRuntimeFloatCurve Copy = Runtime;
    EXPECT_EQ(Copy.ExternalCurve.Get(), Asset);

    FRuntimeCurveLinearColor Color;
    Color.ColorCurves[0].AddKey(0.f, 1.f);
    // Channels without keys read 0 for colour and 1 for alpha, so red alone gives an opaque red.
    EXPECT_EQ(Color.GetLinearColorValue(0.7f), FLinearColor(1.f, 0.f, 0.f, 1.f));
    Color.ColorCurves[3].AddKey(0.f, 0.25f);
    EXPECT_EQ(Color.GetLinearColorValue(0.7f).A, 0.25f);
    Runtime.ExternalCurve = nullptr;
    CollectGarbage();
}
