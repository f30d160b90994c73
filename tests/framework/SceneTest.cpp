// A scene's own lifecycle, driven directly: states and transitions, the widget and where it is shown,
// enabling, animations, dedicated servers, and head-mounted-display mode.
#include "QuelvanFrameworkFunctionLibrary.h"
#include "SceneTestSupport.h"
#include "world/CameraComponent.h"
#include "world/Pawn.h"

namespace
{
class SceneTest : public SceneWorldTest
{
protected:
    ATestScene* Spawn(UClass* SceneClass) { return Hold(World->SpawnActor<ATestScene>(SceneClass)); }
    // A pawn with a camera at the origin looking along X, possessed by the player.
    UCameraComponent* PossessCameraPawn()
    {
        APawn* Pawn = World->SpawnActor<APawn>();
        Pawn->SetRootComponent(NewObject<USceneComponent>(Pawn, FName("Root")));
        UCameraComponent* Camera = NewObject<UCameraComponent>(Pawn, FName("Camera"));
        Camera->SetupAttachment(Pawn->GetRootComponent());
        Camera->RegisterComponent();
        Player->Possess(Pawn);
        return Camera;
    }
};
} // namespace

TEST_F(SceneTest, WithoutAnimationsEachTransitionEndsOnTheFirstTickAfterItStarts)
{
    ATestScene* Scene = Spawn(MakeSceneClass("Plain"));
    EXPECT_FALSE(Scene->IsActorTickEnabled());
    EXPECT_FALSE(Scene->IsSceneRunning());
    Scene->Enter();
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::TransIn);
    EXPECT_TRUE(Scene->IsSceneRunning());
    Frames(1);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Entered);
    EXPECT_TRUE(Scene->IsSceneRunning());
    Scene->Exit();
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::TransOut);
    EXPECT_TRUE(Scene->IsSceneRunning());
    Frames(1);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Exited);
    EXPECT_FALSE(Scene->IsSceneRunning());
    EXPECT_EQ(SceneJournal(),
              (std::vector<std::string>{"Plain.StartTransIn", "Plain.Enter", "Plain.TransInFinished",
                                        "Plain.OnEnter", "Plain.StartTransOut", "Plain.Exit",
                                        "Plain.TransOutFinished", "Plain.OnExit"}));
}

TEST_F(SceneTest, OnExitDestroysAnUncachedSceneAndKeepsACachedOneWithItsWidget)
{
    for (bool bCached : {false, true})
    {
        SCOPED_TRACE(bCached);
        FSceneClassOptions Opts;
        if (bCached)
        {
            Opts.Cached();
        }
        ATestScene* Scene = Spawn(MakeSceneClass(bCached ? "Kept" : "Gone", Opts));
        Scene->Enter();
        UUserWidget* Widget = Hold(Scene->GetUserWidgetObject());
        ASSERT_TRUE(Widget);
        Scene->OnExit();
        EXPECT_EQ(IsValid(Scene), bCached);
        EXPECT_EQ(Scene->GetUserWidgetObject(), Widget);
        EXPECT_FALSE(Widget->IsInViewport());
        EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Exited);
        // DestroyWidget takes it off the screen and forgets it unless cached.
        Scene->InitWidget();
        EXPECT_TRUE(Widget->IsInViewport());
        Scene->DestroyWidget();
        EXPECT_FALSE(Widget->IsInViewport());
        EXPECT_EQ(Scene->GetUserWidgetObject() != nullptr, bCached);
    }
}

