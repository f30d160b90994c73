#pragma once

#include "QuelvanButton.h"
#include "QuelvanDialogueLineInfo.h"
#include "QuelvanDialogueLineStorage.h"
#include "QuelvanDialogueMsgMarkup.h"
#include "QuelvanDialogueMsgWidgetPool.h"
#include "QuelvanDialogueSegmentInfo.h"
#include "QuelvanDialogueStyleInfo.h"
#include "QuelvanDialogueTypingCursor.h"

#include "core/Text.h"
#include "object/Delegate.h"
#include "object/Tickable.h"
#include "ui/CanvasPanel.h"
#include "ui/TextBlock.h"

#include <unordered_map>

class FSlateFontMeasure;
class FXmlNode;
struct FQuelvanDialogueLaidOutText;
struct FQuelvanDialogueLayoutSettings;
class UQuelvanDialogueMsgTextBlock;
class UQuelvanFlipbookWidget;
class UQuelvanImage;
class UQuelvanTextBlock;
class UQuelvanDialogueMsgDecorator;

enum class EQuelvanDialogueTextOverflowWrapMethod : uint8
{
    Normal = 0,   // wrap between words
    BreakAll = 1, // wrap between any two characters
};

enum class EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED : uint8
{
    Normal = 0,
    BreakAll = 1,
    Invalidated = 2,
};

// Options of a hyperlink reference; keys compare without regard to case.
using FQuelvanUrlEncodeMap =
    std::unordered_map<FString, FString, FStringCaseInsensitiveHash, FStringCaseInsensitiveEqual>;

struct FQuelvanDialogueHypertextResult
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> DialogueMsgTextBlock;
    int32 SegmentIndex = -1;
    int32 LineIndex = -1;
    int32 BlockIndex = -1;
    FString HypertextReference;
    FQuelvanUrlEncodeMap UrlEncodeMap;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanHypertextEvent, const FQuelvanDialogueHypertextResult&,
                                            InResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuelvanDialogueMsgEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanDialoguePageEvent,
                                            const FQuelvanDialogueDialoguePageResult&, InResult);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueCustomEvent, const FString&, InEventName,
                                             const FQuelvanDialogueSegmentInfo&, InSegInfo);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanDialogueCharAdvancedEvent,
                                            const FQuelvanDialogueBlockInfo&, InCurrentBlockInfo);

// The dialogue message widget: a canvas that shows one rich-text message and types it out character by
// character, page by page.
//
// It is ticked as a tickable object while typing runs or a rebuild waits, and only while its native
// widget exists. One tick handles at most one block: a pending rebuild (once the block has a width), the
// end of the shown page (reported once per arrival), or the next step of the current block.
class UQuelvanDialogueMsgTextBlock : public UCanvasPanel, public FTickableGameObject
{
    DECLARE_UCLASS(UQuelvanDialogueMsgTextBlock, UCanvasPanel, "/Script/QuelvanUI")

public:
    UQuelvanDialogueMsgTextBlock();
    ~UQuelvanDialogueMsgTextBlock() override = default;

