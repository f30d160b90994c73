/*
 * Breaks a message's segments into lines of blocks, and lines into pages. LayOut walks the
 * segments in order; text is measured piece by piece, gathered in a pending range and flushed to
 * the builder as one block when the line wraps or breaks or the segment ends. The steps share Pen,
 * RunningWidth and the last entry of Lines, so a line has to be closed before the next one is
 * appended, and RunningWidth reset only after that. BuildPages takes finished lines and reads
 * their heights and bNewPage flags.
 */
#include "QuelvanDialogueMsgLayout.h"

#include "media/FontMeasure.h"

namespace
{
// In LayoutTextNormal a piece that starts with such a character runs to the next delimiter; one
// that starts with any other is a single character. The delimiters lie inside the first range, so
// they have to be ruled out separately.
bool IsWordCharacter(TCHAR C)
{
    return C <= 0x0222 || (C >= 0x0400 && C <= 0x0522);
}

bool IsDelimiter(TCHAR C)
{
    return C == U' ' || C == U'\t' || C == U'\n' || C == U'\r';
}

bool IsLineBreak(TCHAR C)
{
    return C == U'\n' || C == U'\r';
}

// A measurer that answers NaN must not keep a piece from ever fitting or wrapping.
float Sane(float Value)
{
    return FMath::IsNaN(Value) ? 0.f : Value;
}

FVector2D Sane(FVector2D Size)
{
    return FVector2D(Sane(Size.X), Sane(Size.Y));
}
} // namespace

FQuelvanDialogueMsgLayout::FQuelvanDialogueMsgLayout(
    const std::vector<FQuelvanDialogueSegmentInfo>& InSegments,
    const FQuelvanDialogueLayoutSettings& InSettings, const FSlateFontMeasure& InMeasure,
    IQuelvanDialogueLayoutBuilder& InBuilder)
    : Segments(InSegments), Settings(InSettings), Measure(InMeasure), Builder(InBuilder),
      bGrowLinesByDefault(InBuilder.GrowsLinesByDefault())
{
}

// Lines points at OutLines only while this runs, and the helpers write through it. The result adds
// up the blocks' MsgText lengths; line break characters and dropped blanks are in no flushed
// range.
int32 FQuelvanDialogueMsgLayout::LayOut(std::vector<FQuelvanDialogueLineInfo>& OutLines)
{
    Lines = &OutLines;
    OutLines.clear();
    TextLength = 0;
    // Gives the helpers a last line to work on even before the first segment.
    AppendLine();
    Pen = FVector2D(Settings.LineMargin.Left, 0.f);
    RunningWidth = 0.f;

    for (int32 Index = 0; Index < int32(Segments.size()); ++Index)
    {
        switch (Segments[size_t(Index)].SegmentType)
        {
        case EQuelvanDialogueSegmentType::Text:
            SegmentIndex = Index;
            PendingStart = 0;
            Cursor = 0;
            PendingWidth = 0.f;
            PendingHeight = 0.f;
            // LastPiece is keyed by range alone, so a size left from the previous segment would be
            // taken for the same range here.
            LastPiece = FMeasuredPiece();
            if (Settings.WrapMethod == EQuelvanDialogueTextOverflowWrapMethod::BreakAll)
            {
                LayoutTextBreakAll();
            }
            else
            {
                LayoutTextNormal();
            }
            break;
        case EQuelvanDialogueSegmentType::NewLine:
        case EQuelvanDialogueSegmentType::NewPage:
            LayOutBreak(Segments[size_t(Index)].SegmentType == EQuelvanDialogueSegmentType::NewPage);
            break;
        case EQuelvanDialogueSegmentType::Image:
        case EQuelvanDialogueSegmentType::Material:
        case EQuelvanDialogueSegmentType::PaperFlipbook:
            LayOutInlineItem(Index);
            break;
        case EQuelvanDialogueSegmentType::Invalidated:
        case EQuelvanDialogueSegmentType::HyperText:
        case EQuelvanDialogueSegmentType::Custom:
            break;
        }
    }
    Lines = nullptr;
    return TextLength;
}

