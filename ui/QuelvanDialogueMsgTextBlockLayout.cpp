// The layout of a rebuild: segments become lines of blocks, lines become pages, and lines are justified.
#include "QuelvanDialogueMsgTextBlock.h"

#include "media/FontMeasure.h"

namespace
{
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
FVector2D Sane(FVector2D Size)
{
    return FVector2D(FMath::IsNaN(Size.X) ? 0.f : Size.X, FMath::IsNaN(Size.Y) ? 0.f : Size.Y);
}
} // namespace

float UQuelvanDialogueMsgTextBlock::FindAvailableWidth() const
{
    for (const UWidget* Widget = this; Widget; Widget = Widget->GetParent())
    {
        if (const UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(Widget->GetSlot()))
        {
            const FAnchors Anchors = CanvasSlot->GetAnchors();
            if (CanvasSlot->GetAutoSize() &&
                FMath::Abs(Anchors.Maximum.X - Anchors.Minimum.X) <= SMALL_NUMBER)
            {
                return CanvasSlot->GetSize().X;
            }
            break;
        }
    }
    return GetCachedGeometry().GetLocalSize().X;
}

float UQuelvanDialogueMsgTextBlock::GetLineTop() const
{
    if (LineInfoList.size() < 2)
    {
        return LineMargin.Top;
    }
    const FQuelvanDialogueLineInfo& Previous = LineInfoList[LineInfoList.size() - 2];
    return float(Previous.MaxLineHeight) + Previous.Position.Y + LineMargin.Bottom;
}

void UQuelvanDialogueMsgTextBlock::CloseLastLine(const FQuelvanDialogueLayoutState& State)
{
    LineInfoList.back().LineWidth = FMath::TruncToInt(State.RunningWidth);
}

FQuelvanDialogueLineInfo& UQuelvanDialogueMsgTextBlock::AppendLine()
{
    return LineInfoList.emplace_back();
}

void UQuelvanDialogueMsgTextBlock::BuildLineInfoList()
{
    ClearChildren();
    LineInfoList.clear();

    const float Width = FindAvailableWidth();
    MaxLineWidth =
        float(FMath::Max(Font.Size, FMath::TruncToInt(double(Width) - LineMargin.Left - LineMargin.Right)));

    AppendLine();
    FQuelvanDialogueLayoutState State;
    State.Pen = FVector2D(LineMargin.Left, 0.f);
    State.RunningWidth = 0.f;

    for (int32 SegIndex = 0; SegIndex < int32(SegmentInfoList.size()); ++SegIndex)
    {
        switch (SegmentInfoList[size_t(SegIndex)].SegmentType)
        {
        case EQuelvanDialogueSegmentType::Text:
            State.SegmentIndex = SegIndex;
            State.PendingStart = 0;
            State.Cursor = 0;
            State.Measure = FSlateFontServices::Get().GetFontMeasureService().get();
            if (TextOverFlowWrapMethod == EQuelvanDialogueTextOverflowWrapMethod::BreakAll)
            {
                LayoutTextBreakAll(State);
            }
            else
            {
                LayoutTextNormal(State);
            }
            break;
        case EQuelvanDialogueSegmentType::NewLine:
        case EQuelvanDialogueSegmentType::NewPage:
        {
            State.Pen.X = LineMargin.Left;
            CloseLastLine(State);
            const bool bNewPage =
                SegmentInfoList[size_t(SegIndex)].SegmentType == EQuelvanDialogueSegmentType::NewPage;
            FQuelvanDialogueLineInfo& Line = AppendLine();
            Line.MaxLineHeight = Font.Size;
            Line.bNewPage = bNewPage;
            Line.Position = FVector2D(0.f, GetLineTop());
            State.RunningWidth = 0.f;
            break;
        }
        case EQuelvanDialogueSegmentType::Image:
        case EQuelvanDialogueSegmentType::Material:
        case EQuelvanDialogueSegmentType::PaperFlipbook:
            LayoutInlineItem(State, SegIndex);
            break;
        case EQuelvanDialogueSegmentType::Invalidated:
        case EQuelvanDialogueSegmentType::HyperText:
        case EQuelvanDialogueSegmentType::Custom:
            break;
        }
    }
}

