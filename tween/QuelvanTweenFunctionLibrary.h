#pragma once

#include "QuelvanTweenLerp.h"
#include "core/Vector.h"
#include "object/BlueprintFunctionLibrary.h"

// Tween helpers for scripts: the easing operation for each animated value type.
class UQuelvanTweenFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanTweenFunctionLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanTween")

public:
    static float FloatLerp(EQuelvanTweenLerpMode::Type eLerpType, const float& start, const float& end,
                           float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FLinearColor LinearColorLerp(EQuelvanTweenLerpMode::Type eLerpType, const FLinearColor& start,
                                        const FLinearColor& end, float alpha,
                                        std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FRotator RLerp(EQuelvanTweenLerpMode::Type eLerpType, const FRotator& start, const FRotator& end,
                          float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FVector2D V2DLerp(EQuelvanTweenLerpMode::Type eLerpType, const FVector2D& start,
                             const FVector2D& end, float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
    static FVector VLerp(EQuelvanTweenLerpMode::Type eLerpType, const FVector& start, const FVector& end,
                         float alpha, std::vector<float> extraParameterList)
    {
        return TweenLerp(eLerpType, start, end, alpha, extraParameterList);
    }
};
