/*
 * Feeds markup strings to a dialogue text block and checks the flat list of segments it builds
 * from them. The fixture makes a new block and font before a test runs, and its helpers set the
 * text, trigger the build and hand back the list, either as it is or folded into one string. An
 * element lands in the list after its children and the root comes last, so the tests pick segments
 * by fixed index, with the first child-free element at 0. The log and the asset registry outlive a
 * single test, so set-up clears the one and tear-down takes the font back out of the other.
 */
#include "QuelvanDialogueMsgTextBlock.h"

#include "xml/XmlFile.h"

#include <gtest/gtest.h>

namespace
{
const FLinearColor Red(1.f, 0.f, 0.f, 1.f);
const FLinearColor Green(0.f, 1.f, 0.f, 1.f);

// Gives the short labels that the expected strings in the segment order test are written with. The
// label for PaperFlipbook is just "Flipbook", and a type without a case comes out as "Other", so a
// new enumerator needs a case here before a test can tell it apart.
const char* TypeName(EQuelvanDialogueSegmentType Type)
{
    switch (Type)
    {
    case EQuelvanDialogueSegmentType::Text:
        return "Text";
    case EQuelvanDialogueSegmentType::NewLine:
        return "NewLine";
    case EQuelvanDialogueSegmentType::NewPage:
        return "NewPage";
    case EQuelvanDialogueSegmentType::Image:
        return "Image";
    case EQuelvanDialogueSegmentType::PaperFlipbook:
        return "Flipbook";
    case EQuelvanDialogueSegmentType::Material:
        return "Material";
    case EQuelvanDialogueSegmentType::HyperText:
        return "HyperText";
    default:
        return "Other";
    }
}

// The order of the two styles matters: the lookup test expects Title at index 0 and Big at index 1
// of this table.
class UBigTable : public UQuelvanDialogueStyleInfo
{
    DECLARE_UCLASS(UBigTable, UQuelvanDialogueStyleInfo, "/Script/QuelvanUITests")

public:
    UBigTable()
    {
        FQuelvanDialogueSegmentInfoStyle Title;
        Title.StyleName = FName("Title");
        // Style values are lists. One entry sets the value, and a list left unfilled, like the
        // speed of Title here, sets nothing.
        Title.FontSize = {40};
        FQuelvanDialogueSegmentInfoStyle Big;
        Big.StyleName = FName("Big");
        Big.FontSize = {48};
        Big.DialogueMsgSpeed = {0.5f};
        SegmentStyleList = {Title, Big};
    }
};

// Repeats the name Title with size 50 where the other table has 40, so the font size of a segment
// shows which table the lookup stopped at.
class USecondTable : public UQuelvanDialogueStyleInfo
{
    DECLARE_UCLASS(USecondTable, UQuelvanDialogueStyleInfo, "/Script/QuelvanUITests")

public:
    USecondTable()
    {
        FQuelvanDialogueSegmentInfoStyle Title;
        Title.StyleName = FName("Title");
        Title.FontSize = {50};
        SegmentStyleList = {Title};
    }
};

// Shared fixture. GoogleTest constructs a new instance for each test, so settings a test makes on
// its block don't reach the next one.
class SegmentBuildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Tests search the log for messages, so entries left by an earlier test could satisfy them
        // by accident.
        FLog::Clear();
        Block = NewObject<UQuelvanDialogueMsgTextBlock>();
        FontX = NewObject<UFont>();
        // The full object path is the key here, while markup may name the same font as
        // /Game/Fonts/X.X, /Game/Fonts/X or Fonts/X.
        FAssetRegistry::RegisterObject(FString("/Game/Fonts/X.X"), FontX);
    }
    void TearDown() override
    {
        FAssetRegistry::Unregister(FString("/Game/Fonts/X.X"));
        // The fixture lets go of the block before collecting, otherwise its own pointer would
        // still refer to it during the collection.
        Block = nullptr;
        CollectGarbage();
    }

    // Returns a reference, not a copy. The next call rebuilds the same block, so a test that needs
    // a segment beyond that point copies it out first, and the others finish with one list before
    // they ask for the next.
    const std::vector<FQuelvanDialogueSegmentInfo>& Build(const FString& Markup)
    {
        Block->Text = FText::FromString(Markup);
        Block->BuildSegmentInfoList();
        return Block->GetSegmentInfoList();
    }

    // "Type:text" for every segment, joined by '|'.
    std::string Summary(const FString& Markup)
    {
        std::string Out;
        for (const FQuelvanDialogueSegmentInfo& Seg : Build(Markup))
        {
            // An entry holds at least its type and a colon, even with empty text, so Out is empty
            // only before the first one and the separator never leads the string.
            Out +=
                (Out.empty() ? "" : "|") + std::string(TypeName(Seg.SegmentType)) + ":" + Seg.Text.ToUtf8();
        }
        return Out;
    }

    // Only the name is set; the caller fills in the lists it wants to see applied.
    static FQuelvanDialogueSegmentInfoStyle Style(const char* Name)
    {
        FQuelvanDialogueSegmentInfoStyle S;
        S.StyleName = FName(Name);
        return S;
    }

    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block;
    TObjectPtr<UFont> FontX;
};
} // namespace

