/*
 * Pins down the text and colour basics: strings held as code points, names that ignore case, and
 * colours read from hex or converted between sRGB and linear. Most tests run a table of inputs
 * with expected results and print the failing input. Case folding is the thread between strings
 * and names: equality, ordering, hashing, searching and name lookup have to agree on which
 * spellings are the same.
 */
#include "core/String.h"
#include "core/Color.h"
#include "core/Name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(StringTest, Utf8RoundTripKeepsOneCharacterPerCodePoint)
{
    const FString S("aé€😀");
    // The four characters take 1, 2, 3 and 4 bytes in UTF-8, so ten bytes must come out as a
    // length of 4, with the emoji as one element.
    EXPECT_EQ(S.Len(), 4);
    EXPECT_EQ(S[3], U'\U0001F600');
    EXPECT_EQ(S.ToUtf8(), "aé€😀");
    // Malformed bytes become replacement characters instead of being dropped or read past.
    EXPECT_EQ(FString(std::string_view("a\xC3", 2)).GetData(), std::u32string(U"a\uFFFD"));
    // These three bytes would encode the surrogate U+D800, which UTF-8 forbids. The whole sequence
    // yields one character, not one per byte.
    EXPECT_EQ(FString(std::string_view("\xED\xA0\x80", 3)).Len(), 1);
}

TEST(StringTest, ReplaceMakesOnePassWithoutRescanning)
{
    struct FCase
    {
        const char* In;
        const char* From;
        const char* To;
        const char* Out;
    };
    // In the first case the inserted "&" stands before "amp;" and forms a new match, which must
    // stay. "aaa" matches once at the start, leaving one "a", hence "ba". An empty search text
    // changes nothing, and case is ignored by default.
    const FCase Cases[] = {
        {"a&amp;amp;b", "&amp;", "&", "a&amp;b"},
        {"&AMP;x", "&amp;", "&", "&x"},
        {"0xFF0xab", "0x", "#", "#FF#ab"},
        {"aaa", "aa", "b", "ba"},
        {"abc", "", "x", "abc"},
        {"", "a", "b", ""},
    };
    for (const FCase& C : Cases)
    {
        EXPECT_EQ(FString(C.In).Replace(FString(C.From), FString(C.To)), FString(C.Out)) << C.In;
    }
    EXPECT_EQ(FString("aA").Replace(FString("a"), FString("b"), ESearchCase::CaseSensitive), FString("bA"));
}

TEST(StringTest, IsNumericAcceptsOnlyPlainDecimals)
{
    // The rule is an optional sign, then digits with at most one dot. No digit is required, so "-"
    // and "." pass, and only the empty string is refused for having nothing.
    for (const char* Yes : {"1", "-1", "+2.5", ".", "-", "+", "-.", "12.", "007"})
    {
        EXPECT_TRUE(FString(Yes).IsNumeric()) << Yes;
    }
    for (const char* No : {"", "1e5", " 1", "1 ", "1.2.3", "--1", "abc", "0x10", "1,5"})
    {
        EXPECT_FALSE(FString(No).IsNumeric()) << No;
    }
}

TEST(StringTest, NumberReadingsFollowTheCRuntime)
{
    struct FCase
    {
        const char* In;
        float F;
        int32 I;
    };
    // Both readers skip leading blanks and stop at the first character they cannot use, so "2e1"
    // is 20 as a float but 2 as an integer. Integers cut the fraction towards zero and stop at the
    // int32 limits.
    const FCase Cases[] = {
        {"12.9", 12.9f, 12},
        {"-", 0.f, 0},
        {".", 0.f, 0},
        {"  -3.5x", -3.5f, -3},
        {"+.5", 0.5f, 0},
        {"abc", 0.f, 0},
        {"2e1", 20.f, 2},
        {"99999999999", 1e11f, MAX_int32},
        {"-99999999999", -1e11f, MIN_int32},
    };
    for (const FCase& C : Cases)
    {
        const FString S(C.In);
        EXPECT_FLOAT_EQ(FCString::Atof(*S), C.F) << C.In;
        EXPECT_EQ(FCString::Atoi(*S), C.I) << C.In;
    }
}

