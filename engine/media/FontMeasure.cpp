/*
 * Measures text in pixels from unscaled FreeType metrics. MeasureRange clamps the range and hands
 * it to MeasureChars, which resolves the font info to a face, sums advances and kerning in ems and
 * scales once at the end. Faces, glyphs and kerning pairs are cached on first use, so even const
 * calls change the caches and one measurer must not be used from two threads at once. When a font
 * object dies, the listed measurers drop what they keyed by its address.
 */
#include "media/FontMeasure.h"

#include "core/Paths.h"
#include "object/SoftObjectPath.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <unordered_map>

namespace
{
// Slate sizes are points at 96 DPI.
constexpr float PixelsPerPoint = 96.f / 72.f;
// The highest Unicode code point. With 8 page bits a face needs (0x10FFFF >> 8) + 1 = 4352 page
// slots, and a page is allocated only when one of its characters is first measured.
constexpr char32_t MaxCodePoint = 0x10FFFF;
constexpr int32 PageBits = 8;
constexpr int32 PageSize = 1 << PageBits;

// The list is never freed, so fonts and measurers destroyed during static teardown can still use
// it. It holds raw pointers that the FreeType measurer's constructor adds and its destructor
// removes.
std::vector<FSlateFontMeasure*>& LiveMeasurers()
{
    static auto* Measurers = new std::vector<FSlateFontMeasure*>();
    return *Measurers;
}
} // namespace

FVector2D FSlateFontMeasure::MeasureRange(std::u32string_view Text, int32 Start, int32 End,
                                          const FSlateFontInfo& InFontInfo, bool bKerningWithPreceding,
                                          float FontScale) const
{
    const int32 Len = int32(Text.size());
    // For a text of 5 characters, Start -2 and End 9 measure 0 to 5. A range that is empty after
    // clamping gives zero height as well as zero width.
    Start = FMath::Clamp(Start, 0, Len);
    End = FMath::Clamp(End, 0, Len);
    if (Start >= End)
    {
        return FVector2D();
    }
    // At Start 0 there is no preceding character, so the flag is dropped and MeasureChars never
    // reads before the text.
    return MeasureChars(Text, Start, End, InFontInfo, bKerningWithPreceding && Start > 0, FontScale);
}

// Owns the FreeType library, the opened faces and the caches over them. FacesByFile owns the
// faces; FacesByFont, Fallbacks and LastFace borrow pointers to them or to NoFace. Those pointers
// hold because file entries are not erased while this object lives, and each face sits behind a
// unique_ptr that rehashing does not move.
struct FFreeTypeFontMeasure::FImpl
{
    // One glyph as measured: its index in the face (0 when another face supplied it, so it never kerns)
    // and its advance in ems.
    struct FGlyph
    {
        uint32 Index = 0;
        float Advance = 0.f;
        bool bKnown = false;
    };
    using FPage = std::array<FGlyph, PageSize>;

    struct FFace
    {
        FT_Face Face = nullptr;
        float UnitsPerEm = 1.f;
        // Line height in ems.
        float Height = 1.2f;
        bool bHasKerning = false;
        std::vector<std::unique_ptr<FPage>> Pages;
        // Kerning in ems by (left glyph, right glyph).
        std::unordered_map<uint64, float> Kerning;
    };

    // Size is not part of the key: cached metrics are in ems, so one face serves every size.
    struct FFontKey
    {
        const UObject* FontObject;
        int32 Typeface;
        bool operator==(const FFontKey& O) const
        {
            return FontObject == O.FontObject && Typeface == O.Typeface;
        }
    };
    struct FFontKeyHash
    {
        size_t operator()(const FFontKey& K) const
        {
            return std::hash<const void*>()(K.FontObject) ^
                   (size_t(uint32(K.Typeface)) * 0x9E3779B97F4A7C15ull);
        }
    };

    FT_Library Library = nullptr;
    std::unordered_map<FString, std::unique_ptr<FFace>> FacesByFile;
    std::unordered_map<FFontKey, FFace*, FFontKeyHash> FacesByFont;
    std::vector<FFace*> Fallbacks;
    bool bFallbacksLoaded = false;
    // Stands in when no font file opens at all, so measuring still gives sizes.
    FFace NoFace;
    // A one-entry shortcut in front of FacesByFont for runs of calls with the same font. A null
    // LastFace means it is empty, whatever LastKey holds.
    mutable FFontKey LastKey{nullptr, -1};
    mutable FFace* LastFace = nullptr;

