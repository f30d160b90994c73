/*
 * Registers a factory that builds the default font object for its asset path. Font files are
 * looked up when the factory runs, not at registration, and each typeface is resolved on its own,
 * so one font can mix Roboto and DejaVu files.
 */
#include "core/Paths.h"
#include "media/Font.h"
#include "object/SoftObjectPath.h"

namespace
{
// Installed font files the engine's Roboto maps to, best first.
const char* const RobotoDirs[] = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/",
    "/usr/share/fonts/truetype/roboto/hinted/",
    "/usr/share/fonts/truetype/roboto/",
};

// Only the Roboto candidates are tested for existence. The DejaVu path is returned untested, so
// whoever opens it must cope with a missing file.
FString FindFontFile(const char* RobotoName, const char* DejaVuName)
{
    for (const char* Dir : RobotoDirs)
    {
        const FString Path = FString(Dir) + FString(RobotoName);
        if (FPaths::FileExists(Path))
        {
            return Path;
        }
    }
    return FString("/usr/share/fonts/truetype/dejavu/") + FString(DejaVuName);
}
} // namespace

void RegisterEngineContent()
{
    FAssetRegistry::RegisterFactory(
        FString(EngineDefaultFontPath),
        []() -> UObject*
        {
            UFont* Font = NewObject<UFont>(GetTransientPackage(), FName("Roboto"));
            // Regular stands first because GetFontFilename answers the first entry for a name it
            // does not find.
            Font->Typefaces = {
                {FName("Regular"), FindFontFile("Roboto-Regular.ttf", "DejaVuSans.ttf")},
                {FName("Bold"), FindFontFile("Roboto-Bold.ttf", "DejaVuSans-Bold.ttf")},
                {FName("Italic"), FindFontFile("Roboto-Italic.ttf", "DejaVuSans-Oblique.ttf")},
                {FName("BoldItalic"), FindFontFile("Roboto-BoldItalic.ttf", "DejaVuSans-BoldOblique.ttf")},
                {FName("Light"), FindFontFile("Roboto-Light.ttf", "DejaVuSans-ExtraLight.ttf")},
            };
            return Font;
        });
}
