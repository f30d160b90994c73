#pragma once

#include "QuelvanDialogueMsgTextBlock.h"

#include <array>
#include <bitset>

class FSlateFontMeasure;

// How one layout pass is set up: the usable width of a line, the line margins, the block's own font
// size (the height of forced breaks, the widening of tabs, the least page limit) and the wrap method.
struct FQuelvanDialogueLayoutSettings
{
    float MaxLineWidth = 0.f;
    FMargin LineMargin;
    int32 BlockFontSize = 0;
    EQuelvanDialogueTextOverflowWrapMethod WrapMethod = EQuelvanDialogueTextOverflowWrapMethod::Normal;
    // Making a block may change the segments (the message block's decorators can): a piece placed again
    // after a block was made is then measured again.
    bool bSegmentsMayChange = false;
};

// A character range of a text segment placed on a line: where its widget goes (the pen plus the
// segment's top padding) and its size, summed from the widths the layout measured its pieces with.
struct FQuelvanDialogueLaidOutText
{
    int32 SegmentIndex = INDEX_NONE;
    int32 Start = 0;
    int32 End = 0;
    FVector2D Position;
    FVector2D Size;
};

// What the layout hands its blocks to. The layout decides where every block goes and measures every
// piece of text once; the builder makes the block records (and, for the message block, their widgets)
// at the moment the layout reaches them, so that what a block's making changes (decorators may change
// segments) counts for the rest of the layout.
class IQuelvanDialogueLayoutBuilder
{
public:
    virtual ~IQuelvanDialogueLayoutBuilder() = default;
    // The block of a text range.
    virtual FQuelvanDialogueBlockInfo MakeTextBlock(const FQuelvanDialogueLaidOutText& InText) = 0;
    // The block of an image, material or flipbook segment at the pen. It takes a place in its line only
    // when the answer is true; OutSize is then its size.
    virtual bool MakeInlineBlock(int32 InSegmentIndex, FVector2D InPen, FQuelvanDialogueBlockInfo& OutBlock,
                                 FVector2D& OutSize) = 0;
    // An inline block that did not fit goes alone to a new line, at this position.
    virtual void MoveInlineBlock(FQuelvanDialogueBlockInfo& InOutBlock, FVector2D InPosition) = 0;
    // The block is about to join the last line; the answer is the y of its top (FallbackY when it has no
    // widget to ask), which becomes the line's position.
    virtual float AddingBlock(FQuelvanDialogueBlockInfo& InOutBlock, float FallbackY) = 0;
    // Grows the line's height for a measured piece of the segment.
    virtual void UpdateLineHeight(FQuelvanDialogueLineInfo& InOutLine,
                                  const FQuelvanDialogueSegmentInfo& InSeg, FVector2D InSize) = 0;
    // True when UpdateLineHeight is GrowLineHeight with the layout's measurer: the layout then grows its
    // lines itself, without a call per piece.
    virtual bool GrowsLinesByDefault() const { return false; }
    // A new line was appended; the builder may give it storage for its blocks.
    virtual void StartingLine(FQuelvanDialogueLineInfo& /*InOutLine*/) {}
};

// Segments to lines of blocks, and lines to pages.
//
// One pass over the segments, in order. Every word is measured once (a word that wraps is placed again
// on the next line with the width it was measured with), every character once where words break or in
// BreakAll mode, and a block's size is the sum of its pieces' widths, so nothing is measured twice. The
// line tops depend only on earlier lines. The layout makes no widgets: it reads the segments, asks its
// builder for the blocks, and writes the lines.
class FQuelvanDialogueMsgLayout
{
public:
    FQuelvanDialogueMsgLayout(const std::vector<FQuelvanDialogueSegmentInfo>& InSegments,
                              const FQuelvanDialogueLayoutSettings& InSettings,
                              const FSlateFontMeasure& InMeasure, IQuelvanDialogueLayoutBuilder& InBuilder);

    // Lays every segment out into OutLines (emptied first); answers the characters of all blocks.
    int32 LayOut(std::vector<FQuelvanDialogueLineInfo>& OutLines);