    FImpl()
    {
        if (FT_Init_FreeType(&Library) != 0)
        {
            Library = nullptr;
        }
    }
    ~FImpl()
    {
        // Faces are closed first: FT_Done_FreeType destroys the library's remaining faces, so
        // closing them afterwards would touch freed memory.
        for (auto& [File, Face] : FacesByFile)
        {
            if (Face->Face)
            {
                FT_Done_Face(Face->Face);
            }
        }
        if (Library)
        {
            FT_Done_FreeType(Library);
        }
    }

    FFace* OpenFile(const FString& File)
    {
        if (File.IsEmpty() || !Library)
        {
            return nullptr;
        }
        if (auto Found = FacesByFile.find(File); Found != FacesByFile.end())
        {
            // A file that failed earlier is stored with a null Face and answers null here without
            // being opened again.
            return Found->second->Face ? Found->second.get() : nullptr;
        }
        auto Face = std::make_unique<FFace>();
        FT_Face Ft = nullptr;
        // The units per em must be positive because the metrics are divided by them.
        if (FT_New_Face(Library, File.ToUtf8().c_str(), 0, &Ft) == 0 && Ft->units_per_EM > 0)
        {
            Face->Face = Ft;
            Face->UnitsPerEm = float(Ft->units_per_EM);
            // The descender is normally negative, so subtracting it adds its depth: ascender 1900,
            // descender -500 and 2048 units give 2400 / 2048, about 1.17 ems.
            Face->Height = float(Ft->ascender - Ft->descender) / Face->UnitsPerEm;
            Face->bHasKerning = FT_HAS_KERNING(Ft);
            Face->Pages.resize((MaxCodePoint >> PageBits) + 1);
        }
        else if (Ft)
        {
            FT_Done_Face(Ft);
        }
        // Taken before the move below; it stays valid because the move passes on ownership and
        // leaves the face where it is.
        FFace* Result = Face->Face ? Face.get() : nullptr;
        FacesByFile.emplace(File, std::move(Face));
        return Result;
    }

    static FString DefaultFontFile(FName Typeface)
    {
        // Held weakly, so this does not keep the font alive; it is loaded again once the object is
        // gone.
        static TWeakObjectPtr<UFont> DefaultFont;
        if (!DefaultFont.IsValid())
        {
            DefaultFont = Cast<UFont>(FSoftObjectPath(FString(EngineDefaultFontPath)).TryLoad());
        }
        const UFont* Font = DefaultFont.Get();
        return Font ? Font->GetFontFilename(Typeface) : FString();
    }

    // Never answers null, as NoFace is the last resort. The outcome is cached whichever step
    // supplied it, so a change to a font's Typefaces has no effect on a cached key until Forget
    // removes it.
    FFace* FaceFor(const FSlateFontInfo& Info)
    {
        const FFontKey Key{Info.FontObject, Info.TypefaceFontName.GetComparisonIndex()};
        if (LastFace && Key == LastKey)
        {
            return LastFace;
        }
        FFace* Face = nullptr;
        if (auto Found = FacesByFont.find(Key); Found != FacesByFont.end())
        {
            Face = Found->second;
        }
        else
        {
            const UFont* Font = Cast<UFont>(Info.FontObject);
            if (Font)
            {
                Face = OpenFile(Font->GetFontFilename(Info.TypefaceFontName));
            }
            if (!Face)
            {
                // A font info without a usable font object draws with the engine's default font.
                Face = OpenFile(DefaultFontFile(Info.TypefaceFontName));
            }
            if (!Face)
            {
                Face = &NoFace;
            }
            FacesByFont.emplace(Key, Face);
        }
        LastKey = Key;
        LastFace = Face;
        return Face;
    }

    const std::vector<FFace*>& GetFallbacks()
    {
        if (!bFallbacksLoaded)
        {
            // Set before loading, so the files are tried once even when none of them opens.
            bFallbacksLoaded = true;
            for (const FString& File : FFreeTypeFontMeasure::GetFallbackFontFiles())
            {
                if (FFace* Face = OpenFile(File))
                {
                    Fallbacks.push_back(Face);
                }
            }
        }
        return Fallbacks;
    }