    // Playback, paging and appearance.
    virtual void TickRepeatDialogueMsg(float DeltaTime);
    // Text widgets change at once only for plain text (bIsRichText false); otherwise the value is the
    // default of the next build. The bForce forms change them anyway.
    virtual void SetColorAndOpacity(const FSlateColor& InColorAndOpacity);
    virtual void SetOpacity(float InOpacity);
    virtual void SetShadowColorAndOpacity(const FLinearColor& InShadowColorAndOpacity, bool bForce);
    virtual void SetShadowOffset(FVector2D InShadowOffset, bool bForce);
    virtual void SetFont(const FSlateFontInfo& InFontInfo, bool bForce);
    virtual void SetFontSize(int32 FontSize);
    virtual void SetJustification(ETextJustify::Type InJustification, bool bForce);
    virtual void SetText(const FText& InText);
    // Nothing when the text is exactly the current one; otherwise the children go and a rebuild waits.
    virtual void SetTextAndRebuildDialogue(FText&& InText);
    virtual void SetTextAndRebuildDialogue(const FText& InText);
    virtual void SetIsRichText(bool bInIsRichText);
    virtual void SetIsDialogueMsgText(bool bInIsDialogueMsgText);
    // A speed of magnitude 1e-8 or less (or not a number) is stored as 1e-6.
    virtual void SetDialogueMsgSpeed(float InSpeed, bool bForce);
    virtual void SetIsStartTickDialogueMsg(bool bShouldStartTick, bool bShouldResetDialogue);
    virtual void SetIsRepeatDialogueMsg(bool bInIsRepeatDialogueMsg);
    virtual void SetRepeatDialogueMsgInterval(float InInterval);
    virtual int32 GetTextLength() const { return TotalTextLength; }
    virtual void RequestRebuildDialogue() { bRebuildDialogueRequested = true; }
    virtual bool IsRebuildDialogueRequested() const { return bRebuildDialogueRequested; }
    virtual void StartDialogue();
    virtual void StopDialogue();
    virtual void SkipDialogue();
    virtual void PauseDialogue();
    virtual void ResumeDialogue();
    virtual void ResetDialogue();
    virtual void NextDialogueMsgPage(bool bShouldStartTick);
    virtual void PrevDialogueMsgPage(bool bShouldStartTick);
    virtual void SetDialogueMsgPage(int32 InPageIndex, bool bShouldStartTick);
    virtual void SetIsAutoNextDialogueMsgPage(bool bInIsAutoNextDialogueMsgPage);
    virtual void SetAutoNextDialogueMsgPageIntervalRate(float InAutoNextDialogueMsgPageIntervalRate);
    virtual int32 GetCurrentPageTextLength() const;
    virtual FText GetPageTextByIndex(int32 PageIndex) const;
    virtual int32 GetNumPage() const { return int32(PageInfoList.size()); }
    virtual void SkipCurrentDialogueMsgPageTick() { SkipCurrentDialoguePage(); }
    virtual void SkipCurrentDialoguePage();
    virtual bool IsDialogueMsgPageEnd() const;
    virtual bool IsDialogueMsgCompleted() const;

    void SetTextOverflowWrapMethod(EQuelvanDialogueTextOverflowWrapMethod InOverflowWrapMethod)
    {
        TextOverFlowWrapMethod = InOverflowWrapMethod;
    }
    EQuelvanDialogueTextOverflowWrapMethod GetTextOverflowWrapMethod() const
    {
        return TextOverFlowWrapMethod;
    }
    const FText& GetText() const { return Text; }
    ETextJustify::Type GetJustification() const { return Justification; }
    int32 GetCurrentPageIndex() const { return Cursor.GetPageIndex(); }

    // The tick body: a pending rebuild, or the end of the shown page, or one step of the current block.
    void TypeDialogueMsgTick(float DeltaTime);
    void UpdateAutoNextDialogueMsgPageInterval();

    // Hyperlinks.
    // "WidgetBlueprint'/Game/UI/LinkButton.LinkButton'" and "/Game/UI/LinkButton" both give
    // "/Game/UI/LinkButton.LinkButton_C".
    static FString MakeWidgetClassPath(const FString& InPath);
    // The options of a reference: "?id=12?mode=shop" gives {id: 12, mode: shop}; a later key replaces an
    // earlier one that differs only in case.
    static FQuelvanUrlEncodeMap UrlEncodeMap(const FString& InHypertextReference);
    // Text widgets of the segment's blocks take the colour, images and flipbooks its current value.
    void SetSegmentColor(int32 InSegmentIndex, const FSlateColor& InColor);

    // Turns Text into SegmentInfoList (the first step of every rebuild).
    virtual void BuildSegmentInfoList();

    // The segment every parsed segment descends from, made from the block's own text properties.
    FQuelvanDialogueSegmentInfo MakeDefaultSegmentInfo() const;
    // A copy of the parent with the element's type and attributes applied.
    FQuelvanDialogueSegmentInfo ParseSegmentInfo(const FQuelvanDialogueSegmentInfo& InParent,
                                                 const FXmlNode* InNode);
    // Appends the segments of a node, its descendants first, then of each following sibling.
    void ParseXmlNodeList(const FQuelvanDialogueSegmentInfo& InParent, const FXmlNode* InNode);
    // Applies the first style of that name from the block's own list, then from each style table.
    void ApplySegmentStyle(FQuelvanDialogueSegmentInfo& InOutSegInfo, const FString& InStyleName);
    void AddPlainTextSegment(const FString& InText);

    // Rebuilds segments, lines, pages and widgets from Text.
    virtual void RebuildDialogue();

