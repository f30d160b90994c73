// The memory a rebuild takes back from the last one's lines: block lists and block texts.
#include "QuelvanDialogueLineStorage.h"

#include <gtest/gtest.h>

namespace
{
FQuelvanDialogueBlockInfo MakeBlock(const char* Text, const char* Ruby = "")
{
    FQuelvanDialogueBlockInfo Block;
    Block.MsgText = FString(Text);
    Block.RubyText = FString(Ruby);
    return Block;
}
} // namespace

TEST(LineStorageTest, TakesBackListsAndTextsInTheOrderTheyWereMade)
{
    // Both lines are filled before any address is read, because a second push_back may move a list
    // to new memory and leave an earlier pointer to it stale.
    std::vector<FQuelvanDialogueLineInfo> Lines(2);
    Lines[0].DialogueBlockInfoList.push_back(
        MakeBlock("the first block of the line", "a ruby text of its own"));
    Lines[0].DialogueBlockInfoList.push_back(MakeBlock("ab"));
    Lines[1].DialogueBlockInfoList.push_back(MakeBlock("the block of the second line"));
    // Memory is recognised by address, so the pointers are read before Gather empties the lines.
    const TCHAR* const First = Lines[0].DialogueBlockInfoList[0].MsgText.GetData().data();
    const TCHAR* const Ruby = Lines[0].DialogueBlockInfoList[0].RubyText.GetData().data();
    const TCHAR* const Second = Lines[1].DialogueBlockInfoList[0].MsgText.GetData().data();
    const FQuelvanDialogueBlockInfo* const FirstList = Lines[0].DialogueBlockInfoList.data();

    FQuelvanDialogueLineStorage Storage;
    Storage.Gather(Lines);
    EXPECT_TRUE(Lines.empty());

    const std::vector<FQuelvanDialogueBlockInfo> List = Storage.TakeBlockList();
    EXPECT_TRUE(List.empty());
    // The list comes back empty but in its old memory, and its capacity still covers the two
    // blocks the first line held.
    EXPECT_EQ(List.data(), FirstList);
    EXPECT_GE(List.capacity(), size_t(2));

    // Short texts live in the string itself and are not kept; the others come back in order.
    const FString Source("0123456789 the text a block shows");
    const FString A = Storage.TakeText(Source, 11, 34);
    EXPECT_EQ(A, FString("the text a block shows"));
    EXPECT_EQ(A.GetData().data(), First);
    // Within a block the message text's memory comes back before the ruby text's. The request may
    // be shorter than the text that had the memory: four characters land in the ruby buffer here.
    EXPECT_EQ(Storage.TakeText(Source, 0, 4).GetData().data(), Ruby);
    // The block "ab" was gathered in between but left nothing to hand out, so the next buffer is
    // the second line's.
    EXPECT_EQ(Storage.TakeText(Source, 0, 10).GetData().data(), Second);
    // Then new memory, and empty lists.
    EXPECT_EQ(Storage.TakeText(Source, 2, 5), FString("234"));
    EXPECT_TRUE(Storage.TakeBlockList().empty());
    EXPECT_TRUE(Storage.TakeBlockList().empty());
    // Two lists were gathered. List holds the first and the takes above used up the second, so a
    // new list without capacity is due.
    EXPECT_EQ(Storage.TakeBlockList().capacity(), size_t(0));
}

TEST(LineStorageTest, ReleaseLetsGoOfWhatWasNotTaken)
{
    std::vector<FQuelvanDialogueLineInfo> Lines(1);
    Lines[0].DialogueBlockInfoList.push_back(MakeBlock("a text long enough to have memory"));
    FQuelvanDialogueLineStorage Storage;
    Storage.Gather(Lines);
    // After this call the gathered list and text are no longer offered, yet both Take calls still
    // work and give new objects.
    Storage.Release();
    EXPECT_EQ(Storage.TakeBlockList().capacity(), size_t(0));
    EXPECT_EQ(Storage.TakeText(FString("xyz"), 0, 3), FString("xyz"));
}