void UQuelvanDialogueMsgTextBlock::LayoutInlineItem(FQuelvanDialogueLayoutState& State, int32 InSegmentIndex)
{
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(InSegmentIndex)];
    State.Pen.Y = GetLineTop();
    FQuelvanDialogueBlockInfo Block = Seg.SegmentType == EQuelvanDialogueSegmentType::PaperFlipbook
                                          ? CreateFlipbookBlockInfo(InSegmentIndex, State.Pen)
                                          : CreateImageBlockInfo(InSegmentIndex, State.Pen);
    UWidget* Widget = Block.Widget.Get();
    UCanvasPanelSlot* CanvasSlot = Widget ? Cast<UCanvasPanelSlot>(Widget->GetSlot()) : nullptr;
    // An item without a widget on the canvas takes no place in its line.
    if (CanvasSlot)
    {
        const FVector2D Size = CanvasSlot->GetSize();
        State.RunningWidth += Size.X;
        if (MaxLineWidth < State.RunningWidth)
        {
            // The item goes alone to a new line, even when it is wider than a whole line.
            State.RunningWidth -= Size.X;
            CloseLastLine(State);
            FQuelvanDialogueLineInfo& Line = AppendLine();
            Line.LineWidth = FMath::TruncToInt(Size.X);
            State.RunningWidth = Size.X;
            const FVector2D Position(LineMargin.Left,
                                     GetLineTop() + float(FMath::TruncToInt(Seg.PaddingMargin.Top)));
            CanvasSlot->SetPosition(Position);
            PlaceHypertextButton(Block, Position);
        }
        UpdateLineHeight(LineInfoList.back(), Seg, Size);
        AddBlockToLine(std::move(Block), CanvasSlot->GetPosition().Y);
    }
    State.Pen.X = State.RunningWidth + LineMargin.Left;
}

void UQuelvanDialogueMsgTextBlock::FlushPendingRange(FQuelvanDialogueLayoutState& State)
{
    const FVector2D Pen = State.Pen;
    FQuelvanDialogueBlockInfo Block =
        CreateTextBlockInfo(State.SegmentIndex, State.PendingStart, State.Cursor, Pen);
    AddBlockToLine(std::move(Block), Pen.Y + SegmentInfoList[size_t(State.SegmentIndex)].PaddingMargin.Top);
    State.PendingStart = State.Cursor;
}

void UQuelvanDialogueMsgTextBlock::HandleLineBreakCharacter(FQuelvanDialogueLayoutState& State)
{
    FlushPendingRange(State);
    ++State.Cursor;
    State.PendingStart = State.Cursor;
    State.Pen.X = LineMargin.Left;
    CloseLastLine(State);
    AppendLine();
    State.RunningWidth = 0.f;
}

EQuelvanDialogueWrapResult UQuelvanDialogueMsgTextBlock::WrapLineIfNeeded(FQuelvanDialogueLayoutState& State,
                                                                          float InWidth, bool bForced)
{
    if (State.RunningWidth <= MaxLineWidth - InWidth)
    {
        return EQuelvanDialogueWrapResult::Fits;
    }
    bool bTookCharacter = false;
    if (bForced && State.PendingStart == State.Cursor)
    {
        // A character that fits nowhere stays on this line, past its edge, and is consumed here once.
        ++State.Cursor;
        bTookCharacter = true;
    }
    bool bAdded = false;
    if (State.PendingStart < State.Cursor)
    {
        FlushPendingRange(State);
        bAdded = true;
    }
    State.Pen.X = LineMargin.Left;
    CloseLastLine(State);
    // A line left empty by this wrap gives way to the new one, so no empty line stays above a broken word.
    const FQuelvanDialogueLineInfo& Last = LineInfoList.back();
    if (!bAdded && Last.LineWidth == 0 && Last.DialogueBlockInfoList.empty() && !Last.bNewPage &&
        LineInfoList.size() > 1)
    {
        LineInfoList.pop_back();
    }
    AppendLine();
    State.RunningWidth = 0.f;
    return bTookCharacter ? EQuelvanDialogueWrapResult::WrappedAfterCharacter
                          : EQuelvanDialogueWrapResult::Wrapped;
}

