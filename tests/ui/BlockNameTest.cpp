// Block names: their text, how they compare, and that a rebuild makes no engine names for them.
#include "QuelvanDialogueMsgTextBlock.h"

#include "FixedFontMeasure.h"

#include <gtest/gtest.h>

TEST(BlockNameTest, TextOfEachKind)
{
    const FName Owner("Msg");
    const std::pair<FQuelvanDialogueBlockName, const char*> Cases[] = {
        {FQuelvanDialogueBlockName::MakeText(Owner, 0, 0, 10), "Msg.0.0.10"},
        {FQuelvanDialogueBlockName::MakeText(Owner, 12, 345, 6789), "Msg.12.345.6789"},
        {FQuelvanDialogueBlockName::MakeImage(Owner, 1), "Msg.image1"},
        {FQuelvanDialogueBlockName::MakeFlipbook(Owner, 2), "Msg.PaperFlipbookWidget2"},
        {FQuelvanDialogueBlockName(FName("Given")), "Given"},
        {FQuelvanDialogueBlockName(), "None"},
    };
    for (const auto& [Name, Expected] : Cases)
    {
        EXPECT_EQ(Name.ToString(), FString(Expected));
        EXPECT_EQ(Name.ToName(), FName(Expected));
    }
    EXPECT_TRUE(FQuelvanDialogueBlockName().IsNone());
}

TEST(BlockNameTest, ComparesAsEngineNamesDo)
{
    const FQuelvanDialogueBlockName Text = FQuelvanDialogueBlockName::MakeText(FName("Msg"), 0, 0, 10);
    EXPECT_TRUE(Text == FName("msg.0.0.10"));
    EXPECT_TRUE(Text == FQuelvanDialogueBlockName(FName("MSG.0.0.10")));
    EXPECT_FALSE(Text == FQuelvanDialogueBlockName::MakeText(FName("Msg"), 0, 0, 11));
    EXPECT_FALSE(Text == FQuelvanDialogueBlockName::MakeImage(FName("Msg"), 0));
    const FName Engine = Text;
    EXPECT_EQ(Engine.ToString(), FString("Msg.0.0.10"));
}

TEST(BlockNameTest, RebuildMakesNoEngineNames)
{
    FScopedFixedFontMeasure FixedMetrics;
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();
    Block->SetCachedGeometry(FGeometry(FVector2D(), FVector2D(160.f, 400.f)));
    Block->Text = FText::FromString(FString("aaaa bbbb cccc dddd"));
    // Twice, so that the generated names of the widgets that replace the first ones exist too.
    for (int32 I = 0; I < 2; ++I)
    {
        Block->RebuildDialogue();
        CollectGarbage();
    }
    // A message never laid out before: with its blocks named as engine names, each range would be a new
    // entry in the name table between the two probes.
    Block->Text = FText::FromString(FString("aaa bbbbbb cc ddddd"));
    const int32 Before = FName("BlockNameTest probe 1").GetComparisonIndex();
    Block->RebuildDialogue();
    const int32 After = FName("BlockNameTest probe 2").GetComparisonIndex();
    EXPECT_EQ(After, Before + 1);
    Block = nullptr;
    CollectGarbage();
}
