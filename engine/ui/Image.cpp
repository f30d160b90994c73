/*
 * Keeps the brush and colour on the widget and copies them to the native image while there is one.
 * The setters change the widget's copy first, so values set without a native image are kept until
 * SynchronizeProperties hands both over.
 */
#include "ui/Image.h"

#include "media/Material.h"
#include "media/Texture.h"

void UImage::PushBrush()
{
    if (SImage* Native = GetNativeImage())
    {
        Native->Brush = Brush;
    }
}

void UImage::SetBrush(const FSlateBrush& InBrush)
{
    Brush = InBrush;
    PushBrush();
}

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize)
{
    Brush.SetResourceObject(Texture);
    // Without a texture the brush keeps its old size, even with bMatchSize.
    if (Texture && bMatchSize)
    {
        Brush.ImageSize = FVector2D(float(Texture->GetSizeX()), float(Texture->GetSizeY()));
    }
    PushBrush();
}

void UImage::SetBrushFromMaterial(UMaterialInterface* Material)
{
    Brush.SetResourceObject(Material);
    PushBrush();
}

void UImage::SetBrushResourceObject(UObject* ResourceObject)
{
    Brush.SetResourceObject(ResourceObject);
    PushBrush();
}

void UImage::SetColorAndOpacity(FLinearColor InColorAndOpacity)
{
    ColorAndOpacity = InColorAndOpacity;
    if (SImage* Native = GetNativeImage())
    {
        Native->ColorAndOpacity = ColorAndOpacity;
    }
}

void UImage::SetOpacity(float InOpacity)
{
    // Going through SetColorAndOpacity also updates the native image; the brush's own tint is
    // untouched.
    SetColorAndOpacity(ColorAndOpacity.CopyWithNewOpacity(InOpacity));
}

void UImage::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    if (SImage* Native = GetNativeImage())
    {
        Native->Brush = Brush;
        Native->ColorAndOpacity = ColorAndOpacity;
    }
}
