// The engine pieces the scenes stand on: child actors, deferred spawns, widget animation notifications,
// map loads, local players and view points, and the save-game slot functions.
#include "SceneTestSupport.h"
#include "object/CoreDelegates.h"
#include "world/CameraComponent.h"
#include "world/ChildActorComponent.h"
#include "world/GameplayStatics.h"
#include "world/MapTravel.h"
#include "world/Pawn.h"

namespace
{
// Writes whether its child has begun play by the end of its own AActor::BeginPlay.
class AParentActor : public AActor
{
    DECLARE_UCLASS(AParentActor, AActor, "/Script/QuelvanFrameworkTests")

public:
    // The child component is the root, so a spawned child's root can be checked to hang directly
    // from it. No child class is set here; ParentWithChildClass() does that for its own class
    // only.
    AParentActor()
    {
        Child = CreateDefaultSubobject<UChildActorComponent>(FName("Child"));
        SetRootComponent(Child);
    }
    void BeginPlay() override
    {
        // The base call comes first, so that the flag below tells what has happened by the end of
        // it. A missing child leaves the flag false, just as a child that is not playing does.
        AActor::BeginPlay();
        AActor* ChildActor = Child->GetChildActor();
        bChildPlayingInBeginPlay = ChildActor && ChildActor->HasActorBegunPlay();
    }
    UChildActorComponent* Child = nullptr;
    bool bChildPlayingInBeginPlay = false;
};

class AChildActor : public AActor
{
    DECLARE_UCLASS(AChildActor, AActor, "/Script/QuelvanFrameworkTests")

public:
    // The test reads the attach parent of the child's root without a null check, so this actor
    // must bring a root of its own.
    AChildActor() { SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root"))); }
};

UClass* ParentWithChildClass()
{
    // The function's static makes the class once, so that repeated calls do not create a second
    // class under the same path. The initializer may cast without a check because AParentActor is
    // the parent class given here.
    static UClass* Class = UClass::CreateRuntimeClass(
        FString("/Game/Test/ParentWithChild.ParentWithChild"), AParentActor::StaticClass(),
        [](UObject* Object)
        { static_cast<AParentActor*>(Object)->Child->SetChildActorClass(AChildActor::StaticClass()); });
    return Class;
}

class UTestSlotSave : public USaveGame
{
    DECLARE_UCLASS(UTestSlotSave, USaveGame, "/Script/QuelvanFrameworkTests")

public:
    // One method serves both directions: the test saves 12 through it and reads 12 back through
    // it. Fields added later have to keep the same order for both.
    void SerializeSaveGame(FSaveGameArchive& Ar) override { Ar << Coins; }
    int32 Coins = 0;
};

// Differs from a class that can be saved only by its flag, so a refusal to create it comes from
// CLASS_Abstract.
class UTestAbstractSave : public USaveGame
{
    DECLARE_UCLASS_FLAGS(UTestAbstractSave, USaveGame, "/Script/QuelvanFrameworkTests", CLASS_Abstract)
};

using EngineLayerTest = SceneWorldTest;
} // namespace

TEST_F(EngineLayerTest, AChildActorIsSpawnedOnRegistrationAndBeginsPlayWithItsParent)
{
    // The class default object has the component and no child.
    auto* Defaults = ParentWithChildClass()->GetDefaultObject<AParentActor>();
    EXPECT_EQ(Defaults->Child->GetChildActor(), nullptr);

    // Spawned into a playing world, and into one that begins play later.
    for (bool bPlaying : {true, false})
    {
        SCOPED_TRACE(bPlaying);
        // The playing case uses the fixture's world. The other case makes its own, which has not
        // begun play and is destroyed at the end of the pass.
        UWorld* Target = bPlaying ? World : UWorld::CreateWorld(EWorldType::Game, false, FName("Later"));
        AParentActor* Parent = Hold(Target->SpawnActor<AParentActor>(ParentWithChildClass()));
        AActor* Child = Hold(Parent->Child->GetChildActor());
        ASSERT_TRUE(Child);
        EXPECT_EQ(Child->GetOwner(), Parent);
        EXPECT_EQ(Child->GetParentActor(), Parent);
        EXPECT_EQ(Child->GetRootComponent()->GetAttachParent(), Parent->Child);
        if (!bPlaying)
        {
            // The child already exists and is attached, but play must wait for the world.
            EXPECT_FALSE(Child->HasActorBegunPlay());
            Target->BeginPlay();
        }
        // In the playing world the flag was set during SpawnActor; in the other one during
        // Target->BeginPlay().
        EXPECT_TRUE(Parent->bChildPlayingInBeginPlay);

        // A new class replaces the child; the child goes with its parent.
        Parent->Child->SetChildActorClass(AChildActor::StaticClass());
        // The class just set is the one the component already had, and still the child is
        // replaced: the old actor is no longer valid. Since the parent is playing, the replacement
        // has begun play as soon as it is there.
        AActor* Replacement = Hold(Parent->Child->GetChildActor());
        EXPECT_FALSE(IsValid(Child));
        ASSERT_TRUE(Replacement);
        EXPECT_TRUE(Replacement->HasActorBegunPlay());
        Parent->Destroy();
        EXPECT_FALSE(IsValid(Replacement));
        if (!bPlaying)
        {
            // Only the world made in this pass; the fixture's world is still needed and is not
            // ours to destroy.
            Target->DestroyWorld(false);
        }
    }
}

TEST_F(EngineLayerTest, ADeferredSpawnWaitsForFinishSpawning)
{
    FActorSpawnParameters Parameters;
    Parameters.bDeferConstruction = true;
    AChildActor* Actor = Hold(World->SpawnActor<AChildActor>(Parameters));
    ASSERT_TRUE(Actor);
    // Until FinishSpawning the actor exists, but its root is not registered and play has not
    // begun, although the world is already playing.
    EXPECT_FALSE(Actor->HasActorBegunPlay());
    EXPECT_FALSE(Actor->GetRootComponent()->IsRegistered());
    Actor->FinishSpawning(FTransform(FRotator::ZeroRotator, FVector(5.f, 0.f, 0.f)));
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    EXPECT_EQ(Actor->GetActorLocation(), FVector(5.f, 0.f, 0.f));
    // Only once.
    Actor->FinishSpawning(FTransform::Identity);
    // The second call passed the identity, which would have moved the actor to the origin. That it
    // still stands at 5 shows the call was ignored.
    EXPECT_EQ(Actor->GetActorLocation(), FVector(5.f, 0.f, 0.f));
}

TEST_F(EngineLayerTest, AnimationsTellWhenTheyStartAndFinishWhetherShownOrNot)
{
    UUserWidget* Widget = Hold(CreateWidget<UUserWidget>(Player, TestWidgetClass()));
    UWidgetAnimation* Outro = UWidgetBlueprintGeneratedClass::FindAnimationByName(Widget, FName("Outro"));
    UWidgetAnimation* Intro = UWidgetBlueprintGeneratedClass::FindAnimationByName(Widget, FName("Intro"));
    std::vector<std::string> Heard;
    FWidgetAnimationDynamicEvent Started;
    Started.BindLambda([&] { Heard.push_back("started"); });
    FWidgetAnimationDynamicEvent Finished;
    Finished.BindLambda(
        [&]
        {
            Heard.push_back("finished");
            // By the time the finished event is told, the animation must already count as stopped,
            // so that a handler can ask or play it again.
            EXPECT_FALSE(Widget->IsAnimationPlaying(Outro));
        });
    Widget->BindToAnimationStarted(Outro, Started);
    Widget->BindToAnimationFinished(Outro, Finished);
    // Hidden from here on, so every event below also shows that animations advance in a collapsed
    // widget.
    Widget->SetVisibility(ESlateVisibility::Collapsed);

    Widget->PlayAnimation(Outro);
    // The start is told inside PlayAnimation itself, before a frame has run.
    EXPECT_EQ(Heard, std::vector<std::string>{"started"});
    Frames(1);
    // One frame advances 0.125 of the 0.25 seconds, so the end has not been reached.
    EXPECT_EQ(Heard.size(), 1u);
    // A quarter second: it ends in the second frame's animation step.
    Frames(1);
    EXPECT_EQ(Heard, (std::vector<std::string>{"started", "finished"}));
    // Stopping tells the end too; the other animation's bindings are its own.
    Widget->PlayAnimation(Intro);
    Widget->PlayAnimation(Outro);
    Widget->StopAnimation(Outro);
    Widget->StopAnimation(Outro);
    // Two were heard before. Playing Intro adds none, playing Outro adds "started", the first stop
    // adds "finished", and the second stop finds nothing playing and adds none: 4.
    EXPECT_EQ(Heard.size(), 4u);
    Widget->UnbindAllFromAnimationFinished(Outro);
    Widget->PlayAnimation(Outro);
    Widget->StopAllAnimations();
    // Only the finished binding was removed, so playing adds the fifth entry and stopping adds
    // none. StopAllAnimations also ends Intro, which had been playing since before the count of 4.
    EXPECT_EQ(Heard.size(), 5u);
    EXPECT_FALSE(Widget->IsAnyAnimationPlaying());

    // Played from inside the step (a finished binding), an animation first advances in the next one.
    FWidgetAnimationDynamicEvent Chain;
    Chain.BindLambda([&] { Widget->PlayAnimation(Intro); });
    Widget->BindToAnimationFinished(Outro, Chain);
    Widget->PlayAnimation(Outro);
    // Outro ends in the second of these frames, and its handler plays Intro during that same step.
    Frames(2);
    EXPECT_TRUE(Widget->IsAnimationPlaying(Intro));
    // Still 0, not 0.125: had the running step picked up the new animation, it would have been one
    // frame ahead.
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Intro), 0.f);
    Frames(1);
    EXPECT_FLOAT_EQ(Widget->GetAnimationCurrentTime(Intro), 0.125f);
}

