// Map loads on a travel: the old world replaced at the next frame, with the load notifications.
#include "world/MapTravel.h"
#include "GameWorldTest.h"
#include "object/CoreDelegates.h"

namespace
{
using MapTravelTest = GameWorldTest;
} // namespace

TEST_F(MapTravelTest, WithMapLoadsOnATravelReplacesTheWorldAtTheNextFrame)
{
    FMapTravel::ClearRecords();
    // The switch is static and would carry over into other tests, so it is turned off again after
    // the frame.
    FMapTravel::SetLoadMaps(true);
    UUserWidget* Shown = Hold(CreateWidget<UUserWidget>(Player, TestWidgetClass()));
    Shown->AddToViewport();
    std::vector<std::string> Heard;
    // This strong pointer keeps the old world's memory through the swap, so IsGarbage can still be
    // asked of it afterwards.
    const TObjectPtr<UWorld> Old(World);
    const FDelegateHandle Pre = FCoreUObjectDelegates::PreLoadMap.AddLambda(
        [&](const FString& Map)
        {
            Heard.push_back("pre " + Map.ToUtf8());
            // The swap comes after this notification: the game instance still answers the old
            // world here.
            EXPECT_EQ(GameInstance->GetWorld(), Old.Get());
        });
    const FDelegateHandle Post = FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda(
        [&](UWorld* Loaded)
        {
            Heard.push_back("post " + Loaded->GetName().ToUtf8());
            EXPECT_TRUE(Loaded->HasBegunPlay());
        });
    // The options after the question mark are cut off before the map name reaches PreLoadMap.
    Player->ClientTravel(FString("/Game/Maps/Harbour?listen"), TRAVEL_Absolute);
    EXPECT_TRUE(FMapTravel::HasPendingTravel(World));
    EXPECT_TRUE(Heard.empty());
    Frames(1);
    // Both handlers capture locals by reference, so they must be gone before the test returns.
    FCoreUObjectDelegates::PreLoadMap.Remove(Pre);
    FCoreUObjectDelegates::PostLoadMapWithWorld.Remove(Post);
    FMapTravel::SetLoadMaps(false);

    EXPECT_EQ(Heard, (std::vector<std::string>{"pre /Game/Maps/Harbour", "post Harbour"}));
    EXPECT_TRUE(Old->IsGarbage());
    World = GameInstance->GetWorld();
    ASSERT_TRUE(World);
    EXPECT_EQ(World->GetName(), FString("Harbour"));
    // The local player has a controller in the new world; the old screen is gone.
    APlayerController* NewPlayer = GameInstance->GetFirstLocalPlayerController(World);
    ASSERT_TRUE(NewPlayer);
    EXPECT_EQ(NewPlayer->GetLocalPlayer(), GameInstance->GetLocalPlayers()[0].Get());
    EXPECT_FALSE(Shown->IsInViewport());
    // A URL of options alone names no map, so no world is made.
    EXPECT_EQ(FMapTravel::LoadMap(World, FString("?options")), nullptr);
}
