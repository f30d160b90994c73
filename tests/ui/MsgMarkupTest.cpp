/*
 * Checks the single-pass reader of dialogue markup against simpler references: six replacing
 * passes for entities, the text block's own walk over a parsed XML tree for segments, and the
 * engine's Atof for numbers. The fixture keeps one block, one markup object and one segment list,
 * and its tests pass strings to Build together with the block's default segment and styles.
 * Further tests pin down what those references do not show: the nesting limit, when warnings are
 * written, and which strings and buffers are shared between segments and builds.
 */
#include "QuelvanDialogueMsgMarkup.h"
#include "QuelvanDialogueMsgTextBlock.h"

#include "xml/XmlFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// The markup's decoding as six replacing passes, one per entity in order: what the one pass must give.
FString DecodeInPasses(const FString& Text)
{
    FString Out = Text;
    // The order matters, because a pass also sees what the passes before it produced. "&amp;lt;"
    // becomes "&lt;" in the third pass and "<" in the fifth, while "&amp;nbsp;" stops at "&nbsp;"
    // because the pass for spaces is already over.
    const std::pair<const char*, const char*> Entities[] = {
        {"&nbsp;", " "}, {"&quot;", "\""}, {"&amp;", "&"}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"},
    };
    for (const auto& [Entity, Replacement] : Entities)
    {
        Out.ReplaceInline(FString(Entity), FString(Replacement));
    }
    return Out;
}

FString DecodeInOnePass(const FString& Text)
{
    FString Out;
    const std::u32string& Data = Text.GetData();
    FQuelvanDialogueMsgMarkup::AppendDecoded(Data.data(), Data.data() + Data.size(), Out.GetData());
    return Out;
}

// Every field a markup attribute or style can set, as text, so two segments compare in one line.
std::string Describe(const FQuelvanDialogueSegmentInfo& S)
{
    std::ostringstream Out;
    // Writes "unset" for an optional without a value, so that it differs from one set to an empty
    // string, which leaves only the separator.
    const auto Opt = [&Out](const auto& Value)
    {
        if (Value)
        {
            Out << *Value;
        }
        else
        {
            Out << "unset";
        }
        Out << ";";
    };
    // The separators keep neighbouring values from running together. A float written straight to a
    // stream has six significant digits by default, so a smaller difference does not show here;
    // the number test compares bits instead.
    Out << int32(S.SegmentType) << ";" << S.Text << ";" << S.ColorAndOpacity << ";" << S.Font.FontObject
        << "," << S.Font.TypefaceFontName << "," << S.Font.Size << ";" << S.ShadowOffset.X << ","
        << S.ShadowOffset.Y << ";" << S.ShadowColorAndOpacity << ";" << S.DialogueMsgSpeed << ";"
        << S.DialogueMsgWait << ";" << S.PaddingMargin.Left << "," << S.PaddingMargin.Top << ","
        << S.PaddingMargin.Right << "," << S.PaddingMargin.Bottom << ";" << S.HypertextHoveredColor << ";"
        << S.HypertextVisitedColor << ";" << S.DialogueSoundVolumeMultiplier << ","
        << S.DialogueSoundPitchMultiplier << "," << S.DialogueSoundStartTime << ";" << S.StyleInfoIndex << ","
        << S.StyleIndex << ";";
    Opt(S.FilePath);
    Opt(S.DialogueSoundPath);
    if (S.ImageSize)
    {
        Out << S.ImageSize->X << "," << S.ImageSize->Y;
    }
    Out << ";";
    Opt(S.HypertextReference);
    Opt(S.EventName);
    Out << S.EventPayload << ";";
    const FQuelvanDialogueRubyTextInfo& R = S.RubyTextInfo;
    Opt(R.Text);
    Out << R.ColorAndOpacity << ";" << R.Font.FontObject << "," << R.Font.TypefaceFontName << ","
        << R.Font.Size << ";" << R.ShadowOffset.X << "," << R.ShadowOffset.Y << ";" << R.ShadowColorAndOpacity
        << ";" << R.PaddingMargin.Left << "," << R.PaddingMargin.Top << "," << R.PaddingMargin.Right;
    return Out.str();
}

class MsgMarkupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The log is shared by the whole program, so entries of an earlier test would otherwise be
        // counted by the test on warnings.
        FLog::Clear();
        Block = NewObject<UQuelvanDialogueMsgTextBlock>();
        FQuelvanDialogueSegmentInfoStyle Big;
        Big.StyleName = FName("Big");
        Big.FontSize = {40};
        Big.HypertextReference = {FString("?from=style")};
        Big.RubyTextStyleInfo.Text = {FString("ruby")};
        Block->SegmentStyleList = {Big};
        FontX = NewObject<UFont>();
        FAssetRegistry::RegisterObject(FString("/Game/Fonts/X.X"), FontX);
    }
    void TearDown() override
    {
        // The registration would outlive the test. The block is let go before collecting, since
        // this pointer would keep it alive.
        FAssetRegistry::Unregister(FString("/Game/Fonts/X.X"));
        Block = nullptr;
        CollectGarbage();
    }

    FQuelvanDialogueMarkupSources Sources() const
    {
        return {Block->SegmentStyleList, Block->GetStyleInfoList(), Block.Get()};
    }

    // The segments the block's walk over a parsed tree of the wrapped text makes, or none when the
    // wrapped text does not parse.
    std::vector<FQuelvanDialogueSegmentInfo> BuildFromTree(const FString& Markup)
    {
        const FXmlFile Xml(FString("<text>") + Markup + FString("</text>"),
                           EConstructMethod::ConstructFromBuffer);
        if (!Xml.IsValid())
        {
            return {};
        }
        // Brings the block's list back to a known state, so it does not grow from case to case.
        Block->Text = FText::FromString(FString());
        Block->BuildSegmentInfoList();
        // The empty message leaves one segment; the walk appends after it.
        const size_t Before = Block->GetSegmentInfoList().size();
        Block->ParseXmlNodeList(Block->MakeDefaultSegmentInfo(), Xml.GetRootNode());
        const std::vector<FQuelvanDialogueSegmentInfo>& All = Block->GetSegmentInfoList();
        return std::vector<FQuelvanDialogueSegmentInfo>(All.begin() + std::ptrdiff_t(Before), All.end());
    }

    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block;
    TObjectPtr<UFont> FontX;
    // One markup object and one list serve all builds of a test, so whatever a build leaves behind
    // meets the next one. The tests on buffers and on failed builds depend on that.
    FQuelvanDialogueMsgMarkup Markup;
    std::vector<FQuelvanDialogueSegmentInfo> Segments;
};
} // namespace

TEST_F(MsgMarkupTest, DecodingInOnePassGivesWhatTheSixPassesGive)
{
    // Every string of up to four pieces from entity fragments, so every way one replacement can meet the
    // next is tried.
    const char* const Pieces[] = {"&amp;", "&AMP;", "&nbsp;", "&quot;", "&apos;", "&lt;", "&gT;",
                                  "lt;",   "apos;", "amp;",   "nbsp;",  "&",      "a",    "&nb\xC5\xBFp;"};
    // Halves such as "&" and "lt;" can join into an entity across the border of two pieces. The
    // last piece holds the long s, U+017F, whose uppercase is S, so both ways must agree on
    // whether it matches "&nbsp;" when case is ignored.
    const size_t Count = std::size(Pieces);
    size_t Tried = 0;
    for (size_t Length = 1; Length <= 4; ++Length)
    {
        std::vector<size_t> Index(Length, 0);
        while (true)
        {
            std::string Text;
            for (const size_t I : Index)
            {
                Text += Pieces[I];
            }
            const FString Input(Text);
            ASSERT_EQ(DecodeInOnePass(Input), DecodeInPasses(Input)) << Text;
            ++Tried;
            size_t Digit = 0;
            // Counts up like an odometer with the lowest digit first: a digit that reaches Count
            // returns to 0 and carries. With two digits, {13, 0} is followed by {0, 1}, and after
            // {13, 13} both wrap, Digit becomes 2 and this length is done.
            while (Digit < Length && ++Index[Digit] == Count)
            {
                Index[Digit++] = 0;
            }
            if (Digit == Length)
            {
                break;
            }
        }
    }
    // Guards against a loop that ends early: 14 + 196 + 2744 + 38416 gives 41370 strings.
    EXPECT_GT(Tried, size_t(40000));
}

