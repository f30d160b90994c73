#pragma once

#include "core/Color.h"
#include "core/Text.h"
#include "media/Font.h"
#include "ui/Widget.h"

namespace ETextJustify
{
enum Type : uint8
{
    Left,
    Center,
    Right,
};
}

// A widget that lays out text; it holds the justification of its lines.
class UTextLayoutWidget : public UWidget
{
    DECLARE_UCLASS(UTextLayoutWidget, UWidget, "/Script/UMG")

public:
    virtual void SetJustification(ETextJustify::Type InJustification) { Justification = InJustification; }
    void ResetToDefaults() override
    {
        UWidget::ResetToDefaults();
        Justification = ETextJustify::Left;
    }

    ETextJustify::Type Justification = ETextJustify::Left;
};

// One line of text in one font, colour and shadow. Its desired size is the text as measured by the
// font measuring service; it does no wrapping of its own. The measured size is kept until the text or the
// font changes (or the measuring service does), so laying out an unchanged text block measures nothing.
class UTextBlock : public UTextLayoutWidget
{
    DECLARE_UCLASS(UTextBlock, UTextLayoutWidget, "/Script/UMG")

public:
    const FText& GetText() const { return Text; }
    virtual void SetText(FText InText)
    {
        Text = std::move(InText);
        bDesiredSizeKnown = false;
    }
    const FSlateColor& GetColorAndOpacity() const { return ColorAndOpacity; }
    void SetColorAndOpacity(FSlateColor InColorAndOpacity) { ColorAndOpacity = std::move(InColorAndOpacity); }
    // The current colour with its alpha replaced.
    void SetOpacity(float InOpacity);
    const FLinearColor& GetShadowColorAndOpacity() const { return ShadowColorAndOpacity; }
    void SetShadowColorAndOpacity(FLinearColor InColor) { ShadowColorAndOpacity = InColor; }
    const FVector2D& GetShadowOffset() const { return ShadowOffset; }
    void SetShadowOffset(FVector2D InOffset) { ShadowOffset = InOffset; }
    const FSlateFontInfo& GetFont() const { return Font; }
    void SetFont(const FSlateFontInfo& InFontInfo)
    {
        Font = InFontInfo;
        bDesiredSizeKnown = false;
    }
    // The outline's colour does not change the measured size.
    void SetFontOutlineColor(FLinearColor InColor) { Font.OutlineSettings.OutlineColor = InColor; }
    void ResetToDefaults() override;

    FSlateColor ColorAndOpacity{FLinearColor::White};
    FVector2D ShadowOffset{1.f, 1.f};
    FLinearColor ShadowColorAndOpacity{0.f, 0.f, 0.f, 0.25f};

protected:
    FVector2D ComputeDesiredSize() const override;

private:
    // Text and font change only through their setters, which forget the measured size.
    FText Text;
    FSlateFontInfo Font;
    mutable FVector2D DesiredSize;
    mutable uint32 DesiredSizeGeneration = 0;
    mutable bool bDesiredSizeKnown = false;
};
