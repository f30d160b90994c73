// The widget function library: input modes through the game viewport, canvas slots, user indices,
// animations and widgets found by name through nested user widgets.
#include "QuelvanWidgetFunctionLibrary.h"
#include "ui/CanvasPanel.h"
#include "ui/Image.h"
#include "ui/PanelWidget.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"
#include "ui/Viewport.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// A design whose root is a vertical box holding the named parts, each a class and a name.
UClass* MakeDesign(const char* Path, std::vector<std::pair<UClass*, const char*>> Parts)
{
    // Parts is captured by copy, so the builder does not depend on the caller's list if it runs
    // after this function has returned.
    return UWidgetBlueprintGeneratedClass::Create(
        FString(Path), UUserWidget::StaticClass(),
        [Parts](UWidgetTree& Tree, UUserWidget&)
        {
            // The parts become direct children of Root in list order, which the tests of search
            // order rely on. An empty list gives a design with just the box.
            UVerticalBox* Root = Tree.ConstructWidget<UVerticalBox>("Root");
            Tree.RootWidget = Root;
            for (const auto& [Class, Name] : Parts)
            {
                // Class may itself be a user widget class, which is how one design is nested in
                // another.
                Root->AddChild(Tree.ConstructWidget(Class, FName(Name)));
            }
        });
}

// A running game world with a viewport and local player 0, the state in which the library has a
// real input mode to report. Tests that need less, such as no world or no viewport, build their
// own controller.
class WidgetFunctionLibraryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The Slate application is shared by the whole process. It is reset before and after each
        // test, so that focus and the user index mapping do not pass from one test to the next.
        FSlateApplication::Get().Reset();
        World = UWorld::CreateWorld(EWorldType::Game, true, FName("WidgetLibraryWorld"));
        World->BeginPlay();
        Viewport = NewObject<UGameViewportClient>();
        // A world without a viewport reads as Invalidated, so the tests of real modes need this
        // link.
        World->SetGameViewport(Viewport);
        Player = APlayerController::CreateLocalPlayerController(World, 0);
    }
    void TearDown() override
    {
        FSlateApplication::Get().Reset();
        // World and Player are raw pointers and are not cleared, so nothing may use them after
        // this call.
        World->DestroyWorld();
        Viewport = nullptr;
        CollectGarbage();
    }
    UWorld* World = nullptr;
    TObjectPtr<UGameViewportClient> Viewport;
    APlayerController* Player = nullptr;
};
} // namespace

TEST_F(WidgetFunctionLibraryTest, TheInputModeReadsBackWhatWasSet)
{
    using Mode = EQuelvanUIInputMode;
    // A viewport on which no mode has been set reads as game only.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Player), Mode::GameOnly);
    UUserWidget* Focus = CreateWidget<UUserWidget>(Player, UUserWidget::StaticClass());
    // GameOnly is set in the middle and not just at the start, so reading it back is not merely
    // the default showing through. UIOnly comes last because the lock mode and focus checks after
    // the loop are about that mode.
    for (Mode Set : {Mode::UIOnly, Mode::GameAndUI, Mode::GameOnly, Mode::UIOnly})
    {
        UQuelvanWidgetFunctionLibrary::SetInputMode(Player, Set, Focus, EMouseLockMode::LockAlways);
        EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Player), Set);
    }
    EXPECT_EQ(Viewport->GetMouseLockMode(), EMouseLockMode::LockAlways);
    EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0), Focus);
    // Game and UI never locks the mouse, whatever is asked, and hides the cursor while captured.
    UQuelvanWidgetFunctionLibrary::SetInputMode(Player, Mode::GameAndUI, nullptr, EMouseLockMode::LockAlways);
    EXPECT_EQ(Viewport->GetMouseLockMode(), EMouseLockMode::DoNotLock);
    EXPECT_TRUE(Viewport->HideCursorDuringCapture());
    // The null focus widget takes away the focus that the last UIOnly call gave.
    EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0), nullptr);
    // Invalidated changes nothing.
    UQuelvanWidgetFunctionLibrary::SetInputMode(Player, Mode::Invalidated, nullptr,
                                                EMouseLockMode::LockAlways);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Player), Mode::GameAndUI);
    // Any other mix of the viewport's state reads as game only.
    Viewport->SetIgnoreInput(true);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Player), Mode::GameOnly);
}

