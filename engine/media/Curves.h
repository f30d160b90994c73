#pragma once

#include "core/Color.h"
#include "core/MathUtility.h"
#include "object/Class.h"

#include <vector>

enum ERichCurveInterpMode : uint8
{
    RCIM_Linear,
    RCIM_Constant,
    RCIM_Cubic,
    RCIM_None,
};

enum ERichCurveTangentMode : uint8
{
    RCTM_Auto,  // tangents follow the neighbouring keys
    RCTM_User,  // one tangent for both sides, as set
    RCTM_Break, // arrive and leave tangents set separately
    RCTM_None,
};

enum ERichCurveExtrapolation : uint8
{
    RCCE_Constant, // hold the end key's value
    RCCE_Linear,   // continue along the end segment's slope
    RCCE_None,
};

struct FRichCurveKey
{
    float Time = 0.f;
    float Value = 0.f;
    float ArriveTangent = 0.f;
    float LeaveTangent = 0.f;
    ERichCurveInterpMode InterpMode = RCIM_Linear;
    ERichCurveTangentMode TangentMode = RCTM_Auto;

    FRichCurveKey() = default;
    FRichCurveKey(float InTime, float InValue) : Time(InTime), Value(InValue) {}
    FRichCurveKey(float InTime, float InValue, float InArriveTangent, float InLeaveTangent,
                  ERichCurveInterpMode InInterpMode)
        : Time(InTime), Value(InValue), ArriveTangent(InArriveTangent), LeaveTangent(InLeaveTangent),
          InterpMode(InInterpMode), TangentMode(RCTM_Break)
    {
    }
    bool operator==(const FRichCurveKey& K) const
    {
        return Time == K.Time && Value == K.Value && ArriveTangent == K.ArriveTangent &&
               LeaveTangent == K.LeaveTangent && InterpMode == K.InterpMode && TangentMode == K.TangentMode;
    }
};

struct FKeyHandle
{
    int32 Index = INDEX_NONE;
    bool IsValid() const { return Index != INDEX_NONE; }
};

// A curve of keys sorted by time. Between two keys the left key's mode applies: constant holds the left
// value, linear lerps, cubic is a Hermite segment with the left key's leave and the right key's arrive
// tangents (slopes per unit of time). Before the first and after the last key the curve extrapolates
// as PreInfinityExtrap / PostInfinityExtrap say (constant by default). A value type: copying copies keys.
struct FRichCurve
{
    std::vector<FRichCurveKey> Keys;
    ERichCurveExtrapolation PreInfinityExtrap = RCCE_Constant;
    ERichCurveExtrapolation PostInfinityExtrap = RCCE_Constant;
    float DefaultValue = MAX_flt; // the value of a curve without keys, unless Eval is given one

    // Adds a key in time order (after keys of equal time); answers its index. Auto tangents of the
    // neighbourhood are recomputed.
    FKeyHandle AddKey(float InTime, float InValue, ERichCurveInterpMode InterpMode = RCIM_Linear);
    void SetKeyInterpMode(FKeyHandle Handle, ERichCurveInterpMode InterpMode);
    void SetKeyTangents(FKeyHandle Handle, float ArriveTangent, float LeaveTangent);
    void Reset() { Keys.clear(); }
    // Recomputes the tangents of keys in auto mode: the slope between the neighbours, flat at the ends.
    void AutoSetTangents();

    int32 GetNumKeys() const { return int32(Keys.size()); }
    const std::vector<FRichCurveKey>& GetConstRefOfKeys() const { return Keys; }

    // No keys: InDefaultValue when given, else DefaultValue (or 0 when that is unset). One key: its value.
    float Eval(float InTime, float InDefaultValue = 0.f) const;

    bool operator==(const FRichCurve& Other) const
    {
        return Keys == Other.Keys && PreInfinityExtrap == Other.PreInfinityExtrap &&
               PostInfinityExtrap == Other.PostInfinityExtrap && DefaultValue == Other.DefaultValue;
    }
};

class UCurveBase : public UObject
{
    DECLARE_UCLASS_FLAGS(UCurveBase, UObject, "/Script/Engine", CLASS_Abstract)
};

// A float curve asset.
class UCurveFloat : public UCurveBase
{
    DECLARE_UCLASS(UCurveFloat, UCurveBase, "/Script/Engine")

public:
    float GetFloatValue(float InTime) const { return FloatCurve.Eval(InTime); }

    FRichCurve FloatCurve;
    bool bIsEventCurve = false;
};

// A colour curve asset: one curve per channel. A channel without keys answers 0, except alpha, which
// answers 1 so that a curve made only of colour keys is opaque.
class UCurveLinearColor : public UCurveBase
{
    DECLARE_UCLASS(UCurveLinearColor, UCurveBase, "/Script/Engine")

public:
    FLinearColor GetLinearColorValue(float InTime) const;

    FRichCurve FloatCurves[4];
};

// A curve embedded in a structure, or an external curve asset that takes its place when set.
struct FRuntimeFloatCurve
{
    FRichCurve EditorCurveData;
    TObjectPtr<UCurveFloat> ExternalCurve;

    FRichCurve* GetRichCurve() { return &EditorCurveData; }
    // The external curve's value when one is set, else the embedded curve's (InDefaultValue without keys).
    float Eval(float InTime, float InDefaultValue = 0.f) const
    {
        return ExternalCurve ? ExternalCurve->GetFloatValue(InTime)
                             : EditorCurveData.Eval(InTime, InDefaultValue);
    }
};

struct FRuntimeCurveLinearColor
{
    FRichCurve ColorCurves[4];
    TObjectPtr<UCurveLinearColor> ExternalCurve;

    // The external curve's colour when one is set, else the embedded channels' (alpha 1 without keys).
    FLinearColor GetLinearColorValue(float InTime) const;
};
