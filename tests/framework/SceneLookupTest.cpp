// Reaching managers and stacked scenes without a reference: the default and named managers of a world,
// by class and by tag, and the proxies' forwarding.
#include "QuelvanSceneManagerLibrary.h"
#include "QuelvanSceneManagerProxy.h"
#include "QuelvanSceneSystem.h"
#include "SceneTestSupport.h"

namespace
{
using SceneLookupTest = SceneWorldTest;
} // namespace

TEST_F(SceneLookupTest, TheDefaultManagerIsMadeOnceAndAgainAfterItDies)
{
    // Any object that belongs to a world will do to ask with: the player and the world itself
    // reach the same manager.
    AQuelvanSceneManager* First = UQuelvanSceneManagerLibrary::GetDefaultSceneManager(Player);
    ASSERT_TRUE(First);
    EXPECT_EQ(First->GetClass(), AQuelvanSceneManager::StaticClass());
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetDefaultSceneManager(World), First);
    // A weak pointer watches the manager without keeping it alive, so it can tell that the first
    // one died.
    TWeakObjectPtr<AQuelvanSceneManager> Old(First);
    First->Destroy();
    AQuelvanSceneManager* Second = UQuelvanSceneManagerLibrary::GetDefaultSceneManager(Player);
    ASSERT_TRUE(Second);
    EXPECT_FALSE(Old.IsValid());
    // Passing true asks for the address even of an object marked for destruction, so the two
    // managers can be compared after the first one's death.
    EXPECT_NE(Old.Get(true), Second);
    // Objects without a world reach none.
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetDefaultSceneManager(nullptr), nullptr);
    // An event made on its own has no world to search; the three lookups have to answer null for
    // it instead of spawning a manager.
    UObject* Worldless = Hold(NewObject<UQuelvanSceneEvent>());
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetDefaultSceneManager(Worldless), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerWithName(Worldless, FName("Menu")), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerByTag(Worldless, FName("Menu")), nullptr);
}

TEST_F(SceneLookupTest, ANamedManagerIsNamedAfterItsNameAndTakesAFreeVariantWhenTheNameIsHeld)
{
    AQuelvanSceneManager* Dialogue =
        UQuelvanSceneManagerLibrary::GetSceneManagerWithName(World, FName("Dialogue"));
    ASSERT_TRUE(Dialogue);
    EXPECT_EQ(Dialogue->GetName(), FString("QuelvanSceneManager_Dialogue"));
    // Names compare without regard to case, so this finds the same manager and does not make a
    // second.
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerWithName(World, FName("dialogue")), Dialogue);

    // Another actor of the level holds the name the manager would get.
    FActorSpawnParameters Squatter;
    Squatter.Name = FName("QuelvanSceneManager_Menu");
    ASSERT_TRUE(World->SpawnActor<AActor>(Squatter));
    // Empties the log so that the one warning below comes from the lookup with the taken name.
    FMessageLog::ResetAll();
    AQuelvanSceneManager* Menu = UQuelvanSceneManagerLibrary::GetSceneManagerWithName(World, FName("Menu"));
    ASSERT_TRUE(Menu);
    EXPECT_EQ(Menu->GetName(), FString("QuelvanSceneManager_Menu_1"));
    // Found under the name asked for, although the actor is called QuelvanSceneManager_Menu_1.
    // This second lookup adds no warning, as the count of one shows.
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerWithName(World, FName("Menu")), Menu);
    const auto& Entries = FMessageLog::GetEntries(FName("QuelvanFramework"));
    ASSERT_EQ(Entries.size(), 1u);
    EXPECT_EQ(Entries[0].Severity, EMessageSeverity::Warning);

    // A dead named manager is replaced; the name is free again.
    Dialogue->Destroy();
    AQuelvanSceneManager* Again =
        UQuelvanSceneManagerLibrary::GetSceneManagerWithName(World, FName("Dialogue"));
    ASSERT_TRUE(Again);
    EXPECT_EQ(Again->GetName(), FString("QuelvanSceneManager_Dialogue"));
    // Dialogue and Menu: the new Dialogue manager took over the dead one's entry instead of adding
    // a third.
    EXPECT_EQ(World->GetSubsystem<UQuelvanSceneSystem>()->NamedSceneManagers.size(), 2u);
}

