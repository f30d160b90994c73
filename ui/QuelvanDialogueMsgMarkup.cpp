#include "QuelvanDialogueMsgMarkup.h"
#include "QuelvanFileSystem.h"

#include "core/Log.h"
#include "xml/XmlFile.h"
#include "xml/XmlReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace
{
DEFINE_LOG_CATEGORY_STATIC(LogQuelvanUI, "QuelvanUI")

// More blanks than this from one padding value would only exhaust memory.
constexpr int32 MaxPaddingBlanks = 1000;

enum class EAttribute : uint8
{
    None,
    Style,
    Color,
    Speed,
    Wait,
    Sound,
    SoundVolume,
    SoundPitch,
    SoundStartTime,
    ShadowColor,
    ShadowOffset,
    FontPath,
    FontType,
    FontSize,
    PaddingLeft,
    PaddingRight,
    PaddingTop,
    FilePath,
    Size,
    Href,
    HoveredColor,
    VisitedColor,
    EventName,
    EventPayload,
    RubyText,
    RubyColor,
    RubyShadowColor,
    RubyShadowOffset,
    RubyFontPath,
    RubyFontType,
    RubyFontSize,
    RubyPaddingLeft,
    RubyPaddingRight,
    RubyPaddingTop,
};

// The string fields that keep the last value made for them, by their place in LastMade.
enum EStringField : uint8
{
    SoundField,
    FilePathField,
    HrefField,
    EventNameField,
    EventPayloadField,
    RubyTextField,
};

// Whether Begin holds Lower (lower-case ASCII, of the same length) when case is ignored.
// Names are mostly written in lower case, so a character is folded only when it differs as written.
[[gnu::always_inline]] inline bool IsFolded(const TCHAR* Begin, const char32_t* Lower, size_t Length)
{
    for (size_t I = 0; I < Length; ++I)
    {
        const TCHAR C = Begin[I];
        if (C != TCHAR(Lower[I]) && FChar::FoldCase(C) != TCHAR(Lower[I]))
        {
            return false;
        }
    }
    return true;
}
// A literal's length is known where it is written.
template <size_t N>
[[gnu::always_inline]] inline bool IsFolded(const TCHAR* Begin, const char32_t (&Lower)[N])
{
    return IsFolded(Begin, Lower, N - 1);
}

struct FNamedAttribute
{
    std::u32string_view Name;
    EAttribute Attribute;
};

// Lower case, shortest first, so the names of one length stand together.
constexpr FNamedAttribute AttributeNames[] = {
    {U"wait", EAttribute::Wait},
    {U"href", EAttribute::Href},
    {U"size", EAttribute::Size},
    {U"color", EAttribute::Color},
    {U"style", EAttribute::Style},
    {U"speed", EAttribute::Speed},
    {U"sound", EAttribute::Sound},
    {U"fontpath", EAttribute::FontPath},
    {U"fonttype", EAttribute::FontType},
    {U"fontsize", EAttribute::FontSize},
    {U"filepath", EAttribute::FilePath},
    {U"font_path", EAttribute::FontPath},
    {U"font_type", EAttribute::FontType},
    {U"font_size", EAttribute::FontSize},
    {U"file_path", EAttribute::FilePath},
    {U"eventname", EAttribute::EventName},
    {U"ruby.text", EAttribute::RubyText},
    {U"soundpitch", EAttribute::SoundPitch},
    {U"ruby.color", EAttribute::RubyColor},
    {U"soundvolume", EAttribute::SoundVolume},
    {U"shadowcolor", EAttribute::ShadowColor},
    {U"padding-top", EAttribute::PaddingTop},
    {U"shadow_color", EAttribute::ShadowColor},
    {U"shadowoffset", EAttribute::ShadowOffset},
    {U"padding-left", EAttribute::PaddingLeft},
    {U"hoveredcolor", EAttribute::HoveredColor},
    {U"visitedcolor", EAttribute::VisitedColor},
    {U"eventpayload", EAttribute::EventPayload},
    {U"shadow_offset", EAttribute::ShadowOffset},
    {U"padding-right", EAttribute::PaddingRight},
    {U"ruby.fonttype", EAttribute::RubyFontType},
    {U"ruby.fontsize", EAttribute::RubyFontSize},
    {U"ruby.fontpath", EAttribute::RubyFontPath},
    {U"soundstarttime", EAttribute::SoundStartTime},
    {U"ruby.padding-top", EAttribute::RubyPaddingTop},
    {U"ruby.shadowcolor", EAttribute::RubyShadowColor},
    {U"ruby.padding-left", EAttribute::RubyPaddingLeft},
    {U"ruby.shadowoffset", EAttribute::RubyShadowOffset},
    {U"ruby.padding-right", EAttribute::RubyPaddingRight},
};
constexpr size_t LongestAttributeName = 18;
static_assert(std::is_sorted(std::begin(AttributeNames), std::end(AttributeNames),
                             [](const FNamedAttribute& A, const FNamedAttribute& B)
                             { return A.Name.size() < B.Name.size(); }) &&
              std::end(AttributeNames)[-1].Name.size() == LongestAttributeName);

// Where the names of each length start in the table; the names of length L end where L + 1 start.
constexpr std::array<uint8, LongestAttributeName + 2> AttributesByLength = []
{
    std::array<uint8, LongestAttributeName + 2> Starts{};
    for (size_t Length = 0; Length < Starts.size(); ++Length)
    {
        size_t I = 0;
        while (I < std::size(AttributeNames) && AttributeNames[I].Name.size() < Length)
        {
            ++I;
        }
        Starts[Length] = uint8(I);
    }
    return Starts;
}();

// Only the names of the same length are compared, each up to its first letter that differs: no string is
// hashed, folded whole or copied.
EAttribute AttributeOf(const TCHAR* Begin, const TCHAR* End)
{
    const size_t Length = size_t(End - Begin);
    if (Length == 0 || Length > LongestAttributeName)
    {
        return EAttribute::None;
    }
    const TCHAR First = FChar::FoldCase(*Begin);
    for (size_t I = AttributesByLength[Length]; I < AttributesByLength[Length + 1]; ++I)
    {
        const std::u32string_view Name = AttributeNames[I].Name;
        if (TCHAR(Name[0]) == First && IsFolded(Begin + 1, Name.data() + 1, Length - 1))
        {
            return AttributeNames[I].Attribute;
        }
    }
    return EAttribute::None;
}

EQuelvanDialogueSegmentType TypeOfTag(const TCHAR* Begin, const TCHAR* End,
                                      EQuelvanDialogueSegmentType Inherited)
{
    using EType = EQuelvanDialogueSegmentType;
    switch (End - Begin)
    {
    case 1:
    {
        const TCHAR C = FChar::FoldCase(*Begin);
        return C == U'p' ? EType::NewPage : C == U'a' ? EType::HyperText : Inherited;
    }
    case 2:
        return IsFolded(Begin, U"br") ? EType::NewLine : Inherited;
    case 3:
        return IsFolded(Begin, U"img")   ? EType::Image
               : IsFolded(Begin, U"mat") ? EType::Material
               : IsFolded(Begin, U"pfb") ? EType::PaperFlipbook
                                         : Inherited;
    case 4:
        return IsFolded(Begin, U"text") ? EType::Text : Inherited;
    case 13:
        return IsFolded(Begin, U"paperflipbook") ? EType::PaperFlipbook : Inherited;
    default:
        return Inherited;
    }
}

// "0x" (any case) becomes '#', then the engine's hex reading, each channel / 255 without sRGB decoding.
// The value is rewritten in place.
FSlateColor ParseColor(FString& Value)
{
    std::u32string& Data = Value.GetData();
    size_t Out = 0;
    for (size_t I = 0; I < Data.size(); ++I, ++Out)
    {
        if (Data[I] == U'0' && I + 1 < Data.size() && FChar::FoldCase(Data[I + 1]) == U'x')
        {
            Data[Out] = U'#';
            ++I;
        }
        else
        {
            Data[Out] = Data[I];
        }
    }
    Data.resize(Out);
    return FSlateColor(FColor::FromHex(Value).ReinterpretAsLinear());
}

// "(2, 3)", "[2,3]" and "2,3" are the same value: brackets become blanks, the value is trimmed and split
// at ',' with empty pieces dropped. Fewer than two pieces leave the field unchanged. The value is
// rewritten in place; each piece is read where it stands, since a number never runs into a ','.
bool ParseVector(FString& Value, FVector2D& OutVector)
{
    std::u32string& Data = Value.GetData();
    for (TCHAR& C : Data)
    {
        if (C == U'(' || C == U'{' || C == U'[' || C == U')' || C == U'}' || C == U']')
        {
            C = U' ';
        }
    }
    size_t Begin = 0;
    size_t End = Data.size();
    while (Begin < End && FChar::IsWhitespace(Data[Begin]))
    {
        ++Begin;
    }
    while (End > Begin && FChar::IsWhitespace(Data[End - 1]))
    {
        --End;
    }
    const TCHAR* Pieces[2] = {};
    int32 Found = 0;
    for (size_t Start = Begin; Start < End && Found < 2;)
    {
        const size_t Comma = std::min(Data.find(U',', Start), End);
        if (Comma > Start)
        {
            Pieces[Found++] = Data.data() + Start;
        }
        Start = Comma + 1;
    }
    if (Found < 2)
    {
        return false;
    }
    OutVector = FVector2D(FCString::Atof(Pieces[0]), FCString::Atof(Pieces[1]));
    return true;
}

bool IsNumeric(std::u32string_view Value)
{
    return FCString::IsNumeric(Value.data(), Value.data() + Value.size());
}

// What FCString::Atof reads from a value that IsNumeric passed, without its copy into a narrow string:
// the digits go to from_chars from a buffer on the stack.
float ReadNumeric(std::u32string_view Value)
{
    // Up to 15 digits, the value is an integer below 2^53 over a power of ten up to 10^15, both exact in a
    // double, so one division rounds it as from_chars does: most values a message writes are like that.
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    {
        const bool bNegative = !Value.empty() && Value[0] == U'-';
        uint64 Mantissa = 0;
        int32 Digits = 0;
        int32 Fraction = 0;
        bool bPoint = false;
        for (const TCHAR C : Value)
        {
            if (C == U'.')
            {
                bPoint = true;
            }
            else if (FChar::IsDigit(C))
            {
                Mantissa = Mantissa * 10 + uint64(C - U'0');
                ++Digits;
                Fraction += bPoint ? 1 : 0;
            }
        }
        if (Digits == 0)
        {
            return 0.f;
        }
        if (Digits <= 15)
        {
            const double Number = double(Mantissa) / PowersOfTen[Fraction];
            return float(bNegative ? -Number : Number);
        }
    }
    char Narrow[64];
    if (Value.size() >= sizeof(Narrow))
    {
        return FCString::Atof(*FString(std::u32string(Value)));
    }
    size_t Length = 0;
    bool bDigits = false;
    for (const TCHAR C : Value)
    {
        // from_chars takes no '+'.
        if (C != U'+')
        {
            Narrow[Length++] = char(C);
        }
        bDigits = bDigits || FChar::IsDigit(C);
    }
    if (!bDigits)
    {
        return 0.f;
    }
    double Number = 0;
    if (std::from_chars(Narrow, Narrow + Length, Number).ec == std::errc::result_out_of_range)
    {
        return float(Narrow[0] == '-' ? -HUGE_VAL : HUGE_VAL);
    }
    return float(Number);
}

// The value of an attribute where it stands (or decoded, in the stage's scratch string); made a string of
// its own only for the uses that need one.
class FAttributeValue
{
public:
    FAttributeValue(std::u32string_view InView, FString& InScratch, bool bInScratch)
        : View(InView), Scratch(InScratch), bString(bInScratch)
    {
    }
    std::u32string_view Get() const { return View; }
    FString& String()
    {
        if (!bString)
        {
            Scratch.GetData().assign(View);
            bString = true;
        }
        return Scratch;
    }

private:
    std::u32string_view View;
    FString& Scratch;
    bool bString;
};

void SetIfNumeric(const FAttributeValue& Value, float& OutField)
{
    if (IsNumeric(Value.Get()))
    {
        OutField = ReadNumeric(Value.Get());
    }
}

void SetIfNumeric(const FAttributeValue& Value, int32& OutField)
{
    // Atoi stops at the quote or the terminator after the value.
    if (IsNumeric(Value.Get()))
    {
        OutField = FCString::Atoi(Value.Get().data());
    }
}

// A plain field, an optional one, or a shared string from a style's list of strings.
template <typename T, typename FField> void SetFromLast(const std::vector<T>& List, FField& OutField)
{
    if (!List.empty())
    {
        OutField = List.back();
    }
}

// The last style found in a build, so a message that names one style many times looks it up once.
struct FStyleMemo
{
    FString Name;
    bool bSet = false;
    int32 StyleInfoIndex = -1;
    int32 StyleIndex = -1;
    const FQuelvanDialogueSegmentInfoStyle* Style = nullptr;
};

// What writing an attribute needs besides the segment and the value.
struct FWriteContext
{
    const FSlateFontInfo& BlockFont;
    const FQuelvanDialogueMarkupSources& Sources;
    // The stage's last strings and style, or none.
    FSharedString* LastMade = nullptr;
    FStyleMemo* Memo = nullptr;
    // Asked before an asset is loaded or a warning written; none allows everything.
    bool (*Allow)(void*) = nullptr;
    void* AllowArg = nullptr;

    bool MayTouchOutside() const { return !Allow || Allow(AllowArg); }

    FSharedString Share(std::u32string_view Value, EStringField Field) const
    {
        if (!LastMade)
        {
            return FSharedString(FString(std::u32string(Value)));
        }
        FSharedString& Last = LastMade[Field];
        if (!(std::u32string_view(Last.GetData()) == Value))
        {
            Last = FSharedString(FString(std::u32string(Value)));
        }
        return Last;
    }
    // A value the field already holds (as inherited) keeps the inherited string.
    void SetShared(std::optional<FSharedString>& OutField, std::u32string_view Value,
                   EStringField Field) const
    {
        if (!OutField || !(std::u32string_view(OutField->GetData()) == Value))
        {
            OutField = Share(Value, Field);
        }
    }
    void SetShared(FSharedString& OutField, std::u32string_view Value, EStringField Field) const
    {
        if (!(std::u32string_view(OutField.GetData()) == Value))
        {
            OutField = Share(Value, Field);
        }
    }
};

int32 FindStyleIn(std::span<const FQuelvanDialogueSegmentInfoStyle> List, const FString& Name)
{
    for (size_t I = 0; I < List.size(); ++I)
    {
        if (List[I].StyleName.ToString().Equals(Name, ESearchCase::IgnoreCase))
        {
            return int32(I);
        }
    }
    return INDEX_NONE;
}

bool ApplyStyleNamed(FQuelvanDialogueSegmentInfo& Seg, const FString& Name, const FWriteContext& Context)
{
    const FQuelvanDialogueMarkupSources& Sources = Context.Sources;
    FStyleMemo Local;
    FStyleMemo& Memo = Context.Memo ? *Context.Memo : Local;
    if (!Memo.bSet || !(Memo.Name == Name))
    {
        Memo.Name = Name;
        Memo.bSet = true;
        Memo.Style = nullptr;
        if (const int32 Index = FindStyleIn(Sources.OwnStyles, Name); Index != INDEX_NONE)
        {
            Memo.StyleInfoIndex = -1;
            Memo.StyleIndex = Index;
            Memo.Style = &Sources.OwnStyles[size_t(Index)];
        }
        for (size_t Table = 0; !Memo.Style && Table < Sources.StyleTables.size(); ++Table)
        {
            const UQuelvanDialogueStyleInfo* StyleInfo = Sources.StyleTables[Table].Get();
            if (!StyleInfo)
            {
                continue;
            }
            if (const int32 Index = FindStyleIn(StyleInfo->SegmentStyleList, Name); Index != INDEX_NONE)
            {
                Memo.StyleInfoIndex = int32(Table);
                Memo.StyleIndex = Index;
                Memo.Style = &StyleInfo->SegmentStyleList[size_t(Index)];
            }
        }
    }
    const FQuelvanDialogueSegmentInfoStyle* Style = Memo.Style;
    if (!Style)
    {
        if (Context.MayTouchOutside())
        {
            const UObject* Owner = Sources.Owner;
            const UObject* Outer = Owner ? Owner->GetOuter() : nullptr;
            const UObject* OuterOuter = Outer ? Outer->GetOuter() : nullptr;
            UE_LOG(LogQuelvanUI, Warning, "%s.%s can't find style name: %s",
                   OuterOuter ? *OuterOuter->GetName() : U"None", Owner ? *Owner->GetName() : U"None", *Name);
        }
        return false;
    }
    Seg.StyleInfoIndex = Memo.StyleInfoIndex;
    Seg.StyleIndex = Memo.StyleIndex;
    SetFromLast(Style->ColorAndOpacity, Seg.ColorAndOpacity);
    SetFromLast(Style->Font, Seg.Font);
    SetFromLast(Style->FontSize, Seg.Font.Size);
    SetFromLast(Style->TypefaceFontName, Seg.Font.TypefaceFontName);
    SetFromLast(Style->ShadowOffset, Seg.ShadowOffset);
    SetFromLast(Style->ShadowColorAndOpacity, Seg.ShadowColorAndOpacity);
    SetFromLast(Style->DialogueMsgSpeed, Seg.DialogueMsgSpeed);
    SetFromLast(Style->DialogueMsgWait, Seg.DialogueMsgWait);
    SetFromLast(Style->PaddingMargin, Seg.PaddingMargin);
    SetFromLast(Style->HypertextReference, Seg.HypertextReference);
    SetFromLast(Style->HypertextHoveredColor, Seg.HypertextHoveredColor);
    SetFromLast(Style->HypertextVisitedColor, Seg.HypertextVisitedColor);
    SetFromLast(Style->BackgroundButtonClass, Seg.BackgroundButtonClass);
    SetFromLast(Style->DialogueSoundVolumeMultiplier, Seg.DialogueSoundVolumeMultiplier);
    SetFromLast(Style->DialogueSoundPitchMultiplier, Seg.DialogueSoundPitchMultiplier);
    SetFromLast(Style->DialogueSoundStartTime, Seg.DialogueSoundStartTime);
    SetFromLast(Style->ImageSize, Seg.ImageSize);
    const FQuelvanDialogueSegmentInfoRubyTextStyle& Ruby = Style->RubyTextStyleInfo;
    SetFromLast(Ruby.Text, Seg.RubyTextInfo.Text);
    SetFromLast(Ruby.ColorAndOpacity, Seg.RubyTextInfo.ColorAndOpacity);
    SetFromLast(Ruby.Font, Seg.RubyTextInfo.Font);
    SetFromLast(Ruby.ShadowOffset, Seg.RubyTextInfo.ShadowOffset);
    SetFromLast(Ruby.ShadowColorAndOpacity, Seg.RubyTextInfo.ShadowColorAndOpacity);
    SetFromLast(Ruby.PaddingMargin, Seg.RubyTextInfo.PaddingMargin);
    return true;
}

// One attribute's effect on the segment. Colours and vectors are read by rewriting the value's string in
// place.
void ApplyAttribute(FQuelvanDialogueSegmentInfo& Seg, EAttribute Attribute, FAttributeValue& Value,
                    const FWriteContext& Context)
{
    // A font from a path keeps the block's own size and typeface, with no outline.
    const auto FontFromObject = [&Context](const UObject* FontObject)
    { return FSlateFontInfo(FontObject, Context.BlockFont.Size, Context.BlockFont.TypefaceFontName); };

    switch (Attribute)
    {
    case EAttribute::None:
        break;
    case EAttribute::Style:
        ApplyStyleNamed(Seg, Value.String(), Context);
        break;
    case EAttribute::Color:
        Seg.ColorAndOpacity = ParseColor(Value.String());
        break;
    case EAttribute::Speed:
        SetIfNumeric(Value, Seg.DialogueMsgSpeed);
        break;
    case EAttribute::Wait:
        SetIfNumeric(Value, Seg.DialogueMsgWait);
        break;
    case EAttribute::Sound:
        Context.SetShared(Seg.DialogueSoundPath, Value.Get(), SoundField);
        break;
    case EAttribute::SoundVolume:
        SetIfNumeric(Value, Seg.DialogueSoundVolumeMultiplier);
        break;
    case EAttribute::SoundPitch:
        SetIfNumeric(Value, Seg.DialogueSoundPitchMultiplier);
        break;
    case EAttribute::SoundStartTime:
        SetIfNumeric(Value, Seg.DialogueSoundStartTime);
        break;
    case EAttribute::ShadowColor:
        Seg.ShadowColorAndOpacity = ParseColor(Value.String());
        break;
    case EAttribute::ShadowOffset:
        ParseVector(Value.String(), Seg.ShadowOffset);
        break;
    case EAttribute::FontPath:
        if (Context.MayTouchOutside())
        {
            Seg.Font = FontFromObject(UQuelvanFileSystem::GetInstance()->LoadFont(Value.String()));
        }
        break;
    case EAttribute::FontType:
        Seg.Font.TypefaceFontName = FName(Value.String());
        break;
    case EAttribute::FontSize:
        SetIfNumeric(Value, Seg.Font.Size);
        break;
    case EAttribute::PaddingLeft:
        SetIfNumeric(Value, Seg.PaddingMargin.Left);
        break;
    case EAttribute::PaddingRight:
        SetIfNumeric(Value, Seg.PaddingMargin.Right);
        break;
    case EAttribute::PaddingTop:
        SetIfNumeric(Value, Seg.PaddingMargin.Top);
        break;
    case EAttribute::FilePath:
        Context.SetShared(Seg.FilePath, Value.Get(), FilePathField);
        break;
    case EAttribute::Size:
    {
        FVector2D Size;
        if (ParseVector(Value.String(), Size))
        {
            Seg.ImageSize = Size;
        }
        break;
    }
    case EAttribute::Href:
        Context.SetShared(Seg.HypertextReference, Value.Get(), HrefField);
        break;
    case EAttribute::HoveredColor:
        Seg.HypertextHoveredColor = ParseColor(Value.String());
        break;
    case EAttribute::VisitedColor:
        Seg.HypertextVisitedColor = ParseColor(Value.String());
        break;
    case EAttribute::EventName:
        Context.SetShared(Seg.EventName, Value.Get(), EventNameField);
        break;
    case EAttribute::EventPayload:
        Context.SetShared(Seg.EventPayload, Value.Get(), EventPayloadField);
        break;
    case EAttribute::RubyText:
        Context.SetShared(Seg.RubyTextInfo.Text, Value.Get(), RubyTextField);
        break;
    case EAttribute::RubyColor:
        Seg.RubyTextInfo.ColorAndOpacity = ParseColor(Value.String());
        break;
    case EAttribute::RubyShadowColor:
        Seg.RubyTextInfo.ShadowColorAndOpacity = ParseColor(Value.String());
        break;
    case EAttribute::RubyShadowOffset:
        ParseVector(Value.String(), Seg.RubyTextInfo.ShadowOffset);
        break;
    case EAttribute::RubyFontPath:
        if (Context.MayTouchOutside())
        {
            Seg.RubyTextInfo.Font =
                FontFromObject(Cast<UFont>(UQuelvanFileSystem::GetInstance()->LoadUAsset(Value.String())));
        }
        break;
    case EAttribute::RubyFontType:
        Seg.RubyTextInfo.Font.TypefaceFontName = FName(Value.String());
        break;
    case EAttribute::RubyFontSize:
        SetIfNumeric(Value, Seg.RubyTextInfo.Font.Size);
        break;
    case EAttribute::RubyPaddingLeft:
        SetIfNumeric(Value, Seg.RubyTextInfo.PaddingMargin.Left);
        break;
    case EAttribute::RubyPaddingRight:
        SetIfNumeric(Value, Seg.RubyTextInfo.PaddingMargin.Right);
        break;
    case EAttribute::RubyPaddingTop:
        SetIfNumeric(Value, Seg.RubyTextInfo.PaddingMargin.Top);
        break;
    }
}

// The padding blanks around a text segment's text.
void PadText(FQuelvanDialogueSegmentInfo& Seg, const FWriteContext& Context)
{
    const auto Blanks = [&Context](float Padding)
    {
        int32 Count = FMath::TruncToInt(Padding);
        if (Count > MaxPaddingBlanks)
        {
            if (Context.MayTouchOutside())
            {
                const UObject* Owner = Context.Sources.Owner;
                UE_LOG(LogQuelvanUI, Warning, "%s: padding of %d blanks is more than %d; %d are used",
                       Owner ? *Owner->GetName() : U"None", Count, MaxPaddingBlanks, MaxPaddingBlanks);
            }
            Count = MaxPaddingBlanks;
        }
        return Count;
    };
    // Most segments have no padding; a right padding below one blank adds none.
    if (!(Seg.PaddingMargin.Left > 0.f) && !(Seg.PaddingMargin.Right >= 1.f))
    {
        return;
    }
    std::u32string& Text = Seg.Text.GetData();
    if (Seg.PaddingMargin.Left > 0.f)
    {
        if (const int32 Left = Blanks(Seg.PaddingMargin.Left); Left > 0)
        {
            Text.insert(size_t(0), size_t(Left), U' ');
        }
    }
    if (const int32 Right = Blanks(Seg.PaddingMargin.Right); Right > 0)
    {
        Text.append(size_t(Right), U' ');
    }
}

// Whether Begin starts with Lower (lower-case ASCII) when case is ignored, within End.
template <size_t N> bool StartsFolded(const TCHAR* Begin, const TCHAR* End, const char32_t (&Lower)[N])
{
    return size_t(End - Begin) >= N - 1 && IsFolded(Begin, Lower);
}

// Reads a text only to know whether it is well-formed.
struct FNoHandler
{
    void StartElement(const TCHAR*, const TCHAR*) {}
    void Attribute(const TCHAR*, const TCHAR*, const TCHAR*, const TCHAR*) {}
    void Words(const TCHAR*, size_t) {}
    void EndElement() {}
};

constexpr std::u32string_view RootName = U"text";
} // namespace

