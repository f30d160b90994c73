// Scene components' visibility and actors' world transforms, as the dialogue's actor events use them.
#include "PrimitiveRootActor.h"
#include "world/Actor.h"

#include <gtest/gtest.h>

namespace
{
// Gives each test a game world of its own that has begun play. Teardown destroys the world first
// and collects garbage after it, so the actors and components a test spawned can go with it.
class ActorVisibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, false, FName("VisibilityWorld"));
        World->BeginPlay();
    }
    void TearDown() override
    {
        World->DestroyWorld(false);
        CollectGarbage();
    }
    UWorld* World = nullptr;
};
} // namespace

// Root, Child and GrandChild form a chain, so two levels below the root show that the change
// travels down the whole subtree and not just to direct children.
TEST_F(ActorVisibilityTest, VisibilityReachesTheAttachedSubtreeOnlyWhenAsked)
{
    APrimitiveRootActor* Actor = World->SpawnActor<APrimitiveRootActor>();
    USceneComponent* Child = NewObject<USceneComponent>(Actor, FName("Child"));
    Child->SetupAttachment(Actor->Root);
    USceneComponent* GrandChild = NewObject<USceneComponent>(Actor, FName("GrandChild"));
    GrandChild->SetupAttachment(Child);
    EXPECT_TRUE(Actor->Root->IsVisible());

    // The second argument is left out here, and its default keeps the change to the root alone.
    Actor->Root->SetVisibility(false);
    EXPECT_FALSE(Actor->Root->GetVisibleFlag());
    EXPECT_TRUE(Child->GetVisibleFlag());
    Actor->Root->SetVisibility(false, true);
    EXPECT_FALSE(Child->GetVisibleFlag());
    EXPECT_FALSE(GrandChild->GetVisibleFlag());
    Actor->Root->SetVisibility(true, true);
    EXPECT_TRUE(GrandChild->IsVisible());

    // Hidden in game is a flag of its own; a component is visible only with neither against it.
    GrandChild->SetHiddenInGame(true);
    EXPECT_TRUE(GrandChild->GetVisibleFlag());
    // GrandChild's visible flag is still on from the call above, so hidden in game is what makes
    // IsVisible answer false.
    EXPECT_FALSE(GrandChild->IsVisible());
}

// The same target is used with and without a sweep, so the wall between start and target is what
// makes the two results differ.
TEST_F(ActorVisibilityTest, SetActorTransformMovesTheRootAndSweepsOnlyItsTranslation)
{
    APrimitiveRootActor* Mover = World->SpawnActor<APrimitiveRootActor>();
    Mover->Root->SetCollisionShape(FCollisionShape::MakeBox(FVector(10.f)));
    APrimitiveRootActor* Wall = World->SpawnActor<APrimitiveRootActor>();
    // The sizes are half extents: the wall's near face is at 100 - 10 = 90, and a mover reaching
    // 10 ahead of its centre touches it at X 80. The check below allows 0.1 of slack.
    Wall->Root->SetCollisionShape(FCollisionShape::MakeBox(FVector(10.f, 50.f, 50.f)));
    Wall->SetActorLocation(FVector(100.f, 0.f, 0.f));

    const FTransform Target(FRotator(0.f, 90.f, 0.f), FVector(200.f, 0.f, 0.f), FVector(2.f));
    FHitResult Hit;
    // A blocked sweep still answers true. The translation is cut short, while the rotation and the
    // scale arrive in full.
    EXPECT_TRUE(Mover->SetActorTransform(Target, true, &Hit));
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_LT(Mover->GetActorLocation().X, 80.1f);
    EXPECT_TRUE(Mover->GetActorRotation().Equals(FRotator(0.f, 90.f, 0.f), 1e-3f));
    EXPECT_EQ(Mover->GetActorScale3D(), FVector(2.f));

    // Without a sweep the wall is not considered, and the mover lands at X 200 on its far side.
    EXPECT_TRUE(Mover->SetActorTransform(Target, false));
    EXPECT_TRUE(Mover->GetActorLocation().Equals(FVector(200.f, 0.f, 0.f)));

    // A plain AActor starts without a root component, so there is nothing to move and the call
    // answers false.
    AActor* Rootless = World->SpawnActor<AActor>();
    EXPECT_FALSE(Rootless->SetActorTransform(Target));
}