    const FGlyph& GlyphOf(FFace& Face, char32_t Char)
    {
        // Without any face, each character measures half an em; index 0 keeps it from kerning.
        static const FGlyph Box{0, 0.5f, true};
        if (!Face.Face)
        {
            return Box;
        }
        // Keeps the page index inside the allocated slots; U+FFFD is Unicode's replacement
        // character.
        if (Char > MaxCodePoint)
        {
            Char = 0xFFFD;
        }
        std::unique_ptr<FPage>& Page = Face.Pages[size_t(Char >> PageBits)];
        if (!Page)
        {
            Page = std::make_unique<FPage>();
        }
        // The high bits pick the page and the low 8 bits the slot: U+4E2D is slot 0x2D of page
        // 0x4E.
        FGlyph& Glyph = (*Page)[size_t(Char & (PageSize - 1))];
        if (!Glyph.bKnown)
        {
            // LoadGlyph does not touch any Pages, even when it asks the fallback faces, so the
            // Glyph reference stays valid across the call.
            Glyph = LoadGlyph(Face, Char);
        }
        return Glyph;
    }

    FGlyph LoadGlyph(FFace& Face, char32_t Char)
    {
        const auto AdvanceIn = [](const FFace& F, FT_UInt Index)
        {
            // FT_LOAD_NO_SCALE gives the advance in font units: 1024 in a face of 2048 units per
            // em is 0.5 em. A failed call counts as zero width.
            FT_Fixed Advance = 0;
            return FT_Get_Advance(F.Face, Index, FT_LOAD_NO_SCALE, &Advance) == 0
                       ? float(Advance) / F.UnitsPerEm
                       : 0.f;
        };
        if (const FT_UInt Index = FT_Get_Char_Index(Face.Face, FT_ULong(Char)); Index != 0)
        {
            return {Index, AdvanceIn(Face, Index), true};
        }
        for (const FFace* Fallback : GetFallbacks())
        {
            if (Fallback == &Face)
            {
                continue;
            }
            if (const FT_UInt Index = FT_Get_Char_Index(Fallback->Face, FT_ULong(Char)); Index != 0)
            {
                // The fallback's glyph index would mean nothing in Face's kerning table, so 0 is
                // stored. The advance is divided by the fallback's own units per em, which may
                // differ from Face's.
                return {0, AdvanceIn(*Fallback, Index), true};
            }
        }
        // Drawn as the font's missing-glyph box.
        return {0, AdvanceIn(Face, 0), true};
    }

    float KerningOf(FFace& Face, uint32 Left, uint32 Right)
    {
        // Index 0 covers the start of a run, a missing glyph and a glyph from a fallback face;
        // none of them has a pair to look up.
        if (!Face.bHasKerning || Left == 0 || Right == 0)
        {
            return 0.f;
        }
        // The left glyph fills the high 32 bits, so the pairs (5, 9) and (9, 5) get different
        // keys.
        const uint64 Key = (uint64(Left) << 32) | Right;
        if (auto Found = Face.Kerning.find(Key); Found != Face.Kerning.end())
        {
            return Found->second;
        }
        FT_Vector Delta{};
        const float Kern = FT_Get_Kerning(Face.Face, Left, Right, FT_KERNING_UNSCALED, &Delta) == 0
                               ? float(Delta.x) / Face.UnitsPerEm
                               : 0.f;
        Face.Kerning.emplace(Key, Kern);
        return Kern;
    }

    void Forget(const UObject* FontObject)
    {
        // Only the mapping from the font object goes. The opened faces stay, since they are keyed
        // by file and another font object can use the same file.
        std::erase_if(FacesByFont,
                      [FontObject](const auto& Entry) { return Entry.first.FontObject == FontObject; });
        if (LastKey.FontObject == FontObject)
        {
            // Without this, a new font at the same address with the same typeface would match
            // LastKey and get the old face.
            LastFace = nullptr;
        }
    }
};

FFreeTypeFontMeasure::FFreeTypeFontMeasure() : Impl(std::make_unique<FImpl>())
{
    LiveMeasurers().push_back(this);
}

FFreeTypeFontMeasure::~FFreeTypeFontMeasure()
{
    // Leaves the list before Impl is destroyed, so a later font notification cannot reach a dead
    // measurer.
    std::erase(LiveMeasurers(), this);
}

