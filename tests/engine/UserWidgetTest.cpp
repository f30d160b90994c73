// User widgets and their designed trees, focus paths, pointer input through the viewport, widget
// animations, and the gameplay helpers for sounds and option strings.
#include "ui/UserWidget.h"
#include "EngineLoop.h"
#include "WidgetWorldTest.h"
#include "media/AudioDevice.h"
#include "ui/CanvasPanel.h"
#include "ui/CheckBox.h"
#include "ui/TextBlock.h"
#include "ui/Viewport.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// One list for all journal widgets, so the hooks of several widgets come out in a single sequence
// that shows their order relative to each other.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> J;
    return J;
}

// A native design with a bound button, that writes its life and its focus hooks to the journal.
class UJournalWidget : public UUserWidget
{
    DECLARE_UCLASS(UJournalWidget, UUserWidget, "/Script/EngineTests")

public:
    UJournalWidget()
    {
        // The constructor only ties names to members, as the tree does not exist yet. Button_Go is
        // filled once the design has been built and before NativeOnInitialized runs.
        BindWidgetByName(Button_Go, "Button_Go");
        BindWidgetByName(Missing, "Missing");
    }
    TObjectPtr<UButton> Button_Go;
    TObjectPtr<UTextBlock> Missing;
    // Latched inside NativeOnInitialized. A check made after CreateWidget returns could not tell a
    // binding made before the hook from one made after it.
    bool bButtonBoundAtInit = false;

protected:
    void BuildWidgetTree(UWidgetTree& Tree) override
    {
        UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
        Tree.RootWidget = Root;
        UButton* Go = Tree.ConstructWidget<UButton>("Button_Go");
        // The button covers (0, 0) to (100, 40). The pointer tests rely on that rectangle: (10,
        // 10) and (20, 20) hit it and (500, 500) does not, so changing the size or adding a
        // position here changes their events.
        Root->AddChildToCanvas(Go)->SetSize(FVector2D(100.f, 40.f));
        Go->SetContent(Tree.ConstructWidget<UTextBlock>("Label"));
        // Same name as a member, wrong class: stays unbound.
        Root->AddChildToCanvas(Tree.ConstructWidget<UImage>("Missing"))->SetPosition(FVector2D(600.f, 0.f));
        // An empty slot that an enclosing design can fill through SetContentForSlot. It sits far
        // to the right, clear of the button.
        Root->AddChildToCanvas(Tree.ConstructWidget<UNamedSlot>("Body"))
            ->SetPosition(FVector2D(600.f, 100.f));
    }
    void NativeOnInitialized() override
    {
        bButtonBoundAtInit = Button_Go != nullptr;
        // Entries have the form name.hook, so two instances of this class can be told apart in the
        // shared journal.
        Journal().push_back(GetName().ToUtf8() + ".init");
    }
    void NativeConstruct() override { Journal().push_back(GetName().ToUtf8() + ".construct"); }
    void NativeDestruct() override { Journal().push_back(GetName().ToUtf8() + ".destruct"); }
    // Called when this widget is itself the focus target. Focus on something inside it, such as
    // the button, only brings the focus path hooks below.
    FReply NativeOnFocusReceived(const FGeometry&, const FFocusEvent&) override
    {
        Journal().push_back(GetName().ToUtf8() + ".received");
        return FReply::Handled();
    }
    void NativeOnFocusLost(const FFocusEvent&) override { Journal().push_back(GetName().ToUtf8() + ".lost"); }
    void NativeOnAddedToFocusPath(const FFocusEvent&) override
    {
        Journal().push_back(GetName().ToUtf8() + ".added");
    }
    void NativeOnRemovedFromFocusPath(const FFocusEvent&) override
    {
        Journal().push_back(GetName().ToUtf8() + ".removed");
    }
};

