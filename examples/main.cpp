// A small headless game that uses the suite: for now it turns a dialogue message written in the markup
// into the message block's styled segments and prints them.
#include "QuelvanDialogueMsgTextBlock.h"

#include <cstdio>

namespace
{
const char* TypeName(EQuelvanDialogueSegmentType Type)
{
    switch (Type)
    {
    case EQuelvanDialogueSegmentType::Text:
        return "text";
    case EQuelvanDialogueSegmentType::NewLine:
        return "new line";
    case EQuelvanDialogueSegmentType::NewPage:
        return "new page";
    case EQuelvanDialogueSegmentType::Image:
        return "image";
    case EQuelvanDialogueSegmentType::PaperFlipbook:
        return "flipbook";
    case EQuelvanDialogueSegmentType::Material:
        return "material";
    case EQuelvanDialogueSegmentType::HyperText:
        return "hyperlink";
    default:
        return "other";
    }
}

void PrintSegments(const UQuelvanDialogueMsgTextBlock& Block)
{
    for (size_t I = 0; I < Block.SegmentInfoList.size(); ++I)
    {
        const FQuelvanDialogueSegmentInfo& Seg = Block.SegmentInfoList[I];
        const FColor Color = Seg.ColorAndOpacity.GetSpecifiedColor().QuantizeRound();
        std::printf("%2zu %-9s \"%s\" colour #%s size %d speed %.3f", I, TypeName(Seg.SegmentType),
                    Seg.Text.ToUtf8().c_str(), Color.ToHex().ToUtf8().c_str(), Seg.Font.Size,
                    Seg.DialogueMsgSpeed);
        if (Seg.StyleIndex >= 0)
        {
            std::printf(" style %d", Seg.StyleIndex);
        }
        if (Seg.RubyTextInfo.Text)
        {
            std::printf(" ruby \"%s\"", Seg.RubyTextInfo.Text->ToUtf8().c_str());
        }
        if (Seg.HypertextReference)
        {
            std::printf(" link \"%s\"", Seg.HypertextReference->ToUtf8().c_str());
        }
        if (Seg.EventName)
        {
            std::printf(" event \"%s\"", Seg.EventName->ToUtf8().c_str());
        }
        if (Seg.FilePath)
        {
            std::printf(" file \"%s\"", Seg.FilePath->ToUtf8().c_str());
        }
        std::printf("\n");
    }
}
} // namespace

int main()
{
    TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = NewObject<UQuelvanDialogueMsgTextBlock>();

    FQuelvanDialogueSegmentInfoStyle Shout;
    Shout.StyleName = FName("Shout");
    Shout.ColorAndOpacity = {FSlateColor(FLinearColor(1.f, 0.3f, 0.1f, 1.f))};
    Shout.FontSize = {36};
    Shout.DialogueMsgSpeed = {0.05f};
    Block->SegmentStyleList = {Shout};

    const char* Message = "<text>Welcome to Quelvan,&nbsp;</text>"
                          "<text style='Shout'>traveller!</text><br/>"
                          "<text ruby.text='とうきょう'>東京</text>"
                          "<text>&nbsp;is far; &lt;press&gt; on.</text>"
                          "<img filePath='/Game/UI/Compass.Compass' size='(32, 32)'/>"
                          "<p/>"
                          "<a href='?page=map&amp;zoom=2'><text color='#3399FF'>Open the map</text></a>"
                          "<text eventName='Thunder' wait='0.5'>&nbsp;...</text>";
    Block->Text = FText::FromString(FString(Message));
    Block->BuildSegmentInfoList();

    std::printf("Message: %s\n\nSegments:\n", Message);
    PrintSegments(*Block);

    Block = nullptr;
    CollectGarbage();
    return 0;
}