TEST_F(MsgMarkupTest, OnePassGivesTheSegmentsOfTheTreeWalk)
{
    const char* const Cases[] = {
        "",
        "plain words",
        "Hello <text color='#F00'>red</text> world",
        "<text color='#FF0000'>Hello</text><text>&nbsp;world</text>",
        "<br/><br/><p/>",
        "<text style='Big'><text color='#00FF00'>x</text></text>",
        "<text style='big' fontSize='12'>a</text><text fontSize='12' style='BIG'>b</text>",
        "<text fontSize='30' fontPath='/Game/Fonts/X'>a</text><text fontPath='/Game/Fonts/X' "
        "fontSize='30'>b</text>",
        "<text font_type='Italic' font_size='12.9' shadow_color='0x00ff00' shadow_offset='[2,3]'>t</text>",
        "<text shadowOffset='(1, 2, 3)' size='{4,5}' padding-left='2' padding-right='1.5'>pad</text>",
        "<text size='7' shadowOffset=',,8,,9'>a</text><img size=' ( 1 ,2 ) ' filePath='/Game/I'/>",
        "<a href='?id=1&amp;x=2' hoveredColor='#00F' visitedColor='#0F0'><text>link</text><img/></a>",
        "<text eventName='e' eventPayload='p'><text>a</text><text eventPayload='q'>b</text></text>",
        "<text ruby.text='かぜ' ruby.color='#123' ruby.fontSize='9' ruby.padding-top='-4'>wind</text>",
        "<text ruby.shadowOffset='1,1' ruby.shadowColor='#FFFF' ruby.fontType='B' ruby.padding-left='1' "
        "ruby.padding-right='2' ruby.fontPath='/Game/Fonts/X'>r</text>",
        "<text sound='/Game/S' soundVolume='0.5' soundPitch='2' soundStartTime='1' speed='-1' "
        "wait='+.5'>s</text>",
        "<TEXT>a</TEXT><Text>b</Text><pfb/><PaperFlipBook/><mat/><IMG/><Br/><P/><other>c</other>",
        "<other color='#0F0'>in root</other><a><other>in link</other></a>",
        "<text>&amp;lt; a&amp;amp;b &AMP;gt; &#65; &unknown; & x</text>",
        "<text color='bad' speed='1e3' fontSize='abc' unknown='1'>keep</text>",
        "<text>a<!-- skipped -->b <text>c</text> d</text>",
        "<img>ignored words</img><br>also ignored</br>",
        "<text><text><text><text color='#ABCDEF'>deep</text></text></text></text>",
        "<text style='Missing'>m</text>",
        // Not well-formed, or closing the root early: the tree walk has nothing either.
        "<text>a",
        "a</text>",
        "</text><text>",
        "x</text><!-- c",
        "<a b='1'",
        "<",
        "<!-- open",
        "<text>a</TEXT",
    };
    // The tree gets the case inside a text tag, while Build gets it bare and has to treat the root
    // itself. So "a</text>" is a second closing tag after the root for the tree, and
    // "</text><text>" makes two roots; Build must refuse both although no wrapping is there to
    // see.
    for (const char* Case : Cases)
    {
        const FString Text(Case);
        const std::vector<FQuelvanDialogueSegmentInfo> Expected = BuildFromTree(Text);
        const bool bValid = Markup.Build(Text, Block->MakeDefaultSegmentInfo(), Sources(), Segments);
        // An empty list stands for "did not parse", which works because valid markup gives at
        // least the root's segment, even for an empty string. The sizes are asserted before the
        // loop indexes both lists.
        ASSERT_EQ(bValid, !Expected.empty()) << Case;
        ASSERT_EQ(Segments.size(), Expected.size()) << Case;
        for (size_t I = 0; I < Expected.size(); ++I)
        {
            EXPECT_EQ(Describe(Segments[I]), Describe(Expected[I])) << Case << ", segment " << I;
        }
    }
}

TEST_F(MsgMarkupTest, NestingLimitIsTheReadersWithTheRootCounted)
{
    const auto Nested = [](int32 Depth)
    {
        std::string Out;
        for (int32 I = 0; I < Depth; ++I)
        {
            Out += "<t>";
        }
        for (int32 I = 0; I < Depth; ++I)
        {
            Out += "</t>";
        }
        return FString(Out);
    };
    // The root takes one level, so MaxDepth - 1 tags just fit, and with a segment for each tag and
    // one for the root the list has MaxDepth entries. One tag more must fail and also empty the
    // list that this build filled.
    EXPECT_TRUE(
        Markup.Build(Nested(FXmlFile::MaxDepth - 1), Block->MakeDefaultSegmentInfo(), Sources(), Segments));
    EXPECT_EQ(Segments.size(), size_t(FXmlFile::MaxDepth));
    EXPECT_FALSE(
        Markup.Build(Nested(FXmlFile::MaxDepth), Block->MakeDefaultSegmentInfo(), Sources(), Segments));
    EXPECT_TRUE(Segments.empty());
}