class UserWidgetTest : public WidgetWorldTest
{
protected:
    void SetUp() override
    {
        // The journal is static and outlives a test, so entries left by an earlier test have to go
        // before this one starts.
        Journal().clear();
        WidgetWorldTest::SetUp();
    }
    // Swapping empties the journal, so each call returns only what was written since the previous
    // one. An expectation on Take() therefore also proves that nothing else happened in between.
    std::vector<std::string> Take()
    {
        std::vector<std::string> Out;
        Out.swap(Journal());
        return Out;
    }
};
} // namespace

TEST_F(UserWidgetTest, DesignIsBuiltAndBoundBeforeInitialisation)
{
    TObjectPtr<UJournalWidget> Widget = CreateWidget<UJournalWidget>(Player);
    ASSERT_NE(Widget, nullptr);
    EXPECT_TRUE(Widget->bButtonBoundAtInit);
    EXPECT_EQ(Widget->Button_Go->GetFName(), FName("Button_Go"));
    EXPECT_EQ(Widget->Missing, nullptr);
    EXPECT_EQ(Widget->GetOwningPlayer(), Player);
    // The owner and the world are reached from the widgets inside the tree too, not just from the
    // user widget that was created.
    EXPECT_EQ(Widget->Button_Go->GetOwningPlayer(), Player);
    EXPECT_EQ(Widget->Button_Go->GetWorld(), World);
    // Made from a world instead of a player, the widget still ends up with the fixture's player as
    // its owner.
    EXPECT_EQ(CreateWidget<UJournalWidget>(World)->GetOwningPlayer(), Player);
    // The cast picks the player controller overload; a bare nullptr does not say which kind of
    // owner is meant.
    EXPECT_EQ(CreateWidget<UJournalWidget>(static_cast<APlayerController*>(nullptr)), nullptr);
    // UButton is a widget class but not a user widget class, so it cannot be instantiated as one
    // and the result is null.
    EXPECT_EQ(CreateWidget<UUserWidget>(Player, UButton::StaticClass()), nullptr);
}

namespace
{
// Keeps how often PostLoad ran and the text it found.
class UPostLoadProbe : public UTextBlock
{
    DECLARE_UCLASS(UPostLoadProbe, UTextBlock, "/Script/EngineTests")

public:
    void PostLoad() override
    {
        // The base runs first, so the text recorded below is what the block holds after its own
        // post-load work.
        UTextBlock::PostLoad();
        ++PostLoads;
        TextAtPostLoad = GetText().ToString();
    }
    // A counter and not a flag, so that a second run would show up as 2.
    int32 PostLoads = 0;
    FString TextAtPostLoad;
};
} // namespace

TEST_F(UserWidgetTest, TheWidgetsOfADesignArePostLoadedOnceTheDesignIsBuilt)
{
    // Makes a widget class at run time from a path, a parent class and a function that fills the
    // tree of a widget created from it.
    UClass* Designed = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/Probed.Probed_C"), UUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UPostLoadProbe* Probe = Tree.ConstructWidget<UPostLoadProbe>("Probe");
            Tree.RootWidget = Probe;
            // Set after ConstructWidget has returned. If PostLoad ran during construction, the
            // probe would not have found this text.
            Probe->SetText(FText::FromString(FString("Designed")));
        });
    TObjectPtr<UUserWidget> Widget = CreateWidget(Player, Designed);
    ASSERT_NE(Widget, nullptr);
    const auto* Probe = Cast<UPostLoadProbe>(Widget->GetRootWidget());
    ASSERT_NE(Probe, nullptr);
    EXPECT_EQ(Probe->PostLoads, 1);
    EXPECT_EQ(Probe->TextAtPostLoad, FString("Designed"));
}

