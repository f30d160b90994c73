// Hyperlink buttons behind the blocks of a link, their events and colours, reference options, and the
// decorators that see every block of a build.
#include "MsgBlockFixture.h"

#include "QuelvanDialogueMsgDecorator.h"
#include "QuelvanImage.h"

#include "media/Texture.h"
#include "object/SoftObjectPath.h"
#include "ui/Viewport.h"

namespace
{
// Colours are compared exactly, so these two must equal what the block applies to a link under the
// pointer and to one that has been clicked.
const FLinearColor Hovered(0.f, 0.f, 0.73f, 1.f);
const FLinearColor Visited(0.5f, 0.f, 0.5f, 1.f);
const FLinearColor Green(0.f, 1.f, 0.f, 1.f);

// Records what the block's five native link events report, so a test can compare their order and
// look at the details of the last one.
class HypertextTest : public MsgBlockFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the lines after it already work on Block.
        MsgBlockFixture::SetUp();
        Block->bIsDialogueMsgText = false;
        // A link that names no button class of its own gets this one. Without it such a link would
        // have no button and raise no events.
        Block->DefaultButtonStyleWidgetClass = UQuelvanButton::StaticClass();
        Block->OnHypertextClickedDelegateNative.AddLambda([this](const FQuelvanDialogueHypertextResult& R)
                                                          { Record("clicked", R); });
        Block->OnHypertextPressedDelegateNative.AddLambda([this](const FQuelvanDialogueHypertextResult& R)
                                                          { Record("pressed", R); });
        Block->OnHypertextReleasedDelegateNative.AddLambda([this](const FQuelvanDialogueHypertextResult& R)
                                                           { Record("released", R); });
        Block->OnHypertextHoveredDelegateNative.AddLambda([this](const FQuelvanDialogueHypertextResult& R)
                                                          { Record("hovered", R); });
        Block->OnHypertextUnhoveredDelegateNative.AddLambda([this](const FQuelvanDialogueHypertextResult& R)
                                                            { Record("unhovered", R); });
    }
    void Record(const char* Kind, const FQuelvanDialogueHypertextResult& R)
    {
        Events.push_back(Kind);
        // Only the latest result is kept, so a test that raises several events sees the details of
        // the final one.
        Last = R;
    }
    // Collects the blocks in reading order, so the parts of a wrapped link come first line first.
    // The pointers refer into the block's line list and mustn't be used after a rebuild or another
    // Show.
    std::vector<const FQuelvanDialogueBlockInfo*> BlocksOfSegment(int32 SegmentIndex) const
    {
        std::vector<const FQuelvanDialogueBlockInfo*> Found;
        for (const FQuelvanDialogueLineInfo& Line : Block->GetLineInfoList())
        {
            for (const FQuelvanDialogueBlockInfo& B : Line.DialogueBlockInfoList)
            {
                if (B.SegmentReferenceIndex == SegmentIndex)
                {
                    Found.push_back(&B);
                }
            }
        }
        return Found;
    }
    int32 SegmentWithText(const char* Text) const
    {
        for (size_t I = 0; I < Block->GetSegmentInfoList().size(); ++I)
        {
            // Compares the segment's whole text, which stays as written in the markup even when
            // the line breaks or a decorator changes what its blocks show.
            if (Block->GetSegmentInfoList()[I].Text == FString(Text))
            {
                return int32(I);
            }
        }
        return -1;
    }
    static FLinearColor ColorOf(const FQuelvanDialogueBlockInfo& B)
    {
        // Only for blocks that hold a text widget, since the result of the cast is used without a
        // check.
        return Cast<UQuelvanTextBlock>(B.Widget.Get())->GetColorAndOpacity().GetSpecifiedColor();
    }
    static UQuelvanButton* ButtonOf(const FQuelvanDialogueBlockInfo& B)
    {
        // Null when the block has no button, which some tests expect.
        return Cast<UQuelvanButton>(B.BackgroundButton.Get());
    }

    std::vector<std::string> Events;
    FQuelvanDialogueHypertextResult Last;
};