void FQuelvanDialogueMsgMarkup::AppendDecoded(const TCHAR* Begin, const TCHAR* End, std::u32string& Out)
{
    // A replacement never makes a letter, so the only text a later pass can match that an earlier one
    // made is the '&' of "&amp;" followed by "apos;", "lt;" or "gt;": the passes after it.
    const TCHAR* P = Begin;
    while (true)
    {
        const TCHAR* const Amp = FXmlReader::Find(P, End, U'&');
        Out.append(P, size_t(Amp - P));
        if (Amp == End)
        {
            return;
        }
        P = Amp + 1;
        TCHAR Char = U'&';
        const auto Take = [&P, End]<size_t N>(const char32_t(&Name)[N])
        {
            if (StartsFolded(P, End, Name))
            {
                P += N - 1;
                return true;
            }
            return false;
        };
        if (Take(U"nbsp;"))
        {
            Char = U' ';
        }
        else if (Take(U"quot;"))
        {
            Char = U'"';
        }
        else if (Take(U"amp;"))
        {
            Char = Take(U"apos;") ? U'\'' : Take(U"lt;") ? U'<' : Take(U"gt;") ? U'>' : U'&';
        }
        else if (Take(U"apos;"))
        {
            Char = U'\'';
        }
        else if (Take(U"lt;"))
        {
            Char = U'<';
        }
        else if (Take(U"gt;"))
        {
            Char = U'>';
        }
        Out.push_back(Char);
    }
}