void UQuelvanDialogueMsgTextBlock::BreakWordByCharacters(FQuelvanDialogueLayoutState& State, int32 End)
{
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(State.SegmentIndex)];
    while (State.Cursor < End)
    {
        State.Pen.Y = GetLineTop();
        const FVector2D Size =
            Sane(State.Measure->Measure(Seg.Text, State.Cursor, State.Cursor + 1, Seg.Font, true));
        UpdateLineHeight(LineInfoList.back(), Seg, Size);
        const EQuelvanDialogueWrapResult Result = WrapLineIfNeeded(State, Size.X, true);
        if (Result == EQuelvanDialogueWrapResult::Fits)
        {
            State.RunningWidth += Size.X;
            ++State.Cursor;
        }
        // After a plain wrap the same character is tried again on the new line, where its width counts.
    }
}

void UQuelvanDialogueMsgTextBlock::LayoutTextNormal(FQuelvanDialogueLayoutState& State)
{
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(State.SegmentIndex)];
    const FString& Text = Seg.Text;
    const int32 Len = Text.Len();
    while (true)
    {
        if (State.Cursor >= Len)
        {
            CloseLastLine(State);
            FlushPendingRange(State);
            State.Pen.X = LineMargin.Left + State.RunningWidth;
            return;
        }
        State.Pen.Y = GetLineTop();
        const TCHAR First = Text[State.Cursor];
        if (IsLineBreak(First))
        {
            HandleLineBreakCharacter(State);
            continue;
        }
        int32 End = State.Cursor + 1;
        if (IsWordCharacter(First) && !IsDelimiter(First))
        {
            while (End < Len && !IsDelimiter(Text[End]))
            {
                ++End;
            }
        }
        const FVector2D Size = Sane(State.Measure->Measure(Text, State.Cursor, End, Seg.Font, true));
        const float Width = First == U'\t' ? Size.X + GetBlockFontSize() : Size.X;
        // The height counts for this line even when the piece moves on to the next one.
        UpdateLineHeight(LineInfoList.back(), Seg, Size);
        if (State.Cursor == State.PendingStart && MaxLineWidth - Width <= 0.f)
        {
            BreakWordByCharacters(State, End);
            continue;
        }
        if (WrapLineIfNeeded(State, Width, false) == EQuelvanDialogueWrapResult::Fits)
        {
            State.RunningWidth += Width;
            State.Cursor = End;
            continue;
        }
        if (End - State.Cursor == 1 && First == U' ')
        {
            // A blank that does not fit at the end of a line is dropped.
            ++State.Cursor;
            State.PendingStart = State.Cursor;
        }
        else if (Width > MaxLineWidth)
        {
            BreakWordByCharacters(State, End);
        }
        // Otherwise the piece is tried again on the new line.
    }
}

void UQuelvanDialogueMsgTextBlock::LayoutTextBreakAll(FQuelvanDialogueLayoutState& State)
{
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(State.SegmentIndex)];
    const FString& Text = Seg.Text;
    const int32 Len = Text.Len();
    while (State.Cursor < Len)
    {
        State.Pen.Y = GetLineTop();
        const TCHAR Char = Text[State.Cursor];
        if (IsLineBreak(Char))
        {
            HandleLineBreakCharacter(State);
            continue;
        }
        const FVector2D Size =
            Sane(State.Measure->Measure(Text, State.Cursor, State.Cursor + 1, Seg.Font, true));
        const float Width = Char == U'\t' ? 2.f * GetBlockFontSize() : Size.X;
        UpdateLineHeight(LineInfoList.back(), Seg, Size);
        if (WrapLineIfNeeded(State, Width, true) == EQuelvanDialogueWrapResult::Fits)
        {
            State.RunningWidth += Width;
            ++State.Cursor;
        }
    }
    CloseLastLine(State);
    FlushPendingRange(State);
    State.Pen.X = LineMargin.Left + State.RunningWidth;
}