TEST(StringTest, SearchSplitTrimPadAndParse)
{
    const FString S("Hello World");
    // Find ignores case unless told otherwise, unlike Equals, which is case sensitive by default.
    EXPECT_EQ(S.Find(FString("world")), 6);
    EXPECT_EQ(S.Find(FString("world"), ESearchCase::CaseSensitive), INDEX_NONE);
    EXPECT_EQ(FString("a.b.c").Find(FString("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd), 3);
    FString L, R;
    // Split cuts at the first separator from the left, so later ones stay in the right part.
    EXPECT_TRUE(FString("k=v=w").Split(FString("="), &L, &R));
    EXPECT_EQ(L, FString("k"));
    EXPECT_EQ(R, FString("v=w"));
    EXPECT_EQ(FString(" \t x y \n").TrimStartAndEnd(), FString("x y"));
    // The number is the total width, not the count of blanks added, so text already that long
    // comes back unchanged.
    EXPECT_EQ(FString("a").LeftPad(3), FString("  a"));
    EXPECT_EQ(FString("abc").RightPad(2), FString("abc"));
    // The range is clipped after it is laid out: start -5 with count 7 ends before index 2, which
    // leaves "ab" and not the whole string.
    EXPECT_EQ(FString("abc").Mid(-5, 7), FString("ab"));
    EXPECT_EQ(FString("abc").Mid(2, 100), FString("c"));
    std::vector<FString> Parts;
    // With empty parts dropped only "a" and "b" remain. Kept, the four commas always give five
    // parts, counting the empty ones at both ends.
    EXPECT_EQ(FString(",a,,b,").ParseIntoArray(Parts, FString(","), true), 2);
    EXPECT_EQ(Parts[1], FString("b"));
    EXPECT_EQ(FString(",a,,b,").ParseIntoArray(Parts, FString(","), false), 5);
}

TEST(StringTest, PrintfFormatsEachArgumentByItsType)
{
    EXPECT_EQ(FString::Printf("%s.%d.%d.%d", *FString("Block"), 1, 2, 3), FString("Block.1.2.3"));
    EXPECT_EQ(FString::Printf("%s%s%s", "<text>", *FString("é"), "</text>"), FString("<text>é</text>"));
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    EXPECT_EQ(FString::Printf("%.2f|%5s|%-3d|%%|%x", 1.005, "ab", 7, 255), FString("1.00|   ab|7  |%|ff"));
    // A mismatched or missing argument never reads garbage.
    EXPECT_EQ(FString::Printf("%d %s", FString("x")), FString("x "));
}

TEST(StringTest, CaseIsIgnoredByUnicodeSimpleFoldingForEveryScript)
{
    // Each row is one word in forms that differ only in case.
    const std::vector<std::vector<const char*>> Same = {
        {"ÿ", "Ÿ"},
        {"Σίσυφος", "ΣΊΣΥΦΟΣ", "σίσυφοσ", "ΣΊΣΥΦΟς"},
        {"Ά", "ά"},
        {"Āā", "āĀ"},
        {"Kelvin", "\u212Aelvin"},
        {"ẞ", "ß"},
        {"Ꭰ", "ꭰ"},
        {"𐐀", "𐐨"},
        {"Ա", "ա"},
        {"Ǆ", "ǅ", "ǆ"},
        {"µ", "μ", "Μ"},
        {"ſ", "s", "S"},
    };
    for (const auto& Forms : Same)
    {
        // Pairs are tried in both orders and with themselves, so a comparison that folds only one
        // side would fail.
        for (const char* A : Forms)
        {
            for (const char* B : Forms)
            {
                EXPECT_TRUE(FString(A).Equals(FString(B), ESearchCase::IgnoreCase)) << A << " " << B;
                EXPECT_EQ(FString(A).Compare(FString(B), ESearchCase::IgnoreCase), 0) << A << " " << B;
                // Strings that compare equal must hash equal, or a hashed container ignoring case
                // would miss an existing key.
                EXPECT_EQ(FStringCaseInsensitiveHash()(FString(A)), FStringCaseInsensitiveHash()(FString(B)))
                    << A << " " << B;
            }
        }
    }
    // Only one-to-one foldings count, and a dotted capital I has none.
    for (const auto& [A, B] : {std::pair{"ß", "ss"}, {"İ", "i"}, {"ǆ", "dž"}, {"a", "b"}})
    {
        EXPECT_FALSE(FString(A).Equals(FString(B), ESearchCase::IgnoreCase)) << A << " " << B;
        // Compare has to agree with Equals: unequal strings must never give 0, or ordered
        // containers would merge them.
        EXPECT_NE(FString(A).Compare(FString(B), ESearchCase::IgnoreCase), 0) << A << " " << B;
    }
    EXPECT_FALSE(FString("Ÿ").Equals(FString("ÿ")));
    // Searching, replacing and splitting fold the same way.
    EXPECT_EQ(FString("ΟΔΟΣ ΆΣΤΡΩΝ").Find(FString("άστρων")), 5);
    // The match spans a letter beyond ASCII and a plain one, so both must fold in the same search.
    EXPECT_TRUE(FString("Ÿes").StartsWith(FString("ÿE")));
    EXPECT_TRUE(FString("ΣΟΦΊΑ").EndsWith(FString("φία")));
    EXPECT_EQ(FString("Āb āB").Replace(FString("āb"), FString("x")), FString("x x"));
    EXPECT_EQ(FString("\u212A-k-K").Replace(FString("k"), FString("x")), FString("x-x-x"));
    FString Left;
    FString Right;
    // The separator is a final sigma and the text holds a capital one. They fold to the same
    // letter, so the split succeeds.
    ASSERT_TRUE(FString("aΣb").Split(FString("ς"), &Left, &Right));
    EXPECT_EQ(Right, FString("b"));
}

TEST(NameTest, ComparesWithoutCaseAndKeepsFirstSpelling)
{
    // A is made first, so its spelling is the one stored and B prints it too. This needs a name
    // that nothing else in the same run has already spelled differently.
    const FName A("QuelvanTest_Title");
    const FName B("quelvantest_title");
    EXPECT_EQ(A, B);
    EXPECT_EQ(B.ToString(), FString("QuelvanTest_Title"));
    EXPECT_FALSE(FName("Intro") == FName("Intro_1"));
    // Empty text and "none" in any case both mean NAME_None, which prints as "None".
    EXPECT_TRUE(FName("").IsNone());
    EXPECT_EQ(FName("none"), NAME_None);
    EXPECT_EQ(NAME_None.ToString(), FString("None"));
    EXPECT_EQ(FName("A.B.C").ToString(), FString("A.B.C"));
    // Beyond ASCII too: the first spelling stays.
    const FName Yorick("Ÿorick_Σ");
    EXPECT_EQ(FName("ÿORICK_ς"), Yorick);
    EXPECT_EQ(FName("ÿORICK_ς").ToString(), FString("Ÿorick_Σ"));
    EXPECT_TRUE(FName("Ā").LexicalLess(FName("ą")));
    // The two spellings are the same name, so neither may sort before the other.
    EXPECT_FALSE(FName("ā").LexicalLess(FName("Ā")));
    EXPECT_FALSE(FName("Ą").LexicalLess(FName("ā")));
}

TEST(ColorTest, FromHexReadsTheThreeLengthsAndNothingElse)
{
    struct FCase
    {
        const char* Hex;
        FColor Expected;
    };
    // Three, six or eight digits are accepted, with or without "#". Three digits are doubled, so F
    // becomes FF, and alpha is 255 when not given. A wrong length gives all zeros, alpha included,
    // while a bad digit in a right length counts as 0 and keeps alpha 255.
    const FCase Cases[] = {
        {"#FF0000", FColor(255, 0, 0, 255)}, {"FF0000", FColor(255, 0, 0, 255)},
        {"#F00", FColor(255, 0, 0, 255)},    {"#11223344", FColor(0x11, 0x22, 0x33, 0x44)},
        {"#FF00", FColor(0, 0, 0, 0)},       {"", FColor(0, 0, 0, 0)},
        {"#GG0000", FColor(0, 0, 0, 255)},
    };
    for (const FCase& C : Cases)
    {
        EXPECT_EQ(FColor::FromHex(FString(C.Hex)), C.Expected) << C.Hex;
    }
    // Reinterpreting only divides by 255 and skips the sRGB curve, unlike the FLinearColor
    // constructor used in the next test.
    EXPECT_EQ(FColor(128, 0, 0, 255).ReinterpretAsLinear().R, 128.f / 255.f);
}

TEST(ColorTest, SRGBConversionRoundTrips)
{
    const FLinearColor Decoded(FColor(128, 128, 128, 255));
    // 128 / 255 is about 0.502, which the sRGB curve decodes to about 0.2159. Encoding it again
    // gives 128, while plain scaling gives 0.2159 * 255, about 55.
    EXPECT_NEAR(Decoded.R, 0.215861f, 1e-5f);
    EXPECT_EQ(Decoded.ToFColor(true).R, 128);
    EXPECT_EQ(Decoded.ToFColor(false).R, 55);
    // Channels are clamped before conversion: 2 becomes 255, -1 becomes 0, and NaN is read as 0.
    EXPECT_EQ(FLinearColor(2.f, -1.f, NAN, 1.f).ToFColor(false), FColor(255, 0, 0, 255));
}

TEST(ColorTest, SlateColorDefaultsToSpecifiedMagentaAndFollowsItsLink)
{
    const FSlateColor Default;
    EXPECT_EQ(Default.GetSpecifiedColor(), FLinearColor(1.f, 0.f, 1.f, 1.f));
    EXPECT_TRUE(Default.IsColorSpecified());
    auto Shared = std::make_shared<FLinearColor>(FLinearColor::Red);
    // The colour keeps the shared pointer, not the red it held at this moment, so the later write
    // shows through.
    const FSlateColor Linked(Shared);
    *Shared = FLinearColor::Blue;
    EXPECT_EQ(Linked.GetSpecifiedColor(), FLinearColor::Blue);
    EXPECT_FALSE(FSlateColor::UseForeground().IsColorSpecified());
}