// In "<b>bold <i>it</i></b>" the inner element closes first, giving "it", then "bold", then a root
// with no text. Words directly under the root are gathered in the root segment: "Hello <text
// color='#F00'>red</text> world" yields "red" first and then "Hello world", the two outer pieces
// joined by one blank.
TEST_F(SegmentBuildTest, SegmentsComeInPostOrderWithTheRootLast)
{
    struct FCase
    {
        const char* Markup;
        const char* Segments;
    };
    // Rules the rows pin down: element names ignore case, runs of blanks, tabs and newlines shrink
    // to one blank and are trimmed at the ends, and text inside an image is dropped. Left and
    // right padding become blanks with the fraction cut off, so 1.9 adds one and 0.5 adds none.
    // Escapes that are themselves escaped are the subtle case: "&amp;lt;" ends as "<", but
    // "a&amp;amp;b" keeps one "&amp;".
    const FCase Cases[] = {
        {"", "Text:"},
        {"plain words", "Text:plain words"},
        {"<text color='#FF0000'>Hello</text><text>&nbsp;world</text>", "Text:Hello|Text: world|Text:"},
        {"Hello <text color='#F00'>red</text> world", "Text:red|Text:Hello world"},
        {"<br/><br/>", "NewLine:|NewLine:|Text:"},
        {"a<p/>b", "NewPage:|Text:a b"},
        {"<TEXT>a</TEXT><Text>b</Text>", "Text:a|Text:b|Text:"},
        {"<pfb/><PaperFlipBook/><img/><mat/>", "Flipbook:|Flipbook:|Image:|Material:|Text:"},
        {"<a href='?x=1'><text>label</text></a>", "Text:label|HyperText:|Text:"},
        {"<b>bold <i>it</i></b>", "Text:it|Text:bold|Text:"},
        {"<img>ignored</img>", "Image:|Text:"},
        {"  many   blanks\n\tand lines  ", "Text:many blanks and lines"},
        {"<text>&amp;lt;</text>", "Text:<|Text:"},
        {"<text>a&amp;amp;b</text>", "Text:a&amp;b|Text:"},
        {"<text>&QUOT;&apos;&Gt;</text>", "Text:\"'>|Text:"},
        {"Tom & Jerry > cats", "Text:Tom & Jerry > cats"},
        {"<text padding-left='2'>a</text>", "Text:  a|Text:"},
        {"<text padding-right='1.9' padding-left='0.5'>a</text>", "Text:a |Text:"},
        // Text that does not parse is shown whole, as written.
        {"<text>a", "Text:<text>a"},
        {"a</text><text>b", "Text:a</text><text>b"},
        {"<text>a</b>", "Text:<text>a</b>"},
        {"<![CDATA[x]]>", "Text:<![CDATA[x]]>"},
        {"<!-- note -->kept", "Text:kept"},
    };
    for (const FCase& C : Cases)
    {
        // EXPECT lets the loop carry on after a mismatch, so the markup is printed to tell which
        // row failed.
        EXPECT_EQ(Summary(FString(C.Markup)), C.Segments) << C.Markup;
    }
}

