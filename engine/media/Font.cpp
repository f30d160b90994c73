#include "media/Font.h"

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