// Works from the line above: one at 10 that is 20 high, with a bottom margin of 4, gives 34. That
// line's Position and height have to be settled by then.
float FQuelvanDialogueMsgLayout::LineTop() const
{
    if (Lines->size() < 2)
    {
        return Settings.LineMargin.Top;
    }
    const FQuelvanDialogueLineInfo& Previous = (*Lines)[Lines->size() - 2];
    return float(Previous.MaxLineHeight) + Previous.Position.Y + Settings.LineMargin.Bottom;
}

void FQuelvanDialogueMsgLayout::CloseLastLine()
{
    Lines->back().LineWidth = FMath::TruncToInt(RunningWidth);
}

FQuelvanDialogueLineInfo& FQuelvanDialogueMsgLayout::AppendLine()
{
    FQuelvanDialogueLineInfo& Line = Lines->emplace_back();
    Builder.StartingLine(Line);
    return Line;
}

// Each block overwrites the line's Position, so the last one added decides the top that LineTop
// builds on.
void FQuelvanDialogueMsgLayout::AddBlockToLine(FQuelvanDialogueBlockInfo&& InBlock, float FallbackY)
{
    const float Top = Builder.AddingBlock(InBlock, FallbackY);
    FQuelvanDialogueLineInfo& Line = Lines->back();
    Line.Position = FVector2D(Settings.LineMargin.Left, Top);
    TextLength += InBlock.MsgText.Len();
    Line.DialogueBlockInfoList.push_back(std::move(InBlock));
}

void FQuelvanDialogueMsgLayout::LayOutBreak(bool bNewPage)
{
    Pen.X = Settings.LineMargin.Left;
    CloseLastLine();
    AppendLine();
    FQuelvanDialogueLineInfo& Line = Lines->back();
    Line.MaxLineHeight = Settings.BlockFontSize;
    Line.bNewPage = bNewPage;
    Line.Position = FVector2D(0.f, LineTop());
    RunningWidth = 0.f;
}

void FQuelvanDialogueMsgLayout::LayOutInlineItem(int32 InSegmentIndex)
{
    Pen.Y = LineTop();
    FQuelvanDialogueBlockInfo Block;
    FVector2D Size;
    // An item without a widget on the canvas takes no place in its line.
    if (Builder.MakeInlineBlock(InSegmentIndex, Pen, Block, Size))
    {
        const FQuelvanDialogueSegmentInfo& Seg = Segments[size_t(InSegmentIndex)];
        float Top = Pen.Y + float(FMath::TruncToInt(Seg.PaddingMargin.Top));
        RunningWidth += Size.X;
        // With a limit of 100 and 80 in use, an item 30 wide makes 110. Its width is taken off
        // again so that the old line closes at 80, and the new line starts with 30. The block was
        // already made at the old pen, so it has to be moved.
        if (Settings.MaxLineWidth < RunningWidth)
        {
            // The item goes alone to a new line, even when it is wider than a whole line.
            RunningWidth -= Size.X;
            CloseLastLine();
            AppendLine().LineWidth = FMath::TruncToInt(Size.X);
            RunningWidth = Size.X;
            const FVector2D Position(Settings.LineMargin.Left,
                                     LineTop() + float(FMath::TruncToInt(Seg.PaddingMargin.Top)));
            Builder.MoveInlineBlock(Block, Position);
            Top = Position.Y;
        }
        UpdateLineHeight(Segments[size_t(InSegmentIndex)], Size);
        AddBlockToLine(std::move(Block), Top);
    }
    Pen.X = RunningWidth + Settings.LineMargin.Left;
}

