#pragma once

#include "QuelvanDialogueLineInfo.h"

#include <vector>

// The memory of a message block's last lines, for its next build: the lines' block lists and the blocks'
// texts are taken back with the capacity they had, so a rebuild of a message of the same shape allocates
// nothing for them (a list or text per block and line was most of what a rebuild allocated).
//
// What the storage holds is empty: the records of the last build are gone the moment it gathers them.
class FQuelvanDialogueLineStorage
{
public:
    // Takes the block lists and texts of the lines and empties Lines.
    void Gather(std::vector<FQuelvanDialogueLineInfo>& Lines);
    // An empty block list, with the memory of one of the last build's when one is left.
    std::vector<FQuelvanDialogueBlockInfo> TakeBlockList();
    // Text[Start, End), in the memory of one of the last build's texts when one is left.
    FString TakeText(const FString& Text, int32 Start, int32 End);
    // Lets go of what the build did not take.
    void Release();

private:
    std::vector<std::vector<FQuelvanDialogueBlockInfo>> BlockLists;
    std::vector<FString> Texts;
    size_t NextBlockList = 0;
    size_t NextText = 0;
};