TEST_F(WidgetFunctionLibraryTest, WithoutAControllerAWorldOrAViewportTheModeIsInvalidatedAndNothingIsSet)
{
    using Mode = EQuelvanUIInputMode;
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(nullptr), Mode::Invalidated);
    // Setting a mode on a null controller has no result to compare; the test is that the call
    // returns.
    UQuelvanWidgetFunctionLibrary::SetInputMode(nullptr, Mode::UIOnly, nullptr, EMouseLockMode::DoNotLock);

    // A controller outside any world.
    TObjectPtr<APlayerController> Worldless = NewObject<APlayerController>();
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Worldless), Mode::Invalidated);
    UQuelvanWidgetFunctionLibrary::SetInputMode(Worldless, Mode::UIOnly, nullptr, EMouseLockMode::DoNotLock);

    // A world that is shown in no viewport.
    UWorld* Preview = UWorld::CreateWorld(EWorldType::EditorPreview, false, FName("Preview"));
    Preview->BeginPlay();
    // Preview never gets a viewport through SetGameViewport, so this controller has a world and a
    // local player but nowhere to apply a mode.
    APlayerController* Unseen = APlayerController::CreateLocalPlayerController(Preview, 1);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Unseen), Mode::Invalidated);
    UQuelvanWidgetFunctionLibrary::SetInputMode(Unseen, Mode::UIOnly, nullptr, EMouseLockMode::DoNotLock);
    Preview->DestroyWorld(false);
    // The fixture's own viewport still reads as game only, so none of the three UIOnly requests
    // above reached it.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Player), Mode::GameOnly);

    // A controller being destroyed.
    Player->Destroy();
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetInputMode(Player), Mode::Invalidated);
}

TEST_F(WidgetFunctionLibraryTest, TheCanvasSlotIsFoundThroughTheWidgetsParents)
{
    UClass* Design = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/Slots.Slots_C"), UUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Canvas = Tree.ConstructWidget<UCanvasPanel>("Canvas");
            Tree.RootWidget = Canvas;
            UVerticalBox* Box = Tree.ConstructWidget<UVerticalBox>("Box");
            // Box is the one widget here with a canvas slot. Line sits in a slot of the vertical
            // box.
            Canvas->AddChildToCanvas(Box)->SetPosition(FVector2D(40.f, 50.f));
            Box->AddChild(Tree.ConstructWidget<UTextBlock>("Line"));
        });
    UUserWidget* Widget = CreateWidget<UUserWidget>(Player, Design);
    UCanvasPanelSlot* BoxSlot = Cast<UCanvasPanelSlot>(Widget->GetWidgetFromName(FName("Box"))->GetSlot());
    // Line's own slot is not a canvas slot, so the search climbs to Box and returns the slot Box
    // has.
    EXPECT_EQ(
        UQuelvanWidgetFunctionLibrary::GetParentCanvasPanelSlot(Widget->GetWidgetFromName(FName("Line"))),
        BoxSlot);
    // A widget that is in a canvas slot itself gets its own slot, with no climbing.
    EXPECT_EQ(
        UQuelvanWidgetFunctionLibrary::GetParentCanvasPanelSlot(Widget->GetWidgetFromName(FName("Box"))),
        BoxSlot);
    // The root is the canvas, but being a canvas does not count: it has no canvas above it to hold
    // a slot for it.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetParentCanvasPanelSlot(Widget->GetRootWidget()), nullptr);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetParentCanvasPanelSlot(nullptr), nullptr);
}

TEST_F(WidgetFunctionLibraryTest, TheUserIndexIsTheOwningLocalPlayersUser)
{
    // -1 means no user. The cases are a null widget, a widget without an owning player, and one
    // owned by a controller that has no local player.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserIndex(nullptr), -1);
    TObjectPtr<UTextBlock> Loose = NewObject<UTextBlock>();
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserIndex(Loose), -1);
    // Spawned directly instead of through CreateLocalPlayerController, so no local player stands
    // behind it.
    APlayerController* Remote = World->SpawnActor<APlayerController>();
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserIndex(CreateWidget<UUserWidget>(Remote)), -1);
    UUserWidget* Owned = CreateWidget<UUserWidget>(Player);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserIndex(Owned), 0);
    // Controller 0 now belongs to user 2. The widget made earlier reports 2 as well, so the index
    // is looked up on each call and not fixed at creation.
    FSlateApplication::Get().SetUserIndexForController(0, 2);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserIndex(Owned), 2);
}

