#pragma once

#include "core/String.h"

#include <memory>
#include <ostream>

struct FLinearColor;

// 8-bit colour. Channel order in memory is B, G, R, A, as in a BGRA8 texture.
struct FColor
{
    uint8 B = 0;
    uint8 G = 0;
    uint8 R = 0;
    uint8 A = 0;

    constexpr FColor() = default;
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

    // Optional '#', then RGB, RRGGBB or RRGGBBAA; any other length is transparent black and a
    // non-hex digit reads as 0.
    static FColor FromHex(const FString& HexString);
    // Channel / 255, without sRGB decoding.
    FLinearColor ReinterpretAsLinear() const;

    constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    friend std::ostream& operator<<(std::ostream& Out, const FColor& C)
    {
        return Out << "(R=" << int(C.R) << ", G=" << int(C.G) << ", B=" << int(C.B) << ", A=" << int(C.A)
                   << ")";
    }

    static const FColor White;
    static const FColor Black;
};

struct FLinearColor
{
    float R = 0.f;
    float G = 0.f;
    float B = 0.f;
    float A = 0.f;

    constexpr FLinearColor() = default;
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.f) : R(InR), G(InG), B(InB), A(InA)
    {
    }
    // From an sRGB-encoded colour: RGB decoded, alpha / 255.
    explicit FLinearColor(const FColor& C);

    // Clamps to [0, 1]; sRGB-encodes RGB when asked; then floor(x * 255.999).
    FColor ToFColor(bool bSRGB) const;

    constexpr FLinearColor operator+(const FLinearColor& C) const
    {
        return {R + C.R, G + C.G, B + C.B, A + C.A};
    }
    constexpr FLinearColor operator-(const FLinearColor& C) const
    {
        return {R - C.R, G - C.G, B - C.B, A - C.A};
    }
    constexpr FLinearColor operator*(const FLinearColor& C) const
    {
        return {R * C.R, G * C.G, B * C.B, A * C.A};
    }
    constexpr FLinearColor operator*(float S) const { return {R * S, G * S, B * S, A * S}; }
    constexpr FLinearColor operator/(float S) const { return {R / S, G / S, B / S, A / S}; }
    friend constexpr FLinearColor operator*(float S, const FLinearColor& C) { return C * S; }
    FLinearColor& operator+=(const FLinearColor& C)
    {
        R += C.R;
        G += C.G;
        B += C.B;
        A += C.A;
        return *this;
    }
    constexpr bool operator==(const FLinearColor& C) const
    {
        return R == C.R && G == C.G && B == C.B && A == C.A;
    }
    bool Equals(const FLinearColor& C, float Tolerance = 1.e-4f) const;
    FLinearColor CopyWithNewOpacity(float NewOpacity) const { return {R, G, B, NewOpacity}; }
    friend std::ostream& operator<<(std::ostream& Out, const FLinearColor& C)
    {
        return Out << "(R=" << C.R << ", G=" << C.G << ", B=" << C.B << ", A=" << C.A << ")";
    }

    static const FLinearColor White;
    static const FLinearColor Black;
    static const FLinearColor Transparent;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
    static const FLinearColor Yellow;
    static const FLinearColor Gray;
};

namespace ESlateColorStylingMode
{
enum Type : uint8
{
    UseColor_Specified,
    UseColor_Foreground,
    UseColor_Specified_Link,
};
}

// A widget colour: a specified value, a link to a shared colour, or the inherited foreground.
struct FSlateColor
{
    FSlateColor() = default; // opaque magenta, specified
    FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor) {}
    // Follows the shared colour as it changes.
    explicit FSlateColor(std::shared_ptr<FLinearColor> InLinkedColor);

    static FSlateColor UseForeground();

    // The current colour: the linked value when linked, else the specified one.
    const FLinearColor& GetSpecifiedColor() const;
    bool IsColorSpecified() const { return ColorUseRule != ESlateColorStylingMode::UseColor_Foreground; }

    bool operator==(const FSlateColor& Other) const;
    friend std::ostream& operator<<(std::ostream& Out, const FSlateColor& C)
    {
        return Out << C.GetSpecifiedColor();
    }

    FLinearColor SpecifiedColor{1.f, 0.f, 1.f, 1.f};
    ESlateColorStylingMode::Type ColorUseRule = ESlateColorStylingMode::UseColor_Specified;
    std::shared_ptr<FLinearColor> LinkedSpecifiedColor;
};
