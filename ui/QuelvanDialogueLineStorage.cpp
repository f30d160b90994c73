#include "QuelvanDialogueLineStorage.h"

void FQuelvanDialogueLineStorage::Gather(std::vector<FQuelvanDialogueLineInfo>& Lines)
{
    Release();
    for (FQuelvanDialogueLineInfo& Line : Lines)
    {
        for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            // In the order they were made, so a message of the same shape gets back texts of the sizes it
            // needs.
            for (FString* Text : {&Block.MsgText, &Block.RubyText})
            {
                // A text short enough to live in the string itself has no memory worth keeping.
                if (Text->GetData().capacity() > std::u32string().capacity())
                {
                    Texts.push_back(std::move(*Text));
                }
            }
        }
        Line.DialogueBlockInfoList.clear();
        BlockLists.push_back(std::move(Line.DialogueBlockInfoList));
    }
    Lines.clear();
}

std::vector<FQuelvanDialogueBlockInfo> FQuelvanDialogueLineStorage::TakeBlockList()
{
    return NextBlockList < BlockLists.size() ? std::move(BlockLists[NextBlockList++])
                                             : std::vector<FQuelvanDialogueBlockInfo>();
}

FString FQuelvanDialogueLineStorage::TakeText(const FString& Text, int32 Start, int32 End)
{
    FString Out;
    if (NextText < Texts.size())
    {
        Out = std::move(Texts[NextText++]);
    }
    Out.GetData().assign(Text.GetData(), size_t(Start), size_t(End - Start));
    return Out;
}

void FQuelvanDialogueLineStorage::Release()
{
    BlockLists.clear();
    Texts.clear();
    NextBlockList = 0;
    NextText = 0;
}
