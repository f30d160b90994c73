/*
 * Builds in code the widget classes and assets that the example's scenes use. A class function
 * makes its class once, on its first call, and pairs it with a lambda that fills a widget tree
 * with named widgets. The dialogue class nests the choices class, which in turn nests the answer
 * button class. The scenes and the player's input find widgets by these names, so a name changed
 * here must change there too. Registering the assets is a separate step, due before a dialogue
 * scene loads them by path.
 */
#include "ExampleAssets.h"

#include "QuelvanButtonUserWidget.h"
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanFlipbookWidget.h"
#include "QuelvanImage.h"

#include "media/Paper2D.h"
#include "media/Sound.h"
#include "media/Texture.h"
#include "object/SoftObjectPath.h"
#include "ui/Button.h"
#include "ui/CanvasPanel.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"
#include "ui/WidgetAnimation.h"

namespace
{
// A quarter-second fade, the entry and exit animation of every screen.
void AddFade(UWidgetBlueprintGeneratedClass& Class)
{
    // The scenes set "Fade" as both their in and out animation name, so the name must stay the
    // same in both places.
    Class.Animations.push_back(UWidgetAnimation::Create(GetTransientPackage(), FName("Fade"), 0.25f));
}

// Hides the widget before adding it to its parent, and returns it typed so that the caller can use
// it as a parent in turn.
template <typename T> T* AddHidden(UWidgetTree& Tree, UCanvasPanel& Parent, const char* Name)
{
    T* Widget = Tree.ConstructWidget<T>(Name);
    Widget->SetVisibility(ESlateVisibility::Hidden);
    Parent.AddChild(Widget);
    return Widget;
}

UClass* AnswerButtonWidgetClass()
{
    // Choose casts an answer to the parent class given here and clicks its Button_Main.
    static UClass* Class = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/WBP_AnswerButton.WBP_AnswerButton_C"), UQuelvanButtonUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            Root->AddChild(Tree.ConstructWidget<UButton>("Button_Main"));
            Root->AddChild(Tree.ConstructWidget<UTextBlock>("TextBlock_Main"));
        });
    return Class;
}

UClass* ChoicesWidgetClass()
{
    static UClass* Class = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/WBP_Choices.WBP_Choices_C"), UUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            // Choose rebuilds these names from the player's number, so 2 becomes "Answer2", and
            // the harbour scene's choice uses them too.
            for (const char* Name : {"Answer1", "Answer2"})
            {
                UWidget* Button = Tree.ConstructWidget(AnswerButtonWidgetClass(), FName(Name));
                // Visibility also tells whether an answer can be chosen: Choose turns down a
                // button that is not visible.
                Button->SetVisibility(ESlateVisibility::Hidden);
                Root->AddChild(Button);
            }
        });
    return Class;
}
} // namespace

std::vector<FQuelvanDialogueSegmentInfoStyle> ExampleAssets::MessageStyles()
{
    // Markup picks this entry by name, as style='Name' does in the harbour greeting. Fields not
    // set here keep their defaults.
    FQuelvanDialogueSegmentInfoStyle Name;
    Name.StyleName = FName("Name");
    Name.ColorAndOpacity = {FSlateColor(FLinearColor(1.f, 0.8f, 0.2f, 1.f))};
    Name.FontSize = {28};
    return {Name};
}

UClass* ExampleAssets::TitleWidgetClass()
{
    // The lambda runs once, as part of the static's initialisation. Calling AddFade outside it
    // would append another "Fade" to the shared class on each call.
    static UClass* Class = []
    {
        UWidgetBlueprintGeneratedClass* C = UWidgetBlueprintGeneratedClass::Create(
            FString("/Game/UI/WBP_Title.WBP_Title_C"), UUserWidget::StaticClass(),
            [](UWidgetTree& Tree, UUserWidget&)
            {
                UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
                Tree.RootWidget = Root;
                UTextBlock* Name = Tree.ConstructWidget<UTextBlock>("GameName");
                Name->SetText(FText::FromString(FString("QUELVAN")));
                Root->AddChild(Name);
            });
        AddFade(*C);
        return C;
    }();
    return Class;
}

UClass* ExampleAssets::DialogueWidgetClass()
{
    static UClass* Class = []
    {
        UWidgetBlueprintGeneratedClass* C = UWidgetBlueprintGeneratedClass::Create(
            FString("/Game/UI/WBP_Dialogue.WBP_Dialogue_C"), UUserWidget::StaticClass(),
            [](UWidgetTree& Tree, UUserWidget&)
            {
                UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
                Tree.RootWidget = Root;
                // Wide enough that no line of the dialogue wraps: its lines and pages are the markup's.
                auto* Msg = Tree.ConstructWidget<UQuelvanDialogueMsgTextBlock>("Msg");
                Msg->SegmentStyleList = MessageStyles();
                // AddChildToCanvas returns the canvas slot, which is where the size is set.
                Root->AddChildToCanvas(Msg)->SetSize(FVector2D(1600.f, 240.f));
                AddHidden<UTextBlock>(Tree, *Root, "Talker");
                AddHidden<UQuelvanFlipbookWidget>(Tree, *Root, "WaitClick");
                AddHidden<UQuelvanImage>(Tree, *Root, "Portrait");
                // The box and its text are both hidden, so the caption shows only once both are
                // made visible.
                UCanvasPanel* CaptionBox = AddHidden<UCanvasPanel>(Tree, *Root, "CaptionBox");
                AddHidden<UTextBlock>(Tree, *CaptionBox, "Caption");
                UWidget* Choices = Tree.ConstructWidget(ChoicesWidgetClass(), FName("Choices"));
                Choices->SetVisibility(ESlateVisibility::Hidden);
                Root->AddChild(Choices);
            });
        AddFade(*C);
        return C;
    }();
    return Class;
}

void ExampleAssets::RegisterContent()
{
    // The scenes load by the same path constants, so a key and its use cannot drift apart.
    FAssetRegistry::RegisterObject(FString(PortraitPath), UTexture2D::CreateTransient(256, 256));
    USoundWave* Bell = NewObject<USoundWave>(GetTransientPackage(), FName("S_FerryBell"));
    Bell->Duration = 1.5f;
    FAssetRegistry::RegisterObject(FString(BellPath), Bell);
    UPaperFlipbook* Indicator = NewObject<UPaperFlipbook>(GetTransientPackage(), FName("PFB_Click"));
    Indicator->FramesPerSecond = 8.f;
    // Four key frames of one frame each at 8 frames a second make a cycle of half a second, or 15
    // game frames.
    for (int32 I = 0; I < 4; ++I)
    {
        Indicator->KeyFrames.push_back({NewObject<UPaperSprite>(Indicator), 1});
    }
    FAssetRegistry::RegisterObject(FString(IndicatorPath), Indicator);
}