TEST_F(UserWidgetTest, ForEachWidgetVisitsNamedSlotContentButNotNestedTrees)
{
    UClass* Outer = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/Outer.Outer_C"), UUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UVerticalBox* Box = Tree.ConstructWidget<UVerticalBox>("Box");
            Tree.RootWidget = Box;
            Box->AddChild(Tree.ConstructWidget<UTextBlock>("Title"));
            UJournalWidget* Nested = Tree.ConstructWidget<UJournalWidget>("Nested");
            Box->AddChild(Nested);
            // The text block is constructed by the outer tree but placed in a slot of the nested
            // design. It therefore belongs to the outer walk, while Root, Button_Go and the other
            // widgets of the nested design do not.
            Nested->SetContentForSlot(FName("Body"), Tree.ConstructWidget<UTextBlock>("Filled"));
            Box->AddChild(Tree.ConstructWidget<UImage>("Last"));
        });
    TObjectPtr<UUserWidget> Widget = CreateWidget(Player, Outer);
    std::vector<std::string> Names;
    // The walk goes depth first, parents before children, so "Filled" comes directly after
    // "Nested" and before its sibling "Last".
    Widget->WidgetTree->ForEachWidget([&Names](UWidget* W) { Names.push_back(W->GetName().ToUtf8()); });
    EXPECT_EQ(Names, (std::vector<std::string>{"Box", "Title", "Nested", "Filled", "Last"}));
    auto* Nested = Cast<UJournalWidget>(Widget->GetWidgetFromName(FName("Nested")));
    ASSERT_NE(Nested, nullptr);
    // The nested widget was made by the tree and not by CreateWidget, and still gets the outer
    // widget's player.
    EXPECT_EQ(Nested->GetOwningPlayer(), Player);
    // The slot content sits in the nested design's slot.
    EXPECT_EQ(Cast<UNamedSlot>(Nested->GetWidgetFromName(FName("Body")))->GetContent(),
              Widget->GetWidgetFromName(FName("Filled")));
    // Building a tree in native code does not make a class a widget blueprint class; only the
    // classes made by Create count here.
    EXPECT_FALSE(UWidgetBlueprintGeneratedClass::IsWidgetBlueprintClass(UJournalWidget::StaticClass()));
}

TEST_F(UserWidgetTest, NativeWidgetBringsConstructAndLeavingTheViewportDestruct)
{
    // AddToViewport is not told which viewport to use, so one has to exist, and be held, before
    // the call below.
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
    TObjectPtr<UJournalWidget> Widget = CreateWidget<UJournalWidget>(Player);
    // Creation alone stops at init. Construct waits until the widget gets its native widget, which
    // happens when it is added to the viewport.
    EXPECT_EQ(Take(), (std::vector<std::string>{Widget->GetName().ToUtf8() + ".init"}));
    Widget->AddToViewport(3);
    EXPECT_TRUE(Widget->IsInViewport());
    EXPECT_EQ(Take(), (std::vector<std::string>{Widget->GetName().ToUtf8() + ".construct"}));
    // Leaving the viewport must write destruct exactly once; the one-entry list below would fail
    // on a repeat.
    Widget->RemoveFromParent();
    EXPECT_FALSE(Widget->IsInViewport());
    EXPECT_EQ(Take(), (std::vector<std::string>{Widget->GetName().ToUtf8() + ".destruct"}));
}

TEST_F(UserWidgetTest, FocusPathHooksInOrderAndOncePerEntry)
{
    // A common parent for both widgets. It is not a user widget, so being in the focus path itself
    // adds nothing to the journal.
    TObjectPtr<UCanvasPanel> Screen = NewObject<UCanvasPanel>();
    UJournalWidget* A = CreateWidget<UJournalWidget>(Player);
    UJournalWidget* B = CreateWidget<UJournalWidget>(Player);
    Screen->AddChild(A);
    Screen->AddChild(B);
    // Drops the two init entries written during creation.
    Take();
    const std::string NA = A->GetName().ToUtf8();
    const std::string NB = B->GetName().ToUtf8();
    // The target is the button, so A merely joins the path: it gets added, but not received.
    A->Button_Go->SetUserFocus(Player);
    EXPECT_EQ(Take(), (std::vector<std::string>{NA + ".added"}));
    // Inside the same widget: it stays in the path.
    FSlateApplication::Get().SetUserFocus(0, A->GetWidgetFromName(FName("Label")));
    EXPECT_TRUE(Take().empty());
    FSlateApplication::Get().SetUserFocus(0, B);
    // The widget that leaves is told before the one that enters, and the target hears last. A gets
    // no lost entry because focus was on its button and label, never on A itself.
    EXPECT_EQ(Take(), (std::vector<std::string>{NA + ".removed", NB + ".added", NB + ".received"}));
    FSlateApplication::Get().ClearUserFocus(0);
    // B was the target, so it hears both that it left the path and that it lost focus.
    EXPECT_EQ(Take(), (std::vector<std::string>{NB + ".removed", NB + ".lost"}));
    EXPECT_FALSE(A->Button_Go->HasUserFocus(static_cast<const APlayerController*>(nullptr)));
}