void FQuelvanDialogueMsgMarkup::ApplyElement(FQuelvanDialogueSegmentInfo& InOutSeg, const FXmlNode& InNode,
                                             const FSlateFontInfo& InBlockFont,
                                             const FQuelvanDialogueMarkupSources& Sources)
{
    const std::u32string& Tag = InNode.GetTag().GetData();
    InOutSeg.SegmentType = TypeOfTag(Tag.data(), Tag.data() + Tag.size(), InOutSeg.SegmentType);
    const FWriteContext Context{InBlockFont, Sources};
    for (const FXmlAttribute& Attribute : InNode.GetAttributes())
    {
        const std::u32string& Name = Attribute.GetTag().GetData();
        if (const EAttribute Kind = AttributeOf(Name.data(), Name.data() + Name.size());
            Kind != EAttribute::None)
        {
            FString Copy = Attribute.GetValue();
            FAttributeValue Value(Copy.GetData(), Copy, true);
            ApplyAttribute(InOutSeg, Kind, Value, Context);
        }
    }
}

bool FQuelvanDialogueMsgMarkup::ApplyStyle(FQuelvanDialogueSegmentInfo& InOutSeg, const FString& InStyleName,
                                           const FQuelvanDialogueMarkupSources& Sources)
{
    const FSlateFontInfo Unused;
    return ApplyStyleNamed(InOutSeg, InStyleName, FWriteContext{Unused, Sources});
}

