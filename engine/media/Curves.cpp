/*
 * Evaluates keyed curves and combines four of them into a colour. Eval finds its segment by binary
 * search, so Keys must stay sorted by time; AddKey inserts in order, and code that edits Keys
 * directly has to keep that order itself. Adding a key or changing a mode refreshes the automatic
 * tangents, which cubic segments read at evaluation.
 */
#include "media/Curves.h"

#include <algorithm>

namespace
{
float EvalSegment(const FRichCurveKey& Left, const FRichCurveKey& Right, float InTime)
{
    const float Span = Right.Time - Left.Time;
    // The negated comparison also catches a NaN span, so the division below only sees a positive
    // length.
    if (Left.InterpMode == RCIM_Constant || !(Span > 0.f))
    {
        return Left.Value;
    }
    const float Alpha = (InTime - Left.Time) / Span;
    if (Left.InterpMode == RCIM_Cubic)
    {
        // Tangents are slopes per second; the unit segment needs them scaled by its length.
        return FMath::CubicInterp(Left.Value, Left.LeaveTangent * Span, Right.Value,
                                  Right.ArriveTangent * Span, Alpha);
    }
    // Modes other than constant and cubic end here, RCIM_None included.
    return FMath::Lerp(Left.Value, Right.Value, Alpha);
}

float SegmentSlope(const FRichCurveKey& Left, const FRichCurveKey& Right)
{
    const float Span = Right.Time - Left.Time;
    return Span > 0.f ? (Right.Value - Left.Value) / Span : 0.f;
}
} // namespace

FKeyHandle FRichCurve::AddKey(float InTime, float InValue, ERichCurveInterpMode InterpMode)
{
    // Finds the first key later than InTime, so a key of equal time goes behind those present:
    // adding time 1 to keys at 0, 1, 2 gives index 2.
    auto It = std::upper_bound(Keys.begin(), Keys.end(), InTime,
                               [](float T, const FRichCurveKey& K) { return T < K.Time; });
    FRichCurveKey Key(InTime, InValue);
    Key.InterpMode = InterpMode;
    // Taken before the insert, which invalidates It.
    const int32 Index = int32(It - Keys.begin());
    Keys.insert(It, Key);
    AutoSetTangents();
    // The handle is a plain position: a later AddKey at an earlier time shifts the key away from
    // it.
    return {Index};
}

void FRichCurve::SetKeyInterpMode(FKeyHandle Handle, ERichCurveInterpMode InterpMode)
{
    if (Handle.Index >= 0 && Handle.Index < int32(Keys.size()))
    {
        Keys[size_t(Handle.Index)].InterpMode = InterpMode;
        AutoSetTangents();
    }
}

void FRichCurve::SetKeyTangents(FKeyHandle Handle, float ArriveTangent, float LeaveTangent)
{
    if (Handle.Index >= 0 && Handle.Index < int32(Keys.size()))
    {
        FRichCurveKey& Key = Keys[size_t(Handle.Index)];
        Key.ArriveTangent = ArriveTangent;
        Key.LeaveTangent = LeaveTangent;
        // Leaving auto mode keeps the next AutoSetTangents from overwriting these values.
        Key.TangentMode = ArriveTangent == LeaveTangent ? RCTM_User : RCTM_Break;
    }
}

void FRichCurve::AutoSetTangents()
{
    const size_t N = Keys.size();
    for (size_t I = 0; I < N; ++I)
    {
        FRichCurveKey& Key = Keys[I];
        if (Key.TangentMode != RCTM_Auto)
        {
            continue;
        }
        float Tangent = 0.f;
        if (I > 0 && I + 1 < N)
        {
            // For keys (0, 0), (1, 5), (2, 4) the middle tangent is (4 - 0) / (2 - 0) = 2.
            const float Span = Keys[I + 1].Time - Keys[I - 1].Time;
            Tangent = Span > 0.f ? (Keys[I + 1].Value - Keys[I - 1].Value) / Span : 0.f;
        }
        Key.ArriveTangent = Tangent;
        Key.LeaveTangent = Tangent;
    }
}

float FRichCurve::Eval(float InTime, float InDefaultValue) const
{
    if (Keys.empty())
    {
        // MAX_flt marks DefaultValue as unset; once set, it wins over the caller's InDefaultValue.
        return DefaultValue == MAX_flt ? InDefaultValue : DefaultValue;
    }
    const FRichCurveKey& First = Keys.front();
    const FRichCurveKey& Last = Keys.back();
    if (Keys.size() == 1)
    {
        return First.Value;
    }
    // NaN lands before the first key, so it reads the first value rather than poisoning a segment.
    if (!(InTime > First.Time))
    {
        // Only NaN differs from itself, so NaN skips the extrapolation. With first keys (1, 10)
        // and (2, 14), time 0 gives 10 + (0 - 1) * 4 = 6.
        if (PreInfinityExtrap == RCCE_Linear && InTime == InTime)
        {
            return First.Value + (InTime - First.Time) * SegmentSlope(First, Keys[1]);
        }
        return First.Value;
    }
    if (InTime >= Last.Time)
    {
        if (PostInfinityExtrap == RCCE_Linear)
        {
            return Last.Value + (InTime - Last.Time) * SegmentSlope(Keys[Keys.size() - 2], Last);
        }
        return Last.Value;
    }
    // The last key at or before InTime is the left end of the segment.
    auto It = std::upper_bound(Keys.begin(), Keys.end(), InTime,
                               [](float T, const FRichCurveKey& K) { return T < K.Time; });
    // InTime now lies strictly between the first and last key times, so It is neither begin nor
    // end and both neighbours exist.
    const FRichCurveKey& Right = *It;
    const FRichCurveKey& Left = *(It - 1);
    return EvalSegment(Left, Right, InTime);
}

FLinearColor UCurveLinearColor::GetLinearColorValue(float InTime) const
{
    return {FloatCurves[0].Eval(InTime), FloatCurves[1].Eval(InTime), FloatCurves[2].Eval(InTime),
            FloatCurves[3].GetNumKeys() == 0 ? 1.f : FloatCurves[3].Eval(InTime)};
}

FLinearColor FRuntimeCurveLinearColor::GetLinearColorValue(float InTime) const
{
    // The external asset replaces all four embedded channels, not just those without keys.
    if (ExternalCurve)
    {
        return ExternalCurve->GetLinearColorValue(InTime);
    }
    return {ColorCurves[0].Eval(InTime), ColorCurves[1].Eval(InTime), ColorCurves[2].Eval(InTime),
            ColorCurves[3].GetNumKeys() == 0 ? 1.f : ColorCurves[3].Eval(InTime)};
}
