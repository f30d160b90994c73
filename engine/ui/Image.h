#pragma once

#include "core/Color.h"
#include "ui/Widget.h"

class UTexture2D;
class UMaterialInterface;

// What an image draws: a resource (texture, material or sprite), the size it asks for, a tint and the
// part of the resource that is drawn (the whole resource while the UV region is not valid).
struct FSlateBrush
{
    UObject* GetResourceObject() const { return ResourceObject.Get(); }
    void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
    const FBox2D& GetUVRegion() const { return UVRegion; }
    void SetUVRegion(const FBox2D& InUVRegion) { UVRegion = InUVRegion; }
    // The UV rectangle of the resource that covers the widget.
    FBox2D GetDrawnUVRegion() const
    {
        return UVRegion.bIsValid ? UVRegion : FBox2D(FVector2D(0.f, 0.f), FVector2D(1.f, 1.f));
    }
    bool operator==(const FSlateBrush& O) const
    {
        return ImageSize == O.ImageSize && TintColor == O.TintColor &&
               ResourceObject.Get() == O.ResourceObject.Get() && UVRegion == O.UVRegion;
    }

    FVector2D ImageSize{32.f, 32.f};
    FSlateColor TintColor{FLinearColor::White};
    TObjectPtr<UObject> ResourceObject;
    FBox2D UVRegion;
};

// The native image: the brush and colour it draws with, as last pushed to it.
class SImage : public SWidget
{
public:
    FSlateBrush Brush;
    FLinearColor ColorAndOpacity = FLinearColor::White;
};

class UImage : public UWidget
{
    DECLARE_UCLASS(UImage, UWidget, "/Script/UMG")

public:
    const FSlateBrush& GetBrush() const { return Brush; }
    void SetBrush(const FSlateBrush& InBrush);
    // Null leaves the brush without a resource. With bMatchSize the brush takes the texture's size.
    void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize = false);
    void SetBrushFromMaterial(UMaterialInterface* Material);
    void SetBrushResourceObject(UObject* ResourceObject);
    const FLinearColor& GetColorAndOpacity() const { return ColorAndOpacity; }
    void SetColorAndOpacity(FLinearColor InColorAndOpacity);
    void SetOpacity(float InOpacity);

    void SynchronizeProperties() override;
    // The native image, while it exists.
    SImage* GetNativeImage() const { return static_cast<SImage*>(GetCachedWidget().get()); }

    FSlateBrush Brush;
    FLinearColor ColorAndOpacity = FLinearColor::White;

protected:
    std::shared_ptr<SWidget> RebuildWidget() override { return std::make_shared<SImage>(); }
    FVector2D ComputeDesiredSize() const override { return Brush.ImageSize; }
    // Hands the brush to the native image, as every brush setter does.
    void PushBrush();
};
