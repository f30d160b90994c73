#pragma once

#include "QuelvanTweenTypes.h"
#include "core/Color.h"
#include "core/Rotator.h"
#include "core/Vector2D.h"

#include <vector>

namespace QuelvanTween
{
// bounce(x): four parabolas that touch 1 at x = 1/2.75, 2/2.75, 2.5/2.75 and reach 1 at x = 1.
inline float BounceEaseOut(float X)
{
    if (X < 0.36363637f)
    {
        return 7.5625f * X * X;
    }
    if (X < 0.72727275f)
    {
        const float D = X - 0.54545456f;
        return 7.5625f * D * D + 0.75f;
    }
    if (X < 0.90909094f)
    {
        const float D = X - 0.8181818f;
        return 7.5625f * D * D + 0.9375f;
    }
    const float D = X - 0.95454544f;
    return 7.5625f * D * D + 0.984375f;
}

inline float BounceEaseInOut(float T)
{
    const float S = 2.f * T;
    return T < 0.5f ? 0.5f * (1.f - BounceEaseOut(1.f - S)) : 0.5f * (BounceEaseOut(S - 1.f) + 1.f);
}

// A period that is (nearly) zero or not a number would divide by zero; 0.01 stands in for it.
inline float ElasticPeriod(float P)
{
    return !(FMath::Abs(P) > 1e-8f) ? 0.01f : P;
}

inline float ElasticEaseIn(float T, float P)
{
    if (T == 0.f || T == 1.f)
    {
        return T;
    }
    P = ElasticPeriod(P);
    const float U = T - 1.f;
    return -(FMath::Pow(2.f, 10.f * U) * FMath::Sin((U - P / 4.f) * 6.2831855f / P));
}

inline float ElasticEaseOut(float T, float P)
{
    if (T == 0.f || T == 1.f)
    {
        return T;
    }
    P = ElasticPeriod(P);
    return FMath::Pow(2.f, -10.f * T) * FMath::Sin((T - P / 4.f) * 6.2831855f / P) + 1.f;
}

inline float ElasticEaseInOut(float T, float P)
{
    if (T == 0.f || T == 1.f)
    {
        return T;
    }
    P = ElasticPeriod(P);
    const float U = 2.f * T - 1.f;
    const float W = FMath::Sin((U - P / 4.f) * 6.2831855f / P);
    return U < 0.f ? -0.5f * FMath::Pow(2.f, 10.f * U) * W : 0.5f * FMath::Pow(2.f, -10.f * U) * W + 1.f;
}

// The eased fraction e of every mode except LerpStable (which is not of the form A + (B - A) * e).
// P is the mode's extra parameter: the exponent of the InterpEase modes, the period of the Elastic ones.
// T is used as given: outside [0, 1] the curves extrapolate (and the circular ones answer NaN).
inline float TweenEase(EQuelvanTweenLerpMode::Type Mode, float T, float P)
{
    using namespace EQuelvanTweenLerpMode;
    const float S = 2.f * T;
    switch (Mode)
    {
    case Lerp:
    case LerpStable:
        return T;
    case InterpSinIn:
        return FMath::InterpSinIn(0.f, 1.f, T);
    case InterpSinOut:
        return FMath::InterpSinOut(0.f, 1.f, T);
    case InterpSinInOut:
        return FMath::InterpSinInOut(0.f, 1.f, T);
    case InterpExpoIn:
        return FMath::InterpExpoIn(0.f, 1.f, T);
    case InterpExpoOut:
        return FMath::InterpExpoOut(0.f, 1.f, T);
    case InterpExpoInOut:
        return FMath::InterpExpoInOut(0.f, 1.f, T);
    case InterpCircularIn:
        return FMath::InterpCircularIn(0.f, 1.f, T);
    case InterpCircularOut:
        return FMath::InterpCircularOut(0.f, 1.f, T);
    case InterpCircularInOut:
        return FMath::InterpCircularInOut(0.f, 1.f, T);
    case InterpEaseIn:
        return FMath::InterpEaseIn(0.f, 1.f, T, P);
    case InterpEaseOut:
        return FMath::InterpEaseOut(0.f, 1.f, T, P);
    case InterpEaseInOut:
        return FMath::InterpEaseInOut(0.f, 1.f, T, P);
    case BounceIn:
        return 1.f - BounceEaseOut(1.f - T);
    case BounceOut:
        return BounceEaseOut(T);
    case BounceInOut:
        return BounceEaseInOut(T);
    case ElasticIn:
        return ElasticEaseIn(T, P);
    case ElasticOut:
        return ElasticEaseOut(T, P);
    case ElasticInOut:
        return ElasticEaseInOut(T, P);
    case BackIn:
        return T * T * (2.70158f * T - 1.70158f);
    case BackOut:
    {
        const float U = T - 1.f;
        return U * U * (2.70158f * U + 1.70158f) + 1.f;
    }
    case BackInOut:
    {
        if (T < 0.5f)
        {
            return S * S * (1.7974547f * S - 1.2974547f);
        }
        const float G = S - 2.f;
        return G * G * (1.7974547f * G + 1.2974547f) + 1.f;
    }
    case QuadIn:
        return T * T;
    case QuadOut:
        return (2.f - T) * T;
    case QuadInOut:
        return T < 0.5f ? 0.5f * S * S : -0.5f * ((S - 1.f) * (S - 3.f) - 1.f);
    case CubicIn:
        return T * T * T;
    case CubicOut:
    {
        const float U = T - 1.f;
        return U * U * U + 1.f;
    }
    case CubicInOut:
    {
        if (T < 0.5f)
        {
            return 0.5f * S * S * S;
        }
        const float G = S - 2.f;
        return 0.5f * G * G * G + 1.f;
    }
    case QuartIn:
        return T * T * T * T;
    case QuartOut:
    {
        const float U = T - 1.f;
        return 1.f - U * U * U * U;
    }
    case QuartInOut:
    {
        if (T < 0.5f)
        {
            return 0.5f * S * S * S * S;
        }
        const float G = S - 2.f;
        return -0.5f * (G * G * G * G - 2.f);
    }
    case QuintIn:
        return T * T * T * T * T;
    case QuintOut:
    {
        const float U = T - 1.f;
        return U * U * U * U * U + 1.f;
    }
    case QuintInOut:
    {
        if (T < 0.5f)
        {
            return 0.5f * S * S * S * S * S;
        }
        const float G = S - 2.f;
        return 0.5f * G * G * G * G * G + 1.f;
    }
    }
    return 1.f;
}

// The last element of the extra parameter list, or 1 for an empty list.
inline float TweenExtraParameter(const std::vector<float>& ExtraParameterList)
{
    return ExtraParameterList.empty() ? 1.f : ExtraParameterList.back();
}

// The modes that read the extra parameter; the others never touch the list.
inline bool TweenModeReadsExtraParameter(EQuelvanTweenLerpMode::Type Mode)
{
    using namespace EQuelvanTweenLerpMode;
    return (Mode >= InterpEaseIn && Mode <= InterpEaseInOut) || (Mode >= ElasticIn && Mode <= ElasticInOut);
}
} // namespace QuelvanTween

