// The reader's events, apart from any tree: the runs of words it reports and reading a fragment as the
// content of a root element.
#include "xml/XmlReader.h"
#include "xml/XmlFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace
{
// Records the events as text: <name attr=value ...> for a start tag, [run] for words, </> for an end.
struct FRecorder
{
    std::u32string Out;
    void StartElement(const TCHAR* Begin, const TCHAR* End)
    {
        Out += U"<";
        Out.append(Begin, End);
    }
    void Attribute(const TCHAR* NameBegin, const TCHAR* NameEnd, const TCHAR* ValueBegin,
                   const TCHAR* ValueEnd)
    {
        Out += U" ";
        Out.append(NameBegin, NameEnd);
        Out += U"=";
        Out.append(ValueBegin, ValueEnd);
    }
    void Words(const TCHAR* Begin, size_t Length)
    {
        Out += U"[";
        Out.append(Begin, Length);
        Out += U"]";
    }
    void EndElement() { Out += U"</>"; }
};

// What the text of an element is: its words, split at every character up to U+0020, joined by blanks.
std::u32string JoinedWords(const std::u32string& Text)
{
    std::u32string Out;
    size_t I = 0;
    while (I < Text.size())
    {
        if (Text[I] <= U' ')
        {
            ++I;
            continue;
        }
        const size_t Start = I;
        while (I < Text.size() && Text[I] > U' ')
        {
            ++I;
        }
        Out += Out.empty() ? U"" : U" ";
        Out.append(Text, Start, I - Start);
    }
    return Out;
}
} // namespace

TEST(XmlReaderTest, RunsOfWordsGiveTheElementsTextAtEveryLengthAndPosition)
{
    // Words and white space of every kind at every alignment, so that runs end in the scanned blocks of
    // four and in the characters after them.
    const TCHAR Alphabet[] = {U'a', U'b', U' ', U' ', U'\t', U'\n', U'\x01', U'\x7F', U'\u00E9', U'\u3042'};
    std::mt19937 Random(7);
    for (int32 Case = 0; Case < 3000; ++Case)
    {
        std::u32string Text;
        const size_t Length = Random() % 40;
        for (size_t I = 0; I < Length; ++I)
        {
            Text.push_back(Alphabet[Random() % std::size(Alphabet)]);
        }
        const FString Document(U"<t>" + Text + U"</t>");
        FRecorder Recorder;
        FXmlReadError Error;
        const std::u32string& Data = Document.GetData();
        ASSERT_TRUE(FXmlReader::ReadDocument(Data.data(), Data.data() + Data.size(), Recorder, Error));
        // Runs hold no white space but single blanks between words, and joined they are the text.
        std::u32string Joined;
        for (size_t At = Recorder.Out.find(U'['); At != std::u32string::npos;
             At = Recorder.Out.find(U'[', At))
        {
            const size_t Close = Recorder.Out.find(U']', At);
            const std::u32string Run = Recorder.Out.substr(At + 1, Close - At - 1);
            ASSERT_FALSE(Run.empty());
            ASSERT_NE(Run.front(), U' ');
            ASSERT_NE(Run.back(), U' ');
            ASSERT_EQ(JoinedWords(Run), Run) << FString(Text);
            Joined += Joined.empty() ? U"" : U" ";
            Joined += Run;
            At = Close;
        }
        EXPECT_EQ(Joined, JoinedWords(Text)) << FString(Text);
        const FXmlFile File(Document, EConstructMethod::ConstructFromBuffer);
        EXPECT_EQ(File.GetRootNode()->GetContent().GetData(), JoinedWords(Text));
    }
}

TEST(XmlReaderTest, AFragmentReadsAsTheWrappedDocument)
{
    const char* const Cases[] = {
        "",
        "plain words  and\tmore",
        "<a href='x'>in</a> out <br/>",
        "<text>a</text><!-- c --> b",
        "<text>a",
        "a</text>",
        "</text><text>",
        "x</text><!-- c",
        "<a b='1'",
        "<",
        "<!-- open",
        "<text>a</TEXT",
        "a</TEXT>",
        "<?pi?>",
        ("\xEF\xBB\xBF"
         "after a byte order mark"),
    };
    for (const char* Case : Cases)
    {
        const FString Fragment(Case);
        const FString Wrapped = FString("<text>") + Fragment + FString("</text>");
        FRecorder FromFragment;
        FRecorder FromWrapped;
        FXmlReadError Error;
        const std::u32string& F = Fragment.GetData();
        const std::u32string& W = Wrapped.GetData();
        const bool bFragment =
            FXmlReader::ReadFragment(F.data(), F.data() + F.size(), U"text", FromFragment, Error);
        const bool bWrapped = FXmlReader::ReadDocument(W.data(), W.data() + W.size(), FromWrapped, Error);
        EXPECT_EQ(bFragment, bWrapped) << Case;
        if (bFragment && bWrapped)
        {
            EXPECT_EQ(FromFragment.Out, FromWrapped.Out) << Case;
        }
    }
}
