// Line and page layout under a measurer where every character is 10 wide and 20 high. The block's
// margins are the defaults (left 30, top 10, right 30, bottom 5) and its font size is 24, so a painted
// width of 160 gives lines of 100 units: ten characters.
#include "QuelvanDialogueMsgTextBlock.h"

#include "FixedFontMeasure.h"

#include <gtest/gtest.h>

namespace
{
class LayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Block = NewObject<UQuelvanDialogueMsgTextBlock>();
        Paint(160.f, 400.f);
    }
    void TearDown() override
    {
        Block = nullptr;
        CollectGarbage();
    }

    void Paint(float Width, float Height)
    {
        Block->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(Width, Height)));
    }

    void Rebuild(const char* Markup)
    {
        Block->Text = FText::FromString(FString(Markup));
        Block->RebuildDialogue();
    }

    // Every line as its blocks' texts joined by '|'.
    std::vector<std::string> Lines(const char* Markup)
    {
        Rebuild(Markup);
        std::vector<std::string> Out;
        for (const FQuelvanDialogueLineInfo& Line : Block->GetLineInfoList())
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

    // Pages as "start-end".
    std::vector<std::string> Pages() const
    {
        std::vector<std::string> Out;
        for (const FQuelvanDialoguePageInfo& Page : Block->GetPageInfoList())
        {
            Out.push_back(std::to_string(Page.StartLineIndex) + "-" + std::to_string(Page.EndLineIndex));
        }
        return Out;
    }

    const FQuelvanDialogueLineInfo& Line(size_t Index) const { return Block->GetLineInfoList().at(Index); }
    const FQuelvanDialogueBlockInfo& BlockAt(size_t LineIndex, size_t BlockIndex) const
    {
        return Line(LineIndex).DialogueBlockInfoList.at(BlockIndex);
    }
    static FVector2D SlotPosition(const TWeakObjectPtr<UWidget>& Widget)
    {
        const UCanvasPanelSlot* S = Widget.IsValid() ? Cast<UCanvasPanelSlot>(Widget->GetSlot()) : nullptr;
        return S ? S->GetPosition() : FVector2D(-1.f, -1.f);
    }

    // Every block's text joined, line after line.
    std::string AllText() const
    {
        std::string Out;
        for (const FQuelvanDialogueLineInfo& L : Block->GetLineInfoList())
        {
            for (const FQuelvanDialogueBlockInfo& B : L.DialogueBlockInfoList)
            {
                Out += B.MsgText.ToUtf8();
            }
        }
        return Out;
    }

    FScopedFixedFontMeasure FixedMetrics;
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block;
};

using FLines = std::vector<std::string>;
} // namespace

TEST_F(LayoutTest, NormalModeWrapsBetweenWords)
{
    struct FCase
    {
        const char* Markup;
        FLines Expected;
    };
    const FCase Cases[] = {
        {"aaaa bbbb cccc", {"aaaa bbbb ", "cccc"}},
        // Two blanks fit or wrap one at a time; one that does not fit at the end of a line is dropped.
        {"aaaaaaaa&nbsp;&nbsp;bb", {"aaaaaaaa  ", "bb"}},
        {"aaaaaaaaa&nbsp;&nbsp;bb", {"aaaaaaaaa ", "bb"}},
        {"aaaaaaaaaa bb", {"aaaaaaaaaa", "bb"}},
        // A word longer than a line that follows other words starts on the next line, broken by characters.
        {"ab cdefghijklmn", {"ab ", "cdefghijkl", "mn"}},
        // As the first word of a segment that starts mid-line its first characters fill that line.
        {"<text>abcdef</text><text>ghijklmnopqr</text>", {"abcdef|ghij", "klmnopqr|"}},
        // Kana and CJK wrap between any two characters; a Latin word runs on into them up to a blank.
        {"漢字かなカナ漢字かなカナ", {"漢字かなカナ漢字かな", "カナ"}},
        {"abcdefg 漢字漢字", {"abcdefg 漢字", "漢字"}},
        {"abcdef hi漢字漢字", {"abcdef ", "hi漢字漢字"}},
        {"", {""}},
    };
    for (const FCase& C : Cases)
    {
        EXPECT_EQ(Lines(C.Markup), C.Expected) << C.Markup;
    }
    // The character that wrapped a broken word is placed again on the new line, and its width counts.
    Lines("ab cdefghijklmn");
    EXPECT_EQ(Line(1).LineWidth, 100);
    EXPECT_EQ(Line(2).LineWidth, 20);
}

