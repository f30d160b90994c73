// The layout stage on its own: segments to lines and pages with a builder that makes plain block records,
// no widgets. Characters are 10 wide and 20 high; lines have the default margins and 100 units.
#include "QuelvanDialogueMsgLayout.h"

#include "FixedFontMeasure.h"

#include <gtest/gtest.h>

namespace
{
// Fixed metrics that kern "AV" by -3.
class FKerningMeasure : public FFixedFontMeasure
{
protected:
    // Adds the kerning of each neighbouring pair to the fixed width. With bKerning the pair across
    // the start of the range counts too, which reads the character at Start - 1, so Start must
    // then be at least 1. For "AV" the whole range gives 20 - 3 = 17; measured in two steps, 'A'
    // gives 10 and 'V' with bKerning gives 7, the same sum.
    FVector2D MeasureChars(std::u32string_view Text, int32 Start, int32 End, const FSlateFontInfo& Font,
                           bool bKerning, float FontScale) const override
    {
        FVector2D Size = FFixedFontMeasure::MeasureChars(Text, Start, End, Font, bKerning, FontScale);
        for (int32 I = bKerning ? Start : Start + 1; I < End; ++I)
        {
            Size.X += Kerning(Font, Text[size_t(I - 1)], Text[size_t(I)], FontScale);
        }
        return Size;
    }
    // The order matters: 'V' followed by 'A' has no kerning.
    float Kerning(const FSlateFontInfo&, TCHAR Previous, TCHAR Current, float) const override
    {
        return Previous == U'A' && Current == U'V' ? -3.f : 0.f;
    }
};

// Makes each block a record of its text and size, and answers inline items with a set size.
class FRecordingBuilder : public IQuelvanDialogueLayoutBuilder
{
public:
    explicit FRecordingBuilder(const std::vector<FQuelvanDialogueSegmentInfo>& InSegments,
                               const FSlateFontMeasure& InMeasure)
        : Segments(InSegments), Measure(InMeasure)
    {
    }
    // The size is the one the layout summed up, not a new measurement, so tests can compare it
    // with the text measured on its own. End is exclusive.
    FQuelvanDialogueBlockInfo MakeTextBlock(const FQuelvanDialogueLaidOutText& InText) override
    {
        FQuelvanDialogueBlockInfo Block;
        Block.SegmentReferenceIndex = InText.SegmentIndex;
        Block.MsgText =
            Segments[size_t(InText.SegmentIndex)].Text.Mid(InText.Start, InText.End - InText.Start);
        Block.BlockSize = InText.Size;
        Positions.push_back(InText.Position);
        return Block;
    }
    // The text stays empty, so an item appears as an empty entry between the '|' marks. The size
    // is filled in even when the answer is false, and the layout must then ignore it.
    bool MakeInlineBlock(int32 InSegmentIndex, FVector2D InPen, FQuelvanDialogueBlockInfo& OutBlock,
                         FVector2D& OutSize) override
    {
        OutBlock.SegmentReferenceIndex = InSegmentIndex;
        OutSize = ItemSize;
        Positions.push_back(InPen);
        return bItemsTakePlace;
    }
    // Recorded apart from Positions, so a test can tell where an item was first offered from where
    // it went after wrapping.
    void MoveInlineBlock(FQuelvanDialogueBlockInfo&, FVector2D InPosition) override
    {
        Moves.push_back(InPosition);
    }
    // Returning the fallback unchanged keeps blocks at the height the layout chose.
    float AddingBlock(FQuelvanDialogueBlockInfo&, float FallbackY) override { return FallbackY; }
    void UpdateLineHeight(FQuelvanDialogueLineInfo& InOutLine, const FQuelvanDialogueSegmentInfo& InSeg,
                          FVector2D InSize) override
    {
        FQuelvanDialogueMsgLayout::GrowLineHeight(InOutLine, InSeg, InSize, &Measure);
    }