const std::vector<FString>& FFreeTypeFontMeasure::GetFallbackFontFiles()
{
    // Built on the first call and kept, so fonts installed while the program runs are not picked
    // up.
    static const std::vector<FString> Files = []
    {
        // Debian's CJK fonts where one is installed, then the wide coverage of DejaVu Sans.
        const char* const Candidates[] = {
            "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        };
        std::vector<FString> Found;
        for (const char* Candidate : Candidates)
        {
            if (FPaths::FileExists(FString(Candidate)))
            {
                Found.emplace_back(Candidate);
            }
        }
        return Found;
    }();
    return Files;
}

FVector2D FFreeTypeFontMeasure::MeasureChars(std::u32string_view Text, int32 Start, int32 End,
                                             const FSlateFontInfo& InFontInfo, bool bKerningWithPreceding,
                                             float FontScale) const
{
    FImpl::FFace& Face = *Impl->FaceFor(InFontInfo);
    // Size 24 at scale 1 gives 24 * 96 / 72 = 32 pixels per em; a negative size or scale product
    // becomes 0.
    const float Pixels = FMath::Max(0.f, float(InFontInfo.Size) * PixelsPerPoint * FontScale);
    float Ems = 0.f;
    uint32 Previous = 0;
    if (bKerningWithPreceding)
    {
        // Only the glyph index of the preceding character is used, not its advance. A text
        // measured as 0 to 3 and then 3 to 6 with this flag therefore adds up to the width of 0 to
        // 6, apart from rounding.
        Previous = Impl->GlyphOf(Face, Text[size_t(Start - 1)]).Index;
    }
    for (int32 I = Start; I < End; ++I)
    {
        const FImpl::FGlyph& Glyph = Impl->GlyphOf(Face, Text[size_t(I)]);
        Ems += Glyph.Advance + Impl->KerningOf(Face, Previous, Glyph.Index);
        Previous = Glyph.Index;
    }
    // Negative kerning could outweigh the advances, so the width is held at zero or above. The
    // height comes from the main face even when fallbacks supplied glyphs.
    return FVector2D(FMath::Max(0.f, Ems * Pixels), Face.Height * Pixels);
}

float FFreeTypeFontMeasure::Kerning(const FSlateFontInfo& InFontInfo, TCHAR Previous, TCHAR Current,
                                    float FontScale) const
{
    FImpl::FFace& Face = *Impl->FaceFor(InFontInfo);
    const float Pixels = FMath::Max(0.f, float(InFontInfo.Size) * PixelsPerPoint * FontScale);
    const uint32 Left = Impl->GlyphOf(Face, Previous).Index;
    const uint32 Right = Impl->GlyphOf(Face, Current).Index;
    return Impl->KerningOf(Face, Left, Right) * Pixels;
}

float FFreeTypeFontMeasure::LineHeight(const FSlateFontInfo& InFontInfo, float FontScale) const
{
    const FImpl::FFace& Face = *Impl->FaceFor(InFontInfo);
    return Face.Height * FMath::Max(0.f, float(InFontInfo.Size) * PixelsPerPoint * FontScale);
}

void FSlateFontMeasure::NotifyFontObjectDestroyed(const UObject* FontObject)
{
    // This loop must finish before the call to FSlateFontServices::Get below: on first use that
    // call builds a measurer, which adds itself to this same list.
    for (FSlateFontMeasure* Measurer : LiveMeasurers())
    {
        Measurer->ForgetFontObject(FontObject);
    }
    // A new font object may take the old one's address.
    FSlateFontServices::Get().InvalidateMeasurements();
}

void FFreeTypeFontMeasure::ForgetFontObject(const UObject* FontObject)
{
    Impl->Forget(FontObject);
}

FSlateFontServices& FSlateFontServices::Get()
{
    static auto* Services = new FSlateFontServices();
    return *Services;
}

// Both pointers start on one FreeType measurer. Members are initialised in declaration order, so
// FreeTypeService has to be declared before MeasureService, which copies it.
FSlateFontServices::FSlateFontServices()
    : FreeTypeService(std::make_shared<FFreeTypeFontMeasure>()), MeasureService(FreeTypeService)
{
}

// Passing null restores the FreeType measurer.
void FSlateFontServices::SetFontMeasureService(std::shared_ptr<FSlateFontMeasure> InService)
{
    // The FreeType measurer is kept, so putting it back keeps its font cache.
    MeasureService = InService ? std::move(InService) : FreeTypeService;
    // Sizes taken with the previous service may not match the new one, so they are invalidated
    // after the switch.
    InvalidateMeasurements();
}
