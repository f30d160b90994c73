#include "ui/TextBlock.h"

#include "media/FontMeasure.h"

void UTextBlock::SetOpacity(float InOpacity)
{
    ColorAndOpacity = FSlateColor(ColorAndOpacity.GetSpecifiedColor().CopyWithNewOpacity(InOpacity));
}

FVector2D UTextBlock::ComputeDesiredSize() const
{
    const FSlateFontServices& Services = FSlateFontServices::Get();
    if (!bDesiredSizeKnown || DesiredSizeGeneration != Services.GetMeasureGeneration())
    {
        DesiredSize = Services.GetFontMeasureService()->Measure(Text.ToString(), Font);
        DesiredSizeGeneration = Services.GetMeasureGeneration();
        bDesiredSizeKnown = true;
    }
    return DesiredSize;
}