TEST_F(EngineLayerTest, WithMapLoadsOnATravelReplacesTheWorldAtTheNextFrame)
{
    FMapTravel::ClearRecords();
    // This switch is shared by the whole process, so it is turned off again below; other tests
    // only record their travels.
    FMapTravel::SetLoadMaps(true);
    UUserWidget* Shown = Hold(CreateWidget<UUserWidget>(Player, TestWidgetClass()));
    Shown->AddToViewport();
    std::vector<std::string> Heard;
    // World is reassigned after the travel, so the old world is kept here to compare with in the
    // first handler and to ask about afterwards.
    const TObjectPtr<UWorld> Old(World);
    const FDelegateHandle Pre = FCoreUObjectDelegates::PreLoadMap.AddLambda(
        [&](const FString& Map)
        {
            Heard.push_back("pre " + Map.ToUtf8());
            // The old world is still the current one when the load is announced.
            EXPECT_EQ(GameInstance->GetWorld(), Old.Get());
        });
    const FDelegateHandle Post = FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda(
        [&](UWorld* Loaded)
        {
            Heard.push_back("post " + Loaded->GetName().ToUtf8());
            EXPECT_TRUE(Loaded->HasBegunPlay());
        });
    Player->ClientTravel(FString("/Game/Maps/Harbour?listen"), TRAVEL_Absolute);
    // The travel is only noted here. The world must not be replaced while the caller is still
    // running in it, so no handler has been called yet.
    EXPECT_TRUE(FMapTravel::HasPendingTravel(World));
    EXPECT_TRUE(Heard.empty());
    Frames(1);
    // The delegates are global and the handlers capture locals by reference. They are removed
    // before the first ASSERT, which could leave the test early and keep them bound.
    FCoreUObjectDelegates::PreLoadMap.Remove(Pre);
    FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(Post);
    FMapTravel::SetLoadMaps(false);

    // The options after the question mark are not part of the reported map, and the world takes
    // the last part of the path as its name.
    EXPECT_EQ(Heard, (std::vector<std::string>{"pre /Game/Maps/Harbour", "post Harbour"}));
    EXPECT_TRUE(Old->IsGarbage());
    // The fixture's pointer still means the old world; later uses need the live one.
    World = GameInstance->GetWorld();
    ASSERT_TRUE(World);
    EXPECT_EQ(World->GetName(), FString("Harbour"));
    // The local player has a controller in the new world; the old screen is gone.
    APlayerController* NewPlayer = GameInstance->GetFirstLocalPlayerController(World);
    ASSERT_TRUE(NewPlayer);
    EXPECT_EQ(NewPlayer->GetLocalPlayer(), GameInstance->GetLocalPlayers()[0].Get());
    EXPECT_FALSE(Shown->IsInViewport());
    // Options without a map name give nothing to load.
    EXPECT_EQ(FMapTravel::LoadMap(World, FString("?options")), nullptr);
}