TEST_F(SceneTest, EnableWidgetTogglesTheEnabledFlagOrOnlyTheHitTestVisibilities)
{
    struct FCase
    {
        bool bGreyOut;
        ESlateVisibility Before;
        bool bEnable;
        bool bEnabledAfter;
        ESlateVisibility After;
    };
    const FCase Cases[] = {
        {true, ESlateVisibility::Visible, false, false, ESlateVisibility::Visible},
        {false, ESlateVisibility::Visible, false, true, ESlateVisibility::Visible},
        {false, ESlateVisibility::SelfHitTestInvisible, false, true, ESlateVisibility::HitTestInvisible},
        {false, ESlateVisibility::HitTestInvisible, true, true, ESlateVisibility::SelfHitTestInvisible},
        {false, ESlateVisibility::HitTestInvisible, false, true, ESlateVisibility::HitTestInvisible},
        {false, ESlateVisibility::Collapsed, true, true, ESlateVisibility::Collapsed},
    };
    ATestScene* Scene = Spawn(MakeSceneClass("Panel"));
    Scene->EnableWidget(false);
    Scene->InitWidget();
    for (const FCase& Case : Cases)
    {
        Scene->bGreyOutWhenDisableWidget = Case.bGreyOut;
        Scene->Widget->SetIsEnabled(true);
        Scene->Widget->SetVisibility(Case.Before);
        Scene->EnableWidget(Case.bEnable);
        EXPECT_EQ(Scene->Widget->GetIsEnabled(), Case.bEnabledAfter);
        EXPECT_EQ(Scene->Widget->GetVisibility(), Case.After);
    }
}

TEST_F(SceneTest, TheWidgetGoesToThePlayersScreenOrToTheViewportAtItsZOrder)
{
    struct FCase
    {
        int32 ControllerID;
        bool bPlayerScreen;
    };
    for (const FCase& Case : {FCase{0, true}, FCase{-1, false}})
    {
        ATestScene* Scene = Spawn(MakeSceneClass("Screen"));
        Scene->ControllerID = Case.ControllerID;
        Scene->zOrder = 7;
        Scene->InitWidget();
        UUserWidget* Widget = Scene->GetUserWidgetObject();
        ASSERT_TRUE(Widget);
        EXPECT_EQ(Widget->GetOwningPlayer(), Player);
        EXPECT_EQ(Widget->WasAddedToPlayerScreen(), Case.bPlayerScreen);
        int32 ZOrder = 0;
        EXPECT_TRUE(Viewport->GetViewportWidgetZOrder(Widget, ZOrder));
        EXPECT_EQ(ZOrder, 7);
        // A widget already shown is neither made nor added again.
        Scene->InitWidget();
        EXPECT_EQ(Scene->GetUserWidgetObject(), Widget);
        EXPECT_EQ(Viewport->GetViewportWidgets().size(), Case.bPlayerScreen ? 1u : 2u);
    }
}

TEST_F(SceneTest, WithoutAWidgetEverythingAboutItIsANoOpAndTransitionsStillEnd)
{
    ATestScene* Scene = Spawn(MakeSceneClass("Bare", Options().NoWidget().Anims("Intro", "Intro")));
    Scene->Enter();
    EXPECT_EQ(Scene->GetUserWidgetObject(), nullptr);
    EXPECT_TRUE(Scene->IsUserWidgetAnimationFinished(FName("Intro")));
    EXPECT_FALSE(Scene->IsAnyAnimationPlaying());
    Scene->EnableWidget(true);
    Scene->SetWidgetVisibility(ESlateVisibility::Hidden);
    Scene->PlayUserWidgetAnimation(FName("Intro"), 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
    Frames(1);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Entered);

    // While the UI application is down no widget is made at all.
    FSlateApplication::Get().SetInitialized(false);
    ATestScene* Down = Spawn(MakeSceneClass("Down"));
    Down->InitWidget();
    FSlateApplication::Get().SetInitialized(true);
    EXPECT_EQ(Down->GetUserWidgetObject(), nullptr);
}

