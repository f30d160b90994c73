/*
 * Tests the XML reader by loading documents from memory, and in one case from a disk file, and
 * comparing the resulting trees with a compact text form. Dump writes that text from a node and
 * its descendants, while ExpectInvalid checks what a refused document must leave behind. Tables of
 * short documents set out which syntax is accepted, how blanks and entities are treated and what
 * is refused. Further tests cover cut-off input, depth and size limits, matching regardless of
 * case, and reuse of one file object.
 */
#include "xml/XmlFile.h"
#include "core/Paths.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
// A compact picture of a tree: tag{name=value;...}"content"[child,child]. Also checks that the
// sibling links agree with the children arrays.
std::string Dump(const FXmlNode& Node)
{
    std::string Out = Node.GetTag().ToUtf8();
    if (!Node.GetAttributes().empty())
    {
        Out += '{';
        for (size_t I = 0; I < Node.GetAttributes().size(); ++I)
        {
            const FXmlAttribute& Attribute = Node.GetAttributes()[I];
            Out += I ? ";" : "";
            Out += Attribute.GetTag().ToUtf8();
            Out += '=';
            Out += Attribute.GetValue().ToUtf8();
        }
        Out += '}';
    }
    // Content made up only of blanks ends up empty, so <t>   </t> is dumped as plain t.
    if (!Node.GetContent().IsEmpty())
    {
        Out += '"';
        Out += Node.GetContent().ToUtf8();
        Out += '"';
    }
    const auto Children = Node.GetChildrenNodes();
    const FXmlNode* Linked = Node.GetFirstChildNode();
    // Walks the array and the sibling links in step. The null check lets a chain that is too short
    // show up as a failed comparison and not as a crash.
    for (size_t I = 0; I < Children.size(); ++I, Linked = Linked ? Linked->GetNextNode() : nullptr)
    {
        EXPECT_EQ(Linked, Children[I]) << "sibling link " << I << " of " << Node.GetTag();
        Out += I ? "," : "[";
        Out += Dump(*Children[I]);
    }
    // A chain longer than the array leaves a node over here.
    EXPECT_EQ(Linked, nullptr) << "links run past the children of " << Node.GetTag();
    if (!Children.empty())
    {
        Out += ']';
    }
    return Out;
}

std::string Repeat(const std::string& Piece, int32 Count)
{
    std::string Out;
    Out.reserve(Piece.size() * size_t(Count));
    for (int32 I = 0; I < Count; ++I)
    {
        Out += Piece;
    }
    return Out;
}

// Depth counts the <d> elements only: Nested(2, "x") is <d><d>x</d></d>, and an element passed as
// Innermost adds a level.
std::string Nested(int32 Depth, const std::string& Innermost = "")
{
    return Repeat("<d>", Depth) + Innermost + Repeat("</d>", Depth);
}

// A refused document must show itself in four ways: the return value, IsValid, a missing root and
// an error text. A failed check doesn't stop the others, and each prints the document it is about.
void ExpectInvalid(const std::string& Doc)
{
    FXmlFile File;
    EXPECT_FALSE(File.LoadFile(FString(Doc), EConstructMethod::ConstructFromBuffer)) << Doc;
    EXPECT_FALSE(File.IsValid()) << Doc;
    EXPECT_EQ(File.GetRootNode(), nullptr) << Doc;
    EXPECT_FALSE(File.GetLastError().IsEmpty()) << Doc;
}
} // namespace

