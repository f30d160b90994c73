#pragma once

#include "media/FontMeasure.h"

// Every character is CharWidth wide and every non-empty text Height high, whatever the font, so that
// layout numbers are exact and readable; Count tells how many measurements were asked of it. Installed
// for the life of the object.
class FFixedFontMeasure : public FSlateFontMeasure
{
public:
    float CharWidth = 10.f;
    float Height = 20.f;
    mutable int32 Count = 0;

protected:
    FVector2D MeasureChars(std::u32string_view /*Text*/, int32 Start, int32 End,
                           const FSlateFontInfo& /*Font*/, bool /*bKerning*/, float FontScale) const override
    {
        ++Count;
        return FVector2D(CharWidth * float(End - Start) * FontScale, Height * FontScale);
    }
    float LineHeight(const FSlateFontInfo& /*Font*/, float FontScale) const override
    {
        return Height * FontScale;
    }
};

class FScopedFixedFontMeasure
{
public:
    FScopedFixedFontMeasure() : Measure(std::make_shared<FFixedFontMeasure>())
    {
        FSlateFontServices::Get().SetFontMeasureService(Measure);
    }
    ~FScopedFixedFontMeasure() { FSlateFontServices::Get().SetFontMeasureService(nullptr); }
    FScopedFixedFontMeasure(const FScopedFixedFontMeasure&) = delete;
    FScopedFixedFontMeasure& operator=(const FScopedFixedFontMeasure&) = delete;

    std::shared_ptr<FFixedFontMeasure> Measure;
};