TEST_F(EngineLayerTest, LocalPlayersControllersAndViewPoints)
{
    FString Error;
    // Id 0 already belongs to the fixture's player, so no second one is made and the reason is
    // written to Error.
    EXPECT_EQ(GameInstance->CreateLocalPlayer(0, Error, true), nullptr);
    EXPECT_FALSE(Error.IsEmpty());
    // Id 2 is chosen to differ from the player's index, which is 1, so the lookups by index and by
    // id cannot be confused.
    ULocalPlayer* Second = GameInstance->CreateLocalPlayer(2, Error, true);
    ASSERT_TRUE(Second);
    APlayerController* SecondController = Second->GetPlayerController();
    ASSERT_TRUE(SecondController);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 0), Player);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 1), SecondController);
    EXPECT_EQ(UGameplayStatics::GetPlayerController(World, 2), nullptr);
    EXPECT_EQ(UGameplayStatics::GetPlayerControllerFromID(World, 2), SecondController);
    EXPECT_EQ(UGameplayStatics::GetPlayerControllerFromID(World, 1), nullptr);
    EXPECT_EQ(GameInstance->GetFirstLocalPlayerController(World), Player);
    Player->Destroy();
    // With the first controller gone, the next local player that has one is found.
    EXPECT_EQ(GameInstance->GetFirstLocalPlayerController(World), SecondController);

    // The view: the pawn's camera, else the pawn with the control rotation, else the controller.
    SecondController->SetActorLocation(FVector(1.f, 0.f, 0.f));
    SecondController->SetControlRotation(FRotator(0.f, 45.f, 0.f));
    FVector Location;
    FRotator Rotation;
    // Without a pawn, the controller's own location and control rotation are the view.
    SecondController->GetPlayerViewPoint(Location, Rotation);
    EXPECT_EQ(Location, FVector(1.f, 0.f, 0.f));
    EXPECT_EQ(Rotation, FRotator(0.f, 45.f, 0.f));
    APawn* Pawn = World->SpawnActor<APawn>();
    // A plain pawn has no root here, and an actor's location is that of its root, so this has to
    // come before SetActorLocation.
    Pawn->SetRootComponent(NewObject<USceneComponent>(Pawn, FName("Root")));
    Pawn->SetActorLocation(FVector(0.f, 2.f, 0.f));
    SecondController->Possess(Pawn);
    EXPECT_EQ(Pawn->GetController(), SecondController);
    SecondController->GetPlayerViewPoint(Location, Rotation);
    EXPECT_EQ(Location, FVector(0.f, 2.f, 0.f));
    UCameraComponent* Camera = NewObject<UCameraComponent>(Pawn, FName("Camera"));
    Camera->SetupAttachment(Pawn->GetRootComponent());
    Camera->SetRelativeLocation(FVector(0.f, 0.f, 3.f));
    SecondController->GetPlayerViewPoint(Location, Rotation);
    // The camera's offset adds to the pawn's location: (0, 2, 0) and (0, 0, 3) give (0, 2, 3). The
    // tolerance allows for rounding in the combined transforms.
    EXPECT_TRUE(Location.Equals(FVector(0.f, 2.f, 3.f), 1e-4f));

    // Tags.
    Pawn->Tags = {FName("Hero")};
    // Names compare without regard to case, so "hero" finds "Hero"; the empty name matches no tag.
    EXPECT_TRUE(Pawn->ActorHasTag(FName("hero")));
    EXPECT_FALSE(Pawn->ActorHasTag(NAME_None));
}

