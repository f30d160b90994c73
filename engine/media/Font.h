#pragma once

#include "core/Color.h"
#include "object/Class.h"

// A font asset: named typefaces, each backed by a font file.
class UFont : public UObject
{
    DECLARE_UCLASS(UFont, UObject, "/Script/Engine")

public:
    // Font caches forget the font when it goes.
    ~UFont() override;

    struct FTypeface
    {
        FName Name;
        FString FontFilename;
    };

    // The file of the named typeface; the first typeface when the name is none or unknown.
    FString GetFontFilename(FName TypefaceName) const;

    std::vector<FTypeface> Typefaces;
};

struct FFontOutlineSettings
{
    int32 OutlineSize = 0;
    bool bSeparateFillAlpha = false;
    bool bApplyOutlineToDropShadows = false;
    UObject* OutlineMaterial = nullptr;
    FLinearColor OutlineColor = FLinearColor::Black;

    bool operator==(const FFontOutlineSettings& O) const
    {
        return OutlineSize == O.OutlineSize && OutlineMaterial == O.OutlineMaterial &&
               OutlineColor == O.OutlineColor && bSeparateFillAlpha == O.bSeparateFillAlpha &&
               bApplyOutlineToDropShadows == O.bApplyOutlineToDropShadows;
    }
};

// Which font, typeface and size a text uses; the size is in points at 96 DPI.
struct FSlateFontInfo
{
    FSlateFontInfo() = default;
    FSlateFontInfo(const UObject* InFontObject, int32 InSize, FName InTypefaceFontName = NAME_None)
        : FontObject(InFontObject), TypefaceFontName(InTypefaceFontName), Size(InSize)
    {
    }

    bool operator==(const FSlateFontInfo& O) const
    {
        return FontObject == O.FontObject && FontMaterial == O.FontMaterial &&
               OutlineSettings == O.OutlineSettings && TypefaceFontName == O.TypefaceFontName &&
               Size == O.Size;
    }

    const UObject* FontObject = nullptr;
    UObject* FontMaterial = nullptr;
    FFontOutlineSettings OutlineSettings;
    FName TypefaceFontName;
    int32 Size = 24;
};

// The engine's default font asset path.
inline constexpr const char* EngineDefaultFontPath = "/Engine/EngineFonts/Roboto";