// Replaces the text of every block that shows "abc", before or after its widgets are made.
class UStarDecorator : public UQuelvanDialogueMsgDecorator
{
    DECLARE_UCLASS(UStarDecorator, UQuelvanDialogueMsgDecorator, "/Script/QuelvanUITests")

public:
    // The state is static because the block is given only the class and the tests never hold an
    // instance. It therefore carries over from test to test and has to be reset. The flag picks
    // which of the two hooks replaces the text.
    static inline bool bInRun = false;
    static inline int32 PreRuns = 0;
    static inline int32 Runs = 0;

protected:
    bool PreRun_Implementation(UQuelvanDialogueMsgTextBlock*, FQuelvanDialogueBlockInfo& Block,
                               FQuelvanDialogueSegmentInfo& Seg) override
    {
        ++PreRuns;
        if (!bInRun && Block.MsgText == FString("abc"))
        {
            // The widget doesn't exist yet, so changing the block's text and the segment's colour
            // here is enough for it to be created with both.
            Block.MsgText = FString("***");
            Seg.ColorAndOpacity = FSlateColor(Green);
        }
        return true;
    }
    bool Run_Implementation(UQuelvanDialogueMsgTextBlock*, FQuelvanDialogueBlockInfo& Block,
                            FQuelvanDialogueSegmentInfo&) override
    {
        ++Runs;
        if (bInRun && Block.MsgText == FString("abcdef"))
        {
            // By now the widget has been made from the old text, and this changes only the block's
            // own record of it.
            Block.MsgText = FString("***");
        }
        return true;
    }
};
} // namespace

TEST_F(HypertextTest, LinkButtonRaisesItsEventsWithTheReference)
{
    Show("<a href='?item=7'><text>Sword</text></a>");
    const int32 Seg = SegmentWithText("Sword");
    const auto Blocks = BlocksOfSegment(Seg);
    ASSERT_EQ(Blocks.size(), 1u);
    UQuelvanButton* Button = ButtonOf(*Blocks[0]);
    ASSERT_NE(Button, nullptr);
    EXPECT_EQ(Button->GetClass(), UQuelvanButton::StaticClass());
    const auto* TextSlot = Cast<UCanvasPanelSlot>(Blocks[0]->Widget->GetSlot());
    const auto* ButtonSlot = Cast<UCanvasPanelSlot>(Button->GetSlot());
    ASSERT_NE(ButtonSlot, nullptr);
    EXPECT_EQ(ButtonSlot->GetPosition(), TextSlot->GetPosition());
    // Five characters of 10 make the width of 50. The button covers exactly the text and lies one
    // step lower, so it doesn't hide the word.
    EXPECT_EQ(ButtonSlot->GetSize(), FVector2D(50.f, 20.f));
    EXPECT_EQ(ButtonSlot->GetZOrder(), TextSlot->GetZOrder() - 1);

    Button->SimulateClick();
    // The click is reported last, after the release, so a handler for it can count on the other
    // two having run.
    EXPECT_EQ(Events, (std::vector<std::string>{"pressed", "released", "clicked"}));
    EXPECT_EQ(Last.DialogueMsgTextBlock.Get(), Block.Get());
    EXPECT_EQ(Last.SegmentIndex, Seg);
    EXPECT_EQ(Last.LineIndex, 0);
    EXPECT_EQ(Last.HypertextReference, FString("?item=7"));
    ASSERT_EQ(Last.UrlEncodeMap.size(), 1u);
    EXPECT_EQ(Last.UrlEncodeMap.at(FString("item")), FString("7"));
}

TEST_F(HypertextTest, PointerReachesTheButtonThroughTheTextAbove)
{
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
    Viewport->SetViewportSize(FVector2D(560.f, 300.f));
    Block->Text = FText::FromString(FString("<text>go to </text><a href='?to=map'><text>map</text></a>"));
    Viewport->AddViewportWidgetContent(Block);
    // The pointer is tested against the geometry of the last layout, so some frames have to pass
    // before positions can be read.
    Frames(3);
    const auto Blocks = BlocksOfSegment(SegmentWithText("map"));
    ASSERT_EQ(Blocks.size(), 1u);
    const FGeometry& Geometry = Blocks[0]->Widget->GetCachedGeometry();
    // Five units in from the corner, which is within the first letter, 10 wide and 20 high.
    const FVector2D Inside = Geometry.GetAbsolutePosition() + FVector2D(5.f, 5.f);
    // The move comes before the click because hovering is raised by movement. The later move to a
    // far corner raises the unhover in the same way.
    Viewport->ProcessMouseMove(Inside);
    Viewport->ProcessClick(Inside);
    Viewport->ProcessMouseMove(FVector2D(1.f, 290.f));
    EXPECT_EQ(Events, (std::vector<std::string>{"hovered", "pressed", "released", "clicked", "unhovered"}));
    EXPECT_EQ(Last.UrlEncodeMap.at(FString("to")), FString("map"));

    // A hidden button is never hit.
    Events.clear();
    // The text above ignores the pointer, so once the button is hidden as well nothing is left at
    // this point to take the click.
    ButtonOf(*Blocks[0])->SetVisibility(ESlateVisibility::Hidden);
    Viewport->ProcessClick(Inside);
    EXPECT_TRUE(Events.empty());
    Viewport->RemoveAllViewportWidgets();
}