TEST_F(UserWidgetTest, HitTestingHonoursVisibilityAndEnabledState)
{
    struct FCase
    {
        ESlateVisibility PanelVisibility;
        ESlateVisibility ButtonVisibility;
        bool bPanelEnabled;
        bool bClicked;
    };
    // Each later row changes one value of the first, clickable row. SelfHitTestInvisible gives
    // opposite results in the two columns: on the panel it still lets the button inside be hit, on
    // the button it takes the button itself out.
    const FCase Cases[] = {
        {ESlateVisibility::Visible, ESlateVisibility::Visible, true, true},
        {ESlateVisibility::SelfHitTestInvisible, ESlateVisibility::Visible, true, true},
        {ESlateVisibility::HitTestInvisible, ESlateVisibility::Visible, true, false},
        {ESlateVisibility::Hidden, ESlateVisibility::Visible, true, false},
        {ESlateVisibility::Collapsed, ESlateVisibility::Visible, true, false},
        {ESlateVisibility::Visible, ESlateVisibility::SelfHitTestInvisible, true, false},
        {ESlateVisibility::Visible, ESlateVisibility::Visible, false, false},
    };
    for (const FCase& Case : Cases)
    {
        TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
        TObjectPtr<UCanvasPanel> Panel = NewObject<UCanvasPanel>();
        UButton* Button = NewObject<UButton>(Panel.Get());
        UCanvasPanelSlot* ButtonSlot = Panel->AddChildToCanvas(Button);
        // The slot keeps its default size of 100 by 30, so the button covers x 100 to 200 and y
        // 100 to 130. The first click at (110, 110) lands inside, the second at (300, 110) to its
        // right.
        ButtonSlot->SetPosition(FVector2D(100.f, 100.f));
        // A text above the button that the pointer goes through.
        UTextBlock* Label = NewObject<UTextBlock>(Panel.Get());
        Label->SetText(FText::FromString(FString("label")));
        Label->SetVisibility(ESlateVisibility::HitTestInvisible);
        Panel->AddChildToCanvas(Label)->SetPosition(FVector2D(100.f, 100.f));
        Panel->SetVisibility(Case.PanelVisibility);
        Panel->SetIsEnabled(Case.bPanelEnabled);
        Button->SetVisibility(Case.ButtonVisibility);
        Viewport->AddViewportWidgetContent(Panel);
        // Hit testing works on arranged rectangles, and no frame runs in this test to arrange
        // them.
        Viewport->ArrangeWidgets();
        int32 Clicks = 0;
        Button->OnClicked.AddLambda([&Clicks] { ++Clicks; });
        Viewport->ProcessClick(FVector2D(110.f, 110.f));
        // Outside the button: nothing.
        Viewport->ProcessClick(FVector2D(300.f, 110.f));
        // Counting also catches the click outside: if that one reached the button, a clickable
        // case would give 2.
        EXPECT_EQ(Clicks, Case.bClicked ? 1 : 0)
            << int(Case.PanelVisibility) << " " << int(Case.ButtonVisibility) << " " << Case.bPanelEnabled;
        Viewport->RemoveAllViewportWidgets();
    }
}

