#pragma once

#include "core/Color.h"
#include "core/SharedString.h"
#include "core/Vector2D.h"
#include "media/Font.h"
#include "media/Material.h"
#include "media/Paper2D.h"
#include "media/Sound.h"
#include "object/SoftObjectPath.h"

#include <optional>

class UQuelvanButton;

enum class EQuelvanDialogueSegmentType : uint8
{
    Invalidated = 0,
    Text = 1,
    NewLine = 2,
    NewPage = 3,
    Image = 4,
    PaperFlipbook = 5,
    Material = 6,
    HyperText = 7,
    Custom = 8,
};

struct FQuelvanDialogueRubyTextInfo
{
    // The segment has ruby text exactly when this is set.
    std::optional<FSharedString> Text;
    FSlateColor ColorAndOpacity;
    FSlateFontInfo Font;
    FVector2D ShadowOffset;
    FSlateColor ShadowColorAndOpacity;
    // Top: offset of the ruby text from its segment's top; bottom: added below it in the block height.
    FMargin PaddingMargin;
};

// One run of a message with every property it is shown with. A segment starts as a copy of its parent
// element's, so the strings it inherits are shared, not copied: a long payload on an element with many
// children is held once. What typing has done with it (the time waited, the sound played, the event
// reported) is the typing cursor's.
struct FQuelvanDialogueSegmentInfo
{
    FString Text;
    FSlateColor ColorAndOpacity;
    FSlateFontInfo Font;
    FVector2D ShadowOffset;
    FSlateColor ShadowColorAndOpacity;
    // Seconds per typed character; a negative value shows the rest of the page at once.
    float DialogueMsgSpeed = 0.01f;
    // Seconds to wait before the segment is typed.
    float DialogueMsgWait = 0.f;
    // Left and right: blanks around a text segment's text; top: vertical offset of its widgets.
    FMargin PaddingMargin;
    FSlateColor HypertextHoveredColor{FLinearColor(0.f, 0.f, 0.73f, 1.f)};
    FSlateColor HypertextVisitedColor{FLinearColor(0.5f, 0.f, 0.5f, 1.f)};
    TSubclassOf<UQuelvanButton> BackgroundButtonClass;
    float DialogueSoundVolumeMultiplier = 1.f;
    float DialogueSoundPitchMultiplier = 1.f;
    float DialogueSoundStartTime = 0.f;
    TObjectPtr<USoundBase> DialogueSound;
    EQuelvanDialogueSegmentType SegmentType = EQuelvanDialogueSegmentType::Invalidated;
    bool bHypertextVisited = false;
    // Where the applied style was found: -1 the block's own list, else the index of the style table.
    int32 StyleInfoIndex = -1;
    // Index of the applied style in that list; -1 for none.
    int32 StyleIndex = -1;
    std::optional<FSharedString> FilePath;
    std::optional<FSharedString> DialogueSoundPath;
    std::optional<FVector2D> ImageSize;
    // Set means the segment is a hyperlink.
    std::optional<FSharedString> HypertextReference;
    std::optional<FSharedString> EventName;
    FSharedString EventPayload;
    FQuelvanDialogueRubyTextInfo RubyTextInfo;
};

// The ruby part of a style; each list sets its field to its last entry when it has one.
struct FQuelvanDialogueSegmentInfoRubyTextStyle
{
    std::vector<FString> Text;
    std::vector<FSlateColor> ColorAndOpacity;
    std::vector<FSlateFontInfo> Font;
    std::vector<FVector2D> ShadowOffset;
    std::vector<FSlateColor> ShadowColorAndOpacity;
    std::vector<FMargin> PaddingMargin;
};

// A named style: every list is an optional value that sets its segment field to its last entry.
struct FQuelvanDialogueSegmentInfoStyle
{
    FName StyleName;
    std::vector<FString> Text;
    std::vector<FSlateColor> ColorAndOpacity;
    std::vector<FSlateFontInfo> Font;
    std::vector<int32> FontSize;
    std::vector<FName> TypefaceFontName;
    std::vector<FVector2D> ShadowOffset;
    std::vector<FSlateColor> ShadowColorAndOpacity;
    std::vector<float> DialogueMsgSpeed;
    std::vector<float> DialogueMsgWait;
    std::vector<FMargin> PaddingMargin;
    std::vector<FString> HypertextReference;
    std::vector<FSlateColor> HypertextHoveredColor;
    std::vector<FSlateColor> HypertextVisitedColor;
    std::vector<TSubclassOf<UQuelvanButton>> BackgroundButtonClass;
    TSoftObjectPtr<UTexture2D> Texture2D;
    TSoftObjectPtr<UMaterial> Material;
    TSoftObjectPtr<UPaperSprite> PaperSprite;
    TSoftObjectPtr<USoundBase> DialogueSound;
    std::vector<float> DialogueSoundVolumeMultiplier;
    std::vector<float> DialogueSoundPitchMultiplier;
    std::vector<float> DialogueSoundStartTime;
    TSoftObjectPtr<UPaperFlipbook> PaperFlipbook;
    std::vector<FVector2D> ImageSize;
    FQuelvanDialogueSegmentInfoRubyTextStyle RubyTextStyleInfo;
};
