#pragma once

#include "core/Vector2D.h"
#include "media/Font.h"

#include <memory>
#include <string_view>

// Measures text as the renderer would draw it on one line: the width is the sum of the advances (with
// kerning between neighbours) and the height is the font's line height at its size. Sizes are Slate
// units; a font info's size is in points at 96 DPI, so 24 points are 32 units high per em. An empty
// string or range measures (0, 0).
class FSlateFontMeasure
{
public:
    virtual ~FSlateFontMeasure() = default;

    FVector2D Measure(const FString& Text, const FSlateFontInfo& InFontInfo, float FontScale = 1.f) const
    {
        return MeasureRange(Text.GetData(), 0, Text.Len(), InFontInfo, false, FontScale);
    }
    // The characters [StartIndex, EndIndex), clamped to the text; with bIncludeKerningWithPrecedingChar
    // the kerning between the character before StartIndex and the first one is part of the width.
    FVector2D Measure(const FString& Text, int32 StartIndex, int32 EndIndex, const FSlateFontInfo& InFontInfo,
                      bool bIncludeKerningWithPrecedingChar, float FontScale = 1.f) const
    {
        return MeasureRange(Text.GetData(), StartIndex, EndIndex, InFontInfo,
                            bIncludeKerningWithPrecedingChar, FontScale);
    }
    // The line height of the font at its size.
    float GetMaxCharacterHeight(const FSlateFontInfo& InFontInfo, float FontScale = 1.f) const
    {
        return LineHeight(InFontInfo, FontScale);
    }
    // The kerning between two neighbouring characters, as a measured width includes it; 0 from a
    // measurer that does not kern.
    float GetKerning(const FSlateFontInfo& InFontInfo, TCHAR Previous, TCHAR Current,
                     float FontScale = 1.f) const
    {
        return Kerning(InFontInfo, Previous, Current, FontScale);
    }

    // Font caches forget a font object that is being destroyed (UFont calls it).
    static void NotifyFontObjectDestroyed(const UObject* FontObject);

protected:
    virtual void ForgetFontObject(const UObject* /*FontObject*/) {}
    // Start and End are already within the text and Start < End.
    virtual FVector2D MeasureChars(std::u32string_view Text, int32 Start, int32 End,
                                   const FSlateFontInfo& InFontInfo, bool bKerningWithPreceding,
                                   float FontScale) const = 0;
    virtual float LineHeight(const FSlateFontInfo& InFontInfo, float FontScale) const = 0;
    virtual float Kerning(const FSlateFontInfo& /*InFontInfo*/, TCHAR /*Previous*/, TCHAR /*Current*/,
                          float /*FontScale*/) const
    {
        return 0.f;
    }

private:
    FVector2D MeasureRange(std::u32string_view Text, int32 Start, int32 End, const FSlateFontInfo& InFontInfo,
                           bool bKerningWithPreceding, float FontScale) const;
};

// Measures with FreeType against the font files of the font objects: a UFont's typeface file, or the
// engine's default font when a font info names none. Characters that the font lacks are measured
// in the first installed fallback font that has them, else as the font's missing-glyph box. Glyph
// advances and kerning pairs are read once per font file and kept (the font cache).
class FFreeTypeFontMeasure : public FSlateFontMeasure
{
public:
    FFreeTypeFontMeasure();
    ~FFreeTypeFontMeasure() override;

    // The font files tried, in order, for characters the measured font lacks.
    static const std::vector<FString>& GetFallbackFontFiles();

protected:
    FVector2D MeasureChars(std::u32string_view Text, int32 Start, int32 End, const FSlateFontInfo& InFontInfo,
                           bool bKerningWithPreceding, float FontScale) const override;
    float LineHeight(const FSlateFontInfo& InFontInfo, float FontScale) const override;
    float Kerning(const FSlateFontInfo& InFontInfo, TCHAR Previous, TCHAR Current,
                  float FontScale) const override;
    void ForgetFontObject(const UObject* FontObject) override;

private:
    struct FImpl;
    std::unique_ptr<FImpl> Impl;
};

// Where the renderer's services are reached. The measuring service is the FreeType one unless another
// is installed (layout tests install one with fixed metrics).
class FSlateFontServices
{
public:
    static FSlateFontServices& Get();

    const std::shared_ptr<FSlateFontMeasure>& GetFontMeasureService() const { return MeasureService; }
    // Null puts the FreeType measurer back.
    void SetFontMeasureService(std::shared_ptr<FSlateFontMeasure> InService);
    // Changes whenever a measurement made before may no longer hold: another service is installed or a
    // font object goes away. Widgets that keep their measured size compare it.
    uint32 GetMeasureGeneration() const { return MeasureGeneration; }
    void InvalidateMeasurements() { ++MeasureGeneration; }

private:
    FSlateFontServices();
    std::shared_ptr<FSlateFontMeasure> FreeTypeService;
    std::shared_ptr<FSlateFontMeasure> MeasureService;
    uint32 MeasureGeneration = 1;
};
