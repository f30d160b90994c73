#pragma once

#include "core/Color.h"
#include "core/Text.h"
#include "world/PrimitiveComponent.h"

// Text drawn in the world. Its colour is 8-bit, as stored: sRGB-encoded red, green and blue.
class UTextRenderComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(UTextRenderComponent, UPrimitiveComponent, "/Script/Engine")

public:
    void SetText(const FText& Value) { Text = Value; }
    const FText& GetText() const { return Text; }
    void SetTextRenderColor(FColor Value) { TextRenderColor = Value; }

    FText Text;
    FColor TextRenderColor = FColor::White;
};