TEST(XmlFileTest, ParsesValidDocuments)
{
    // Left is the document, right its dump. In content, runs of blanks shrink to one, the ends are
    // trimmed, and a child or a comment between two texts counts as a blank: a<b/>b gives "a b".
    // The control character \x01 is treated as a blank too, while \x7F and the no-break space
    // stay. Attribute values keep their blanks. Some literals are split in two because a b right
    // after \x01 would be read as part of the hex number.
    const std::pair<const char*, const char*> Cases[] = {
        {"<text>Hello <b>red</b>  world\n</text>", "text\"Hello world\"[b\"red\"]"},
        {"<br/>", "br"},
        {"<pfb/>", "pfb"},
        {"<img filePath='/Game/UI/Icon.Icon'/>", "img{filePath=/Game/UI/Icon.Icon}"},
        {"<a href=\"?a=b c\">x</a>", "a{href=?a=b c}\"x\""},
        {"<a v='1 / 2 > 0 < 3'/>", "a{v=1 / 2 > 0 < 3}"},
        {"<a v='  two  blanks\tand tab '/>", "a{v=  two  blanks\tand tab }"},
        {"<a  x = '1'\n\ty=\"2\"  >t</a \n >", "a{x=1;y=2}\"t\""},
        {"<a x='1' />", "a{x=1}"},
        {"<a x='1'y='2'/>", "a{x=1;y=2}"},
        {"<a x=\"it's\" y='say \"hi\"'/>", "a{x=it's;y=say \"hi\"}"},
        {"<a x='' y=\"\"/>", "a{x=;y=}"},
        {"<a x='1' X='2' x='3'/>", "a{x=1;X=2;x=3}"},
        {"<Text>a</text>", "Text\"a\""},
        {"<TEXT><B>b</b></tExt>", "TEXT[B\"b\"]"},
        {"<Тег>т</тЕГ>", "Тег\"т\""},
        {"<t>Tom & Jerry > all</t>", "t\"Tom & Jerry > all\""},
        {"<t>&amp;amp; &lt;b&gt; &#65;</t>", "t\"&amp;amp; &lt;b&gt; &#65;\""},
        {"<t>it's \"x\" = y / z</t>", "t\"it's \"x\" = y / z\""},
        {"<t>\n  a \t\r\n b  </t>", "t\"a b\""},
        {"<t>a\x01"
         "b\x7F</t>",
         "t\"a b\x7F\""},
        {"<t>a\xC2\xA0"
         "b h\xC3\xA9llo</t>",
         "t\"a\xC2\xA0"
         "b h\xC3\xA9llo\""},
        {"<t>a<b>b<c>c</c>d</b>e</t>", "t\"a e\"[b\"b d\"[c\"c\"]]"},
        {"<t>a<b/>b</t>", "t\"a b\"[b]"},
        {"<t>   </t>", "t"},
        {"<t><a/><b></b><c/></t>", "t[a,b,c]"},
        {"<a-b.c:d_1/>", "a-b.c:d_1"},
        {"  \n<t/>\r\n\t ", "t"},
        {"\xEF\xBB\xBF<t/>", "t"},
        {"<!-- lead --><t>a<!-- <b> & -- --> b<!---->c</t><!-- tail -->", "t\"a b c\""},
        {"<t><!--x--><u/><!--y--></t>", "t[u]"},
    };
    for (const auto& [Doc, Expected] : Cases)
    {
        FXmlFile File(FString(Doc), EConstructMethod::ConstructFromBuffer);
        // Has to stop the test on failure, since the root dereferenced below would be null.
        ASSERT_TRUE(File.IsValid()) << Doc << ": " << File.GetLastError();
        EXPECT_TRUE(File.GetLastError().IsEmpty()) << Doc;
        EXPECT_EQ(Dump(*File.GetRootNode()), Expected) << Doc;
    }
}

