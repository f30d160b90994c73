// The canvas of a rebuild: the block records, their widgets and the assets that segments name.
#include "QuelvanDialogueMsgLayout.h"
#include "QuelvanFileSystem.h"
#include "QuelvanFlipbookWidget.h"
#include "QuelvanImage.h"
#include "QuelvanTextBlock.h"

#include "media/FontMeasure.h"

#include <typeinfo>

// Builds what a dialogue message shows on its canvas, block by block, while a layout pass runs.
// BuildCanvas hands the layout a builder, and the layout calls back whenever it has fixed where a
// piece goes; the builder then makes the block record, its widget, an optional link button behind
// it and its ruby text, and reports the size taken. Block creation follows one order: PreRun
// decorators, widget and slot, button, size, Run decorators. BlockInBuild carries sizes already
// known from the layout to UpdateBlockSize and holds good only within one build.
void UQuelvanDialogueMsgTextBlock::PlaceHypertextButton(FQuelvanDialogueBlockInfo& InOutBlock,
                                                        FVector2D InPosition)
{
    const UWidget* Button = InOutBlock.BackgroundButton.Get();
    if (UCanvasPanelSlot* ButtonSlot = Button ? Cast<UCanvasPanelSlot>(Button->GetSlot()) : nullptr)
    {
        ButtonSlot->SetPosition(InPosition);
    }
}

UQuelvanImage*
UQuelvanDialogueMsgTextBlock::CreateImageWidget(const FQuelvanDialogueSegmentInfo& /*InSegInfo*/)
{
    return NewObject<UQuelvanImage>(GetOuter());
}

UQuelvanFlipbookWidget*
UQuelvanDialogueMsgTextBlock::CreateFlipbookWidget(const FQuelvanDialogueSegmentInfo& /*InSegInfo*/)
{
    return NewObject<UQuelvanFlipbookWidget>(GetOuter());
}

UQuelvanTextBlock*
UQuelvanDialogueMsgTextBlock::CreateTextWidget(const FQuelvanDialogueSegmentInfo& /*InSegInfo*/)
{
    // A text widget of the last build serves as a new one.
    if (UQuelvanTextBlock* Kept = TextWidgetPool.Take(GetCachedWidget() != nullptr))
    {
        return Kept;
    }
    return NewObject<UQuelvanTextBlock>(GetOuter());
}

// The qualified call skips virtual dispatch, so a subclass that overrides CreateTextWidget does
// not change the ruby widgets; those are changed by overriding this method.
UQuelvanTextBlock*
UQuelvanDialogueMsgTextBlock::CreateRubyTextWidget(const FQuelvanDialogueSegmentInfo& InSegInfo)
{
    return UQuelvanDialogueMsgTextBlock::CreateTextWidget(InSegInfo);
}

void UQuelvanDialogueMsgTextBlock::ClearChildrenForRebuild()
{
    // The pool has to look at the panel while the old widgets are still its children. After
    // ClearChildren there would be nothing left to gather, and CreateTextWidget would make new
    // widgets on each rebuild.
    TextWidgetPool.Gather(*this, GetOuter());
    ClearChildren();
}

// Picks the style in two steps: StyleInfoIndex chooses the list and StyleIndex the entry in it. A
// StyleInfoIndex of -1 means this block's own SegmentStyleList, 0 and up a table in StyleInfoList.
// An index out of range or a table that is not there gives null, so callers must check. The result
// points into the list and is good only until that list changes.
const FQuelvanDialogueSegmentInfoStyle*
UQuelvanDialogueMsgTextBlock::FindSegmentStyle(const FQuelvanDialogueSegmentInfo& InSegInfo) const
{
    const int32 StyleIndex = InSegInfo.StyleIndex;
    const std::vector<FQuelvanDialogueSegmentInfoStyle>* List = nullptr;
    if (StyleIndex < 0)
    {
        return nullptr;
    }
    if (InSegInfo.StyleInfoIndex == -1)
    {
        List = &SegmentStyleList;
    }
    else if (InSegInfo.StyleInfoIndex >= 0 && size_t(InSegInfo.StyleInfoIndex) < StyleInfoList.size())
    {
        const UQuelvanDialogueStyleInfo* Table = StyleInfoList[size_t(InSegInfo.StyleInfoIndex)].Get();
        List = Table ? &Table->SegmentStyleList : nullptr;
    }
    // With two entries in the list, StyleIndex 1 gives the second and StyleIndex 2 gives null.
    return List && size_t(StyleIndex) < List->size() ? &(*List)[size_t(StyleIndex)] : nullptr;
}

