#pragma once

#include "core/Types.h"

// The easing curve of a tween.
namespace EQuelvanTweenLerpMode
{
enum Type : uint8
{
    Lerp,
    LerpStable,
    InterpSinIn,
    InterpSinOut,
    InterpSinInOut,
    InterpExpoIn,
    InterpExpoOut,
    InterpExpoInOut,
    InterpCircularIn,
    InterpCircularOut,
    InterpCircularInOut,
    InterpEaseIn,
    InterpEaseOut,
    InterpEaseInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
};
inline constexpr int32 Count = 35;
} // namespace EQuelvanTweenLerpMode

// The direction of the alpha over one loop.
namespace EQuelvanTweenPlayMode
{
enum Type : uint8
{
    Forward,  // 0 to 1
    Reverse,  // 1 to 0
    PingPong, // 0 to 1 in the first half of the loop, back to 0 in the second
};
}

// Whether a move applies in the parent's space or in world space.
namespace EQuelvanTweenCoordinateSpace
{
enum Type : uint8
{
    Local,
    World,
};
}

// The constraint enumerations name the components that are held at their origin value: XOnly keeps X
// still while the other components tween.
namespace EQuelvanTweenVectorConstraints
{
enum Type : uint8
{
    None,
    XOnly,
    YOnly,
    ZOnly,
    XYPlane,
    YZPlane,
    XZPlane,
};
}

namespace EQuelvanTweenVector2DConstraints
{
enum Type : uint8
{
    None,
    XOnly,
    YOnly,
};
}

namespace EQuelvanTweenRotatorConstraints
{
enum Type : uint8
{
    None,
    RollOnly,
    PitchOnly,
    YawOnly,
    RollAndPitchOnly,
    PitchAndYawOnly,
    RollAndYawOnly,
};
}

// The alpha clamp of every tween: below 0 or not a number gives 0, above 1 gives 1.
inline constexpr float QuelvanTweenClampAlpha(float Alpha)
{
    return !(Alpha >= 0.f) ? 0.f : (Alpha > 1.f ? 1.f : Alpha);
}