TEST_F(UserWidgetTest, PointerEventsOfButtonsAndCheckBoxes)
{
    TObjectPtr<UGameViewportClient> Viewport = NewObject<UGameViewportClient>();
    TObjectPtr<UJournalWidget> Widget = CreateWidget<UJournalWidget>(Player);
    Widget->AddToViewport();
    // Gives the button its rectangle without running a frame.
    Viewport->ArrangeWidgets();
    std::vector<std::string> Events;
    UButton* Button = Widget->Button_Go;
    Button->OnHovered.AddLambda([&Events] { Events.push_back("hovered"); });
    Button->OnUnhovered.AddLambda([&Events] { Events.push_back("unhovered"); });
    Button->OnPressed.AddLambda([&Events] { Events.push_back("pressed"); });
    Button->OnReleased.AddLambda([&Events] { Events.push_back("released"); });
    Button->OnClicked.AddLambda([&Events] { Events.push_back("clicked"); });
    Viewport->ProcessMouseMove(FVector2D(10.f, 10.f));
    Viewport->ProcessMouseButtonDown(FVector2D(10.f, 10.f));
    // Pressing the button, before any release, already moves keyboard focus to it.
    EXPECT_TRUE(Button->HasKeyboardFocus());
    // Let go outside: released, no click.
    Viewport->ProcessMouseButtonUp(FVector2D(500.f, 500.f));
    Viewport->ProcessClick(FVector2D(20.f, 20.f));
    // The first four events are the press let go outside, where the pointer leaves before the
    // button is released. The last four come from ProcessClick, which moves, presses and releases
    // at one point; clicked follows released.
    EXPECT_EQ(Events, (std::vector<std::string>{"hovered", "pressed", "unhovered", "released", "hovered",
                                                "pressed", "released", "clicked"}));

    UCheckBox* Box = NewObject<UCheckBox>();
    std::vector<bool> States;
    Box->OnCheckStateChanged.AddLambda(
        [&States, Box](bool bChecked)
        {
            // The box has changed before it tells.
            EXPECT_EQ(Box->IsChecked(), bChecked);
            States.push_back(bChecked);
        });
    Box->SimulateClick();
    Box->SimulateClick();
    // Setting the state in code does not notify, so the list below still holds just the two
    // simulated clicks.
    Box->SetCheckedState(ECheckBoxState::Checked);
    EXPECT_EQ(States, (std::vector<bool>{true, false}));
    Viewport->RemoveAllViewportWidgets();
}

TEST_F(UserWidgetTest, AnimationsRunWithRawFrameTime)
{
    TObjectPtr<UJournalWidget> Widget = CreateWidget<UJournalWidget>(Player);
    // A hidden widget's animations must go on playing as well.
    Widget->SetVisibility(ESlateVisibility::Hidden);
    World->GetWorldSettings();
    // At this dilation a quarter-second frame is only 0.025 seconds of world time. An animation
    // that ran on world time would need about 40 frames for its one second instead of 4, and the
    // counts below would not match.
    UGameplayStatics::SetGlobalTimeDilation(World, 0.1f);
    struct FCase
    {
        int32 Loops;
        EUMGSequencePlayMode::Type Mode;
        // Frames after which the animation is still playing, so the frame that ends it is not
        // counted. One loop takes 1 / 0.25 = 4 frames and gives 3; two loops, or one loop forth
        // and back, take 8 and give 7.
        int32 FramesPlaying;
    };
    // One second long, frames of a quarter second; 0 loops plays on.
    const FCase Cases[] = {{1, EUMGSequencePlayMode::Forward, 3},
                           {2, EUMGSequencePlayMode::Forward, 7},
                           {1, EUMGSequencePlayMode::Reverse, 3},
                           {1, EUMGSequencePlayMode::PingPong, 7},
                           {0, EUMGSequencePlayMode::Forward, 40}};
    for (const FCase& Case : Cases)
    {
        TObjectPtr<UWidgetAnimation> Fade = UWidgetAnimation::Create(Widget.Get(), FName("FadeIn"), 1.f);
        EXPECT_EQ(Fade->GetMovieScene()->GetFName(), FName("FadeIn"));
        Widget->PlayAnimation(Fade, 0.f, Case.Loops, Case.Mode);
        EXPECT_TRUE(Widget->IsAnimationPlaying(Fade));
        int32 Playing = 0;
        // The limit of 40 frames is what ends the case that plays on; the others finish earlier.
        for (int32 Frame = 0; Frame < 40 && Widget->IsAnimationPlaying(Fade); ++Frame)
        {
            FEngineLoop::Tick(0.25f);
            Playing += Widget->IsAnimationPlaying(Fade) ? 1 : 0;
        }
        EXPECT_EQ(Playing, Case.FramesPlaying) << Case.Loops << " " << int(Case.Mode);
        // Needed for the endless case, which would otherwise still be playing during the next one.
        // For the others the animation has already ended.
        Widget->StopAnimation(Fade);
        EXPECT_FALSE(Widget->IsAnyAnimationPlaying());
    }
    UGameplayStatics::SetGlobalTimeDilation(World, 1.f);
}