void UQuelvanDialogueMsgTextBlock::ResolveSegmentSound(FQuelvanDialogueSegmentInfo& InOutSegInfo)
{
    USoundBase* Sound = nullptr;
    // A path on the segment wins over its style. If that path loads nothing, or something that is
    // no sound, the result is null and the style is not tried.
    if (InOutSegInfo.DialogueSoundPath)
    {
        Sound =
            Cast<USoundBase>(UQuelvanFileSystem::GetInstance()->LoadUAsset(*InOutSegInfo.DialogueSoundPath));
    }
    else if (const FQuelvanDialogueSegmentInfoStyle* Style = FindSegmentStyle(InOutSegInfo))
    {
        Sound = Style->DialogueSound.LoadSynchronous();
    }
    // Written in every case, so a sound resolved for an earlier build does not linger on a segment
    // that now has none.
    InOutSegInfo.DialogueSound = Sound;
}

namespace
{
// Null both for a widget that is gone and for one that was never put on a canvas. The builder
// relies on the second case to spot inline blocks without anything to show.
UCanvasPanelSlot* CanvasSlotOf(const TWeakObjectPtr<UWidget>& Widget)
{
    const UWidget* Live = Widget.Get();
    return Live ? Cast<UCanvasPanelSlot>(Live->GetSlot()) : nullptr;
}
} // namespace

// The canvas side of a layout pass: the layout decides where each block goes; this makes the block and
// its widgets at that moment, resolves its segment's sound, and tells the layout what the widgets take.
class FQuelvanDialogueCanvasBuilder final : public IQuelvanDialogueLayoutBuilder
{
public:
    explicit FQuelvanDialogueCanvasBuilder(UQuelvanDialogueMsgTextBlock& InMsgBlock)
        : MsgBlock(InMsgBlock),
          // A block of a class without a native override of UpdateLineHeight (script classes have none)
          // grows its lines as the layout does by default, without a virtual call per piece.
          bDefaultLineHeight(typeid(InMsgBlock) == typeid(UQuelvanDialogueMsgTextBlock))
    {
    }

