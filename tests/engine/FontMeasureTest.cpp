// The FreeType measurer against the font files installed from Debian's packages.
#include "media/FontMeasure.h"
#include "core/Paths.h"

#include <gtest/gtest.h>

namespace
{
const char* const DejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontMeasureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Measure = std::make_unique<FFreeTypeFontMeasure>();
        DejaVuFont = NewObject<UFont>();
        DejaVuFont->Typefaces = {{FName("Regular"), FString(DejaVu)}};
    }
    void TearDown() override
    {
        DejaVuFont = nullptr;
        CollectGarbage();
    }

    FVector2D Size(const char* Text, const FSlateFontInfo& Font) const
    {
        return Measure->Measure(FString(Text), Font);
    }

    std::unique_ptr<FFreeTypeFontMeasure> Measure;
    TObjectPtr<UFont> DejaVuFont;
    // No font object: the engine's default font (Roboto Bold, or DejaVu Sans Bold).
    FSlateFontInfo Default{nullptr, 24, FName("Bold")};
};
} // namespace

TEST_F(FontMeasureTest, HeightIsTheLineHeightAtThePointSize)
{
    // 24 points at 96 DPI are 32 units per em; both fonts' lines are about 1.17 em.
    const FVector2D A = Size("a", Default);
    EXPECT_NEAR(A.Y, 32.f * 2400.f / 2048.f, 0.6f);
    EXPECT_EQ(Size("Wy", Default).Y, A.Y);
    EXPECT_EQ(Measure->GetMaxCharacterHeight(Default), A.Y);
    FSlateFontInfo Big = Default;
    Big.Size = 48;
    EXPECT_FLOAT_EQ(Size("a", Big).Y, 2.f * A.Y);
    EXPECT_FLOAT_EQ(Size("abc", Big).X, 2.f * Size("abc", Default).X);
    EXPECT_FLOAT_EQ(Measure->Measure(FString("abc"), Default, 0.5f).X, Size("abc", Default).X / 2.f);
}

TEST_F(FontMeasureTest, EmptyTextAndEmptyRangesMeasureNothing)
{
    EXPECT_EQ(Size("", Default), FVector2D());
    const FString Text("abc");
    EXPECT_EQ(Measure->Measure(Text, 2, 2, Default, true), FVector2D());
    EXPECT_EQ(Measure->Measure(Text, 3, 9, Default, true), FVector2D());
    EXPECT_EQ(Measure->Measure(Text, -4, 1, Default, false), Measure->Measure(Text, 0, 1, Default, false));
    FSlateFontInfo Nothing = Default;
    Nothing.Size = -3;
    EXPECT_EQ(Measure->Measure(Text, Nothing), FVector2D());
}

TEST_F(FontMeasureTest, RangesKernAgainstTheCharacterBefore)
{
    // DejaVu Sans has a kerning table that pulls "AV" together.
    const FSlateFontInfo Font(DejaVuFont, 24, FName("Regular"));
    const FString AV("AV");
    const float Pair = Measure->Measure(AV, Font).X;
    const float A = Measure->Measure(AV, 0, 1, Font, false).X;
    const float V = Measure->Measure(AV, 1, 2, Font, false).X;
    const float KernedV = Measure->Measure(AV, 1, 2, Font, true).X;
    EXPECT_LT(Pair, A + V);
    EXPECT_FLOAT_EQ(A + KernedV, Pair);
    EXPECT_EQ(Measure->Measure(AV, 0, 1, Font, true).X, A);
}

TEST_F(FontMeasureTest, KerningIsWhatARangeMeasuresWithTheCharacterBefore)
{
    const FSlateFontInfo Font(DejaVuFont, 24, FName("Regular"));
    const FString AV("AV");
    const float Kerned = Measure->Measure(AV, 1, 2, Font, true).X;
    const float Alone = Measure->Measure(AV, 1, 2, Font, false).X;
    EXPECT_LT(Measure->GetKerning(Font, U'A', U'V'), 0.f);
    EXPECT_NEAR(Measure->GetKerning(Font, U'A', U'V'), Kerned - Alone, 1e-4f);
    EXPECT_EQ(Measure->GetKerning(Font, U'a', U'b'), 0.f);
}

TEST_F(FontMeasureTest, FontObjectsChooseTheirFiles)
{
    const FSlateFontInfo Font(DejaVuFont, 24, FName("Regular"));
    // Typeface files differ, so do widths; an unknown typeface takes the first one.
    EXPECT_NE(Size("Wide words", Font).X, Size("Wide words", Default).X);
    const FSlateFontInfo Unknown(DejaVuFont, 24, FName("Nope"));
    EXPECT_EQ(Size("Wide words", Unknown), Size("Wide words", Font));
    // A font without a readable file measures with the default font.
    TObjectPtr<UFont> Broken = NewObject<UFont>();
    Broken->Typefaces = {{FName("Bold"), FString("/nonexistent/font.ttf")}};
    EXPECT_EQ(Size("abc", FSlateFontInfo(Broken, 24, FName("Bold"))), Size("abc", Default));
    // Same text, same size: deterministic.
    EXPECT_EQ(Size("Quelvan", Default), Size("Quelvan", Default));
}

TEST_F(FontMeasureTest, EveryCharacterHasAnAdvance)
{
    for (const char* Text : {"\t", " ", "東", "か", "é", "Ж", "😀"})
    {
        EXPECT_GT(Size(Text, Default).X, 0.f) << Text;
    }
    // CJK ideographs are about an em wide in a font that has them, or the missing-glyph box's width.
    EXPECT_GT(Size("東京", Default).X, Size("ii", Default).X);
}

TEST_F(FontMeasureTest, ServiceCanBeReplacedAndRestored)
{
    FSlateFontServices& Services = FSlateFontServices::Get();
    const std::shared_ptr<FSlateFontMeasure> Original = Services.GetFontMeasureService();
    ASSERT_NE(Original, nullptr);
    const auto Other = std::make_shared<FFreeTypeFontMeasure>();
    Services.SetFontMeasureService(Other);
    EXPECT_EQ(Services.GetFontMeasureService(), Other);
    Services.SetFontMeasureService(nullptr);
    EXPECT_EQ(Services.GetFontMeasureService(), Original);
}
