// The markup step of a rebuild: the block's Text becomes its list of segments.
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanFileSystem.h"

#include "xml/XmlFile.h"

namespace
{
DEFINE_LOG_CATEGORY_STATIC(LogQuelvanUI, "QuelvanUI")

// More blanks than this from one padding value would only exhaust memory.
constexpr int32 MaxPaddingBlanks = 1000;

enum class EAttribute : uint8
{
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

using FAttributeTable =
    std::unordered_map<FString, EAttribute, FStringCaseInsensitiveHash, FStringCaseInsensitiveEqual>;

const FAttributeTable& AttributeTable()
{
    static const FAttributeTable Table = {
        {FString("style"), EAttribute::Style},
        {FString("color"), EAttribute::Color},
        {FString("speed"), EAttribute::Speed},
        {FString("wait"), EAttribute::Wait},
        {FString("sound"), EAttribute::Sound},
        {FString("soundVolume"), EAttribute::SoundVolume},
        {FString("soundPitch"), EAttribute::SoundPitch},
        {FString("soundStartTime"), EAttribute::SoundStartTime},
        {FString("shadowColor"), EAttribute::ShadowColor},
        {FString("shadow_color"), EAttribute::ShadowColor},
        {FString("shadowOffset"), EAttribute::ShadowOffset},
        {FString("shadow_offset"), EAttribute::ShadowOffset},
        {FString("fontPath"), EAttribute::FontPath},
        {FString("font_path"), EAttribute::FontPath},
        {FString("fontType"), EAttribute::FontType},
        {FString("font_type"), EAttribute::FontType},
        {FString("fontSize"), EAttribute::FontSize},
        {FString("font_size"), EAttribute::FontSize},
        {FString("padding-left"), EAttribute::PaddingLeft},
        {FString("padding-right"), EAttribute::PaddingRight},
        {FString("padding-top"), EAttribute::PaddingTop},
        {FString("filePath"), EAttribute::FilePath},
        {FString("file_path"), EAttribute::FilePath},
        {FString("size"), EAttribute::Size},
        {FString("href"), EAttribute::Href},
        {FString("hoveredColor"), EAttribute::HoveredColor},
        {FString("visitedColor"), EAttribute::VisitedColor},
        {FString("eventName"), EAttribute::EventName},
        {FString("eventPayload"), EAttribute::EventPayload},
        {FString("ruby.text"), EAttribute::RubyText},
        {FString("ruby.color"), EAttribute::RubyColor},
        {FString("ruby.shadowColor"), EAttribute::RubyShadowColor},
        {FString("ruby.shadowOffset"), EAttribute::RubyShadowOffset},
        {FString("ruby.fontPath"), EAttribute::RubyFontPath},
        {FString("ruby.fontType"), EAttribute::RubyFontType},
        {FString("ruby.fontSize"), EAttribute::RubyFontSize},
        {FString("ruby.padding-left"), EAttribute::RubyPaddingLeft},
        {FString("ruby.padding-right"), EAttribute::RubyPaddingRight},
        {FString("ruby.padding-top"), EAttribute::RubyPaddingTop},
    };
    return Table;
}

EQuelvanDialogueSegmentType SegmentTypeOfTag(const FString& Tag, EQuelvanDialogueSegmentType Inherited)
{
    using FTagTable = std::unordered_map<FString, EQuelvanDialogueSegmentType, FStringCaseInsensitiveHash,
                                         FStringCaseInsensitiveEqual>;
    static const FTagTable Tags = {
        {FString("text"), EQuelvanDialogueSegmentType::Text},
        {FString("img"), EQuelvanDialogueSegmentType::Image},
        {FString("mat"), EQuelvanDialogueSegmentType::Material},
        {FString("PaperFlipBook"), EQuelvanDialogueSegmentType::PaperFlipbook},
        {FString("PFB"), EQuelvanDialogueSegmentType::PaperFlipbook},
        {FString("br"), EQuelvanDialogueSegmentType::NewLine},
        {FString("p"), EQuelvanDialogueSegmentType::NewPage},
        {FString("a"), EQuelvanDialogueSegmentType::HyperText},
    };
    const auto Found = Tags.find(Tag);
    return Found == Tags.end() ? Inherited : Found->second;
}

// "0x" becomes '#', then the engine's hex reading, each channel / 255 without sRGB decoding.
FSlateColor ParseColor(const FString& Value)
{
    static const FString HexPrefix("0x");
    static const FString Hash("#");
    const FColor Color =
        Value.Contains(HexPrefix) ? FColor::FromHex(Value.Replace(HexPrefix, Hash)) : FColor::FromHex(Value);
    return FSlateColor(Color.ReinterpretAsLinear());
}

// "(2, 3)", "[2,3]" and "2,3" are the same value; fewer than two pieces leave the field unchanged.
bool ParseVector(const FString& Value, FVector2D& OutVector)
{
    FString Clean = Value;
    for (TCHAR& C : Clean.GetData())
    {
        if (C == U'(' || C == U'{' || C == U'[' || C == U')' || C == U'}' || C == U']')
        {
            C = U' ';
        }
    }
    static const FString Comma(",");
    std::vector<FString> Pieces;
    Clean.TrimStartAndEnd().ParseIntoArray(Pieces, Comma, true);
    if (Pieces.size() < 2)
    {
        return false;
    }
    OutVector = FVector2D(FCString::Atof(*Pieces[0]), FCString::Atof(*Pieces[1]));
    return true;
}

void SetIfNumeric(const FString& Value, float& OutField)
{
    if (Value.IsNumeric())
    {
        OutField = FCString::Atof(*Value);
    }
}

void SetIfNumeric(const FString& Value, int32& OutField)
{
    if (Value.IsNumeric())
    {
        OutField = FCString::Atoi(*Value);
    }
}

FString DecodeEntities(const FString& Content)
{
    int32 Amp = INDEX_NONE;
    if (!Content.FindChar(U'&', Amp))
    {
        return Content;
    }
    // One pass each, in this order, so "&amp;lt;" ends as "<".
    static const std::pair<FString, FString> Entities[] = {
        {FString("&nbsp;"), FString(" ")}, {FString("&quot;"), FString("\"")},
        {FString("&amp;"), FString("&")},  {FString("&apos;"), FString("'")},
        {FString("&lt;"), FString("<")},   {FString("&gt;"), FString(">")},
    };
    FString Text = Content;
    for (const auto& [Entity, Replacement] : Entities)
    {
        Text.ReplaceInline(Entity, Replacement);
    }
    return Text;
}

// A plain field, an optional one, or a shared string from a style's list of strings.
template <typename T, typename FField> void SetFromLast(const std::vector<T>& List, FField& OutField)
{
    if (!List.empty())
    {
        OutField = List.back();
    }
}
} // namespace

UQuelvanDialogueMsgTextBlock::UQuelvanDialogueMsgTextBlock()
{
    // The default font is looked up once; a reset asset registry makes it look again.
    static TWeakObjectPtr<UFont> DefaultFont;
    if (!DefaultFont.IsValid())
    {
        DefaultFont = Cast<UFont>(FSoftObjectPath(FString(EngineDefaultFontPath)).TryLoad());
    }
    Font = FSlateFontInfo(DefaultFont.Get(), 24, FName("Bold"));
}

void UQuelvanDialogueMsgTextBlock::PostLoad()
{
    UCanvasPanel::PostLoad();
    if (TextOverFlowWarpMethod != EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED::Invalidated)
    {
        TextOverFlowWrapMethod = static_cast<EQuelvanDialogueTextOverflowWrapMethod>(TextOverFlowWarpMethod);
        TextOverFlowWarpMethod = EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED::Invalidated;
    }
}

FQuelvanDialogueSegmentInfo UQuelvanDialogueMsgTextBlock::MakeDefaultSegmentInfo() const
{
    FQuelvanDialogueSegmentInfo Seg;
    Seg.SegmentType = EQuelvanDialogueSegmentType::Invalidated;
    Seg.ColorAndOpacity = ColorAndOpacity;
    Seg.DialogueMsgSpeed = DialogueMsgSpeed;
    Seg.Font = Font;
    Seg.ShadowOffset = ShadowOffset;
    Seg.ShadowColorAndOpacity = FSlateColor(ShadowColorAndOpacity);
    Seg.DialogueMsgWait = 0.f;
    Seg.RubyTextInfo.Font = Font;
    Seg.RubyTextInfo.ColorAndOpacity = ColorAndOpacity;
    Seg.RubyTextInfo.ShadowOffset = ShadowOffset;
    Seg.RubyTextInfo.ShadowColorAndOpacity = FSlateColor(ShadowColorAndOpacity);
    // The ruby text sits above the line by its own size plus 5.
    Seg.RubyTextInfo.PaddingMargin.Top = float(-Seg.RubyTextInfo.Font.Size - 5);
    return Seg;
}

void UQuelvanDialogueMsgTextBlock::AddPlainTextSegment(const FString& InText)
{
    FQuelvanDialogueSegmentInfo Seg = MakeDefaultSegmentInfo();
    Seg.SegmentType = EQuelvanDialogueSegmentType::Text;
    Seg.Text = InText;
    SegmentInfoList.push_back(std::move(Seg));
}

void UQuelvanDialogueMsgTextBlock::BuildSegmentInfoList()
{
    StyleInfoList.clear();
    for (const TSubclassOf<UQuelvanDialogueStyleInfo>& StyleClass : StyleInfoClassList)
    {
        if (StyleClass && StyleClass->IsChildOf(UQuelvanDialogueStyleInfo::StaticClass()))
        {
            StyleInfoList.emplace_back(NewObject<UQuelvanDialogueStyleInfo>(this, StyleClass));
        }
    }
    SegmentInfoList.clear();

    const FString& Markup = Text.ToString();
    if (!bIsRichText)
    {
        AddPlainTextSegment(Markup);
        return;
    }
    // The message is wrapped in a root element ("%s%s%s" of "<text>", the text and "</text>").
    FString Wrapped;
    Wrapped.Reserve(Markup.Len() + 13);
    Wrapped += FString(U"<text>");
    Wrapped += Markup;
    Wrapped += FString(U"</text>");
    const FXmlFile Xml(Wrapped, EConstructMethod::ConstructFromBuffer);
    const FXmlNode* Root = Xml.IsValid() ? Xml.GetRootNode() : nullptr;
    if (!Root)
    {
        // Text that does not parse is shown as written, markup included.
        AddPlainTextSegment(Markup);
        return;
    }
    const FQuelvanDialogueSegmentInfo RootSeg = ParseSegmentInfo(MakeDefaultSegmentInfo(), Root);
    ParseXmlNodeList(RootSeg, Root);
}

void UQuelvanDialogueMsgTextBlock::ParseXmlNodeList(const FQuelvanDialogueSegmentInfo& InParent,
                                                    const FXmlNode* InNode)
{
    // Recursion is bounded by the parser's depth limit.
    for (const FXmlNode* Node = InNode; Node; Node = Node->GetNextNode())
    {
        // The element rule gives the same segment every time, so it is made once for the children's
        // parent and for the node itself.
        FQuelvanDialogueSegmentInfo Seg = ParseSegmentInfo(InParent, Node);
        if (const FXmlNode* FirstChild = Node->GetFirstChildNode())
        {
            ParseXmlNodeList(Seg, FirstChild);
        }
        if (Seg.SegmentType == EQuelvanDialogueSegmentType::Text)
        {
            Seg.Text = DecodeEntities(Node->GetContent());
            const auto Blanks = [this](float Padding)
            {
                int32 Count = FMath::TruncToInt(Padding);
                if (Count > MaxPaddingBlanks)
                {
                    UE_LOG(LogQuelvanUI, Warning, "%s: padding of %d blanks is more than %d; %d are used",
                           *GetName(), Count, MaxPaddingBlanks, MaxPaddingBlanks);
                    Count = MaxPaddingBlanks;
                }
                return Count;
            };
            if (Seg.PaddingMargin.Left > 0.f)
            {
                Seg.Text = Seg.Text.LeftPad(Seg.Text.Len() + Blanks(Seg.PaddingMargin.Left));
            }
            if (const int32 Right = Blanks(Seg.PaddingMargin.Right); Right > 0)
            {
                Seg.Text = Seg.Text.RightPad(Seg.Text.Len() + Right);
            }
        }
        SegmentInfoList.push_back(std::move(Seg));
    }
}

FQuelvanDialogueSegmentInfo
UQuelvanDialogueMsgTextBlock::ParseSegmentInfo(const FQuelvanDialogueSegmentInfo& InParent,
                                               const FXmlNode* InNode)
{
    FQuelvanDialogueSegmentInfo Seg = InParent;
    Seg.SegmentType = SegmentTypeOfTag(InNode->GetTag(), Seg.SegmentType);

    // A font from a path keeps the block's own size and typeface, with no outline.
    const auto FontFromObject = [this](const UObject* FontObject)
    { return FSlateFontInfo(FontObject, Font.Size, Font.TypefaceFontName); };

    const FAttributeTable& Table = AttributeTable();
    for (const FXmlAttribute& Attribute : InNode->GetAttributes())
    {
        const auto Found = Table.find(Attribute.GetTag());
        if (Found == Table.end())
        {
            continue;
        }
        const FString& Value = Attribute.GetValue();
        switch (Found->second)
        {
        case EAttribute::Style:
            ApplySegmentStyle(Seg, Value);
            break;
        case EAttribute::Color:
            Seg.ColorAndOpacity = ParseColor(Value);
            break;
        case EAttribute::Speed:
            SetIfNumeric(Value, Seg.DialogueMsgSpeed);
            break;
        case EAttribute::Wait:
            SetIfNumeric(Value, Seg.DialogueMsgWait);
            break;
        case EAttribute::Sound:
            Seg.DialogueSoundPath = Value;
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
            Seg.ShadowColorAndOpacity = ParseColor(Value);
            break;
        case EAttribute::ShadowOffset:
            ParseVector(Value, Seg.ShadowOffset);
            break;
        case EAttribute::FontPath:
            Seg.Font = FontFromObject(UQuelvanFileSystem::GetInstance()->LoadFont(Value));
            break;
        case EAttribute::FontType:
            Seg.Font.TypefaceFontName = FName(Value);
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
            Seg.FilePath = Value;
            break;
        case EAttribute::Size:
        {
            FVector2D Size;
            if (ParseVector(Value, Size))
            {
                Seg.ImageSize = Size;
            }
            break;
        }
        case EAttribute::Href:
            Seg.HypertextReference = Value;
            break;
        case EAttribute::HoveredColor:
            Seg.HypertextHoveredColor = ParseColor(Value);
            break;
        case EAttribute::VisitedColor:
            Seg.HypertextVisitedColor = ParseColor(Value);
            break;
        case EAttribute::EventName:
            Seg.EventName = Value;
            break;
        case EAttribute::EventPayload:
            Seg.EventPayload = Value;
            break;
        case EAttribute::RubyText:
            Seg.RubyTextInfo.Text = Value;
            break;
        case EAttribute::RubyColor:
            Seg.RubyTextInfo.ColorAndOpacity = ParseColor(Value);
            break;
        case EAttribute::RubyShadowColor:
            Seg.RubyTextInfo.ShadowColorAndOpacity = ParseColor(Value);
            break;
        case EAttribute::RubyShadowOffset:
            ParseVector(Value, Seg.RubyTextInfo.ShadowOffset);
            break;
        case EAttribute::RubyFontPath:
            Seg.RubyTextInfo.Font =
                FontFromObject(Cast<UFont>(UQuelvanFileSystem::GetInstance()->LoadUAsset(Value)));
            break;
        case EAttribute::RubyFontType:
            Seg.RubyTextInfo.Font.TypefaceFontName = FName(Value);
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
    return Seg;
}

void UQuelvanDialogueMsgTextBlock::ApplySegmentStyle(FQuelvanDialogueSegmentInfo& InOutSegInfo,
                                                     const FString& InStyleName)
{
    const auto FindIn = [&InStyleName](const std::vector<FQuelvanDialogueSegmentInfoStyle>& List)
    {
        for (size_t I = 0; I < List.size(); ++I)
        {
            if (List[I].StyleName.ToString().Equals(InStyleName, ESearchCase::IgnoreCase))
            {
                return int32(I);
            }
        }
        return int32(INDEX_NONE);
    };

    const FQuelvanDialogueSegmentInfoStyle* Style = nullptr;
    if (const int32 Index = FindIn(SegmentStyleList); Index != INDEX_NONE)
    {
        InOutSegInfo.StyleInfoIndex = -1;
        InOutSegInfo.StyleIndex = Index;
        Style = &SegmentStyleList[size_t(Index)];
    }
    for (size_t Table = 0; !Style && Table < StyleInfoList.size(); ++Table)
    {
        const UQuelvanDialogueStyleInfo* StyleInfo = StyleInfoList[Table].Get();
        if (!StyleInfo)
        {
            continue;
        }
        if (const int32 Index = FindIn(StyleInfo->SegmentStyleList); Index != INDEX_NONE)
        {
            InOutSegInfo.StyleInfoIndex = int32(Table);
            InOutSegInfo.StyleIndex = Index;
            Style = &StyleInfo->SegmentStyleList[size_t(Index)];
        }
    }
    if (!Style)
    {
        const UObject* Outer = GetOuter();
        const UObject* OuterOuter = Outer ? Outer->GetOuter() : nullptr;
        UE_LOG(LogQuelvanUI, Warning, "%s.%s can't find style name: %s",
               OuterOuter ? *OuterOuter->GetName() : U"None", *GetName(), *InStyleName);
        return;
    }

    FQuelvanDialogueSegmentInfo& Seg = InOutSegInfo;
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
}