FVector2D FQuelvanDialogueMsgLayout::MeasurePiece(int32 Start, int32 End)
{
    // A piece that wrapped is placed again on the next line with the size it was measured with.
    if (LastPiece.Start == Start && LastPiece.End == End)
    {
        return LastPiece.Size;
    }
    const FQuelvanDialogueSegmentInfo& Seg = Segment();
    // A blank after an ASCII character is measured once per segment, unless making a block may change
    // the segment's font.
    const TCHAR Before = Start > 0 ? Seg.Text[Start - 1] : 0;
    if (End == Start + 1 && Seg.Text[Start] == U' ' && Start > 0 && Before < 128 &&
        !Settings.bSegmentsMayChange)
    {
        // Kerning makes a blank's size depend on the character before it, so each ASCII character
        // has its own entry. Another segment may use another font and starts afresh.
        if (BlankSizes.SegmentIndex != SegmentIndex)
        {
            BlankSizes.SegmentIndex = SegmentIndex;
            BlankSizes.Known.reset();
        }
        if (!BlankSizes.Known[Before])
        {
            BlankSizes.Sizes[Before] = Sane(Measure.Measure(Seg.Text, Start, End, Seg.Font, true));
            BlankSizes.Known[Before] = true;
        }
        LastPiece = FMeasuredPiece{Start, End, BlankSizes.Sizes[Before]};
        return LastPiece.Size;
    }
    LastPiece = FMeasuredPiece{Start, End, Sane(Measure.Measure(Seg.Text, Start, End, Seg.Font, true))};
    return LastPiece.Size;
}

// InWidth advances the line, InSize sizes the block. They differ for a tab in LayoutTextNormal:
// measured 8 wide with a font size of 24, it adds 32 to RunningWidth but 8 to PendingWidth.
void FQuelvanDialogueMsgLayout::Accept(float InWidth, FVector2D InSize, int32 InEnd)
{
    RunningWidth += InWidth;
    PendingWidth += InSize.X;
    PendingHeight = FMath::Max(PendingHeight, InSize.Y);
    Cursor = InEnd;
}

// Turns [PendingStart, Cursor) into one block and starts the next range at Cursor. An empty range
// makes a block too, which gives its line a Position.
void FQuelvanDialogueMsgLayout::FlushPendingRange()
{
    const FQuelvanDialogueSegmentInfo& Seg = Segment();
    FQuelvanDialogueLaidOutText Text;
    Text.SegmentIndex = SegmentIndex;
    Text.Start = PendingStart;
    Text.End = Cursor;
    Text.Position = FVector2D(Pen.X, Pen.Y + Seg.PaddingMargin.Top);
    Text.Size = FVector2D(PendingWidth, PendingHeight);
    if (PendingStart > 0 && PendingStart < Cursor && PendingStart < Seg.Text.Len())
    {
        // The first piece was measured with the kerning against the character before the block; the
        // block alone is drawn without it.
        const float Kerning =
            Measure.GetKerning(Seg.Font, Seg.Text[PendingStart - 1], Seg.Text[PendingStart]);
        // A width of 50 with a kerning of -2 becomes 52.
        Text.Size.X = Sane(Text.Size.X - Sane(Kerning));
    }
    FQuelvanDialogueBlockInfo Block = Builder.MakeTextBlock(Text);
    // Making the block may have changed the segment (decorators can).
    AddBlockToLine(std::move(Block), Pen.Y + Segment().PaddingMargin.Top);
    if (Settings.bSegmentsMayChange)
    {
        LastPiece = FMeasuredPiece();
    }
    PendingStart = Cursor;
    PendingWidth = 0.f;
    PendingHeight = 0.f;
}

// The flush comes before the step over the break character, which keeps that character out of both
// blocks.
void FQuelvanDialogueMsgLayout::HandleLineBreakCharacter()
{
    FlushPendingRange();
    ++Cursor;
    PendingStart = Cursor;
    Pen.X = Settings.LineMargin.Left;
    CloseLastLine();
    AppendLine();
    RunningWidth = 0.f;
}

