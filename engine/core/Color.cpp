/*
 * Parses hex colours, converts between 8-bit sRGB and linear float colours, and resolves widget
 * colours. Decoding reads a table of 256 entries, while encoding computes the curve per channel;
 * alpha skips the curve in both directions. FSlateColor's reads and comparisons go through
 * GetSpecifiedColor, so a linked colour shows its present value.
 */
#include "core/Color.h"

#include "core/MathUtility.h"

#include <array>

const FColor FColor::White(255, 255, 255, 255);
const FColor FColor::Black(0, 0, 0, 255);

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f, 1.f);
const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f, 1.f);

namespace
{
uint8 HexPair(TCHAR Hi, TCHAR Lo)
{
    const int32 H = FChar::HexValue(Hi);
    const int32 L = FChar::HexValue(Lo);
    // HexValue's -1 is turned into 0 for each digit separately, so "Fx" gives 15 * 16 + 0 = 240.
    return uint8((H < 0 ? 0 : H) * 16 + (L < 0 ? 0 : L));
}

const std::array<float, 256>& SRGBToLinearTable()
{
    // Built once, on the first call. A uint8 channel as index cannot leave the 256 entries.
    static const std::array<float, 256> Table = []
    {
        std::array<float, 256> T{};
        for (int I = 0; I < 256; ++I)
        {
            const float C = float(I) / 255.f;
            // The sRGB curve is a straight line near black and a power above it, so 128 decodes to
            // about 0.216, not 0.5.
            T[size_t(I)] = C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
        }
        return T;
    }();
    return Table;
}
} // namespace

FColor FColor::FromHex(const FString& HexString)
{
    const int32 Start = (!HexString.IsEmpty() && HexString[0] == U'#') ? 1 : 0;
    const int32 N = HexString.Len() - Start;
    auto At = [&](int32 I) { return HexString[Start + I]; };
    if (N == 3)
    {
        // Each digit is doubled, so "#F80" reads as FF, 88, 00, which is (255, 136, 0).
        return FColor(HexPair(At(0), At(0)), HexPair(At(1), At(1)), HexPair(At(2), At(2)), 255);
    }
    if (N == 6)
    {
        return FColor(HexPair(At(0), At(1)), HexPair(At(2), At(3)), HexPair(At(4), At(5)), 255);
    }
    if (N == 8)
    {
        return FColor(HexPair(At(0), At(1)), HexPair(At(2), At(3)), HexPair(At(4), At(5)),
                      HexPair(At(6), At(7)));
    }
    return FColor(0, 0, 0, 0);
}

FLinearColor FColor::ReinterpretAsLinear() const
{
    return FLinearColor(float(R) / 255.f, float(G) / 255.f, float(B) / 255.f, float(A) / 255.f);
}

FLinearColor::FLinearColor(const FColor& C)
    : R(SRGBToLinearTable()[C.R]), G(SRGBToLinearTable()[C.G]), B(SRGBToLinearTable()[C.B]),
      A(float(C.A) / 255.f)
{
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
    auto Channel = [bSRGB](float X, bool bEncode)
    {
        X = X > 0.f ? (X < 1.f ? X : 1.f) : 0.f; // NaN reads as 0
        if (bSRGB && bEncode)
        {
            X = X <= 0.0031308f ? X * 12.92f : 1.055f * std::pow(X, 1.f / 2.4f) - 0.055f;
        }
        // The factor stays just under 256 so that 1 gives 255; a full 256 would not fit in uint8.
        // Without encoding, 0.5 gives 127.
        return uint8(FMath::FloorToInt(X * 255.999f));
    };
    return FColor(Channel(R, true), Channel(G, true), Channel(B, true), Channel(A, false));
}

bool FLinearColor::Equals(const FLinearColor& C, float Tolerance) const
{
    return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance &&
           FMath::Abs(B - C.B) <= Tolerance && FMath::Abs(A - C.A) <= Tolerance;
}

FSlateColor::FSlateColor(std::shared_ptr<FLinearColor> InLinkedColor)
    : ColorUseRule(ESlateColorStylingMode::UseColor_Specified_Link),
      LinkedSpecifiedColor(std::move(InLinkedColor))
{
}

FSlateColor FSlateColor::UseForeground()
{
    // SpecifiedColor keeps its magenta default here, so check IsColorSpecified before using the
    // value of such a colour.
    FSlateColor C;
    C.ColorUseRule = ESlateColorStylingMode::UseColor_Foreground;
    return C;
}

const FLinearColor& FSlateColor::GetSpecifiedColor() const
{
    // A link rule with a null pointer falls back to SpecifiedColor instead of dereferencing it.
    if (ColorUseRule == ESlateColorStylingMode::UseColor_Specified_Link && LinkedSpecifiedColor)
    {
        return *LinkedSpecifiedColor;
    }
    return SpecifiedColor;
}

bool FSlateColor::operator==(const FSlateColor& Other) const
{
    // Links compare by present value, not by pointer, so two equal links can differ later. A link
    // and a specified colour of the same value are unequal, because their rules differ.
    return ColorUseRule == Other.ColorUseRule && GetSpecifiedColor() == Other.GetSpecifiedColor();
}