    FQuelvanDialogueBlockInfo MakeTextBlock(const FQuelvanDialogueLaidOutText& InText) override
    {
        return MsgBlock.CreateTextBlockInfo(InText);
    }
    // Makes the widget at the pen and reports its slot size, which the layout needs to go on.
    // False means that nothing reached the canvas, for instance a flipbook segment whose asset did
    // not load; OutSize is then left untouched.
    bool MakeInlineBlock(int32 InSegmentIndex, FVector2D InPen, FQuelvanDialogueBlockInfo& OutBlock,
                         FVector2D& OutSize) override
    {
        // Each type other than PaperFlipbook takes the image path here.
        OutBlock = MsgBlock.SegmentInfoList[size_t(InSegmentIndex)].SegmentType ==
                           EQuelvanDialogueSegmentType::PaperFlipbook
                       ? MsgBlock.CreateFlipbookBlockInfo(InSegmentIndex, InPen)
                       : MsgBlock.CreateImageBlockInfo(InSegmentIndex, InPen);
        const UCanvasPanelSlot* CanvasSlot = CanvasSlotOf(OutBlock.Widget);
        if (!CanvasSlot)
        {
            return false;
        }
        OutSize = CanvasSlot->GetSize();
        return true;
    }
    // Widget and button get the same position, so the clickable area stays under the picture when
    // the layout shifts it after creation.
    void MoveInlineBlock(FQuelvanDialogueBlockInfo& InOutBlock, FVector2D InPosition) override
    {
        if (UCanvasPanelSlot* CanvasSlot = CanvasSlotOf(InOutBlock.Widget))
        {
            CanvasSlot->SetPosition(InPosition);
        }
        MsgBlock.PlaceHypertextButton(InOutBlock, InPosition);
    }
    float AddingBlock(FQuelvanDialogueBlockInfo& InOutBlock, float FallbackY) override
    {
        // The block has been through the decorators, which may have changed its segment index, so
        // the index is checked before use.
        if (MsgBlock.IsValidSegmentIndex(InOutBlock.SegmentReferenceIndex))
        {
            MsgBlock.ResolveSegmentSound(MsgBlock.SegmentInfoList[size_t(InOutBlock.SegmentReferenceIndex)]);
        }
        const UCanvasPanelSlot* CanvasSlot = CanvasSlotOf(InOutBlock.Widget);
        // The Y is read back from the slot, so a widget that was moved while its block was being
        // made counts where it really stands. FallbackY serves blocks without a slot.
        return CanvasSlot ? CanvasSlot->GetPosition().Y : FallbackY;
    }
    void UpdateLineHeight(FQuelvanDialogueLineInfo& InOutLine, const FQuelvanDialogueSegmentInfo& InSeg,
                          FVector2D InSize) override
    {
        MsgBlock.UpdateLineHeight(InOutLine, InSeg, InSize);
    }
    bool GrowsLinesByDefault() const override { return bDefaultLineHeight; }
    void StartingLine(FQuelvanDialogueLineInfo& InOutLine) override
    {
        InOutLine.DialogueBlockInfoList = MsgBlock.LineStorage.TakeBlockList();
    }

private:
    UQuelvanDialogueMsgTextBlock& MsgBlock;
    // Decided once per pass from the dynamic type: a native subclass gives false even if it leaves
    // UpdateLineHeight alone.
    const bool bDefaultLineHeight;
};

int32 UQuelvanDialogueMsgTextBlock::BuildCanvas(const FQuelvanDialogueLayoutSettings& InSettings,
                                                const FSlateFontMeasure& InMeasure)
{
    // Drops the ruby size cached by segment index. The same index may carry other ruby text or
    // another font in this build, and a stale entry would be taken as a match.
    BlockInBuild = FBlockInBuild();
    FQuelvanDialogueCanvasBuilder Builder(*this);
    FQuelvanDialogueMsgLayout Layout(SegmentInfoList, InSettings, InMeasure, Builder);
    const int32 Length = Layout.LayOut(LineInfoList);
    BlockInBuild = FBlockInBuild();
    return Length;
}

// Shared by main and ruby text: attaches the widget, then applies the whole look, since a pooled
// widget still has that of its last use. Setting the position is left to the caller, and the
// returned slot can be null.
UCanvasPanelSlot*
UQuelvanDialogueMsgTextBlock::PlaceTextWidget(UQuelvanTextBlock* InWidget, const FString& InText,
                                              const FSlateColor& InColor, const FSlateColor& InShadowColor,
                                              FVector2D InShadowOffset, const FSlateFontInfo& InFont)
{
    // A fresh slot, also for a widget that an override hands back again.
    RemoveChild(InWidget);
    UCanvasPanelSlot* WidgetSlot = AddChildToCanvas(InWidget);
    InWidget->SetColorAndOpacity(InColor);
    InWidget->SetShadowColorAndOpacity(InShadowColor.GetSpecifiedColor());
    InWidget->SetShadowOffset(InShadowOffset);
    InWidget->SetFont(InFont);
    InWidget->SetJustification(Justification);
    // A typed message starts empty.
    if (!bIsDialogueMsgText)
    {
        InWidget->SetText(FText::FromString(InText));
    }
    if (WidgetSlot)
    {
        // The slot follows the widget's desired size, so a typed message can grow from empty
        // without its slot being resized by hand.
        WidgetSlot->SetAutoSize(true);
    }
    return WidgetSlot;
}