void FQuelvanDialogueMsgMarkup::SetText(FQuelvanDialogueSegmentInfo& InOutSeg, const FString& InContent,
                                        const FQuelvanDialogueMarkupSources& Sources)
{
    const FSlateFontInfo Unused;
    const std::u32string& Content = InContent.GetData();
    InOutSeg.Text.GetData().clear();
    AppendDecoded(Content.data(), Content.data() + Content.size(), InOutSeg.Text.GetData());
    PadText(InOutSeg, FWriteContext{Unused, Sources});
}

// The reader's handler: resolves each element's values as its start tag is read and makes its segment
// when it ends.
class FQuelvanDialogueMsgMarkup::FBuilder
{
public:
    FBuilder(FQuelvanDialogueMsgMarkup& InStage, const FString& InMarkup,
             const FQuelvanDialogueSegmentInfo& InDefault, const FQuelvanDialogueMarkupSources& InSources,
             std::vector<FQuelvanDialogueSegmentInfo>& InOut)
        : Stage(InStage), Markup(InMarkup), Default(InDefault),
          Out(InOut), Context{InDefault.Font,          InSources, InStage.LastMade, &Memo,
                              &FBuilder::AllowOutside, this}
    {
        // The name of the last style keeps its memory from one build to the next.
        Memo.Name = std::move(Stage.StyleName);
    }
    ~FBuilder() { Stage.StyleName = std::move(Memo.Name); }
    FBuilder(const FBuilder&) = delete;
    FBuilder& operator=(const FBuilder&) = delete;