TEST_F(LayoutTest, BreakAllModeWrapsBetweenAnyCharacters)
{
    Block->TextOverFlowWrapMethod = EQuelvanDialogueTextOverflowWrapMethod::BreakAll;
    EXPECT_EQ(Lines("aaaa bbbb cccc"), (FLines{"aaaa bbbb ", "cccc"}));
    EXPECT_EQ(Lines("ab cdefghijklmn"), (FLines{"ab cdefghi", "jklmn"}));
    EXPECT_EQ(Line(0).LineWidth, 100);
    EXPECT_EQ(Line(1).LineWidth, 50);
}

TEST_F(LayoutTest, TabsAreWiderThanTheirMeasure)
{
    Block->bIsRichText = false;
    Lines("a\tb");
    EXPECT_EQ(Line(0).LineWidth, 10 + 10 + 24 + 10);
    Block->TextOverFlowWrapMethod = EQuelvanDialogueTextOverflowWrapMethod::BreakAll;
    Lines("a\tb");
    EXPECT_EQ(Line(0).LineWidth, 10 + 48 + 10);
}

TEST_F(LayoutTest, LineFeedsStartLinesBelowThePreviousOne)
{
    Block->bIsRichText = false;
    EXPECT_EQ(Lines("a\nb"), (FLines{"a", "b"}));
    EXPECT_EQ(Line(0).Position.Y, 10.f);
    EXPECT_EQ(Line(0).MaxLineHeight, 20);
    // The first line's height plus the bottom margin below its top.
    EXPECT_EQ(Line(1).Position.Y, 10.f + 20.f + 5.f);

    EXPECT_EQ(Lines("a\n\nb"), (FLines{"a", "", "b"}));
    EXPECT_EQ(Line(1).MaxLineHeight, 0);
    EXPECT_EQ(Line(2).Position.Y, Line(1).Position.Y + 5.f);

    // A carriage return followed by a line feed breaks twice.
    EXPECT_EQ(Lines("a\r\nb"), (FLines{"a", "", "b"}));
}

TEST_F(LayoutTest, BreakElementsGiveLinesAsHighAsTheBlockFont)
{
    EXPECT_EQ(Lines("<text>a</text><br/><br/><text>b</text>"), (FLines{"a", "", "b|"}));
    EXPECT_EQ(Line(1).MaxLineHeight, 24);
    EXPECT_EQ(Line(1).Position, FVector2D(0.f, 10.f + 20.f + 5.f));
    EXPECT_EQ(Line(2).Position.Y, 35.f + 24.f + 5.f);
    EXPECT_EQ(SlotPosition(BlockAt(2, 0).Widget), FVector2D(30.f, 64.f));
}

TEST_F(LayoutTest, ThirtyCharacterSegmentBecomesThreeJoiningBlocks)
{
    Lines("aaaaaaaaaa bbbbbbbbbb cccccccccc");
    ASSERT_EQ(Block->GetLineInfoList().size(), 3u);
    const FString Prefix = Block->GetName();
    const char* Names[] = {".0.0.10", ".0.11.21", ".0.22.32"};
    for (size_t I = 0; I < 3; ++I)
    {
        EXPECT_EQ(BlockAt(I, 0).Name.ToString(), Prefix + FString(Names[I]));
        EXPECT_EQ(BlockAt(I, 0).SegmentReferenceIndex, 0);
    }
    // The two blanks dropped at the wraps are the only characters missing.
    EXPECT_EQ(Block->GetTextLength(), 30);
}

TEST_F(LayoutTest, PaddingMovesWidgetsAndTheLinesBelow)
{
    Lines("<text padding-top='4.5'>ab</text><br/><text>c</text>");
    EXPECT_EQ(SlotPosition(BlockAt(0, 0).Widget), FVector2D(30.f, 14.5f));
    EXPECT_EQ(Line(0).MaxLineHeight, 24);
    EXPECT_EQ(Line(1).Position.Y, 14.5f + 24.f + 5.f);
}