FQuelvanDialogueBlockInfo
UQuelvanDialogueMsgTextBlock::CreateTextBlockInfo(const FQuelvanDialogueLaidOutText& InText)
{
    const int32 InSegmentIndex = InText.SegmentIndex;
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(InSegmentIndex)];
    const FVector2D Position = InText.Position;

    FQuelvanDialogueBlockInfo Block;
    // Without decorators nothing can change the block or its segment before it is measured, so the
    // layout's sum is its size.
    if (DecoratorClasses.empty())
    {
        // UpdateBlockSize recognises this block by its address and then takes TextSize instead of
        // measuring the text again.
        BlockInBuild.Block = &Block;
        BlockInBuild.TextSize = InText.Size;
    }
    Block.SegmentReferenceIndex = InSegmentIndex;
    Block.Name = FQuelvanDialogueBlockName::MakeText(GetFName(), InSegmentIndex, InText.Start, InText.End);
    // The piece is cut to the text it comes from, and the end never falls before the start. For a
    // text of 5 characters, 3 to 9 becomes 3 to 5, and 7 to 9 becomes 5 to 5, an empty piece.
    const int32 Start = FMath::Clamp(InText.Start, 0, Seg.Text.Len());
    const int32 End = FMath::Clamp(InText.End, Start, Seg.Text.Len());
    Block.MsgText = LineStorage.TakeText(Seg.Text, Start, End);
    if (Seg.RubyTextInfo.Text)
    {
        const FString& Ruby = *Seg.RubyTextInfo.Text;
        Block.RubyText = LineStorage.TakeText(Ruby, 0, Ruby.Len());
    }
    // Runs before any widget exists, so text changed in the block and colours or fonts changed in
    // the segment show up in the widgets below. Seg refers to the list entry that the decorators'
    // result is written back to.
    PreRunDecorators(Block);

    UQuelvanTextBlock* TextWidget = CreateTextWidget(Seg);
    Block.Widget = TextWidget;
    if (TextWidget)
    {
        UCanvasPanelSlot* TextSlot = PlaceTextWidget(TextWidget, Block.MsgText, Seg.ColorAndOpacity,
                                                     Seg.ShadowColorAndOpacity, Seg.ShadowOffset, Seg.Font);
        if (TextSlot)
        {
            TextSlot->SetPosition(Position);
        }
        // Drawn but skipped by the hit test, so the pointer reaches the link button behind the
        // text.
        TextWidget->SetVisibility(ESlateVisibility::HitTestInvisible);
        CreateHypertextButton(Block, TextSlot, Position);
    }

    if (Seg.RubyTextInfo.Text)
    {
        const FQuelvanDialogueRubyTextInfo& Ruby = Seg.RubyTextInfo;
        UQuelvanTextBlock* RubyWidget = CreateRubyTextWidget(Seg);
        Block.RubyTextWidget = RubyWidget;
        if (RubyWidget)
        {
            PlaceTextWidget(RubyWidget, Block.RubyText, Ruby.ColorAndOpacity, Ruby.ShadowColorAndOpacity,
                            Ruby.ShadowOffset, Ruby.Font);
            // PlaceRubyText gets a block whose ruby size and full height are already filled in.
            UpdateBlockSize(Block);
            PlaceRubyText(Position, Block, Seg);
            RubyWidget->SetVisibility(ESlateVisibility::HitTestInvisible);
        }
    }

    UpdateBlockSize(Block);
    RunDecorators(Block);
    // The address belongs to a local. Left in place, it could match a later block at the same
    // address and give that one the wrong size.
    BlockInBuild.Block = nullptr;
    return Block;
}