TEST_F(MsgMarkupTest, MarkupThatIsNotWellFormedWritesNoWarning)
{
    // The first tag has two things to warn about, but the message breaks only at its end. Warnings
    // must therefore wait until the whole message has been read.
    const FString Broken("<text style='Missing' padding-left='5000'>a</text><text>unclosed");
    EXPECT_FALSE(Markup.Build(Broken, Block->MakeDefaultSegmentInfo(), Sources(), Segments));
    // The streamed part runs only when the check fails, so front() is not reached on an empty log.
    EXPECT_TRUE(FLog::GetEntries().empty()) << FLog::GetEntries().front().Message;

    const FString Fine("<text style='Missing' padding-left='5000'>a</text><text style='Missing'>b</text>");
    EXPECT_TRUE(Markup.Build(Fine, Block->MakeDefaultSegmentInfo(), Sources(), Segments));
    int32 StyleWarnings = 0;
    for (const FLogEntry& Entry : FLog::GetEntries())
    {
        StyleWarnings += Entry.Message.Contains(FString("can't find style name: Missing")) ? 1 : 0;
    }
    // One warning per segment that names the missing style, not one per name.
    EXPECT_EQ(StyleWarnings, 2);
    EXPECT_TRUE(FLog::Contains(FString("QuelvanUI"), FString("more than 1000")));
}

TEST_F(MsgMarkupTest, StringsAreSharedWithTheParentAndWithEqualValues)
{
    ASSERT_TRUE(Markup.Build(FString("<text eventPayload='payload' href='?a'><text>child</text>"
                                     "<text href='?a'>same</text><text href='?b'>other</text></text>"
                                     "<text href='?b'>again</text>"),
                             Block->MakeDefaultSegmentInfo(), Sources(), Segments));
    // Segments come in the order in which their tags close: the three children at 0 to 2, their
    // parent at 3, "again" at 4 and the root last.
    ASSERT_EQ(Segments.size(), size_t(6));
    const FQuelvanDialogueSegmentInfo& Parent = Segments[3];
    ASSERT_EQ(Parent.EventPayload.Get(), FString("payload"));
    for (size_t I = 0; I < 3; ++I)
    {
        // Addresses are compared, not values: an equal copy would pass a comparison of strings but
        // not this one.
        EXPECT_EQ(&Segments[I].EventPayload.Get(), &Parent.EventPayload.Get()) << I;
    }
    // Written again as the parent has it, or as the last value written for the field.
    EXPECT_EQ(&Segments[1].HypertextReference->Get(), &Parent.HypertextReference->Get());
    EXPECT_EQ(&Segments[4].HypertextReference->Get(), &Segments[2].HypertextReference->Get());
    EXPECT_EQ(*Segments[4].HypertextReference, FString("?b"));
}

TEST_F(MsgMarkupTest, ABuildOfTheSameShapeKeepsTheSegmentsTexts)
{
    const FString Message("<text color='#F00'>a longer text than fits in place</text> and the root's words");
    std::vector<const TCHAR*> First;
    std::vector<const TCHAR*> Root;
    for (int32 Build = 0; Build < 3; ++Build)
    {
        ASSERT_TRUE(Markup.Build(Message, Block->MakeDefaultSegmentInfo(), Sources(), Segments));
        ASSERT_EQ(Segments.size(), size_t(2));
        // The address of the characters shows whether a build reused the memory. The text must be
        // too long to be stored inside the string object, or the address would say nothing about
        // an allocation.
        First.push_back(Segments[0].Text.GetData().data());
        Root.push_back(Segments[1].Text.GetData().data());
    }
    EXPECT_EQ(First[1], First[0]);
    EXPECT_EQ(First[2], First[0]);
    // The root's text trades memory with the stage's buffer of words, so two buffers serve every build.
    EXPECT_EQ(Root[2], Root[0]);
    EXPECT_EQ(Segments[1].Text, FString("and the root's words"));
}

TEST_F(MsgMarkupTest, NumbersReadAsTheEnginesAtofReadsThem)
{
    const char* const Values[] = {
        "0.02",
        "-0",
        "-.5",
        "5.",
        "+3.25",
        "0.1",
        "0.3",
        "7",
        "123456789012345",
        "1234567890123456",
        "99999999999999.9",
        "0.000000000000001",
        "00000000000000000001.5",
        "3.4028235",
        ".",
        "-",
        "+",
        "340282356779733661637539395458142568448",
        "1e5",
        "1.2.3",
        "",
    };
    for (const char* Value : Values)
    {
        const FString Number(Value);
        ASSERT_TRUE(Markup.Build(FString("<text speed='") + Number + FString("'>x</text>"),
                                 Block->MakeDefaultSegmentInfo(), Sources(), Segments));
        // IsNumeric decides which values count as numbers. Where it says no, the attribute must
        // leave the segment with the block's own speed.
        const float Expected = Number.IsNumeric() ? FCString::Atof(*Number) : Block->DialogueMsgSpeed;
        const float Read = Segments[0].DialogueMsgSpeed;
        // Comparing bytes tells -0 from 0, which == takes as equal, and catches a difference in
        // the last bit.
        EXPECT_EQ(std::memcmp(&Read, &Expected, sizeof(float)), 0)
            << Value << ": " << Read << " vs " << Expected;
    }
}