TEST_F(HypertextTest, WrappedLinkRecoloursAllItsParts)
{
    // 20 characters a line: the link breaks over two lines.
    Size = FVector2D(260.f, 1000.f);
    // The first text takes 14 characters and "link " brings the line to 19. "text" would make 23
    // of the 20 that fit, so it starts the second line.
    Show("<text>aaaaaaaaaaaaa </text><a href='?x=1'><text color='#FFFFFF'>link text</text></a>");
    const int32 Seg = SegmentWithText("link text");
    const auto Blocks = BlocksOfSegment(Seg);
    ASSERT_EQ(Blocks.size(), 2u);
    ASSERT_NE(ButtonOf(*Blocks[0]), ButtonOf(*Blocks[1]));
    ButtonOf(*Blocks[1])->SimulateHover();
    EXPECT_EQ(ColorOf(*Blocks[0]), Hovered);
    EXPECT_EQ(ColorOf(*Blocks[1]), Hovered);
    EXPECT_EQ(Last.LineIndex, 1);
    EXPECT_EQ(Last.BlockIndex, 0);
    ButtonOf(*Blocks[1])->SimulateUnhover();
    // Leaving an unvisited link brings back the colour from the markup, which is white here.
    EXPECT_EQ(ColorOf(*Blocks[0]), FLinearColor::White);
    ButtonOf(*Blocks[0])->SimulateClick();
    EXPECT_TRUE(Block->GetSegmentInfoList()[size_t(Seg)].bHypertextVisited);
    EXPECT_EQ(ColorOf(*Blocks[1]), Visited);
    // After a click the colour to return to is the visited one, so hovering and leaving again must
    // not restore the white.
    ButtonOf(*Blocks[0])->SimulateHover();
    ButtonOf(*Blocks[0])->SimulateUnhover();
    EXPECT_EQ(ColorOf(*Blocks[1]), Visited);

    // A rebuild forgets the visit.
    Block->RebuildDialogue();
    // The earlier pointers belong to the lines from before the rebuild, so the parts are looked up
    // anew.
    const auto Rebuilt = BlocksOfSegment(SegmentWithText("link text"));
    EXPECT_FALSE(Block->GetSegmentInfoList()[size_t(Seg)].bHypertextVisited);
    EXPECT_EQ(ColorOf(*Rebuilt[0]), FLinearColor::White);
}

TEST_F(HypertextTest, ButtonClassChoice)
{
    // The path carries the object name and the "_C" ending, while the markup below says only
    // "/Game/UI/LinkButton". The build has to complete the name to find the class.
    UClass* LinkClass = UClass::CreateRuntimeClass(FString("/Game/UI/LinkButton.LinkButton_C"),
                                                   UQuelvanButton::StaticClass());
    UClass* StyleClass = UClass::CreateRuntimeClass(FString("/Game/UI/StyleButton.StyleButton_C"),
                                                    UQuelvanButton::StaticClass());
    FQuelvanDialogueSegmentInfoStyle Boxed;
    Boxed.StyleName = FName("Boxed");
    Boxed.BackgroundButtonClass = {StyleClass};
    Block->SegmentStyleList = {Boxed};
    struct FCase
    {
        const char* Markup;
        bool bDefault;
        UClass* Expected;
    };
    // A class named by filePath comes first, then the one from the style. The default counts only
    // for a link that names no path, so a path that fails to load without a style gives no button
    // even with the default set. A style's button needs no link, and plain text gets none.
    const FCase Cases[] = {
        {"<text href='x' filePath='/Game/UI/LinkButton'>go</text>", true, LinkClass},
        {"<text href='x' filePath='/Game/UI/Missing'>go</text>", true, nullptr},
        {"<text href='x' filePath='/Game/UI/Missing' style='Boxed'>go</text>", true, StyleClass},
        {"<text href='x'>go</text>", false, nullptr},
        {"<text style='Boxed'>go</text>", false, StyleClass},
        {"<text>go</text>", true, nullptr},
    };
    for (const FCase& Case : Cases)
    {
        // Set before Show on every pass, because the choice is made while the widgets are built.
        Block->DefaultButtonStyleWidgetClass = Case.bDefault ? UQuelvanButton::StaticClass() : nullptr;
        Show(Case.Markup);
        const auto Blocks = BlocksOfSegment(SegmentWithText("go"));
        ASSERT_EQ(Blocks.size(), 1u) << Case.Markup;
        const UQuelvanButton* Button = ButtonOf(*Blocks[0]);
        EXPECT_EQ(Button ? Button->GetClass() : nullptr, Case.Expected) << Case.Markup;
    }
}

