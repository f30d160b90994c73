// Arbitrary bytes as a message: the segment build must answer without crashing whatever it is given.
#include "QuelvanDialogueMsgTextBlock.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static bool bQuiet = (FLog::SetEcho(false), true);
    (void)bQuiet;
    static TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = []
    {
        UQuelvanDialogueMsgTextBlock* B = NewObject<UQuelvanDialogueMsgTextBlock>();
        FQuelvanDialogueSegmentInfoStyle Big;
        Big.StyleName = FName("Big");
        Big.FontSize = {40};
        Big.RubyTextStyleInfo.Text = {FString("ruby")};
        B->SegmentStyleList = {Big};
        return B;
    }();
    Block->Text = FText::FromString(FString(std::string_view(reinterpret_cast<const char*>(Data), Size)));
    Block->BuildSegmentInfoList();
    return 0;
}
