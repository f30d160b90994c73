#pragma once

#include "core/Color.h"
#include "media/Paper2D.h"
#include "world/PrimitiveComponent.h"

// A Paper2D sprite drawn in the world, tinted by a linear colour.
class UPaperSpriteComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(UPaperSpriteComponent, UPrimitiveComponent, "/Script/Paper2D")

public:
    // Answers whether the sprite changed.
    bool SetSprite(UPaperSprite* NewSprite)
    {
        if (SourceSprite.Get() == NewSprite)
        {
            return false;
        }
        SourceSprite = NewSprite;
        return true;
    }
    UPaperSprite* GetSprite() const { return SourceSprite.Get(); }
    void SetSpriteColor(const FLinearColor& NewColor) { SpriteColor = NewColor; }
    const FLinearColor& GetSpriteColor() const { return SpriteColor; }

    TObjectPtr<UPaperSprite> SourceSprite;
    FLinearColor SpriteColor = FLinearColor::White;
};