TEST_F(UserWidgetTest, PlaySound2DRecordsWhatIsStarted)
{
    // The device is shared by the whole process, so sounds started elsewhere must not count here.
    FAudioDevice::Get().Reset();
    TObjectPtr<USoundWave> Sound = NewObject<USoundWave>();
    Sound->Duration = 2.f;
    UGameplayStatics::PlaySound2D(Player, nullptr);
    UGameplayStatics::PlaySound2D(nullptr, Sound);
    // Three calls that start nothing: no sound, no context object, and a context that belongs to
    // no world.
    UGameplayStatics::PlaySound2D(NewObject<UTextBlock>(), Sound);
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 0u);
    UGameplayStatics::PlaySound2D(Player, Sound, 0.5f, 2.f, 1.f, nullptr, nullptr, false);
    ASSERT_EQ(FAudioDevice::Get().GetStartedSounds().size(), 1u);
    const FAudioDeviceStartedSound& Started = FAudioDevice::Get().GetStartedSounds()[0];
    // The world is found through the player passed as context.
    EXPECT_EQ(Started.World.Get(), World);
    EXPECT_FLOAT_EQ(Started.StartTime, 1.f);
    EXPECT_FALSE(Started.bIsUISound);
    // One second left at double pitch.
    EXPECT_FLOAT_EQ(Started.PlayDuration, 0.5f);
    EXPECT_EQ(FAudioDevice::Get().GetNumPlaying(), 1);
    // The tick is exactly as long as the play duration, and a sound that has reached its end no
    // longer counts as playing.
    FEngineLoop::Tick(0.5f);
    EXPECT_EQ(FAudioDevice::Get().GetNumPlaying(), 0);
}

TEST(GameplayStaticsOptionsTest, GrabOptionAndKeyValue)
{
    struct FCase
    {
        const char* Options;
        bool bTaken;
        const char* Result;
        const char* Rest;
    };
    const FCase Cases[] = {{"?a=1?b=2", true, "a=1", "?b=2"},
                           {"?a=1", true, "a=1", ""},
                           {"??", true, "", "?"},
                           {"a=1", false, "", "a=1"},
                           {"", false, "", ""}};
    for (const FCase& Case : Cases)
    {
        FString Options(Case.Options);
        // Filled beforehand to show that the result is overwritten even when no option is taken.
        FString Result("stale");
        EXPECT_EQ(UGameplayStatics::GrabOption(Options, Result), Case.bTaken) << Case.Options;
        EXPECT_EQ(Result, FString(Case.Result)) << Case.Options;
        EXPECT_EQ(Options, FString(Case.Rest)) << Case.Options;
    }
    FString Key;
    FString Value;
    // The split is at the first '=', so a value may contain further ones.
    UGameplayStatics::GetKeyValue(FString("mode=shop=2"), Key, Value);
    EXPECT_EQ(Key, FString("mode"));
    EXPECT_EQ(Value, FString("shop=2"));
    // Key and Value still hold the previous pair here, so the checks also show that a missing '='
    // clears the old value.
    UGameplayStatics::GetKeyValue(FString("flag"), Key, Value);
    EXPECT_EQ(Key, FString("flag"));
    EXPECT_TRUE(Value.IsEmpty());
}
