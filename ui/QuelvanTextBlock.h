#pragma once

#include "ui/TextBlock.h"

// The text block of every text piece of the message block.
class UQuelvanTextBlock : public UTextBlock
{
    DECLARE_UCLASS(UQuelvanTextBlock, UTextBlock, "/Script/QuelvanUI")

public:
    ETextJustify::Type GetJustification() const { return Justification; }
};