TEST_F(SceneLookupTest, ManagersByClassAndByTagAndTheirStackedScenes)
{
    UClass* Derived = UClass::CreateRuntimeClass(FString("/Game/Scenes/DerivedManager.DerivedManager"),
                                                 AQuelvanSceneManager::StaticClass());
    // Spawned before the derived manager, and the order counts: a lookup by the base class matches
    // subclasses too and answers this one first.
    AQuelvanSceneManager* Plain = SpawnManager();
    AQuelvanSceneManager* Tagged = World->SpawnActor<AQuelvanSceneManager>(Derived);
    Tagged->Tags.push_back(FName("Hud"));
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerOfClass(World, AQuelvanSceneManager::StaticClass()),
              Plain);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerOfClass(World, Derived), Tagged);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerOfClass(World, AActor::StaticClass()), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerOfClass(World, nullptr), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerByTag(World, FName("hud")), Tagged);
    // No tag matches nothing, even though the plain manager has no tags.
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerByTag(World, NAME_None), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerOfClass(nullptr, Derived), nullptr);

    UClass* Base = MakeSceneClass("Base");
    UClass* Sub = MakeSceneClass("Sub", Options(), Base);
    Tagged->PushSceneByClass(Sub, true, 0);
    UQuelvanSceneEvent* Second = Tagged->PushSceneByClass(Base, true, 0);
    // The scene exists from the moment it is pushed, so it can be tagged while it is still queued.
    Second->GetTransInScene()->Tags.push_back(FName("Second"));
    // A push without animations takes four frames: three to finish and one to leave the queue. Two
    // of them need eight.
    Frames(8);
    ASSERT_EQ(Stack(Tagged), (std::vector<std::string>{"Sub", "Base"}));
    // Exactly the class: the subclass at the bottom is not a Base.
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneOfClass(World, Derived, Base),
              Tagged->SceneStack[1].Get());
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneOfClass(World, Derived, AActor::StaticClass()), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneByTag(World, Derived, FName("Second")),
              Tagged->SceneStack[1].Get());
    // The base class finds the plain manager first, and its stack is empty. The search does not go
    // on to the tagged manager, which does hold the scene.
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneByTag(World, AQuelvanSceneManager::StaticClass(),
                                                         FName("Second")),
              nullptr);

    // Being destroyed hides a manager from the lookups.
    Plain->Destroy();
    EXPECT_EQ(UQuelvanSceneManagerLibrary::GetSceneManagerOfClass(World, AQuelvanSceneManager::StaticClass()),
              Tagged);
}

TEST_F(SceneLookupTest, TheProxiesForwardAndAnswerNoneWithoutAManager)
{
    UClass* Title = MakeSceneClass("Title");
    EXPECT_EQ(UQuelvanSceneManagerProxy::PushSceneByClass(nullptr, Title, true, 0), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerProxy::ChangeSceneByClass(nullptr, Title, true, true, 0), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerProxy::PopScene(nullptr), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerProxy::RemoveScene(nullptr, nullptr), nullptr);
    EXPECT_EQ(UQuelvanSceneManagerProxy::RemoveSceneByWidget(nullptr, nullptr), nullptr);
    EXPECT_TRUE(UQuelvanSceneManagerProxy::GetSceneStack(nullptr).empty());
    EXPECT_EQ(UQuelvanSceneManagerProxy::GetTopScene(nullptr), nullptr);
    // The push and the change without a manager must not leave a spawned scene behind either.
    EXPECT_EQ(CountActors<ATestScene>(), 0);

    AQuelvanSceneManager* Manager = SpawnManager();
    UQuelvanSceneEvent* Push = Hold(UQuelvanSceneManagerProxy::PushSceneByClass(Manager, Title, true, 0));
    ASSERT_TRUE(Push);
    EXPECT_TRUE(Push->IsA<UQuelvanPushSceneEvent>());
    // Four frames see a push without animations through and out of the queue.
    Frames(4);
    EXPECT_EQ(UQuelvanSceneManagerProxy::GetTopScene(Manager), Push->GetTransInScene());
    EXPECT_EQ(UQuelvanSceneManagerProxy::GetSceneStack(Manager).size(), 1u);
    // Just the kind of event returned is checked; the change and the pop stay queued and no frame
    // runs them.
    EXPECT_TRUE(UQuelvanSceneManagerProxy::ChangeSceneByClass(Manager, Title, false, true, 0)
                    ->IsA<UQuelvanChangeSceneEvent>());
    EXPECT_TRUE(UQuelvanSceneManagerProxy::PopScene(Manager)->IsA<UQuelvanPopSceneEvent>());
}