TEST_F(SceneTest, AnimationsByNameAndOnADedicatedServer)
{
    ATestScene* Scene = Spawn(MakeSceneClass("Anim"));
    Scene->InitWidget();
    Scene->PlayUserWidgetAnimation(FName("Unknown"), 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
    Scene->PlayUserWidgetAnimation(NAME_None, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f);
    EXPECT_FALSE(Scene->IsAnyAnimationPlaying());
    Scene->PlayUserWidgetAnimation(FName("outro"), 0.f, 2, EUMGSequencePlayMode::Forward, 1.f);
    EXPECT_FALSE(Scene->IsUserWidgetAnimationFinished(FName("Outro")));
    EXPECT_TRUE(Scene->IsUserWidgetAnimationFinished(FName("Intro")));
    EXPECT_TRUE(Scene->IsAnyAnimationPlaying());
    // A hidden widget plays on but does not count as playing.
    Scene->SetWidgetVisibility(ESlateVisibility::Hidden);
    EXPECT_FALSE(Scene->IsAnyAnimationPlaying());
    Scene->SetWidgetVisibility(ESlateVisibility::Visible);
    World->SetNetMode(NM_DedicatedServer);
    EXPECT_TRUE(Scene->IsUserWidgetAnimationFinished(FName("Outro")));
    EXPECT_FALSE(Scene->IsAnyAnimationPlaying());
    World->SetNetMode(NM_Standalone);
    // Two loops of a quarter second: four frames.
    Frames(3);
    EXPECT_FALSE(Scene->IsUserWidgetAnimationFinished(FName("Outro")));
    Frames(1);
    EXPECT_TRUE(Scene->IsUserWidgetAnimationFinished(FName("Outro")));
}

TEST_F(SceneTest, SetUserWidgetClassByPathCompletesAPackagePath)
{
    // Registered before it is looked up, whichever test runs first.
    UClass* const WidgetClass = TestWidgetClass();
    ATestScene* Scene = Spawn(MakeSceneClass("Paths", Options().NoWidget()));
    Scene->SetUserWidgetClassByPath(FString("/Game/UI/Missing"));
    EXPECT_EQ(Scene->GetWidgetClass().Get(), nullptr);
    Scene->SetUserWidgetClassByPath(FString("/Game/UI/WBP_Scene"));
    EXPECT_EQ(Scene->GetWidgetClass().Get(), WidgetClass);
    // Not a user widget class: unchanged.
    Scene->SetUserWidgetClassByPath(FString("/Game/Scenes/Paths.Paths"));
    EXPECT_EQ(Scene->GetWidgetClass().Get(), WidgetClass);
}

TEST_F(SceneTest, OutsideHeadMountedDisplayModeTheWidgetComponentMakesNothingAndStaysHidden)
{
    UClass* WithComponentClass = UClass::CreateRuntimeClass(
        FString("/Game/Scenes/Component.Component"), MakeSceneClass("ComponentBase"),
        [](UObject* Object)
        { static_cast<AQuelvanScene*>(Object)->WidgetComponent->SetWidgetClass(TestWidgetClass()); });
    ATestScene* Scene = Spawn(WithComponentClass);
    EXPECT_EQ(Scene->WidgetComponent->GetWidgetClass().Get(), nullptr);
    EXPECT_EQ(Scene->WidgetComponent->GetUserWidgetObject(), nullptr);
    EXPECT_EQ(Scene->WidgetComponent->GetRelativeScale3D(), FVector(0.2f, 0.2f, 0.2f));
    EXPECT_EQ(Scene->WidgetComponent->GetDrawSize(), FVector2D(1920.f, 1080.f));
    Scene->InitWidget();
    EXPECT_TRUE(Scene->WidgetComponent->bHiddenInGame);
    EXPECT_TRUE(Scene->GetUserWidgetObject()->IsInViewport());

    // In the mode the component makes its widget, which becomes the scene's, off the viewport.
    EnableVR();
    ATestScene* InVR = Spawn(WithComponentClass);
    UUserWidget* ComponentWidget = InVR->WidgetComponent->GetUserWidgetObject();
    ASSERT_TRUE(ComponentWidget);
    InVR->InitWidget();
    EXPECT_EQ(InVR->GetUserWidgetObject(), ComponentWidget);
    EXPECT_FALSE(ComponentWidget->IsInViewport());
    EXPECT_FALSE(InVR->WidgetComponent->bHiddenInGame);

    // Without a widget of the component's own, the scene makes one from its class and hands it over.
    ATestScene* Made = Spawn(MakeSceneClass("Made"));
    Made->InitWidget();
    ASSERT_TRUE(Made->GetUserWidgetObject());
    EXPECT_EQ(Made->WidgetComponent->GetUserWidgetObject(), Made->GetUserWidgetObject());
}

TEST_F(SceneTest, InHeadMountedDisplayModeTheComponentIsPlacedInFrontOfThePlayerAndTurnedToIt)
{
    EnableVR();
    GEngine->XRSystem->DevicePosition = FVector(0.f, 0.f, 100.f);
    PossessCameraPawn();
    ATestScene* Scene = Spawn(MakeSceneClass("Floating"));
    Scene->LockWidgetComponentToHmdLocationDistanceClamp = FVector(0.f, 30.f, 0.f);
    Scene->LockWidgetComponentToHmdLocationHeight = 5.f;
    Scene->Enter();
    Frames(1);
    // F = (1, 0, 0): X at 250; Y, 0, clamped to 30 (zero counts as positive); the device and height on Z.
    EXPECT_TRUE(Scene->WidgetComponent->GetComponentLocation().Equals(FVector(250.f, 30.f, 105.f), 1e-3f));
    // A larger z-order moves it towards the viewer along F.
    Scene->zOrder = 10;
    Frames(1);
    const FVector Placed = Scene->WidgetComponent->GetComponentLocation();
    EXPECT_TRUE(Placed.Equals(FVector(240.f, 30.f, 105.f), 1e-3f));
    const FRotator Facing = Scene->WidgetComponent->GetComponentRotation();
    EXPECT_NEAR(Facing.Yaw, (-Placed).Rotation().Yaw, 1e-3f);
    EXPECT_NEAR(Facing.Pitch, 0.f, 1e-3f);
    EXPECT_NEAR(Facing.Roll, 0.f, 1e-3f);

    // Device "FGoogleVRHMD" never counts as the mode.
    EnableVR(FName("FGoogleVRHMD"));
    Scene->zOrder = 0;
    Frames(1);
    EXPECT_TRUE(Scene->WidgetComponent->GetComponentLocation().Equals(Placed, 1e-3f));
}

TEST_F(SceneTest, ScriptFunctionsOfTheEventsNamesReplaceTheirDefaults)
{
    // A scene class made by the game, with no C++ of its own: its script implements every event.
    UClass* Scripted = MakeSceneClass("ScriptedEvents", Options(), AQuelvanScene::StaticClass());
    for (const char* Event :
         {"ReceiveEnter", "ReceiveExit", "ReceiveOnEnter", "ReceiveOnExit", "ReceiveStartTransIn",
          "ReceiveStartTransOut", "ReceiveTransInFinished", "ReceiveTransOutFinished"})
    {
        Scripted->AddFunction<void()>(FName(Event), [Event](UObject*) { SceneJournal().push_back(Event); });
    }
    Scripted->AddFunction<void(float)>(FName("ReceiveTickScene"),
                                       [](UObject*, float) { SceneJournal().push_back("ReceiveTickScene"); });
    // Replaces the default (no animation, so finished at once): the entry takes three asks.
    int32 Asks = 0;
    Scripted->AddFunction<bool()>(FName("IsTransInFinished"), [&Asks](UObject*) { return ++Asks == 3; });
    AQuelvanSceneBase* Scene = Hold(World->SpawnActor<AQuelvanSceneBase>(Scripted));

    Scene->Enter();
    Frames(2);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::TransIn);
    Frames(2);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Entered);
    Scene->Exit();
    Frames(1);
    EXPECT_EQ(Scene->GetSceneState(), AQuelvanSceneBase::Exited);
    EXPECT_EQ(SceneJournal(),
              (std::vector<std::string>{"ReceiveStartTransIn", "ReceiveEnter", "ReceiveTransInFinished",
                                        "ReceiveOnEnter", "ReceiveTickScene", "ReceiveStartTransOut",
                                        "ReceiveExit", "ReceiveTransOutFinished", "ReceiveOnExit"}));
}