FQuelvanDialogueBlockInfo UQuelvanDialogueMsgTextBlock::CreateImageBlockInfo(int32 InSegmentIndex,
                                                                             FVector2D InPen)
{
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(InSegmentIndex)];
    FQuelvanDialogueBlockInfo Block;
    Block.SegmentReferenceIndex = InSegmentIndex;
    Block.Name = FQuelvanDialogueBlockName::MakeImage(GetFName(), InSegmentIndex);
    PreRunDecorators(Block);

    UQuelvanImage* Image = CreateImageWidget(Seg);
    Block.Widget = Image;
    if (Image)
    {
        // The whole resource is shown.
        Image->UVRegion.bIsValid = false;
        UCanvasPanelSlot* ImageSlot = AddChildToCanvas(Image);

        UTexture2D* Texture = nullptr;
        UMaterial* Material = nullptr;
        UPaperSprite* Sprite = nullptr;
        // The path wins over the style. The asset at the path is tried as a sprite or material
        // first, and only if it is neither is the path loaded as a texture.
        if (Seg.FilePath)
        {
            UQuelvanFileSystem* FileSystem = UQuelvanFileSystem::GetInstance();
            UObject* Asset = FileSystem->LoadUAsset(*Seg.FilePath);
            Sprite = Cast<UPaperSprite>(Asset);
            Material = Cast<UMaterial>(Asset);
            if (!Sprite && !Material)
            {
                int32 Width = 0;
                int32 Height = 0;
                Texture = FileSystem->LoadTexture2D(*Seg.FilePath, Width, Height);
            }
        }
        else if (const FQuelvanDialogueSegmentInfoStyle* Style = FindSegmentStyle(Seg))
        {
            Texture = Style->Texture2D.LoadSynchronous();
            Material = Style->Material.LoadSynchronous();
            Sprite = Style->PaperSprite.LoadSynchronous();
        }
        // A later resource replaces an earlier one, so a style that names all three shows the sprite.
        if (Texture)
        {
            Image->SetBrushFromTexture(Texture, true);
        }
        if (Material)
        {
            Image->SetBrushFromMaterial(Material);
        }
        if (Sprite)
        {
            Image->SetBrushResourceObject(Sprite);
        }
        Image->SynchronizeProperties();

        // The top padding is cut to whole units: a pen at Y 100 with a padding of 4.8 puts the
        // image at 104.
        const FVector2D Position(InPen.X, InPen.Y + float(FMath::TruncToInt(Seg.PaddingMargin.Top)));
        if (ImageSlot)
        {
            // Without an explicit size the slot keeps the size it was created with, and that is
            // what the layout is told.
            if (Seg.ImageSize)
            {
                ImageSlot->SetSize(*Seg.ImageSize);
            }
            ImageSlot->SetPosition(Position);
        }
        Image->SetColorAndOpacity(Seg.ColorAndOpacity.GetSpecifiedColor());
        // Typing reveals it.
        Image->SetVisibility(bIsDialogueMsgText ? ESlateVisibility::Hidden
                                                : ESlateVisibility::HitTestInvisible);
        // Comes after the slot has its size and position, because the button takes its own size
        // from this slot.
        CreateHypertextButton(Block, ImageSlot, Position);
    }

    // Fills in the size before the Run decorators see the block; RunDecorators measures once more
    // after them.
    UpdateBlockSize(Block);
    RunDecorators(Block);
    return Block;
}