    void StartElement(const TCHAR* NameBegin, const TCHAR* NameEnd)
    {
        EQuelvanDialogueSegmentType Inherited = Default.SegmentType;
        int32 Values = -1;
        if (Depth > 0)
        {
            FOpenElement& Parent = Open[Depth - 1];
            // The parent has a child after all: its values make way for the child's segment.
            if (Parent.Place == EPlace::NextSegment)
            {
                Parent.Values = PushValues(std::move(Out[Made]));
                Parent.Place = EPlace::Stack;
            }
            Inherited = Parent.Type;
            Values = Parent.Values;
        }
        FOpenElement& Element = Open[Depth++];
        Element.Values = Values;
        Element.Type = TypeOfTag(NameBegin, NameEnd, Inherited);
        Element.Place = EPlace::Inherited;
        Element.WordsMark = Stage.Words.size();
    }

    void Attribute(const TCHAR* NameBegin, const TCHAR* NameEnd, const TCHAR* ValueBegin,
                   const TCHAR* ValueEnd)
    {
        const EAttribute Kind = AttributeOf(NameBegin, NameEnd);
        if (Kind == EAttribute::None)
        {
            return;
        }
        FOpenElement& Element = Open[Depth - 1];
        if (Element.Place == EPlace::Inherited)
        {
            // The first attribute that counts gives the element values of its own, made where its segment
            // will be if it has no children (most elements with attributes have none).
            FQuelvanDialogueSegmentInfo& Next = Made < Out.size() ? Out[Made] : Out.emplace_back();
            Next = ValuesOf(Element);
            Element.Place = EPlace::NextSegment;
        }
        // Most values hold no reference and are read where they stand.
        const bool bDecode = FXmlReader::Find(ValueBegin, ValueEnd, U'&') != ValueEnd;
        if (bDecode)
        {
            Stage.Value.GetData().clear();
            DecodeXmlValue(ValueBegin, ValueEnd, Stage.Value.GetData());
        }
        FAttributeValue Value(bDecode ? std::u32string_view(Stage.Value.GetData())
                                      : std::u32string_view(ValueBegin, size_t(ValueEnd - ValueBegin)),
                              Stage.Value, bDecode);
        FQuelvanDialogueSegmentInfo& Own =
            Element.Place == EPlace::NextSegment ? Out[Made] : Stage.Resolved[size_t(Element.Values)];
        ApplyAttribute(Own, Kind, Value, Context);
    }