// Ends the line when the piece does not fit and flushes what is pending; the piece stays at Cursor
// for the caller to try again. With bForced and nothing pending, one character is taken despite
// the limit, otherwise a character wider than the line would keep the caller looping forever.
FQuelvanDialogueMsgLayout::EWrap FQuelvanDialogueMsgLayout::WrapLineIfNeeded(float InWidth, FVector2D InSize,
                                                                             bool bForced)
{
    if (Fits(InWidth))
    {
        return EWrap::Fits;
    }
    bool bTookCharacter = false;
    if (bForced && PendingStart == Cursor)
    {
        // A character that fits nowhere stays on this line, past its edge, and is consumed here once.
        PendingWidth += InSize.X;
        PendingHeight = FMath::Max(PendingHeight, InSize.Y);
        ++Cursor;
        bTookCharacter = true;
    }
    bool bAdded = false;
    if (PendingStart < Cursor)
    {
        FlushPendingRange();
        bAdded = true;
    }
    Pen.X = Settings.LineMargin.Left;
    CloseLastLine();
    // A line left empty by this wrap gives way to the new one, so no empty line stays above a broken word.
    const FQuelvanDialogueLineInfo& Last = Lines->back();
    // The first line stays, and so does one that starts a page, because removing it would lose its
    // bNewPage flag.
    if (!bAdded && Last.LineWidth == 0 && Last.DialogueBlockInfoList.empty() && !Last.bNewPage &&
        Lines->size() > 1)
    {
        Lines->pop_back();
    }
    AppendLine();
    RunningWidth = 0.f;
    return bTookCharacter ? EWrap::WrappedAfterCharacter : EWrap::Wrapped;
}

// With a limit of 100 and characters 30 wide, three go on an empty line; the fourth would reach
// 120, so the three are flushed and it is tried again on the next line.
void FQuelvanDialogueMsgLayout::BreakWordByCharacters(int32 End)
{
    while (Cursor < End)
    {
        Pen.Y = LineTop();
        const FVector2D Size = MeasurePiece(Cursor, Cursor + 1);
        UpdateLineHeight(Segment(), Size);
        if (Fits(Size.X) || WrapLineIfNeeded(Size.X, Size, true) == EWrap::Fits)
        {
            Accept(Size.X, Size, Cursor + 1);
        }
        // After a plain wrap the same character is tried again on the new line, where its width counts.
    }
}

// With a limit of 100, "Hello" at 60 and a blank at 5 reach 65; "world" at 50 does not fit, so
// "Hello " is flushed as [0, 6) and "world" is tried again on a new line.
void FQuelvanDialogueMsgLayout::LayoutTextNormal()
{
    while (true)
    {
        // Fetched again on each pass, because flushing a block may have changed the segment.
        const FString& Text = Segment().Text;
        const int32 Len = Text.Len();
        if (Cursor >= Len)
        {
            CloseLastLine();
            FlushPendingRange();
            Pen.X = Settings.LineMargin.Left + RunningWidth;
            return;
        }
        Pen.Y = LineTop();
        const TCHAR First = Text[Cursor];
        if (IsLineBreak(First))
        {
            HandleLineBreakCharacter();
            continue;
        }
        int32 End = Cursor + 1;
        if (IsWordCharacter(First) && !IsDelimiter(First))
        {
            while (End < Len && !IsDelimiter(Text[End]))
            {
                ++End;
            }
        }
        const FVector2D Size = MeasurePiece(Cursor, End);
        const float Width = First == U'\t' ? Size.X + float(Settings.BlockFontSize) : Size.X;
        // The height counts for this line even when the piece moves on to the next one.
        UpdateLineHeight(Segment(), Size);
        // A piece that opens a block and is at least as wide as the limit is broken up at once,
        // from the current line on, instead of being wrapped first.
        if (Cursor == PendingStart && Settings.MaxLineWidth - Width <= 0.f)
        {
            BreakWordByCharacters(End);
            continue;
        }
        if (Fits(Width) || WrapLineIfNeeded(Width, Size, false) == EWrap::Fits)
        {
            Accept(Width, Size, End);
            continue;
        }
        if (End - Cursor == 1 && First == U' ')
        {
            // A blank that does not fit at the end of a line is dropped.
            ++Cursor;
            // Moves along with Cursor, or the next block would begin with the dropped blank.
            PendingStart = Cursor;
        }
        else if (Width > Settings.MaxLineWidth)
        {
            BreakWordByCharacters(End);
        }
        // Otherwise the piece is tried again on the new line.
    }
}