// Neither tags nor entities are touched in this mode, and there is no separate root: the whole
// string is one segment. With rich text on, the same input would give a text segment followed by
// an empty root.
TEST_F(SegmentBuildTest, PlainModeTakesTheTextUnchanged)
{
    Block->bIsRichText = false;
    const auto& Segs = Build(FString("<text>a &amp; b</text>"));
    ASSERT_EQ(Segs.size(), 1u);
    EXPECT_EQ(Segs[0].SegmentType, EQuelvanDialogueSegmentType::Text);
    EXPECT_EQ(Segs[0].Text, FString("<text>a &amp; b</text>"));
}

// The tags are balanced, 5000 opened and 5000 closed, so depth is the only reason for the parser
// to refuse them. The fallback must return the input in full, not a shortened form.
TEST_F(SegmentBuildTest, NestingDeeperThanTheParserAllowsIsShownAsPlainText)
{
    FString Deep;
    for (int32 I = 0; I < 5000; ++I)
    {
        Deep += FString("<text>");
    }
    Deep += FString("x");
    for (int32 I = 0; I < 5000; ++I)
    {
        Deep += FString("</text>");
    }
    const auto& Segs = Build(Deep);
    ASSERT_EQ(Segs.size(), 1u);
    EXPECT_EQ(Segs[0].Text, Deep);
}