    // The build, in this order; each step reads what the earlier ones made.
    // Lines and their blocks with their widgets (text widgets are taken over from the last build).
    virtual void BuildLineInfoList();
    virtual void BuildPageInfoList();
    // Shifts the widgets of every line for centre or right justification.
    virtual void ApplyJustification();
    // Measures a block (its text and ruby text, or its slot).
    virtual void UpdateBlockSize(FQuelvanDialogueBlockInfo& InOutBlock);
    // Grows the line's height for a measured piece of the segment.
    virtual void UpdateLineHeight(FQuelvanDialogueLineInfo& InOutLine,
                                  const FQuelvanDialogueSegmentInfo& InSegInfo, FVector2D InSize);
    // Centres the block's ruby text over it, above the given position.
    virtual void PlaceRubyText(FVector2D InPosition, FQuelvanDialogueBlockInfo& InBlock,
                               const FQuelvanDialogueSegmentInfo& InSegInfo);
    virtual void PreRunDecorators(FQuelvanDialogueBlockInfo& InOutBlock);
    virtual void RunDecorators(FQuelvanDialogueBlockInfo& InOutBlock);
    // Each makes its widget with the block's outer as outer and does nothing more.
    virtual UQuelvanImage* CreateImageWidget(const FQuelvanDialogueSegmentInfo& InSegInfo);
    virtual UQuelvanFlipbookWidget* CreateFlipbookWidget(const FQuelvanDialogueSegmentInfo& InSegInfo);
    virtual UQuelvanTextBlock* CreateTextWidget(const FQuelvanDialogueSegmentInfo& InSegInfo);
    virtual UQuelvanTextBlock* CreateRubyTextWidget(const FQuelvanDialogueSegmentInfo& InSegInfo);

    void PostLoad() override;

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override
    {
        UCanvasPanel::ReleaseSlateResources(bReleaseChildren);
    }

    void Tick(float DeltaTime) override { TypeDialogueMsgTick(DeltaTime); }
    // While typing runs or a rebuild waits, and the native widget exists.
    bool IsTickable() const override;
    bool IsTickableInEditor() const override { return true; }
    TStatId GetStatId() const override { return {}; }

protected:
    std::shared_ptr<SWidget> RebuildWidget() override { return UCanvasPanel::RebuildWidget(); }
    // Every new native widget leads to a rebuild on the first tick with a width.
    void OnWidgetRebuilt() override;

    enum class EHypertextEvent : uint8
    {
        Clicked,
        Pressed,
        Released,
        Hovered,
        Unhovered,
    };
    void HandleHypertextEvent(EHypertextEvent InEvent, const FQuelvanDialogueHypertextResult& InResult);
    // Places a block's widgets for the shown page, as typing and skipping do.
    void PlaceTypedBlock(const FQuelvanDialogueLineInfo& InLine, FQuelvanDialogueBlockInfo& InBlock,
                         const FQuelvanDialogueSegmentInfo& InSegInfo);
    // The steps of a tick: the frame time as typing counts it, then one of a pending rebuild, the end of
    // the shown page, or the current block.
    float EffectiveDeltaTime(float DeltaTime) const;
    void TickRebuild();
    void TickPageEnd(float DeltaTime);
    void TickCurrentBlock(float DeltaTime);
    // The current block's step by its kind. Each answers false when a handler moved the typing elsewhere
    // (the records it worked on may have moved), which ends the tick.
    bool TypeTextBlock(FQuelvanDialogueLineInfo& InOutLine, FQuelvanDialogueBlockInfo& InOutBlock,
                       int32 InSegmentIndex);
    bool RevealInlineBlock(FQuelvanDialogueLineInfo& InOutLine, FQuelvanDialogueBlockInfo& InOutBlock,
                           int32 InSegmentIndex);
    bool RevealHypertextBlock(FQuelvanDialogueLineInfo& InOutLine, const FQuelvanDialogueBlockInfo& InBlock);
    // The segment's sound and custom event, once per typing run each.
    void PlaySegmentSound(int32 InSegmentIndex);
    void TriggerCustomEvent(int32 InSegmentIndex);
    bool IsValidSegmentIndex(int32 InIndex) const
    {
        return InIndex >= 0 && size_t(InIndex) < SegmentInfoList.size();
    }
    void BroadcastCharAdvanced(const FQuelvanDialogueBlockInfo& InBlock);

