#pragma once

#include "ui/Image.h"

// An image whose brush always draws the configured part of its resource.
class UQuelvanImage : public UImage
{
    DECLARE_UCLASS(UQuelvanImage, UImage, "/Script/QuelvanUI")

public:
    // After the image's own synchronisation the brush's UV region is this one.
    void SynchronizeProperties() override
    {
        UImage::SynchronizeProperties();
        Brush.UVRegion = UVRegion;
        PushBrush();
    }

    FBox2D UVRegion{FVector2D(0.f, 0.f), FVector2D(1.f, 1.f)};
};