TEST_F(HypertextTest, ImageMovedToANewLineKeepsItsFirstPlace)
{
    TObjectPtr<UTexture2D> Texture = UTexture2D::CreateTransient(8, 8);
    FAssetRegistry::RegisterObject(FString("/Game/UI/Icon.Icon"), Texture);
    FQuelvanDialogueSegmentInfoStyle Icon;
    Icon.StyleName = FName("Icon");
    Icon.Texture2D = TSoftObjectPtr<UTexture2D>(FSoftObjectPath(FString("/Game/UI/Icon.Icon")));
    Block->SegmentStyleList = {Icon};
    Show("<text>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa</text>"
         "<a href='?icon=1'><img style='Icon' size='(100,20)'/></a>");
    ASSERT_GE(Block->GetLineInfoList().size(), 2u);
    const FQuelvanDialogueBlockInfo& Image = Block->GetLineInfoList()[1].DialogueBlockInfoList.at(0);
    ASSERT_TRUE(Image.Widget->IsA<UQuelvanImage>());
    UQuelvanButton* Button = ButtonOf(Image);
    ASSERT_NE(Button, nullptr);
    // The button has moved along with the image, so the pointer still finds it there.
    EXPECT_EQ(Cast<UCanvasPanelSlot>(Button->GetSlot())->GetPosition(),
              Cast<UCanvasPanelSlot>(Image.Widget->GetSlot())->GetPosition());
    Button->SimulateHover();
    EXPECT_EQ(Last.LineIndex, 0);
    EXPECT_EQ(Last.BlockIndex, 1);
    EXPECT_EQ(Cast<UQuelvanImage>(Image.Widget.Get())->GetColorAndOpacity(), Hovered);
    FAssetRegistry::Unregister(FString("/Game/UI/Icon.Icon"));
}

TEST_F(HypertextTest, HandlersDoNotRunForADeadBlock)
{
    Show("<a href='?a=1'><text>dead</text></a>");
    // A strong reference keeps the button usable after its block is marked as garbage.
    TObjectPtr<UQuelvanButton> Button = ButtonOf(*BlocksOfSegment(SegmentWithText("dead"))[0]);
    // The block's memory is still there but it no longer counts as valid. The button's click must
    // not be passed on to the listeners in that state.
    Block->MarkAsGarbage();
    Button->SimulateClick();
    EXPECT_TRUE(Events.empty());
}

TEST(HypertextReferenceTest, WidgetClassPaths)
{
    // The object name is added when it is missing, and the "_C" ending is neither doubled nor
    // dependent on case. A class name with quotes around the path is stripped. A dot that opens
    // the last part belongs to the name, so ".hidden" is repeated whole. Text without a slash
    // isn't taken for a path and comes back unchanged, as does an empty string.
    const std::pair<const char*, const char*> Cases[] = {
        {"/Game/UI/LinkButton", "/Game/UI/LinkButton.LinkButton_C"},
        {"/Game/UI/LinkButton.LinkButton", "/Game/UI/LinkButton.LinkButton_C"},
        {"/Game/UI/LinkButton.LinkButton_C", "/Game/UI/LinkButton.LinkButton_C"},
        {"/Game/UI/LinkButton_c", "/Game/UI/LinkButton.LinkButton_C"},
        {"WidgetBlueprint'/Game/UI/LinkButton.LinkButton'", "/Game/UI/LinkButton.LinkButton_C"},
        {"/Game/UI/.hidden", "/Game/UI/.hidden..hidden_C"},
        {"LinkButton", "LinkButton"},
        {"", ""},
    };
    for (const auto& [Path, Expected] : Cases)
    {
        EXPECT_EQ(UQuelvanDialogueMsgTextBlock::MakeWidgetClassPath(FString(Path)), FString(Expected))
            << Path;
    }
}