TEST_F(EngineLayerTest, SaveGameSlotFunctions)
{
    // Only a concrete class below USaveGame makes an object; the base saves nothing.
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(UTestAbstractSave::StaticClass()), nullptr);
    // A concrete class is not enough: this one does not derive from USaveGame.
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(UGameInstance::StaticClass()), nullptr);
    auto* Save = Cast<UTestSlotSave>(UGameplayStatics::CreateSaveGameObject(UTestSlotSave::StaticClass()));
    ASSERT_NE(Save, nullptr);
    EXPECT_EQ(Save->GetOuter(), GetTransientPackage());

    const FString Slot("Profile");
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Slot, 1));
    EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(Slot, 1), nullptr);
    Save->Coins = 12;
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, Slot, 1));
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(Slot, 1));
    // The user index is part of what identifies a save, so the same slot name is free for user 0.
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Slot, 0));
    auto* Loaded = Cast<UTestSlotSave>(UGameplayStatics::LoadGameFromSlot(Slot, 1));
    ASSERT_NE(Loaded, nullptr);
    // Loading makes a new object. Its 12 must come from the stored data, as a new object starts
    // with 0 coins.
    EXPECT_NE(Loaded, Save);
    EXPECT_EQ(Loaded->Coins, 12);
    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(nullptr, Slot, 1));
    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(Save, FString(), 1));
    EXPECT_TRUE(UGameplayStatics::DeleteGameInSlot(Slot, 1));
    // Deleting reports whether there was a save to delete, so the second call returns false.
    EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(Slot, 1));
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Slot, 1));
}