TEST(XmlFileTest, DecodesEntitiesInAttributeValuesOnly)
{
    // Decoding makes a single pass, so &amp;amp; gives &amp; and not &. Names and the x of hex
    // numbers must be in lower case. Numbers that stand for no character remain as written: zero,
    // surrogates such as 57343 (DFFF), and those above 1114111 (10FFFF). Very long numbers must
    // not wrap round into a valid one.
    const std::pair<const char*, const char*> Cases[] = {
        {"&amp;", "&"},
        {"&lt;&gt;&quot;&apos;", "<>\"'"},
        {"&amp;amp;", "&amp;"},
        {"&&amp;", "&&"},
        {"&#65;&#x42;&#x6a;&#x6A;", "ABjj"},
        {"&#0065;&#x00041;", "AA"},
        {"&#x1F600;&#1114111;", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {"Tom & Jerry", "Tom & Jerry"},
        {"&nbsp;&AMP;&Amp;", "&nbsp;&AMP;&Amp;"},
        {"&amp &lt", "&amp &lt"},
        {"&#; &#x; &#a; &#xG;", "&#; &#x; &#a; &#xG;"},
        {"&#X41;", "&#X41;"},
        {"&#6 5;", "&#6 5;"},
        {"&#0;&#x0;", "&#0;&#x0;"},
        {"&#xD800;&#57343;", "&#xD800;&#57343;"},
        {"&#x110000;&#1114112;", "&#x110000;&#1114112;"},
        {"&#99999999999999999999999;&#xFFFFFFFFFFFF41;", "&#99999999999999999999999;&#xFFFFFFFFFFFF41;"},
        {"&#65", "&#65"},
        {"&", "&"},
        {"&#x41;&", "A&"},
    };
    for (const auto& [Raw, Decoded] : Cases)
    {
        // The same text serves as value and as content. A new row must therefore hold no double
        // quote or <, which would end the value or open a tag, and no leading, trailing or doubled
        // blanks, which content would lose.
        const std::string Doc = std::string("<a v=\"") + Raw + "\">" + Raw + "</a>";
        FXmlFile File(FString(Doc), EConstructMethod::ConstructFromBuffer);
        ASSERT_TRUE(File.IsValid()) << Doc << ": " << File.GetLastError();
        EXPECT_EQ(File.GetRootNode()->GetAttribute(FString("v")).ToUtf8(), Decoded) << Raw;
        EXPECT_EQ(File.GetRootNode()->GetContent().ToUtf8(), Raw) << "content must stay as written";
    }
}

TEST(XmlFileTest, RejectsInvalidDocuments)
{
    // The rows cover input without an element, text or a second element outside the root, wrong
    // nesting, blanks in the wrong place inside a tag, broken attributes, and the constructs that
    // are not supported: CDATA, processing instructions and DOCTYPE. <!--> is not a whole comment,
    // whereas the table of valid documents has <!---->, the shortest one.
    const char* const Cases[] = {
        "",
        "   \n",
        "<!-- only a comment -->",
        "text",
        "x<t/>",
        "<t/>x",
        "<t/><u/>",
        "<t></t><t></t>",
        "<text>a",
        "<a><b></a></b>",
        "<a></b>",
        "</a>",
        "<a/></a>",
        "<a></a></a>",
        "<a>x</ab>",
        "<ab>x</a>",
        "< a/>",
        "<a></ a>",
        "<a>< /a>",
        "<a b/>",
        "<a b c='1'/>",
        "<a b=c/>",
        "<a b=/>",
        "<a b='1/>",
        "<a b=\"1'/>",
        "<a ='1'/>",
        "<a b='1'='2'/>",
        "<a/ >",
        "<a / >",
        "<a b='1'<c/>",
        "<a>x < y</a>",
        "<a>a<</a>",
        "<a><></a>",
        "<a></></a>",
        "<>",
        "<a><![CDATA[x]]></a>",
        "<?xml version='1.0'?><a/>",
        "<a/><?pi?>",
        "<a><?pi?></a>",
        "<!DOCTYPE a><a/>",
        "<a><!x></a>",
        "<a><!- x --></a>",
        "<a><!-- x </a>",
        "<!-- x -- ><a/>",
        "<!--><a/>",
        "<a/><!-- x",
    };
    for (const char* Doc : Cases)
    {
        ExpectInvalid(Doc);
    }
}

TEST(XmlFileTest, RejectsEveryTruncation)
{
    // Holds a comment, both kinds of quotes, entities, a nested and an empty element, and blanks
    // in the end tag, so the cuts fall inside each of them.
    const std::string Doc = "<!-- c --><text a='1' b=\"&amp;\">Hi <b>x</b><br/> there &#65;</text  >";
    // The whole text has to load, or the failures below would say nothing about the cut.
    ASSERT_TRUE(FXmlFile(FString(Doc), EConstructMethod::ConstructFromBuffer).IsValid());
    // Starts with the empty string and stops one short of the full length, so the valid document
    // itself is not among the cuts.
    for (size_t Length = 0; Length < Doc.size(); ++Length)
    {
        ExpectInvalid(Doc.substr(0, Length));
    }
}

TEST(XmlFileTest, LimitsNestingDepth)
{
    // The root counts as level 1, and an empty element takes a level like any other. That is why
    // <e/> fits inside MaxDepth - 1 elements but not inside MaxDepth. Documents 100000 levels deep
    // must fail with an error and not exhaust the stack.
    const std::pair<std::string, bool> Cases[] = {
        {Nested(FXmlFile::MaxDepth), true},
        {Nested(FXmlFile::MaxDepth - 1, "<e/>"), true},
        {Nested(FXmlFile::MaxDepth + 1), false},
        {Nested(FXmlFile::MaxDepth, "<e/>"), false},
        {Nested(100000), false},
        {Repeat("<d>", 100000), false},
    };
    for (const auto& [Doc, bValid] : Cases)
    {
        FXmlFile File(FString(Doc), EConstructMethod::ConstructFromBuffer);
        // Prints the length, since the longest of these documents would flood the output.
        EXPECT_EQ(File.IsValid(), bValid) << Doc.size() << " characters: " << File.GetLastError();
    }

    FXmlFile Deepest(FString(Nested(FXmlFile::MaxDepth, "x")), EConstructMethod::ConstructFromBuffer);
    const FXmlNode* Node = Deepest.GetRootNode();
    int32 Depth = 0;
    // Follows first children to the innermost element and counts the steps. The steps are one
    // fewer than the levels, hence the + 1 below.
    for (; Node && Node->GetFirstChildNode(); Node = Node->GetFirstChildNode())
    {
        ++Depth;
    }
    ASSERT_NE(Node, nullptr);
    EXPECT_EQ(Depth + 1, FXmlFile::MaxDepth);
    EXPECT_EQ(Node->GetContent(), FString("x"));
}

TEST(XmlFileTest, HandlesManySiblings)
{
    // Siblings don't add to the depth, so the nesting limit must not affect them, however many
    // there are.
    const int32 Count = 100000;
    FXmlFile File(FString("<t>" + Repeat("<i a='1'>w</i>", Count) + "</t>"),
                  EConstructMethod::ConstructFromBuffer);
    ASSERT_TRUE(File.IsValid()) << File.GetLastError();
    ASSERT_EQ(File.GetRootNode()->GetChildrenNodes().size(), size_t(Count));
    int32 Linked = 0;
    // Counts along the links alone, which have to reach the same children as the array.
    for (const FXmlNode* Node = File.GetRootNode()->GetFirstChildNode(); Node; Node = Node->GetNextNode())
    {
        ++Linked;
    }
    EXPECT_EQ(Linked, Count);
}

TEST(XmlFileTest, LooksUpChildrenAndAttributesIgnoringCase)
{
    FXmlFile File(FString("<t Size='1' size='2'><Item n='a'/><item n='b'/><Other/></t>"),
                  EConstructMethod::ConstructFromBuffer);
    ASSERT_TRUE(File.IsValid()) << File.GetLastError();
    const FXmlNode* Root = File.GetRootNode();
    // Size and size are both kept as attributes, and a lookup gives the first that matches in
    // document order.
    EXPECT_EQ(Root->GetAttribute(FString("SIZE")), FString("1"));
    // A missing attribute reads as an empty string, just like one written as x=''.
    EXPECT_EQ(Root->GetAttribute(FString("missing")), FString());
    ASSERT_NE(Root->FindChildNode(FString("ITEM")), nullptr);
    EXPECT_EQ(Root->FindChildNode(FString("ITEM"))->GetAttribute(FString("n")), FString("a"));
    EXPECT_EQ(Root->FindChildNode(FString("other")), Root->GetChildrenNodes()[2]);
    // The whole name has to match; the beginning of one is not enough.
    EXPECT_EQ(Root->FindChildNode(FString("Ite")), nullptr);
    EXPECT_EQ(Root->GetChildrenNodes()[2]->GetFirstChildNode(), nullptr);
}

TEST(XmlFileTest, EndTagsMatchStartTagsInAnyCaseOfAnyScript)
{
    for (const char* Doc : {"<ÿ>x</Ÿ>", "<Σ>x</ς>", "<Ά>x</ά>", "<Ā>x</ā>", "<text>a<TEXT>b</text></Text>",
                            "<ꭰ>x</Ꭰ>", "<\u212A>x</k>"})
    {
        FXmlFile File(FString(Doc), EConstructMethod::ConstructFromBuffer);
        EXPECT_TRUE(File.IsValid()) << Doc << ": " << File.GetLastError();
    }
    // The start tag's spelling is kept; different letters and one-to-many foldings do not match.
    FXmlFile File(FString("<Σ>x</ς>"), EConstructMethod::ConstructFromBuffer);
    EXPECT_EQ(File.GetRootNode()->GetTag(), FString("Σ"));
    for (const char* Doc : {"<ß>x</ss>", "<İ>x</i>", "<Σ>x</Φ>"})
    {
        ExpectInvalid(Doc);
    }
}

TEST(XmlFileTest, ReloadingReplacesTheDocument)
{
    FXmlFile File;
    EXPECT_FALSE(File.IsValid());
    EXPECT_EQ(File.GetRootNode(), nullptr);

    ASSERT_TRUE(
        File.LoadFile(FString("<a v='&lt;b&gt;x&lt;/b&gt;'/>"), EConstructMethod::ConstructFromBuffer));
    // The new text lives in the document it replaces.
    ASSERT_TRUE(File.LoadFile(File.GetRootNode()->GetAttributes()[0].GetValue(),
                              EConstructMethod::ConstructFromBuffer))
        << File.GetLastError();
    EXPECT_EQ(Dump(*File.GetRootNode()), "b\"x\"");

    EXPECT_FALSE(File.LoadFile(FString("<a>\n\n</b>"), EConstructMethod::ConstructFromBuffer));
    // A failed load doesn't keep the document from before: the b element is gone too.
    EXPECT_EQ(File.GetRootNode(), nullptr);
    // Two line breaks come before the wrong end tag, and lines are counted from 1.
    EXPECT_TRUE(File.GetLastError().Contains(FString("line 3"))) << File.GetLastError();

    EXPECT_TRUE(File.LoadFile(FString("<c/>"), EConstructMethod::ConstructFromBuffer));
    // A load that succeeds also removes the error text of the failed one.
    EXPECT_TRUE(File.GetLastError().IsEmpty());
    // The tree passes to Moved, and File is not used again after this.
    FXmlFile Moved(std::move(File));
    ASSERT_TRUE(Moved.IsValid());
    EXPECT_EQ(Moved.GetRootNode()->GetTag(), FString("c"));

    Moved.Clear();
    EXPECT_FALSE(Moved.IsValid());
}

TEST(XmlFileTest, LoadsUtf8Files)
{
    const FString Path = FString(::testing::TempDir()) + FString("XmlFileTest.xml");
    ASSERT_TRUE(
        FFileHelper::SaveStringToFile(FString("<t n='\xC3\xA9'>gr\xC3\xBC\xC3\x9F dich</t>\n"), Path));
    // With a single argument the constructor takes a path and reads the file. The line break after
    // the root in that file is allowed.
    FXmlFile File(Path);
    ASSERT_TRUE(File.IsValid()) << File.GetLastError();
    EXPECT_EQ(Dump(*File.GetRootNode()), "t{n=\xC3\xA9}\"gr\xC3\xBC\xC3\x9F dich\"");

    FXmlFile Missing(Path + FString(".missing"));
    // A missing file causes no exception; it is reported in the same way as bad syntax.
    EXPECT_FALSE(Missing.IsValid());
    EXPECT_FALSE(Missing.GetLastError().IsEmpty());
    // A buffer is never taken for a path.
    EXPECT_FALSE(FXmlFile(Path, EConstructMethod::ConstructFromBuffer).IsValid());
}
