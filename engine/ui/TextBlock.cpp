#include "ui/TextBlock.h"

#include "media/FontMeasure.h"

void UTextBlock::SetOpacity(float InOpacity)
{
    ColorAndOpacity = FSlateColor(ColorAndOpacity.GetSpecifiedColor().CopyWithNewOpacity(InOpacity));
}

FVector2D UTextBlock::ComputeDesiredSize() const
{
    return FSlateFontServices::Get().GetFontMeasureService()->Measure(Text.ToString(), Font);
}