    // The width a line may use: the auto-sized canvas slot's stored width, else the painted width.
    float FindAvailableWidth() const;
    // Runs the layout stage over the segments into the lines, making every block's widgets as the
    // layout reaches it; answers the characters of all blocks.
    int32 BuildCanvas(const FQuelvanDialogueLayoutSettings& InSettings, const FSlateFontMeasure& InMeasure);
    void ResolveSegmentSound(FQuelvanDialogueSegmentInfo& InOutSegInfo);
    // The hyperlink button behind a block, and moving it with its block.
    void CreateHypertextButton(FQuelvanDialogueBlockInfo& InOutBlock, UCanvasPanelSlot* InSlot,
                               FVector2D InPosition);
    void PlaceHypertextButton(FQuelvanDialogueBlockInfo& InOutBlock, FVector2D InPosition);
    // Typing takes over from a finished rebuild.
    void HandOverToTyping();

private:
    friend class FQuelvanDialogueCanvasBuilder;

    // The block of a text range the layout placed, with its text and ruby widgets.
    FQuelvanDialogueBlockInfo CreateTextBlockInfo(const FQuelvanDialogueLaidOutText& InText);
    // Puts a text or ruby widget on the canvas in an auto-sized slot, styled and (unless typed) filled.
    UCanvasPanelSlot* PlaceTextWidget(UQuelvanTextBlock* InWidget, const FString& InText,
                                      const FSlateColor& InColor, const FSlateColor& InShadowColor,
                                      FVector2D InShadowOffset, const FSlateFontInfo& InFont);
    FQuelvanDialogueBlockInfo CreateImageBlockInfo(int32 InSegmentIndex, FVector2D InPen);
    FQuelvanDialogueBlockInfo CreateFlipbookBlockInfo(int32 InSegmentIndex, FVector2D InPen);
    // The style entry the segment's style was found at, or null.
    const FQuelvanDialogueSegmentInfoStyle*
    FindSegmentStyle(const FQuelvanDialogueSegmentInfo& InSegInfo) const;

    // The text block being made, and its size as the layout summed it: UpdateBlockSize takes it while no
    // decorator can have changed the block. The ruby size is kept per segment the same way.
    struct FBlockInBuild
    {
        const FQuelvanDialogueBlockInfo* Block = nullptr;
        FVector2D TextSize;
        int32 RubySegment = INDEX_NONE;
        FVector2D RubySize;
    };
    FBlockInBuild BlockInBuild;

    // The markup stage, kept for what it reuses from one build to the next.
    FQuelvanDialogueMsgMarkup MarkupStage;
    FQuelvanDialogueMarkupSources GetMarkupSources() const;
    // Where typing stands and what it has done.
    FQuelvanDialogueTypingCursor Cursor;
    // The text widgets of the last build, for the next one, and the memory of its lines.
    FQuelvanDialogueMsgWidgetPool TextWidgetPool;
    FQuelvanDialogueLineStorage LineStorage;
    // Removes every child, keeping the text widgets that can serve the next build.
    void ClearChildrenForRebuild();

    // Calls each decorator on a copy of the block and its segment and writes the copies back.
    template <typename Fn> void RunEachDecorator(FQuelvanDialogueBlockInfo& InOutBlock, Fn&& Call);

public:
    // Events; each native twin is broadcast right after its reflected delegate.
    FOnQuelvanHypertextEvent OnHypertextClickedDelegate;
    FOnQuelvanHypertextEvent OnHypertextClickedDelegateNative;
    FOnQuelvanHypertextEvent OnHypertextPressedDelegate;
    FOnQuelvanHypertextEvent OnHypertextPressedDelegateNative;
    FOnQuelvanHypertextEvent OnHypertextReleasedDelegate;
    FOnQuelvanHypertextEvent OnHypertextReleasedDelegateNative;
    FOnQuelvanHypertextEvent OnHypertextHoveredDelegate;
    FOnQuelvanHypertextEvent OnHypertextHoveredDelegateNative;
    FOnQuelvanHypertextEvent OnHypertextUnhoveredDelegate;
    FOnQuelvanHypertextEvent OnHypertextUnhoveredDelegateNative;
    FOnQuelvanDialogueMsgEvent OnDialogueMsgLoopFunction;
    FOnQuelvanDialogueMsgEvent OnDialogueMsgLoopFunctionNative;
    FOnQuelvanDialogueMsgEvent OnDialogueMsgCompleteFunction;
    FOnQuelvanDialogueMsgEvent OnDialogueMsgCompleteFunctionNative;
    FOnQuelvanDialoguePageEvent OnSetDialoguePageFunction;
    FOnQuelvanDialoguePageEvent OnSetDialoguePageFunctionNative;
    FOnQuelvanDialoguePageEvent OnDialoguePageEndFunction;
    FOnQuelvanDialoguePageEvent OnDialoguePageEndFunctionNative;
    FOnQuelvanDialogueMsgEvent OnRebuildDialogueDelegate;
    FOnQuelvanDialogueMsgEvent OnRebuildDialogueDelegateNative;
    FOnQuelvanDialogueCustomEvent OnCustomEventDelegate;
    FOnQuelvanDialogueCustomEvent OnCustomEventDelegateNative;
    FOnQuelvanDialogueCharAdvancedEvent OnCharAdvancedDelegate;
    FOnQuelvanDialogueCharAdvancedEvent OnCharAdvancedDelegateNative;