TEST_F(LayoutTest, RubyTextRaisesItsLine)
{
    Lines("<text ruby.text='かな'>漢字</text>");
    // The default ruby top padding is -(24) - 5.
    EXPECT_EQ(Line(0).MaxLineHeight, 29 + 20);
    const FQuelvanDialogueBlockInfo& B = BlockAt(0, 0);
    EXPECT_EQ(B.RubyText, FString("かな"));
    EXPECT_EQ(B.RubyTextBlockSize, FVector2D(20.f, 20.f));
    EXPECT_EQ(B.BlockSize, FVector2D(20.f, 40.f));
    EXPECT_EQ(SlotPosition(B.RubyTextWidget), FVector2D(30.f, 10.f - 29.f));

    // A wider ruby text is centred over its text.
    Lines("<text ruby.text='abcd'>xy</text>");
    EXPECT_EQ(SlotPosition(BlockAt(0, 0).RubyTextWidget).X, 30.f + 10.f - 20.f);
}

TEST_F(LayoutTest, EmptyRubyTextCountsAsAnEmptyString)
{
    Lines("<text ruby.text=''>ab</text>");
    // An empty string measures (0, 0), so only the ruby padding raises the line.
    EXPECT_EQ(Line(0).MaxLineHeight, 29);
    EXPECT_TRUE(BlockAt(0, 0).RubyTextWidget.IsValid());
    EXPECT_EQ(AllText(), "ab");
}

TEST_F(LayoutTest, JustificationMovesEveryWidgetOfALine)
{
    Paint(360.f, 400.f);
    struct FCase
    {
        ETextJustify::Type Justify;
        float X;
    };
    for (const FCase C : {FCase{ETextJustify::Left, 30.f}, FCase{ETextJustify::Center, 130.f},
                          FCase{ETextJustify::Right, 230.f}})
    {
        Block->Justification = C.Justify;
        Lines("<text ruby.text='r'>aaaaaaaaaa</text>");
        EXPECT_EQ(Block->GetMaxLineWidth(), 300.f);
        EXPECT_EQ(Line(0).LineWidth, 100);
        EXPECT_EQ(SlotPosition(BlockAt(0, 0).Widget).X, C.X) << int(C.Justify);
        EXPECT_EQ(SlotPosition(BlockAt(0, 0).RubyTextWidget).X, C.X + 50.f - 5.f) << int(C.Justify);
    }
}

TEST_F(LayoutTest, InlineItemsTakeTheirSlotSize)
{
    // Without a size the image takes the canvas's default slot size.
    Paint(260.f, 400.f);
    EXPECT_EQ(Lines("<text>ab</text><img/><text>cd</text>"), (FLines{"ab||cd|"}));
    EXPECT_EQ(Line(0).LineWidth, 140);
    EXPECT_EQ(Line(0).MaxLineHeight, 30);
    const FQuelvanDialogueBlockInfo& Image = BlockAt(0, 1);
    EXPECT_EQ(Image.BlockSize, FVector2D(100.f, 30.f));
    EXPECT_EQ(Image.Name.ToString(), Block->GetName() + FString(".image1"));

    // An image wider than a line goes alone to its own line and overflows it.
    Paint(160.f, 400.f);
    EXPECT_EQ(Lines("<text>ab</text><img size='(150, 20)'/><text>cd</text>"), (FLines{"ab", "", "cd|"}));
    EXPECT_EQ(Line(1).LineWidth, 150);
    EXPECT_EQ(SlotPosition(BlockAt(1, 0).Widget), FVector2D(30.f, 10.f + 20.f + 5.f));
    EXPECT_EQ(Line(2).Position.Y, 35.f + 20.f + 5.f);
}

TEST_F(LayoutTest, FlipbookThatDoesNotLoadLeavesNoGap)
{
    EXPECT_EQ(Lines("<text>ab</text><pfb filePath='/Game/Missing.Missing'/><text>cd</text>"),
              (FLines{"ab|cd|"}));
    EXPECT_EQ(Line(0).LineWidth, 40);
    EXPECT_EQ(SlotPosition(BlockAt(0, 1).Widget), FVector2D(50.f, 10.f));
    EXPECT_EQ(Block->GetChildrenCount(), 3);
}

TEST_F(LayoutTest, UnpaintedBlockLaysOutOneLinePerPage)
{
    Paint(0.f, 0.f);
    EXPECT_EQ(Lines("abcd"), (FLines{"ab", "cd"}));
    EXPECT_EQ(Block->GetMaxLineWidth(), 24.f);
    EXPECT_EQ(Pages(), (std::vector<std::string>{"0-1", "1-2"}));
}

