// A small headless game that uses the suite: it turns a dialogue message written in the markup into the
// message block's styled segments, lays them out on the block's canvas on screen with the real fonts,
// and prints the segments, lines, pages and blocks; then types the message out frame by frame at 60 frames
// per second and prints what is visible at the end of each page.
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanImage.h"
#include "QuelvanTextBlock.h"
#include "SceneStackExample.h"
#include "TweenExample.h"

#include "EngineLoop.h"
#include "media/Texture.h"
#include "object/SoftObjectPath.h"
#include "ui/Viewport.h"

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
    for (size_t I = 0; I < Block.GetSegmentInfoList().size(); ++I)
    {
        const FQuelvanDialogueSegmentInfo& Seg = Block.GetSegmentInfoList()[I];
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

void PrintLayout(const UQuelvanDialogueMsgTextBlock& Block)
{
    const FVector2D Size = Block.GetCachedGeometry().GetLocalSize();
    std::printf("Canvas %.0f x %.0f, line width %.0f, %d characters\n", Size.X, Size.Y,
                Block.GetMaxLineWidth(), Block.GetTextLength());
    std::printf("\nPages:\n");
    for (size_t I = 0; I < Block.GetPageInfoList().size(); ++I)
    {
        const FQuelvanDialoguePageInfo& Page = Block.GetPageInfoList()[I];
        std::printf("%2zu lines %d-%d height %.0f\n", I, Page.StartLineIndex, Page.EndLineIndex - 1,
                    Page.PageHeight);
    }
    std::printf("\nLines and blocks:\n");
    for (size_t L = 0; L < Block.GetLineInfoList().size(); ++L)
    {
        const FQuelvanDialogueLineInfo& Line = Block.GetLineInfoList()[L];
        std::printf("%2zu y %.1f width %d height %d%s\n", L, Line.Position.Y, Line.LineWidth,
                    Line.MaxLineHeight, Line.bNewPage ? " (new page)" : "");
        for (const FQuelvanDialogueBlockInfo& B : Line.DialogueBlockInfoList)
        {
            const UWidget* Widget = B.Widget.Get();
            const UCanvasPanelSlot* Slot = Widget ? Cast<UCanvasPanelSlot>(Widget->GetSlot()) : nullptr;
            const FVector2D At = Slot ? Slot->GetPosition() : FVector2D();
            std::printf("     %-28s at (%6.1f, %6.1f) size %5.1f x %4.1f \"%s\"",
                        B.Name.ToString().ToUtf8().c_str(), At.X, At.Y, B.BlockSize.X, B.BlockSize.Y,
                        B.MsgText.ToUtf8().c_str());
            if (!B.RubyText.IsEmpty())
            {
                std::printf(" ruby \"%s\"", B.RubyText.ToUtf8().c_str());
            }
            if (Widget)
            {
                std::printf(" [%s]", Widget->GetClass()->GetName().ToUtf8().c_str());
            }
            std::printf("\n");
        }
    }
}
// The visible pieces of the shown page, line by line.
void PrintVisible(const UQuelvanDialogueMsgTextBlock& Block)
{
    for (const FQuelvanDialogueLineInfo& Line : Block.GetLineInfoList())
    {
        std::string Shown;
        for (const FQuelvanDialogueBlockInfo& B : Line.DialogueBlockInfoList)
        {
            const UWidget* Widget = B.Widget.Get();
            if (!Widget || Widget->GetVisibility() == ESlateVisibility::Hidden)
            {
                continue;
            }
            if (const UQuelvanTextBlock* Text = Cast<UQuelvanTextBlock>(Widget))
            {
                Shown += Text->GetText().ToString().ToUtf8();
            }
            else if (Widget->IsA<UQuelvanImage>())
            {
                Shown += "[image]";
            }
        }
        if (!Shown.empty())
        {
            std::printf("     | %s\n", Shown.c_str());
        }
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

    // The compass the message names, as the game's content would register it.
    FAssetRegistry::RegisterObject(FString("/Game/UI/Compass.Compass"), UTexture2D::CreateTransient(32, 32));

    // On screen: the block is the viewport's root, so after one frame it has the viewport's size.
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
    Viewport->SetViewportSize(FVector2D(560.f, 150.f));
    Viewport->AddViewportWidgetContent(Block);
    FEngineLoop::Tick(1.f / 60.f);
    Block->RebuildDialogue();
    std::printf("\nLayout:\n");
    PrintLayout(*Block);

    // Typed out: the rebuild that the tick performs starts the typing, one block step a frame.
    std::printf("\nTyping at 60 frames per second:\n");
    Block->bIsDialogueMsgText = true;
    uint64 Frame = 0;
    bool bComplete = false;
    Block->OnDialoguePageEndFunctionNative.AddLambda(
        [&Block, &Frame](const FQuelvanDialogueDialoguePageResult& Result)
        {
            std::printf("frame %3llu: end of page %d\n", static_cast<unsigned long long>(Frame),
                        Result.PageIndex);
            PrintVisible(*Block);
        });
    Block->OnCustomEventDelegateNative.AddLambda(
        [&Frame](const FString& Name, const FQuelvanDialogueSegmentInfo&)
        {
            std::printf("frame %3llu: event \"%s\"\n", static_cast<unsigned long long>(Frame),
                        Name.ToUtf8().c_str());
        });
    Block->OnDialogueMsgCompleteFunctionNative.AddLambda(
        [&bComplete, &Frame]
        {
            std::printf("frame %3llu: message complete\n", static_cast<unsigned long long>(Frame));
            bComplete = true;
        });
    Block->RequestRebuildDialogue();
    // A minute of frames at most.
    for (Frame = 1; Frame <= 3600 && !bComplete; ++Frame)
    {
        FEngineLoop::Tick(1.f / 60.f);
    }

    Viewport->RemoveAllViewportWidgets();
    Viewport = nullptr;
    Block = nullptr;
    CollectGarbage();
    RunTweenExample();
    RunSceneStackExample();
    return 0;
}