FQuelvanDialogueBlockInfo UQuelvanDialogueMsgTextBlock::CreateFlipbookBlockInfo(int32 InSegmentIndex,
                                                                                FVector2D InPen)
{
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(InSegmentIndex)];
    FQuelvanDialogueBlockInfo Block;
    Block.SegmentReferenceIndex = InSegmentIndex;
    Block.Name = FQuelvanDialogueBlockName::MakeFlipbook(GetFName(), InSegmentIndex);
    PreRunDecorators(Block);

    UQuelvanFlipbookWidget* FlipbookWidget = CreateFlipbookWidget(Seg);
    Block.Widget = FlipbookWidget;
    if (FlipbookWidget)
    {
        UPaperFlipbook* Flipbook = nullptr;
        // As with images, a path that gives no flipbook does not fall back to the style.
        if (Seg.FilePath)
        {
            Flipbook = Cast<UPaperFlipbook>(UQuelvanFileSystem::GetInstance()->LoadUAsset(*Seg.FilePath));
        }
        else if (const FQuelvanDialogueSegmentInfoStyle* Style = FindSegmentStyle(Seg))
        {
            Flipbook = Style->PaperFlipbook.LoadSynchronous();
        }
        // Without a flipbook the widget stays off the canvas, and the line leaves no gap for it.
        if (Flipbook)
        {
            // From time 0 with its first frame shown; the widget's own playback runs it.
            FlipbookWidget->SetFlipbook(Flipbook);
            FlipbookWidget->SetColorAndOpacity(Seg.ColorAndOpacity.GetSpecifiedColor());
            UCanvasPanelSlot* FlipbookSlot = AddChildToCanvas(FlipbookWidget);
            const FVector2D Position(InPen.X, InPen.Y + float(FMath::TruncToInt(Seg.PaddingMargin.Top)));
            if (FlipbookSlot)
            {
                if (Seg.ImageSize)
                {
                    FlipbookSlot->SetSize(*Seg.ImageSize);
                }
                // The same truncated top padding as for images, so both kinds of inline block line
                // up at the same pen.
                FlipbookSlot->SetPosition(Position);
            }
            FlipbookWidget->SetVisibility(bIsDialogueMsgText ? ESlateVisibility::Hidden
                                                             : ESlateVisibility::HitTestInvisible);
            FlipbookWidget->SynchronizeProperties();
            CreateHypertextButton(Block, FlipbookSlot, Position);
        }
    }

    UpdateBlockSize(Block);
    RunDecorators(Block);
    return Block;
}

// Text is sized by its font, because its widget may still be empty while the message is being
// typed; other widgets take the size of their slot. A block without a widget, a valid segment or a
// slot keeps the size it had. Safe to repeat, as the size is set afresh each time.
void UQuelvanDialogueMsgTextBlock::UpdateBlockSize(FQuelvanDialogueBlockInfo& InOutBlock)
{
    const UWidget* Widget = InOutBlock.Widget.Get();
    if (!Widget)
    {
        return;
    }
    if (Widget->IsA<UTextBlock>())
    {
        if (InOutBlock.SegmentReferenceIndex < 0 ||
            size_t(InOutBlock.SegmentReferenceIndex) >= SegmentInfoList.size())
        {
            return;
        }
        const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(InOutBlock.SegmentReferenceIndex)];
        const FSlateFontMeasure& Measure = *FSlateFontServices::Get().GetFontMeasureService();
        // True only for the text block being made in a build without decorators. Otherwise the
        // text or font may differ from what the layout measured.
        const bool bFromLayout = BlockInBuild.Block == &InOutBlock;
        InOutBlock.BlockSize =
            bFromLayout ? BlockInBuild.TextSize : Measure.Measure(InOutBlock.MsgText, Seg.Font);
        if (Seg.RubyTextInfo.Text && InOutBlock.RubyTextWidget.IsValid())
        {
            // Every block of a segment has the segment's ruby text.
            if (!bFromLayout || BlockInBuild.RubySegment != InOutBlock.SegmentReferenceIndex)
            {
                BlockInBuild.RubySize = Measure.Measure(InOutBlock.RubyText, Seg.RubyTextInfo.Font);
                BlockInBuild.RubySegment = bFromLayout ? InOutBlock.SegmentReferenceIndex : INDEX_NONE;
            }
            InOutBlock.RubyTextBlockSize = BlockInBuild.RubySize;
            // Only the height grows: text 20 high with ruby 8 high and a bottom padding of 2 gives
            // 30, and the width stays that of the text.
            InOutBlock.BlockSize.Y += InOutBlock.RubyTextBlockSize.Y + Seg.RubyTextInfo.PaddingMargin.Bottom;
        }
        return;
    }
    if (const UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(Widget->GetSlot()))
    {
        InOutBlock.BlockSize = CanvasSlot->GetSize();
    }
}