// Eases from Start to End by Mode at Alpha (not clamped). Per component: A + (B - A) * e, except
// LerpStable ((1 - t) * A + t * B, exactly B at t = 1) and Lerp on rotators (the full-range blend with
// every axis normalised into (-180, 180], not the shortest way). A mode outside the table gives End.
// Only the last element of the list is read (1 when it is empty); the caller's list is never changed,
// and reading it in place keeps the per-frame path free of allocation.
template <typename T>
[[gnu::always_inline]] inline T TweenLerp(EQuelvanTweenLerpMode::Type Mode, const T& Start, const T& End,
                                          float Alpha, const std::vector<float>& ExtraParameterList)
{
    if (uint32(Mode) >= uint32(EQuelvanTweenLerpMode::Count))
    {
        return End;
    }
    if (Mode == EQuelvanTweenLerpMode::LerpStable)
    {
        return FMath::LerpStable(Start, End, Alpha);
    }
    if constexpr (std::is_same_v<T, FRotator>)
    {
        if (Mode == EQuelvanTweenLerpMode::Lerp)
        {
            return FMath::LerpStable(Start, End, Alpha).GetNormalized();
        }
    }
    const float P = QuelvanTween::TweenModeReadsExtraParameter(Mode)
                        ? QuelvanTween::TweenExtraParameter(ExtraParameterList)
                        : 1.f;
    const float E = QuelvanTween::TweenEase(Mode, Alpha, P);
    return Start + (End - Start) * E;
}