    void Words(const TCHAR* Begin, size_t Length)
    {
        const FOpenElement& Element = Open[Depth - 1];
        if (Element.Type != EQuelvanDialogueSegmentType::Text)
        {
            return;
        }
        std::u32string& Text = Stage.Words;
        if (Text.size() > Element.WordsMark)
        {
            Text.push_back(U' ');
        }
        AppendDecoded(Begin, Begin + Length, Text);
    }

    void EndElement()
    {
        const FOpenElement& Element = Open[--Depth];
        FQuelvanDialogueSegmentInfo& Seg = Made < Out.size() ? Out[Made] : Out.emplace_back();
        ++Made;
        switch (Element.Place)
        {
        case EPlace::NextSegment:
            break;
        case EPlace::Stack:
            // Needed no more once the element ends.
            Seg = std::move(Stage.Resolved[size_t(Element.Values)]);
            --OwnValues;
            break;
        case EPlace::Inherited:
            Seg = ValuesOf(Element);
            break;
        }
        Seg.SegmentType = Element.Type;
        if (Element.Type == EQuelvanDialogueSegmentType::Text)
        {
            if (Depth == 0)
            {
                // The root's words are all the buffer holds, and most of a long message: the buffer
                // becomes its text, and the text's old memory the buffer, so two buffers of the root's size
                // serve every build.
                Seg.Text.GetData().swap(Stage.Words);
                Stage.Words.clear();
            }
            else
            {
                Seg.Text.GetData().assign(Stage.Words, Element.WordsMark);
                Stage.Words.resize(Element.WordsMark);
            }
            PadText(Seg, Context);
        }
        else
        {
            Seg.Text.GetData().clear();
        }
    }