    // Pages for a block of the given height: a page holds lines while the height gathered before a line
    // stays below the height less that line's (and at least the block font size).
    static void BuildPages(const std::vector<FQuelvanDialogueLineInfo>& InLines, float InHeight,
                           const FMargin& InLineMargin, int32 InBlockFontSize,
                           std::vector<FQuelvanDialoguePageInfo>& OutPages);
    // How far a line's widgets move right for the justification.
    static float JustificationOffset(float InMaxLineWidth, int32 InLineWidth, ETextJustify::Type InJustify);
    // The line's height grows to the piece's height below the segment's top padding, and to the ruby
    // line above it (measured with the given measurer, or the font services' when there is none).
    static void GrowLineHeight(FQuelvanDialogueLineInfo& InOutLine, const FQuelvanDialogueSegmentInfo& InSeg,
                               FVector2D InSize, const FSlateFontMeasure* InMeasure)
    {
        const double Height = double(FMath::Abs(InSeg.PaddingMargin.Top)) + InSize.Y;
        // Most pieces are no higher than the line: skip the truncation for them.
        if (InOutLine.MaxLineHeight < 0 || Height >= double(InOutLine.MaxLineHeight) + 1.0)
        {
            InOutLine.MaxLineHeight = FMath::Max(InOutLine.MaxLineHeight, FMath::TruncToInt(Height));
        }
        if (InSeg.RubyTextInfo.Text)
        {
            GrowLineHeightForRuby(InOutLine, InSeg, InMeasure);
        }
    }

private:
    enum class EWrap : uint8
    {
        Fits,
        // The line was closed and a new one opened; the character at the cursor is still to be placed.
        Wrapped,
        // As Wrapped, but the character at the cursor fitted nowhere and was placed on the closed line.
        WrappedAfterCharacter,
    };

    static void GrowLineHeightForRuby(FQuelvanDialogueLineInfo& InOutLine,
                                      const FQuelvanDialogueSegmentInfo& InSeg,
                                      const FSlateFontMeasure* InMeasure);
    void UpdateLineHeight(const FQuelvanDialogueSegmentInfo& InSeg, FVector2D InSize)
    {
        if (bGrowLinesByDefault)
        {
            GrowLineHeight(Lines->back(), InSeg, InSize, &Measure);
        }
        else
        {
            Builder.UpdateLineHeight(Lines->back(), InSeg, InSize);
        }
    }
    const FQuelvanDialogueSegmentInfo& Segment() const { return Segments[size_t(SegmentIndex)]; }
    float LineTop() const;
    void CloseLastLine();
    FQuelvanDialogueLineInfo& AppendLine();
    void AddBlockToLine(FQuelvanDialogueBlockInfo&& InBlock, float FallbackY);
    void LayOutBreak(bool bNewPage);
    void LayOutInlineItem(int32 InSegmentIndex);

    // Text layout inside the current segment.
    void LayoutTextNormal();
    void LayoutTextBreakAll();
    // Places the characters from the cursor up to End one at a time.
    void BreakWordByCharacters(int32 End);
    // InWidth is what the piece takes in the line, InSize what it measured.
    EWrap WrapLineIfNeeded(float InWidth, FVector2D InSize, bool bForced);
    bool Fits(float InWidth) const { return RunningWidth <= Settings.MaxLineWidth - InWidth; }
    // A line feed or carriage return at the cursor ends the line.
    void HandleLineBreakCharacter();
    // The pending range becomes a block on the last line; a new pending range starts at the cursor.
    void FlushPendingRange();
    // A piece accepted into the pending range.
    void Accept(float InWidth, FVector2D InSize, int32 InEnd);
    FVector2D MeasurePiece(int32 Start, int32 End);

    const std::vector<FQuelvanDialogueSegmentInfo>& Segments;
    const FQuelvanDialogueLayoutSettings Settings;
    const FSlateFontMeasure& Measure;
    IQuelvanDialogueLayoutBuilder& Builder;
    const bool bGrowLinesByDefault;
    std::vector<FQuelvanDialogueLineInfo>* Lines = nullptr;
    int32 TextLength = 0;

    // The pen (where the next block starts) and the width already placed on the last line.
    FVector2D Pen;
    float RunningWidth = 0.f;
    // Inside a text segment: the pending range [PendingStart, Cursor) of characters accepted for the last
    // line but not yet made into a block, with the sum of their measured widths and their height.
    int32 SegmentIndex = INDEX_NONE;
    int32 PendingStart = 0;
    int32 Cursor = 0;
    float PendingWidth = 0.f;
    float PendingHeight = 0.f;
    // The piece measured last, which a wrap places again on the next line.
    struct FMeasuredPiece
    {
        int32 Start = INDEX_NONE;
        int32 End = INDEX_NONE;
        FVector2D Size;
    };
    FMeasuredPiece LastPiece;
    // The size of a blank after each ASCII character in the segment measured last: a blank's size
    // depends on its font and the character before it alone, and text has one after most words.
    struct FBlankSizes
    {
        int32 SegmentIndex = INDEX_NONE;
        std::bitset<128> Known;
        std::array<FVector2D, 128> Sizes;
    };
    FBlankSizes BlankSizes;
};
