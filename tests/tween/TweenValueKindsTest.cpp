/*
 * Checks what the value kinds (float, vector, 2D vector, rotator and linear colour) answer from
 * GetCurrentLerp for given lists, constraints and curves. Tests build an event from its kind's
 * parameters, let the engine loop start it with a frame, then mostly write the loop and alpha
 * themselves and compare the answer. The frame has to come first, because the first start is where
 * empty lists get their captured value and rotator lists are normalised. The reverse test instead
 * lets frames move the alpha and records each update.
 */
#include "QuelvanTweenBaseTypeEvent.h"
#include "TweenTestSupport.h"

namespace
{
class TweenValueKindsTest : public TweenWorldTest
{
protected:
    template <typename T, typename ParamsType>
    T* Make(const ParamsType& ParamImpl,
            EQuelvanTweenPlayMode::Type PlayMode = EQuelvanTweenPlayMode::Forward)
    {
        // A null name becomes NAME_None, so several events made in one test don't carry a chosen
        // name.
        FQuelvanTweenEventParameters Param = TweenParams(nullptr, 1.f, 0);
        Param.PlayMode = PlayMode;
        // The tests use raw pointers across frames, and each frame collects garbage, so the
        // fixture must hold a reference.
        return Hold(MakeKind<T>(System, Param, ParamImpl));
    }
    // The value a kind answers for a loop and an alpha; GetCurrentLerp reads nothing else of the state.
    template <typename T> auto At(T* Event, int32 Loop, float Alpha)
    {
        // Writing the state directly skips timing and play mode, so samples can be taken in any
        // order and with alphas outside 0 to 1.
        Event->CurrentNumOfLoop = Loop;
        Event->CurrentAlpha = Alpha;
        return Event->GetCurrentLerp();
    }
};
} // namespace

TEST_F(TweenValueKindsTest, FloatListsPickTheirElementByLoopAndWrapOrStayAtTheEnd)
{
    FQuelvanTweenEventFloatParameters Params;
    Params.TweenStartList = {0.f, 10.f};
    Params.TweenEndList = {10.f, 20.f};
    UQuelvanTweenFloatEvent* Wrapping = Make<UQuelvanTweenFloatEvent>(Params);
    // The first event already has its own copy of the parameters, so changing the flag here
    // affects only the second.
    Params.bLoopTweenList = false;
    UQuelvanTweenFloatEvent* Staying = Make<UQuelvanTweenFloatEvent>(Params);
    Frames(1);
    struct FCase
    {
        int32 Loop;
        float Alpha;
        float Wrapping;
        float Staying;
    };
    // With two elements, loop 2 wraps to index 0 (2 % 2) but stays at index 1 without wrapping,
    // giving 0 against 10 at alpha 0. Loop 5 lands on index 1 either way, hence 15 for both. Alpha
    // 7 is limited to 1, so it gives the end value instead of overshooting.
    const FCase Cases[] = {{0, 0.f, 0.f, 0.f},    {0, 1.f, 10.f, 10.f}, {1, 0.f, 10.f, 10.f},
                           {1, 0.5f, 15.f, 15.f}, {2, 0.f, 0.f, 10.f},  {2, 1.f, 10.f, 20.f},
                           {5, 0.5f, 15.f, 15.f}, {2, 7.f, 10.f, 20.f}};
    for (const FCase& C : Cases)
    {
        EXPECT_EQ(At(Wrapping, C.Loop, C.Alpha), C.Wrapping) << C.Loop << " " << C.Alpha;
        EXPECT_EQ(At(Staying, C.Loop, C.Alpha), C.Staying) << C.Loop << " " << C.Alpha;
    }
}