// Each character is a piece of its own, so a word may split anywhere. Unlike in LayoutTextNormal,
// a blank that does not fit after pending text is carried to the next line. A tab advances the
// line by two font sizes, 48 for a size of 24.
void FQuelvanDialogueMsgLayout::LayoutTextBreakAll()
{
    while (Cursor < Segment().Text.Len())
    {
        Pen.Y = LineTop();
        const TCHAR Char = Segment().Text[Cursor];
        if (IsLineBreak(Char))
        {
            HandleLineBreakCharacter();
            continue;
        }
        const FVector2D Size = MeasurePiece(Cursor, Cursor + 1);
        const float Width = Char == U'\t' ? 2.f * float(Settings.BlockFontSize) : Size.X;
        UpdateLineHeight(Segment(), Size);
        if (Fits(Width) || WrapLineIfNeeded(Width, Size, true) == EWrap::Fits)
        {
            Accept(Width, Size, Cursor + 1);
        }
    }
    CloseLastLine();
    FlushPendingRange();
    Pen.X = Settings.LineMargin.Left + RunningWidth;
}

void FQuelvanDialogueMsgLayout::GrowLineHeightForRuby(FQuelvanDialogueLineInfo& InOutLine,
                                                      const FQuelvanDialogueSegmentInfo& InSeg,
                                                      const FSlateFontMeasure* InMeasure)
{
    // The ruby line is as high as its first character; an empty ruby text as high as an empty string.
    const FQuelvanDialogueRubyTextInfo& Ruby = InSeg.RubyTextInfo;
    const FSlateFontMeasure& RubyMeasure =
        InMeasure ? *InMeasure : *FSlateFontServices::Get().GetFontMeasureService();
    const float RubyHeight = RubyMeasure.Measure(*Ruby.Text, 0, 1, Ruby.Font, false).Y;
    const float RubyTop = FMath::Abs(Ruby.PaddingMargin.Top);
    const double Height = double(RubyTop) + RubyHeight;
    if (RubyTop > SMALL_NUMBER &&
        (InOutLine.MaxLineHeight < 0 || Height >= double(InOutLine.MaxLineHeight) + 1.0))
    {
        InOutLine.MaxLineHeight = FMath::Max(InOutLine.MaxLineHeight, FMath::TruncToInt(Height));
    }
}

void FQuelvanDialogueMsgLayout::BuildPages(const std::vector<FQuelvanDialogueLineInfo>& InLines,
                                           float InHeight, const FMargin& InLineMargin, int32 InBlockFontSize,
                                           std::vector<FQuelvanDialoguePageInfo>& OutPages)
{
    OutPages.clear();
    const int32 NumLines = int32(InLines.size());
    int32 Start = 0;
    float Sum = 0.f;
    int32 I = 0;
    while (I < NumLines)
    {
        const FQuelvanDialogueLineInfo& Line = InLines[size_t(I)];
        // A line taller than the page would make the difference negative; with the floor it can
        // still open a page and have its height counted.
        const float Limit = FMath::Max(InHeight - float(Line.MaxLineHeight), float(InBlockFontSize));
        // A bNewPage line comes round again after closing a page, now with Sum at 0, and has to
        // pass this test to be placed.
        if (Sum >= Limit || (Line.bNewPage && FMath::Abs(Sum) > SMALL_NUMBER))
        {
            // A page that would be empty takes this line, and the walk moves past it.
            const int32 End = I == Start ? I + 1 : I;
            OutPages.push_back(FQuelvanDialoguePageInfo{Start, End, Sum});
            Start = End;
            I = End;
            Sum = 0.f;
            continue;
        }
        Sum += (FMath::Abs(Sum) > SMALL_NUMBER ? InLineMargin.Bottom : InLineMargin.Top) +
               float(Line.MaxLineHeight);
        ++I;
    }
    // The last page, unless the walk ended right after closing one.
    if (Start < NumLines || OutPages.empty())
    {
        // No lines at all give one page, {0, 0, 0}.
        OutPages.push_back(FQuelvanDialoguePageInfo{Start, NumLines, Sum});
    }
}

// With 100 to fill and a line of 60, centring gives 20, right alignment 40 and any other setting
// 0. For a line wider than the limit the first two are negative.
float FQuelvanDialogueMsgLayout::JustificationOffset(float InMaxLineWidth, int32 InLineWidth,
                                                     ETextJustify::Type InJustify)
{
    const float Spare = InMaxLineWidth - float(InLineWidth);
    return InJustify == ETextJustify::Center ? Spare * 0.5f : InJustify == ETextJustify::Right ? Spare : 0.f;
}