TEST_F(LayoutTest, CharactersWiderThanALineAreEachPlacedOnce)
{
    // Lines of 5 units: every character fits nowhere and stands on a line of its own.
    Paint(0.f, 0.f);
    Block->Font.Size = 5;
    EXPECT_EQ(Lines("abc de"), (FLines{"a", "b", "c", " ", "d", "e", ""}));
    EXPECT_EQ(AllText(), "abc de");
    EXPECT_EQ(Block->GetTextLength(), 6);
    Block->TextOverFlowWrapMethod = EQuelvanDialogueTextOverflowWrapMethod::BreakAll;
    EXPECT_EQ(Lines("abc"), (FLines{"a", "b", "c", ""}));
}

TEST_F(LayoutTest, FontSizeOfZeroOrLessGivesOnePagePerLine)
{
    Paint(0.f, 0.f);
    for (int32 Size : {0, -5})
    {
        Block->Font.Size = Size;
        Lines("abc");
        EXPECT_EQ(Pages(), (std::vector<std::string>{"0-1", "1-2", "2-3", "3-4"})) << Size;
    }
}

TEST_F(LayoutTest, PagesHoldLinesWhileTheGatheredHeightLeavesRoom)
{
    Block->bIsRichText = false;
    // Each line's limit is 60 - 20: lines 0 and 1 gather 10 + 20 + 5 + 20 = 55.
    Paint(160.f, 60.f);
    Lines("a\nb\nc\nd\ne");
    EXPECT_EQ(Pages(), (std::vector<std::string>{"0-2", "2-4", "4-5"}));
    EXPECT_EQ(Block->GetPageInfoList()[0].PageHeight, 55.f);
    EXPECT_EQ(Block->GetPageInfoList()[2].PageHeight, 30.f);
}

TEST_F(LayoutTest, PageElementsStartPages)
{
    // A message that begins with a page break has a first page of only its empty first line.
    Lines("<p/><text>a</text>");
    EXPECT_EQ(Pages(), (std::vector<std::string>{"0-1", "1-2"}));
    EXPECT_TRUE(Line(1).bNewPage);

    // Two page breaks in the middle give a page holding one empty line as high as the block font.
    Lines("<text>a</text><p/><p/><text>b</text>");
    EXPECT_EQ(Pages(), (std::vector<std::string>{"0-1", "1-2", "2-3"}));
    EXPECT_EQ(Line(1).MaxLineHeight, 24);
    EXPECT_TRUE(Line(1).DialogueBlockInfoList.empty());
}

TEST_F(LayoutTest, AvailableWidthComesFromTheFirstCanvasSlotUpTheTree)
{
    TObjectPtr<UCanvasPanel> Screen = NewObject<UCanvasPanel>();
    UVerticalBox* Box = NewObject<UVerticalBox>();
    UCanvasPanelSlot* BoxSlot = Screen->AddChildToCanvas(Box);
    Box->AddChild(Block);
    BoxSlot->SetSize(FVector2D(260.f, 50.f));

    // An auto-sized slot with anchors together gives its stored width.
    BoxSlot->SetAutoSize(true);
    Lines("a");
    EXPECT_EQ(Block->GetMaxLineWidth(), 200.f);
    // Otherwise the block's own painted width counts.
    BoxSlot->SetAnchors(FAnchors(0.f, 0.f, 1.f, 0.f));
    Lines("a");
    EXPECT_EQ(Block->GetMaxLineWidth(), 100.f);
    BoxSlot->SetAnchors(FAnchors(0.f, 0.f));
    BoxSlot->SetAutoSize(false);
    Lines("a");
    EXPECT_EQ(Block->GetMaxLineWidth(), 100.f);

    // The walk starts with the block itself.
    UCanvasPanelSlot* BlockSlot = Screen->AddChildToCanvas(Block);
    BlockSlot->SetAutoSize(true);
    BlockSlot->SetSize(FVector2D(100.f, 10.f));
    Lines("a");
    EXPECT_EQ(Block->GetMaxLineWidth(), 40.f);
}

TEST_F(LayoutTest, HostileMeasurerStillEnds)
{
    // NaN widths would never fit and never wrap; they count as 0.
    FixedMetrics.Measure->CharWidth = std::numeric_limits<float>::quiet_NaN();
    Lines("abc def");
    EXPECT_EQ(AllText(), "abc def");
    FixedMetrics.Measure->CharWidth = std::numeric_limits<float>::infinity();
    Lines("abc def");
    EXPECT_EQ(AllText(), "abc def");
}