TEST_F(TweenValueKindsTest, EmptyListsTakeTheValueCapturedAtTheFirstStart)
{
    UQuelvanTweenFloatEvent* Empty = Make<UQuelvanTweenFloatEvent>(FQuelvanTweenEventFloatParameters());
    FQuelvanTweenEventFloatParameters FromFive;
    FromFive.TweenStartList = {5.f};
    UQuelvanTweenFloatEvent* ToZero = Make<UQuelvanTweenFloatEvent>(FromFive);
    UQuelvanTweenLinearColorEvent* Color =
        Make<UQuelvanTweenLinearColorEvent>(FQuelvanTweenEventLinearColorParameters());
    // Before the first start an empty list reads as the all-zero value, transparent for a colour.
    EXPECT_EQ(Color->GetCurrentLerp(), FLinearColor(0.f, 0.f, 0.f, 0.f));
    // The start captures opaque black for the colour, so its alpha channel goes from 0 before this
    // frame to 1 after it.
    Frames(1);
    for (const float Alpha : {0.f, 0.5f, 1.f})
    {
        EXPECT_EQ(At(Empty, 0, Alpha), 0.f);
        // Only the end list is empty here, so the value falls from 5 to the captured 0, passing
        // 2.5 at alpha 0.5.
        EXPECT_EQ(At(ToZero, 0, Alpha), 5.f * (1.f - Alpha));
        EXPECT_EQ(At(Color, 0, Alpha), FLinearColor(0.f, 0.f, 0.f, 1.f));
    }
}

TEST_F(TweenValueKindsTest, ConstrainedComponentsAreHeldAtZero)
{
    FQuelvanTweenEventVectorParameters Vector;
    Vector.TweenStartList = {FVector(100.f)};
    Vector.TweenEndList = {FVector(200.f)};
    Vector.ConstraintType = EQuelvanTweenVectorConstraints::XOnly;
    UQuelvanTweenVectorEvent* V = Make<UQuelvanTweenVectorEvent>(Vector);
    FQuelvanTweenEventWidgetVector2DParameters Vector2D;
    Vector2D.TweenStartList = {FVector2D(100.f, 100.f)};
    Vector2D.TweenEndList = {FVector2D(200.f, 200.f)};
    Vector2D.ConstraintType = EQuelvanTweenVector2DConstraints::YOnly;
    UQuelvanTweenVector2DEvent* V2 = Make<UQuelvanTweenVector2DEvent>(Vector2D);
    FQuelvanTweenEventRotatorParameters Rotator;
    Rotator.TweenStartList = {FRotator(10.f, 20.f, 30.f)};
    Rotator.TweenEndList = {FRotator(20.f, 40.f, 60.f)};
    Rotator.ConstraintType = EQuelvanTweenRotatorConstraints::RollAndYawOnly;
    UQuelvanTweenRotatorEvent* R = Make<UQuelvanTweenRotatorEvent>(Rotator);
    Frames(1);
    for (const float Alpha : {0.f, 0.5f, 1.f})
    {
        // The axis named by the constraint is the one held at zero: XOnly zeroes X while Y and Z
        // still run from 100 to 200.
        EXPECT_EQ(At(V, 0, Alpha), FVector(0.f, 100.f + 100.f * Alpha, 100.f + 100.f * Alpha));
        EXPECT_EQ(At(V2, 0, Alpha), FVector2D(100.f + 100.f * Alpha, 0.f));
        // FRotator takes pitch, yaw, roll, so only pitch still moves here, reaching 15 at alpha
        // 0.5.
        EXPECT_TRUE(At(R, 0, Alpha).Equals(FRotator(10.f + 10.f * Alpha, 0.f, 0.f), 1e-4f));
    }
}