void UQuelvanDialogueMsgTextBlock::UpdateLineHeight(FQuelvanDialogueLineInfo& InOutLine,
                                                    const FQuelvanDialogueSegmentInfo& InSegInfo,
                                                    FVector2D InSize)
{
    const auto Grow = [&InOutLine](double Height)
    {
        // Most pieces are no higher than the line: skip the truncation for them.
        if (InOutLine.MaxLineHeight < 0 || Height >= double(InOutLine.MaxLineHeight) + 1.0)
        {
            InOutLine.MaxLineHeight = FMath::Max(InOutLine.MaxLineHeight, FMath::TruncToInt(Height));
        }
    };
    Grow(double(FMath::Abs(InSegInfo.PaddingMargin.Top)) + InSize.Y);
    const FQuelvanDialogueRubyTextInfo& Ruby = InSegInfo.RubyTextInfo;
    if (!Ruby.Text)
    {
        return;
    }
    // The ruby line is as high as its first character; an empty ruby text as high as an empty string.
    const FSlateFontMeasure& Measure = *FSlateFontServices::Get().GetFontMeasureService();
    const float RubyHeight = Measure.Measure(*Ruby.Text, 0, 1, Ruby.Font, false).Y;
    const float RubyTop = FMath::Abs(Ruby.PaddingMargin.Top);
    if (RubyTop > SMALL_NUMBER)
    {
        Grow(double(RubyTop) + RubyHeight);
    }
}

void UQuelvanDialogueMsgTextBlock::PlaceRubyText(FVector2D InPosition, FQuelvanDialogueBlockInfo& InBlock,
                                                 const FQuelvanDialogueSegmentInfo& InSegInfo)
{
    UWidget* Ruby = InBlock.RubyTextWidget.Get();
    UCanvasPanelSlot* RubySlot = Ruby ? Cast<UCanvasPanelSlot>(Ruby->GetSlot()) : nullptr;
    if (!RubySlot)
    {
        return;
    }
    RubySlot->SetPosition(
        FVector2D(InPosition.X + InBlock.BlockSize.X / 2.f - InBlock.RubyTextBlockSize.X / 2.f,
                  InPosition.Y + InSegInfo.RubyTextInfo.PaddingMargin.Top + InSegInfo.PaddingMargin.Top));
}

void UQuelvanDialogueMsgTextBlock::BuildPageInfoList()
{
    PageInfoList.clear();
    const float Height = GetCachedGeometry().GetLocalSize().Y;
    const int32 NumLines = int32(LineInfoList.size());
    int32 Start = 0;
    float Sum = 0.f;
    int32 I = 0;
    while (I < NumLines)
    {
        const FQuelvanDialogueLineInfo& Line = LineInfoList[size_t(I)];
        const float Limit = FMath::Max(Height - float(Line.MaxLineHeight), GetBlockFontSize());
        if (Sum >= Limit || (Line.bNewPage && FMath::Abs(Sum) > SMALL_NUMBER))
        {
            // A page that would be empty takes this line, and the walk moves past it.
            const int32 End = I == Start ? I + 1 : I;
            FQuelvanDialoguePageInfo& Page = PageInfoList.emplace_back();
            Page.StartLineIndex = Start;
            Page.EndLineIndex = End;
            Page.PageHeight = Sum;
            Start = End;
            I = End;
            Sum = 0.f;
            continue;
        }
        Sum +=
            (FMath::Abs(Sum) > SMALL_NUMBER ? LineMargin.Bottom : LineMargin.Top) + float(Line.MaxLineHeight);
        ++I;
    }
    // The last page, unless the walk ended right after closing one.
    if (Start < NumLines || PageInfoList.empty())
    {
        FQuelvanDialoguePageInfo& Page = PageInfoList.emplace_back();
        Page.StartLineIndex = Start;
        Page.EndLineIndex = NumLines;
        Page.PageHeight = Sum;
    }
}

void UQuelvanDialogueMsgTextBlock::ApplyJustification()
{
    for (const FQuelvanDialogueLineInfo& Line : LineInfoList)
    {
        const float Spare = MaxLineWidth - float(Line.LineWidth);
        const float Offset = Justification == ETextJustify::Center  ? Spare * 0.5f
                             : Justification == ETextJustify::Right ? Spare
                                                                    : 0.f;
        if (Offset == 0.f)
        {
            continue;
        }
        for (const FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            for (const TWeakObjectPtr<UWidget>& Widget :
                 {Block.Widget, Block.BackgroundButton, Block.RubyTextWidget})
            {
                const UWidget* W = Widget.Get();
                if (UCanvasPanelSlot* CanvasSlot = W ? Cast<UCanvasPanelSlot>(W->GetSlot()) : nullptr)
                {
                    CanvasSlot->SetPosition(CanvasSlot->GetPosition() + FVector2D(Offset, 0.f));
                }
            }
        }
    }
}
