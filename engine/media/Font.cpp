/*
 * Resolves typeface names to font files, and tells the font measurers when a font object is
 * destroyed so they drop it.
 */
#include "media/Font.h"
#include "media/FontMeasure.h"

FString UFont::GetFontFilename(FName TypefaceName) const
{
    for (const FTypeface& T : Typefaces)
    {
        if (T.Name == TypefaceName)
        {
            return T.FontFilename;
        }
    }
    return Typefaces.empty() ? FString() : Typefaces.front().FontFilename;
}

UFont::~UFont()
{
    FSlateFontMeasure::NotifyFontObjectDestroyed(this);
}
