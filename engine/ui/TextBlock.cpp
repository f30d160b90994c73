/*
 * Restores a text block's default looks and works out its size, measuring only when something that
 * affects it has changed.
 */
#include "ui/TextBlock.h"

#include "media/FontMeasure.h"

void UTextBlock::SetOpacity(float InOpacity)
{
    ColorAndOpacity = FSlateColor(ColorAndOpacity.GetSpecifiedColor().CopyWithNewOpacity(InOpacity));
}

void UTextBlock::ResetToDefaults()
{
    UTextLayoutWidget::ResetToDefaults();
    // The setters for text and font also drop the remembered size.
    SetText(FText());
    SetFont(FSlateFontInfo());
    ColorAndOpacity = FSlateColor(FLinearColor::White);
    ShadowOffset = FVector2D(1.f, 1.f);
    ShadowColorAndOpacity = FLinearColor(0.f, 0.f, 0.f, 0.25f);
}

FVector2D UTextBlock::ComputeDesiredSize() const
{
    const FSlateFontServices& Services = FSlateFontServices::Get();
    // The flag covers changes to this block, the generation number changes in the measuring
    // service.
    if (!bDesiredSizeKnown || DesiredSizeGeneration != Services.GetMeasureGeneration())
    {
        DesiredSize = Services.GetFontMeasureService()->Measure(Text.ToString(), Font);
        DesiredSizeGeneration = Services.GetMeasureGeneration();
        bDesiredSizeKnown = true;
    }
    return DesiredSize;
}