    // Both are references: the segments and the measurer must outlive the builder.
    const std::vector<FQuelvanDialogueSegmentInfo>& Segments;
    const FSlateFontMeasure& Measure;
    FVector2D ItemSize{30.f, 20.f};
    bool bItemsTakePlace = true;
    std::vector<FVector2D> Positions;
    std::vector<FVector2D> Moves;
};

FQuelvanDialogueSegmentInfo Segment(EQuelvanDialogueSegmentType Type, const char* Text = "")
{
    FQuelvanDialogueSegmentInfo Seg;
    Seg.SegmentType = Type;
    Seg.Text = FString(Text);
    return Seg;
}

class MsgLayoutTest : public ::testing::Test
{
protected:
    MsgLayoutTest()
    {
        Settings.MaxLineWidth = 100.f;
        Settings.LineMargin = FMargin(30.f, 10.f, 30.f, 5.f);
        Settings.BlockFontSize = 24;
    }
    // Every line as its blocks' texts joined by '|'.
    std::vector<std::string> LayOut()
    {
        // A new builder for each run starts with empty records. It is a member because tests read
        // those records after the layout object is gone. Lines, in contrast, goes in with the
        // previous run's content, which the layout has to replace.
        Builder = std::make_unique<FRecordingBuilder>(Segments, Measure);
        FQuelvanDialogueMsgLayout Layout(Segments, Settings, Measure, *Builder);
        Length = Layout.LayOut(Lines);
        std::vector<std::string> Out;
        for (const FQuelvanDialogueLineInfo& Line : Lines)
        {
            std::string Text;
            for (size_t I = 0; I < Line.DialogueBlockInfoList.size(); ++I)
            {
                Text += (I ? "|" : "") + Line.DialogueBlockInfoList[I].MsgText.ToUtf8();
            }
            Out.push_back(Text);
        }
        return Out;
    }
    // at() throws if a layout made fewer lines or blocks than a test asks for, since a failed
    // EXPECT before it does not stop the test.
    const FQuelvanDialogueBlockInfo& BlockAt(size_t L, size_t B) const
    {
        return Lines.at(L).DialogueBlockInfoList.at(B);
    }

    FKerningMeasure Measure;
    FQuelvanDialogueLayoutSettings Settings;
    std::vector<FQuelvanDialogueSegmentInfo> Segments;
    std::unique_ptr<FRecordingBuilder> Builder;
    std::vector<FQuelvanDialogueLineInfo> Lines;
    int32 Length = 0;
};

using FLines = std::vector<std::string>;
} // namespace

TEST_F(MsgLayoutTest, EveryWordIsMeasuredOnceAndBlocksSumTheirWords)
{
    Segments = {Segment(EQuelvanDialogueSegmentType::Text, "aaaa bbbb cccc")};
    EXPECT_EQ(LayOut(), (FLines{"aaaa bbbb ", "cccc"}));
    // Five pieces; "cccc" wraps and is placed on the next line with the width it was measured with.
    EXPECT_EQ(Measure.Count, 5);
    // 40 + 10 + 40 + 10 fills the 100 units exactly, so a piece that just reaches the limit still
    // fits.
    EXPECT_EQ(BlockAt(0, 0).BlockSize, FVector2D(100.f, 20.f));
    EXPECT_EQ(BlockAt(1, 0).BlockSize, FVector2D(40.f, 20.f));
    EXPECT_EQ(Length, 14);
    // The second line's top is 10 + 20 + 5 = 35: the first line's top, its height and the bottom
    // margin.
    EXPECT_EQ(Builder->Positions, (std::vector<FVector2D>{{30.f, 10.f}, {30.f, 35.f}}));
}

TEST_F(MsgLayoutTest, ABlankIsMeasuredOncePerCharacterBeforeIt)
{
    Settings.MaxLineWidth = 1000.f;
    // Of the six blanks four follow 'b', one 'a' and one 'V'. Kerning depends on the previous
    // character, so a blank's width can only be reused after the same one.
    Segments = {Segment(EQuelvanDialogueSegmentType::Text, "ab ab ab cb xa AV V")};
    const int32 Before = Measure.Count;
    EXPECT_EQ(LayOut(), (FLines{"ab ab ab cb xa AV V"}));
    // Seven words, and the blanks after 'b', 'a' and 'V' once each.
    EXPECT_EQ(Measure.Count - Before, 10);
    // Reused widths must not change the result: 19 characters less the one kerned pair give 187.
    EXPECT_EQ(BlockAt(0, 0).BlockSize, Measure.Measure(BlockAt(0, 0).MsgText, FSlateFontInfo()));

    // When making a block may change the segment, every blank is measured.
    Settings.bSegmentsMayChange = true;
    // Read again because the comparison above used the same measurer.
    const int32 Again = Measure.Count;
    EXPECT_EQ(LayOut(), (FLines{"ab ab ab cb xa AV V"}));
    EXPECT_EQ(Measure.Count - Again, 13);
}

TEST_F(MsgLayoutTest, BlockSizeIsTheBlockMeasuredAlone)
{
    // "AVA" fits in 27 units; the next block starts with the V after an A, whose kerning its sum leaves out.
    Settings.MaxLineWidth = 30.f;
    Settings.WrapMethod = EQuelvanDialogueTextOverflowWrapMethod::BreakAll;
    Segments = {Segment(EQuelvanDialogueSegmentType::Text, "AVAVAV")};
    EXPECT_EQ(LayOut(), (FLines{"AVA", "VAV"}));
    for (size_t L = 0; L < 2; ++L)
    {
        // The second block is 10 + 10 + 7 = 27. Had it kept the kerning against the 'A' that ends
        // the first line, it would be 24.
        const FQuelvanDialogueBlockInfo& B = BlockAt(L, 0);
        EXPECT_EQ(B.BlockSize, Measure.Measure(B.MsgText, FSlateFontInfo())) << L;
    }
    EXPECT_EQ(Lines[0].LineWidth, 27);
}

