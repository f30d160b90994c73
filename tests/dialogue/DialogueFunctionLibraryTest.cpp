// The dialogue library's lookups and its warning, and the module's gameplay-task resource.
#include "DialogueFixture.h"
#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueResource_Logic.h"
#include "world/GameStateBase.h"
#include "world/PaperFlipbookComponent.h"
#include "world/PaperSpriteComponent.h"
#include "world/PlayerState.h"

namespace
{
using DialogueFunctionLibraryTest = DialogueTest;
} // namespace

TEST_F(DialogueFunctionLibraryTest, AControllersQueueIsItsOwnElseItsPlayerStatesElseItsGameStates)
{
    using Library = UQuelvanDialogueFunctionLibrary;
    EXPECT_EQ(Library::GetDialogueQueue(nullptr), nullptr);
    EXPECT_EQ(Library::GetDialogueQueue(DialogueSystem()), nullptr);
    EXPECT_EQ(Library::GetDialogueQueue(Player), nullptr);

    AGameStateBase* GameState = World->SpawnActor<AGameStateBase>();
    UQuelvanDialogueQueueComponent* GameQueue = AddDialogueQueue(GameState);
    EXPECT_EQ(Library::GetDialogueQueue(Player), GameQueue);
    // A player state without a queue does not hide the game state's.
    APlayerState* PlayerState = World->SpawnActor<APlayerState>();
    Player->SetPlayerState(PlayerState);
    EXPECT_EQ(Library::GetDialogueQueue(Player), GameQueue);
    UQuelvanDialogueQueueComponent* PlayerQueue = AddDialogueQueue(PlayerState);
    EXPECT_EQ(Library::GetDialogueQueue(Player), PlayerQueue);
    UQuelvanDialogueQueueComponent* OwnQueue = AddDialogueQueue(Player);
    EXPECT_EQ(Library::GetDialogueQueue(Player), OwnQueue);

    // Only controllers look further than themselves.
    AActor* Other = World->SpawnActor<AActor>();
    EXPECT_EQ(Library::GetDialogueQueue(Other), nullptr);
    EXPECT_EQ(Library::GetDialogueQueue(GameState), GameQueue);
    OwnQueue->DestroyComponent();
    PlayerState->Destroy();
    EXPECT_EQ(Library::GetDialogueQueue(Player), GameQueue);
    GameState->Destroy();
    EXPECT_EQ(Library::GetDialogueQueue(Player), nullptr);
}

TEST_F(DialogueFunctionLibraryTest, ActorsAreFoundByNameAndComponentClass)
{
    const auto Find = [](const UObject* Context, const char* Name, UClass* ComponentClass)
    {
        return UQuelvanDialogueFunctionLibrary::GetActorFromNameWithComponent(Context, FName(Name),
                                                                              ComponentClass);
    };
    // Two actors with the same component class, the one whose name does not match spawned first.
    FLevelActor Other = SpawnLevelActor(World, "Raven", UPaperFlipbookComponent::StaticClass());
    FLevelActor Crow = SpawnLevelActor(World, "Crow", UPaperFlipbookComponent::StaticClass());
    FLevelActor Plain = SpawnLevelActor(World, "Post", nullptr);
    ASSERT_TRUE(Other.Actor && Crow.Actor && Plain.Actor);

    EXPECT_EQ(Find(World, "Crow", UPaperFlipbookComponent::StaticClass()), Crow.Actor);
    EXPECT_EQ(Find(Manager, "crow", UPaperFlipbookComponent::StaticClass()), Crow.Actor);
    // A base class of the component counts; another component class does not.
    EXPECT_EQ(Find(World, "Crow", USceneComponent::StaticClass()), Crow.Actor);
    EXPECT_EQ(Find(World, "Crow", UPaperSpriteComponent::StaticClass()), nullptr);
    // A matching name without the component.
    EXPECT_EQ(Find(World, "Post", UPaperFlipbookComponent::StaticClass()), nullptr);
    EXPECT_EQ(Find(World, "Post", USceneComponent::StaticClass()), Plain.Actor);
    // No class, a class that is no component class, no world.
    EXPECT_EQ(Find(World, "Crow", nullptr), nullptr);
    EXPECT_EQ(Find(World, "Crow", AActor::StaticClass()), nullptr);
    EXPECT_EQ(Find(nullptr, "Crow", UPaperFlipbookComponent::StaticClass()), nullptr);
    EXPECT_EQ(Find(GetTransientPackage(), "Crow", UPaperFlipbookComponent::StaticClass()), nullptr);

    // An actor that is destroyed is not found; one of the same name made after it is.
    Crow.Actor->Destroy();
    EXPECT_EQ(Find(World, "Crow", UPaperFlipbookComponent::StaticClass()), nullptr);
    FLevelActor Successor = SpawnLevelActor(World, "Crow", UPaperFlipbookComponent::StaticClass());
    EXPECT_EQ(Find(World, "Crow", UPaperFlipbookComponent::StaticClass()), Successor.Actor);
}

TEST_F(DialogueFunctionLibraryTest, MessageWarningWritesAWarningThenANotification)
{
    const FName Log("QuelvanDialoguePlugin");
    UQuelvanDialogueFunctionLibrary::MessageWarning(FText::FromString(FString("No talker")),
                                                    FText::FromString(FString("See the log")));
    // Empty texts are written as they are.
    UQuelvanDialogueFunctionLibrary::MessageWarning(FText(), FText());

    const std::vector<FMessageLogEntry>& Entries = FMessageLog::GetEntries(Log);
    ASSERT_EQ(Entries.size(), 2u);
    EXPECT_EQ(Entries[0].Severity, EMessageSeverity::Warning);
    EXPECT_EQ(Entries[0].Text.ToString(), FString("No talker"));
    EXPECT_TRUE(Entries[1].Text.IsEmpty());
    const std::vector<FMessageLogNotification>& Notifications = FMessageLog::GetNotifications(Log);
    ASSERT_EQ(Notifications.size(), 2u);
    EXPECT_EQ(Notifications[0].Text.ToString(), FString("See the log"));
    EXPECT_EQ(Notifications[0].SeverityFilter, EMessageSeverity::Info);
    EXPECT_FALSE(Notifications[0].bForced);
}

TEST_F(DialogueFunctionLibraryTest, TheDialoguesResourceIsAGameConfigTaskResource)
{
    UClass* Resource = UQuelvanDialogueResource_Logic::StaticClass();
    EXPECT_TRUE(Resource->IsChildOf(UGameplayTaskResource::StaticClass()));
    EXPECT_TRUE(Resource->HasAnyClassFlags(CLASS_Config));
    EXPECT_EQ(Resource->GetConfigName(), FString("Game"));
    EXPECT_TRUE(Hold(NewObject<UQuelvanDialogueResource_Logic>()));
}