TEST_F(WidgetFunctionLibraryTest, AWidgetOfTheTreeItselfWinsOverNestedOnesAndTheFirstNestedOneWinsAmongThem)
{
    UClass* Card = MakeDesign("/Game/UI/Card.Card_C",
                              {{UTextBlock::StaticClass(), "Title"}, {UImage::StaticClass(), "Portrait"}});
    // Left, Right and Badge each bring a Title and a Portrait, so every name searched for below
    // has several candidates or a nested user widget in its way.
    UClass* Screen =
        MakeDesign("/Game/UI/Screen.Screen_C",
                   {{Card, "Left"}, {Card, "Right"}, {UTextBlock::StaticClass(), "Title"}, {Card, "Badge"}});
    UUserWidget* Widget = CreateWidget<UUserWidget>(Player, Screen);
    auto* Left = Cast<UUserWidget>(Widget->GetWidgetFromName(FName("Left")));
    ASSERT_TRUE(Left);
    // Title of the screen itself, though Left (visited first) holds one too.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(Widget, FName("title")),
              Widget->GetWidgetFromName(FName("Title")));
    // The screen has no Portrait of its own, so the nested cards are searched in tree order, and
    // Left comes before Right.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(Widget, FName("Portrait")),
              Left->GetWidgetFromName(FName("Portrait")));
    // A nested user widget with the name is the answer, unsearched.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(Widget, FName("Badge")),
              Widget->GetWidgetFromName(FName("Badge")));
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(Widget, FName("Missing")), nullptr);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(nullptr, FName("Title")), nullptr);

    // Visibility by name: the same widget, or nothing.
    UWidget* Portrait = UQuelvanWidgetFunctionLibrary::SetWidgetVisibility(Widget, FName("Portrait"),
                                                                           ESlateVisibility::Collapsed);
    ASSERT_EQ(Portrait, Left->GetWidgetFromName(FName("Portrait")));
    EXPECT_EQ(Portrait->GetVisibility(), ESlateVisibility::Collapsed);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::SetWidgetVisibility(Widget, FName("Missing"),
                                                                 ESlateVisibility::Hidden),
              nullptr);
}

TEST_F(WidgetFunctionLibraryTest, UserWidgetsThatHoldEachOtherEndTheSearch)
{
    UClass* Empty = MakeDesign("/Game/UI/Loop.Loop_C", {});
    UUserWidget* A = CreateWidget<UUserWidget>(Player, Empty);
    UUserWidget* B = CreateWidget<UUserWidget>(Player, Empty);
    // A's box holds B and B's box holds A. A search that did not remember where it had been would
    // go round for ever.
    Cast<UPanelWidget>(A->GetRootWidget())->AddChild(B);
    Cast<UPanelWidget>(B->GetRootWidget())->AddChild(A);
    // A name that is nowhere forces the search through the whole ring, so it has to end by itself.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(A, FName("Nowhere")), nullptr);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(A, B->GetFName()), B);
    // Opens the ring again before the fixture is torn down.
    Cast<UPanelWidget>(B->GetRootWidget())->ClearChildren();
}

TEST_F(WidgetFunctionLibraryTest, AnAnimationIsFoundByItsDesignerName)
{
    // MakeDesign returns a UClass pointer, but the object was made by
    // UWidgetBlueprintGeneratedClass::Create, so the downcast holds. It is needed to reach
    // Animations.
    auto* Design =
        static_cast<UWidgetBlueprintGeneratedClass*>(MakeDesign("/Game/UI/Animated.Animated_C", {}));
    UWidgetAnimation* Blink = UWidgetAnimation::Create(GetTransientPackage(), FName("Blink"), 0.5f);
    // Blink_1 comes first on purpose: FName keeps a trailing number apart from the text, so a
    // lookup that compared the text alone would return the wrong animation.
    Design->Animations = {UWidgetAnimation::Create(GetTransientPackage(), FName("Blink_1"), 0.5f), Blink};
    UUserWidget* Widget = CreateWidget<UUserWidget>(Player, Design);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserWidgetAnimation(Widget, FName("Blink")), Blink);
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserWidgetAnimation(Widget, FName("Wink")), nullptr);
    // A plain UUserWidget has no design and so no list of animations; the answer is null.
    EXPECT_EQ(UQuelvanWidgetFunctionLibrary::GetUserWidgetAnimation(CreateWidget<UUserWidget>(Player),
                                                                    FName("Blink")),
              nullptr);
}