// With no elements in the markup, the single segment is the root itself, so its values are the
// ones that elements would start from.
TEST_F(SegmentBuildTest, StartingSegmentComesFromTheBlock)
{
    Block->ColorAndOpacity = FSlateColor(Green);
    Block->Font.Size = 30;
    Block->DialogueMsgSpeed = 0.2f;
    Block->ShadowOffset = FVector2D(3.f, 4.f);
    Block->ShadowColorAndOpacity = FLinearColor(0.1f, 0.2f, 0.3f, 0.4f);
    const FQuelvanDialogueSegmentInfo Seg = Build(FString("x"))[0];
    EXPECT_EQ(Seg.ColorAndOpacity.GetSpecifiedColor(), Green);
    EXPECT_EQ(Seg.Font.Size, 30);
    EXPECT_FLOAT_EQ(Seg.DialogueMsgSpeed, 0.2f);
    EXPECT_EQ(Seg.DialogueMsgWait, 0.f);
    EXPECT_EQ(Seg.ShadowColorAndOpacity.GetSpecifiedColor(), FLinearColor(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(Seg.RubyTextInfo.Font, Block->Font);
    EXPECT_EQ(Seg.RubyTextInfo.ColorAndOpacity.GetSpecifiedColor(), Green);
    EXPECT_EQ(Seg.RubyTextInfo.ShadowOffset, FVector2D(3.f, 4.f));
    EXPECT_EQ(Seg.RubyTextInfo.PaddingMargin.Top, -35.f);
    // Ruby text is optional, and unset is a different state from an empty string.
    EXPECT_FALSE(Seg.RubyTextInfo.Text.has_value());
    // -1 stands for no style applied, since 0 is already a valid index.
    EXPECT_EQ(Seg.StyleIndex, -1);
}

TEST_F(SegmentBuildTest, BlockDefaultsAreTheEngineOnes)
{
    const UQuelvanDialogueMsgTextBlock* Defaults = GetDefault<UQuelvanDialogueMsgTextBlock>();
    EXPECT_TRUE(Defaults->bIsRichText);
    EXPECT_EQ(Defaults->Font.Size, 24);
    EXPECT_EQ(Defaults->Font.TypefaceFontName, FName("Bold"));
    // The check for null has to come first: if the font failed to load, the comparison below could
    // pass with null on both sides.
    ASSERT_NE(Defaults->Font.FontObject, nullptr);
    EXPECT_EQ(Defaults->Font.FontObject, FSoftObjectPath("/Engine/EngineFonts/Roboto").TryLoad());
    EXPECT_EQ(Defaults->ColorAndOpacity.GetSpecifiedColor(), FLinearColor::White);
    EXPECT_EQ(Defaults->ShadowOffset, FVector2D(1.f, 1.f));
    EXPECT_EQ(Defaults->LineMargin, FMargin(30.f, 10.f, 30.f, 5.f));
    EXPECT_TRUE(Defaults->bIsAutoNextDialogueMsgPage);
    EXPECT_FLOAT_EQ(Defaults->AutoNextDialogueMsgPageIntervalMax, 10.f);
}

// Most rows set an attribute on one element and inspect that element. Attribute names are accepted
// in several spellings, such as shadowOffset, shadow_offset and SHADOWOFFSET.
TEST_F(SegmentBuildTest, AttributeValuesAreReadByTheirSyntax)
{
    struct FCase
    {
        const char* Markup;
        // Receives the first segment of the list, which is the row's element and not the root.
        std::function<void(const FQuelvanDialogueSegmentInfo&)> Check;
    };
    // Colours take six hex digits with 0x, # or no prefix, or three digits that are each doubled,
    // so #F00 equals #FF0000; four digits give all zeros. For font size, 'abc' leaves the block's
    // 24, '12.9' is cut to 12 and a lone '-' reads as 0. A speed of '1e3' is not read as 1000.
    // Offsets may be bracketed, a third number is ignored, and a single number leaves the offset
    // at its default of (1, 1).
    const FCase Cases[] = {
        {"<text color='0xff0000'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ColorAndOpacity.GetSpecifiedColor(), Red); }},
        {"<text color='#FF0000'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ColorAndOpacity.GetSpecifiedColor(), Red); }},
        {"<text color='FF0000'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ColorAndOpacity.GetSpecifiedColor(), Red); }},
        {"<text color='#F00'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ColorAndOpacity.GetSpecifiedColor(), Red); }},
        {"<text color='#FF00'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ColorAndOpacity.GetSpecifiedColor(), FLinearColor(0.f, 0.f, 0.f, 0.f)); }},
        {"<text fontSize='abc'>a</text>", [](auto& S) { EXPECT_EQ(S.Font.Size, 24); }},
        {"<text fontSize='12.9'>a</text>", [](auto& S) { EXPECT_EQ(S.Font.Size, 12); }},
        {"<text font_size='-'>a</text>", [](auto& S) { EXPECT_EQ(S.Font.Size, 0); }},
        {"<text speed='1e3'>a</text>", [](auto& S) { EXPECT_FLOAT_EQ(S.DialogueMsgSpeed, 0.01f); }},
        {"<text speed='-1' wait='2.5'>a</text>",
         [](auto& S)
         {
             // A negative speed is passed through and not clamped to zero.
             EXPECT_FLOAT_EQ(S.DialogueMsgSpeed, -1.f);
             EXPECT_FLOAT_EQ(S.DialogueMsgWait, 2.5f);
         }},
        {"<text shadowOffset='(2, 3)'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ShadowOffset, FVector2D(2.f, 3.f)); }},
        {"<text shadow_offset='[2,3]'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ShadowOffset, FVector2D(2.f, 3.f)); }},
        {"<text SHADOWOFFSET='2,3,9'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ShadowOffset, FVector2D(2.f, 3.f)); }},
        {"<text shadowOffset='{7}'>a</text>",
         [](auto& S) { EXPECT_EQ(S.ShadowOffset, FVector2D(1.f, 1.f)); }},
        {"<img size='4'/>", [](auto& S) { EXPECT_FALSE(S.ImageSize.has_value()); }},
        {"<img size='(64, 32)' file_path='/Game/UI/Icon.Icon'/>",
         [](auto& S)
         {
             EXPECT_EQ(S.ImageSize, FVector2D(64.f, 32.f));
             EXPECT_EQ(S.FilePath, FString("/Game/UI/Icon.Icon"));
         }},
        {"<text sound='/Game/S.S' soundVolume='0.5' soundPitch='2' soundStartTime='1'>a</text>",
         [](auto& S)
         {
             EXPECT_EQ(S.DialogueSoundPath, FString("/Game/S.S"));
             EXPECT_FLOAT_EQ(S.DialogueSoundVolumeMultiplier, 0.5f);
             EXPECT_FLOAT_EQ(S.DialogueSoundPitchMultiplier, 2.f);
             EXPECT_FLOAT_EQ(S.DialogueSoundStartTime, 1.f);
         }},
        {"<text eventName='Shake' eventPayload='a &amp; b' href='?x=1&amp;y' unknown='z'>a</text>",
         [](auto& S)
         {
             // Entities are decoded in attribute values too, and the attribute with an unknown
             // name doesn't stop the ones beside it from being applied.
             EXPECT_EQ(S.EventName, FString("Shake"));
             EXPECT_EQ(S.EventPayload, FString("a & b"));
             EXPECT_EQ(S.HypertextReference, FString("?x=1&y"));
         }},
        {"<text hoveredColor='#00FF00' visitedColor='#FF0000' shadow_color='#F00'>a</text>",
         [](auto& S)
         {
             EXPECT_EQ(S.HypertextHoveredColor.GetSpecifiedColor(), Green);
             EXPECT_EQ(S.HypertextVisitedColor.GetSpecifiedColor(), Red);
             EXPECT_EQ(S.ShadowColorAndOpacity.GetSpecifiedColor(), Red);
         }},
        {"<text padding-top='-4' padding-left='1'>a</text>",
         [](auto& S) { EXPECT_EQ(S.PaddingMargin, FMargin(1.f, -4.f, 0.f, 0.f)); }},
        {"<text ruby.text='かな' ruby.color='#F00' ruby.shadowOffset='1,2' ruby.fontSize='10' "
         "ruby.padding-top='-3' "
         "ruby.padding-left='4' ruby.fontType='Light'>漢字</text>",
         [](auto& S)
         {
             // The ruby attributes change only the ruby part, so the main text stays as written in
             // the element.
             EXPECT_EQ(S.Text, FString("漢字"));
             EXPECT_EQ(S.RubyTextInfo.Text, FString("かな"));
             EXPECT_EQ(S.RubyTextInfo.ColorAndOpacity.GetSpecifiedColor(), Red);
             EXPECT_EQ(S.RubyTextInfo.ShadowOffset, FVector2D(1.f, 2.f));
             EXPECT_EQ(S.RubyTextInfo.Font.Size, 10);
             EXPECT_EQ(S.RubyTextInfo.Font.TypefaceFontName, FName("Light"));
             EXPECT_EQ(S.RubyTextInfo.PaddingMargin, FMargin(4.f, -3.f, 0.f, 0.f));
         }},
        // A font path keeps the block's own size and typeface and drops any outline, so its place among
        // the attributes decides the size.
        {"<text fontSize='30' fontPath='/Game/Fonts/X'>a</text>",
         [this](auto& S)
         {
             EXPECT_EQ(S.Font.FontObject, FontX.Get());
             EXPECT_EQ(S.Font.Size, 24);
             EXPECT_EQ(S.Font.TypefaceFontName, FName("Bold"));
         }},
        {"<text fontPath='Fonts/X' fontSize='30'>a</text>",
         [this](auto& S)
         {
             EXPECT_EQ(S.Font.FontObject, FontX.Get());
             EXPECT_EQ(S.Font.Size, 30);
         }},
        {"<text font_path='/Game/Fonts/Missing' fontType='Italic'>a</text>",
         [](auto& S)
         {
             // A font that can't be found leaves a null font object and not the block's font, yet
             // the typeface name after it still takes effect.
             EXPECT_EQ(S.Font.FontObject, nullptr);
             EXPECT_EQ(S.Font.TypefaceFontName, FName("Italic"));
         }},
        {"<text ruby.fontPath='/Game/Fonts/X.X'>a</text>",
         [this](auto& S) { EXPECT_EQ(S.RubyTextInfo.Font.FontObject, FontX.Get()); }},
    };
    for (const FCase& C : Cases)
    {
        // The checks run inside lambdas, so without the trace a failure would not say which markup
        // it belongs to.
        SCOPED_TRACE(C.Markup);
        const auto& Segs = Build(FString(C.Markup));
        // Expects the element plus the root. Markup that failed to parse would give one plain text
        // segment, and the check would then run against the wrong thing.
        ASSERT_GE(Segs.size(), 2u);
        C.Check(Segs[0]);
    }
}

// Inner text is at index 0, the outer element at 1 and the root at 2.
TEST_F(SegmentBuildTest, NestedElementsInheritTheirParentsValues)
{
    Block->SegmentStyleList = {Style("Big")};
    Block->SegmentStyleList[0].FontSize = {48};
    const auto& Segs = Build(FString("<text style='Big' speed='0.3'><text color='#00FF00'>x</text></text>"));
    ASSERT_EQ(Segs.size(), 3u);
    EXPECT_EQ(Segs[0].Text, FString("x"));
    EXPECT_EQ(Segs[0].Font.Size, 48);
    EXPECT_FLOAT_EQ(Segs[0].DialogueMsgSpeed, 0.3f);
    EXPECT_EQ(Segs[0].ColorAndOpacity.GetSpecifiedColor(), Green);
    // The style index is inherited along with the values, although the inner element names no
    // style itself.
    EXPECT_EQ(Segs[0].StyleIndex, 0);
    // Values flow only downwards: the child's green must not show up on its parent.
    EXPECT_EQ(Segs[1].ColorAndOpacity.GetSpecifiedColor(), FLinearColor::White);
    // An href on a container reaches the label inside it.
    const auto& Link = Build(FString("<a href='?id=3'><text>label</text></a>"));
    EXPECT_EQ(Link[0].HypertextReference, FString("?id=3"));
    // Inheriting a reference doesn't turn the label into a HyperText segment; the type still comes
    // from the element's own tag.
    EXPECT_EQ(Link[0].SegmentType, EQuelvanDialogueSegmentType::Text);
}

TEST_F(SegmentBuildTest, ChildrenShareTheStringsTheyInheritInsteadOfCopyingThem)
{
    // A long payload on a parent of many children is held once, not once per segment.
    const std::string Payload(100000, 'p');
    std::string Markup = "<a href='?h' eventName='E' eventPayload='" + Payload +
                         "' filePath='/Game/F' sound='/Game/S' ruby.text='r'>";
    for (int32 I = 0; I < 50; ++I)
    {
        Markup += "<text>c</text>";
    }
    Markup += "</a>";
    const auto& Segs = Build(FString(Markup.c_str()));
    // 50 children, then the link at index 50, then the root at 51.
    ASSERT_EQ(Segs.size(), 52u);
    const FQuelvanDialogueSegmentInfo& Parent = Segs[50];
    // Makes sure the payload arrived in full, so the address comparisons below are made on a real
    // buffer and not on empty strings.
    ASSERT_EQ(Parent.EventPayload.Len(), int32(Payload.size()));
    for (size_t I = 0; I < 50; ++I)
    {
        const FQuelvanDialogueSegmentInfo& Child = Segs[I];
        // Compares addresses, not characters: equal text in a separate buffer would fail. The
        // index is printed to show which child broke the sharing.
        EXPECT_EQ(Child.EventPayload.GetData().data(), Parent.EventPayload.GetData().data()) << I;
        EXPECT_EQ(Child.HypertextReference->GetData().data(), Parent.HypertextReference->GetData().data());
        EXPECT_EQ(Child.EventName->GetData().data(), Parent.EventName->GetData().data());
        EXPECT_EQ(Child.FilePath->GetData().data(), Parent.FilePath->GetData().data());
        EXPECT_EQ(Child.DialogueSoundPath->GetData().data(), Parent.DialogueSoundPath->GetData().data());
        EXPECT_EQ(Child.RubyTextInfo.Text->GetData().data(), Parent.RubyTextInfo.Text->GetData().data());
        EXPECT_EQ(Child.Text, FString("c"));
    }
    // A child that sets its own value has its own, and a copy of a segment reads the same.
    const auto& Own = Build(FString("<text eventPayload='a'><text eventPayload='b'>x</text></text>"));
    EXPECT_EQ(Own[0].EventPayload, FString("b"));
    EXPECT_EQ(Own[1].EventPayload, FString("a"));
    FQuelvanDialogueSegmentInfo Copy = Own[0];
    EXPECT_EQ(Copy.EventPayload, Own[0].EventPayload);
    // Assigning to the copy must replace its string and not write through a buffer that it may
    // share with the segment in the list.
    Copy.EventPayload = FString("c");
    EXPECT_EQ(Own[0].EventPayload, FString("b"));
}

// Two things decide a value here. Within a style, the last entry of a list wins; between a style
// and a plain attribute, whichever stands later in the tag wins.
TEST_F(SegmentBuildTest, AStyleSetsWhatItsListsHoldAtItsPlaceAmongTheAttributes)
{
    FQuelvanDialogueSegmentInfoStyle S = Style("Mixed");
    // Three colours in one list: the segment is expected to end up with blue, the last of them.
    S.ColorAndOpacity = {FSlateColor(Red), FSlateColor(Green), FSlateColor(FLinearColor::Blue)};
    S.Font = {FSlateFontInfo(nullptr, 11, FName("Light"))};
    S.DialogueMsgWait = {1.5f};
    S.HypertextReference = {FString("?from=style")};
    S.ImageSize = {FVector2D(5.f, 6.f)};
    S.PaddingMargin = {FMargin(0.f, 0.f, 0.f, 9.f)};
    // The main text of a style is ignored, so the element keeps "a", while the ruby text set below
    // is applied.
    S.Text = {FString("never applied")};
    S.RubyTextStyleInfo.Text = {FString("ruby")};
    FQuelvanDialogueSegmentInfoStyle Sized = S;
    Sized.StyleName = FName("Sized");
    // Added to a copy that still carries the 11 point Light font. The expected 33 and Regular show
    // that the single size and typeface lists override the whole font.
    Sized.FontSize = {33};
    Sized.TypefaceFontName = {FName("Regular")};
    Block->SegmentStyleList = {S, Sized};

    // The colour comes before the style here, so the style's blue replaces the red. The name is
    // written in lower case to show that style lookup ignores case.
    const FQuelvanDialogueSegmentInfo A = Build(FString("<text color='#F00' style='mixed'>a</text>"))[0];
    EXPECT_EQ(A.ColorAndOpacity.GetSpecifiedColor(), FLinearColor::Blue);
    EXPECT_EQ(A.Font.Size, 11);
    EXPECT_EQ(A.Font.TypefaceFontName, FName("Light"));
    EXPECT_FLOAT_EQ(A.DialogueMsgWait, 1.5f);
    EXPECT_EQ(A.HypertextReference, FString("?from=style"));
    EXPECT_EQ(A.ImageSize, FVector2D(5.f, 6.f));
    EXPECT_EQ(A.PaddingMargin.Bottom, 9.f);
    EXPECT_EQ(A.Text, FString("a"));
    EXPECT_EQ(A.RubyTextInfo.Text, FString("ruby"));
    // -1 in the table index paired with a valid style index means that the style came from the
    // block's own list.
    EXPECT_EQ(A.StyleInfoIndex, -1);
    EXPECT_EQ(A.StyleIndex, 0);

    // Same attributes in the opposite order: the colour now follows the style, and red stays.
    const FQuelvanDialogueSegmentInfo B = Build(FString("<text style='Sized' color='#F00'>b</text>"))[0];
    EXPECT_EQ(B.ColorAndOpacity.GetSpecifiedColor(), Red);
    EXPECT_EQ(B.Font.Size, 33);
    EXPECT_EQ(B.Font.TypefaceFontName, FName("Regular"));
    EXPECT_EQ(B.StyleIndex, 1);
}

// Two indices record where a style was found: the table, or -1 for the block itself, and the
// position inside it.
TEST_F(SegmentBuildTest, StylesAreFoundInTheBlockFirstThenInTableOrder)
{
    // The null entry must be skipped. Three classes go in and two instances come out, with Title
    // taken from the first table at size 40 and not from the second at 50.
    Block->StyleInfoClassList = {UBigTable::StaticClass(), nullptr, USecondTable::StaticClass()};
    const FQuelvanDialogueSegmentInfo FromTable = Build(FString("<text style='Title'>a</text>"))[0];
    EXPECT_EQ(FromTable.Font.Size, 40);
    EXPECT_EQ(FromTable.StyleInfoIndex, 0);
    EXPECT_EQ(FromTable.StyleIndex, 0);
    ASSERT_EQ(Block->GetStyleInfoList().size(), 2u);
    EXPECT_EQ(Block->GetStyleInfoList()[0]->GetOuter(), Block.Get());

    Block->SegmentStyleList = {Style("Other"), Style("Title")};
    Block->SegmentStyleList[1].FontSize = {60};
    const auto& Segs = Build(FString("<text style='Big'><text style='Title'>a</text></text>"));
    // The block's own Title at 60 now hides both tables.
    EXPECT_EQ(Segs[0].Font.Size, 60);
    // The inner element inherits table 0 from Big around it, so finding its style in the block has
    // to reset the table index as well as set the style index.
    EXPECT_EQ(Segs[0].StyleInfoIndex, -1);
    EXPECT_EQ(Segs[0].StyleIndex, 1);
    EXPECT_EQ(Segs[1].StyleInfoIndex, 0);
    EXPECT_EQ(Segs[1].StyleIndex, 1);
    // A rebuild makes fresh table instances.
    const UQuelvanDialogueStyleInfo* First = Block->GetStyleInfoList()[0];
    Build(FString("x"));
    // The old pointer is only compared, never read through, because the rebuild has replaced the
    // instance it pointed to.
    EXPECT_NE(Block->GetStyleInfoList()[0].Get(), First);
}

// A failed lookup is not fatal: the colour after the unknown style is still applied, and the build
// goes on.
TEST_F(SegmentBuildTest, UnknownStyleLeavesTheSegmentAndLogsWithoutAnOuterChain)
{
    const FQuelvanDialogueSegmentInfo Seg = Build(FString("<text style='Nope' color='#F00'>a</text>"))[0];
    EXPECT_EQ(Seg.StyleIndex, -1);
    EXPECT_EQ(Seg.ColorAndOpacity.GetSpecifiedColor(), Red);
    // The block's outer is the transient package, which has no outer.
    EXPECT_TRUE(FLog::Contains(FString("QuelvanUI"), FString("None.") + Block->GetName() +
                                                         FString(" can't find style name: Nope")));
}

TEST_F(SegmentBuildTest, PaddingFromMarkupIsCappedAtAThousandBlanks)
{
    const FQuelvanDialogueSegmentInfo Seg =
        Build(FString("<text padding-left='99999999999' padding-right='1001'>a</text>"))[0];
    // Both sides are cut to 1000, so the length is 1000 + 1 + 1000. The left value is also far
    // beyond the 32-bit integer range, and the right one is just one over the limit.
    EXPECT_EQ(Seg.Text.Len(), 2001);
    // The left blanks fill positions 0 to 999, which puts the letter at 1000.
    EXPECT_EQ(Seg.Text[1000], U'a');
    EXPECT_TRUE(FLog::Contains(FString("QuelvanUI"), FString("more than 1000")));
}