TEST(HypertextReferenceTest, OptionsOfAReference)
{
    using FPairs = std::vector<std::pair<std::string, std::string>>;
    // Options are split at "?" and then at the first "=", so "a=b=c" gives the value "b=c". Keys
    // that differ only in case are the same option, and the later one wins with its own spelling.
    // A reference that doesn't begin with "?" has no options.
    const std::pair<const char*, FPairs> Cases[] = {
        {"?id=12?mode=shop", {{"id", "12"}, {"mode", "shop"}}},
        {"?a=1?A=2", {{"A", "2"}}},
        {"?flag", {{"flag", ""}}},
        {"?a=b=c", {{"a", "b=c"}}},
        {"?a=b c", {{"a", "b c"}}},
        {"x?a=1", {}},
        {"", {}},
    };
    for (const auto& [Reference, Expected] : Cases)
    {
        const FQuelvanUrlEncodeMap Map = UQuelvanDialogueMsgTextBlock::UrlEncodeMap(FString(Reference));
        FPairs Got;
        for (const auto& [Key, Value] : Map)
        {
            // Converted to standard strings, because these compare case exactly and the test has
            // to tell "A" from "a".
            Got.emplace_back(Key.ToUtf8(), Value.ToUtf8());
        }
        // The expected pairs are written in sorted order, so the result doesn't depend on the
        // order in which the map lists its entries.
        std::sort(Got.begin(), Got.end());
        EXPECT_EQ(Got, Expected) << Reference;
    }
}

TEST_F(HypertextTest, DecoratorsSeeEveryBlockBeforeAndAfterItsWidgets)
{
    // The null entry must be skipped: it neither stops the build nor adds to the counts checked
    // below.
    Block->DecoratorClasses = {UStarDecorator::StaticClass(), nullptr};
    // Static counters may still hold the runs of an earlier build, so they are cleared right
    // before the one that is counted.
    UStarDecorator::PreRuns = UStarDecorator::Runs = 0;
    UStarDecorator::bInRun = false;
    Show("<text>abc</text><br/><text>x</text><p/><text>y</text>");
    // Found by "abc" although the block shows "***", since the decorator changed the block's text
    // and not the segment's.
    const auto Stars = BlocksOfSegment(SegmentWithText("abc"));
    ASSERT_EQ(Stars.size(), 1u);
    const auto* Widget = Cast<UQuelvanTextBlock>(Stars[0]->Widget.Get());
    EXPECT_EQ(Widget->GetText().ToString(), FString("***"));
    EXPECT_EQ(Widget->GetColorAndOpacity().GetSpecifiedColor(), Green);
    size_t NumBlocks = 0;
    for (const FQuelvanDialogueLineInfo& Line : Block->GetLineInfoList())
    {
        NumBlocks += Line.DialogueBlockInfoList.size();
    }
    // Both hooks run once for each block in the finished lines, including those that come from the
    // break and paragraph tags.
    EXPECT_EQ(UStarDecorator::PreRuns, int32(NumBlocks));
    EXPECT_EQ(UStarDecorator::Runs, int32(NumBlocks));

    // After the widgets: typing reveals the new text and the block is measured again, while a widget
    // that already shows its text keeps it.
    UStarDecorator::bInRun = true;
    Show("<text>abcdef</text>");
    const FQuelvanDialogueBlockInfo& Static = *BlocksOfSegment(SegmentWithText("abcdef"))[0];
    EXPECT_EQ(Cast<UQuelvanTextBlock>(Static.Widget.Get())->GetText().ToString(), FString("abcdef"));
    // Three characters of 10, measured from the new text. The six letters still on show would be
    // 60 wide.
    EXPECT_EQ(Static.BlockSize.X, 30.f);
    Block->bIsDialogueMsgText = true;
    Show("<text>abcdef</text>");
    // Gives the typing time to finish. It reveals from the block's text, which the decorator has
    // already replaced.
    Frames(5);
    EXPECT_EQ(Shown(), "***");
    // Set back because the flag is static and would otherwise change what the decorator does in a
    // later test.
    UStarDecorator::bInRun = false;
}