    size_t GetMade() const { return Made; }

private:
    // Where an open element's values are.
    enum class EPlace : uint8
    {
        // Its parent's (or the default segment's): it has no attributes of its own.
        Inherited,
        // In the next segment of the output, where its own segment goes unless it has children.
        NextSegment,
        // On the stage's stack of resolved values, once a child took the next segment.
        Stack,
    };
    struct FOpenElement
    {
        // An entry of the stage's resolved values, or -1 for the default segment.
        int32 Values;
        EQuelvanDialogueSegmentType Type;
        EPlace Place;
        size_t WordsMark;
    };

    int32 PushValues(FQuelvanDialogueSegmentInfo&& Values)
    {
        const int32 Slot = OwnValues++;
        std::vector<FQuelvanDialogueSegmentInfo>& Resolved = Stage.Resolved;
        if (size_t(Slot) < Resolved.size())
        {
            Resolved[size_t(Slot)] = std::move(Values);
        }
        else
        {
            Resolved.push_back(std::move(Values));
        }
        return Slot;
    }

    const FQuelvanDialogueSegmentInfo& ValuesOf(const FOpenElement& Element) const
    {
        return Element.Values < 0 ? Default : Stage.Resolved[size_t(Element.Values)];
    }

    // Checks the whole text the first time something outside the stage is about to be touched.
    static bool AllowOutside(void* InBuilder)
    {
        FBuilder& Builder = *static_cast<FBuilder*>(InBuilder);
        if (!Builder.bChecked)
        {
            Builder.bChecked = true;
            const std::u32string& Text = Builder.Markup.GetData();
            FNoHandler None;
            FXmlReadError Error;
            Builder.bWellFormed =
                FXmlReader::ReadFragment(Text.data(), Text.data() + Text.size(), RootName, None, Error);
        }
        return Builder.bWellFormed;
    }

    FQuelvanDialogueMsgMarkup& Stage;
    const FString& Markup;
    const FQuelvanDialogueSegmentInfo& Default;
    std::vector<FQuelvanDialogueSegmentInfo>& Out;
    FStyleMemo Memo;
    FWriteContext Context;
    std::array<FOpenElement, FXmlReader::MaxDepth> Open;
    int32 Depth = 0;
    int32 OwnValues = 0;
    size_t Made = 0;
    bool bChecked = false;
    bool bWellFormed = false;
};

bool FQuelvanDialogueMsgMarkup::Build(const FString& Markup, const FQuelvanDialogueSegmentInfo& Default,
                                      const FQuelvanDialogueMarkupSources& Sources,
                                      std::vector<FQuelvanDialogueSegmentInfo>& OutSegments)
{
    const std::u32string& Text = Markup.GetData();
    Words.clear();
    FBuilder Builder(*this, Markup, Default, Sources, OutSegments);
    FXmlReadError Error;
    if (!FXmlReader::ReadFragment(Text.data(), Text.data() + Text.size(), RootName, Builder, Error))
    {
        OutSegments.clear();
        return false;
    }
    OutSegments.resize(Builder.GetMade());
    return true;
}