TEST_F(TweenValueKindsTest, ShortestPathNormalisesTheRotatorListsOnceAtTheFirstStart)
{
    FQuelvanTweenEventRotatorParameters Params;
    Params.TweenStartList = {FRotator(0.f, 270.f, -190.f)};
    Params.TweenEndList = {FRotator(540.f, 0.f, 0.f)};
    Params.bUseShortestPath = true;
    UQuelvanTweenRotatorEvent* Event = Make<UQuelvanTweenRotatorEvent>(Params);
    EXPECT_EQ(Event->GetEventParamImpl().TweenStartList[0], FRotator(0.f, 270.f, -190.f));
    Frames(1);
    // Each angle is brought into the range above -180 up to 180: 270 becomes -90, -190 becomes 170
    // and 540 becomes 180.
    EXPECT_EQ(Event->GetEventParamImpl().TweenStartList[0], FRotator(0.f, -90.f, 170.f));
    EXPECT_EQ(Event->GetEventParamImpl().TweenEndList[0], FRotator(180.f, 0.f, 0.f));
    // Later starts leave the lists alone.
    Event->TweenEventParamImpl.TweenStartList[0] = FRotator(0.f, 400.f, 0.f);
    // The 400 just written would read 40 if the lists were normalised again.
    Event->Stop();
    EXPECT_EQ(Event->GetEventParamImpl().TweenStartList[0], FRotator(0.f, 400.f, 0.f));
}

TEST_F(TweenValueKindsTest, AColourCurveGivesTheWholeValue)
{
    FQuelvanTweenEventLinearColorParameters Params;
    Params.TweenStartList = {FLinearColor::Blue};
    Params.TweenEndList = {FLinearColor::Green};
    Params.bUseCustomCurve = true;
    // One key on the red channel makes it 1 at every time, including alphas -1 and 3. The blue and
    // green list values must not show through.
    Params.CustomTweenCurve.CustomTweenCurve.ColorCurves[0].AddKey(0.f, 1.f);
    UQuelvanTweenLinearColorEvent* Event = Make<UQuelvanTweenLinearColorEvent>(Params);
    Frames(1);
    for (const float Alpha : {-1.f, 0.f, 0.5f, 1.f, 3.f})
    {
        EXPECT_EQ(At(Event, 0, Alpha), FLinearColor::Red);
    }
}

TEST_F(TweenValueKindsTest, AFloatCurveReshapesTheAlphaBeforeTheEasing)
{
    FQuelvanTweenEventFloatParameters Params;
    Params.TweenStartList = {0.f};
    Params.TweenEndList = {100.f};
    Params.bUseCustomCurve = true;
    FRichCurve& Curve = Params.CustomTweenCurve.CustomTweenCurve.EditorCurveData;
    Curve.AddKey(0.f, 1.f);
    Curve.AddKey(1.f, 0.f);
    UQuelvanTweenFloatEvent* Event = Make<UQuelvanTweenFloatEvent>(Params);
    // The easing is set on the event itself, before its first frame, because Make takes no lerp
    // mode.
    Event->TweenEventParam.LerpMode = EQuelvanTweenLerpMode::QuadIn;
    Frames(1);
    EXPECT_FLOAT_EQ(At(Event, 0, 0.f), 100.f);
    // The falling curve maps 0.5 to 0.5, then QuadIn squares it to 0.25, giving 25. Easing first
    // would give 0.25, then 0.75 from the curve, and so 75.
    EXPECT_FLOAT_EQ(At(Event, 0, 0.5f), 25.f);
    EXPECT_FLOAT_EQ(At(Event, 0, 1.f), 0.f);
}

TEST_F(TweenValueKindsTest, AReverseTweenStartsAtItsEndValue)
{
    FQuelvanTweenEventFloatParameters Params;
    Params.TweenStartList = {1.f};
    Params.TweenEndList = {9.f};
    UQuelvanTweenFloatEvent* Event = Make<UQuelvanTweenFloatEvent>(Params, EQuelvanTweenPlayMode::Reverse);
    std::vector<float> Seen;
    Event->OnTweenUpdateNative.AddLambda(
        [&Seen](UQuelvanTweenEvent* E)
        { Seen.push_back(static_cast<UQuelvanTweenFloatEvent*>(E)->GetCurrentLerp()); });
    Frames(1);
    EXPECT_EQ(Event->GetCurrentLerp(), 9.f);
    Frames(5);
    // Each 0.25 second frame moves a quarter of the 8 unit range, so values drop by 2. The first
    // update shows the untouched end value, and the sixth frame adds no entry because the one
    // second run is already over.
    EXPECT_EQ(Seen, (std::vector<float>{9.f, 7.f, 5.f, 3.f, 1.f}));
}