TEST_F(MsgLayoutTest, EmptyAndBrokenTextSizes)
{
    Segments = {Segment(EQuelvanDialogueSegmentType::Text, ""),
                Segment(EQuelvanDialogueSegmentType::Text, "abcdefghijklmn")};
    // The empty segment makes an empty block; the long word is broken by characters.
    EXPECT_EQ(LayOut(), (FLines{"|abcdefghij", "klmn"}));
    EXPECT_EQ(BlockAt(0, 0).BlockSize, FVector2D());
    EXPECT_EQ(BlockAt(0, 1).BlockSize, FVector2D(100.f, 20.f));
    EXPECT_EQ(BlockAt(1, 0).BlockSize, FVector2D(40.f, 20.f));
}

TEST_F(MsgLayoutTest, InlineItemsAskTheBuilderForTheirPlace)
{
    Segments = {Segment(EQuelvanDialogueSegmentType::Text, "ab"), Segment(EQuelvanDialogueSegmentType::Image),
                Segment(EQuelvanDialogueSegmentType::Text, "cd")};
    EXPECT_EQ(LayOut(), (FLines{"ab||cd"}));
    // 20 for "ab", 30 for the item and 20 for "cd".
    EXPECT_EQ(Lines[0].LineWidth, 70);
    EXPECT_EQ(Builder->Positions[1], FVector2D(50.f, 10.f));

    // An item wider than what is left goes alone to a new line.
    Settings.MaxLineWidth = 40.f;
    EXPECT_EQ(LayOut(), (FLines{"ab", "", "cd"}));
    // The builder is asked at the pen after "ab" first, and only its answer shows that 20 + 30
    // exceeds 40. The item is then moved to the start of the next line, where "cd" no longer fits
    // either.
    EXPECT_EQ(Builder->Moves, (std::vector<FVector2D>{{30.f, 35.f}}));
    EXPECT_EQ(Lines[1].LineWidth, 30);
}

TEST_F(MsgLayoutTest, ItemWithoutAPlaceLeavesNoGap)
{
    Segments = {Segment(EQuelvanDialogueSegmentType::Text, "ab"),
                Segment(EQuelvanDialogueSegmentType::PaperFlipbook),
                Segment(EQuelvanDialogueSegmentType::Text, "cd")};
    Builder = nullptr;
    // LayOut() would make a fresh builder that accepts items. The flag has to be set between
    // making the builder and running the layout, so the steps are repeated here.
    auto Run = [this]
    {
        Builder = std::make_unique<FRecordingBuilder>(Segments, Measure);
        Builder->bItemsTakePlace = false;
        FQuelvanDialogueMsgLayout Layout(Segments, Settings, Measure, *Builder);
        Layout.LayOut(Lines);
    };
    Run();
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_EQ(Lines[0].DialogueBlockInfoList.size(), 2u);
    // Only the two texts count: the 30 units the builder reported for the refused item are left
    // out.
    EXPECT_EQ(Lines[0].LineWidth, 40);
}

TEST_F(MsgLayoutTest, PagesAndJustification)
{
    std::vector<FQuelvanDialoguePageInfo> Pages;
    // No lines still give one page, with an empty range.
    FQuelvanDialogueMsgLayout::BuildPages({}, 100.f, Settings.LineMargin, 24, Pages);
    ASSERT_EQ(Pages.size(), 1u);
    EXPECT_EQ(Pages[0].StartLineIndex, 0);
    EXPECT_EQ(Pages[0].EndLineIndex, 0);

    std::vector<FQuelvanDialogueLineInfo> Three(3);
    for (FQuelvanDialogueLineInfo& Line : Three)
    {
        Line.MaxLineHeight = 20;
    }
    Three[2].bNewPage = true;
    // The height of 1000 is never reached, so only the flag on the third line splits the pages.
    // Pages still holds the result of the call before, which must be replaced.
    FQuelvanDialogueMsgLayout::BuildPages(Three, 1000.f, Settings.LineMargin, 24, Pages);
    ASSERT_EQ(Pages.size(), 2u);
    EXPECT_EQ(Pages[0].EndLineIndex, 2);
    // The last line of a page adds its height but no bottom margin.
    EXPECT_EQ(Pages[0].PageHeight, 10.f + 20.f + 5.f + 20.f);
    EXPECT_EQ(Pages[1].StartLineIndex, 2);

    EXPECT_EQ(FQuelvanDialogueMsgLayout::JustificationOffset(300.f, 100, ETextJustify::Left), 0.f);
    // The line leaves 300 - 100 = 200 units free; centring takes half of them, right alignment
    // all.
    EXPECT_EQ(FQuelvanDialogueMsgLayout::JustificationOffset(300.f, 100, ETextJustify::Center), 100.f);
    EXPECT_EQ(FQuelvanDialogueMsgLayout::JustificationOffset(300.f, 100, ETextJustify::Right), 200.f);
}