    // Properties.
    FText Text;
    EQuelvanDialogueTextOverflowWrapMethod TextOverFlowWrapMethod =
        EQuelvanDialogueTextOverflowWrapMethod::Normal;
    EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED TextOverFlowWarpMethod =
        EQuelvanDialogueTextOverflowWarpMethod_DEPRECATED::Invalidated;
    float DialogueMsgSpeed = 0.01f;
    bool bIsStartTickDialogueMsg = false;
    bool bIsRepeatDialogueMsg = false;
    float RepeatDialogueMsgInterval = 1.f;
    bool bIsDialogueMsgText = false;
    bool bIsAutoNextDialogueMsgPage = true;
    float AutoNextDialogueMsgPageIntervalRate = 0.01f;
    float AutoNextDialogueMsgPageIntervalMin = 1.f;
    float AutoNextDialogueMsgPageIntervalMax = 10.f;
    bool bIgnoreTimeDilation = false;
    float CustomTimeDilation = 1.f;
    bool bForceRebuildDialogueMsgText = false;
    std::vector<TSubclassOf<UQuelvanDialogueStyleInfo>> StyleInfoClassList;
    std::vector<FQuelvanDialogueSegmentInfoStyle> SegmentStyleList;
    bool bIsRichText = true;
    FSlateColor ColorAndOpacity{FLinearColor(1.f, 1.f, 1.f, 1.f)};
    FSlateFontInfo Font;
    FVector2D ShadowOffset{1.f, 1.f};
    FLinearColor ShadowColorAndOpacity{0.f, 0.f, 0.f, 0.f};
    ETextJustify::Type Justification = ETextJustify::Left;
    FMargin LineMargin{30.f, 10.f, 30.f, 5.f};
    TSubclassOf<UQuelvanButton> DefaultButtonStyleWidgetClass;
    std::vector<TSubclassOf<UQuelvanDialogueMsgDecorator>> DecoratorClasses;

    // The build results, for reading; the block alone changes them.
    const std::vector<TObjectPtr<UQuelvanDialogueStyleInfo>>& GetStyleInfoList() const
    {
        return StyleInfoList;
    }
    const std::vector<FQuelvanDialogueSegmentInfo>& GetSegmentInfoList() const { return SegmentInfoList; }
    const std::vector<FQuelvanDialogueLineInfo>& GetLineInfoList() const { return LineInfoList; }
    const std::vector<FQuelvanDialoguePageInfo>& GetPageInfoList() const { return PageInfoList; }
    // The usable width of a line in the last build.
    float GetMaxLineWidth() const { return MaxLineWidth; }
    float GetAutoNextDialogueMsgPageInterval() const { return AutoNextDialogueMsgPageInterval; }

private:
    // The style tables made from StyleInfoClassList, then the stages' results: segments (markup), lines
    // and pages (layout; the lines hold the blocks with their widgets, made by the canvas build).
    std::vector<TObjectPtr<UQuelvanDialogueStyleInfo>> StyleInfoList;
    std::vector<FQuelvanDialogueSegmentInfo> SegmentInfoList;
    std::vector<FQuelvanDialogueLineInfo> LineInfoList;
    std::vector<FQuelvanDialoguePageInfo> PageInfoList;
    int32 TotalTextLength = 0;
    float MaxLineWidth = 0.f;
    float AutoNextDialogueMsgPageInterval = 1.f;
    bool bRebuildDialogueRequested = false;
};
